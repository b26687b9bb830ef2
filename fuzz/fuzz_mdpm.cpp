// SPDX-License-Identifier: GPL-3.0-or-later
// The camcorder and Windows Media readers over arbitrary bytes: the MDPM
// search (transport stream or elementary stream) and the ASF header walk.
// Whatever the bytes, each must end, and a time found must be a calendar moment.

#include "photo_dates.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto t = photo_dates::_find_mdpm(data, size)) {
        if (!LocalDateTime::make(t->year, t->month, t->day, t->hour, t->minute, t->second))
            std::abort();
    }
    if (const auto created = photo_dates::_asf_creation_filetime(data, size)) {
        if (*created == 0)
            std::abort(); // "not set" is no time
        (void)photo_dates::_filetime_to_local(*created);
    }
    return 0;
}
