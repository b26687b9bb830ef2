// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with a path on the command line: Qt takes its own options, the rest
// is opened in the window as if it had been dropped there.

#include "app_paths.h"
#include "ui_main.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The command line the test process is started with: the paths sit among
// options that Qt itself takes out of argc and argv.
int g_argc = 0;
char** g_argv = nullptr;

const char* const PASSED_FOLDER = "/tmp/sorvane start/Trip (2023)";

// A folder name with characters a shell would interpret; Windows allows no
// double quotes in a name.
#ifdef _WIN32
const char* const ODD_FOLDER = "My 'best' $HOME & 100%";
#else
const char* const ODD_FOLDER = "My \"best\" $HOME";
#endif

void touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

} // namespace

class TestStart : public QObject {
    Q_OBJECT

private slots:
    void qtOptionsAreTakenOut()
    {
        const std::vector<Path> left = app_paths::command_line_paths(g_argc, g_argv);
        QVERIFY(left.size() >= 2);
        QCOMPARE(left[0], Path(PASSED_FOLDER));
        QCOMPARE(left[1], Path("--"));
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft); // -reverse reached Qt
    }

    void openPaths_data()
    {
        QTest::addColumn<QStringList>("given"); // relative to a fresh folder
        QTest::addColumn<QString>("loaded");    // folder name shown, empty: nothing loaded
        QTest::newRow("folder") << QStringList{"Trip"} << "Trip";
        QTest::newRow("folder with a trailing slash") << QStringList{"Trip/"} << "Trip";
        QTest::newRow("folder with spaces and quotes") << QStringList{ODD_FOLDER} << ODD_FOLDER;
        QTest::newRow("photo: its folder") << QStringList{"Trip/IMG_0001.JPG"} << "Trip";
        QTest::newRow("missing path") << QStringList{"Gone"} << "";
        QTest::newRow("text file") << QStringList{"Trip/notes.txt"} << "";
        QTest::newRow("first usable wins") << QStringList{"Gone", "Trip/notes.txt", "Other", "Trip"} << "Other";
        QTest::newRow("nothing given") << QStringList{} << "";
    }

    void openPaths()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, loaded);
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        for (const char* folder : {"Trip", "Other", ODD_FOLDER})
            touch(root / folder / "IMG_0001.JPG");
        touch(root / "Trip" / "notes.txt");
        std::vector<Path> paths;
        for (const QString& p : given)
            paths.push_back(root / p.toStdString());

        MainWindow window;
        window.open_paths(paths);
        if (loaded.isEmpty()) {
            QVERIFY(!window.flow().report());
            return;
        }
        QVERIFY(window.flow().report());
        QCOMPARE(window.flow().report()->root, root / loaded.toStdString());
        const auto* name = window.findChild<QLabel*>(QStringLiteral("folderName"));
        QVERIFY(name);
        QCOMPARE(name->text(), loaded);
        const auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("pages"));
        QVERIFY(pages);
        QCOMPARE(pages->currentIndex(), MainWindow::PAGE_WORK);
    }

    // The program's real command line, as a file manager or the Windows
    // folder menu gives it: the test runs itself as a child that prints what
    // it read. On Windows that is the wide command line, not the ANSI argv.
    void realCommandLine_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("spaces") << "Trip (2023) to the sea";
        QTest::newRow("shell and percent characters, non-ASCII") << "A & B 100% Ünï 写真";
        QTest::newRow("emoji") << "😀 Party";
        QTest::newRow("quotes") << "say \"cheese\" now";
        QTest::newRow("trailing backslash") << "Trip\\";
    }

    void realCommandLine()
    {
        QFETCH(QString, argument);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--print-paths", "-platform", "offscreen", argument, "-reverse"});
        QVERIFY(child.waitForFinished(-1));
        QCOMPARE(child.exitCode(), 0);
        QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (QString& line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        QCOMPARE(lines, QStringList({"--print-paths", argument}));
    }

    // A folder whose name is not valid UTF-8 (possible on Linux) is reached by its bytes.
    void nonUtf8FolderName()
    {
        QTemporaryDir dir;
        const fs::path folder = fs::path(dir.path().toStdString()) / std::string("Ferien \xE9t\xE9");
        touch(folder / "IMG_0001.JPG");
        MainWindow window;
        window.open_paths({folder});
        QVERIFY(window.flow().report());
        QCOMPARE(window.flow().report()->root, folder);
        QCOMPARE(window.flow().report()->total_count(), 1);
    }
};

// The child of realCommandLine: the paths that start-up would open, one per line in UTF-8.
int print_paths(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (const Path& path : app_paths::command_line_paths(argc, argv)) {
        const QByteArray line = paths::to_qstring(path).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--print-paths") == 0)
        return print_paths(argc, argv);
    // The test's own arguments (a test function to run, -v2 …) follow "--".
    std::vector<char*> args{argv[0], const_cast<char*>("-platform"), const_cast<char*>("offscreen"),
                            const_cast<char*>(PASSED_FOLDER), const_cast<char*>("-reverse"),
                            const_cast<char*>("--")};
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    g_argc = int(args.size()) - 1;
    g_argv = args.data();
    QApplication app(g_argc, g_argv);
    // What Qt left, minus the path under test and "--", goes to QtTest.
    std::vector<char*> test_args{g_argv[0]};
    for (int i = 3; i < g_argc; ++i)
        test_args.push_back(g_argv[i]);
    TestStart test;
    return QTest::qExec(&test, int(test_args.size()), test_args.data());
}

#include "tst_start.moc"
