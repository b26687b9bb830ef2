// SPDX-License-Identifier: GPL-3.0-or-later
// Reading capture times on several threads: the same plan whatever the number
// of threads or the reading order, progress exactly once per file on the
// caller's thread, and files that vanish or cannot be opened while others are
// being read ending as "nothing found".

#include "capture_reader.h"
#include "disk_hints.h"
#include "file_head.h"
#include "journal.h"
#include "open_ahead.h"
#include "organizer.h"
#include "scanner.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <mutex>
#include <numeric>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>

#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using organizer::Item;

namespace {

const Path CAMERA = Path(SORVANE_TESTDATA) / "camera";

Path temp_path(const QTemporaryDir& dir)
{
    return Path(dir.path().toStdString());
}

std::string read_all_bytes(const Path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const Path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

#ifdef __linux__
// Writes the file back to the disk, then asks the system to drop its pages
// (which only a file written back may lose); false when either fails.
bool drop_from_memory(const Path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool dropped = ::fsync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
    ::close(fd);
    return dropped;
}
#endif

// A folder that exercises the plan's ties and every source of a date: copies
// of the camera photos under names that differ only in case (same time, so
// the list order decides), dates in names, undated files, a damaged photo and
// an empty one, in a list order that is neither sorted nor reversed.
std::vector<Path> build_folder(const Path& folder)
{
    std::vector<std::string> photos;
    for (const Path& file : scanner::list_media(CAMERA))
        if (file.extension() == ".jpg")
            photos.push_back(read_all_bytes(file));
    std::vector<Path> files;
    for (int i = 0; i < 240; ++i) {
        const std::string& photo = photos[std::size_t(i) % photos.size()];
        const std::string name = (i % 3 == 0 ? "IMG_" : i % 3 == 1 ? "img_" : "Img_") + std::to_string(i % 40);
        const Path sub = folder / std::to_string(i / 40); // case twins never share a folder
        fs::create_directories(sub);
        files.push_back(sub / (name + ".jpg"));
        write_file(files.back(), photo);
    }
    const std::pair<const char*, std::string> others[] = {
        {"IMG_20230714_153012.jpg", "not a photo"},
        {"VID-20230714-WA0003.mp4", ""},
        {"notes.txt", "x"},
        {"Beach.JPG", photos[0].substr(0, 40)}, // cut short
        {"empty.jpeg", ""},
        {"clip.mov", "\0\0\0\x08wide"},
    };
    for (const auto& [name, bytes] : others) {
        files.push_back(folder / name);
        write_file(files.back(), bytes);
    }
    // Neither sorted nor reversed: every seventh from the start, round again.
    std::vector<Path> mixed;
    for (std::size_t start = 0; start < 7; ++start)
        for (std::size_t i = start; i < files.size(); i += 7)
            mixed.push_back(files[i]);
    return mixed;
}

// Everything a plan holds, one line per item, so that two plans compare byte for byte.
QByteArray plan_bytes(const std::vector<Item>& plan)
{
    QByteArray out;
    for (const Item& item : plan)
        out += QByteArray::fromStdString(item.source.string()) + '\t'
               + (item.taken ? item.taken->to_string().toUtf8() : QByteArray("-")) + '\t'
               + item.source_of_date.toUtf8() + '\t' + item.new_name.toUtf8() + '\t'
               + QByteArray::number(item.number) + '\n';
    return out;
}

// The plan as one file after another on this thread gives it.
std::vector<Item> one_by_one_plan(const std::vector<Path>& files, const QString& style)
{
    std::vector<Item> items;
    for (const Path& file : files) {
        auto [taken, label] = photo_dates::capture_time(file);
        items.push_back(Item{file, taken, label, QString(), 0, {}, false, {}, {}});
    }
    std::vector<Item> sorted = organizer::group_shots(organizer::sort_items(items));
    return organizer::assign_names(sorted, style, 1);
}

struct ThreadsReset {
    ~ThreadsReset() { capture_reader::set_threads(0); }
};

} // namespace

class TestCaptureReader : public QObject {
    Q_OBJECT
private slots:
    void same_plan_whatever_the_threads_data();
    void same_plan_whatever_the_threads();
    void strategies_data();
    void strategies();
    void unreadable_files_find_nothing();
    void vanishing_files_find_nothing();
    void inode_order_is_a_permutation();
    void head_in_memory_data();
    void head_in_memory();
    void strategy_for_files_in_memory_data();
    void strategy_for_files_in_memory();
    void lent_descriptor_is_read_once();
    void open_ahead_takes_each_file_once_data();
    void open_ahead_takes_each_file_once();
    void sightings_only_where_asked_data();
    void sightings_only_where_asked();
};

void TestCaptureReader::same_plan_whatever_the_threads_data()
{
    QTest::addColumn<bool>("camera");
    QTest::addColumn<int>("threads");
    for (const int threads : {1, 2, 8}) {
        QTest::addRow("camera files, %d threads", threads) << true << threads;
        QTest::addRow("built folder, %d threads", threads) << false << threads;
    }
}

void TestCaptureReader::same_plan_whatever_the_threads()
{
    QFETCH(bool, camera);
    QFETCH(int, threads);
    QTemporaryDir dir;
    const std::vector<Path> files = camera ? scanner::list_media(CAMERA) : build_folder(temp_path(dir));
    QVERIFY(files.size() > 20);
    const QByteArray expected = plan_bytes(one_by_one_plan(files, organizer::NAME_STYLE_DATE_ORIGINAL));
    QVERIFY(expected.contains("\tcamera\t") && expected.contains("\tunknown\t"));
    QVERIFY(expected.contains(camera ? "\tvideo\t" : "\tfilename\t"));

    const ThreadsReset reset;
    capture_reader::set_threads(threads);
    std::vector<int> seen;
    const auto caller = std::this_thread::get_id();
    bool elsewhere = false;
    const organizer::Plan plan = organizer::build_plan(files, organizer::NAME_STYLE_DATE_ORIGINAL, [&](int n) {
        seen.push_back(n);
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
    });
    QCOMPARE(plan_bytes(plan), expected);
    std::vector<int> once(files.size());
    std::iota(once.begin(), once.end(), 1);
    QCOMPARE(seen, once);
    QVERIFY(!elsewhere);
}

void TestCaptureReader::strategies_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("prefetch");
    QTest::addColumn<bool>("disk_order");
    QTest::newRow("16 readers in list order") << 16 << 0 << false;
    QTest::newRow("2 readers in disk order, read-ahead 8") << 2 << 8 << true;
    QTest::newRow("more readers than files, read-ahead 1000") << 64 << 1000 << true;
    QTest::newRow("1 reader, read-ahead 3") << 1 << 3 << false;
    QTest::newRow("1 reader in disk order") << 1 << 0 << true;
    QTest::newRow("8 readers in disk order") << 8 << 0 << true;
}

// Whatever the order of reading, each result lands at its own file's position.
void TestCaptureReader::strategies()
{
    QFETCH(int, threads);
    QFETCH(int, prefetch);
    QFETCH(bool, disk_order);
    QTemporaryDir dir;
    const std::vector<Path> files = build_folder(temp_path(dir));
    std::vector<std::pair<photo_dates::MaybeTime, QString>> expected;
    for (const Path& file : files)
        expected.push_back(photo_dates::capture_time(file));

    std::vector<std::pair<photo_dates::MaybeTime, QString>> got(files.size());
    std::vector<int> stored(files.size(), 0);
    std::vector<int> seen;
    capture_reader::read_all(
        files,
        [&](std::size_t i, const photo_dates::Capture& read) {
            got[i] = {read.taken, read.label};
            ++stored[i];
        },
        [&](int n) { seen.push_back(n); },
        capture_reader::Strategy{threads, std::size_t(prefetch), disk_order});
    QVERIFY(got == expected);
    QVERIFY(std::all_of(stored.begin(), stored.end(), [](int n) { return n == 1; }));
    QCOMPARE(int(seen.size()), int(files.size()));
    for (std::size_t i = 0; i < seen.size(); ++i)
        QCOMPARE(seen[i], int(i) + 1);
}

// Files that cannot be opened, among readable ones read at the same time:
// missing, a dangling link, a folder named like a photo, a path through a file.
void TestCaptureReader::unreadable_files_find_nothing()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir);
    std::vector<Path> files = build_folder(root / "ok");
    const std::vector<Path> bad = {root / "missing.jpg", root / "dangling.jpg", root / "folder.jpg",
                                   root / "ok" / "notes.txt" / "inside.jpg", root / "IMG_20230714_153012.heic"};
    fs::create_symlink(root / "nowhere.jpg", root / "dangling.jpg");
    fs::create_directory(root / "folder.jpg");
    for (std::size_t i = 0; i < bad.size(); ++i)
        files.insert(files.begin() + std::ptrdiff_t(i * 37 % files.size()), bad[i]);

    const ThreadsReset reset;
    capture_reader::set_threads(8);
    int calls = 0;
    const std::vector<Item> items = organizer::read_dates(files, [&](int) { ++calls; });
    QCOMPARE(calls, int(files.size()));
    QCOMPARE(items.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        QCOMPARE(items[i].source, files[i]);
        const auto [taken, label] = photo_dates::capture_time(files[i]);
        QCOMPARE(items[i].taken, taken);
        QCOMPARE(items[i].source_of_date, label);
    }
    for (const Item& item : items) {
        if (std::find(bad.begin(), bad.end(), item.source) == bad.end())
            continue;
        // Nothing from the contents: the name's date, or none at all.
        const bool dated_name = item.source.filename() == "IMG_20230714_153012.heic";
        QCOMPARE(item.source_of_date, dated_name ? QStringLiteral("filename") : QStringLiteral("unknown"));
    }
}

// Files removed while the list is being read: the first result to arrive
// removes every second file of the list while the other readers wait, so the
// files past those already in hand are surely read after they went. Those
// end as "nothing found" (their name's date or none); each is counted once.
void TestCaptureReader::vanishing_files_find_nothing()
{
    QTemporaryDir dir;
    const std::vector<Path> files = build_folder(temp_path(dir));
    std::vector<std::pair<photo_dates::MaybeTime, QString>> before;
    for (const Path& file : files)
        before.push_back(photo_dates::capture_time(file));

    constexpr int READERS = 8;
    std::mutex mutex;
    bool removed = false;
    std::vector<std::pair<photo_dates::MaybeTime, QString>> got(files.size());
    int calls = 0;
    capture_reader::read_all(
        files,
        [&](std::size_t i, const photo_dates::Capture& read) {
            const std::lock_guard lock(mutex); // held while removing: no reader takes a new file
            if (!removed) {
                for (std::size_t k = 0; k < files.size(); k += 2)
                    fs::remove(files[k]);
                removed = true;
            }
            got[i] = {read.taken, read.label};
        },
        [&](int) { ++calls; }, capture_reader::Strategy{READERS, 4, false});
    QCOMPARE(calls, int(files.size()));
    int checked = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i % 2 == 1) {
            QCOMPARE(got[i], before[i]);
            continue;
        }
        const auto nothing = photo_dates::capture_time(files[i]); // now that it is gone
        QVERIFY(nothing.second == QStringLiteral("unknown") || nothing.second == QStringLiteral("filename"));
        if (i < std::size_t(READERS)) // perhaps read before it went
            QVERIFY(got[i] == before[i] || got[i] == nothing);
        else {
            QCOMPARE(got[i], nothing);
            ++checked;
        }
    }
    QVERIFY(checked > 100);
}

void TestCaptureReader::inode_order_is_a_permutation()
{
    QTemporaryDir dir;
    std::vector<Path> files = build_folder(temp_path(dir));
    files.push_back(temp_path(dir) / "missing.jpg");
    std::vector<std::size_t> order = disk_hints::inode_order(files);
    QCOMPARE(order.size(), files.size());
    QCOMPARE(order.back(), files.size() - 1); // what the system cannot place comes last
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        QCOMPARE(order[i], i);
}

void TestCaptureReader::head_in_memory_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("just read") << "read";
    QTest::newRow("dropped from memory") << "dropped";
    QTest::newRow("missing") << "missing";
}

// Whether a file's first bytes are in memory, as the system's own account of
// its pages says (mincore).
void TestCaptureReader::head_in_memory()
{
#ifndef __linux__
    QSKIP("only Linux tells without mapping the file");
#else
    QFETCH(QString, state);
    QTemporaryDir dir;
    const Path path = temp_path(dir) / "IMG_0001.jpg";
    if (state == QLatin1String("missing")) {
        QVERIFY(!disk_hints::head_in_memory(path));
        return;
    }
    write_file(path, std::string(256 * 1024, 'x'));
    if (state == QLatin1String("read"))
        QCOMPARE(read_all_bytes(path).size(), std::size_t(256 * 1024));
    else
        QVERIFY(drop_from_memory(path));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    QVERIFY(fd >= 0);
    const auto close_fd = qScopeGuard([fd] { ::close(fd); });
    const auto resident = [fd] {
        void* map = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
        unsigned char page = 0;
        const bool in = map != MAP_FAILED && ::mincore(map, 4096, &page) == 0 && (page & 1);
        if (map != MAP_FAILED)
            ::munmap(map, 4096);
        return in;
    };
    const bool expected = state == QLatin1String("read");
    if (resident() != expected)
        QSKIP("this file system keeps its pages whatever is asked (tmpfs)");
    QCOMPARE(disk_hints::head_in_memory(path), expected);
#endif
}

void TestCaptureReader::strategy_for_files_in_memory_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("JPEGs in memory") << ".jpg" << false;
    QTest::newRow("raws for exiv2 in memory") << ".raf" << false;
    QTest::newRow("JPEGs dropped from memory") << ".jpg" << true;
}

// Files in memory are read in list order wherever they lie, by a few readers
// where they are quick to parse and by every core where they go to exiv2;
// files that are not are read as their disk wants.
void TestCaptureReader::strategy_for_files_in_memory()
{
#ifndef __linux__
    QSKIP("only Linux tells whether files are in memory");
#else
    QFETCH(QString, extension);
    QFETCH(bool, dropped);
    const ThreadsReset reset;
    capture_reader::set_threads(0);
    QTemporaryDir dir;
    const std::string photo = read_all_bytes(CAMERA / "Canon.jpg");
    std::vector<Path> files;
    for (int i = 0; i < 40; ++i) {
        files.push_back(temp_path(dir) / ("IMG_" + std::to_string(1000 + i) + extension.toStdString()));
        write_file(files.back(), photo);
        if (dropped)
            QVERIFY(drop_from_memory(files.back()));
    }
    if (dropped && disk_hints::head_in_memory(files.front()))
        QSKIP("this file system keeps its pages whatever is asked (tmpfs)");
    const int cores = int(std::max(1U, std::thread::hardware_concurrency()));
    const capture_reader::Strategy strategy = capture_reader::choose(files);
    if (dropped) {
        QCOMPARE(strategy.disk_order, disk_hints::is_rotational(files.front()));
        QVERIFY(strategy.threads >= std::max(8, cores));
    } else {
        QVERIFY(!strategy.disk_order);
        QCOMPARE(strategy.threads, extension == QLatin1String(".jpg") ? std::min(8, cores) : std::max(16, cores));
    }
#endif
}

// A descriptor lent for a path serves the next reading of that path on this
// thread instead of a new open, once, and only for that path: the file has
// been replaced since it was opened, so what is read shows which was used.
void TestCaptureReader::lent_descriptor_is_read_once()
{
    QTemporaryDir dir;
    const Path photo = temp_path(dir) / "IMG_1.jpg";
    const Path other = temp_path(dir) / "IMG_2.jpg";
    std::string camera_photo;
    for (const Path& file : scanner::list_media(CAMERA))
        if (camera_photo.empty() && file.extension() == ".jpg")
            camera_photo = read_all_bytes(file);
    write_file(photo, camera_photo);
    write_file(other, camera_photo);
    const auto dated = photo_dates::capture_time(photo);
    QCOMPARE(dated.second, QStringLiteral("camera"));

    const int fd = file_head::open_file(photo);
    QVERIFY(fd >= 0);
    fs::remove(photo);
    write_file(photo, "not a photo");
    const file_head::Lend lend(photo, fd);
    QCOMPARE(photo_dates::capture_time(other), dated); // another path: not taken
    QCOMPARE(photo_dates::capture_time(photo), dated); // the lent, older file
    QCOMPARE(photo_dates::capture_time(photo).second, QStringLiteral("unknown")); // opened anew
}

void TestCaptureReader::open_ahead_takes_each_file_once_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("threads");
    constexpr int W = int(capture_reader::OpenAhead::WINDOW);
    QTest::newRow("one file, one thread") << 1 << 1;
    QTest::newRow("a window less one, 3 threads") << W - 1 << 3;
    QTest::newRow("a window, 16 threads") << W << 16;
    QTest::newRow("a window and one, one thread") << W + 1 << 1;
    QTest::newRow("three windows and some, one thread") << 3 * W + 17 << 1;
    QTest::newRow("three windows and some, 16 threads") << 3 * W + 17 << 16;
    QTest::newRow("more threads than files") << 5 << 16;
}

// Readers on several threads take every file exactly once, each through a
// descriptor open on that very file; one reader alone takes each window in
// the order of its files' data on the disk, where the system tells it.
void TestCaptureReader::open_ahead_takes_each_file_once()
{
    QFETCH(int, files);
    QFETCH(int, threads);
    QTemporaryDir dir;
    std::vector<Path> paths;
    for (int i = 0; i < files; ++i) {
        paths.push_back(temp_path(dir) / ("IMG_" + std::to_string(i) + ".jpg"));
        write_file(paths.back(), "");
    }
    // Filled last file first, so that the data lies against the inodes' order
    // once the flush has given it its place on the disk.
    for (int i = files - 1; i >= 0; --i)
        write_file(paths[std::size_t(i)], std::string(5000 + std::size_t(i), char('a' + i % 26)));
    platform_fs::sync_file_system(temp_path(dir));
    std::vector<std::vector<capture_reader::OpenAhead::Taken>> taken{std::size_t(threads)};
    {
        capture_reader::OpenAhead ahead(paths, false);
        std::vector<std::thread> pool;
        for (auto& mine : taken)
            pool.emplace_back([&ahead, &mine] {
                capture_reader::OpenAhead::Taken t;
                while (ahead.next(t))
                    mine.push_back(t);
            });
        for (std::thread& t : pool)
            t.join();
    }
    std::vector<int> times(paths.size(), 0);
    for (const auto& mine : taken)
        for (const capture_reader::OpenAhead::Taken& t : mine) {
            ++times[t.index];
            QVERIFY(t.fd >= 0);
            QCOMPARE(fs::file_size(paths[t.index]), std::uintmax_t(5000 + t.index));
            struct stat by_fd{}, by_path{};
            QCOMPARE(::fstat(t.fd, &by_fd), 0);
            QCOMPARE(::stat(paths[t.index].c_str(), &by_path), 0);
            QCOMPARE(by_fd.st_ino, by_path.st_ino);
            file_head::close_file(t.fd);
        }
    QVERIFY(std::all_of(times.begin(), times.end(), [](int n) { return n == 1; }));
    if (threads > 1 || !disk_hints::places_files())
        return;
    const std::vector<capture_reader::OpenAhead::Taken>& order = taken.front();
    for (std::size_t from = 0; from < order.size(); from += capture_reader::OpenAhead::WINDOW) {
        std::vector<std::uint64_t> places;
        for (std::size_t k = from; k < std::min(order.size(), from + capture_reader::OpenAhead::WINDOW); ++k) {
            const int fd = file_head::open_file(paths[order[k].index]);
            std::uint64_t physical = 0;
            const bool placed = disk_hints::first_extent(fd, physical);
            file_head::close_file(fd);
            if (!placed)
                QSKIP("this file system does not tell where a file lies");
            places.push_back(physical);
        }
        QVERIFY(std::is_sorted(places.begin(), places.end()));
    }
}

void TestCaptureReader::sightings_only_where_asked_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("disk_order");
    QTest::newRow("copy, list order") << false << false;
    QTest::newRow("copy, disk order") << false << true;
    QTest::newRow("rename, list order") << true << false;
    QTest::newRow("rename, disk order") << true << true;
}

// Only a reading that asks for it keeps how it saw each photo, and what it
// keeps is the identity the journal would read from the file itself.
void TestCaptureReader::sightings_only_where_asked()
{
#ifdef _WIN32
    QSKIP("Windows keeps no sighting: its journal reads each file");
#endif
    QFETCH(bool, keep);
    QFETCH(bool, disk_order);
    QTemporaryDir dir;
    const std::vector<Path> files = build_folder(temp_path(dir));
    capture_reader::Strategy strategy{8, 0, disk_order};
    strategy.sight = keep ? platform_fs::Sight::keep : platform_fs::Sight::skip;
    std::vector<platform_fs::Sighting> seen(files.size());
    capture_reader::read_all(files, [&](std::size_t i, const photo_dates::Capture& read) { seen[i] = read.seen; }, {},
                             strategy);
    int known = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!seen[i].stamp.known)
            continue;
        ++known;
        journal::Identity from_sighting, from_file;
        QCOMPARE(journal::identify(files[i], seen[i], from_sighting), 0);
        QCOMPARE(journal::identify(files[i], from_file), 0);
        QCOMPARE(from_sighting.head, from_file.head);
        QCOMPARE(from_sighting.ino, from_file.ino);
        QCOMPARE(from_sighting.size, from_file.size);
        QCOMPARE(from_sighting.mtime, from_file.mtime);
    }
    // Every JPEG of the folder, the empty and the cut-short ones too; no other file.
    const auto jpegs = std::count_if(files.begin(), files.end(), [](const Path& f) {
        const QString ext = paths::lower_extension(f);
        return ext == QLatin1String(".jpg") || ext == QLatin1String(".jpeg");
    });
    QCOMPARE(known, keep ? int(jpegs) : 0);
}

QTEST_GUILESS_MAIN(TestCaptureReader)
#include "tst_capture_reader.moc"
