// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera_texts.h"

#include "texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cstdlib>

namespace camera_texts {

Text::operator QString() const
{
    return QCoreApplication::translate("camera_texts", _source);
}

const Text PANEL_CLOSED{QT_TRANSLATE_NOOP("camera_texts", "▸  Cameras and clocks")};
const Text PANEL_OPEN{QT_TRANSLATE_NOOP("camera_texts", "▾  Cameras and clocks")};
//: How a clock shift is typed; keep the examples as they are typed.
const Text SHIFT_FORM{QT_TRANSLATE_NOOP("camera_texts",
                                        "Write it like +1:00 for an hour later, -0:30 for half an hour earlier, "
                                        "or +1 2:00 for a day and two hours.")};

namespace {

constexpr int NAMED_IN_LINE = 3;

// Dates and times in the order and style the translation gives, with the
// locale's own month names.
QString date_text(QDate date)
{
    //: How a day is written in the cameras panel and the preview (QDate format: d day, MMM short month, yyyy year).
    return QLocale().toString(date, QCoreApplication::translate("camera_texts", "d MMM yyyy"));
}

QString clock_text(const LocalDateTime& t, bool seconds)
{
    const QTime time(t.hour, t.minute, t.second);
    //: Clock times in the cameras panel and the preview (QTime format: HH hours, mm minutes, ss seconds).
    return QLocale().toString(time, seconds ? QCoreApplication::translate("camera_texts", "HH:mm:ss")
                                            : QCoreApplication::translate("camera_texts", "HH:mm"));
}

// "14 Jul 2023, 15:30"
QString moment(const LocalDateTime& t, bool seconds)
{
    //: A day and a time of it: "14 Jul 2023, 15:30".
    return QCoreApplication::translate("camera_texts", "%1, %2").arg(date_text(t.date()), clock_text(t, seconds));
}

// "14 Jul 2023, 15:30 – 21:04"
QString span(const QString& from, const QString& to)
{
    //: A span of time, from %1 to %2.
    return QCoreApplication::translate("camera_texts", "%1 – %2").arg(from, to);
}

// Parts of a duration in a row: "1 day" and "2 hours" make "1 day 2 hours".
QString then(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    //: Parts of a duration in a row: "1 day" and "2 hours" make "1 day 2 hours".
    return QCoreApplication::translate("camera_texts", "%1 %2", "duration").arg(first, second);
}

} // namespace

QString cameras_line(const std::vector<Count>& named, int other_files)
{
    QStringList parts;
    for (std::size_t i = 0; i < named.size() && i < NAMED_IN_LINE; ++i)
        //: A camera and how many files it took: "Canon EOS R5 (3,412)".
        parts << QCoreApplication::translate("camera_texts", "%1 (%2)")
                     .arg(named[i].first, texts::count_text(named[i].second));
    if (named.size() > NAMED_IN_LINE)
        //: The cameras not named in the list: "and 2 more".
        parts << QCoreApplication::translate("camera_texts", "%Ln more", nullptr, int(named.size()) - NAMED_IN_LINE);
    const int cameras = int(named.size());
    const QString list = QLocale().createSeparatedList(parts);
    if (other_files > 0)
        //: %1: the cameras and their counts; then the files of no known camera.
        return QCoreApplication::translate("camera_texts", "From %1 cameras: %2, plus %Ln other files", nullptr,
                                           other_files)
            .arg(texts::count_text(cameras), list);
    //: %1: how many cameras (two or more); %2: the cameras and their counts.
    return QCoreApplication::translate("camera_texts", "From %1 cameras: %2").arg(texts::count_text(cameras), list);
}

QString duration(std::int64_t seconds)
{
    std::int64_t left = std::llabs(seconds);
    const std::int64_t days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60;
    left %= 60;
    QString text;
    if (days)
        text = QCoreApplication::translate("camera_texts", "%Ln days", nullptr, int(days));
    if (hours)
        text = then(text, QCoreApplication::translate("camera_texts", "%Ln hours", nullptr, int(hours)));
    if (minutes)
        text = then(text, QCoreApplication::translate("camera_texts", "%Ln minutes", nullptr, int(minutes)));
    if (left || text.isEmpty())
        text = then(text, QCoreApplication::translate("camera_texts", "%Ln seconds", nullptr, int(left)));
    return text;
}

QString shift_note(const std::vector<Shift>& shifts)
{
    const auto moved = [](const Shift& s) {
        //: How far a camera's times are moved: "1 hour later".
        return s.second > 0 ? QCoreApplication::translate("camera_texts", "%1 later").arg(duration(s.second))
                            //: How far a camera's times are moved: "1 hour earlier".
                            : QCoreApplication::translate("camera_texts", "%1 earlier").arg(duration(s.second));
    };
    if (shifts.empty())
        return {};
    if (shifts.size() == 1)
        //: %1: a camera; %2: how far its times are moved ("1 hour later").
        return QCoreApplication::translate("camera_texts", "For this run, the times of the %1 are moved %2.")
            .arg(shifts[0].first, moved(shifts[0]));
    QStringList parts;
    for (const Shift& s : shifts)
        //: A camera and how far its times are moved: "Canon EOS R5 1 hour later".
        parts << QCoreApplication::translate("camera_texts", "%1 %2", "a camera moved").arg(s.first, moved(s));
    //: %1: the cameras and how far each is moved.
    return QCoreApplication::translate("camera_texts", "For this run, times are moved: %1.")
        .arg(QLocale().createSeparatedList(parts));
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
        return QCoreApplication::translate("camera_texts", "No dates");
    const QString start = moment(*first, false);
    if (first->date() == last->date()) {
        const QString end = clock_text(*last, false);
        return end == clock_text(*first, false) ? start : span(start, end);
    }
    return span(start, moment(*last, false));
}

QString taken(const std::optional<LocalDateTime>& time)
{
    if (!time)
        return QCoreApplication::translate("camera_texts", "No date");
    return moment(*time, true);
}

QString files(int n)
{
    return QCoreApplication::translate("camera_texts", "%Ln files", nullptr, n);
}

QString shift_invalid(const QString& entry)
{
    //: %1: what was typed; %2: how a shift is written.
    return QCoreApplication::translate("camera_texts", "“%1” is not a clock shift. %2").arg(entry.trimmed(), SHIFT_FORM);
}

QString shift_entry_name(const QString& camera)
{
    return QCoreApplication::translate("camera_texts", "Clock shift for %1").arg(camera);
}

QString preview_heading(int files_count, int folders)
{
    if (folders > 1)
        //: %1: how many folders (two or more).
        return QCoreApplication::translate("camera_texts", "The order of %Ln files in %1 folders", nullptr, files_count)
            .arg(texts::count_text(folders));
    return QCoreApplication::translate("camera_texts", "The order of %Ln files", nullptr, files_count);
}

QString preview_item(const QString& new_name, const std::optional<LocalDateTime>& time, const QString& camera)
{
    //: A file of the preview, read aloud: its new name, when it was taken, its camera.
    return QCoreApplication::translate("camera_texts", "%1, %2, %3").arg(new_name, taken(time), camera);
}

} // namespace camera_texts
