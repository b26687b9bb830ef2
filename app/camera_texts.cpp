// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera_texts.h"

#include "texts.h"

#include <QStringList>
#include <cstdlib>

namespace camera_texts {

const QString PANEL_CLOSED = QStringLiteral("▸  Cameras and clocks");
const QString PANEL_OPEN = QStringLiteral("▾  Cameras and clocks");
const QString SHIFT_FORM = QStringLiteral("Write it like +1:00 for an hour later, -0:30 for half an hour earlier, "
                                          "or +1 2:00 for a day and two hours.");

namespace {

constexpr int NAMED_IN_LINE = 3;

// "a, b and c"
QString listing(const QStringList& parts)
{
    if (parts.size() <= 1)
        return parts.value(0);
    return QStringList(parts.mid(0, parts.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" and ")
        + parts.last();
}

QString unit(std::int64_t n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

QString cameras_line(const std::vector<Count>& named, int other_files)
{
    QStringList parts;
    for (std::size_t i = 0; i < named.size() && i < NAMED_IN_LINE; ++i)
        parts << QStringLiteral("%1 (%2)").arg(named[i].first, texts::count_text(named[i].second));
    if (named.size() > NAMED_IN_LINE)
        parts << QStringLiteral("%1 more").arg(named.size() - NAMED_IN_LINE);
    QString line = QStringLiteral("From %1 cameras: ").arg(named.size()) + listing(parts);
    if (other_files > 0)
        line += QStringLiteral(", plus ") + texts::count_of(other_files, QStringLiteral("other file"),
                                                            QStringLiteral("other files"));
    return line;
}

QString duration(std::int64_t seconds)
{
    std::int64_t left = std::llabs(seconds);
    const std::int64_t days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60;
    left %= 60;
    QStringList parts;
    if (days)
        parts << unit(days, "day", "days");
    if (hours)
        parts << unit(hours, "hour", "hours");
    if (minutes)
        parts << unit(minutes, "minute", "minutes");
    if (left || parts.isEmpty())
        parts << unit(left, "second", "seconds");
    return parts.join(QLatin1Char(' '));
}

QString shift_note(const std::vector<Shift>& shifts)
{
    const auto moved = [](const Shift& s) {
        return duration(s.second) + (s.second > 0 ? QStringLiteral(" later") : QStringLiteral(" earlier"));
    };
    if (shifts.empty())
        return {};
    if (shifts.size() == 1)
        return QStringLiteral("For this run, the times of the %1 are moved %2.").arg(shifts[0].first, moved(shifts[0]));
    QStringList parts;
    for (const Shift& s : shifts)
        parts << s.first + QLatin1Char(' ') + moved(s);
    return QStringLiteral("For this run, times are moved: %1.").arg(listing(parts));
}

QString shift_entry(std::int64_t seconds)
{
    std::int64_t left = std::llabs(seconds);
    const std::int64_t days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60;
    left %= 60;
    QString text = seconds < 0 ? QStringLiteral("-") : QStringLiteral("+");
    if (days)
        text += QString::number(days) + QLatin1Char(' ');
    text += QStringLiteral("%1:%2").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    if (left)
        text += QStringLiteral(":%1").arg(left, 2, 10, QLatin1Char('0'));
    return text;
}

QString time_span(const std::optional<LocalDateTime>& first, const std::optional<LocalDateTime>& last)
{
    if (!first || !last)
        return QStringLiteral("No dates");
    const QString date_form = QStringLiteral("d MMM yyyy");
    const auto clock = [](const LocalDateTime& t) {
        return QStringLiteral("%1:%2").arg(t.hour, 2, 10, QLatin1Char('0')).arg(t.minute, 2, 10, QLatin1Char('0'));
    };
    const QString start = first->date().toString(date_form) + QStringLiteral(", ") + clock(*first);
    if (first->date() == last->date()) {
        if (clock(*first) == clock(*last))
            return start;
        return start + QStringLiteral(" – ") + clock(*last);
    }
    return start + QStringLiteral(" – ") + last->date().toString(date_form) + QStringLiteral(", ") + clock(*last);
}

QString taken(const std::optional<LocalDateTime>& time)
{
    if (!time)
        return QStringLiteral("No date");
    return time->date().toString(QStringLiteral("d MMM yyyy")) + QStringLiteral(", ")
        + QStringLiteral("%1:%2:%3")
              .arg(time->hour, 2, 10, QLatin1Char('0'))
              .arg(time->minute, 2, 10, QLatin1Char('0'))
              .arg(time->second, 2, 10, QLatin1Char('0'));
}

QString files(int n)
{
    return texts::count_of(n, QStringLiteral("file"), QStringLiteral("files"));
}

QString shift_invalid(const QString& entry)
{
    return QStringLiteral("“%1” is not a clock shift. ").arg(entry.trimmed()) + SHIFT_FORM;
}

QString shift_entry_name(const QString& camera)
{
    return QStringLiteral("Clock shift for %1").arg(camera);
}

QString preview_heading(int files_count, int folders)
{
    const QString head = QStringLiteral("The order of ") + files(files_count);
    return folders > 1 ? head + QStringLiteral(" in %1 folders").arg(folders) : head;
}

QString preview_item(const QString& new_name, const std::optional<LocalDateTime>& time, const QString& camera)
{
    return QStringLiteral("%1, %2, %3").arg(new_name, taken(time), camera);
}

} // namespace camera_texts
