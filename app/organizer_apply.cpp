// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying a plan out: copying into a folder or renaming in place, and the
// file operations beneath both, none of which ever replaces an existing file.

#include "companions.h"
#include "config.h"
#include "journal.h"
#include "organizer.h"
#include "platform_fs.h"
#include "winfiles.h"

#include <cerrno>
#include <cmath>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif
#ifdef __APPLE__
// The same nanosecond times under the names that Linux and POSIX.1-2008 use.
#define st_atim st_atimespec
#define st_mtim st_mtimespec
#endif
#endif

namespace organizer {


#ifdef _WIN32

// ---- Windows

void _copy_to_new_file(const Path& from, const Path& to, const LocalDateTime* /*taken*/)
{
    // bFailIfExists: the copy never replaces; CopyFileW also carries the
    // attributes and the modification time over. Windows gives a user no
    // flush of a whole folder or disk, so each copy is flushed before it counts.
    DWORD code = 0;
    if (CopyFileW(platform_fs::long_path(from).c_str(), platform_fs::long_path(to).c_str(), TRUE)) {
        code = DWORD(platform_fs::flush_copy(to));
        if (code == 0)
            return;
    } else {
        code = GetLastError();
    }
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
        DeleteFileW(platform_fs::long_path(to).c_str()); // the target did not exist before: any part of it is ours
    throw _file_error(problems::Kind::copy_failed, from, to, int(code));
}

static constexpr long long UNIX_EPOCH_TICKS = 116444736000000000LL;

double _modification_time(const Path& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(platform_fs::long_path(path).c_str(), GetFileExInfoStandard, &data))
        throw _file_error(problems::Kind::time_not_read, path, int(GetLastError()));
    const long long ticks =
        (long long)((ULONGLONG(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime);
    return double(ticks - UNIX_EPOCH_TICKS) / 1e7;
}

#else

// ---- Linux and other POSIX systems

static bool _write_all(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Copies the rest of `in` into `out`; false with errno set on failure.
static bool _copy_contents(int in, int out)
{
#ifdef __linux__
    // In the kernel, and a reflink where the file system offers one.
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
            return false;
        break; // not offered here: plain reads and writes from where it stopped
    }
#endif
    std::vector<char> buffer(size_t(1) << 20);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!_write_all(out, buffer.data(), size_t(n)))
            return false;
    }
}

// Contents, permission bits and times from `in` into the new file `out`, or
// `taken` as both times where given; 0 or an errno.
static int _fill_new_file(int in, const struct stat& st, int out, const LocalDateTime* taken)
{
    if (!_copy_contents(in, out))
        return errno ? errno : EIO;
    // A file system without permission bits (FAT through FUSE) has none to keep.
    if (::fchmod(out, st.st_mode & 07777) != 0 && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP)
        return errno;
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (taken)
        times[0] = times[1] = timespec{time_t(taken->epoch_seconds()), long(taken->microsecond) * 1000};
    if (::futimens(out, times) != 0)
        return errno;
    return 0;
}

// Removes `path` only while it is still the file `ours` that this copy created.
static void _remove_own_file(const Path& path, const struct stat& ours)
{
    struct stat there;
    if (::lstat(path.c_str(), &there) == 0 && ours.st_dev == there.st_dev && ours.st_ino == there.st_ino)
        ::unlink(path.c_str());
}

// The source opened for reading with its status; a regular file only.
static int _open_source(const Path& from, const Path& to, struct stat& st)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw _file_error(problems::Kind::copy_failed, from, to, errno);
    const int code = ::fstat(in, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (code != 0) {
        ::close(in);
        throw _file_error(problems::Kind::copy_failed, from, to, code);
    }
    return in;
}

void _copy_to_new_file(const Path& from, const Path& to, const LocalDateTime* taken)
{
    struct stat st;
    const int in = _open_source(from, to, st);
    // O_EXCL: the target is created here or the copy fails; nothing is replaced.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    struct stat ours;
    if (out < 0 || ::fstat(out, &ours) != 0) {
        const int code = errno;
        if (out >= 0)
            ::close(out); // cannot tell it is ours any more: left alone
        ::close(in);
        throw _file_error(problems::Kind::copy_failed, from, to, code);
    }
    int code = _fill_new_file(in, st, out, taken);
#ifdef __linux__
    // Starts the copy on its way to the disk without waiting for it, so that
    // the folder's one flush at the end finds little left to write.
    if (code == 0)
        ::sync_file_range(out, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    ::close(in);
    if (::close(out) != 0 && code == 0)
        code = errno;
    if (code != 0) {
        _remove_own_file(to, ours); // a part-way copy would pass for a good photo
        throw _file_error(problems::Kind::copy_failed, from, to, code);
    }
}

double _modification_time(const Path& path)
{
    // The entry's own time: a renamed link keeps the time of the link.
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        throw _file_error(problems::Kind::time_not_read, path, errno);
    return double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
}

#endif

// ---- both

void _rename_noreplace(const Path& from, const Path& to)
{
    if (const int code = platform_fs::rename_noreplace(from, to))
        throw _file_error(problems::Kind::rename_failed, from, to, code);
}

// Seconds with their fraction handed to `set` as whole seconds and nanoseconds.
static void _set_time(const Path& path, double seconds, int (*set)(const Path&, std::int64_t, long))
{
    const double whole = std::floor(seconds);
    // Beyond what the system's times hold (a record edited by hand): refused, not wrapped.
    if (!(std::fabs(whole) < 9.0e11)) {
#ifdef _WIN32
        throw _file_error(problems::Kind::times_not_set, path, ERROR_INVALID_PARAMETER);
#else
        throw _file_error(problems::Kind::times_not_set, path, EOVERFLOW);
#endif
    }
    long nanoseconds = std::lround((seconds - whole) * 1e9);
    auto sec = std::int64_t(whole);
    if (nanoseconds >= 1000000000L) {
        ++sec;
        nanoseconds -= 1000000000L;
    }
    if (const int code = set(path, sec, nanoseconds))
        throw _file_error(problems::Kind::times_not_set, path, code);
}

void _set_access_and_modification_time(const Path& path, double seconds)
{
    // Never through a link: the time goes on the entry in this folder.
    _set_time(path, seconds, platform_fs::set_times_nofollow);
}

void _set_creation_time(const Path& path, double seconds)
{
    _set_time(path, seconds, platform_fs::set_creation_time_nofollow);
}

// ---- choosing the copy folder

Path unique_folder(const Path& parent, const QString& name)
{
    const auto taken = [](const Path& p) {
        platform_fs::Status st;
        return platform_fs::status(p, false, st) == 0;
    };
    Path candidate = parent / paths::from_qstring(name);
    for (qint64 guard = 2; taken(candidate); ++guard)
        candidate = parent / paths::from_qstring(name + QLatin1Char(' ') + QString::number(guard));
    return candidate;
}

Path copy_folder_for(const Path& source_folder)
{
    Path folder = source_folder;
    // "Trip/" names Trip, not an empty name inside it.
    if (folder.filename().empty() && folder.has_relative_path())
        folder = folder.parent_path();
    return unique_folder(folder.parent_path(), paths::name(folder) + config::COPY_FOLDER_SUFFIX);
}

// ---- applying a plan

static problems::Problem _problem_line(const Path& file, const FileError& error)
{
    return problems::file(paths::name(file), error.problem());
}

static problems::Problem _problem_line(const Item& item, const FileError& error)
{
    return _problem_line(item.source, error);
}

// The item's companions beside its copy, under its new stem. Their own dates
// stay: an editor compares a sidecar's time with its photo's.
static void _copy_companions(const Item& item, const Path& destination, RunResult& result)
{
    for (const Path& companion : item.companions) {
        try {
            _copy_to_new_file(companion,
                              destination / paths::from_exact_text(companion_new_name(item, companion)));
            ++result.companions;
        } catch (const FileError& error) {
            result.problems << _problem_line(companion, error);
        }
    }
}

static void _count_done(const Item& item, bool fix_dates, const Path& result_file, RunResult& result)
{
    if (fix_dates && item.has_date())
        winfiles::set_file_dates(result_file, *item.taken);
    ++result.processed;
    if (!item.has_date())
        ++result.without_dates;
}

void flush_copies(const Path& destination, RunResult& result)
{
    if (result.processed == 0)
        return;
    if (const int code = platform_fs::sync_file_system(destination))
        result.problems << problems::folder(paths::name(destination), problems::Kind::copies_not_flushed, code);
}

RunResult apply_copy(const Plan& items, const Path& destination, bool fix_dates, const ProgressFn& on_progress,
                     bool flush)
{
    RunResult result;
    result.destination = destination;
    if (const int code = platform_fs::make_folders(destination))
        throw _file_error(problems::Kind::folder_not_created, destination, code);

    int done = 0;
    for (const Item& item : items) {
        const Path target = destination / paths::from_qstring(item.new_name);
        try {
            // The capture time goes on the open copy; Windows sets it (and the creation time) after.
            _copy_to_new_file(item.source, target, fix_dates && item.has_date() ? &*item.taken : nullptr);
            _count_done(item, fix_dates && winfiles::IS_WINDOWS, target, result);
            _copy_companions(item, destination, result);
        } catch (const FileError& error) {
            ++result.skipped;
            result.problems << _problem_line(item, error);
        }
        if (on_progress)
            on_progress(++done);
    }
    // One flush for the whole folder, before the run says "copied": a power
    // cut soon after must not leave empty copies.
    if (flush)
        flush_copies(destination, result);
    return result;
}

namespace {

// One file to move: an item's own file, or one of its companions.
// Its temporary name is worked out again where needed, not kept: for a large
// folder a path per file is a good part of the job's memory.
struct StagedItem {
    const Item* item;
    int companion = -1; // index into item->companions; -1 for the item's own file
    bool unchanged = false; // its new name is the one it has: it stays where it is
};

const Path& _source(const StagedItem& s)
{
    return s.companion < 0 ? s.item->source : s.item->companions[size_t(s.companion)];
}

// The name the file takes, as exact text.
QString _new_name(const StagedItem& s)
{
    return s.companion < 0 ? s.item->new_name : companion_new_name(*s.item, _source(s));
}

// The name the file has between the two passes, as exact text. The item's
// number keeps the names apart; each file of an item has a tail of its own.
QString _temporary_name(const StagedItem& s, const QString& token)
{
    const Path& source = _source(s);
    const QString tail = s.companion < 0
        ? paths::extension(paths::name(source))
        : companions::tail(paths::exact_name(s.item->source), paths::exact_name(source));
    return journal::temporary_name(token, s.item->number, tail);
}

Path _temporary(const StagedItem& s, const Path& folder, const QString& token)
{
    return folder / paths::from_exact_text(_temporary_name(s, token));
}

// Dates on a renamed entry itself: a link keeps its target's dates untouched,
// wherever that file lies.
void _set_dates_in_place(const Path& target, const LocalDateTime& taken)
{
#ifdef _WIN32
    platform_fs::Status st;
    if (platform_fs::status(target, false, st) == 0 && !st.link)
        winfiles::set_file_dates(target, taken);
#else
    platform_fs::set_times_nofollow(target, taken.epoch_seconds(), long(taken.microsecond) * 1000);
#endif
}

void _count_renamed(const Item& item, bool fix_dates, const Path& target, RunResult& result)
{
    if (fix_dates && item.has_date())
        _set_dates_in_place(target, *item.taken);
    _count_done(item, false, target, result);
}

// The source as it is now: a regular file, or a link to one. What identifies
// it (from `seen` while the file is as it was when its date was read), or a
// FileError saying why it is no longer a photo to rename.
journal::Identity _check_source(const Path& source, const platform_fs::Sighting& seen)
{
    journal::Identity id;
    bool link = false;
    int code = journal::identify(source, seen, id, &link);
    platform_fs::Status named;
    if (!code && link && !(code = platform_fs::status(source, true, named)) && !named.regular)
        code = named.folder ? platform_fs::NOT_A_FILE_FOLDER : platform_fs::NOT_A_FILE_OTHER;
    if (code)
        throw _file_error(problems::Kind::not_renamed, source, code);
    return id;
}

problems::Problem _folder_line(const Path& folder, problems::Kind kind, int code = 0)
{
    return problems::folder(paths::name(folder), kind, code);
}

// Adds one file to the journal and to the files to move. A source that is no
// longer a file is left where it is, with its problem line.
bool _ready_file(StagedItem s, const QString& token, journal::Writer& writer,
                 std::vector<StagedItem>& ready, RunResult& result, int& code)
{
    const Path& source = _source(s);
    try {
        static const platform_fs::Sighting unseen;
        const journal::Identity id = _check_source(source, s.companion < 0 ? s.item->seen : unseen);
        // A name that does not change is no rename: it goes in no journal and no record.
        s.unchanged = _new_name(s) == paths::exact_name(source);
        if (!s.unchanged)
            code = writer.add(paths::exact_name(source), _temporary_name(s, token), _new_name(s), id, id.mtime,
                              id.created);
        ready.push_back(s);
        return true;
    } catch (const FileError& error) {
        result.problems << _problem_line(source, error);
        return false;
    }
}

// The journal of the plan, written before any file moves; the files to move,
// each with its temporary name, every item followed by its companions. Sources
// that are no longer files are skipped with their problem lines, an item's
// companions with it. Nothing but `code` when the journal fails.
std::vector<StagedItem> _plan_rename(const Plan& items, const Path& folder, const QString& token,
                                     const QString& earlier, RunResult& result, int& code)
{
    journal::Writer writer(folder, journal::Kind::rename, token, earlier);
    code = writer.begin();
    std::vector<StagedItem> ready;
    ready.reserve(items.size());
    for (size_t i = 0; i < items.size() && !code; ++i) {
        const Item& item = items[i];
        if (!_ready_file(StagedItem{&item, -1}, token, writer, ready, result, code)) {
            ++result.skipped;
            continue;
        }
        for (size_t c = 0; c < item.companions.size() && !code; ++c)
            _ready_file(StagedItem{&item, int(c)}, token, writer, ready, result, code);
    }
    if (!code)
        code = writer.commit();
    if (!code)
        winfiles::hide_file(folder / paths::from_qstring(journal::JOURNAL_FILENAME));
    return ready;
}

// First pass: every file to a temporary name, which frees all of the plan's
// present names. Companions move only after their item did: one that stays
// keeps its companions under their names.
std::vector<StagedItem> _stage_items(std::vector<StagedItem> ready, const Path& folder, const QString& token,
                                     RunResult& result)
{
    std::vector<StagedItem> staged;
    staged.reserve(ready.size());
    bool item_staged = false;
    for (StagedItem& s : ready) {
        const bool own = s.companion < 0;
        if (!own && !item_staged)
            continue;
        if (s.unchanged) {
            staged.push_back(s);
            item_staged = item_staged || own;
            continue;
        }
        try {
            _rename_noreplace(_source(s), _temporary(s, folder, token));
            staged.push_back(s);
            item_staged = item_staged || own;
        } catch (const FileError& error) {
            if (own) {
                ++result.skipped;
                item_staged = false;
            }
            result.problems << _problem_line(_source(s), error);
        }
        platform_fs::stop_point("staged");
    }
    return staged;
}

// Second pass for one file: its new name when `to_new_name`, else (or when
// that fails) back to its old one. A file that can take neither is reported
// under the temporary name it now has. True when it took its new name.
bool _finish_file(const StagedItem& s, bool to_new_name, const Path& folder, const QString& token,
                  std::vector<UndoEntry>& undo, RunResult& result)
{
    const Path& source = _source(s);
    const Path temporary = _temporary(s, folder, token);
    double mtime = 0.0;
    std::optional<FileError> failure;
    if (to_new_name) {
        const QString new_name = _new_name(s);
        try {
            mtime = _modification_time(temporary);
            _rename_noreplace(temporary, folder / paths::from_exact_text(new_name));
            undo.push_back(UndoEntry{new_name, paths::exact_name(source), mtime});
            return true;
        } catch (const FileError& error) {
            failure = error;
        }
    }
    try {
        _rename_noreplace(temporary, source);
    } catch (const FileError& error) {
        // Stuck under its temporary name: the record must know its old name.
        platform_fs::Status st;
        if (platform_fs::status(temporary, false, st) == 0)
            undo.push_back(UndoEntry{paths::exact_name(temporary), paths::exact_name(source), mtime});
        const FileError& why = failure ? *failure : error;
        result.problems << problems::file(paths::name(temporary), why.problem());
        return false;
    }
    if (failure)
        result.problems << _problem_line(source, *failure);
    return false;
}

// The record, then the journal goes: until the record is durable, the
// journal is the one list of the old names.
void _close_run(const Path& folder, const std::vector<UndoEntry>& undo, const QString& token,
                const QString& earlier, RunResult& result)
{
    if (!undo.empty()) {
        if (const int code = write_undo_record(folder, undo, token, earlier)) {
            result.problems << _folder_line(folder, problems::Kind::undo_record_not_written, code);
            return;
        }
        result.undo_written = true;
    }
    platform_fs::stop_point("record-written");
    if (const int code = journal::remove(folder)) {
        result.undo_written = false; // the folder now shows as interrupted, and is recovered as a whole
        result.problems << _folder_line(folder, problems::Kind::journal_not_removed, code);
    }
}

} // namespace

RunResult apply_rename_in_place(const Plan& items, const Path& folder, bool fix_dates, const ProgressFn& on_progress)
{
    RunResult result;
    result.renamed_in_place = true;
    result.destination = folder;
    const auto refuse = [&](problems::Kind reason, int code = 0) {
        RunResult refused;
        refused.renamed_in_place = true;
        refused.destination = folder;
        refused.skipped = int(items.size());
        refused.problems << _folder_line(folder, reason, code);
        return refused;
    };
    // Held to the end: recovery and a second run can tell this run is alive.
    platform_fs::FolderLock lock;
    if (lock.acquire(folder) == platform_fs::LOCK_BUSY)
        return refuse(problems::Kind::another_run);
    if (has_interrupted_run(folder))
        return refuse(problems::Kind::interrupted);
    _remove_stray_journals(folder, false);
    const QString token = _token();
    const QString earlier = _next_earlier_record(folder);
    int code = 0;
    std::vector<StagedItem> ready = _plan_rename(items, folder, token, earlier, result, code);
    if (code && has_interrupted_run(folder))
        return refuse(problems::Kind::another_run); // another run, whose lock this system does not show, got there first
    if (code)
        return refuse(problems::Kind::system_error, code);
    platform_fs::stop_point("journal-written");

    std::vector<UndoEntry> undo;
    undo.reserve(ready.size());
    int done = 0;
    bool item_renamed = false; // the companions that follow take new names only with their item
    for (const StagedItem& s : _stage_items(std::move(ready), folder, token, result)) {
        if (s.unchanged) {
            if (s.companion < 0) {
                item_renamed = true; // in order as it is; its companions follow it
                _count_done(*s.item, false, s.item->source, result);
                if (on_progress)
                    on_progress(++done);
            }
            continue;
        }
        if (s.companion >= 0) {
            if (_finish_file(s, item_renamed, folder, token, undo, result))
                ++result.companions;
            platform_fs::stop_point("renamed");
            continue;
        }
        item_renamed = _finish_file(s, true, folder, token, undo, result);
        if (item_renamed)
            _count_renamed(*s.item, fix_dates, folder / paths::from_qstring(s.item->new_name), result);
        else
            ++result.skipped;
        platform_fs::stop_point("renamed");
        if (on_progress)
            on_progress(++done);
    }
    _close_run(folder, undo, token, earlier, result);
    return result;
}

} // namespace organizer
