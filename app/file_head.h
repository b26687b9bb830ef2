// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file opened once, with its first bytes read in one go. A photo's
// metadata nearly always lies near its start, so the readers that look for it
// are served from memory; whatever lies beyond is read from the still-open
// file at its position. No Qt, no exiv2: the platform's own calls only.

#include "paths.h"
#include "platform_fs.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace file_head {

// Enough for the EXIF record of nearly every photo, thumbnail included.
inline constexpr std::size_t HEAD_BYTES = 64 * 1024;

class FileHead {
public:
    // Opens `path` and reads its first `head_bytes` (the whole file when it
    // is smaller). A file that cannot be opened leaves is_open() false.
    explicit FileHead(const Path& path, std::size_t head_bytes = HEAD_BYTES);
    ~FileHead();
    FileHead(const FileHead&) = delete;
    FileHead& operator=(const FileHead&) = delete;

    const Path& path() const { return m_path; }
    bool is_open() const { return m_handle >= 0; }
    // The size when the file was opened.
    std::uint64_t size() const { return m_size; }
    // The bytes read at opening, from offset 0.
    const unsigned char* head() const { return m_head.get(); }
    std::size_t head_size() const { return m_head_size; }
    bool holds_whole_file() const { return m_head_size == m_size; }
    // The file's status when it was opened (POSIX systems; else not known).
    const platform_fs::Stamp& stamp() const { return m_stamp; }

    // Copies up to `count` bytes from `offset` into `out`: from the head where
    // it covers them, else from the file. Returns how many were copied; fewer
    // at the end of the file, or when reading failed (then `failed` is set).
    std::size_t read_at(std::uint64_t offset, unsigned char* out, std::size_t count, bool& failed);

private:
    std::size_t read_file(std::uint64_t offset, unsigned char* out, std::size_t count, bool& failed);

    Path m_path;
    int m_handle = -1;
    std::uint64_t m_size = 0;
    std::unique_ptr<unsigned char[]> m_head;
    std::size_t m_capacity = 0;
    std::size_t m_head_size = 0;
    platform_fs::Stamp m_stamp;
};

// A descriptor of `path` opened as FileHead opens files, or -1.
int open_file(const Path& path);
// Closes a descriptor of open_file; -1 is ignored.
void close_file(int fd);

// Lends `fd`, already open on `path`, to the next FileHead of `path` made on
// this thread, which then reads from it instead of opening the path again,
// and closes it. A reader that opened a file early (to ask where it lies)
// hands it on this way through code that knows only paths. A descriptor not
// taken is closed when the Lend ends.
class Lend {
public:
    Lend(const Path& path, int fd);
    ~Lend();
    Lend(const Lend&) = delete;
    Lend& operator=(const Lend&) = delete;
};

} // namespace file_head
