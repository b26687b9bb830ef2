// SPDX-License-Identifier: GPL-3.0-or-later
// The head scanner against the video pattern run by the regular-expression
// engine: both must find the same leftmost match with the same fields.

#include "photo_dates.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QRegularExpression pattern(QString::fromLatin1(photo_dates::detail::ISO_IN_VIDEO));
    const char* bytes = reinterpret_cast<const char*>(data);
    const auto mine = photo_dates::_find_iso_in_video(bytes, size);
    // Latin-1 keeps one character per byte; without Unicode properties \d is 0-9.
    const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(bytes, qsizetype(size)));
    if (bool(mine) != m.hasMatch())
        std::abort();
    if (mine) {
        if (qsizetype(mine->offset) != m.capturedStart())
            std::abort();
        for (int g = 0; g < 6; ++g) {
            if (mine->fields[g] != m.capturedView(g + 1).toInt())
                std::abort();
        }
        // The fraction, when the match holds one, to six digits.
        const QStringView whole = m.capturedView(0);
        int micro = 0;
        if (whole.size() > 20 && whole[19] == u'.') {
            int scale = 100000;
            for (qsizetype i = 20; i < whole.size() && whole[i].isDigit(); ++i, scale /= 10)
                micro += (whole[i].unicode() - '0') * scale;
        }
        if (mine->microsecond != micro)
            std::abort();
    }
    return 0;
}
