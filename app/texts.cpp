// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include "problem_texts.h"

#include <QLocale>
#include <algorithm>
#include <vector>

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

namespace {

using problems::Fault;
using problems::Problem;

const QString CLOSE_PROGRAMS = QStringLiteral("Close any programs using these photos and try again.");

// What the user can do about a fault, for what the job was doing.
QString next_step(Fault fault, Doing doing)
{
    switch (fault) {
    case Fault::disk_full:
        return doing == Doing::copying ? QStringLiteral("Free as much space on the disk as the photos take, "
                                                        "then try again.")
                                       : QStringLiteral("Free some space on the disk, then try again.");
    case Fault::read_only:
        return QStringLiteral("Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, "
                              "then try again.");
    case Fault::no_permission:
    case Fault::locked:
        // A copy only reads the photos: what it may not change is the folder beside them.
        if (doing == Doing::copying)
            return QStringLiteral("The copies cannot be written next to the folder: rename the photos where "
                                  "they are instead, or move the folder somewhere you can write to.");
        return fault == Fault::locked
                   ? QStringLiteral("Unlock the files or the folder (in their properties, or ask whoever locked "
                                    "them), then try again.")
                   : QStringLiteral("Ask for permission to change this folder, or copy it somewhere of your own "
                                    "and try there.");
    case Fault::in_use:
        return CLOSE_PROGRAMS;
    case Fault::gone:
        return QStringLiteral("They were moved or deleted meanwhile: load the folder again to see what is there now.");
    case Fault::name_taken:
        return QStringLiteral("Another file took the name meanwhile: load the folder again and try again.");
    case Fault::other:
        break;
    }
    return doing == Doing::putting_back ? QStringLiteral("The system’s own words are below.")
                                        : QStringLiteral("The system’s own words are in the list.");
}

QString cause_name(Fault fault)
{
    switch (fault) {
    case Fault::disk_full:
        return QStringLiteral("No space left on the disk");
    case Fault::read_only:
        return QStringLiteral("The disk cannot be written to");
    case Fault::no_permission:
        return QStringLiteral("No permission to change them");
    case Fault::locked:
        return QStringLiteral("Locked against changes");
    case Fault::in_use:
        return QStringLiteral("Open in another program");
    case Fault::gone:
        return QStringLiteral("No longer there");
    case Fault::name_taken:
        return QStringLiteral("The new name was taken");
    case Fault::other:
        break;
    }
    return QStringLiteral("Something else went wrong");
}

QString not_done(int n, const QString& noun_one, const QString& noun_many, Doing doing)
{
    const QString verb = doing == Doing::copying    ? QStringLiteral("copied")
                         : doing == Doing::renaming ? QStringLiteral("renamed")
                                                    : QStringLiteral("put back");
    return QStringLiteral("%1 %2 not %3")
        .arg(count_of(n, noun_one, noun_many), n == 1 ? QStringLiteral("was") : QStringLiteral("were"), verb);
}

} // namespace

QString run_failed(const problems::Problem& problem, Doing doing)
{
    const QString way_out = problem.fault == Fault::other ? CLOSE_PROGRAMS : next_step(problem.fault, doing);
    return QStringLiteral("Something stopped the app part-way through:\n\n%1\n\nNothing has been deleted. %2")
        .arg(problem_texts::line(problem), way_out);
}

QString stopping_note(Stopping what, int done, int total)
{
    switch (what) {
    case Stopping::reading:
        return QStringLiteral("Stopping: only dates were read so far, so nothing has changed.");
    case Stopping::copying:
        return QStringLiteral("Stopping after the folder being copied: the copies so far stay in the new folder; "
                              "your originals are untouched.");
    case Stopping::renaming:
        return QStringLiteral("Renaming %1… the window closes when this folder is done; folders not reached keep their names.")
            .arg(progress_count(done, total));
    case Stopping::putting_back:
        break;
    }
    return QStringLiteral("Putting names back, %1… the rest keep the names the run gave them.")
        .arg(progress_count(done, total));
}

QString stop_question(const QString& note)
{
    return QStringLiteral("%1\n\nStop at the next safe point and close the window? No name is lost: the folder in "
                          "hand is finished first.")
        .arg(note);
}

QString problem_causes(const problems::List& list, Doing doing)
{
    struct Count {
        Fault fault;
        int files = 0;
        int folders = 0;
    };
    std::vector<Count> counts;
    for (const Problem& p : list) {
        auto at = std::find_if(counts.begin(), counts.end(), [&](const Count& c) { return c.fault == p.fault; });
        if (at == counts.end())
            at = counts.insert(counts.end(), Count{p.fault});
        (p.about == Problem::About::folder ? at->folders : at->files) += 1;
    }
    // The cause that hit most first; "something else" always last.
    std::stable_sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) {
        if ((a.fault == Fault::other) != (b.fault == Fault::other))
            return b.fault == Fault::other;
        return a.files + a.folders > b.files + b.folders;
    });
    QStringList lines;
    for (const Count& c : counts) {
        QStringList what;
        if (c.files > 0)
            what << not_done(c.files, QStringLiteral("photo"), QStringLiteral("photos"), doing);
        if (c.folders > 0)
            what << not_done(c.folders, QStringLiteral("folder"), QStringLiteral("folders"), doing);
        lines << QStringLiteral("%1: %2. %3").arg(cause_name(c.fault), what.join(QStringLiteral(", and ")),
                                                  next_step(c.fault, doing));
    }
    return lines.join(QLatin1Char('\n'));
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

QString recovery_report(int put_back, const problems::List& problems)
{
    if (problems.isEmpty())
        return QStringLiteral("Every name is back: %1 photos have the names they had before.").arg(count_text(put_back));
    return QStringLiteral("%1 photos have their names back, but some could not be moved:\n\n%2\n\n%3")
        .arg(count_text(put_back), problem_causes(problems, Doing::putting_back),
             problem_texts::lines(problems.mid(0, PROBLEM_LINES_SHOWN)).join(QLatin1Char('\n')));
}

QString undo_report(const std::vector<UndoFolder>& folders)
{
    QStringList lines;
    problems::List reasons;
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
        text += QStringLiteral("\n\n") + problem_causes(reasons, Doing::putting_back) + QStringLiteral("\n\n")
            + problem_texts::lines(reasons).join(QLatin1Char('\n'));
    return text;
}

} // namespace texts
