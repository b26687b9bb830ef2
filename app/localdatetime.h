// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar date and time of day in local wall-clock time, with no zone,
// to the microsecond. Capture times are of this type.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    // Field order above makes the defaulted comparison a calendar comparison.
    auto operator<=>(const LocalDateTime&) const = default;

    // Nothing unless the fields name a real calendar moment.
    static std::optional<LocalDateTime> make(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int microsecond = 0);
    // The latest value the type can hold; undated items sort under it.
    static LocalDateTime max();
    // Wall-clock fields of a QDateTime (its zone dropped), to the millisecond.
    static LocalDateTime from_qdatetime(const QDateTime& dt);

    QDate date() const;
    // This wall-clock time read as local time (milliseconds kept).
    QDateTime to_local_qdatetime() const;
    // Whole seconds since the Unix epoch, reading the value as local time.
    std::int64_t epoch_seconds() const;
    // The same with the fraction: epoch_seconds() + microsecond / 1e6.
    double epoch_seconds_f() const;
    // "YYYY-MM-DD HH:MM:SS"
    QString to_string() const;
    // The same text appended to `out`, without a QString on the way (for output of many lines).
    void append_to(std::string& out) const;

private:
    // The text into `text` where every field has its usual width; false elsewhere.
    bool _write_usual(char (&text)[20]) const;
};
