// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-system calls whose safe form differs between systems: a rename that
// never replaces, flushing a file and a folder to the disk, a file's identity
// (device and inode), its kind without following a link, and setting times on
// the entry itself. No Qt here; errors come back as the system's own code
// (errno, or GetLastError on Windows), 0 meaning success.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform_fs {

using Path = std::filesystem::path;

// Which file an entry is: the same pair means the same file, whatever the name
// or link that reached it.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
};

struct Status {
    FileId id;
    bool regular = false; // a regular file (after following, when asked to follow)
    bool folder = false;
    bool link = false;    // the entry itself is a symbolic link (never when following)
};

// The entry's status; `follow` follows a symbolic link to what it names.
int status(const Path& path, bool follow, Status& out);
// Error codes for "this is not a regular file": a folder, or something else.
extern const int NOT_A_FILE_FOLDER;
extern const int NOT_A_FILE_OTHER;

// Renames `from` to `to` in one step and fails with EEXIST (ERROR_ALREADY_EXISTS)
// when `to` is taken. Linux renameat2(RENAME_NOREPLACE), macOS
// renamex_np(RENAME_EXCL), Windows MoveFileExW without the replace flag. Where the
// file system refuses that, a hard link under the new name, then the old name
// dropped; where it has no hard links either, rename_by_placeholder.
int rename_noreplace(const Path& from, const Path& to);
// The last resort: reserves `to` by creating an empty file there exclusively,
// then renames over that file, which this call made itself; so nothing that
// another program or an earlier run put there is ever replaced.
int rename_by_placeholder(const Path& from, const Path& to);
// How rename_noreplace moves files on a file system: which of its three ways.
enum class RenameMethod { native, link, placeholder };
// Finds the way by moving `file` (one of this program's own) to `spare` and
// back. With SORVANE_TEST_PLACEHOLDER set in the environment, every
// no-replace rename takes the placeholder way (a test switch).
int probe_rename_method(const Path& file, const Path& spare, RenameMethod& out);
// Renames `from` over `to` (a file this program owns, such as its record).
int replace_file(const Path& from, const Path& to);
int remove_file(const Path& path);

// Sets access and modification time of the entry itself, never of what a link
// names.
int set_times_nofollow(const Path& path, std::int64_t seconds, long nanoseconds);
// Sets the creation time of the entry itself where the system keeps one that
// can be set (Windows, macOS); elsewhere ENOTSUP.
int set_creation_time_nofollow(const Path& path, std::int64_t seconds, long nanoseconds);

// One entry of a folder as the listing gave it, without following a link.
struct Entry {
    Path::string_type name;
    bool folder = false;
    bool link = false; // a symbolic link or other reparse point: its kind needs status(…, true)
};
// Hands every entry of the folder (not "." and "..") to `visit`, which returns
// false to stop. 0 when the whole folder was read; a stop by `visit` counts as
// read. On Windows this reads through FindFirstFileExW on the long form of the
// path, so that no MAX_PATH limit of the C library applies.
int list_folder(const Path& folder, const std::function<bool(Entry&&)>& visit);
// Creates the folder and any missing folder above it; one that exists is fine,
// anything else under a name on the way is an error (ENOTDIR, ERROR_DIRECTORY).
int make_folders(const Path& folder);
// Removes the folder when it is empty; fails (ENOTEMPTY, ERROR_DIR_NOT_EMPTY) otherwise.
int remove_empty_folder(const Path& folder);

#ifdef _WIN32
// The path in the form that Windows reads without a length limit: absolute,
// backslashes, "\\?\" before a drive path and "\\?\UNC\" instead of the two
// leading backslashes of a share. A path in that form already is returned as is.
std::wstring long_path(const Path& path);
#endif

// Makes the folder's entries (renames, new and removed names) durable.
int sync_folder(const Path& folder);
// Makes everything written to the file system that holds `folder` durable, in
// one call (syncfs on Linux); the end of a folder's copies. Windows offers a
// user no such call (a volume's flush needs administrator rights): there each
// copy is flushed on its own (flush_copy) and this does nothing.
int sync_file_system(const Path& folder);
// Windows: flushes one finished copy's data and metadata to the disk. Elsewhere
// nothing: sync_file_system covers the folder.
int flush_copy(const Path& path);

// The whole content of a small file (a link is followed). FILE_TOO_LARGE when
// it holds more than `max` bytes; on Windows read through the long form of the path.
int read_small_file(const Path& path, std::size_t max, std::string& out);
extern const int FILE_TOO_LARGE;

// What identifies a file without its inode, read in one go: its size, its
// modification time and its first bytes (for a link, the text it holds).
struct Head {
    FileId id;
    bool regular = false;
    bool link = false;
    std::int64_t size = 0;
    std::int64_t mtime_sec = 0;
    long mtime_nsec = 0;
    bool has_created = false; // only where creation times can be set again (Windows, macOS)
    std::int64_t created_sec = 0;
    long created_nsec = 0;
    std::string bytes;
};
// The entry itself, never what a link names; a folder or other kind is ENOENT-like
// NOT_A_FILE_FOLDER / NOT_A_FILE_OTHER.
int read_head(const Path& path, std::size_t max, Head& out);

// A regular file's status, enough to tell that it has not changed since: any
// write, replacement, rename over it or change of its times changes one of
// these (the change time cannot be set back). Not kept on Windows.
struct Stamp {
    FileId id;
    std::int64_t size = 0;
    std::int64_t mtime_sec = 0;
    std::int64_t ctime_sec = 0;
    std::int64_t created_sec = 0; // macOS only, as in Head
    std::int32_t mtime_nsec = 0;
    std::int32_t ctime_nsec = 0;
    std::int32_t created_nsec = 0;
    bool known = false; // false: nothing was read (another system, or not a regular file)
    bool has_created = false;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
// The stamp of the entry itself (a link is not followed), or of an open
// descriptor; 0 or the system's code. Not a regular file: `known` is false.
int stamp(const Path& path, Stamp& out);
int stamp_of_open(int fd, Stamp& out);

// A file as it was seen when its first bytes were read for another purpose:
// its stamp then and the MD5 of its first `HEAD_HASH_BYTES` bytes (all of a
// smaller file), the hash a journal keeps of it.
inline constexpr std::size_t HEAD_HASH_BYTES = 4096;
struct Sighting {
    Stamp stamp;
    unsigned char head_md5[16] = {};
};
// Whether a reading keeps a Sighting of each file it reads. Only a rename's
// journal uses one, and it costs a hash of every file's first bytes.
enum class Sight { skip, keep };

// A lock on a folder that lives as long as this object and dies with the
// process, so that a run in progress is told from one that was cut off.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();
    // 0, LOCK_BUSY when another process holds it, or the system's code.
    int acquire(const Path& folder);

private:
#ifdef _WIN32
    void* m_mutex = nullptr; // a named mutex, one per folder, abandoned when its process dies
#else
    int m_fd = -1;
#endif
};
extern const int LOCK_BUSY;

// A file created for this call alone (never replacing one), written in pieces
// and flushed to the disk before it is closed.
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile(); // an unfinished file is closed and removed

    int create(const Path& path);
    int write(const char* data, std::size_t size);
    // Flushes to the disk and closes; the file stays.
    int finish();

private:
    Path m_path;
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
    int m_error = 0;
};

// What an error code means for whoever must put it right, the same on every system.
enum class Fault {
    disk_full,     // no space left on the disk
    read_only,     // the disk or card cannot be written at all
    no_permission, // the user may not change it
    locked,        // the file or folder is locked against change (immutable, append-only)
    in_use,        // another program has it open
    gone,          // it was moved or deleted meanwhile
    name_taken,    // the name it was to take is another file's
    other,
};
Fault fault_of(int code);

// Test hook, free when unused: with SORVANE_TEST_STOP="point:count" in the
// environment, the count-th call with that point stops the process (SIGSTOP),
// so that a test can kill it, fill its disk or make it read-only right there.
// On Windows the process writes "sorvane-test-stopped" to its standard error
// and waits to be terminated.
void stop_point(const char* point);

} // namespace platform_fs
