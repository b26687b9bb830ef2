// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow EXIF reader on any bytes: it must end without a fault, and
// where it answers, the exiv2 path alone must read the same time and camera.

#include "exif_walk.h"
#include "photo_dates.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string file = "/tmp/sorvane_fuzz_walk_" + std::to_string(getpid()) + ".jpg";

std::string shown(const photo_dates::MaybeTime& t)
{
    return t ? t->to_string().toStdString() + "." + std::to_string(t->microsecond) : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool cleanup = std::atexit([] { std::remove(file.c_str()); }) == 0;
    (void)cleanup;
    if (exif_walk::read(data, size).handed_over)
        return 0;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    const auto walked = photo_dates::_from_exif_by_walk(Path(file));
    if (!walked)
        return 0; // only the first 64 KiB are walked in a file
    if (shown(*walked) != shown(photo_dates::_from_exif_by_exiv2(Path(file))))
        std::abort();
    const auto body = photo_dates::_camera_by_walk(Path(file));
    if (body && *body != photo_dates::_camera_by_exiv2(Path(file)))
        std::abort();
    return 0;
}
