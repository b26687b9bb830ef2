// SPDX-License-Identifier: GPL-3.0-or-later
// The walk to a HEIF or AVIF file's Exif item: it hands over what it is not
// sure of, and where it answers it finds the very bytes libheif gives, so the
// date and camera are those of the libheif path.

#include "fixture_file.h"
#include "heif_walk.h"
#include "photo_dates.h"
#include "tiff_builder.h"

#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <libheif/heif.h>

#include <algorithm>
#include <cstring>
#include <memory>

using photo_dates::MaybeTime;
using namespace tiff_builder;

namespace {

// The size field counts its own 4 bytes and the type's 4 as well as the body, so an empty body
// gives 8. `type` must have four characters, hence the trailing space in "url ".
QByteArray box(const char* type, const QByteArray& body)
{
    return be(quint64(body.size() + 8), 4) + QByteArray(type, 4) + body;
}

// A box whose body starts with one byte of version and three of flags, so its contents begin 12
// bytes in rather than 8.
QByteArray full_box(const char* type, int version, quint32 flags, const QByteArray& body)
{
    return box(type, be(quint64(version), 1) + be(flags, 3) + body);
}

// The leading 4-byte 6 is the distance from the end of that field to the TIFF header, here the
// length of "Exif\0\0". The explicit 6 in the QByteArray keeps the two NULs, which a plain C
// string would lose. Tags 36867 and 37521 are the capture time and its fraction: "25" means .25 s,
// which rules_data() expects as .250000.
const QByteArray EXIF_BLOCK = be(6, 4) + QByteArray("Exif\0\0", 6)
    + tiff({{271, 2, ascii("Walker")}, {272, 2, ascii("W 1")}}, {{36867, 2, ascii("2023:07:14 15:30:12")}, {37521, 2, ascii("25")}});
const QByteArray CODED(24, '\x11'); // stands for the coded image; nothing decodes it

// A small HEIC, built for each case: item 1 the primary hvc1 image, item 2 its
// Exif record in `mdat` (in two extents for "two extents"), a thumbnail and
// an XMP item where the case asks. `variant` names the one thing changed.
QByteArray heic(const QString& variant = {}, quint64 data_at = 0)
{
    // A variant name that matches none of these tests gives the plain file without complaint, so
    // the strings here and in rules_data() must be spelled alike.
    const auto is = [&variant](const char* v) { return variant == QLatin1String(v); };
    // Version 3 widens the item id to 4 bytes. Version 1 keeps version 2's layout, so that variant
    // differs in its version byte alone.
    const int infe_version = is("infe version 3") ? 3 : is("infe version 1") ? 1 : 2;
    // One item entry: id, protection index 0, type, then a NUL-terminated name, empty here. "name
    // without NUL" swaps the Exif item's terminator for an 'x', so no NUL follows before the entry
    // ends. `extra` carries the content type of mime items.
    const auto infe = [&](quint32 id, const char* type, quint32 flags = 0, const QByteArray& extra = {}) {
        return full_box("infe", infe_version, flags,
                        be(id, infe_version == 3 ? 4 : 2) + be(0, 2) + QByteArray(type, 4)
                            + (is("name without NUL") && std::strcmp(type, "Exif") == 0 ? QByteArray("x") : ascii(""))
                            + extra);
    };
    QByteArray items = infe(1, is("primary is a grid") ? "grid" : "hvc1", is("primary hidden") ? 1 : 0);
    if (is("no Exif item"))
        items += infe(2, "mime", 0, ascii("application/rdf+xml"));
    else
        items += infe(2, "Exif", is("Exif hidden") ? 1 : 0);
    // Kept in step with `items`: each branch that appends an entry also adds one, so the count in
    // `iinf` is wrong only where "iinf count off" asks for it, declaring 3 for 2 entries.
    int count = 2;
    if (is("two Exif items"))
        items += infe(3, "Exif"), ++count;
    // Three variants carry item 4 and its bytes; they differ in the references written below.
    const bool thumbnail = is("thumbnail") || is("thumbnail of a thumbnail") || is("Exif describes the thumbnail");
    if (thumbnail)
        items += infe(4, "hvc1"), ++count;
    if (is("XMP item"))
        items += infe(5, "mime", 0, ascii("application/rdf+xml")), ++count;
    if (is("unknown item type"))
        items += infe(6, "hvt1"), ++count;
    const QByteArray iinf = full_box("iinf", 0, 0, be(quint64(count + (is("iinf count off") ? 1 : 0)), 2) + items);

    // A reference holds the id it comes from, the number of targets, then the targets. Item 2
    // describes item 1, the primary, or the thumbnail, item 4, in the variant that asks for it.
    QByteArray refs = box("cdsc", be(2, 2) + be(1, 2) + be(is("Exif describes the thumbnail") ? 4 : 1, 2));
    if (is("two Exif items"))
        refs += box("cdsc", be(3, 2) + be(1, 2) + be(1, 2));
    if (is("thumbnail") || is("Exif describes the thumbnail"))
        refs += box("thmb", be(4, 2) + be(1, 2) + be(1, 2));
    // Item 4 names itself as the image it is a thumbnail of.
    if (is("thumbnail of a thumbnail"))
        refs += box("thmb", be(4, 2) + be(1, 2) + be(4, 2));
    if (is("XMP item"))
        refs += box("cdsc", be(5, 2) + be(1, 2) + be(1, 2));
    if (is("unknown reference"))
        refs += box("font", be(1, 2) + be(1, 2) + be(2, 2));
    const QByteArray iref = is("no iref") ? QByteArray() : full_box("iref", 0, 0, refs);

    // iloc: item 1's coded data, then the Exif record.
    const int v = is("iloc version 0") ? 0 : is("iloc version 2") ? 2 : is("iloc version 3") ? 3 : 1;
    // The width of an extent's offset. It must agree with the size nibble in the `iloc` header
    // below, which is built from the same variable.
    const int osz = is("64-bit offsets") ? 8 : is("offset size 2") ? 2 : 4;
    const int bsz = is("base offset") ? 4 : 0;
    // Extents are stored relative to this base, so the base and the stored offset still add up to
    // the same place in the file. On the first pass `data_at` is 0 and item 1's subtraction wraps,
    // which does no harm as that pass is used for its size alone.
    const quint64 base = bsz ? 16 : 0;
    const int method = is("construction method 1") ? 1 : 0;
    // One `iloc` entry, its fields depending on the version: ids take 2 bytes below version 2 and
    // 4 from there on, and version 0 has no construction method. The method under test goes to
    // item 2; other items keep 0, a plain file offset.
    const auto location = [&](quint32 id, quint64 offset, const QList<quint64>& lengths) {
        QByteArray out = be(id, v < 2 ? 2 : 4) + (v == 0 ? QByteArray() : be(id == 2 ? quint64(method) : 0, 2))
            + be(0, 2) + (bsz ? be(base, bsz) : QByteArray()) + be(quint64(lengths.size()), 2);
        // Extents follow one another without a gap. If the record starts at 324, "two extents"
        // writes 10 bytes at 324 and the rest at 334, which joined give the same block as the
        // single extent.
        for (const quint64 length : lengths) {
            out += be(offset - base, osz) + be(length, 4);
            offset += length;
        }
        return out;
    };
    const quint64 exif_at = data_at + quint64(CODED.size());
    // The record is the last thing in `mdat` and `mdat` ends the file in this variant, so 1000
    // extra bytes reach past the file's end.
    const quint64 exif_size = quint64(EXIF_BLOCK.size()) + (is("Exif past the end") ? 1000 : 0);
    QList<quint64> lengths{exif_size};
    if (is("two extents"))
        lengths = {10, exif_size - 10};
    // In `iloc` a length of 0 stands for everything up to the end of the source, not for an empty
    // extent.
    if (is("length to the end"))
        lengths = {0};
    QByteArray locations = location(1, data_at, {quint64(CODED.size())}) + location(2, exif_at, lengths);
    int located = 2;
    // The count goes up with the second entry, so the repeated id is the only thing out of order.
    if (is("Exif located twice"))
        locations += location(2, exif_at, lengths), ++located;
    if (is("two Exif items"))
        locations += location(3, exif_at, lengths), ++located;
    if (thumbnail)
        locations += location(4, data_at, {quint64(CODED.size())}), ++located;
    if (is("XMP item"))
        locations += location(5, exif_at, {quint64(EXIF_BLOCK.size())}), ++located;
    // The 16 bits hold four sizes of 4 bits: offset, length, base offset, and an index size left
    // at 0, so extents carry no index. The plain file gives 0x4400, "64-bit offsets" 0x8400 and
    // "base offset" 0x4440.
    const QByteArray iloc = full_box("iloc", v, 0,
                                     be(quint64(osz << 12 | 4 << 8 | bsz << 4), 2) + be(quint64(located), v < 2 ? 2 : 4)
                                         + locations);

    // After 22 bytes of configuration comes one array with one unit that declares 4 bytes. The
    // variant supplies 2, so the unit runs 2 bytes past the box while the box's own size stays
    // right.
    const QByteArray hvcc = box("hvcC", QByteArray(22, '\x01') + be(1, 1) + be(0x20, 1) + be(1, 2) + be(4, 2)
                                            + QByteArray(is("hvcC array past its box") ? 2 : 4, '\x40'));
    // Order matters: associations name properties by position from 1, so `hvcC` is 1 and `ispe` is
    // 2. The unknown property becomes 3, and no item refers to it.
    QByteArray props = hvcc + full_box("ispe", 0, 0, be(is("huge image") ? 40000 : 64, 4) + be(64, 4));
    if (is("unknown property"))
        props += box("zzzz", QByteArray(4, '\0'));
    // An item id, the number of associations, then one byte for each: the top bit marks a property
    // as essential and the low seven hold its position. 0x81 is therefore property 1, essential.
    // The variant's 9 points beyond the two properties present.
    const auto assoc = [&](quint32 id) {
        return be(id, 2) + be(2, 1) + be(0x81, 1) + be(is("property past ipco") ? 9 : 2, 1);
    };
    QByteArray entries = assoc(1);
    int associated = 1;
    if (thumbnail)
        entries += assoc(4), ++associated;
    if (is("unknown item type"))
        entries += assoc(6), ++associated;
    const QByteArray iprp = box("iprp", box("ipco", props) + full_box("ipma", 0, 0, be(quint64(associated), 4) + entries));

    const QByteArray hdlr = full_box("hdlr", 0, 0, be(0, 4) + QByteArray(is("handler vide") ? "vide" : "pict", 4)
                                                       + QByteArray(12, '\0') + ascii(""));
    const QByteArray pitm = full_box("pitm", 0, 0, be(1, 2));
    QByteArray children = hdlr + (is("no pitm") ? QByteArray() : pitm) + iloc + iinf + iref + iprp;
    if (is("unknown meta child"))
        children += box("grpl", QByteArray());
    // The `url ` entry's flag 1 says the data is in this same file, so it carries no address.
    if (is("dinf"))
        children += box("dinf", full_box("dref", 0, 0, be(1, 4) + full_box("url ", 0, 1, {})));
    // Claims 100 bytes but consists of the 8-byte header alone. It has to stay the last child, or
    // the bytes of the next one would fill the claimed space.
    if (is("meta child past meta"))
        children += be(100, 4) + "free";
    const QByteArray meta = full_box("meta", is("meta version 1") ? 1 : 0, 0, children);

    const QByteArray brands = is("no known brand") ? QByteArray("msf1hevc") : QByteArray("mif1heic");
    QByteArray ftyp = box("ftyp", QByteArray(is("no known brand") ? "msf1" : "heic") + be(0, 4) + brands);
    // Two more bytes leave the list of 4-byte brands with a half entry.
    if (is("partial brand"))
        ftyp = box("ftyp", QByteArray("heic") + be(0, 4) + brands + "mi");
    QByteArray top = ftyp;
    if (is("free before meta"))
        top += box("free", QByteArray(8, '\0'));
    if (is("unknown box before meta"))
        top += box("moov", QByteArray(8, '\0'));
    top += meta;
    if (is("second meta"))
        top += meta;
    // `iloc` needs file offsets that depend on the size of the boxes in front, `iloc` included.
    // Field widths depend on the variant and not on `data_at`, so the second pass yields a `top`
    // of the same size and the offsets hold. The 8 is `mdat`'s header. The offset passed is above
    // 0, so the recursion stops after one step.
    if (data_at == 0) // the first pass finds where mdat's data begins
        return heic(variant, quint64(top.size()) + 8);
    QByteArray file = top + box("mdat", CODED + EXIF_BLOCK);
    if (is("second ftyp"))
        file += ftyp;
    // `top.size()` is where `mdat`'s size field lies, so this overwrites 4 bytes in place and
    // shifts nothing. The box then claims 4096 bytes more than there are.
    if (is("mdat past the end"))
        file.replace(top.size(), 4, be(quint64(file.size() - top.size()) + 4096, 4));
    // A box size of 0 means that the box runs to the end of the file.
    if (is("mdat to the end"))
        file.replace(top.size(), 4, be(0, 4));
    // Five bytes are too few for a box header, which takes 8.
    if (is("trailing bytes"))
        file += QByteArray(5, '\0');
    return file;
}

// Gives an empty string for no time, which is what the "no Exif item" case expects. Microseconds
// are padded to six digits, so 250000 shows as ".250000" and 25 as ".000025".
QString shown(const MaybeTime& t)
{
    return t ? t->to_string() + QStringLiteral(".%1").arg(t->microsecond, 6, 10, QLatin1Char('0')) : QString();
}

// Shows the first 80 hex digits, that is 40 bytes, to keep messages short. "none" tells a missing
// block from an empty one.
QString hex(const photo_dates::ExifBlock& block)
{
    return block ? QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(block->data()), qsizetype(block->size())).toHex().left(80))
                 : QStringLiteral("none");
}

// Empty when the walk hands `path` over, or finds the block libheif gives
// and so reads the same time and camera.
QString disagreement(const Path& path)
{
    // Two levels: no outer value means the walk hands over, while an outer value holding no block
    // is an answer, namely that there is no Exif. As a hand-over also returns an empty string,
    // callers that care must ask the walk themselves.
    const auto walked = photo_dates::_heif_exif_block_by_walk(path);
    if (!walked)
        return {};
    const photo_dates::ExifBlock reference = photo_dates::_heif_exif_block_by_libheif(path);
    if (*walked != reference)
        return QStringLiteral("%1: walk's block %2, libheif's %3").arg(paths::to_qstring(path), hex(*walked), hex(reference));
    // Once the walk has answered with a block, handing over here counts as a disagreement.
    const auto time = photo_dates::_from_exif_by_walk(path);
    const MaybeTime reference_time = photo_dates::_from_exif_by_exiv2(path);
    if (!time || shown(*time) != shown(reference_time))
        return QStringLiteral("%1: walk's time \"%2\", libheif path's \"%3\"")
            .arg(paths::to_qstring(path), time ? shown(*time) : QStringLiteral("handed over"), shown(reference_time));
    const auto body = photo_dates::_camera_by_walk(path);
    if (!body || *body != photo_dates::_camera_by_exiv2(path))
        return QStringLiteral("%1: the cameras differ").arg(paths::to_qstring(path));
    return {};
}

QByteArray read_file(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool is_heif_name(const QString& name)
{
    return name.endsWith(QLatin1String(".heic"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".heif"), Qt::CaseInsensitive)
        || name.endsWith(QLatin1String(".avif"), Qt::CaseInsensitive);
}

} // namespace

// Qt Test runs the slots in the order declared, after initTestCase(), which fills `m_files` for
// files_agree() and mutants_agree().
class TestHeifWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rules_data();
    void rules();
    void files_agree();
    void mutants_agree();

private:
    // Files libheif itself writes: with and without the "Exif\0\0" prefix,
    // with a thumbnail, without Exif, as AVIF.
    void make_encoded();

    QTemporaryDir m_dir;
    QStringList m_files; // every HEIF file of the test data, the fixtures and those made here
};

void TestHeifWalk::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!photo_dates::_heif_available())
        QSKIP("built without HEIF support");
    for (const QString& root : {QStringLiteral(SORVANE_TESTDATA), QStringLiteral(SORVANE_FIXTURES)}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            if (is_heif_name(name))
                m_files << name;
        }
    }
    // Directory order is not fixed. mutants_agree() draws from one random stream across its seeds,
    // so the order of files decides which damage each one gets.
    m_files.sort();
    make_encoded();
}

// A format without an encoder is logged and left out, so the number of files added to `m_files`
// depends on how libheif was built.
void TestHeifWalk::make_encoded()
{
    struct Kind {
        const char* name;
        heif_compression_format format;
        QByteArray exif;
        bool thumbnail;
    };
    const QByteArray record = tiff({{271, 2, ascii("Maker")}}, {{36867, 2, ascii("2021:05:06 07:08:09")}});
    const QList<Kind> kinds{{"plain.heic", heif_compression_HEVC, record, false},
                            {"prefixed.heic", heif_compression_HEVC, QByteArray("Exif\0\0", 6) + record, false},
                            {"thumbnail.heic", heif_compression_HEVC, record, true},
                            {"no_exif.heic", heif_compression_HEVC, QByteArray(), false},
                            {"made.avif", heif_compression_AV1, record, true}};
    for (const Kind& k : kinds) {
        // Context, encoder and image are released on leaving the loop body, also through
        // `continue` or a failed QCOMPARE. The image handles are released by hand further down.
        const std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
        heif_encoder* raw_encoder = nullptr;
        if (heif_context_get_encoder_for_format(ctx.get(), k.format, &raw_encoder).code != heif_error_Ok) {
            qInfo("no encoder for %s here", k.name);
            continue;
        }
        const std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder(raw_encoder, heif_encoder_release);
        heif_image* raw_image = nullptr;
        QCOMPARE(heif_image_create(64, 64, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &raw_image).code, heif_error_Ok);
        const std::unique_ptr<heif_image, void (*)(const heif_image*)> image(raw_image, heif_image_release);
        QCOMPARE(heif_image_add_plane(raw_image, heif_channel_interleaved, 64, 64, 8).code, heif_error_Ok);
        int stride = 0;
        uint8_t* plane = heif_image_get_plane(raw_image, heif_channel_interleaved, &stride);
        // Rows are `stride` bytes apart, which may be more than the 64 * 3 = 192 bytes of pixels,
        // so the plane is filled row by row.
        for (int y = 0; y < 64; ++y)
            std::memset(plane + y * stride, 0x80, 64 * 3);
        heif_image_handle* handle = nullptr;
        QCOMPARE(heif_context_encode_image(ctx.get(), raw_image, encoder.get(), nullptr, &handle).code, heif_error_Ok);
        // The thumbnail is attached to the main image through `handle`, so it can be made only
        // after that image is encoded and before the handle is released.
        if (k.thumbnail) {
            heif_image_handle* thumb = nullptr;
            QCOMPARE(heif_context_encode_thumbnail(ctx.get(), raw_image, handle, encoder.get(), nullptr, 16, &thumb).code,
                     heif_error_Ok);
            heif_image_handle_release(thumb);
        }
        if (!k.exif.isEmpty())
            QCOMPARE(heif_context_add_exif_metadata(ctx.get(), handle, k.exif.constData(), int(k.exif.size())).code,
                     heif_error_Ok);
        heif_image_handle_release(handle);
        const QString file = m_dir.filePath(QLatin1String(k.name));
        QCOMPARE(heif_context_write_to_file(ctx.get(), file.toUtf8().constData()).code, heif_error_Ok);
        m_files << file;
    }
}

// One case per hand-over rule, and the forms the walk takes: `answers` says
// whether the walk answers; where it does, libheif gives the same block.
void TestHeifWalk::rules_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("expected"); // the time where the walk answers
    const QString taken = QStringLiteral("2023-07-14 15:30:12.250000");
    for (const char* v : {"", "infe version 3", "iloc version 0", "iloc version 2", "64-bit offsets", "base offset",
                          "two extents", "thumbnail", "XMP item", "dinf", "free before meta", "mdat past the end",
                          "mdat to the end", "trailing bytes", "primary is a grid", "Exif hidden"})
        QTest::newRow(*v ? v : "plain") << QString::fromLatin1(v) << true << taken;
    // Finding no Exif item is an answer too, with an empty time, and not a hand-over.
    QTest::newRow("no Exif item") << "no Exif item" << true << QString();
    for (const char* v : {"infe version 1", "name without NUL", "primary hidden", "two Exif items",
                          "iinf count off", "unknown item type", "Exif describes the thumbnail", "no iref",
                          "thumbnail of a thumbnail", "unknown reference", "iloc version 3", "offset size 2",
                          "construction method 1", "length to the end", "Exif past the end", "Exif located twice",
                          "hvcC array past its box", "huge image", "unknown property", "property past ipco",
                          "handler vide", "no pitm", "unknown meta child", "meta child past meta", "meta version 1",
                          "no known brand", "partial brand", "unknown box before meta", "second meta", "second ftyp"})
        QTest::newRow(v) << QString::fromLatin1(v) << false << QString();
}

// Whether the walk answers is checked first, because disagreement() is silent on a hand-over. A
// case that should answer but hands over would otherwise pass unnoticed.
void TestHeifWalk::rules()
{
    QFETCH(QString, variant);
    QFETCH(bool, answers);
    QFETCH(QString, expected);
    const QByteArray bytes = heic(variant);
    const Path path = write_fixture(m_dir, QStringLiteral("case.heic"), bytes);
    const auto walked = photo_dates::_heif_exif_block_by_walk(path);
    QCOMPARE(bool(walked), answers);
    const QString d = disagreement(path);
    QVERIFY2(d.isEmpty(), qPrintable(d));
    if (!answers)
        return;
    // The date reader takes the walk's answer; the libheif path agrees.
    const auto time = photo_dates::_from_exif_by_walk(path);
    QVERIFY(time);
    QCOMPARE(shown(*time), expected);
    QCOMPARE(shown(photo_dates::_from_exif_by_exiv2(path)), expected);
    if (!expected.isEmpty())
        QCOMPARE(photo_dates::capture(path).body.model, QStringLiteral("W 1"));
}

// Every HEIF and AVIF file of the test data, the tests' fixtures and those
// libheif writes here: the walk finds libheif's block or hands over.
void TestHeifWalk::files_agree()
{
    // Keeps the loop from passing on an empty or nearly empty list.
    QVERIFY(m_files.size() >= 3);
    QStringList disagreements;
    int answered = 0;
    for (const QString& name : std::as_const(m_files)) {
        const Path path = paths::from_qstring(name);
        if (photo_dates::_heif_exif_block_by_walk(path))
            ++answered;
        else
            qInfo("handed over: %s", qPrintable(name));
        // Collected instead of failing at once, so that one run names all the files that disagree.
        if (const QString d = disagreement(path); !d.isEmpty())
            disagreements << d;
    }
    qInfo("%d of %d HEIF files answered by the walk", answered, int(m_files.size()));
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QLatin1Char('\n'))));
    // The fixtures with Exif are answered, and dated.
    const Path fixture = paths::from_qstring(QStringLiteral(SORVANE_FIXTURES "/heic_with_exif.heic"));
    // The loop above accepts hand-overs, so this file is pinned: the walk must answer it, and the
    // next check wants both an answer and a time inside it.
    QVERIFY(photo_dates::_heif_exif_block_by_walk(fixture));
    QVERIFY(photo_dates::_from_exif_by_walk(fixture) && *photo_dates::_from_exif_by_walk(fixture));
}

// Their metadata damaged at random, from a fixed seed: the walk finds
// libheif's block or hands over, on every mutant.
void TestHeifWalk::mutants_agree()
{
    constexpr int PER_FILE = 1500;
    // One generator serves all seeds in turn. Adding a seed, or drawing one number more or less,
    // changes the mutants that come after it.
    QRandomGenerator random(20261218);
    QList<QByteArray> seeds;
    for (const QString& name : std::as_const(m_files))
        seeds << read_file(name);
    for (const char* v : {"", "thumbnail", "XMP item", "two extents", "iloc version 2", "dinf"})
        seeds << heic(QString::fromLatin1(v));
    int answered = 0;
    QStringList disagreements;
    for (int s = 0; s < seeds.size(); ++s) {
        const QByteArray& seed = seeds[s];
        // The boxes up to the end of `meta` lie near the start.
        const int span = int(std::min<qsizetype>(seed.size(), 2048));
        for (int m = 0; m < PER_FILE; ++m) {
            QByteArray bytes = seed;
            // One to three edits, as bounded(3) gives 0 to 2. They may hit the same byte, or leave
            // it as it was, so a mutant can equal its seed.
            for (int c = 1 + int(random.bounded(3)); c > 0; --c) {
                const int at = int(random.bounded(span));
                // Four kinds of damage: a random byte, one flipped bit, an extreme value, and one
                // more or one less, which puts counts, sizes and ids just off their true value.
                switch (random.bounded(4)) {
                case 0: bytes[at] = char(random.bounded(256)); break;
                case 1: bytes[at] = char(bytes[at] ^ char(1 << random.bounded(8))); break;
                case 2: bytes[at] = char(random.bounded(2) ? 0xFF : 0x00); break;
                default: bytes[at] = char(bytes[at] + (random.bounded(2) ? 1 : -1)); break;
                }
            }
            // About one mutant in ten is also cut short. bounded() stays below the size, so adding
            // 1 leaves between one byte and the whole file.
            if (random.bounded(10) == 0)
                bytes.truncate(int(random.bounded(bytes.size())) + 1);
            const Path path = write_fixture(m_dir, QStringLiteral("m.heic"), bytes);
            if (photo_dates::_heif_exif_block_by_walk(path))
                ++answered;
            // The numbers identify the mutant, but replaying it means running the loops from the
            // start, since its bytes depend on all earlier draws.
            if (const QString d = disagreement(path); !d.isEmpty())
                disagreements << d + QStringLiteral(" (seed %1, mutant %2)").arg(s).arg(m);
        }
    }
    qInfo("%d of %d mutants answered by the walk", answered, int(seeds.size()) * PER_FILE);
    // A walk that handed over every mutant would show no disagreement, so at least one must be
    // answered for the test to mean something.
    QVERIFY(answered > 0);
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.mid(0, 20).join(QLatin1Char('\n'))));
}

// The class is declared in this source file, so moc's output is included after it. No GUI
// application is needed.
QTEST_GUILESS_MAIN(TestHeifWalk)
#include "tst_heif_walk.moc"
