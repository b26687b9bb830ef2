// SPDX-License-Identifier: GPL-3.0-or-later
// The name rules and local date-time arithmetic that every module shares.

#include "config.h"
#include "localdatetime.h"
#include "paths.h"

#include <QTest>
#include <ctime>
#include <algorithm>

// Checks the name and time helpers against fixed tables and, for zone arithmetic, against Qt's own
// local time. A slot whose name ends in _data fills a table, and Qt Test runs the slot of the same
// name once for each row, fetching the columns by name. The slots share no members, but two of
// them depend on the time zone of the process: one expects it to be set from outside, the other
// changes TZ and has to put it back.
class TestCore : public QObject {
    Q_OBJECT
private slots:
    void epoch_seconds_as_local_time_data();
    void epoch_seconds_as_local_time();
    void extension_and_stem_data();
    void extension_and_stem();
    void alphabetical_order();
    void extension_sets();
    void written_as_text_data();
    void written_as_text();
    void make_validates_calendar_data();
    void make_validates_calendar();
    void local_time_reading_follows_zone_rules();
    void non_utf8_name_is_kept_exactly();
};

void TestCore::written_as_text_data()
{
    QTest::addColumn<LocalDateTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("afternoon") << LocalDateTime{2023, 7, 14, 15, 30, 12, 250000} << "2023-07-14 15:30:12";
    QTest::newRow("first moment of year 1") << LocalDateTime{1, 1, 1, 0, 0, 0} << "0001-01-01 00:00:00";
    QTest::newRow("year 999") << LocalDateTime{999, 12, 31, 9, 5, 7} << "0999-12-31 09:05:07";
    QTest::newRow("latest") << LocalDateTime::max() << "9999-12-31 23:59:59";
    // Fields no calendar has still come out as the wider form has them.
    QTest::newRow("five-digit year") << LocalDateTime{12345, 1, 2, 3, 4, 5} << "12345-01-02 03:04:05";
    QTest::newRow("three-digit day") << LocalDateTime{2023, 1, 100, 3, 4, 5} << "2023-01-100 03:04:05";
    // The sign counts towards the width of two, so -3 gets no zero in front, while a plain 3
    // becomes 03.
    QTest::newRow("negative hour") << LocalDateTime{2023, 1, 2, -3, 4, 5} << "2023-01-02 -3:04:05";
}

// "YYYY-MM-DD HH:MM:SS", the fraction of a second left out.
void TestCore::written_as_text()
{
    QFETCH(LocalDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(time.to_string(), text);
    // Starting from text that is already there shows that append_to adds to its argument and does
    // not replace it.
    std::string appended = "at ";
    time.append_to(appended);
    QCOMPARE(QString::fromStdString(appended), QStringLiteral("at ") + text);
}

void TestCore::extension_and_stem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("stem");
    QTest::newRow("plain") << "IMG_4823.JPG" << ".JPG" << "IMG_4823";
    // Taken together, the rows let the last dot start an extension only if it is neither the first
    // nor the last character. So ".jpg" is all stem, while the third dot of "...jpg" counts and
    // leaves ".." as the stem.
    QTest::newRow("leading dot only") << ".jpg" << "" << ".jpg";
    QTest::newRow("trailing dot") << "photo." << "" << "photo.";
    QTest::newRow("dots before") << "...jpg" << ".jpg" << "..";
    QTest::newRow("two dots") << "a.tar.gz" << ".gz" << "a.tar";
    QTest::newRow("none") << "README" << "" << "README";
    QTest::newRow("hidden with ext") << ".sorvane-undo.json" << ".json" << ".sorvane-undo";
}

void TestCore::extension_and_stem()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QString, stem);
    QCOMPARE(paths::extension(name), ext);
    QCOMPARE(paths::stem(name), stem);
    // Joining the two parts must give back the name, so a caller can put something between stem
    // and extension without losing a dot.
    QCOMPARE(paths::stem(name) + paths::extension(name), name);
}

void TestCore::alphabetical_order()
{
    // The underscore shows that names are folded to lower case, not upper: '_' is 0x5F, before 'a'
    // (0x61) but after 'A' (0x41).
    QStringList names{"Beach.jpg", "apple.jpg", "\U0001F600.jpg", "\uFF21.jpg", "_x.jpg", "...jpg", "clip.mov"};
    std::stable_sort(names.begin(), names.end(), paths::name_less);
    // Code point order: the emoji (U+1F600) sorts after the fullwidth A (U+FF41 lower-cased),
    // which UTF-16 code-unit order would get wrong.
    const QStringList expected{"...jpg", "_x.jpg", "apple.jpg", "Beach.jpg", "clip.mov", "\uFF21.jpg",
                               "\U0001F600.jpg"};
    QCOMPARE(names, expected);
    // Names that differ only in case are equivalent: neither is less than the other, so a stable
    // sort leaves them in the order they came in.
    QVERIFY(!paths::name_less("A.jpg", "a.jpg"));
    QVERIFY(!paths::name_less("a.jpg", "A.jpg"));
}

void TestCore::extension_sets()
{
    QCOMPARE(config::PHOTO_EXTENSIONS.size(), 37);
    QCOMPARE(config::VIDEO_EXTENSIONS.size(), 15);
    // 37 + 15 = 52, which together with the empty intersection below leaves no room for an
    // extension listed twice. A new extension means changing two of these numbers.
    QCOMPARE(config::ALL_EXTENSIONS.size(), 52);
    QVERIFY(!config::PHOTO_EXTENSIONS.intersects(config::VIDEO_EXTENSIONS));
    QVERIFY(config::PHOTO_EXTENSIONS.contains(paths::lower_extension(Path("IMG_0001.JPG"))));
    QVERIFY(config::VIDEO_EXTENSIONS.contains(paths::lower_extension(Path("clip.MOV"))));
}

void TestCore::make_validates_calendar_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("mo");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("mi");
    QTest::addColumn<int>("s");
    QTest::addColumn<bool>("valid");
    QTest::newRow("leap day") << 2024 << 2 << 29 << 0 << 0 << 0 << true;
    QTest::newRow("no leap day") << 2023 << 2 << 29 << 0 << 0 << 0 << false;
    QTest::newRow("month 13") << 2023 << 13 << 1 << 0 << 0 << 0 << false;
    QTest::newRow("hour 24") << 2023 << 7 << 14 << 24 << 0 << 0 << false;
    // Leap seconds are refused too, so the seconds run from 0 to 59.
    QTest::newRow("second 60") << 2023 << 7 << 14 << 10 << 0 << 60 << false;
    QTest::newRow("ordinary") << 2023 << 7 << 14 << 15 << 30 << 12 << true;
}

void TestCore::make_validates_calendar()
{
    QFETCH(int, y);
    QFETCH(int, mo);
    QFETCH(int, d);
    QFETCH(int, h);
    QFETCH(int, mi);
    QFETCH(int, s);
    QFETCH(bool, valid);
    QCOMPARE(LocalDateTime::make(y, mo, d, h, mi, s).has_value(), valid);
}

void TestCore::local_time_reading_follows_zone_rules()
{
    // Tests run under Europe/Berlin: two hours ahead of UTC in summer, one in winter.
    const auto summer = LocalDateTime::make(2023, 7, 14, 14, 0, 0, 250000);
    const auto winter = LocalDateTime::make(2023, 1, 14, 14, 0, 0);
    QVERIFY(summer && winter);
    QCOMPARE(summer->epoch_seconds(), qint64(1689336000)); // 12:00 UTC
    // A quarter of a second has an exact binary form, so the comparison does not depend on
    // rounding.
    QCOMPARE(summer->epoch_seconds_f(), 1689336000.25);
    QCOMPARE(winter->epoch_seconds(), qint64(1673701200)); // 13:00 UTC
    QCOMPARE(summer->to_string(), QStringLiteral("2023-07-14 14:00:00"));
    QVERIFY(*winter < *summer);
    QVERIFY(*summer < LocalDateTime::max());
}

// epoch_seconds reads the zone once, not at every call; it must still give
// the C library's local time everywhere, in gaps and overlaps included: every
// quarter of an hour of years with such changes, in zones that make them.
void TestCore::epoch_seconds_as_local_time_data()
{
    QTest::addColumn<QByteArray>("zone");
    // These zones differ in kind: Lord Howe shifts by half an hour, Apia left out a whole day at
    // the end of 2011, Kolkata has no summer time now, and the last is a POSIX rule that needs no
    // zone database.
    for (const char* zone : {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Pacific/Apia",
                             "America/Sao_Paulo", "Asia/Kolkata", "UTC", "CET-1CEST,M3.5.0,M10.5.0/3"})
        QTest::newRow(zone) << QByteArray(zone);
}

void TestCore::epoch_seconds_as_local_time()
{
#ifndef __GLIBC__
    QSKIP("epoch_seconds asks the C library itself here");
#else
    QFETCH(QByteArray, zone);
    // qgetenv gives an empty array both for an unset and for an empty TZ, so whether it was set is
    // remembered separately.
    const bool had_zone = qEnvironmentVariableIsSet("TZ");
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone);
    tzset();
    QStringList differing;
    for (const int year : {1901, 1950, 1990, 2011, 2023, 2038, 2099, 9999}) {
        // Stepping in UTC yields each wall-clock reading once, also those that the zone skips or
        // repeats. The date and time are then reinterpreted as local on both sides.
        for (QDateTime t(QDate(year, 1, 1), QTime(0, 0), Qt::UTC); t.date().year() == year; t = t.addSecs(900)) {
            const auto local = LocalDateTime::from_qdatetime(t);
            const qint64 expected = QDateTime(t.date(), t.time(), Qt::LocalTime).toSecsSinceEpoch();
            if (local.epoch_seconds() != expected && differing.size() < 10)
                differing << QStringLiteral("%1: %2, not %3").arg(local.to_string()).arg(local.epoch_seconds()).arg(expected);
        }
    }
    // The zone goes back before the check below, because a failing QVERIFY2 returns at once and
    // would leave later tests in the wrong zone.
    if (had_zone)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    tzset();
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
#endif
}

void TestCore::non_utf8_name_is_kept_exactly()
{
#ifndef _WIN32
    // The byte 0xE9 followed by a dot is not valid UTF-8, so a detour through QString would not
    // bring it back.
    const Path raw(std::string("caf\xe9.jpg"));
    QCOMPARE(paths::lower_extension(raw), QStringLiteral(".jpg"));
    QCOMPARE(raw.filename().native(), std::string("caf\xe9.jpg"));
#else
    QSKIP("File names are always UTF-16 on Windows");
#endif
}

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
