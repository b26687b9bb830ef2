// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing a folder back after a rename in place or an undo was cut off: the
// journal lists each file's three names, its inode and what identifies it
// without the inode, so each file is found under whichever name it has and
// goes back to its name from before the rename, with its modification time.
// Nothing is decided by deleting evidence: a file that cannot be placed for
// certain stays where it is, and the journal and the records stay with it.

#include "config.h"
#include "journal.h"
#include "organizer.h"
#include "platform_fs.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <map>
#include <set>

namespace organizer {

bool has_interrupted_run(const Path& folder)
{
    platform_fs::Status st;
    return platform_fs::status(folder / paths::from_qstring(journal::JOURNAL_FILENAME), false, st) == 0
        && st.regular;
}

void _remove_stray_journals(const Path& folder, bool with_content)
{
    // Left by a run cut off while it began its journal; never moved a file.
    static const QRegularExpression shape(
        QStringLiteral("\\A\\.sorvane-journal\\.json\\.[0-9a-f]{8}(\\.probe)?\\.tmp\\z"));
    std::vector<Path> strays;
    platform_fs::list_folder(folder, [&](platform_fs::Entry&& entry) {
        const QString name = paths::exact_text(entry.name);
        if (!entry.folder && name.startsWith(QLatin1Char('.')) && shape.match(name).hasMatch())
            strays.push_back(folder / entry.name);
        return true;
    });
    for (const Path& stray : strays) {
        platform_fs::Head head;
        if (platform_fs::read_head(stray, 1, head) == 0 && head.regular && (with_content || head.size == 0))
            platform_fs::remove_file(stray);
    }
}

namespace {

enum class Where { gone, old_name, temporary, new_name, unsure };

struct Found {
    const journal::Entry* entry;
    Where where = Where::gone;
    bool blocked = false; // its old name is held by a file that stays
    Where unsure_at = Where::gone; // where a file that is not the listed one stands
};

// What stands under each name, read once: one file's new name may be another's old one.
class Names {
public:
    explicit Names(const Path& folder) : m_folder(folder) {}

    struct There {
        bool exists = false;
        std::optional<journal::Identity> id; // a file or link whose identity could be read
    };
    const There& at(const Path::string_type& name)
    {
        auto it = m_there.find(name);
        if (it == m_there.end()) {
            There there;
            platform_fs::Status st;
            there.exists = platform_fs::status(m_folder / name, false, st) == 0;
            journal::Identity id;
            if (there.exists && journal::identify(m_folder / name, id) == 0)
                there.id = id;
            it = m_there.emplace(name, std::move(there)).first;
        }
        return it->second;
    }
    void forget(const Path::string_type& name) { m_there.erase(name); }

private:
    Path m_folder;
    std::map<Path::string_type, There> m_there;
};

// 2: the very file (identity and inode); 1: a file with its identity, on a
// disk that numbers files afresh; 0: not it. An empty file is never a photo
// that had bytes.
int _match(const journal::Entry& e, const Names::There& there)
{
    if (!there.id)
        return 0;
    const bool same_inode = there.id->ino == e.ino;
    if (!e.identity) // a journal from before identities were kept: the inode alone
        return same_inode ? 2 : 0;
    if (there.id->size != e.identity->size || there.id->head != e.identity->head)
        return 0;
    return same_inode ? 2 : 1;
}

const Path::string_type& _name(const journal::Entry& e, Where where)
{
    return where == Where::old_name ? e.old_name : where == Where::temporary ? e.temp_name : e.new_name;
}

// Places every entry's file: first where it is the very file, then where only
// its identity says so; a name holds at most one entry's file. The old name
// comes first: a file left with two names by the hard-link way is where it belongs.
void _place(std::vector<Found>& found, Names& names)
{
    std::set<Path::string_type> claimed;
    for (int strength : {2, 1}) {
        for (Found& f : found) {
            if (f.where != Where::gone)
                continue;
            for (Where where : {Where::old_name, Where::temporary, Where::new_name}) {
                const Path::string_type& name = _name(*f.entry, where);
                if (claimed.count(name) || _match(*f.entry, names.at(name)) < strength)
                    continue;
                f.where = where;
                claimed.insert(name);
                break;
            }
        }
    }
    // A file under the run's temporary or new name that is not the one listed
    // (replaced since, or changed): not for this run to move.
    for (Found& f : found) {
        if (f.where != Where::gone)
            continue;
        for (Where where : {Where::temporary, Where::new_name})
            if (!claimed.count(_name(*f.entry, where)) && names.at(_name(*f.entry, where)).exists
                && _name(*f.entry, where) != f.entry->old_name && f.where == Where::gone) {
                f.where = Where::unsure;
                f.unsure_at = where;
            }
    }
}

// The names a file of the run holds besides the one it was placed under: an
// empty file the placeholder way made, or a second name of the file itself
// (the hard-link way cut between its two steps). Both are the run's own.
void _drop_extra_names(const journal::Contents& contents, std::vector<Found>& found, Names& names,
                       const Path& folder)
{
    std::set<Path::string_type> placed;
    for (const Found& f : found)
        if (f.where != Where::gone && f.where != Where::unsure)
            placed.insert(_name(*f.entry, f.where));
    for (const Found& f : found) {
        if (f.where == Where::gone || f.where == Where::unsure)
            continue;
        const Names::There here = names.at(_name(*f.entry, f.where));
        for (Where where : {Where::old_name, Where::temporary, Where::new_name}) {
            const Path::string_type& name = _name(*f.entry, where);
            if (where == f.where || placed.count(name))
                continue;
            const Names::There& there = names.at(name);
            const bool placeholder = contents.placeholder && there.id && there.id->size == 0 && f.entry->identity
                && f.entry->identity->size > 0;
            const bool second_name = there.id && here.id && there.id->ino == here.id->ino
                && _match(*f.entry, there) == 2;
            if (placeholder || second_name) {
                platform_fs::remove_file(folder / name);
                names.forget(name);
            }
        }
    }
}

// Marks the files whose old name another file holds and keeps: they stay.
// One that stays keeps its present name taken, so this runs until nothing changes.
void _find_blocked(std::vector<Found>& found, Names& names)
{
    for (bool changed = true; changed;) {
        changed = false;
        std::set<Path::string_type> freed;
        for (const Found& f : found)
            if (!f.blocked && (f.where == Where::temporary || f.where == Where::new_name))
                freed.insert(_name(*f.entry, f.where));
        for (Found& f : found) {
            if (f.blocked || (f.where != Where::temporary && f.where != Where::new_name))
                continue;
            if (names.at(f.entry->old_name).exists && !freed.count(f.entry->old_name)) {
                f.blocked = true;
                changed = true;
            }
        }
    }
}

// Moves one entry without replacing; a name left twice by the hard-link
// fallback (cut between its two steps) is simply dropped from the source.
int _move(const Path& from, const Path& to)
{
    const int code = platform_fs::rename_noreplace(from, to);
    if (code == 0)
        return 0;
    platform_fs::Status a;
    platform_fs::Status b;
    if (platform_fs::status(from, false, a) == 0 && platform_fs::status(to, false, b) == 0 && a.id == b.id)
        return platform_fs::remove_file(from);
    return code;
}

QString _text(const Path::string_type& name)
{
    return paths::to_qstring(Path(name));
}

problems::Problem _line(const Path::string_type& name, int code)
{
    return problems::file(_text(name), problems::Kind::system_error, code);
}

// Whether the folder's record is the one the journal's run wrote (each of its
// entries a file of the journal) or, for an undo, the one it was putting back.
bool _record_is_from(const Path& folder, const journal::Contents& contents)
{
    const std::optional<QJsonArray> files = _read_undo_record(folder);
    if (!files || files->isEmpty() || contents.entries.empty())
        return false;
    QSet<QString> journal_pairs;
    for (const journal::Entry& e : contents.entries) {
        const QString old_text = paths::exact_text(e.old_name);
        journal_pairs.insert(paths::exact_text(e.new_name) + QChar(u'\0') + old_text);
        if (contents.kind == journal::Kind::rename)
            journal_pairs.insert(paths::exact_text(e.temp_name) + QChar(u'\0') + old_text);
    }
    QSet<QString> record_pairs;
    for (const QJsonValue& value : *files) {
        const QJsonObject entry = value.toObject();
        record_pairs.insert(entry.value(QStringLiteral("new")).toString() + QChar(u'\0')
                            + entry.value(QStringLiteral("old")).toString());
    }
    // An undo's journal lists the record's files that were there; what the
    // undo could not do may already stand in the record alone.
    const bool record_in_journal = journal_pairs.contains(record_pairs);
    if (contents.kind == journal::Kind::rename)
        return record_in_journal;
    QSet<QString> undo_pairs;
    for (const journal::Entry& e : contents.entries)
        undo_pairs.insert(paths::exact_text(e.new_name) + QChar(u'\0') + paths::exact_text(e.old_name));
    return record_in_journal || record_pairs.contains(undo_pairs);
}

// The records once every name is back: the interrupted run's own goes and the
// one from before it comes back; an undo that was cut off is finished.
void _settle_records(const Path& folder, const journal::Contents& contents)
{
    const Path record = folder / paths::from_qstring(config::UNDO_FILENAME);
    if (_record_is_from(folder, contents))
        platform_fs::remove_file(record);
    if (!contents.previous.isEmpty() && !has_undo(folder))
        platform_fs::rename_noreplace(folder / paths::from_qstring(contents.previous), record);
    // A record the run was still writing when it was cut off.
    platform_fs::remove_file(_undo_record_temporary(folder, contents.token));
}

// Gives every placed file its modification time (and creation time, where
// the journal has one) from before the run back.
void _restore_times(const std::vector<Found>& found, const Path& folder, RunResult& result)
{
    for (const Found& f : found) {
        const journal::Entry& e = *f.entry;
        if (f.blocked || f.where != Where::old_name || (e.mtime == 0.0 && e.created == 0.0))
            continue;
        const Path path = folder / e.old_name;
        journal::Identity now;
        if (journal::identify(path, now) != 0)
            continue;
        try {
            if (e.mtime != 0.0 && now.mtime != e.mtime)
                _set_access_and_modification_time(path, e.mtime);
            if (e.created != 0.0 && now.created != e.created)
                _set_creation_time(path, e.created);
        } catch (const FileError& error) {
            result.problems << problems::file(_text(e.old_name), error.problem());
        }
    }
}

// Both passes of the moves; false when a file could not be moved.
bool _move_back(std::vector<Found>& found, const Path& folder, RunResult& result, const ProgressFn& on_progress)
{
    bool all = true;
    // First every new name is freed, since one file's new name may be the old
    // name another file must get back.
    for (Found& f : found) {
        if (f.blocked || f.where != Where::new_name)
            continue;
        if (const int code = _move(folder / f.entry->new_name, folder / f.entry->temp_name)) {
            result.problems << _line(f.entry->new_name, code);
            ++result.skipped;
            f.blocked = true;
            all = false;
        } else {
            f.where = Where::temporary;
        }
    }
    for (Found& f : found) {
        if (f.blocked || f.where != Where::temporary)
            continue;
        if (const int code = _move(folder / f.entry->temp_name, folder / f.entry->old_name)) {
            result.problems << _line(f.entry->temp_name, code);
            ++result.skipped;
            f.blocked = true;
            all = false;
            continue;
        }
        f.where = Where::old_name;
        ++result.processed;
        if (on_progress)
            on_progress(result.processed);
    }
    return all;
}

// Problem lines for the files that stay where they are; false when there are any.
bool _report_unplaced(const std::vector<Found>& found, RunResult& result)
{
    bool none = true;
    for (const Found& f : found) {
        if (f.where == Where::unsure) {
            const Path::string_type& name = _name(*f.entry, f.unsure_at);
            result.problems << problems::file(_text(name), problems::Kind::not_the_file);
        } else if (f.blocked) {
            problems::Problem taken = problems::file(_text(_name(*f.entry, f.where)), problems::Kind::name_taken);
            taken.to = _text(f.entry->old_name);
            result.problems << taken;
        } else {
            continue;
        }
        ++result.skipped;
        none = false;
    }
    return none;
}

} // namespace

RunResult recover(const Path& folder, const ProgressFn& on_progress)
{
    RunResult result;
    if (!has_interrupted_run(folder))
        return result;
    result.destination = folder;
    platform_fs::FolderLock lock;
    if (lock.acquire(folder) == platform_fs::LOCK_BUSY) {
        result.problems << problems::folder(paths::name(folder), problems::Kind::another_run);
        return result;
    }
    platform_fs::Head head;
    const Path journal_path = folder / paths::from_qstring(journal::JOURNAL_FILENAME);
    if (platform_fs::read_head(journal_path, 1, head) == 0 && head.size == 0) {
        // The placeholder a journal was moving onto when the run was cut off:
        // files move only once the journal is in place, so none has.
        _remove_stray_journals(folder, true);
        if (const int code = journal::remove(folder))
            result.problems << problems::folder(paths::name(folder), problems::Kind::system_error, code);
        return result;
    }
    const std::optional<journal::Contents> contents = journal::read(folder);
    if (!contents) {
        result.problems << problems::folder(paths::name(folder), problems::Kind::journal_unreadable);
        return result;
    }
    if (contents->fault) {
        problems::Problem unsound = problems::folder(paths::name(folder), problems::Kind::journal_unsound);
        unsound.journal = contents->fault;
        result.problems << unsound;
        return result;
    }
    std::vector<Found> found;
    found.reserve(contents->entries.size());
    for (const journal::Entry& e : contents->entries)
        found.push_back(Found{&e});
    Names names(folder);
    _place(found, names);
    _drop_extra_names(*contents, found, names, folder);
    _find_blocked(found, names);
    const bool moved = _move_back(found, folder, result, on_progress);
    _restore_times(found, folder, result);
    if (!_report_unplaced(found, result) || !moved)
        return result; // the journal and the records stay for another try
    platform_fs::sync_folder(folder);
    _settle_records(folder, *contents);
    _remove_stray_journals(folder, false);
    if (const int code = journal::remove(folder))
        result.problems << problems::folder(paths::name(folder), problems::Kind::system_error, code);
    return result;
}

} // namespace organizer
