// Bringing a folder back after a rename in place or an undo was cut off: the
// journal lists each file's three names and its inode, so each file is found
// under whichever name it has and goes back to its name from before the rename.

#include "config.h"
#include "journal.h"
#include "organizer.h"
#include "platform_fs.h"

#include <QJsonObject>
#include <QSet>

namespace organizer {

bool has_interrupted_run(const Path& folder)
{
    platform_fs::Status st;
    return platform_fs::status(folder / paths::from_qstring(journal::JOURNAL_FILENAME), false, st) == 0
        && st.regular;
}

namespace {

enum class Where { gone, old_name, temporary, new_name, unsure };

struct Found {
    const journal::Entry* entry;
    Where where;
};

std::optional<platform_fs::FileId> _id(const Path& path)
{
    platform_fs::Status st;
    if (platform_fs::status(path, false, st) != 0)
        return std::nullopt;
    return st.id;
}

// Which of its names the file has. A temporary name is the run's alone; the
// other two are trusted only with the file's inode, since in a folder renamed
// twice one file's new name may be another file's old one.
Where _locate(const Path& folder, const journal::Entry& e)
{
    if (_id(folder / e.temp_name))
        return Where::temporary;
    const auto holds = [&](const Path::string_type& name) {
        const std::optional<platform_fs::FileId> id = _id(folder / name);
        return id && (!e.ino || id->inode == *e.ino);
    };
    // Its old name first: only hard links of one file in one folder can match
    // both, and then leaving it where it is loses nothing.
    if (holds(e.old_name))
        return Where::old_name;
    if (e.new_name != e.old_name && e.ino && holds(e.new_name))
        return Where::new_name;
    // Without an inode: a name that is not under its old name is under its new one.
    if (!e.ino && holds(e.new_name))
        return Where::new_name;
    // A file under the new name that is not the one listed (replaced since, or
    // a file system whose inode numbers change when it is mounted again).
    if (e.new_name != e.old_name && _id(folder / e.new_name) && !_id(folder / e.old_name))
        return Where::unsure;
    return Where::gone;
}

// Moves one entry without replacing; a name left twice by the hard-link
// fallback (cut between its two steps) is simply dropped from the source.
int _move(const Path& from, const Path& to)
{
    const int code = platform_fs::rename_noreplace(from, to);
    if (code == 0)
        return 0;
    const std::optional<platform_fs::FileId> a = _id(from);
    const std::optional<platform_fs::FileId> b = _id(to);
    if (a && b && *a == *b)
        return platform_fs::remove_file(from);
    return code;
}

QString _line(const Path::string_type& name, int code)
{
    return paths::to_qstring(Path(name)) + QStringLiteral(": ") + _system_message(code);
}

// True when the folder's record is the one the interrupted run wrote: each of
// its entries is a file of the journal under its new (or temporary) name.
bool _record_is_from(const Path& folder, const journal::Contents& contents)
{
    const std::optional<QJsonArray> files = _read_undo_record(folder);
    if (!files || files->isEmpty())
        return false;
    QSet<QString> pairs;
    for (const journal::Entry& e : contents.entries) {
        const QString old_text = paths::exact_text(e.old_name);
        pairs.insert(paths::exact_text(e.new_name) + QChar(u'\0') + old_text);
        pairs.insert(paths::exact_text(e.temp_name) + QChar(u'\0') + old_text);
    }
    for (const QJsonValue& value : *files) {
        const QJsonObject entry = value.toObject();
        const QString key = entry.value(QStringLiteral("new")).toString() + QChar(u'\0')
            + entry.value(QStringLiteral("old")).toString();
        if (!pairs.contains(key))
            return false;
    }
    return true;
}

} // namespace

RunResult recover(const Path& folder, const ProgressFn& on_progress)
{
    RunResult result;
    if (!has_interrupted_run(folder))
        return result;
    result.destination = folder;
    const std::optional<journal::Contents> contents = journal::read(folder);
    if (!contents) {
        result.problems << paths::name(folder) + QStringLiteral(": the record of the interrupted run cannot be read");
        return result;
    }
    std::vector<Found> found;
    found.reserve(contents->entries.size());
    for (const journal::Entry& e : contents->entries)
        found.push_back(Found{&e, _locate(folder, e)});

    // Two passes, as in the run: first every new name is freed, since one file's
    // new name may be the old name another file must get back.
    bool stuck = false;
    for (Found& f : found) {
        if (f.where == Where::unsure) {
            result.problems << paths::to_qstring(Path(f.entry->new_name))
                    + QStringLiteral(": not the file that had this name when the run was cut off; left as it is");
            ++result.skipped;
        }
        if (f.where != Where::new_name)
            continue;
        if (const int code = _move(folder / f.entry->new_name, folder / f.entry->temp_name)) {
            result.problems << _line(f.entry->new_name, code);
            ++result.skipped;
            stuck = true;
            f.where = Where::gone; // stays where it is, reported
        } else {
            f.where = Where::temporary;
        }
    }
    for (const Found& f : found) {
        if (f.where == Where::temporary) {
            if (const int code = _move(folder / f.entry->temp_name, folder / f.entry->old_name)) {
                result.problems << _line(f.entry->temp_name, code);
                ++result.skipped;
                stuck = true;
                continue;
            }
            ++result.processed;
            if (on_progress)
                on_progress(result.processed);
        }
    }
    if (stuck)
        return result; // the journal stays for another try
    platform_fs::sync_folder(folder);
    // The record of the interrupted run (or the one an undo was putting back)
    // would now name files that are back under their old names.
    if (contents->kind == journal::Kind::undo || _record_is_from(folder, *contents))
        platform_fs::remove_file(folder / paths::from_qstring(config::UNDO_FILENAME));
    // A record the run was still writing when it was cut off.
    if (!contents->token.isEmpty())
        platform_fs::remove_file(_undo_record_temporary(folder, contents->token));
    if (const int code = journal::remove(folder))
        result.problems << paths::name(folder) + QStringLiteral(": ") + _system_message(code);
    return result;
}

} // namespace organizer
