// SPDX-License-Identifier: GPL-3.0-or-later
// Camera names, clock shifts, and a plan built with cameras' clocks shifted.
#include "problem_texts.h"
#include "camera_photo.h"
#include "cameras.h"
#include "clock_shift.h"
#include "fixture_file.h"
#include "organizer.h"
#include "photo_dates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <QTest>
#include <filesystem>

using namespace organizer;
namespace fs = std::filesystem;

namespace {

// Wraps a payload as one MP4/QuickTime box: a 4-byte size, the 4-byte type, then the payload.
// Calls nest, the inner boxes being built first, so each size comes from finished bytes. The type
// must be exactly four bytes, since the size allows for four without looking.
QByteArray box(const QByteArray& type, const QByteArray& payload)
{
    // The size counts its own header too: a payload of 5 bytes gives 13.
    return camera_photo_detail::be(quint64(8 + payload.size()), 4) + type + payload;
}

// A metadata box: a handler, keys numbering the names, an item per key.
// QuickTime's meta box holds its children directly, MP4's after a version and flags.
QByteArray meta_keys(const QList<std::pair<QByteArray, QByteArray>>& entries, bool full_box)
{
    using camera_photo_detail::be;
    // The keys payload opens with a version-and-flags word and the number of entries, which a
    // reader needs to know how many names follow.
    QByteArray keys = be(0, 4) + be(quint64(entries.size()), 4), items;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A key's size covers its 8 bytes of size and namespace as well as the name. It is put
        // together by hand, but has the same shape as a box.
        keys += be(quint64(8 + entries[i].first.size()), 4) + "mdta" + entries[i].first;
        // An item's type is no text but the number of its key as four big-endian bytes, counted
        // from 1. The first entry's value therefore sits in a box of type 00 00 00 01, and that
        // number alone ties value to name.
        items += box(be(quint64(i + 1), 4), box("data", be(1, 4) + be(0, 4) + entries[i].second));
    }
    // The handler type stands after 8 bytes of the payload. It says that the items are looked up
    // through the keys box.
    const QByteArray hdlr = box("hdlr", be(0, 8) + "mdta" + QByteArray(13, '\0'));
    return box("meta", (full_box ? be(0, 4) : QByteArray()) + hdlr + box("keys", keys) + box("ilst", items));
}

// A user-data text: its length, a language code, the text.
QByteArray user_text(const QByteArray& type, const QByteArray& text)
{
    using camera_photo_detail::be;
    // Unlike a box, the text's length is 2 bytes and counts the text alone, without the language
    // code: "samsung" is stored with length 7.
    return box(type, be(quint64(text.size()), 2) + be(0x15C7, 2) + text);
}

// A movie of boxes alone (no media), created 2023-07-14 12:00:00 UTC, with `moov_extra` in moov.
QByteArray movie(const QByteArray& moov_extra)
{
    using camera_photo_detail::be;
    // Movie times are seconds since the start of 1904 in UTC. This one comes to 3772180800, which
    // is past the signed 32-bit range but still fits the unsigned 4-byte field of a version 0
    // header.
    const qint64 created = QDateTime(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc())
                               .secsTo(QDateTime(QDate(2023, 7, 14), QTime(12, 0), QTimeZone::utc()));
    // The fields named here take 20 bytes and the 80 zero bytes fill the rest, for the 100-byte
    // payload of a version 0 header. The header goes first in moov, ahead of whatever the caller
    // adds.
    const QByteArray mvhd = box("mvhd", be(0, 4) + be(quint64(created), 4) + be(quint64(created), 4) + be(600, 4)
                                            + be(0, 4) + QByteArray(80, '\0'));
    return box("ftyp", QByteArray("qt  ") + be(0, 4) + "qt  ") + box("moov", mvhd + moov_extra);
}

QStringList names_of(const Plan& plan)
{
    QStringList out;
    for (const Item& item : plan)
        out << item.new_name;
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. The tests share no members; those that need files write them into a
// temporary folder of their own.
class TestCameras : public QObject {
    Q_OBJECT
private slots:
    void camera_names_data();
    void camera_names();
    void camera_read_with_the_time();
    void camera_of_a_movie_data();
    void camera_of_a_movie();
    void parse_data();
    void parse();
    void shifted_plan_data();
    void shifted_plan();
    void undo_after_shifted_rename();
    void one_name_per_body_across_folders();
};

void TestCameras::camera_names_data()
{
    using Bodies = QList<cameras::Body>;
    QTest::addColumn<Bodies>("bodies");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("make and model") << Bodies{{"Google", "Pixel 8", ""}} << QStringList{"Google Pixel 8"};
    // Both outcomes in one row: "CANON" is dropped because the model already starts with it in
    // another case, while "Apple" stays in front of a model that lacks it.
    QTest::newRow("model repeats make, case ignored")
        << Bodies{{"CANON", "Canon EOS R5", ""}, {"Apple", "iPhone 13 Pro", ""}}
        << QStringList{"Canon EOS R5", "Apple iPhone 13 Pro"};
    QTest::newRow("missing make") << Bodies{{"", "EOS R5", ""}} << QStringList{"EOS R5"};
    QTest::newRow("missing model") << Bodies{{"Canon", "", ""}} << QStringList{"Canon"};
    QTest::newRow("nothing known") << Bodies{{"", "", "123"}} << QStringList{"Other files"};
    // Two serials for one model make the names ambiguous, so the last four characters of each are
    // added: 012344821 gives 4821. The third entry repeats the first body and must get the same
    // name again, as the result has one name per entry, not per distinct body.
    QTest::newRow("two bodies of one model")
        << Bodies{{"Canon", "Canon EOS R5", "012344821"}, {"Canon", "Canon EOS R5", "0987651234"},
                  {"Canon", "Canon EOS R5", "012344821"}}
        << QStringList{"Canon EOS R5 (…4821)", "Canon EOS R5 (…1234)", "Canon EOS R5 (…4821)"};
    QTest::newRow("one body: serial not shown")
        << Bodies{{"Canon", "Canon EOS R5", "012344821"}, {"Google", "Pixel 8", "x"}}
        << QStringList{"Canon EOS R5", "Google Pixel 8"};
}

void TestCameras::camera_names()
{
    QFETCH(QList<cameras::Body>, bodies);
    QFETCH(QStringList, names);
    const std::vector<QString> got = cameras::names(std::vector<cameras::Body>(bodies.begin(), bodies.end()));
    QCOMPARE(QStringList(got.begin(), got.end()), names);
}

// The camera comes with the time, from the narrow reader and from exiv2 alike.
void TestCameras::camera_read_with_the_time()
{
    QTemporaryDir dir;
    const Path p = write_fixture(dir, "a.jpg", photo("Google", "Pixel 8", "2023:07:14 15:30:12"));
    const photo_dates::Capture c = photo_dates::capture(p);
    QCOMPARE(c.taken->to_string(), QStringLiteral("2023-07-14 15:30:12"));
    QCOMPARE(cameras::model_name(c.body), QStringLiteral("Google Pixel 8"));
    // The walk returns an optional, so comparing it with a filled one also fails when the walk
    // finds no camera at all.
    QVERIFY(photo_dates::_camera_by_walk(p) == std::optional(c.body));
    QVERIFY(photo_dates::_camera_by_exiv2(p) == c.body);
}

void TestCameras::camera_of_a_movie_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("camera"); // as named, or "Other files"
    QTest::addColumn<QString>("taken");
    // The header holds UTC but the capture is given in local time, so these rows need the process
    // to run in the Europe/Berlin zone. July is summer time there, two hours ahead.
    const QString created = QStringLiteral("2023-07-14 14:00:00"); // 12:00 UTC, in Europe/Berlin
    // The location comes first on purpose of the numbering: make and model are items 2 and 3, so a
    // reader that took items by position from the start would name the wrong values.
    QTest::newRow("iPhone: keys in moov/meta")
        << movie(meta_keys({{"com.apple.quicktime.location.ISO6709", "+48.1+011.5/"},
                            {"com.apple.quicktime.make", "Apple"},
                            {"com.apple.quicktime.model", "iPhone 13 Pro"}},
                           false))
        << "Apple iPhone 13 Pro" << created;
    QTest::newRow("Android: keys in moov/udta/meta")
        << movie(box("udta", meta_keys({{"com.android.manufacturer", "Google"}, {"com.android.model", "Pixel 8"}},
                                       true)))
        << "Google Pixel 8" << created;
    QTest::newRow("user-data texts") << movie(box("udta", user_text("\xA9mak", "samsung")
                                                               + user_text("\xA9mod", "SM-G991B")))
                                     << "samsung SM-G991B" << created;
    // The two sources are merged field by field. The make in the keys wins over "Other", and only
    // the absent model is taken from the user data.
    QTest::newRow("keys first, user data for what they lack")
        << movie(meta_keys({{"com.apple.quicktime.make", "Apple"}}, false)
                 + box("udta", user_text("\xA9mak", "Other") + user_text("\xA9mod", "iPhone 8")))
        << "Apple iPhone 8" << created;
    QTest::newRow("no camera") << movie(meta_keys({{"com.apple.quicktime.album", "Trip"}}, false)) << "Other files" << created;
    // The bytes FF FE can never occur in UTF-8. The unreadable make counts as missing, and must
    // not take the model down with it.
    QTest::newRow("make not UTF-8, model read")
        << movie(meta_keys({{"com.apple.quicktime.make", "\xFF\xFE"}, {"com.apple.quicktime.model", "iPhone 8"}}, false))
        << "iPhone 8" << created;
    QByteArray cut = movie(meta_keys({{"com.apple.quicktime.make", "Apple"}}, false));
    // The last 10 bytes hold the text "Apple" and part of the words before it, so the value is
    // gone and the enclosing boxes claim more than the file has. The movie header lies earlier and
    // is whole, so the time is still found.
    cut.chop(10);
    QTest::newRow("cut short") << cut << "Other files" << created;
    // A camera's movie whose keys name an album, an artist and a comment.
    QFile real(QStringLiteral(SORVANE_TESTDATA "/camera/QuickTime.mov"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QTest::newRow("QuickTime.mov") << real.readAll() << "Other files" << "2008-09-12 11:17:39";
}

// The camera comes from the movie's own boxes, read with its time.
void TestCameras::camera_of_a_movie()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, camera);
    QFETCH(QString, taken);
    QTemporaryDir dir;
    const Path p = write_fixture(dir, "clip.mov", bytes);
    const photo_dates::Capture c = photo_dates::capture(p);
    // A list of one body never needs a serial, and an empty body comes out as "Other files", so a
    // single text can state the expected result in both cases.
    QCOMPARE(cameras::names({c.body}).front(), camera);
    QCOMPARE(c.label, QStringLiteral("video"));
    QCOMPARE(c.taken->to_string(), taken);
}

void TestCameras::parse_data()
{
    QTest::addColumn<QString>("text");
    // A valid shift of one second back would also be -1, so no row may use "-0:00:01" as a text
    // that parses.
    QTest::addColumn<qint64>("seconds"); // -1: refused
    QTest::newRow("hour") << "+1:00" << qint64(3600);
    QTest::newRow("negative") << "-0:30" << qint64(-1800);
    QTest::newRow("seconds") << "+0:00:07" << qint64(7);
    // The sign applies to the whole text and not just to the days: 172800 + 10800 + 240 + 5 gives
    // -183845.
    QTest::newRow("days") << "-2 3:04:05" << qint64(-(2 * 86400 + 3 * 3600 + 4 * 60 + 5));
    // This is the typographic minus, U+2212. The escape takes exactly four hex digits, so the 1
    // after it belongs to the time.
    QTest::newRow("minus sign") << "\u22121:00" << qint64(-3600);
    QTest::newRow("no sign") << "1:00" << qint64(-1);
    QTest::newRow("one-digit minutes") << "+1:5" << qint64(-1);
    QTest::newRow("minutes 60") << "+1:60" << qint64(-1);
    QTest::newRow("seconds 60") << "+1:00:60" << qint64(-1);
    QTest::newRow("garbage after") << "+1:00x" << qint64(-1);
    QTest::newRow("days alone") << "+2" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("two signs") << "+-1:00" << qint64(-1);
}

void TestCameras::parse()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    const auto got = clock_shift::parse(text);
    QCOMPARE(got ? qint64(*got) : qint64(-1), seconds);
}

// Two cameras in one folder, one of them shifted: order, names under every
// naming style, and the dates the copies get.
void TestCameras::shifted_plan_data()
{
    QTest::addColumn<QString>("shift"); // for "Canon EOS R5"
    QTest::addColumn<QStringList>("order");  // plan order of the sources
    QTest::addColumn<QString>("canon_time"); // the first Canon shot, shifted
    // Pixel: p1 2023-07-14 23:30, p2 2023-07-15 00:30. Canon: c1 2023-07-14 23:10, c2 2023-07-15 00:10.
    QTest::newRow("none") << "" << QStringList{"c1", "p1", "c2", "p2"} << "2023-07-14 23:10:00";
    // c1 moves to 00:10 and c2 to 01:10 on the 15th, so each falls just behind the Pixel shot it
    // used to precede.
    QTest::newRow("across midnight") << "+1:00" << QStringList{"p1", "c1", "p2", "c2"} << "2023-07-15 00:10:00";
    QTest::newRow("negative") << "-0:30" << QStringList{"c1", "p1", "c2", "p2"} << "2023-07-14 22:40:00";
    QTest::newRow("across the end of a month") << "+17 0:00" << QStringList{"p1", "p2", "c1", "c2"}
                                               << "2023-07-31 23:10:00";
    QTest::newRow("whole days, into August") << "+18 0:00" << QStringList{"p1", "p2", "c1", "c2"}
                                             << "2023-08-01 23:10:00";
    // One second short of the tie: c1 at 23:29:59 still comes before p1 at 23:30:00, which shows
    // that seconds count in the order.
    QTest::newRow("seconds") << "+0:19:59" << QStringList{"c1", "p1", "c2", "p2"} << "2023-07-14 23:29:59";
    // c1 then ties with p1 and c2 with p2: the names settle it ("c" before "p").
    QTest::newRow("tie settled by name") << "+0:20" << QStringList{"c1", "p1", "c2", "p2"} << "2023-07-14 23:30:00";
}

void TestCameras::shifted_plan()
{
    QFETCH(QString, shift);
    QFETCH(QStringList, order);
    QFETCH(QString, canon_time);
    QTemporaryDir dir;
    std::vector<Path> files = {
        write_fixture(dir, "p1.jpg", photo("Google", "Pixel 8", "2023:07:14 23:30:00")),
        write_fixture(dir, "c1.jpg", photo("Canon", "Canon EOS R5", "2023:07:14 23:10:00")),
        write_fixture(dir, "p2.jpg", photo("Google", "Pixel 8", "2023:07:15 00:30:00")),
        write_fixture(dir, "c2.jpg", photo("Canon", "Canon EOS R5", "2023:07:15 00:10:00")),
    };
    clock_shift::Shifts shifts;
    // An empty text leaves the map empty, meaning no shift. Any other text is dereferenced
    // unchecked, so every row must hold one that parses. The key has to match the camera's
    // displayed name exactly, or the shift finds no files.
    if (!shift.isEmpty())
        shifts.insert(QStringLiteral("Canon EOS R5"), *clock_shift::parse(shift));
    for (const QString& style : NAME_STYLE_ORDER) {
        const Plan plan = build_plan(files, style, shifts);
        QStringList got;
        for (const Item& item : plan)
            got << paths::stem(paths::name(item.source));
        QCOMPARE(got, order);
        // The order compared above contains c1, so the search cannot end at plan.end() and the
        // result may be dereferenced.
        const auto c1 = std::find_if(plan.begin(), plan.end(),
                                     [](const Item& i) { return paths::name(i.source) == QLatin1String("c1.jpg"); });
        QCOMPARE(c1->camera, QStringLiteral("Canon EOS R5"));
        QCOMPARE(c1->taken->to_string(), canon_time);
        const QString date = canon_time.left(10);
        // Positions count from 0 and the numbers in names from 1. With "+1:00" c1 is at position
        // 1, which gives 0002_2023-07-15_c1.jpg in the style with date and original name.
        const qsizetype at = c1 - plan.begin();
        const QString expected_name
            = style == NAME_STYLE_ORIGINAL        ? QStringLiteral("%1_c1.jpg")
            : style == NAME_STYLE_DATE_ORIGINAL ? QStringLiteral("%1_") + date + QStringLiteral("_c1.jpg")
            : style == NAME_STYLE_DATE          ? QStringLiteral("%1_") + date + QStringLiteral(".jpg")
                                                : QStringLiteral("%1_Photo.jpg");
        QCOMPARE(c1->new_name, expected_name.arg(_number4(at + 1)));
        if (style != NAME_STYLE_DATE_ORIGINAL)
            continue;
        // The copy's file date is the shifted time; the photo's bytes are the original's.
        QTemporaryDir out;
        const Path dest = paths::from_qstring(out.path()) / "o";
        const RunResult r = apply_copy(plan, dest, true);
        QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
        const Path copy = dest / paths::from_qstring(c1->new_name);
        // Both sides are cast because QCOMPARE wants a single type.
        QCOMPARE(qint64(_modification_time(copy)), qint64(c1->taken->epoch_seconds()));
        QFile a(paths::to_qstring(copy)), b(paths::to_qstring(c1->source));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
    }
}

void TestCameras::undo_after_shifted_rename()
{
    QTemporaryDir dir;
    const Path folder = paths::from_qstring(dir.path());
    std::vector<Path> files = {
        write_fixture(dir, "p1.jpg", photo("Google", "Pixel 8", "2023:07:14 23:30:00")),
        write_fixture(dir, "c1.jpg", photo("Canon", "Canon EOS R5", "2023:07:14 23:10:00")),
    };
    const QStringList before = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    // An hour takes c1 from 23:10 to 00:10 on the 15th, behind p1. Both its number and its date
    // thus depend on the shift, and undo has to reverse names that the unshifted files would not
    // have had.
    const Plan plan = build_plan(files, NAME_STYLE_DATE, {{QStringLiteral("Canon EOS R5"), 3600}});
    QCOMPARE(names_of(plan), (QStringList{"0001_2023-07-14.jpg", "0002_2023-07-15.jpg"}));
    const RunResult r = apply_rename_in_place(plan, folder, true);
    // The undo below works from the record of this run, so a rename without one must stop the test
    // here.
    QVERIFY2(r.problems.isEmpty() && r.undo_written, qPrintable(problem_texts::lines(r.problems).join('\n')));
    const RunResult u = undo_last_run(folder);
    QVERIFY2(u.problems.isEmpty(), qPrintable(problem_texts::lines(u.problems).join('\n')));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), before);
}

// A body has one name in every folder of a run, also in a folder where it is
// the only body of its model, so that its clock shift reaches all its files.
void TestCameras::one_name_per_body_across_folders()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("a") && QDir(dir.path()).mkpath("b"));
    const QByteArray model("Canon EOS R5");
    const Path a1 = write_fixture(dir, "a/1.jpg", photo("Canon", model, "2023:07:14 10:00:00", "CN0001"));
    const Path a2 = write_fixture(dir, "a/2.jpg", photo("Canon", model, "2023:07:14 11:00:00", "CN0002"));
    const Path b1 = write_fixture(dir, "b/1.jpg", photo("Canon", model, "2023:07:14 12:00:00", "CN0001"));
    QCOMPARE(read_dates({b1}).front().camera, QString::fromLatin1(model)); // alone, no serial is needed
    // Both folders are read in one call, and the result is indexed by folder, then by file. Folder
    // a shows two serials for the model, so b's lone file gets its serial too.
    const auto read = read_folders({{a1, a2}, {b1}});
    QCOMPARE(read.size(), std::size_t(2));
    QCOMPARE(read[0][0].camera, QStringLiteral("Canon EOS R5 (…0001)"));
    QCOMPARE(read[0][1].camera, QStringLiteral("Canon EOS R5 (…0002)"));
    QCOMPARE(read[1][0].camera, QStringLiteral("Canon EOS R5 (…0001)"));
    // The key is the name read in folder a, applied to the items of folder b. Had b used the bare
    // model name, the key would match nothing and the time would stay at 12:00 instead of 11:00.
    const Plan shifted = plan_from_items(read[1], NAME_STYLE_DATE, {{read[0][0].camera, -3600}});
    QCOMPARE(shifted.front().taken->to_string(), QStringLiteral("2023-07-14 11:00:00"));
}

// The guiless main starts a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCameras)
#include "tst_cameras.moc"
