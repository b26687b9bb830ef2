// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences that count or explain, from plain values alone: counts with
// their nouns, the summary above the button, the done page's account of a run,
// and the reports after an undo or a recovery.

#include "camera_texts.h"
#include "english.h"
#include "texts.h"

#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using texts::Doing;
using texts::UndoFolder;

// QTest keeps the values of a data table through Qt's meta-type system, and these macros register
// the project's own types so that addColumn and QFETCH can carry them. They have to stand at
// global scope and ahead of the first table that uses the type.
Q_DECLARE_METATYPE(std::vector<UndoFolder>)
Q_DECLARE_METATYPE(problems::List)
Q_DECLARE_METATYPE(texts::Doing)

namespace {

using problems::Fault;

// A problem told by a text of its own, as an exception's is: the texts around it are what is tested.
problems::Problem told(const QString& text)
{
    // Only the detail is replaced; the kind stays `unexpected` and the fault stays whatever
    // whole() sets. A row whose wording depends on the cause has to pass the result through
    // caused().
    problems::Problem problem = problems::whole(problems::Kind::unexpected);
    problem.detail = text;
    return problem;
}

// The problem with its cause set as the engine sorts it, whatever the system's numbers.
problems::Problem caused(problems::Problem problem, Fault fault)
{
    // The problem comes in by value, so the caller's own is not changed. Only the outermost
    // problem gets the fault: with caused(problems::folder("Trip", told("x")), fault) it is the
    // folder's problem that carries the cause, not the inner text.
    problem.fault = fault;
    return problem;
}

// `n` files that failed for `fault`, named f1.jpg, f2.jpg, …
problems::List files(int n, Fault fault, const QString& reason)
{
    // Numbering starts at 1 and follows the order of the list, which the recovery rows rely on
    // when they expect f1.jpg to f5.jpg. The reason goes in through told(), and the fault is set
    // on the finished file problem.
    problems::List list;
    for (int i = 1; i <= n; ++i)
        list << caused(problems::file(QStringLiteral("f%1.jpg").arg(i), told(reason)), fault);
    return list;
}

} // namespace

// QtTest calls the private slots in the order of their declaration, and fills the table of a
// `_data` slot just before the slot of the same name runs once per row. The tests share no
// members, but they do share the process-wide translator and default locale, so a test that
// changes either has to put English back before it ends.
class TestTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs before every table and test. The expected sentences are English with commas in their
    // numbers, so if this fails QtTest skips the rest instead of reporting each text as wrong.
    void initTestCase() { QVERIFY(english::install()); }
    void counts_data();
    void counts();
    void summary_data();
    void summary();
    void undo_report_data();
    void undo_report();
    void sentences_data();
    void sentences();
    void run_outcome_data();
    void run_outcome();
    void recovery_data();
    void recovery();
    void causes_data();
    void causes();
    void camera_sentences_data();
    void camera_sentences();
    // Has no `_data` slot and so runs once. It changes the default locale for the whole process
    // and restores it itself.
    void numbers_follow_the_locale();
    void plural_forms_data();
    void plural_forms();
};

void TestTexts::counts_data()
{
    // The names of the columns must match the variables in the QFETCH lines of counts(), and each
    // row must stream its values in the order of the columns.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // Zero takes the plural noun; only 1 takes the singular.
    QTest::newRow("none") << 0 << "0 photos";
    QTest::newRow("one") << 1 << "1 photo";
    // 999 and 1000 lie on either side of the first group separator, and 1234567 needs two of them.
    QTest::newRow("below a thousand") << 999 << "999 photos";
    QTest::newRow("a thousand") << 1000 << "1,000 photos";
    QTest::newRow("millions") << 1234567 << "1,234,567 photos";
}

void TestTexts::counts()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    // The caller hands over both forms of the noun. The function picks one by the number and
    // writes the number in the current locale's format.
    QCOMPARE(texts::count_of(n, "photo", "photos"), expected);
}

// The two counts change the wording independently, so the rows cross one and many photos with
// none, one and many companions. The two flags come after the expected text in each row, although
// the call in summary() takes them right behind the counts.
void TestTexts::summary_data()
{
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("companions");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<bool>("top_level_only");
    QTest::newRow("one") << 1 << 0 << "The <b>1</b> photo or video will be put in order." << false << false;
    QTest::newRow("many") << 1234 << 0 << "All <b>1,234</b> photos and videos will be put in order." << false << false;
    // With one photo and one companion the number is left out: "its companion file comes along".
    // Three companions bring it back as "its 3 companion files come along".
    QTest::newRow("one with its companion")
        << 1 << 1 << "The <b>1</b> photo or video will be put in order, and its companion file comes along." << false
        << false;
    QTest::newRow("one with several")
        << 1 << 3 << "The <b>1</b> photo or video will be put in order, and its 3 companion files come along."
        << false << false;
    // With several photos a single companion is counted, "1 companion file comes along", because
    // "its" would have no single photo to refer to.
    QTest::newRow("many with one")
        << 5 << 1 << "All <b>5</b> photos and videos will be put in order, and 1 companion file comes along." << false
        << false;
    QTest::newRow("many with many") << 5 << 2120
                                    << "All <b>5</b> photos and videos will be put in order, and their 2,120 "
                                       "companion files come along." << false << false;
    // The renamed flag changes only the verb, from "put in order" to "renamed in order"; the
    // counts and the companion clause are built the same way.
    QTest::newRow("renamed") << 5 << 0 << "All <b>5</b> photos and videos will be renamed in order." << true << false;
    QTest::newRow("one renamed, with its companion")
        << 1 << 1 << "The <b>1</b> photo or video will be renamed in order, and its companion file comes along." << true
        << false;
    // The header above counts the folders inside too: the summary says why it counts fewer.
    QTest::newRow("just this folder")
        << 1508 << 0 << "All <b>1,508</b> photos and videos directly in this folder will be put in order." << false
        << true;
    // Both flags at once, with one photo and two companions: "directly in this folder" goes
    // between the noun and the verb, and the companion clause still ends the sentence.
    QTest::newRow("just this folder, renamed")
        << 1 << 2 << "The <b>1</b> photo or video directly in this folder will be renamed in order, and its 2 "
                     "companion files come along." << true << true;
}

void TestTexts::summary()
{
    QFETCH(int, media);
    QFETCH(int, companions);
    QFETCH(QString, expected);
    QFETCH(bool, renamed);
    QFETCH(bool, top_level_only);
    QCOMPARE(texts::summary(media, companions, renamed, top_level_only), expected);
}

void TestTexts::undo_report_data()
{
    // The rows fill an UndoFolder by position: its name, the photos put back, the companions put
    // back, the number that could not be, and the list of problems. A change to the order of those
    // fields would shift the meaning of every row here.
    QTest::addColumn<std::vector<UndoFolder>>("folders");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one folder, one photo") << std::vector<UndoFolder>{{"Trip", 1, 0, 0, {}}}
                                           << "1 photo put back the way it was.";
    // The four companions put back are not mentioned, since photos were put back too. They are
    // named only when no photo was, as in the row "only companions".
    QTest::newRow("one folder, many photos") << std::vector<UndoFolder>{{"Trip", 3120, 4, 0, {}}}
                                             << "3,120 photos put back the way they were.";
    // The first line adds up the folders, 3 + 0 + 1 = 4. With more than one folder each gets a
    // line of its own, and a folder with nothing to undo is listed too.
    QTest::newRow("several folders, one changed since")
        << std::vector<UndoFolder>{{"Trip", 3, 0, 0, {}}, {"Trip/Day 1", 0, 0, 0, {}}, {"Trip/Day 2", 1, 0, 0, {}}}
        << "4 photos put back the way they were.\n\n"
           "Trip: 3 photos put back\nTrip/Day 1: nothing to put back\nTrip/Day 2: 1 photo put back";
    // A single folder normally gets no line of its own, but failures bring one, so that "2 could
    // not be" has a place. After it come the cause with its advice, then the problems' own texts,
    // each part set off by a blank line.
    QTest::newRow("some could not be")
        << std::vector<UndoFolder>{
               {"Trip", 5, 0, 2, {caused(told("Could not rename a"), Fault::in_use), caused(told("b"), Fault::in_use)}}}
        << "5 photos put back the way they were.\n\n"
           "Trip: 5 photos put back, 2 could not be\n\n"
           "Open in another program: 2 photos were not put back. Close any programs using these photos and try again."
           "\n\nCould not rename a\nb";
    QTest::newRow("only companions") << std::vector<UndoFolder>{{"Trip", 0, 2, 0, {}}}
                                     << "Only companion files were put back: 2 files.";
    // All three counts are zero, as for a folder changed since; it is the problem in the list that
    // turns "Nothing to put back" into "Nothing could be put back". The problem is a folder's, so
    // the cause line counts 1 folder and no photos.
    QTest::newRow("nothing, with a reason")
        << std::vector<UndoFolder>{{"Trip", 0, 0, 0, {caused(problems::folder("Trip", told("Permission denied")), Fault::no_permission)}}}
        << "Nothing could be put back.\n\nNo permission to change them: 1 folder was not put back. Ask for "
           "permission to change this folder, or copy it somewhere of your own and try there.\n\n"
           "Trip: Permission denied";
    // All counts zero and no problem is read as a folder that has changed since the run. Two such
    // folders, in the next row, make the noun plural and add the line for each.
    QTest::newRow("one folder changed since")
        << std::vector<UndoFolder>{{"Trip", 0, 0, 0, {}}}
        << "Nothing to put back — the folder has already been changed since.";
    QTest::newRow("every folder changed since")
        << std::vector<UndoFolder>{{"Trip", 0, 0, 0, {}}, {"Trip/Day 1", 0, 0, 0, {}}}
        << "Nothing to put back — the folders have already been changed since.\n\n"
           "Trip: nothing to put back\nTrip/Day 1: nothing to put back";
}

void TestTexts::undo_report()
{
    QFETCH(std::vector<UndoFolder>, folders);
    QFETCH(QString, expected);
    QCOMPARE(texts::undo_report(folders), expected);
}

// The shorter sentences, where the count decides the wording.
void TestTexts::sentences_data()
{
    // The texts are made while the table is filled, not in sentences(). That works because
    // initTestCase() has already installed English by then; sentences() only compares two finished
    // strings.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("media, one") << texts::media_count(1) << "1 photo or video";
    QTest::newRow("media, many") << texts::media_count(1234) << "1,234 photos and videos";
    QTest::newRow("progress") << texts::progress_count(3120, 10000) << "3,120 of 10,000";
    // A total of zero, before anything has been counted, is still written out in the same form.
    QTest::newRow("progress, nothing yet") << texts::progress_count(0, 0) << "0 of 0";
    // The count decides three words at once: "is", "folder" and "it" for one, "are", "folders" and
    // "them" for more.
    QTest::newRow("question, one folder inside")
        << texts::nested_question(1) << "There is 1 more folder inside this one. What should I do with it?";
    QTest::newRow("question, several")
        << texts::nested_question(3) << "There are 3 more folders inside this one. What should I do with them?";
    // One inner folder is called "the one inside it", without a digit; from two on the number is
    // shown.
    QTest::newRow("answer, one folder inside") << texts::include_all_answer(1) << "This folder and the one inside it";
    QTest::newRow("answer, several") << texts::include_all_answer(2) << "This folder and the 2 inside it";
    QTest::newRow("next folder") << texts::next_folder("Second", 2)
                                 << "Next: “Second” (2 photos and videos), once this job is done.";
    QTest::newRow("next folder, one file") << texts::next_folder("Second", 1)
                                           << "Next: “Second” (1 photo or video), once this job is done.";
    QTest::newRow("copy hint") << texts::copy_hint("Trip (in order) 2")
                               << "A new folder called “Trip (in order) 2” appears next to this one. "
                                  "Your originals are never touched.";
    QTest::newRow("place hint") << texts::place_hint("Trip")
                                << "The photos inside “Trip” are renamed. A one-click undo is saved in the folder.";
    QTest::newRow("no media") << texts::no_media("Notes")
                              << "There are no photos or videos in “Notes”.\n\n"
                                 "Try dropping the folder your photos are actually sitting in.";
    // No cause is set by hand here, so the text ends with the general advice to close other
    // programs. The last row of this table makes the same call with `no_permission` and gets
    // advice about the place of the copy instead.
    QTest::newRow("failed") << texts::run_failed(told("Disk full"), Doing::copying)
                            << "Something stopped the app part-way through:\n\nDisk full\n\n"
                               "Nothing has been deleted. Close any programs using these photos and try again.";
    // Closing during a job: what happens until it stops, and what it leaves.
    QTest::newRow("stopping, rename") << texts::stopping_note(texts::Stopping::renaming, 3120, 10000)
                                      << "Renaming 3,120 of 10,000… the window closes when this folder is done; "
                                         "folders not reached keep their names.";
    // The two counts are passed here as well but do not appear: reading has changed nothing, so
    // how far it came does not matter to the user. The rename note does show them.
    QTest::newRow("stopping, reading") << texts::stopping_note(texts::Stopping::reading, 12, 10000)
                                       << "Stopping: only dates were read so far, so nothing has changed.";
    QTest::newRow("stopping, copy") << texts::stopping_note(texts::Stopping::copying, 12, 10000)
                                    << "Stopping after the folder being copied: the copies so far stay in the new "
                                       "folder; your originals are untouched.";
    // A copy beside a folder that cannot be written: renaming in place or moving the folder are the ways out.
    QTest::newRow("failed, copy folder not writable")
        << texts::run_failed(caused(told("Could not create the folder \"/p/Trip (in order)\": Permission "
                                                    "denied (error 13)"),
                                    Fault::no_permission),
                             Doing::copying)
        << "Something stopped the app part-way through:\n\n"
           "Could not create the folder \"/p/Trip (in order)\": Permission denied (error 13)\n\n"
           "Nothing has been deleted. The copies cannot be written next to the folder: rename the photos where they "
           "are instead, or move the folder somewhere you can write to.";
}

void TestTexts::sentences()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

namespace {

// Starts from one plain run in one folder. Rows copy it and change single fields; `companions` and
// `gone` are not set here, so a row that is about them has to set them itself.
texts::RunFacts facts(bool renamed, int processed, int available, int problems)
{
    texts::RunFacts f;
    f.renamed = renamed;
    f.processed = processed;
    f.available = available;
    f.problems = problems;
    // One folder keeps the remark "(3 folders were tidied.)" out of the body; rows that test it
    // raise this to 3.
    f.folders_touched = 1;
    // After a rename the name is that of the folder itself, after a copy that of the new folder
    // beside it, since that is where the body sends the user to look.
    f.name = renamed ? QStringLiteral("Trip") : QStringLiteral("Trip (in order)");
    f.destination_exists = true;
    // Undo is offered only for a rename that changed at least one photo. The row with names
    // changed part-way breaks this rule on purpose and sets the field afterwards.
    f.undo_possible = renamed && processed > 0;
    return f;
}

} // namespace

// Stands here, outside the unnamed namespace, because the macro needs global scope; it has to come
// before run_outcome_data(), which uses the type as a column.
Q_DECLARE_METATYPE(texts::RunFacts)

void TestTexts::run_outcome_data()
{
    QTest::addColumn<texts::RunFacts>("run");
    // The ending is stored as an int, so the enum needs no meta-type registration of its own.
    // run_outcome() casts the actual ending the same way before comparing.
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("body");
    const QString success = "Success! Your photos are now in chronological order.";
    const int all = int(texts::Ending::all), partial = int(texts::Ending::partial), nothing = int(texts::Ending::nothing);

    QTest::newRow("all, copy") << facts(false, 1234, 1234, 0) << all << success
                               << "All 1,234 photos are in a new folder called “Trip (in order)”. "
                                  "Your original folder is untouched.";
    texts::RunFacts three = facts(true, 1234, 1234, 0);
    three.folders_touched = 3;
    QTest::newRow("all, rename, three folders")
        << three << all << success
        << "All 1,234 photos in “Trip” have been renamed. Open the folder and they will be in the order you took "
           "them. (3 folders were tidied.)";
    QTest::newRow("all, one photo copied") << facts(false, 1, 1, 0) << all << success
                                           << "The 1 photo is in a new folder called “Trip (in order)”. "
                                              "Your original folder is untouched.";
    // One photo has no order to look at, so the sentence about opening the folder, which the
    // rename of 1,234 photos gets, is left out.
    QTest::newRow("all, one photo renamed") << facts(true, 1, 1, 0) << all << success
                                            << "The 1 photo in “Trip” has been renamed.";
    // One companion came along "with its photo"; 1,200 in the row after next come "with their
    // photos". The sentence is added at the end, behind the one about the original folder.
    texts::RunFacts one_companion = facts(false, 3, 3, 0);
    one_companion.companions = 1;
    QTest::newRow("all, one companion") << one_companion << all << success
                                        << "All 3 photos are in a new folder called “Trip (in order)”. Your original "
                                           "folder is untouched. 1 companion file came along with its photo.";
    texts::RunFacts companions = facts(true, 3, 3, 0);
    companions.companions = 1200;
    QTest::newRow("all, many companions")
        << companions << all << success
        << "All 3 photos in “Trip” have been renamed. Open the folder and they will be in the order you took them. "
           "1,200 companion files came along with their photos.";
    // 3 renamed of 10 with 7 problems is a partial run. The headline carries the number of
    // problems, and the body announces "one line for each" because there is more than one.
    texts::RunFacts seven = facts(true, 3, 10, 7);
    seven.folders_touched = 3;
    QTest::newRow("partial, rename, seven problems")
        << seven << partial << "Done, with 7 problems."
        << "3 of 10 photos were renamed in “Trip”. (3 folders were tidied.) Here is what went wrong, one line for each:";
    // The verb follows the photos done and the noun follows the total: "1 of 2 photos is". A
    // single problem shortens the closing words to "Here is what went wrong:".
    QTest::newRow("partial, copy, one problem")
        << facts(false, 1, 2, 1) << partial << "Done, with 1 problem."
        << "1 of 2 photos is in a new folder called “Trip (in order)”. Your original folder is untouched. "
           "Here is what went wrong:";
    // No problem was reported, yet 2 of 5 still counts as partial, so the ending depends on the
    // photos done and not only on the problems. Without problems the headline has no number and
    // the body announces no list.
    QTest::newRow("partial, fewer than read, no problem line")
        << facts(false, 2, 5, 0) << partial << "Done, but not with every photo."
        << "2 of 5 photos are in a new folder called “Trip (in order)”. Your original folder is untouched.";
    texts::RunFacts no_folder = facts(false, 0, 10, 10);
    no_folder.destination_exists = false;
    no_folder.companions = 4; // nothing came along when no photo did
    QTest::newRow("nothing, copy, no folder made")
        << no_folder << nothing << "No photo could be copied."
        << "No new folder was made, and your original folder is untouched. Here is what went wrong, one line for each:";
    // Here facts() leaves `destination_exists` true, so the text does not claim that no new folder
    // was made; it speaks only of the original folder. The row before sets the field to false and
    // gets that sentence.
    QTest::newRow("nothing, copy, folder left") << facts(false, 0, 2, 2) << nothing << "No photo could be copied."
                                                << "Your original folder is untouched. Here is what went wrong, one "
                                                   "line for each:";
    QTest::newRow("nothing, rename") << facts(true, 0, 2, 2) << nothing << "No photo could be renamed."
                                     << "The photos in “Trip” keep the names they had. Here is what went wrong, one "
                                        "line for each:";
    // No photo counts as renamed, so facts() leaves undo off. Switching it on replaces the promise
    // that the photos keep their names with the hint that "Undo this" puts them back.
    texts::RunFacts part_way = facts(true, 0, 2, 1);
    part_way.undo_possible = true;
    QTest::newRow("nothing, rename, names may have changed")
        << part_way << nothing << "No photo could be renamed."
        << "Some names may have changed part-way; “Undo this” puts them back. Here is what went wrong:";
    // A vanished folder takes the place of what would be said about the original or the new one.
    // The text names `gone`, "Trip", and not `name`, which for a copy is "Trip (in order)".
    texts::RunFacts gone = facts(false, 0, 10, 10);
    gone.gone = "Trip";
    QTest::newRow("nothing, the folder gone") << gone << nothing << "No photo could be copied."
                                              << "The folder “Trip” is no longer there. Here is what went wrong, one "
                                                 "line for each:";
    // Nothing done and no problem means the job was stopped early, so the body says that where it
    // would otherwise announce the list of problems.
    QTest::newRow("nothing, stopped before any change")
        << facts(true, 0, 2, 0) << nothing << "No photo could be renamed."
        << "The photos in “Trip” keep the names they had. The job was stopped before any photo was changed.";
}

void TestTexts::run_outcome()
{
    QFETCH(texts::RunFacts, run);
    QFETCH(int, ending);
    QFETCH(QString, headline);
    QFETCH(QString, body);
    // The local `told` hides the helper function of the same name for the rest of this test.
    const texts::RunText told = texts::run_outcome(run);
    QCOMPARE(int(told.ending), ending);
    QCOMPARE(told.headline, headline);
    QCOMPARE(told.body, body);
}

void TestTexts::recovery_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Holds %1 where the place goes, so each row fills in "in “Trip”" or a number of folders. It
    // has to match the real notice word for word.
    const QString cut_off = "The last renaming of the photos %1 was cut off before it finished, so some of them may "
                            "still have a temporary name. Put every name back before doing anything else with this "
                            "folder.";
    QTest::newRow("one folder") << texts::recovery_notice(1, "Trip", 0, {}) << cut_off.arg("in “Trip”");
    // With several folders their number replaces the name, so "Day 1" does not appear in the text.
    QTest::newRow("several folders") << texts::recovery_notice(3, "Day 1", 0, {}) << cut_off.arg("in 3 folders here");
    // Every file of the cut-off run, those under a temporary name too.
    QTest::newRow("files counted")
        << texts::recovery_notice(1, "Trip", 1514, {})
        << QString(cut_off).replace("the photos %1", "the 1,514 photos and videos %1").arg("in “Trip”");
    // The sentence is copied first, because replace() changes the string it is called on and
    // `cut_off` is const. The replacement keeps the %1, which arg() fills afterwards.
    QTest::newRow("one file counted")
        << texts::recovery_notice(2, "Trip", 1, {})
        << QString(cut_off).replace("the photos %1", "the 1 photo or video %1").arg("in 2 folders here");
    QTest::newRow("files left") << texts::recovery_notice(1, "Trip", 0, {"a.jpg: busy", "b.jpg: busy"})
                                << cut_off.arg("in “Trip”") + "\n\nStill to put back:\na.jpg: busy\nb.jpg: busy";
    // At most five entries are listed. Seven are passed, so 7 - 5 = 2 are summed up in the last
    // line.
    QTest::newRow("more files left than shown")
        << texts::recovery_notice(1, "Trip", 0, {"1", "2", "3", "4", "5", "6", "7"})
        << cut_off.arg("in “Trip”") + "\n\nStill to put back:\n1\n2\n3\n4\n5\n…and 2 more";
    QTest::newRow("every name back") << texts::recovery_report(1234, {})
                                     << "Every name is back: 1,234 photos have the names they had before.";
    // The cause line counts all six files, while the list below it stops after f5.jpg. Unlike the
    // notice above, the report adds no line for the rest.
    QTest::newRow("some could not be moved")
        << texts::recovery_report(2, files(6, Fault::in_use, "Text file busy"))
        << "2 photos have their names back, but some could not be moved:\n\n"
           "Open in another program: 6 photos were not put back. Close any programs using these photos and try again."
           "\n\nf1.jpg: Text file busy\nf2.jpg: Text file busy\nf3.jpg: Text file busy\nf4.jpg: Text file busy\n"
           "f5.jpg: Text file busy";
    // No longer the same advice for every cause.
    QTest::newRow("locked, not moved")
        << texts::recovery_report(0, files(1, Fault::locked, "Operation not permitted"))
        << "0 photos have their names back, but some could not be moved:\n\n"
           "Locked against changes: 1 photo was not put back. Unlock the files or the folder (in their properties, "
           "or ask whoever locked them), then try again.\n\nf1.jpg: Operation not permitted";
}

void TestTexts::recovery()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Problems grouped by what the user can do: one line per cause, the cause
// that hit most files first, "something else" last.
void TestTexts::causes_data()
{
    QTest::addColumn<problems::List>("list");
    QTest::addColumn<Doing>("doing");
    QTest::addColumn<QString>("expected");
    // Copying needs room for the photos themselves, so the advice speaks of as much space as they
    // take. The rename row below, with the same fault, asks only for some space: the advice
    // depends on the fault and on what was being done.
    const QString full = "No space left on the disk: 26 photos were not copied. Free as much space on the disk as the "
                         "photos take, then try again.";
    QTest::newRow("full disk, copy") << files(26, Fault::disk_full, "No space left on device") << Doing::copying << full;
    QTest::newRow("full disk, rename, one") << files(1, Fault::disk_full, "No space left on device") << Doing::renaming
                                            << "No space left on the disk: 1 photo was not renamed. Free some space "
                                               "on the disk, then try again.";
    QTest::newRow("read-only disk") << files(3, Fault::read_only, "Read-only file system") << Doing::renaming
                                    << "The disk cannot be written to: 3 photos were not renamed. Slide a memory "
                                       "card’s lock switch off, or copy the folder to a disk you can write to, then "
                                       "try again.";
    // The same fault gets other advice while copying, as the row "folder not writable, copy"
    // shows: there the trouble is the place for the new folder, not the photos.
    QTest::newRow("permission, rename") << files(2, Fault::no_permission, "Permission denied") << Doing::renaming
                                        << "No permission to change them: 2 photos were not renamed. Ask for "
                                           "permission to change this folder, or copy it somewhere of your own and "
                                           "try there.";
    QTest::newRow("locked, rename") << files(7, Fault::locked, "Operation not permitted") << Doing::renaming
                                    << "Locked against changes: 7 photos were not renamed. Unlock the files or the "
                                       "folder (in their properties, or ask whoever locked them), then try again.";
    // A folder's problem is counted as a folder, never as a photo, so the line says "1 folder was
    // not copied".
    QTest::newRow("folder not writable, copy")
        << problems::List{caused(problems::folder("Trip (in order)", told("Permission denied")), Fault::no_permission)} << Doing::copying
        << "No permission to change them: 1 folder was not copied. The copies cannot be written next to the folder: "
           "rename the photos where they are instead, or move the folder somewhere you can write to.";
    QTest::newRow("vanished file") << files(1, Fault::gone, "No such file or directory") << Doing::copying
                                   << "No longer there: 1 photo was not copied. They were moved or deleted meanwhile: "
                                      "load the folder again to see what is there now.";
    // The list is given in the order other, gone, disk full and comes out sorted. The full disk
    // leads with 26 photos and a folder, counted apart but in one line; the missing file follows
    // with 1; the unsorted rest comes last although its 2 photos outnumber that 1.
    QTest::newRow("mixed causes")
        << files(2, Fault::other, "Input/output error") + files(1, Fault::gone, "gone") + files(26, Fault::disk_full, "full")
               + problems::List{caused(problems::folder("Trip", told("the undo record could not be written")), Fault::disk_full)}
        << Doing::copying
        << "No space left on the disk: 26 photos were not copied, and 1 folder was not copied. Free as much space on "
           "the disk as the photos take, then try again.\n"
           "No longer there: 1 photo was not copied. They were moved or deleted meanwhile: load the folder again to "
           "see what is there now.\n"
           "Something else went wrong: 2 photos were not copied. The system’s own words are in the list.";
}

void TestTexts::causes()
{
    QFETCH(problems::List, list);
    QFETCH(Doing, doing);
    QFETCH(QString, expected);
    // Fixes the order of the lines as well as their wording, since all causes come back as one
    // string joined by line breaks.
    QCOMPARE(texts::problem_causes(list, doing), expected);
}

// The cameras panel and the preview: lists, durations, dates and counts.
void TestTexts::camera_sentences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    using namespace camera_texts;
    const std::vector<Count> two{{"Canon EOS R5", 3412}, {"Google Pixel 8", 1207}};
    // Long enough to be cut: the first three cameras are named, and the other 5 - 3 = 2 become
    // "and 2 more", while the head of the sentence still counts all five.
    const std::vector<Count> five{{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}};
    QTest::newRow("two cameras") << cameras_line(two, 0) << "From 2 cameras: Canon EOS R5 (3,412) and Google Pixel 8 (1,207)";
    // The second argument is the number of files of no camera. Zero drops the clause entirely, as
    // in the row above; 1 makes the noun singular.
    QTest::newRow("two cameras, one other file")
        << cameras_line(two, 1) << "From 2 cameras: Canon EOS R5 (3,412) and Google Pixel 8 (1,207), plus 1 other file";
    QTest::newRow("five cameras, other files")
        << cameras_line(five, 1200) << "From 5 cameras: A (5), B (4), C (3), and 2 more, plus 1,200 other files";
    QTest::newRow("an hour") << duration(3600) << "1 hour";
    // The sign is dropped: -(86400 + 7200 + 1800) seconds reads as a plain length of time. Which
    // way a clock moves is said by shift_note(), with "later" or "earlier".
    QTest::newRow("a day and a half hour") << duration(-(86400 + 2 * 3600 + 30 * 60)) << "1 day 2 hours 30 minutes";
    // Units that are zero are left out elsewhere, as the missing seconds in the row above show,
    // but a duration of nothing at all still needs one.
    QTest::newRow("no time") << duration(0) << "0 seconds";
    QTest::newRow("one shift") << shift_note({{"Canon EOS R5", 3600}})
                               << "For this run, the times of the Canon EOS R5 are moved 1 hour later.";
    // 90 seconds become "1 minute 30 seconds later" and -7200 "2 hours earlier". From two cameras
    // on the sentence becomes a list, where one camera alone is named within it.
    QTest::newRow("two shifts") << shift_note({{"A", 90}, {"B", -7200}})
                                << "For this run, times are moved: A 1 minute 30 seconds later and B 2 hours earlier.";
    // A moment in July 2023. make() gives an optional, which is handed on as it is, because
    // time_span() also takes a missing end.
    const auto at = [](int day, int hour, int minute, int second = 0) {
        return LocalDateTime::make(2023, 7, day, hour, minute, second);
    };
    QTest::newRow("span in a day") << time_span(at(14, 15, 30), at(14, 21, 4)) << "14 Jul 2023, 15:30 – 21:04";
    // 09:05:00 and 09:05:59 differ only in seconds, which a span does not show, so both ends would
    // read alike and the time is written once.
    QTest::newRow("one moment") << time_span(at(14, 9, 5), at(14, 9, 5, 59)) << "14 Jul 2023, 09:05";
    QTest::newRow("span of days") << time_span(at(14, 15, 30), at(18, 21, 4))
                                  << "14 Jul 2023, 15:30 – 18 Jul 2023, 21:04";
    // One missing end is enough to give up the whole span, even though the other end has a date.
    QTest::newRow("no dates") << time_span(std::nullopt, at(1, 0, 0)) << "No dates";
    QTest::newRow("taken") << taken(at(3, 7, 8, 9)) << "3 Jul 2023, 07:08:09";
    // Two functions named `files` are visible here, the helper above that builds problems and the
    // one from camera_texts. The single argument picks the latter, since the helper needs three.
    QTest::newRow("one file") << files(1) << "1 file";
    // A single folder is not mentioned; from two on the heading says how many folders the files
    // are spread over.
    QTest::newRow("heading, one folder") << preview_heading(4619, 1) << "The order of 4,619 files";
    QTest::newRow("heading, folders") << preview_heading(2, 3) << "The order of 2 files in 3 folders";
    // The spaces around the user's input are trimmed before it is quoted back.
    QTest::newRow("not a shift") << shift_invalid(" an hour ")
                                 << "“an hour” is not a clock shift. Write it like +1:00 for an hour later, -0:30 for "
                                    "half an hour earlier, or +1 2:00 for a day and two hours.";
    QTest::newRow("panel") << QString(PANEL_CLOSED) << "▸  Cameras and clocks";
}

void TestTexts::camera_sentences()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Numbers as the user's locale writes them, under the English texts.
void TestTexts::numbers_follow_the_locale()
{
    // The default locale belongs to the whole process. Only the number formats turn German, since
    // the installed English texts are left alone.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString media = texts::media_count(1234);
    const QString progress = texts::progress_count(3120, 10000);
    // A list belongs to the language shown, not to the formats: no German "und" in an English sentence.
    const QString cameras = camera_texts::cameras_line({{"Canon", 1200}, {"Pixel", 3}}, 0);
    // English comes back before the first comparison: a failed QCOMPARE returns from the test at
    // once, and the tests after it would otherwise run with German numbers. The texts are
    // therefore made and kept above.
    QVERIFY(english::install());
    QCOMPARE(media, "1.234 photos and videos");
    QCOMPARE(progress, "3.120 of 10.000");
    QCOMPARE(cameras, "From 2 cameras: Canon (1.200) and Pixel (3)");
}

// A language's plural forms chosen by its own rules: Polish has three (1; 2–4 and
// 22–24; 0, 5–21 and the rest), Japanese one.
void TestTexts::plural_forms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    const QString pl = QStringLiteral("pl"), ja = QStringLiteral("ja");
    QTest::newRow("pl 0") << pl << 0 << "0 zdjęć i filmów";
    QTest::newRow("pl 1") << pl << 1 << "1 zdjęcie lub film";
    QTest::newRow("pl 2") << pl << 2 << "2 zdjęcia i filmy";
    QTest::newRow("pl 5") << pl << 5 << "5 zdjęć i filmów";
    // 21 ends in 1 but does not take the singular, and 22 in the next row ends in 2 and does take
    // the form of 2. A rule that merely tells 1 from the rest would fail on these rows.
    QTest::newRow("pl 21") << pl << 21 << "21 zdjęć i filmów";
    QTest::newRow("pl 22") << pl << 22 << "22 zdjęcia i filmy";
    // Polish writes a number of four digits without a separator, while the Japanese row for the
    // same number expects "1,000". The format comes from the locale, not from the translated text.
    QTest::newRow("pl 1000") << pl << 1000 << "1000 zdjęć i filmów";
    QTest::newRow("ja 0") << ja << 0 << "写真と動画0件";
    QTest::newRow("ja 1") << ja << 1 << "写真と動画1件";
    QTest::newRow("ja 2") << ja << 2 << "写真と動画2件";
    QTest::newRow("ja 5") << ja << 5 << "写真と動画5件";
    QTest::newRow("ja 21") << ja << 21 << "写真と動画21件";
    QTest::newRow("ja 1000") << ja << 1000 << "写真と動画1,000件";
}

void TestTexts::plural_forms()
{
    QFETCH(QString, language);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QTranslator translator;
    // The translation is read from the resources built into the test program, so a language
    // without its compiled .qm file there fails here, before anything global has changed.
    QVERIFY(translator.load(QStringLiteral(":/i18n/sorvane_%1.qm").arg(language)));
    // Qt asks the translator installed last first, so this one wins over the English one. It does
    // not take ownership: the object has to outlive its use, which ends with this function.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The translator supplies the words and the plural rule; the number format comes from the
    // default locale, so both have to be switched.
    QLocale::setDefault(QLocale(language));
    // Runs however the test ends, also when QCOMPARE returns early. It is declared after the
    // translator and so runs before that is destroyed. The QVERIFY inside returns only from the
    // lambda, not from the test.
    const auto back_to_english = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(english::install());
    });
    QCOMPARE(texts::media_count(n), expected);
}

// Starts a QCoreApplication and no GUI, so the tests need no display. The application object has
// to exist for installTranslator() to work.
QTEST_GUILESS_MAIN(TestTexts)
#include "tst_texts.moc"
