// SPDX-License-Identifier: GPL-3.0-or-later
// One EXIF date-time value, as text or as bytes.

#include "photo_dates.h"

#include <cstdint>
#include <cstdlib>

// Lets the first byte choose the form of the value and parses the rest; a refusal passes, but a
// returned time must exist in the calendar and carry no microseconds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no byte to choose by, and size - 1 would wrap.
    if (size == 0)
        return 0;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const auto n = qsizetype(size - 1);
    photo_dates::ExifValue value;
    switch (data[0] % 3) {
    case 0: value = QString::fromLatin1(rest, n); break;
    case 1: value = QByteArray(rest, n); break;
    default: value = QString::fromUtf8(rest, n); break;
    }
    if (const auto t = photo_dates::_parse_exif_datetime(value)) {
        if (!LocalDateTime::make(t->year, t->month, t->day, t->hour, t->minute, t->second) || t->microsecond != 0)
            std::abort();
    }
    return 0;
}
