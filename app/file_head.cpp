// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_head.h"

#include "platform_fs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace file_head {

namespace {

#ifdef _WIN32
int open_read(const Path& path)
{
    // The long form: the C library's own reading of a path stops at MAX_PATH.
    return _wopen(platform_fs::long_path(path).c_str(), _O_RDONLY | _O_BINARY);
}

bool size_of(int fd, std::uint64_t& size, platform_fs::Stamp&)
{
    struct _stati64 st;
    if (_fstati64(fd, &st) != 0 || st.st_size < 0)
        return false;
    size = std::uint64_t(st.st_size);
    return true;
}

// One read at `offset`: the count read, 0 at the end, -1 on failure.
long long read_once(int fd, std::uint64_t offset, unsigned char* out, std::size_t count)
{
    if (offset > std::uint64_t(LLONG_MAX) || _lseeki64(fd, static_cast<long long>(offset), SEEK_SET) < 0)
        return -1;
    return _read(fd, out, unsigned(std::min<std::size_t>(count, INT_MAX)));
}

void close_fd(int fd)
{
    _close(fd);
}
#else
int open_read(const Path& path)
{
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// The size, and the status that goes with it, from one call.
bool size_of(int fd, std::uint64_t& size, platform_fs::Stamp& stamp)
{
    if (platform_fs::stamp_of_open(fd, stamp) != 0 || stamp.size < 0)
        return false;
    size = std::uint64_t(stamp.size);
    return true;
}

long long read_once(int fd, std::uint64_t offset, unsigned char* out, std::size_t count)
{
    if (offset > std::uint64_t(LLONG_MAX))
        return -1;
    for (;;) {
        const ssize_t n = ::pread(fd, out, std::min<std::size_t>(count, INT_MAX), off_t(offset));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

void close_fd(int fd)
{
    ::close(fd);
}
#endif

// One head buffer per thread, kept from file to file: allocating one this
// large anew makes the allocator tidy its free lists every time, which cost
// more than the reading itself.
struct Spare {
    std::unique_ptr<unsigned char[]> buffer;
    std::size_t capacity = 0;
};
thread_local Spare spare;

// The descriptor lent on this thread and the path it is open on.
struct Lent {
    const Path* path = nullptr;
    int fd = -1;
};
thread_local Lent lent;

// The lent descriptor when it is open on `path`, else -1; taken at most once.
int take_lent(const Path& path)
{
    if (lent.fd < 0 || lent.path->native() != path.native())
        return -1;
    return std::exchange(lent.fd, -1);
}

} // namespace

int open_file(const Path& path)
{
    return open_read(path);
}

void close_file(int fd)
{
    if (fd >= 0)
        close_fd(fd);
}

Lend::Lend(const Path& path, int fd)
{
    if (lent.fd >= 0)
        close_fd(lent.fd); // one loan at a time
    lent = {&path, fd};
}

Lend::~Lend()
{
    if (lent.fd >= 0)
        close_fd(lent.fd);
    lent = {};
}

FileHead::FileHead(const Path& path, std::size_t head_bytes) : m_path(path)
{
    int fd = take_lent(path);
    if (fd < 0)
        fd = open_read(path);
    if (fd < 0)
        return;
    std::uint64_t size = 0;
    if (!size_of(fd, size, m_stamp)) {
        close_fd(fd);
        return;
    }
    m_handle = fd;
    m_size = size;
    const std::size_t wanted = std::size_t(std::min<std::uint64_t>(size, head_bytes));
    if (spare.buffer && spare.capacity >= wanted) {
        m_head = std::move(spare.buffer);
        m_capacity = std::exchange(spare.capacity, 0);
    } else {
        m_capacity = std::max(wanted, std::min(head_bytes, HEAD_BYTES));
        m_head.reset(new unsigned char[m_capacity]);
    }
    bool failed = false;
    m_head_size = read_file(0, m_head.get(), wanted, failed);
    if (failed) {
        // Not readable as a file (a folder, a device that refuses): nothing to read.
        close_fd(m_handle);
        m_handle = -1;
        m_head_size = 0;
        m_size = 0;
        m_stamp = {};
    } else if (m_head_size < wanted) {
        m_size = m_head_size; // shorter than it said: it ends where reading ended
        m_stamp = {};         // and changing: its status stands for nothing
    }
}

FileHead::~FileHead()
{
    if (m_handle >= 0)
        close_fd(m_handle);
    if (m_head && m_capacity > spare.capacity) { // spare.capacity is 0 while lent out
        spare.buffer = std::move(m_head);
        spare.capacity = m_capacity;
    }
}

std::size_t FileHead::read_at(std::uint64_t offset, unsigned char* out, std::size_t count, bool& failed)
{
    std::size_t copied = 0;
    if (offset < m_head_size) {
        copied = std::min<std::size_t>(count, m_head_size - std::size_t(offset));
        std::copy_n(m_head.get() + offset, copied, out);
    }
    if (copied == count || holds_whole_file() || m_handle < 0)
        return copied;
    return copied + read_file(offset + copied, out + copied, count - copied, failed);
}

std::size_t FileHead::read_file(std::uint64_t offset, unsigned char* out, std::size_t count, bool& failed)
{
    std::size_t done = 0;
    while (done < count) {
        const long long n = read_once(m_handle, offset + done, out + done, count - done);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    return done;
}

} // namespace file_head
