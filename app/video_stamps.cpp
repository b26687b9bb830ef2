// SPDX-License-Identifier: GPL-3.0-or-later
// Recording times that camcorders and Windows Media files keep in records of
// their own: the AVCHD "MDPM" block in the H.264 stream, and the creation date
// of an ASF file's File Properties Object. Plain byte parsing, bounded by the
// bytes handed in.

#include "photo_dates.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace photo_dates {

namespace {

// The user-data UUID of the AVCHD metadata SEI message, then "MDPM".
constexpr unsigned char MDPM_MARKER[20] = {0x17, 0xee, 0x8c, 0x60, 0xf8, 0x4d, 0x11, 0xd9, 0x8c, 0xd6,
                                           0x08, 0x00, 0x20, 0x0c, 0x9a, 0x66, 'M',  'D',  'P',  'M'};
constexpr unsigned char TAG_YEAR_MONTH = 0x18; // zone byte, year (two BCD bytes), month
constexpr unsigned char TAG_DAY_TIME = 0x19;   // day, hour, minute, second, each one BCD byte

constexpr std::size_t TS_PACKET = 188;

int bcd(unsigned char b)
{
    const int hi = b >> 4;
    const int lo = b & 0x0F;
    return hi > 9 || lo > 9 ? -1 : hi * 10 + lo;
}

// The bytes after a marker with the H.264 emulation-prevention bytes taken
// out (00 00 03 stands for 00 00), as many as a block of 255 entries needs.
std::vector<unsigned char> unescaped(const unsigned char* p, const unsigned char* end)
{
    std::vector<unsigned char> out;
    constexpr std::size_t most = 1 + 5 * 255;
    int zeros = 0;
    for (; p < end && out.size() < most; ++p) {
        if (zeros >= 2 && *p == 0x03) {
            zeros = 0;
            continue;
        }
        zeros = *p == 0 ? zeros + 1 : 0;
        out.push_back(*p);
    }
    return out;
}

MaybeTime mdpm_block(const std::vector<unsigned char>& block)
{
    if (block.empty())
        return std::nullopt;
    const std::size_t count = block[0];
    const unsigned char* year_month = nullptr;
    const unsigned char* day_time = nullptr;
    for (std::size_t i = 0; i < count && 1 + 5 * i + 5 <= block.size(); ++i) {
        const unsigned char* entry = block.data() + 1 + 5 * i;
        if (entry[0] == TAG_YEAR_MONTH && !year_month)
            year_month = entry + 1;
        else if (entry[0] == TAG_DAY_TIME && !day_time)
            day_time = entry + 1;
    }
    if (!year_month || !day_time)
        return std::nullopt;
    const int century = bcd(year_month[1]);
    const int year = bcd(year_month[2]);
    const int fields[] = {bcd(year_month[3]), bcd(day_time[0]), bcd(day_time[1]), bcd(day_time[2]),
                          bcd(day_time[3])};
    if (century < 0 || year < 0 || std::any_of(std::begin(fields), std::end(fields), [](int f) { return f < 0; }))
        return std::nullopt;
    return LocalDateTime::make(century * 100 + year, fields[0], fields[1], fields[2], fields[3], fields[4]);
}

MaybeTime search_mdpm(const unsigned char* data, std::size_t size)
{
    const unsigned char* const end = data + size;
    const unsigned char* p = data;
    while (std::size_t(end - p) >= sizeof MDPM_MARKER) {
        p = std::search(p, end, std::begin(MDPM_MARKER), std::end(MDPM_MARKER));
        if (p == end)
            break;
        p += sizeof MDPM_MARKER;
        if (const MaybeTime t = mdpm_block(unescaped(p, end)))
            return t;
    }
    return std::nullopt;
}

// Where the transport-stream packets begin (0, or 4 behind the time stamp
// that .m2ts puts before each) and their stride, when the bytes are one.
bool transport_layout(const unsigned char* data, std::size_t size, std::size_t& first, std::size_t& stride)
{
    for (const std::size_t lead : {std::size_t(0), std::size_t(4)}) {
        const std::size_t step = TS_PACKET + lead;
        if (size < lead + step + TS_PACKET)
            continue;
        bool synced = true;
        for (std::size_t at = lead; at < size && at < lead + 4 * step; at += step)
            synced = synced && data[at] == 0x47;
        if (synced) {
            first = lead;
            stride = step;
            return true;
        }
    }
    return false;
}

// Each stream's packet payloads joined, so that a block cut by packet
// boundaries reads whole.
MaybeTime search_transport(const unsigned char* data, std::size_t size, std::size_t first, std::size_t stride)
{
    std::vector<std::pair<int, std::vector<unsigned char>>> streams;
    for (std::size_t at = first; at + TS_PACKET <= size; at += stride) {
        const unsigned char* packet = data + at;
        if (packet[0] != 0x47)
            continue;
        const int pid = ((packet[1] & 0x1F) << 8) | packet[2];
        const int control = (packet[3] >> 4) & 0x3;
        std::size_t payload = 4;
        if (control & 0x2)
            payload += 1 + std::size_t(packet[4]);
        if (!(control & 0x1) || payload >= TS_PACKET)
            continue;
        auto stream = std::find_if(streams.begin(), streams.end(), [pid](const auto& s) { return s.first == pid; });
        if (stream == streams.end())
            stream = streams.insert(streams.end(), {pid, {}});
        stream->second.insert(stream->second.end(), packet + payload, packet + TS_PACKET);
    }
    for (const auto& [pid, bytes] : streams) {
        if (const MaybeTime t = search_mdpm(bytes.data(), bytes.size()))
            return t;
    }
    return std::nullopt;
}

// {75B22630-668E-11CF-A6D9-00AA0062CE6C} and {8CABDCA1-A947-11CF-8EE4-00C00C205365} as stored.
constexpr unsigned char ASF_HEADER[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                          0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr unsigned char ASF_FILE_PROPERTIES[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                                   0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
constexpr std::size_t ASF_HEADER_FIXED = 30;    // GUID, size, object count, two reserved bytes
constexpr std::size_t ASF_FILE_PROPERTIES_SIZE = 104;
constexpr std::size_t ASF_CREATION_AT = 48;     // GUID, size, file ID, file size

std::uint64_t little_endian(const unsigned char* p, int n)
{
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

} // namespace

MaybeTime _find_mdpm(const unsigned char* data, std::size_t size)
{
    std::size_t first = 0;
    std::size_t stride = 0;
    if (transport_layout(data, size, first, stride)) {
        if (const MaybeTime t = search_transport(data, size, first, stride))
            return t;
    }
    return search_mdpm(data, size); // an elementary stream, or a block within one packet

}

std::optional<std::uint64_t> _asf_creation_filetime(const unsigned char* data, std::size_t size)
{
    if (size < ASF_HEADER_FIXED || std::memcmp(data, ASF_HEADER, 16) != 0)
        return std::nullopt;
    const std::uint64_t header_end = std::min<std::uint64_t>(little_endian(data + 16, 8), size);
    std::uint64_t at = ASF_HEADER_FIXED;
    while (at + 24 <= header_end) {
        const unsigned char* object = data + at;
        const std::uint64_t object_size = little_endian(object + 16, 8);
        if (object_size < 24)
            return std::nullopt;
        if (std::memcmp(object, ASF_FILE_PROPERTIES, 16) == 0) {
            if (object_size < ASF_FILE_PROPERTIES_SIZE || header_end - at < ASF_FILE_PROPERTIES_SIZE)
                return std::nullopt;
            const std::uint64_t created = little_endian(object + ASF_CREATION_AT, 8);
            return created ? std::optional<std::uint64_t>(created) : std::nullopt;
        }
        if (object_size > header_end - at)
            break;
        at += object_size;
    }
    return std::nullopt;
}

MaybeTime _filetime_to_local(std::uint64_t filetime)
{
    // 100-nanosecond steps since 1601-01-01 UTC; 11,644,473,600 s lie before 1970.
    const std::int64_t seconds = std::int64_t(filetime / 10000000) - 11644473600LL;
    const int microsecond = int(filetime % 10000000 / 10);
    static const std::int64_t last = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
    if (seconds > last)
        return std::nullopt;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toLocalTime();
    if (!local.isValid() || local.date().year() > 9999)
        return std::nullopt;
    LocalDateTime t = LocalDateTime::from_qdatetime(local);
    t.microsecond = microsecond;
    return t;
}

} // namespace photo_dates
