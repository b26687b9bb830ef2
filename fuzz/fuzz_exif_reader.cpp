// SPDX-License-Identifier: GPL-3.0-or-later
// Whole photo files through the EXIF attempt (exiv2, or libheif for HEIF):
// whatever the bytes, the attempt must end, with a time in the window or none.

#include "photo_dates.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string file = "/tmp/sorvane_fuzz_exif_" + std::to_string(getpid()) + ".jpg";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool cleanup = std::atexit([] { std::remove(file.c_str()); }) == 0;
    (void)cleanup;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    if (const auto t = photo_dates::_from_exif(Path(file))) {
        if (!photo_dates::_sane(t))
            std::abort();
    }
    return 0;
}
