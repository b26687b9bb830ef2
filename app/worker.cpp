// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker.h"

#include "organizer.h"
#include "platform_fs.h"
#include "run_plan.h"
#include "worker_copy.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <vector>

namespace worker {

static constexpr Phase READING = Phase::reading;
static constexpr Phase ORDERING = Phase::ordering;

// The components that name something, so that "a/b/", "a//b" and "a/./b" compare alike.
static std::vector<Path> _components(const Path& path)
{
    std::vector<Path> parts;
    for (const Path& part : path)
        if (!part.empty() && part != ".")
            parts.push_back(part);
    return parts;
}

Path _copy_target(const Path& copy_root, const Path& root, const Path& folder)
{
    const std::vector<Path> base = _components(root);
    const std::vector<Path> own = _components(folder);
    const bool under_root = own.size() >= base.size() && std::equal(base.begin(), base.end(), own.begin());
    if (!under_root)
        return own.empty() ? copy_root : copy_root / own.back();
    Path target = copy_root;
    for (auto part = own.begin() + qsizetype(base.size()); part != own.end(); ++part)
        target /= *part;
    return target;
}

// The folders below `folder` that are left empty, deepest first, then the
// folder itself. Links are never followed.
static void _remove_if_empty(const Path& folder)
{
    std::vector<Path> subfolders;
    platform_fs::list_folder(folder, [&](platform_fs::Entry&& entry) {
        if (entry.folder && !entry.link)
            subfolders.push_back(folder / entry.name);
        return true;
    });
    for (const Path& sub : subfolders)
        _remove_if_empty(sub);
    platform_fs::remove_empty_folder(folder); // refused unless empty
}

void _remove_empty_folders(const Path& copy_root)
{
    platform_fs::Status st;
    if (platform_fs::status(copy_root, false, st) != 0 || !st.folder)
        return;
    _remove_if_empty(copy_root);
}

OrganiseWorker::OrganiseWorker(scanner::FolderReport report, Options options, QObject* parent)
    : OrganiseWorker(std::make_shared<const scanner::FolderReport>(std::move(report)), std::move(options), parent)
{
}

OrganiseWorker::OrganiseWorker(std::shared_ptr<const scanner::FolderReport> report, Options options, QObject* parent)
    : QThread(parent), _report(std::move(report)), _options(std::move(options)), report(*_report)
{
    // Outcome, phase and failure travel to the GUI thread through queued connections.
    static const int types[] = {qRegisterMetaType<Outcome>(), qRegisterMetaType<Phase>(), qRegisterMetaType<Failure>(),
                                qRegisterMetaType<problems::Problem>()};
    Q_UNUSED(types);
}

OrganiseWorker::~OrganiseWorker()
{
    cancel();
    wait();
}

void OrganiseWorker::cancel()
{
    _cancelled.store(true);
}

void OrganiseWorker::run()
{
    try {
        _run();
    } catch (const organizer::FileError& error) {
        emit failed(Failure::error, error.problem());
    } catch (const run_plan::UnknownCamera& refusal) {
        emit failed(Failure::error, refusal.problem());
    } catch (const std::exception& error) {
        problems::Problem unexpected = problems::whole(problems::Kind::unexpected);
        unexpected.detail = QString::fromUtf8(error.what());
        emit failed(Failure::error, unexpected);
    } catch (...) {
        emit failed(Failure::error, problems::whole(problems::Kind::unexpected));
    }
}

void OrganiseWorker::_run()
{
    std::vector<scanner::RunFolder> folders = scanner::folders_for_run(report, _options.include_subfolders);
    int total = 0;
    for (const scanner::RunFolder& entry : folders)
        total += int(entry.files.size());
    if (total == 0) {
        emit failed(Failure::no_photos, problems::Problem());
        return;
    }
    Outcome outcome;
    outcome.available = total;
    outcome.renamed_in_place = _options.rename_in_place;

    const bool carried_out = _options.rename_in_place ? _rename_folders(folders, total, outcome)
                                             : _copy_folders(folders, total, outcome);
    if (carried_out) // else cancelled before anything changed: nothing is reported
        emit finished_ok(outcome);
}

// Reads every folder, naming the cameras over all of them so that a clock
// shift reaches the same body in each, and plans each folder. Empty when
// cancelled while reading; throws run_plan::UnknownCamera, before anything is
// changed, when a shift names a camera the run does not hold. A rename keeps
// how each file was seen, for its journal; a copy has no use for it.
std::vector<organizer::Plan> OrganiseWorker::_plan_all(std::vector<scanner::RunFolder>& folders, int total)
{
    const platform_fs::Sight sight = _options.rename_in_place ? platform_fs::Sight::keep : platform_fs::Sight::skip;
    return run_plan::plan_folders(
        folders, _options.name_style, _options.shifts, [&](int n) { emit progress(n, total, READING); }, &_cancelled,
        sight);
}

// Reads and plans one folder on its own; `scanned` files were read before it.
organizer::Plan OrganiseWorker::_plan_one(scanner::RunFolder& folder, int scanned, int total)
{
    organizer::Plan plan = organizer::build_plan(std::move(folder.files), _options.name_style, _options.shifts,
                                                 [&](int n) { emit progress(scanned + n, total, _reading_as); });
    organizer::attach_companions(plan, folder.companions);
    return plan;
}

// Every folder is read before the first is renamed, so that a cancel while
// reading leaves every name as it was. False when cancelled while reading.
bool OrganiseWorker::_rename_folders(std::vector<scanner::RunFolder>& folders, int total, Outcome& outcome)
{
    std::vector<organizer::Plan> plans = _plan_all(folders, total);
    if (_cancelled.load())
        return false;
    int written = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const Path& folder = folders[i].folder;
        organizer::Plan& plan = plans[i];
        const auto on_progress = [&](int n) { emit progress(written + n, total, ORDERING); };
        const organizer::RunResult result = organizer::apply_rename_in_place(plan, folder, _options.fix_dates, on_progress);
        outcome.undo_folder = folder;
        if (result.undo_written)
            outcome.undo_folders.push_back(folder);
        _add_result(outcome, result);
        written += int(plan.size());
        organizer::Plan().swap(plan); // done with it
        if (_cancelled.load())
            break; // the folders not reached stay as they are
    }
    outcome.destination = report.root;
    return true;
}

// A folder's copies start as soon as its plan is made, while the next
// folders' dates are still being read. The copying's progress is emitted
// once reading is over, so that each phase still counts from 1 to the total.
// False when the job was cancelled before any folder was handed over.
bool OrganiseWorker::_copy_folders(std::vector<scanner::RunFolder>& folders, int total, Outcome& outcome)
{
    std::optional<Path> copy_root; // chosen once, when the first plan is ready
    // The name was free when chosen, so every folder below it is this job's
    // own: those left empty (nothing could be copied into them) go again,
    // also when an error ends the job.
    struct EmptyFolderSweep {
        const std::optional<Path>& root;
        ~EmptyFolderSweep()
        {
            if (root)
                _remove_empty_folders(*root);
        }
    } sweep{copy_root};
    detail::CopyPipeline copier(_options.fix_dates, _cancelled);
    // With clock shifts, cameras are named over the whole run before any
    // folder is planned, so every folder is read first; else each folder's
    // copies start while the next one is read.
    const bool read_all_first = !_options.shifts.isEmpty();
    std::vector<organizer::Plan> read = read_all_first ? _plan_all(folders, total) : std::vector<organizer::Plan>{};
    int scanned = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (_cancelled.load())
            break;
        organizer::Plan plan;
        if (read_all_first) {
            plan = std::move(read[i]);
        } else {
            plan = _plan_one(folders[i], scanned, total);
            scanned += int(plan.size());
        }
        if (_cancelled.load() || copier.failed())
            break;
        if (!copy_root)
            copy_root = organizer::copy_folder_for(report.root);
        copier.push(_copy_target(*copy_root, report.root, folders[i].folder), std::move(plan), i + 1 == folders.size());
        _reading_as = Phase::reading_and_copying;
    }
    if (!copy_root)
        return false;
    const std::vector<organizer::RunResult> results
        = copier.finish([&](int done) { emit progress(done, total, ORDERING); });
    for (const organizer::RunResult& result : results)
        _add_result(outcome, result);
    _remove_empty_folders(*copy_root);
    platform_fs::Status left;
    if (platform_fs::status(*copy_root, false, left) == 0)
        outcome.destination = *copy_root; // else nothing was copied: there is nothing to open
    return true;
}

void OrganiseWorker::_add_result(Outcome& outcome, const organizer::RunResult& result)
{
    outcome.processed += result.processed;
    outcome.without_dates += result.without_dates;
    outcome.companions += result.companions;
    outcome.problems += result.problems;
    outcome.folders_touched += 1;
}

} // namespace worker
