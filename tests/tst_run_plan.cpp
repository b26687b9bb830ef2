// SPDX-License-Identifier: GPL-3.0-or-later
// The plans of a whole run with clock shifts: the shift arguments, the refusal
// of a shift for a camera the run does not hold, the plan's lines, and
// bench/organise --plan and --shift run as a user runs them.
#include "problem_texts.h"
#include "camera_photo.h"
#include "fixture_file.h"
#include "run_plan.h"
#include "scanner.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every entry below `root` (root itself excluded): its relative path, kind,
// size, modification and status-change times and contents.
QStringList snapshot(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = QDir(root).relativeFilePath(info.filePath()) + (info.isDir() ? "/" : "")
            + QStringLiteral(" %1 %2 %3").arg(info.size())
                  .arg(info.lastModified().toMSecsSinceEpoch())
                  .arg(info.metadataChangeTime().toMSecsSinceEpoch());
        if (info.isFile()) {
            QFile f(info.filePath());
            if (!f.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(info.filePath()));
            line += ' ' + QString::fromLatin1(f.readAll().toHex());
        }
        out << line;
    }
    out.sort();
    return out;
}

// A trip: two Canon bodies of one model (one of them in both folders), a
// Pixel, a companion and a file without a date, with file dates long past.
void make_trip(const QTemporaryDir& dir)
{
    QVERIFY(QDir(dir.path()).mkpath("Trip/Day 2"));
    write_fixture(dir, "Trip/c1.jpg", photo("Canon", "Canon EOS R5", "2023:07:14 23:10:00", "CN0001"));
    write_fixture(dir, "Trip/c1.xmp", "<x:xmpmeta/>");
    write_fixture(dir, "Trip/p1.jpg", photo("Google", "Pixel 8", "2023:07:14 23:30:00"));
    write_fixture(dir, "Trip/notes.png", "no date here");
    write_fixture(dir, "Trip/Day 2/c2.jpg", photo("Canon", "Canon EOS R5", "2023:07:15 09:00:00", "CN0002"));
    write_fixture(dir, "Trip/Day 2/c3.jpg", photo("Canon", "Canon EOS R5", "2023:07:15 09:20:00", "CN0001"));
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime));
    }
}

struct Ran {
    int status = -1;
    QString output;
};

Ran organise(const QStringList& arguments)
{
#ifdef SORVANE_ORGANISE
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral(SORVANE_ORGANISE), arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return {};
    return {child.exitCode(), QString::fromUtf8(child.readAll())};
#else
    Q_UNUSED(arguments);
    return {};
#endif
}

} // namespace

class TestRunPlan : public QObject {
    Q_OBJECT
private slots:
    void init();
    void camera_shift_argument_data();
    void camera_shift_argument();
    void unknown_camera();
    void lines_of_a_shifted_plan();
    void plan_changes_nothing();
    void refused_shift_changes_nothing_data();
    void refused_shift_changes_nothing();
};

void TestRunPlan::init()
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
#ifndef SORVANE_ORGANISE
    if (function == "plan_changes_nothing" || function == "refused_shift_changes_nothing")
        QSKIP("bench/organise is not built in this tree (SORVANE_BENCH=OFF)");
#endif
}

void TestRunPlan::camera_shift_argument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("camera"); // empty: refused
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("camera and hour") << "Canon EOS R5=+1:00" << "Canon EOS R5" << qint64(3600);
    QTest::newRow("serial and days") << "Canon EOS R5 (…4821)=-1 0:00:30" << "Canon EOS R5 (…4821)"
                                     << qint64(-86430);
    QTest::newRow("spaces around") << " Google Pixel 8 = +0:05 " << "Google Pixel 8" << qint64(300);
    QTest::newRow("\"=\" in the name") << "A=B=+0:01" << "A=B" << qint64(60);
    QTest::newRow("no camera") << "=+1:00" << "" << qint64(0);
    QTest::newRow("no sign") << "Canon EOS R5=1:00" << "" << qint64(0);
    QTest::newRow("no shift") << "Canon EOS R5" << "" << qint64(0);
    QTest::newRow("shift after the name's \"=\" missing") << "A=+0:01=" << "" << qint64(0);
}

void TestRunPlan::camera_shift_argument()
{
    QFETCH(QString, text);
    QFETCH(QString, camera);
    QFETCH(qint64, seconds);
    const auto got = run_plan::parse_camera_shift(text);
    QCOMPARE(got.has_value(), !camera.isEmpty());
    if (got) {
        QCOMPARE(got->first, camera);
        QCOMPARE(qint64(got->second), seconds);
    }
}

void TestRunPlan::unknown_camera()
{
    const std::vector<std::pair<QString, int>> found = {{"Google Pixel 8", 1207}, {"Canon EOS R5", 3412}};
    QVERIFY(!run_plan::unknown_camera({{"Canon EOS R5", 3600}, {"Google Pixel 8", -60}}, found));
    const auto line = [](const std::optional<problems::Problem>& problem) {
        return problem ? problem_texts::line(*problem) : QString();
    };
    QCOMPARE(line(run_plan::unknown_camera({{"Canon EOS R5", 3600}, {"Nikon Z 6", 60}, {"Apple iPhone", 1}}, found)),
             QStringLiteral("No file here is from “Apple iPhone”. Cameras found: “Google Pixel 8” (1207), "
                            "“Canon EOS R5” (3412)."));
    QCOMPARE(line(run_plan::unknown_camera({{"Canon EOS R5", 3600}}, {})),
             QStringLiteral("No file here is from “Canon EOS R5”: the folder holds no files."));
}

// The lines of each folder's plan: plan order, the shifted time, the source of
// the time, the camera named over the whole run; the companion after its photo.
void TestRunPlan::lines_of_a_shifted_plan()
{
    QTemporaryDir dir;
    make_trip(dir);
    const QString root = dir.filePath("Trip");
    std::vector<scanner::RunFolder> folders = scanner::folders_for_run(scanner::inspect(root), true);
    const QString body1 = QStringLiteral("Canon EOS R5 (…0001)");
    const auto plans = run_plan::plan_folders(folders, organizer::NAME_STYLE_DATE_ORIGINAL, {{body1, 3600}});
    QCOMPARE(plans.size(), std::size_t(2));
    QCOMPARE(run_plan::lines(plans[0]),
             (QStringList{"0001_2023-07-14_p1.jpg\t" + root + "/p1.jpg\t2023-07-14 23:30:00\tcamera\tGoogle Pixel 8",
                          "0002_2023-07-15_c1.jpg\t" + root + "/c1.jpg\t2023-07-15 00:10:00\tcamera\t" + body1,
                          "0002_2023-07-15_c1.xmp\t" + root + "/c1.xmp\t2023-07-15 00:10:00\tcompanion\t" + body1,
                          "0003_notes.png\t" + root + "/notes.png\t\tunknown\tOther files"}));
    QCOMPARE(run_plan::lines(plans[1]),
             (QStringList{"0001_2023-07-15_c2.jpg\t" + root + "/Day 2/c2.jpg\t2023-07-15 09:00:00\tcamera\t"
                              + "Canon EOS R5 (…0002)",
                          "0002_2023-07-15_c3.jpg\t" + root + "/Day 2/c3.jpg\t2023-07-15 10:20:00\tcamera\t" + body1}));
}

// --plan prints the plan and leaves the folder and its parent exactly as they
// were: names, contents and file dates (reading may move access times, so
// those are not compared).
void TestRunPlan::plan_changes_nothing()
{
    QTemporaryDir dir;
    make_trip(dir);
    const QString root = dir.filePath("Trip");
    const QStringList before = snapshot(dir.path());
    const Ran ran = organise({"--plan", "--subfolders", "--style", "date", "--shift", "Google Pixel 8=-0:30", root});
    QCOMPARE(ran.status, 0);
    QCOMPARE(snapshot(dir.path()), before);

    std::vector<scanner::RunFolder> folders = scanner::folders_for_run(scanner::inspect(root), true);
    QStringList expected;
    for (const organizer::Plan& plan :
         run_plan::plan_folders(folders, organizer::NAME_STYLE_DATE, {{"Google Pixel 8", -1800}}))
        expected += run_plan::lines(plan);
    QCOMPARE(expected.size(), 6);
    QCOMPARE(ran.output, expected.join('\n') + '\n');
}

void TestRunPlan::refused_shift_changes_nothing_data()
{
    QTest::addColumn<QStringList>("mode");
    QTest::addColumn<QString>("shift");
    QTest::addColumn<QStringList>("said"); // parts of the message
    const QStringList unknown = {"“Nikon Z 6”", "“Canon EOS R5 (…0001)” (2)", "“Google Pixel 8” (1)",
                                 "“Other files” (1)", "“Canon EOS R5 (…0002)” (1)"};
    const QStringList bad = {"Not a clock shift: “Google Pixel 8=+1h”"};
    for (const QStringList& mode : {QStringList{"--plan"}, QStringList{}, QStringList{"--rename"}}) {
        const QString name = mode.isEmpty() ? QStringLiteral("copy") : mode.front().mid(2);
        QTest::addRow("%s, unknown camera", qPrintable(name)) << mode << "Nikon Z 6=+1:00" << unknown;
        QTest::addRow("%s, bad shift", qPrintable(name)) << mode << "Google Pixel 8=+1h" << bad;
    }
}

// A shift that cannot be used stops the job before anything is done, with a
// status other than 0 and a message that says why.
void TestRunPlan::refused_shift_changes_nothing()
{
    QFETCH(QStringList, mode);
    QFETCH(QString, shift);
    QFETCH(QStringList, said);
    QTemporaryDir dir;
    make_trip(dir);
    const QStringList before = snapshot(dir.path());
    const Ran ran = organise(mode + QStringList{"--subfolders", "--shift", "Canon EOS R5 (…0002)=+0:10", "--shift",
                                                shift, dir.filePath("Trip")});
    QVERIFY2(ran.status > 0, qPrintable(ran.output));
    for (const QString& part : said)
        QVERIFY2(ran.output.contains(part), qPrintable(ran.output));
    QCOMPARE(snapshot(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestRunPlan)
#include "tst_run_plan.moc"
