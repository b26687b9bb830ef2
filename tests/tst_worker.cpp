// SPDX-License-Identifier: GPL-3.0-or-later
// One whole job on its own thread, over real temporary folders: the signals
// the window relies on, the copy's folder tree, rename in place, cancelling
// between folders and an error that stops the job.

#include "problem_texts.h"
#include "camera_photo.h"
#include "organizer.h"
#include "scanner.h"
#include "worker.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QTest>
#include <atomic>
#include <fstream>
#include <set>

using worker::OrganiseWorker;
using worker::Outcome;
using Files = std::set<std::string>;
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

using worker::Phase;
constexpr Phase READING = Phase::reading;
constexpr Phase ORDERING = Phase::ordering;
// Reading on while the folders read so far are copied.
constexpr Phase COPYING_TOO = Phase::reading_and_copying;
const Path CANON = Path(SORVANE_TESTDATA) / "camera" / "Canon.jpg"; // taken 2003-12-04 06:46:52

Path temp_path(const QTemporaryDir& dir)
{
    return paths::from_qstring(dir.path());
}

// Writes each file (made folders as needed); a name ending in "@canon" gets a
// real camera photo under the name before the "@", everything else a few bytes
// with no date anywhere.
void make_files(const Path& root, const std::vector<std::string>& files)
{
    for (std::string relative : files) {
        const bool camera = relative.ends_with("@canon");
        if (camera)
            relative.resize(relative.size() - 6);
        const Path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        if (camera)
            std::filesystem::copy_file(CANON, file);
        else
            std::ofstream(file, std::ios::binary) << "not a photo: " << relative;
    }
}

// Every file below the folder, as paths relative to it.
Files files_below(const Path& folder)
{
    Files found;
    if (!std::filesystem::exists(folder))
        return found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            found.insert(entry.path().lexically_relative(folder).generic_string());
    return found;
}

Files entries_of(const Path& folder)
{
    Files found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        found.insert(entry.path().filename().string());
    return found;
}

// The signals of one job, caught on the worker thread (direct) and read after
// the thread has been joined.
struct Job {
    explicit Job(OrganiseWorker& w)
        : worker(w), progress(&w, &OrganiseWorker::progress), ok(&w, &OrganiseWorker::finished_ok),
          failed(&w, &OrganiseWorker::failed), finished(&w, &QThread::finished)
    {
    }
    bool run()
    {
        worker.start();
        return worker.wait(60000);
    }
    Outcome outcome() const { return ok.at(0).at(0).value<Outcome>(); }
    QString reason() const { return problem_texts::line(failed.at(0).at(1).value<problems::Problem>()); }
    // The (done, message) pairs of the progress signals; a total other than
    // `total` shows up as a done count of -1.
    QList<std::pair<int, Phase>> steps(int total) const
    {
        QList<std::pair<int, Phase>> out;
        for (const QList<QVariant>& args : progress)
            out.append({args.at(1).toInt() == total ? args.at(0).toInt() : -1, args.at(2).value<Phase>()});
        return out;
    }

    OrganiseWorker& worker;
    QSignalSpy progress, ok, failed, finished;
};

QList<std::pair<int, Phase>> phase(int from, int to, Phase message)
{
    QList<std::pair<int, Phase>> out;
    for (int done = from; done <= to; ++done)
        out.append({done, message});
    return out;
}

// Cancels the worker from its own thread when the first progress signal with
// `message` arrives, so that the flag is set while that folder is being worked on.
void cancel_at_first(OrganiseWorker& w, Phase message)
{
    QObject::connect(
        &w, &OrganiseWorker::progress, &w,
        [&w, message](int, int, Phase text) {
            if (text == message)
                w.cancel();
        },
        Qt::DirectConnection);
}

} // namespace

class TestWorker : public QObject {
    Q_OBJECT
private slots:
    void copy_target_data();
    void copy_target();
    void copy_keeps_the_folder_tree();
    void rename_in_place_over_several_folders();
    void undo_folders_only_with_a_record();
    void copy_that_places_nothing_leaves_no_folder_data();
    void copy_that_places_nothing_leaves_no_folder();
    void no_photos_data();
    void no_photos();
    void cancel_while_reading_data();
    void cancel_while_reading();
    void cancel_while_putting_in_order_data();
    void cancel_while_putting_in_order();
    void failed_files_do_not_stop_the_job();
    void error_stops_the_job_with_its_full_text();
    void destroyed_while_running_finishes_its_folder();
    void shifted_run_over_two_folders_data();
    void shifted_run_over_two_folders();
    void shift_for_an_unknown_camera_changes_nothing();
};

void TestWorker::copy_target_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the root itself") << "/p/Trip" << "/p/Trip" << "/c";
    QTest::newRow("root with trailing slash") << "/p/Trip/" << "/p/Trip" << "/c";
    QTest::newRow("nested two deep") << "/p/Trip" << "/p/Trip/Day 1/Beach" << "/c/Day 1/Beach";
    QTest::newRow("doubled separator") << "/p//Trip" << "/p/Trip/Day 1" << "/c/Day 1";
    QTest::newRow("outside the root") << "/p/Trip" << "/q/Other/Beach" << "/c/Beach";
    QTest::newRow("same text prefix, not below") << "/p/Trip" << "/p/Trip 2/Beach" << "/c/Beach";
    QTest::newRow("the root's parent") << "/p/Trip" << "/p" << "/c/p";
}

void TestWorker::copy_target()
{
    QFETCH(QString, root);
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    const Path target = worker::_copy_target(Path("/c"), paths::from_qstring(root), paths::from_qstring(folder));
    QCOMPARE(QString::fromStdString(target.generic_string()), expected);
}

void TestWorker::copy_keeps_the_folder_tree()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"b.jpg", "z.jpg@canon", "Day 1/e.jpg", "Day 1/Beach/c.jpg", "Day 1/Beach/d.png",
                      "Day 1/Beach/a.heic", "Notes/readme.txt"});
    const Files originals = files_below(root);
    OrganiseWorker w(scanner::inspect(root), {true, organizer::NAME_STYLE_ORIGINAL, true, false});

    // The outcome also travels to this thread through a queued connection, as to the window.
    QList<QString> arrived;
    std::optional<Outcome> delivered;
    connect(&w, &OrganiseWorker::progress, this, [&](int, int, Phase) { arrived.append("progress"); });
    connect(&w, &OrganiseWorker::finished_ok, this, [&](const Outcome& o) {
        arrived.append("finished_ok");
        delivered = o;
    });
    connect(&w, &QThread::finished, this, [&] { arrived.append("finished"); });

    Job job(w);
    QVERIFY(job.run());
    QCOMPARE(job.failed.size(), 0);
    QCOMPARE(job.ok.size(), 1);
    QCOMPARE(job.finished.size(), 1);
    // Once the top level is handed over for copying, the reading of the rest says that copies are being written.
    QCOMPARE(job.steps(6), phase(1, 2, READING) + phase(3, 6, COPYING_TOO) + phase(1, 6, ORDERING));

    const Outcome outcome = job.outcome();
    const Path copy_root = temp_path(dir) / "Trip (in order)";
    QCOMPARE(outcome.processed, 6);
    QCOMPARE(outcome.available, 6);
    QCOMPARE(outcome.folders_touched, 3);
    QCOMPARE(outcome.without_dates, 5);
    QCOMPARE(problem_texts::lines(outcome.problems), QStringList());
    QCOMPARE(outcome.renamed_in_place, false);
    QCOMPARE(outcome.destination, std::optional<Path>(copy_root));
    QVERIFY(!outcome.undo_folder);
    QCOMPARE(files_below(copy_root), (Files{"0001_z.jpg", "0002_b.jpg", "Day 1/0001_e.jpg",
                                            "Day 1/Beach/0001_a.heic", "Day 1/Beach/0002_c.jpg",
                                            "Day 1/Beach/0003_d.png"}));
    QCOMPARE(files_below(root), originals);

    QTRY_COMPARE(arrived.size(), 14);
    QCOMPARE(arrived.mid(12), (QList<QString>{"finished_ok", "finished"}));
    QVERIFY(delivered);
    QCOMPARE(delivered->processed, 6);
    QCOMPARE(delivered->destination, outcome.destination);
}

void TestWorker::rename_in_place_over_several_folders()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Phone";
    make_files(root, {"A/x.jpg", "A/w.jpg@canon", "B/m.jpg", "B/n.png", "B/Deeper/k.jpg"});
    const scanner::FolderReport report = scanner::inspect(root);
    const scanner::RunFiles run = scanner::files_for_run(report, true);
    QCOMPARE(run.size(), std::size_t(3));
    OrganiseWorker w(report, {true, organizer::NAME_STYLE_ORIGINAL, true, true});

    Job job(w);
    QVERIFY(job.run());
    QCOMPARE(job.failed.size(), 0);
    QCOMPARE(job.ok.size(), 1);
    QCOMPARE(job.steps(5), phase(1, 5, READING) + phase(1, 5, ORDERING));

    const Outcome outcome = job.outcome();
    QCOMPARE(outcome.processed, 5);
    QCOMPARE(outcome.folders_touched, 3);
    QCOMPARE(outcome.renamed_in_place, true);
    // Only nested folders held files, and still the result is opened at the root.
    QCOMPARE(outcome.destination, std::optional<Path>(root));
    QCOMPARE(outcome.undo_folder, std::optional<Path>(run.back().first));
    QCOMPARE(outcome.undo_folders, (std::vector<Path>{run[0].first, run[1].first, run[2].first}));
    for (const auto& [folder, files] : run)
        QVERIFY2(organizer::has_undo(folder), folder.c_str());
    QVERIFY(!organizer::has_undo(root));
    QCOMPARE(files_below(root / "A"), (Files{"0001_w.jpg", "0002_x.jpg", ".sorvane-undo.json"}));

    // The window's undo puts back the last folder alone.
    organizer::undo_last_run(*outcome.undo_folder);
    QCOMPARE(files_below(root / "B" / "Deeper"), (Files{"k.jpg"}));
    QCOMPARE(files_below(root / "B"), (Files{"0001_m.jpg", "0002_n.png", ".sorvane-undo.json", "Deeper/k.jpg"}));
}

// Undo may offer only folders whose record is really on disk.
void TestWorker::undo_folders_only_with_a_record()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Phone";
    make_files(root, {"a.jpg", "B/m.jpg", "C/k.jpg"});
    // A folder in the way of B's record: B's files are renamed, its record cannot be written.
    std::filesystem::create_directories(root / "B" / ".sorvane-undo.json");
    OrganiseWorker w(scanner::inspect(root), {true, organizer::NAME_STYLE_ORIGINAL, true, true});
    Job job(w);
    QVERIFY(job.run());
    const Outcome outcome = job.outcome();
    QCOMPARE(outcome.processed, 3);
    QCOMPARE(outcome.undo_folders, (std::vector<Path>{root, root / "C"}));
    QCOMPARE(outcome.undo_folder, std::optional<Path>(root / "C"));
    // Without a record the journal stays, the one list of the old names: the
    // folder shows as cut off, and recovery gives the name back.
    QCOMPARE(files_below(root / "B"), (Files{"0001_m.jpg", ".sorvane-journal.json"}));
    QVERIFY(organizer::has_interrupted_run(root / "B"));
    QCOMPARE(organizer::recover(root / "B").processed, 1);
    QCOMPARE(files_below(root / "B"), Files{"m.jpg"});
}

void TestWorker::copy_that_places_nothing_leaves_no_folder_data()
{
    QTest::addColumn<std::vector<std::string>>("removed"); // taken away at the first date read, before any copy
    QTest::addColumn<int>("processed");
    QTest::addColumn<Files>("copied");                     // below the copy folder; empty: no copy folder
    QTest::newRow("the whole folder gone") << std::vector<std::string>{""} << 0 << Files{};
    QTest::newRow("every file gone") << std::vector<std::string>{"a.jpg", "b.jpg", "Day 1/c.jpg", "Day 1/Beach/d.jpg"}
                                     << 0 << Files{};
    QTest::newRow("a nested folder's files gone")
        << std::vector<std::string>{"Day 1/c.jpg", "Day 1/Beach/d.jpg"} << 2 << Files{"0001_a.jpg", "0002_b.jpg"};
    QTest::newRow("the top level's files gone")
        << std::vector<std::string>{"a.jpg", "b.jpg"} << 2 << Files{"Day 1/0001_c.jpg", "Day 1/Beach/0001_d.jpg"};
}

void TestWorker::copy_that_places_nothing_leaves_no_folder()
{
    QFETCH(std::vector<std::string>, removed);
    QFETCH(int, processed);
    QFETCH(Files, copied);
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "Day 1/c.jpg", "Day 1/Beach/d.jpg"});
    OrganiseWorker w(scanner::inspect(root), {true, organizer::NAME_STYLE_ORIGINAL, true, false});
    QObject::connect(
        &w, &OrganiseWorker::progress, &w,
        [&](int done, int, Phase text) {
            if (text == READING && done == 1)
                for (const std::string& relative : removed)
                    std::filesystem::remove_all(relative.empty() ? root : root / relative);
        },
        Qt::DirectConnection);
    Job job(w);
    QVERIFY(job.run());
    QCOMPARE(job.ok.size(), 1);
    const Outcome outcome = job.outcome();
    QCOMPARE(outcome.processed, processed);
    QCOMPARE(outcome.problems.size(), 4 - processed);
    const Path copy_root = temp_path(dir) / "Trip (in order)";
    // No folder is left empty: not the copy folder, not one of its subfolders.
    QCOMPARE(files_below(copy_root), copied);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_path(dir)))
        if (entry.is_directory())
            QVERIFY2(!std::filesystem::is_empty(entry.path()) || entry.path() == root / "Day 1" / "Beach"
                         || entry.path() == root / "Day 1",
                     entry.path().c_str());
    if (copied.empty()) {
        QVERIFY(!std::filesystem::exists(copy_root));
        QVERIFY(!outcome.destination); // nothing to open
    } else {
        QCOMPARE(outcome.destination, std::optional<Path>(copy_root));
    }
}

void TestWorker::no_photos_data()
{
    QTest::addColumn<bool>("include_subfolders");
    QTest::addColumn<bool>("rename_in_place");
    QTest::newRow("nested photos left out, copy") << false << false;
    QTest::newRow("nested photos left out, rename") << false << true;
}

void TestWorker::no_photos()
{
    QFETCH(bool, include_subfolders);
    QFETCH(bool, rename_in_place);
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"notes.txt", "Day 1/a.jpg"});
    OrganiseWorker w(scanner::inspect(root), {include_subfolders, organizer::NAME_STYLE_ORIGINAL, true, rename_in_place});

    Job job(w);
    QVERIFY(job.run());
    QCOMPARE(job.progress.size(), 0);
    QCOMPARE(job.ok.size(), 0);
    QCOMPARE(job.failed.size(), 1);
    QCOMPARE(job.failed.at(0).at(0).value<worker::Failure>(), worker::Failure::no_photos);
    QCOMPARE(job.finished.size(), 1);
    QCOMPARE(entries_of(temp_path(dir)), Files{"Trip"});
    QCOMPARE(files_below(root), (Files{"notes.txt", "Day 1/a.jpg"}));
}

void TestWorker::cancel_while_reading_data()
{
    QTest::addColumn<bool>("rename_in_place");
    QTest::newRow("copy") << false;
    QTest::newRow("rename in place") << true;
}

void TestWorker::cancel_while_reading()
{
    QFETCH(bool, rename_in_place);
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "c.jpg", "Day 1/d.jpg", "Day 1/e.jpg"});
    const Files before = files_below(root);
    OrganiseWorker w(scanner::inspect(root), {true, organizer::NAME_STYLE_ORIGINAL, true, rename_in_place});
    cancel_at_first(w, READING);

    Job job(w);
    QVERIFY(job.run());
    // The folder being read is read to its end, then the job stops without a word.
    QCOMPARE(job.steps(5), phase(1, 3, READING));
    QCOMPARE(job.ok.size(), 0);
    QCOMPARE(job.failed.size(), 0);
    QCOMPARE(job.finished.size(), 1);
    QCOMPARE(entries_of(temp_path(dir)), Files{"Trip"});
    QCOMPARE(files_below(root), before);
}

void TestWorker::cancel_while_putting_in_order_data()
{
    QTest::addColumn<bool>("rename_in_place");
    QTest::newRow("copy") << false;
    QTest::newRow("rename in place") << true;
}

void TestWorker::cancel_while_putting_in_order()
{
    QFETCH(bool, rename_in_place);
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "c.jpg", "Day 1/d.jpg", "Day 1/e.jpg"});
    OrganiseWorker w(scanner::inspect(root), {true, organizer::NAME_STYLE_ORIGINAL, true, rename_in_place});
    cancel_at_first(w, ORDERING);

    Job job(w);
    QVERIFY(job.run());
    const auto read = rename_in_place ? phase(1, 5, READING) : phase(1, 3, READING) + phase(4, 5, COPYING_TOO);
    QCOMPARE(job.steps(5), read + phase(1, 3, ORDERING));
    QCOMPARE(job.failed.size(), 0);
    QCOMPARE(job.ok.size(), 1);
    const Outcome outcome = job.outcome();
    QCOMPARE(outcome.processed, 3);
    QCOMPARE(outcome.available, 5);
    QCOMPARE(outcome.folders_touched, 1);
    const Path copy_root = temp_path(dir) / "Trip (in order)";
    QCOMPARE(outcome.destination, std::optional<Path>(rename_in_place ? root : copy_root));

    const Files top_done{"0001_a.jpg", "0002_b.jpg", "0003_c.jpg"};
    if (rename_in_place) {
        QCOMPARE(outcome.undo_folder, std::optional<Path>(root));
        QCOMPARE(entries_of(root), (Files{"0001_a.jpg", "0002_b.jpg", "0003_c.jpg", ".sorvane-undo.json", "Day 1"}));
        QCOMPARE(files_below(root / "Day 1"), (Files{"d.jpg", "e.jpg"}));
    } else {
        QVERIFY(!outcome.undo_folder);
        QCOMPARE(files_below(copy_root), top_done);
    }
}

void TestWorker::failed_files_do_not_stop_the_job()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "c.jpg", "B gone/x.jpg", "C/d.jpg"});
    const scanner::FolderReport report = scanner::inspect(root);
    const scanner::RunFiles run = scanner::files_for_run(report, true);
    QCOMPARE(run.size(), std::size_t(3));
    QCOMPARE(run.at(1).first, root / "B gone");
    OrganiseWorker w(report, {true, organizer::NAME_STYLE_ORIGINAL, true, true});
    // Removed once every date is read: their renames fail in the first pass.
    QObject::connect(
        &w, &OrganiseWorker::progress, &w,
        [&](int done, int, Phase text) {
            if (text == READING && done == 5) {
                std::filesystem::remove(root / "b.jpg");
                std::filesystem::remove(root / "B gone" / "x.jpg");
            }
        },
        Qt::DirectConnection);

    Job job(w);
    QVERIFY(job.run());
    QCOMPARE(job.ok.size(), 1);
    // The apply count jumps past the failed files, since every item of a plan counts.
    const QList<std::pair<int, Phase>> applied{{1, ORDERING}, {2, ORDERING}, {5, ORDERING}};
    QCOMPARE(job.steps(5), phase(1, 5, READING) + applied);
    const Outcome outcome = job.outcome();
    QCOMPARE(outcome.processed, 3);
    QCOMPARE(outcome.available, 5);
    QCOMPARE(outcome.folders_touched, 3); // the folder whose only file failed counts too
    QCOMPARE(outcome.problems.size(), 2);
    QVERIFY2(problem_texts::line(outcome.problems.at(0)).startsWith("b.jpg: "), qPrintable(problem_texts::line(outcome.problems.at(0))));
    QVERIFY2(problem_texts::line(outcome.problems.at(1)).startsWith("x.jpg: "), qPrintable(problem_texts::line(outcome.problems.at(1))));
    QCOMPARE(outcome.undo_folder, std::optional<Path>(root / "C"));
    QCOMPARE(files_below(root / "C"), (Files{"0001_d.jpg", ".sorvane-undo.json"}));
}

void TestWorker::error_stops_the_job_with_its_full_text()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "Day 1/c.jpg", "Later/d.jpg"});
    OrganiseWorker w(scanner::inspect(root), {true, organizer::NAME_STYLE_ORIGINAL, true, false});
    // Once the top level is handed over for copying and before the next
    // folder's plan is ready (copying overlaps reading), a file takes the
    // place of that folder's target.
    const Path copy_root = temp_path(dir) / "Trip (in order)";
    const Path blocked = copy_root / "Day 1";
    QObject::connect(
        &w, &OrganiseWorker::progress, &w,
        [&](int done, int, Phase text) {
            if (text == COPYING_TOO && done == 3) {
                std::filesystem::create_directories(copy_root);
                std::ofstream(blocked) << "in the way";
            }
        },
        Qt::DirectConnection);

    Job job(w);
    QVERIFY(job.run());
    QCOMPARE(job.ok.size(), 0);
    QCOMPARE(job.failed.size(), 1);
    QCOMPARE(job.finished.size(), 1);
    QCOMPARE(job.steps(4), phase(1, 2, READING) + phase(3, 4, COPYING_TOO) + phase(1, 2, ORDERING));

    // The reason is the whole text of the error that the copy raises for that folder.
    QString expected;
    try {
        organizer::apply_copy({}, blocked, true);
    } catch (const organizer::FileError& error) {
        expected = problem_texts::line(error.problem());
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(job.failed.at(0).at(0).value<worker::Failure>(), worker::Failure::error);
    QCOMPARE(job.reason(), expected);
    QVERIFY2(job.reason().contains(paths::to_qstring(blocked)), qPrintable(job.reason()));
    // What was done before the error stays done; nothing after it was started.
    QCOMPARE(files_below(copy_root), (Files{"0001_a.jpg", "0002_b.jpg", "Day 1"}));
}

void TestWorker::destroyed_while_running_finishes_its_folder()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    std::vector<std::string> files;
    for (const char* folder : {"A", "B", "C"})
        for (int i = 0; i < 200; ++i)
            files.push_back(std::string(folder) + "/IMG_" + std::to_string(1000 + i) + ".jpg");
    make_files(root, files);
    std::atomic<bool> applying{false};
    {
        OrganiseWorker w(scanner::inspect(root), {true, organizer::NAME_STYLE_ORIGINAL, true, true});
        QObject::connect(
            &w, &OrganiseWorker::progress, &w,
            [&](int done, int, Phase text) {
                if (text != ORDERING || done != 1)
                    return;
                // Hold the first folder's renames until the destructor has asked the job to stop.
                applying = true;
                const QDeadlineTimer give_up(60000); // a destructor that never asks fails below, not by hanging
                while (!w.cancelled() && !give_up.hasExpired())
                    QThread::yieldCurrentThread();
            },
            Qt::DirectConnection);
        w.start();
        QTRY_VERIFY_WITH_TIMEOUT(applying, 60000);
    }
    // No folder was left half done: each is untouched or wholly renamed with its undo record.
    int renamed = 0;
    for (const char* folder : {"A", "B", "C"}) {
        const Files names = files_below(root / folder);
        const bool done = names.contains(".sorvane-undo.json");
        renamed += done;
        QCOMPARE(int(names.size()), done ? 201 : 200);
        for (const std::string& name : names)
            QVERIFY2(name.starts_with(done ? "0" : "IMG_") || name == ".sorvane-undo.json", name.c_str());
    }
    QCOMPARE(renamed, 1);
}

void TestWorker::shifted_run_over_two_folders_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("copy") << false;
    QTest::newRow("rename in place") << true;
}

// Two bodies of one model shot folder A; B holds only one of them. The shift
// for that body reaches its files in both folders: their order, the date in
// their names and their file dates.
void TestWorker::shifted_run_over_two_folders()
{
    QFETCH(bool, rename);
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    std::filesystem::create_directories(root / "A");
    std::filesystem::create_directories(root / "B");
    const auto write = [&](const char* relative, const QByteArray& bytes) {
        std::ofstream(root / relative, std::ios::binary).write(bytes.constData(), bytes.size());
    };
    write("A/a1.jpg", photo("Canon", "Canon EOS R5", "2023:07:14 23:30:00", "CN0001"));
    write("A/a2.jpg", photo("Canon", "Canon EOS R5", "2023:07:14 23:45:00", "CN0002"));
    write("B/b1.jpg", photo("Canon", "Canon EOS R5", "2023:07:14 23:10:00", "CN0001"));
    write("B/p1.jpg", photo("Google", "Pixel 8", "2023:07:14 23:50:00"));
    worker::Options options{true, organizer::NAME_STYLE_DATE_ORIGINAL, true, rename};
    options.shifts.insert(QStringLiteral("Canon EOS R5 (…0001)"), 3600);
    OrganiseWorker w(scanner::inspect(root), options);

    Job job(w);
    QVERIFY(job.run());
    QCOMPARE(job.failed.size(), 0);
    QCOMPARE(problem_texts::lines(job.outcome().problems), QStringList());
    const Path out = rename ? root : temp_path(dir) / "Trip (in order)";
    const Files record = rename ? Files{".sorvane-undo.json"} : Files{};
    Files a{"0001_2023-07-14_a2.jpg", "0002_2023-07-15_a1.jpg"}, b{"0001_2023-07-14_p1.jpg", "0002_2023-07-15_b1.jpg"};
    a.insert(record.begin(), record.end());
    b.insert(record.begin(), record.end());
    QCOMPARE(files_below(out / "A"), a);
    QCOMPARE(files_below(out / "B"), b);
    const auto file_date = [](const Path& p) {
        return QDateTime::fromSecsSinceEpoch(qint64(organizer::_modification_time(p))).toString(Qt::ISODate);
    };
    QCOMPARE(file_date(out / "A" / "0002_2023-07-15_a1.jpg"), QStringLiteral("2023-07-15T00:30:00"));
    QCOMPARE(file_date(out / "B" / "0002_2023-07-15_b1.jpg"), QStringLiteral("2023-07-15T00:10:00"));
    QCOMPARE(file_date(out / "B" / "0001_2023-07-14_p1.jpg"), QStringLiteral("2023-07-14T23:50:00"));
}

// A shift for a camera that none of the run's folders holds fails the job
// before a name changes or a copy folder is made.
void TestWorker::shift_for_an_unknown_camera_changes_nothing()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg@canon", "Day 1/b.jpg"});
    const Files before = files_below(temp_path(dir));
    for (const bool rename : {false, true}) {
        worker::Options options{true, organizer::NAME_STYLE_ORIGINAL, true, rename};
        options.shifts.insert(QStringLiteral("Canon EOS 300D"), 3600);
        OrganiseWorker w(scanner::inspect(root), options);
        Job job(w);
        QVERIFY(job.run());
        QCOMPARE(job.ok.size(), 0);
        QCOMPARE(job.failed.size(), 1);
        QVERIFY2(job.reason().contains("“Canon EOS 300D”") && job.reason().contains("“Other files” (1)"),
                 qPrintable(job.reason()));
        QCOMPARE(files_below(temp_path(dir)), before);
    }
}

QTEST_GUILESS_MAIN(TestWorker)
#include "tst_worker.moc"
