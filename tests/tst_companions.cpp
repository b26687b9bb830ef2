// SPDX-License-Identifier: GPL-3.0-or-later
// Companion files (edits, thumbnails, metadata) travel with their photo: found
// at inspection, copied and renamed under the photo's new stem, put back by
// undo and by recovery after a kill, and left alone when they cannot move.

#include "problem_texts.h"
#include "config.h"
#include "organizer.h"
#include "scanner.h"
#include "scratch.h"

#include <QTemporaryDir>
#include <QTest>
#include <QCoreApplication>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace organizer;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>; // exact name → contents

// Every regular file of the folder with its contents; the undo record left out.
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

// Each file holds its own name, so that a swap shows.
Files make_files(const Path& folder, const QByteArrayList& names)
{
    Files files;
    for (const QByteArray& name : names) {
        files[name.toStdString()] = name.toStdString();
        std::ofstream(folder / name.toStdString(), std::ios::binary) << name.toStdString();
    }
    return files;
}

// "new<old" pairs: what each moved file is called after the run.
Files expected_moves(const QByteArrayList& moves)
{
    Files out;
    for (const QByteArray& move : moves) {
        const qsizetype at = move.indexOf('<');
        out[move.left(at).toStdString()] = move.mid(at + 1).toStdString();
    }
    return out;
}

// The folder's one plan, with its companions, as the worker makes it.
Plan plan_for(const Path& folder, const QString& style, int* companions_found = nullptr)
{
    const scanner::FolderReport report = scanner::inspect(folder);
    if (companions_found)
        *companions_found = report.companion_count(false);
    const std::vector<scanner::RunFolder> run = scanner::folders_for_run(report, false);
    if (run.empty())
        return {};
    Plan plan = build_plan(run.front().files, style);
    attach_companions(plan, run.front().companions);
    return plan;
}

QString listing(const Files& files)
{
    QStringList out;
    for (const auto& [name, content] : files)
        out << QString::fromStdString(name) + "=" + QString::fromStdString(content);
    return out.join(", ");
}

} // namespace

class TestCompanions : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void shared_stem_goes_by_plan_order();
    void blocked_name_data();
    void blocked_name();
    void killed_mid_rename_data();
    void killed_mid_rename();
};

void TestCompanions::layouts_data()
{
    QTest::addColumn<QByteArrayList>("files");
    QTest::addColumn<QString>("style");
    // "new<old" for every file that moves; the others stay as they are.
    QTest::addColumn<QByteArrayList>("moves");
    QTest::addColumn<int>("companions");

    const QString original = NAME_STYLE_ORIGINAL;
    QTest::newRow("raw + xmp") << QByteArrayList{"IMG_4823.CR2", "IMG_4823.xmp"} << original
                               << QByteArrayList{"0001_IMG_4823.CR2<IMG_4823.CR2", "0001_IMG_4823.xmp<IMG_4823.xmp"}
                               << 1;
    // One shot (neither has a time): the jpg leads in plan order, the shared
    // edit file goes with the raw one, and all three keep one stem.
    QTest::newRow("raw + jpg + one xmp")
        << QByteArrayList{"IMG_4823.NEF", "IMG_4823.JPG", "IMG_4823.xmp"} << original
        << QByteArrayList{"0001_IMG_4823.JPG<IMG_4823.JPG", "0001_IMG_4823.NEF<IMG_4823.NEF",
                          "0001_IMG_4823.xmp<IMG_4823.xmp"}
        << 1;
    // A whole-name companion belongs to that very file, whatever the raw rule says.
    QTest::newRow("raw + jpg, each with its own")
        << QByteArrayList{"IMG_4823.CR2", "IMG_4823.CR2.xmp", "IMG_4823.xmp", "IMG_4823.JPG", "IMG_4823.JPG.json"}
        << original
        << QByteArrayList{"0001_IMG_4823.CR2<IMG_4823.CR2", "0001_IMG_4823.CR2.xmp<IMG_4823.CR2.xmp",
                          "0001_IMG_4823.xmp<IMG_4823.xmp", "0001_IMG_4823.JPG<IMG_4823.JPG",
                          "0001_IMG_4823.JPG.json<IMG_4823.JPG.json"}
        << 3;
    QTest::newRow("HEIC + AAE") << QByteArrayList{"IMG_0007.HEIC", "IMG_0007.AAE"} << original
                                << QByteArrayList{"0001_IMG_0007.HEIC<IMG_0007.HEIC", "0001_IMG_0007.AAE<IMG_0007.AAE"}
                                << 1;
    QTest::newRow("jpg + jpg.json")
        << QByteArrayList{"IMG_4823.jpg", "IMG_4823.jpg.json"} << original
        << QByteArrayList{"0001_IMG_4823.jpg<IMG_4823.jpg", "0001_IMG_4823.jpg.json<IMG_4823.jpg.json"} << 1;
    QTest::newRow("video + THM + srt")
        << QByteArrayList{"MVI_0042.MP4", "MVI_0042.THM", "MVI_0042.srt"} << original
        << QByteArrayList{"0001_MVI_0042.MP4<MVI_0042.MP4", "0001_MVI_0042.THM<MVI_0042.THM",
                          "0001_MVI_0042.srt<MVI_0042.srt"}
        << 2;
    QTest::newRow("companion whose photo is not in the run")
        << QByteArrayList{"IMG_0001.jpg", "IMG_0002.xmp", "IMG_0003.CR2.xmp"} << original
        << QByteArrayList{"0001_IMG_0001.jpg<IMG_0001.jpg"} << 0;
    QTest::newRow("names that only look like companions")
        << QByteArrayList{"IMG_4823.jpg", "IMG_4823 notes.txt", "IMG_4823.txt", "IMG_4823.jpg.", "IMG_48.xmp"}
        << original << QByteArrayList{"0001_IMG_4823.jpg<IMG_4823.jpg"} << 0;
    // The photo's name does not survive; its companion still follows its new stem.
    QTest::newRow("plain style") << QByteArrayList{"b.jpg", "b.xmp", "a.jpg"} << QString(NAME_STYLE_PLAIN)
                                 << QByteArrayList{"0001_Photo.jpg<a.jpg", "0002_Photo.jpg<b.jpg",
                                                   "0002_Photo.xmp<b.xmp"}
                                 << 1;
    QTest::newRow("name not UTF-8") << QByteArrayList{"caf\xe9.jpg", "caf\xe9.xmp"} << original
                                    << QByteArrayList{"0001_caf\xef\xbf\xbd.jpg<caf\xe9.jpg",
                                                      "0001_caf\xef\xbf\xbd.xmp<caf\xe9.xmp"}
                                    << 1;
}

// Copy, then rename in place, then undo, on the same layout.
void TestCompanions::layouts()
{
    QFETCH(QByteArrayList, files);
    QFETCH(QString, style);
    QFETCH(QByteArrayList, moves);
    QFETCH(int, companions);
    Scratch scratch;
    const Path folder = scratch.path / "Trip";
    fs::create_directory(folder);
    const Files before = make_files(folder, files);
    const Files moved = expected_moves(moves);
    const int photos = int(std::count_if(moves.begin(), moves.end(), [](const QByteArray& m) {
        return config::ALL_EXTENSIONS.contains(paths::lower_extension(Path(m.left(m.indexOf('<')).toStdString())));
    }));

    int found = -1;
    const Plan plan = plan_for(folder, style, &found);
    QCOMPARE(found, companions);
    QCOMPARE(int(plan.size()), photos); // a companion is never a photo of its own

    const Path copy = scratch.path / "Trip (in order)";
    const RunResult copied = apply_copy(plan, copy, true);
    QCOMPARE(listing(files_in(copy)), listing(moved));
    QCOMPARE(listing(files_in(folder)), listing(before));
    QCOMPARE(copied.processed, photos);
    QCOMPARE(copied.companions, companions);
    QCOMPARE(problem_texts::lines(copied.problems), QStringList());

    const RunResult renamed = apply_rename_in_place(plan_for(folder, style), folder, true);
    Files after = moved;
    for (const auto& [name, content] : before)
        if (std::none_of(moved.begin(), moved.end(), [&](const auto& m) { return m.second == name; }))
            after[name] = content;
    QCOMPARE(listing(files_in(folder)), listing(after));
    QCOMPARE(renamed.processed, photos);
    QCOMPARE(renamed.companions, companions);
    QCOMPARE(problem_texts::lines(renamed.problems), QStringList());

    const RunResult undone = undo_last_run(folder);
    QCOMPARE(listing(files_in(folder)), listing(before));
    QCOMPARE(undone.processed, photos + companions);
    QCOMPARE(undone.companions, companions);
}

// Several items share a stem: the raw one takes the shared companion, else
// the first in plan order (by capture time, not by name).
void TestCompanions::shared_stem_goes_by_plan_order()
{
    const Path folder = "/nowhere";
    const auto item = [&](const char* name, int day) {
        return Item{folder / name, LocalDateTime::make(2023, 7, day, 12, 0, 0), QStringLiteral("camera"), {}, 0, {}, false, {}, {}};
    };
    const std::vector<Path> companions{folder / "IMG_1.aae", folder / "IMG_2.xmp", folder / "IMG_3.xmp"};
    Plan plan = sort_items({item("IMG_1.HEIC", 15), item("IMG_1.jpg", 14), item("IMG_2.DNG", 20),
                            item("IMG_2.jpg", 19), item("IMG_3.jpg", 25), item("IMG_3.png", 24)});
    assign_names(plan, NAME_STYLE_ORIGINAL);
    attach_companions(plan, companions);
    QStringList owners;
    for (const Item& it : plan)
        for (const Path& c : it.companions)
            owners << paths::name(c) + " → " + paths::name(it.source) + " as " + companion_new_name(it, c);
    QCOMPARE(owners, QStringList({"IMG_1.aae → IMG_1.jpg as 0001_IMG_1.aae", "IMG_2.xmp → IMG_2.DNG as 0004_IMG_2.xmp",
                                  "IMG_3.xmp → IMG_3.png as 0005_IMG_3.xmp"}));
}

void TestCompanions::blocked_name_data()
{
    QTest::addColumn<QByteArray>("blocked"); // a folder holds this name
    QTest::addColumn<Files>("renamed");      // the folder after a rename in place
    QTest::addColumn<QString>("problem");

    // The companion cannot take its name: the photo keeps its new one.
    QTest::newRow("companion's new name") << QByteArray("0001_IMG_1.xmp")
                                          << Files{{"0001_IMG_1.CR2", "IMG_1.CR2"}, {"IMG_1.xmp", "IMG_1.xmp"}}
                                          << "IMG_1.xmp: File exists";
    // The photo cannot take its name: its companion stays with it under the old name.
    QTest::newRow("photo's new name") << QByteArray("0001_IMG_1.CR2")
                                      << Files{{"IMG_1.CR2", "IMG_1.CR2"}, {"IMG_1.xmp", "IMG_1.xmp"}}
                                      << "IMG_1.CR2: File exists";
}

void TestCompanions::blocked_name()
{
    QFETCH(QByteArray, blocked);
    QFETCH(Files, renamed);
    QFETCH(QString, problem);
    Scratch scratch;
    const Path folder = scratch.path / "Trip";
    fs::create_directory(folder);
    const Files before = make_files(folder, {"IMG_1.CR2", "IMG_1.xmp"});
    fs::create_directory(folder / blocked.toStdString());
    const bool photo_blocked = blocked.endsWith(".CR2");

    const RunResult r = apply_rename_in_place(plan_for(folder, NAME_STYLE_ORIGINAL), folder, true);
    QCOMPARE(listing(files_in(folder)), listing(renamed));
    QCOMPARE(problem_texts::lines(r.problems), QStringList{problem});
    QCOMPARE(r.processed, photo_blocked ? 0 : 1);
    QCOMPARE(r.skipped, photo_blocked ? 1 : 0);
    QCOMPARE(r.companions, 0);
    QVERIFY(fs::is_directory(folder / blocked.toStdString()));
    if (!photo_blocked) {
        undo_last_run(folder);
        QCOMPARE(listing(files_in(folder)), listing(before));
    }

    // A copy never replaces either: the blocked name fails alone.
    const Path copy = scratch.path / "copy";
    fs::create_directories(copy / blocked.toStdString());
    const RunResult c = apply_copy(plan_for(folder, NAME_STYLE_ORIGINAL), copy, true);
    QCOMPARE(problem_texts::lines(c.problems), QStringList{problem});
    QCOMPARE(int(files_in(copy).size()), photo_blocked ? 0 : 1);
}

void TestCompanions::killed_mid_rename_data()
{
    QTest::addColumn<QByteArray>("stop");
    QTest::newRow("photo staged, companion not") << QByteArray("staged:1");
    QTest::newRow("photo renamed, companion not") << QByteArray("renamed:1");
    QTest::newRow("companion renamed, next photo not") << QByteArray("renamed:2");
    QTest::newRow("record written") << QByteArray("record-written:1");
}

// Killed at a step of a rename, recovery gives every file, companions
// included, its name back: each companion is a journal entry of its own.
void TestCompanions::killed_mid_rename()
{
    QFETCH(QByteArray, stop);
    Scratch scratch;
    const Path folder = scratch.path;
    const Files before = make_files(folder, {"IMG_1.CR2", "IMG_1.xmp", "IMG_1.CR2.pp3", "IMG_2.jpg", "IMG_2.jpg.json"});
    // A fresh program, so that it reads the stop it is given.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("SORVANE_TEST_STOP", stop.constData(), 1);
        ::execl("/proc/self/exe", "tst_companions", "--child-rename", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    QVERIFY(::waitpid(child, &status, WUNTRACED) == child);
    QVERIFY2(WIFSTOPPED(status), "the child ran to its end without reaching the stop");
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    QVERIFY(files_in(folder) != before); // something had moved

    const RunResult r = recover(folder);
    QCOMPARE(problem_texts::lines(r.problems), QStringList());
    QCOMPARE(listing(files_in(folder)), listing(before));
    QVERIFY(!has_interrupted_run(folder));
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child-rename") == 0) {
        const Path folder(argv[2]);
        apply_rename_in_place(plan_for(folder, NAME_STYLE_PLAIN), folder, true);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestCompanions test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_companions.moc"
