// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include <QLocale>

namespace texts {

QString count_text(int n)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(n);
}

QString count_of(int n, const QString& one, const QString& many)
{
    return count_text(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

namespace {

// ", and their 212 companion files come along": nothing when there are none.
QString companion_clause(int media, int companions)
{
    if (companions <= 0)
        return {};
    if (companions == 1)
        return media == 1 ? QStringLiteral(", and its companion file comes along")
                          : QStringLiteral(", and 1 companion file comes along");
    return QStringLiteral(", and %1 %2 companion files come along")
        .arg(media == 1 ? QStringLiteral("its") : QStringLiteral("their"), count_text(companions));
}

} // namespace

QString summary(int media, int companions)
{
    return (media == 1 ? QStringLiteral("The <b>1</b> photo or video will be put in order")
                       : QStringLiteral("All <b>%1</b> photos and videos will be put in order").arg(count_text(media)))
        + companion_clause(media, companions) + QLatin1Char('.');
}

QString undo_report(const std::vector<UndoFolder>& folders)
{
    QStringList lines;
    QStringList reasons;
    int total = 0;
    int companions = 0;
    bool any_skipped = false;
    for (const UndoFolder& folder : folders) {
        total += folder.photos;
        companions += folder.companions;
        reasons += folder.reasons;
        QString line = folder.shown_name + QStringLiteral(": ")
            + (folder.photos > 0
                   ? count_of(folder.photos, QStringLiteral("photo"), QStringLiteral("photos")) + QStringLiteral(" put back")
                   : QStringLiteral("nothing to put back"));
        if (folder.skipped > 0)
            line += QStringLiteral(", %1 could not be").arg(count_text(folder.skipped));
        any_skipped = any_skipped || folder.skipped > 0;
        lines << line;
    }
    QString text;
    if (total > 0)
        text = total == 1 ? QStringLiteral("1 photo put back the way it was.")
                          : QStringLiteral("%1 photos put back the way they were.").arg(count_text(total));
    else if (companions > 0)
        text = QStringLiteral("Only companion files were put back: %1.")
                   .arg(count_of(companions, QStringLiteral("file"), QStringLiteral("files")));
    else if (!reasons.isEmpty())
        text = QStringLiteral("Nothing could be put back.");
    else
        text = folders.size() == 1 ? QStringLiteral("Nothing to put back — the folder has already been changed since.")
                                   : QStringLiteral("Nothing to put back — the folders have already been changed since.");
    if (folders.size() > 1 || any_skipped)
        text += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    if (!reasons.isEmpty())
        text += QStringLiteral("\n\n") + reasons.join(QLatin1Char('\n'));
    return text;
}

} // namespace texts
