// SPDX-License-Identifier: GPL-3.0-or-later
#include "winfiles.h"

#include "platform_fs.h"
#include "winfiles_win32.h"

#include <QDir>
#include <cstdlib>
#include <system_error>

#if SORVANE_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

#ifndef _WIN32
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <string>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;
#endif

namespace winfiles {

#ifdef _WIN32
const bool IS_WINDOWS = true;
#else
const bool IS_WINDOWS = false;
#endif

#ifdef __APPLE__
static const bool IS_MACOS = true;
#else
static const bool IS_MACOS = false;
#endif

bool set_file_dates(const Path& path, const LocalDateTime& taken)
{
    const std::int64_t seconds = taken.epoch_seconds();
#ifdef _WIN32
    const detail::FILETIME when = _to_filetime(seconds, taken.microsecond);
    const std::wstring file = platform_fs::long_path(path); // no MAX_PATH limit
    if (!_set_access_and_write_time(file.c_str(), when))
        return false;
    return _set_creation_and_write_time(file.c_str(), when);
#else
    const timespec moment{time_t(seconds), long(taken.microsecond) * 1000};
    const timespec times[2] = {moment, moment};
    return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
#endif
}

void hide_file(const Path& path)
{
#ifdef _WIN32
    _set_hidden(platform_fs::long_path(path).c_str());
#else
    (void)path;
#endif
}

#ifndef _WIN32
// HOME, else the account's entry in the password database.
static Path home_folder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && *found->pw_dir)
        return Path(found->pw_dir);
    throw std::filesystem::filesystem_error("no home folder", std::make_error_code(std::errc::no_such_file_or_directory));
}
#endif

static Path base_folder()
{
#ifdef _WIN32
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    return paths::from_qstring(local.isEmpty() ? QDir::homePath() : local);
#else
    if (IS_MACOS)
        return home_folder() / "Library" / "Application Support";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return Path(xdg);
    return home_folder() / ".config";
#endif
}

Path app_data_dir(const QString& app_name)
{
    const Path folder = base_folder() / paths::from_qstring(QString(app_name).remove(QLatin1Char(' ')));
    std::filesystem::create_directories(folder);
    return folder;
}

#ifndef _WIN32
// Runs the program found on PATH with the arguments, no shell in between,
// and waits for it. A program that is missing or fails is of no concern.
static void run_and_wait(const char* program, std::vector<std::string> arguments)
{
    std::vector<char*> argv{const_cast<char*>(program)};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ) != 0)
        return;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// The desktop IDs that mimeinfo.cache lists for folders, most preferred first.
// A key file: QSettings would take each ';' for the start of a comment.
static QStringList _cached_folder_openers(const QString& cache_path)
{
    QFile cache(cache_path);
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QByteArray KEY("inode/directory=");
    bool in_group = false;
    while (!cache.atEnd()) {
        const QByteArray line = cache.readLine().trimmed();
        if (line.startsWith('['))
            in_group = line == "[MIME Cache]";
        else if (in_group && line.startsWith(KEY))
            return QString::fromUtf8(line.mid(KEY.size())).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

// The desktop entry of the first other program that opens folders, in the
// order of the desktop's mimeinfo.cache files; empty when there is none.
static QString _other_folder_opener()
{
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        for (const QString& id : _cached_folder_openers(dir + QStringLiteral("/mimeinfo.cache"))) {
            const QString entry = dir + QLatin1Char('/') + id;
            if (id != DESKTOP_ENTRY && QFileInfo(entry).isFile())
                return entry;
        }
    }
    return {};
}

// Whether the desktop's default opener of folders is this program itself
// (on a system without a file manager, its desktop entry is the only one).
static bool _sorvane_opens_folders()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                             QStringLiteral("inode/directory")});
    if (!query.waitForFinished(-1) || query.exitStatus() != QProcess::NormalExit)
        return false; // no xdg-mime: xdg-open, which comes with it, is missing too
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed() == DESKTOP_ENTRY;
}
#endif

#if SORVANE_HAVE_DBUS
// The file: URI of the path, its bytes percent-encoded as they are (a name
// that is not UTF-8 stays exact).
static QString _file_uri(const Path& path)
{
    const QByteArray bytes(path.native().data(), qsizetype(path.native().size()));
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

// The desktop's file manager through its D-Bus interface, when one is running
// or can be started by the bus; false when there is none or it refused.
static bool _show_over_dbus(const Path& path)
{
    static const QString SERVICE = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names)
        return false;
    if (!names->isServiceRegistered(SERVICE).value() && !names->activatableServiceNames().value().contains(SERVICE))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, QStringLiteral("/org/freedesktop/FileManager1"),
                                                       SERVICE, QStringLiteral("ShowFolders"));
    call << QStringList{_file_uri(path)} << QString();
    return bus.call(call).type() == QDBusMessage::ReplyMessage;
}
#endif

void open_in_explorer(const Path& path)
{
#ifdef _WIN32
    // Qt hands paths over with "/"; Explorer is given the backslashes it shows.
    _shell_open(Path(path).make_preferred().c_str());
#else
    if (IS_MACOS) {
        run_and_wait("open", {path.native()});
        return;
    }
#if SORVANE_HAVE_DBUS
    if (_show_over_dbus(path))
        return;
#endif
    // xdg-open would start this program again where it is the folders'
    // opener; the next program that opens folders is started instead.
    if (!_sorvane_opens_folders()) {
        run_and_wait("xdg-open", {path.native()});
        return;
    }
    const QString other = _other_folder_opener();
    if (!other.isEmpty())
        run_and_wait("gio", {"launch", QFile::encodeName(other).toStdString(), path.native()});
#endif
}

} // namespace winfiles
