// Carrying a plan out: copying into a folder or renaming in place, and the
// file operations beneath both, none of which ever replaces an existing file.

#include "config.h"
#include "organizer.h"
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

static QString _quoted(const Path& path)
{
    return QLatin1Char('"') + paths::to_qstring(path) + QLatin1Char('"');
}

static QString _rename_what(const Path& from, const Path& to)
{
    return QStringLiteral("Could not rename %1 to %2").arg(_quoted(from), _quoted(to));
}

#ifdef _WIN32

// ---- Windows

void _rename_noreplace(const Path& from, const Path& to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
    if (!MoveFileExW(from.c_str(), to.c_str(), 0))
        throw _file_error(_rename_what(from, to), int(GetLastError()));
}

void _copy_to_new_file(const Path& from, const Path& to)
{
    // bFailIfExists: the copy never replaces; CopyFileW also carries the
    // attributes and the modification time over.
    if (CopyFileW(from.c_str(), to.c_str(), TRUE))
        return;
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS)
        DeleteFileW(to.c_str()); // the target did not exist before: any part of it is ours
    throw _file_error(QStringLiteral("Could not copy %1 to %2").arg(_quoted(from), _quoted(to)), int(code));
}

static constexpr long long UNIX_EPOCH_TICKS = 116444736000000000LL;

double _modification_time(const Path& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        throw _file_error(QStringLiteral("Could not read the modification time of %1").arg(_quoted(path)),
                          int(GetLastError()));
    const long long ticks =
        (long long)((ULONGLONG(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime);
    return double(ticks - UNIX_EPOCH_TICKS) / 1e7;
}

void _set_access_and_modification_time(const Path& path, double seconds)
{
    const QString what = QStringLiteral("Could not set the times of %1").arg(_quoted(path));
    const double ticks = std::round(seconds * 1e7) + double(UNIX_EPOCH_TICKS);
    if (!(ticks >= 0.0 && ticks < 9.2e18))
        throw _file_error(what, ERROR_INVALID_PARAMETER);
    const ULONGLONG t = ULONGLONG(ticks);
    FILETIME time{DWORD(t & 0xFFFFFFFFULL), DWORD(t >> 32)};
    HANDLE h = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw _file_error(what, int(GetLastError()));
    const bool ok = SetFileTime(h, nullptr, &time, &time);
    const DWORD code = GetLastError();
    CloseHandle(h);
    if (!ok)
        throw _file_error(what, int(code));
}

#else

// ---- Linux and other POSIX systems

static int _renameat2_noreplace(const char* from, const char* to)
{
#if defined(__linux__) && defined(SYS_renameat2)
    constexpr unsigned NOREPLACE = 1; // RENAME_NOREPLACE
    return int(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, NOREPLACE));
#else
    (void)from;
    (void)to;
    errno = ENOSYS;
    return -1;
#endif
}

void _rename_noreplace(const Path& from, const Path& to)
{
    if (_renameat2_noreplace(from.c_str(), to.c_str()) == 0)
        return;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        throw _file_error(_rename_what(from, to), errno);
    // A file system that refuses the flag: a hard link under the new name is
    // just as atomic about a taken name (it fails with EEXIST), and dropping the
    // old name afterwards completes the move.
    if (::link(from.c_str(), to.c_str()) != 0)
        throw _file_error(_rename_what(from, to), errno);
    if (::unlink(from.c_str()) != 0) {
        const int code = errno;
        ::unlink(to.c_str());
        throw _file_error(_rename_what(from, to), code);
    }
}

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

// Contents, permission bits and times from `in` into the new file `out`; 0 or an errno.
static int _fill_new_file(int in, const struct stat& st, int out)
{
    if (!_copy_contents(in, out))
        return errno ? errno : EIO;
    if (::fchmod(out, st.st_mode & 07777) != 0)
        return errno;
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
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
static int _open_source(const Path& from, struct stat& st, const QString& what)
{
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw _file_error(what, errno);
    const int code = ::fstat(in, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (code != 0) {
        ::close(in);
        throw _file_error(what, code);
    }
    return in;
}

void _copy_to_new_file(const Path& from, const Path& to)
{
    const QString what = QStringLiteral("Could not copy %1 to %2").arg(_quoted(from), _quoted(to));
    struct stat st;
    const int in = _open_source(from, st, what);
    // O_EXCL: the target is created here or the copy fails; nothing is replaced.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    struct stat ours;
    if (out < 0 || ::fstat(out, &ours) != 0) {
        const int code = errno;
        if (out >= 0)
            ::close(out); // cannot tell it is ours any more: left alone
        ::close(in);
        throw _file_error(what, code);
    }
    int code = _fill_new_file(in, st, out);
    ::close(in);
    if (::close(out) != 0 && code == 0)
        code = errno;
    if (code != 0) {
        _remove_own_file(to, ours); // a part-way copy would pass for a good photo
        throw _file_error(what, code);
    }
}

double _modification_time(const Path& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        throw _file_error(QStringLiteral("Could not read the modification time of %1").arg(_quoted(path)), errno);
    return double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
}

void _set_access_and_modification_time(const Path& path, double seconds)
{
    const QString what = QStringLiteral("Could not set the times of %1").arg(_quoted(path));
    const double whole = std::floor(seconds);
    // Beyond what time_t holds (a record edited by hand): refused, not wrapped.
    if (!(std::fabs(whole) < 9.0e15))
        throw _file_error(what, EOVERFLOW);
    long nanoseconds = std::lround((seconds - whole) * 1e9);
    time_t sec = time_t(whole);
    if (nanoseconds >= 1000000000L) {
        ++sec;
        nanoseconds -= 1000000000L;
    }
    const struct timespec times[2] = {{sec, nanoseconds}, {sec, nanoseconds}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        throw _file_error(what, errno);
}

#endif

// ---- choosing the copy folder

Path unique_folder(const Path& parent, const QString& name)
{
    const auto taken = [](const Path& p) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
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

static QString _problem_line(const Item& item, const FileError& error)
{
    return paths::name(item.source) + QStringLiteral(": ") + error.error_text();
}

static void _count_done(const Item& item, bool fix_dates, const Path& result_file, RunResult& result)
{
    if (fix_dates && item.has_date())
        winfiles::set_file_dates(result_file, *item.taken);
    ++result.processed;
    if (!item.has_date())
        ++result.without_dates;
}

RunResult apply_copy(const Plan& items, const Path& destination, bool fix_dates, const ProgressFn& on_progress)
{
    RunResult result;
    result.destination = destination;
    std::error_code ec;
    std::filesystem::create_directories(destination, ec);
    if (!ec && !std::filesystem::is_directory(destination, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (ec)
        throw _file_error(QStringLiteral("Could not create the folder %1").arg(_quoted(destination)), ec.value());

    int done = 0;
    for (const Item& item : items) {
        const Path target = destination / paths::from_qstring(item.new_name);
        try {
            _copy_to_new_file(item.source, target);
            _count_done(item, fix_dates, target, result);
        } catch (const FileError& error) {
            ++result.skipped;
            result.problems << _problem_line(item, error);
        }
        if (on_progress)
            on_progress(++done);
    }
    return result;
}

namespace {

struct StagedItem {
    const Item* item;
    Path temporary;
};

// First pass: every item to a temporary name, which frees all of the plan's present names.
std::vector<StagedItem> _stage_items(const Plan& items, const Path& folder, const QString& token, RunResult& result)
{
    std::vector<StagedItem> staged;
    staged.reserve(items.size());
    for (const Item& item : items) {
        const QString temporary_name = QStringLiteral("__sorvane_") + token + QLatin1Char('_') + _number4(item.number)
            + paths::extension(paths::name(item.source));
        const Path temporary = folder / paths::from_qstring(temporary_name);
        try {
            _rename_noreplace(item.source, temporary);
            staged.push_back(StagedItem{&item, temporary});
        } catch (const FileError& error) {
            ++result.skipped;
            result.problems << _problem_line(item, error);
        }
    }
    return staged;
}

// Second pass for one item: its new name, or back to the old one.
void _finish_item(const StagedItem& s, const Path& folder, bool fix_dates, std::vector<UndoEntry>& undo,
                  RunResult& result)
{
    const Item& item = *s.item;
    const Path target = folder / paths::from_qstring(item.new_name);
    double mtime = 0.0;
    try {
        mtime = _modification_time(s.temporary);
        _rename_noreplace(s.temporary, target);
        undo.push_back(UndoEntry{item.new_name, paths::name(item.source), mtime});
        _count_done(item, fix_dates, target, result);
    } catch (const FileError& error) {
        try {
            _rename_noreplace(s.temporary, item.source);
        } catch (const FileError&) {
            // Stuck under its temporary name: the record must know its old name.
            std::error_code ec;
            if (std::filesystem::exists(std::filesystem::symlink_status(s.temporary, ec)))
                undo.push_back(UndoEntry{paths::name(s.temporary), paths::name(item.source), mtime});
        }
        ++result.skipped;
        result.problems << _problem_line(item, error);
    }
}

} // namespace

RunResult apply_rename_in_place(const Plan& items, const Path& folder, bool fix_dates, const ProgressFn& on_progress)
{
    RunResult result;
    result.renamed_in_place = true;
    result.destination = folder;
    const QString token = _token();
    std::vector<UndoEntry> undo;
    int done = 0;
    for (const StagedItem& s : _stage_items(items, folder, token, result)) {
        _finish_item(s, folder, fix_dates, undo, result);
        if (on_progress)
            on_progress(++done);
    }
    if (!undo.empty())
        result.undo_written = write_undo_record(folder, undo);
    return result;
}

} // namespace organizer
