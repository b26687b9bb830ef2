// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal of a rename in place or an undo: before the first file moves, a
// hidden file in the folder lists every file's three names (before, temporary,
// after) and its inode, written in full and flushed to the disk. It goes only
// when the run has ended and its undo record is on the disk, so a run cut off
// at any moment (a kill, a power cut, a full or read-only disk) leaves the
// means to bring every name back. Also the home of the names the program
// itself puts in a folder, which are never photos and never record entries.

#include "paths.h"
#include "platform_fs.h"
#include "problems.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace journal {

inline const QString JOURNAL_FILENAME = QStringLiteral(".sorvane-journal.json");

// "__sorvane_{token}_{number:04d}{ext}" of a rename in place and
// "__sorvaneundo_{token}_{n:04d}" of an undo.
QString temporary_name(const QString& token, qint64 number, const QString& ext);
QString undo_temporary_name(const QString& token, qint64 n);

// True for a name of either temporary pattern: the prefix, eight lower-case
// hexadecimal digits, an underscore, four or more digits, then (for a rename's
// name only) nothing or an extension.
template <typename Char>
bool is_temporary_name(std::basic_string_view<Char> name)
{
    const auto starts = [&name](std::string_view prefix) {
        if (name.size() < prefix.size())
            return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (name[i] != Char(prefix[i]))
                return false;
        return true;
    };
    const bool undo = starts("__sorvaneundo_");
    if (!undo && !starts("__sorvane_"))
        return false;
    size_t i = undo ? 14 : 10;
    for (size_t end = i + 8; i < end; ++i)
        if (i >= name.size() || !((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'f')))
            return false;
    if (i >= name.size() || name[i++] != '_')
        return false;
    const size_t digits = i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9')
        ++i;
    if (i - digits < 4)
        return false;
    return i == name.size() || (!undo && name[i] == '.' && i + 1 < name.size());
}
bool is_temporary_name(const QString& name);

// The undo record, the journal, a half-written copy of either or an earlier
// record kept for a later undo (letter case ignored, as some file systems
// ignore it).
bool is_own_file_name(const QString& name);
// One component naming something directly inside a folder: not empty, not
// "." or "..", no separator, no NUL (on Windows no colon either).
bool is_plain_name(const QString& name);

// JSON text pieces, ASCII only: \u escapes in lower case for everything else,
// lone surrogates included (so an undecodable byte 0xXY reads \udcXY).
QByteArray json_string(QStringView text);
// Shortest fixed notation that reads back as the same double, always with a
// digit after the point ("1689331200.0").
QByteArray json_number(double value);

enum class Kind { rename, undo };

// What tells a file apart when its inode cannot be trusted (a FAT or exFAT
// disk numbers its files afresh on each mount): its size and a hash of its
// first bytes, read together with its inode and modification time.
struct Identity {
    std::uint64_t ino = 0;
    std::int64_t size = 0;
    double mtime = 0.0;  // seconds since the Unix epoch
    QByteArray head;     // hexadecimal hash of the first HEAD_BYTES bytes
    double created = 0.0; // creation time where it can be set again (Windows, macOS); else 0
};
inline constexpr std::size_t HEAD_BYTES = platform_fs::HEAD_HASH_BYTES;
// The entry under `path` itself (a link: the link, and `link` set); 0 or the
// system's code.
int identify(const Path& path, Identity& out, bool* link = nullptr);
// The same, taken from `seen` without reading the file again while the entry
// still has the stamp it had then (so it is that regular file, unchanged);
// else read as above.
int identify(const Path& path, const platform_fs::Sighting& seen, Identity& out, bool* link = nullptr);

// Writes a journal: a temporary file in the folder, flushed, then moved to
// JOURNAL_FILENAME (never over an existing journal) and the folder flushed.
// The text is streamed out in pieces, never held whole. Errors are the
// system's codes (0 = none); after the first error every call returns it.
class Writer {
public:
    // `previous`: where the folder's record goes while this run lasts (a run
    // that writes a record) or which earlier record comes back (an undo);
    // empty when none.
    Writer(const Path& folder, Kind kind, const QString& token, const QString& previous = {});
    ~Writer(); // an unfinished journal is removed
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    int begin();
    // Names as exact text (paths::exact_text); `mtime` and `created` the
    // modification and creation time the file has again under its old name
    // (0: leave it).
    int add(const QString& old_name, const QString& temp_name, const QString& new_name, const Identity& id,
            double mtime, double created = 0.0);
    int commit();

private:
    int _flush(bool all);
    struct Impl;
    Impl* d;
};

struct Entry {
    Path::string_type old_name;  // where recovery puts the file: its name before the run
    Path::string_type temp_name;
    Path::string_type new_name;  // its name when the operation had ended
    std::uint64_t ino = 0;
    std::optional<Identity> identity; // absent in a journal from before identities were kept
    double mtime = 0.0;
    double created = 0.0; // 0 in a journal from before creation times were kept
};

struct Contents {
    Kind kind = Kind::rename;
    std::vector<Entry> entries;
    // The run's token, which the names of its own scratch files carry; empty
    // unless it has the shape the run gives it, so it can go into a file name.
    QString token;
    // Files moved by way of an empty file made under the target name first:
    // an empty file under one of the run's names may be the run's own.
    bool placeholder = false;
    QString previous; // see Writer
    // Why the journal does not hold together (none when it does): such a
    // journal is kept and acted on in no way.
    problems::JournalFault fault;
};

// The folder's journal, or nothing when it is missing or unreadable.
std::optional<Contents> read(const Path& folder);

// Removes the journal and flushes the folder; 0 or the system's code.
int remove(const Path& folder);

} // namespace journal
