// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_dates.h"

#include "config.h"
#include "exif_walk.h"
#include "file_head.h"
#include "heif_walk.h"
#include "head_io.h"
#include "platform_fs.h"

// exiv2 0.27 still hands out std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#ifdef SORVANE_HAVE_LIBHEIF
#include "heif_source.h"
#endif

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringView>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/stat.h>

namespace photo_dates {

using namespace detail;

namespace {

// ---- prepared once, read-only afterwards

struct Prepared {
    std::array<QRegularExpression, std::size(NAME_PATTERNS)> name_patterns;
    std::array<QRegularExpression, std::size(EXIF_FORMATS)> exif_formats;
    bool reader_available = false;
};

Prepared& prepared()
{
    static Prepared p;
    return p;
}

std::once_flag prepare_once;

// exiv2 0.27 reads separate images on separate threads safely (its EXIF and
// IPTC code is reentrant, and the XMP toolkit serialises its own calls). What
// is not safe is done once before any reading: the toolkit's set-up, the
// message catalogue that the first error would set up, the log level. The
// one thing left that writes shared state while reading is the registration
// of a namespace that an XMP packet brings along; the toolkit calls back
// into this lock around it.
std::mutex xmp_registry_mutex;

void xmp_lock(void* data, bool lock)
{
    auto* mutex = static_cast<std::mutex*>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

// A strptime-style format as an anchored expression: one or two digits per
// field (a space may stand in for the day's leading zero), a run of white
// space wherever the format has a space, every other character literal.
QString format_pattern(const char* format)
{
    QString out;
    for (const char* p = format; *p; ++p) {
        if (*p == '%' && p[1]) {
            switch (*++p) {
            case 'Y': out += QStringLiteral("(?<Y>[0-9]{4})"); break;
            case 'm': out += QStringLiteral("(?<m>1[0-2]|0[1-9]|[1-9])"); break;
            case 'd': out += QStringLiteral("(?<d>3[01]|[12][0-9]|0[1-9]|[1-9]| [1-9])"); break;
            case 'H': out += QStringLiteral("(?<H>2[0-3]|[01][0-9]|[0-9])"); break;
            case 'M': out += QStringLiteral("(?<M>[0-5][0-9]|[0-9])"); break;
            case 'S': out += QStringLiteral("(?<S>[0-5][0-9]|[0-9])"); break;
            default: out += QRegularExpression::escape(QString(QLatin1Char(*p))); break;
            }
        } else if (*p == ' ') {
            out += QStringLiteral("\\s+");
        } else {
            out += QRegularExpression::escape(QString(QLatin1Char(*p)));
        }
    }
    return QRegularExpression::anchoredPattern(out);
}

void prepare_patterns(Prepared& p)
{
    // Unicode properties make \d any decimal digit and \s any white space.
    const auto options = QRegularExpression::UseUnicodePropertiesOption;
    for (std::size_t i = 0; i < p.name_patterns.size(); ++i) {
        p.name_patterns[i] = QRegularExpression(QString::fromLatin1(NAME_PATTERNS[i]), options);
        p.name_patterns[i].optimize(); // compiled here, so matching only reads it
    }
    for (std::size_t i = 0; i < p.exif_formats.size(); ++i) {
        p.exif_formats[i] = QRegularExpression(format_pattern(EXIF_FORMATS[i]), options);
        p.exif_formats[i].optimize();
    }
}

void prepare_reader(Prepared& p)
{
    try {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); // nothing is logged
        Exiv2::exvGettext(""); // sets up the message catalogue (an unguarded flag)
        // The XMP toolkit's set-up is not thread-safe; do it here, once. Its
        // failure costs only XMP, which is never asked for.
        Exiv2::XmpParser::initialize(xmp_lock, &xmp_registry_mutex);
#ifdef EXV_ENABLE_BMFF
        // Off by default in the 0.27 series; CR3 raws are read through it.
        Exiv2::enableBMFF(true);
#endif
        p.reader_available = true;
    } catch (...) {
        p.reader_available = false;
    }
}

#ifdef SORVANE_HAVE_LIBHEIF
// libheif's set-up (its decoders, and the plug-ins of newer versions) is done
// when the first file that needs it is met, not for folders without any.
std::once_flag heif_once;
bool heif_ready = false;

bool heif_available()
{
    std::call_once(heif_once, [] {
        try {
            const heif_lib::Api* lib = heif_lib::get();
            heif_ready = lib && lib->init(nullptr).code == heif_error_Ok;
        } catch (...) {
            heif_ready = false;
        }
    });
    return heif_ready;
}

// libheif's functions, once heif_available() has said yes.
const heif_lib::Api& heif()
{
    return *heif_lib::get();
}
#endif

// ---- files

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File open_read(const Path& path)
{
#ifdef _WIN32
    // The long form: the C library's own reading of a path stops at MAX_PATH.
    return File(_wfopen(platform_fs::long_path(path).c_str(), L"rb"));
#else
    return File(std::fopen(path.c_str(), "rb"));
#endif
}

// The size of the open file (no second lookup of its path).
bool size_of(std::FILE* fh, std::uint64_t& size)
{
#ifdef _WIN32
    struct _stati64 st;
    if (_fstati64(_fileno(fh), &st) != 0 || st.st_size < 0)
        return false;
#else
    struct stat st;
    if (::fstat(::fileno(fh), &st) != 0 || st.st_size < 0)
        return false;
#endif
    size = std::uint64_t(st.st_size);
    return true;
}

bool seek_to(std::FILE* fh, std::uint64_t pos)
{
    if (pos > std::uint64_t(INT64_MAX))
        return false;
#ifdef _WIN32
    return _fseeki64(fh, static_cast<long long>(pos), SEEK_SET) == 0;
#else
    return fseeko(fh, off_t(pos), SEEK_SET) == 0;
#endif
}

bool read_exact(std::FILE* fh, unsigned char* out, std::size_t n)
{
    return std::fread(out, 1, n, fh) == n;
}

std::uint64_t big_endian(const unsigned char* p, int n)
{
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

// ---- EXIF through exiv2

#if defined(_WIN32) && !defined(EXV_UNICODE_PATH)
#error "exiv2 without EXV_UNICODE_PATH cannot open every Windows file name"
#endif

ExifValue exif_value(const Exiv2::Exifdatum& datum)
{
    const Exiv2::TypeId type = datum.typeId();
    if (type == Exiv2::asciiString || type == Exiv2::undefined) {
        std::vector<Exiv2::byte> raw(std::size_t(std::max(0L, datum.size())));
        if (!raw.empty())
            datum.copy(raw.data(), Exiv2::bigEndian);
        const auto* bytes = reinterpret_cast<const char*>(raw.data());
        if (type == Exiv2::asciiString)
            return QString::fromLatin1(bytes, qsizetype(raw.size()));
        return QByteArray(bytes, qsizetype(raw.size()));
    }
    return QString::fromStdString(datum.toString());
}

ExifValue lookup(const Exiv2::ExifData& exif, std::uint16_t tag, const char* group)
{
    const auto it = exif.findKey(Exiv2::ExifKey(tag, group));
    if (it == exif.end())
        return std::monostate{};
    return exif_value(*it);
}

// The four lookups on a decoded record; exiv2's "Image" group is the main
// directory (IFD0), "Photo" the Exif sub-directory behind tag 34665. The
// time that decides takes its fraction of a second from its SubSec tag, which
// cameras keep in the sub-directory. `find(tag, group)` gives a value.
template <typename Find>
MaybeTime time_from_lookups(bool main_has_tags, const Find& find)
{
    if (!main_has_tags)
        return std::nullopt;
    static const struct {
        std::uint16_t tag;
        const char* group;
        std::uint16_t subsec;
    } order[] = {
        {TAG_DATETIME_ORIGINAL, "Photo", TAG_SUBSEC_TIME_ORIGINAL},
        {TAG_DATETIME_DIGITIZED, "Photo", TAG_SUBSEC_TIME_DIGITIZED},
        {TAG_DATETIME_ORIGINAL, "Image", TAG_SUBSEC_TIME_ORIGINAL},
        {TAG_DATETIME, "Image", TAG_SUBSEC_TIME},
    };
    for (const auto& o : order) {
        if (const MaybeTime t = _parse_exif_datetime(find(o.tag, o.group))) {
            MaybeTime found = _sane(t); // the first readable value decides, window or not
            if (found) // judged on the whole second, like every other time
                found->microsecond = _parse_subsec(find(o.subsec, "Photo"));
            return found;
        }
    }
    return std::nullopt;
}

// Where the EXIF readers below leave the camera they saw, for the reading
// on this thread that asked (capture); none when no one asked. Every path to
// a time passes through time_from_exif or time_from_fields, so the camera is
// read from the same record as the time, in the same pass.
thread_local cameras::Body* camera_sink = nullptr;

// A camera's name is plain ASCII; a value with any other byte is damaged
// and counts as absent, for both readers alike.
// The text ends at its first NUL, as exiv2 reads it.
QString camera_text(const std::string& value)
{
    const std::string_view text(value.data(), std::min(value.size(), value.find('\0')));
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }))
        return {};
    return QString::fromLatin1(text.data(), qsizetype(text.size())).trimmed();
}

QString exif_text(const Exiv2::ExifData& exif, const char* key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->typeId() != Exiv2::asciiString)
        return {};
    return camera_text(it->toString());
}

QString field_text(const exif_walk::Field& field)
{
    return field ? camera_text(*field) : QString();
}

// The serial number: the Exif IFD's BodySerialNumber, else IFD0's
// CameraSerialNumber (DNG). Serials in maker notes are not read: the narrow
// reader would have to hand over most files to agree on them.
cameras::Body body_of(QString make, QString model, QString body_serial, QString camera_serial)
{
    return {std::move(make), std::move(model), body_serial.isEmpty() ? std::move(camera_serial) : std::move(body_serial)};
}

MaybeTime time_from_exif(const Exiv2::ExifData& exif)
{
    if (camera_sink)
        *camera_sink = body_of(exif_text(exif, "Exif.Image.Make"), exif_text(exif, "Exif.Image.Model"),
                               exif_text(exif, "Exif.Photo.BodySerialNumber"),
                               exif_text(exif, "Exif.Image.CameraSerialNumber"));
    const bool main_has_tags
        = std::any_of(exif.begin(), exif.end(), [](const Exiv2::Exifdatum& d) { return d.groupName() == "Image"; });
    return time_from_lookups(main_has_tags,
                             [&exif](std::uint16_t tag, const char* group) { return lookup(exif, tag, group); });
}

// The same lookups on the fields the narrow reader found. Its values are
// all ASCII, which exiv2 gives as text.
MaybeTime time_from_fields(const exif_walk::Fields& f)
{
    if (camera_sink)
        *camera_sink = body_of(field_text(f.make), field_text(f.model), field_text(f.body_serial),
                               field_text(f.camera_serial));
    const auto find = [&f](std::uint16_t tag, const char* group) -> ExifValue {
        const bool main = std::strcmp(group, "Image") == 0;
        const exif_walk::Field* field = nullptr;
        switch (tag) {
        case TAG_DATETIME_ORIGINAL: field = main ? &f.ifd0_date_original : &f.date_original; break;
        case TAG_DATETIME_DIGITIZED: field = main ? nullptr : &f.date_digitized; break;
        case TAG_DATETIME: field = main ? &f.date_time : nullptr; break;
        case TAG_SUBSEC_TIME: field = main ? nullptr : &f.subsec; break;
        case TAG_SUBSEC_TIME_ORIGINAL: field = main ? nullptr : &f.subsec_original; break;
        case TAG_SUBSEC_TIME_DIGITIZED: field = main ? nullptr : &f.subsec_digitized; break;
        default: break;
        }
        if (!field || !*field)
            return std::monostate{};
        return QString::fromLatin1((*field)->data(), qsizetype((*field)->size()));
    };
    return time_from_lookups(f.ifd0_has_entries, find);
}

std::optional<MaybeTime> heif_time_by_walk(file_head::FileHead& file);

// The narrow reader on the head; nothing when it hands over.
std::optional<MaybeTime> exif_time_by_walk(file_head::FileHead& file)
{
    if (const std::optional<MaybeTime> t = heif_time_by_walk(file))
        return t;
    const exif_walk::Reading r = exif_walk::read(file.head(), file.head_size(), file.size());
    if (r.handed_over)
        return std::nullopt;
    return time_from_fields(r.fields);
}

// exiv2's movie readers never yield an EXIF record, only XMP, and its
// QuickTime reader spends time in proportion to a box's claimed size (a
// 137-byte file took seconds, a larger claim far longer). A movie is no photo
// to read, so it is left before its metadata is parsed.
bool is_movie(const Exiv2::Image& image)
{
    return image.mimeType().rfind("video/", 0) == 0;
}

// Of the ISO-BMFF photos exiv2 reads only CR3 raws (brand "crx "); HEIF and
// AVIF go through libheif and JPEG XL through its Exif box, as before exiv2
// could read them.
bool is_cr3(const file_head::FileHead& file)
{
    return file.head_size() >= 12 && std::memcmp(file.head() + 4, "ftypcrx ", 8) == 0;
}

bool bmff_taken(const file_head::FileHead& file, const Exiv2::Image& image)
{
#ifdef EXV_ENABLE_BMFF
    if (image.imageType() == Exiv2::ImageType::bmff)
        return is_cr3(file);
#endif
    (void)file;
    (void)image;
    return true;
}

bool is_xmp_error(const Exiv2::AnyError& e)
{
    switch (e.code()) {
    case Exiv2::kerNoNamespaceInfoForXmpPrefix:
    case Exiv2::kerNoPrefixForNamespace:
    case Exiv2::kerUnhandledXmpdatum:
    case Exiv2::kerUnhandledXmpNode:
    case Exiv2::kerXMPToolkitError:
    case Exiv2::kerDecodeLangAltPropertyFailed:
    case Exiv2::kerDecodeLangAltQualifierFailed:
    case Exiv2::kerPropertyNameIdentificationFailed:
    case Exiv2::kerSchemaNamespaceNotRegistered:
    case Exiv2::kerNoNamespaceForPrefix:
    case Exiv2::kerAliasesNotSupported:
    case Exiv2::kerInvalidXmpText:
    case Exiv2::kerInvalidKeyXmpValue:
    case Exiv2::kerInvalidXMP:
        return true;
    default:
        return false;
    }
}

constexpr std::uint16_t TAG_XMP = 0x02BC;
constexpr std::uint16_t TAG_MAKER_NOTE = 0x927C;

// Renames, in a TIFF structure held from its header on, IFD0's entries of
// tag `ifd0_tag` and the Exif IFD's of tag `exif_tag` (0: none) to tag
// 0xFFFF, which exiv2 keeps as plain data (the same bytes in either byte
// order). Whether any entry was renamed.
bool rename_entries(std::vector<unsigned char>& t, std::uint16_t ifd0_tag, std::uint16_t exif_tag)
{
    const std::uint64_t size = t.size();
    if (size < 8)
        return false;
    const bool little = t[0] == 'I' && t[1] == 'I';
    if (!little && !(t[0] == 'M' && t[1] == 'M'))
        return false;
    const auto get = [&t, little](std::uint64_t at, int n) {
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | t[std::size_t(at) + std::size_t(little ? n - 1 - i : i)];
        return v;
    };
    bool renamed = false;
    // Renames in the directory at `ifd`; gives the Exif IFD pointer's value when met.
    const auto rename_in = [&](std::uint64_t ifd, std::uint16_t tag, std::uint64_t* exif) {
        if (ifd > size - 2)
            return;
        const std::uint64_t entries = get(ifd, 2);
        if ((size - ifd - 2) / 12 < entries)
            return;
        for (std::uint64_t i = 0; i < entries; ++i) {
            const std::uint64_t at = ifd + 2 + 12 * i;
            const std::uint64_t entry_tag = get(at, 2);
            if (tag != 0 && entry_tag == tag) {
                t[std::size_t(at)] = t[std::size_t(at) + 1] = 0xFF;
                renamed = true;
            } else if (exif && entry_tag == EXIF_IFD_POINTER && get(at + 4, 4) == 1) {
                *exif = get(at + 8, 4);
            }
        }
    };
    std::uint64_t exif = 0;
    rename_in(get(4, 4), ifd0_tag, &exif);
    if (exif_tag != 0 && exif != 0)
        rename_in(exif, exif_tag, nullptr);
    return renamed;
}

// A TIFF structure decoded by exiv2, and decoded again without its maker
// note where exiv2 fails on it with it.
void decode_exif(Exiv2::ExifData& exif, const unsigned char* tiff, std::size_t size)
{
    try {
        Exiv2::ExifParser::decode(exif, tiff, std::uint32_t(size));
    } catch (const Exiv2::AnyError&) {
        std::vector<unsigned char> copy(tiff, tiff + size);
        if (!rename_entries(copy, 0, TAG_MAKER_NOTE))
            throw;
        exif.clear();
        Exiv2::ExifParser::decode(exif, copy.data(), std::uint32_t(copy.size()));
    }
}

// A JPEG's first Exif segment, found in the head by a walk over well-formed
// segments, decoded alone, without its maker note where exiv2 fails on the
// segment with it. Nothing when there is no such segment; with `only_if_failing`,
// also when the segment decodes as it is (what failed lies elsewhere).
std::optional<MaybeTime> exif_segment_time(const file_head::FileHead& file, bool only_if_failing)
{
    const auto span = exif_walk::jpeg_exif_segment(file.head(), file.head_size());
    if (!span)
        return std::nullopt;
    const unsigned char* tiff = file.head() + span->offset;
    Exiv2::ExifData exif;
    if (only_if_failing) {
        try {
            Exiv2::ExifParser::decode(exif, tiff, std::uint32_t(span->size));
            return std::nullopt;
        } catch (const Exiv2::AnyError&) {
            exif.clear();
        }
    }
    decode_exif(exif, tiff, span->size);
    return time_from_exif(exif);
}

// exiv2 reads these as one TIFF structure from the file's first byte: TIFF
// and the raws built on it (NEF, DNG, ARW, PEF and the like are "tiff").
bool is_tiff_based(const Exiv2::Image& image)
{
    const int type = image.imageType();
    return type == Exiv2::ImageType::tiff || type == Exiv2::ImageType::cr2 || type == Exiv2::ImageType::orf
        || type == Exiv2::ImageType::rw2;
}

// The largest TIFF-based file that is read again without parts of its
// metadata: the whole file is held in memory for it.
constexpr std::uint64_t RETRY_COPY_LIMIT = 256 * 1024 * 1024;

// A TIFF-based file read by exiv2 as before, but without IFD0's XMP and,
// when `maker_note`, without the Exif IFD's maker note; nothing when the
// file holds neither.
std::optional<MaybeTime> tiff_time_without(file_head::FileHead& file, bool maker_note)
{
    const std::uint64_t size = file.size();
    if (size < 8 || size > RETRY_COPY_LIMIT)
        return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    bool failed = false;
    if (file.read_at(0, bytes.data(), bytes.size(), failed) != bytes.size() || failed)
        return std::nullopt;
    if (!rename_entries(bytes, TAG_XMP, maker_note ? TAG_MAKER_NOTE : 0))
        return std::nullopt;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(bytes.data(), long(bytes.size()));
#pragma GCC diagnostic pop
    if (!image.get())
        return std::nullopt;
    image->readMetadata();
    return time_from_exif(image->exifData());
}

// The outer nothing means exiv2 does not take the file for a photo it reads
// (an unknown format such as HEIF, or a movie); the inner one that it read the
// photo and found no time. The type check and the reading share `file`.
std::optional<MaybeTime> exif_time_by_exiv2(file_head::FileHead& file)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr image;
    try {
        image = Exiv2::ImageFactory::open(Exiv2::BasicIo::AutoPtr(new head_io::HeadIo(file)));
    } catch (const Exiv2::AnyError&) {
        return std::nullopt;
    }
#pragma GCC diagnostic pop
    if (!image.get() || is_movie(*image) || !bmff_taken(file, *image))
        return std::nullopt;
    try {
        image->readMetadata();
    } catch (const Exiv2::AnyError& e) {
        // A CR3's EXIF record (its CMT1 and CMT2 boxes) is read first, whole;
        // exiv2 0.27 then gives up on boxes further on (previews, tracks)
        // that it cannot follow, which leaves that record as it was read.
        if (is_cr3(file))
            return time_from_exif(image->exifData());
        // exiv2 0.27 throws on some legal XMP (a language alternative with a
        // qualifier), and on a maker note whose offsets are damaged (as
        // editing programs leave them), and drops the whole reading with it.
        // The EXIF record of a JPEG is then decoded alone, and a TIFF-based
        // file is read again with those tags out of the way.
        if (image->imageType() == Exiv2::ImageType::jpeg) {
            if (const std::optional<MaybeTime> t = exif_segment_time(file, !is_xmp_error(e)))
                return *t;
            if (is_xmp_error(e))
                return MaybeTime{};
        }
        if (is_tiff_based(*image)) {
            if (const std::optional<MaybeTime> t = tiff_time_without(file, !is_xmp_error(e)))
                return *t;
        }
        throw;
    }
    return time_from_exif(image->exifData());
}

// Where the TIFF structure of a block that begins with its 4-byte offset (an
// Exif box or item) starts; nothing when the offset leaves no structure.
std::optional<std::size_t> exif_block_skip(const std::vector<unsigned char>& block)
{
    if (block.size() < 4)
        return std::nullopt;
    const std::uint64_t skip = 4 + big_endian(block.data(), 4);
    if (skip >= block.size())
        return std::nullopt;
    return std::size_t(skip);
}

MaybeTime exif_block_by_exiv2(const std::vector<unsigned char>& block)
{
    const auto skip = exif_block_skip(block);
    if (!skip)
        return std::nullopt;
    Exiv2::ExifData exif;
    decode_exif(exif, block.data() + *skip, block.size() - *skip);
    return time_from_exif(exif);
}

// The narrow reader on the same structure; nothing when it hands over.
std::optional<MaybeTime> exif_block_by_walk(const std::vector<unsigned char>& block)
{
    const auto skip = exif_block_skip(block);
    if (!skip)
        return MaybeTime{};
    const exif_walk::Reading r = exif_walk::read_tiff(block.data() + *skip, block.size() - *skip);
    if (r.handed_over)
        return std::nullopt;
    return time_from_fields(r.fields);
}

// A block's time: the narrow reader first, exiv2 where it hands over.
MaybeTime time_from_exif_block(const std::vector<unsigned char>& block)
{
    if (const std::optional<MaybeTime> t = exif_block_by_walk(block))
        return *t;
    return exif_block_by_exiv2(block);
}

// ---- HEIF and HEIC through libheif

#ifdef SORVANE_HAVE_LIBHEIF

// See _is_heif.
bool is_heif(const file_head::FileHead& file)
{
    return file.head_size() >= 12 && std::memcmp(file.head() + 4, "ftyp", 4) == 0 && heif_available()
        && heif().check_filetype(file.head(), 12) != heif_filetype_no;
}

// The primary image's "Exif" block, as stored: a 4-byte offset, then the record.
std::optional<std::vector<unsigned char>> heif_exif_block(file_head::FileHead& file)
{
    const std::uint64_t size = file.size();
    if (size > std::uint64_t(INT64_MAX))
        return std::nullopt;
    heif_source::Source source{file};
    const heif_reader reader = heif_source::reader();
    const heif_source::Context ctx(heif().context_alloc());
    if (!ctx || heif().context_read_from_reader(ctx.get(), &reader, &source, nullptr).code != heif_error_Ok)
        return std::nullopt;
    heif_image_handle* raw_handle = nullptr;
    if (heif().context_get_primary_image_handle(ctx.get(), &raw_handle).code != heif_error_Ok)
        return std::nullopt;
    const heif_source::Handle handle(raw_handle);
    heif_item_id id = 0;
    if (heif().image_handle_get_list_of_metadata_block_IDs(handle.get(), "Exif", &id, 1) < 1)
        return std::nullopt;
    const std::size_t block_size = heif().image_handle_get_metadata_size(handle.get(), id);
    if (block_size < 4 || block_size > size) // a block cannot be larger than its file
        return std::nullopt;
    std::vector<unsigned char> block(block_size);
    if (heif().image_handle_get_metadata(handle.get(), id, block.data()).code != heif_error_Ok)
        return std::nullopt;
    return block;
}

MaybeTime exif_time_by_libheif(file_head::FileHead& file)
{
    if (!heif_available())
        return std::nullopt;
    const auto block = heif_exif_block(file);
    if (!block)
        return std::nullopt;
    return time_from_exif_block(*block);
}

// The Exif block of a HEIF or AVIF file as libheif would give it, found by
// the walk and read from the same open file; the outer nothing when the walk
// hands over, the inner one when there is no block libheif would give.
std::optional<ExifBlock> heif_exif_block_by_walk(file_head::FileHead& file)
{
    // Only what exiv2 does not take and libheif does: a file that begins
    // with `ftyp` and is no CR3 is no format exiv2 reads (see bmff_taken).
    if (is_cr3(file) || !is_heif(file))
        return std::nullopt;
    const heif_walk::Reading r = heif_walk::read(
        file.head(), file.head_size(), file.size(), [&file](std::uint64_t at, unsigned char* out, std::size_t n) {
            bool failed = false;
            return file.read_at(at, out, n, failed) == n && !failed;
        });
    if (r.handed_over)
        return std::nullopt;
    std::uint64_t size = 0;
    for (const heif_walk::Extent& e : r.exif)
        size += e.length;
    if (size < 4 || size > file.size()) // as heif_exif_block
        return ExifBlock{};
    std::vector<unsigned char> block(static_cast<std::size_t>(size));
    std::size_t at = 0;
    for (const heif_walk::Extent& e : r.exif) {
        bool failed = false;
        const auto n = static_cast<std::size_t>(e.length);
        if (file.read_at(e.offset, block.data() + at, n, failed) != n || failed)
            return std::nullopt;
        at += n;
    }
    return ExifBlock{std::move(block)};
}

#endif

// The walk's time for a HEIF or AVIF file; nothing when it hands over.
std::optional<MaybeTime> heif_time_by_walk([[maybe_unused]] file_head::FileHead& file)
{
#ifdef SORVANE_HAVE_LIBHEIF
    if (const std::optional<ExifBlock> block = heif_exif_block_by_walk(file)) {
        if (!*block)
            return MaybeTime{};
        // A block exiv2 throws on gives no time, as through libheif.
        try {
            return time_from_exif_block(**block);
        } catch (const Exiv2::AnyError&) {
            return MaybeTime{};
        }
    }
#endif
    return std::nullopt;
}

// ---- file names

int digits_value(QStringView digits)
{
    int value = 0;
    for (const char32_t c : digits.toUcs4())
        value = value * 10 + QChar::digitValue(c);
    return value;
}

MaybeTime date_from_stem(const QString& stem)
{
    for (const QRegularExpression& pattern : prepared().name_patterns) {
        const QRegularExpressionMatch m = pattern.match(stem);
        if (!m.hasMatch())
            continue; // only the leftmost match of each pattern counts
        const auto field = [&m](QStringView group) {
            const QStringView text = m.capturedView(group);
            return text.isEmpty() ? 0 : digits_value(text);
        };
        const MaybeTime t = _sane(LocalDateTime::make(field(u"y"), field(u"mo"), field(u"d"), field(u"h"),
                                                      field(u"mi"), field(u"s")));
        if (t)
            return t;
    }
    return std::nullopt;
}

// ---- videos

// Seconds since QT_EPOCH (UTC) as local wall-clock time, by the zone rules in
// force at that moment (a summer recording keeps its summer offset).
MaybeTime movie_time_to_local(std::uint64_t seconds)
{
    static const std::int64_t epoch = QDateTime(QT_EPOCH.date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // Past year 9999 a time is no date that LocalDateTime can hold.
    static const std::int64_t last = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
    if (seconds > std::uint64_t(last - epoch))
        return std::nullopt;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(epoch + std::int64_t(seconds), Qt::UTC).toLocalTime();
    if (!local.isValid() || local.date().year() > 9999)
        return std::nullopt;
    return LocalDateTime::from_qdatetime(local);
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

int two_digits(const char* p)
{
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// The fixed part YYYY-MM-DDTHH:MM:SS of ISO_IN_VIDEO at p (19 bytes).
bool iso_at(const char* p)
{
    static constexpr char shape[] = "dddd-dd-ddTdd:dd:dd";
    for (int i = 0; i < 19; ++i) {
        if (shape[i] == 'd' ? !is_digit(p[i]) : p[i] != shape[i])
            return false;
    }
    return true;
}

// The exiv2 path, and libheif for what exiv2 does not take.
MaybeTime exif_time_after_walk(file_head::FileHead& file)
{
    // exiv2 first: it recognises the common formats from the content
    // anyway, so HEIF is probed only for what it does not take.
    if (const std::optional<MaybeTime> t = exif_time_by_exiv2(file))
        return *t;
#ifdef SORVANE_HAVE_LIBHEIF
    if (is_heif(file))
        return exif_time_by_libheif(file);
#endif
    return std::nullopt;
}

} // namespace

// ---- preparation

void initialise()
{
    std::call_once(prepare_once, [] {
        Prepared& p = prepared();
        prepare_patterns(p);
        prepare_reader(p);
    });
}

bool _heif_available()
{
#ifdef SORVANE_HAVE_LIBHEIF
    return heif_available();
#else
    return false;
#endif
}

bool _is_heif([[maybe_unused]] const file_head::FileHead& file)
{
#ifdef SORVANE_HAVE_LIBHEIF
    return is_heif(file);
#else
    return false;
#endif
}

// ---- the window

MaybeTime _sane(const MaybeTime& dt)
{
    if (!dt || *dt < EARLIEST || *dt > LATEST)
        return std::nullopt;
    return dt;
}

// ---- capture time

namespace {

MaybeTime photo_attempt(const Path& path, const QString& ext)
{
    if (ext == QLatin1String(".jxl"))
        return _from_jxl(path);
    return _from_exif(path);
}

// A format's own record first; the text search and the movie header after.
MaybeTime video_attempt(const Path& path, const QString& ext)
{
    MaybeTime t;
    if (ext == QLatin1String(".mts") || ext == QLatin1String(".m2ts"))
        t = _from_avchd(path);
    else if (ext == QLatin1String(".wmv") || ext == QLatin1String(".asf"))
        t = _from_asf(path);
    return t ? t : _from_video(path);
}

} // namespace

std::pair<MaybeTime, QString> capture_time(const Path& path)
{
    Capture c = capture(path);
    return {c.taken, std::move(c.label)};
}

namespace {

// Sets the camera sink for one reading on this thread.
class CameraSink {
public:
    explicit CameraSink(cameras::Body& body) : m_before(camera_sink) { camera_sink = &body; }
    ~CameraSink() { camera_sink = m_before; }
    CameraSink(const CameraSink&) = delete;
    CameraSink& operator=(const CameraSink&) = delete;

private:
    cameras::Body* m_before;
};

// Where a reading on this thread leaves how it saw the file, or nothing.
thread_local platform_fs::Sighting* sighting_sink = nullptr;

class SightingSink {
public:
    explicit SightingSink(platform_fs::Sighting* seen) : m_before(sighting_sink) { sighting_sink = seen; }
    ~SightingSink() { sighting_sink = m_before; }
    SightingSink(const SightingSink&) = delete;
    SightingSink& operator=(const SightingSink&) = delete;

private:
    platform_fs::Sighting* m_before;
};

std::pair<MaybeTime, QString> time_and_label(const Path& path)
{
    initialise();
    const QString ext = paths::lower_extension(path);
    if (config::PHOTO_EXTENSIONS.contains(ext)) {
        if (const MaybeTime t = photo_attempt(path, ext))
            return {t, QStringLiteral("camera")};
    } else if (config::VIDEO_EXTENSIONS.contains(ext)) {
        if (const MaybeTime t = video_attempt(path, ext))
            return {t, QStringLiteral("video")};
    }
    if (const MaybeTime t = _from_filename(path))
        return {t, QStringLiteral("filename")};
    return {std::nullopt, QStringLiteral("unknown")};
}

} // namespace

Capture capture(const Path& path, platform_fs::Sight sight)
{
    Capture c;
    const CameraSink sink(c.body);
    const SightingSink seen(sight == platform_fs::Sight::keep ? &c.seen : nullptr);
    auto [taken, label] = time_and_label(path);
    c.taken = taken;
    c.label = std::move(label);
    return c;
}

std::optional<cameras::Body> _camera_by_walk(const Path& path)
{
    cameras::Body body;
    const CameraSink sink(body);
    if (!_from_exif_by_walk(path))
        return std::nullopt;
    return body;
}

cameras::Body _camera_by_exiv2(const Path& path)
{
    cameras::Body body;
    const CameraSink sink(body);
    _from_exif_by_exiv2(path);
    return body;
}

// ---- EXIF

namespace {

// The file as this head saw it, for the sink: a journal then need not read
// the same first bytes again to know the file.
void note_sighting(const file_head::FileHead& file)
{
    if (!sighting_sink)
        return;
    const platform_fs::Stamp& stamp = file.stamp();
    const std::size_t hashed = std::size_t(std::min<std::uint64_t>(std::uint64_t(stamp.size), platform_fs::HEAD_HASH_BYTES));
    if (!stamp.known || file.head_size() < hashed)
        return;
    const QByteArray md5 = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(file.head()), qsizetype(hashed)), QCryptographicHash::Md5);
    sighting_sink->stamp = stamp;
    std::memcpy(sighting_sink->head_md5, md5.constData(), sizeof sighting_sink->head_md5);
}

// Opens the head of `path` and hands it to `read`; a file that cannot be
// opened, or that is unreadable, unknown or damaged, gives `nothing`.
template <typename Result, typename Read>
Result on_head(const Path& path, Result nothing, Read read)
{
    try {
        file_head::FileHead file(path);
        if (!file.is_open())
            return nothing;
        note_sighting(file);
        return read(file);
    } catch (...) {
        return nothing;
    }
}

} // namespace

MaybeTime _from_exif(const Path& path)
{
    initialise();
    if (!prepared().reader_available)
        return std::nullopt;
    return on_head(path, MaybeTime{}, [](file_head::FileHead& file) -> MaybeTime {
        // The narrow reader first, on the same head; it hands over whatever
        // it is not sure to read as exiv2 does.
        if (const std::optional<MaybeTime> t = exif_time_by_walk(file))
            return *t;
        return exif_time_after_walk(file);
    });
}

std::optional<MaybeTime> _from_exif_by_walk(const Path& path)
{
    initialise();
    return on_head(path, std::optional<MaybeTime>{},
                   [](file_head::FileHead& file) { return exif_time_by_walk(file); });
}

MaybeTime _from_exif_by_exiv2(const Path& path)
{
    initialise();
    if (!prepared().reader_available)
        return std::nullopt;
    return on_head(path, MaybeTime{},
                   [](file_head::FileHead& file) { return exif_time_after_walk(file); });
}

std::optional<ExifBlock> _heif_exif_block_by_walk(const Path& path)
{
    initialise();
#ifdef SORVANE_HAVE_LIBHEIF
    return on_head(path, std::optional<ExifBlock>{},
                   [](file_head::FileHead& file) { return heif_exif_block_by_walk(file); });
#else
    (void)path;
    return std::nullopt;
#endif
}

ExifBlock _heif_exif_block_by_libheif(const Path& path)
{
    initialise();
#ifdef SORVANE_HAVE_LIBHEIF
    return on_head(path, ExifBlock{}, [](file_head::FileHead& file) {
        return is_heif(file) ? heif_exif_block(file) : ExifBlock{};
    });
#else
    (void)path;
    return std::nullopt;
#endif
}

std::optional<MaybeTime> _exif_block_by_walk(const std::vector<unsigned char>& block)
{
    initialise();
    try {
        return exif_block_by_walk(block);
    } catch (...) {
        return std::nullopt;
    }
}

MaybeTime _exif_block_by_exiv2(const std::vector<unsigned char>& block)
{
    initialise();
    try {
        return exif_block_by_exiv2(block);
    } catch (...) {
        return std::nullopt;
    }
}

namespace {

// The form nearly every camera writes, "YYYY:MM:DD HH:MM:SS" in ASCII digits,
// read without the expressions, where it names a real moment; nothing
// otherwise, and the expressions decide. Where this gives a time, the first
// format gives the same one.
MaybeTime plain_exif_datetime(const QString& text)
{
    static constexpr char16_t shape[] = u"dddd:dd:dd dd:dd:dd";
    if (text.size() != qsizetype(std::size(shape) - 1))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (shape[i] == u'd' ? !(c >= u'0' && c <= u'9') : c != shape[i])
            return std::nullopt;
    }
    const auto field = [&text](qsizetype at, int width) {
        int v = 0;
        for (qsizetype i = at; i < at + width; ++i)
            v = v * 10 + (text[i].unicode() - u'0');
        return v;
    };
    const int month = field(5, 2), day = field(8, 2);
    // Two-digit fields the expressions take: no "00" for month or day.
    if (month == 0 || day == 0)
        return std::nullopt;
    return LocalDateTime::make(field(0, 4), month, day, field(11, 2), field(14, 2), field(17, 2));
}

} // namespace

MaybeTime _parse_exif_datetime(const ExifValue& value)
{
    initialise();
    QString text;
    if (const auto* s = std::get_if<QString>(&value)) {
        text = *s;
    } else if (const auto* b = std::get_if<QByteArray>(&value)) {
        for (const char c : *b) {
            if (static_cast<unsigned char>(c) <= 0x7F)
                text += QLatin1Char(c);
        }
    } else {
        return std::nullopt;
    }
    // White space first, then NULs, once each: a space before trailing NULs stays.
    text = text.trimmed();
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QChar(0))
        ++first;
    while (last > first && text[last - 1] == QChar(0))
        --last;
    text = text.mid(first, last - first);
    if (text.isEmpty() || text.startsWith(QLatin1String("0000")))
        return std::nullopt;
    if (const MaybeTime t = plain_exif_datetime(text))
        return t;
    for (const QRegularExpression& format : prepared().exif_formats) {
        const QRegularExpressionMatch m = format.match(text);
        if (!m.hasMatch())
            continue;
        const auto field = [&m](QStringView group) {
            const QStringView digits = m.capturedView(group).trimmed(); // " 7" is day 7
            return digits.isEmpty() ? 0 : digits.toInt();
        };
        if (const MaybeTime t = LocalDateTime::make(field(u"Y"), field(u"m"), field(u"d"), field(u"H"),
                                                    field(u"M"), field(u"S")))
            return t;
    }
    return std::nullopt;
}

int _parse_subsec(const ExifValue& value)
{
    QString text;
    if (const auto* s = std::get_if<QString>(&value))
        text = *s;
    else if (const auto* b = std::get_if<QByteArray>(&value))
        text = QString::fromLatin1(*b);
    else
        return 0;
    while (!text.isEmpty() && (text.back() == QChar(0) || text.back().isSpace()))
        text.chop(1);
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    int micro = 0;
    for (qsizetype i = 0; i < 6; ++i) {
        if (i < text.size() && !(text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')))
            return 0;
        micro = micro * 10 + (i < text.size() ? text[i].unicode() - '0' : 0);
    }
    for (qsizetype i = 6; i < text.size(); ++i) // digits past the microsecond are dropped
        if (!(text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')))
            return 0;
    return micro;
}

// ---- JPEG XL

// Opens the file and hands it with its size to `read`; nothing when either fails.
template <typename Read>
MaybeTime _read_open_file(const Path& path, Read read)
{
    try {
        const File f = open_read(path);
        std::uint64_t size = 0;
        if (!f || !size_of(f.get(), size))
            return std::nullopt;
        return read(f.get(), size);
    } catch (...) {
        return std::nullopt;
    }
}

MaybeTime _from_jxl(const Path& path)
{
    return _read_open_file(path, [](std::FILE* fh, std::uint64_t size) { return _from_jxl(fh, size); });
}

MaybeTime _from_jxl(std::FILE* fh, std::uint64_t file_size)
{
    initialise();
    if (!prepared().reader_available)
        return std::nullopt;
    static constexpr unsigned char signature[12] = {0, 0, 0, 0x0C, 'J', 'X', 'L', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    unsigned char head[12];
    if (!seek_to(fh, 0) || !read_exact(fh, head, 12) || std::memcmp(head, signature, 12) != 0)
        return std::nullopt;
    const auto exif = _find_box(fh, "Exif", 0, file_size);
    if (!exif || exif->second > file_size || exif->second - exif->first > JXL_EXIF_LIMIT)
        return std::nullopt;
    std::vector<unsigned char> block(std::size_t(exif->second - exif->first));
    if (!seek_to(fh, exif->first) || !read_exact(fh, block.data(), block.size()))
        return std::nullopt;
    try {
        return time_from_exif_block(block);
    } catch (...) {
        return std::nullopt;
    }
}

// ---- camcorders and Windows Media

namespace {

// Up to `limit` bytes of the file's start; nothing when it cannot be read.
std::optional<std::vector<unsigned char>> read_head(const Path& path, std::size_t limit)
{
    const File f = open_read(path);
    if (!f)
        return std::nullopt;
    std::vector<unsigned char> head(limit);
    head.resize(std::fread(head.data(), 1, limit, f.get()));
    if (std::ferror(f.get()))
        return std::nullopt;
    return head;
}

} // namespace

MaybeTime _from_avchd(const Path& path)
{
    try {
        const auto head = read_head(path, AVCHD_HEAD_LIMIT);
        return head ? _sane(_find_mdpm(head->data(), head->size())) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

MaybeTime _from_asf(const Path& path)
{
    try {
        const auto head = read_head(path, ASF_HEAD_LIMIT);
        if (!head)
            return std::nullopt;
        const auto created = _asf_creation_filetime(head->data(), head->size());
        const MaybeTime t = created ? _filetime_to_local(*created) : std::nullopt;
        MaybeTime whole = t;
        if (whole)
            whole->microsecond = 0;
        return _sane(whole) ? t : std::nullopt; // judged on the whole second
    } catch (...) {
        return std::nullopt;
    }
}

// ---- file name

MaybeTime _from_filename(const Path& path)
{
    initialise();
    try {
        return date_from_stem(paths::stem(paths::name(path)));
    } catch (...) {
        return std::nullopt;
    }
}

// ---- video

std::optional<IsoMatch> _find_iso_in_video(const char* data, std::size_t size)
{
    if (size < 19)
        return std::nullopt;
    // Every match has its first hyphen 4 bytes in; hyphens met in order give
    // the candidate starts in order, so the first hit is the leftmost match.
    // What may follow the seconds is optional and never decides a match.
    const char* p = data + 4;
    const char* const last = data + size - 15;
    while (p <= last) {
        p = static_cast<const char*>(std::memchr(p, '-', std::size_t(last - p) + 1));
        if (!p)
            break;
        const char* start = p - 4;
        if (iso_at(start)) {
            IsoMatch m;
            m.offset = std::size_t(start - data);
            m.fields[0] = two_digits(start) * 100 + two_digits(start + 2);
            m.fields[1] = two_digits(start + 5);
            m.fields[2] = two_digits(start + 8);
            m.fields[3] = two_digits(start + 11);
            m.fields[4] = two_digits(start + 14);
            m.fields[5] = two_digits(start + 17);
            const char* const end = data + size;
            const char* f = start + 19;
            if (f + 1 < end && *f == '.' && is_digit(f[1])) {
                int scale = 100000;
                for (++f; f < end && is_digit(*f); ++f, scale /= 10)
                    m.microsecond += (*f - '0') * scale;
            }
            return m;
        }
        ++p;
    }
    return std::nullopt;
}

// Whether the head is that of a QuickTime or MP4 movie, whose boxes may name the camera.
static bool is_movie(const char* head, std::size_t n)
{
    static constexpr const char* first_boxes[] = {"ftyp", "moov", "mdat", "wide", "free", "skip", "pnot"};
    return n >= 8 && std::any_of(std::begin(first_boxes), std::end(first_boxes),
                                 [head](const char* type) { return std::memcmp(head + 4, type, 4) == 0; });
}

MaybeTime _from_video(const Path& path)
{
    try {
        const std::unique_ptr<char[]> head(new char[HEAD_LIMIT]);
        const File f = open_read(path);
        if (!f)
            return std::nullopt;
        const std::size_t n = std::fread(head.get(), 1, HEAD_LIMIT, f.get());
        if (std::ferror(f.get()))
            return std::nullopt; // unreadable: the movie header is not tried either
        std::uint64_t size = 0;
        const bool movie = is_movie(head.get(), n) && size_of(f.get(), size);
        if (movie && camera_sink)
            *camera_sink = _camera_of_movie(f.get(), size);
        if (const auto m = _find_iso_in_video(head.get(), n)) {
            const int* v = m->fields;
            // A zone written after the time is not applied: the fields are taken as written.
            if (MaybeTime t = _sane(LocalDateTime::make(v[0], v[1], v[2], v[3], v[4], v[5]))) {
                t->microsecond = m->microsecond; // the window judges the whole second
                return t;
            }
        }
        return movie ? _sane(_from_mvhd(f.get(), size)) : _sane(_from_mvhd(path));
    } catch (...) {
        return std::nullopt;
    }
}

MaybeTime _from_mvhd(const Path& path)
{
    return _read_open_file(path, [](std::FILE* fh, std::uint64_t size) { return _from_mvhd(fh, size); });
}

MaybeTime _from_mvhd(std::FILE* fh, std::uint64_t file_size)
{
    const auto moov = _find_box(fh, "moov", 0, file_size);
    if (!moov)
        return std::nullopt;
    const auto mvhd = _find_box(fh, "mvhd", moov->first, moov->second);
    if (!mvhd || !seek_to(fh, mvhd->first))
        return std::nullopt;
    unsigned char version_flags[4];
    if (!read_exact(fh, version_flags, 4))
        return std::nullopt;
    const int width = version_flags[0] == 1 ? 8 : 4; // version 1 has 64-bit times
    unsigned char created[8];
    if (!read_exact(fh, created, std::size_t(width)))
        return std::nullopt;
    const std::uint64_t seconds = big_endian(created, width);
    if (seconds == 0) // not set
        return std::nullopt;
    return movie_time_to_local(seconds);
}

std::optional<std::vector<unsigned char>> _read_at(std::FILE* fh, std::uint64_t pos, std::size_t n)
{
    std::vector<unsigned char> out(n);
    if (!seek_to(fh, pos) || !read_exact(fh, out.data(), n))
        return std::nullopt;
    return out;
}

std::optional<BoxSpan> _find_box(std::FILE* fh, std::string_view name, std::uint64_t start, std::uint64_t end)
{
    std::uint64_t pos = start;
    // pos < end - 8, written so that nothing wraps around.
    while (pos < end && end - pos > 8) {
        unsigned char header[8];
        if (!seek_to(fh, pos) || !read_exact(fh, header, 8))
            return std::nullopt;
        std::uint64_t size = big_endian(header, 4);
        std::uint64_t body = pos + 8;
        if (size == 1) {
            unsigned char large[8];
            if (!read_exact(fh, large, 8))
                return std::nullopt;
            size = big_endian(large, 8);
            body = pos + 16; // seek_to allowed pos only up to 2^63 - 1
        } else if (size == 0) {
            size = end - pos;
        }
        if (size < 8)
            return std::nullopt;
        if (name.size() == 4 && std::memcmp(header + 4, name.data(), 4) == 0) {
            const std::uint64_t box_end = size > UINT64_MAX - pos ? UINT64_MAX : pos + size;
            return BoxSpan{body, box_end};
        }
        if (size >= end - pos) // the next box would begin at or past the end
            break;
        pos += size;
    }
    return std::nullopt;
}

} // namespace photo_dates
