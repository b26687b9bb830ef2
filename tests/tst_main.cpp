// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: finding the application icon from the program's own location.

#include "app_paths.h"

#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

void touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// Runs `body` with the working folder set to `folder`, then goes back.
template <typename Body>
auto in_folder(const fs::path& folder, Body body)
{
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    auto result = body();
    fs::current_path(before);
    return result;
}

} // namespace

class TestMain : public QObject {
    Q_OBJECT

private slots:
    void iconPath_data();
    void iconPath();
    void iconOfThisBuild();
};

void TestMain::iconPath_data()
{
    // Paths below a temporary root: the program, the files laid out beside it,
    // the program as started (through a link where it differs), and the icon expected.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("started_as");
    QTest::addColumn<QString>("expected");

    QTest::newRow("build tree") << "build/app/sorvane" << QStringList{"build/assets/icon.ico"} << ""
                                << "build/assets/icon.ico";
    QTest::newRow("installed") << "usr/bin/sorvane" << QStringList{"usr/share/sorvane/assets/icon.ico"} << ""
                               << "usr/share/sorvane/assets/icon.ico";
    QTest::newRow("unpacked into one folder") << "pkg/sorvane" << QStringList{"pkg/assets/icon.ico"} << ""
                                              << "pkg/assets/icon.ico";
    QTest::newRow("no icon anywhere") << "usr/bin/sorvane" << QStringList{} << "" << "";
    QTest::newRow("icon of another name") << "usr/bin/sorvane" << QStringList{"usr/share/sorvane/assets/icon.png"}
                                          << "" << "";
    QTest::newRow("started through a link, icon at the real place")
        << "opt/sorvane/bin/sorvane" << QStringList{"opt/sorvane/share/sorvane/assets/icon.ico"}
        << "usr/local/bin/sorvane" << "opt/sorvane/share/sorvane/assets/icon.ico";
    QTest::newRow("started through a link, icon only beside the link")
        << "opt/sorvane/bin/sorvane" << QStringList{"usr/local/share/sorvane/assets/icon.ico"}
        << "usr/local/bin/sorvane" << "";
}

void TestMain::iconPath()
{
    QFETCH(QString, program);
    QFETCH(QStringList, files);
    QFETCH(QString, started_as);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const fs::path root = fs::canonical(dir.path().toStdString());
    touch(root / program.toStdString());
    for (const QString& file : files)
        touch(root / file.toStdString());
    fs::path start = root / program.toStdString();
    if (!started_as.isEmpty()) {
        start = root / started_as.toStdString();
        fs::create_directories(start.parent_path());
        fs::create_symlink(root / program.toStdString(), start);
    }
    // A working folder that holds an icon of its own must not count.
    touch(root / "work/assets/icon.ico");
    touch(root / "assets/icon.ico.not");

    const std::optional<Path> found = in_folder(root / "work", [&] { return app_paths::_icon_path_for(start); });
    if (expected.isEmpty()) {
        QVERIFY2(!found, found ? found->c_str() : "");
    } else {
        QVERIFY(found);
        QCOMPARE(QString::fromStdString(found->string()), QString::fromStdString((root / expected.toStdString()).string()));
    }
}

void TestMain::iconOfThisBuild()
{
    // The test program lives in <build>/tests, like the program in <build>/app:
    // the build copies the icon to <build>/assets for both.
    const Path program = app_paths::_program_file();
    QCOMPARE(QString::fromStdString(program.string()), QCoreApplication::applicationFilePath());
    const std::optional<Path> icon = in_folder(fs::temp_directory_path(), [] { return app_paths::_icon_path(); });
    QVERIFY(icon);
    QCOMPARE(*icon, program.parent_path().parent_path() / "assets" / "icon.ico");

    // The icon that ships: one file with every size from 16 to 256 pixels, readable by Qt.
    QImageReader reader(QString::fromStdString(icon->string()));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QSet<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        sizes << image.width();
    }
    QCOMPARE(sizes, QSet<int>({16, 24, 32, 48, 64, 128, 256}));
}

QTEST_MAIN(TestMain)
#include "tst_main.moc"
