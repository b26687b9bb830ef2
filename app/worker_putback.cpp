// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_putback.h"

#include "journal.h"

#include <algorithm>
#include <exception>

namespace worker {

namespace {

// Puts names back folder by folder on the worker's thread, by undo or by recovery. Every folder's
// record is read once up front just to count its files, with 0 for one that gives no contents, so
// progress has a fixed total. One outcome is emitted at the end, after a cancel too.
int files_named(PutBackKind kind, const Path& folder)
{
    if (kind == PutBackKind::undo) {
        const std::optional<QJsonArray> files = organizer::_read_undo_record(folder);
        return files ? int(files->size()) : 0;
    }
    const std::optional<journal::Contents> contents = journal::read(folder);
    return contents ? int(contents->entries.size()) : 0;
}

} // namespace

PutBackWorker::PutBackWorker(PutBackKind kind, std::vector<Path> folders, QObject* parent)
    : QThread(parent), _kind(kind), _folders(std::move(folders))
{
    static const int outcome_type = qRegisterMetaType<PutBackOutcome>();
    Q_UNUSED(outcome_type);
}

PutBackWorker::~PutBackWorker()
{
    cancel();
    // The thread still uses this object's members, so it must end before they are destroyed.
    wait();
}

void PutBackWorker::cancel()
{
    _cancelled.store(true);
}

void PutBackWorker::run()
{
    std::vector<int> named;
    int total = 0;
    for (const Path& folder : _folders)
        total += named.emplace_back(files_named(_kind, folder));
    PutBackOutcome outcome;
    outcome.kind = _kind;
    int done = 0;
    emit progress(0, total);
    for (size_t i = 0; i < _folders.size(); ++i) {
        const Path& folder = _folders[i];
        if (_cancelled.load()) {
            outcome.cancelled = true;
            break;
        }
        FolderPutBack part;
        part.folder = folder;
        // n counts within this folder: with done = 10, total = 12 and n = 3 the minimum gives 12,
        // so progress never passes the total.
        const auto on_progress = [&](int n) { emit progress(std::min(done + n, total), total); };
        try {
            part.result = _kind == PutBackKind::undo ? organizer::undo_last_run(folder, on_progress)
                                                     : organizer::recover(folder, on_progress);
        } catch (const std::exception&) {
            part.unreadable = true; // a record it cannot follow puts nothing back
        }
        // Adds the counted files, not those put back, so an unreadable folder still fills its
        // share.
        done += named[i];
        outcome.folders.push_back(std::move(part));
    }
    emit finished_ok(outcome);
}

} // namespace worker
