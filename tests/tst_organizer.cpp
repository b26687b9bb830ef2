// SPDX-License-Identifier: GPL-3.0-or-later
// Plans (order and names), the undo record, and carrying a plan out by copy or
// by rename in place, on real files in temporary folders. Failures are real:
// missing files, names held by other files or folders, immutable files, small
// or read-only file systems, and an unprivileged user.

#include "problem_texts.h"
#include "config.h"
#include "immutable.h"
#include "journal.h"
#include "organizer.h"
#include "small_fs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <numeric>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace organizer;
namespace fs = std::filesystem;

namespace {

// Goes through paths::from_qstring instead of a narrow std::string, so a temporary folder with
// non-ASCII letters in its path keeps them on Windows too.
Path temp_path(const QTemporaryDir& dir)
{
    return paths::from_qstring(dir.path());
}

// Lets the tests write folder / "name" with Qt strings. An exact match on QString or const char*
// wins over the standard operator, which would first have to build a path from the right-hand
// side.
Path operator/(const Path& folder, const QString& name)
{
    return folder / paths::from_qstring(name);
}

// Names in the source are UTF-8 (on Windows a narrow name would be read in the ANSI code page).
Path operator/(const Path& folder, const char* name)
{
    return folder / paths::from_qstring(QString::fromUtf8(name));
}

// Creates the file or empties an existing one first. The parent folder must already exist, and a
// failed write is not reported here; it shows up only in the checks that follow.
void write_file(const Path& path, const std::string& content)
{
    // Binary mode keeps "\n" as one byte on Windows. The stream is a temporary that closes at the
    // semicolon, so the content is in the file before the caller sets times or permissions on it.
    std::ofstream(path, std::ios::binary) << content;
}

// A missing file reads as an empty string, the same as an empty one. Tests for which the
// difference matters ask fs::exists as well.
std::string read_file(const Path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

#ifdef _WIN32
// Windows keeps file times in 100 ns ticks since 1601.
constexpr std::int64_t UNIX_EPOCH_TICKS = 116444736000000000;

// The Windows twin of the function below, with the same result type so that the tests need no
// second version. A file that cannot be read gives -1 seconds, a value none of the tests expects.
struct timespec mtime_of(const Path& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return {-1, 0};
    // The system hands the time over as two 32-bit halves. The high half is widened before the
    // shift, since shifting a 32-bit value by 32 would not give the upper part. Subtracting the
    // offset makes 0 mean the start of 1970.
    const std::int64_t ticks = std::int64_t((std::uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32)
                                            | data.ftLastWriteTime.dwLowDateTime)
                               - UNIX_EPOCH_TICKS;
    // Ten million ticks make a second and the rest is turned into nanoseconds: a remainder of
    // 9876543 ticks becomes 987654300 ns.
    return {time_t(ticks / 10000000), long(ticks % 10000000) * 100};
}

// QVERIFY returns from the function it stands in, so a failure here marks the test as failed but
// the calling test runs on. The function returns void because the macro needs a plain return.
void set_times(const Path& path, time_t sec, long nsec)
{
    // The reverse of the sum in mtime_of. Dividing by 100 drops the last two digits, so 987654321
    // ns is stored as 9876543 ticks and reads back as 987654300.
    const auto ticks = std::uint64_t(UNIX_EPOCH_TICKS + std::int64_t(sec) * 10000000 + nsec / 100);
    const FILETIME t{DWORD(ticks & 0xFFFFFFFF), DWORD(ticks >> 32)};
    // Asks only for the right to change attributes and opens only what exists, so a mistyped name
    // fails instead of creating an empty file. The backup flag is what Windows requires for
    // opening a folder this way.
    const HANDLE h = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    QVERIFY(h != INVALID_HANDLE_VALUE);
    // The null pointer leaves the creation time alone; the last access and last write times both
    // get the new value.
    QVERIFY(SetFileTime(h, nullptr, &t, &t));
    CloseHandle(h);
}
#else
// stat follows symbolic links, so for a link this is the time of the file it points to. As on
// Windows, failure gives -1 seconds.
struct timespec mtime_of(const Path& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        return {-1, 0};
    return st.st_mtim;
}

void set_times(const Path& path, time_t sec, long nsec)
{
    // The first element is the access time, the second the modification time; mtime_of reads back
    // the second.
    const struct timespec times[2] = {{sec, nsec}, {sec, nsec}};
    QVERIFY(::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0);
}
#endif

// A symbolic link, or a skip where the platform lets no test make one (Windows
// asks for a privilege that wine does not grant).
#define MAKE_SYMLINK(target, link)                                                                           \
    do {                                                                                                     \
        std::error_code symlink_error;                                                                       \
        fs::create_symlink(target, link, symlink_error);                                                     \
        if (symlink_error && WINDOWS)                                                                        \
            QSKIP(qPrintable("no symbolic link could be made: " + QString::fromStdString(symlink_error.message()))); \
        QVERIFY2(!symlink_error, symlink_error.message().c_str());                                           \
    } while (false)

#ifdef _WIN32
// A constant and not only a macro, so expected values can be chosen with ?: in the middle of an
// expression while both branches still compile everywhere. MAKE_SYMLINK uses it too, which works
// although it is defined later, because a macro is expanded where it is used.
constexpr bool WINDOWS = true;
#else
constexpr bool WINDOWS = false;
#endif

// A path as text with "/" between its parts, also on Windows.
QString generic_text(const Path& path)
{
#ifdef _WIN32
    // The generic form turns backslashes into "/", so the expected lists in sort_order can be
    // written once for all platforms.
    return QString::fromStdWString(path.generic_wstring());
#else
    return paths::to_qstring(path);
#endif
}

// The entries of a folder, sorted, the undo record left out.
QStringList names_in(const Path& folder)
{
    // Folders are listed along with files, but their content is not. An empty list therefore means
    // that nothing but the program's own files is left, and a leftover under any other name makes
    // the comparison fail.
    QStringList names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (!journal::is_own_file_name(paths::name(entry.path()))) // the records, earlier ones too
            names << paths::name(entry.path());
    // A directory iterator promises no order. The sort is case-sensitive, with digits before
    // capitals and capitals before small letters, so expected lists have to be written like
    // "0002_IMG_2.JPG", "IMG_2.JPG", "a.jpg".
    names.sort();
    return names;
}

// Some tests dereference the result straight away to get epoch_seconds, so those calls must pass a
// date that exists.
std::optional<LocalDateTime> at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return LocalDateTime::make(y, mo, d, h, mi, s);
}

// Builds a plan item without touching the disk, so the file need not exist. The label follows the
// date: "camera" with one, "unknown" without. The fields are filled by position, so a change to
// their order in Item has to be repeated here.
Item item(const Path& folder, const QString& name, std::optional<LocalDateTime> taken = std::nullopt)
{
    return Item{folder / name, taken, taken ? QStringLiteral("camera") : QStringLiteral("unknown"), {}, 0, {}, false, {}, {}};
}

// Sorts before naming, because the number in a new name comes from the item's place in the list.
// This gives the tests a plan with capture times of their own choosing, where build_plan would
// read them from the files.
Plan plan_of(const std::vector<Item>& items, const QString& style = NAME_STYLE_ORIGINAL)
{
    Plan plan = sort_items(items);
    assign_names(plan, style);
    return plan;
}

// Keeps the order of the plan. For a comparison with names_in, which is sorted, the result must be
// sorted first.
QStringList new_names(const Plan& plan)
{
    QStringList names;
    for (const Item& i : plan)
        names << i.new_name;
    return names;
}

// Reads the record with Qt's parser and not with the organizer's own reader, so an error made
// alike in its writer and reader would still be noticed. A missing or broken record gives an empty
// array, which is why the tests check the size before looking at entries.
QJsonArray record_files(const Path& folder)
{
    const std::string text = read_file(folder / config::UNDO_FILENAME);
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object().value("files").toArray();
}

// Puts the bytes in place directly, without write_undo_record, so that a test can supply records
// the program itself would not write.
void write_record(const Path& folder, const QByteArray& text)
{
    write_file(folder / config::UNDO_FILENAME, text.toStdString());
}

// A record with the given entries, each {new, old} and no time.
QByteArray record_of(const std::vector<std::pair<QString, QString>>& entries)
{
    // Leaving out "mtime" means that an undo based on this record brings back names only and
    // leaves the file times as they are.
    QJsonArray files;
    for (const auto& [n, o] : entries)
        files.append(QJsonObject{{"new", n}, {"old", o}});
    return QJsonDocument(QJsonObject{{"files", files}}).toJson();
}

// Runs an operation with a progress callback that notes each number it is given, and returns those
// numbers in order. The operation's result goes to `out` if the caller wants it, so one run can be
// checked for both.
std::vector<int> progress_of(const std::function<RunResult(const ProgressFn&)>& run, RunResult* out = nullptr)
{
    std::vector<int> calls;
    RunResult r = run([&calls](int n) { calls.push_back(n); });
    if (out)
        *out = r;
    return calls;
}

// The progress expected from a run that reports a running count after each file: one_to(3) is 1,
// 2, 3. Zero and below give an empty list; without the std::max a negative count would turn into
// an enormous size.
std::vector<int> one_to(int n)
{
    std::vector<int> v(size_t(std::max(n, 0)));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// One text for a record that is missing and for one that cannot be used, so undo_unusable_record
// can hold all its rows against it.
const QString NO_RECORD_TEXT = QStringLiteral("There is no record of a change in this folder.");

// The system's words for the errors a run reports (Windows has its own).
// A copy meets a taken name as "file exists", a rename as "already exists".
#ifdef _WIN32
const QString EXISTS = problem_texts::system_words(ERROR_FILE_EXISTS);
// Undo reports a taken name with the error number in brackets, a rename run without it. The tests
// of the latter cut the text at " (error", so that "File exists (error 17)" becomes "File exists".
const QString RENAME_EXISTS = QStringLiteral("%1 (error %2)")
                                  .arg(problem_texts::system_words(ERROR_ALREADY_EXISTS))
                                  .arg(ERROR_ALREADY_EXISTS);
const QString NOT_FOUND = problem_texts::system_words(ERROR_FILE_NOT_FOUND);
#else
// These are literal English texts, so the comparisons need a system that gives its messages in
// English.
const QString EXISTS = QStringLiteral("File exists");
const QString RENAME_EXISTS = QStringLiteral("File exists (error 17)");
const QString NOT_FOUND = QStringLiteral("No such file or directory");
#endif

} // namespace

// Qt Test calls the private slots one by one in the order declared here; a slot ending in _data
// supplies the rows for the slot of the same name without the ending. The slots share no members,
// and those that need files make their own temporary folder, so each can be run alone, as
// unprivileged_failures does with itself.
class TestOrganizer : public QObject {
    Q_OBJECT
private slots:
    // plan
    void naming_table_data();
    void naming_table();
    void sort_order();
    void clean_data();
    void clean();
    void long_names();
    void numbers_and_extensions();
    void build_plan_reads_capture_times();
    // record
    void record_worked_example();
    void json_number_data();
    void json_number();
    void json_string_round_trip();
    void record_write_replaces_and_never_half_writes();
    void record_write_on_full_disk_keeps_earlier();
    void large_record_written_whole();
    void has_undo();
    // undo
    void rename_then_undo_round_trip();
    void second_rename_moves_every_file_up();
    void undo_skips_gone_and_taken();
    void undo_times_and_empty_records();
    void undo_unusable_record_data();
    void undo_unusable_record();
    void undo_hostile_entries();
    void undo_many_entries();
    // apply
    void copy_folder_names();
    void copy_into_existing_folder();
    void copy_never_replaces();
    void copy_destination_not_creatable();
    void copy_on_full_disk();
    void rename_target_taken_outside_plan();
    void rename_first_pass_failures();
    void rename_immutable_file();
    void rename_stuck_under_temporary_name();
    void read_only_file_system();
    void unprivileged_failures();
};

// ---- plan

void TestOrganizer::naming_table_data()
{
    // Each row gives the names for the same four files in plan order: IMG_4823 of 14 July, Beach
    // of 15 July, then the two undated ones by name, with "...jpg" before "clip.mov".
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("original") << NAME_STYLE_ORIGINAL
                              << QStringList{"0001_IMG_4823.JPG", "0002_Beach_ day 1_.heic", "0003_Photo.jpg",
                                             "0004_clip.mov"};
    QTest::newRow("date_original") << NAME_STYLE_DATE_ORIGINAL
                                   << QStringList{"0001_2023-07-14_IMG_4823.JPG", "0002_2023-07-15_Beach_ day 1_.heic",
                                                  "0003_Photo.jpg", "0004_clip.mov"};
    // Without a date this style has nothing of its own to show and falls back to "Photo", so
    // "clip.mov" loses its name here but keeps it under date_original.
    QTest::newRow("date") << NAME_STYLE_DATE
                          << QStringList{"0001_2023-07-14.JPG", "0002_2023-07-15.heic", "0003_Photo.jpg",
                                         "0004_Photo.mov"};
    QTest::newRow("plain") << NAME_STYLE_PLAIN
                           << QStringList{"0001_Photo.JPG", "0002_Photo.heic", "0003_Photo.jpg", "0004_Photo.mov"};
    // A style the code does not know gives the same names as "plain" and no error.
    QTest::newRow("unknown style") << QStringLiteral("fancy")
                                   << QStringList{"0001_Photo.JPG", "0002_Photo.heic", "0003_Photo.jpg",
                                                  "0004_Photo.mov"};
}

// Pure list work: the folder "/photos" need not exist. The list starts out of order, so the test
// also shows that numbers follow the sorted plan and not the order of arrival.
void TestOrganizer::naming_table()
{
    QFETCH(QString, style);
    QFETCH(QStringList, names);
    const Path f = "/photos";
    const std::vector<Item> found = {item(f, "Beach: day 1?.heic", at(2023, 7, 15, 9)), item(f, "clip.mov"),
                                     item(f, "IMG_4823.JPG", at(2023, 7, 14, 15, 30, 12)), item(f, "...jpg")};
    const Plan plan = plan_of(found, style);
    QCOMPARE(new_names(plan), names);
    QList<int> numbers;
    for (const Item& i : plan)
        numbers << i.number;
    QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(paths::name(found[0].source), QStringLiteral("Beach: day 1?.heic")); // the input list is left alone
    QVERIFY(found[0].new_name.isEmpty());
}

// Checks each sort key by itself: dated before undated, then the time, then the lower-cased name.
// The helper returns whole paths, because the last cases use the same name in two folders and the
// name alone would not show which came first.
void TestOrganizer::sort_order()
{
    const Path f = "/p";
    const Path g = "/q";
    const auto order = [](const std::vector<Item>& items) {
        QStringList out;
        for (const Item& i : sort_items(items))
            out << generic_text(i.source);
        return out;
    };
    // undated after every dated file, even one from 2099; undated by lower-cased name
    QCOMPARE(order({item(f, "a.jpg"), item(f, "z.jpg", at(2099, 12, 31)), item(f, "B.jpg"),
                    item(f, "c.jpg", at(1995, 1, 1))}),
             (QStringList{"/p/c.jpg", "/p/z.jpg", "/p/a.jpg", "/p/B.jpg"}));
    // same second: by name, case ignored
    QCOMPARE(order({item(f, "b.jpg", at(2020, 1, 1)), item(f, "A.jpg", at(2020, 1, 1))}),
             (QStringList{"/p/A.jpg", "/p/b.jpg"}));
    // equal in all three keys: the order they came in, both ways round
    QCOMPARE(order({item(g, "x.jpg", at(2020, 1, 1)), item(f, "X.jpg", at(2020, 1, 1))}),
             (QStringList{"/q/x.jpg", "/p/X.jpg"}));
    // The same tie without dates, with the folders swapped. Only a stable sort passes both this
    // and the case above, since the folder must not decide.
    QCOMPARE(order({item(f, "X.jpg"), item(g, "x.jpg")}), (QStringList{"/p/X.jpg", "/q/x.jpg"}));
    // code-point order of lower-cased names: "." (U+002E) before "c", "é" after "z"
    QCOMPARE(order({item(f, "zz.jpg"), item(f, "éa.jpg"), item(f, "...jpg")}),
             (QStringList{"/p/...jpg", "/p/zz.jpg", "/p/éa.jpg"}));
}

// Each of the nine forbidden characters becomes one underscore, so the length stays the same.
// After that only spaces and dots are taken from the ends: " . " is used up and becomes "Photo",
// while tabs stay where they are.
void TestOrganizer::clean_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("forbidden") << "a<b>c:d\"e/f\\g|h?i*j" << "a_b_c_d_e_f_g_h_i_j";
    QTest::newRow("spaces and dots") << " . " << "Photo";
    QTest::newRow("trimmed") << "  .My trip.  " << "My trip";
    QTest::newRow("empty") << "" << "Photo";
    QTest::newRow("other white space stays") << "\tx \t" << "\tx \t";
    QTest::newRow("inner dots and non-ASCII stay") << "Café.2023 😀" << "Café.2023 😀";
}

void TestOrganizer::clean()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(_clean(in), out);
}

void TestOrganizer::long_names()
{
    const Path f = "/p";
    // 93 letters are chosen so that the cut falls inside " - copy": "0001_" and the letters make
    // 98 characters, and the limit of 100 leaves room for just the space and the hyphen.
    const QString letters(93, QLatin1Char('a'));
    // 105 characters, cut to 100 ("... -"), and the space and hyphen dropped
    std::vector<Item> items = {item(f, letters + " - copy.jpg")};
    QCOMPARE(assign_names(items, NAME_STYLE_ORIGINAL)[0].new_name, "0001_" + letters + ".jpg");
    // 98 is the five characters of "0001_" plus the 93 letters; 4 is ".jpg". The extension is not
    // counted in the limit of 100.
    QCOMPARE(items[0].new_name.size(), 98 + 4);

    // A name also fits the file system's 255 bytes of UTF-8, cut on a character
    // boundary: 61 emoji (4 bytes each) after "0001_" and before ".png", 82
    // CJK characters (3 bytes each).
    QString emoji;
    // One emoji takes two UTF-16 units in a QString, so n of them are taken with left(n * 2). With
    // "0001_" in front, 95 emoji come to exactly 100 characters and 96 to one more, which tries
    // the byte limit with and without the character limit cutting first.
    for (int i = 0; i < 96; ++i)
        emoji += QString::fromUcs4(U"😀", 1);
    const QString cjk(100, QChar(u'写'));
    items = {item(f, emoji.left(95 * 2) + ".png"), item(f, emoji + ".png"), item(f, cjk + ".jpg"),
             item(f, cjk + "x.jpg")};
    assign_names(items, NAME_STYLE_ORIGINAL);
#ifdef _WIN32
    // Windows counts 255 UTF-16 units, which these names stay within anyway.
    for (const Item& i : items) {
        // The longest here is 5 + 95 * 2 + 4 = 199 units, so only the limit of 100 characters has
        // cut anything.
        QVERIFY(i.new_name.size() <= 255);
        QVERIFY(QStringView(i.new_name).isValidUtf16()); // never half a surrogate pair
    }
#else
    // 5 + 61 * 4 + 4 = 253 bytes, and a 62nd emoji would make 257. It also shows that the limit of
    // 100 counts whole characters: counted in UTF-16 units, only 47 emoji would be left after
    // "0001_".
    QCOMPARE(items[0].new_name, "0001_" + emoji.left(61 * 2) + ".png");
    QCOMPARE(items[1].new_name, "0002_" + emoji.left(61 * 2) + ".png"); // never half a surrogate pair
    // 5 + 82 * 3 + 4 = 255 bytes, exactly at the limit, so a check that is off by one fails here.
    QCOMPARE(items[2].new_name, "0003_" + cjk.left(82) + ".jpg");
    QCOMPARE(items[3].new_name, "0004_" + cjk.left(82) + ".jpg");
    for (const Item& i : items)
        QVERIFY(i.new_name.toUtf8().size() <= 255);
#endif

    // a base of exactly 100 keeps its trailing hyphen; trimming stops at the first other character
    items = {item(f, QString(94, 'b') + "-.jpg"), item(f, QString(90, 'c') + "x_-. _-. -____ zzz.jpg")};
    assign_names(items, NAME_STYLE_ORIGINAL);
    // 5 + 94 + 1 makes exactly 100. Nothing is cut, and the end is trimmed only after a cut, so
    // the hyphen belongs to the name and stays.
    QCOMPARE(items[0].new_name, "0001_" + QString(94, 'b') + "-.jpg");
    // The cut leaves "0002_", the 90 letters and "x_-. ". From the end the space, dot, hyphen and
    // underscore go one after the other until the "x" stops it.
    QCOMPARE(items[1].new_name, "0002_" + QString(90, 'c') + "x.jpg");
}

void TestOrganizer::numbers_and_extensions()
{
    const Path f = "/p";
    std::vector<Item> items = {item(f, "a.jpg"), item(f, "b.jpg")};
    // The third argument is the first number. Numbers are padded to at least four digits and
    // simply grow wider after 9999, and the item's number field must agree with the text.
    assign_names(items, NAME_STYLE_PLAIN, 9999);
    QCOMPARE(new_names(items), (QStringList{"9999_Photo.jpg", "10000_Photo.jpg"}));
    QCOMPARE(items[1].number, 10000);

    // Three kinds of extension: one in capitals, which keeps its case, none at all, and a lone dot
    // at the end, which is dropped. None of these items has a date, so the date style calls all
    // three "Photo".
    items = {item(f, "IMG_0001.PNG"), item(f, "README"), item(f, "photo.")};
    assign_names(items, NAME_STYLE_DATE, 7);
    QCOMPARE(new_names(items), (QStringList{"0007_Photo.PNG", "0008_Photo", "0009_Photo"}));
    // Names the same list a second time. The result must come from the source names again; if it
    // were built on the names given before, "0007_Photo" would show up in it.
    assign_names(items, NAME_STYLE_DATE_ORIGINAL, 7);
    QCOMPARE(new_names(items), (QStringList{"0007_IMG_0001.PNG", "0008_README", "0009_photo"}));
}

void TestOrganizer::build_plan_reads_capture_times()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    const Path camera = Path(SORVANE_TESTDATA) / "camera";
    // The two camera files carry their capture time inside, and the copy named "zz_" would come
    // late by name. It must still come first because its time is the earliest.
    fs::copy_file(camera / "Canon.jpg", f / "zz_canon.jpg");
    fs::copy_file(camera / "Apple.jpg", f / "Apple.jpg");
    // An empty file has no data to read a time from, so the date has to come out of the name:
    // 20230714 and 153012 give 14 July 2023, 15:30:12.
    write_file(f / "IMG_20230714_153012.jpg", "");
    write_file(f / "notes.png", "");
    write_file(f / "Another.png", "");
    // Handed over in mixed order, so that neither the order of arrival nor the alphabet alone
    // gives the expected plan.
    const std::vector<Path> files = {f / "notes.png", f / "zz_canon.jpg", f / "IMG_20230714_153012.jpg",
                                     f / "Apple.jpg", f / "Another.png"};
    std::vector<int> calls;
    const Plan plan = build_plan(files, NAME_STYLE_DATE_ORIGINAL, [&calls](int n) { calls.push_back(n); });
    QCOMPARE(calls, one_to(5));
    QCOMPARE(new_names(plan),
             (QStringList{"0001_2003-12-04_zz_canon.jpg", "0002_2016-09-28_Apple.jpg",
                          "0003_2023-07-14_IMG_20230714_153012.jpg", "0004_Another.png", "0005_notes.png"}));
    QCOMPARE(plan[0].source_of_date, QStringLiteral("camera"));
    QCOMPARE(plan[2].source_of_date, QStringLiteral("filename"));
    QCOMPARE(plan[2].taken, at(2023, 7, 14, 15, 30, 12));
    QCOMPARE(plan[4].source_of_date, QStringLiteral("unknown"));
    QVERIFY(!plan[4].has_date());

    calls.clear();
    // No files give an empty plan, and the callback is not called even once.
    QVERIFY(build_plan({}, NAME_STYLE_ORIGINAL, [&calls](int n) { calls.push_back(n); }).empty());
    QVERIFY(calls.empty());
}

// ---- record

void TestOrganizer::record_worked_example()
{
    const QByteArray expected = R"({
 "written": "2024-05-01T18:42:07",
 "folder": "D:\\Photos\\Caf\u00e9 trip",
 "files": [
  {
   "new": "0001_IMG_4823.jpg",
   "old": "IMG_4823.jpg",
   "mtime": 1689331200.0
  },
  {
   "new": "0002_IMG_0007.HEIC",
   "old": "IMG_0007.HEIC",
   "mtime": 1689401877.413259
  }
 ]
})";
    const std::vector<UndoEntry> entries = {{"0001_IMG_4823.jpg", "IMG_4823.jpg", 1689331200.0},
                                            {"0002_IMG_0007.HEIC", "IMG_0007.HEIC", 1689401877.413259}};
    const QDateTime written(QDate(2024, 5, 1), QTime(18, 42, 7));
    const QString folder = QStringLiteral("D:\\Photos\\Café trip");
    QCOMPARE(_undo_record_text(folder, written, entries, "\n"), expected);
    // Sixteen lines with fifteen breaks between them: the text ends at the last brace without a
    // final line break.
    QCOMPARE(expected.count('\n'), 15);

    QByteArray crlf = expected;
    crlf.replace("\n", "\r\n");
    // The line ending is an argument, so the Windows form can be tested on every platform. An
    // empty list of files, checked next, stays on one line as [].
    QCOMPARE(_undo_record_text(folder, written, entries, "\r\n"), crlf);
    QCOMPARE(_undo_record_text(folder, written, {}, "\n"),
             QByteArray("{\n \"written\": \"2024-05-01T18:42:07\",\n \"folder\": \"D:\\\\Photos\\\\Caf\\u00e9 "
                        "trip\",\n \"files\": []\n}"));
}

void TestOrganizer::json_number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("whole") << 1689331200.0 << QByteArray("1689331200.0");
    QTest::newRow("microseconds") << 1689401877.413259 << QByteArray("1689401877.413259");
    // Near 1.7 billion, neighbouring doubles lie about 0.00000024 apart, so the last digits typed
    // here do not exist in the value. The shortest text that still leads back to the same double
    // ends in 1234567.
    QTest::newRow("nanoseconds") << 1689401877.123456789 << QByteArray("1689401877.1234567");
    QTest::newRow("zero") << 0.0 << QByteArray("0.0");
    QTest::newRow("small, never an exponent") << 1e-7 << QByteArray("0.0000001");
    QTest::newRow("large, never an exponent") << 1e20 << QByteArray("100000000000000000000.0");
    QTest::newRow("before 1970") << -12.5 << QByteArray("-12.5");
}

// Checks the exact text and, separately, that it loses nothing. Undo gets file times back from
// this text, so a digit too few would shift them.
void TestOrganizer::json_number()
{
    QFETCH(double, value);
    QFETCH(QByteArray, text);
    const QByteArray out = _json_number(value);
    QCOMPARE(out, text);
    QCOMPARE(out.toDouble(), value); // reads back as the same double
}

void TestOrganizer::json_string_round_trip()
{
    const QString text = QStringLiteral("a\"b\\c/é😀\x01\n\t\x7f end");
    const QByteArray json = _json_string(text);
    QCOMPARE(json, QByteArray(R"("a\"b\\c/\u00e9\ud83d\ude00\u0001\n\t)") + "\x7f end\"");
    for (char c : json)
        QVERIFY(uchar(c) < 0x80);
    // Wrapped in a list because QJsonDocument holds an array or an object at the top level, not a
    // bare string.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + json + "]");
    QCOMPARE(doc.array().at(0).toString(), text);
}

void TestOrganizer::record_write_replaces_and_never_half_writes()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    write_undo_record(f, {{"0001_a.jpg", "a.jpg", 1.5}, {"0002_b.jpg", "b.jpg", 2.0}});
    // The second record takes the place of the first instead of being added to it, so only the
    // entry for c.jpg may be found.
    write_undo_record(f, {{"0001_c.jpg", "c.jpg", 3.0}});
    const QJsonArray files = record_files(f);
    QCOMPARE(files.size(), 1);
    QCOMPARE(files[0].toObject().value("old").toString(), QStringLiteral("c.jpg"));
    QVERIFY(!read_file(f / config::UNDO_FILENAME).ends_with('\n'));
    QCOMPARE(names_in(f), QStringList()); // no temporary file left beside it

    // A folder holding the record's name: the write fails silently and leaves nothing behind.
    QTemporaryDir other;
    const Path g = temp_path(other);
    // A folder cannot be replaced by a file, so this makes the last step of the write fail on
    // every platform, also for root.
    fs::create_directory(g / config::UNDO_FILENAME);
    write_undo_record(g, {{"0001_c.jpg", "c.jpg", 3.0}});
    QVERIFY(fs::is_directory(g / config::UNDO_FILENAME));
    QVERIFY(fs::is_empty(g / config::UNDO_FILENAME));
    QCOMPARE(names_in(g), QStringList());
}

void TestOrganizer::record_write_on_full_disk_keeps_earlier()
{
    // A file system of 64 kB makes the disk really run full. It has to be mounted, so the test is
    // skipped with the reason wherever that is not possible.
    SmallFileSystem small("size=64k");
    if (!small.mounted())
        QSKIP(qPrintable(small.reason()));
    const Path f = small.path();
    write_undo_record(f, {{"0001_a.jpg", "a.jpg", 1.5}});
    // Kept for a comparison byte by byte. The earlier record can only survive if the new one is
    // not written over it in place; otherwise the folder would lose its way back.
    const std::string earlier = read_file(f / config::UNDO_FILENAME);
    QVERIFY(!earlier.empty());

    std::vector<UndoEntry> many;
    for (int i = 0; i < 2000; ++i)
        many.push_back({QStringLiteral("%1_photo.jpg").arg(i), QStringLiteral("IMG_%1.jpg").arg(i), 1e9 + i});
    // Each entry takes about 100 bytes with its indents and keys, so 2000 of them overfill the
    // disk several times.
    write_undo_record(f, many); // about 200 kB into 64 kB
    QCOMPARE(read_file(f / config::UNDO_FILENAME), earlier);
    QCOMPARE(names_in(f), QStringList());
}

// A record far larger than one written piece comes back entry for entry.
void TestOrganizer::large_record_written_whole()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    std::vector<UndoEntry> many;
    // The quotes and the accented letter make the writer escape something in each entry. Eighths
    // of a second are exact in a double, so the times can be compared with plain equality below.
    // No files are needed, as only the record is written.
    for (int i = 0; i < 5000; ++i)
        many.push_back({QStringLiteral("%1_photo \"é\".jpg").arg(i), QStringLiteral("IMG_%1.jpg").arg(i), 1e9 + i / 8.0});
    // The write returns 0 on success and the system's error code otherwise; unprivileged_failures
    // checks the other case.
    QCOMPARE(write_undo_record(f, many), 0);
    const std::optional<QJsonArray> files = _read_undo_record(f);
    QVERIFY(files);
    QCOMPARE(files->size(), qsizetype(many.size()));
    // Samples every 999th entry, from 0 to 4995, which covers the start, the middle and almost the
    // end without thousands of checks.
    for (std::size_t i = 0; i < many.size(); i += 999) {
        const QJsonObject e = files->at(qsizetype(i)).toObject();
        QCOMPARE(e.value("new").toString(), many[i].new_name);
        QCOMPARE(e.value("old").toString(), many[i].old_name);
        QCOMPARE(e.value("mtime").toDouble(), many[i].mtime);
    }
    QCOMPARE(names_in(f), QStringList()); // no piece of it left beside the record
}

void TestOrganizer::has_undo()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    // The namespace must be named, because inside this class has_undo alone would mean the test
    // slot.
    QVERIFY(!organizer::has_undo(f));
    fs::create_directory(f / config::UNDO_FILENAME);
    QVERIFY(!organizer::has_undo(f));
    // The folder has to go before a link can take its name.
    fs::remove(f / config::UNDO_FILENAME);
    MAKE_SYMLINK(f / "elsewhere.json", f / config::UNDO_FILENAME);
    QVERIFY(!organizer::has_undo(f)); // dangling
    write_file(f / "elsewhere.json", "{}");
    // "{}" is enough, since only the presence of a file counts and not what it holds. A yes here
    // is no promise that undo_last_run will find something to do.
    QVERIFY(organizer::has_undo(f));
}

// ---- undo

void TestOrganizer::rename_then_undo_round_trip()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    // Quotes and backslashes are legal in names only outside Windows.
    const QStringList names = {"Café.jpg", "日本の旅.JPG", "😀 party.png",
                               WINDOWS ? "it's #1 & more.jpg" : "quote\"back\\slash.jpg", "plain.jpg"};
    std::vector<Item> items;
    // Each file contains its own first name, so it can be recognised under any later name, and its
    // time differs from the others by a second. The capture days rise with the index, which keeps
    // the plan in the order of `names`.
    for (int i = 0; i < names.size(); ++i) {
        write_file(f / names[i], names[i].toStdString());
        set_times(f / names[i], 1600000000 + i, 123456789);
        items.push_back(item(f, names[i], at(2020, 1, 1 + i, 12)));
    }
    const Plan plan = plan_of(items, NAME_STYLE_DATE_ORIGINAL);
    RunResult r;
    // `true` asks for the capture time to be written to the file as well. That replaces the time
    // set above, so the undo has to get the old one from the record.
    const auto calls = progress_of([&](const ProgressFn& p) { return apply_rename_in_place(plan, f, true, p); }, &r);
    QCOMPARE(calls, one_to(5));
    QCOMPARE(r.processed, 5);
    QCOMPARE(r.skipped, 0);
    QVERIFY(r.renamed_in_place);
    QCOMPARE(r.destination, std::optional<Path>(f));
    QStringList renamed = new_names(plan);
    renamed.sort();
    QCOMPARE(names_in(f), renamed);
    QCOMPARE(read_file(f / "0001_2020-01-01_Café.jpg"), std::string("Café.jpg"));
    // the capture time became the file time (local time, Europe/Berlin in the tests)
    QCOMPARE(mtime_of(f / "0001_2020-01-01_Café.jpg").tv_sec, time_t(at(2020, 1, 1, 12)->epoch_seconds()));

    // The names hold Japanese, an emoji and an accent, so a record of pure ASCII shows that the
    // writer escapes them. The entry read further down shows that they come back whole.
    const QByteArray record = QByteArray::fromStdString(read_file(f / config::UNDO_FILENAME));
    for (char c : record)
        QVERIFY(uchar(c) < 0x80);
    const QJsonArray files = record_files(f);
    QCOMPARE(files.size(), 5);
    QCOMPARE(files[1].toObject().value("old").toString(), QStringLiteral("日本の旅.JPG"));

    const RunResult u = undo_last_run(f);
    QCOMPARE(u.processed, 5);
    QCOMPARE(u.skipped, 0);
    QVERIFY(u.problems.isEmpty());
    QCOMPARE(u.destination, std::optional<Path>(f));
    QVERIFY(!organizer::has_undo(f));
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names_in(f), sorted);
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(read_file(f / names[i]), names[i].toStdString());
        const struct timespec t = mtime_of(f / names[i]);
        QCOMPARE(t.tv_sec, time_t(1600000000 + i));
        // The record keeps the time as a double, which near 1.6 billion seconds has steps of about
        // 240 ns. The nanoseconds can therefore not return exactly, and Windows cuts to 100 ns on
        // top.
        QVERIFY2(std::abs(t.tv_nsec - 123456789) < 1000, "the fraction comes back to the microsecond");
    }

    // The first undo used up the record, so the second has nothing to work on. It says so in
    // no_record and gives no destination, unlike an undo that found a record.
    const RunResult again = undo_last_run(f);
    QCOMPARE(again.processed, 0);
    QCOMPARE(problem_texts::lines(again.problems), QStringList{NO_RECORD_TEXT});
    QVERIFY(again.no_record);
    QVERIFY(!again.destination);
}

void TestOrganizer::second_rename_moves_every_file_up()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    std::vector<Item> items;
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i);
        write_file(f / name, "photo " + std::to_string(i));
        items.push_back(item(f, name, at(2023, 7, 10 + i)));
    }
    QCOMPARE(apply_rename_in_place(plan_of(items, NAME_STYLE_PLAIN), f, false).processed, 3);
    QCOMPARE(names_in(f), (QStringList{"0001_Photo.jpg", "0002_Photo.jpg", "0003_Photo.jpg"}));

    // one earlier photo added: every file must take the name its neighbour holds now
    write_file(f / "IMG_0.jpg", "photo 0");
    // The photo of 1 July goes to the front, so 0001 must become 0002, 0002 become 0003 and 0003
    // become 0004. Renaming directly would run into the neighbour at the first step; the files
    // must all leave their old names before any takes its new one.
    items = {item(f, "0001_Photo.jpg", at(2023, 7, 11)), item(f, "0002_Photo.jpg", at(2023, 7, 12)),
             item(f, "0003_Photo.jpg", at(2023, 7, 13)), item(f, "IMG_0.jpg", at(2023, 7, 1))};
    const RunResult r = apply_rename_in_place(plan_of(items, NAME_STYLE_PLAIN), f, false);
    QCOMPARE(r.processed, 4);
    QVERIFY(r.problems.isEmpty());
    QCOMPARE(names_in(f), (QStringList{"0001_Photo.jpg", "0002_Photo.jpg", "0003_Photo.jpg", "0004_Photo.jpg"}));
    // Names alone would not show a mix-up, since the same names exist before and after. The
    // content does: "photo 0" must be in 0001, "photo 3" in 0004.
    for (int i = 0; i <= 3; ++i)
        QCOMPARE(read_file(f / QStringLiteral("%1_Photo.jpg").arg(i + 1, 4, 10, QChar('0'))),
                 "photo " + std::to_string(i));
    QCOMPARE(record_files(f).size(), 4);

    const RunResult u = undo_last_run(f);
    QCOMPARE(u.processed, 4);
    QCOMPARE(names_in(f), (QStringList{"0001_Photo.jpg", "0002_Photo.jpg", "0003_Photo.jpg", "IMG_0.jpg"}));
    // After the undo the three files are back one place down, so here the number in the name and
    // in the content agree.
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(read_file(f / QStringLiteral("000%1_Photo.jpg").arg(i)), "photo " + std::to_string(i));
    QCOMPARE(read_file(f / "IMG_0.jpg"), std::string("photo 0"));
    // the first run's record is the folder's record again: a second Undo reaches the names from before
    QCOMPARE(record_files(f).size(), 3);
    QCOMPARE(undo_last_run(f).processed, 3);
    QCOMPARE(names_in(f), (QStringList{"IMG_0.jpg", "IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"}));
    QVERIFY(!organizer::has_undo(f));
}

void TestOrganizer::undo_skips_gone_and_taken()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        write_file(f / name, name);
    // The record is written by hand as if a run had just finished, and the lines below then bring
    // each file into the state its entry needs: two as the run would have left them, one renamed
    // away, one whose old name is taken.
    write_record(f, record_of({{"1_a.jpg", "a.jpg"}, {"2_b.jpg", "b.jpg"}, {"3_c.jpg", "c.jpg"}, {"4_d.jpg", "d.jpg"}}));
    fs::rename(f / "a.jpg", f / "1_a.jpg");
    fs::rename(f / "b.jpg", f / "user renamed it.jpg"); // gone from its new name
    fs::rename(f / "c.jpg", f / "3_c.jpg");
    write_file(f / "c.jpg", "a new file now holds the old name");
    fs::rename(f / "d.jpg", f / "4_d.jpg");
    fs::create_directory(f / "5_dir"); // a folder where a file was: not a file
    const RunResult u = undo_last_run(f);
    // a.jpg and d.jpg come back. The file that is gone and the one whose old name is taken both
    // count as skipped, but only the second gives a message, since there is nothing to be done
    // about the first.
    QCOMPARE(u.processed, 2);
    QCOMPARE(u.skipped, 2);
    QCOMPARE(u.problems.size(), 1);
    // the line names the file under the name it has now
    QVERIFY2(QRegularExpression(R"(^Could not rename ".*[/\\]3_c\.jpg" to ".*[/\\]c\.jpg": )"
                                + QRegularExpression::escape(RENAME_EXISTS) + "$")
                 .match(problem_texts::line(u.problems[0]))
                 .hasMatch(),
             qPrintable(problem_texts::line(u.problems[0])));
    QCOMPARE(names_in(f), (QStringList{"3_c.jpg", "5_dir", "a.jpg", "c.jpg", "d.jpg", "user renamed it.jpg"}));
    QCOMPARE(read_file(f / "3_c.jpg"), std::string("c.jpg"));
    // what failed stays in the record, so that Undo can be tried again; what is gone does not
    const QJsonArray left = record_files(f);
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].toObject().value("new").toString(), QStringLiteral("3_c.jpg"));
    // Frees the old name. The record now holds just this one entry, and once it is dealt with the
    // record goes as well.
    fs::rename(f / "c.jpg", f / "the new file.jpg");
    QCOMPARE(undo_last_run(f).processed, 1);
    QCOMPARE(read_file(f / "c.jpg"), std::string("c.jpg"));
    QVERIFY(!organizer::has_undo(f));
}

void TestOrganizer::undo_times_and_empty_records()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg"}) {
        write_file(f / name, name);
        // A known time on each file shows whether the undo touched it.
        set_times(f / name, 1500000000, 0);
    }
    // Three kinds of entry: a time of 0, no time at all, and a time with a fraction. The first two
    // leave the file's time as it is, so 0 counts as "not known" and not as the start of 1970.
    write_record(f, R"({"files": [{"new": "1.jpg", "old": "a.jpg", "mtime": 0},
                                  {"new": "2.jpg", "old": "b.jpg"},
                                  {"new": "3.jpg", "old": "c.jpg", "mtime": 1000000000.25}]})");
    RunResult u = undo_last_run(f);
    QCOMPARE(u.processed, 3);
    QCOMPARE(mtime_of(f / "a.jpg").tv_sec, time_t(1500000000));
    QCOMPARE(mtime_of(f / "b.jpg").tv_sec, time_t(1500000000));
    QCOMPARE(mtime_of(f / "c.jpg").tv_sec, time_t(1000000000));
    // A quarter second is exact in a double, so this can be compared for equality where the round
    // trip above needs a tolerance.
    QCOMPARE(mtime_of(f / "c.jpg").tv_nsec, 250000000L);

    // A record with an empty list, or without one, is valid and simply has nothing to undo. It is
    // removed without a message and the folder is still given as destination, in contrast to a
    // record that cannot be read.
    for (const QByteArray& text : {QByteArray(R"({"files": []})"), QByteArray(R"({"written": "x"})")}) {
        write_record(f, text);
        u = undo_last_run(f);
        QCOMPARE(u.processed, 0);
        QCOMPARE(u.skipped, 0);
        QVERIFY(u.problems.isEmpty());
        QCOMPARE(u.destination, std::optional<Path>(f));
        QVERIFY(!organizer::has_undo(f));
    }
}

void TestOrganizer::undo_unusable_record_data()
{
    QTest::addColumn<QByteArray>("text");
    // A valid record for a file that the test really creates. The rows built from it can fail only
    // because of what was done to the text.
    const QByteArray good = record_of({{"1.jpg", "a.jpg"}});
    // The empty text tells the test to write no record at all.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("this is not JSON");
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF") + good;
    // The byte C3 announces a second byte between 80 and BF, but 28 follows, so the name is not
    // valid UTF-8. The whole record is refused, not only this entry.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"files\": [{\"new\": \"1.jpg\", \"old\": \"a\xC3\x28.jpg\"}]}");
    // A hundred thousand open brackets would exhaust the stack of a reader that goes one call
    // deeper for each; it must refuse the text instead.
    QTest::newRow("deeply nested") << QByteArray("{\"files\": ") + QByteArray(100000, '[') + QByteArray(100000, ']')
                                          + "}";
    QTest::newRow("top level a list") << QByteArray(R"([{"new": "1.jpg", "old": "a.jpg"}])");
    QTest::newRow("files not a list") << QByteArray(R"({"files": {"new": "1.jpg", "old": "a.jpg"}})");
    // Only a marker; the test builds the large file itself when it sees this text.
    QTest::newRow("1 GB") << QByteArray("1 GB");
}

void TestOrganizer::undo_unusable_record()
{
    QFETCH(QByteArray, text);
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    // The file named by the entries is there, so a record accepted by mistake would rename it and
    // names_in would show it.
    write_file(f / "1.jpg", "x");
    const Path record = f / config::UNDO_FILENAME;
    if (text == "1 GB") {
        // a sparse file of 1 GB whose start is a valid record: refused by its size, unread
        write_file(record, record_of({{"1.jpg", "a.jpg"}}).toStdString());
        // Enlarging the file adds zeros without writing them, so the row costs neither time nor
        // disk space.
        fs::resize_file(record, std::uintmax_t(1) << 30);
    } else if (!text.isEmpty()) {
        write_record(f, text);
    }
    const RunResult u = undo_last_run(f);
    QCOMPARE(problem_texts::lines(u.problems), QStringList{NO_RECORD_TEXT});
    QCOMPARE(u.processed, 0);
    QVERIFY(!u.destination);
    QCOMPARE(names_in(f), QStringList{"1.jpg"});
    // A refused record stays on the disk untouched, and where there was none, none has been
    // created.
    QCOMPARE(fs::exists(record), !text.isEmpty());
}

void TestOrganizer::undo_hostile_entries()
{
    QTemporaryDir dir;
    const Path top = temp_path(dir);
    // The folder lies one level below the temporary root, so "../outside.jpg" names a real file
    // that is still inside the test's own area.
    const Path f = top / "folder";
    fs::create_directories(f / "sub");
    write_file(top / "outside.jpg", "outside");
    write_file(f / "sub" / "deep.jpg", "deep");
    for (const char* name : {"in.jpg", "ok.jpg", "big.jpg"})
        write_file(f / name, name);
    const QString outside = paths::to_qstring(top / "outside.jpg");
    // Of these entries only those for ok.jpg and big.jpg are acceptable as names. The others leave
    // the folder, reach into a subfolder, name no file, or have the wrong JSON type. Most use the
    // existing in.jpg, so it would vanish from the listing below if any of them were carried out.
    QJsonArray files = {
        QJsonObject{{"new", "../outside.jpg"}, {"old", "stolen.jpg"}},
        QJsonObject{{"new", outside}, {"old", "stolen.jpg"}},
        QJsonObject{{"new", "in.jpg"}, {"old", "../escaped.jpg"}},
        QJsonObject{{"new", "in.jpg"}, {"old", outside + ".2"}},
        QJsonObject{{"new", "sub/deep.jpg"}, {"old", "up.jpg"}},
        QJsonObject{{"new", "in.jpg"}, {"old", "sub/x.jpg"}},
        QJsonObject{{"new", "in.jpg"}, {"old", ""}},
        QJsonObject{{"new", "in.jpg"}, {"old", "."}},
        QJsonObject{{"new", "in.jpg"}, {"old", ".."}},
        QJsonObject{{"new", "in.jpg"}, {"old", QString("a") + QChar(0) + "b.jpg"}},
        QJsonObject{{"new", 5}, {"old", "a.jpg"}},
        QJsonObject{{"new", "in.jpg"}},
        QJsonObject{{"new", "in.jpg"}, {"old", "a.jpg"}, {"mtime", "yesterday"}},
        QJsonObject{{"new", "in.jpg"}, {"old", QJsonArray{QJsonArray{QJsonArray{}}}}},
        QJsonValue("in.jpg"),
        QJsonValue(QJsonValue::Null),
        QJsonObject{{"new", "big.jpg"}, {"old", "big back.jpg"}, {"mtime", 1e300}},
        QJsonObject{{"new", "ok.jpg"}, {"old", "ok back.jpg"}},
        // the program's own files and temporary names: refused, so the record
        // cannot move a photo onto its own name and then delete it
        QJsonObject{{"new", ".sorvane-undo.json"}, {"old", "record.json"}},
        QJsonObject{{"new", "in.jpg"}, {"old", ".sorvane-undo.json"}},
        QJsonObject{{"new", "in.jpg"}, {"old", ".Sorvane-Journal.json"}},
        QJsonObject{{"new", "in.jpg"}, {"old", ".sorvane-undo.json.0123abcd.tmp"}},
        QJsonObject{{"new", "in.jpg"}, {"old", "__sorvane_0123abcd_0001.jpg"}},
        QJsonObject{{"new", "in.jpg"}, {"old", "__sorvaneundo_0123abcd_0001"}},
    };
    write_record(f, QJsonDocument(QJsonObject{{"files", files}}).toJson());
    const auto outside_time = mtime_of(top / "outside.jpg");

    const RunResult u = undo_last_run(f);
    QCOMPARE(u.processed, 1);
    // big.jpg is counted here as well, although it has its old name back, because its time could
    // not be set. Only ok.jpg counts as processed.
    QCOMPARE(u.skipped, int(files.size()) - 1);
    QCOMPARE(u.problems.size(), 1); // the time beyond any clock: name back, time refused
    QVERIFY2(problem_texts::line(u.problems[0]).startsWith("Could not set the times of"), qPrintable(problem_texts::line(u.problems[0])));
    QCOMPARE(names_in(f), (QStringList{"big back.jpg", "in.jpg", "ok back.jpg", "sub"}));
    QCOMPARE(names_in(f / "sub"), QStringList{"deep.jpg"});
    QCOMPARE(names_in(top), (QStringList{"folder", "outside.jpg"}));
    QCOMPARE(read_file(top / "outside.jpg"), std::string("outside"));
    QCOMPARE(mtime_of(top / "outside.jpg").tv_sec, outside_time.tv_sec);
}

void TestOrganizer::undo_many_entries()
{
    // Numbers past 9,999 widen the temporary names. Under wine every lookup of a name
    // that is not there reads the whole folder, so a folder of 10,000 files costs minutes
    // there; the Windows build checks the same logic on a smaller folder.
#ifdef Q_OS_WIN
    const int last = 2000;
#else
    const int last = 10000;
#endif
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    std::vector<std::pair<QString, QString>> entries;
    // Counts from 0 up to and including `last`, so there are last + 1 files: 10001 outside
    // Windows, with the highest number one digit wider than 9999.
    for (int n = 0; n <= last; ++n) {
        const QString now = QStringLiteral("n%1.jpg").arg(n);
        write_file(f / now, "");
        entries.emplace_back(now, QStringLiteral("o%1.jpg").arg(n));
    }
    // folders hold two of the old names, so those two entries fail in the second pass
    const QString last_old = QStringLiteral("o%1.jpg").arg(last);
    fs::create_directory(f / "o5.jpg");
    fs::create_directory(f / paths::from_qstring(last_old));
    write_record(f, record_of(entries));

    const RunResult u = undo_last_run(f);
    // last + 1 files less the two whose old names are taken.
    QCOMPARE(u.processed, last - 1);
    QCOMPARE(u.skipped, 2);
    QCOMPARE(u.problems.size(), 2);
    // The messages come in the order of the record, so entry 5 is first and the last entry second.
    // The file is called n5.jpg in it, not by the temporary name it had when the second step
    // failed.
    QVERIFY2(QRegularExpression(R"([/\\]n5\.jpg" to ".*[/\\]o5\.jpg": )"
                                + QRegularExpression::escape(RENAME_EXISTS))
                 .match(problem_texts::line(u.problems[0]))
                 .hasMatch(),
             qPrintable(problem_texts::line(u.problems[0])));
    // Both values go into one call of arg, which fills the places in a single pass; the dots in
    // the name are escaped so that they match only dots.
    QVERIFY2(QRegularExpression(QStringLiteral(R"([/\\]n%1\.jpg" to ".*[/\\]%2": )")
                                    .arg(QString::number(last), QRegularExpression::escape(last_old))
                                + QRegularExpression::escape(RENAME_EXISTS))
                 .match(problem_texts::line(u.problems[1]))
                 .hasMatch(),
             qPrintable(problem_texts::line(u.problems[1])));
    // A file that cannot get its old name returns to the one it had before the undo, and is not
    // left under a temporary name.
    QVERIFY(fs::is_regular_file(f / "n5.jpg"));
    QVERIFY(fs::is_regular_file(f / paths::from_qstring(QStringLiteral("n%1.jpg").arg(last))));
    QVERIFY(fs::is_regular_file(f / paths::from_qstring(QStringLiteral("o%1.jpg").arg(last - 1))));
    // All last + 1 files plus the two folders: nothing was lost or added.
    QCOMPARE(names_in(f).size(), last + 3);
}

// ---- apply

void TestOrganizer::copy_folder_names()
{
    QTemporaryDir dir;
    const Path top = temp_path(dir);
    fs::create_directory(top / "Trip");
    // The copy goes beside the original folder, not into it. With a slash at the end the last part
    // of the path is empty, which must not change the result.
    QCOMPARE(copy_folder_for(top / "Trip"), top / "Trip (in order)");
    QCOMPARE(copy_folder_for(paths::from_qstring(paths::to_qstring(top / "Trip") + "/")), top / "Trip (in order)");
    fs::create_directory(top / "Trip (in order)");
    // The search counts up from 2 and takes the first name that nothing holds, so with the folder
    // and this file in place it arrives at 3.
    write_file(top / "Trip (in order) 2", "a file takes the name too");
    QCOMPARE(copy_folder_for(top / "Trip"), top / "Trip (in order) 3");
    // The link points nowhere, so a check that follows links would call the name free. It is still
    // taken and the answer moves on to 4.
    MAKE_SYMLINK(top / "nowhere", top / "Trip (in order) 3");
    QCOMPARE(copy_folder_for(top / "Trip"), top / "Trip (in order) 4");
    // The root has no name of its own, so the suffix is put after the slash itself.
    QCOMPARE(copy_folder_for("/"), Path("/ (in order)"));
    QCOMPARE(unique_folder(top, "Trip"), top / "Trip 2");
    // Asking for a name creates nothing: only what the test made is here.
    QCOMPARE(names_in(top), (QStringList{"Trip", "Trip (in order)", "Trip (in order) 2", "Trip (in order) 3"}));
}

void TestOrganizer::copy_into_existing_folder()
{
    QTemporaryDir dir;
    const Path src = temp_path(dir) / "src";
    const Path dst = temp_path(dir) / "dst";
    fs::create_directories(src);
    fs::create_directories(dst);
    write_file(dst / "already here.txt", "keep");
    write_file(src / "a.jpg", std::string(3 << 20, 'a')); // large enough for several copy steps
    write_file(src / "b.png", "bbb");
    write_file(src / "empty.jpg", "");
    // Two different sets of permissions, so a copy that used one fixed default could match one of
    // them at most.
    fs::permissions(src / "a.jpg", fs::perms(0640));
    fs::permissions(src / "b.png", fs::perms(0755));
    set_times(src / "b.png", 1234567890, 987654321);
    // Only a.jpg has a date and comes first; b.png and empty.jpg follow by name and are the two
    // counted in without_dates.
    const Plan plan = plan_of({item(src, "a.jpg", at(2021, 6, 1, 8, 30)), item(src, "b.png"), item(src, "empty.jpg")});

    RunResult r;
    const auto calls = progress_of([&](const ProgressFn& p) { return apply_copy(plan, dst, true, p); }, &r);
    QCOMPARE(calls, one_to(3));
    QCOMPARE(r.processed, 3);
    QCOMPARE(r.without_dates, 2);
    QVERIFY(!r.renamed_in_place);
    QCOMPARE(r.destination, std::optional<Path>(dst));
    QCOMPARE(names_in(dst), (QStringList{"0001_a.jpg", "0002_b.png", "0003_empty.jpg", "already here.txt"}));
    // Compares all 3 MiB, so a piece lost or repeated between copy steps would show.
    QCOMPARE(read_file(dst / "0001_a.jpg"), read_file(src / "a.jpg"));
    QCOMPARE(read_file(dst / "0002_b.png"), std::string("bbb"));
    QCOMPARE(read_file(dst / "already here.txt"), std::string("keep"));
#ifndef _WIN32 // no permission bits there
    QCOMPARE(fs::status(dst / "0001_a.jpg").permissions(), fs::perms(0640));
    QCOMPARE(fs::status(dst / "0002_b.png").permissions(), fs::perms(0755));
#endif
    QCOMPARE(mtime_of(dst / "0002_b.png").tv_sec, time_t(1234567890)); // undated: the source's times
    QCOMPARE(mtime_of(dst / "0002_b.png").tv_nsec, WINDOWS ? 987654300L : 987654321L); // Windows: 100 ns steps
    // The dated file gets its capture time instead of the source's time, because the run was
    // started with `true`.
    QCOMPARE(mtime_of(dst / "0001_a.jpg").tv_sec, time_t(at(2021, 6, 1, 8, 30)->epoch_seconds()));
    // Copying leaves the source folder as it was, with no record needed to go back.
    QCOMPARE(names_in(src), (QStringList{"a.jpg", "b.png", "empty.jpg"}));
}

void TestOrganizer::copy_never_replaces()
{
    QTemporaryDir dir;
    const Path src = temp_path(dir) / "src";
    const Path dst = temp_path(dir) / "dst";
    fs::create_directories(src);
    // A folder under the new name must stop the copy just as a file does, and must not lead to a
    // copy inside it.
    fs::create_directories(dst / "0002_b.jpg"); // a folder holds one new name
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "gone.jpg", "target.jpg"})
        write_file(src / name, name);
    // Where no link can be made (Windows without the privilege), a plain file stands in for it.
    std::error_code no_link;
    fs::create_symlink(src / "target.jpg", src / "link.jpg", no_link);
    QVERIFY2(!no_link || WINDOWS, no_link.message().c_str());
    if (no_link)
        write_file(src / "link.jpg", "target.jpg");
    write_file(dst / "0001_a.jpg", "an older file");
    const Plan plan = plan_of({item(src, "a.jpg"), item(src, "b.jpg"), item(src, "c.jpg"), item(src, "gone.jpg"),
                               item(src, "link.jpg")});
    // Removed only after the plan was made, like a file deleted while the user looks at the
    // preview.
    fs::remove(src / "gone.jpg");

    const RunResult r = apply_copy(plan, dst, false);
    QCOMPARE(r.processed, 2);
    QCOMPARE(r.skipped, 3);
    // Each message names the file as it is called in the source folder, and a failure does not
    // stop the files after it: c.jpg and link.jpg are still copied.
    QCOMPARE(problem_texts::lines(r.problems), (QStringList{"a.jpg: " + EXISTS, "b.jpg: " + EXISTS,
                                      "gone.jpg: " + NOT_FOUND}));
    QCOMPARE(read_file(dst / "0001_a.jpg"), std::string("an older file"));
    QVERIFY(fs::is_directory(dst / "0002_b.jpg"));
    QCOMPARE(read_file(dst / "0003_c.jpg"), std::string("c.jpg"));
    // The missing source is noticed without leaving an empty file under the new name.
    QVERIFY(!fs::exists(dst / "0004_gone.jpg"));
    QVERIFY(!fs::is_symlink(dst / "0005_link.jpg")); // the link is followed: a copy of its file
    QCOMPARE(read_file(dst / "0005_link.jpg"), std::string("target.jpg"));
    // The skip comes last, so that everything not depending on a link has been checked before the
    // test ends.
    if (no_link)
        QSKIP(qPrintable("all but the link checked; no symbolic link could be made: "
                         + QString::fromStdString(no_link.message())));
}

void TestOrganizer::copy_destination_not_creatable()
{
    QTemporaryDir dir;
    const Path top = temp_path(dir);
    write_file(top / "a.jpg", "a");
    write_file(top / "in the way", "a file");
    const Plan plan = plan_of({item(top, "a.jpg")});
    // Two ways for a folder to be impossible: a file already has its name, or a file stands where
    // its parent should be.
    for (const Path& dst : {top / "in the way", top / "in the way" / "below"}) {
        try {
            apply_copy(plan, dst, false);
            // Reached only if nothing was thrown. Without a destination no file can be copied, so
            // this is an exception and not a list of problems per file.
            QFAIL("no error for a destination that cannot be a folder");
        } catch (const FileError& e) {
            QVERIFY2(problem_texts::line(e.problem()).startsWith("Could not create the folder \"" + paths::to_qstring(dst) + "\": "),
                     qPrintable(problem_texts::line(e.problem())));
            // The message must end with the system's own words and the error number, whatever the
            // words are on this platform.
            QVERIFY2(QRegularExpression(R"(: .+ \(error \d+\)$)").match(problem_texts::line(e.problem())).hasMatch(),
                     qPrintable(problem_texts::line(e.problem())));
            QCOMPARE(e.problem().kind, problems::Kind::folder_not_created);
        }
    }
    QCOMPARE(names_in(top), (QStringList{"a.jpg", "in the way"}));
}

void TestOrganizer::copy_on_full_disk()
{
    // Sized so that a.jpg and c.jpg fit together with room to spare while b.jpg, at 400 kB, cannot
    // fit even alone.
    SmallFileSystem small("size=256k");
    if (!small.mounted())
        QSKIP(qPrintable(small.reason()));
    QTemporaryDir dir;
    const Path src = temp_path(dir);
    write_file(src / "a.jpg", std::string(100 << 10, 'a'));
    write_file(src / "b.jpg", std::string(400 << 10, 'b'));
    write_file(src / "c.jpg", std::string(10 << 10, 'c'));
    const Plan plan = plan_of({item(src, "a.jpg"), item(src, "b.jpg"), item(src, "c.jpg")});
    // This folder does not exist yet; apply_copy creates it.
    const Path dst = small.path() / "copies";

    const RunResult r = apply_copy(plan, dst, false);
    // c.jpg comes after the failure. Its 10 kB fit only because the unfinished copy of b.jpg,
    // which had filled the disk, was removed before going on.
    QCOMPARE(r.processed, 2);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"b.jpg: No space left on device"});
    QCOMPARE(names_in(dst), (QStringList{"0001_a.jpg", "0003_c.jpg"})); // the partial copy is gone
    QCOMPARE(read_file(dst / "0003_c.jpg"), read_file(src / "c.jpg"));
}

void TestOrganizer::rename_target_taken_outside_plan()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        write_file(f / name, name);
    const Plan plan = plan_of({item(f, "a.jpg"), item(f, "b.jpg"), item(f, "c.jpg")});
    write_file(f / "0002_b.jpg", "added after the folder was read");

    RunResult r;
    const auto calls = progress_of([&](const ProgressFn& p) { return apply_rename_in_place(plan, f, false, p); }, &r);
    // Progress counts files dealt with, not files renamed, so it reaches 3 although one of them
    // failed.
    QCOMPARE(calls, one_to(3));
    QCOMPARE(r.processed, 2);
    QCOMPARE(r.skipped, 1);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"b.jpg: " + RENAME_EXISTS.section(" (error", 0, 0)});
    // b.jpg had already left its name when its new one turned out to be taken, and it was given
    // the old one back. The numbers keep their gap; 0003 does not move up.
    QCOMPARE(names_in(f), (QStringList{"0001_a.jpg", "0002_b.jpg", "0003_c.jpg", "b.jpg"}));
    QCOMPARE(read_file(f / "0002_b.jpg"), std::string("added after the folder was read"));
    QCOMPARE(read_file(f / "b.jpg"), std::string("b.jpg"));
    const QJsonArray files = record_files(f);
    // Only files that really changed their name are in the record, so an undo will not look for
    // b.jpg.
    QCOMPARE(files.size(), 2);
    QCOMPARE(files[1].toObject().value("new").toString(), QStringLiteral("0003_c.jpg"));
}

void TestOrganizer::rename_first_pass_failures()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        write_file(f / name, name);
    Plan plan = plan_of({item(f, "a.jpg"), item(f, "b.jpg"), item(f, "c.jpg")});
    fs::remove(f / "b.jpg"); // gone after the plan was made
    RunResult r;
    auto calls = progress_of([&](const ProgressFn& p) { return apply_rename_in_place(plan, f, false, p); }, &r);
    // A file that fails in the first pass never gets a temporary name, so the second pass, which
    // reports progress, has only two files.
    QCOMPARE(calls, one_to(2)); // staged files only
    QCOMPARE(r.processed, 2);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"b.jpg: " + NOT_FOUND});
    // Kept as text to show below that a run which renames nothing leaves it alone. Otherwise a
    // failed attempt would cost the user the way back from the run before.
    const std::string record = read_file(f / config::UNDO_FILENAME);

    // every file fails: nothing renamed, no progress, and the earlier record stays as it was
    plan = plan_of({item(f, "x.jpg"), item(f, "y.jpg")});
    calls = progress_of([&](const ProgressFn& p) { return apply_rename_in_place(plan, f, false, p); }, &r);
    QVERIFY(calls.empty());
    QCOMPARE(r.processed, 0);
    QCOMPARE(r.skipped, 2);
    QCOMPARE(read_file(f / config::UNDO_FILENAME), record);
    QCOMPARE(names_in(f), (QStringList{"0001_a.jpg", "0003_c.jpg"}));
}

void TestOrganizer::rename_immutable_file()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    for (const char* name : {"a.jpg", "b.jpg"})
        write_file(f / name, name);
    Immutable locked(f / "a.jpg");
    if (!locked.ok())
        QSKIP("chattr +i is not possible here (Linux only; needs root and a file system with the flag)");
    // An immutable file cannot be renamed even by root. The failure stays with this one file:
    // b.jpg is renamed and keeps its planned number 0002.
    const RunResult r = apply_rename_in_place(plan_of({item(f, "a.jpg"), item(f, "b.jpg")}), f, false);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"a.jpg: Operation not permitted"});
    QCOMPARE(r.processed, 1);
    QCOMPARE(names_in(f), (QStringList{"0002_b.jpg", "a.jpg"}));
}

void TestOrganizer::rename_stuck_under_temporary_name()
{
    QTemporaryDir dir;
    const Path f = temp_path(dir);
    write_file(f / "a.jpg", "a");
    write_file(f / "IMG_2.JPG", "the photo");
    const Plan plan = plan_of({item(f, "a.jpg"), item(f, "IMG_2.JPG")});
    // While the first file is finished, other files take both names of the second.
    const auto meddle = [&](int done) {
        if (done == 1) {
            write_file(f / "IMG_2.JPG", "other");
            write_file(f / "0002_IMG_2.JPG", "other");
        }
    };
    const RunResult r = apply_rename_in_place(plan, f, false, meddle);
    QCOMPARE(r.processed, 1);
    QVERIFY(r.undo_written);
    const QJsonArray files = record_files(f);
    // The stuck file is recorded although it did not reach its new name, because the record is
    // what leads the undo to it.
    QCOMPARE(files.size(), 2);
    const QString stuck = files[1].toObject().value("new").toString();
    // The temporary name has eight hex digits, the file's number and its extension. A recorded
    // entry may name such a file as the one to bring back, while undo_hostile_entries shows that
    // it may not be used as an old name to return to.
    QVERIFY2(QRegularExpression("^__sorvane_[0-9a-f]{8}_0002\\.JPG$").match(stuck).hasMatch(), qPrintable(stuck));
    // reported under the name it now has
    QCOMPARE(problem_texts::lines(r.problems), QStringList{stuck + ": " + RENAME_EXISTS.section(" (error", 0, 0)});
    QCOMPARE(files[1].toObject().value("old").toString(), QStringLiteral("IMG_2.JPG"));
    QCOMPARE(read_file(f / stuck), std::string("the photo"));

    // once the name is free again, the undo gives the photo its name back
    fs::remove(f / "IMG_2.JPG");
    const RunResult u = undo_last_run(f);
    QCOMPARE(u.processed, 2);
    QCOMPARE(read_file(f / "IMG_2.JPG"), std::string("the photo"));
    // The other file under 0002_IMG_2.JPG is not part of the record and stays where it is.
    QCOMPARE(names_in(f), (QStringList{"0002_IMG_2.JPG", "IMG_2.JPG", "a.jpg"}));
}

void TestOrganizer::read_only_file_system()
{
    SmallFileSystem small("size=1m");
    if (!small.mounted())
        QSKIP(qPrintable(small.reason()));
    const Path f = small.path();
    // Everything has to be in place before the file system is switched to read-only.
    write_file(f / "a.jpg", "a");
    write_file(f / "0001_b.jpg", "b");
    write_record(f, record_of({{"0001_b.jpg", "b.jpg"}}));
    QVERIFY(small.make_read_only());

    // The journal cannot be written: nothing is touched, and both say why.
    const QString why = paths::name(f) + ": Read-only file system";
    const RunResult r = apply_rename_in_place(plan_of({item(f, "a.jpg")}), f, false);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{why});
    // The whole plan counts as skipped, with one message about the folder and not one per file.
    QCOMPARE(r.skipped, 1);
    QVERIFY(!r.undo_written);
    const RunResult u = undo_last_run(f);
    QCOMPARE(u.processed, 0);
    QCOMPARE(u.skipped, 1);
    QCOMPARE(problem_texts::lines(u.problems), QStringList{why});
    QCOMPARE(u.destination, std::optional<Path>(f));
    try {
        apply_copy(plan_of({item(f, "a.jpg")}), f / "copies", false);
        QFAIL("a folder was created on a read-only file system");
    } catch (const FileError& e) {
        // apply_copy needs its folder first, so the failure arrives as an exception; its code is
        // turned into words in the same way as for the other messages.
        QCOMPARE(problem_texts::system_words(e.code()), QStringLiteral("Read-only file system"));
    }
    QCOMPARE(names_in(f), (QStringList{"0001_b.jpg", "a.jpg"}));
    // The record was not used up by the attempt, so Undo is still offered once the folder can be
    // written again.
    QVERIFY(organizer::has_undo(f));
}

void TestOrganizer::unprivileged_failures()
{
#ifdef _WIN32
    QSKIP("permission bits and an unprivileged user through setpriv are POSIX; wine does not model Windows ACLs");
#else
    // Taken only in the first, privileged process. The child finds another user id, skips this
    // branch and runs the checks below.
    if (::geteuid() == 0) {
        // Permission bits deny root nothing: run this same test again as nobody.
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The temporary folder set for root may be closed to the other user, so the child gets one
        // that is commonly open to all.
        env.insert("TMPDIR", "/tmp");
        child.setProcessEnvironment(env);
        // Starts this same program with a single test name, under another user and group and
        // without root's extra groups, which could still grant access.
        child.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                QCoreApplication::applicationFilePath(), "unprivileged_failures"});
        // Two minutes, so that a child that hangs ends in a failure and not in a test run that
        // never finishes.
        QVERIFY2(child.waitForFinished(120000), "setpriv did not finish");
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // The exit code is 0 for a skipped test too, so the PASS line is needed to know that the
        // checks really ran.
        QVERIFY2(output.contains("PASS   : TestOrganizer::unprivileged_failures"), output.constData());
        return;
    }
    QTemporaryDir dir;
    const Path f = temp_path(dir) / "locked";
    fs::create_directory(f);
    // The files are created before the folder is closed. Mode 0555 allows listing and reading but
    // no new, renamed or removed entries, so the photos can be read as sources while nothing can
    // change.
    write_file(f / "a.jpg", "a");
    write_file(f / "b.jpg", "b");
    fs::create_directory(temp_path(dir) / "copies");
    ::chmod(f.c_str(), 0555);
    ::chmod((temp_path(dir) / "copies").c_str(), 0555);
    const Plan plan = plan_of({item(f, "a.jpg"), item(f, "b.jpg")});

    RunResult r = apply_rename_in_place(plan, f, false);
    QCOMPARE(problem_texts::lines(r.problems), QStringList{"locked: Permission denied"}); // no journal: nothing touched
    QCOMPARE(r.skipped, 2);
    // Here the caller gets the plain error number, and has_undo confirms that no partial record
    // stayed behind.
    QCOMPARE(write_undo_record(f, {{"0001_a.jpg", "a.jpg", 1.0}}), EACCES);
    QVERIFY(!organizer::has_undo(f));

    r = apply_copy(plan, temp_path(dir) / "copies", false);
    // The destination already exists, so there is nothing to create and no exception; each file
    // fails by itself. One level deeper the folder must be made first, and that throws.
    QCOMPARE(problem_texts::lines(r.problems), (QStringList{"a.jpg: Permission denied", "b.jpg: Permission denied"}));
    try {
        apply_copy(plan, temp_path(dir) / "copies" / "deeper", false);
        QFAIL("a folder was created inside a read-only folder");
    } catch (const FileError& e) {
        QCOMPARE(e.code(), EACCES);
    }
    // Nothing was moved under a temporary name either. The folder then gets its write permission
    // back, without which QTemporaryDir could not delete the files in it.
    QCOMPARE(names_in(f), (QStringList{"a.jpg", "b.jpg"}));
    ::chmod(f.c_str(), 0755);
#endif
}

// Runs with a QCoreApplication and no display, which is all these tests need; applicationFilePath
// above depends on that object.
QTEST_GUILESS_MAIN(TestOrganizer)
#include "tst_organizer.moc"
