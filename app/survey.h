// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A look at every file of a loaded folder before anything runs: which cameras
// took them, when, and the order and names a run would give them. Read on a
// thread of its own, so the window never waits for it; a newer survey of the
// same window replaces one still reading.

#include "clock_shift.h"
#include "localdatetime.h"
#include "organizer.h"
#include "scanner.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace survey {

// One folder of the run as read: its files (not yet ordered, camera named
// over the whole run) and the companion files beside them.
struct Folder {
    Path folder;
    std::vector<organizer::Item> items;
    std::vector<Path> companions;
};

// Every folder of the run, in run order.
struct Result {
    std::vector<Folder> folders;
    int files() const;
};

// One camera of a run: how many files it took and the span of their
// (shifted) capture times; no times when none of its files has one.
struct Camera {
    QString name;
    int files = 0;
    std::optional<LocalDateTime> first;
    std::optional<LocalDateTime> last;
};

// The run's cameras, the most files first (equal counts by name), "Other
// files" always last.
std::vector<Camera> cameras(const Result& result, const clock_shift::Shifts& shifts = {});
// The cameras that have a name: all but "Other files".
int named_cameras(const std::vector<Camera>& cameras);
// Each folder's plan as a run with these choices would make it, in run order.
std::vector<organizer::Plan> plans(const Result& result, const QString& style, const clock_shift::Shifts& shifts = {});

// Files are read in slices of this many, so that a survey that is no longer
// wanted stops within one slice.
inline constexpr int SLICE = 256;

// Reads one report's files on its own thread.
class Job : public QThread {
    Q_OBJECT
public:
    Job(std::shared_ptr<const scanner::FolderReport> report, bool include_subfolders, QObject* parent = nullptr);
    // Stops at the next slice and waits for that.
    ~Job() override;
    // Any thread; nothing is reported after it.
    void cancel();

signals:
    // Every file read; not sent when cancelled.
    void read(std::shared_ptr<const survey::Result> result);

protected:
    void run() override;

private:
    const std::shared_ptr<const scanner::FolderReport> _report;
    const bool _include_subfolders;
    std::atomic<bool> _cancelled{false};
};

// The window's survey: at most one wanted at a time, replaced by start().
class Survey : public QObject {
    Q_OBJECT
public:
    explicit Survey(QObject* parent = nullptr);
    // Waits only for the slice a cancelled job is in.
    ~Survey() override;

    // Reads the part of `report` a run would take; a survey still reading is
    // cancelled and left to end on its own.
    void start(std::shared_ptr<const scanner::FolderReport> report, bool include_subfolders);
    // Nothing loaded: no survey wanted, none kept.
    void clear();
    // The last complete survey of what was last started; null while reading.
    const std::shared_ptr<const Result>& result() const { return _result; }
    bool reading() const { return _job != nullptr; }

signals:
    // The survey asked for last has read every file.
    void ready();

private:
    void _drop_job();

    Job* _job = nullptr;
    std::shared_ptr<const Result> _result;
};

} // namespace survey

Q_DECLARE_METATYPE(std::shared_ptr<const survey::Result>)
