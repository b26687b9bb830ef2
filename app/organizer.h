#pragma once
// Order and new names of one folder's files, carrying a plan out (copy or
// rename in place), and the undo record of a rename in place.

#include "localdatetime.h"
#include "paths.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace organizer {

// ---- naming styles
inline const QString NAME_STYLE_ORIGINAL = QStringLiteral("original");
inline const QString NAME_STYLE_DATE_ORIGINAL = QStringLiteral("date_original");
inline const QString NAME_STYLE_DATE = QStringLiteral("date");
inline const QString NAME_STYLE_PLAIN = QStringLiteral("plain");
extern const QStringList NAME_STYLE_ORDER;
extern const QHash<QString, QString> NAME_STYLE_LABELS;
extern const QSet<QString> NAME_STYLES_THAT_REPLACE;

// One media file in a plan.
struct Item {
    Path source;
    std::optional<LocalDateTime> taken;
    QString source_of_date;
    QString new_name;
    int number = 0;

    bool has_date() const { return taken.has_value(); }
};

using Plan = std::vector<Item>;
// Called with the number of files dealt with so far; may be empty.
using ProgressFn = std::function<void(int)>;

std::vector<Item> read_dates(const std::vector<Path>& files, const ProgressFn& on_progress = {});
std::vector<Item> sort_items(const std::vector<Item>& items);
QString _clean(const QString& text);
std::vector<Item>& assign_names(std::vector<Item>& items, const QString& style, int start = 1);
Plan build_plan(const std::vector<Path>& files, const QString& style, const ProgressFn& on_progress = {});

// ---- results and errors

// Counts and problem lines of one folder's work or of an undo.
struct RunResult {
    int processed = 0;
    int skipped = 0;
    int without_dates = 0;
    std::optional<Path> destination;
    bool renamed_in_place = false;
    QStringList problems;
};

// A failed file operation. what() is the full text (operation, path or paths,
// the system's message and its number); error_text() the system's message alone.
class FileError : public std::runtime_error {
public:
    FileError(const QString& full_text, const QString& error_text, int code);
    const QString& full_text() const { return m_full; }
    const QString& error_text() const { return m_error; }
    int code() const { return m_code; }

private:
    QString m_full;
    QString m_error;
    int m_code;
};

// ---- undo record
struct UndoEntry {
    QString new_name;
    QString old_name;
    double mtime = 0.0;
};

void write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries);
bool has_undo(const Path& folder);
RunResult undo_last_run(const Path& folder);

// ---- applying a plan
Path unique_folder(const Path& parent, const QString& name);
Path copy_folder_for(const Path& source_folder);
// Throws FileError when the destination folder cannot be created.
RunResult apply_copy(const Plan& items, const Path& destination, bool fix_dates, const ProgressFn& on_progress = {});
RunResult apply_rename_in_place(const Plan& items, const Path& folder, bool fix_dates,
                                const ProgressFn& on_progress = {});

} // namespace organizer
