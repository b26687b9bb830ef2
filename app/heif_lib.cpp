// SPDX-License-Identifier: GPL-3.0-or-later
#include "heif_lib.h"

#include <optional>

#ifdef SORVANE_LIBHEIF_SONAME
#include <dlfcn.h>
#endif

namespace heif_lib {

namespace {

#ifdef SORVANE_LIBHEIF_SONAME
// The library the program was built against, by its soname, as the dynamic
// linker would have found it. It stays loaded: its objects may live until exit.
std::optional<Api> load()
{
    void* library = ::dlopen(SORVANE_LIBHEIF_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Api api;
    bool complete = true;
#define SORVANE_HEIF_FIND(name)                                                                                        \
    api.name = reinterpret_cast<decltype(api.name)>(::dlsym(library, "heif_" #name));                                 \
    complete = complete && api.name;
    SORVANE_HEIF_FUNCTIONS(SORVANE_HEIF_FIND)
#undef SORVANE_HEIF_FIND
    if (!complete)
        return std::nullopt;
    return api;
}
#else
std::optional<Api> load()
{
    Api api;
#define SORVANE_HEIF_LINKED(name) api.name = &::heif_##name;
    SORVANE_HEIF_FUNCTIONS(SORVANE_HEIF_LINKED)
#undef SORVANE_HEIF_LINKED
    return api;
}
#endif

} // namespace

const Api* get()
{
    static const std::optional<Api> api = load();
    return api ? &*api : nullptr;
}

} // namespace heif_lib
