// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_fs.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/syscall.h>
#endif
#ifdef __APPLE__
#include <stdio.h> // renamex_np
#include <sys/attr.h> // setattrlist
// The stat fields carry other names on macOS; with these three in place the POSIX code below can
// read access, modification and change times under one spelling.
#define st_atim st_atimespec
#define st_mtim st_mtimespec
#define st_ctim st_ctimespec
#endif
#endif

namespace platform_fs {

namespace {

// Where a test wants the process halted: the name of a stop_point and which arrival there counts.
// The value "placeholder:2" gives the point "placeholder" and the count 2, so the first arrival
// passes and the second one stops.
struct StopAt {
    std::string point;
    long count = 0;
};

// Parsed once; an empty point when the variable is not set.
const StopAt& _stop_at()
{
    // A function-local static is initialised once even when several threads arrive together, so
    // later calls only return the parsed value and a change of the variable during the run goes
    // unnoticed.
    static const StopAt at = [] {
        StopAt parsed;
        const char* text = std::getenv("SORVANE_TEST_STOP");
        // The last colon divides the text, so a point's own name may hold colons. Text without a
        // colon leaves the point empty, which switches stopping off. A count that is no number is
        // read as 0, and since arrivals are counted from 1 it never matches.
        const char* colon = text ? std::strrchr(text, ':') : nullptr;
        if (colon) {
            parsed.point.assign(text, size_t(colon - text));
            parsed.count = std::strtol(colon + 1, nullptr, 10);
        }
        return parsed;
    }();
    return at;
}

} // namespace

#ifdef _WIN32

// ---- Windows

const int NOT_A_FILE_FOLDER = ERROR_DIRECTORY; // "The directory name is invalid": a folder where a file was expected
const int NOT_A_FILE_OTHER = ERROR_BAD_FILE_TYPE;

// The functions here return 0 for success, so a failure for which the system left no code must
// still become something other than 0. Call it right after the failing call: a CloseHandle in
// between may overwrite the code.
static int _last_error()
{
    const DWORD code = GetLastError();
    return code ? int(code) : int(ERROR_GEN_FAILURE);
}

// A FILETIME as seconds and nanoseconds since the Unix epoch (floored, so that
// a moment before 1970 keeps a fraction between 0 and 1).
static void _split_ticks(const FILETIME& time, std::int64_t& seconds, long& nanoseconds)
{
    // FILETIME counts steps of 100 ns from 1601; the constant is the number of those steps up to
    // 1970. The sum is made signed before the subtraction so that earlier moments come out
    // negative.
    const long long ticks = (long long)((ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime)
        - 116444736000000000LL;
    long long whole = ticks / 10000000LL;
    long long rest = ticks % 10000000LL;
    // C++ division rounds towards zero, so a negative remainder has to borrow a second. One tick
    // before 1970 gives whole 0 and rest -1, which become -1 s and 9999999 ticks, that is
    // 999999900 ns.
    if (rest < 0) {
        --whole;
        rest += 10000000LL;
    }
    seconds = whole;
    nanoseconds = long(rest) * 100;
}

std::wstring long_path(const Path& path)
{
    std::wstring text = path.native();
    std::replace(text.begin(), text.end(), L'/', L'\\');
    if (text.rfind(LR"(\\?\)", 0) == 0 || text.rfind(LR"(\\.\)", 0) == 0)
        return text;
    // The system's own reading of the path: absolute, "." and ".." resolved,
    // which the long form no longer does.
    const DWORD size = GetFullPathNameW(text.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return text;
    std::wstring full(size, L'\0');
    // The first call returned the room needed with the closing null, this one returns the length
    // without it. A length of at least size means the result no longer fits, as when the current
    // folder changed between the two calls.
    const DWORD length = GetFullPathNameW(text.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return text;
    full.resize(length);
    if (full.rfind(LR"(\\)", 0) == 0)
        return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

// Walks one folder and hands each entry except "." and ".." to visit, without descending. A visit
// that returns false ends the walk early, which counts as success; only a failure of the system
// gives another code than 0.
int list_folder(const Path& folder, const std::function<bool(Entry&&)>& visit)
{
    std::wstring pattern = long_path(folder);
    // The search takes a pattern, not a folder. A drive root already ends in a backslash and must
    // not get a second one, since the long form is not tidied by the system.
    if (pattern.empty() || pattern.back() != L'\\')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW data;
    const HANDLE h = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                      FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE) {
        const int code = _last_error();
        return code == ERROR_FILE_NOT_FOUND ? 0 : code; // an empty drive has not even "." and ".."
    }
    int code = 0;
    for (;;) {
        const std::wstring_view name(data.cFileName);
        if (name != L"." && name != L"..") {
            // Only links and junctions name something else; other reparse
            // points (cloud placeholders, deduplicated files) are what they say.
            const bool reparse = data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
            const bool link = reparse
                              && (data.dwReserved0 == IO_REPARSE_TAG_SYMLINK
                                  || data.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
            if (!visit(Entry{Path::string_type(name), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, link}))
                break;
        }
        if (!FindNextFileW(h, &data)) {
            // Running out of entries is reported as a failed call too, so the code has to be
            // looked at to tell a complete listing from one that broke off.
            const DWORD next = GetLastError();
            code = next == ERROR_NO_MORE_FILES ? 0 : (next ? int(next) : int(ERROR_GEN_FAILURE));
            break;
        }
    }
    // The search handle is closed on every way out of the loop, and a failure to close it is
    // reported only when nothing earlier went wrong.
    if (!FindClose(h) && !code)
        code = _last_error();
    return code;
}

int remove_empty_folder(const Path& folder)
{
    return RemoveDirectoryW(long_path(folder).c_str()) ? 0 : _last_error();
}

// Creates the folder and whatever is missing above it. With only a present, a\b\c fails first, the
// call for a\b succeeds, and a\b\c is then tried again. A folder that is already there counts as
// success.
int make_folders(const Path& folder)
{
    const std::wstring full = long_path(folder);
    if (CreateDirectoryW(full.c_str(), nullptr))
        return 0;
    const int code = _last_error();
    if (code == ERROR_ALREADY_EXISTS) {
        const DWORD attributes = GetFileAttributesW(full.c_str());
        // The name being taken is fine only when a folder holds it; an ordinary file in its place
        // is reported as ERROR_DIRECTORY.
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : ERROR_DIRECTORY;
    }
    const Path parent = folder.parent_path();
    // Only a missing parent is worth climbing for; other errors would come back unchanged. The two
    // tests on parent end the recursion at a root or at the start of a relative path.
    if (code != ERROR_PATH_NOT_FOUND || parent.empty() || parent == folder)
        return code;
    if (const int above = make_folders(parent))
        return above;
    // Someone else may have created the folder since the first attempt, so finding it there now is
    // accepted.
    return CreateDirectoryW(full.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS ? 0 : _last_error();
}

int status(const Path& path, bool follow, Status& out)
{
    // Without the backup flag a folder cannot be opened at all. Without the reparse flag the
    // system opens what a link names, which is just what follow asks for.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // An access of 0 asks for the entry's attributes only, so a file whose contents may not be
    // read, or which another program has open, can still be described.
    const HANDLE h = CreateFileW(long_path(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return _last_error();
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(h, &info) != 0;
    // The code is fetched before CloseHandle, which could replace it. The caller's out is touched
    // only after everything has succeeded.
    const int code = ok ? 0 : _last_error();
    CloseHandle(h);
    if (!ok)
        return code;
    out = Status{};
    // Volume serial number and file index together identify the file whatever path led to it; the
    // index arrives in two halves of 32 bits.
    out.id = FileId{info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    out.link = !follow && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    out.folder = !out.link && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    out.regular = !out.link && !out.folder;
    return 0;
}

int rename_noreplace(const Path& from, const Path& to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails when `to` exists.
    return MoveFileExW(long_path(from).c_str(), long_path(to).c_str(), 0) ? 0 : _last_error();
}

int rename_by_placeholder(const Path& from, const Path& to)
{
    return rename_noreplace(from, to);
}

// Nothing is renamed here and both paths stay unused, as one method serves everywhere on this
// platform.
int probe_rename_method(const Path& file, const Path& spare, RenameMethod& out)
{
    (void)file;
    (void)spare;
    out = RenameMethod::native; // MoveFileExW refuses a taken name on every file system
    return 0;
}

int sync_file_system(const Path& folder)
{
    // FlushFileBuffers on the volume needs administrator rights, and a folder's
    // handle flushes only the folder's own entries: flush_copy does the work.
    (void)folder;
    return 0;
}

int flush_copy(const Path& path)
{
    // GENERIC_WRITE is what FlushFileBuffers asks of the handle; the data and
    // the file's metadata reach the disk, as fsync does.
    const HANDLE h = CreateFileW(long_path(path).c_str(), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return _last_error();
    const int code = FlushFileBuffers(h) ? 0 : _last_error();
    CloseHandle(h);
    return code;
}

// The descriptors of the C library are not the system's handles here, and a
// journal reads what it keeps of a file afresh.
int stamp(const Path&, Stamp& out)
{
    out = Stamp{};
    return ERROR_CALL_NOT_IMPLEMENTED;
}

// Like stamp, it leaves an empty Stamp and a failure code, so a caller has to manage without one.
int stamp_of_open(int, Stamp& out)
{
    out = Stamp{};
    return ERROR_CALL_NOT_IMPLEMENTED;
}

// Describes the entry and reads up to max of its first bytes through one handle, so that identity,
// size, times and bytes belong to the same file even if the name changes hands meanwhile. A link
// is described as itself and gets no bytes; a folder gives NOT_A_FILE_FOLDER.
int read_head(const Path& path, std::size_t max, Head& out)
{
    const HANDLE h = CreateFileW(long_path(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return _last_error();
    BY_HANDLE_FILE_INFORMATION info;
    int code = GetFileInformationByHandle(h, &info) ? 0 : _last_error();
    if (!code) {
        out = Head{};
        out.id = FileId{info.dwVolumeSerialNumber, (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
        out.link = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        out.regular = !out.link && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
        if (!out.link && !out.regular)
            code = NOT_A_FILE_FOLDER;
        out.size = std::int64_t((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
        _split_ticks(info.ftLastWriteTime, out.mtime_sec, out.mtime_nsec);
        out.has_created = true;
        _split_ticks(info.ftCreationTime, out.created_sec, out.created_nsec);
    }
    if (!code && out.regular) {
        out.bytes.resize(max);
        DWORD got = 0;
        if (!ReadFile(h, out.bytes.data(), DWORD(max), &got, nullptr))
            code = _last_error();
        // The buffer was sized for the full max; it shrinks to what was read, so a file of 10
        // bytes yields 10 and an empty or unreadable one yields none.
        out.bytes.resize(got);
    }
    CloseHandle(h);
    return code;
}

const int FILE_TOO_LARGE = ERROR_FILE_TOO_LARGE;

// Reads a whole file, following links, unless it is larger than max. A file of exactly max bytes
// is accepted. After an error out may hold the part read so far, so its contents count only when
// the result is 0.
int read_small_file(const Path& path, std::size_t max, std::string& out)
{
    const HANDLE h = CreateFileW(long_path(path).c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return _last_error();
    out.clear();
    int code = 0;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(h, buffer, DWORD(sizeof buffer), &got, nullptr)) {
            code = _last_error();
            break;
        }
        if (got == 0)
            break;
        // Tested before appending, so out never grows past max. With max 100000 and a file of
        // 100001 bytes read in full blocks, the first 65536 are kept and the next 34465 would make
        // 100001, which ends the reading.
        if (out.size() + got > max) {
            code = FILE_TOO_LARGE;
            break;
        }
        out.append(buffer, got);
    }
    CloseHandle(h);
    return code;
}

const int LOCK_BUSY = ERROR_LOCK_VIOLATION;

namespace {

// The folder's name as the system resolves it (any spelling, drive letter or
// share of it), upper-cased, hashed into the name of a mutex: kernel object
// names take no backslashes and are limited in length.
std::wstring _lock_name(const Path& folder)
{
    // Opened without the reparse flag, so a link or junction to the folder leads to the same name,
    // and therefore to the same lock, as the folder itself.
    const HANDLE dir = CreateFileW(long_path(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (dir == INVALID_HANDLE_VALUE)
        return {};
    std::wstring name(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(dir, name.data(), DWORD(name.size()), FILE_NAME_NORMALIZED);
    CloseHandle(dir);
    // A result as long as the buffer or longer means the name did not fit. The empty text returned
    // then tells acquire that no lock can be formed.
    if (n == 0 || n >= name.size())
        return {};
    name.resize(n);
    CharUpperBuffW(name.data(), DWORD(name.size()));
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const wchar_t c : name) {
        hash ^= std::uint64_t(c);
        hash *= 1099511628211ull;
    }
    std::wstring text = L"Global\\SorvaneFolder-";
    // Writes the 64 bits as 16 hexadecimal digits, highest first: shift 60 takes the top four
    // bits, shift 0 the lowest. The fixed width keeps the names equally long.
    for (int shift = 60; shift >= 0; shift -= 4)
        text += L"0123456789abcdef"[(hash >> shift) & 0xf];
    return text;
}

} // namespace

// A mutex belongs to the thread that obtained it, so the object has to be destroyed on the thread
// that called acquire; ReleaseMutex fails on another one.
FolderLock::~FolderLock()
{
    if (m_mutex) {
        ReleaseMutex(m_mutex);
        CloseHandle(m_mutex);
    }
}

// Tries for the folder's lock without waiting. LOCK_BUSY means another holder has it; 0 means go
// ahead, which includes the cases where no lock could be made. An object that already holds a lock
// returns at once, whatever folder is given.
int FolderLock::acquire(const Path& folder)
{
    if (m_mutex)
        return 0;
    const std::wstring name = _lock_name(folder);
    if (name.empty())
        return 0; // no lock to be had: the journal alone stands for a run, as before
    // Creating a name that exists opens the existing mutex, which is how two processes meet. FALSE
    // leaves ownership to the wait below, because asking for it here would tell nothing when the
    // mutex already existed.
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
    if (!mutex)
        return 0;
    // An abandoned mutex is one whose process died mid-run: the run is over.
    const DWORD waited = WaitForSingleObject(mutex, 0);
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        m_mutex = mutex;
        return 0;
    }
    CloseHandle(mutex);
    return waited == WAIT_TIMEOUT ? LOCK_BUSY : _last_error();
}

int replace_file(const Path& from, const Path& to)
{
    // An earlier hidden file would refuse the replacement.
    SetFileAttributesW(long_path(to).c_str(), FILE_ATTRIBUTE_NORMAL);
    return MoveFileExW(long_path(from).c_str(), long_path(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0
                                                                                                    : _last_error();
}

int remove_file(const Path& path)
{
    // DeleteFileW refuses a file marked read-only, so the attributes are cleared first. A failure
    // here is passed over, since the deletion reports its own.
    SetFileAttributesW(long_path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(long_path(path).c_str()) ? 0 : _last_error();
}

// The entry itself (never what a link names) gets `time` as its creation
// time, its access and modification time, or both: a null pointer leaves one.
static int _set_file_time(const Path& path, std::int64_t seconds, long nanoseconds, bool creation, bool access_write)
{
    constexpr long long UNIX_EPOCH_TICKS = 116444736000000000LL;
    // The reverse of _split_ticks: 1 s and 500000000 ns add 10000000 and 5000000 ticks to the 1970
    // value. Anything finer than 100 ns is dropped, and moments before 1601 cannot be expressed
    // and are refused below.
    const long long ticks = UNIX_EPOCH_TICKS + seconds * 10000000LL + nanoseconds / 100;
    if (ticks < 0)
        return ERROR_INVALID_PARAMETER;
    FILETIME time{DWORD(ticks & 0xFFFFFFFFLL), DWORD(ticks >> 32)};
    const HANDLE h = CreateFileW(long_path(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return _last_error();
    const FILETIME* both = access_write ? &time : nullptr;
    const bool ok = SetFileTime(h, creation ? &time : nullptr, both, both) != 0;
    const int code = ok ? 0 : _last_error();
    CloseHandle(h);
    return code;
}

int set_times_nofollow(const Path& path, std::int64_t seconds, long nanoseconds)
{
    return _set_file_time(path, seconds, nanoseconds, false, true);
}

int set_creation_time_nofollow(const Path& path, std::int64_t seconds, long nanoseconds)
{
    return _set_file_time(path, seconds, nanoseconds, true, false);
}

int sync_folder(const Path& folder)
{
    // NTFS keeps its folder changes in its own log; MoveFileExW's write-through
    // and FlushFileBuffers on each file are what Windows offers here.
    (void)folder;
    return 0;
}

// A file that never reached finish is incomplete and is removed. The handle goes first, as it was
// opened without sharing and would block the deletion.
NewFile::~NewFile()
{
    if (m_handle) {
        CloseHandle(m_handle);
        DeleteFileW(long_path(m_path).c_str());
    }
}

// CREATE_NEW fails on a taken name instead of opening it. Path and handle are stored only after
// success, so the destructor cannot delete a file that somebody else had under that name.
int NewFile::create(const Path& path)
{
    const HANDLE h = CreateFileW(long_path(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return m_error = _last_error();
    m_path = path;
    m_handle = h;
    return 0;
}

// Writes everything or fails. The first error stays in m_error, which turns later writes into
// no-ops that return it again, so a caller may write several pieces and check once at finish.
int NewFile::write(const char* data, std::size_t size)
{
    while (!m_error && size > 0) {
        // WriteFile takes a 32-bit count, so larger data goes out in pieces of at most 1 GiB.
        const DWORD chunk = DWORD(size > (1u << 30) ? (1u << 30) : size);
        DWORD written = 0;
        if (!WriteFile(m_handle, data, chunk, &written, nullptr) || written == 0)
            m_error = _last_error();
        data += written;
        size -= written;
    }
    return m_error;
}

// Flushes, closes, and keeps the file only if every step since create succeeded. It needs a
// created file and ends its life: the cleared handle tells the destructor that nothing is left to
// undo.
int NewFile::finish()
{
    if (!m_error && !FlushFileBuffers(m_handle))
        m_error = _last_error();
    if (!CloseHandle(m_handle) && !m_error)
        m_error = _last_error();
    m_handle = nullptr;
    if (m_error)
        DeleteFileW(long_path(m_path).c_str());
    return m_error;
}

void stop_point(const char* point)
{
    // Windows cannot stop a process from outside as SIGSTOP does: the process
    // says so on its standard error and waits there to be terminated.
    const StopAt& at = _stop_at();
    if (at.point.empty() || at.point != point)
        return;
    static std::atomic<long> seen{0};
    // Only arrivals at the chosen point are counted, across all threads. Arrivals before and after
    // the wanted one pass through.
    if (++seen != at.count)
        return;
    static const char STOPPED[] = "sorvane-test-stopped\n";
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    if (err != INVALID_HANDLE_VALUE && err != nullptr)
        WriteFile(err, STOPPED, DWORD(sizeof STOPPED - 1), &written, nullptr);
    for (;;)
        Sleep(INFINITE);
}

#else

// ---- Linux, macOS and other POSIX systems

const int NOT_A_FILE_FOLDER = EISDIR;
// Stands for what is neither file, folder nor link, such as a fifo or a device; read_head returns
// it.
const int NOT_A_FILE_OTHER = EINVAL;

// Keeps a failure from being taken for success when errno is 0. It has to be read before another
// call can change errno.
static int _errno_or_io()
{
    return errno ? errno : EIO;
}

// With follow a link is resolved and link stays false; without it the link itself is described.
// Device and inode number together identify the file. On failure out keeps its old contents.
int status(const Path& path, bool follow, Status& out)
{
    struct stat st;
    if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
        return _errno_or_io();
    out = Status{};
    out.id = FileId{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
    out.regular = S_ISREG(st.st_mode);
    out.folder = S_ISDIR(st.st_mode);
    out.link = S_ISLNK(st.st_mode);
    return 0;
}

// The system's own no-replace rename; EINVAL, ENOSYS or ENOTSUP where the file
// system (or the kernel) does not offer it.
static int _native_noreplace(const Path& from, const Path& to)
{
#if defined(__linux__) && defined(SYS_renameat2)
    // Given as a number so that the call builds where the C library's headers lack the constant.
    constexpr unsigned NOREPLACE = 1; // RENAME_NOREPLACE
    return ::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), NOREPLACE) == 0 ? 0
                                                                                                   : _errno_or_io();
#elif defined(__APPLE__) && defined(RENAME_EXCL)
    return ::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0 ? 0 : _errno_or_io();
#else
    (void)from;
    (void)to;
    return ENOSYS;
#endif
}

// Separates "this way does not exist here", which sends the caller on to the next method, from
// real failures such as a taken name, which must be returned at once.
static bool _not_offered(int code)
{
    return code == EINVAL || code == ENOSYS || code == ENOTSUP || code == EOPNOTSUPP;
}

// The test switch that forces the last resort; read once.
static bool _forced_placeholder()
{
    static const bool forced = std::getenv("SORVANE_TEST_PLACEHOLDER") != nullptr;
    return forced;
}

// Tries the methods from strongest to weakest: the system's own no-replace rename, then link and
// unlink, then the placeholder. It moves on only when a method is not offered, and used names the
// last one tried, even when that one failed.
static int _rename_noreplace(const Path& from, const Path& to, RenameMethod& used)
{
    used = RenameMethod::placeholder;
    if (_forced_placeholder())
        return rename_by_placeholder(from, to);
    used = RenameMethod::native;
    const int code = _native_noreplace(from, to);
    if (!_not_offered(code))
        return code;
    // A hard link under the new name fails on a taken name just as atomically;
    // dropping the old name then completes the move. linkat without flags links
    // a symbolic link itself, not what it names.
    used = RenameMethod::link;
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) != 0) {
        const int link_code = _errno_or_io();
        // EPERM is the usual answer of a file system without hard links, and EMLINK says the file
        // has no room for another one. Neither says anything about the new name, so the
        // placeholder may still work.
        if (link_code == EPERM || _not_offered(link_code) || link_code == EMLINK) {
            used = RenameMethod::placeholder;
            return rename_by_placeholder(from, to);
        }
        return link_code;
    }
    if (::unlink(from.c_str()) != 0) {
        // The old name could not be dropped, so the new one is taken back; otherwise the file
        // would remain under both. The code is saved first because the second unlink may change
        // errno.
        const int unlink_code = _errno_or_io();
        ::unlink(to.c_str());
        return unlink_code;
    }
    return 0;
}

int rename_noreplace(const Path& from, const Path& to)
{
    RenameMethod used;
    return _rename_noreplace(from, to, used);
}

// Finds the method by really moving the file to spare and back. When the way back fails, its code
// is returned and the file is left under the spare name.
int probe_rename_method(const Path& file, const Path& spare, RenameMethod& out)
{
    if (const int code = _rename_noreplace(file, spare, out))
        return code;
    RenameMethod back;
    return _rename_noreplace(spare, file, back);
}

// Claims the new name with an empty file, then renames over it. O_EXCL makes the claim fail with
// EEXIST if the name is taken, so an existing file is not replaced by a plain rename, which would
// overwrite without asking.
int rename_by_placeholder(const Path& from, const Path& to)
{
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return _errno_or_io();
    struct stat ours;
    // The identity of the new entry is noted while the descriptor still proves which file it is;
    // the clean-up after a failed rename relies on it.
    const bool known = ::fstat(fd, &ours) == 0;
    ::close(fd);
    if (!known)
        return _errno_or_io(); // cannot tell it is ours any more: left alone
    stop_point("placeholder");
    struct stat source;
    const bool timed = ::lstat(from.c_str(), &source) == 0 && !S_ISLNK(source.st_mode);
    if (::rename(from.c_str(), to.c_str()) == 0) {
        // Some drivers (fusefat) keep the replaced entry's times, which are
        // the placeholder's: the file gets its own back.
        struct stat moved;
        if (timed && ::lstat(to.c_str(), &moved) == 0
            && (moved.st_mtim.tv_sec != source.st_mtim.tv_sec || moved.st_mtim.tv_nsec != source.st_mtim.tv_nsec)) {
            const struct timespec times[2] = {source.st_atim, source.st_mtim};
            ::utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW);
        }
        return 0;
    }
    const int code = _errno_or_io();
    struct stat there;
    // The placeholder is removed only if device and inode still match. Another program may have
    // put its own file under the name in the meantime, and that one must stay.
    if (::lstat(to.c_str(), &there) == 0 && there.st_dev == ours.st_dev && there.st_ino == ours.st_ino)
        ::unlink(to.c_str());
    return code;
}

int replace_file(const Path& from, const Path& to)
{
    // rename swaps the new file in as one step, so a reader sees either the old or the new one.
    // The change of name is sure to be on disk only after the folder has been synced.
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : _errno_or_io();
}

int remove_file(const Path& path)
{
    return ::unlink(path.c_str()) == 0 ? 0 : _errno_or_io();
}

int set_times_nofollow(const Path& path, std::int64_t seconds, long nanoseconds)
{
    // The first element is the access time, the second the modification time; both get the same
    // moment. The flag makes a link receive it rather than the file it names.
    const struct timespec times[2] = {{time_t(seconds), nanoseconds}, {time_t(seconds), nanoseconds}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : _errno_or_io();
}

int set_creation_time_nofollow(const Path& path, std::int64_t seconds, long nanoseconds)
{
#ifdef __APPLE__
    // The list is zeroed and asks for one attribute, so the buffer holds a single timespec and
    // nothing else is changed.
    struct attrlist list {};
    list.bitmapcount = ATTR_BIT_MAP_COUNT;
    list.commonattr = ATTR_CMN_CRTIME;
    struct timespec created{time_t(seconds), nanoseconds};
    return ::setattrlist(path.c_str(), &list, &created, sizeof created, FSOPT_NOFOLLOW) == 0 ? 0 : _errno_or_io();
#else
    (void)path;
    (void)seconds;
    (void)nanoseconds;
    return ENOTSUP; // Linux keeps a birth time but offers no way to set it
#endif
}

// Nothing is done per file here; on these systems sync_file_system writes out the copies together,
// while on Windows the division of work is the other way round.
int flush_copy(const Path& path)
{
    (void)path;
    return 0;
}

int list_folder(const Path& folder, const std::function<bool(Entry&&)>& visit)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return _errno_or_io();
    int code = 0;
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart.
        // It is cleared before each call because visit or fstatat may have left a value in it.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            code = errno;
            break;
        }
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        Entry listed{Path::string_type(name), entry->d_type == DT_DIR, entry->d_type == DT_LNK};
        // Some file systems do not fill in the type. Only then is a status call spent on the
        // entry, relative to the open folder and without following links; if it fails, the listing
        // ends with its code.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                code = _errno_or_io();
                break;
            }
            listed.folder = S_ISDIR(st.st_mode);
            listed.link = S_ISLNK(st.st_mode);
        }
        if (!visit(std::move(listed)))
            break;
    }
    if (::closedir(dir) != 0 && !code)
        code = _errno_or_io();
    return code;
}

int remove_empty_folder(const Path& folder)
{
    return ::rmdir(folder.c_str()) == 0 ? 0 : _errno_or_io();
}

int make_folders(const Path& folder)
{
    if (::mkdir(folder.c_str(), 0777) == 0)
        return 0;
    const int code = _errno_or_io();
    if (code == EEXIST) {
        struct stat st;
        return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    }
    const Path parent = folder.parent_path();
    if (code != ENOENT || parent.empty() || parent == folder)
        return code;
    // The parents come first, each by the same routine, and the first failure among them is
    // returned as it stands.
    if (const int above = make_folders(parent))
        return above;
    return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST ? 0 : _errno_or_io();
}

// A new, renamed or deleted name lives in the folder, not in the file, so fsync on the file alone
// need not save it. This flushes the folder's entries.
int sync_folder(const Path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return _errno_or_io();
    const int code = ::fsync(fd) == 0 ? 0 : _errno_or_io();
    ::close(fd);
    return code;
}

int sync_file_system(const Path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return _errno_or_io();
#ifdef __linux__
    // syncfs limits the flush to the file system that holds the folder. Elsewhere sync covers all
    // of them but returns nothing, so the fsync after it supplies a code.
    const int code = ::syncfs(fd) == 0 ? 0 : _errno_or_io();
#else
    ::sync();
    const int code = ::fsync(fd) == 0 ? 0 : _errno_or_io();
#endif
    ::close(fd);
    return code;
}

// A link's own status and the text it holds.
static int _read_link_head(const Path& path, std::size_t max, Head& out, struct stat& st)
{
    if (::lstat(path.c_str(), &st) != 0)
        return _errno_or_io();
    out.link = S_ISLNK(st.st_mode);
    out.regular = S_ISREG(st.st_mode);
    if (!out.link) // changed since the open: no more a link
        return EAGAIN;
    out.bytes.resize(max);
    // readlink adds no closing null and silently cuts a text longer than max; the returned length
    // is what sizes bytes.
    const ssize_t n = ::readlink(path.c_str(), out.bytes.data(), max);
    if (n < 0)
        return _errno_or_io();
    out.bytes.resize(size_t(n));
    return 0;
}

// Both stamp functions fill their result here, so a stamp by path and one by descriptor can be
// compared field by field. known is true for regular files only, though the other fields are
// filled for any entry.
static void _stamp_from(const struct stat& st, Stamp& out)
{
    out = Stamp{};
    out.known = S_ISREG(st.st_mode);
    out.id = FileId{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
    out.size = std::int64_t(st.st_size);
    out.mtime_sec = std::int64_t(st.st_mtim.tv_sec);
    out.mtime_nsec = std::int32_t(st.st_mtim.tv_nsec);
    out.ctime_sec = std::int64_t(st.st_ctim.tv_sec);
    out.ctime_nsec = std::int32_t(st.st_ctim.tv_nsec);
#ifdef __APPLE__
    out.has_created = true;
    out.created_sec = std::int64_t(st.st_birthtimespec.tv_sec);
    out.created_nsec = std::int32_t(st.st_birthtimespec.tv_nsec);
#endif
}

// Uses lstat, so a link under the name yields a stamp that is not known instead of the stamp of
// its target. A return of 0 therefore does not by itself mean known.
int stamp(const Path& path, Stamp& out)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        out = Stamp{};
        return _errno_or_io();
    }
    _stamp_from(st, out);
    return 0;
}

int stamp_of_open(int fd, Stamp& out)
{
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        out = Stamp{};
        return _errno_or_io();
    }
    _stamp_from(st, out);
    return 0;
}

// Describes a file and reads up to max of its first bytes, going one of three ways: a regular file
// is read through its descriptor, a link gives its own text as bytes, and an unreadable file gives
// its status with no bytes. Folders and special files are errors. All successful ways fill st,
// from which the common end takes identity, size and times.
int read_head(const Path& path, std::size_t max, Head& out)
{
    out = Head{};
    struct stat st;
    // Opened first, never through a link (one call fewer for every photo);
    // O_NONBLOCK: a fifo under the name never blocks.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        // Unreadable, yet it can be renamed: known by its status alone.
        if (::lstat(path.c_str(), &st) != 0)
            return _errno_or_io();
        out.link = S_ISLNK(st.st_mode);
        out.regular = S_ISREG(st.st_mode);
        if (!out.link && !out.regular)
            return S_ISDIR(st.st_mode) ? NOT_A_FILE_FOLDER : NOT_A_FILE_OTHER;
    } else if (fd < 0) {
        // With O_NOFOLLOW a link makes open fail, with ELOOP on Linux and macOS and EMLINK on some
        // other systems. Only these two lead to the link's text; a missing file, for instance,
        // returns its own code.
        if (errno != ELOOP && errno != EMLINK)
            return _errno_or_io();
        if (const int code = _read_link_head(path, max, out, st))
            return code;
    } else {
        int code = ::fstat(fd, &st) != 0 ? _errno_or_io()
            : S_ISREG(st.st_mode)        ? 0
            : S_ISDIR(st.st_mode)        ? NOT_A_FILE_FOLDER
                                         : NOT_A_FILE_OTHER;
        out.regular = code == 0;
        out.bytes.resize(max);
        size_t got = 0;
        // A read may deliver less than asked or be interrupted by a signal, so it repeats until
        // max is reached or the file ends. Type errors found above skip the loop but still reach
        // the close.
        while (!code && got < max) {
            const ssize_t n = ::read(fd, out.bytes.data() + got, max - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                code = _errno_or_io();
            if (n <= 0)
                break;
            got += size_t(n);
        }
        ::close(fd);
        if (code)
            return code;
        out.bytes.resize(got);
    }
    out.id = FileId{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
    out.size = std::int64_t(st.st_size);
    out.mtime_sec = std::int64_t(st.st_mtim.tv_sec);
    out.mtime_nsec = long(st.st_mtim.tv_nsec);
#ifdef __APPLE__
    out.has_created = true;
    out.created_sec = std::int64_t(st.st_birthtimespec.tv_sec);
    out.created_nsec = long(st.st_birthtimespec.tv_nsec);
#endif
    return 0;
}

const int FILE_TOO_LARGE = EFBIG;

int read_small_file(const Path& path, std::size_t max, std::string& out)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return _errno_or_io();
    out.clear();
    int code = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            code = _errno_or_io();
        if (n <= 0)
            break;
        // The same limit as on Windows: exactly max bytes pass, one more fails, and the excess
        // block is never appended.
        if (out.size() + size_t(n) > max) {
            code = FILE_TOO_LARGE;
            break;
        }
        out.append(buffer, size_t(n));
    }
    ::close(fd);
    return code;
}

const int LOCK_BUSY = EWOULDBLOCK;

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // the lock goes with the descriptor
}

// The folder itself is opened and locked, so no lock file is left behind. LOCK_BUSY is returned
// when another holder has it. A repeated call on the same object keeps its descriptor and simply
// asks again.
int FolderLock::acquire(const Path& folder)
{
    if (m_fd < 0)
        m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return _errno_or_io();
    // flock, not fcntl: it belongs to this descriptor, not to the process, so
    // that two calls in one process see each other, and it dies with the process.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return 0;
    // ENOLCK, EINVAL and ENOSYS mean the file system cannot lock, which counts as permission to go
    // on without one; the descriptor is then kept until destruction. Other failures close it, so
    // that a later call starts afresh.
    const int code = errno == EWOULDBLOCK ? LOCK_BUSY : errno == ENOLCK || errno == EINVAL || errno == ENOSYS ? 0
                                                                                                       : _errno_or_io();
    if (code) {
        ::close(m_fd);
        m_fd = -1;
    }
    return code;
}

// Removes a file that was created but never finished, so an early return or exception leaves no
// partial file behind.
NewFile::~NewFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
}

// O_EXCL refuses a taken name, even one held by a dangling link. m_path is set only when the file
// is ours, and m_fd stays negative after a failure, so the destructor then deletes nothing.
int NewFile::create(const Path& path)
{
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return m_error = _errno_or_io();
    m_path = path;
    return 0;
}

int NewFile::write(const char* data, std::size_t size)
{
    while (!m_error && size > 0) {
        const ssize_t n = ::write(m_fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that accepts no bytes sets no errno and would otherwise repeat for ever, so
            // it is turned into an input/output error.
            m_error = n < 0 ? _errno_or_io() : EIO;
            break;
        }
        data += n;
        size -= size_t(n);
    }
    return m_error;
}

// fsync comes before close because some errors of delayed writing show up only there. The first
// error wins, the descriptor is given up in every case, and a file with any error is deleted.
int NewFile::finish()
{
    if (!m_error && ::fsync(m_fd) != 0)
        m_error = _errno_or_io();
    if (::close(m_fd) != 0 && !m_error)
        m_error = _errno_or_io();
    m_fd = -1;
    if (m_error)
        ::unlink(m_path.c_str());
    return m_error;
}

void stop_point(const char* point)
{
    const StopAt& at = _stop_at();
    if (at.point.empty() || at.point != point)
        return;
    static std::atomic<long> seen{0};
    // SIGSTOP cannot be caught or ignored, so the process halts exactly here, where a test may
    // kill it or let it continue; after a continue the function returns normally.
    if (++seen == at.count)
        ::raise(SIGSTOP);
}

#endif

} // namespace platform_fs

namespace platform_fs {

#ifdef _WIN32
// Reduces the many system codes to the few kinds told apart here. It expects the code of a
// failure: 0 has no case of its own and would come out as other. LOCK_BUSY is
// ERROR_LOCK_VIOLATION, so a held folder lock reads as in_use.
Fault fault_of(int code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Fault::disk_full;
    case ERROR_WRITE_PROTECT:
        return Fault::read_only;
    case ERROR_ACCESS_DENIED:
        return Fault::no_permission;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return Fault::in_use;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return Fault::gone;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return Fault::name_taken;
    default:
        return Fault::other;
    }
}
#else
// The same reduction for errno values. EACCES and EPERM are kept apart here: the first is a matter
// of permissions, the second maps to locked, a kind the Windows version does not return.
Fault fault_of(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return Fault::disk_full;
    case EROFS:
        return Fault::read_only;
    case EACCES:
        return Fault::no_permission;
    case EPERM: // what an immutable or append-only file answers to a rename
        return Fault::locked;
    case EBUSY:
    case ETXTBSY:
        return Fault::in_use;
    case ENOENT:
        return Fault::gone;
    case EEXIST:
        return Fault::name_taken;
    default:
        return Fault::other;
    }
}
#endif

} // namespace platform_fs
