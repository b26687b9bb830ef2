// SPDX-License-Identifier: GPL-3.0-or-later
// The undo record of a rename in place: its exact text, writing it without
// ever leaving a half-written record behind, and putting the names back under
// a journal of their own, so that an undo cut off can be finished.

#include "config.h"
#include "journal.h"
#include "organizer.h"
#include "platform_fs.h"
#include "winfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <functional>

namespace organizer {

// ---- the record's text

QByteArray _json_number(double value)
{
    return journal::json_number(value);
}

QByteArray _json_string(const QString& text)
{
    return journal::json_string(text);
}

// The record's text in pieces of about RECORD_CHUNK bytes, each handed to
// `put` (a false return stops the writing), so that a large folder's record
// never has to be held whole. False when `put` stopped it.
static constexpr qsizetype RECORD_CHUNK = 64 * 1024;

static bool _put_undo_record_text(const QString& folder_text, const QDateTime& written,
                                  const std::vector<UndoEntry>& entries, const char* line_end,
                                  const std::function<bool(const QByteArray&)>& put)
{
    QByteArray out;
    out.reserve(RECORD_CHUNK + 4096);
    const auto line = [&out, line_end](int depth, const QByteArray& text) {
        out += QByteArray(depth, ' ');
        out += text;
        out += line_end;
    };
    const auto flush_if_full = [&] {
        if (out.size() < RECORD_CHUNK)
            return true;
        const bool ok = put(out);
        out.clear();
        return ok;
    };
    line(0, "{");
    line(1, "\"written\": " + _json_string(written.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))) + ",");
    line(1, "\"folder\": " + _json_string(folder_text) + ",");
    if (entries.empty()) {
        line(1, "\"files\": []");
    } else {
        line(1, "\"files\": [");
        for (size_t i = 0; i < entries.size(); ++i) {
            const UndoEntry& e = entries[i];
            line(2, "{");
            line(3, "\"new\": " + _json_string(e.new_name) + ",");
            line(3, "\"old\": " + _json_string(e.old_name) + ",");
            line(3, "\"mtime\": " + _json_number(e.mtime));
            line(2, i + 1 < entries.size() ? "}," : "}");
            if (!flush_if_full())
                return false;
        }
        line(1, "]");
    }
    out += '}';
    return put(out);
}

QByteArray _undo_record_text(const QString& folder_text, const QDateTime& written,
                             const std::vector<UndoEntry>& entries, const char* line_end)
{
    QByteArray text;
    _put_undo_record_text(folder_text, written, entries, line_end, [&text](const QByteArray& piece) {
        text += piece;
        return true;
    });
    return text;
}

// ---- writing

#ifdef _WIN32
static const char* const LINE_END = "\r\n";
#else
static const char* const LINE_END = "\n";
#endif

Path _undo_record_temporary(const Path& folder, const QString& token)
{
    return folder / paths::from_qstring(config::UNDO_FILENAME + QLatin1Char('.') + token + QStringLiteral(".tmp"));
}

int write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries)
{
    return write_undo_record(folder, entries, _token());
}

QString _earlier_record_name(int k)
{
    return config::UNDO_FILENAME + QLatin1Char('.') + QString::number(k);
}

namespace {

// Earlier records are numbered from 1, the oldest first; a probe of a name at a time.
constexpr int MAX_EARLIER_RECORDS = 10000;

bool _exists(const Path& path)
{
    platform_fs::Status st;
    return platform_fs::status(path, false, st) == 0;
}

} // namespace

QString _next_earlier_record(const Path& folder)
{
    if (!has_undo(folder))
        return {};
    for (int k = 1; k <= MAX_EARLIER_RECORDS; ++k)
        if (!_exists(folder / paths::from_qstring(_earlier_record_name(k))))
            return _earlier_record_name(k);
    return {};
}

QString _newest_earlier_record(const Path& folder)
{
    int k = 0;
    while (k < MAX_EARLIER_RECORDS && _exists(folder / paths::from_qstring(_earlier_record_name(k + 1))))
        ++k;
    return k ? _earlier_record_name(k) : QString();
}

int write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries, const QString& token)
{
    return write_undo_record(folder, entries, token, {});
}

int write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries, const QString& token,
                      const QString& keep_earlier_as)
{
    // Written beside the record and moved over it only when complete, so that a
    // failure part-way never spoils the record of an earlier run.
    const Path record = folder / paths::from_qstring(config::UNDO_FILENAME);
    const Path temporary = _undo_record_temporary(folder, token);
    platform_fs::NewFile file;
    int code = file.create(temporary);
    if (!code)
        _put_undo_record_text(paths::exact_text(folder.native()), QDateTime::currentDateTime(), entries, LINE_END,
                              [&](const QByteArray& piece) {
                                  code = file.write(piece.constData(), size_t(piece.size()));
                                  platform_fs::stop_point("record-piece");
                                  return code == 0;
                              });
    if (!code)
        code = file.finish();
    // The earlier record steps aside under a name of its own, for the undo after this one.
    if (!code && !keep_earlier_as.isEmpty() && has_undo(folder)) {
        code = platform_fs::rename_noreplace(record, folder / paths::from_qstring(keep_earlier_as));
        platform_fs::stop_point("record-pushed");
    }
    if (!code && (code = platform_fs::replace_file(temporary, record)) != 0)
        platform_fs::remove_file(temporary);
    if (code)
        return code;
    winfiles::hide_file(record);
    return platform_fs::sync_folder(folder);
}

bool has_undo(const Path& folder)
{
    platform_fs::Status st;
    return platform_fs::status(folder / paths::from_qstring(config::UNDO_FILENAME), true, st) == 0 && st.regular;
}

// ---- reading

std::optional<QJsonArray> _read_undo_record(const Path& folder)
{
    const Path record = folder / paths::from_qstring(config::UNDO_FILENAME);
    if (!has_undo(folder))
        return std::nullopt;
    std::string text;
    if (platform_fs::read_small_file(record, size_t(detail::MAX_UNDO_RECORD_BYTES), text) != 0)
        return std::nullopt;
    const QByteArray bytes(text.data(), qsizetype(text.size()));
    // Qt's reader skips a byte-order mark; the record must not have one.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue files = document.object().value(QStringLiteral("files"));
    if (files.isUndefined())
        return QJsonArray();
    if (!files.isArray())
        return std::nullopt;
    return files.toArray();
}

bool _is_plain_name(const QString& name)
{
    return journal::is_plain_name(name);
}

// ---- undoing

namespace {

struct UndoStep {
    QString new_name;
    QString old_name;
    double mtime = 0.0; // 0: leave the time as it is
};

struct Staged {
    UndoStep step;
    Path temporary;
};

// An entry of the expected shape, or nothing. Names are exact text; an entry
// naming the record or the journal is refused, and so is an old name of
// either temporary pattern (a file must not come back under a name that no
// run takes for a photo). A new name of a temporary pattern is how a file
// stuck there is recorded.
std::optional<UndoStep> _step_from(const QJsonValue& value)
{
    const QJsonObject entry = value.toObject();
    const QJsonValue new_name = entry.value(QStringLiteral("new"));
    const QJsonValue old_name = entry.value(QStringLiteral("old"));
    const QJsonValue mtime = entry.value(QStringLiteral("mtime"));
    if (!value.isObject() || !new_name.isString() || !old_name.isString()
        || !(mtime.isUndefined() || mtime.isDouble()))
        return std::nullopt;
    UndoStep step{new_name.toString(), old_name.toString(), mtime.toDouble(0.0)};
    const auto usable = [](const QString& name) {
        return journal::is_plain_name(name) && !journal::is_own_file_name(name);
    };
    if (!usable(step.new_name) || !usable(step.old_name) || journal::is_temporary_name(step.old_name))
        return std::nullopt;
    return step;
}

Path _in(const Path& folder, const QString& exact)
{
    return folder / Path(paths::from_exact_text(exact));
}

// A regular file stands under the name (a link counts as what it names); what identifies it.
std::optional<journal::Identity> _regular_file(const Path& path)
{
    journal::Identity id;
    bool link = false;
    if (journal::identify(path, id, &link) != 0)
        return std::nullopt;
    platform_fs::Status named;
    if (link && (platform_fs::status(path, true, named) != 0 || !named.regular))
        return std::nullopt;
    return id;
}

// The entries to put back, each with its temporary name, listed in the
// journal before any file moves. Nothing when the journal cannot be written.
std::vector<Staged> _plan_undo(const Path& folder, const QJsonArray& files, const QString& token,
                               const QString& earlier, RunResult& result, int& code)
{
    journal::Writer writer(folder, journal::Kind::undo, token, earlier);
    code = writer.begin();
    std::vector<Staged> ready;
    for (qsizetype n = 0; n < files.size() && !code; ++n) {
        const std::optional<UndoStep> step = _step_from(files.at(n));
        const std::optional<journal::Identity> id = step ? _regular_file(_in(folder, step->new_name)) : std::nullopt;
        if (!id) {
            ++result.skipped;
            continue;
        }
        const QString temporary = journal::undo_temporary_name(token, n);
        code = writer.add(step->old_name, temporary, step->new_name, *id, step->mtime);
        ready.push_back(Staged{*step, _in(folder, temporary)});
    }
    if (!code)
        code = writer.commit();
    if (!code)
        winfiles::hide_file(folder / paths::from_qstring(journal::JOURNAL_FILENAME));
    return code ? std::vector<Staged>() : ready;
}

// The problem line of an entry that stays: the file under the name it has now.
problems::Problem _kept_line(const Path& folder, const QString& current, const QString& old_name, int code)
{
    return _file_error(problems::Kind::rename_failed, _in(folder, current), _in(folder, old_name), code).problem();
}

// First pass: every listed file that is there moves to a name no other file
// holds. One that cannot move stays in `kept`, for Undo to try again.
std::vector<Staged> _stage(const Path& folder, std::vector<Staged> ready, RunResult& result,
                           std::vector<UndoEntry>& kept)
{
    std::vector<Staged> staged;
    staged.reserve(ready.size());
    for (Staged& s : ready) {
        try {
            _rename_noreplace(_in(folder, s.step.new_name), s.temporary);
            staged.push_back(std::move(s));
        } catch (const FileError& error) {
            ++result.skipped;
            if (error.code() != ENOENT) { // gone meanwhile is not worth a line; anything else says why
                result.problems << _kept_line(folder, s.step.new_name, s.step.old_name, error.code());
                kept.push_back(UndoEntry{s.step.new_name, s.step.old_name, s.step.mtime});
            }
        }
        platform_fs::stop_point("undo-staged");
    }
    return staged;
}

// Second pass: each staged file takes its old name and time back. One that
// cannot goes back under its name from the run (or keeps its temporary one)
// and stays in `kept`.
void _give_back(const Path& folder, const Staged& s, RunResult& result, std::vector<UndoEntry>& kept)
{
    const Path old_path = _in(folder, s.step.old_name);
    try {
        _rename_noreplace(s.temporary, old_path);
    } catch (const FileError& error) {
        QString current = s.step.new_name;
        try {
            _rename_noreplace(s.temporary, _in(folder, s.step.new_name));
        } catch (const FileError&) {
            current = paths::exact_name(s.temporary);
        }
        ++result.skipped;
        result.problems << _kept_line(folder, current, s.step.old_name, error.code());
        kept.push_back(UndoEntry{current, s.step.old_name, s.step.mtime});
        return;
    }
    try {
        if (s.step.mtime != 0.0)
            _set_access_and_modification_time(old_path, s.step.mtime);
        ++result.processed;
        // A run renames media files and their companions only, so a name
        // without a media extension was a companion.
        if (!config::ALL_EXTENSIONS.contains(paths::lower_extension(old_path)))
            ++result.companions;
    } catch (const FileError& error) {
        ++result.skipped;
        result.problems << error.problem();
    }
}

} // namespace

RunResult undo_last_run(const Path& folder, const ProgressFn& on_progress)
{
    RunResult result;
    platform_fs::FolderLock lock;
    if (lock.acquire(folder) == platform_fs::LOCK_BUSY) {
        result.problems << problems::folder(paths::name(folder), problems::Kind::another_run);
        return result;
    }
    if (has_interrupted_run(folder)) {
        result.problems << problems::folder(paths::name(folder), problems::Kind::interrupted);
        return result;
    }
    const std::optional<QJsonArray> files = _read_undo_record(folder);
    if (!files) {
        result.problems << problems::whole(problems::Kind::no_record);
        result.no_record = true;
        return result;
    }
    int code = 0;
    const QString token = _token();
    const QString earlier = _newest_earlier_record(folder);
    std::vector<Staged> ready = _plan_undo(folder, *files, token, earlier, result, code);
    if (code) {
        // Nothing was touched, and the record stays for a later try.
        result.skipped = int(files->size());
        result.problems << problems::folder(paths::name(folder), problems::Kind::system_error, code);
        result.destination = folder;
        return result;
    }
    platform_fs::stop_point("undo-journal-written");
    std::vector<UndoEntry> kept;
    int given_back = 0;
    for (const Staged& s : _stage(folder, std::move(ready), result, kept)) {
        _give_back(folder, s, result, kept);
        platform_fs::stop_point("undo-renamed");
        if (on_progress)
            on_progress(++given_back);
    }
    // The names first, then the record, then the journal: a cut anywhere
    // leaves the journal until every name is back and the record settled.
    platform_fs::sync_folder(folder);
    const Path record = folder / paths::from_qstring(config::UNDO_FILENAME);
    if (!kept.empty()) {
        // What could not be put back stays in the record, so that Undo can try again.
        write_undo_record(folder, kept, token);
    } else {
        platform_fs::remove_file(record);
        platform_fs::stop_point("undo-record-removed");
        // The run before the one just undone can be undone next.
        if (!earlier.isEmpty())
            platform_fs::rename_noreplace(folder / paths::from_qstring(earlier), record);
    }
    journal::remove(folder);
    result.destination = folder;
    return result;
}

} // namespace organizer
