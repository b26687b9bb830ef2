#include "worker.h"

#include "organizer.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <vector>

namespace worker {

static const QString READING = QStringLiteral("Reading the date on each photo…");
static const QString ORDERING = QStringLiteral("Putting your photos in order…");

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

void _remove_empty_folders(const Path& copy_root)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(copy_root, ec)))
        return;
    std::vector<Path> folders;
    for (auto it = std::filesystem::recursive_directory_iterator(copy_root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            folders.push_back(it->path());
    std::sort(folders.begin(), folders.end(), [](const Path& a, const Path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    folders.push_back(copy_root);
    for (const Path& folder : folders) {
        std::error_code ignored;
        if (std::filesystem::is_empty(folder, ignored) && !ignored)
            std::filesystem::remove(folder, ignored); // refused unless empty
    }
}

OrganiseWorker::OrganiseWorker(scanner::FolderReport report, bool include_subfolders, QString name_style,
                               bool fix_dates, bool rename_in_place, QObject* parent)
    : QThread(parent), report(std::move(report)), include_subfolders(include_subfolders),
      name_style(std::move(name_style)), fix_dates(fix_dates), rename_in_place(rename_in_place)
{
    // Outcome travels to the GUI thread through queued connections.
    static const int outcome_type = qRegisterMetaType<Outcome>();
    Q_UNUSED(outcome_type);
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
        emit failed(error.full_text());
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        emit failed(text.isEmpty() ? UNEXPECTED_ERROR : text);
    } catch (...) {
        emit failed(UNEXPECTED_ERROR);
    }
}

void OrganiseWorker::_run()
{
    const std::vector<scanner::RunFolder> folders = scanner::folders_for_run(report, include_subfolders);
    int total = 0;
    for (const scanner::RunFolder& entry : folders)
        total += int(entry.files.size());
    if (total == 0) {
        emit failed(NO_PHOTOS);
        return;
    }
    Outcome outcome;
    outcome.available = total;
    outcome.renamed_in_place = rename_in_place;

    std::vector<organizer::Plan> plans;
    plans.reserve(folders.size());
    int scanned = 0;
    for (const auto& [folder, files, companions] : folders) {
        plans.push_back(organizer::build_plan(files, name_style,
                                              [&](int n) { emit progress(scanned + n, total, READING); }));
        organizer::attach_companions(plans.back(), companions);
        scanned += int(files.size());
        if (_cancelled.load())
            return; // nothing has been changed yet, so nothing is reported
    }

    // Chosen once: every folder's copies go below the same root. The name was
    // free a moment ago, so every folder below it is this job's own.
    const Path copy_root = rename_in_place ? Path() : organizer::copy_folder_for(report.root);
    struct EmptyFolderSweep {
        const Path& root;
        ~EmptyFolderSweep()
        {
            if (!root.empty())
                _remove_empty_folders(root);
        }
    } sweep{copy_root};
    int written = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const Path& folder = folders[i].folder;
        const organizer::Plan& plan = plans[i];
        const auto on_progress = [&](int n) { emit progress(written + n, total, ORDERING); };
        organizer::RunResult result;
        if (rename_in_place) {
            result = organizer::apply_rename_in_place(plan, folder, fix_dates, on_progress);
            outcome.undo_folder = folder;
            if (result.undo_written)
                outcome.undo_folders.push_back(folder);
        } else {
            result = organizer::apply_copy(plan, _copy_target(copy_root, report.root, folder), fix_dates,
                                           on_progress);
        }
        outcome.processed += result.processed;
        outcome.without_dates += result.without_dates;
        outcome.companions += result.companions;
        outcome.problems += result.problems;
        outcome.folders_touched += 1;
        written += int(plan.size());
        if (_cancelled.load())
            break; // the folders not reached stay as they are
    }
    if (rename_in_place) {
        outcome.destination = report.root;
    } else {
        _remove_empty_folders(copy_root);
        std::error_code ec;
        if (std::filesystem::exists(copy_root, ec))
            outcome.destination = copy_root; // else nothing was copied: there is nothing to open
    }
    emit finished_ok(outcome);
}

} // namespace worker
