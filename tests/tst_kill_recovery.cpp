// SPDX-License-Identifier: GPL-3.0-or-later
// A rename in place and its undo terminated at each step on Windows
// (TerminateProcess, through QProcess::kill), then recovery putting every
// name back. The test program runs itself as the child; the step is chosen
// with SORVANE_TEST_STOP, where the child says so and waits to be killed.
// On Linux the same steps are killed with SIGKILL by tst_journal. The run
// gives every file a capture time as its dates, so recovery must put back the
// creation and modification times each file had before.

#include "problem_texts.h"
#include "config.h"
#include "folder_names.h"
#include "journal.h"
#include "organizer.h"
#include "platform_fs.h"
#include "scanner.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool write_file(const Path& path, const QByteArray& content)
{
    platform_fs::NewFile file;
    return file.create(path) == 0 && file.write(content.constData(), size_t(content.size())) == 0
           && file.finish() == 0;
}

#ifdef _WIN32
struct Times {
    long long created = 0; // 100 ns ticks since 1601, as Windows keeps them
    long long modified = 0;
};

long long ticks(const FILETIME& t)
{
    return (long long)((ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime);
}

FILETIME filetime(long long ticks)
{
    return FILETIME{DWORD(ticks & 0xFFFFFFFF), DWORD(ticks >> 32)};
}

// wine answers to its own version query; Windows has no such export.
bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

Times times_of(const Path& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(platform_fs::long_path(path).c_str(), GetFileExInfoStandard, &data))
        return {};
    return {ticks(data.ftCreationTime), ticks(data.ftLastWriteTime)};
}

bool set_times(const Path& path, const Times& times)
{
    const HANDLE h = CreateFileW(platform_fs::long_path(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    const FILETIME created = filetime(times.created);
    const FILETIME modified = filetime(times.modified);
    const bool ok = SetFileTime(h, &created, &modified, &modified) != 0;
    CloseHandle(h);
    return ok;
}

// Whole seconds in 2001 and 2002, a different pair for each file: before the run.
Times original_times(int i)
{
    constexpr long long SECOND = 10000000LL;
    constexpr long long YEAR_2001 = 126227808000000000LL; // 2001-01-01 00:00:00 UTC
    return {YEAR_2001 + (86400LL * i + 17) * SECOND, YEAR_2001 + (86400LL * (365 + i) + 42) * SECOND};
}
#endif

// The child: "--run rename|rename-undo FOLDER". The folder is read from
// Qt's arguments, which Windows gives in UTF-16. Every file gets a capture
// time in 2020 as its dates.
int run_child(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Path folder = paths::from_qstring(QCoreApplication::arguments().value(3));
    organizer::Plan plan = organizer::build_plan(scanner::list_media(folder), organizer::NAME_STYLE_ORIGINAL, {}, {},
                                                 platform_fs::Sight::keep); // read as a rename reads it
    for (organizer::Item& item : plan)
        item.taken = LocalDateTime::make(2020, 6, 1, 12, 0, item.number);
    const organizer::RunResult renamed = organizer::apply_rename_in_place(plan, folder, true);
    if (!renamed.problems.isEmpty())
        return 3;
    if (std::strcmp(argv[2], "rename-undo") == 0 && !organizer::undo_last_run(folder).problems.isEmpty())
        return 4;
    return 0;
}

const QStringList ORIGINALS{"Ångström 4.jpg", "b 2.mp4", "Ünï 3.JPG", "写真 1.jpg", "😀 5.heic", "IMG_0006.JPG"};

} // namespace

class TestKillRecovery : public QObject {
    Q_OBJECT

private slots:
    void killed_and_recovered_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("stop");
        QTest::newRow("rename: names staged") << "rename" << "staged:3";
        QTest::newRow("rename: record written") << "rename" << "record-written:1";
        QTest::newRow("rename: journal written") << "rename" << "journal-written:1";
        QTest::newRow("rename: some renamed") << "rename" << "renamed:2";
        QTest::newRow("undo: names staged") << "rename-undo" << "undo-staged:2";
        QTest::newRow("undo: journal written") << "rename-undo" << "undo-journal-written:1";
        QTest::newRow("undo: some renamed") << "rename-undo" << "undo-renamed:3";
    }

    void killed_and_recovered()
    {
#ifndef _WIN32
        QSKIP("tst_journal kills these steps with SIGKILL on this system");
#endif
        QFETCH(QString, run);
        QFETCH(QString, stop);
        QTemporaryDir dir;
        const Path folder = paths::from_qstring(dir.path()) / paths::from_qstring(QStringLiteral("Trip 写真"));
        QVERIFY(std::filesystem::create_directory(folder));
        for (int i = 0; i < ORIGINALS.size(); ++i) {
            const Path file = folder / paths::from_qstring(ORIGINALS[i]);
            QVERIFY(write_file(file, ORIGINALS[i].toUtf8()));
#ifdef _WIN32
            QVERIFY(set_times(file, original_times(i)));
#endif
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SORVANE_TEST_STOP"), stop);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--run", run, paths::to_qstring(folder)});
        QByteArray said;
        while (!said.contains("sorvane-test-stopped") && child.waitForReadyRead(-1))
            said += child.readAllStandardError();
        QVERIFY2(said.contains("sorvane-test-stopped"), said.constData());
        // While the run lives, recovery and undo leave its folder alone.
        const QStringList during = names_in(folder);
        const QStringList busy{paths::name(folder) + QStringLiteral(": ") + QStringLiteral("another Sorvane is renaming this folder right now")};
        QCOMPARE(problem_texts::lines(organizer::recover(folder).problems), busy);
        QCOMPARE(problem_texts::lines(organizer::undo_last_run(folder).problems), busy);
        QCOMPARE(names_in(folder), during);
        child.kill(); // TerminateProcess: no clean-up of any kind
        QVERIFY(child.waitForFinished(-1));
        QVERIFY(organizer::has_interrupted_run(folder));
#ifdef _WIN32
        // A rename's journal keeps each file's creation time as it was before
        // the run; an undo puts back only what its record holds, which has none.
        const std::optional<journal::Contents> contents = journal::read(folder);
        QVERIFY(contents && !contents->entries.empty());
        for (const journal::Entry& e : contents->entries) {
            const int i = int(ORIGINALS.indexOf(paths::exact_text(e.old_name)));
            QVERIFY(i >= 0);
            if (run == QLatin1String("rename") && !under_wine())
                QCOMPARE(e.created, double(original_times(i).created - 116444736000000000LL) / 1e7);
            else if (run == QLatin1String("rename"))
                QVERIFY(e.created != 0.0); // wine's stand-in for it
            else
                QCOMPARE(e.created, 0.0);
        }
#endif

        const organizer::RunResult recovered = organizer::recover(folder);
        QCOMPARE(problem_texts::lines(recovered.problems), QStringList());
        QVERIFY(!organizer::has_interrupted_run(folder));
        QStringList expected = ORIGINALS;
        expected.sort();
        QStringList left = names_in(folder);
        left.removeAll(config::UNDO_FILENAME); // an undo cut off keeps its record, the rename's is dropped
        QCOMPARE(left, expected);
        for (int i = 0; i < ORIGINALS.size(); ++i) {
            const Path path = folder / paths::from_qstring(ORIGINALS[i]);
            QFile file(paths::to_qstring(path));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), ORIGINALS[i].toUtf8());
#ifdef _WIN32
            // An undo cut off puts back the dates of the record (the modification
            // time only); a rename cut off those from before it, creation time too.
            // wine keeps no creation time: it shows the modification time instead.
            const Times now = times_of(path);
            QCOMPARE(now.modified, original_times(i).modified);
            if (run == QLatin1String("rename") && !under_wine())
                QCOMPARE(now.created, original_times(i).created);
#endif
        }
    }
};

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--run") == 0)
        return run_child(argc, argv);
    QCoreApplication app(argc, argv);
    TestKillRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kill_recovery.moc"
