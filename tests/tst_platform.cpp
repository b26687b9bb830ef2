// SPDX-License-Identifier: GPL-3.0-or-later
// The file operations beneath a run, on the platform at hand (also built for
// Windows and run there under wine): file dates, the hidden flag, renaming and
// copying that never replace, names that differ only by case, non-ASCII names.

#include "problem_texts.h"
#include "organizer.h"
#include "platform_fs.h"
#include "winfiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// 100 ns ticks since 1601-01-01 UTC, the unit of a Windows FILETIME.
struct Times {
    std::int64_t created = -1;
    std::int64_t accessed = -1;
    std::int64_t written = -1;
};

#ifdef _WIN32
std::int64_t ticks(const FILETIME& t)
{
    return std::int64_t((std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime);
}

Times times_of(const Path& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return {};
    return {ticks(data.ftCreationTime), ticks(data.ftLastAccessTime), ticks(data.ftLastWriteTime)};
}

DWORD attributes_of(const Path& path)
{
    return GetFileAttributesW(path.c_str());
}

// wine answers to its own version query; Windows has no such export.
bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
#else
std::int64_t ticks(const timespec& t)
{
    return winfiles::detail::UNIX_EPOCH_TICKS + std::int64_t(t.tv_sec) * 10000000 + t.tv_nsec / 100;
}

Times times_of(const Path& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {-1, ticks(st.st_atim), ticks(st.st_mtim)};
}
#endif

Path from(const QString& text)
{
    return paths::from_qstring(text);
}

void write_file(const Path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string read_file(const Path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of a folder, by its exact stored name, with its content.
std::map<QString, QString> contents_of(const Path& folder)
{
    std::map<QString, QString> result;
    for (const auto& entry : fs::directory_iterator(folder))
        result[paths::name(entry.path())] = QString::fromStdString(read_file(entry.path()));
    return result;
}

// "a.jpg=x,b.jpg=y" as a map; each file's content is the name it was made with.
std::map<QString, QString> expected(const QString& pairs)
{
    std::map<QString, QString> result;
    for (const QString& pair : pairs.split(QLatin1Char(','), Qt::SkipEmptyParts))
        result[pair.section(QLatin1Char('='), 0, 0)] = pair.section(QLatin1Char('='), 1);
    return result;
}

const QString PHOTO = QStringLiteral("写真_Ünï.jpg");

#ifdef _WIN32
constexpr bool WINDOWS = true; // names are compared without regard to case
#else
constexpr bool WINDOWS = false;
#endif

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    // The rename and the copy under every run: a name that is taken stays as
    // it was, whatever the order of events; on Windows "B.JPG" takes "b.jpg".
    void neverReplace_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("after"); // name=content of every file afterwards

        const QString both = "a.jpg=a.jpg,b.jpg=b.jpg";
        QTest::newRow("rename to a free name")
            << "rename" << QStringList{"a.jpg"} << "a.jpg" << "b.jpg" << true << "b.jpg=a.jpg";
        QTest::newRow("rename onto a taken name")
            << "rename" << QStringList{"a.jpg", "b.jpg"} << "a.jpg" << "b.jpg" << false << both;
        QTest::newRow("rename onto another file's name in other case")
            << "rename" << QStringList{"a.jpg", "b.jpg"} << "a.jpg" << "B.JPG" << !WINDOWS
            << (WINDOWS ? both : "B.JPG=a.jpg,b.jpg=b.jpg");
        QTest::newRow("rename changing only the case")
            << "rename" << QStringList{"a.jpg"} << "a.jpg" << "A.JPG" << true << "A.JPG=a.jpg";
        QTest::newRow("rename a non-ASCII name")
            << "rename" << QStringList{PHOTO} << PHOTO << "0001_" + PHOTO << true << "0001_" + PHOTO + "=" + PHOTO;
        QTest::newRow("rename a missing file")
            << "rename" << QStringList{"b.jpg"} << "a.jpg" << "c.jpg" << false << "b.jpg=b.jpg";
        QTest::newRow("copy to a free name")
            << "copy" << QStringList{"a.jpg"} << "a.jpg" << "c.jpg" << true << "a.jpg=a.jpg,c.jpg=a.jpg";
        QTest::newRow("copy onto a taken name")
            << "copy" << QStringList{"a.jpg", "b.jpg"} << "a.jpg" << "b.jpg" << false << both;
        QTest::newRow("copy onto another file's name in other case")
            << "copy" << QStringList{"a.jpg", "b.jpg"} << "a.jpg" << "B.JPG" << !WINDOWS
            << (WINDOWS ? both : "B.JPG=a.jpg,a.jpg=a.jpg,b.jpg=b.jpg");
        QTest::newRow("copy onto its own name in other case")
            << "copy" << QStringList{"a.jpg"} << "a.jpg" << "A.JPG" << !WINDOWS
            << (WINDOWS ? "a.jpg=a.jpg" : "A.JPG=a.jpg,a.jpg=a.jpg");
        QTest::newRow("copy a non-ASCII name")
            << "copy" << QStringList{PHOTO} << PHOTO << "0001_" + PHOTO << true
            << PHOTO + "=" + PHOTO + ",0001_" + PHOTO + "=" + PHOTO;
        QTest::newRow("copy a missing file")
            << "copy" << QStringList{"b.jpg"} << "a.jpg" << "c.jpg" << false << "b.jpg=b.jpg";
    }

    void neverReplace()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, files);
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(bool, succeeds);
        QFETCH(QString, after);
        QTemporaryDir dir;
        const Path folder = from(dir.path());
        for (const QString& name : files)
            write_file(folder / from(name), name.toStdString());

        bool ok = true;
        QString error;
        try {
            if (operation == "rename")
                organizer::_rename_noreplace(folder / from(source), folder / from(target));
            else
                organizer::_copy_to_new_file(folder / from(source), folder / from(target));
        } catch (const organizer::FileError& e) {
            ok = false;
            error = problem_texts::line(e.problem());
        }
        QVERIFY2(ok == succeeds, qPrintable(error));
        if (!ok)
            QVERIFY2(!error.isEmpty() && error.contains(target), qPrintable(error));
#ifdef _WIN32
        if (ok && under_wine() && source.compare(target, Qt::CaseInsensitive) == 0
            && contents_of(folder) == expected(source + "=" + source))
            QSKIP("wine reports success but keeps the old case when a name changes only in case");
#endif
        QCOMPARE(contents_of(folder), expected(after));
    }

    // A copy carries the modification time over, to the platform's resolution.
    void copyKeepsModificationTime()
    {
        QTemporaryDir dir;
        const Path folder = from(dir.path());
        write_file(folder / from(PHOTO), "photo");
        organizer::_set_access_and_modification_time(folder / from(PHOTO), 1689336000.1234567);
        organizer::_copy_to_new_file(folder / from(PHOTO), folder / "copy.jpg");
        QCOMPARE(times_of(folder / "copy.jpg").written, times_of(folder / from(PHOTO)).written);
        QCOMPARE(organizer::_modification_time(folder / "copy.jpg"), 1689336000.1234567);
    }

    // Local capture times on both sides of the 2023 change to summer time
    // (Europe/Berlin, set by the test environment), fractions kept to 100 ns.
    void fileDates_data()
    {
        QTest::addColumn<LocalDateTime>("taken");
        QTest::addColumn<qint64>("utcTicks");
        // 2023-07-14 12:00:00 UTC, the worked example.
        QTest::newRow("summer") << *LocalDateTime::make(2023, 7, 14, 14, 0, 0) << qint64(133338096000000000);
        QTest::newRow("winter") << *LocalDateTime::make(2023, 1, 14, 14, 0, 0) << qint64(133181748000000000);
        QTest::newRow("just before the change")
            << *LocalDateTime::make(2023, 3, 26, 1, 59, 59) << qint64(133242659990000000);
        QTest::newRow("just after the change")
            << *LocalDateTime::make(2023, 3, 26, 3, 0, 0) << qint64(133242660000000000);
        LocalDateTime fraction = *LocalDateTime::make(2023, 7, 14, 14, 0, 0);
        fraction.microsecond = 123456;
        QTest::newRow("fraction of a second") << fraction << qint64(133338096001234560);
    }

    void fileDates()
    {
        QFETCH(LocalDateTime, taken);
        QFETCH(qint64, utcTicks);
        QTemporaryDir dir;
        const Path file = from(dir.path()) / from(PHOTO);
        write_file(file, "photo");
        QVERIFY(winfiles::set_file_dates(file, taken));
        const Times t = times_of(file);
        QCOMPARE(t.written, utcTicks);
        QCOMPARE(t.accessed, utcTicks);
#ifndef _WIN32
        // A copy given the time gets the same dates in place of its source's, set on the open file.
        organizer::_set_access_and_modification_time(file, 1.0e9);
        const Path copy = from(dir.path()) / "copy.jpg";
        organizer::_copy_to_new_file(file, copy, &taken);
        QCOMPARE(times_of(copy).written, utcTicks);
        QCOMPARE(times_of(copy).accessed, utcTicks);
#endif
#ifdef _WIN32
        if (under_wine())
            QSKIP("wine ignores SetFileTime's creation time and reports the modification time instead");
        QCOMPARE(t.created, utcTicks);
#endif
    }

    void fileDatesOfMissingFile()
    {
        QTemporaryDir dir;
        QVERIFY(!winfiles::set_file_dates(from(dir.path()) / "gone.jpg", *LocalDateTime::make(2023, 7, 14)));
        QVERIFY(!fs::exists(from(dir.path()) / "gone.jpg"));
    }

    // The attribute value becomes exactly "hidden", whatever it was; elsewhere nothing changes.
    void hideFile()
    {
        QTemporaryDir dir;
        const Path file = from(dir.path()) / ".sorvane-undo.json";
        write_file(file, "{}");
#ifdef _WIN32
        QVERIFY(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM));
        QVERIFY(attributes_of(file) & FILE_ATTRIBUTE_READONLY);
        winfiles::hide_file(file);
        const DWORD now = attributes_of(file);
        QCOMPARE(now & ~DWORD(FILE_ATTRIBUTE_ARCHIVE), DWORD(FILE_ATTRIBUTE_HIDDEN));
        if (under_wine())
            QSKIP("wine reports ARCHIVE on every file, so the exact value cannot be seen");
        QCOMPARE(now, DWORD(FILE_ATTRIBUTE_HIDDEN));
#else
        const fs::file_status before = fs::status(file);
        const Times times = times_of(file);
        winfiles::hide_file(file);
        QCOMPARE(fs::status(file).permissions(), before.permissions());
        QCOMPARE(times_of(file).written, times.written);
        QCOMPARE(read_file(file), std::string("{}"));
        QVERIFY(fs::exists(file));
#endif
    }

    // The system's own error codes, from real failures, sort into the same
    // causes on every system: what the window's advice rests on.
    void faultOfRealErrors()
    {
        QTemporaryDir dir;
        const Path folder = from(dir.path());
        write_file(folder / "a.jpg", "a");
        write_file(folder / "b.jpg", "b");
        QCOMPARE(platform_fs::fault_of(platform_fs::rename_noreplace(folder / "gone.jpg", folder / "c.jpg")),
                 platform_fs::Fault::gone);
        QCOMPARE(platform_fs::fault_of(platform_fs::rename_noreplace(folder / "a.jpg", folder / "b.jpg")),
                 platform_fs::Fault::name_taken);
        QCOMPARE(platform_fs::fault_of(0), platform_fs::Fault::other);
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
