// SPDX-License-Identifier: GPL-3.0-or-later
#include "exif_walk.h"

#include <array>
#include <cstring>
#include <vector>

namespace exif_walk {

namespace {

constexpr unsigned char SOI = 0xD8, EOI = 0xD9, SOS = 0xDA, APP1 = 0xE1, APP2 = 0xE2, APP13 = 0xED;
constexpr std::size_t MAX_ENTRIES = 256;

bool is_sof(unsigned char m)
{
    return (m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) || (m >= 0xCD && m <= 0xCF);
}

bool has_length(unsigned char m)
{
    return is_sof(m) || m == 0xC4 || m == 0xDB || m == 0xDD || (m >= 0xE0 && m <= 0xEF) || m == 0xFE;
}

bool starts_with(const unsigned char* p, std::size_t n, const char* id, std::size_t id_size)
{
    return n >= id_size && std::memcmp(p, id, id_size) == 0;
}

std::uint32_t be32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The JPEG walk: where the Exif segment is, and whether everything up to SOS was plain.
struct JpegWalk {
    std::optional<Span> exif;
    bool clean = false;
};

// One APPn, SOF or other segment's own checks; false hands over.
bool segment_ok(unsigned char marker, const unsigned char* body, std::size_t n, bool& seen_sof)
{
    static constexpr char icc_id[] = "ICC_PROFILE";
    static constexpr char xmp_id[] = "http://ns.adobe.com/xap/1.0/";
    if (is_sof(marker)) {
        seen_sof = true;
        return n + 2 >= 8;
    }
    if (marker == APP13)
        return false;
    // exiv2 checks a profile's declared size once its last chunk is in, and
    // gives up on the whole file where it differs: only a profile in one
    // chunk, of at least 8 bytes and no more than it holds, is answered here.
    if (marker == APP2 && starts_with(body, n, icc_id, 11)) {
        if (n + 2 < 20 || body[12] != 1 || body[13] != 1)
            return false;
        const std::uint32_t declared = be32(body + 14);
        return declared >= 8 && declared <= n - 14;
    }
    // The identifier's NUL may be missing, or be the segment's last byte.
    if (marker == APP1 && starts_with(body, n, xmp_id, 28))
        return n > 29 && body[28] == '\0';
    return true;
}

JpegWalk walk_jpeg(const unsigned char* data, std::size_t size)
{
    JpegWalk walk;
    if (size < 2 || data[0] != 0xFF || data[1] != SOI)
        return walk;
    bool seen_sof = false;
    std::size_t pos = 2;
    for (;;) {
        if (size - pos < 2 || data[pos] != 0xFF)
            return walk;
        const unsigned char marker = data[pos + 1];
        if (marker == SOS || marker == EOI) {
            walk.clean = true;
            return walk;
        }
        if (!has_length(marker) || size - pos < 4)
            return walk;
        const std::size_t length = std::size_t(data[pos + 2]) << 8 | data[pos + 3];
        if (length < 2 || length > size - pos - 2)
            return walk;
        const unsigned char* body = data + pos + 4;
        const std::size_t n = length - 2;
        if (marker == APP1 && starts_with(body, n, "Exif\0\0", 6)) {
            if (walk.exif || seen_sof)
                return walk; // a second one, or one the full reader may never reach
            walk.exif = Span{pos + 10, n - 6};
        } else if (marker == APP1 && n < 6 && std::memcmp(body, "Exif\0\0", n) == 0) {
            return walk; // an Exif segment shorter than its header
        } else if (!segment_ok(marker, body, n, seen_sof)) {
            return walk;
        }
        pos += 2 + length;
    }
}

// ---- TIFF

class Tiff {
public:
    // `extent`: how far the structure reaches in the file (from its start),
    // when only its first `size` bytes are given.
    Tiff(const unsigned char* data, std::size_t size, std::uint64_t extent)
        : m_data(data), m_size(size), m_extent(extent < size ? size : extent)
    {
    }

    bool header(std::uint32_t& ifd0)
    {
        if (m_size < 8)
            return false;
        if (std::memcmp(m_data, "II*\0", 4) == 0)
            m_little = true;
        else if (std::memcmp(m_data, "MM\0*", 4) == 0)
            m_little = false;
        else
            return false;
        ifd0 = u32(4);
        return true;
    }

    std::uint16_t u16(std::size_t at) const
    {
        const unsigned char* p = m_data + at;
        return m_little ? std::uint16_t(p[0] | p[1] << 8) : std::uint16_t(p[0] << 8 | p[1]);
    }
    std::uint32_t u32(std::size_t at) const
    {
        const unsigned char* p = m_data + at;
        return m_little ? std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                              | std::uint32_t(p[3]) << 24
                        : be32(p);
    }
    std::size_t size() const { return m_size; }
    std::uint64_t extent() const { return m_extent; }
    const unsigned char* data() const { return m_data; }

private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::uint64_t m_extent;
    bool m_little = false;
};

int type_size(std::uint16_t type)
{
    static constexpr std::array<int, 14> sizes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < sizes.size() ? sizes[type] : 0;
}

struct Entry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    std::size_t at; // of the entry
};

// An IFD's entries, when the whole directory is inside the bytes and every
// entry has a known type and a value that fits 32 bits and lies inside the
// structure (within the bytes given only where it is read).
bool read_ifd(const Tiff& t, std::uint32_t offset, std::vector<Entry>& out, std::uint32_t& next)
{
    if (offset < 8 || offset > t.size() || t.size() - offset < 2)
        return false;
    const std::size_t n = t.u16(offset);
    if (n == 0 || n > MAX_ENTRIES || t.size() - offset - 2 < 12 * n + 4)
        return false;
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t at = offset + 2 + 12 * i;
        const Entry e{t.u16(at), t.u16(at + 2), t.u32(at + 4), at};
        const int width = type_size(e.type);
        const std::uint64_t bytes = std::uint64_t(e.count) * std::uint64_t(width);
        if (width == 0 || bytes > 0xFFFFFFFFULL)
            return false;
        if (bytes > 4 && (t.u32(at + 8) > t.extent() || t.extent() - t.u32(at + 8) < bytes))
            return false; // exiv2 cuts such a value short, or gives up on the file
        if (bytes > 4 && t.u32(at + 8) == 0)
            return false; // exiv2 reads a value at the header's own place as empty

        out.push_back(e);
    }
    next = t.u32(offset + 2 + 12 * n);
    return true;
}

// An ASCII value inside the bytes given, of plain bytes only unless
// `any_bytes`; false hands over (also for a second one in its IFD).
bool ascii_value(const Tiff& t, const Entry& e, Field& out, bool any_bytes = false)
{
    if (out || e.type != 2 || e.count == 0)
        return false;
    std::size_t at = e.at + 8;
    if (e.count > 4) {
        at = t.u32(e.at + 8);
        if (at > t.size() || t.size() - at < e.count)
            return false;
    }
    const unsigned char* p = t.data() + at;
    for (std::uint32_t i = 0; !any_bytes && i < e.count; ++i) {
        if (p[i] > 0x7F)
            return false;
    }
    out = std::string(reinterpret_cast<const char*>(p), e.count);
    return true;
}

// Make, Model or a serial number: the bytes as stored, whatever they hold,
// so that the caller judges them as it judges the full reader's value.
bool camera_value(const Tiff& t, const Entry& e, Field& out)
{
    return ascii_value(t, e, out, true);
}

// The offset of a time, used for nothing that decides: kept when plain.
void keep_if_plain(const Tiff& t, const Entry& e, Field& out, bool& seen)
{
    if (seen) {
        out.reset(); // twice: neither is trusted
        return;
    }
    seen = true;
    if (!ascii_value(t, e, out))
        out.reset();
}

constexpr std::uint16_t EXIF_POINTER = 0x8769, GPS_POINTER = 0x8825, SUBIFDS = 0x014A, INTEROP_POINTER = 0xA005,
                        DNG_PRIVATE_DATA = 0xC634, ICC_PROFILE = 0x8773;

// The 4-byte values of an entry of a 4-byte type; false when they lie
// outside the bytes given.
bool values_u32(const Tiff& t, const Entry& e, std::vector<std::uint32_t>& out)
{
    const std::size_t at = e.count > 1 ? t.u32(e.at + 8) : e.at + 8;
    if (at > t.size() || (t.size() - at) / 4 < e.count)
        return false;
    for (std::uint32_t i = 0; i < e.count; ++i)
        out.push_back(t.u32(at + 4 * std::size_t(i)));
    return true;
}

bool read_ifd0(const Tiff& t, const std::vector<Entry>& entries, Fields& f, std::vector<std::uint32_t>& pointers,
               std::optional<std::uint32_t>& exif)
{
    bool private_seen = false;
    for (const Entry& e : entries) {
        switch (e.tag) {
        case 0x0132:
            if (!ascii_value(t, e, f.date_time))
                return false;
            break;
        case 0x9003:
            if (!ascii_value(t, e, f.ifd0_date_original))
                return false;
            break;
        case 0x010F:
            if (!camera_value(t, e, f.make))
                return false;
            break;
        case 0x0110:
            if (!camera_value(t, e, f.model))
                return false;
            break;
        case 0xC62F:
            if (!camera_value(t, e, f.camera_serial))
                return false;
            break;
        case EXIF_POINTER:
            // DNG private data is read as a maker note, whose directory could
            // then be taken for the Exif IFD before it is reached.
            if (exif || private_seen || e.count != 1 || (e.type != 4 && e.type != 13))
                return false;
            exif = t.u32(e.at + 8);
            break;
        case GPS_POINTER:
            if (e.count != 1)
                return false; // several GPS directories: not worth following here
            if (type_size(e.type) == 4)
                pointers.push_back(t.u32(e.at + 8));
            break;
        case SUBIFDS: // a raw's full-size and preview images: none may be the Exif IFD
            if (type_size(e.type) == 4 && !values_u32(t, e, pointers))
                return false;
            break;
        case DNG_PRIVATE_DATA: private_seen = true; break;
        case ICC_PROFILE:
            if (e.count == 0)
                return false; // exiv2 gives up on a TIFF whose profile has no bytes
            break;
        default: break;
        }
    }
    return true;
}

bool read_exif_ifd(const Tiff& t, const std::vector<Entry>& entries, Fields& f, std::vector<std::uint32_t>& pointers)
{
    bool offset_seen = false;
    for (const Entry& e : entries) {
        Field* date = nullptr;
        switch (e.tag) {
        case 0x9003: date = &f.date_original; break;
        case 0x9004: date = &f.date_digitized; break;
        case 0x9290: date = &f.subsec; break;
        case 0x9291: date = &f.subsec_original; break;
        case 0x9292: date = &f.subsec_digitized; break;
        case 0x9011: keep_if_plain(t, e, f.offset_original, offset_seen); break;
        case 0xA431:
            if (!camera_value(t, e, f.body_serial))
                return false;
            break;
        case INTEROP_POINTER:
            if (e.count == 1 && type_size(e.type) == 4)
                pointers.push_back(t.u32(e.at + 8));
            break;
        default: break;
        }
        if (date && !ascii_value(t, e, *date))
            return false;
    }
    return true;
}

bool overlaps(std::uint32_t a, std::size_t a_size, std::uint32_t b, std::size_t b_size)
{
    return a < b + b_size && b < a + a_size;
}

} // namespace

std::optional<Span> jpeg_exif_segment(const unsigned char* data, std::size_t size)
{
    return walk_jpeg(data, size).exif;
}

Reading read_tiff(const unsigned char* data, std::size_t size, std::uint64_t extent)
{
    Reading r;
    Tiff t(data, size, extent);
    std::uint32_t ifd0 = 0, next = 0, exif_next = 0;
    std::vector<Entry> entries;
    if (!t.header(ifd0) || !read_ifd(t, ifd0, entries, next))
        return r;
    std::vector<std::uint32_t> pointers{ifd0, next};
    std::optional<std::uint32_t> exif;
    if (!read_ifd0(t, entries, r.fields, pointers, exif))
        return r;
    r.fields.ifd0_has_entries = true;
    const std::size_t ifd0_size = 2 + 12 * entries.size() + 4;
    if (exif) {
        if (!read_ifd(t, *exif, entries, exif_next) || overlaps(ifd0, ifd0_size, *exif, 2 + 12 * entries.size() + 4))
            return r;
        if (!read_exif_ifd(t, entries, r.fields, pointers))
            return r;
        for (const std::uint32_t p : pointers) {
            if (p == *exif)
                return r;
        }
    }
    r.handed_over = false;
    r.has_exif = true;
    return r;
}

Reading read_jpeg(const unsigned char* data, std::size_t size)
{
    const JpegWalk walk = walk_jpeg(data, size);
    if (!walk.clean)
        return Reading{};
    if (!walk.exif) {
        Reading none;
        none.handed_over = false;
        return none;
    }
    return read_tiff(data + walk.exif->offset, walk.exif->size);
}

Reading read(const unsigned char* data, std::size_t size, std::uint64_t file_size)
{
    if (size >= 2 && data[0] == 0xFF && data[1] == SOI)
        return read_jpeg(data, size);
    return read_tiff(data, size, file_size);
}

} // namespace exif_walk
