// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One whole job on its own thread: read every capture time, plan each folder,
// then copy or rename folder by folder, reporting progress as it goes.

#include "organizer.h"
#include "paths.h"
#include "scanner.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace worker {

// The result of a whole job.
struct Outcome {
    int processed = 0;
    int available = 0;
    std::optional<Path> destination;
    bool renamed_in_place = false;
    // The last folder the job renamed, whether or not its record was written.
    std::optional<Path> undo_folder;
    // Every folder whose undo record was written, in the order renamed: what Undo puts back.
    std::vector<Path> undo_folders;
    int folders_touched = 0;
    int without_dates = 0;
    problems::List problems;
    // Companion files copied or renamed with their photos.
    int companions = 0;
};

// What a job is doing, for the progress a window shows: reading dates;
// reading dates while the folders read so far are already being copied (the
// count is still of files read); copying or renaming.
enum class Phase { reading, reading_and_copying, ordering };
// Why a job stopped without an outcome.
enum class Failure {
    no_photos, // the chosen part of the folder holds none
    error,     // a file operation or anything else failed; the problem says what
};

// What a job is asked to do with its report.
struct Options {
    bool include_subfolders = false;
    QString name_style;
    bool fix_dates = true;
    bool rename_in_place = false;
    // Clock shifts for this run, by camera name as organizer::read_folders
    // names them over the whole run.
    clock_shift::Shifts shifts = {};
};

// Where a copy puts the files of `folder`: the copy root for the report's root,
// else the copy root joined with the folder's path below the root, worked out
// from the paths alone; a folder outside the root keeps just its own name.
Path _copy_target(const Path& copy_root, const Path& root, const Path& folder);
// Removes the copy folder's empty folders, deepest first, the copy folder
// itself included: a copy that could place nothing leaves no empty folder
// behind. Only empty folders go, so nothing a copy made is ever lost.
void _remove_empty_folders(const Path& copy_root);

class OrganiseWorker : public QThread {
    Q_OBJECT
public:
    OrganiseWorker(scanner::FolderReport report, Options options, QObject* parent = nullptr);
    // The window's own report, shared rather than copied: for a large folder
    // its paths are a good part of the job's memory.
    OrganiseWorker(std::shared_ptr<const scanner::FolderReport> report, Options options, QObject* parent = nullptr);
    // A worker destroyed while its job runs asks it to stop and waits for the
    // folder in progress, instead of killing the process (QThread's default).
    ~OrganiseWorker() override;

    // Sets the cancel flag; looked at only between folders. Any thread.
    void cancel();
    // Whether cancel() has been called. Any thread.
    bool cancelled() const { return _cancelled.load(); }

private:
    const std::shared_ptr<const scanner::FolderReport> _report;

    const Options _options;

public:
    const scanner::FolderReport& report;
    const Options& options() const { return _options; }

signals:
    void progress(int done, int total, worker::Phase phase);
    void finished_ok(const worker::Outcome& outcome);
    void failed(worker::Failure kind, const problems::Problem& problem);

protected:
    void run() override;

private:
    void _run();
    std::vector<organizer::Plan> _plan_all(std::vector<scanner::RunFolder>& folders, int total);
    organizer::Plan _plan_one(scanner::RunFolder& folder, int scanned, int total);
    bool _rename_folders(std::vector<scanner::RunFolder>& folders, int total, Outcome& outcome);
    bool _copy_folders(std::vector<scanner::RunFolder>& folders, int total, Outcome& outcome);
    static void _add_result(Outcome& outcome, const organizer::RunResult& result);
    std::atomic<bool> _cancelled{false};
    // What reading progress says: a copy writes while later folders are read.
    Phase _reading_as = Phase::reading;
};

} // namespace worker

Q_DECLARE_METATYPE(worker::Outcome)
Q_DECLARE_METATYPE(worker::Phase)
Q_DECLARE_METATYPE(worker::Failure)
