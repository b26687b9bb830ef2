// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow.h"

namespace workflow {

using worker::OrganiseWorker;
using worker::PutBackWorker;

Workflow::Workflow(QObject* parent) : QObject(parent)
{
    // A function-local static registers the type once, however many Workflows are made.
    static const int phase_type = qRegisterMetaType<Phase>();
    Q_UNUSED(phase_type);
}

Workflow::~Workflow()
{
    wait();
}

bool Workflow::running() const
{
    // _job stays set after its thread ends, so the pointer alone does not mean a job is running.
    return _job && _job->isRunning();
}

bool Workflow::recovery_pending() const
{
    return _report && !_report->interrupted_folders.empty();
}

Taken Workflow::take_folder(scanner::FolderReport inspected, bool hold)
{
    if (hold || running()) {
        // Only one folder waits: holding a second replaces the first.
        _next = std::move(inspected);
        return Taken::held;
    }
    _next.reset();
    _report = std::make_shared<const scanner::FolderReport>(std::move(inspected));
    return Taken::shown;
}

bool Workflow::start(const JobChoices& choices)
{
    if (!_report || _closing || running() || recovery_pending())
        return false;
    worker::Options options;
    options.include_subfolders = _report->has_subfolders() && choices.include_subfolders;
    options.name_style = choices.name_style;
    options.fix_dates = true;
    options.rename_in_place = choices.rename_in_place;
    options.shifts = choices.shifts;
    // Must come before _run is replaced, since _job may still point at the worker that the
    // assignment destroys.
    _retire();
    _run = std::make_unique<OrganiseWorker>(_report, options);
    // With this as the context object, the lambda runs in the Workflow's thread, so _phase and
    // _job_phase need no lock.
    connect(_run.get(), &OrganiseWorker::progress, this, [this](int done, int total, worker::Phase phase) {
        _set_phase(phase == worker::Phase::reading               ? Phase::reading
                   : phase == worker::Phase::reading_and_copying ? Phase::reading_and_copying
                                                                 : Phase::ordering);
        emit progress(done, total);
    });
    connect(_run.get(), &OrganiseWorker::finished_ok, this, [this](const worker::Outcome& outcome) {
        ++_results;
        // Stored before the signal goes out, so a slot that calls outcome() or undo() already
        // finds this run's result.
        _outcome = outcome;
        emit finished(outcome);
    });
    connect(_run.get(), &OrganiseWorker::failed, this, &Workflow::failed);
    _launch(_run.get(), Phase::reading);
    return true;
}

bool Workflow::undo()
{
    if (!_outcome || _outcome->undo_folders.empty() || _closing || running())
        return false;
    // Every folder the run renamed, the last one first; each on its own, so
    // that one folder changed since costs only that folder.
    std::vector<Path> folders(_outcome->undo_folders.rbegin(), _outcome->undo_folders.rend());
    _start_put_back(worker::PutBackKind::undo, std::move(folders));
    return true;
}

bool Workflow::recover()
{
    if (!recovery_pending() || _closing || running())
        return false;
    _start_put_back(worker::PutBackKind::recovery, _report->interrupted_folders);
    return true;
}

void Workflow::_start_put_back(worker::PutBackKind kind, std::vector<Path> folders)
{
    _retire();
    _put_back = std::make_unique<PutBackWorker>(kind, std::move(folders));
    connect(_put_back.get(), &PutBackWorker::progress, this, &Workflow::progress);
    connect(_put_back.get(), &PutBackWorker::finished_ok, this, &Workflow::put_back);
    _launch(_put_back.get(), Phase::putting_back);
}

// The last job's thread has ended before another starts; waiting lets it
// finish its last steps after its signal.
void Workflow::_retire()
{
    if (_job)
        _job->wait();
    // _job owns nothing; it is cleared before the worker it points at is destroyed.
    _job = nullptr;
    _run.reset();
    _put_back.reset();
}

void Workflow::_launch(QThread* job, Phase phase)
{
    _job = job;
    connect(_job, &QThread::finished, this, &Workflow::_on_thread_finished, Qt::QueuedConnection);
    // Listeners connect to the job here; after start() they could miss its first signals.
    emit job_starting(_job);
    _job->start();
    // Forgetting the last phase makes the new job's first one count as a change: two undos in a
    // row both announce putting_back.
    _phase.reset();
    _job_phase.reset();
    _set_phase(phase);
}

void Workflow::_set_phase(Phase phase)
{
    // While closing, the job's real phase is still recorded but finishing is what gets told. If
    // reading_and_copying arrives after close(), no signal goes out, and stay_open() can announce
    // it later.
    if (phase != Phase::finishing)
        _job_phase = phase;
    if (_closing)
        phase = Phase::finishing;
    if (_phase == phase)
        return;
    _phase = phase;
    emit phase_changed(phase);
}

void Workflow::_on_thread_finished()
{
    // The slot is queued, so an earlier job's finished may arrive once the next job runs; that one
    // is ignored.
    if (!_job || _job->isRunning())
        return;
    _job->wait();
    emit job_ended();
    if (_closing)
        emit may_close();
}

bool Workflow::close()
{
    if (!running())
        return true;
    // The job stops after the folder it is in; a folder is never cut short.
    if (_run)
        _run->cancel();
    if (_put_back)
        _put_back->cancel();
    // From here start(), undo() and recover() refuse until stay_open() clears the flag.
    _closing = true;
    _set_phase(Phase::finishing);
    return false;
}

bool Workflow::renaming() const
{
    // Stays true after the run has ended, until another job is launched.
    return _run && _job == _run.get() && _run->options().rename_in_place;
}

void Workflow::stay_open()
{
    if (!_closing)
        return;
    _closing = false;
    if (_job_phase && running())
        _set_phase(*_job_phase);
}

bool Workflow::leave_result()
{
    _report.reset();
    _outcome.reset();
    return take_next();
}

bool Workflow::take_next()
{
    if (!_next)
        return false;
    _report = std::make_shared<const scanner::FolderReport>(std::move(*_next));
    // A moved-from optional still holds a value, so without this the next call would load an
    // emptied report.
    _next.reset();
    return true;
}

void Workflow::wait()
{
    if (_job)
        _job->wait();
}

} // namespace workflow
