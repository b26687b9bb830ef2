// SPDX-License-Identifier: GPL-3.0-or-later
// The survey of a loaded folder: the same cameras and plans as the run would
// make, read in slices on its own thread, replaced by a newer survey.

#include "cameras.h"
#include "organizer.h"
#include "scanner.h"
#include "scratch.h"
#include "survey.h"

#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using organizer::Item;

namespace {

const Path CAMERA = Path(SORVANE_TESTDATA) / "camera";

// `count` copies of the camera's file, named `prefix`0001.jpg and on.
void copies(const Path& folder, const char* source, const char* prefix, int count)
{
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i)
        fs::copy_file(CAMERA / source, folder / (prefix + QStringLiteral("%1.jpg").arg(i, 4, 10, QLatin1Char('0'))
                                                     .toStdString()));
}

// A folder of two cameras with more files than one slice, a PNG of no
// camera, a companion file, and a subfolder.
Path trip(const Path& root)
{
    const Path folder = root / "Trip";
    copies(folder, "Canon.jpg", "IMG_", 300);
    copies(folder, "Google.jpg", "PXL_", 200);
    fs::copy_file(CAMERA / "PNG.png", folder / "screen.png");
    std::ofstream(folder / "IMG_0003.xmp") << "<x/>";
    copies(folder / "Day 2", "Google.jpg", "PXL_B", 3);
    copies(folder / "Day 2", "Canon.jpg", "IMG_B", 2);
    return folder;
}

std::shared_ptr<const survey::Result> surveyed(const scanner::FolderReport& report, bool include)
{
    survey::Survey s;
    QSignalSpy ready(&s, &survey::Survey::ready);
    s.start(std::make_shared<const scanner::FolderReport>(report), include);
    if (!ready.wait(120000))
        return nullptr;
    return s.result();
}

// What the run makes of the same folder: read in one go, each folder planned.
std::vector<organizer::Plan> run_plans(const scanner::FolderReport& report, bool include, const QString& style,
                                       const clock_shift::Shifts& shifts)
{
    std::vector<scanner::RunFolder> run = scanner::folders_for_run(report, include);
    std::vector<std::vector<Path>> files;
    for (scanner::RunFolder& f : run)
        files.push_back(f.files);
    std::vector<std::vector<Item>> read = organizer::read_folders(std::move(files));
    std::vector<organizer::Plan> plans;
    for (std::size_t i = 0; i < read.size(); ++i) {
        plans.push_back(organizer::plan_from_items(std::move(read[i]), style, shifts));
        organizer::attach_companions(plans.back(), run[i].companions);
    }
    return plans;
}

} // namespace

class TestSurvey : public QObject {
    Q_OBJECT
private slots:
    void samePlansAsTheRun_data();
    void samePlansAsTheRun();
    void camerasWithTheirShiftedSpans();
    void aNewerSurveyReplacesOneStillReading();
};

void TestSurvey::samePlansAsTheRun_data()
{
    QTest::addColumn<bool>("include");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("shifted"); // the phone's clock back past the camera's
    QTest::newRow("top level") << false << organizer::NAME_STYLE_ORIGINAL << false;
    QTest::newRow("with the subfolder") << true << organizer::NAME_STYLE_DATE_ORIGINAL << false;
    QTest::newRow("shifted") << true << organizer::NAME_STYLE_DATE << true;
}

// Read in slices on another thread, the survey still gives every folder the
// plan that the run gives it: order, names, times, cameras and companions.
void TestSurvey::samePlansAsTheRun()
{
    QFETCH(bool, include);
    QFETCH(QString, style);
    QFETCH(bool, shifted);
    Scratch scratch;
    const scanner::FolderReport report = scanner::inspect(trip(scratch.path));
    const auto result = surveyed(report, include);
    QVERIFY(result);
    QCOMPARE(result->files(), include ? 506 : 501);
    QVERIFY(result->files() > survey::SLICE);

    clock_shift::Shifts shifts;
    if (shifted) {
        const std::vector<survey::Camera> found = survey::cameras(*result);
        QCOMPARE(survey::named_cameras(found), 2);
        shifts.insert(found[1].name, -24 * 3600 * 365 * 30); // thirty years back: now the first
    }
    const std::vector<organizer::Plan> expected = run_plans(report, include, style, shifts);
    const std::vector<organizer::Plan> got = survey::plans(*result, style, shifts);
    QCOMPARE(got.size(), expected.size());
    for (std::size_t f = 0; f < got.size(); ++f) {
        QCOMPARE(got[f].size(), expected[f].size());
        for (std::size_t i = 0; i < got[f].size(); ++i) {
            QCOMPARE(got[f][i].source, expected[f][i].source);
            QCOMPARE(got[f][i].new_name, expected[f][i].new_name);
            QCOMPARE(got[f][i].taken, expected[f][i].taken);
            QCOMPARE(got[f][i].camera, expected[f][i].camera);
            QCOMPARE(got[f][i].companions, expected[f][i].companions);
        }
    }
    if (shifted) // the shifted phone's files come first now
        QCOMPARE(paths::name(got[0][0].source).left(4), QStringLiteral("PXL_"));
    else
        QCOMPARE(paths::name(got[0][0].source).left(4), QStringLiteral("IMG_"));
}

void TestSurvey::camerasWithTheirShiftedSpans()
{
    Scratch scratch;
    const auto result = surveyed(scanner::inspect(trip(scratch.path)), true);
    QVERIFY(result);
    std::vector<survey::Camera> found = survey::cameras(*result);
    QCOMPARE(found.size(), std::size_t(3));
    // The most files first, the files of no camera last.
    QCOMPARE(found[0].files, 302);
    QCOMPARE(found[1].files, 203);
    QCOMPARE(found[2].name, cameras::OTHER_FILES);
    QCOMPARE(found[2].files, 1);
    QVERIFY(!found[2].first && !found[2].last); // the PNG has no date
    QCOMPARE(survey::named_cameras(found), 2);
    const LocalDateTime canon = *LocalDateTime::make(2003, 12, 4, 6, 46, 52);
    QCOMPARE(*found[0].first, canon);
    QCOMPARE(*found[0].last, canon);

    clock_shift::Shifts shifts;
    shifts.insert(found[0].name, *clock_shift::parse(QStringLiteral("-1 0:47")));
    shifts.insert(QStringLiteral("A camera not in the folder"), 3600);
    found = survey::cameras(*result, shifts);
    QCOMPARE(*found[0].first, *LocalDateTime::make(2003, 12, 3, 5, 59, 52)); // across midnight, a day back
    QCOMPARE(found[1].first->to_string(), QStringLiteral("2023-10-06 22:53:51")); // unshifted
}

// The nested-folder answer changed while the first survey reads: only the
// second one is reported, and ending the survey waits for the first's slice.
void TestSurvey::aNewerSurveyReplacesOneStillReading()
{
    Scratch scratch;
    const auto report = std::make_shared<const scanner::FolderReport>(scanner::inspect(trip(scratch.path)));
    auto s = std::make_unique<survey::Survey>();
    QSignalSpy ready(s.get(), &survey::Survey::ready);
    s->start(report, false);
    QVERIFY(s->reading());
    s->start(report, true);
    QVERIFY(!s->result());
    QVERIFY(ready.wait(120000));
    QCOMPARE(s->result()->files(), 506);
    QVERIFY(!s->reading());
    s->start(report, false);
    s.reset(); // a job in flight: cancelled, waited for
    QCOMPARE(ready.count(), 1);
}

QTEST_GUILESS_MAIN(TestSurvey)
#include "tst_survey.moc"
