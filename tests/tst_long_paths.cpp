// SPDX-License-Identifier: GPL-3.0-or-later
// Folders whose full path is longer than Windows' MAX_PATH (260): listed,
// inspected, emptied folders removed, and a copy, a rename in place and its
// undo carried out there with non-ASCII names; a capture time read and file
// dates set there. Built for Windows and run
// under wine as well, where the C library's own folder listing stops at
// MAX_PATH; on Linux the same cases run as a reference.

#include "problem_texts.h"
#include "config.h"
#include "folder_names.h"
#include "organizer.h"
#include "photo_dates.h"
#include "platform_fs.h"
#include "scanner.h"
#include "winfiles.h"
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

QStringList names_of(const std::vector<Path>& list)
{
    QStringList names;
    for (const Path& p : list)
        names << paths::name(p);
    return names;
}

QByteArray big_endian(quint64 v, int n)
{
    QByteArray out(n, '\0');
    for (int i = n - 1; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

QByteArray box(const char* type, const QByteArray& body)
{
    return big_endian(quint64(8 + body.size()), 4) + QByteArray(type, 4) + body;
}

// A JPEG whose Exif IFD holds DateTimeOriginal 2023:07:14 15:30:12 (read by
// the photo reader), or a movie whose header says when it was recorded (read
// by the video reader, which opens files on its own).
QByteArray photo_or_movie(const QString& kind)
{
    if (kind == QLatin1String("movie")) {
        const quint64 recorded = 3772186212ULL; // 2023-07-14 13:30:12 UTC, in seconds since 1904
        const QByteArray mvhd = box("mvhd", QByteArray(4, '\0') + big_endian(recorded, 4) + QByteArray(4, '\0'));
        return box("ftyp", "isomisom") + box("mdat", QByteArray(64, 'x')) + box("moov", mvhd);
    }
    const QByteArray taken = QByteArray("2023:07:14 15:30:12") + '\0';
    QByteArray tiff = QByteArray("MM\0\x2A", 4) + big_endian(8, 4);
    tiff += big_endian(1, 2) + big_endian(34665, 2) + big_endian(4, 2) + big_endian(1, 4) + big_endian(26, 4)
        + big_endian(0, 4); // IFD0: the Exif pointer alone (8 + 18 = 26)
    tiff += big_endian(1, 2) + big_endian(36867, 2) + big_endian(2, 2) + big_endian(quint64(taken.size()), 4)
        + big_endian(44, 4) + big_endian(0, 4); // Exif IFD (26 + 18 = 44), then the text
    tiff += taken;
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + big_endian(quint64(app1.size() + 2), 2) + app1
        + QByteArray("\xFF\xD9", 2);
}

// Seconds since the Unix epoch of the modification time and, on Windows, the
// creation time (else the modification time again); -1 when unreadable.
std::pair<double, double> file_times(const Path& path)
{
#ifdef _WIN32
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(platform_fs::long_path(path).c_str(), GetFileExInfoStandard, &data))
        return {-1, -1};
    const auto seconds = [](const FILETIME& t) {
        return double((long long)((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime) - 116444736000000000LL)
            / 1e7;
    };
    return {seconds(data.ftLastWriteTime), seconds(data.ftCreationTime)};
#else
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return {-1, -1};
    const double modified = double(st.st_mtim.tv_sec) + double(st.st_mtim.tv_nsec) / 1e9;
    return {modified, modified};
#endif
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
    void dates_in_a_long_folder_data();
    void dates_in_a_long_folder();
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
    QCOMPARE(problem_texts::lines(copied.problems), QStringList());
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
    QCOMPARE(problem_texts::lines(renamed.problems), QStringList());
    QCOMPARE(renamed.processed, 5);
    QVERIFY(renamed.undo_written);
    QStringList with_record = QStringList(sorted_new) << config::UNDO_FILENAME;
    with_record.sort();
    QCOMPARE(names_in(folder), with_record);
    for (const organizer::Item& item : in_place)
        QCOMPARE(read_file(folder / item.new_name), paths::name(item.source).toUtf8());

    // Undo: every old name back with its own content.
    const organizer::RunResult undone = organizer::undo_last_run(folder);
    QCOMPARE(problem_texts::lines(undone.problems), QStringList());
    QCOMPARE(undone.processed, 5);
    QCOMPARE(names_in(folder), sorted_originals);
    for (const QString& name : originals)
        QCOMPARE(read_file(folder / name), name.toUtf8());
}

void TestLongPaths::dates_in_a_long_folder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("length");
    QTest::newRow("photo, 260") << "photo" << 260;
    QTest::newRow("photo, 300") << "photo" << 300;
    QTest::newRow("movie, 300") << "movie" << 300;
}

void TestLongPaths::dates_in_a_long_folder()
{
    QFETCH(QString, kind);
    QFETCH(int, length);
    QTemporaryDir dir;
    const QByteArray bytes = photo_or_movie(kind);
    const QString name = kind == QLatin1String("movie") ? QStringLiteral("Ünï 写真.mp4") : QStringLiteral("Ünï 写真.jpg");
    // The same file in a short folder is what the long one must match.
    const Path short_path = paths::from_qstring(dir.path()) / name;
    QVERIFY(write_file(short_path, bytes));
    const auto expected = photo_dates::capture_time(short_path);
    QVERIFY(expected.first.has_value());
    QCOMPARE(expected.second, QString(kind == QLatin1String("movie") ? "video" : "camera"));
    if (kind == QLatin1String("photo"))
        QCOMPARE(expected.first->to_string(), QStringLiteral("2023-07-14 15:30:12"));

    const Path base = paths::from_qstring(dir.path()) / QStringLiteral("base");
    QVERIFY(make_folder(base));
    const Path folder = long_folder(base, length);
    QVERIFY(!folder.empty());
    const Path file = folder / name;
    QVERIFY(units(file) > 260);
    QVERIFY(write_file(file, bytes));
    const auto read = photo_dates::capture_time(file);
    QVERIFY(read.first.has_value());
    QCOMPARE(read.first->to_string(), expected.first->to_string());
    QCOMPARE(read.second, expected.second);

    const LocalDateTime taken = *LocalDateTime::make(2019, 3, 4, 5, 6, 7, 250000);
    QVERIFY(winfiles::set_file_dates(file, taken));
    const auto [modified, created] = file_times(file);
    QCOMPARE(modified, taken.epoch_seconds_f());
    QCOMPARE(created, taken.epoch_seconds_f());
}

QTEST_GUILESS_MAIN(TestLongPaths)
#include "tst_long_paths.moc"
