// SPDX-License-Identifier: GPL-3.0-or-later
#include "survey.h"

#include "cameras.h"

#include <QHash>
#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace survey {

// Reads the files of a run on a background thread and answers later questions from the items kept
// in memory. Survey::start() hands the report to a Job, whose run() reads it and emits one Result;
// Survey stores that and emits ready(). cameras() and plans() then work on the Result alone, so
// other time shifts or another style need no second read. The atomic cancel flag carries a stop
// from the owner to the thread.
int Result::files() const
{
    int n = 0;
    for (const Folder& folder : folders)
        n += int(folder.items.size());
    return n;
}

std::vector<Camera> cameras(const Result& result, const clock_shift::Shifts& shifts)
{
    std::vector<Camera> out;
    QHash<QString, std::size_t> at;
    for (const Folder& folder : result.folders) {
        for (const organizer::Item& item : folder.items) {
            auto it = at.constFind(item.camera);
            if (it == at.constEnd()) {
                // Inserted before the push, so out.size() is the index the new entry is about to
                // get. An index stays valid when the vector grows.
                it = at.insert(item.camera, out.size());
                out.push_back(Camera{item.camera, 0, {}, {}});
            }
            Camera& camera = out[it.value()];
            ++camera.files;
            // An undated file is already counted but leaves the span alone.
            if (!item.taken)
                continue;
            const LocalDateTime time = clock_shift::shifted(*item.taken, shifts.value(item.camera, 0));
            if (!camera.first || time < *camera.first)
                camera.first = time;
            if (!camera.last || time > *camera.last)
                camera.last = time;
        }
    }
    // Other files with 50, B and A with 3 each and C with 10 come out as C, A, B, other files.
    std::stable_sort(out.begin(), out.end(), [](const Camera& a, const Camera& b) {
        const bool a_other = a.name == cameras::OTHER_FILES, b_other = b.name == cameras::OTHER_FILES;
        if (a_other != b_other)
            return b_other;
        if (a.files != b.files)
            return a.files > b.files;
        return a.name < b.name;
    });
    return out;
}

int named_cameras(const std::vector<Camera>& cameras)
{
    return int(std::count_if(cameras.begin(), cameras.end(),
                             [](const Camera& c) { return c.name != cameras::OTHER_FILES; }));
}

std::vector<organizer::Plan> plans(const Result& result, const QString& style, const clock_shift::Shifts& shifts)
{
    std::vector<organizer::Plan> out;
    out.reserve(result.folders.size());
    for (const Folder& folder : result.folders) {
        // The companions are attached to the plan just pushed, so this step has to come first.
        out.push_back(organizer::plan_from_items(folder.items, style, shifts));
        organizer::attach_companions(out.back(), folder.companions);
    }
    return out;
}

// ---------------------------------------------------------------- the job

Job::Job(std::shared_ptr<const scanner::FolderReport> report, bool include_subfolders, QObject* parent)
    : QThread(parent), _report(std::move(report)), _include_subfolders(include_subfolders)
{
    // A signal that crosses threads stores its argument by metatype; the static registers it once
    // per process.
    static const int type = qRegisterMetaType<std::shared_ptr<const Result>>();
    Q_UNUSED(type);
}

Job::~Job()
{
    // A QThread must not be destroyed while it runs; cancelling first keeps the wait short.
    cancel();
    wait();
}

void Job::cancel()
{
    _cancelled.store(true);
}

void Job::run()
{
    try {
        std::vector<scanner::RunFolder> run = scanner::folders_for_run(*_report, _include_subfolders);
        // Each folder is cut into slices, all read in one call so that the
        // cameras are named over the whole run as the run itself names them;
        // the call looks at the cancel flag between slices.
        std::vector<std::vector<Path>> slices;
        std::vector<std::size_t> slices_of; // per folder
        for (scanner::RunFolder& folder : run) {
            std::size_t count = 0;
            // 600 files give slices of 256, 256 and 88, so count is 3; an empty folder gives 0 but
            // keeps its place.
            for (std::size_t i = 0; i < folder.files.size(); i += SLICE, ++count) {
                const auto from = folder.files.begin() + qsizetype(i);
                const auto to = folder.files.begin() + qsizetype(std::min(folder.files.size(), i + SLICE));
                slices.emplace_back(std::make_move_iterator(from), std::make_move_iterator(to));
            }
            slices_of.push_back(count);
        }
        std::vector<std::vector<organizer::Item>> read = organizer::read_folders(std::move(slices), {}, &_cancelled);
        if (_cancelled.load())
            return;
        auto result = std::make_shared<Result>();
        // Runs on across folders: with slice counts 3, 0, 1 the last folder takes read[3].
        std::size_t next = 0;
        for (std::size_t f = 0; f < run.size(); ++f) {
            Folder folder{std::move(run[f].folder), {}, std::move(run[f].companions)};
            for (std::size_t s = 0; s < slices_of[f]; ++s, ++next)
                std::move(read[next].begin(), read[next].end(), std::back_inserter(folder.items));
            result->folders.push_back(std::move(folder));
        }
        // this-> is needed because the local variable read hides the signal.
        emit this->read(std::shared_ptr<const Result>(std::move(result)));
    } catch (const std::exception&) {
        // A survey is a look ahead: what it cannot read the run will report.
    }
}

// ---------------------------------------------------------------- the window's survey

Survey::Survey(QObject* parent) : QObject(parent) {}

Survey::~Survey()
{
    clear();
}

void Survey::start(std::shared_ptr<const scanner::FolderReport> report, bool include_subfolders)
{
    clear();
    if (!report)
        return;
    // A child: the survey's end waits for every job it started (one slice each).
    _job = new Job(std::move(report), include_subfolders, this);
    Job* job = _job;
    connect(job, &Job::read, this, [this, job](std::shared_ptr<const Result> result) {
        // The signal is queued to this object's thread, so a job can be replaced while its result
        // is still waiting there.
        if (job != _job)
            return; // replaced meanwhile
        // Stored before ready(), so listeners find the result set and reading() false.
        _result = std::move(result);
        _drop_job();
        emit ready();
    });
    job->start(QThread::LowPriority);
}

void Survey::clear()
{
    _result.reset();
    _drop_job();
}

// The job is cancelled and deletes itself once its thread has ended.
void Survey::_drop_job()
{
    if (!_job)
        return;
    Job* job = std::exchange(_job, nullptr);
    job->cancel();
    // A finished thread has already sent finished(), so a connection made now would never fire.
    if (job->isFinished()) {
        delete job;
        return;
    }
    connect(job, &QThread::finished, job, &QObject::deleteLater);
}

} // namespace survey
