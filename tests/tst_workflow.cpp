// SPDX-License-Identifier: GPL-3.0-or-later
// The window's work without its widgets, watched through its signals alone:
// a folder held behind a job, closing while a run or an undo runs, and no run
// before a cut-off folder has been put right.

#include "journal.h"
#include "organizer.h"
#include "platform_fs.h"
#include "scanner.h"
#include "workflow.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <fstream>
#include <set>

using workflow::Phase;
using workflow::Taken;
using workflow::Workflow;
using Files = std::set<std::string>;

namespace {

// In milliseconds, for both the semaphore and the signal spies: a wait that runs out returns false
// and fails the test instead of hanging it.
const int LONG_WAIT = 120000; // a job over a few files; only a stuck job comes near it

Path temp_path(const QTemporaryDir& dir)
{
    return paths::from_qstring(dir.path());
}

// Each file holds its own relative path as text, so no two files of one call have the same bytes.
// Parent folders are made as needed, which is what lets "Day 2/b.jpg" be given as a name.
void make_files(const Path& root, const std::vector<std::string>& files)
{
    for (const std::string& relative : files) {
        const Path file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "not a photo: " << relative;
    }
}

// Looks at the folder's own level only, so files in "Day 2" never show up in the list for its
// parent. Names starting with a dot are left out, and the set makes comparisons independent of the
// order in which the disk lists entries.
Files files_in(const Path& folder)
{
    Files found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            found.insert(entry.path().filename().string());
    return found;
}

// With subfolders included, a root and its "Day 2" count as two folders, each with its own entry
// in undo_folders; the tests on closing and undoing rest on that.
workflow::JobChoices rename_all()
{
    workflow::JobChoices choices;
    choices.rename_in_place = true;
    choices.name_style = organizer::NAME_STYLE_ORIGINAL;
    choices.include_subfolders = true;
    return choices;
}

// Holds a job on its own thread at the first progress signal that `stop_here`
// accepts, until the test opens it: what the test does meanwhile happens
// while the job is certainly running, with the folder at hand part-way done.
class Gate {
public:
    // Must be called before the job is started, because it hooks in through job_starting. Args is
    // deduced from the predicate, so the predicate's parameters have to fit the progress signal of
    // Job. A job of another type fails the cast and runs on unhindered.
    template <typename Job, typename... Args>
    void arm(Workflow& flow, bool (*stop_here)(Args...))
    {
        QObject::connect(&flow, &Workflow::job_starting, &flow, [this, stop_here](QThread* thread) {
            auto* job = qobject_cast<Job*>(thread);
            if (!job)
                return;
            // The direct connection makes the lambda run on the thread that emits progress. The
            // job object itself lives on the thread that created it, so a default connection would
            // queue the call there and the acquire below would block the test instead of the job.
            QObject::connect(job, &Job::progress, job, [this, stop_here](Args... args) {
                // The predicate is asked first, so a refused signal does not use up the one stop.
                // With first_put_back, done 0 passes, done 1 stops, and done 2 finds _passed
                // already set and goes through.
                if (stop_here(args...) && !_passed.exchange(true)) {
                    // Tells the test first, then waits: the other way round both threads would
                    // wait for each other.
                    _reached.release();
                    _open.acquire();
                }
            }, Qt::DirectConnection);
        });
    }
    // Blocks the test's thread without running its event loop, so signals queued to that thread
    // stay undelivered until the test next waits on a spy.
    bool reached() { return _reached.tryAcquire(1, LONG_WAIT); }
    // The semaphore keeps the permit, so it does not matter whether the job has already got as far
    // as its acquire.
    void open() { _open.release(); }

private:
    std::atomic<bool> _passed{false};
    QSemaphore _reached;
    QSemaphore _open;
};

// Asking for done >= 1 passes over a report of 0, so at least one file has its new name when the
// job stops.
bool first_renamed(int done, int, worker::Phase phase)
{
    return phase == worker::Phase::ordering && done >= 1;
}

// Two parameters only, to fit the progress signal of PutBackWorker, which carries no phase.
bool first_put_back(int done, int)
{
    return done >= 1;
}

bool first_read(int done, int, worker::Phase phase)
{
    return phase == worker::Phase::reading && done >= 1;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except the one ending in _data, which fills
// the rows for its namesake. Every test builds its own temporary folder and Workflow, so none
// depends on what another left behind.
class TestWorkflow : public QObject {
    Q_OBJECT
private slots:
    void takes_or_holds_a_folder_data();
    void takes_or_holds_a_folder();
    void the_held_folder_follows_the_result();
    void closing_during_a_run_finishes_the_folder();
    void undo_puts_back_with_progress();
    void closing_during_an_undo_finishes_the_folder();
    void recovery_comes_before_any_run();
};

void TestWorkflow::takes_or_holds_a_folder_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<Taken>("expected");
    QTest::newRow("nothing runs") << false << false << Taken::shown;
    // Nothing runs in this row; the hold argument alone is enough to keep the new folder back.
    QTest::newRow("a result not yet seen") << false << true << Taken::held;
    QTest::newRow("a run runs") << true << false << Taken::held;
}

void TestWorkflow::takes_or_holds_a_folder()
{
    QFETCH(bool, running);
    QFETCH(bool, hold);
    QFETCH(Taken, expected);
    QTemporaryDir dir;
    const Path first = temp_path(dir) / "First";
    const Path second = temp_path(dir) / "Second";
    make_files(first, {"a.jpg", "b.jpg"});
    make_files(second, {"c.jpg"});

    Workflow flow;
    Gate gate;
    // Armed for every row, but it only bites in the row that starts a run.
    gate.arm<worker::OrganiseWorker>(flow, &first_read);
    QCOMPARE(flow.take_folder(scanner::inspect(first)), Taken::shown);
    QSignalSpy ended(&flow, &Workflow::job_ended);
    if (running) {
        QVERIFY(flow.start(rename_all()));
        // From here until the gate opens the run cannot end, so the folder below is certainly
        // offered while it is busy.
        QVERIFY(gate.reached());
    }
    QCOMPARE(flow.take_folder(scanner::inspect(second), hold), expected);
    // A held folder leaves report() at the first one and waits in next_report(); a shown one
    // replaces the report and leaves nothing waiting.
    const Path shown = expected == Taken::shown ? second : first;
    QCOMPARE(flow.report()->root, shown);
    QCOMPARE(flow.next_report().has_value(), expected == Taken::held);
    if (running) {
        QVERIFY(!flow.start(rename_all())); // one job at a time
        // Has to come before the wait, or the job would never end.
        gate.open();
        QVERIFY(ended.wait(LONG_WAIT));
        QVERIFY(!flow.running());
    }
}

void TestWorkflow::the_held_folder_follows_the_result()
{
    QTemporaryDir dir;
    const Path first = temp_path(dir) / "First";
    make_files(first, {"a.jpg", "Day 2/b.jpg"});
    make_files(temp_path(dir) / "Second", {"c.jpg"});
    make_files(temp_path(dir) / "Third", {"d.jpg"});

    Workflow flow;
    Gate gate;
    gate.arm<worker::OrganiseWorker>(flow, &first_read);
    QSignalSpy finished(&flow, &Workflow::finished);
    QSignalSpy ended(&flow, &Workflow::job_ended);
    flow.take_folder(scanner::inspect(first));
    QVERIFY(flow.start(rename_all()));
    QVERIFY(gate.reached());
    // The later of two folders chosen during the run is the one kept.
    QCOMPARE(flow.take_folder(scanner::inspect(temp_path(dir) / "Second")), Taken::held);
    QCOMPARE(flow.take_folder(scanner::inspect(temp_path(dir) / "Third")), Taken::held);
    gate.open();
    QVERIFY(ended.wait(LONG_WAIT));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(flow.results(), 1);
    QVERIFY(flow.outcome());
    // Both a.jpg and Day 2/b.jpg are counted.
    QCOMPARE(flow.outcome()->processed, 2);
    QCOMPARE(flow.report()->root, first); // the result is still on screen

    // Leaving the result moves the held folder into report() and clears the outcome. The second
    // call below finds nothing held: it returns false and leaves no report at all.
    QVERIFY(flow.leave_result());
    QCOMPARE(flow.report()->root, temp_path(dir) / "Third");
    QVERIFY(!flow.next_report());
    QVERIFY(!flow.outcome());
    QVERIFY(!flow.leave_result());
    QVERIFY(!flow.report());
}

void TestWorkflow::closing_during_a_run_finishes_the_folder()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "c.jpg", "Day 2/d.jpg", "Day 2/e.jpg"});

    Workflow flow;
    Gate gate;
    // Both folders have more than one file, three and two, so stopping after the first rename
    // leaves either of them part-way done.
    gate.arm<worker::OrganiseWorker>(flow, &first_renamed);
    QSignalSpy phases(&flow, &Workflow::phase_changed);
    QSignalSpy finished(&flow, &Workflow::finished);
    QSignalSpy may_close(&flow, &Workflow::may_close);
    flow.take_folder(scanner::inspect(root));
    QVERIFY(flow.start(rename_all()));
    QVERIFY(gate.reached());
    // Refused while the job runs, but the wish is remembered: may_close follows once the job has
    // stopped, and only then does close() return true.
    QVERIFY(!flow.close());
    QVERIFY(flow.closing());
    QVERIFY(!flow.close()); // asked again: still waiting
    QVERIFY(!flow.undo() && !flow.start(rename_all()));
    gate.open();
    QVERIFY(may_close.wait(LONG_WAIT));
    QCOMPARE(may_close.size(), 1);
    QVERIFY(flow.close());

    // The folder at hand was finished, the other one never begun.
    QCOMPARE(finished.size(), 1);
    const worker::Outcome outcome = finished.at(0).at(0).value<worker::Outcome>();
    QCOMPARE(outcome.undo_folders.size(), std::size_t(1));
    const Path done = outcome.undo_folders.front();
    // Which folder comes first is not assumed; the outcome tells which one was done, and the other
    // must still have its old names.
    const Path other = done == root ? root / "Day 2" : root;
    const Files untouched = other == root ? Files{"a.jpg", "b.jpg", "c.jpg"} : Files{"d.jpg", "e.jpg"};
    QCOMPARE(files_in(other), untouched);
    for (const std::string& name : files_in(done))
        QVERIFY2(name.starts_with("000"), name.c_str());
    QVERIFY(!organizer::has_interrupted_run(done));

    QList<Phase> told;
    for (const QList<QVariant>& args : phases)
        told << args.at(0).value<Phase>();
    // Closed before the window heard of the second phase: from then on it hears "finishing" only.
    QCOMPARE(told, (QList<Phase>{Phase::reading, Phase::finishing}));
}

void TestWorkflow::undo_puts_back_with_progress()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "Day 2/c.jpg"});
    Workflow flow;
    QSignalSpy ended(&flow, &Workflow::job_ended);
    flow.take_folder(scanner::inspect(root));
    QVERIFY(!flow.undo()); // nothing run yet
    QVERIFY(flow.start(rename_all()));
    QVERIFY(ended.wait(LONG_WAIT));
    QCOMPARE(flow.outcome()->undo_folders.size(), std::size_t(2));

    // Created only after the run, so these spies record the signals of the undo alone.
    QSignalSpy phases(&flow, &Workflow::phase_changed);
    QSignalSpy progress(&flow, &Workflow::progress);
    QSignalSpy put_back(&flow, &Workflow::put_back);
    QVERIFY(flow.undo());
    // The spy already holds the run's signal, but wait() returns true only for a new one.
    QVERIFY(ended.wait(LONG_WAIT));
    QCOMPARE(phases.size(), 1);
    QCOMPARE(phases.at(0).at(0).value<Phase>(), Phase::putting_back);
    QList<int> counts;
    for (const QList<QVariant>& args : progress) {
        // The total spans both folders, two files and one, so the count runs on from 0 to 3
        // without starting again at the second folder.
        QCOMPARE(args.at(1).toInt(), 3);
        counts << args.at(0).toInt();
    }
    QCOMPARE(counts, (QList<int>{0, 1, 2, 3}));
    QCOMPARE(put_back.size(), 1);
    const auto outcome = put_back.at(0).at(0).value<worker::PutBackOutcome>();
    QCOMPARE(outcome.kind, worker::PutBackKind::undo);
    QVERIFY(!outcome.cancelled);
    QCOMPARE(outcome.folders.size(), std::size_t(2));
    QCOMPARE(outcome.folders.front().folder, root / "Day 2"); // the last one renamed goes back first
    QCOMPARE(files_in(root), (Files{"a.jpg", "b.jpg"}));
    QCOMPARE(files_in(root / "Day 2"), Files{"c.jpg"});
}

void TestWorkflow::closing_during_an_undo_finishes_the_folder()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"a.jpg", "b.jpg", "c.jpg", "Day 2/d.jpg", "Day 2/e.jpg"});
    Workflow flow;
    QSignalSpy ended(&flow, &Workflow::job_ended);
    flow.take_folder(scanner::inspect(root));
    QVERIFY(flow.start(rename_all()));
    QVERIFY(ended.wait(LONG_WAIT));
    // A copy, taken before the undo, to compare with afterwards.
    const std::vector<Path> renamed = flow.outcome()->undo_folders;
    QCOMPARE(renamed.size(), std::size_t(2));

    Gate gate;
    gate.arm<worker::PutBackWorker>(flow, &first_put_back);
    QSignalSpy put_back(&flow, &Workflow::put_back);
    QSignalSpy may_close(&flow, &Workflow::may_close);
    QVERIFY(flow.undo());
    QVERIFY(gate.reached());
    QVERIFY(!flow.close());
    gate.open();
    QVERIFY(may_close.wait(LONG_WAIT));
    QVERIFY(flow.close());

    QCOMPARE(put_back.size(), 1);
    const auto outcome = put_back.at(0).at(0).value<worker::PutBackOutcome>();
    // Cancelled means that a folder was left out, not that the one at hand was broken off.
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.folders.size(), std::size_t(1));
    // The folder at hand has every name back; the other keeps its new names and its record.
    const Path first_back = renamed.back();
    const Path left = renamed.front();
    QCOMPARE(outcome.folders.front().folder, first_back);
    QCOMPARE(outcome.folders.front().result.skipped, 0);
    for (const std::string& name : files_in(first_back))
        QVERIFY2(!name.starts_with("000"), name.c_str());
    for (const std::string& name : files_in(left))
        QVERIFY2(name.starts_with("000"), name.c_str());
    QVERIFY(!organizer::has_undo(first_back));
    QVERIFY(organizer::has_undo(left));
    QVERIFY(!organizer::has_interrupted_run(first_back) && !organizer::has_interrupted_run(left));
}

void TestWorkflow::recovery_comes_before_any_run()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir) / "Trip";
    make_files(root, {"0001_a.jpg", "b.jpg"});
    // A renaming cut off after its first file: its journal is on disk.
    {
        // The inner block destroys the writer before the Workflow looks at the folder.
        journal::Writer writer(root, journal::Kind::rename, QStringLiteral("0badcafe"));
        QCOMPARE(writer.begin(), 0);
        journal::Identity id;
        // Read from the file under its new name, since a.jpg is already gone at this point.
        QCOMPARE(journal::identify(root / "0001_a.jpg", id), 0);
        const QString temp = journal::temporary_name(QStringLiteral("0badcafe"), 1, QStringLiteral(".jpg"));
        // The entry gives the old, the temporary and the new name; recovery uses it to turn
        // 0001_a.jpg back into a.jpg.
        QCOMPARE(writer.add(QStringLiteral("a.jpg"), temp, QStringLiteral("0001_a.jpg"), id, 0.0), 0);
        QCOMPARE(writer.commit(), 0);
    }
    Workflow flow;
    flow.take_folder(scanner::inspect(root));
    // Taking the folder is enough to notice the journal, and until recovery is done both a run and
    // an undo are refused.
    QVERIFY(flow.recovery_pending());
    QVERIFY(!flow.start(rename_all()));
    QVERIFY(!flow.undo());

    QSignalSpy progress(&flow, &Workflow::progress);
    QSignalSpy put_back(&flow, &Workflow::put_back);
    QSignalSpy ended(&flow, &Workflow::job_ended);
    QVERIFY(flow.recover());
    QVERIFY(!flow.recover()); // one job at a time
    QVERIFY(ended.wait(LONG_WAIT));
    QCOMPARE(put_back.size(), 1);
    const auto outcome = put_back.at(0).at(0).value<worker::PutBackOutcome>();
    QCOMPARE(outcome.kind, worker::PutBackKind::recovery);
    QCOMPARE(outcome.folders.size(), std::size_t(1));
    // Only the one file in the journal is handled; b.jpg was never entered and keeps its name
    // throughout.
    QCOMPARE(outcome.folders.front().result.processed, 1);
    QVERIFY(outcome.folders.front().result.problems.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 1);
    QCOMPARE(progress.last().at(1).toInt(), 1);
    QCOMPARE(files_in(root), (Files{"a.jpg", "b.jpg"}));
    QVERIFY(!organizer::has_interrupted_run(root));

    // Looked at again, the folder can be put in order.
    flow.take_folder(scanner::inspect(root));
    QVERIFY(!flow.recovery_pending());
    QVERIFY(flow.start(rename_all()));
    // Lets the run end before the Workflow and the temporary folder go out of scope.
    QVERIFY(ended.wait(LONG_WAIT));
}

// Gives the tests a core application without a GUI, enough for the event loop that spies and
// queued signals need.
QTEST_GUILESS_MAIN(TestWorkflow)
#include "tst_workflow.moc"
