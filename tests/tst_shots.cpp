// SPDX-License-Identifier: GPL-3.0-or-later
// Shots and bursts in a plan: the files of one shot (raw + JPEG, raw + HEIC,
// a Live Photo) share one number and one new stem through a copy, a rename in
// place and its undo; shots taken within one second follow their fractions.

#include "problem_texts.h"
#include "config.h"
#include "organizer.h"
#include "photo_dates.h"
#include "scanner.h"
#include "scratch.h"

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <map>

using namespace organizer;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>; // name → contents

// Writes the low n bytes of v, most significant first, by filling the array from its end.
// be(34665, 2) gives 0x87 0x69; higher bytes that don't fit are dropped without notice, so n has
// to be wide enough for the value.
QByteArray be(quint64 v, int n)
{
    QByteArray out(n, '\0');
    for (int i = n - 1; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

// A big-endian TIFF structure whose Exif sub-directory holds DateTimeOriginal
// and, when given, SubSecTimeOriginal (ASCII values, stored behind offsets).
QByteArray tiff(const QByteArray& datetime, const QByteArray& subsec)
{
    struct Tag {
        quint16 tag;
        QByteArray value;
    };
    // Each ASCII value carries its closing NUL, which counts towards the length written to the
    // entry. TIFF wants entries in ascending tag order, so the fraction has to come after the
    // date.
    QList<Tag> exif{{36867, datetime + '\0'}};
    // A null subsec, the default in jpeg(), leaves the tag out altogether instead of writing an
    // empty one.
    if (!subsec.isNull())
        exif.append({37521, subsec + '\0'});
    // Offsets count from the first byte of the TIFF header. The header takes 8 bytes and the first
    // directory 2 + 12 + 4 = 18 (count, one entry, link to the next), so the Exif directory starts
    // at 26. With the date alone its data begins at 26 + 2 + 12 + 4 = 44, with a fraction at 56.
    // Adding a field to either directory means changing these sums too.
    const quint32 ifd0_at = 8;
    const quint32 exif_at = ifd0_at + 2 + 12 + 4;
    quint32 data_at = exif_at + 2 + 12 * quint32(exif.size()) + 4;
    // The explicit length keeps the NUL inside the literal; without it the array would end after
    // "MM". "MM" announces the big-endian order that be() writes.
    QByteArray out = QByteArray("MM\0\x2A", 4) + be(ifd0_at, 4);
    // The first directory has a single entry, a pointer to the Exif directory, and a zero link
    // because no further directory follows.
    out += be(1, 2) + be(34665, 2) + be(4, 2) + be(1, 4) + be(exif_at, 4) + be(0, 4);
    QByteArray data;
    out += be(quint64(exif.size()), 2);
    for (const Tag& t : exif) {
        out += be(t.tag, 2) + be(2, 2) + be(quint64(t.value.size()), 4);
        // TIFF stores a value of up to four bytes in the entry itself, padded to four. "25" with
        // its NUL takes three bytes and stays here, while the 20 bytes of a date go to the data
        // area.
        if (t.value.size() <= 4) {
            out += t.value + QByteArray(4 - t.value.size(), '\0');
        } else {
            // The offset is taken before the value is appended, so it points at the first byte of
            // this value.
            out += be(data_at + quint32(data.size()), 4);
            data += t.value;
        }
    }
    // The zero is the Exif directory's link to a next one; its four bytes are already counted in
    // data_at, so the values must come directly after it.
    return out + be(0, 4) + data;
}

QByteArray jpeg(const QByteArray& datetime, const QByteArray& subsec = {})
{
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff(datetime, subsec);
    // The segment length includes its own two bytes but not the marker. With a date and no
    // fraction the TIFF part is 64 bytes, app1 is 70 and the length written is 72.
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + be(quint64(app1.size() + 2), 2) + app1 + QByteArray("\xFF\xD9", 2);
}

// A file's bytes from its description: "NAME" (no time), "NAME@2023:07:14 15:30:12"
// or "NAME@2023:07:14 15:30:12.25" (with SubSecTimeOriginal "25"). Photos
// carry the time in their EXIF record (exiv2 reads by content, so a raw or
// HEIC name on a JPEG does); a movie carries it as ISO text in its head.
std::pair<std::string, QByteArray> file_from(const QByteArray& description)
{
    const qsizetype at = description.indexOf('@');
    const QByteArray name = at < 0 ? description : description.left(at);
    if (at < 0)
        return {name.toStdString(), "no date: " + name};
    QByteArray when = description.mid(at + 1);
    QByteArray subsec;
    // Only the part after '@' is searched, so the dot of the file extension is not taken for the
    // start of a fraction.
    if (const qsizetype dot = when.indexOf('.'); dot >= 0) {
        subsec = when.mid(dot + 1);
        when = when.left(dot);
    }
    const QString ext = paths::lower_extension(Path(name.toStdString()));
    if (config::VIDEO_EXTENSIONS.contains(ext)) {
        // Positions 4, 7 and 10 hold the two date colons and the space: "2023:07:14 15:30:12"
        // becomes "2023-07-14T15:30:12". The time must therefore be written in full in the
        // description.
        QByteArray iso = when;
        iso[4] = '-';
        iso[7] = '-';
        iso[10] = 'T';
        if (!subsec.isNull())
            iso += '.' + subsec;
        return {name.toStdString(), "movie " + name + " <" + iso + "+02:00>"};
    }
    // The name after the end marker makes the bytes of each file differ. A raw and a JPEG of the
    // same second would otherwise be identical, and a mix-up of the two would pass the content
    // checks.
    return {name.toStdString(), jpeg(when, subsec) + name};
}

// Writes the described files into a folder that must already exist and returns their contents by
// name, as the record that later states are compared with. Binary mode keeps bytes that look like
// line ends unchanged.
Files make_files(const Path& folder, const QByteArrayList& descriptions)
{
    Files files;
    for (const QByteArray& description : descriptions) {
        const auto [name, bytes] = file_from(description);
        files[name] = bytes.toStdString();
        std::ofstream(folder / name, std::ios::binary) << files[name];
    }
    return files;
}

// Reads a folder back in the form make_files returns. Subfolders and the undo file are skipped, so
// the result can be compared with the photos alone whether or not a run left its record there.
Files files_in(const Path& folder)
{
    Files out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().native();
        if (name == config::UNDO_FILENAME.toStdString() || !entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        out[name] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// "new<old" pairs: what each file is called after the run.
Files expected_after(const Files& before, const QByteArrayList& moves)
{
    Files out;
    for (const QByteArray& move : moves) {
        const qsizetype at = move.indexOf('<');
        // at() throws when a row names an old file that it doesn't create, so a slip in the table
        // can't pass as an empty file.
        out[move.left(at).toStdString()] = before.at(move.mid(at + 1).toStdString());
    }
    return out;
}

// Names only, in the map's sorted order. The tests compare these before the contents, because a
// failure then prints the differing names instead of just false.
QString listing(const Files& files)
{
    QStringList out;
    for (const auto& [name, content] : files)
        out << QString::fromStdString(name);
    return out.join(", ");
}

// Goes the way from scan to plan for one flat folder: only the first folder of the run is planned,
// and a run without folders gives an empty plan. Companions are attached last because they join a
// plan whose items already exist.
Plan plan_for(const Path& folder, const QString& style)
{
    const scanner::FolderReport report = scanner::inspect(folder);
    const std::vector<scanner::RunFolder> run = scanner::folders_for_run(report, false);
    if (run.empty())
        return {};
    Plan plan = build_plan(run.front().files, style);
    attach_companions(plan, run.front().companions);
    return plan;
}

} // namespace

class TestShots : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so the date reader is set up before
    // any row builds a plan.
    void initTestCase() { photo_dates::initialise(); }
    void twins_data();
    void twins();
    void bursts_data();
    void bursts();
};

// Each file of a row needs its move, companions included, since twins() compares the whole folder
// with the result.
void TestShots::twins_data()
{
    QTest::addColumn<QByteArrayList>("files");
    // "new<old" for every file, style "original", after the copy and the rename.
    QTest::addColumn<QByteArrayList>("moves");

    // Numbers count shots, not files: the pair uses up 0002 once, and IMG_0004 gets 0003 although
    // it is the fourth file and was taken just a second later.
    QTest::newRow("raw + JPEG, between two photos")
        << QByteArrayList{"IMG_0001.JPG@2023:07:14 10:00:00", "IMG_0002.CR2@2023:07:14 11:00:00",
                          "IMG_0002.JPG@2023:07:14 11:00:00", "IMG_0004.JPG@2023:07:14 11:00:01"}
        << QByteArrayList{"0001_IMG_0001.JPG<IMG_0001.JPG", "0002_IMG_0002.CR2<IMG_0002.CR2",
                          "0002_IMG_0002.JPG<IMG_0002.JPG", "0003_IMG_0004.JPG<IMG_0004.JPG"};
    QTest::newRow("CR3 + JPEG")
        << QByteArrayList{"IMG_0003.CR3@2023:07:14 11:00:00", "IMG_0003.JPG@2023:07:14 11:00:00",
                          "IMG_0001.JPG@2023:07:14 10:00:00"}
        << QByteArrayList{"0001_IMG_0001.JPG<IMG_0001.JPG", "0002_IMG_0003.CR3<IMG_0003.CR3",
                          "0002_IMG_0003.JPG<IMG_0003.JPG"};
    QTest::newRow("raw + HEIC")
        << QByteArrayList{"IMG_0005.DNG@2023:07:14 11:00:00", "IMG_0005.HEIC@2023:07:14 11:00:01"}
        << QByteArrayList{"0001_IMG_0005.DNG<IMG_0005.DNG", "0001_IMG_0005.HEIC<IMG_0005.HEIC"};
    // The movie starts 1.5 s after the still; another photo taken in between
    // comes after the whole shot.
    QTest::newRow("Live Photo")
        << QByteArrayList{"IMG_5195.HEIC@2023:07:14 15:30:12", "IMG_5195.MOV@2023:07:14 15:30:13.5",
                          "IMG_5196.JPG@2023:07:14 15:30:13"}
        << QByteArrayList{"0001_IMG_5195.HEIC<IMG_5195.HEIC", "0001_IMG_5195.MOV<IMG_5195.MOV",
                          "0002_IMG_5196.JPG<IMG_5196.JPG"};
    QTest::newRow("raw + JPEG + XMP")
        << QByteArrayList{"IMG_0007.NEF@2023:07:14 11:00:00", "IMG_0007.JPG@2023:07:14 11:00:00", "IMG_0007.xmp"}
        << QByteArrayList{"0001_IMG_0007.NEF<IMG_0007.NEF", "0001_IMG_0007.JPG<IMG_0007.JPG",
                          "0001_IMG_0007.xmp<IMG_0007.xmp"};
    // An equal stem is not enough. The two files are an hour apart, so they get 0001 and 0003,
    // with the photo of 10:30 between them.
    QTest::newRow("same stem an hour apart")
        << QByteArrayList{"IMG_0008.JPG@2023:07:14 10:00:00", "IMG_0008.CR2@2023:07:14 11:00:00",
                          "DSC_0001.JPG@2023:07:14 10:30:00"}
        << QByteArrayList{"0001_IMG_0008.JPG<IMG_0008.JPG", "0002_DSC_0001.JPG<DSC_0001.JPG",
                          "0003_IMG_0008.CR2<IMG_0008.CR2"};
    // Both raws have the same time, so A comes before B by name. A.JPG, two seconds later, still
    // shares 0001 and precedes B.CR2, while B.JPG at three seconds gets a number of its own.
    QTest::newRow("2 s apart is one shot, 3 s is not")
        << QByteArrayList{"A.CR2@2023:07:14 10:00:00", "A.JPG@2023:07:14 10:00:02", "B.CR2@2023:07:14 10:00:00",
                          "B.JPG@2023:07:14 10:00:03"}
        << QByteArrayList{"0001_A.CR2<A.CR2", "0001_A.JPG<A.JPG", "0002_B.CR2<B.CR2", "0003_B.JPG<B.JPG"};
    // The shot's stem is that of its first member in plan order.
    QTest::newRow("stems that differ in case")
        << QByteArrayList{"IMG_0009.CR2@2023:07:14 11:00:00", "img_0009.jpg@2023:07:14 11:00:00"}
        << QByteArrayList{"0001_IMG_0009.CR2<IMG_0009.CR2", "0001_IMG_0009.jpg<img_0009.jpg"};
    // IMG_0011 is a second older than the HEIC but follows it, because a shot stays together at
    // the place of its earliest member.
    QTest::newRow("three members")
        << QByteArrayList{"IMG_0010.CR2@2023:07:14 11:00:00", "IMG_0010.JPG@2023:07:14 11:00:01",
                          "IMG_0010.HEIC@2023:07:14 11:00:02", "IMG_0011.JPG@2023:07:14 11:00:01"}
        << QByteArrayList{"0001_IMG_0010.CR2<IMG_0010.CR2", "0001_IMG_0010.JPG<IMG_0010.JPG",
                          "0001_IMG_0010.HEIC<IMG_0010.HEIC", "0002_IMG_0011.JPG<IMG_0011.JPG"};
    // Undated, the movie still goes with its dated still, ahead of every undated file.
    QTest::newRow("a member without a time")
        << QByteArrayList{"IMG_0012.CR2@2023:07:14 11:00:00", "IMG_0012.MOV", "IMG_0013.JPG@2023:07:14 12:00:00",
                          "AAA.JPG"}
        << QByteArrayList{"0001_IMG_0012.CR2<IMG_0012.CR2", "0001_IMG_0012.MOV<IMG_0012.MOV",
                          "0002_IMG_0013.JPG<IMG_0013.JPG", "0003_AAA.JPG<AAA.JPG"};
    QTest::newRow("no member has a time")
        << QByteArrayList{"IMG_0014.CR2", "IMG_0014.JPG", "IMG_0001.JPG@2023:07:14 12:00:00"}
        << QByteArrayList{"0001_IMG_0001.JPG<IMG_0001.JPG", "0002_IMG_0014.CR2<IMG_0014.CR2",
                          "0002_IMG_0014.JPG<IMG_0014.JPG"};
    // An undated file cannot tell which of two dated shots it belongs to.
    QTest::newRow("undated beside two dated shots")
        << QByteArrayList{"IMG_0015.CR2@2023:07:14 10:00:00", "IMG_0015.JPG@2023:07:14 11:00:00", "IMG_0015.HEIC"}
        << QByteArrayList{"0001_IMG_0015.CR2<IMG_0015.CR2", "0002_IMG_0015.JPG<IMG_0015.JPG",
                          "0003_IMG_0015.HEIC<IMG_0015.HEIC"};
    // Only distinct extensions make a shot: two files would need one name.
    QTest::newRow("same extension in other case")
        << QByteArrayList{"IMG_0016.jpg@2023:07:14 10:00:00", "img_0016.JPG@2023:07:14 10:00:01"}
        << QByteArrayList{"0001_IMG_0016.jpg<IMG_0016.jpg", "0002_img_0016.JPG<img_0016.JPG"};
}

// Runs copy, rename in place and undo on the same folder, in that order. One plan serves the copy
// and the rename, which works because the copy leaves the sources as they were; the undo gets only
// the folder and has to bring back the names and contents recorded in before.
void TestShots::twins()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QByteArrayList, moves);
    Scratch scratch;
    const Path folder = scratch.path / "Trip";
    fs::create_directories(folder);
    const Files before = make_files(folder, files);
    const Files after = expected_after(before, moves);

    // Under every style the members of a shot share their number and their stem.
    for (const QString& style : NAME_STYLE_ORDER) {
        // Collects the distinct new stems under each number; more than one means that members of a
        // shot were named apart.
        std::map<int, QSet<QString>> stems;
        for (const Item& item : plan_for(folder, style))
            stems[item.number].insert(paths::stem(item.new_name));
        for (const auto& [number, shared] : stems)
            QVERIFY2(shared.size() == 1, qPrintable(style + ": " + QStringList(shared.values()).join(", ")));
    }

    const Plan plan = plan_for(folder, NAME_STYLE_ORIGINAL);
    const Path copies = scratch.path / "Trip (in order)";
    const RunResult copied = apply_copy(plan, copies, true);
    QVERIFY2(copied.problems.isEmpty(), qPrintable(problem_texts::lines(copied.problems).join('\n')));
    QCOMPARE(listing(files_in(copies)), listing(after));
    QVERIFY(files_in(copies) == after);
    QCOMPARE(listing(files_in(folder)), listing(before)); // the copy changed nothing there

    const RunResult renamed = apply_rename_in_place(plan, folder, true);
    QVERIFY2(renamed.problems.isEmpty(), qPrintable(problem_texts::lines(renamed.problems).join('\n')));
    // Companions such as the XMP file are counted separately from the photos, so only the sum
    // matches the number of files in the row.
    QCOMPARE(renamed.processed + renamed.companions, int(files.size()));
    QCOMPARE(listing(files_in(folder)), listing(after));
    QVERIFY(files_in(folder) == after);

    const RunResult undone = undo_last_run(folder);
    QVERIFY2(undone.problems.isEmpty(), qPrintable(problem_texts::lines(undone.problems).join('\n')));
    QCOMPARE(listing(files_in(folder)), listing(before));
    QVERIFY(files_in(folder) == before);
}

// As whole numbers 5, 25 and 030 would sort differently than as fractions: .030 < .25 < .3 < .5,
// and a photo without a fraction comes before them all.
void TestShots::bursts_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<QByteArrayList>("order"); // the plan's order of the source names

    // Named against their order; the fractions decide. "5" is .5, "030" is .03.
    QTest::newRow("fractions of different lengths")
        << QByteArrayList{"IMG_0001.JPG@2023:07:14 15:30:12.5", "IMG_0002.JPG@2023:07:14 15:30:12.030",
                          "IMG_0003.JPG@2023:07:14 15:30:12.25", "IMG_0004.JPG@2023:07:14 15:30:12.3",
                          "IMG_0005.JPG@2023:07:14 15:30:12"}
        << QByteArrayList{"IMG_0005.JPG", "IMG_0002.JPG", "IMG_0003.JPG", "IMG_0004.JPG", "IMG_0001.JPG"};
    // .50 and .5 are the same moment despite their different lengths, so A.jpg precedes b.jpg by
    // name; c.jpg at .4 is earlier than both.
    QTest::newRow("a tie is left to the names")
        << QByteArrayList{"b.jpg@2023:07:14 15:30:12.50", "A.jpg@2023:07:14 15:30:12.5", "c.jpg@2023:07:14 15:30:12.4"}
        << QByteArrayList{"c.jpg", "A.jpg", "b.jpg"};
    QTest::newRow("the second still decides before the fraction")
        << QByteArrayList{"a.jpg@2023:07:14 15:30:13.1", "b.jpg@2023:07:14 15:30:12.9"}
        << QByteArrayList{"b.jpg", "a.jpg"};
    QTest::newRow("a movie's ISO fraction among photos")
        << QByteArrayList{"a.jpg@2023:07:14 15:30:12.4", "clip.mp4@2023:07:14 15:30:12.345", "b.jpg@2023:07:14 15:30:12.3"}
        << QByteArrayList{"b.jpg", "clip.mp4", "a.jpg"};
    // "x5" places a.jpg at the full second, ahead of .1. Read as 5 it would have come second.
    QTest::newRow("an unreadable fraction counts as none")
        << QByteArrayList{"a.jpg@2023:07:14 15:30:12.x5", "b.jpg@2023:07:14 15:30:12.1"}
        << QByteArrayList{"a.jpg", "b.jpg"};
}

// Checks the order of the plan alone and renames nothing. Comparing the whole list also catches a
// file that is left out of the plan or appears twice.
void TestShots::bursts()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QByteArrayList, order);
    QTemporaryDir dir;
    const Path folder = paths::from_qstring(dir.path());
    make_files(folder, files);
    QByteArrayList got;
    for (const Item& item : plan_for(folder, NAME_STYLE_ORIGINAL))
        got << QByteArray::fromStdString(paths::name(item.source).toStdString());
    QCOMPARE(got, order);
}

QTEST_GUILESS_MAIN(TestShots)
#include "tst_shots.moc"
