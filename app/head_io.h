// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// exiv2's view of a FileHead: the type check and the metadata reader share
// one open file and its first bytes, instead of each opening the file again
// and reading it in small steps. Behaves as exiv2's own FileIo does for
// reading (the same end-of-file and error states); it never writes.

#include "file_head.h"

// exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/basicio.hpp>
#pragma GCC diagnostic pop

#include <memory>
#include <string>

namespace head_io {

class HeadIo final : public Exiv2::BasicIo {
public:
    // `file` must outlive this object.
    explicit HeadIo(file_head::FileHead& file);
    ~HeadIo() override;

    int open() override;
    int close() override;
    long write(const Exiv2::byte* data, long wcount) override;
    long write(Exiv2::BasicIo& src) override;
    int putb(Exiv2::byte data) override;
    Exiv2::DataBuf read(long rcount) override;
    long read(Exiv2::byte* buf, long rcount) override;
    int getb() override;
    void transfer(Exiv2::BasicIo& src) override;
#if defined(_MSC_VER)
    int seek(int64_t offset, Position pos) override;
#else
    int seek(long offset, Position pos) override;
#endif
    Exiv2::byte* mmap(bool isWriteable = false) override;
    int munmap() override;
    long tell() const override;
    size_t size() const override;
    bool isopen() const override;
    int error() const override;
    bool eof() const override;
    std::string path() const override;
#ifdef EXV_UNICODE_PATH
    std::wstring wpath() const override;
#endif

private:
    file_head::FileHead& m_file;
    long long m_pos = 0;
    bool m_open = false;
    bool m_eof = false;
    bool m_error = false;
    // A file larger than its head is mapped by exiv2's own reader when asked.
    std::unique_ptr<Exiv2::FileIo> m_mapped;
};

} // namespace head_io
