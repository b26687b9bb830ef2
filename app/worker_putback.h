// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting names back on their own thread: the undo of a run's folders, or the
// recovery of folders whose renaming or undo was cut off. Each folder is done
// whole; a cancel is looked at only between folders.

#include "organizer.h"
#include "paths.h"

#include <QMetaType>
#include <QThread>
#include <atomic>
#include <vector>

namespace worker {

enum class PutBackKind { undo, recovery };

// One folder's part of a put-back.
struct FolderPutBack {
    Path folder;
    organizer::RunResult result;
    bool unreadable = false; // its undo record could not be followed; nothing was touched
};

struct PutBackOutcome {
    PutBackKind kind = PutBackKind::undo;
    // The folders dealt with, in the order handed over; a cancel leaves the rest out.
    std::vector<FolderPutBack> folders;
    bool cancelled = false;
};

class PutBackWorker : public QThread {
    Q_OBJECT
public:
    PutBackWorker(PutBackKind kind, std::vector<Path> folders, QObject* parent = nullptr);
    // Waits for the folder in progress rather than cutting it short.
    ~PutBackWorker() override;

    PutBackKind kind() const { return _kind; }
    // Stops after the folder in progress. Any thread.
    void cancel();

signals:
    // `total`: the files the folders' records name, counted before the first is touched.
    void progress(int done, int total);
    void finished_ok(const worker::PutBackOutcome& outcome);

protected:
    void run() override;

private:
    const PutBackKind _kind;
    const std::vector<Path> _folders;
    std::atomic<bool> _cancelled{false};
};

} // namespace worker

Q_DECLARE_METATYPE(worker::PutBackOutcome)
