// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's work without its widgets: the folder loaded and the one waiting
// behind it, the job that runs (a run, an undo or a recovery) and what it gave,
// and closing, which waits for the folder at hand. It speaks in kinds and
// numbers; the window turns them into sentences.

#include "scanner.h"
#include "worker.h"
#include "worker_putback.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace workflow {

// What the user chose for a run.
struct JobChoices {
    bool rename_in_place = false;
    QString name_style;
    bool include_subfolders = false;
    // Clock shifts for this run only, by camera name.
    clock_shift::Shifts shifts;
};

enum class Phase { reading, reading_and_copying, ordering, finishing, putting_back };
enum class Taken { shown, held };

class Workflow : public QObject {
    Q_OBJECT
public:
    explicit Workflow(QObject* parent = nullptr);
    // Waits for a job that still runs: no folder is cut short.
    ~Workflow() override;

    // Shared with the run that reads it, never copied.
    const std::shared_ptr<const scanner::FolderReport>& report() const { return _report; }
    const std::optional<scanner::FolderReport>& next_report() const { return _next; }
    const std::optional<worker::Outcome>& outcome() const { return _outcome; }
    // The run in progress or the last one, while no other job has started since.
    const worker::OrganiseWorker* run_job() const { return _run.get(); }
    bool running() const;
    bool closing() const { return _closing; }
    // What the job is doing, also while it stops (then phase_changed says "finishing").
    std::optional<Phase> job_phase() const { return _job_phase; }
    // The job being a run that renames in place.
    bool renaming() const;
    // Closing is called off: the job still stops at its next safe point, and
    // its result is shown rather than the window closed.
    void stay_open();
    // Runs that ended with an outcome so far.
    int results() const { return _results; }
    // The loaded folder holds a cut-off renaming or undo: no run before it is put right.
    bool recovery_pending() const;

    // A folder with something in it: shown at once, or held behind the job or
    // result the user is still looking at when `hold` (always while a job runs).
    Taken take_folder(scanner::FolderReport inspected, bool hold = false);
    // The loaded folder's run; false when one cannot start now.
    bool start(const JobChoices& choices);
    // Puts back every folder the last run renamed, the last one first.
    bool undo();
    // Puts right every cut-off folder of the loaded one.
    bool recover();
    // True when the window may close now; else the job stops after its folder
    // and may_close follows.
    bool close();
    // Leaves the result: the folder held meanwhile, if any, becomes the loaded
    // one (true), else nothing is loaded.
    bool leave_result();
    // The held folder, if any, becomes the loaded one.
    bool take_next();

    // Blocks until the job's thread has ended (main() after the event loop).
    void wait();

signals:
    // Sent just before a job's thread starts, for whoever watches its own signals.
    void job_starting(QThread* job);
    void phase_changed(workflow::Phase phase);
    void progress(int done, int total);
    void failed(worker::Failure kind, const problems::Problem& problem);
    void finished(const worker::Outcome& outcome);
    void put_back(const worker::PutBackOutcome& outcome);
    // A job's thread has ended and been joined.
    void job_ended();
    // Closing waited for a job, which has now ended.
    void may_close();

private:
    void _start_put_back(worker::PutBackKind kind, std::vector<Path> folders);
    void _retire();
    void _launch(QThread* job, Phase phase);
    void _set_phase(Phase phase);
    void _on_thread_finished();

    std::shared_ptr<const scanner::FolderReport> _report;
    std::optional<scanner::FolderReport> _next;
    std::optional<worker::Outcome> _outcome;
    std::unique_ptr<worker::OrganiseWorker> _run;
    std::unique_ptr<worker::PutBackWorker> _put_back;
    QThread* _job = nullptr; // whichever of the two runs or ran last
    std::optional<Phase> _phase; // the last one told
    std::optional<Phase> _job_phase; // the job's own, never "finishing"
    bool _closing = false;
    int _results = 0;
};

} // namespace workflow

Q_DECLARE_METATYPE(workflow::Phase)
Q_DECLARE_METATYPE(workflow::Taken)
