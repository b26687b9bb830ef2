// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's sentences that count or explain, as pure functions of plain
// values: no widget, no file system. Each text is translated (context "texts")
// and writes its numbers as the user's locale does.

#include "problems.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace texts {

// A number as the user's locale writes it: "1,234" in English, "1.234" in German.
QString count_text(int n);
// "1 photo", "1,234 photos": English only, the noun chosen in code. Left for the
// window's texts that are not translated yet; a translated text counts with "%Ln".
QString count_of(int n, const QString& one, const QString& many);
// Two sentences in a row, as the language joins them (with a space in English).
QString sentences(const QString& first, const QString& second);

// What the button will do, in rich text: "All <b>12</b> photos and videos will
// be put in order, and their 3 companion files come along." `renamed`: renamed
// where they are rather than copied; `top_level_only`: the folders inside are
// left out, so the count is less than the folder's whole count above it.
QString summary(int media, int companions, bool renamed = false, bool top_level_only = false);
// The main button's words: what a click on it will do.
QString primary_action(bool renamed);

// "1 photo or video", "1,234 photos and videos": what a folder holds.
QString media_count(int n);
// "1,234 of 20,000": a job's progress.
QString progress_count(int done, int total);
// The question about the folders inside the loaded one, and its second answer.
QString nested_question(int subfolders);
QString include_all_answer(int subfolders);
// What each destination does, naming the folder (already cut to fit).
QString copy_hint(const QString& copy_folder);
QString place_hint(const QString& folder);
// The folder waiting behind a job: "Next: “Trip” (2 photos and videos), once this job is done."
QString next_folder(const QString& name, int media);
// A folder without photos or videos, and a job stopped by an error.
QString no_media(const QString& folder);
// What a job was doing when something went wrong: the way out depends on it.
enum class Doing { copying, renaming, putting_back };
// `problem` said what stopped the job; the last sentence says what to do about it.
QString run_failed(const problems::Problem& problem, Doing doing);
// What a job closed by the user is doing until its next safe point, and what
// it will leave: "Renaming 3,120 of 10,000… the window closes when this folder
// is done; folders not reached keep their names." `done` of `total` files so
// far, where it counts.
enum class Stopping { reading, copying, renaming, putting_back };
QString stopping_note(Stopping what, int done, int total);
// The question when the window is closed again while its job stops.
QString stop_question(const QString& note);

// The problems grouped by what the user can do about them, the cause that hit
// most files first, one line each: "No space left on the disk: 26 photos
// were not copied. Free some space on the disk, then try again."
QString problem_causes(const problems::List& list, Doing doing);

// How a run ended: every photo done, some of them, or none.
enum class Ending { all, partial, nothing };
// What the done page needs to know about a run, as plain values.
struct RunFacts {
    int processed = 0;           // photos placed
    int available = 0;           // photos the run set out to place
    int problems = 0;            // lines of what went wrong
    int companions = 0;          // companion files that came along
    int folders_touched = 0;
    bool renamed = false;        // renamed in place, not copied
    QString name;                // the result's folder, cut to fit
    QString gone;                // non-empty: the run's folder is no longer there (its name, cut to fit)
    bool destination_exists = false;
    bool undo_possible = false;  // some names changed and can be put back
};
struct RunText {
    Ending ending = Ending::all;
    QString headline;
    QString body;
};
RunText run_outcome(const RunFacts& facts);

// The notice over a folder whose renaming was cut off: `folders` cut off, the
// first named `first`; `files` every file of the cut-off runs, under any of
// its names (0: not known); `left` the files the last try could not put back.
QString recovery_notice(int folders, const QString& first, int files, const QStringList& left);
// What a recovery did: `put_back` photos named again, `problems` what could not be.
QString recovery_report(int put_back, const problems::List& problems);

// One folder's part of an undo, as the report tells it.
struct UndoFolder {
    QString shown_name;  // "Trip/Day 1"
    int photos = 0;      // put back, companions not counted
    int companions = 0;  // put back with their photos
    int skipped = 0;     // could not be put back
    problems::List reasons; // why; a folder without a record has none
};
// The report after an undo; `folders` in the order the run renamed them.
QString undo_report(const std::vector<UndoFolder>& folders);

} // namespace texts
