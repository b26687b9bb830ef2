// SPDX-License-Identifier: GPL-3.0-or-later
// The file-name attempt over arbitrary names (raw bytes, as Linux allows).

#include "photo_dates.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (const auto t = photo_dates::_from_filename(Path("/nowhere") / Path(name))) {
        // Every pattern demands a year 2000 to 2099, so the window never bites.
        if (t->year < 2000 || t->year > 2099 || t->microsecond != 0
            || !LocalDateTime::make(t->year, t->month, t->day, t->hour, t->minute, t->second))
            std::abort();
    }
    return 0;
}
