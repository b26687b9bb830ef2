// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a rename in place and of an undo, under real faults: the
// process killed with SIGKILL at each step of both (this test program runs
// itself as the child, stopped at the chosen step by SORVANE_TEST_STOP), a
// tmpfs filled or made read-only while the second pass runs, a journal that
// cannot be written. After each, recover() must give every file its name from
// before the rename, byte for byte, with its contents intact.

#include "problem_texts.h"
#include "config.h"
#include "immutable.h"
#include "journal.h"
#include "organizer.h"
#include "platform_fs.h"
#include "scanner.h"
#include "scratch.h"
#include "small_fs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <cctype>
#include <cstring>
#include <ctime>
#include <string_view>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace organizer;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>; // exact name → contents

void write_file(const Path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Every entry of the folder with its contents (folders and links as markers).
Files contents_of(const Path& folder)
{
    Files out;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* e = dir ? ::readdir(dir) : nullptr) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        std::ifstream in(folder / name, std::ios::binary);
        out[name] = fs::is_regular_file(fs::symlink_status(folder / name))
                        ? std::string(std::istreambuf_iterator<char>(in), {})
                        : std::string("<not a file>");
    }
    if (dir)
        ::closedir(dir);
    return out;
}

QString listing(const Files& files)
{
    QStringList names;
    for (const auto& [name, content] : files)
        names << paths::exact_text(name) + "=" + QString::fromStdString(content).left(12);
    return names.join(", ");
}

// Twelve photos whose new names (style "plain") are one another's old names,
// so that every file moves up one number, and one name that is not UTF-8.
// With twins, two of them have a second file of their stem (a shot of two
// files that share one number), fourteen files in all. An exFAT disk takes
// only UTF-8 names.
// One name is non-UTF-8 (a Latin-1 byte), or UTF-8 where the disk wants it, or
// ASCII where the disk takes nothing else (fusefat).
Files make_fixture(const Path& folder, bool twins = false, bool utf8_only = false, bool ascii_only = false)
{
    Files files;
    if (twins) {
        files["0003_Photo.png"] = "twin of three";
        files["0007_Photo.CR2"] = "twin of seven";
    }
    files["0000.jpg"] = "photo zero";
    for (int i = 1; i <= 10; ++i)
        files[QStringLiteral("%1_Photo.jpg").arg(i, 4, 10, QLatin1Char('0')).toStdString()] =
            "photo " + std::to_string(i) + std::string(size_t(i) * 100, char('a' + i));
    files[ascii_only ? "cafe.jpg" : utf8_only ? "caf\xc3\xa9.jpg" : "caf\xe9.jpg"] = "latin-1 name";
    long n = 0;
    for (const auto& [name, content] : files) {
        write_file(folder / name, content);
        const struct timespec times[2] = {{1600000000 + n, 0}, {1600000000 + n, 250000000}};
        ::utimensat(AT_FDCWD, (folder / name).c_str(), times, 0);
        ++n;
    }
    return files;
}

// Each file's modification time, by name.
std::map<std::string, std::pair<long, long>> times_of(const Path& folder)
{
    std::map<std::string, std::pair<long, long>> out;
    for (const auto& [name, content] : contents_of(folder)) {
        struct stat st{};
        ::lstat((folder / name).c_str(), &st);
        out[name] = {long(st.st_mtim.tv_sec), long(st.st_mtim.tv_nsec)};
    }
    return out;
}

// A folder on a tmpfs where one is at hand without root (/dev/shm), else the
// usual temporary folder; emptied by exact names on the way out.
struct ShmScratch {
    QTemporaryDir dir{QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/sorvane-XXXXXX") : QString()};
    Path path{dir.path().toStdString()};
    ~ShmScratch()
    {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(path, ignored))
            fs::remove_all(entry.path(), ignored);
    }
};

// A disk image on a loop device, mounted through FUSE as an SD card or a USB
// drive is: exFAT (exfat-fuse), NTFS (ntfs-3g) or FAT32 (fusefat). remount()
// unmounts it and mounts it again, after which a FAT or exFAT driver has
// numbered its files afresh.
class FuseDisk {
public:
    explicit FuseDisk(const QString& kind) : m_kind(kind)
    {
        if (::geteuid() != 0) {
            m_reason = QStringLiteral("mounting a %1 image needs root").arg(kind);
            return;
        }
        const Tools tools = _tools();
        for (const QString& program : {tools.mkfs.first(), tools.mount.first()}) {
            if (QStandardPaths::findExecutable(program, {"/usr/sbin", "/sbin", "/usr/bin"}).isEmpty()) {
                m_reason = QStringLiteral("%1 is not installed (packages %2)").arg(program, tools.packages);
                return;
            }
        }
        const QString image = m_dir.filePath("disk.img");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(64 << 20)) {
            m_reason = QStringLiteral("cannot make the disk image");
            return;
        }
        file.close();
        QDir(m_dir.path()).mkdir("mnt");
        QProcess losetup;
        losetup.start("losetup", {"-f", "--show", image});
        losetup.waitForFinished(-1);
        m_device = QString::fromLocal8Bit(losetup.readAllStandardOutput()).trimmed();
        if (losetup.exitCode() != 0 || m_device.isEmpty()) {
            m_reason = QStringLiteral("no loop device here");
            return;
        }
        if (quiet(tools.mkfs.first(), tools.mkfs.mid(1) << m_device) != 0) {
            m_reason = QStringLiteral("%1 failed").arg(tools.mkfs.first());
            return;
        }
        m_mounted = mount();
        if (!m_mounted)
            m_reason = QStringLiteral("%1 failed (no FUSE here?)").arg(tools.mount.first());
    }
    ~FuseDisk()
    {
        if (m_mounted)
            quiet("umount", {mount_point()});
        if (!m_device.isEmpty())
            quiet("losetup", {"-d", m_device});
    }
    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    Path path() const { return mount_point().toStdString(); }
    bool remount()
    {
        m_mounted = quiet("umount", {mount_point()}) == 0 && mount();
        return m_mounted;
    }

private:
    struct Tools {
        QStringList mkfs;  // the program and its options; the device follows
        QStringList mount; // the program and its options; the device and the mount point follow
        QString packages;
    };
    Tools _tools() const
    {
        if (m_kind == QLatin1String("NTFS"))
            return {{"mkfs.ntfs", "-F", "-Q"}, {"ntfs-3g"}, "ntfs-3g"};
        if (m_kind == QLatin1String("FAT32")) // fusefat writes only when asked to
            return {{"mkfs.vfat", "-F", "32"}, {"fusefat", "-o", "rw+"}, "fusefat, dosfstools"};
        return {{"mkfs.exfat"}, {"mount.exfat-fuse", "-o", "nonempty"}, "exfat-fuse, exfatprogs"};
    }
    QString mount_point() const { return m_dir.filePath("mnt"); }
    bool mount() { return quiet(_tools().mount.first(), _tools().mount.mid(1) << m_device << mount_point()) == 0; }
    static int quiet(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(-1);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString m_kind;
    QTemporaryDir m_dir;
    QString m_device;
    bool m_mounted = false;
    QString m_reason;
};

// What a FAT or exFAT disk does on its next mount: every file gets a new
// inode number, with the same name, bytes and times.
void renumber_files(const Path& folder)
{
    for (const auto& [name, content] : contents_of(folder)) {
        const Path file = folder / name;
        if (!fs::is_regular_file(fs::symlink_status(file)))
            continue;
        struct stat st{};
        ::lstat(file.c_str(), &st);
        const Path copy = folder / ".renumbering";
        fs::copy_file(file, copy);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, copy.c_str(), times, 0);
        fs::rename(copy, file);
    }
}

// The files a "rename-replaced" child puts other bytes into after their
// dates were read, and those bytes (as many as before): one rewritten in
// place, one replaced by a new file moved over it, both given their
// modification time back.
const char* const REPLACED[] = {"0005_Photo.jpg", "0008_Photo.jpg"};

std::string replaced_content(std::string content)
{
    for (char& c : content)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return content;
}

void replace_files(const Path& folder)
{
    for (const char* name : REPLACED) {
        const Path file = folder / name;
        struct stat st{};
        ::lstat(file.c_str(), &st);
        std::ifstream in(file, std::ios::binary);
        const std::string content = replaced_content(std::string(std::istreambuf_iterator<char>(in), {}));
        in.close();
        const Path written = name == std::string_view(REPLACED[0]) ? file : folder / "replacement";
        write_file(written, content);
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, written.c_str(), times, 0);
        if (written != file)
            fs::rename(written, file);
    }
}

// ---- the child: one rename or undo, its result on standard output

int child_main(const char* mode, const char* folder_text)
{
    const Path folder(folder_text);
    RunResult r;
    if (std::strncmp(mode, "rename", 6) == 0) {
        // "rename" numbers plainly; "rename-original" keeps each name after its
        // number; "rename-replaced" numbers plainly, replacing files once dated.
        const bool original = std::strcmp(mode, "rename-original") == 0;
        Plan plan = build_plan(scanner::list_media(folder), original ? NAME_STYLE_ORIGINAL : NAME_STYLE_PLAIN, {}, {},
                               platform_fs::Sight::keep); // read as a rename reads it
        if (std::strcmp(mode, "rename-replaced") == 0)
            replace_files(folder);
        for (Item& item : plan) // a capture time for every file, so that the run changes its dates
            item.taken = LocalDateTime{2023, 7, 14, 12, 0, 0, 0};
        r = apply_rename_in_place(plan, folder, true);
    } else {
        r = undo_last_run(folder);
    }
    std::printf("processed=%d skipped=%d undo_written=%d\n", r.processed, r.skipped, int(r.undo_written));
    for (const QString& line : problem_texts::lines(r.problems))
        std::printf("problem: %s\n", line.toUtf8().constData());
    return 0;
}

// A child of this very program, its standard output on a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;

    // `placeholder`: the child renames the last-resort way, as on a disk with
    // neither a no-replace rename nor hard links.
    Child(const char* mode, const Path& folder, const std::string& stop, bool placeholder = false)
    {
        std::vector<std::string> env_text;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "SORVANE_TEST_STOP=", 18) != 0 && std::strncmp(*e, "SORVANE_TEST_PLACEHOLDER=", 25) != 0)
                env_text.emplace_back(*e);
        if (!stop.empty())
            env_text.push_back("SORVANE_TEST_STOP=" + stop);
        if (placeholder)
            env_text.push_back("SORVANE_TEST_PLACEHOLDER=1");
        std::vector<char*> envp;
        for (std::string& e : env_text)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = QCoreApplication::applicationFilePath().toStdString();
        std::string folder_arg = folder.native();
        std::string child_flag = "--child";
        std::string mode_arg = mode;
        char* argv[] = {self.data(), child_flag.data(), mode_arg.data(), folder_arg.data(), nullptr};
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
        if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, envp.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_fds[1]);
        out = pipe_fds[0];
    }
    ~Child()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (out >= 0)
            ::close(out);
    }

    // True when the child stopped itself at its point; false when it ended.
    bool stopped()
    {
        int status = 0;
        if (::waitpid(pid, &status, WUNTRACED) != pid)
            return false;
        if (WIFSTOPPED(status))
            return true;
        pid = -1;
        return false;
    }
    void kill_now()
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
    // Lets a stopped child go on to its end; its output.
    QString finish()
    {
        ::kill(pid, SIGCONT);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
        std::string text;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(out, buffer, sizeof buffer)) > 0)
            text.append(buffer, size_t(n));
        return QString::fromStdString(text);
    }
};

// Runs a child to its end (no stop point); its output.
QString run_child(const char* mode, const Path& folder, bool placeholder = false)
{
    Child child(mode, folder, "", placeholder);
    if (child.stopped())
        return QStringLiteral("stopped unexpectedly");
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(child.out, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    return QString::fromStdString(text);
}

// Every file of the fixture is under one of the names its run may give it: the
// folder holds nothing but those files (under any names) and the run's hidden files.
// The files whose modification time is not what it was, "name: before → after".
QString time_changes(const std::map<std::string, std::pair<long, long>>& before,
                     const std::map<std::string, std::pair<long, long>>& after)
{
    QStringList changes;
    for (const auto& [name, time] : after) {
        const auto was = before.find(name);
        if (was == before.end() || was->second != time)
            changes << QStringLiteral("%1: %2.%3 → %4.%5")
                           .arg(QString::fromStdString(name))
                           .arg(was == before.end() ? -1 : was->second.first)
                           .arg(was == before.end() ? 0 : was->second.second)
                           .arg(time.first)
                           .arg(time.second);
    }
    return changes.join(QStringLiteral(", "));
}

bool all_findable(const Path& folder, const Files& fixture)
{
    std::multiset<std::string> expected;
    for (const auto& [name, content] : fixture)
        expected.insert(content);
    std::multiset<std::string> found;
    // The run's own hidden files (the record, the journal, a record still being
    // written) and its empty placeholders are no photos; the check after
    // recovery wants them gone.
    for (const auto& [name, content] : contents_of(folder))
        if (name.rfind(".sorvane-", 0) != 0 && !content.empty())
            found.insert(content);
    return found == expected;
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    void killed_then_recovered_data();
    void killed_then_recovered();
    void full_disk_in_second_pass();
    void read_only_in_second_pass();
    void journal_cannot_be_written_data();
    void journal_cannot_be_written();
    void exact_names_data();
    void exact_names();
    void links_and_races();
    void temporary_names_data();
    void temporary_names();
    void rename_by_placeholder();
    void nothing_to_recover();
    void recovery_leaves_a_replaced_file();
    void killed_on_a_fuse_disk_then_remounted_data();
    void killed_on_a_fuse_disk_then_remounted();
    void run_sequences_data();
    void run_sequences();
    void undo_with_a_locked_file();
    void live_run_is_left_alone();
    void hostile_journals_data();
    void hostile_journals();
    void creation_times_kept_data();
    void creation_times_kept();
};

void TestJournal::killed_then_recovered_data()
{
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<bool>("placeholder");
    QTest::addColumn<bool>("renumber");
    QTest::addColumn<bool>("replace");
    struct Point {
        bool undo;
        const char* name;
        const char* stop;
    };
    // A rename: journal on disk, during the first pass (first, middle, last
    // file), during the second pass, record written but journal not yet gone.
    // An undo after a finished rename, cut at the same kinds of moments.
    const Point points[] = {
        {false, "journal written", "journal-written:1"},   {false, "first staged", "staged:1"},
        {false, "half staged", "staged:6"},                {false, "all staged", "staged:14"},
        {false, "first renamed", "renamed:1"},             {false, "half renamed", "renamed:6"},
        {false, "all renamed", "renamed:14"},              {false, "record part-written", "record-piece:1"},
        {false, "record written", "record-written:1"},     {true, "journal written", "undo-journal-written:1"},
        {true, "first staged", "undo-staged:1"},           {true, "half staged", "undo-staged:7"},
        {true, "first renamed", "undo-renamed:1"},         {true, "half renamed", "undo-renamed:7"},
        {true, "record removed", "undo-record-removed:1"},
    };
    // The same on a disk that moves files by way of an empty placeholder
    // (cut also between making the placeholder and moving onto it: the probe
    // of the journal makes two, then one per move), and on a disk that
    // numbers its files afresh when mounted again.
    for (const bool placeholder : {false, true}) {
        for (const Point& p : points)
            QTest::newRow(qPrintable(QStringLiteral("%1%2: %3").arg(placeholder ? "placeholder, " : "",
                                                                     p.undo ? "undo" : "rename", p.name)))
                << p.undo << p.stop << placeholder << false << false;
    }
    for (const char* stop : {"placeholder:3", "placeholder:9", "placeholder:16", "placeholder:27"})
        QTest::newRow(qPrintable(QStringLiteral("placeholder, rename: cut at %1").arg(stop)))
            << false << stop << true << false << false;
    for (const char* stop : {"placeholder:3", "placeholder:5", "placeholder:20"})
        QTest::newRow(qPrintable(QStringLiteral("placeholder, undo: cut at %1").arg(stop)))
            << true << stop << true << false << false;
    for (const char* stop : {"staged:6", "renamed:6", "record-written:1", "undo-staged:7", "undo-renamed:7"}) {
        const bool undo = QByteArray(stop).startsWith("undo");
        QTest::newRow(qPrintable(QStringLiteral("renumbered: %1").arg(stop))) << undo << stop << false << true << false;
        QTest::newRow(qPrintable(QStringLiteral("renumbered, placeholder: %1").arg(stop)))
            << undo << stop << true << true << false;
    }
    // Files replaced between the reading of their dates and the rename (same
    // size and modification time): the journal knows them as they are now,
    // also where only their bytes can tell them (renumbered).
    for (const char* stop : {"journal-written:1", "staged:6", "renamed:6"}) {
        QTest::newRow(qPrintable(QStringLiteral("replaced after dating: %1").arg(stop)))
            << false << stop << false << false << true;
        QTest::newRow(qPrintable(QStringLiteral("replaced after dating, renumbered: %1").arg(stop)))
            << false << stop << false << true << true;
    }
}

void TestJournal::killed_then_recovered()
{
    QFETCH(bool, undo);
    QFETCH(QString, stop);
    QFETCH(bool, placeholder);
    QFETCH(bool, renumber);
    QFETCH(bool, replace);
    ShmScratch scratch;
    const Path folder = scratch.path;
    Files fixture = make_fixture(folder, true);
    const auto times = times_of(folder);
    if (undo)
        QVERIFY(run_child("rename", folder, placeholder).startsWith("processed=14 skipped=0 undo_written=1"));
    if (replace)
        for (const char* name : REPLACED)
            fixture[name] = replaced_content(fixture[name]);

    Child child(undo ? "undo" : replace ? "rename-replaced" : "rename", folder, stop.toStdString(), placeholder);
    QVERIFY2(child.stopped(), "the child ended before its stop point");
    child.kill_now();
    if (renumber)
        renumber_files(folder);

    QVERIFY(has_interrupted_run(folder));
    QVERIFY2(all_findable(folder, fixture), qPrintable(listing(contents_of(folder))));
    const scanner::FolderReport report = scanner::inspect(folder);
    QCOMPARE(report.interrupted_folders, std::vector<Path>{folder});
    for (const Path& p : report.top_level_files()) // a temporary name is never a photo to rename
        QVERIFY2(!journal::is_temporary_name(paths::name(p)), qPrintable(paths::name(p)));
    // no new run and no undo while the journal is there
    QCOMPARE(apply_rename_in_place({}, folder, false).problems.size(), 1);
    QCOMPARE(undo_last_run(folder).processed, 0);

    const RunResult r = recover(folder);
    QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
    QCOMPARE(r.skipped, 0);
    QVERIFY(!has_interrupted_run(folder));
    if (undo && stop == "placeholder:3") {
        // cut while its journal took its place: the undo had not begun, and can be done now
        QVERIFY(has_undo(folder));
        QCOMPARE(undo_last_run(folder).processed, 14);
    }
    // every name back byte for byte, every file's bytes intact; the record
    // the cut-off run wrote (or the undo was putting back) is gone with it
    QCOMPARE(listing(contents_of(folder)), listing(fixture));
    QVERIFY(contents_of(folder) == fixture);
    // and every file's modification time from before the run
    QVERIFY(times_of(folder) == times);
}

void TestJournal::full_disk_in_second_pass()
{
    SmallFileSystem small("size=256k");
    if (!small.mounted())
        QSKIP(qPrintable(small.reason()));
    const Path folder = small.path();
    const Files fixture = make_fixture(folder);

    Child child("rename", folder, "renamed:3");
    QVERIFY(child.stopped());
    { // the disk fills up while the child is stopped
        std::ofstream filler(folder / "filler.bin", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    const QString out = child.finish();
    fs::remove(folder / "filler.bin");
    // The run ends honestly: no record, no Undo, and it says why; the journal stays.
    QVERIFY2(out.contains("undo_written=0"), qPrintable(out));
    QVERIFY2(out.contains(": the undo record could not be written (No space left on device)"), qPrintable(out));
    QVERIFY(has_interrupted_run(folder));
    QVERIFY(!has_undo(folder));
    QVERIFY(all_findable(folder, fixture));

    const RunResult r = recover(folder);
    QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
    QVERIFY(contents_of(folder) == fixture);
}

void TestJournal::read_only_in_second_pass()
{
    SmallFileSystem small("size=1m");
    if (!small.mounted())
        QSKIP(qPrintable(small.reason()));
    const Path folder = small.path();
    const Files fixture = make_fixture(folder);

    Child child("rename", folder, "renamed:3");
    QVERIFY(child.stopped());
    QVERIFY(small.make_read_only());
    const QString out = child.finish();
    QVERIFY2(out.contains("processed=3 skipped=9 undo_written=0"), qPrintable(out));
    // A file that could take neither name is reported under the one it has now.
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.filter(QRegularExpression("^problem: __sorvane_[0-9a-f]{8}_00(0[4-9]|1[0-2])\\.jpg: "
                                             "Read-only file system$"))
                 .size(),
             9);
    QVERIFY(has_interrupted_run(folder));
    QVERIFY(all_findable(folder, fixture));

    QVERIFY(small.make_writable());
    const RunResult r = recover(folder);
    QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
    QCOMPARE(r.processed, 12);
    QVERIFY(contents_of(folder) == fixture);
}

void TestJournal::journal_cannot_be_written_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("disk full") << "full" << "No space left on device";
    QTest::newRow("a folder has the journal's name") << "folder" << "File exists";
}

// The run stops before any file is touched, with one line that says why.
void TestJournal::journal_cannot_be_written()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    SmallFileSystem small("size=64k");
    if (!small.mounted())
        QSKIP(qPrintable(small.reason()));
    const Path folder = small.path() / "Trip";
    fs::create_directory(folder);
    Files fixture;
    for (const char* name : {"a.jpg", "b.jpg"})
        write_file(folder / name, fixture[name] = name);
    write_file(folder / ".sorvane-undo.json", fixture[".sorvane-undo.json"] = "{\"files\": []}");
    if (fault == "folder") {
        fs::create_directory(folder / ".sorvane-journal.json");
        fixture[".sorvane-journal.json"] = "<not a file>";
    } else {
        std::ofstream filler(small.path() / "filler.bin", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    const RunResult r = apply_rename_in_place(build_plan(scanner::list_media(folder), NAME_STYLE_PLAIN), folder, false);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"Trip: " + reason});
    QCOMPARE(r.processed, 0);
    QCOMPARE(r.skipped, 2);
    QVERIFY(!r.undo_written);
    QVERIFY(contents_of(folder) == fixture);
}

void TestJournal::exact_names_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.jpg") << QStringLiteral(u"café.jpg");
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.jpg") << QStringLiteral("caf<e9>.jpg");
    QTest::newRow("another Latin-1 byte") << QByteArray("caf\xe8.jpg") << QStringLiteral("caf<e8>.jpg");
    QTest::newRow("0xFF") << QByteArray("\xff.jpg") << QStringLiteral("<ff>.jpg");
    QTest::newRow("cut-off sequence") << QByteArray("a\xe2\x82.jpg") << QStringLiteral("a<e2><82>.jpg");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf.jpg") << QStringLiteral("<c0><af>.jpg");
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80.jpg") << QStringLiteral("<ed><a0><80>.jpg");
    QTest::newRow("emoji") << QByteArray("\xf0\x9f\x98\x80.jpg") << QStringLiteral(u"😀.jpg");
}

// Names come back byte for byte, through the record's \udcXY escapes.
void TestJournal::exact_names()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    // "<XY>" in a row stands for the lone surrogate U+DCXY
    for (qsizetype at = text.indexOf('<'); at >= 0; at = text.indexOf('<'))
        text.replace(at, 4, QChar(char16_t(0xDC00 + text.mid(at + 1, 2).toInt(nullptr, 16))));
    const std::string bytes = name.toStdString();
    QCOMPARE(paths::exact_text(bytes), text);
    QCOMPARE(paths::from_exact_text(text), bytes);

    Scratch scratch;
    const Path folder = scratch.path;
    const Files fixture{{bytes, "the photo"}, {"caf\xe9\xe9.jpg", "a neighbour"}, {"caf\xe8\xe8.jpg", "another"}};
    for (const auto& [n, content] : fixture)
        write_file(folder / n, content);
    const RunResult r = apply_rename_in_place(build_plan(scanner::list_media(folder), NAME_STYLE_ORIGINAL), folder, false);
    QCOMPARE(r.processed, 3);
    std::ifstream in(folder / ".sorvane-undo.json", std::ios::binary);
    const std::string record(std::istreambuf_iterator<char>(in), {});
    if (text.contains(QChar(0xdce9)))
        QVERIFY2(record.find("\"old\": \"caf\\udce9.jpg\"") != std::string::npos, record.c_str());
    QCOMPARE(undo_last_run(folder).processed, 3);
    QCOMPARE(listing(contents_of(folder)), listing(fixture));
}

void TestJournal::links_and_races()
{
    Scratch scratch;
    const Path top = scratch.path;
    const Path folder = top / "Trip";
    fs::create_directory(folder);
    write_file(top / "outside.jpg", "outside");
    fs::create_symlink(top / "outside.jpg", folder / "link.jpg");
    write_file(folder / "was a photo.jpg", "x");
    write_file(folder / "IMG_1.jpg", "one");
    scanner::FolderReport report = scanner::inspect(folder);
    QCOMPARE(report.top_level_count(), 3);
    Plan plan = build_plan(report.top_level_files(), NAME_STYLE_ORIGINAL);
    for (Item& item : plan) // a capture time to set on every renamed file
        item.taken = LocalDateTime{2023, 7, 14, 12, 0, 0, 0};
    // between inspection and the run the photo becomes a folder
    fs::remove(folder / "was a photo.jpg");
    fs::create_directory(folder / "was a photo.jpg");
    struct stat before{};
    ::stat((top / "outside.jpg").c_str(), &before);

    const RunResult r = apply_rename_in_place(plan, folder, true);
    QCOMPARE(r.processed, 2);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"was a photo.jpg: Is a directory"});
    QVERIFY(fs::is_directory(folder / "was a photo.jpg"));
    QVERIFY(fs::is_regular_file(folder / "0001_IMG_1.jpg"));
    // the link was renamed; the file outside the folder kept its dates
    QVERIFY(fs::is_symlink(folder / "0002_link.jpg"));
    struct stat after{};
    ::stat((top / "outside.jpg").c_str(), &after);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(undo_last_run(folder).processed, 2);
    QVERIFY(fs::is_symlink(folder / "link.jpg"));
}

void TestJournal::temporary_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporary");
    QTest::newRow("rename's") << "__sorvane_0123abcd_0007.JPG" << true;
    QTest::newRow("rename's, five digits") << "__sorvane_0123abcd_10000.heic" << true;
    QTest::newRow("rename's, no extension") << "__sorvane_0123abcd_0007" << true;
    QTest::newRow("undo's") << "__sorvaneundo_0123abcd_0000" << true;
    QTest::newRow("undo's with an extension") << "__sorvaneundo_0123abcd_0000.jpg" << false;
    QTest::newRow("three digits") << "__sorvane_0123abcd_007.jpg" << false;
    QTest::newRow("capital hexadecimal") << "__sorvane_0123ABCD_0007.jpg" << false;
    QTest::newRow("short token") << "__sorvane_0123abc_0007.jpg" << false;
    QTest::newRow("a user's name") << "__sorvane_party.jpg" << false;
    QTest::newRow("trailing dot") << "__sorvane_0123abcd_0007." << false;
}

// Files under the program's temporary names are never photos to rename.
void TestJournal::temporary_names()
{
    QFETCH(QString, name);
    QFETCH(bool, temporary);
    QCOMPARE(journal::is_temporary_name(name), temporary);
    Scratch scratch;
    const Path folder = scratch.path;
    write_file(folder / paths::from_qstring(name), "x");
    const bool listed = !scanner::list_media(folder).empty();
    QCOMPARE(listed, !temporary && scanner::_is_media(paths::from_qstring(name)));
}

// The last resort where a file system has neither a no-replace rename nor hard links.
void TestJournal::rename_by_placeholder()
{
    Scratch scratch;
    const Path folder = scratch.path;
    write_file(folder / "a.jpg", "a");
    write_file(folder / "b.jpg", "b");
    QCOMPARE(platform_fs::rename_by_placeholder(folder / "a.jpg", folder / "b.jpg"), EEXIST);
    QCOMPARE(platform_fs::rename_by_placeholder(folder / "gone.jpg", folder / "c.jpg"), ENOENT);
    QCOMPARE(listing(contents_of(folder)), QStringLiteral("a.jpg=a, b.jpg=b")); // no placeholder left
    QCOMPARE(platform_fs::rename_by_placeholder(folder / "a.jpg", folder / "c.jpg"), 0);
    QCOMPARE(listing(contents_of(folder)), QStringLiteral("b.jpg=b, c.jpg=a"));
}

void TestJournal::nothing_to_recover()
{
    Scratch scratch;
    const Path folder = scratch.path;
    const Files fixture = make_fixture(folder);
    const RunResult r = recover(folder);
    QCOMPARE(r.processed, 0);
    QVERIFY(r.problems.isEmpty());
    QVERIFY(contents_of(folder) == fixture);
}

// A file found under a new name is moved only when it is the very file the
// journal lists (same inode); one put there since is left alone, and said so.
void TestJournal::recovery_leaves_a_replaced_file()
{
    Scratch scratch;
    const Path folder = scratch.path;
    write_file(folder / "a.jpg", "a");
    write_file(folder / "b.jpg", "b");
    Child child("rename", folder, "renamed:2");
    QVERIFY(child.stopped());
    child.kill_now();
    write_file(folder / "x", "someone else's"); // made first, so that it cannot reuse the inode
    fs::rename(folder / "x", folder / "0001_Photo.jpg");

    // Nothing is decided by deleting evidence: the journal stays until the
    // user has moved the stranger away.
    RunResult r = recover(folder);
    QCOMPARE(r.processed, 1);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"0001_Photo.jpg: not the file that had this name when the run was cut off; left as it is, with "
                                  "the record of the run. Move it out of the folder, then put the names back again"});
    QCOMPARE(listing(contents_of(folder)), QStringLiteral(".sorvane-journal.json={\n \"journal\", "
                                                          "0001_Photo.jpg=someone else, b.jpg=b"));
    QVERIFY(has_interrupted_run(folder));
    fs::rename(folder / "0001_Photo.jpg", scratch.path.parent_path() / ("moved-away-" + std::to_string(::getpid())));
    r = recover(folder);
    QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
    QCOMPARE(listing(contents_of(folder)), QStringLiteral("b.jpg=b"));
    fs::remove(scratch.path.parent_path() / ("moved-away-" + std::to_string(::getpid())));
    QVERIFY(!has_interrupted_run(folder));
}

void TestJournal::killed_on_a_fuse_disk_then_remounted_data()
{
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QString>("stop");
    // exFAT and FAT32 have neither a no-replace rename nor hard links: every
    // move goes by way of a placeholder (two for the journal's probe, one to
    // put it in place, then one per move).
    for (const char* disk : {"exFAT", "FAT32"}) {
        for (const char* stop : {"journal-written:1", "placeholder:3", "placeholder:9", "staged:12", "placeholder:20",
                                 "renamed:12", "record-written:1"})
            QTest::newRow(qPrintable(QStringLiteral("%1, rename: %2").arg(disk, stop))) << disk << false << stop;
        for (const char* stop : {"placeholder:5", "undo-staged:7", "placeholder:20", "undo-renamed:7"})
            QTest::newRow(qPrintable(QStringLiteral("%1, undo: %2").arg(disk, stop))) << disk << true << stop;
    }
    // ntfs-3g has hard links but no no-replace rename: every move is a link and an unlink.
    for (const char* stop : {"journal-written:1", "staged:5", "staged:12", "renamed:6", "record-written:1"})
        QTest::newRow(qPrintable(QStringLiteral("NTFS, rename: %1").arg(stop))) << "NTFS" << false << stop;
    for (const char* stop : {"undo-staged:7", "undo-renamed:7"})
        QTest::newRow(qPrintable(QStringLiteral("NTFS, undo: %1").arg(stop))) << "NTFS" << true << stop;
}

void TestJournal::killed_on_a_fuse_disk_then_remounted()
{
    QFETCH(QString, disk);
    QFETCH(bool, undo);
    QFETCH(QString, stop);
    // fusefat reads a FAT time with the local zone's offset and writes one
    // without it: in UTC, where the two agree, times can be compared.
    const QByteArray zone = qgetenv("TZ");
    const auto restore_zone = qScopeGuard([&zone] {
        qputenv("TZ", zone);
        ::tzset();
    });
    if (disk == QLatin1String("FAT32")) {
        qputenv("TZ", "UTC");
        ::tzset();
    }
    FuseDisk fuse_disk(disk);
    if (!fuse_disk.mounted())
        QSKIP(qPrintable(fuse_disk.reason()));
    const Path folder = fuse_disk.path();
    const Files fixture = make_fixture(folder, false, true, disk == QLatin1String("FAT32"));
    const auto times = times_of(folder);
    if (undo)
        QVERIFY(run_child("rename", folder).startsWith("processed=12 skipped=0 undo_written=1"));

    Child child(undo ? "undo" : "rename", folder, stop.toStdString());
    QVERIFY2(child.stopped(), "the child ended before its stop point");
    child.kill_now();
    QVERIFY(fuse_disk.remount());

    QVERIFY(has_interrupted_run(folder));
    QVERIFY2(all_findable(folder, fixture), qPrintable(listing(contents_of(folder))));
    const RunResult r = recover(folder);
    QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
    QVERIFY(!has_interrupted_run(folder));
    QVERIFY(fuse_disk.remount()); // what recovery did is on the disk
    QCOMPARE(listing(contents_of(folder)), listing(fixture));
    QVERIFY(contents_of(folder) == fixture);
    QVERIFY2(times_of(folder) == times, qPrintable(time_changes(times, times_of(folder))));
}

void TestJournal::run_sequences_data()
{
    QTest::addColumn<QString>("first_style");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("stop");
    QTest::newRow("same style twice") << "rename" << "rename" << "";
    QTest::newRow("original style, then plain") << "rename-original" << "rename" << "";
    for (const char* stop : {"journal-written:1", "staged:6", "renamed:6", "record-piece:1", "record-pushed:1",
                             "record-written:1"})
        QTest::newRow(qPrintable(QStringLiteral("second run cut at %1").arg(stop)))
            << "rename-original" << "rename" << stop;
}

// Two runs, the second perhaps cut off and recovered: the folder is then as
// the first run left it, its record byte for byte; Undo gives back the names
// from before the first run, and a further Undo finds nothing.
void TestJournal::run_sequences()
{
    QFETCH(QString, first_style);
    QFETCH(QString, second);
    QFETCH(QString, stop);
    ShmScratch scratch;
    const Path folder = scratch.path;
    const Files fixture = make_fixture(folder);
    const auto times = times_of(folder);
    QVERIFY(run_child(first_style.toLatin1().constData(), folder).startsWith("processed=12 skipped=0 undo_written=1"));
    const Files first = contents_of(folder);

    if (stop.isEmpty()) {
        const QString out = run_child(second.toLatin1().constData(), folder);
        QVERIFY2(out.startsWith("processed=12 skipped=0"), qPrintable(out));
        if (second == first_style) // nothing to rename: nothing recorded
            QCOMPARE(listing(contents_of(folder)), listing(first));
        else
            QCOMPARE(undo_last_run(folder).processed, 12);
    } else {
        Child child(second.toLatin1().constData(), folder, stop.toStdString());
        QVERIFY(child.stopped());
        child.kill_now();
        const RunResult r = recover(folder);
        QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
    }
    QCOMPARE(listing(contents_of(folder)), listing(first));
    QVERIFY(contents_of(folder) == first);

    QCOMPARE(undo_last_run(folder).processed, 12);
    QVERIFY(contents_of(folder) == fixture);
    QVERIFY(times_of(folder) == times);
    QCOMPARE(problem_texts::lines(undo_last_run(folder).problems), QStringList{"There is no record of a change in this folder."});
}

// A file that cannot be renamed (immutable here, open in a viewer on Windows)
// stays in the record, so that Undo can be tried again.
void TestJournal::undo_with_a_locked_file()
{
    Scratch scratch;
    const Path folder = scratch.path;
    const Files fixture = make_fixture(folder);
    QVERIFY(run_child("rename-original", folder).startsWith("processed=12"));
    const std::string held = "0003_0002_Photo.jpg";
    QVERIFY2(fs::exists(folder / held), qPrintable(listing(contents_of(folder))));
    {
        Immutable lock(folder / held);
        if (!lock.ok())
            QSKIP("chattr +i is not available here");
        const RunResult u = undo_last_run(folder);
        QCOMPARE(u.processed, 11);
        QCOMPARE(u.skipped, 1);
        QCOMPARE(u.problems.size(), 1);
        QVERIFY2(problem_texts::line(u.problems[0]).startsWith("Could not rename \"" + paths::to_qstring(folder / held) + "\" to \""),
                 qPrintable(problem_texts::line(u.problems[0])));
        QVERIFY(has_undo(folder));
        QVERIFY(fs::exists(folder / held));
    }
    const RunResult again = undo_last_run(folder);
    QCOMPARE(again.processed, 1);
    QVERIFY(again.problems.isEmpty());
    QVERIFY(contents_of(folder) == fixture);
    QVERIFY(!has_undo(folder));
}

// A run that is still going holds its folder: recovery and a second run are
// told so and touch nothing; once it is gone, recovery finishes its work.
void TestJournal::live_run_is_left_alone()
{
    Scratch scratch;
    const Path folder = scratch.path;
    const Files fixture = make_fixture(folder);
    Child child("rename", folder, "renamed:3");
    QVERIFY(child.stopped());
    const Files during = contents_of(folder);
    const QString busy = paths::name(folder) + ": another Sorvane is renaming this folder right now";
    QCOMPARE(problem_texts::lines(recover(folder).problems), QStringList{busy});
    QCOMPARE(problem_texts::lines(undo_last_run(folder).problems), QStringList{busy});
    const RunResult second = apply_rename_in_place(build_plan(scanner::list_media(folder), NAME_STYLE_PLAIN), folder, false);
    QCOMPARE(problem_texts::lines(second.problems), QStringList{busy});
    QVERIFY(contents_of(folder) == during);

    child.kill_now();
    const RunResult r = recover(folder);
    QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
    QVERIFY(contents_of(folder) == fixture);
}

void TestJournal::hostile_journals_data()
{
    QTest::addColumn<QByteArray>("files");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected"); // the reason, or empty when recovery may simply end
    const QByteArray ok_temp = "\"temp\": \"__sorvane_0123abcd_0001.JPG\"";
    QTest::newRow("no inode") << "{\"old\": \"deleted-by-me.jpg\", " + ok_temp + ", \"new\": \"IMG_0001.JPG\"}"
                              << "rename" << "an entry without its inode";
    QTest::newRow("the wrong kind")
        << "{\"old\": \"deleted-by-me.jpg\", " + ok_temp + ", \"new\": \"IMG_0001.JPG\", \"ino\": \"@INO@\"}"
        << "undo" << "an entry whose temporary name is not of this undo";
    QTest::newRow("an entry naming the record")
        << "{\"old\": \"IMG_0001.JPG\", " + ok_temp + ", \"new\": \".sorvane-undo.json\", \"ino\": \"1\"}"
        << "rename" << "an entry naming the program's own file .sorvane-undo.json";
    QTest::newRow("an entry naming the journal")
        << "{\"old\": \".sorvane-journal.json\", " + ok_temp + ", \"new\": \"IMG_0001.JPG\", \"ino\": \"1\"}"
        << "rename" << "an entry naming the program's own file .sorvane-journal.json";
    QTest::newRow("a temporary name as the name before")
        << "{\"old\": \"__sorvane_0123abcd_0002.JPG\", " + ok_temp + ", \"new\": \"IMG_0001.JPG\", \"ino\": \"1\"}"
        << "rename" << "an entry whose name before is a temporary name";
    QTest::newRow("two entries with one name")
        << "{\"old\": \"a.jpg\", " + ok_temp + ", \"new\": \"IMG_0001.JPG\", \"ino\": \"1\"}, "
           "{\"old\": \"a.jpg\", \"temp\": \"__sorvane_0123abcd_0002.JPG\", \"new\": \"b.jpg\", \"ino\": \"2\"}"
        << "rename" << "two entries with one name";
    QTest::newRow("an identity that is not the file's")
        << "{\"old\": \"deleted-by-me.jpg\", " + ok_temp + ", \"new\": \"IMG_0001.JPG\", \"ino\": \"@INO@\", "
           "\"size\": 5, \"head\": \"00000000000000000000000000000000\", \"mtime\": 1.0}"
        << "rename" << "not the file";
    QTest::newRow("an empty list") << QByteArray() << "undo" << "";
}

// A journal placed by hand or damaged: nothing moves and the record stays.
// One that does not hold together is kept and said so.
void TestJournal::hostile_journals()
{
    QFETCH(QByteArray, files);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    Scratch scratch;
    const Path folder = scratch.path;
    write_file(folder / "IMG_0001.JPG", "the photo");
    write_file(folder / "b.jpg", "another");
    write_file(folder / ".sorvane-undo.json",
               "{\"files\": [{\"new\": \"IMG_0001.JPG\", \"old\": \"x.jpg\", \"mtime\": 0.0}]}");
    struct stat st{};
    ::lstat((folder / "IMG_0001.JPG").c_str(), &st);
    files.replace("@INO@", QByteArray::number(qulonglong(st.st_ino)));
    const QByteArray journal = "{\"journal\": \"" + kind.toLatin1() + "\", \"token\": \"0123abcd\", \"files\": ["
        + files + "]}";
    write_file(folder / ".sorvane-journal.json", journal.toStdString());
    const Files before = contents_of(folder);

    const RunResult r = recover(folder);
    QCOMPARE(r.processed, 0);
    if (expected.isEmpty()) {
        QVERIFY2(r.problems.isEmpty(), qPrintable(problem_texts::lines(r.problems).join('\n')));
        Files after = before;
        after.erase(".sorvane-journal.json");
        QVERIFY(contents_of(folder) == after); // the journal that lists nothing goes, the record stays
        return;
    }
    QCOMPARE(r.problems.size(), 1);
    QVERIFY2(problem_texts::line(r.problems[0]).contains(expected), qPrintable(problem_texts::line(r.problems[0])));
    QVERIFY(contents_of(folder) == before);
    QVERIFY(has_interrupted_run(folder));
}

void TestJournal::creation_times_kept_data()
{
    QTest::addColumn<double>("created"); // 0: a system whose creation times cannot be set again
    QTest::newRow("a creation time") << 1689331200.25;
    QTest::newRow("before 1970") << -86400.5;
    QTest::newRow("none") << 0.0;
}

// Written where the system keeps creation times (Windows, macOS), read back
// exactly; a journal without them (Linux, or one from before they were kept)
// reads as none and holds together.
void TestJournal::creation_times_kept()
{
    QFETCH(double, created);
    Scratch scratch;
    write_file(scratch.path / "IMG_0001.JPG", "the photo");
    journal::Identity id;
    QCOMPARE(journal::identify(scratch.path / "IMG_0001.JPG", id), 0);
    QCOMPARE(id.created, 0.0); // Linux keeps a birth time, but it cannot be set
    journal::Writer writer(scratch.path, journal::Kind::rename, QStringLiteral("0123abcd"));
    QCOMPARE(writer.begin(), 0);
    QCOMPARE(writer.add(QStringLiteral("IMG_0001.JPG"), QStringLiteral("__sorvane_0123abcd_0001.JPG"),
                        QStringLiteral("0001_IMG_0001.JPG"), id, 1689401877.413259, created),
             0);
    QCOMPARE(writer.commit(), 0);
    const std::string text = contents_of(scratch.path).at(".sorvane-journal.json");
    QCOMPARE(text.find("\"created\"") != std::string::npos, created != 0.0);

    const std::optional<journal::Contents> contents = journal::read(scratch.path);
    QVERIFY(contents);
    QCOMPARE(contents->fault.what, problems::JournalFault::What::none);
    QCOMPARE(contents->entries.size(), size_t(1));
    QCOMPARE(contents->entries[0].mtime, 1689401877.413259);
    QCOMPARE(contents->entries[0].created, created);
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return child_main(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    TestJournal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journal.moc"
