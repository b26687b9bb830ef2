// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's problems in words: each kind of problem, said of a whole
// operation, a file or a folder, reads in English exactly as the engine's own
// sentences read before it held values alone.

#include "problem_texts.h"

#include <QCoreApplication>
#include <QTest>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

using problems::JournalFault;
using problems::Kind;
using problems::Problem;

namespace {

#ifdef _WIN32
// Both branches must define the same two names, because the rows below use them without asking for
// the platform. Each holds a code from the system's own numbering, as system_words expects.
constexpr int DENIED = ERROR_ACCESS_DENIED;
constexpr int FULL = ERROR_DISK_FULL;
#else
constexpr int DENIED = EACCES;
constexpr int FULL = ENOSPC;
#endif

// Stands for a failed step on full paths. A row that gives no second path leaves `to` empty, and
// one that gives no code gets DENIED.
Problem op(Kind kind, const QString& path, const QString& to = {}, int code = DENIED)
{
    return problems::operation(kind, path, to, code);
}

// The folder is fixed to "Trip" because JOURNAL, the expected sentence, begins with it. The name
// matters to the faults that quote one, name_not_plain and names_own_file; the other rows leave it
// empty.
Problem unsound(JournalFault::What what, const QString& name = {})
{
    Problem p = problems::folder("Trip", Kind::journal_unsound);
    p.journal = JournalFault{what, name};
    return p;
}

// `name` is the camera asked for, and `found` pairs each camera that is there with its number of
// files. An empty `found` is a case of its own, with a different sentence.
Problem camera(const QString& name, std::vector<std::pair<QString, int>> found)
{
    Problem p = problems::whole(Kind::unknown_camera);
    p.subject = name;
    p.cameras = std::move(found);
    return p;
}

// Sets the detail, which takes the place of the general sentence for this kind instead of being
// added to it.
Problem unexpected(const QString& detail)
{
    Problem p = problems::whole(Kind::unexpected);
    p.detail = detail;
    return p;
}

// The file is reported under the name it has now, while the name it should get back travels in
// `to`, the field that op fills with a target path.
Problem taken(const QString& name, const QString& old_name)
{
    Problem p = problems::file(name, Kind::name_taken);
    p.to = old_name;
    return p;
}

// The %1 is filled by arg() while the rows are built, so english_lines gets a finished sentence.
// It has no %SYS or %N, as a damaged journal is not a system error.
const QString JOURNAL = QStringLiteral("Trip: the record of the interrupted run does not hold together (%1); it is "
                                       "kept, and no file was moved");

} // namespace


// Qt Test runs the private slots in order and pairs a slot with the one of the same name ending in
// _data, so english_lines and english_lines_data must be renamed together.
class TestProblemTexts : public QObject {
    Q_OBJECT

private slots:
    void english_lines_data();
    void english_lines();
    void system_words();
    void clock_shift_refusals();
};

// Each row: the problem, and its line as the engine wrote it ("%SYS" the
// system's words for the row's error code, "%N" its number).
void TestProblemTexts::english_lines_data()
{
    // english_lines fetches both columns by these names and types, so a change here must be made
    // there too.
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("expected");
    // A failed operation stopping a job, in full.
    QTest::newRow("rename") << op(Kind::rename_failed, "/p/a.jpg", "/p/b.jpg")
                            << "Could not rename \"/p/a.jpg\" to \"/p/b.jpg\": %SYS (error %N)";
    // With no second path the sentence ends after the first one, without a dangling "to".
    QTest::newRow("rename a source") << op(Kind::not_renamed, "/p/a.jpg")
                                     << "Could not rename \"/p/a.jpg\": %SYS (error %N)";
    // A code other than the default shows that the words follow the problem: a line fixed to the
    // words for DENIED would fail here.
    QTest::newRow("copy") << op(Kind::copy_failed, "/p/a.jpg", "/p/Trip (in order)/0001_a.jpg", FULL)
                          << "Could not copy \"/p/a.jpg\" to \"/p/Trip (in order)/0001_a.jpg\": %SYS (error %N)";
    QTest::newRow("read the time") << op(Kind::time_not_read, "/p/a.jpg")
                                   << "Could not read the modification time of \"/p/a.jpg\": %SYS (error %N)";
    QTest::newRow("set the times") << op(Kind::times_not_set, "/p/a.jpg")
                                   << "Could not set the times of \"/p/a.jpg\": %SYS (error %N)";
    QTest::newRow("create the folder") << op(Kind::folder_not_created, "/p/Trip (in order)")
                                       << "Could not create the folder \"/p/Trip (in order)\": %SYS (error %N)";
    // The same said of one file or folder: its name and the system's words.
    QTest::newRow("rename, of a file") << problems::file("b.jpg", op(Kind::rename_failed, "/p/b.jpg", "/p/c.jpg"))
                                       << "b.jpg: %SYS";
    // Wrapping an operation's problem keeps its code but drops both paths and the error number
    // from the line. The next row builds a problem from the bare code and must read the same.
    QTest::newRow("copy, of a file") << problems::file("b.jpg", op(Kind::copy_failed, "/p/b.jpg", "/q/b.jpg", FULL))
                                     << "b.jpg: %SYS";
    QTest::newRow("system, file") << problems::file("b.jpg", Kind::system_error, FULL) << "b.jpg: %SYS";
    QTest::newRow("system, folder") << problems::folder("Trip", Kind::system_error, DENIED) << "Trip: %SYS";
    // Here the system's words stand in brackets inside the sentence, and the error number is left
    // out.
    QTest::newRow("not flushed") << problems::folder("Trip (in order)", Kind::copies_not_flushed, DENIED)
                                 << "Trip (in order): the copies could not be flushed to the disk (%SYS)";
    QTest::newRow("record not written") << problems::folder("Trip", Kind::undo_record_not_written, FULL)
                                        << "Trip: the undo record could not be written (%SYS)";
    QTest::newRow("journal not removed") << problems::folder("Trip", Kind::journal_not_removed, DENIED)
                                         << "Trip: the run's journal could not be removed (%SYS)";
    // This program's own reasons.
    QTest::newRow("interrupted") << problems::folder("Trip", Kind::interrupted)
                                 << "Trip: an earlier renaming here was cut off; its names must be put back first";
    QTest::newRow("journal unreadable") << problems::folder("Trip", Kind::journal_unreadable)
                                        << "Trip: the record of the interrupted run cannot be read";
    QTest::newRow("not the file") << problems::file("0001_Photo.jpg", Kind::not_the_file)
                                  << "0001_Photo.jpg: not the file that had this name when the run was cut off; left "
                                     "as it is, with the record of the run. Move it out of the folder, then put the "
                                     "names back again";
    QTest::newRow("name taken") << taken("__sorvane_0a1b2c3d_0001.jpg", "IMG_1.jpg")
                                << "__sorvane_0a1b2c3d_0001.jpg: its name from before, “IMG_1.jpg”, is taken by "
                                   "another file; left as it is, with the record of the run";
    QTest::newRow("another run") << problems::folder("Trip", Kind::another_run)
                                 << "Trip: another Sorvane is renaming this folder right now";
    QTest::newRow("no record") << problems::whole(Kind::no_record)
                               << "There is no record of a change in this folder.";
    // The cameras are listed in the order given: Google stays before Canon, so sorting them by
    // name would fail this row.
    QTest::newRow("unknown camera") << camera("Apple iPhone", {{"Google Pixel 8", 207}, {"Canon EOS R5", 12}})
                                    << "No file here is from “Apple iPhone”. Cameras found: “Google Pixel 8” (207), "
                                       "“Canon EOS R5” (12).";
    QTest::newRow("unknown camera, no files") << camera("Canon EOS R5", {})
                                              << "No file here is from “Canon EOS R5”: the folder holds no files.";
    // Without a detail the general sentence is used; the next row sets one and expects nothing
    // else in the line.
    QTest::newRow("unexpected") << problems::whole(Kind::unexpected) << "An unexpected error stopped the job.";
    QTest::newRow("unexpected, its own text") << unexpected("std::bad_alloc") << "std::bad_alloc";
    // How a journal does not hold together.
    using What = JournalFault::What;
    QTest::newRow("journal: no token") << unsound(What::no_token) << JOURNAL.arg("no token");
    QTest::newRow("journal: earlier record") << unsound(What::foreign_earlier_record)
                                             << JOURNAL.arg("an earlier record of a name not its own");
    QTest::newRow("journal: no files") << unsound(What::no_file_list) << JOURNAL.arg("no list of files");
    // This fault puts the name in straight quotes, while the next row expects the file name bare.
    QTest::newRow("journal: name not plain") << unsound(What::name_not_plain, "temp")
                                             << JOURNAL.arg("an entry without a plain \"temp\" name");
    QTest::newRow("journal: own file") << unsound(What::names_own_file, ".sorvane-undo.json")
                                       << JOURNAL.arg("an entry naming the program's own file .sorvane-undo.json");
    QTest::newRow("journal: old is temporary") << unsound(What::old_name_temporary)
                                               << JOURNAL.arg("an entry whose name before is a temporary name");
    QTest::newRow("journal: temporary, rename")
        << unsound(What::temporary_not_of_rename) << JOURNAL.arg("an entry whose temporary name is not of this rename");
    QTest::newRow("journal: temporary, undo")
        << unsound(What::temporary_not_of_undo) << JOURNAL.arg("an entry whose temporary name is not of this undo");
    QTest::newRow("journal: new is temporary") << unsound(What::new_name_temporary)
                                               << JOURNAL.arg("an entry whose new name is a temporary name");
    QTest::newRow("journal: no inode") << unsound(What::no_inode) << JOURNAL.arg("an entry without its inode");
    QTest::newRow("journal: identity") << unsound(What::damaged_identity)
                                       << JOURNAL.arg("an entry with a damaged identity");
    // The line does not say which name is shared, since the fault is built without one.
    QTest::newRow("journal: one name twice") << unsound(What::two_entries_one_name)
                                             << JOURNAL.arg("two entries with one name");
}

// Runs once for each row of english_lines_data.
void TestProblemTexts::english_lines()
{
    QFETCH(Problem, problem);
    QFETCH(QString, expected);
    // The placeholders are filled from the problem's own code, so one table serves every platform.
    // On Linux, DENIED turns "%SYS (error %N)" into "Permission denied (error 13)". Rows without
    // placeholders stay as they are. As the words come from system_words itself, this test cannot
    // show that they are right; system_words() below checks them.
    expected.replace("%SYS", problem_texts::system_words(problem.code)).replace("%N", QString::number(problem.code));
    QCOMPARE(problem_texts::line(problem), expected);
    // The same problem twice must give two equal lines: lines() keeps the order and does not merge
    // duplicates.
    QCOMPARE(problem_texts::lines({problem, problem}), QStringList({expected, expected}));
}

// The system's own words, as the system says them (the engine's problems carry only the code).
void TestProblemTexts::system_words()
{
#ifdef _WIN32
    // Windows and wine word it differently; either way without the closing full stop.
    const QString denied = problem_texts::system_words(ERROR_ACCESS_DENIED);
    // A closing full stop would land in the middle of a line, because "(error 5)" or a closing
    // bracket can follow the words.
    QVERIFY2(denied.startsWith("Access") && denied.contains("denied") && !denied.endsWith('.'), qPrintable(denied));
    // A code for which the system has no message still gets words, so that a line does not end in
    // nothing after its colon.
    QCOMPARE(problem_texts::system_words(0x7FFFFFF0), QStringLiteral("Unknown error"));
#else
    // The whole text is compared here, so these two checks need a system that gives its messages
    // in English.
    QCOMPARE(problem_texts::system_words(EACCES), QStringLiteral("Permission denied"));
    QCOMPARE(problem_texts::system_words(ENOSPC), QStringLiteral("No space left on device"));
#endif
    // The cause the window groups by comes with the code.
    QCOMPARE(problems::whole(Kind::system_error, FULL).fault, problems::Fault::disk_full);
    // A problem made without an error code falls under `other`, while the code for a full disk
    // above is recognised as a cause of its own.
    QCOMPARE(problems::whole(Kind::interrupted).fault, problems::Fault::other);
}

// These two refusals are made from plain text and not from a Problem, so they have no place in the
// table above.
void TestProblemTexts::clock_shift_refusals()
{
    // "+1h" lacks the H:MM form. The argument is quoted back whole, camera included, so that the
    // user can find it among several.
    QCOMPARE(problem_texts::not_a_clock_shift("Pixel=+1h"),
             QStringLiteral("Not a clock shift: “Pixel=+1h” (write CAMERA=±[D ]H:MM[:SS], e.g. \"Canon EOS R5=+1:00\")."));
    // Only the camera is passed, so the message cannot say which two shifts clash.
    QCOMPARE(problem_texts::two_clock_shifts("Canon EOS R5"), QStringLiteral("Two clock shifts for “Canon EOS R5”."));
}

// Starts the tests with a QCoreApplication and no window system, so they run without a display.
// The .moc file included next is needed because a class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestProblemTexts)
#include "tst_problem_texts.moc"
