// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Order and new names of one folder's files, carrying a plan out (copy or
// rename in place), and the undo record of a rename in place.

#include "clock_shift.h"
#include "localdatetime.h"
#include "paths.h"
#include "platform_fs.h"
#include "problems.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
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
    // Files beside it that go with it (companions.h): copied and renamed with
    // it under its new stem, never numbered or counted as photos.
    std::vector<Path> companions;
    // A further member of the shot of the item before it (raw + JPEG, a Live
    // Photo's still and movie): it shares that item's number and new stem.
    bool joins_previous = false;
    // The camera that took it (cameras::names), or cameras::OTHER_FILES.
    QString camera;
    // The file as its date was read (photo_dates::Capture::seen): a rename's
    // journal takes its identity from here while the file is unchanged.
    platform_fs::Sighting seen;

    bool has_date() const { return taken.has_value(); }
};

using Plan = std::vector<Item>;
// Called with the number of files dealt with so far; may be empty.
using ProgressFn = std::function<void(int)>;

// Both take the list by value: moved in, its paths become the items' own.
// Item::seen is filled only where `sight` asks for it (a rename).
std::vector<Item> read_dates(std::vector<Path> files, const ProgressFn& on_progress = {},
                             platform_fs::Sight sight = platform_fs::Sight::skip);
// The same for several folders of one run, with cameras named over all of
// them, so that a body has one name (and one clock shift) in every folder.
// Progress counts over all folders; empty when `cancel` is set between folders.
std::vector<std::vector<Item>> read_folders(std::vector<std::vector<Path>> folders, const ProgressFn& on_progress = {},
                                            const std::atomic<bool>* cancel = nullptr,
                                            platform_fs::Sight sight = platform_fs::Sight::skip);
std::vector<Item> sort_items(const std::vector<Item>& items);
// The items (in plan order) with the members of each shot brought together
// at the place of its earliest one, every further member marked joins_previous.
// Files of one folder are one shot when they share a stem (case ignored),
// differ in extension (case ignored), and were taken within SHOT_SECONDS of
// each other or at most one of them has a time.
std::vector<Item> group_shots(std::vector<Item> items);
inline constexpr int SHOT_SECONDS = 2;
QString _clean(const QString& text);
// One number per shot: an item that joins the previous one takes its number
// and its base name, with its own extension.
std::vector<Item>& assign_names(std::vector<Item>& items, const QString& style, int start = 1);
Plan build_plan(std::vector<Path> files, const QString& style, const ProgressFn& on_progress = {});
// The same with the cameras' clocks shifted for this run: each item's time
// moves by its camera's shift before ordering, naming and file dates.
Plan build_plan(std::vector<Path> files, const QString& style, const clock_shift::Shifts& shifts,
                const ProgressFn& on_progress = {}, platform_fs::Sight sight = platform_fs::Sight::skip);
// A plan of items already read: shifted, ordered, grouped into shots and named.
Plan plan_from_items(std::vector<Item> items, const QString& style, const clock_shift::Shifts& shifts = {});
// Moves the time of every dated item whose camera has a shift.
void apply_shifts(std::vector<Item>& items, const clock_shift::Shifts& shifts);
// The cameras of the items and how many files each took, in order of first appearance.
std::vector<std::pair<QString, int>> cameras_of(const std::vector<Item>& items);
// Gives each of the folder's companion files to the item it goes with, in plan
// order (so a companion several items could claim goes with the first raw
// one, else the first); files that go with no item are left out, and so is a
// companion whose new name another companion of the same shot already takes.
void attach_companions(Plan& plan, const std::vector<Path>& companions);
// A companion's new name, as exact text: the item's new stem and the companion's own tail.
QString companion_new_name(const Item& item, const Path& companion);

// ---- results and errors

// Counts and problem lines of one folder's work or of an undo.
struct RunResult {
    int processed = 0;
    int skipped = 0;
    int without_dates = 0;
    std::optional<Path> destination;
    bool renamed_in_place = false;
    bool undo_written = false; // the folder's undo record is on disk and durable
    bool no_record = false;    // an undo found no usable record: nothing to put back, Kind::no_record its one problem
    problems::List problems;
    // Companion files copied or renamed with their items (for an undo: put
    // back, also counted in `processed`). A companion that fails has a
    // problem line but is no skipped item.
    int companions = 0;
};

// A failed file operation: what failed, on which paths, and the system's error
// code, as a problem that problem_texts words.
class FileError : public std::runtime_error {
public:
    explicit FileError(problems::Problem problem);
    const problems::Problem& problem() const { return m_problem; }
    int code() const { return m_problem.code; }

private:
    problems::Problem m_problem;
};

// ---- undo record
struct UndoEntry {
    QString new_name;
    QString old_name;
    double mtime = 0.0;
};

// Names in entries are exact text (paths::exact_text). Written beside the
// record, flushed, moved over it and the folder flushed: 0 when the record is
// durable, else the system's error code, the earlier record left as it was.
int write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries);
// `token` names the file the record is written into before it takes its
// place: a run's own token, so that recovery after a kill finds that file.
int write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries, const QString& token);
// The same, and an earlier record of the folder first moves to `keep_earlier_as`
// (from _next_earlier_record), so that it can come back when this one is undone.
int write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries, const QString& token,
                      const QString& keep_earlier_as);
// Earlier records: ".sorvane-undo.json.1" (the oldest), ".2", …; an undo that
// puts every name back brings the newest of them back as the folder's record.
QString _earlier_record_name(int k);
// The name the folder's record takes when a new one is written; empty when
// the folder has no record.
QString _next_earlier_record(const Path& folder);
// The newest earlier record's name; empty when none.
QString _newest_earlier_record(const Path& folder);
// Where the record is written before it takes its place.
Path _undo_record_temporary(const Path& folder, const QString& token);
bool has_undo(const Path& folder);
// Refuses (touching nothing) while the folder holds an interrupted run's journal.
// `on_progress` hears how many files have their old name back so far.
RunResult undo_last_run(const Path& folder, const ProgressFn& on_progress = {});
// The record's "files", or nothing when there is no usable record.
std::optional<QJsonArray> _read_undo_record(const Path& folder);

// ---- interrupted runs
// A journal of an unfinished rename in place or undo is in the folder.
bool has_interrupted_run(const Path& folder);
// Puts every name of the interrupted rename back, or finishes the interrupted
// undo, so that every file has its name from before the rename; then drops the
// journal and a record that the interrupted run wrote. Nothing to do gives a
// RunResult with processed 0 and no problems. A file that cannot be moved
// keeps the journal, so that a later call can try again. `on_progress` hears
// how many files have their old name back so far.
RunResult recover(const Path& folder, const ProgressFn& on_progress = {});
// Removes the journals a run left unfinished when it was cut off while
// beginning one: empty ones, or all when `with_content`.
void _remove_stray_journals(const Path& folder, bool with_content);

// The record's exact bytes: `folder_text` and `written` as they are to appear,
// `line_end` the line separator ("\r\n" on Windows, "\n" elsewhere).
QByteArray _undo_record_text(const QString& folder_text, const QDateTime& written,
                             const std::vector<UndoEntry>& entries, const char* line_end);
// The shortest fixed-notation text that reads back as the same double, with
// at least one digit after the point ("1689331200.0").
QByteArray _json_number(double value);
// A JSON string literal in ASCII only: \u escapes (lower-case) for the rest.
QByteArray _json_string(const QString& text);
// A name that stays inside the folder it is joined to: one component, not
// empty, not "." or "..", no separator and no NUL.
bool _is_plain_name(const QString& name);
namespace detail {
// Records above this size are not read at all (a real one for 100,000 files
// with long non-ASCII names stays well below it).
inline constexpr qint64 MAX_UNDO_RECORD_BYTES = qint64(128) << 20;
} // namespace detail

// ---- applying a plan
Path unique_folder(const Path& parent, const QString& name);
Path copy_folder_for(const Path& source_folder);
// Throws FileError when the destination folder cannot be created.
// `flush`: the copies are made durable at the end with one call for the
// whole folder (see flush_copies); false for a caller that copies one folder
// in several calls and flushes once itself.
RunResult apply_copy(const Plan& items, const Path& destination, bool fix_dates, const ProgressFn& on_progress = {},
                     bool flush = true);
// One flush of the file system that holds `destination` when files were
// copied into it; a failure adds its problem line.
void flush_copies(const Path& destination, RunResult& result);
RunResult apply_rename_in_place(const Plan& items, const Path& folder, bool fix_dates,
                                const ProgressFn& on_progress = {});

// ---- file operations shared by the apply and undo halves; each throws FileError

// Renames `from` to `to` atomically, failing when `to` is taken.
void _rename_noreplace(const Path& from, const Path& to);
// Copies contents, permission bits and access and modification times into a
// file that this call creates; `to` taken is an error. A target left part-way
// by a failure is removed (only the file this call created). With `taken`,
// the copy gets that time as its access and modification time instead, set on
// the open file (not on Windows, where set_file_dates follows the copy).
void _copy_to_new_file(const Path& from, const Path& to, const LocalDateTime* taken = nullptr);
// Modification time in seconds since the Unix epoch with its fraction (a link is followed).
double _modification_time(const Path& path);
// Access and modification time both set to `seconds` since the Unix epoch.
void _set_access_and_modification_time(const Path& path, double seconds);
// The creation time (Windows, macOS); a FileError elsewhere.
void _set_creation_time(const Path& path, double seconds);
// Eight lower-case hexadecimal digits of a fresh random UUID.
QString _token();
// "0007", "0042", "10000"
QString _number4(qint64 number);
// A FileError of `kind` (problems::Kind::rename_failed, …) on `path` (and `to`) with an error code.
FileError _file_error(problems::Kind kind, const Path& path, int code);
FileError _file_error(problems::Kind kind, const Path& path, const Path& to, int code);

} // namespace organizer
