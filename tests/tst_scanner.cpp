// SPDX-License-Identifier: GPL-3.0-or-later
// What a folder holds: the media-file rule, order, skipped folders, the depth
// limit, links, unreadable and odd folders, and grouping the files of a run.

#include "config.h"
#include "paths.h"
#include "scanner.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <dirent.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using scanner::FolderReport;

namespace {

bool touch(const Path& file)
{
    std::ofstream out(file);
    return bool(out);
}

// Makes each entry below root: "a/b.jpg" a file, "a/b/" a folder, with parents.
bool make(const Path& root, const QStringList& entries)
{
    for (QString entry : entries) {
        std::error_code ec;
        const bool folder = entry.endsWith(QLatin1Char('/'));
        if (folder)
            entry.chop(1);
        const Path path = root / paths::from_qstring(entry);
        fs::create_directories(folder ? path : path.parent_path(), ec);
        if (ec || (!folder && !touch(path)))
            return false;
    }
    return true;
}

// The paths relative to root, as text; a path not below root is marked.
QStringList below(const Path& root, const std::vector<Path>& list)
{
    QStringList out;
    const std::string prefix = root.native() + "/";
    for (const Path& p : list) {
        if (p.native().rfind(prefix, 0) == 0)
            out << paths::to_qstring(Path(p.native().substr(prefix.size())));
        else
            out << "NOT BELOW ROOT: " + paths::to_qstring(p);
    }
    return out;
}

// A fresh folder "root" inside a temporary folder, with room for siblings.
struct Scratch {
    QTemporaryDir dir;
    Path top = paths::from_qstring(dir.path());
    Path root = top / "root";
    Scratch() { fs::create_directory(root); }
    // QTemporaryDir goes through text and cannot reach names that are not UTF-8.
    ~Scratch()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// "folder: a.jpg b.jpg" lines, to compare a run's grouping in one go.
QStringList groups(const Path& root, const scanner::RunFiles& run)
{
    QStringList out;
    for (const auto& [folder, files] : run) {
        const QString name = folder == root ? QStringLiteral(".") : below(root, {folder}).constFirst();
        QStringList names;
        for (const Path& f : files)
            names << paths::name(f) + (f.parent_path() == folder ? "" : " (MISPLACED)");
        out << name + ": " + names.join(' ');
    }
    return out;
}

} // namespace

class TestScanner : public QObject {
    Q_OBJECT
private slots:
    void media_name_rule_data();
    void media_name_rule();
    void every_extension_in_any_case();
    void entry_kinds();
    void alphabetical_and_stable_order();
    void report_properties_data();
    void report_properties();
    void nested_files_breadth_first_per_subfolder();
    void skipped_folders_at_every_level_data();
    void skipped_folders_at_every_level();
    void depth_limit();
    void unreadable_folders();
    void symlink_to_folder_is_walked();
    void symlink_loop_ends_at_depth_limit();
    void interrupted_runs_are_reported();
    void not_a_readable_folder_data();
    void not_a_readable_folder();
    void twenty_thousand_entries();
    void non_utf8_names_kept_exactly();
    void files_for_run_sees_the_tree_as_it_is_now();
};

void TestScanner::media_name_rule_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("media");
    QTest::newRow("upper-case photo") << QByteArray("IMG_0001.JPG") << true;
    QTest::newRow("upper-case video") << QByteArray("clip.MOV") << true;
    QTest::newRow("mixed case") << QByteArray("photo.HeIc") << true;
    QTest::newRow("last extension counts") << QByteArray("archive.tar.jpeg") << true;
    QTest::newRow("media ext not last") << QByteArray("photo.jpg.txt") << false;
    QTest::newRow("longer ext") << QByteArray("photo.jpgx") << false;
    QTest::newRow("apple double") << QByteArray("._IMG_0001.JPG") << false;
    QTest::newRow("._ inside the name") << QByteArray("a._b.jpg") << true;
    QTest::newRow("dot-prefixed media") << QByteArray(".IMG_0001.jpg") << true;
    QTest::newRow("only an extension") << QByteArray(".jpg") << false;
    QTest::newRow("trailing dot") << QByteArray("photo.") << false;
    QTest::newRow("trailing space") << QByteArray("photo.jpg ") << false;
    QTest::newRow("no extension") << QByteArray("README") << false;
    QTest::newRow("sidecar") << QByteArray("IMG_0001.AAE") << false;
    // The extension is lower-cased like any text: the Kelvin sign becomes "k".
    QTest::newRow("kelvin sign") << QByteArray("clip.M\u212AV") << true;
    QTest::newRow("non-ascii extension") << QByteArray("photo.j\xc3\xa9g") << false;
    QTest::newRow("invalid utf-8 stem") << QByteArray("IMG_\xff\xfe.jpg") << true;
    QTest::newRow("truncated sequence before dot") << QByteArray("IMG\xc3.jpg") << true;
    QTest::newRow("invalid utf-8 extension") << QByteArray("IMG.jp\xff") << false;
}

void TestScanner::media_name_rule()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, media);
    const Path path = Path("/some/folder") / name.toStdString();
    QCOMPARE(scanner::_is_media(path), media);
}

void TestScanner::every_extension_in_any_case()
{
    for (const QString& ext : config::ALL_EXTENSIONS) {
        QVERIFY2(scanner::_is_media(paths::from_qstring("x" + ext)), qPrintable(ext));
        QVERIFY2(scanner::_is_media(paths::from_qstring("X" + ext.toUpper())), qPrintable(ext));
        QVERIFY2(!scanner::_is_media(paths::from_qstring("._x" + ext)), qPrintable(ext));
    }
}

// Only regular files count, following links; a folder named like a photo is a folder.
void TestScanner::entry_kinds()
{
    Scratch s;
    QVERIFY(make(s.root, {"a.jpg", "notes.txt", "album.jpg/inside.jpg", "elsewhere/"}));
    fs::create_symlink("a.jpg", s.root / "link.jpg");
    fs::create_symlink("missing.jpg", s.root / "gone.jpg");
    fs::create_symlink("self.jpg", s.root / "self.jpg");
    fs::create_directory_symlink("album.jpg", s.root / "dirlink");
    QCOMPARE(mkfifo((s.root / "pipe.jpg").c_str(), 0644), 0);

    QCOMPARE(below(s.root, scanner::list_media(s.root)), QStringList({"a.jpg", "link.jpg"}));
    QCOMPARE(below(s.root, scanner::list_subfolders(s.root)), QStringList({"album.jpg", "dirlink", "elsewhere"}));
}

void TestScanner::alphabetical_and_stable_order()
{
    Scratch s;
    QVERIFY(make(s.root, {"Beach.jpg", "apple.jpg", "\u00c4pfel.jpg", "zebra.JPG", "_x.jpg", "9.jpg", "10.jpg",
                          "\U0001F600.jpg", "\uFF21.jpg", "\u4E00.jpg", "\u0100.jpg", "\u00FF.jpg", "b/", "A/",
                          "_c/", "\u00e9t\u00e9/"}));
    // Lower-cased code points, not a locale's collation: "_" before letters,
    // "Ä" after "z", and code points of one, two, three and four bytes in UTF-8
    // in the order of their values.
    QCOMPARE(below(s.root, scanner::list_media(s.root)),
             QStringList({"10.jpg", "9.jpg", "_x.jpg", "apple.jpg", "Beach.jpg", "zebra.JPG", "\u00c4pfel.jpg",
                          "\u00FF.jpg", "\u0100.jpg", "\u4E00.jpg", "\uFF21.jpg", "\U0001F600.jpg"}));
    QCOMPARE(below(s.root, scanner::list_subfolders(s.root)), QStringList({"_c", "A", "b", "\u00e9t\u00e9"}));

    // Names equal when lower-cased keep the order in which the file system lists them.
    // All 64 spellings of "img.jpg": enough that an unstable sort would show.
    Scratch ties;
    QStringList same;
    for (int mask = 0; mask < 64; ++mask) {
        QString name = "img.jpg";
        for (int i = 0, bit = 0; i < name.size(); ++i)
            if (name[i] != '.' && (mask >> bit++) & 1)
                name[i] = name[i].toUpper();
        same << name;
    }
    QVERIFY(make(ties.root, same));
    QStringList listed;
    for (const auto& entry : fs::directory_iterator(ties.root))
        listed << paths::name(entry.path());
    QCOMPARE(below(ties.root, scanner::list_media(ties.root)), listed);
}

void TestScanner::report_properties_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("subfolders");
    QTest::addColumn<bool>("has_subfolders");
    QTest::addColumn<bool>("include_by_default");
    QTest::addColumn<bool>("empty");

    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
    QTest::newRow("12 at the top, none below") << twelve << 12 << 12 << 0 << false << false << false;
    QTest::newRow("all in subfolders") << QStringList{"a/1.jpg", "b/c/2.mov", "b/3.txt"} << 0 << 2 << 2 << true
                                       << true << false;
    QTest::newRow("subfolders without media")
        << QStringList{"1.jpg", "2.png", "a/notes.txt", "b/c/", "d/._x.jpg"} << 2 << 2 << 3 << false << false
        << false;
    QTest::newRow("top and nested") << QStringList{"1.jpg", "a/b/2.jpg"} << 1 << 2 << 1 << true << false << false;
    QTest::newRow("nothing media") << QStringList{"notes.txt", "._a.jpg", ".hidden/b.jpg"} << 0 << 0 << 0 << false
                                   << false << true;
    QTest::newRow("empty folder") << QStringList{} << 0 << 0 << 0 << false << false << true;
}

void TestScanner::report_properties()
{
    QFETCH(QStringList, entries);
    Scratch s;
    QVERIFY(make(s.root, entries));
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(r.root, s.root);
    QTEST(r.top_level_count(), "top");
    QTEST(r.total_count(), "total");
    QTEST(int(r.subfolders.size()), "subfolders");
    QTEST(r.has_subfolders(), "has_subfolders");
    QTEST(r.default_include_subfolders(), "include_by_default");
    QTEST(r.is_empty(), "empty");
}

// Each subfolder is walked on its own, breadth first: all of "A" before "b".
void TestScanner::nested_files_breadth_first_per_subfolder()
{
    Scratch s;
    QVERIFY(make(s.root, {"top.jpg", "b/x/1.jpg", "b/2.jpg", "A/3.jpg", "A/z/deep/4.jpg", "A/y/5.jpg",
                          "A/y/Six.JPG", "A/y/five.jpg", "A/z/none.txt"}));
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(below(s.root, r.top_level_files()), QStringList{"top.jpg"});
    QCOMPARE(below(s.root, r.subfolders), QStringList({"A", "b"}));
    QCOMPARE(below(s.root, r.nested_files),
             QStringList({"A/3.jpg", "A/y/5.jpg", "A/y/five.jpg", "A/y/Six.JPG", "A/z/deep/4.jpg", "b/2.jpg",
                          "b/x/1.jpg"}));
    QCOMPARE(below(s.root, scanner::all_folders_with_media(s.root / "A")), QStringList({"A", "A/y", "A/z/deep"}));

    const FolderReport from_text = scanner::inspect(paths::to_qstring(s.root));
    QCOMPARE(from_text.root, s.root);
    QCOMPARE(from_text.nested_files, r.nested_files);
}

void TestScanner::skipped_folders_at_every_level_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {".hidden", "Thumbs.db", "$RECYCLE.BIN", "System Volume Information", ".git",
                             ".thumbnails", "__PYCACHE__", ".Trash-1000"})
        QTest::newRow(name) << QString(name);
}

void TestScanner::skipped_folders_at_every_level()
{
    QFETCH(QString, name);
    Scratch s;
    QVERIFY(make(s.root, {name + "/a.jpg", "Holiday/h.jpg", "Holiday/" + name + "/b.jpg",
                          "Holiday/x/" + name + "/c.jpg", "Holiday/x/" + name + "/d/e.jpg"}));
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(below(s.root, r.subfolders), QStringList{"Holiday"});
    QCOMPARE(below(s.root, r.nested_files), QStringList{"Holiday/h.jpg"});
    QCOMPARE(below(s.root, scanner::all_folders_with_media(s.root)), QStringList{"Holiday"});
    // Inspected directly, such a folder is looked into like any other.
    QCOMPARE(scanner::inspect(s.root / paths::from_qstring(name)).top_level_count(), 1);
}

// The immediate subfolders are one level below; nine levels are examined, not ten.
void TestScanner::depth_limit()
{
    Scratch s;
    QString chain;
    QStringList entries;
    for (int level = 1; level <= 11; ++level) {
        chain += QString("d%1/").arg(level);
        entries << chain + QString("p%1.jpg").arg(level);
    }
    QVERIFY(make(s.root, entries));
    const QStringList nested = below(s.root, scanner::inspect(s.root).nested_files);
    QCOMPARE(nested.size(), 9);
    QCOMPARE(nested.last(), "d1/d2/d3/d4/d5/d6/d7/d8/d9/p9.jpg");

    QCOMPARE(below(s.root, scanner::all_folders_with_media(s.root / "d1", 2)),
             QStringList({"d1", "d1/d2", "d1/d2/d3"}));
    QCOMPARE(scanner::all_folders_with_media(s.root).size(), size_t(8)); // root holds none; d1..d8
    QCOMPARE(below(s.root, scanner::all_folders_with_media(s.root / "d1", 0)), QStringList{"d1"});
}

// Runs as an unprivileged user (its own ctest entry); as root permission bits deny nothing.
void TestScanner::unreadable_folders()
{
    Scratch s;
    QVERIFY(make(s.root, {"open/a.jpg", "locked/b.jpg", "locked/in/c.jpg", "listonly/c.jpg", "mixed/d.jpg",
                          "mixed/e.jpg", "mixed/f.txt", "zzz/g.jpg", "zzz/sub/h.jpg"}));
    fs::create_symlink("../locked/b.jpg", s.root / "mixed/link.jpg");
    const Path locked = s.root / "locked", listonly = s.root / "listonly";
    QCOMPARE(chmod(locked.c_str(), 0), 0);
    QCOMPARE(chmod(listonly.c_str(), 0444), 0); // entries can be listed but not looked at
    const auto restore = qScopeGuard([&] {
        chmod(locked.c_str(), 0755);
        chmod(listonly.c_str(), 0755);
    });
    if (DIR* probe = opendir(locked.c_str())) {
        closedir(probe);
        if (qEnvironmentVariableIsSet("SORVANE_EXPECT_DENIAL"))
            QFAIL("permission bits deny nothing to this user; the unprivileged run cannot check this case");
        QSKIP("permission bits deny nothing here (root); the ctest entry tst_scanner_unprivileged runs this case");
    }

    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(below(s.root, r.subfolders), QStringList({"listonly", "locked", "mixed", "open", "zzz"}));
    // "mixed" lists fine, but one link in it cannot be tested: the whole folder counts as unreadable.
    QCOMPARE(below(s.root, r.nested_files), QStringList({"open/a.jpg", "zzz/g.jpg", "zzz/sub/h.jpg"}));
    QVERIFY(scanner::list_media(s.root / "mixed").empty());
    QVERIFY(scanner::list_subfolders(locked).empty());
    QVERIFY(scanner::inspect(locked).is_empty());
    QCOMPARE(groups(s.root, scanner::files_for_run(r, true)),
             QStringList({"open: a.jpg", "zzz: g.jpg", "zzz/sub: h.jpg"}));
}

void TestScanner::symlink_to_folder_is_walked()
{
    Scratch s;
    QVERIFY(make(s.top, {"elsewhere/x.jpg", "elsewhere/sub/y.jpg"}));
    QVERIFY(make(s.root, {"real/z.jpg"}));
    fs::create_directory_symlink("../elsewhere", s.root / "linked");
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(below(s.root, r.subfolders), QStringList({"linked", "real"}));
    QCOMPARE(below(s.root, r.nested_files), QStringList({"linked/x.jpg", "linked/sub/y.jpg", "real/z.jpg"}));
}

// A folder is known by device and inode: a loop, a link back to the top and
// several links to one folder each reach it once, so it is planned (and
// renamed) once, and k links do not multiply the walk.
void TestScanner::symlink_loop_ends_at_depth_limit()
{
    Scratch s;
    QVERIFY(make(s.root, {"top.jpg", "a/x.jpg", "b/y.jpg"}));
    fs::create_directory_symlink(".", s.root / "a/loop");
    fs::create_directory_symlink("..", s.root / "a/up");
    for (const char* name : {"b/l1", "b/l2", "b/l3", "c"})
        fs::create_directory_symlink(fs::absolute(s.root / "a"), s.root / name);
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(below(s.root, r.nested_files), QStringList({"a/x.jpg", "b/y.jpg"}));
    QCOMPARE(groups(s.root, scanner::files_for_run(r, true)), QStringList({".: top.jpg", "a: x.jpg", "b: y.jpg"}));
    QCOMPARE(below(s.root, scanner::all_folders_with_media(s.root / "b")), QStringList({"b", "b/l1", "b/l1/up"}));
}

// Folders holding a journal (a rename or undo cut off) are named in the report,
// at any depth, also when every photo there sits under a temporary name; a
// folder that merely has the journal's name is no journal.
void TestScanner::interrupted_runs_are_reported()
{
    Scratch s;
    QVERIFY(make(s.root, {"a.jpg", "Day 1/b.jpg", "Day 1/Beach/__sorvane_0123abcd_0001.jpg",
                          "Day 1/Beach/.sorvane-journal.json", "Day 2/c.jpg", "Day 2/.sorvane-journal.json/x"}));
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(below(s.root, r.interrupted_folders), QStringList{"Day 1/Beach"});
    QCOMPARE(below(s.root, r.nested_files), QStringList({"Day 1/b.jpg", "Day 2/c.jpg"}));
    QVERIFY(scanner::inspect(s.root / "Day 2").interrupted_folders.empty());
    QCOMPARE(scanner::inspect(s.root / "Day 1" / "Beach").interrupted_folders, std::vector<Path>{s.root / "Day 1" / "Beach"});
}

void TestScanner::not_a_readable_folder_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("a file") << "photo.jpg";
    QTest::newRow("vanished") << "gone";
    QTest::newRow("below a file") << "photo.jpg/sub";
    QTest::newRow("dangling link") << "dangling";
}

void TestScanner::not_a_readable_folder()
{
    QFETCH(QString, relative);
    Scratch s;
    QVERIFY(make(s.root, {"photo.jpg"}));
    fs::create_directory_symlink("nowhere", s.root / "dangling");
    const Path path = s.root / paths::from_qstring(relative);
    const FolderReport r = scanner::inspect(path);
    QCOMPARE(r.root, path);
    QVERIFY(r.is_empty());
    QVERIFY(r.subfolders.empty());
    QVERIFY(scanner::files_for_run(r, true).empty());
    QVERIFY(scanner::all_folders_with_media(path).empty());
    QVERIFY(scanner::inspect(QString()).is_empty());
}

void TestScanner::twenty_thousand_entries()
{
    Scratch s;
    // Created in reverse, half media with alternating case, half other files.
    for (int i = 9999; i >= 0; --i) {
        char media[32], other[32];
        std::snprintf(media, sizeof media, i % 2 ? "P%05d.JPG" : "p%05d.jpg", i);
        std::snprintf(other, sizeof other, "p%05d.txt", i);
        QVERIFY(touch(s.root / media) && touch(s.root / other));
    }
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(r.top_level_count(), 10000);
    for (int i = 0; i < 10000; ++i) {
        const QString expected = QString(i % 2 ? "P%1.JPG" : "p%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        QCOMPARE(paths::name(r.top_level_names[size_t(i)]), expected);
    }
}

void TestScanner::non_utf8_names_kept_exactly()
{
    Scratch s;
    const Path photo = s.root / "IMG_\xff\xfe.jpg";
    const Path folder = s.root / "\xe9t\xe9";
    QVERIFY(fs::create_directory(folder));
    QVERIFY(touch(photo) && touch(folder / "b\xfe.JPG") && touch(s.root / "x\xff.txt"));
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(r.top_level_files(), std::vector<Path>{photo});
    QCOMPARE(r.subfolders, std::vector<Path>{folder});
    QCOMPARE(r.nested_files, std::vector<Path>{folder / "b\xfe.JPG"});
    QVERIFY(fs::is_regular_file(r.nested_files.front()));
}

void TestScanner::files_for_run_sees_the_tree_as_it_is_now()
{
    Scratch s;
    QVERIFY(make(s.root, {"t1.jpg", "A/a1.jpg", "B/b1.jpg", "C/c1.jpg", "D/"}));
    const FolderReport r = scanner::inspect(s.root);
    QCOMPARE(r.total_count(), 4);

    QVERIFY(make(s.root, {"t2.jpg", "A/a0.jpg", "A/deep/n.jpg", "D/d.jpg", "E/e.jpg"}));
    QVERIFY(fs::remove(s.root / "B/b1.jpg"));
    QVERIFY(fs::remove_all(s.root / "C") > 0);

    // Top level as inspected; A gained files and a folder; B was emptied and C vanished;
    // D was empty at inspection; E did not exist then and is not among the subfolders.
    QCOMPARE(groups(s.root, scanner::files_for_run(r, true)),
             QStringList({".: t1.jpg", "A: a0.jpg a1.jpg", "A/deep: n.jpg", "D: d.jpg"}));
    QCOMPARE(groups(s.root, scanner::files_for_run(r, false)), QStringList{".: t1.jpg"});
}

QTEST_GUILESS_MAIN(TestScanner)
#include "tst_scanner.moc"
