// SPDX-License-Identifier: GPL-3.0-or-later
#include "localdatetime.h"

#include <QTime>

std::optional<LocalDateTime> LocalDateTime::make(int year, int month, int day, int hour, int minute, int second,
                                                 int microsecond)
{
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second) || microsecond < 0
        || microsecond > 999999)
        return std::nullopt;
    return LocalDateTime{year, month, day, hour, minute, second, microsecond};
}

LocalDateTime LocalDateTime::max()
{
    return LocalDateTime{9999, 12, 31, 23, 59, 59, 999999};
}

LocalDateTime LocalDateTime::from_qdatetime(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return LocalDateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec() * 1000};
}

QDate LocalDateTime::date() const
{
    return QDate(year, month, day);
}

QDateTime LocalDateTime::to_local_qdatetime() const
{
    return QDateTime(date(), QTime(hour, minute, second, microsecond / 1000), Qt::LocalTime);
}

std::int64_t LocalDateTime::epoch_seconds() const
{
    return QDateTime(date(), QTime(hour, minute, second), Qt::LocalTime).toSecsSinceEpoch();
}

double LocalDateTime::epoch_seconds_f() const
{
    return double(epoch_seconds()) + microsecond / 1e6;
}

QString LocalDateTime::to_string() const
{
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}
