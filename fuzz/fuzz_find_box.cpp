// SPDX-License-Identifier: GPL-3.0-or-later
// The box walk, the movie header and the camera named in a movie over
// arbitrary bytes held as a file.
// The first 16 bytes also give a start and an end for one free-standing walk,
// so that bounds near 2^64 are tried too.

#include "photo_dates.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

std::uint64_t read_u64(const std::uint8_t* p)
{
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::FILE* fh = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!fh)
        return 0;
    if (const auto t = photo_dates::_from_mvhd(fh, size)) {
        if (!LocalDateTime::make(t->year, t->month, t->day, t->hour, t->minute, t->second))
            std::abort(); // a time that is no calendar moment
    }
    photo_dates::_camera_of_movie(fh, size); // must end without a fault
    if (size >= 16) {
        const std::uint64_t start = read_u64(data);
        const std::uint64_t end = read_u64(data + 8);
        if (const auto box = photo_dates::_find_box(fh, "moov", start, end)) {
            // The body lies 8 or 16 bytes behind a header that began in range.
            if (box->first < start || box->first - start < 8 || box->first - 8 >= end)
                std::abort();
        }
    }
    std::fclose(fh);
    return 0;
}
