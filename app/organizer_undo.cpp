// The undo record of a rename in place: its exact text, writing it without
// ever leaving a half-written record behind, and putting the names back.

#include "config.h"
#include "organizer.h"
#include "winfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <fcntl.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace organizer {

static const QString NO_RECORD = QStringLiteral("There is no record of a change in this folder.");

// ---- the record's text

QByteArray _json_number(double value)
{
    if (!std::isfinite(value))
        value = 0.0; // JSON has no such numbers; 0 means "leave the time as it is"
    char buffer[400]; // fixed notation of the largest double needs 309 digits
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QByteArray text(buffer, result.ptr - buffer);
    if (!text.contains('.'))
        text += ".0";
    return text;
}

QByteArray _json_string(const QString& text)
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

QByteArray _undo_record_text(const QString& folder_text, const QDateTime& written,
                             const std::vector<UndoEntry>& entries, const char* line_end)
{
    QByteArray out;
    out.reserve(qsizetype(entries.size()) * 120 + 200);
    const auto line = [&out, line_end](int depth, const QByteArray& text) {
        out += QByteArray(depth, ' ');
        out += text;
        out += line_end;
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
        }
        line(1, "]");
    }
    out += '}';
    return out;
}

// ---- writing

#ifdef _WIN32
static const char* const LINE_END = "\r\n";
#else
static const char* const LINE_END = "\n";
#endif

// Writes `bytes` into a new file at `path` and flushes it to the disk; false on any failure.
static bool _write_new_file(const Path& path, const QByteArray& bytes)
{
#ifdef _WIN32
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(h, bytes.constData(), DWORD(bytes.size()), &written, nullptr)
        && written == DWORD(bytes.size()) && FlushFileBuffers(h);
    return CloseHandle(h) && ok;
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    qsizetype done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? n : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
#endif
}

// Moves the finished record over an earlier one (this one move may replace).
static bool _replace_file(const Path& from, const Path& to)
{
#ifdef _WIN32
    // The earlier record is hidden; clear that so the replacement is not refused.
    SetFileAttributesW(to.c_str(), FILE_ATTRIBUTE_NORMAL);
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    return ::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool write_undo_record(const Path& folder, const std::vector<UndoEntry>& entries)
{
    const QByteArray text =
        _undo_record_text(paths::to_qstring(folder), QDateTime::currentDateTime(), entries, LINE_END);
    // Written beside the record and moved over it only when complete, so that a
    // failure part-way never spoils the record of an earlier run.
    const Path record = folder / paths::from_qstring(config::UNDO_FILENAME);
    const Path temporary =
        folder / paths::from_qstring(config::UNDO_FILENAME + QLatin1Char('.') + _token() + QStringLiteral(".tmp"));
    if (!_write_new_file(temporary, text) || !_replace_file(temporary, record)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    winfiles::hide_file(record);
    return true;
}

bool has_undo(const Path& folder)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / paths::from_qstring(config::UNDO_FILENAME), ec);
}

// ---- reading

// The record's "files" list, or nothing when there is no usable record.
static std::optional<QJsonArray> _read_record(const Path& record)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(record, ec))
        return std::nullopt;
    const auto size = std::filesystem::file_size(record, ec);
    if (ec || size > std::uintmax_t(detail::MAX_UNDO_RECORD_BYTES))
        return std::nullopt;
    std::ifstream file(record, std::ios::binary);
    if (!file)
        return std::nullopt;
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    file.read(bytes.data(), bytes.size());
    bytes.truncate(file.gcount()); // a record that grew meanwhile shows as too long
    // Qt's reader skips a byte-order mark; the record must not have one.
    if (bytes.size() > detail::MAX_UNDO_RECORD_BYTES || bytes.startsWith("\xEF\xBB\xBF"))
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
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(u'\0')))
        return false;
#ifdef _WIN32
    // A backslash separates, and a colon names a drive ("C:x") or a stream.
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
#endif
    const Path path = paths::from_qstring(name);
    return !path.has_root_path() && path == path.filename();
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

// An entry of the expected shape, or nothing.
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
    if (!_is_plain_name(step.new_name) || !_is_plain_name(step.old_name))
        return std::nullopt;
    return step;
}

// First pass: every listed file that is there moves to a name no other file holds.
std::vector<Staged> _stage(const Path& folder, const QJsonArray& files, RunResult& result)
{
    const QString token = _token();
    std::vector<Staged> staged;
    for (qsizetype n = 0; n < files.size(); ++n) {
        const std::optional<UndoStep> step = _step_from(files.at(n));
        std::error_code ec;
        const Path current = step ? folder / paths::from_qstring(step->new_name) : Path();
        if (!step || !std::filesystem::is_regular_file(current, ec)) {
            ++result.skipped;
            continue;
        }
        const Path temporary =
            folder / paths::from_qstring(QStringLiteral("__sorvaneundo_") + token + QLatin1Char('_') + _number4(n));
        try {
            _rename_noreplace(current, temporary);
            staged.push_back(Staged{*step, temporary});
        } catch (const FileError&) {
            ++result.skipped;
        }
    }
    return staged;
}

// Second pass: each staged file takes its old name and time back.
void _give_back(const Path& folder, const Staged& s, RunResult& result)
{
    const Path old_path = folder / paths::from_qstring(s.step.old_name);
    try {
        _rename_noreplace(s.temporary, old_path);
    } catch (const FileError& error) {
        try {
            _rename_noreplace(s.temporary, folder / paths::from_qstring(s.step.new_name));
        } catch (const FileError&) {
        }
        ++result.skipped;
        result.problems << error.full_text();
        return;
    }
    try {
        if (s.step.mtime != 0.0)
            _set_access_and_modification_time(old_path, s.step.mtime);
        ++result.processed;
    } catch (const FileError& error) {
        ++result.skipped;
        result.problems << error.full_text();
    }
}

} // namespace

RunResult undo_last_run(const Path& folder)
{
    RunResult result;
    const Path record = folder / paths::from_qstring(config::UNDO_FILENAME);
    const std::optional<QJsonArray> files = _read_record(record);
    if (!files) {
        result.problems << NO_RECORD;
        return result;
    }
    for (const Staged& s : _stage(folder, *files, result))
        _give_back(folder, s, result);
    std::error_code ignored;
    std::filesystem::remove(record, ignored);
    result.destination = folder;
    return result;
}

} // namespace organizer
