// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.h"

#include "config.h"
#include "platform_fs.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

namespace journal {

namespace {

// A real journal for 100,000 files is about 20 MB; anything far larger is not ours.
constexpr qint64 MAX_JOURNAL_BYTES = qint64(256) << 20;
// Written out whenever this much text has gathered.
constexpr qsizetype CHUNK = 64 * 1024;

// Keeps a folder's record of a rename or undo run as JSON, so that the run can be recovered. A
// Writer goes through begin, one add per file and commit: text gathers in memory, goes out in
// chunks to a temporary file, and takes the journal's name only when complete. read turns the file
// back into Contents, checking names, token and entries and reporting what does not fit as a
// fault. identify supplies the inode, size, times and hash of the first bytes by which a file can
// be known again. Functions returning int give 0 for success and an error code otherwise.
QString _number4(qint64 number)
{
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

// read accepts exactly these two words, so a new kind must be added there as well.
const char* _kind_text(Kind kind)
{
    return kind == Kind::undo ? "undo" : "rename";
}

// There is one fixed name per folder, hence one journal at a time; commit relies on this to notice
// an earlier one.
Path _journal_path(const Path& folder)
{
    return folder / paths::from_qstring(JOURNAL_FILENAME);
}

} // namespace

// Token 1a2b3c4d, number 7 and ".jpg" give "__sorvane_1a2b3c4d_0007.jpg". Four digits is a
// minimum, so 12345 keeps all five.
QString temporary_name(const QString& token, qint64 number, const QString& ext)
{
    return QStringLiteral("__sorvane_") + token + QLatin1Char('_') + _number4(number) + ext;
}

// Neither prefix is the beginning of the other, which lets _entry_fault tell an undo's names from
// a rename's.
QString undo_temporary_name(const QString& token, qint64 n)
{
    return QStringLiteral("__sorvaneundo_") + token + QLatin1Char('_') + _number4(n);
}

bool is_temporary_name(const QString& name)
{
    return is_temporary_name(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()), size_t(name.size())));
}

// The name is lowered but the constants are not, so those must be in lower case to match. A
// following dot covers the temporary journal and the probe name, while a name that merely goes on
// with other letters does not count.
bool is_own_file_name(const QString& name)
{
    const QString lower = name.toLower();
    for (const QString& own : {config::UNDO_FILENAME, JOURNAL_FILENAME}) {
        if (lower == own || lower.startsWith(own + QLatin1Char('.')))
            return true;
    }
    return false;
}

// Names from a journal are joined to the folder, so one with a separator, or "..", would lead out
// of it.
bool is_plain_name(const QString& name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(u'\0')))
        return false;
#ifdef _WIN32
    // A backslash separates, and a colon names a drive ("C:x") or a stream.
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
#endif
    // The path library has the last word: the name must have no root and be its own last
    // component.
    const Path path(paths::from_exact_text(name));
    return !path.has_root_path() && path == path.filename();
}

// On failure the code is returned and neither `out` nor `link` has been touched. The size is that
// of the whole file, but the hash covers at most its first HEAD_BYTES.
int identify(const Path& path, Identity& out, bool* link)
{
    platform_fs::Head head;
    if (const int code = platform_fs::read_head(path, HEAD_BYTES, head))
        return code;
    if (link)
        *link = head.link;
    out.ino = head.id.inode;
    out.size = head.size;
    // Near 1.7e9 seconds a double moves in steps of about 0.24 microseconds, so the last
    // nanosecond digits are lost. The other overload uses the same formula, so equal stamps give
    // equal doubles.
    out.mtime = double(head.mtime_sec) + double(head.mtime_nsec) / 1e9;
    // 0.0 stands for an unknown creation time, and Writer::add then leaves the field out.
    out.created = head.has_created ? double(head.created_sec) + double(head.created_nsec) / 1e9 : 0.0;
    out.head = QCryptographicHash::hash(QByteArrayView(head.bytes.data(), qsizetype(head.bytes.size())),
                                        QCryptographicHash::Md5)
                   .toHex();
    return 0;
}

// Saves reading the file again: if its stamp still equals the one sighted earlier, the hash taken
// then is reused. An unknown, failed or changed stamp falls back to the full reading, which also
// reports the error.
int identify(const Path& path, const platform_fs::Sighting& seen, Identity& out, bool* link)
{
    platform_fs::Stamp now;
    if (!seen.stamp.known || platform_fs::stamp(path, now) != 0 || now != seen.stamp)
        return identify(path, out, link);
    if (link)
        *link = false; // the very regular file that was opened then
    out.ino = now.id.inode;
    out.size = now.size;
    out.mtime = double(now.mtime_sec) + double(now.mtime_nsec) / 1e9;
    out.created = now.has_created ? double(now.created_sec) + double(now.created_nsec) / 1e9 : 0.0;
    out.head = QByteArray(reinterpret_cast<const char*>(seen.head_md5), sizeof seen.head_md5).toHex();
    return 0;
}

// ---- JSON text

QByteArray json_number(double value)
{
    if (!std::isfinite(value))
        value = 0.0; // JSON has no such numbers; 0 means "leave the time as it is"
    char buffer[400]; // fixed notation of the largest double needs 309 digits
    // With no precision given, to_chars writes the shortest digits that read back as the same
    // double, whatever the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QByteArray text(buffer, result.ptr - buffer);
    // A whole number such as 3 comes out as "3" and becomes "3.0".
    if (!text.contains('.'))
        text += ".0";
    return text;
}

QByteArray json_string(QStringView text)
{
    QByteArray out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u > 0x7f) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(u));
                out += escape;
            } else {
                out += char(u);
            }
        }
    }
    out += '"';
    return out;
}

// ---- writing

struct Writer::Impl {
    Path folder;
    Kind kind;
    QString token;
    QString previous;
    Path temporary;
    platform_fs::NewFile file;
    // Text not yet handed to the file.
    QByteArray text;
    // Once set, it stops add and further writes, so a failure in the middle still surfaces at
    // commit.
    int error = 0;
    // True until an entry is added; it decides the comma before an entry and the closing bracket's
    // form.
    bool first = true;
    bool committed = false;
};

// Only names and memory are prepared here; nothing touches the disk before begin.
Writer::Writer(const Path& folder, Kind kind, const QString& token, const QString& previous)
    : d(new Impl{folder, kind, token, previous, {}, {}, {}})
{
    d->temporary = folder / paths::from_qstring(JOURNAL_FILENAME + QLatin1Char('.') + token + QStringLiteral(".tmp"));
    d->text.reserve(CHUNK + 4096);
}

Writer::~Writer()
{
    delete d; // NewFile removes a journal that was never finished
}

// Without `all`, text waits until it reaches CHUNK: 65,535 bytes stay, 65,536 go out. After an
// error the text is dropped unwritten, so it cannot pile up.
int Writer::_flush(bool all)
{
    if (!d->error && (all || d->text.size() >= CHUNK))
        d->error = d->file.write(d->text.constData(), size_t(d->text.size()));
    if (all || d->text.size() >= CHUNK)
        d->text.clear();
    return d->error;
}

int Writer::begin()
{
    if ((d->error = d->file.create(d->temporary)))
        return d->error;
    // Moving the empty journal to a name of its own and back shows how this
    // disk renames, before anything else moves.
    platform_fs::RenameMethod method = platform_fs::RenameMethod::native;
    const Path spare = d->folder / paths::from_qstring(JOURNAL_FILENAME + QLatin1Char('.') + d->token
                                                       + QStringLiteral(".probe.tmp"));
    if ((d->error = platform_fs::probe_rename_method(d->temporary, spare, method)))
        return d->error;
    // The file list comes last in the object, so entries can be streamed out without holding them
    // all in memory.
    d->text += "{\n \"journal\": \"";
    d->text += _kind_text(d->kind);
    d->text += "\",\n \"folder\": " + json_string(paths::exact_text(d->folder.native()));
    d->text += ",\n \"token\": " + json_string(d->token);
    d->text += ",\n \"placeholder\": ";
    // The renaming method found by the probe is recorded for whoever reads the journal later.
    d->text += method == platform_fs::RenameMethod::placeholder ? "true" : "false";
    d->text += ",\n \"previous\": " + json_string(d->previous) + ",\n \"files\": [";
    return _flush(false);
}

// Needs a successful begin. The times written are the arguments, not those inside `id`; on
// reading, they become the identity's times too.
int Writer::add(const QString& old_name, const QString& temp_name, const QString& new_name, const Identity& id,
                double mtime, double created)
{
    if (d->error)
        return d->error;
    d->text += d->first ? "\n  {\"old\": " : ",\n  {\"old\": ";
    d->first = false;
    d->text += json_string(old_name);
    d->text += ", \"temp\": ";
    d->text += json_string(temp_name);
    d->text += ", \"new\": ";
    d->text += json_string(new_name);
    // As text: an inode may need all 64 bits, more than a JSON number keeps exactly.
    d->text += ", \"ino\": \"";
    d->text += QByteArray::number(qulonglong(id.ino));
    d->text += "\", \"size\": ";
    d->text += QByteArray::number(qlonglong(id.size));
    d->text += ", \"head\": \"";
    // Written without escaping, so it must be plain hex as identify makes it.
    d->text += id.head;
    d->text += "\", \"mtime\": ";
    d->text += json_number(mtime);
    if (created != 0.0) {
        d->text += ", \"created\": ";
        d->text += json_number(created);
    }
    d->text += "}";
    return _flush(false);
}

int Writer::commit()
{
    // With no entries the list closes at once as "[]"; otherwise the bracket gets its own line.
    d->text += d->first ? "]\n}\n" : "\n ]\n}\n";
    // The file is finished before the rename, so the journal's name never points to a half-written
    // record.
    if (_flush(true) || (d->error = d->file.finish()))
        return d->error;
    // Never over a journal that is there: that one belongs to a run not yet recovered.
    if ((d->error = platform_fs::rename_noreplace(d->temporary, _journal_path(d->folder)))) {
        // Once finished, the file is no longer removed by NewFile, so a refused rename has to
        // clear it away here.
        platform_fs::remove_file(d->temporary);
        return d->error;
    }
    // The sync makes the new name itself durable. If it fails, an error is returned although the
    // journal already stands under its final name.
    return d->error = platform_fs::sync_folder(d->folder);
}

// ---- reading

namespace {

using What = problems::JournalFault::What;

problems::JournalFault _fault(What what, const QString& name = {})
{
    return problems::JournalFault{what, name};
}

// Why the entry does not fit a journal of `kind` with `token`; none when it does.
problems::JournalFault _entry_fault(const QJsonValue& value, Kind kind, const QString& token, Entry& out)
{
    // A value that is no object becomes an empty one and fails at "old" in the first round below.
    const QJsonObject object = value.toObject();
    QString names[3];
    const char* keys[3] = {"old", "temp", "new"};
    for (int i = 0; i < 3; ++i) {
        const QJsonValue name = object.value(QLatin1String(keys[i]));
        if (!name.isString() || !is_plain_name(name.toString()))
            return _fault(What::name_not_plain, QLatin1String(keys[i]));
        if (is_own_file_name(name.toString()))
            return _fault(What::names_own_file, name.toString());
        names[i] = name.toString();
    }
    // The token is part of the prefix, so a temporary name left by another run is refused.
    const QString own_prefix = (kind == Kind::undo ? QStringLiteral("__sorvaneundo_") : QStringLiteral("__sorvane_"))
        + token + QLatin1Char('_');
    if (is_temporary_name(names[0]))
        return _fault(What::old_name_temporary);
    if (!is_temporary_name(names[1]) || !names[1].startsWith(own_prefix))
        return _fault(kind == Kind::undo ? What::temporary_not_of_undo : What::temporary_not_of_rename);
    // A rename may not end in any temporary name. An undo is barred only from its own prefix, so
    // it can give back a name of another run's temporary shape.
    if (names[2].startsWith(own_prefix) || (kind == Kind::rename && is_temporary_name(names[2])))
        return _fault(What::new_name_temporary);
    bool ok = false;
    // The inode must be a string; a bare JSON number yields empty text here and counts as missing.
    const qulonglong ino = object.value(QLatin1String("ino")).toString().toULongLong(&ok);
    if (!ok)
        return _fault(What::no_inode);
    out = Entry{paths::from_exact_text(names[0]), paths::from_exact_text(names[1]), paths::from_exact_text(names[2]),
                ino, std::nullopt, object.value(QLatin1String("mtime")).toDouble(0.0),
                object.value(QLatin1String("created")).toDouble(0.0)};
    const QJsonValue size = object.value(QLatin1String("size"));
    const QJsonValue head = object.value(QLatin1String("head"));
    // An entry with neither size nor hash is accepted without an identity, but one of them alone
    // is damage.
    if (size.isUndefined() && head.isUndefined())
        return {};
    // 32 is the length of an MD5 hash in hex.
    if (!size.isDouble() || size.toDouble() < 0 || !head.isString() || head.toString().size() != 32)
        return _fault(What::damaged_identity);
    out.identity = Identity{ino, qint64(size.toDouble()), out.mtime, head.toString().toLatin1(), out.created};
    return {};
}

// Two entries sharing a name they must hold alone.
problems::JournalFault _duplicate_fault(const std::vector<Entry>& entries)
{
    // New names are not compared here. The names are compared exactly, so two that differ in case
    // are distinct.
    std::set<Path::string_type> olds;
    std::set<Path::string_type> temps;
    for (const Entry& e : entries) {
        if (!olds.insert(e.old_name).second || !temps.insert(e.temp_name).second)
            return _fault(What::two_entries_one_name);
    }
    return {};
}

} // namespace

// No value means there is no readable journal of a known kind. A journal that is recognised but
// does not hold together comes back with `fault` set, so check that before using anything else.
std::optional<Contents> read(const Path& folder)
{
    platform_fs::Status st;
    if (platform_fs::status(_journal_path(folder), false, st) != 0 || !st.regular)
        return std::nullopt;
    std::string bytes; // the exact bytes of the path, unlike QFile
    if (platform_fs::read_small_file(_journal_path(folder), size_t(MAX_JOURNAL_BYTES), bytes) != 0)
        return std::nullopt;
    // Broken JSON gives an empty object, whose missing kind ends the reading below.
    const QJsonDocument document
        = QJsonDocument::fromJson(QByteArray(bytes.data(), qsizetype(bytes.size())));
    const QJsonObject top = document.object();
    const QString kind = top.value(QStringLiteral("journal")).toString();
    if (kind != QLatin1String("rename") && kind != QLatin1String("undo"))
        return std::nullopt;
    Contents contents;
    contents.kind = kind == QLatin1String("undo") ? Kind::undo : Kind::rename;
    // \z, unlike $, does not allow a newline after the eight digits.
    static const QRegularExpression token_shape(QStringLiteral("\\A[0-9a-f]{8}\\z"));
    const QString token = top.value(QStringLiteral("token")).toString();
    if (token_shape.match(token).hasMatch())
        contents.token = token;
    else
        contents.fault = _fault(What::no_token);
    contents.placeholder = top.value(QStringLiteral("placeholder")).toBool(false);
    const QString previous = top.value(QStringLiteral("previous")).toString();
    if (!previous.isEmpty() && (!previous.startsWith(config::UNDO_FILENAME + QLatin1Char('.')) || !is_plain_name(previous)))
        contents.fault = _fault(What::foreign_earlier_record);
    contents.previous = previous;
    const QJsonValue files = top.value(QStringLiteral("files"));
    if (!files.isArray() && !contents.fault)
        contents.fault = _fault(What::no_file_list);
    contents.entries.reserve(size_t(files.toArray().size()));
    // The entry that fails is still appended, perhaps with empty names, and the next round stops
    // the loop. With an earlier fault no entry is read at all.
    for (const QJsonValue& value : files.toArray()) {
        if (contents.fault)
            break;
        Entry entry;
        contents.fault = _entry_fault(value, contents.kind, contents.token, entry);
        contents.entries.push_back(std::move(entry));
    }
    if (!contents.fault)
        contents.fault = _duplicate_fault(contents.entries);
    return contents;
}

int remove(const Path& folder)
{
    if (const int code = platform_fs::remove_file(_journal_path(folder)))
        return code;
    // Syncing makes the removal last through a power cut; an error here means that the journal is
    // already gone from the folder.
    return platform_fs::sync_folder(folder);
}

} // namespace journal
