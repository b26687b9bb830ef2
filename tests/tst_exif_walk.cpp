// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow EXIF reader: it hands over what it is not sure of, and where it
// answers it reads what the exiv2 path reads.

#include "exif_walk.h"
#include "fixture_file.h"
#include "photo_dates.h"
#include "tiff_builder.h"

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

using photo_dates::MaybeTime;

using namespace tiff_builder;

namespace {

// A JPEG length field counts its own two bytes but not the marker. The body "JFIF" with marker
// 0xE0 gives FF E0 00 06 and then the four letters.
QByteArray segment(unsigned char marker, const QByteArray& body)
{
    return QByteArray(1, '\xFF') + QByteArray(1, char(marker)) + be(quint64(body.size() + 2), 2) + body;
}

QByteArray exif_segment(const QByteArray& tiff_bytes)
{
    // Offsets inside the TIFF structure count from the byte after this six-byte identifier, so the
    // same structure works here and as a file of its own.
    return segment(0xE1, QByteArray("Exif\0\0", 6) + tiff_bytes);
}

const QByteArray SOI("\xFF\xD8", 2);
const QByteArray EOI("\xFF\xD9", 2);
// A frame header for a picture of 16 by 16 pixels with one component. Its nine bytes of body are
// enough for the readers, and no image data follows.
const QByteArray SOF = segment(0xC0, QByteArray("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9));

// The frame header comes after the given segments because the narrow reader hands over a file in
// which it comes before the Exif segment.
QByteArray jpeg(const QByteArray& segments)
{
    return SOI + segments + SOF + EOI;
}

// The profile begins with its own size, so `declared` can contradict what is there. `held` counts
// the profile bytes in this chunk, those four included, and must be at least 4: icc(1, 1, 400, 40)
// claims 400 bytes and holds 40.
QByteArray icc(int chunk, int chunks, quint32 declared, int held)
{
    return segment(0xE2, QByteArray("ICC_PROFILE\0", 12) + QByteArray(1, char(chunk)) + QByteArray(1, char(chunks))
                             + be(declared, 4) + QByteArray(held - 4, 'p'));
}

// A field's 12-byte entry in `t`, found by tag and type: its offset.
qsizetype entry_at(const QByteArray& t, quint16 tag)
{
    // This finds the first place where the two bytes of the tag occur, in big-endian order, so
    // they must not turn up earlier in the structure. The value field lies 8 bytes further on,
    // after tag, type and count.
    return t.indexOf(be(tag, 2));
}

QString shown(const MaybeTime& t)
{
    // to_string leaves out the fraction, so it is added here with leading zeros, as in ".050000".
    // A missing time becomes an empty string, which makes two missing times compare equal.
    return t ? t->to_string() + QStringLiteral(".%1").arg(t->microsecond, 6, 10, QLatin1Char('0')) : QString();
}

// Empty when the narrow reader hands `path` over or reads what exiv2 reads.
QString disagreement(const Path& path, bool camera = false)
{
    // Two levels of optional: an empty outer one means that the file is handed over, an empty
    // inner one that the reader is sure there is no date. Only the second is an answer to be
    // compared.
    const auto walked = photo_dates::_from_exif_by_walk(path);
    if (!walked)
        return {};
    const MaybeTime reference = photo_dates::_from_exif_by_exiv2(path);
    if (shown(*walked) != shown(reference))
        return QStringLiteral("%1: narrow reader \"%2\", exiv2 \"%3\"")
            .arg(paths::to_qstring(path), shown(*walked), shown(reference));
    // The camera too, read from the same record.
    if (!camera)
        return {};
    // The camera can be handed over even where the time was answered, so it is checked for an
    // answer separately.
    const auto walked_body = photo_dates::_camera_by_walk(path);
    const cameras::Body body = photo_dates::_camera_by_exiv2(path);
    if (walked_body && *walked_body != body)
        return QStringLiteral("%1: narrow reader's camera \"%2|%3|%4\", exiv2's \"%5|%6|%7\"")
            .arg(paths::to_qstring(path), walked_body->make, walked_body->model, walked_body->serial, body.make,
                 body.model, body.serial);
    return {};
}

QStringList test_files()
{
    QStringList files;
    for (const char* dir : {"/camera", "/formats"}) {
        QDirIterator it(QStringLiteral(SORVANE_TESTDATA) + QLatin1String(dir), QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    // The directory iterator promises no order. Sorting keeps the list the same on each run, and
    // with it the mutants that a fixed seed produces.
    files.sort();
    return files;
}

QByteArray read_file(const QString& name)
{
    QFile f(name);
    // A file that cannot be opened gives an empty array, so callers that depend on the contents
    // check them or their size.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Tests the narrow reader in two directions. Hand-built files pin down which structures it answers
// and which it hands over, and whatever it does answer is compared with the exiv2 path, on those
// files, on real ones and on damaged copies. Handing over is never a disagreement, so some tests
// also demand that certain files be answered; otherwise a reader that gave up on everything would
// pass them.
class TestExifWalk : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void larger_than_the_head_data();
    void larger_than_the_head();
    void other_fields();
    void answers_where_exiv2_fails_data();
    void answers_where_exiv2_fails();
    void test_files_agree();
    void mutants_agree();
    void exif_blocks_agree();

private:
    // The fixtures are written here under a few fixed names. The directory is removed with the
    // test object.
    QTemporaryDir m_dir;
};

void TestExifWalk::rules_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hands_over");

    // A tag is given as number, TIFF type and stored bytes. Of the types used in these rows, 1 is
    // BYTE, 2 ASCII, 3 SHORT, 4 LONG and 7 UNDEFINED.
    const Tag datetime{306, 2, ascii("2002:02:02 02:02:02")};
    const Tag original{36867, 2, ascii("2023:07:14 15:30:12")};
    const Tag subsec{37521, 2, ascii("25")};
    // Most rows below start from this structure, or from its tags, and change one thing, so that a
    // wrong result points to one rule.
    const QByteArray plain = tiff({datetime}, {original, subsec});
    const QByteArray app1 = exif_segment(plain);

    QTest::newRow("plain JPEG") << jpeg(app1) << false;
    QTest::newRow("plain TIFF") << plain << false;
    const auto le = [](quint64 v, int n) {
        QByteArray b = be(v, n);
        std::reverse(b.begin(), b.end());
        return b;
    };
    // IFD0 at 8 with DateTime (ASCII, 20 bytes at 26), no next IFD.
    const QByteArray little = QByteArray("II\x2A\0", 4) + le(8, 4) + le(1, 2) + le(306, 2) + le(2, 2) + le(20, 4)
        + le(26, 4) + le(0, 4) + ascii("2002:02:02 02:02:02");
    QTest::newRow("little-endian TIFF") << little << false;
    // Finding no Exif segment in a well-formed file is an answer, "no date", and not a reason to
    // hand over.
    QTest::newRow("JPEG without Exif") << jpeg(segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14))) << false;
    QTest::newRow("ICC profile in one chunk") << jpeg(app1 + icc(1, 1, 40, 40)) << false;

    // Segments
    QByteArray short_length = jpeg(segment(0xE0, "JFIF") + app1);
    // Byte 5 is the low half of the first segment's length, after two bytes of SOI, two of marker
    // and the zero high half. It goes from 6 to 1, too little to cover the length field itself.
    short_length[5] = 1;
    QTest::newRow("segment length below 2") << short_length << true;
    QTest::newRow("segment past the end") << (SOI + app1).left(SOI.size() + app1.size() - 3) << true;
    QTest::newRow("no SOS or EOI") << SOI + app1 << true;
    // JPEG allows fill bytes here. Handing over does not mean that a file is broken, only that the
    // narrow reader does not vouch for its own reading.
    QTest::newRow("fill bytes before a marker") << jpeg(QByteArray("\xFF", 1) + app1) << true;
    QTest::newRow("padding between segments") << jpeg(segment(0xE0, "x") + QByteArray("\0", 1) + app1) << true;
    QTest::newRow("unknown marker") << jpeg(segment(0xF0, "x") + app1) << true;
    QTest::newRow("ICC chunk claiming more than it holds") << jpeg(app1 + icc(1, 1, 400, 40)) << true;
    QTest::newRow("ICC profile of fewer than 8 bytes") << jpeg(app1 + icc(1, 1, 6, 40)) << true;
    QTest::newRow("ICC chunk 0 of 0") << jpeg(app1 + icc(0, 0, 0, 40)) << true;
    // The chunks add up: 40 bytes in each make the 80 declared. A profile in more than one chunk
    // is handed over all the same.
    QTest::newRow("ICC profile in two chunks") << jpeg(app1 + icc(1, 2, 80, 40) + icc(2, 2, 0, 40)) << true;
    // Identifier and chunk numbers take up all 14 bytes, leaving nothing from which to read the
    // profile's size.
    QTest::newRow("ICC segment too short") << jpeg(app1 + segment(0xE2, QByteArray("ICC_PROFILE\0\1\1", 14)))
                                           << true;
    QTest::newRow("SOF before the Exif segment") << SOI + SOF + app1 + EOI << true;
    QTest::newRow("SOF shorter than 8 bytes") << SOI + app1 + segment(0xC0, "abc") + EOI << true;
    QTest::newRow("Photoshop segment") << jpeg(app1 + segment(0xED, "Photoshop 3.0")) << true;
    QTest::newRow("second Exif segment") << jpeg(app1 + app1) << true;
    QTest::newRow("Exif segment shorter than its header") << jpeg(segment(0xE1, "Exif")) << true;
    // The identifier is 29 bytes long with its closing NUL, which is missing here.
    QTest::newRow("XMP segment shorter than its identifier")
        << jpeg(app1 + segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/", 28))) << true;

    // TIFF structure
    QTest::newRow("other TIFF magic") << QByteArray("IIRO", 4) + plain.mid(4) << true;
    QTest::newRow("duplicate date tag") << jpeg(exif_segment(tiff({datetime}, {original, original}))) << true;
    QTest::newRow("duplicate DateTime") << jpeg(exif_segment(tiff({datetime, datetime}, {original}))) << true;
    QTest::newRow("date of type UNDEFINED") << jpeg(exif_segment(tiff({datetime}, {{36867, 7, ascii("2023:07:14 15:30:12")}})))
                                            << true;
    QTest::newRow("SubSecTime of type SHORT") << jpeg(exif_segment(tiff({datetime}, {original, {37521, 3, be(25, 2)}})))
                                              << true;
    QTest::newRow("empty date") << jpeg(exif_segment(tiff({datetime}, {{36867, 2, QByteArray(), 0}}))) << true;
    // The literal is split after \xB0 because a hex escape takes in all hex digits that follow,
    // and "15" would become part of it. The 20 bytes include the NUL.
    QTest::newRow("byte above 0x7F in a date")
        << jpeg(exif_segment(tiff({datetime}, {{36867, 2, QByteArray("2023:07:14\xB0" "15:30:12", 20)}}))) << true;
    QTest::newRow("date outside the structure")
        << jpeg(exif_segment(tiff({datetime}, {{36867, 2, ascii("2023:07:14 15:30:12"), 4000}}))) << true;
    // 0x40000001 values of 4 bytes make 0x100000004 bytes, which wraps to 4 in 32 bits. A size
    // computed that way would look as if the value fitted into the entry.
    QTest::newRow("count overflowing 32 bits") << jpeg(exif_segment(tiff({datetime, {273, 4, be(8, 4), 0x40000001}},
                                                                          {original})))
                                               << true;
    QTest::newRow("unknown entry type") << jpeg(exif_segment(tiff({datetime, {700, 14, "abcd"}}, {original})))
                                        << true;
    QTest::newRow("IFD0 without entries") << jpeg(exif_segment(tiff({}, {}))) << true;
    QList<Tag> many;
    // Tags 1000 to 1256, all different and in ascending order, so the number of entries is the
    // only thing out of the ordinary: 257, one above the limit.
    for (quint16 i = 0; i < 257; ++i)
        many.append({quint16(1000 + i), 3, be(i, 2)});
    QTest::newRow("more than 256 entries") << jpeg(exif_segment(tiff(many, {original}))) << true;
    QTest::newRow("Exif pointer of type SHORT")
        << jpeg(exif_segment(tiff({datetime, {34665, 3, be(8, 2)}}, {}))) << true;
    // IFD0 itself starts at offset 8, right after the header, so following this pointer would read
    // the same directory again as the Exif IFD.
    QTest::newRow("Exif pointer pointing at IFD0") << jpeg(exif_segment(tiff({datetime}, {}, 8))) << true;
    QTest::newRow("Exif pointer outside the structure") << jpeg(exif_segment(tiff({datetime}, {}, 0x7FFFFF00)))
                                                        << true;
    QByteArray gps_alias = tiff({datetime, {34853, 4, be(0, 4)}}, {original});
    // Where the Exif IFD lies is known only once the structure is built. The GPS pointer therefore
    // starts as 0 and is then overwritten with the value of the Exif pointer.
    gps_alias.replace(entry_at(gps_alias, 34853) + 8, 4, gps_alias.mid(entry_at(gps_alias, 34665) + 8, 4));
    QTest::newRow("GPS pointer aliasing the Exif IFD") << jpeg(exif_segment(gps_alias)) << true;
    const auto u32_at = [](const QByteArray& b, qsizetype at) {
        // The casts to quint8 come first because a plain char above 0x7F can be negative and would
        // spoil the other bytes.
        return qsizetype(quint8(b[at]) << 24 | quint8(b[at + 1]) << 16 | quint8(b[at + 2]) << 8 | quint8(b[at + 3]));
    };
    const Tag two_subifds{330, 4, be(8, 4) + be(8, 4)};
    QTest::newRow("two SubIFDs, as in NEF and DNG") << tiff({datetime, two_subifds}, {original}) << false;
    QByteArray subifd_alias = tiff({datetime, two_subifds}, {original});
    // Two pointers take 8 bytes and do not fit into the entry's 4-byte value field, so that field
    // holds the offset of an array. Adding 4 to this offset reaches the second pointer.
    subifd_alias.replace(u32_at(subifd_alias, entry_at(subifd_alias, 330) + 8) + 4, 4,
                         subifd_alias.mid(entry_at(subifd_alias, 34665) + 8, 4));
    QTest::newRow("second SubIFD aliasing the Exif IFD") << subifd_alias << true;
    QTest::newRow("Exif pointer after DNG private data")
        << tiff({datetime, {50740, 1, QByteArray("Adobe\0MakN\0\0\0\0", 14)}}, {original}) << true;
    QTest::newRow("two GPS pointers") << tiff({datetime, {34853, 4, be(8, 4) + be(8, 4)}}, {original}) << true;
    QByteArray next_alias = plain;
    // IFD0 starts at 8 with a 2-byte count and has two entries of 12 bytes, DateTime and the Exif
    // pointer, so its next-IFD pointer lies at 34.
    next_alias.replace(8 + 2 + 2 * 12, 4, plain.mid(entry_at(plain, 34665) + 8, 4));
    QTest::newRow("next IFD aliasing the Exif IFD") << jpeg(exif_segment(next_alias)) << true;
    QByteArray overlap = plain;
    // Offset 22 is where the second entry of IFD0 begins, so the directory would start in the
    // middle of another one without sharing its start.
    overlap.replace(entry_at(plain, 34665) + 8, 4, be(8 + 2 + 12, 4));
    QTest::newRow("Exif IFD overlapping IFD0") << jpeg(exif_segment(overlap)) << true;

    // The camera: where exiv2 could read what the narrow reader cannot, it hands over.
    const Tag make{271, 2, ascii("Canon")}, model{272, 2, ascii("Canon EOS R5")};
    QTest::newRow("camera, plain") << tiff({datetime, make, model, {50735, 2, ascii("DNG0042")}},
                                           {original, {42033, 2, ascii("0123456789")}})
                                   << false;
    QTest::newRow("Make twice") << tiff({datetime, make, make}, {original}) << true;
    QTest::newRow("Model of type UNDEFINED") << tiff({datetime, make, {272, 7, ascii("EOS R5")}}, {original}) << true;
    QTest::newRow("empty Make") << tiff({datetime, {271, 2, QByteArray(), 0}, model}, {original}) << true;
    QTest::newRow("serial outside the structure")
        << jpeg(exif_segment(tiff({datetime, make}, {original, {42033, 2, ascii("0123456789"), 4000}}))) << true;
    // exiv2 gives up on a TIFF whose colour profile holds no bytes, camera and all.
    QTest::newRow("ICC profile of no bytes") << tiff({datetime, model, {34675, 7, QByteArray(), 0}}, {original})
                                             << true;
    QByteArray make_at_zero = tiff({datetime, make}, {original});
    // "Canon" and its NUL are 6 bytes, too many for the value field, which therefore holds an
    // offset. Zero makes it point at the TIFF header.
    make_at_zero.replace(entry_at(make_at_zero, 271) + 8, 4, be(0, 4));
    QTest::newRow("Make at offset 0") << make_at_zero << true;
    QTest::newRow("CameraSerialNumber twice")
        << tiff({datetime, {50735, 2, ascii("1")}, {50735, 2, ascii("2")}}, {original}) << true;
    // Damaged text counts as absent for both readers: no need to hand over.
    QTest::newRow("byte above 0x7F in Make") << tiff({datetime, {271, 2, QByteArray("Can\xF6n", 6)}}, {original})
                                             << false;
    QTest::newRow("byte above 0x7F after Model's NUL")
        << tiff({datetime, {272, 2, QByteArray("EOS\0\xF6", 6)}}, {original}) << false;
}

void TestExifWalk::rules()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hands_over);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    // The bytes are walked in memory first and then through a file. The file is called a.jpg even
    // for the TIFF rows, so those are answered by their contents, not by their name.
    QCOMPARE(exif_walk::read(data, std::size_t(bytes.size())).handed_over, hands_over);
    const Path path = write_fixture(m_dir, QStringLiteral("a.jpg"), bytes);
    QCOMPARE(photo_dates::_from_exif_by_walk(path).has_value(), !hands_over);
    const QString d = disagreement(path, true);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// A TIFF-based file larger than the head that is walked: values it does not
// read may lie past the head, as long as they lie inside the file.
void TestExifWalk::larger_than_the_head_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("hands_over");
    const Tag datetime{306, 2, ascii("2002:02:02 02:02:02")};
    const Tag original{36867, 2, ascii("2023:07:14 15:30:12")};
    // 100000 bytes are more than the 65536 of the head on their own, so whatever is stored behind
    // this value lies outside it.
    const Tag big{50000, 1, QByteArray(100000, 'b')}; // a private tag, stored after the dates
    const QByteArray late = tiff({datetime}, {original, big});
    QTest::newRow("a value past the head") << late << false;
    QTest::newRow("a value past the end of the file") << late.left(late.size() - 10) << true;
    // Here the large value belongs to IFD0 and pushes the Exif values behind it. A date that has
    // to be read is not in the head, so there is nothing to answer with.
    QTest::newRow("a date past the head") << tiff({datetime, big}, {original}) << true;
}

void TestExifWalk::larger_than_the_head()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, hands_over);
    // Makes sure that the row is really larger than the head; a smaller file would test nothing
    // new.
    QVERIFY(bytes.size() > 65536);
    const Path path = write_fixture(m_dir, QStringLiteral("a.tif"), bytes);
    const auto walked = photo_dates::_from_exif_by_walk(path);
    QCOMPARE(walked.has_value(), !hands_over);
    if (walked)
        QCOMPARE(shown(*walked), QStringLiteral("2023-07-14 15:30:12.000000"));
    const QString d = disagreement(path);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

// The fields kept for later use, read as stored.
void TestExifWalk::other_fields()
{
    const QByteArray t = tiff({{271, 2, ascii("Canon")}, {272, 2, ascii("EOS 5D")}, {50735, 2, ascii("DNG7")}},
                              {{36867, 2, ascii("2023:07:14 15:30:12")},
                               {36881, 2, ascii("+02:00")},
                               {42033, 2, ascii("0123456789")}});
    const auto r = exif_walk::read(reinterpret_cast<const unsigned char*>(t.constData()), std::size_t(t.size()));
    QVERIFY(!r.handed_over);
    // The terminating NUL is part of the stored value, and the explicit length keeps it in the
    // expected string: five letters and the NUL make 6. A field that was not found compares as
    // empty and fails.
    QCOMPARE(r.fields.make.value_or(""), std::string("Canon\0", 6));
    QCOMPARE(r.fields.model.value_or(""), std::string("EOS 5D\0", 7));
    QCOMPARE(r.fields.offset_original.value_or(""), std::string("+02:00\0", 7));
    QCOMPARE(r.fields.body_serial.value_or(""), std::string("0123456789\0", 11));
    QCOMPARE(r.fields.camera_serial.value_or(""), std::string("DNG7\0", 5));
    QCOMPARE(r.fields.date_original.value_or(""), std::string("2023:07:14 15:30:12\0", 20));
}

// Where exiv2 itself fails on a part that the narrow reader never reads,
// the exiv2 path reads the EXIF record again without it: both keep the date.
void TestExifWalk::answers_where_exiv2_fails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // IFD0's XMP tag holds a language alternative with a second qualifier.
    const QByteArray packet = "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
                              "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                              "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                              " xmlns:ex='http://ns.example.com/q/1.0/'>"
                              "<dc:title><rdf:Alt><rdf:li xml:lang='x-default' rdf:parseType='Resource'>"
                              "<rdf:value>Title</rdf:value><ex:q>extra</ex:q></rdf:li>"
                              "<rdf:li xml:lang='de'>Titel</rdf:li></rdf:Alt></dc:title>"
                              "</rdf:Description></rdf:RDF></x:xmpmeta>";
    QTest::newRow("TIFF with XMP exiv2 cannot decode")
        << "a.tif"
        << tiff({{306, 2, ascii("2002:02:02 02:02:02")}, {700, 1, packet}}, {{36867, 2, ascii("2023:07:14 15:30:12")}})
        << "2023-07-14 15:30:12.000000";
    // A Nikon maker note with a value offset gone wild, as a careless editor leaves it.
    QByteArray nikon = read_file(QStringLiteral(SORVANE_TESTDATA "/camera/NikonD70.jpg"));
    // The damage is placed by a fixed offset, which is right only for this very file. The check
    // also catches a file that could not be read.
    QCOMPARE(nikon.size(), 3661);
    nikon.replace(1336, 3, QByteArray(3, '\xFF'));
    QTest::newRow("JPEG with a damaged maker note") << "a.jpg" << nikon << "2005-01-14 08:57:59.200000";
}

void TestExifWalk::answers_where_exiv2_fails()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    const Path path = write_fixture(m_dir, name, bytes);
    const auto walked = photo_dates::_from_exif_by_walk(path);
    QVERIFY(walked);
    QCOMPARE(shown(*walked), expected);
    QCOMPARE(shown(photo_dates::_from_exif_by_exiv2(path)), expected);
    // capture_time is the entry point above both readers, so it has to arrive at the same date.
    QCOMPARE(shown(photo_dates::capture_time(path).first), expected);
}

// Every real file: the narrow reader agrees with exiv2 or hands over.
void TestExifWalk::test_files_agree()
{
    const QStringList files = test_files();
    // Without enough files the loop below would find no disagreement and the test would pass for
    // nothing.
    QVERIFY(files.size() > 20);
    int answered = 0;
    QStringList disagreements;
    for (const QString& name : files) {
        const Path path = paths::from_qstring(name);
        if (photo_dates::_from_exif_by_walk(path))
            ++answered;
        if (const QString d = disagreement(path, true); !d.isEmpty())
            disagreements << d;
    }
    qInfo("%d of %d files answered by the narrow reader", answered, int(files.size()));
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QLatin1Char('\n'))));
    const Path canon = paths::from_qstring(QStringLiteral(SORVANE_TESTDATA "/camera/Canon.jpg"));
    // This one has to be answered, since the comparison above is also content with a reader that
    // hands over each file.
    QVERIFY(photo_dates::_from_exif_by_walk(canon));
    const auto canon_body = photo_dates::_camera_by_walk(canon);
    QVERIFY(canon_body && canon_body->make.startsWith(QLatin1String("Canon")) && !canon_body->model.isEmpty());
    // A DNG's serial is IFD0's CameraSerialNumber; a JPEG's the Exif IFD's BodySerialNumber.
    for (const auto& [name, serial] : {std::pair{"/camera/DNG.dng", "012345678"}, {"/camera/GoPro.jpg", "C3221324657219"}}) {
        const Path p = paths::from_qstring(QStringLiteral(SORVANE_TESTDATA) + QLatin1String(name));
        QCOMPARE(photo_dates::_camera_by_exiv2(p).serial, QLatin1String(serial));
        QCOMPARE(photo_dates::capture(p).body.serial, QLatin1String(serial));
    }
}

// Metadata damaged at random, from a fixed seed: the narrow reader agrees
// with exiv2 (time and camera) or hands over on every mutant.
void TestExifWalk::mutants_agree()
{
    constexpr int PER_FILE = 300;
    QRandomGenerator random(20261216);
    QList<QByteArray> seeds;
    for (const QString& name : test_files()) {
        const QByteArray bytes = read_file(name);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        // Only files that are answered undamaged become seeds, as mutants of the others would
        // mostly be handed over and compare nothing. The reader gets at most the first 65536
        // bytes.
        if (!exif_walk::read(data, std::size_t(std::min<qsizetype>(bytes.size(), 65536))).handed_over)
            seeds << bytes;
    }
    // A seed with an original and a digitized date, each with its own fraction, so that damage to
    // the first can bring the second into play.
    seeds << jpeg(exif_segment(tiff({{306, 2, ascii("2002:02:02 02:02:02")}, {271, 2, ascii("Make")}},
                                    {{36867, 2, ascii("2023:07:14 15:30:12")}, {37521, 2, ascii("25")},
                                     {36868, 2, ascii("2021:01:01 01:01:01")}, {37522, 2, ascii("5")}})));
    QVERIFY(seeds.size() > 5);
    int answered = 0;
    QStringList disagreements;
    for (const QByteArray& seed : seeds) {
        // The metadata lies near the start; damage is put there.
        const int span = int(std::min<qsizetype>(seed.size(), 4096));
        for (int m = 0; m < PER_FILE; ++m) {
            QByteArray bytes = seed;
            const int changes = 1 + int(random.bounded(4));
            for (int c = 0; c < changes; ++c) {
                const int at = int(random.bounded(span));
                // Four kinds of damage: any byte, one flipped bit, an extreme value, and a step of
                // one up or down. The last turns a count of 2 into 1 or 3, which a random byte
                // seldom does.
                switch (random.bounded(4)) {
                case 0: bytes[at] = char(random.bounded(256)); break;
                case 1: bytes[at] = char(bytes[at] ^ char(1 << random.bounded(8))); break;
                case 2: bytes[at] = char(random.bounded(2) ? 0xFF : 0x00); break;
                default: bytes[at] = char(bytes[at] + (random.bounded(2) ? 1 : -1)); break;
                }
            }
            // About one mutant in ten is also cut short, somewhere within the damaged range.
            // Adding 1 keeps at least one byte.
            if (random.bounded(10) == 0)
                bytes.truncate(int(random.bounded(span)) + 1);
            const Path path = write_fixture(m_dir, QStringLiteral("m.jpg"), bytes);
            if (photo_dates::_from_exif_by_walk(path))
                ++answered;
            // Mutants follow from the fixed seed and the sorted files, so these two numbers are
            // enough to find one again.
            if (const QString d = disagreement(path, true); !d.isEmpty())
                disagreements << d + QStringLiteral(" (seed file %1, mutant %2)").arg(seeds.indexOf(seed)).arg(m);
        }
    }
    qInfo("%d of %d mutants answered by the narrow reader", answered, int(seeds.size()) * PER_FILE);
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.mid(0, 20).join(QLatin1Char('\n'))));
}

// The Exif boxes and items of JPEG XL, HEIF and AVIF files: a 4-byte offset
// to the TIFF header, then the record. The TIFF structures of the test files
// behind the offsets writers use, and mutants of them, offset included.
void TestExifWalk::exif_blocks_agree()
{
    constexpr int PER_BLOCK = 100;
    QRandomGenerator random(20261217);
    QList<QByteArray> structures;
    for (const QString& name : test_files()) {
        const QByteArray bytes = read_file(name);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        // A JPEG contributes the contents of its Exif segment, without the identifier, and a
        // TIFF-based file is taken whole. Other files are left out.
        if (const auto span = exif_walk::jpeg_exif_segment(data, std::size_t(bytes.size())))
            structures << bytes.mid(qsizetype(span->offset), qsizetype(span->size));
        else if (bytes.startsWith("II*") || bytes.startsWith("MM\0*"))
            structures << bytes;
    }
    // A maker note exiv2 fails on (see answers_where_exiv2_fails).
    QByteArray nikon = read_file(QStringLiteral(SORVANE_TESTDATA "/camera/NikonD70.jpg"));
    // The bytes are changed before the segment is cut out, because 1336 counts from the start of
    // the file.
    nikon.replace(1336, 3, QByteArray(3, '\xFF'));
    const auto nikon_span = exif_walk::jpeg_exif_segment(reinterpret_cast<const unsigned char*>(nikon.constData()),
                                                         std::size_t(nikon.size()));
    QVERIFY(nikon_span);
    structures << nikon.mid(qsizetype(nikon_span->offset), qsizetype(nikon_span->size));
    QVERIFY(structures.size() > 10);
    QList<QByteArray> blocks;
    for (const QByteArray& t : structures)
        blocks << be(0, 4) + t << be(6, 4) + QByteArray("Exif\0\0", 6) + t;
    // One offset far beyond the block and one that lands inside the TIFF header, where no
    // structure begins.
    blocks << be(0x7FFFFFFF, 4) + structures.first() << be(2, 4) + structures.first();
    int answered = 0, total = 0;
    QStringList disagreements;
    const auto compare = [&](const QByteArray& block, const QString& what) {
        const std::vector<unsigned char> b(block.begin(), block.end());
        // Blocks are compared by time alone; one that is handed over counts towards the total but
        // not as answered.
        const auto walked = photo_dates::_exif_block_by_walk(b);
        ++total;
        if (!walked)
            return;
        ++answered;
        const MaybeTime reference = photo_dates::_exif_block_by_exiv2(b);
        if (shown(*walked) != shown(reference))
            disagreements << QStringLiteral("%1: narrow reader \"%2\", exiv2 \"%3\"").arg(what, shown(*walked), shown(reference));
    };
    for (int i = 0; i < blocks.size(); ++i) {
        compare(blocks[i], QStringLiteral("block %1").arg(i));
        const int span = int(std::min<qsizetype>(blocks[i].size(), 4096));
        for (int m = 0; m < PER_BLOCK; ++m) {
            QByteArray bytes = blocks[i];
            // The changes may hit the first four bytes as well, so the offset is damaged along
            // with the structure.
            for (int c = 1 + int(random.bounded(4)); c > 0; --c)
                bytes[int(random.bounded(span))] = char(random.bounded(256));
            if (random.bounded(10) == 0)
                bytes.truncate(int(random.bounded(span)) + 1);
            compare(bytes, QStringLiteral("block %1, mutant %2").arg(i).arg(m));
        }
    }
    qInfo("%d of %d blocks answered by the narrow reader", answered, total);
    // There are two undamaged blocks for each structure, and mutants count too. Demanding this
    // many answers keeps the test from passing on a reader that hands over nearly everything.
    QVERIFY(answered > structures.size());
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.mid(0, 20).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestExifWalk)
#include "tst_exif_walk.moc"
