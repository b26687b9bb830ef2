// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_shift.h"

#include <QRegularExpression>
#include <QDateTime>

namespace clock_shift {

std::optional<std::int64_t> parse(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(\A([+\-\x{2212}])(?:(\d{1,5}) )?(\d{1,3}):([0-5]\d)(?::([0-5]\d))?\z)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const std::int64_t days = m.captured(2).toLongLong();
    const std::int64_t hours = m.captured(3).toLongLong();
    const std::int64_t minutes = m.captured(4).toLongLong();
    const std::int64_t seconds = m.captured(5).toLongLong();
    const std::int64_t total = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    return m.captured(1) == QLatin1String("+") ? total : -total;
}

LocalDateTime shifted(const LocalDateTime& time, std::int64_t seconds)
{
    // Read as UTC so that no daylight-saving gap or repeat of the local zone
    // bends the arithmetic: the shift is on the camera's wall clock.
    const QDateTime base(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second),
                         Qt::UTC);
    const QDateTime moved = base.addSecs(seconds);
    LocalDateTime out = LocalDateTime::from_qdatetime(moved);
    out.microsecond = time.microsecond;
    return out;
}

} // namespace clock_shift
