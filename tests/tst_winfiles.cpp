// SPDX-License-Identifier: GPL-3.0-or-later
// File dates, the hidden flag, the per-user folder and the desktop opener, as
// they behave on Linux, plus the Windows tick arithmetic, which is plain maths.

#include "winfiles.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>
#include <string_view>
#include <fstream>
#include <sys/stat.h>

using namespace winfiles;

namespace {

// Goes through the project's own conversion from QString, so the helpers below can build paths
// with the / operator of std::filesystem.
Path temp_path(const QTemporaryDir& dir)
{
    return paths::from_qstring(dir.path());
}

// Replaces whatever the file held. The unnamed stream is destroyed at the end of the statement, so
// the content is flushed and the file closed before a test looks at it or runs it.
void write_file(const Path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Binary mode and stream-buffer iterators keep newlines and NUL bytes as they are, which the
// argument and URI logs depend on. A file that cannot be opened reads as an empty string, so a
// comparison with expected text fails.
std::string read_file(const Path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ends the whole run on failure: QVERIFY leaves its function with a plain return, which a function
// that returns a value cannot use.
struct stat stat_of(const Path& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        qFatal("stat failed for %s", path.c_str());
    return st;
}

// Puts an environment variable back as it was when the test ends.
class EnvGuard {
public:
    // Records whether the variable was set apart from its value, because qgetenv gives an empty
    // array both for an unset variable and for one set to nothing. The guard must be created
    // before the test changes the variable.
    explicit EnvGuard(const char* name) : m_name(name), m_set(qEnvironmentVariableIsSet(name)),
                                          m_value(qgetenv(name)) {}
    // Runs on each way out of a test, including the early return of a failed QVERIFY or QCOMPARE,
    // so one failure does not leak a changed environment into the next test.
    ~EnvGuard()
    {
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    // Holds the pointer and not a copy of the name, so the string must outlive the guard. The
    // callers pass string literals, which do.
    const char* m_name;
    bool m_set;
    QByteArray m_value;
};

// Removes a folder whose names QTemporaryDir cannot reach (bytes that are not UTF-8).
struct RemoveAll {
    Path path;
    // A guard declared after the QTemporaryDir is destroyed before it, so the awkward folder is
    // gone by the time Qt clears the rest. The error_code overload keeps a failed removal from
    // throwing out of a destructor.
    ~RemoveAll()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

// Qt Test runs the private slots in order, with initTestCase first and cleanupTestCase last. A
// slot whose name ends in _data fills the table for the test of the same name, which then runs
// once per row and reads its values with QFETCH.
class TestWinfiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void to_filetime_data();
    void to_filetime();
    void set_file_dates_data();
    void set_file_dates();
    void set_file_dates_missing_file();
    void hide_file_leaves_file_alone();
    void app_data_dir_data();
    void app_data_dir();
    void app_data_dir_with_file_in_the_way();
    void open_in_explorer_passes_one_argument_data();
    void open_in_explorer_passes_one_argument();
    void open_in_explorer_without_opener_data();
    void open_in_explorer_without_opener();
    void open_in_explorer_asks_the_file_manager_data();
    void open_in_explorer_asks_the_file_manager();
    void open_in_explorer_never_starts_itself_data();
    void open_in_explorer_never_starts_itself();
    void open_in_explorer_on_a_bare_desktop_data();
    void open_in_explorer_on_a_bare_desktop();
    void cleanupTestCase();

private:
    // A session bus of the test's own, with nothing that it could start.
    QProcess m_bus;
    // A member and not a local of initTestCase, since the file is deleted along with this object
    // and the daemon opens it by name after it has been started.
    QTemporaryFile m_bus_config;
};

// Prepares what the tests share: the time zone check and the private bus. The session address
// first points at a socket that does not exist, so when no daemon can be started the program still
// does not reach the user's real desktop.
void TestWinfiles::initTestCase()
{
    // The expected values below are for this zone (two hours ahead of UTC in summer).
    if (qgetenv("TZ") != "Europe/Berlin")
        QFAIL("run with TZ=Europe/Berlin (ctest sets it)");
    // Before the first use of the session bus, which Qt keeps for the process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    QVERIFY(m_bus_config.open());
    // With no service directory listed, calling a name that nobody owns gives an error and
    // launches nothing. The open policy lets the child process of the file manager test claim its
    // well-known name.
    m_bus_config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>\n"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>\n"
                       "</busconfig>\n");
    // Flushes the text to disk before the daemon reads it. Closing a QTemporaryFile does not
    // delete it.
    m_bus_config.close();
    // The daemon picks its own socket name under /tmp, so the address has to be read from its
    // standard output (descriptor 1). Without forking it stays our direct child, which
    // cleanupTestCase can kill.
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + m_bus_config.fileName(),
                                                QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(-1))
        return; // the D-Bus cases skip
    // Waits without a time limit for a full line. If the daemon exits first, waitForReadyRead
    // returns false, the loop ends and the address check below fails on an empty line.
    while (!m_bus.canReadLine() && m_bus.waitForReadyRead(-1)) {
    }
    const QByteArray address = m_bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

void TestWinfiles::cleanupTestCase()
{
    // Nothing to stop when dbus-daemon could not be started. Otherwise the wait after the kill
    // reaps the process before the QProcess object is destroyed.
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.kill();
        m_bus.waitForFinished(-1);
    }
}

void TestWinfiles::to_filetime_data()
{
    QTest::addColumn<LocalDateTime>("taken");
    QTest::addColumn<quint32>("high");
    QTest::addColumn<quint32>("low");
    // 14:00 in Berlin is 12:00 UTC, or 1689336000 seconds after 1970. Adding the 11644473600
    // seconds between 1601 and 1970 gives 13333809600, times 10000000 ticks is 133338096000000000,
    // and that equals 31045194 * 2^32 + 3072024576.
    QTest::newRow("summer afternoon") << LocalDateTime{2023, 7, 14, 14, 0, 0, 0} << 31045194u << 3072024576u;
    // A tick is 100 nanoseconds, so 123456 microseconds add 1234560 ticks: 3072024576 + 1234560 =
    // 3073259136. The high half is unchanged.
    QTest::newRow("with microseconds") << LocalDateTime{2023, 7, 14, 14, 0, 0, 123456} << 31045194u << 3073259136u;
    // One in the morning at UTC+1 is second 0 of Unix time, so the two halves hold just the
    // distance from 1601 to 1970, 116444736000000000 ticks.
    QTest::newRow("unix epoch") << LocalDateTime{1970, 1, 1, 1, 0, 0, 0} << 27111902u << 3577643008u;
}

void TestWinfiles::to_filetime()
{
    QFETCH(LocalDateTime, taken);
    QFETCH(quint32, high);
    QFETCH(quint32, low);
    // The seconds and the microseconds are passed separately, so the fraction reaches the tick
    // count as a whole number and without floating-point rounding.
    const detail::FILETIME ft = _to_filetime(taken.epoch_seconds(), taken.microsecond);
    QCOMPARE(ft.dwHighDateTime, high);
    QCOMPARE(ft.dwLowDateTime, low);
}

void TestWinfiles::set_file_dates_data()
{
    QTest::addColumn<LocalDateTime>("taken");
    QTest::addColumn<qint64>("epoch");
    // Summer time, two hours ahead of UTC, so the local 14:00 is stored as 12:00 UTC.
    QTest::newRow("summer, fraction") << LocalDateTime{2023, 7, 14, 14, 0, 0, 123456} << qint64(1689336000);
    // Winter time, one hour ahead: 10:30 local is 09:30 UTC. A fixed offset could not satisfy both
    // this row and the one above.
    QTest::newRow("winter, half second") << LocalDateTime{2023, 1, 15, 10, 30, 0, 500000} << qint64(1673775000);
    // Local midnight is still 23:00 UTC on the last day of 1989, so the expected value is
    // 631152000 - 3600.
    QTest::newRow("first plausible moment") << LocalDateTime{1990, 1, 1, 0, 0, 0, 0} << qint64(631148400);
    // 4102441199 is beyond 2147483647, so seconds kept in a signed 32-bit integer would overflow
    // here. The fraction of 999999 microseconds must not round up into the next second.
    QTest::newRow("last microsecond") << LocalDateTime{2099, 12, 31, 23, 59, 59, 999999} << qint64(4102441199);
}

void TestWinfiles::set_file_dates()
{
    QFETCH(LocalDateTime, taken);
    QFETCH(qint64, epoch);
    QTemporaryDir dir;
    const Path file = temp_path(dir) / "IMG_0001.jpg";
    write_file(file, "jpeg");

    // Expected to set both the modification and the access time, and to leave the content
    // untouched.
    QVERIFY(winfiles::set_file_dates(file, taken));

    // Taken before read_file below, because reading the content can itself move the access time.
    const struct stat st = stat_of(file);
    QCOMPARE(qint64(st.st_mtim.tv_sec), epoch);
    // The file system counts in nanoseconds: 123456 microseconds must come back as 123456000. The
    // exact comparison needs a temporary folder whose file system stores at least microseconds.
    QCOMPARE(qint64(st.st_mtim.tv_nsec), qint64(taken.microsecond) * 1000);
    QCOMPARE(qint64(st.st_atim.tv_sec), epoch);
    QCOMPARE(qint64(st.st_atim.tv_nsec), qint64(taken.microsecond) * 1000);
    QCOMPARE(read_file(file), std::string("jpeg"));
}

// A missing file is reported by a false result, not by an exception, and must not be created as a
// side effect.
void TestWinfiles::set_file_dates_missing_file()
{
    QTemporaryDir dir;
    const Path file = temp_path(dir) / "gone.jpg";
    QVERIFY(!winfiles::set_file_dates(file, LocalDateTime{2023, 7, 14, 14, 0, 0, 0}));
    QVERIFY(!std::filesystem::exists(file));
}

void TestWinfiles::hide_file_leaves_file_alone()
{
    QTemporaryDir dir;
    const Path file = temp_path(dir) / ".sorvane-undo.json";
    write_file(file, "{}");
    ::chmod(file.c_str(), 0640);
    // Taken after the chmod, which itself updates the change time.
    const struct stat before = stat_of(file);

    winfiles::hide_file(file);

    const struct stat after = stat_of(file);
    // The same inode number shows that the file was not replaced by a rewritten copy under the
    // same name.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // The change time moves when metadata such as the mode or the dates is written, and ordinary
    // calls cannot set it back. It therefore reveals a change that the comparisons above would
    // miss because it was undone.
    QCOMPARE(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    QCOMPARE(read_file(file), std::string("{}"));
    // Directory iteration includes dot files, so a count of 1 shows that no second file was left
    // beside this one.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(temp_path(dir)), {}), 1);
}

void TestWinfiles::app_data_dir_data()
{
    QTest::addColumn<QString>("xdg"); // "<unset>" leaves XDG_CONFIG_HOME out of the environment
    QTest::addColumn<QString>("app_name");
    QTest::addColumn<QString>("expected"); // below the temporary folder
    QTest::newRow("XDG set") << "xdg/config" << "Sorvane" << "xdg/config/Sorvane";
    // Without the variable the folder falls back to .config below HOME. An empty value, as in the
    // next row, must give the same result and not a path relative to the working directory.
    QTest::newRow("XDG unset") << "<unset>" << "Sorvane" << "home/.config/Sorvane";
    QTest::newRow("XDG empty") << "" << "Sorvane" << "home/.config/Sorvane";
    // Spaces inside the name go as well as those at its ends: " My Photo App " becomes MyPhotoApp.
    QTest::newRow("spaces removed") << "xdg" << " My Photo App " << "xdg/MyPhotoApp";
}

// Calls app_data_dir twice with the same environment: the first call has to create the folder, the
// second has to find it and keep what is in it.
void TestWinfiles::app_data_dir()
{
    QFETCH(QString, xdg);
    QFETCH(QString, app_name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const Path root = temp_path(dir);
    // Both guards come after the temporary folder, so the variables are restored before the folder
    // they point into is deleted.
    EnvGuard home_guard("HOME");
    EnvGuard xdg_guard("XDG_CONFIG_HOME");
    // Just the home folder itself is made. The .config level, and the xdg folders of the other
    // rows, do not exist yet, so app_data_dir must create missing parents too.
    std::filesystem::create_directory(root / "home");
    qputenv("HOME", QFile::encodeName(paths::to_qstring(root / "home")));
    if (xdg == QLatin1String("<unset>"))
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg.isEmpty() ? QByteArray() : QFile::encodeName(dir.filePath(xdg)));

    const Path first = winfiles::app_data_dir(app_name);
    QCOMPARE(paths::to_qstring(first), dir.filePath(expected));
    QVERIFY(std::filesystem::is_directory(first));
    write_file(first / "tick.svg", "<svg/>");

    // The file written in between would be lost if an existing folder were emptied or recreated.
    const Path second = winfiles::app_data_dir(app_name);
    QCOMPARE(second, first);
    QCOMPARE(read_file(second / "tick.svg"), std::string("<svg/>"));
}

// When a plain file already has the folder's name, the caller gets a filesystem_error and the file
// keeps its content.
void TestWinfiles::app_data_dir_with_file_in_the_way()
{
    QTemporaryDir dir;
    EnvGuard xdg_guard("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    write_file(temp_path(dir) / "Sorvane", "not a folder");
    QVERIFY_THROWS_EXCEPTION(std::filesystem::filesystem_error, winfiles::app_data_dir(QStringLiteral("Sorvane")));
    QCOMPARE(read_file(temp_path(dir) / "Sorvane"), std::string("not a folder"));
}

namespace {

// A stand-in for xdg-open that writes its argument count and then each
// argument, NUL-terminated, to argv.log beside itself.
Path fake_opener(const Path& bin)
{
    // Returns the path of the log, which does not exist until the script runs. Tests use that: a
    // missing log means that the opener was not started.
    std::filesystem::create_directories(bin);
    const Path script = bin / "xdg-open";
    // The log path comes from the script's own location, so a copy under another name in the same
    // folder writes to the same argv.log. Quoting "$@" and printing with %s keep each argument
    // byte for byte. The non-zero exit code makes the opener look as if it failed, which the
    // caller has to put up with.
    write_file(script, "#!/bin/sh\n"
                       "log=\"$(dirname \"$0\")/argv.log\"\n"
                       "printf '%s\\n' \"$#\" > \"$log\"\n"
                       "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$log\"; done\n"
                       "exit 3\n");
    std::filesystem::permissions(script, std::filesystem::perms(0755));
    return bin / "argv.log";
}

} // namespace

void TestWinfiles::open_in_explorer_passes_one_argument_data()
{
    QTest::addColumn<QByteArray>("folder_name");
    // If the path were split at spaces, the script would log a count of 4 and not 1.
    QTest::newRow("spaces") << QByteArray("Trip (in order) 2");
    // Any pass through a shell would expand $HOME, run the text in backquotes or stop at a quote,
    // and the logged path would differ.
    QTest::newRow("quotes and shell characters") << QByteArray("it's \"ours\" $HOME; `id` *&|<>");
    QTest::newRow("newline and tab") << QByteArray("two\nlines\tand tab");
    // Such a name does not survive a trip through QString, so the path has to stay in bytes all
    // the way to the opener.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("caf\xe9 \xff");
}

void TestWinfiles::open_in_explorer_passes_one_argument()
{
    QFETCH(QByteArray, folder_name);
    QTemporaryDir dir;
    const Path log = fake_opener(temp_path(dir) / "bin");
    const Path folder = temp_path(dir) / folder_name.toStdString();
    std::filesystem::create_directory(folder);
    // Declared once the folder exists and after dir, so it removes the folder first.
    const RemoveAll cleanup{folder};
    EnvGuard path_guard("PATH");
    // The fake comes first and wins over an installed xdg-open, while the rest of PATH still
    // supplies the dirname that the script calls.
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ':' + qgetenv("PATH"));

    winfiles::open_in_explorer(folder);

    // The opener has been waited for, so its log is complete by now.
    QCOMPARE(read_file(log), "1\n" + folder.native() + '\0');
}

void TestWinfiles::open_in_explorer_without_opener_data()
{
    QTest::addColumn<bool>("unrunnable_opener");
    QTest::newRow("nothing on PATH") << false;
    QTest::newRow("opener not executable") << true;
}

// Covers both ways in which the opener cannot be started: it is missing, or it is there without
// execute permission.
void TestWinfiles::open_in_explorer_without_opener()
{
    QFETCH(bool, unrunnable_opener);
    QTemporaryDir dir;
    const Path bin = temp_path(dir) / "bin";
    const Path log = fake_opener(bin);
    if (!unrunnable_opener)
        std::filesystem::remove(bin / "xdg-open");
    else
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms(0644));
    const Path folder = temp_path(dir) / "Trip";
    std::filesystem::create_directory(folder);
    EnvGuard path_guard("PATH");
    // PATH is replaced and not extended, so an xdg-open installed on the machine cannot be found.
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")));

    winfiles::open_in_explorer(folder); // must simply return

    // No log shows that the script did not run, and the empty folder shows that nothing was
    // written into it.
    QVERIFY(!std::filesystem::exists(log));
    QVERIFY(std::filesystem::is_empty(folder));
}

namespace {

// Stands in for the desktop's file manager on the bus: writes each folder
// URI it is asked to show to `log`, NUL-terminated, then quits.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FakeFileManager(QString log) : m_log(std::move(log)) {}

public slots:
    // Called over D-Bus through the exported slots. The file is closed when the slot returns, and
    // quitting waits for the next turn of the event loop, so the list is complete and the reply
    // can go out before the process ends.
    void ShowFolders(const QStringList& uris, const QString& startup_id)
    {
        Q_UNUSED(startup_id);
        QFile out(m_log);
        if (out.open(QIODevice::WriteOnly))
            for (const QString& uri : uris)
                out.write(uri.toUtf8() + '\0');
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    QString m_log;
};

// The child process: "--file-manager LOG". Says "ready" once it owns its name.
int run_file_manager(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FakeFileManager manager(QString::fromLocal8Bit(argv[2]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name, so anyone who sees the name on the bus also finds
    // the object behind it.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.FileManager1")))
        return 2;
    std::fputs("ready\n", stdout);
    // Standard output is a pipe here and therefore buffered. Without the flush the parent would go
    // on waiting for the line.
    std::fflush(stdout);
    return app.exec();
}

// A stand-in for xdg-mime that names `entry` as the folders' default opener.
void fake_mime_query(const Path& bin, const QString& entry)
{
    std::filesystem::create_directories(bin);
    const Path script = bin / "xdg-mime";
    write_file(script, "#!/bin/sh\necho '" + entry.toStdString() + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms(0755));
}

} // namespace

void TestWinfiles::open_in_explorer_asks_the_file_manager_data()
{
    QTest::addColumn<QByteArray>("folder_name");
    QTest::addColumn<QString>("uri_tail");
    // Parentheses are percent-encoded along with the spaces, so the comparison is with this exact
    // spelling and not with any equivalent URI.
    QTest::newRow("spaces") << QByteArray("Trip (in order) 2") << "Trip%20%28in%20order%29%202";
    QTest::newRow("non-ASCII") << QByteArray("写真 Ünï") << "%E5%86%99%E7%9C%9F%20%C3%9Cn%C3%AF";
    // The byte E9 must stay %E9; going through text first would change it. The characters # and ?
    // have to be encoded, or they would begin a fragment or a query and cut the path short.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("caf\xe9 #?") << "caf%E9%20%23%3F";
}

void TestWinfiles::open_in_explorer_asks_the_file_manager()
{
    QFETCH(QByteArray, folder_name);
    QFETCH(QString, uri_tail);
    // Without the private bus the child could not claim its name, so there is nothing to test.
    if (m_bus.state() != QProcess::Running)
        QSKIP("no dbus-daemon to run a session bus");
    QTemporaryDir dir;
    const Path opener_log = fake_opener(temp_path(dir) / "bin");
    const Path folder = temp_path(dir) / folder_name.toStdString();
    std::filesystem::create_directory(folder);
    const RemoveAll cleanup{folder};
    EnvGuard path_guard("PATH");
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ':' + qgetenv("PATH"));

    QProcess manager;
    // The child's error messages appear in the test output, while its standard output stays
    // separate for the "ready" line.
    manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same test program again; main sees the option and runs the file manager in place
    // of the tests.
    manager.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--file-manager"), dir.filePath("uris")});
    // The child must own its name before the folder is opened, or the call would find no file
    // manager and fall back to xdg-open.
    while (!manager.canReadLine() && manager.waitForReadyRead(-1)) {
    }
    QCOMPARE(manager.readLine(), QByteArray("ready\n"));

    winfiles::open_in_explorer(folder);

    // The child quits after handling the request, so its exit means that the URI file is complete.
    QVERIFY(manager.waitForFinished(-1));
    const QString prefix = QStringLiteral("file://") + QString::fromUtf8(QUrl::toPercentEncoding(dir.path(), "/"));
    QCOMPARE(read_file(paths::from_qstring(dir.filePath("uris"))), (prefix + '/' + uri_tail).toStdString() + '\0');
    QVERIFY(!std::filesystem::exists(opener_log)); // the file manager answered: no xdg-open
}

void TestWinfiles::open_in_explorer_never_starts_itself_data()
{
    QTest::addColumn<QString>("default_opener");
    QTest::addColumn<bool>("opened");
    // Handing the folder to xdg-open would start this very program again, so nothing may be
    // opened.
    QTest::newRow("this program") << winfiles::DESKTOP_ENTRY << false;
    QTest::newRow("a file manager") << "thunar.desktop" << true;
}

void TestWinfiles::open_in_explorer_never_starts_itself()
{
    QFETCH(QString, default_opener);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    const Path bin = temp_path(dir) / "bin";
    const Path log = fake_opener(bin);
    // Goes into the same folder as the fake opener, which is put first on PATH, so the default is
    // the row's value and not the one set on this machine.
    fake_mime_query(bin, default_opener);
    const Path folder = temp_path(dir) / "Trip";
    std::filesystem::create_directory(folder);
    EnvGuard path_guard("PATH");
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ':' + qgetenv("PATH"));

    winfiles::open_in_explorer(folder); // no file manager on the bus

    // gio returns once it has started the file manager, which may not have run yet.
    if (opened)
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(log), 60000);
    else
        QVERIFY(!std::filesystem::exists(log));
}

// The real xdg-mime on a system whose applications are this program's desktop
// entry alone (no file manager), with or without a file manager chosen as the
// folders' default. Alone, the entry that lists folders becomes their default
// (GIO and xdg-mime agree), so xdg-open would start this program.
void TestWinfiles::open_in_explorer_on_a_bare_desktop_data()
{
    QTest::addColumn<QString>("cache");    // the folder line of mimeinfo.cache
    QTest::addColumn<QString>("defaults"); // mimeapps.list, empty for none
    QTest::addColumn<bool>("opened");
    const QString ours = winfiles::DESKTOP_ENTRY;
    QTest::newRow("this program alone") << ours + ";" << "" << false;
    // Started through its own entry, since xdg-open would start this program.
    QTest::newRow("a file manager sorted after it") << ours + ";thunar.desktop;" << "" << true;
    QTest::newRow("a file manager as the default") << ours + ";thunar.desktop;"
                                                   << "[Default Applications]\ninode/directory=thunar.desktop;\n"
                                                   << true;
}

void TestWinfiles::open_in_explorer_on_a_bare_desktop()
{
    // Checked before PATH is changed, as this test needs the installed xdg-mime and not a fake.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty())
        QSKIP("xdg-mime (xdg-utils) is not installed");
    QFETCH(QString, cache);
    QFETCH(QString, defaults);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    const Path applications = temp_path(dir) / "data" / "applications";
    std::filesystem::create_directories(applications);
    std::filesystem::create_directories(temp_path(dir) / "config");
    // The real desktop entry is copied from the source tree, so the test follows the entry that
    // the program ships.
    std::filesystem::copy_file(Path(SORVANE_SOURCE_DIR) / "assets" / paths::from_qstring(winfiles::DESKTOP_ENTRY),
                               applications / paths::from_qstring(winfiles::DESKTOP_ENTRY));
    write_file(applications / "thunar.desktop",
               "[Desktop Entry]\nType=Application\nName=Files\nExec=thunar %F\nMimeType=inode/directory;\n");
    // What update-desktop-database writes for these two entries.
    write_file(applications / "mimeinfo.cache", "[MIME Cache]\ninode/directory=" + cache.toStdString() + "\n");
    if (!defaults.isEmpty())
        write_file(temp_path(dir) / "config" / "mimeapps.list", defaults.toStdString());
    // The opener and the copy named thunar share one log, so the test accepts either route to a
    // file manager.
    const Path log = fake_opener(temp_path(dir) / "bin");
    // xdg-mime takes a default only when its program is there; it logs as the fake xdg-open does.
    std::filesystem::copy_file(temp_path(dir) / "bin" / "xdg-open", temp_path(dir) / "bin" / "thunar");
    std::filesystem::permissions(temp_path(dir) / "bin" / "thunar", std::filesystem::perms(0755));
    const Path folder = temp_path(dir) / "Trip";
    std::filesystem::create_directory(folder);

    // Each guard sits behind a unique_ptr so that it stays one object while the vector grows. A
    // copied guard would restore its variable as soon as the copy was destroyed, in the middle of
    // the test.
    std::vector<std::unique_ptr<EnvGuard>> guards;
    // Each variable is recorded before the first one is changed below.
    for (const char* name : {"PATH", "XDG_DATA_DIRS", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                             "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        guards.push_back(std::make_unique<EnvGuard>(name));
    qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ':' + qgetenv("PATH"));
    // Applications are looked up in the applications folder below this one. Replacing the system
    // list hides what is installed on the machine.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("data")));
    // This folder and the etc folder below are not created, so they add no applications or
    // defaults of their own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("etc")));
    // The xdg tools use these to recognise a desktop and call its own helpers. With none set they
    // take their generic route, which reads the files written above.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);

    winfiles::open_in_explorer(folder); // no file manager on the bus

    // gio returns once it has started the file manager, which may not have run yet.
    if (opened)
        QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(log), 60000);
    else
        QVERIFY(!std::filesystem::exists(log));
}

int main(int argc, char** argv)
{
    // Has to come before Qt Test reads the arguments, since it does not know this option. The
    // count of 3 also guarantees that argv[2], the log path, is there.
    if (argc == 3 && std::string_view(argv[1]) == "--file-manager")
        return run_file_manager(argc, argv);
    QCoreApplication app(argc, argv);
    TestWinfiles test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_winfiles.moc"
