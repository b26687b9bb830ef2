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

QString summary(int media, int companions, bool renamed, bool top_level_only)
{
    const QString where = top_level_only ? QStringLiteral(" directly in this folder") : QString();
    const QString what = renamed ? QStringLiteral(" will be renamed in order") : QStringLiteral(" will be put in order");
    return (media == 1 ? QStringLiteral("The <b>1</b> photo or video")
                       : QStringLiteral("All <b>%1</b> photos and videos").arg(count_text(media)))
        + where + what + companion_clause(media, companions) + QLatin1Char('.');
}

QString primary_action(bool renamed)
{
    return renamed ? QStringLiteral("Rename in order") : QStringLiteral("Put in order");
}

QString media_count(int n)
{
    return count_of(n, QStringLiteral("photo or video"), QStringLiteral("photos and videos"));
}

QString progress_count(int done, int total)
{
    return QStringLiteral("%1 of %2").arg(count_text(done), count_text(total));
}

QString nested_question(int subfolders)
{
    return subfolders == 1
               ? QStringLiteral("There is 1 more folder inside this one. What should I do with it?")
               : QStringLiteral("There are %1 more folders inside this one. What should I do with them?").arg(subfolders);
}

QString include_all_answer(int subfolders)
{
    return subfolders > 1 ? QStringLiteral("This folder and the %1 inside it").arg(subfolders)
                          : QStringLiteral("This folder and the one inside it");
}

QString copy_hint(const QString& copy_folder)
{
    return QStringLiteral("A new folder called “%1” appears next to this one. Your originals are never touched.")
        .arg(copy_folder);
}

QString place_hint(const QString& folder)
{
    return QStringLiteral("The photos inside “%1” are renamed. A one-click undo is saved in the folder.").arg(folder);
}

QString next_folder(const QString& name, int media)
{
    return QStringLiteral("Next: “%1” (%2), once this job is done.").arg(name, media_count(media));
}

QString no_media(const QString& folder)
{
    return QStringLiteral("There are no photos or videos in “%1”.\n\n"
                          "Try dropping the folder your photos are actually sitting in.")
        .arg(folder);
}

QString run_failed(const QString& detail)
{
    return QStringLiteral("Something stopped the app part-way through:\n\n%1\n\n"
                          "Nothing has been deleted. Close any programs using these photos and try again.")
        .arg(detail);
}

namespace {

const QString SUCCESS = QStringLiteral("Success! Your photos are now in chronological order.");
constexpr int PROBLEM_LINES_SHOWN = 5;

Ending ending_of(const RunFacts& facts)
{
    if (facts.processed == 0)
        return Ending::nothing;
    if (facts.problems > 0 || facts.processed < facts.available)
        return Ending::partial;
    return Ending::all;
}

// "7 of 10 photos are", "1 of 10 photos is".
QString part_of(int done, int of, const QString& verb_one, const QString& verb_many)
{
    return QStringLiteral("%1 of %2 %3 %4")
        .arg(count_text(done), count_text(of), of == 1 ? QStringLiteral("photo") : QStringLiteral("photos"),
             done == 1 ? verb_one : verb_many);
}

QString all_done_body(const RunFacts& f)
{
    if (f.processed == 1)
        return f.renamed ? QStringLiteral("The 1 photo in “%1” has been renamed.").arg(f.name)
                         : QStringLiteral("The 1 photo is in a new folder called “%1”. "
                                          "Your original folder is untouched.")
                               .arg(f.name);
    return f.renamed ? QStringLiteral("All %1 photos in “%2” have been renamed. "
                                      "Open the folder and they will be in the order you took them.")
                           .arg(count_text(f.processed), f.name)
                     : QStringLiteral("All %1 photos are in a new folder called “%2”. "
                                      "Your original folder is untouched.")
                           .arg(count_text(f.processed), f.name);
}

QString partial_body(const RunFacts& f)
{
    return f.renamed
               ? QStringLiteral("%1 renamed in “%2”.")
                     .arg(part_of(f.processed, f.available, QStringLiteral("was"), QStringLiteral("were")), f.name)
               : QStringLiteral("%1 in a new folder called “%2”. Your original folder is untouched.")
                     .arg(part_of(f.processed, f.available, QStringLiteral("is"), QStringLiteral("are")), f.name);
}

QString nothing_body(const RunFacts& f)
{
    QString body;
    if (!f.gone.isEmpty())
        body = QStringLiteral("The folder “%1” is no longer there.").arg(f.gone);
    else if (f.renamed)
        body = f.undo_possible ? QStringLiteral("Some names may have changed part-way; “Undo this” puts them back.")
                               : QStringLiteral("The photos in “%1” keep the names they had.").arg(f.name);
    else
        body = f.destination_exists ? QStringLiteral("Your original folder is untouched.")
                                    : QStringLiteral("No new folder was made, and your original folder is untouched.");
    if (f.problems == 0)
        body += QStringLiteral(" The job was stopped before any photo was changed.");
    return body;
}

} // namespace

RunText run_outcome(const RunFacts& f)
{
    RunText text;
    text.ending = ending_of(f);
    switch (text.ending) {
    case Ending::all:
        text.headline = SUCCESS;
        text.body = all_done_body(f);
        break;
    case Ending::partial:
        text.headline = f.problems > 0
                            ? QStringLiteral("Done, with %1.")
                                  .arg(count_of(f.problems, QStringLiteral("problem"), QStringLiteral("problems")))
                            : QStringLiteral("Done, but not with every photo.");
        text.body = partial_body(f);
        break;
    case Ending::nothing:
        text.headline =
            f.renamed ? QStringLiteral("No photo could be renamed.") : QStringLiteral("No photo could be copied.");
        text.body = nothing_body(f);
        break;
    }
    if (text.ending != Ending::nothing && f.companions > 0)
        text.body += f.companions == 1 ? QStringLiteral(" 1 companion file came along with its photo.")
                                       : QStringLiteral(" %1 companion files came along with their photos.")
                                             .arg(count_text(f.companions));
    if (text.ending != Ending::nothing && f.folders_touched > 1)
        text.body += QStringLiteral(" (%1 folders were tidied.)").arg(f.folders_touched);
    if (f.problems > 0)
        text.body += f.problems == 1 ? QStringLiteral(" Here is what went wrong:")
                                     : QStringLiteral(" Here is what went wrong, one line for each:");
    return text;
}

QString recovery_notice(int folders, const QString& first, int files, const QStringList& left)
{
    const QString where =
        folders == 1 ? QStringLiteral("in “%1”").arg(first) : QStringLiteral("in %1 folders here").arg(folders);
    const QString what = files > 0 ? QStringLiteral("the ") + media_count(files) : QStringLiteral("the photos");
    QString text = QStringLiteral("The last renaming of %1 %2 was cut off before it finished, "
                                  "so some of them may still have a temporary name. "
                                  "Put every name back before doing anything else with this folder.")
                       .arg(what, where);
    if (!left.isEmpty()) {
        // what the last try left, so that the user can see what to move or close
        text += QStringLiteral("\n\nStill to put back:\n") + left.mid(0, PROBLEM_LINES_SHOWN).join(QLatin1Char('\n'));
        if (left.size() > PROBLEM_LINES_SHOWN)
            text += QStringLiteral("\n…and %1 more").arg(left.size() - PROBLEM_LINES_SHOWN);
    }
    return text;
}

QString recovery_report(int put_back, const QStringList& problems)
{
    if (problems.isEmpty())
        return QStringLiteral("Every name is back: %1 photos have the names they had before.").arg(count_text(put_back));
    return QStringLiteral("%1 photos have their names back, but some could not be moved:\n\n%2\n\n"
                          "Close any programs using these photos and try again.")
        .arg(count_text(put_back), problems.mid(0, PROBLEM_LINES_SHOWN).join(QLatin1Char('\n')));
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
