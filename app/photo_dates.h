// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a photo or video was taken: from its EXIF record, from the recording
// time inside a video, or from a date in its file name.

#include "cameras.h"
#include "localdatetime.h"
#include "paths.h"
#include "platform_fs.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace file_head {
class FileHead;
}

namespace photo_dates {

using MaybeTime = std::optional<LocalDateTime>;

// The capture time (or nothing) and its source label: "camera", "video",
// "filename" or "unknown". Never fails.
std::pair<MaybeTime, QString> capture_time(const Path& path);

// The capture time, its source label and the camera named in the photo's
// EXIF record (empty for a file without one), read in one pass.
struct Capture {
    MaybeTime taken;
    QString label;
    cameras::Body body;
    // The file as its reading saw it, where asked for and where that went
    // through its first bytes (photos); else not known.
    platform_fs::Sighting seen;
};
Capture capture(const Path& path, platform_fs::Sight sight = platform_fs::Sight::skip);

// The module's once-only preparation (HEIF support, image reader, patterns).
// capture_time prepares on first use; calling this early only moves the cost.
void initialise();

// ---- the attempts and their helpers; public so that tests and fuzzers reach them

namespace detail {

// The plausibility window, both ends included.
inline constexpr LocalDateTime EARLIEST{1990, 1, 1};
inline constexpr LocalDateTime LATEST{2100, 1, 1};

inline constexpr std::uint16_t TAG_DATETIME_ORIGINAL = 36867;  // 0x9003
inline constexpr std::uint16_t TAG_DATETIME_DIGITIZED = 36868; // 0x9004
inline constexpr std::uint16_t TAG_DATETIME = 306;             // 0x0132
inline constexpr std::uint16_t EXIF_IFD_POINTER = 34665;       // 0x8769
// The fraction of a second that goes with each of the three times.
inline constexpr std::uint16_t TAG_SUBSEC_TIME = 37520;           // 0x9290
inline constexpr std::uint16_t TAG_SUBSEC_TIME_ORIGINAL = 37521;  // 0x9291
inline constexpr std::uint16_t TAG_SUBSEC_TIME_DIGITIZED = 37522; // 0x9292

inline constexpr const char* EXIF_FORMATS[] = {"%Y:%m:%d %H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y:%m:%d %H:%M"};

inline constexpr const char* NAME_PATTERNS[] = {
    R"((?P<y>20\d{2})(?P<mo>\d{2})(?P<d>\d{2})[ _\-.T]?(?P<h>\d{2})(?P<mi>\d{2})(?P<s>\d{2}))",
    R"((?P<y>20\d{2})[-_.](?P<mo>\d{2})[-_.](?P<d>\d{2})[ _\-.aTt]{1,4}(?P<h>\d{2})[-_.:](?P<mi>\d{2})[-_.:](?P<s>\d{2}))",
    R"((?P<y>20\d{2})[-_.]?(?P<mo>\d{2})[-_.]?(?P<d>\d{2}))",
};

// The ISO 8601 date-time searched for in a video's head, over raw bytes with
// ASCII digits only. _find_iso_in_video is its search.
inline constexpr const char* ISO_IN_VIDEO = R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.\d+)?(Z|[+-]\d{2}:?\d{2})?)";
inline constexpr std::size_t HEAD_LIMIT = 4194304; // 4 MiB
// Movie-header times count seconds from here, in UTC.
inline constexpr LocalDateTime QT_EPOCH{1904, 1, 1};
// How much of a camcorder stream is searched for its recording time, and the
// largest JPEG XL Exif box that is read.
inline constexpr std::size_t AVCHD_HEAD_LIMIT = 1024 * 1024;
inline constexpr std::size_t ASF_HEAD_LIMIT = 256 * 1024;
inline constexpr std::uint64_t JXL_EXIF_LIMIT = 16 * 1024 * 1024;

} // namespace detail

// The leftmost match of ISO_IN_VIDEO: where it begins and its groups 1 to 6.
struct IsoMatch {
    std::size_t offset = 0;
    int fields[6] = {}; // year, month, day, hour, minute, second, as written
    int microsecond = 0; // the written fraction of a second, to six digits
};
std::optional<IsoMatch> _find_iso_in_video(const char* data, std::size_t size);

// An EXIF value as the image reader gives it: absent, text (type ASCII, and
// the text form of every type other than UNDEFINED) or bytes (UNDEFINED).
using ExifValue = std::variant<std::monostate, QString, QByteArray>;

MaybeTime _sane(const MaybeTime& dt);
MaybeTime _from_exif(const Path& path);
// The two readers of _from_exif apart, for comparing them: the narrow reader
// (nothing when it hands over) and the exiv2 path alone.
std::optional<MaybeTime> _from_exif_by_walk(const Path& path);
MaybeTime _from_exif_by_exiv2(const Path& path);
// The camera each of those two reads; the narrow reader's is nothing when it hands over.
std::optional<cameras::Body> _camera_by_walk(const Path& path);
cameras::Body _camera_by_exiv2(const Path& path);
// The same two on an Exif box's or item's contents (a 4-byte offset to the
// TIFF header, then the record), as JPEG XL, HEIF and AVIF files hold it.
std::optional<MaybeTime> _exif_block_by_walk(const std::vector<unsigned char>& block);
MaybeTime _exif_block_by_exiv2(const std::vector<unsigned char>& block);
// A HEIF or AVIF file's Exif block (a 4-byte offset, then the record) as the
// walk finds it, the outer nothing when it hands over, and as libheif gives it.
using ExifBlock = std::optional<std::vector<unsigned char>>;
std::optional<ExifBlock> _heif_exif_block_by_walk(const Path& path);
ExifBlock _heif_exif_block_by_libheif(const Path& path);
MaybeTime _parse_exif_datetime(const ExifValue& value);
// A SubSecTime value read as the digits after a decimal point ("5" is .5,
// "030" is .03), in microseconds; 0 for an absent or unreadable value.
int _parse_subsec(const ExifValue& value);
MaybeTime _from_filename(const Path& path);
MaybeTime _from_video(const Path& path);
MaybeTime _from_mvhd(const Path& path);
// The movie header read from an open file (the part of _from_mvhd after opening).
MaybeTime _from_mvhd(std::FILE* fh, std::uint64_t file_size);

// A JPEG XL container's Exif box, decoded; a bare codestream has none.
MaybeTime _from_jxl(const Path& path);
MaybeTime _from_jxl(std::FILE* fh, std::uint64_t file_size);
// The recording time of an AVCHD stream (.mts, .m2ts): the first readable
// "MDPM" block of the H.264 user data in `data`, its fields as written.
MaybeTime _find_mdpm(const unsigned char* data, std::size_t size);
MaybeTime _from_avchd(const Path& path);
// The File Properties Object's creation date of an ASF file (.wmv, .asf)
// whose header begins `data`, as FILETIME; nothing when it is 0.
std::optional<std::uint64_t> _asf_creation_filetime(const unsigned char* data, std::size_t size);
// A FILETIME (UTC) as local wall-clock time, by the zone rules of that moment.
MaybeTime _filetime_to_local(std::uint64_t filetime);
MaybeTime _from_asf(const Path& path);

// (start of the box's body, end of the box) of the first box of type `name`
// (four bytes) walked from `start` within `end`, or nothing. An end beyond
// 2^64 - 1 is given as 2^64 - 1; no file reaches that far.
using BoxSpan = std::pair<std::uint64_t, std::uint64_t>;
std::optional<BoxSpan> _find_box(std::FILE* fh, std::string_view name, std::uint64_t start, std::uint64_t end);

// `n` bytes of the open file from `pos`; nothing when they cannot all be read.
std::optional<std::vector<unsigned char>> _read_at(std::FILE* fh, std::uint64_t pos, std::size_t n);

// The make and model a phone wrote into a QuickTime or MP4 movie (metadata
// keys "com.apple.quicktime.make"/"model", "com.android.manufacturer"/"model",
// else the user-data texts ©mak and ©mod); empty fields where none is found.
cameras::Body _camera_of_movie(std::FILE* fh, std::uint64_t file_size);

// Whether this build reads HEIF and HEIC photos (libheif found and set up).
bool _heif_available();
// Whether libheif takes the open file. Only a file that begins with an `ftyp`
// box, as every HEIF file does, loads libheif to ask it.
bool _is_heif(const file_head::FileHead& file);

} // namespace photo_dates
