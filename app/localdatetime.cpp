// SPDX-License-Identifier: GPL-3.0-or-later
#include "localdatetime.h"

#include <QTime>
#include <QTimeZone>

#include <cstdlib>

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

#ifdef __GLIBC__

namespace {

// glibc looks at /etc/localtime again (two stat calls) at every local-time
// conversion; Qt's own reading of the zone is kept here instead, once per
// thread and value of TZ (tests change TZ while running).
const QTimeZone& local_zone()
{
    thread_local std::optional<QByteArray> tz_seen;
    thread_local QTimeZone zone;
    const char* tz = std::getenv("TZ");
    const std::optional<QByteArray> tz_now = tz ? std::optional<QByteArray>(QByteArray(tz)) : std::nullopt;
    if (!zone.isValid() || tz_now != tz_seen) {
        zone = QTimeZone::systemTimeZone();
        tz_seen = tz_now;
    }
    return zone;
}

// A wall-clock time as an instant in `zone`, taking the earlier of the two
// where the clocks were set back and the time occurs twice, as the C library
// does for local time (a zone's own reading takes the later one).
std::int64_t zone_seconds(const QTimeZone& zone, QDate date, QTime time)
{
    const std::int64_t later = QDateTime(date, time, zone).toSecsSinceEpoch();
    const QTimeZone::OffsetData last = zone.previousTransition(QDateTime::fromSecsSinceEpoch(later + 1, Qt::UTC));
    if (!last.atUtc.isValid())
        return later;
    const std::int64_t wall = later + zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(later, Qt::UTC));
    const std::int64_t earlier = wall - zone.offsetFromUtc(last.atUtc.addSecs(-1));
    return earlier < later && earlier < last.atUtc.toSecsSinceEpoch() ? earlier : later;
}

} // namespace

std::int64_t LocalDateTime::epoch_seconds() const
{
    // Outside the range of 32-bit time Qt's local time follows rules of its
    // own (a like year's), which only its own conversion repeats.
    if (year > 1970 && year < 2038) {
        if (const QTimeZone& zone = local_zone(); zone.isValid())
            return zone_seconds(zone, date(), QTime(hour, minute, second));
    }
    return QDateTime(date(), QTime(hour, minute, second), Qt::LocalTime).toSecsSinceEpoch();
}

#else

std::int64_t LocalDateTime::epoch_seconds() const
{
    return QDateTime(date(), QTime(hour, minute, second), Qt::LocalTime).toSecsSinceEpoch();
}

#endif

double LocalDateTime::epoch_seconds_f() const
{
    return double(epoch_seconds()) + microsecond / 1e6;
}

// Written digit by digit: the chain of arg() calls in to_string() cost more
// than reading a photo's date.
bool LocalDateTime::_write_usual(char (&text)[20]) const
{
    const auto fits = [](int v, int limit) { return v >= 0 && v < limit; };
    if (!fits(year, 10000) || !fits(month, 100) || !fits(day, 100) || !fits(hour, 100) || !fits(minute, 100)
        || !fits(second, 100))
        return false;
    const auto put = [&text](int at, int value, int width, char after) {
        for (int i = at + width - 1; i >= at; --i, value /= 10)
            text[i] = char('0' + value % 10);
        text[at + width] = after;
    };
    put(0, year, 4, '-');
    put(5, month, 2, '-');
    put(8, day, 2, ' ');
    put(11, hour, 2, ':');
    put(14, minute, 2, ':');
    put(17, second, 2, '\0');
    return true;
}

QString LocalDateTime::to_string() const
{
    char text[20];
    if (_write_usual(text))
        return QString::fromLatin1(text, qsizetype(sizeof text - 1));
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

void LocalDateTime::append_to(std::string& out) const
{
    char text[20];
    if (_write_usual(text))
        out.append(text, sizeof text - 1);
    else
        out += to_string().toStdString();
}
