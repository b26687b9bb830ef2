// SPDX-License-Identifier: GPL-3.0-or-later
#include "organizer.h"

#include "capture_reader.h"
#include "companions.h"
#include "photo_dates.h"

#include <QUuid>
#include <algorithm>
#include <numeric>
#include <system_error>
#include <tuple>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace organizer {

const QStringList NAME_STYLE_ORDER = {NAME_STYLE_ORIGINAL, NAME_STYLE_DATE_ORIGINAL, NAME_STYLE_DATE,
                                      NAME_STYLE_PLAIN};

const QHash<QString, QString> NAME_STYLE_LABELS = {
    {NAME_STYLE_ORIGINAL, QStringLiteral("0001_IMG_4823.jpg")},
    {NAME_STYLE_DATE_ORIGINAL, QStringLiteral("0001_2023-07-14_IMG_4823.jpg")},
    {NAME_STYLE_DATE, QStringLiteral("0001_2023-07-14.jpg")},
    {NAME_STYLE_PLAIN, QStringLiteral("0001_Photo.jpg")},
};

const QSet<QString> NAME_STYLES_THAT_REPLACE = {NAME_STYLE_DATE, NAME_STYLE_PLAIN};

// ---- plan

std::vector<Item> read_dates(std::vector<Path> files, const ProgressFn& on_progress)
{
    std::vector<Item> items(files.size());
    // Each reading thread fills only the item at its own position.
    capture_reader::read_all(
        files,
        [&items](std::size_t i, const photo_dates::MaybeTime& taken, const QString& label) {
            items[i].taken = taken;
            items[i].source_of_date = label;
        },
        on_progress);
    for (std::size_t i = 0; i < files.size(); ++i)
        items[i].source = std::move(files[i]);
    return items;
}

// Plan order; takes the items by value so that a plan being built moves its
// items instead of holding two copies of every path at once.
static std::vector<Item> _sorted(std::vector<Item> items)
{
    // The keys are worked out once per item; comparing lower-cased names
    // afresh in every comparison would dominate for large folders.
    struct Key {
        int undated;
        LocalDateTime time;
        std::u32string name;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (const Item& item : items)
        keys.push_back(Key{item.has_date() ? 0 : 1, item.taken.value_or(LocalDateTime::max()),
                           paths::name_key(paths::name(item.source))});

    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) {
        return std::tie(keys[a].undated, keys[a].time, keys[a].name)
            < std::tie(keys[b].undated, keys[b].time, keys[b].name);
    });

    std::vector<Key>().swap(keys);

    // Into plan order in place, one cycle of the permutation at a time, so
    // that a large folder's items are never held twice.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        Item first = std::move(items[start]);
        size_t at = start;
        for (;;) {
            const size_t from = order[at];
            order[at] = at; // placed
            if (from == start) {
                items[at] = std::move(first);
                break;
            }
            items[at] = std::move(items[from]);
            at = from;
        }
    }
    return items;
}

std::vector<Item> sort_items(const std::vector<Item>& items)
{
    return _sorted(items);
}

QString _clean(const QString& text)
{
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    QString out = text;
    for (QChar& c : out) {
        if (forbidden.contains(c))
            c = QLatin1Char('_');
    }
    const auto trimmed = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('.'); };
    qsizetype begin = 0;
    qsizetype end = out.size();
    while (begin < end && trimmed(out[begin]))
        ++begin;
    while (end > begin && trimmed(out[end - 1]))
        --end;
    out = out.mid(begin, end - begin);
    return out.isEmpty() ? QStringLiteral("Photo") : out;
}

// The UTF-16 length of the first `limit` code points, or -1 when the text has no more than that.
static qsizetype _code_point_cut(const QString& text, int limit)
{
    qsizetype i = 0;
    int points = 0;
    while (i < text.size()) {
        if (points == limit)
            return i;
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        i += pair ? 2 : 1;
        ++points;
    }
    return -1;
}

static QString _shortened(const QString& base)
{
    const qsizetype cut = _code_point_cut(base, 100);
    if (cut < 0)
        return base;
    QString out = base.left(cut);
    while (!out.isEmpty() && QStringLiteral(" ._-").contains(out.back()))
        out.chop(1);
    return out;
}

// File systems take names of at most 255 bytes of UTF-8 (255 UTF-16 units on Windows).
constexpr qsizetype MAX_NAME_UNITS = 255;

static qsizetype _name_units(QStringView name)
{
#ifdef _WIN32
    return name.size();
#else
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : pair ? 4 : 3;
        i += pair ? 1 : 0;
    }
    return bytes;
#endif
}

// `base` shortened, on a character boundary, until base + tail fits in a name.
static QString _fitted(const QString& base, const QString& tail)
{
    if (_name_units(base) + _name_units(tail) <= MAX_NAME_UNITS)
        return base;
    QString out = base;
    while (!out.isEmpty() && _name_units(out) + _name_units(tail) > MAX_NAME_UNITS)
        out.chop(out.size() >= 2 && out.back().isLowSurrogate() && out[out.size() - 2].isHighSurrogate() ? 2 : 1);
    while (!out.isEmpty() && QStringLiteral(" ._-").contains(out.back()))
        out.chop(1);
    return out;
}

static QString _base_for(const Item& item, const QString& style, const QString& prefix)
{
    const QString stem = _clean(paths::stem(paths::name(item.source)));
    const QString photo = prefix + QStringLiteral("_Photo");
    if (style == NAME_STYLE_ORIGINAL)
        return prefix + QLatin1Char('_') + stem;
    if (style != NAME_STYLE_DATE_ORIGINAL && style != NAME_STYLE_DATE)
        return photo;
    if (!item.has_date())
        return style == NAME_STYLE_DATE ? photo : prefix + QLatin1Char('_') + stem;
    const QString stamp = item.taken->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (style == NAME_STYLE_DATE)
        return prefix + QLatin1Char('_') + stamp;
    return prefix + QLatin1Char('_') + stamp + QLatin1Char('_') + stem;
}

std::vector<Item>& assign_names(std::vector<Item>& items, const QString& style, int start)
{
    QSet<QString> used;
    used.reserve(qsizetype(items.size()));
    for (size_t p = 0; p < items.size(); ++p) {
        Item& item = items[p];
        item.number = start + int(p);
        const QString base = _shortened(_base_for(item, style, _number4(item.number)));
        const QString ext = paths::extension(paths::name(item.source));
        QString candidate = _fitted(base, ext) + ext;
        for (int counter = 2; used.contains(candidate.toLower()); ++counter) {
            const QString tail = QLatin1Char('_') + QString::number(counter) + ext;
            candidate = _fitted(base, tail) + tail;
        }
        used.insert(candidate.toLower());
        item.new_name = candidate;
    }
    return items;
}

Plan build_plan(std::vector<Path> files, const QString& style, const ProgressFn& on_progress)
{
    std::vector<Item> items = _sorted(read_dates(std::move(files), on_progress));
    assign_names(items, style, 1);
    return items;
}

void attach_companions(Plan& plan, const std::vector<Path>& companions)
{
    if (companions.empty())
        return;
    std::vector<QString> media;
    media.reserve(plan.size());
    for (const Item& item : plan)
        media.push_back(paths::exact_name(item.source));
    std::vector<QString> others;
    others.reserve(companions.size());
    for (const Path& companion : companions)
        others.push_back(paths::exact_name(companion));
    const std::vector<int> owners = companions::owners(media, others);
    for (size_t i = 0; i < companions.size(); ++i)
        if (owners[i] >= 0)
            plan[size_t(owners[i])].companions.push_back(companions[i]);
}

QString companion_new_name(const Item& item, const Path& companion)
{
    return companions::new_name(paths::exact_name(item.source), paths::exact_name(companion), item.new_name);
}

// ---- errors and small shared helpers

FileError::FileError(const QString& full_text, const QString& error_text, int code)
    : std::runtime_error(full_text.toStdString()), m_full(full_text), m_error(error_text), m_code(code)
{
}

QString _system_message(int code)
{
#ifdef _WIN32
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, DWORD(code), 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed() : QString();
    if (buffer)
        LocalFree(buffer);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.isEmpty() ? QStringLiteral("Unknown error") : text;
#else
    return QString::fromStdString(std::generic_category().message(code));
#endif
}

FileError _file_error(const QString& what, int code)
{
    const QString message = _system_message(code);
    return FileError(QStringLiteral("%1: %2 (error %3)").arg(what, message).arg(code), message, code);
}

QString _token()
{
    return QUuid::createUuid().toString(QUuid::Id128).left(8).toLower();
}

QString _number4(qint64 number)
{
    return QString::number(number).rightJustified(4, QLatin1Char('0'));
}

} // namespace organizer
