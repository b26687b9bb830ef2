// SPDX-License-Identifier: GPL-3.0-or-later
// Capture times: the EXIF value and file-name rules, the box walk and the
// movie header, the text search in a video's head, real camera files, and
// damaged input. Runs under TZ=Europe/Berlin so that local time has summer time.

#include "fixture_file.h"
#include "photo_dates.h"
#include "tiff_builder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <climits>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#if __has_include(<libheif/heif.h>)
#include <libheif/heif.h>
// The macro tells that the libheif headers were found at compile time and nothing more.
// heic_exif() turns into a plain skip without it, and with it still asks _heif_available() at run
// time before it calls the library.
#define HAVE_HEIF_HEADERS 1
#endif


using photo_dates::MaybeTime;

// QFETCH and addColumn pass values through QVariant, which needs a registered meta type. The macro
// has to stand at global scope and ahead of exif_value_data(), where ExifValue becomes a column
// type.
Q_DECLARE_METATYPE(photo_dates::ExifValue)

using namespace tiff_builder;

namespace {

// No time becomes an empty string, so an expected value of "" in the tables means that nothing was
// found. The text carries no fraction of a second, which is why the tests that care about it
// compare microsecond separately.
QString shown(const MaybeTime& t)
{
    return t ? t->to_string() : QString();
}

// Empty when the narrow EXIF reader hands `path` over or reads the same time
// and fraction as the exiv2 path alone.
QString walk_disagreement(const Path& path)
{
    // An empty outer result means that the narrow reader left the file to exiv2. That counts as
    // agreement, because there is no second answer to compare.
    const auto walked = photo_dates::_from_exif_by_walk(path);
    if (!walked)
        return {};
    const MaybeTime reference = photo_dates::_from_exif_by_exiv2(path);
    // The value -1 cannot be a real fraction, so a missing time stays distinct from a time whose
    // fraction is 0.
    const auto micro = [](const MaybeTime& t) { return t ? t->microsecond : -1; };
    if (shown(*walked) == shown(reference) && micro(*walked) == micro(reference))
        return {};
    // The returned text doubles as the failure message: callers test it for emptiness and hand it
    // to QVERIFY2, so both readings appear in the test log.
    return QStringLiteral("narrow reader \"%1\", exiv2 \"%2\"").arg(shown(*walked), shown(reference));
}

// The time and source read from `path`, and the quick reader in agreement.
void expect_capture(const Path& path, const QString& expected, const QString& label)
{
    // A failing QCOMPARE or QVERIFY2 returns from this helper only, not from the test that called
    // it. The callers therefore make it their last statement; anything placed after the call would
    // still run after a failure.
    const auto [t, source] = photo_dates::capture_time(path);
    QCOMPARE(shown(t), expected);
    QCOMPARE(source, label);
    const QString d = walk_disagreement(path);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// ---- byte builders

QByteArray box(const char* type, const QByteArray& body)
{
    // The size field counts its own 4 bytes and the 4 of the type as well as the body: box("ftyp",
    // "isomisom") is 16 bytes long and says 16. Exactly four characters are taken from `type`, so
    // a shorter one would be read past its end.
    return be(quint64(8 + body.size()), 4) + QByteArray(type, 4) + body;
}

// The size is written as given and not checked against the body. That lets a test claim 0 (runs to
// the end), 3 or 7 (less than the header itself) or 100 for a body of 4 bytes.
QByteArray box_sized(quint32 size, const char* type, const QByteArray& body = {})
{
    return be(size, 4) + QByteArray(type, 4) + body;
}

// A 32-bit size of 1 announces that the real size follows the type as 8 bytes, which makes the
// header 16 bytes long. `size` must count that header to be truthful: for a body of 8 bytes it is
// 24.
QByteArray box64(quint64 size, const char* type, const QByteArray& body = {})
{
    return be(1, 4) + QByteArray(type, 4) + be(size, 8) + body;
}

// Builds only the start of a movie header: version, three flag bytes, creation time and
// modification time. Version 1 has 8-byte times and any other value 4-byte ones, so the whole box
// is 28 or 20 bytes. The fields that normally follow are left out, so a reader may not insist on
// them.
QByteArray mvhd(quint64 created, int version = 0)
{
    QByteArray body = QByteArray(1, char(version)) + QByteArray(3, '\0');
    body += be(created, version == 1 ? 8 : 4);
    body += QByteArray(version == 1 ? 8 : 4, '\0'); // modification time
    return box("mvhd", body);
}

// The mdat box stands ahead of moov, so a reader has to step over it to reach the movie header.
// For version 0 the boxes take 16 + 72 + 28 = 116 bytes, with moov starting at offset 88;
// bad_input_data() relies on this when it cuts the file at 70, inside mdat.
QByteArray movie(quint64 created, int version = 0)
{
    return box("ftyp", "isomisom") + box("mdat", QByteArray(64, 'x')) + box("moov", mvhd(created, version));
}

// Seconds since 1904-01-01 UTC of a UTC wall-clock time.
quint64 qt_seconds(const QDateTime& utc)
{
    // The constant is the distance from 1904 to 1970: 24,107 days of 86,400 seconds. For
    // 2023-07-14 13:30:12 UTC the sum is 1689341412 + 2082844800 = 3772186212, the number that
    // other tests write out directly. A moment before 1904 would wrap round to a huge unsigned
    // value.
    return quint64(utc.toSecsSinceEpoch() + 2082844800LL);
}

// Wraps a TIFF structure as the sole APP1 segment between the start and end markers of a JPEG;
// there is no image data. The segment length counts its own two bytes but not the marker, hence
// the + 2. As it is a 16-bit field, `tiff_bytes` may hold at most 65,527 bytes.
QByteArray jpeg_with(const QByteArray& tiff_bytes)
{
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff_bytes;
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + be(quint64(app1.size() + 2), 2) + app1 + QByteArray("\xFF\xD9", 2);
}

// The explicit length keeps NUL bytes inside the value. Converting the literal straight to a
// QByteArray would stop at the first NUL, and the rows about trailing NULs would lose what they
// test.
QByteArray raw(const char* text, int size)
{
    return QByteArray(text, size);
}

// SORVANE_TESTDATA has to be defined by the build as a string literal, since it is joined with
// "/camera" at compile time.
QString camera_dir()
{
    return QStringLiteral(SORVANE_TESTDATA "/camera");
}

// A file that cannot be opened gives an empty array and no error. Rows that expect a date then
// fail by themselves, but where the expected result is "nothing found" an empty array would pass
// unnoticed, so bad_input_data() checks its main samples for content.
QByteArray camera_file(const char* name)
{
    QFile f(camera_dir() + QLatin1Char('/') + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Deleter that lets find_box() hold a C stream in a unique_ptr, so the stream is closed even when
// a failed check returns early. unique_ptr does not call it for a null pointer, which fclose could
// not take.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Paths hold wide characters on Windows, so only the wide call can open names outside the ANSI
// code page. Binary mode keeps the C runtime there from translating line ends and shifting
// offsets. The result is null on failure, and the caller has to close it.
std::FILE* open_for_reading(const Path& path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

QString formats_dir()
{
    return QStringLiteral(SORVANE_TESTDATA "/formats");
}

QByteArray formats_file(const char* name)
{
    QFile f(formats_dir() + QLatin1Char('/') + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the lowest byte first, the opposite of be(): le(40, 8) gives 0x28 and then seven zero
// bytes. Bits of `v` that do not fit into `n` bytes are dropped.
QByteArray le(quint64 v, int n)
{
    QByteArray out(n, '\0');
    for (int i = 0; i < n; ++i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

// An ASF header: one unrelated object, then the File Properties Object.
QByteArray asf(quint64 created_filetime)
{
    // Both identifiers are given with their length of 16 because the bytes include NULs, at which
    // a plain literal conversion would end.
    const QByteArray header_guid("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
    const QByteArray properties_guid("\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);
    // 16 bytes of identifier, 8 of size and 16 of payload make the 40 bytes that this object
    // states. Because it comes first, the reader has to follow object sizes and cannot expect the
    // properties at a fixed place.
    const QByteArray other = QByteArray(16, '\x42') + le(40, 8) + QByteArray(16, 'o');
    QByteArray properties = properties_guid + le(104, 8) + QByteArray(16, 'f') + le(123456, 8)
        + le(created_filetime, 8);
    // The fields so far take 56 bytes, with the creation time at offset 48 of the object. Zeros
    // fill the rest up to the 104 bytes that its size field promises.
    properties += QByteArray(104 - properties.size(), '\0');
    const QByteArray children = other + properties;
    // The header's own fields take 16 + 8 + 4 + 2 = 30 bytes, and its size includes the objects in
    // it: 30 + 40 + 104 = 174. The number 2 is the count of those objects and has to change if
    // another one is added.
    return header_guid + le(quint64(30 + children.size()), 8) + le(2, 4) + QByteArray("\x01\x02", 2) + children
        + QByteArray(64, 'd');
}

// 100 ns steps since 1601-01-01 UTC.
quint64 filetime(const QDateTime& utc)
{
    // The constant moves the epoch from 1970 back to 1601 and the factor turns seconds into 100 ns
    // steps. 2023-07-14 13:30:12 UTC becomes 13333815012 seconds and so 133338150120000000 steps.
    // Milliseconds of `utc` are lost on the way.
    return quint64(utc.toSecsSinceEpoch() + 11644473600LL) * 10000000ULL;
}

// A JPEG XL container whose Exif box holds `tiff_bytes` behind a 4-byte offset.
QByteArray jxl(const QByteArray& exif_box_body)
{
    // The 4-byte offset is not added here: callers pass the complete box body, offset included,
    // and can thus give a wrong one. The Exif box comes last, behind 82 bytes of other boxes, so
    // cutting the end of the file cuts into it.
    return box("JXL ", QByteArray("\x0D\x0A\x87\x0A", 4)) + box("ftyp", QByteArray("jxl \0\0\0\0jxl ", 12))
        + box("jxlc", QByteArray("\xFF\x0A", 2) + QByteArray(40, 'c')) + box("Exif", exif_box_body);
}

// An AVCHD user-data block: the UUID, "MDPM", its entries, as the H.264
// stream carries it (with emulation-prevention bytes where 00 00 would run on).
QByteArray mdpm(const QByteArray& entries, int count)
{
    // The first 20 bytes are the 16-byte UUID and the letters MDPM. One byte with the number of
    // entries follows, then the entries themselves, which the callers build as one tag byte and
    // four data bytes each.
    QByteArray raw = QByteArray("\x17\xee\x8c\x60\xf8\x4d\x11\xd9\x8c\xd6\x08\x00\x20\x0c\x9a\x66MDPM", 20)
        + QByteArray(1, char(count)) + entries;
    QByteArray escaped;
    int zeros = 0;
    for (const char c : raw) {
        // Two zero bytes followed by a byte of 0 to 3 could be taken for a start code or an
        // escape, so a 3 is put in between. For midnight on the 14th, 14 00 00 00 becomes 14 00 00
        // 03 00, and a reader must remove the 3 to get the time back.
        if (zeros >= 2 && uchar(c) <= 3) {
            escaped += '\x03';
            zeros = 0;
        }
        // Counts the source byte itself, after a possible escape has reset the run. A zero written
        // right behind an escape therefore starts a new run at 1.
        zeros = c == 0 ? zeros + 1 : 0;
        escaped += c;
    }
    // An SEI NAL unit: start code, type 6, payload type 5, size.
    return QByteArray("\x00\x00\x00\x01\x06\x05", 6) + QByteArray(1, char(escaped.size())) + escaped + '\x80';
}

// `stream` cut into transport packets of one PID, each behind the 4-byte
// time stamp of .m2ts, with a packet of another stream between every two.
QByteArray m2ts(const QByteArray& stream)
{
    QByteArray out;
    // Each round takes 184 bytes of the stream, the payload of one packet. With 4 bytes of time
    // stamp and 4 of packet header this makes 192 bytes; the last payload is filled up with 0xFF.
    for (qsizetype at = 0; at < stream.size(); at += 184) {
        const QByteArray part = stream.mid(at, 184).leftJustified(184, '\xFF');
        out += QByteArray(4, '\0') + QByteArray("\x47\x50\x11\x10", 4) + part;        // PID 0x1011
        // The foreign packet is full of zeros. A reader that joined the payloads of all streams
        // would find 184 stray bytes in the middle of a block that crosses a packet border, so it
        // has to go by the PID.
        out += QByteArray(4, '\0') + QByteArray("\x47\x51\x00\x10", 4) + QByteArray(184, '\x00'); // PID 0x1100
    }
    return out;
}

} // namespace

// Qt Test runs initTestCase() first and then the other private slots in the order declared. A slot
// whose name ends in _data fills a table, and its partner runs once for each row of it. All of
// them share one temporary folder, which is removed with the object, so files written under the
// same name in different rows are not independent of each other.
class TestPhotoDates : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The name matters as much as the bytes: its extension steers how the file is read, and a date
    // in it is the fallback when the content gives none. Tables therefore choose both.
    Path write(const QString& name, const QByteArray& bytes) { return write_fixture(dir, name, bytes); }

private slots:
    void initTestCase();
    void window_data();
    void window();
    void exif_value_data();
    void exif_value();
    void file_name_data();
    void file_name();
    void exif_lookups_data();
    void exif_lookups();
    void real_camera_files_data();
    void real_camera_files();
    void undecodable_xmp_data();
    void undecodable_xmp();
    void heic_exif();
    void formats_data();
    void formats();
    void fractions_data();
    void fractions();
    void non_ascii_names_data();
    void non_ascii_names();
    void find_box_data();
    void find_box();
    void movie_header_data();
    void movie_header();
    void video_text_data();
    void video_text();
    void iso_search_matches_the_pattern();
    void bad_input_data();
    void bad_input();
    void folders_and_missing_files();
    void sparse_4gib_files();
    void threads_share_the_reader();
};

// Fixes the time zone that the expected local times depend on and prepares the reader. If a check
// fails here, Qt Test runs none of the test functions, which is better than a long list of times
// that are off by an hour.
void TestPhotoDates::initTestCase()
{
    // The summer and winter cases need a zone with daylight saving time.
#ifdef _WIN32
    // The zone is the system's here (tools/wine-test sets it): a TZ variable
    // would be misread by the Windows C runtime.
    const auto local_hour = [](int month) {
        // Noon UTC on the 14th of a month, seen as a local hour. Central European Time gives 14 in
        // July (two hours ahead) and 13 in January (one hour ahead); testing both months also
        // rules out zones without summer time.
        return QDateTime(QDate(2023, month, 14), QTime(12, 0), Qt::UTC).toLocalTime().time().hour();
    };
    if (local_hour(7) != 14 || local_hour(1) != 13)
        QFAIL("run in a zone of Central European Time with summer time (tools/wine-test sets Europe/Berlin)");
#else
    // Setting the variable is not enough, as the C library may already have read the zone. tzset()
    // makes it read TZ again, and both calls have to come before the first conversion to local
    // time.
    qputenv("TZ", "Europe/Berlin");
    tzset();
#endif
    QVERIFY(dir.isValid());
    // Runs once on the main thread, before any file is read and well before
    // threads_share_the_reader() calls the module from several threads.
    photo_dates::initialise();
}

// ---- the plausibility window

void TestPhotoDates::window_data()
{
    // Both limits belong to the window. The upper one is a single instant and not a whole day or
    // second: 2100-01-01 00:00:00 is kept, and one microsecond later is refused.
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("microsecond");
    QTest::addColumn<bool>("kept");
    QTest::newRow("earliest") << 1990 << 1 << 1 << 0 << 0 << 0 << 0 << true;
    QTest::newRow("latest") << 2100 << 1 << 1 << 0 << 0 << 0 << 0 << true;
    QTest::newRow("just before") << 1989 << 12 << 31 << 23 << 59 << 59 << 0 << false;
    QTest::newRow("just after") << 2100 << 1 << 1 << 0 << 0 << 1 << 0 << false;
    QTest::newRow("a microsecond after") << 2100 << 1 << 1 << 0 << 0 << 0 << 1 << false;
    QTest::newRow("inside") << 2023 << 7 << 14 << 15 << 30 << 12 << 0 << true;
}

void TestPhotoDates::window()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, microsecond);
    QFETCH(bool, kept);
    const MaybeTime t = LocalDateTime::make(year, month, day, hour, minute, second, microsecond);
    // The value must be a real date first. Otherwise an empty result from _sane() in the next line
    // could come from make() and would say nothing about the window.
    QVERIFY(t);
    QCOMPARE(photo_dates::_sane(t), kept ? t : std::nullopt);
    // No time going in must come out as no time, so the window can be applied to the result of a
    // reader without a check beforehand.
    QCOMPARE(photo_dates::_sane(std::nullopt), std::nullopt);
}

// ---- one EXIF date-time value

void TestPhotoDates::exif_value_data()
{
    using V = photo_dates::ExifValue;
    QTest::addColumn<V>("value");
    QTest::addColumn<QString>("expected");
    // Reading the literal as Latin-1 maps each byte to one character, so \xA0 becomes a real
    // no-break space. A length of -1 stops at the first NUL; rows with NULs inside give the length
    // themselves.
    const auto text = [](const char* s, int n = -1) { return V(QString::fromLatin1(s, n)); };
    const auto bytes = [](const char* s, int n = -1) { return V(QByteArray(s, n)); };

    QTest::newRow("colons") << text("2023:07:14 15:30:12") << "2023-07-14 15:30:12";
    QTest::newRow("hyphens") << text("2023-07-14 15:30:12") << "2023-07-14 15:30:12";
    QTest::newRow("no seconds") << text("2023:07:14 15:30") << "2023-07-14 15:30:00";
    // Leaving out the seconds is accepted with colons in the date but not with hyphens, so the two
    // notations are separate rules and not one pattern with a free separator.
    QTest::newRow("hyphens without seconds") << text("2023-07-14 15:30") << "";
    QTest::newRow("fraction") << text("2023:07:14 15:30:12.25") << "";
    QTest::newRow("zone") << text("2023:07:14 15:30:12Z") << "";
    QTest::newRow("date only") << text("2023:07:14") << "";
    QTest::newRow("several spaces") << text("2023:07:14   15:30:12") << "2023-07-14 15:30:12";
    QTest::newRow("tab") << text("2023:07:14\t15:30:12") << "2023-07-14 15:30:12";
    QTest::newRow("one-digit fields") << text("2023:7:4 5:3:2") << "2023-07-04 05:03:02";
    // A space may stand in for the leading zero of the day, as in ": 4". It is not skipped as
    // padding: ": 14" would be three characters and is refused, and the month has no such
    // allowance.
    QTest::newRow("space before one-digit day") << text("2023:07: 4 15:30:12") << "2023-07-04 15:30:12";
    QTest::newRow("space before two-digit day") << text("2023:07: 14 15:30:12") << "";
    QTest::newRow("space before month") << text("2023: 7:14 15:30:12") << "";
    QTest::newRow("three-digit month") << text("2023:007:14 15:30:12") << "";
    QTest::newRow("five-digit year") << text("12023:07:14 15:30:12") << "";
    QTest::newRow("three-digit year") << text("023:07:14 15:30:12") << "";
    QTest::newRow("no day 29 in 2023") << text("2023:02:29 10:00:00") << "";
    QTest::newRow("day 29 in 2024") << text("2024:02:29 10:00:00") << "2024-02-29 10:00:00";
    QTest::newRow("month 13") << text("2023:13:01 10:00:00") << "";
    QTest::newRow("month 0") << text("2023:00:01 10:00:00") << "";
    QTest::newRow("day 0") << text("2023:07:00 10:00:00") << "";
    QTest::newRow("day 32") << text("2023:07:32 10:00:00") << "";
    QTest::newRow("no day 31 in April") << text("2023:04:31 10:00:00") << "";
    QTest::newRow("last second of a year") << text("2023:12:31 23:59:59") << "2023-12-31 23:59:59";
    // Only ASCII digits and colons count in an EXIF value. File names are treated differently:
    // there other decimal digits are accepted after the leading "20".
    QTest::newRow("other digits") << V(QStringLiteral("2023:07:14 15:30:1\u0662")) << "";
    QTest::newRow("other colon") << V(QStringLiteral("2023:07:14 15\uFF1A30:12")) << "";
    QTest::newRow("hour 24") << text("2023:07:14 24:00:00") << "";
    QTest::newRow("minute 60") << text("2023:07:14 15:60:00") << "";
    QTest::newRow("second 60") << text("2023:07:14 15:30:60") << "";
    // The parser checks that the date exists, not that it is plausible. 1980 passes here and is
    // refused later by the window.
    QTest::newRow("year not judged here") << text("1980:01:01 00:00:00") << "1980-01-01 00:00:00";
    QTest::newRow("all zero") << text("0000:00:00 00:00:00") << "";
    QTest::newRow("blank placeholder") << text("    :  :     :  :  ") << "";
    QTest::newRow("outer white space") << text(" \t2023:07:14 15:30:12 \n") << "2023-07-14 15:30:12";
    QTest::newRow("trailing NULs") << text("2023:07:14 15:30:12\0\0\0", 22) << "2023-07-14 15:30:12";
    // This row and the next three fix the order of trimming: white space goes first, then NULs,
    // each once. In "12 \0" the NUL shields the space, which is still there when the NUL is gone,
    // so the value fails. In "12\0\0 " the space goes first and the NULs after it, so the value is
    // read.
    QTest::newRow("space then NUL") << text("2023:07:14 15:30:12 \0", 21) << "";
    QTest::newRow("NUL then space in front") << text("\0 2023:07:14 15:30:12", 21) << "";
    QTest::newRow("NULs then trailing space") << text("2023:07:14 15:30:12\0\0 ", 22) << "2023-07-14 15:30:12";
    QTest::newRow("newline before NUL") << text("2023:07:14 15:30:12\n\0", 21) << "";
    QTest::newRow("NUL inside") << text("2023:07:14\0 15:30:12", 20) << "";
    // The literal is split in two because a hex escape takes in all hex digits that follow;
    // unsplit, "15" would become part of \xA0. As text, the no-break space counts as the white
    // space between date and time.
    QTest::newRow("no-break space in text") << text("2023:07:14\xA0" "15:30:12") << "2023-07-14 15:30:12";
    QTest::newRow("bytes") << bytes("2023:07:14 15:30:12\0", 20) << "2023-07-14 15:30:12";
    // In byte values, bytes above 0x7F are dropped before parsing. Here "1", 0xFF and "5" close up
    // to 15 and the time is read. In the next row the dropped byte was the only separator, so date
    // and time run together as "2023:07:1415:30:12" and nothing matches.
    QTest::newRow("bytes drop high bytes") << bytes("2023:07:14 1\xFF" "5:30:12") << "2023-07-14 15:30:12";
    QTest::newRow("bytes: no-break space dropped") << bytes("2023:07:14\xA0" "15:30:12") << "";
    QTest::newRow("text form of a number") << text("0") << "";
    QTest::newRow("empty text") << text("") << "";
    QTest::newRow("empty bytes") << bytes("") << "";
    QTest::newRow("absent") << V() << "";
}

void TestPhotoDates::exif_value()
{
    QFETCH(photo_dates::ExifValue, value);
    QFETCH(QString, expected);
    QCOMPARE(shown(photo_dates::_parse_exif_datetime(value)), expected);
}

// ---- the file-name attempt

void TestPhotoDates::file_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pattern 1") << "IMG_20230714_153012.jpg" << "2023-07-14 15:30:12";
    QTest::newRow("digits after seconds") << "PXL_20230714_153012345.jpg" << "2023-07-14 15:30:12";
    QTest::newRow("screenshot") << "Screenshot_20230714-153012.png" << "2023-07-14 15:30:12";
    QTest::newRow("at") << "Screenshot 2023-07-14 at 15.30.12.png" << "2023-07-14 15:30:12";
    QTest::newRow("pattern 2") << "2023-07-14_15-30-12.mp4" << "2023-07-14 15:30:12";
    QTest::newRow("pattern 3") << "VID-20230714-WA0003.mp4" << "2023-07-14 00:00:00";
    // A time needs all six digits. With four, the match falls back to the date alone, and the time
    // is midnight.
    QTest::newRow("four digits of time") << "IMG_20230714_1530.jpg" << "2023-07-14 00:00:00";
    QTest::newRow("month 13") << "IMG_20231345_101010.jpg" << "";
    // The first eight digits form 2023-99-99, which is no date. The search ends there and does not
    // go on to the valid date behind it, so a wrong match means no result and not a second try.
    QTest::newRow("only the first match counts") << "20239999_20230714_153012.jpg" << "";
    QTest::newRow("no date") << "IMG_4823.jpg" << "";
    QTest::newRow("capital T") << "20230714T153012.jpg" << "2023-07-14 15:30:12";
    QTest::newRow("small t is not pattern 1") << "20230714t153012.jpg" << "2023-07-14 00:00:00";
    QTest::newRow("hour 25: date alone") << "2023-07-14_25-30-12.jpg" << "2023-07-14 00:00:00";
    QTest::newRow("second 60: date alone") << "IMG_20230714_153060.jpg" << "2023-07-14 00:00:00";
    QTest::newRow("30 February") << "IMG_20230230.jpg" << "";
    QTest::newRow("year must begin with 20") << "IMG_19990714_153012.jpg" << "";
    // The part after the last dot is cut off before the search. A name whose only dot is the first
    // character has no extension in that sense, so the next row is searched as a whole.
    QTest::newRow("extension not searched") << "IMG.20230714" << "";
    QTest::newRow("dot first: whole name") << ".20230714" << "2023-07-14 00:00:00";
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("IMG_20٢٣٠٧١٤_١٥٣٠١٢.jpg") << "2023-07-14 15:30:12";
    QTest::newRow("fullwidth digits") << QString::fromUtf8("20２３０７１４.jpg") << "2023-07-14 00:00:00";
    // These digits take two UTF-16 units each. They have to be counted as single characters, or
    // the eight digits of the date would appear as fourteen units and match nothing.
    QTest::newRow("digits beyond the BMP") << QString::fromUtf8("20𝟐𝟑𝟎𝟕𝟏𝟒_𝟏𝟓𝟑𝟎𝟏𝟐.jpg") << "2023-07-14 15:30:12";
    QTest::newRow("year's 20 must be ASCII") << QString::fromUtf8("٢٠23-07-14.jpg") << "";
}

void TestPhotoDates::file_name()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The folder need not exist: this attempt works on the name alone and does not open the file.
    // That is also why a missing file can still get a time in folders_and_missing_files().
    const Path path = Path("/nowhere") / paths::from_qstring(name);
    QCOMPARE(shown(photo_dates::_from_filename(path)), expected);
}

// ---- the EXIF attempt on JPEGs with chosen tags

void TestPhotoDates::exif_lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("label");

    const char* good = "2023:07:14 15:30:12";
    // Each tag is its number, its type and its value bytes; type 2 is ASCII. In tiff() the first
    // list goes into the main directory and the second into the EXIF sub-directory. Tag 36867 is
    // the original time, 36868 the digitized time and 306 DateTime.
    const Tag dto{36867, 2, ascii(good)};
    const Tag datetime{306, 2, ascii(good)};

    QTest::newRow("original in the sub-directory, upper-case extension")
        << "IMG_1234.JPG" << jpeg_with(tiff({}, {dto})) << "2023-07-14 15:30:12" << "camera";
    QTest::newRow("all-zero original counts as empty")
        << "a.jpg" << jpeg_with(tiff({}, {{36867, 2, ascii("0000:00:00 00:00:00")}, {36868, 2, ascii(good)}}))
        << "2023-07-14 15:30:12" << "camera";
    // The 1980 value can be parsed, so it settles the EXIF attempt, and the window then refuses
    // it. DateTime from 2023 in the same file is not tried; the name supplies the result. An
    // unreadable value behaves differently and passes the turn to the next tag.
    QTest::newRow("first readable value outside the window decides")
        << "IMG_20230801_101010.jpg"
        << jpeg_with(tiff({datetime}, {{36867, 2, ascii("1980:01:01 00:00:00")}})) << "2023-08-01 10:10:10"
        << "filename";
    QTest::newRow("outside the window, no date in the name")
        << "a.jpg" << jpeg_with(tiff({datetime}, {{36867, 2, ascii("1980:01:01 00:00:00")}})) << "" << "unknown";
    QTest::newRow("main directory only") << "a.jpg" << jpeg_with(tiff({datetime}, {})) << "2023-07-14 15:30:12"
                                         << "camera";
    // With the row after it, this fixes the order of the tags: original, then digitized in the
    // sub-directory, and after those original and then DateTime in the main directory. Each tag
    // has its own date, so the result shows which one was taken.
    QTest::newRow("digitized before main directory")
        << "a.jpg"
        << jpeg_with(tiff({{36867, 2, ascii("2001:01:01 01:01:01")}, {306, 2, ascii("2002:02:02 02:02:02")}},
                          {{36868, 2, ascii("2003:03:03 03:03:03")}}))
        << "2003-03-03 03:03:03" << "camera";
    QTest::newRow("original in the main directory before DateTime")
        << "a.jpg"
        << jpeg_with(tiff({{36867, 2, ascii("2001:01:01 01:01:01")}, {306, 2, ascii("2002:02:02 02:02:02")}}, {}))
        << "2001-01-01 01:01:01" << "camera";
    // Neither text can be parsed: the first is a word, and the second has a fraction, which
    // belongs in a tag of its own. Both are passed over and DateTime in the main directory
    // answers.
    QTest::newRow("unreadable values pass the turn")
        << "a.jpg"
        << jpeg_with(tiff({{306, 2, ascii("2002:02:02 02:02:02")}},
                          {{36867, 2, ascii("yesterday")}, {36868, 2, ascii("2023:07:14 15:30:12.5")}}))
        << "2002-02-02 02:02:02" << "camera";
    QTest::newRow("UNDEFINED value")
        << "a.jpg" << jpeg_with(tiff({}, {{36867, 7, ascii(good)}})) << "2023-07-14 15:30:12" << "camera";
    // Type 7 is treated as bytes, so 0x80 is dropped and the rest is a normal date. The length of
    // 21 is 19 characters plus the high byte and the NUL.
    QTest::newRow("UNDEFINED value with a high byte")
        << "a.jpg" << jpeg_with(tiff({}, {{36867, 7, raw("2023:07:14\x80 15:30:12\0", 21)}}))
        << "2023-07-14 15:30:12" << "camera";
    // The stored value is 19 characters, a space and a NUL. It must reach the parser unshortened,
    // where the space makes it unreadable, so the digitized time from 2004 is used. Cutting the
    // value at the NUL and trimming it would wrongly give 2023.
    QTest::newRow("ASCII value kept whole: space before NUL")
        << "a.jpg"
        << jpeg_with(tiff({}, {{36867, 2, raw("2023:07:14 15:30:12 \0", 21)}, {36868, 2, ascii("2004:04:04 04:04:04")}}))
        << "2004-04-04 04:04:04" << "camera";
    QTest::newRow("ASCII value with several NULs")
        << "a.jpg" << jpeg_with(tiff({}, {{36867, 2, raw("2023:07:14 15:30:12\0\0\0\0", 23)}}))
        << "2023-07-14 15:30:12" << "camera";
    QTest::newRow("numeric zero")
        << "a.jpg" << jpeg_with(tiff({datetime}, {{36867, 3, be(0, 2)}})) << "2023-07-14 15:30:12" << "camera";
    QTest::newRow("main directory holds no tags")
        << "IMG_20230801_101010.jpg" << jpeg_with(tiff({}, {})) << "2023-08-01 10:10:10" << "filename";
    QTest::newRow("no EXIF record") << "IMG_20230714_153012.jpg" << QByteArray("\xFF\xD8\xFF\xD9", 4)
                                    << "2023-07-14 15:30:12" << "filename";
    // The third argument of tiff() replaces the pointer to the sub-directory. A pointer that leads
    // nowhere, or in the next row back to the main directory at offset 8, must not spoil the
    // DateTime that has already been found there.
    QTest::newRow("sub-directory pointer outside the file")
        << "a.jpg" << jpeg_with(tiff({datetime}, {}, 0x7FFFFF00)) << "2023-07-14 15:30:12" << "camera";
    QTest::newRow("sub-directory pointer back to the main directory")
        << "a.jpg" << jpeg_with(tiff({datetime}, {}, 8)) << "2023-07-14 15:30:12" << "camera";
    // A 20-byte value lives behind an offset; this one points past the end.
    QByteArray outside = tiff({datetime}, {});
    // The offset field of the first entry lies behind 8 bytes of TIFF header, 2 of entry count and
    // 8 of tag, type and count, so at byte 18. This holds because DateTime is the first entry in
    // the directory.
    outside.replace(8 + 2 + 8, 4, be(0x7FFFFFF0, 4));
    QTest::newRow("value offset outside the file") << "a.jpg" << jpeg_with(outside) << "" << "unknown";
    // IFD0's next-IFD link pointing at IFD0 again.
    QByteArray loop = tiff({datetime}, {});
    // Behind the header, the count and one entry of 12 bytes, the link to the next directory is at
    // byte 22. That position is right only while the directory has exactly one entry. The value 8
    // is the offset of the same directory.
    loop.replace(8 + 2 + 12, 4, be(8, 4));
    QTest::newRow("IFD loop") << "a.jpg" << jpeg_with(loop) << "2023-07-14 15:30:12" << "camera";

    // Metadata past the first 64 KiB, which are read in one go: the rest
    // comes from the file itself. A segment holds at most 65,533 bytes.
    const QByteArray canon = camera_file("Canon.jpg");
    const auto app2 = [](int n) { return QByteArray("\xFF\xE2", 2) + be(quint64(n + 2), 2) + QByteArray(n, 'x'); };
    // The segments go in right after the two-byte start marker. Each takes 40,004 bytes with its
    // marker and length, so the EXIF segment starts at 2 + 2 * 40004 = 80010.
    const QByteArray behind = canon.left(2) + app2(40000) + app2(40000) + canon.mid(2);
    QTest::newRow("EXIF behind 80 KiB of other segments") << "a.jpg" << behind << "2003-12-04 06:46:52" << "camera";
    // The start marker, the segment's 4 bytes of marker and length and its 64,530 bytes of filling
    // add up to 64,536. The EXIF segment therefore starts 1,000 bytes before the 65,536 mark and
    // reaches across it.
    QTest::newRow("EXIF across the 64 KiB mark")
        << "a.jpg" << canon.left(2) + app2(65536 - 1000 - 2 - 4) + canon.mid(2) << "2003-12-04 06:46:52" << "camera";
    // Keeps 300 bytes of what follows the two filler segments. The record begins but does not end,
    // and the name has no date, so nothing may be reported.
    QTest::newRow("EXIF behind 80 KiB, cut inside it")
        << "a.jpg" << behind.left(2 + 2 * 40004 + 300) << "" << "unknown";
    // The zeros go at the end of the file, so the offsets stored in it stay valid. Only the size
    // changes, to more than what the first read covers.
    const QByteArray padding(100 * 1024, '\0');
    QTest::newRow("raw photo larger than 64 KiB")
        << "a.cr2" << camera_file("CanonRaw.cr2") + padding << "2005-08-03 18:59:18" << "camera";
    QTest::newRow("TIFF larger than 64 KiB")
        << "a.tif" << camera_file("ExifTool.tif") + padding << "2004-02-20 08:07:49" << "camera";
}

void TestPhotoDates::exif_lookups()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(QString, label);
    const Path path = write(name, bytes);
    expect_capture(path, expected, label);
}

// ---- real files from cameras and phones (their README lists what they give)

void TestPhotoDates::real_camera_files_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("label");
    // One line per sample file. An empty time goes with "unknown": the file is valid but has no
    // capture time that the module reads, and the sample's own name has no date to fall back on.
    const struct {
        const char* file;
        const char* expected;
        const char* label;
    } rows[] = {
        {"Apple.jpg", "2016-09-28 18:18:05", "camera"},    {"Canon.jpg", "2003-12-04 06:46:52", "camera"},
        {"FujiFilm.jpg", "2001-05-19 18:36:41", "camera"}, {"GoPro.jpg", "2017-10-03 10:58:29", "camera"},
        {"Google.jpg", "2023-10-06 22:53:51", "camera"},   {"InfiRay.jpg", "2023-02-08 12:24:35", "camera"},
        {"Kodak.jpg", "2002-05-01 10:22:28", "camera"},    {"Motorola.jpg", "2015-09-18 11:23:37", "camera"},
        {"NikonD70.jpg", "2005-01-14 08:57:59", "camera"}, {"Olympus.jpg", "1999-12-06 16:38:40", "camera"},
        {"Panasonic.jpg", "2004-08-28 15:55:46", "camera"}, {"Pentax.jpg", "2008-03-02 12:01:23", "camera"},
        {"Sigma.jpg", "2003-11-27 10:31:34", "camera"},    {"Sony.jpg", "2003-12-18 13:51:33", "camera"},
        {"CanonRaw.cr2", "2005-08-03 18:59:18", "camera"}, {"Nikon.nef", "2004-06-09 16:02:35", "camera"},
        {"FujiFilm.raf", "2007-05-22 13:58:30", "camera"}, {"DNG.dng", "2005-08-03 18:59:18", "camera"},
        {"ExifTool.tif", "2004-02-20 08:07:49", "camera"}, {"GeoTiff.tif", "", "unknown"},
        {"PNG.png", "", "unknown"},                        {"RIFF.webp", "", "unknown"},
        {"QuickTime.heic", "", "unknown"},                 {"BMP.bmp", "", "unknown"},
        {"GIF.gif", "", "unknown"},                        {"QuickTime.mov", "2008-09-12 11:17:39", "video"},
        {"RIFF.avi", "2008-09-12 11:17:39", "video"},      {"Pentax.avi", "", "unknown"},
        {"Matroska.mkv", "", "unknown"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.file) << QString::fromLatin1(r.file) << QString::fromLatin1(r.expected)
                              << QString::fromLatin1(r.label);
    // Compares the table with the folder, where one file (the README) has no row. Adding a sample
    // without a row, or removing one, fails here and cannot go unnoticed.
    QCOMPARE(int(std::size(rows)), QDir(camera_dir()).entryList({QStringLiteral("*.*")}, QDir::Files).size() - 1);
}

void TestPhotoDates::real_camera_files()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QFETCH(QString, label);
    const Path path = paths::from_qstring(camera_dir() + QLatin1Char('/') + file);
    expect_capture(path, expected, label);
}

// ---- HEIC: the EXIF record through libheif

// ---- XMP that exiv2 cannot decode beside a valid EXIF date

namespace {

// A language alternative with a second qualifier: legal XMP, on which exiv2
// 0.27 throws.
const QByteArray UNDECODABLE_XMP = "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
                                   "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                                   "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                                   "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                                   " xmlns:ex='http://ns.example.com/q/1.0/'>"
                                   "<dc:title><rdf:Alt><rdf:li xml:lang='x-default' rdf:parseType='Resource'>"
                                   "<rdf:value>Title</rdf:value><ex:q>extra</ex:q>"
                                   "</rdf:li><rdf:li xml:lang='de'>Titel</rdf:li></rdf:Alt></dc:title>"
                                   "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";

// An APP1 XMP segment holding that packet.
QByteArray xmp_segment()
{
    // The identifier is 28 characters long and its closing NUL belongs to it, hence 29. The packet
    // follows directly behind that NUL.
    const QByteArray body = QByteArray("http://ns.adobe.com/xap/1.0/", 29) + UNDECODABLE_XMP;
    return QByteArray("\xFF\xE1", 2) + be(quint64(body.size() + 2), 2) + body;
}

} // namespace

void TestPhotoDates::undecodable_xmp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const Tag datetime{306, 2, ascii("2002:02:02 02:02:02")};
    // Tag 37521 holds the fraction for the original time, so "25" means 250,000 microseconds.
    // DateTime in the main directory says 2002 and would give itself away if the sub-directory
    // were lost together with the XMP.
    const QList<Tag> exif{{36867, 2, ascii("2023:07:14 15:30:12")}, {37521, 2, ascii("25")}};
    const QByteArray exif_jpeg = jpeg_with(tiff({datetime}, exif));
    const QByteArray soi = exif_jpeg.left(2);
    // Takes the JPEG apart again: two bytes of start marker, two of end marker, and between them
    // the APP1 segment, which is the size less 4. The XMP segment can then stand on either side of
    // it.
    const QByteArray app1 = exif_jpeg.mid(2, exif_jpeg.size() - 4);
    const QByteArray eoi = exif_jpeg.right(2);
    QTest::newRow("JPEG, XMP after the Exif segment") << "a.jpg" << soi + app1 + xmp_segment() + eoi;
    QTest::newRow("JPEG, XMP before the Exif segment") << "a.jpg" << soi + xmp_segment() + app1 + eoi;
    // In TIFF-based files the packet is IFD0's tag 700. The narrow reader
    // takes the plain TIFF and hands the other two to exiv2.
    const Tag xmp{700, 1, UNDECODABLE_XMP};
    QTest::newRow("TIFF, XMP in IFD0") << "a.tif" << tiff({datetime, xmp}, exif);
    QTest::newRow("TIFF with DateTime twice, XMP in IFD0") << "a.tif" << tiff({datetime, xmp, datetime}, exif);
    QByteArray orf = tiff({datetime, xmp}, exif);
    // Bytes 2 and 3 follow the byte-order mark and normally hold the TIFF magic number. Replacing
    // them turns the header into that of an ORF file, while the directories and offsets stay as
    // they were.
    orf.replace(2, 2, "OR");
    QTest::newRow("ORF raw, XMP in IFD0") << "a.orf" << orf;
}

void TestPhotoDates::undecodable_xmp()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const Path path = write(name, bytes);
    const auto [t, source] = photo_dates::capture_time(path);
    QCOMPARE(shown(t), QStringLiteral("2023-07-14 15:30:12"));
    // The fallback of -1 avoids reading an empty optional when no time was found, and makes the
    // comparison fail with a clear value.
    QCOMPARE(t ? t->microsecond : -1, 250000);
    QCOMPARE(source, QStringLiteral("camera"));
    // The exiv2 path alone keeps the date too.
    const MaybeTime by_exiv2 = photo_dates::_from_exif_by_exiv2(path);
    QCOMPARE(shown(by_exiv2), QStringLiteral("2023-07-14 15:30:12"));
    QCOMPARE(by_exiv2 ? by_exiv2->microsecond : -1, 250000);
}

// Encodes a small HEIC with libheif, attaches an EXIF record, writes the file and reads its time
// back. It skips itself where the headers, the module's HEIF support or an HEVC encoder are
// absent, since each of these depends on the machine and not on the code under test.
void TestPhotoDates::heic_exif()
{
#ifndef HAVE_HEIF_HEADERS
    QSKIP("built without libheif");
#else
    if (!photo_dates::_heif_available())
        QSKIP("HEIF support is not available in this build");
    // Make a small HEIC whose primary image carries an EXIF record.
    heif_context* ctx = heif_context_alloc();
    // QSKIP and QCOMPARE return from the middle of the function, so each libheif object gets an
    // owner as soon as it exists. The owners are destroyed in reverse order: image, encoder and
    // then the context.
    std::unique_ptr<heif_context, void (*)(heif_context*)> ctx_owner(ctx, heif_context_free);
    heif_encoder* encoder = nullptr;
    if (heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder).code != heif_error_Ok)
        QSKIP("libheif has no HEVC encoder here, so no HEIC fixture can be made");
    std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder_owner(encoder, heif_encoder_release);
    heif_image* image = nullptr;
    QCOMPARE(heif_image_create(64, 64, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code, heif_error_Ok);
    std::unique_ptr<heif_image, void (*)(const heif_image*)> image_owner(image, heif_image_release);
    QCOMPARE(heif_image_add_plane(image, heif_channel_interleaved, 64, 64, 8).code, heif_error_Ok);
    // A row in the plane may be longer than the 64 * 3 = 192 bytes of its pixels, so rows are
    // found by the stride that libheif reports, and only the pixel part is filled.
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < 64; ++y)
        std::memset(plane + y * stride, 0x80, 64 * 3);
    heif_image_handle* handle = nullptr;
    // Encoding yields the handle that the EXIF record is attached to, so it has to come first. The
    // record in turn has to be added before the context is written to the file.
    QCOMPARE(heif_context_encode_image(ctx, image, encoder, nullptr, &handle).code, heif_error_Ok);
    // With the "Exif\0\0" prefix libheif writes a non-zero offset to the TIFF header.
    const QByteArray record
        = QByteArray("Exif\0\0", 6) + tiff({}, {{36867, 2, ascii("2021:05:06 07:08:09")}});
    QCOMPARE(heif_context_add_exif_metadata(ctx, handle, record.constData(), int(record.size())).code, heif_error_Ok);
    heif_image_handle_release(handle);
    // The name says 2022 and the record 2021. The result therefore shows which of them was used,
    // and the cut copy further down has a date to fall back on.
    const QString file = dir.filePath(QStringLiteral("IMG_20220101_000000.heic"));
    QCOMPARE(heif_context_write_to_file(ctx, file.toUtf8().constData()).code, heif_error_Ok);

    const auto [t, source] = photo_dates::capture_time(paths::from_qstring(file));
    QCOMPARE(shown(t), QStringLiteral("2021-05-06 07:08:09"));
    QCOMPARE(source, QStringLiteral("camera"));

    // Cut short, the same file gets its time from the name.
    QFile whole(file);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // With half the bytes gone, the record cannot be used and the date in the new name counts. The
    // added "_cut" stands behind the date and does not disturb the search.
    const auto [cut, cut_source] = photo_dates::capture_time(write(QStringLiteral("IMG_20220101_000000_cut.heic"),
                                                                   bytes.left(bytes.size() / 2)));
    QCOMPARE(shown(cut), QStringLiteral("2022-01-01 00:00:00"));
    QCOMPARE(cut_source, QStringLiteral("filename"));
#endif
}

// ---- every format: where its time comes from, and which ones fall back to the name

void TestPhotoDates::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("label");

    const char* good = "2023:07:14 15:30:12";
    // The main directory says 2001 and the sub-directory 2023. Rows built on this record expect
    // 2023, so a reader that stopped at the main directory would be noticed.
    const QByteArray record = tiff({{306, 2, ascii("2001:01:01 01:01:01")}}, {{36867, 2, ascii(good)}});

    // Real files.
    QTest::newRow("CR3 (exiv2, ISO-BMFF)") << "CanonRaw.cr3" << formats_file("CanonRaw.cr3") << "2018-02-21 12:08:56"
                                           << "camera";
    QTest::newRow("CR3 cut inside its movie box") << "IMG_20230801_101010.cr3" << formats_file("CanonRaw.cr3").left(9000)
                                                 << "2023-08-01 10:10:10" << "filename";
    QTest::newRow("AVCHD .mts (MDPM)") << "M2TS.mts" << formats_file("M2TS.mts") << "2008-12-31 23:16:24" << "video";
    QTest::newRow("AVCHD .m2ts (MDPM)") << "00001.M2TS" << formats_file("M2TS.mts") << "2008-12-31 23:16:24"
                                        << "video";

    // TIFF-based raws and the older raw containers: exiv2 reads the record.
    for (const char* ext : {".crw", ".rw2", ".pef", ".srw", ".nrw", ".3fr", ".iiq", ".mrw", ".erf", ".rwl", ".sr2",
                            ".srf", ".dcr", ".kdc", ".mef", ".mos"})
        QTest::newRow(ext) << QStringLiteral("a") + QLatin1String(ext) << record << "2023-07-14 15:30:12" << "camera";

    // AVIF through libheif, as HEIC: the Exif item, no AV1 decoding. The
    // fixture (a 16×16 AV1 image, made with libheif) carries the same record.
    QFile avif_file(QStringLiteral(SORVANE_FIXTURES "/avif_with_exif.avif"));
    const QByteArray avif = avif_file.open(QIODevice::ReadOnly) ? avif_file.readAll() : QByteArray();
    // Without this check a missing fixture would show up only as a wrong time in the rows below. A
    // failure here names the cause directly.
    QVERIFY(!avif.isEmpty());
    QTest::newRow("AVIF (libheif)") << "a.avif" << avif << "2023-07-14 15:30:12" << "camera";
    QTest::newRow("AVIF cut short") << "IMG_20230801_101010.avif" << avif.left(avif.size() / 2)
                                    << "2023-08-01 10:10:10" << "filename";

    // JPEG XL: the container's Exif box.
    QTest::newRow("JPEG XL Exif box") << "a.jxl" << jxl(be(0, 4) + record) << "2023-07-14 15:30:12" << "camera";
    // The offset counts from behind its own four bytes. The value 6 skips the "Exif\0\0" prefix
    // and lands on the TIFF header; in the row above there is no prefix and the offset is 0.
    QTest::newRow("JPEG XL Exif box, offset to the TIFF header")
        << "a.JXL" << jxl(be(6, 4) + QByteArray("Exif\0\0", 6) + record) << "2023-07-14 15:30:12" << "camera";
    QTest::newRow("JPEG XL bare codestream: no box")
        << "IMG_20230801_101010.jxl" << QByteArray("\xFF\x0A", 2) + QByteArray(64, 'c') << "2023-08-01 10:10:10"
        << "filename";
    // The Exif box is the last one, so taking 20 bytes off the end leaves it with a size that
    // reaches past the file. The record is then not used at all, not even the part that is still
    // there.
    QTest::newRow("JPEG XL Exif box claiming more than the file")
        << "a.jxl" << jxl(be(0, 4) + record).chopped(20) << "" << "unknown";
    QTest::newRow("JPEG XL offset past the box") << "a.jxl" << jxl(be(4096, 4) + record) << "" << "unknown";

    // AVCHD built here: a block whose day-time entry is midnight, which the
    // stream has to escape, cut across transport packets.
    const QByteArray entries = QByteArray("\x13\xff\xff\xff\xff", 5) + QByteArray("\x18\x02\x20\x23\x07", 5)
        + QByteArray("\x19\x14\x00\x00\x00", 5);
    // The 170 filler bytes and 7 bytes of NAL header put the start of the UUID at 177, so its
    // first 7 bytes end one packet and the rest begins the next. The block can be found only after
    // the packets have been joined.
    const QByteArray sei = QByteArray(170, '\x11') + mdpm(entries, 3);
    QTest::newRow("AVCHD block across packets, escaped zeros")
        << "clip.mts" << m2ts(sei) << "2023-07-14 00:00:00" << "video";
    QTest::newRow("AVCHD elementary stream") << "clip.m2ts" << sei << "2023-07-14 00:00:00" << "video";
    // The first ten bytes hold two entries, and the one dropped is the third, with day and time.
    // Year and month alone are no capture time, so the name decides.
    QTest::newRow("AVCHD block without its day")
        << "VID_20230801_101010.mts" << m2ts(QByteArray(170, '\x11') + mdpm(entries.left(10), 2))
        << "2023-08-01 10:10:10" << "filename";
    // Each byte holds two decimal digits, one per half. In 0x2A the lower half is 10, which is no
    // digit, so the whole block is refused and not read as some nearby year.
    QTest::newRow("AVCHD block that is no BCD")
        << "clip.mts" << m2ts(mdpm(QByteArray("\x18\x02\x20\x2A\x07\x19\x14\x10\x00\x00", 10), 2)) << ""
        << "unknown";

    // Windows Media: the File Properties Object's creation date, UTC to local by that moment's rules.
    QTest::newRow("WMV in summer") << "clip.wmv" << asf(filetime(QDateTime(QDate(2023, 7, 14), QTime(13, 30, 12), Qt::UTC)))
                                   << "2023-07-14 15:30:12" << "video";
    // The same UTC time as in the summer row, but one hour ahead instead of two: 13:30:12 becomes
    // 14:30:12. The offset has to come from the recorded date and not from the day on which the
    // test runs.
    QTest::newRow("ASF in winter") << "clip.ASF" << asf(filetime(QDateTime(QDate(2023, 1, 14), QTime(13, 30, 12), Qt::UTC)))
                                   << "2023-01-14 14:30:12" << "video";
    // A creation time of 0 stands for "not set". Converted like any other value it would be a date
    // in 1601.
    QTest::newRow("WMV without a creation date") << "VID_20230801_101010.wmv" << asf(0) << "2023-08-01 10:10:10"
                                                 << "filename";
    // The properties object starts at 30 + 40 = 70 and its creation time lies 48 bytes further on,
    // at 118. A cut at 100 keeps the start of the object but loses the date.
    QTest::newRow("WMV cut inside its header") << "clip.wmv" << asf(filetime(QDateTime::currentDateTimeUtc())).left(100)
                                               << "" << "unknown";

    // ISO base media: the movie header, as for .mp4.
    QTest::newRow("3GPP2 movie header")
        << "clip.3g2" << movie(qt_seconds(QDateTime(QDate(2023, 7, 14), QTime(13, 30, 12), Qt::UTC)))
        << "2023-07-14 15:30:12" << "video";

    // No reader: the file name, then nothing.
    QTest::newRow("Sigma X3F falls back") << "IMG_20230801_101010.x3f" << QByteArray("FOVb") + QByteArray(200, 'x')
                                          << "2023-08-01 10:10:10" << "filename";
    QTest::newRow("Sigma X3F without a dated name") << "a.x3f" << QByteArray("FOVb") + QByteArray(200, 'x') << ""
                                                    << "unknown";
    QTest::newRow("MPEG program stream falls back")
        << "VID_20230801_101010.mpg" << QByteArray("\x00\x00\x01\xBA", 4) + QByteArray(200, 'm')
        << "2023-08-01 10:10:10" << "filename";
    QTest::newRow("MPEG without a dated name") << "clip.mpeg" << QByteArray("\x00\x00\x01\xBA", 4) + QByteArray(200, 'm')
                                               << "" << "unknown";
    QTest::newRow("WebM falls back") << "VID_20230801_101010.webm" << QByteArray("\x1A\x45\xDF\xA3", 4) + QByteArray(200, 'w')
                                     << "2023-08-01 10:10:10" << "filename";
}

void TestPhotoDates::formats()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(QString, label);
    // Applies to both AVIF rows, the cut one included, although that one would get its time from
    // the name.
    if (name.endsWith(QLatin1String(".avif")) && !photo_dates::_heif_available())
        QSKIP("HEIF support is not available in this build");
    const Path path = write(name, bytes);
    expect_capture(path, expected, label);
}

// ---- fractions of a second: each time with its own SubSec tag, a video's ISO fraction

void TestPhotoDates::fractions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("microsecond");

    const char* good = "2023:07:14 15:30:12";
    const Tag original{36867, 2, ascii(good)};
    // The fraction tags pair up with the times: 37520 with DateTime, 37521 with the original and
    // 37522 with the digitized time. Where DateTime is in the main directory, its fraction is
    // still looked up in the sub-directory, as the SubSecTime row shows.
    const auto subsec = [](quint16 tag, const QByteArray& value) { return Tag{tag, 2, value}; };
    QTest::newRow("original with its own: one digit is tenths")
        << "a.jpg" << jpeg_with(tiff({}, {original, subsec(37521, ascii("5"))})) << "2023-07-14 15:30:12" << 500000;
    // The digits are decimal places and not a count: "030" is 0.030 s, so 30,000 microseconds,
    // while "5" in the row above is 0.5 s. Reading the text as a whole number would lose the
    // leading zero.
    QTest::newRow("leading zero kept") << "a.jpg" << jpeg_with(tiff({}, {original, subsec(37521, ascii("030"))}))
                                       << "2023-07-14 15:30:12" << 30000;
    QTest::newRow("beyond microseconds cut")
        << "a.jpg" << jpeg_with(tiff({}, {original, subsec(37521, ascii("123456789"))})) << "2023-07-14 15:30:12"
        << 123456;
    QTest::newRow("trailing spaces and NULs") << "a.jpg"
                                              << jpeg_with(tiff({}, {original, subsec(37521, raw("12  \0\0", 6))}))
                                              << "2023-07-14 15:30:12" << 120000;
    QTest::newRow("not digits: none") << "a.jpg" << jpeg_with(tiff({}, {original, subsec(37521, ascii("1a"))}))
                                      << "2023-07-14 15:30:12" << 0;
    QTest::newRow("another time's fraction is not taken")
        << "a.jpg" << jpeg_with(tiff({}, {original, subsec(37520, ascii("7")), subsec(37522, ascii("8"))}))
        << "2023-07-14 15:30:12" << 0;
    // Both fractions are present, 9 for the original and 25 for the digitized time. As the time
    // comes from the digitized tag, only .25 fits, which gives 250,000.
    QTest::newRow("digitized with its own")
        << "a.jpg" << jpeg_with(tiff({}, {{36868, 2, ascii(good)}, subsec(37521, ascii("9")), subsec(37522, ascii("25"))}))
        << "2023-07-14 15:30:12" << 250000;
    QTest::newRow("DateTime with SubSecTime")
        << "a.jpg" << jpeg_with(tiff({{306, 2, ascii(good)}}, {subsec(37520, ascii("75"))})) << "2023-07-14 15:30:12"
        << 750000;
    QTest::newRow("video ISO fraction") << "clip.mp4" << QByteArray("xx 2023-07-14T15:30:12.345+02:00 xx")
                                        << "2023-07-14 15:30:12" << 345000;
    // Places beyond the sixth are cut and not rounded: of .000000999 the first six digits remain,
    // which is 0. Rounding would give 1.
    QTest::newRow("video ISO fraction, nine digits") << "clip.mov" << QByteArray("2023-07-14T15:30:12.000000999Z")
                                                     << "2023-07-14 15:30:12" << 0;
    QTest::newRow("video ISO dot without digits") << "clip.mov" << QByteArray("2023-07-14T15:30:12.Z")
                                                  << "2023-07-14 15:30:12" << 0;
}

void TestPhotoDates::fractions()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(int, microsecond);
    const Path path = write(name, bytes);
    const auto [t, source] = photo_dates::capture_time(path);
    QCOMPARE(shown(t), expected);
    // Has to come before the next line, which reads the value without asking again.
    QVERIFY(t);
    QCOMPARE(t->microsecond, microsecond);
    const QString d = walk_disagreement(path);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// ---- names outside ASCII (and outside any Windows ANSI code page) reach every reader

void TestPhotoDates::non_ascii_names_data()
{
    QTest::addColumn<QString>("source"); // a camera file, or one of the test's own files
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("label");
    const QString heic = QStringLiteral(SORVANE_FIXTURES "/heic_with_exif.heic");
    QTest::newRow("JPEG through exiv2") << "Canon.jpg" << "写真_Ünï.jpg" << "2003-12-04 06:46:52" << "camera";
    QTest::newRow("raw through exiv2") << "Nikon.nef" << "Ünïcødé.nef" << "2004-06-09 16:02:35" << "camera";
    QTest::newRow("outside the BMP") << "Sony.jpg" << "📷 Ünï.jpg" << "2003-12-18 13:51:33" << "camera";
    QTest::newRow("HEIC") << heic << "写真_Ünï.heic" << "2021-05-06 07:08:09" << "camera";
    QTest::newRow("video") << "QuickTime.mov" << "動画_Ünï.mov" << "2008-09-12 11:17:39" << "video";
    QTest::newRow("date in the name") << "PNG.png" << "写真_20230714_153012.png" << "2023-07-14 15:30:12"
                                      << "filename";
}

void TestPhotoDates::non_ascii_names()
{
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QFETCH(QString, label);
    // A source with a slash is a complete path, such as the HEIC fixture; a bare name is looked up
    // among the camera samples.
    const QString from = source.contains(QLatin1Char('/')) ? source : camera_dir() + QLatin1Char('/') + source;
    const QString to = dir.filePath(name);
    // QFile::copy() does not overwrite an existing file, so an earlier copy has to go first. That
    // there usually is none is fine, so the result is not checked.
    QFile::remove(to);
    QVERIFY2(QFile::copy(from, to), qPrintable(from));
    const auto [t, found] = photo_dates::capture_time(paths::from_qstring(to));
    QCOMPARE(shown(t), expected);
    QCOMPARE(found, label);
}

// ---- the box walk

void TestPhotoDates::find_box_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("end"); // 0: the file's size
    QTest::addColumn<QString>("expected"); // "body end", or empty for nothing

    const QByteArray ftyp = box("ftyp", "isomisom");
    // The result is the start of the body and the end of the box. ftyp takes bytes 0 to 15, the
    // moov header 16 to 23, and the size of 12 ends the box at 28.
    QTest::newRow("after another box") << ftyp + box("moov", "abcd") << quint64(0) << quint64(0) << "24 28";
    QTest::newRow("size 0 runs to the end") << ftyp + box_sized(0, "moov", "abcdefgh") << quint64(0) << quint64(0)
                                            << "24 32";
    // A box of size 0 takes the end that the caller passed, here 1000, and not the end of the
    // file. The same happens inside a parent box, where the end is that of the parent.
    QTest::newRow("size 0 runs to the given end")
        << ftyp + box_sized(0, "moov", "abcdefgh") << quint64(0) << quint64(1000) << "24 1000";
    QTest::newRow("size 3 ahead ends the walk") << box_sized(3, "free", "abcd") + box("moov", "abcd") << quint64(0)
                                                << quint64(0) << "";
    QTest::newRow("size 7 ahead ends the walk") << box_sized(7, "free", "abcd") + box("moov", "abcd") << quint64(0)
                                                << quint64(0) << "";
    QTest::newRow("64-bit size: body 16 bytes in") << ftyp + box64(24, "moov", "abcdefgh") << quint64(0)
                                                   << quint64(0) << "32 40";
    // The box ahead is 20 bytes long, header of 16 included, so moov starts at 20. Its body is at
    // 28 and it ends at 32.
    QTest::newRow("64-bit size ahead") << box64(20, "free", "abcd") + box("moov", "abcd") << quint64(0) << quint64(0)
                                       << "28 32";
    QTest::newRow("64-bit size below 8") << box64(7, "free", "abcd") + box("moov", "abcd") << quint64(0)
                                         << quint64(0) << "";
    QTest::newRow("64-bit size 2^64-1 ahead") << box64(UINT64_MAX, "free", "abcd") + box("moov", "abcd")
                                              << quint64(0) << quint64(0) << "";
    // The box starts at 16, and adding 2^64-1 would wrap round to 15, before its own start. The
    // end has to stay at the largest value instead.
    QTest::newRow("64-bit size 2^64-1 of the box sought")
        << ftyp + box64(UINT64_MAX, "moov", "abcd") << quint64(0) << quint64(0) << "32 18446744073709551615";
    // The next position, 2^63, is below the given end but does not fit a signed file offset. The
    // walk has to stop there without a result.
    QTest::newRow("64-bit size 2^63 ahead, unbounded end")
        << box64(quint64(1) << 63, "free", "abcd") << quint64(0) << quint64(UINT64_MAX) << "";
    // A header is read only when more than 8 bytes are left before the end. moov starts at 8 in a
    // file of 16, so it is passed over; the next row adds one byte and the same box is found, with
    // an empty body.
    QTest::newRow("header 8 bytes before the end is not read") << box("free", "") + box("moov", "") << quint64(0)
                                                                << quint64(0) << "";
    QTest::newRow("header 9 bytes before the end is read") << box("free", "") + box("moov", "") + "x" << quint64(0)
                                                            << quint64(0) << "16 16";
    QTest::newRow("8-byte file") << box("moov", "") << quint64(0) << quint64(0) << "";
    // The claimed end is returned as it stands, although the file has only 12 bytes. Whoever uses
    // the range must be ready for short reads.
    QTest::newRow("box claims more than the file") << box_sized(100, "moov", "abcd") << quint64(0) << quint64(0)
                                                   << "8 100";
    QTest::newRow("walk from an offset") << ftyp + box("moov", "abcd") << quint64(16) << quint64(0) << "24 28";
    QTest::newRow("end beyond the file: short read") << ftyp << quint64(0) << quint64(1000) << "";
    QTest::newRow("not found") << ftyp + box("free", "abcd") << quint64(0) << quint64(0) << "";
    QTest::newRow("end before start") << ftyp + box("moov", "abcd") << quint64(20) << quint64(10) << "";
}

void TestPhotoDates::find_box()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint64, start);
    QFETCH(quint64, end);
    QFETCH(QString, expected);
    const Path path = write(QStringLiteral("boxes.bin"), bytes);
    const std::unique_ptr<std::FILE, FileCloser> f(open_for_reading(path));
    QVERIFY(f);
    // An end of 0 in the table stands for the size of the file, so most rows need not work it out.
    const auto found = photo_dates::_find_box(f.get(), "moov", start, end ? end : quint64(bytes.size()));
    QCOMPARE(found ? QStringLiteral("%1 %2").arg(found->first).arg(found->second) : QString(), expected);
}

// ---- the movie header, converted with the zone rules in force when recorded

void TestPhotoDates::movie_header_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The two columns part where the date is readable but not plausible: the header reader reports
    // it, and the video attempt, which applies the window, gives nothing.
    QTest::addColumn<QString>("header");  // _from_mvhd
    QTest::addColumn<QString>("attempt"); // _from_video: the window applied

    const quint64 summer = 3772186212ULL; // 2023-07-14 13:30:12 UTC
    const quint64 winter = qt_seconds(QDateTime(QDate(2023, 1, 14), QTime(13, 30, 12), Qt::UTC));
    QTest::newRow("summer, version 0") << movie(summer) << "2023-07-14 15:30:12" << "2023-07-14 15:30:12";
    QTest::newRow("winter, version 0") << movie(winter) << "2023-01-14 14:30:12" << "2023-01-14 14:30:12";
    QTest::newRow("summer, version 1") << movie(summer, 1) << "2023-07-14 15:30:12" << "2023-07-14 15:30:12";
    // At 00:59:59 UTC the local clock shows 01:59:59. One second later, in the next row, it shows
    // 03:00:00, because the local hour from 2 to 3 does not exist on that day.
    QTest::newRow("an hour before the switch to summer time")
        << movie(qt_seconds(QDateTime(QDate(2023, 3, 26), QTime(0, 59, 59), Qt::UTC))) << "2023-03-26 01:59:59"
        << "2023-03-26 01:59:59";
    QTest::newRow("the switch to summer time")
        << movie(qt_seconds(QDateTime(QDate(2023, 3, 26), QTime(1, 0, 0), Qt::UTC))) << "2023-03-26 03:00:00"
        << "2023-03-26 03:00:00";
    // The last second that a 32-bit field can hold is 06:28:15 UTC on that day. Treated as a
    // signed number it would become a time before 1904.
    QTest::newRow("largest 32-bit time") << movie(4294967295ULL) << "2040-02-06 07:28:15" << "2040-02-06 07:28:15";
    QTest::newRow("64-bit time after 2100")
        << movie(qt_seconds(QDateTime(QDate(2100, 1, 2), QTime(0, 0), Qt::UTC)), 1) << "2100-01-02 01:00:00" << "";
    // The value lies far beyond any calendar date. The conversion must end in no time and not
    // overflow into a date that looks valid.
    QTest::newRow("64-bit time too large for a date") << movie(UINT64_MAX, 1) << "" << "";
    QTest::newRow("before 1990") << movie(qt_seconds(QDateTime(QDate(1985, 6, 1), QTime(12, 0), Qt::UTC)))
                                 << "1985-06-01 14:00:00" << "";
    QTest::newRow("creation time 0") << movie(0) << "" << "";
    QTest::newRow("version 2 reads 32 bits") << movie(summer, 2) << "2023-07-14 15:30:12" << "2023-07-14 15:30:12";
    QTest::newRow("mvhd outside moov") << box("ftyp", "isom") + mvhd(summer) + box("moov", box("free", "")) << ""
                                       << "";
    QTest::newRow("moov of size 0") << box("ftyp", "isom") + box_sized(0, "moov", mvhd(summer))
                                    << "2023-07-14 15:30:12" << "2023-07-14 15:30:12";
    // The stated size is the 16-byte header plus the 20 bytes of mvhd, 36 in all. The search for
    // mvhd has to begin behind the long header and not 8 bytes into the box.
    QTest::newRow("moov with a 64-bit size")
        << box("ftyp", "isom") + box64(16 + quint64(mvhd(summer).size()), "moov", mvhd(summer))
        << "2023-07-14 15:30:12" << "2023-07-14 15:30:12";
    QTest::newRow("size 3 ahead of moov") << box_sized(3, "ftyp", "isom") + box("moov", mvhd(summer)) << "" << "";
    // Version 1 calls for an 8-byte time, but behind the version and flags only two bytes are left
    // in the file. A partial time must not be used.
    QTest::newRow("mvhd cut short") << box("moov", box_sized(24, "mvhd", QByteArray("\x01\0\0\0\0\0", 6))) << ""
                                    << "";
    QTest::newRow("mvhd without its time") << box("moov", box_sized(9, "mvhd", QByteArray("\0", 1))) << "" << "";
    QTest::newRow("8-byte file") << box("moov", "") << "" << "";
    QTest::newRow("not a movie") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << "" << "";
}

void TestPhotoDates::movie_header()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, header);
    QFETCH(QString, attempt);
    const Path path = write(QStringLiteral("clip.mp4"), bytes);
    QCOMPARE(shown(photo_dates::_from_mvhd(path)), header);
    QCOMPARE(shown(photo_dates::_from_video(path)), attempt);
}

// ---- the ISO text in a video's head

void TestPhotoDates::video_text_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("at"); // where the text starts in the file
    QTest::addColumn<QString>("expected");

    // Every file ends in a movie header that says 2005-08-11 16:03:54 local time.
    QTest::newRow("offset without colon") << QByteArray("2023-07-14T15:30:12+0200") << qint64(100)
                                          << "2023-07-14 15:30:12";
    QTest::newRow("zone Z, not applied") << QByteArray("2023-07-14T15:30:12Z") << qint64(100)
                                         << "2023-07-14 15:30:12";
    QTest::newRow("fraction") << QByteArray("<d>2023-07-14T15:30:12.123-04:00</d>") << qint64(100)
                              << "2023-07-14 15:30:12";
    // The first text has the right shape but names a day that does not exist. The search stops at
    // this match and does not try the valid date behind it, so the movie header gives the time.
    QTest::newRow("no such day hands over") << QByteArray("2023-02-30T10:00:00 2023-07-14T15:30:12") << qint64(100)
                                            << "2005-08-11 16:03:54";
    QTest::newRow("before 1990 hands over") << QByteArray("1985-06-01T10:00:00 2023-07-14T15:30:12") << qint64(100)
                                            << "2005-08-11 16:03:54";
    QTest::newRow("hour 24 hands over") << QByteArray("2023-07-14T24:00:00") << qint64(100)
                                        << "2005-08-11 16:03:54";
    // Here the first text does not match at all, and the search goes on to the next one. This is
    // the difference from the rows above, where a match with an impossible value ends it.
    QTest::newRow("one-digit month is no match") << QByteArray("2023-7-14T15:30:12 2021-01-02T03:04:05")
                                                 << qint64(100) << "2021-01-02 03:04:05";
    QTest::newRow("small t is no match") << QByteArray("2023-07-14t15:30:12 2021-01-02T03:04:05") << qint64(100)
                                         << "2021-01-02 03:04:05";
    // The attempt at offset 0 breaks off after "2023-". The scanner has to try again from inside
    // the part already looked at, since the real match starts at offset 5.
    QTest::newRow("a failed start, then a match") << QByteArray("2023-2023-07-14T15:30:12") << qint64(100)
                                                  << "2023-07-14 15:30:12";
    QTest::newRow("five digits of year: the last four") << QByteArray("12023-07-14T15:30:12") << qint64(100)
                                                        << "2023-07-14 15:30:12";
    QTest::newRow("fullwidth digits are no match") << QString::fromUtf8("２０２３-07-14T15:30:12").toUtf8()
                                                   << qint64(100) << "2005-08-11 16:03:54";
    QTest::newRow("at the start") << QByteArray("2023-07-14T15:30:12") << qint64(0) << "2023-07-14 15:30:12";
    // The text is 19 bytes long, so starting 19 before the limit puts its last byte just inside
    // the head. One byte later, in the next row, it no longer counts and the movie header answers.
    QTest::newRow("last byte inside the head")
        << QByteArray("2023-07-14T15:30:12") << qint64(photo_dates::detail::HEAD_LIMIT - 19) << "2023-07-14 15:30:12";
    QTest::newRow("last byte beyond the head")
        << QByteArray("2023-07-14T15:30:12") << qint64(photo_dates::detail::HEAD_LIMIT - 18) << "2005-08-11 16:03:54";
    QTest::newRow("beyond the head") << QByteArray("2023-07-14T15:30:12") << qint64(photo_dates::detail::HEAD_LIMIT + 10)
                                     << "2005-08-11 16:03:54";
}

void TestPhotoDates::video_text()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, at);
    QFETCH(QString, expected);
    // ftyp, then a free box that holds the text at the wanted offset, then moov.
    const QByteArray ftyp = box("ftyp", "qt  qt  ");
    // The filler leaves at least 64 bytes behind the text and is made of a byte that cannot be
    // part of a date, so it neither extends a match nor creates one.
    QByteArray filler(qMax<qint64>(at + text.size() + 64, 256), '\x01');
    filler.replace(at, text.size(), text);
    // ftyp and the header of the free box take the first 24 bytes, so as many are cut from the
    // front of the filler. The text thus keeps the file offset `at`.
    QByteArray bytes = ftyp + box("free", filler.mid(ftyp.size() + 8));
    if (at < ftyp.size() + 8) // text before the first box: no boxes at all, only the text
        bytes = filler;
    // 14:03:54 UTC in August is 16:03:54 local time, the value expected wherever the text search
    // hands over. It differs from all dates in the texts.
    bytes += box("moov", mvhd(qt_seconds(QDateTime(QDate(2005, 8, 11), QTime(14, 3, 54), Qt::UTC))));
    const auto [t, source] = photo_dates::capture_time(write(QStringLiteral("clip.mov"), bytes));
    QCOMPARE(shown(t), expected);
    QCOMPARE(source, QStringLiteral("video"));
}

// The scanner against the pattern itself, run by the regular-expression engine.
void TestPhotoDates::iso_search_matches_the_pattern()
{
    // Comparing with the pattern that the module itself declares keeps the hand-written scanner
    // and the pattern from drifting apart: whether there is a match, where it starts and its six
    // fields all have to agree.
    const QRegularExpression pattern(QString::fromLatin1(photo_dates::detail::ISO_IN_VIDEO));
    QVERIFY(pattern.isValid());
    // The fixed seed yields the same byte strings on each run, so a failure can be repeated.
    QRandomGenerator rng(20230714);
    // Only characters that occur in or near a date-time are used, which makes partial matches
    // frequent. The 1 after sizeof leaves out the closing NUL.
    const char alphabet[] = "0123456789-T:.Z+t 19";
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes(int(rng.bounded(10, 80)), '\0');
        for (char& c : bytes)
            c = alphabet[rng.bounded(int(sizeof alphabet - 1))];
        // Random bytes alone would hardly ever form a full date-time. replace() lets the array
        // grow when fewer than 19 bytes are left behind the position, so the text is planted whole
        // even at the end.
        if (round % 3 == 0) // plant a near-complete date-time somewhere
            bytes.replace(int(rng.bounded(bytes.size())), 19, "2023-07-14T15:30:12");
        const auto mine = photo_dates::_find_iso_in_video(bytes.constData(), std::size_t(bytes.size()));
        // Latin-1 turns each byte into exactly one UTF-16 unit, so the position of the match can
        // be compared directly with the scanner's byte offset.
        const QRegularExpressionMatch m = pattern.match(QString::fromLatin1(bytes));
        QCOMPARE(bool(mine), m.hasMatch());
        if (!mine)
            continue;
        QCOMPARE(qsizetype(mine->offset), m.capturedStart());
        // Group 0 of the expression is the whole match, so field 0 corresponds to group 1.
        for (int g = 0; g < 6; ++g)
            QCOMPARE(mine->fields[g], m.captured(g + 1).toInt());
    }
}

// ---- damaged input: nothing found, no crash, no unbounded read

void TestPhotoDates::bad_input_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray canon = camera_file("Canon.jpg");
    const QByteArray tif = camera_file("ExifTool.tif");
    const QByteArray heic = camera_file("QuickTime.heic");
    // These rows expect nothing to be found, and an empty sample would satisfy them without
    // testing anything. So the samples have to be there first.
    QVERIFY(!canon.isEmpty() && !tif.isEmpty() && !heic.isEmpty());
    QByteArray scrambled = canon;
    // Changes every seventh byte from offset 30 on. The start of the file stays intact, so it is
    // still recognised as a JPEG and the reader gets as far as the damaged part. XOR with a value
    // other than 0 changes each of these bytes for certain.
    for (qsizetype i = 30; i < scrambled.size(); i += 7)
        scrambled[i] = char(scrambled[i] ^ 0x5A);
    QTest::newRow("JPEG cut inside its EXIF") << "a.jpg" << canon.left(300);
    QTest::newRow("JPEG scrambled") << "a.jpg" << scrambled;
    QTest::newRow("TIFF cut short") << "a.tif" << tif.left(40);
    QTest::newRow("TIFF header only") << "a.tiff" << tif.left(8);
    QTest::newRow("HEIC cut short") << "a.heic" << heic.left(100);
    QTest::newRow("HEIC with a broken meta box") << "a.heic" << heic.left(32) + QByteArray(600, '\xFF');
    QTest::newRow("PNG cut short") << "a.png" << camera_file("PNG.png").left(60);
    QTest::newRow("WebP cut short") << "a.webp" << camera_file("RIFF.webp").left(40);
    // Both sizes are little-endian: the file claims 0x7FFFFFFF bytes and the EXIF chunk
    // 0x7FFFFFF0, in a file of 20. Neither may be used to reserve memory or to read on unchecked.
    QTest::newRow("WebP with a huge chunk") << "a.webp"
                                            << QByteArray("RIFF\xFF\xFF\xFF\x7FWEBPEXIF\xF0\xFF\xFF\x7F", 20);
    // Found by fuzzing: exiv2 0.27.6's QuickTime reader spent seconds on these 137 bytes,
    // and ran without bound once the first box claimed nearly 4 GiB.
    const QByteArray movie_bytes(
        "\x00\xE6\x00\x1C\x66\x74\x79\x70\xFF\x68\x65\x69\x6D\x00\x00\x00\x00\x6D\x69\x66\x31\x68\x65\x69"
        "\x63\x69\x65\x76\x63\x00\x00\x02\x1F\x6D\x65\x74\x61\x00\x00\x00\x00\x21\x00\x00\x00\x21\x68\x64"
        "\x6F\x72\x76\x61\x6C\x72\x00\x00\x00\x00\xD3\x07\x00\x00\x03\x00\x90\x00\x59\x58\x00\x00\x03\x00"
        "\x90\x00\x00\x03\x01\x00\x03\x00\x00\x0F\x03\x20\x00\x01\x00\x19\x40\x01\x0C\x01\xFF\xFF\x01\x60"
        "\x00\x00\x03\x00\x90\x00\x00\x03\x00\x97\x9C\x97\x9A\x89\x9D\x06\x00\x02\x1F\x6D\x65\x76\x61\x00"
        "\x00\x00\xF8\x00\x00\x0F\x03\x20\x00\x01\x00\x01\x00\x01\x0C\x61\x3E",
        137);
    QTest::newRow("movie bytes named as a photo") << "a.jpg" << movie_bytes;
    // Only the first four bytes are replaced, so that the first box claims 16 bytes less than 4
    // GiB; the others stay as in the row above.
    QTest::newRow("movie bytes claiming 4 GiB") << "a.jpg" << be(0xFFFFFFF0, 4) + movie_bytes.mid(4);
    // Under its own name this file gives a time from 2008. Named .jpg it must give none, as the
    // movie reader is not used for a photo's extension.
    QTest::newRow("QuickTime movie named as a photo") << "a.jpg" << camera_file("QuickTime.mov");
    QTest::newRow("AVI named as a photo") << "a.tif" << camera_file("RIFF.avi");
    QTest::newRow("Matroska named as a photo") << "a.png" << camera_file("Matroska.mkv");
    QTest::newRow("empty photo") << "a.jpg" << QByteArray();
    QTest::newRow("empty HEIC") << "a.heic" << QByteArray();
    QTest::newRow("empty video") << "a.mp4" << QByteArray();
    QTest::newRow("video cut inside a box") << "a.mp4" << movie(3772186212ULL).left(70);
    // A size of 0 makes the free box run to the end of moov, so the mvhd behind it belongs to its
    // body and is not found.
    QTest::newRow("moov holding a box of size 0 before mvhd")
        << "a.mp4" << box("moov", box_sized(0, "free", "abcd") + mvhd(3772186212ULL));
}

void TestPhotoDates::bad_input()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const Path path = write(name, bytes);
    expect_capture(path, QString(), QStringLiteral("unknown"));
}

void TestPhotoDates::folders_and_missing_files()
{
    // A folder can have the name of a photo or video, and on some systems it can even be opened
    // like a file. One is made for each kind of reader, and each has to end in no time.
    for (const char* folder : {"folder.jpg", "folder.heic", "folder.mp4"}) {
        QVERIFY(QDir(dir.path()).mkpath(QLatin1String(folder)));
        const auto [t, source] = photo_dates::capture_time(paths::from_qstring(dir.filePath(QLatin1String(folder))));
        QVERIFY2(!t && source == QLatin1String("unknown"), folder);
    }
    // A file that cannot be opened still gets the file-name attempt.
    for (const char* missing : {"IMG_20230714_153012.jpg", "VID_20230714_153012.mp4"}) {
        // Both a photo and a video name are tried, as the two go through different readers before
        // the name is reached.
        const auto [t, source] = photo_dates::capture_time(paths::from_qstring(dir.filePath(QLatin1String(missing))));
        QCOMPARE(shown(t), QStringLiteral("2023-07-14 15:30:12"));
        QCOMPARE(source, QStringLiteral("filename"));
    }
}

void TestPhotoDates::sparse_4gib_files()
{
    // The cast comes before the shift, because a 32-bit int cannot be shifted by 32 places.
    const qint64 four_gib = qint64(1) << 32;
    // Resized, not written: sparse where the file system allows it.
    const auto make = [&](const char* name, const QList<QPair<qint64, QByteArray>>& pieces) {
        const QString file = dir.filePath(QLatin1String(name));
        QFile f(file);
        // The lambda returns a path, so QVERIFY, which returns nothing, cannot be used in it;
        // qFatal ends the program instead. The file is closed when the lambda returns, so all
        // pieces are written before the path is read.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || !f.resize(four_gib))
            qFatal("cannot make the sparse file %s", name);
        for (const auto& [at, bytes] : pieces) {
            if (!f.seek(at) || f.write(bytes) != bytes.size())
                qFatal("cannot write into the sparse file %s", name);
        }
        return paths::from_qstring(file);
    };
    for (const char* zeros : {"zeros.jpg", "zeros.mp4", "zeros.heic"}) {
        const Path path = make(zeros, {});
        const auto [t, source] = photo_dates::capture_time(path);
        // Removed before the check, so a failure does not leave 4 GiB behind, and the files do not
        // add up where the file system stores them in full.
        std::filesystem::remove(path);
        QVERIFY2(!t && source == QLatin1String("unknown"), zeros);
    }
    // The movie header behind a 4 GiB mdat with a 64-bit size.
    const QByteArray ftyp = box("ftyp", "isomisom");
    // mdat starts at 16 and is 2^32 bytes long, header included, so moov has to be at 16 + 2^32.
    // That is past the size set by resize(), and writing there extends the file. A reader that
    // kept only 32 bits of the size or position would miss it.
    const Path path = make("big.mp4", {{0, ftyp + box64(quint64(four_gib), "mdat")},
                                       {qint64(ftyp.size()) + four_gib, box("moov", mvhd(3772186212ULL))}});
    const auto [t, source] = photo_dates::capture_time(path);
    std::filesystem::remove(path);
    QCOMPARE(shown(t), QStringLiteral("2023-07-14 15:30:12"));
    QCOMPARE(source, QStringLiteral("video"));
}

// exiv2 0.27 is not safe everywhere across threads; the module guards it.
void TestPhotoDates::threads_share_the_reader()
{
    const QStringList names = QDir(camera_dir()).entryList(QDir::Files);
    std::vector<Path> files;
    for (const QString& n : names)
        files.push_back(paths::from_qstring(camera_dir() + QLatin1Char('/') + n));
    // The reference comes from a single thread before the others start. The test thus compares the
    // module with itself; whether the times are right is checked by real_camera_files().
    std::vector<QString> expected;
    for (const Path& f : files)
        expected.push_back(shown(photo_dates::capture_time(f).first));
    // The threads only count, as a QCOMPARE inside a lambda would return from that thread alone.
    // The one comparison is made on the test's own thread after the others have ended.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The lambda refers to local variables of this function. That works because files and
        // expected are no longer changed, the counter is atomic, and the threads are joined before
        // the function returns.
        threads.emplace_back([&] {
            for (int round = 0; round < 5; ++round) {
                for (std::size_t i = 0; i < files.size(); ++i) {
                    if (shown(photo_dates::capture_time(files[i]).first) != expected[i])
                        ++mismatches;
                }
            }
        });
    }
    // Joining makes the count final before it is compared. It is also required because destroying
    // a thread that can still be joined ends the program.
    for (std::thread& t : threads)
        t.join();
    QCOMPARE(mismatches.load(), 0);
}

// Uses an application object without a GUI, so the tests run on machines that have no display.
QTEST_GUILESS_MAIN(TestPhotoDates)
#include "tst_photo_dates.moc"
