// SPDX-License-Identifier: GPL-3.0-or-later
// Folders whose full path is longer than Windows' MAX_PATH (260): listed,
// inspected, emptied folders removed, and a copy, a rename in place and its
// undo carried out there with non-ASCII names. Built for Windows and run
// under wine as well, where the C library's own folder listing stops at
// MAX_PATH; on Linux the same cases run as a reference.

#include "config.h"
#include "organizer.h"
#include "platform_fs.h"
#include "scanner.h"
#include "worker.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <map>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {

// Length as Windows counts it: UTF-16 units, separators included.
int units(const Path& path)
{
    return int(paths::to_qstring(path).size());
}

bool make_folder(const Path& path)
{
#ifdef _WIN32
    return CreateDirectoryW(platform_fs::long_path(path).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
#else
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
#endif
}

bool write_file(const Path& path, const QByteArray& content)
{
    platform_fs::NewFile file;
    return file.create(path) == 0 && file.write(content.constData(), size_t(content.size())) == 0
           && file.finish() == 0;
}

QByteArray read_file(const Path& path)
{
#ifdef _WIN32
    const HANDLE h = CreateFileW(platform_fs::long_path(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return "(unreadable)";
    QByteArray content(4096, '\0');
    DWORD got = 0;
    const bool ok = ReadFile(h, content.data(), DWORD(content.size()), &got, nullptr);
    CloseHandle(h);
    return ok ? content.left(qsizetype(got)) : QByteArray("(unreadable)");
#else
    std::ifstream in(path, std::ios::binary);
    return in ? QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}))
              : QByteArray("(unreadable)");
#endif
}

Path operator/(const Path& folder, const QString& name)
{
    return folder / paths::from_qstring(name);
}

// A folder of exactly `length` UTF-16 units below `base`, made one
// non-ASCII name at a time; empty when base is too long for it.
Path long_folder(const Path& base, int length)
{
    Path path = base;
    for (int n = 1;; ++n) {
        const int left = length - units(path) - 1; // the separator before the next name
        if (left < 1)
            return {};
        const int take = left > 100 ? 60 : left;
        QString name = QStringLiteral("Ünï 写真 %1 ").arg(n).left(take - 1);
        name = name.leftJustified(take - 1, QLatin1Char('a')) + QLatin1Char('z'); // never ends in a space
        path = path / name;
        if (!make_folder(path))
            return {};
        if (take == left)
            return path;
    }
}

// The names in a folder, sorted, as read by the platform's own listing.
QStringList names_in(const Path& folder)
{
    QStringList names;
    const int code = platform_fs::list_folder(folder, [&](platform_fs::Entry&& entry) {
        names << paths::to_qstring(Path(entry.name));
        return true;
    });
    if (code != 0)
        names << QStringLiteral("(listing failed: %1)").arg(code);
    names.sort();
    return names;
}

QStringList names_of(const std::vector<Path>& list)
{
    QStringList names;
    for (const Path& p : list)
        names << paths::name(p);
    return names;
}

} // namespace

class TestLongPaths : public QObject {
    Q_OBJECT

private slots:
    void long_form_data();
    void long_form();
    void folders_listed_and_emptied_data();
    void folders_listed_and_emptied();
    void copy_rename_and_undo_in_a_long_folder();
};

void TestLongPaths::long_form_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive") << R"(C:\Photos\Trip)" << R"(\\?\C:\Photos\Trip)";
    QTest::newRow("forward slashes, dots") << "C:/Photos/./Old/../Trip" << R"(\\?\C:\Photos\Trip)";
    QTest::newRow("share") << R"(\\server\share\Trip 写真)" << R"(\\?\UNC\server\share\Trip 写真)";
    QTest::newRow("share, forward slashes") << "//server/share/Trip" << R"(\\?\UNC\server\share\Trip)";
    QTest::newRow("long form already") << R"(\\?\C:\a\..\b)" << R"(\\?\C:\a\..\b)";
    QTest::newRow("share in long form already") << R"(\\?\UNC\s\x\y)" << R"(\\?\UNC\s\x\y)";
}

void TestLongPaths::long_form()
{
#ifdef _WIN32
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdWString(platform_fs::long_path(paths::from_qstring(path))), expected);
#else
    QSKIP("Windows' long path form");
#endif
}

void TestLongPaths::folders_listed_and_emptied_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("given_in_long_form");
    QTest::newRow("259") << 259 << false;
    QTest::newRow("260") << 260 << false;
    QTest::newRow("300") << 300 << false;
    QTest::newRow("700") << 700 << false;
#ifdef _WIN32
    QTest::newRow("300, given as \\\\?\\") << 300 << true;
#endif
}

void TestLongPaths::folders_listed_and_emptied()
{
    QFETCH(int, length);
    QFETCH(bool, given_in_long_form);
    QTemporaryDir dir;
    const Path folder = long_folder(paths::from_qstring(dir.path()), length);
    QVERIFY(!folder.empty());
    QCOMPARE(units(folder), length);

    const Path sub = folder / QStringLiteral("Sub ü");
    const Path deeper = sub / QStringLiteral("Deeper 写");
    QVERIFY(make_folder(sub) && make_folder(deeper) && make_folder(folder / QStringLiteral(".hidden")));
    for (const Path& file : {folder / QStringLiteral("b.jpg"), folder / QStringLiteral("A.JPG"),
                             folder / QStringLiteral("Ünï 写真.jpg"), folder / QStringLiteral("notes.txt"),
                             sub / QStringLiteral("c.jpg"), deeper / QStringLiteral("d 😀.jpg")})
        QVERIFY(write_file(file, "x"));

#ifdef _WIN32
    const Path root = given_in_long_form ? Path(platform_fs::long_path(folder)) : folder;
#else
    QVERIFY(!given_in_long_form);
    const Path root = folder;
#endif
    QCOMPARE(names_of(scanner::list_media(root)), QStringList({"A.JPG", "b.jpg", "Ünï 写真.jpg"}));
    QCOMPARE(names_of(scanner::list_subfolders(root)), QStringList({"Sub ü"}));
    const scanner::FolderReport report = scanner::inspect(root);
    QCOMPARE(report.top_level_count(), 3);
    QCOMPARE(names_of(report.nested_files), QStringList({"c.jpg", "d 😀.jpg"}));
    const std::vector<Path> with_media = scanner::all_folders_with_media(root);
    QCOMPARE(with_media.size(), size_t(3));
    QCOMPARE(names_of(with_media).mid(1), QStringList({"Sub ü", "Deeper 写"}));

    // A copy folder whose nested folders were left empty: they go, the rest stays.
    const Path copy = folder / QStringLiteral("Copy ö");
    const Path keep = copy / QStringLiteral("keep 写");
    QVERIFY(make_folder(copy) && make_folder(keep) && make_folder(copy / QStringLiteral("e1")));
    QVERIFY(make_folder(copy / QStringLiteral("e1") / QStringLiteral("e2 ü")));
    QVERIFY(write_file(keep / QStringLiteral("x.jpg"), "x"));
    worker::_remove_empty_folders(copy);
    QCOMPARE(names_in(copy), QStringList({"keep 写"}));
    QCOMPARE(names_in(keep), QStringList({"x.jpg"}));
    QVERIFY(platform_fs::remove_file(keep / QStringLiteral("x.jpg")) == 0);
    worker::_remove_empty_folders(copy);
    QVERIFY(!names_in(folder).contains(QStringLiteral("Copy ö")));
}

void TestLongPaths::copy_rename_and_undo_in_a_long_folder()
{
    QTemporaryDir dir;
    const Path folder = long_folder(paths::from_qstring(dir.path()), 320);
    QVERIFY(!folder.empty());
    // No dates: alphabetical order, lower-cased code point by code point.
    const QStringList originals{"Ångström 4.jpg", "b 2.mp4", "Ünï 3.JPG", "写真 1.jpg", "😀 5.heic"};
    for (const QString& name : originals)
        QVERIFY(write_file(folder / name, name.toUtf8()));
    const QStringList expected_new{"0001_b 2.mp4", "0002_Ångström 4.jpg", "0003_Ünï 3.JPG", "0004_写真 1.jpg",
                                   "0005_😀 5.heic"};

    // Copy: a sibling folder of its own, every name and content there.
    const organizer::Plan plan
        = organizer::build_plan(scanner::list_media(folder), organizer::NAME_STYLE_ORIGINAL);
    const Path copy = organizer::copy_folder_for(folder);
    const organizer::RunResult copied = organizer::apply_copy(plan, copy, false);
    QCOMPARE(copied.problems, QStringList());
    QCOMPARE(copied.processed, 5);
    QStringList sorted_new = expected_new;
    sorted_new.sort();
    QCOMPARE(names_in(copy), sorted_new);
    for (const organizer::Item& item : plan)
        QCOMPARE(read_file(copy / item.new_name), paths::name(item.source).toUtf8());
    QStringList sorted_originals = originals;
    sorted_originals.sort();
    QCOMPARE(names_in(folder), sorted_originals);

    // Rename in place: the new names and the undo record, nothing else.
    const organizer::Plan in_place
        = organizer::build_plan(scanner::list_media(folder), organizer::NAME_STYLE_ORIGINAL);
    QStringList planned;
    for (const organizer::Item& item : in_place)
        planned << item.new_name;
    QCOMPARE(planned, expected_new);
    const organizer::RunResult renamed = organizer::apply_rename_in_place(in_place, folder, false);
    QCOMPARE(renamed.problems, QStringList());
    QCOMPARE(renamed.processed, 5);
    QVERIFY(renamed.undo_written);
    QStringList with_record = QStringList(sorted_new) << config::UNDO_FILENAME;
    with_record.sort();
    QCOMPARE(names_in(folder), with_record);
    for (const organizer::Item& item : in_place)
        QCOMPARE(read_file(folder / item.new_name), paths::name(item.source).toUtf8());

    // Undo: every old name back with its own content.
    const organizer::RunResult undone = organizer::undo_last_run(folder);
    QCOMPARE(undone.problems, QStringList());
    QCOMPARE(undone.processed, 5);
    QCOMPARE(names_in(folder), sorted_originals);
    for (const QString& name : originals)
        QCOMPARE(read_file(folder / name), name.toUtf8());
}

QTEST_GUILESS_MAIN(TestLongPaths)
#include "tst_long_paths.moc"
