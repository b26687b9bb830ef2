// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include <QCoreApplication>
#include "problem_texts.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace texts {

// Turns counts, names, faults and job states into the translated text the user reads. The
// functions keep no state: each picks a whole sentence for its case, lets translate() fill %Ln and
// choose the plural form, and puts names and further numbers in afterwards with arg(). Longer
// reports are assembled from smaller pieces: run_outcome() picks an ending and adds sentences to
// it, while recovery_report() and undo_report() both take their list of causes from
// problem_causes(). Numbers that are not the plural count go through count_text(), so that they
// are also written the way the user's locale does.
QString count_text(int n)
{
    return QLocale().toString(n);
}

// The caller supplies both forms, and only exactly 1 takes the first: 0 gives "0 files", 1 gives
// "1 file". This knows two forms only, unlike the %Ln texts, where the translation decides how
// many there are.
QString count_of(int n, const QString& one, const QString& many)
{
    return count_text(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

// Both parts go into one arg() call, which replaces the two markers at once. With two calls in a
// row, a "%2" inside the first sentence, say from a folder name, would be filled with the second.
QString sentences(const QString& first, const QString& second)
{
    //: Two sentences in a row; a language that writes no space between sentences drops it.
    return QCoreApplication::translate("texts", "%1 %2").arg(first, second);
}

namespace {

// ", and their 212 companion files come along", to end the summary's sentence.
QString companion_clause(int media, int companions)
{
    // The number of photos chooses between "its" and "their", while %Ln follows the number of
    // companions. One photo with 3 companions gives "its 3 companion files come along". The two
    // counts need separate sentences because translate() takes a single plural count.
    if (media == 1)
        //: Ends the sentence about the one photo or video: its companion files (sidecars) come along.
        return QCoreApplication::translate("texts", "its %Ln companion files come along", nullptr, companions);
    //: Ends the sentence about several photos and videos: their companion files (sidecars) come along.
    return QCoreApplication::translate("texts", "their %Ln companion files come along", nullptr, companions);
}

// The sentence for a run without companions. Each combination of the two flags has a complete
// sentence of its own, so that a translator never has to fit fragments together.
QString summary_alone(int media, bool renamed, bool top_level_only)
{
    if (top_level_only)
        return renamed ? QCoreApplication::translate(
                             "texts", "All <b>%Ln</b> photos and videos directly in this folder will be renamed in order.",
                             nullptr, media)
                       : QCoreApplication::translate(
                             "texts", "All <b>%Ln</b> photos and videos directly in this folder will be put in order.",
                             nullptr, media);
    return renamed
               ? QCoreApplication::translate("texts", "All <b>%Ln</b> photos and videos will be renamed in order.",
                                             nullptr, media)
               : QCoreApplication::translate("texts", "All <b>%Ln</b> photos and videos will be put in order.",
                                             nullptr, media);
}

} // namespace

// The text carries <b> markup around the count, so whatever shows it has to treat it as rich text.
// A companion count of zero or less drops the clause altogether instead of announcing none.
QString summary(int media, int companions, bool renamed, bool top_level_only)
{
    if (companions <= 0)
        return summary_alone(media, renamed, top_level_only);
    // The clause is translated with its own plural count first and then put into the main sentence
    // as finished text. With 12 photos and 3 companions the renaming sentence reads "All 12 photos
    // and videos will be renamed in order, and their 3 companion files come along.", with the 12
    // in bold.
    const QString clause = companion_clause(media, companions);
    //: %1: how many companion files come along ("their 3 companion files come along").
    if (top_level_only)
        return (renamed ? QCoreApplication::translate(
                              "texts",
                              "All <b>%Ln</b> photos and videos directly in this folder will be renamed in order, and %1.",
                              nullptr, media)
                        : QCoreApplication::translate(
                              "texts",
                              "All <b>%Ln</b> photos and videos directly in this folder will be put in order, and %1.",
                              nullptr, media))
            .arg(clause);
    return (renamed ? QCoreApplication::translate(
                          "texts", "All <b>%Ln</b> photos and videos will be renamed in order, and %1.", nullptr, media)
                    : QCoreApplication::translate(
                          "texts", "All <b>%Ln</b> photos and videos will be put in order, and %1.", nullptr, media))
        .arg(clause);
}

// Takes the same flag as summary() and uses the same verb, so the action and the sentence
// describing it agree.
QString primary_action(bool renamed)
{
    return renamed ? QCoreApplication::translate("texts", "Rename in order")
                   : QCoreApplication::translate("texts", "Put in order");
}

QString media_count(int n)
{
    return QCoreApplication::translate("texts", "%Ln photos and videos", nullptr, n);
}

// Neither number is a plural count here, so both are formatted first and inserted as strings. done
// is not checked against total.
QString progress_count(int done, int total)
{
    //: A job's progress: files done of all its files ("1,234 of 20,000").
    return QCoreApplication::translate("texts", "%1 of %2").arg(count_text(done), count_text(total));
}

QString nested_question(int subfolders)
{
    return QCoreApplication::translate(
        "texts", "There are %Ln more folders inside this one. What should I do with them?", nullptr, subfolders);
}

// %Ln counts only the folders inside, as in nested_question(); the folder itself is named
// separately. With 3 subfolders the answer is "This folder and the 3 inside it".
QString include_all_answer(int subfolders)
{
    //: An answer to the question about the folders inside: take them too.
    return QCoreApplication::translate("texts", "This folder and the %Ln inside it", nullptr, subfolders);
}

// The name is put in after the lookup, because translate() finds a sentence by its exact source
// text and a name built into it would never match.
QString copy_hint(const QString& copy_folder)
{
    return QCoreApplication::translate(
               "texts", "A new folder called “%1” appears next to this one. Your originals are never touched.")
        .arg(copy_folder);
}

QString place_hint(const QString& folder)
{
    return QCoreApplication::translate(
               "texts", "The photos inside “%1” are renamed. A one-click undo is saved in the folder.")
        .arg(folder);
}

// translate() has already replaced %Ln with the media count when the name goes in. A folder whose
// name happens to contain "%Ln" or "%1" is therefore shown as it is.
QString next_folder(const QString& name, int media)
{
    //: %1: the name of the folder waiting behind the job in hand.
    return QCoreApplication::translate("texts", "Next: “%1” (%Ln photos and videos), once this job is done.", nullptr,
                                       media)
        .arg(name);
}

QString no_media(const QString& folder)
{
    return QCoreApplication::translate("texts", "There are no photos or videos in “%1”.\n\n"
                                                "Try dropping the folder your photos are actually sitting in.")
        .arg(folder);
}

namespace {

using problems::Fault;
using problems::Problem;

// Shared by next_step(), for files in use, and run_failed(), for a fault with no known cause.
QString close_programs()
{
    return QCoreApplication::translate("texts", "Close any programs using these photos and try again.");
}

// What the user can do about a fault, for what the job was doing.
QString next_step(Fault fault, Doing doing)
{
    // The fault picks the advice, and the kind of job refines it only where the remedy differs.
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a Fault is added.
    switch (fault) {
    case Fault::disk_full:
        // A copy needs room for the photos all over again, so its advice names that amount; the
        // other jobs ask just for some space.
        return doing == Doing::copying
                   ? QCoreApplication::translate("texts", "Free as much space on the disk as the photos take, "
                                                          "then try again.")
                   : QCoreApplication::translate("texts", "Free some space on the disk, then try again.");
    case Fault::read_only:
        return QCoreApplication::translate("texts", "Slide a memory card’s lock switch off, or copy the folder to a "
                                                    "disk you can write to, then try again.");
    // Permission and lock share a branch because a copy gets the same advice for both. The two are
    // told apart again below for jobs that change the photos themselves.
    case Fault::no_permission:
    case Fault::locked:
        // A copy only reads the photos: what it may not change is the folder beside them.
        if (doing == Doing::copying)
            return QCoreApplication::translate("texts", "The copies cannot be written next to the folder: rename "
                                                        "the photos where they are instead, or move the folder "
                                                        "somewhere you can write to.");
        return fault == Fault::locked
                   ? QCoreApplication::translate("texts", "Unlock the files or the folder (in their properties, or "
                                                          "ask whoever locked them), then try again.")
                   : QCoreApplication::translate("texts", "Ask for permission to change this folder, or copy it "
                                                          "somewhere of your own and try there.");
    case Fault::in_use:
        return close_programs();
    case Fault::gone:
        return QCoreApplication::translate("texts", "They were moved or deleted meanwhile: load the folder again to "
                                                    "see what is there now.");
    case Fault::name_taken:
        return QCoreApplication::translate("texts",
                                           "Another file took the name meanwhile: load the folder again and try again.");
    case Fault::other:
        break;
    }
    // Reached for Fault::other. The undo and recovery reports print the system's messages right
    // after the causes, hence "below"; for the other jobs the text points to the list of problems.
    return doing == Doing::putting_back ? QCoreApplication::translate("texts", "The system’s own words are below.")
                                        : QCoreApplication::translate("texts", "The system’s own words are in the list.");
}

// A heading without a full stop, because problem_causes() puts a colon after it: "Open in another
// program: 3 photos were not renamed. Close any programs using these photos and try again."
QString cause_name(Fault fault)
{
    switch (fault) {
    case Fault::disk_full:
        return QCoreApplication::translate("texts", "No space left on the disk");
    case Fault::read_only:
        return QCoreApplication::translate("texts", "The disk cannot be written to");
    case Fault::no_permission:
        //: Why photos were not changed: the system did not allow it.
        return QCoreApplication::translate("texts", "No permission to change them");
    case Fault::locked:
        return QCoreApplication::translate("texts", "Locked against changes");
    case Fault::in_use:
        return QCoreApplication::translate("texts", "Open in another program");
    case Fault::gone:
        return QCoreApplication::translate("texts", "No longer there");
    case Fault::name_taken:
        return QCoreApplication::translate("texts", "The new name was taken");
    case Fault::other:
        break;
    }
    return QCoreApplication::translate("texts", "Something else went wrong");
}

// Gives a clause without a full stop, since problem_causes() may continue it with ", and" and the
// folders. putting_back leaves the switch for the last return, so a value is returned on every
// path.
QString photos_not_done(int n, Doing doing)
{
    switch (doing) {
    case Doing::copying:
        return QCoreApplication::translate("texts", "%Ln photos were not copied", nullptr, n);
    case Doing::renaming:
        return QCoreApplication::translate("texts", "%Ln photos were not renamed", nullptr, n);
    case Doing::putting_back:
        break;
    }
    return QCoreApplication::translate("texts", "%Ln photos were not put back", nullptr, n);
}

// Kept apart from photos_not_done() because photos and folders each need a plural count of their
// own, even when one line mentions both.
QString folders_not_done(int n, Doing doing)
{
    switch (doing) {
    case Doing::copying:
        return QCoreApplication::translate("texts", "%Ln folders were not copied", nullptr, n);
    case Doing::renaming:
        return QCoreApplication::translate("texts", "%Ln folders were not renamed", nullptr, n);
    case Doing::putting_back:
        break;
    }
    return QCoreApplication::translate("texts", "%Ln folders were not put back", nullptr, n);
}

} // namespace

QString run_failed(const problems::Problem& problem, Doing doing)
{
    // next_step() would answer Fault::other by pointing to the system's words elsewhere, but here
    // they already stand in the message as %1. The user gets something to try instead.
    const QString way_out = problem.fault == Fault::other ? close_programs() : next_step(problem.fault, doing);
    //: %1: what stopped the job, in the system's words; %2: what to do about it.
    return QCoreApplication::translate("texts",
                                       "Something stopped the app part-way through:\n\n%1\n\nNothing has been deleted. %2")
        .arg(problem_texts::line(problem), way_out);
}

// done and total are used only while renaming or putting back. The notes for reading and copying
// say what state the files are in and ignore both numbers, so a caller may pass any value there.
QString stopping_note(Stopping what, int done, int total)
{
    switch (what) {
    case Stopping::reading:
        return QCoreApplication::translate("texts", "Stopping: only dates were read so far, so nothing has changed.");
    case Stopping::copying:
        return QCoreApplication::translate("texts", "Stopping after the folder being copied: the copies so far stay "
                                                    "in the new folder; your originals are untouched.");
    case Stopping::renaming:
        //: %1 of %2: files renamed so far of all the files.
        return QCoreApplication::translate("texts", "Renaming %1 of %2… the window closes when this folder is done; "
                                                    "folders not reached keep their names.")
            .arg(count_text(done), count_text(total));
    case Stopping::putting_back:
        break;
    }
    //: %1 of %2: names put back so far of all of them.
    return QCoreApplication::translate("texts", "Putting names back, %1 of %2… the rest keep the names the run gave them.")
        .arg(count_text(done), count_text(total));
}

// The note arrives as finished, translated text and becomes a paragraph of its own above the
// question.
QString stop_question(const QString& note)
{
    //: %1: what the job is doing until it stops (a sentence or two).
    return QCoreApplication::translate("texts", "%1\n\nStop at the next safe point and close the window? No name is "
                                                "lost: the folder in hand is finished first.")
        .arg(note);
}

// Tallies the problems by fault, sorts the tallies and writes one line for each fault. Many
// failures with the same cause thus become a single line with a count, and the advice for that
// cause is given once. An empty list gives an empty string.
QString problem_causes(const problems::List& list, Doing doing)
{
    // Files and folders are counted apart because they are worded differently, but they are added
    // together when the causes are ranked.
    struct Count {
        Fault fault;
        int files = 0;
        int folders = 0;
    };
    std::vector<Count> counts;
    for (const Problem& p : list) {
        // A linear search is enough, as there is at most one entry per Fault value. New entries go
        // at the end, which leaves the tallies in the order the faults first appeared.
        auto at = std::find_if(counts.begin(), counts.end(), [&](const Count& c) { return c.fault == p.fault; });
        // insert() returns an iterator to the new entry, so at is valid even if the vector had to
        // move its storage. The new tally starts with both counts at 0, and the line below adds
        // the first problem to it.
        if (at == counts.end())
            at = counts.insert(counts.end(), Count{p.fault});
        (p.about == Problem::About::folder ? at->folders : at->files) += 1;
    }
    // The cause that hit most first; "something else" always last.
    std::stable_sort(counts.begin(), counts.end(), [](const Count& a, const Count& b) {
        // Comes before the comparison of totals, so size cannot lift the unknown cause: 9 of
        // other, 2 in use and 5 gone are listed as gone, in use, other. Equal totals stay in
        // first-seen order because the sort is stable.
        if ((a.fault == Fault::other) != (b.fault == Fault::other))
            return b.fault == Fault::other;
        return a.files + a.folders > b.files + b.folders;
    });
    QStringList lines;
    for (const Count& c : counts) {
        // A tally exists only once a problem has been added to it, so when files is 0 there is at
        // least one folder, and the line never says that 0 were not done.
        QString what = c.files > 0 ? photos_not_done(c.files, doing) : folders_not_done(c.folders, doing);
        if (c.files > 0 && c.folders > 0)
            //: Photos and folders not done for one cause: "26 photos were not copied, and 1 folder was not copied".
            what = QCoreApplication::translate("texts", "%1, and %2").arg(what, folders_not_done(c.folders, doing));
        //: One cause of problems: %1 the cause, %2 what was not done, %3 what to do about it.
        lines << QCoreApplication::translate("texts", "%1: %2. %3")
                     .arg(cause_name(c.fault), what, next_step(c.fault, doing));
    }
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Limits the lists in recovery_notice() and recovery_report(). undo_report() does not use it and
// prints every reason.
constexpr int PROBLEM_LINES_SHOWN = 5;

// The order of the tests matters. Nothing processed is "nothing" even when there were problems,
// and "all" needs both a full count and no problem: 10 of 10 with one problem is partial, and so
// is 9 of 10 with none, as when a run is stopped early.
Ending ending_of(const RunFacts& facts)
{
    if (facts.processed == 0)
        return Ending::nothing;
    if (facts.problems > 0 || facts.processed < facts.available)
        return Ending::partial;
    return Ending::all;
}

// Used only for Ending::all, where processed has reached available and a single number is enough.
// f.name is the folder itself after a renaming and the new folder after a copy.
QString all_done_body(const RunFacts& f)
{
    return f.renamed ? QCoreApplication::translate("texts", "All %Ln photos in “%1” have been renamed. "
                                                            "Open the folder and they will be in the order you took them.",
                                                   nullptr, f.processed)
                           .arg(f.name)
                     : QCoreApplication::translate("texts", "All %Ln photos are in a new folder called “%1”. "
                                                            "Your original folder is untouched.",
                                                   nullptr, f.processed)
                           .arg(f.name);
}

// The plural follows the photos done, and the total goes in as formatted text: 9 of 10 gives "9 of
// 10 photos were renamed in “Trip”." The total and the name share one arg() call, so percent signs
// in the name are not taken for markers.
QString partial_body(const RunFacts& f)
{
    //: %Ln photos done of all %1 photos; %2 the folder.
    return f.renamed ? QCoreApplication::translate("texts", "%Ln of %1 photos were renamed in “%2”.", nullptr,
                                                   f.processed)
                           .arg(count_text(f.available), f.name)
                     //: %Ln photos done of all %1 photos; %2 the new folder.
                     : QCoreApplication::translate("texts", "%Ln of %1 photos are in a new folder called “%2”. "
                                                            "Your original folder is untouched.",
                                                   nullptr, f.processed)
                           .arg(count_text(f.available), f.name);
}

// Describes what state the folder was left in when no photo was finished. A folder that has
// vanished is reported first, because the sentences about kept names or an untouched original
// would make no sense for it. After that, a renaming that can be undone is worded carefully: zero
// finished photos does not mean that no name has changed.
QString nothing_body(const RunFacts& f)
{
    QString body;
    if (!f.gone.isEmpty())
        body = QCoreApplication::translate("texts", "The folder “%1” is no longer there.").arg(f.gone);
    else if (f.renamed)
        body = f.undo_possible
                   ? QCoreApplication::translate("texts",
                                                 "Some names may have changed part-way; “Undo this” puts them back.")
                   : QCoreApplication::translate("texts", "The photos in “%1” keep the names they had.").arg(f.name);
    else
        body = f.destination_exists
                   ? QCoreApplication::translate("texts", "Your original folder is untouched.")
                   : QCoreApplication::translate("texts", "No new folder was made, and your original folder is untouched.");
    // With nothing processed and no problem counted, a stop is given as the reason. When there are
    // problems this is left out, and run_outcome() leads into their list instead.
    if (f.problems == 0)
        body = sentences(body, QCoreApplication::translate("texts", "The job was stopped before any photo was changed."));
    return body;
}

} // namespace

// The ending is settled first and chooses headline and body; the further sentences are then added
// to the body in a fixed order. A renaming might read "9 of 10 photos were renamed in “Trip”. 2
// companion files came along with their photos. (3 folders were tidied.)"
RunText run_outcome(const RunFacts& f)
{
    RunText text;
    text.ending = ending_of(f);
    switch (text.ending) {
    case Ending::all:
        text.headline = QCoreApplication::translate("texts", "Success! Your photos are now in chronological order.");
        text.body = all_done_body(f);
        break;
    case Ending::partial:
        // A partial ending without problems means that photos were left over, so the headline says
        // that rather than announcing 0 problems.
        text.headline = f.problems > 0
                            ? QCoreApplication::translate("texts", "Done, with %Ln problems.", nullptr, f.problems)
                            : QCoreApplication::translate("texts", "Done, but not with every photo.");
        text.body = partial_body(f);
        break;
    case Ending::nothing:
        text.headline = f.renamed ? QCoreApplication::translate("texts", "No photo could be renamed.")
                                  : QCoreApplication::translate("texts", "No photo could be copied.");
        text.body = nothing_body(f);
        break;
    }
    if (text.ending != Ending::nothing && f.companions > 0)
        text.body = sentences(text.body, QCoreApplication::translate(
                                             "texts", "%Ln companion files came along with their photos.", nullptr,
                                             f.companions));
    // A single folder is already named in the body, so the count is added only from two upwards.
    if (text.ending != Ending::nothing && f.folders_touched > 1)
        text.body = sentences(text.body, QCoreApplication::translate("texts", "(%Ln folders were tidied.)", nullptr,
                                                                     f.folders_touched));
    // Has to stay the last addition, since it ends in a colon and the caller's list follows it. It
    // applies to Ending::nothing as well, unlike the two additions above.
    if (f.problems > 0)
        //: Leads into the list of problems, one line each; the count is how many lines follow.
        text.body = sentences(text.body, QCoreApplication::translate(
                                             "texts", "Here is what went wrong, one line for each:", nullptr, f.problems));
    return text;
}

namespace {

// Chooses between naming the one folder and counting several, and in each case between giving the
// number of files and leaving it out when files is 0. first is used only when folders is 1.
QString cut_off(int folders, const QString& first, int files)
{
    // For several folders the role of %Ln changes: with a file count it stands for the files and
    // the folders go in as %1, but without one it stands for the folders, so that the plural form
    // still follows a number in the sentence.
    if (folders == 1)
        return files > 0 ? QCoreApplication::translate(
                               "texts",
                               "The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, "
                               "so some of them may still have a temporary name. Put every name back before doing "
                               "anything else with this folder.",
                               nullptr, files)
                               .arg(first)
                         : QCoreApplication::translate(
                               "texts",
                               "The last renaming of the photos in “%1” was cut off before it finished, so some of "
                               "them may still have a temporary name. Put every name back before doing anything else "
                               "with this folder.")
                               .arg(first);
    //: %1: how many folders (two or more).
    return files > 0 ? QCoreApplication::translate(
                           "texts",
                           "The last renaming of the %Ln photos and videos in %1 folders here was cut off before it "
                           "finished, so some of them may still have a temporary name. Put every name back before "
                           "doing anything else with this folder.",
                           nullptr, files)
                           .arg(count_text(folders))
                     : QCoreApplication::translate(
                           "texts",
                           "The last renaming of the photos in %Ln folders here was cut off before it finished, so "
                           "some of them may still have a temporary name. Put every name back before doing anything "
                           "else with this folder.",
                           nullptr, folders);
}

} // namespace

// left holds ready-made lines from an earlier attempt. While it is empty, the notice is just the
// sentence from cut_off().
QString recovery_notice(int folders, const QString& first, int files, const QStringList& left)
{
    QString text = cut_off(folders, first, files);
    if (!left.isEmpty()) {
        // what the last try left, so that the user can see what to move or close
        text += QStringLiteral("\n\n") + QCoreApplication::translate("texts", "Still to put back:")
            + QLatin1Char('\n') + left.mid(0, PROBLEM_LINES_SHOWN).join(QLatin1Char('\n'));
        // With 7 lines left, five are shown and then "…and 2 more"; with exactly five there is no
        // closing line. mid() simply returns fewer when the list is shorter.
        if (left.size() > PROBLEM_LINES_SHOWN)
            //: After a list cut short: how many lines are not shown.
            text += QLatin1Char('\n')
                + QCoreApplication::translate("texts", "…and %Ln more", nullptr, int(left.size()) - PROBLEM_LINES_SHOWN);
    }
    return text;
}

// An empty problem list is what counts as success here, whatever put_back is. Otherwise the causes
// are worked out from the whole list, while only the first five system messages are quoted, so the
// counts can be higher than the number of lines below them.
QString recovery_report(int put_back, const problems::List& problems)
{
    if (problems.isEmpty())
        return QCoreApplication::translate("texts", "Every name is back: %Ln photos have the names they had before.",
                                           nullptr, put_back);
    //: %1: the causes, one line each; %2: the first problems in the system's words.
    return QCoreApplication::translate("texts",
                                       "%Ln photos have their names back, but some could not be moved:\n\n%1\n\n%2",
                                       nullptr, put_back)
        .arg(problem_causes(problems, Doing::putting_back),
             problem_texts::lines(problems.mid(0, PROBLEM_LINES_SHOWN)).join(QLatin1Char('\n')));
}

namespace {

// "Trip: 5 photos put back, 2 could not be"
QString undo_line(const UndoFolder& folder)
{
    // The plural count is the photos put back if there are any, and the skipped ones otherwise,
    // because translate() takes only one. With 0 put back and 2 skipped the line is "Trip: nothing
    // to put back, 2 could not be". Companions are not mentioned in it.
    if (folder.photos > 0)
        //: %1: the folder; %Ln photos put back; %2: how many photos could not be put back.
        return folder.skipped > 0 ? QCoreApplication::translate("texts", "%1: %Ln photos put back, %2 could not be",
                                                                nullptr, folder.photos)
                                        .arg(folder.shown_name, count_text(folder.skipped))
                                  : QCoreApplication::translate("texts", "%1: %Ln photos put back", nullptr,
                                                                folder.photos)
                                        .arg(folder.shown_name);
    //: %1: the folder; %Ln: how many photos could not be put back.
    return folder.skipped > 0 ? QCoreApplication::translate("texts", "%1: nothing to put back, %Ln could not be",
                                                            nullptr, folder.skipped)
                                    .arg(folder.shown_name)
                              : QCoreApplication::translate("texts", "%1: nothing to put back").arg(folder.shown_name);
}

} // namespace

// Collects totals over all the folders in one pass and writes up to three blocks separated by
// blank lines: a headline, one line per folder, and the reasons. The lines are built for every
// folder even if they are not shown later.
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
        // The reasons are pooled, so the same fault in two folders becomes one line in
        // problem_causes() with the counts added up.
        reasons += folder.reasons;
        any_skipped = any_skipped || folder.skipped > 0;
        lines << undo_line(folder);
    }
    QString text;
    // Photos come first: once one is back, the headline counts photos and leaves the companions
    // out. Companions alone get their own sentence. Only when neither moved do the reasons decide
    // between a failed undo and one that found nothing to do.
    if (total > 0)
        text = QCoreApplication::translate("texts", "%Ln photos put back the way they were.", nullptr, total);
    else if (companions > 0)
        text = QCoreApplication::translate("texts", "Only companion files were put back: %Ln files.", nullptr,
                                           companions);
    else if (!reasons.isEmpty())
        text = QCoreApplication::translate("texts", "Nothing could be put back.");
    else
        //: The count is how many folders the undo looked at.
        text = QCoreApplication::translate("texts", "Nothing to put back — the folders have already been changed since.",
                                           nullptr, int(folders.size()));
    // For one folder with nothing skipped this block would only repeat the headline, so it is left
    // out. A skipped photo brings it in, because the headline does not mention those.
    if (folders.size() > 1 || any_skipped)
        text += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    // The system's messages must follow the causes, since next_step() tells the user for an
    // unknown fault that those words are below.
    if (!reasons.isEmpty())
        text += QStringLiteral("\n\n") + problem_causes(reasons, Doing::putting_back) + QStringLiteral("\n\n")
            + problem_texts::lines(reasons).join(QLatin1Char('\n'));
    return text;
}

} // namespace texts
