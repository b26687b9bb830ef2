// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner.h"

#include "config.h"
#include "journal.h"
#include "platform_fs.h"

#include <algorithm>
#include <deque>
#include <cstdint>
#include <memory>
#include <numeric>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace scanner {

const QSet<QString> detail::SKIP_DIRS{
    QStringLiteral(".git"),
    QStringLiteral("thumbs.db"),
    QStringLiteral(".thumbnails"),
    QStringLiteral("$recycle.bin"),
    QStringLiteral("system volume information"),
    QStringLiteral("__pycache__"),
};

namespace {

using Name = Path::string_type;
using NameView = std::basic_string_view<Path::value_type>;

enum class Kind { neither, file, folder, error };

struct Named {
    std::string key; // paths::name_key in UTF-8, whose bytes compare as its code points do
    Name name;
};

// One folder's media files and subfolders, each in alphabetical order, and the
// names of the media files' companions (made paths only where a run needs them).
struct Listing {
    std::vector<Named> media;
    std::vector<Path> subfolders;
    std::vector<Named> companions;
    bool interrupted = false; // the folder holds a journal
};

// The folders already met in one walk, by device and inode: a folder that
// several links reach is listed once.
class Visited {
public:
    // False when the folder was met before.
    bool first_time(const Path& folder)
    {
        platform_fs::Status st;
        if (platform_fs::status(folder, true, st) != 0)
            return true; // cannot tell; listing it will say what it holds
        return seen_.insert({st.id.device, st.id.inode}).second;
    }

private:
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen_;
};

struct FolderMedia {
    Path folder;
    std::vector<Path> media;
    std::vector<Named> companions;
};

QString _text(const Name& name)
{
    return paths::to_qstring(Path(name));
}

bool _is_ascii(NameView name)
{
    return std::all_of(name.begin(), name.end(), [](auto c) { return std::make_unsigned_t<decltype(c)>(c) < 0x80; });
}

// paths::name_key as UTF-8 bytes: they sort as its code points do, and a
// short key stays inside its string. Built without Qt for plain ASCII names,
// which are nearly all names and would otherwise dominate a large listing.
std::string _sort_key(const Name& name)
{
    if (!_is_ascii(name)) {
        const std::u32string points = paths::name_key(_text(name));
        return QString::fromUcs4(points.data(), qsizetype(points.size())).toStdString();
    }
    std::string key(name.size(), '\0');
    std::transform(name.begin(), name.end(), key.begin(),
                   [](auto c) { return char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return key;
}

// Lower-case ASCII extensions as names, for the byte-level tests.
// Sorted, so that a name's extension is found by halving: every listed file is looked up.
std::vector<Name> _native(const QSet<QString>& extensions)
{
    std::vector<Name> list;
    for (const QString& ext : extensions)
        list.push_back(paths::from_qstring(ext).native());
    std::sort(list.begin(), list.end());
    return list;
}

// The extension of a name (Overview rule), or an empty view.
NameView _extension(NameView name)
{
    const size_t dot = name.rfind('.');
    if (dot == NameView::npos || dot == 0 || dot + 1 == name.size())
        return {};
    return name.substr(dot);
}

// Whether the name's extension, lower-cased, is one of `known` (as `set`).
bool _has_extension(NameView name, const std::vector<Name>& known, const QSet<QString>& set)
{
    const NameView ext = _extension(name);
    if (ext.empty())
        return false;
    if (!_is_ascii(ext)) // case mapping beyond ASCII: leave it to the shared rule
        return set.contains(paths::lower_extension(Path(Name(name))));
    Name lower(ext);
    for (auto& c : lower)
        c = (c >= 'A' && c <= 'Z') ? Path::value_type(c - 'A' + 'a') : c;
    return std::binary_search(known.begin(), known.end(), lower);
}

bool _is_media_name(NameView name)
{
    static const std::vector<Name> known = _native(config::ALL_EXTENSIONS);
    if (name.size() >= 2 && name[0] == '.' && name[1] == '_')
        return false;
    return _has_extension(name, known, config::ALL_EXTENSIONS);
}

bool _is_own_file(const Name& name);

// A file that is not a media file but could go with one by its name: its
// extension is a companion's, or its stem is itself a media file's name. The
// program's own files and temporary names never go with a photo.
bool _could_be_companion(const Name& name)
{
    static const std::vector<Name> known = _native(config::COMPANION_EXTENSIONS);
    const NameView view(name);
    const NameView ext = _extension(view);
    if (ext.empty() || journal::is_temporary_name(view) || _is_own_file(name))
        return false;
    return _has_extension(view, known, config::COMPANION_EXTENSIONS)
        || _is_media_name(view.substr(0, view.size() - ext.size()));
}

const Name& _journal_name()
{
    static const Name name = paths::from_qstring(journal::JOURNAL_FILENAME).native();
    return name;
}

bool _is_own_file(const Name& name)
{
    return name.size() >= 2 && name[0] == '.' && journal::is_own_file_name(_text(name));
}

bool _is_skipped_folder(const Name& name)
{
    return (!name.empty() && name[0] == '.') || detail::SKIP_DIRS.contains(_text(name).toLower());
}

// Positions are sorted, then each name is moved once to its place: moving
// the names themselves at every step of the sort cost more than comparing them.
void _sort(std::vector<Named>& names)
{
    std::vector<std::uint32_t> from(names.size()); // from[i]: the name that belongs at i
    std::iota(from.begin(), from.end(), 0U);
    std::stable_sort(from.begin(), from.end(),
                     [&names](std::uint32_t a, std::uint32_t b) { return names[a].key < names[b].key; });
    for (std::uint32_t i = 0; i < from.size(); ++i) { // each cycle of the permutation in turn
        if (from[i] == i)
            continue;
        Named held = std::move(names[i]);
        std::uint32_t at = i;
        while (from[at] != i) {
            names[at] = std::move(names[from[at]]);
            at = std::exchange(from[at], at);
        }
        names[at] = std::move(held);
        from[at] = at;
    }
}

std::vector<Path> _sorted_paths(const Path& folder, std::vector<Named>& names)
{
    _sort(names);
    std::vector<Path> out;
    out.reserve(names.size());
    // Made from the whole text once: `folder / name` copies the folder's
    // parts and then parses the name, for every file of a large folder.
    Name base = (folder / Name()).native();
    const std::size_t kept = base.size();
    for (Named& n : names) {
        base.resize(kept);
        base += n.name;
        out.emplace_back(base);
    }
    return out;
}

// The names alone, each a path of one component: a full path costs several
// times as much memory (its every component is kept apart).
std::vector<Path> _sorted_names(std::vector<Named>& names)
{
    _sort(names);
    std::vector<Path> out;
    out.reserve(names.size());
    for (Named& n : names)
        out.emplace_back(std::move(n.name));
    return out;
}

// The names of `others` that go with one of `media` by the rule of
// companions::owners (which one is the plan's business), compared as bytes:
// a large folder lists many, and text would cost a conversion each.
std::vector<Named> _companions_of(const std::vector<Named>& media, std::vector<Name>& others)
{
    static const std::vector<Name> listed = _native(config::COMPANION_EXTENSIONS);
    std::vector<NameView> names;
    std::vector<NameView> stems;
    names.reserve(media.size());
    stems.reserve(media.size());
    for (const Named& m : media) {
        names.emplace_back(m.name);
        stems.push_back(names.back().substr(0, m.name.size() - _extension(m.name).size()));
    }
    std::sort(names.begin(), names.end());
    std::sort(stems.begin(), stems.end());
    std::vector<Named> found;
    for (Name& other : others) {
        const NameView view(other);
        const NameView stem = view.substr(0, view.size() - _extension(view).size());
        if (std::binary_search(names.begin(), names.end(), stem)
            || (_has_extension(view, listed, config::COMPANION_EXTENSIONS)
                && std::binary_search(stems.begin(), stems.end(), stem)))
            found.push_back({_sort_key(other), std::move(other)});
    }
    return found;
}

// Gathers one listed entry; false when the entry makes the whole folder an error.
class Collector {
public:
    explicit Collector(bool want_subfolders) : want_subfolders_(want_subfolders) {}

    bool add(Name name, Kind kind)
    {
        if (kind == Kind::error)
            return false;
        if (kind == Kind::file && name == _journal_name())
            interrupted_ = true;
        // The program's own temporary names are never photos, so that a run cut
        // off can never hand them out as names for good.
        if (kind == Kind::file && _is_media_name(name) && !journal::is_temporary_name(NameView(name)))
            media_.push_back({_sort_key(name), std::move(name)});
        else if (kind == Kind::file && _could_be_companion(name))
            others_.push_back(std::move(name));
        else if (kind == Kind::folder && want_subfolders_ && !_is_skipped_folder(name))
            subfolders_.push_back({_sort_key(name), std::move(name)});
        return true;
    }

    Listing finish(const Path& folder)
    {
        std::vector<Named> companions;
        if (!others_.empty() && !media_.empty())
            companions = _companions_of(media_, others_);
        return {std::move(media_), _sorted_paths(folder, subfolders_), std::move(companions), interrupted_};
    }

private:
    bool want_subfolders_;
    bool interrupted_ = false;
    std::vector<Named> media_;
    std::vector<Named> subfolders_;
    std::vector<Name> others_; // files that may be companions
};

#ifdef _WIN32

// A link's kind is that of what it names; a dangling or looping link is not there.
Kind _kind(const Path& folder, const platform_fs::Entry& entry)
{
    if (!entry.link)
        return entry.folder ? Kind::folder : Kind::file;
    platform_fs::Status st;
    const int code = platform_fs::status(folder / entry.name, true, st);
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND || code == ERROR_CANT_RESOLVE_FILENAME)
        return Kind::neither;
    if (code != 0)
        return Kind::error;
    return st.regular ? Kind::file : st.folder ? Kind::folder : Kind::neither;
}

// Feeds every entry of the folder to the collector; false on any read error.
// Read through the platform's own listing: the C library's stops at MAX_PATH.
bool _read(const Path& folder, Collector& collector)
{
    bool ok = true;
    const int code = platform_fs::list_folder(folder, [&](platform_fs::Entry&& entry) {
        const Kind kind = _kind(folder, entry);
        return ok = collector.add(std::move(entry.name), kind);
    });
    return ok && code == 0;
}

#else

// The entry's type, following links. d_type answers for plain files and
// folders without a stat; links and unknown types need one.
Kind _kind(int dir_fd, const dirent* entry, bool trust_type)
{
    if (trust_type) {
        if (entry->d_type == DT_REG)
            return Kind::file;
        if (entry->d_type == DT_DIR)
            return Kind::folder;
        if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
            return Kind::neither;
    }
    struct stat st;
    if (fstatat(dir_fd, entry->d_name, &st, 0) != 0) {
        // Vanished, dangling or looping: simply not there. Anything else is the folder's error.
        return (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) ? Kind::neither : Kind::error;
    }
    if (S_ISREG(st.st_mode))
        return Kind::file;
    return S_ISDIR(st.st_mode) ? Kind::folder : Kind::neither;
}

// Feeds every entry of the folder to the collector; false on any read error.
bool _read(const Path& folder, Collector& collector)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir)
        return false;
    // The first entry is always stat'ed: in a folder that may be listed but not
    // searched, that stat is what fails, and then no entry can be trusted.
    bool first = true;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (!entry)
            return errno == 0;
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (!collector.add(Name(name), _kind(dirfd(dir.get()), entry, !first)))
            return false;
        first = false;
    }
}

#endif

// An unreadable folder lists as empty.
Listing _list(const Path& folder, bool want_subfolders)
{
    Collector collector(want_subfolders);
    if (!_read(folder, collector))
        return {};
    return collector.finish(folder);
}

// Breadth first from root (depth 0); folders with media, each with its media.
// Folders met before (through another link) are passed over; folders holding a
// journal are added to `interrupted` when it is given.
std::vector<FolderMedia> _walk(const Path& root, int max_depth, Visited& visited,
                               std::vector<Path>* interrupted = nullptr)
{
    std::vector<FolderMedia> result;
    std::deque<std::pair<Path, int>> queue;
    queue.emplace_back(root, 0);
    while (!queue.empty()) {
        auto [folder, depth] = std::move(queue.front());
        queue.pop_front();
        if (!visited.first_time(folder))
            continue;
        Listing listing = _list(folder, depth < max_depth);
        if (listing.interrupted && interrupted)
            interrupted->push_back(folder);
        for (Path& sub : listing.subfolders)
            queue.emplace_back(std::move(sub), depth + 1);
        if (!listing.media.empty()) {
            std::vector<Path> media = _sorted_paths(folder, listing.media);
            result.push_back({std::move(folder), std::move(media), std::move(listing.companions)});
        }
    }
    return result;
}

} // namespace

std::vector<Path> FolderReport::top_level_files() const
{
    std::vector<Path> files;
    files.reserve(top_level_names.size());
    for (const Path& name : top_level_names)
        files.push_back(root / name);
    return files;
}

bool FolderReport::has_subfolders() const
{
    return !subfolders.empty() && !nested_files.empty();
}

int FolderReport::top_level_count() const
{
    return int(top_level_names.size());
}

int FolderReport::total_count() const
{
    return int(top_level_names.size() + nested_files.size());
}

int FolderReport::companion_count(bool include_subfolders) const
{
    return int(top_level_companions.size()) + (include_subfolders ? nested_companion_count : 0);
}

bool FolderReport::default_include_subfolders() const
{
    return top_level_count() == 0 && !nested_files.empty();
}

bool FolderReport::is_empty() const
{
    return total_count() == 0;
}

bool _is_media(const Path& path)
{
    return _is_media_name(path.filename().native());
}

std::vector<Path> list_media(const Path& folder)
{
    Listing listing = _list(folder, false);
    return _sorted_paths(folder, listing.media);
}

std::vector<Path> list_subfolders(const Path& folder)
{
    return _list(folder, true).subfolders;
}

std::vector<Path> all_folders_with_media(const Path& root, int max_depth)
{
    std::vector<Path> folders;
    Visited visited;
    for (FolderMedia& found : _walk(root, max_depth, visited))
        folders.push_back(std::move(found.folder));
    return folders;
}

// Each folder is read once: its media and subfolders come from the same listing.
FolderReport inspect(const Path& folder)
{
    FolderReport report{folder, {}, {}, {}, {}, {}, {}};
    Visited visited;
    visited.first_time(folder);
    Listing top = _list(folder, true);
    report.top_level_names = _sorted_names(top.media);
    report.subfolders = std::move(top.subfolders);
    report.top_level_companions = _sorted_paths(folder, top.companions);
    if (top.interrupted)
        report.interrupted_folders.push_back(folder);
    for (const Path& sub : report.subfolders) {
        for (FolderMedia& found : _walk(sub, DEFAULT_MAX_DEPTH, visited, &report.interrupted_folders)) {
            std::move(found.media.begin(), found.media.end(), std::back_inserter(report.nested_files));
            report.nested_companion_count += int(found.companions.size());
        }
    }
    return report;
}

FolderReport inspect(const QString& folder)
{
    return inspect(paths::from_qstring(folder));
}

// The top level keeps the lists made at inspection; nested folders are walked
// again, so they come with the files they hold now.
std::vector<RunFolder> folders_for_run(const FolderReport& report, bool include_subfolders)
{
    std::vector<RunFolder> run;
    if (!report.top_level_names.empty())
        run.push_back({report.root, report.top_level_files(), report.top_level_companions});
    if (!include_subfolders)
        return run;
    Visited visited;
    visited.first_time(report.root);
    for (const Path& sub : report.subfolders) {
        for (FolderMedia& found : _walk(sub, DEFAULT_MAX_DEPTH, visited))
            run.push_back({found.folder, std::move(found.media), _sorted_paths(found.folder, found.companions)});
    }
    return run;
}

RunFiles files_for_run(const FolderReport& report, bool include_subfolders)
{
    RunFiles run;
    for (RunFolder& folder : folders_for_run(report, include_subfolders))
        run.emplace_back(std::move(folder.folder), std::move(folder.files));
    return run;
}

} // namespace scanner
