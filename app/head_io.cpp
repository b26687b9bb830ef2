// SPDX-License-Identifier: GPL-3.0-or-later
#include "head_io.h"

#include "platform_fs.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/error.hpp>
#pragma GCC diagnostic pop

#include <cstdio>
#include <limits>

namespace head_io {

HeadIo::HeadIo(file_head::FileHead& file) : m_file(file) {}

HeadIo::~HeadIo() = default;

// Opening again, as exiv2 does before each step, only goes back to the start.
int HeadIo::open()
{
    if (!m_file.is_open())
        return 1;
    m_open = true;
    m_pos = 0;
    m_eof = false;
    m_error = false;
    return 0;
}

int HeadIo::close()
{
    munmap();
    m_open = false;
    return 0;
}

// Reading only: every kind of writing is refused.
long HeadIo::write(const Exiv2::byte*, long)
{
    return 0;
}

long HeadIo::write(Exiv2::BasicIo&)
{
    return 0;
}

int HeadIo::putb(Exiv2::byte)
{
    return EOF;
}

void HeadIo::transfer(Exiv2::BasicIo&)
{
    throw Exiv2::Error(Exiv2::kerFunctionNotSupported, "HeadIo::transfer");
}

Exiv2::DataBuf HeadIo::read(long rcount)
{
    if (rcount < 0 || static_cast<size_t>(rcount) > size())
        throw Exiv2::Error(Exiv2::kerInvalidMalloc);
    Exiv2::DataBuf buf(rcount);
    buf.size_ = read(buf.pData_, rcount);
    return buf;
}

long HeadIo::read(Exiv2::byte* buf, long rcount)
{
    if (!m_open || rcount <= 0)
        return 0;
    bool failed = false;
    const std::size_t n = m_file.read_at(std::uint64_t(m_pos), buf, std::size_t(rcount), failed);
    m_pos += static_cast<long long>(n);
    if (failed)
        m_error = true;
    else if (n < std::size_t(rcount))
        m_eof = true;
    return long(n);
}

int HeadIo::getb()
{
    Exiv2::byte b = 0;
    return read(&b, 1) == 1 ? b : EOF;
}

#if defined(_MSC_VER)
int HeadIo::seek(int64_t offset, Position pos)
#else
int HeadIo::seek(long offset, Position pos)
#endif
{
    long long base = 0;
    if (pos == cur)
        base = m_pos;
    else if (pos == end)
        base = static_cast<long long>(m_file.size());
    // A failed seek changes nothing; one past the end succeeds, as with a file.
    if (!m_open || (offset < 0 && base < -static_cast<long long>(offset)))
        return 1;
    if (offset > 0 && base > std::numeric_limits<long long>::max() - offset)
        return 1;
    m_pos = base + offset;
    m_eof = false;
    return 0;
}

Exiv2::byte* HeadIo::mmap(bool isWriteable)
{
    munmap();
    if (isWriteable || m_file.size() == 0 || !m_open)
        throw Exiv2::Error(Exiv2::kerCallFailed, path(), "", "mmap");
    if (m_file.holds_whole_file())
        return const_cast<Exiv2::byte*>(m_file.head());
#ifdef _WIN32
    m_mapped = std::make_unique<Exiv2::FileIo>(platform_fs::long_path(m_file.path())); // no MAX_PATH limit
#else
    m_mapped = std::make_unique<Exiv2::FileIo>(m_file.path().native());
#endif
    if (m_mapped->open() != 0)
        throw Exiv2::Error(Exiv2::kerDataSourceOpenFailed, path(), "");
    Exiv2::byte* mapped = m_mapped->mmap(false);
    // The map covers the file as it is now; a file changed since opening is
    // not read past its end.
    if (m_mapped->size() != size()) {
        munmap();
        throw Exiv2::Error(Exiv2::kerCallFailed, path(), "", "mmap");
    }
    return mapped;
}

int HeadIo::munmap()
{
    m_mapped.reset(); // unmaps and closes
    return 0;
}

long HeadIo::tell() const
{
    return long(m_pos);
}

size_t HeadIo::size() const
{
    return size_t(m_file.size());
}

bool HeadIo::isopen() const
{
    return m_open;
}

int HeadIo::error() const
{
    return m_error ? 1 : 0;
}

bool HeadIo::eof() const
{
    return m_eof;
}

// Only for exiv2's messages; on Windows as UTF-8, which every name converts to.
std::string HeadIo::path() const
{
#ifdef _WIN32
    const std::u8string name = m_file.path().u8string();
    return std::string(name.begin(), name.end());
#else
    return m_file.path().native();
#endif
}

#ifdef EXV_UNICODE_PATH
std::wstring HeadIo::wpath() const
{
    return m_file.path().wstring();
}
#endif

} // namespace head_io
