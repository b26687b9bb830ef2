// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libheif reading from a file already open, served from its head where it
// can be; and the owners that give libheif's objects back (only ever made
// once libheif is loaded).

#include "file_head.h"
#include "heif_lib.h"

#include <cstdint>
#include <memory>

namespace heif_source {

// The reader's state; `reader()`'s callbacks take a pointer to it.
struct Source {
    file_head::FileHead& file;
    std::int64_t position = 0;
};

heif_reader reader();

struct ContextFree {
    void operator()(heif_context* c) const { heif_lib::get()->context_free(c); }
};
struct HandleRelease {
    void operator()(heif_image_handle* h) const { heif_lib::get()->image_handle_release(h); }
};
using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;

} // namespace heif_source
