#pragma once
// One whole job on its own thread: read every capture time, plan each folder,
// then copy or rename folder by folder, reporting progress as it goes.

#include "paths.h"
#include "scanner.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <optional>

namespace worker {

// The result of a whole job.
struct Outcome {
    int processed = 0;
    int available = 0;
    std::optional<Path> destination;
    bool renamed_in_place = false;
    std::optional<Path> undo_folder;
    int folders_touched = 0;
    int without_dates = 0;
    QStringList problems;
};

inline const QString NO_PHOTOS = QStringLiteral("no-photos");

class OrganiseWorker : public QThread {
    Q_OBJECT
public:
    OrganiseWorker(scanner::FolderReport report, bool include_subfolders, QString name_style, bool fix_dates,
                   bool rename_in_place, QObject* parent = nullptr);

    // Sets the cancel flag; looked at only between folders. Any thread.
    void cancel();

    const scanner::FolderReport report;
    const bool include_subfolders;
    const QString name_style;
    const bool fix_dates;
    const bool rename_in_place;

signals:
    void progress(int done, int total, const QString& message);
    void finished_ok(const worker::Outcome& outcome);
    void failed(const QString& reason);

protected:
    void run() override;

private:
    void _run();
    std::atomic<bool> _cancelled{false};
};

} // namespace worker

Q_DECLARE_METATYPE(worker::Outcome)
