// SPDX-License-Identifier: GPL-3.0-or-later
// The walk to a HEIF file's Exif item on any bytes: it must end without a
// fault, and where it answers, libheif must give the same block, and the
// date reader the same time and camera as through libheif.

#include "heif_walk.h"
#include "photo_dates.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

const std::string file = "/tmp/sorvane_fuzz_heif_" + std::to_string(getpid()) + ".heic";

std::string shown(const photo_dates::MaybeTime& t)
{
    return t ? t->to_string().toStdString() + "." + std::to_string(t->microsecond) : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool cleanup = std::atexit([] { std::remove(file.c_str()); }) == 0;
    (void)cleanup;
    const auto from_input = [&](std::uint64_t at, unsigned char* out, std::size_t n) {
        if (at > size || n > size - at)
            return false;
        std::memcpy(out, data + at, n);
        return true;
    };
    if (heif_walk::read(data, size, size, from_input).handed_over)
        return 0;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    const Path path(file);
    const auto walked = photo_dates::_heif_exif_block_by_walk(path);
    if (!walked)
        return 0; // only the first 64 KiB are the head in a file, and it must be a HEIF brand
    if (*walked != photo_dates::_heif_exif_block_by_libheif(path))
        std::abort();
    const auto time = photo_dates::_from_exif_by_walk(path);
    if (!time || shown(*time) != shown(photo_dates::_from_exif_by_exiv2(path)))
        std::abort();
    const auto body = photo_dates::_camera_by_walk(path);
    if (!body || *body != photo_dates::_camera_by_exiv2(path))
        std::abort();
    return 0;
}
