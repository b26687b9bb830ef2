// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG XL files through their Exif box (the box walk, then exiv2's EXIF
// decoder) over arbitrary bytes held as a file: the attempt must end, with a
// time in the window or none.

#include "photo_dates.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::FILE* fh = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!fh)
        return 0;
    if (const auto t = photo_dates::_from_jxl(fh, size)) {
        if (!photo_dates::_sane(t))
            std::abort();
    }
    std::fclose(fh);
    return 0;
}
