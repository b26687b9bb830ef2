// SPDX-License-Identifier: GPL-3.0-or-later
#include "organizer.h"

#include "cameras.h"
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

// The items with their times, and each one's camera body, not yet named.
static std::vector<Item> _read(std::vector<Path> files, std::vector<cameras::Body>& bodies,
                               const ProgressFn& on_progress, platform_fs::Sight sight)
{
    std::vector<Item> items(files.size());
    bodies.assign(files.size(), cameras::Body{});
    capture_reader::Strategy strategy = capture_reader::choose(files);
    strategy.sight = sight;
    // Each reading thread fills only the item at its own position.
    capture_reader::read_all(
        files,
        [&items, &bodies](std::size_t i, const photo_dates::Capture& read) {
            items[i].taken = read.taken;
            items[i].source_of_date = read.label;
            items[i].seen = read.seen;
            bodies[i] = read.body;
        },
        on_progress, strategy);
    for (std::size_t i = 0; i < files.size(); ++i)
        items[i].source = std::move(files[i]);
    return items;
}

std::vector<Item> read_dates(std::vector<Path> files, const ProgressFn& on_progress, platform_fs::Sight sight)
{
    std::vector<cameras::Body> bodies;
    std::vector<Item> items = _read(std::move(files), bodies, on_progress, sight);
    // A serial is named only where the folder holds two bodies of one model.
    std::vector<QString> names = cameras::names(bodies);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].camera = std::move(names[i]);
    return items;
}

std::vector<std::vector<Item>> read_folders(std::vector<std::vector<Path>> folders, const ProgressFn& on_progress,
                                            const std::atomic<bool>* cancel, platform_fs::Sight sight)
{
    std::vector<std::vector<Item>> out;
    out.reserve(folders.size());
    std::vector<cameras::Body> all;
    int done = 0;
    for (std::vector<Path>& files : folders) {
        if (cancel && cancel->load())
            return {};
        std::vector<cameras::Body> bodies;
        const ProgressFn step = [&](int n) {
            if (on_progress)
                on_progress(done + n);
        };
        out.push_back(_read(std::move(files), bodies, step, sight));
        done += int(out.back().size());
        all.insert(all.end(), std::make_move_iterator(bodies.begin()), std::make_move_iterator(bodies.end()));
    }
    // Named once over every folder, so one body has one name in all of them.
    std::vector<QString> names = cameras::names(all);
    std::size_t at = 0;
    for (std::vector<Item>& items : out)
        for (Item& item : items)
            item.camera = std::move(names[at++]);
    return out;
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

// ---- shots

namespace {

// Whole microseconds from a to b, read as wall-clock values.
std::int64_t _micros_between(const LocalDateTime& a, const LocalDateTime& b)
{
    const auto micros = [](const LocalDateTime& t) {
        return std::int64_t(t.date().toJulianDay()) * 86400000000LL
            + ((std::int64_t(t.hour) * 60 + t.minute) * 60 + t.second) * 1000000LL + t.microsecond;
    };
    return micros(b) - micros(a);
}

struct Shot {
    size_t first;         // its earliest member, by plan position
    QSet<QString> exts;   // the members' extensions, lower-cased
};

// Joins item `i` to `shot` when its extension is new there.
bool _join(Shot& shot, size_t i, const std::vector<Item>& items, std::vector<size_t>& leader)
{
    const QString ext = paths::lower_extension(items[i].source);
    if (shot.exts.contains(ext))
        return false;
    shot.exts.insert(ext);
    leader[i] = shot.first;
    return true;
}

// The shots among `group`, the plan positions (ascending) of files that share
// a stem: the dated ones by time, each shot within SHOT_SECONDS of its first
// member; the undated ones join the only dated shot, or else form one of their own.
void _form_shots(const std::vector<Item>& items, const std::vector<size_t>& group, std::vector<size_t>& leader)
{
    std::vector<Shot> dated;
    std::vector<size_t> undated;
    for (const size_t i : group) {
        if (!items[i].has_date()) {
            undated.push_back(i);
            continue;
        }
        const bool in_time = !dated.empty()
            && _micros_between(*items[dated.back().first].taken, *items[i].taken)
                <= std::int64_t(SHOT_SECONDS) * 1000000;
        if (!in_time || !_join(dated.back(), i, items, leader))
            dated.push_back(Shot{i, {paths::lower_extension(items[i].source)}});
    }
    std::optional<Shot> open;
    if (dated.size() == 1)
        open = dated.front();
    for (const size_t i : undated) {
        if (dated.size() > 1)
            break; // no one shot for them to join: they stay apart
        if (!open || !_join(*open, i, items, leader))
            open = Shot{i, {paths::lower_extension(items[i].source)}};
    }
}

} // namespace

std::vector<Item> group_shots(std::vector<Item> items)
{
    const size_t n = items.size();
    std::vector<size_t> leader(n);
    std::iota(leader.begin(), leader.end(), size_t(0));
    QHash<QString, std::vector<size_t>> by_stem;
    by_stem.reserve(qsizetype(n));
    for (size_t i = 0; i < n; ++i)
        by_stem[paths::stem(paths::name(items[i].source)).toCaseFolded()].push_back(i);
    bool any = false;
    for (auto it = by_stem.cbegin(); it != by_stem.cend(); ++it) {
        if (it->size() > 1) {
            _form_shots(items, *it, leader);
            any = true;
        }
    }
    if (!any)
        return items;
    std::vector<std::vector<size_t>> followers(n);
    for (size_t i = 0; i < n; ++i)
        if (leader[i] != i)
            followers[leader[i]].push_back(i);
    std::vector<Item> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (leader[i] != i)
            continue;
        out.push_back(std::move(items[i]));
        out.back().joins_previous = false;
        for (const size_t f : followers[i]) {
            out.push_back(std::move(items[f]));
            out.back().joins_previous = true;
        }
    }
    return out;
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

// The base of the shot that begins at `first`, fitted to the longest
// extension among its members, so that every member keeps the same stem.
static QString _shot_base(const std::vector<Item>& items, size_t first, const QString& style, int number)
{
    const QString base = _shortened(_base_for(items[first], style, _number4(number)));
    QString longest = paths::extension(paths::name(items[first].source));
    for (size_t q = first + 1; q < items.size() && items[q].joins_previous; ++q) {
        const QString ext = paths::extension(paths::name(items[q].source));
        if (_name_units(ext) > _name_units(longest))
            longest = ext;
    }
    return _fitted(base, longest);
}

std::vector<Item>& assign_names(std::vector<Item>& items, const QString& style, int start)
{
    QSet<QString> used;
    used.reserve(qsizetype(items.size()));
    int number = start - 1;
    QString shot_base;
    for (size_t p = 0; p < items.size(); ++p) {
        Item& item = items[p];
        if (p == 0 || !item.joins_previous)
            shot_base = _shot_base(items, p, style, ++number);
        item.number = number;
        const QString base = shot_base;
        const QString ext = paths::extension(paths::name(item.source));
        QString candidate = base + ext;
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
    return build_plan(std::move(files), style, clock_shift::Shifts{}, on_progress);
}

Plan build_plan(std::vector<Path> files, const QString& style, const clock_shift::Shifts& shifts,
                const ProgressFn& on_progress, platform_fs::Sight sight)
{
    return plan_from_items(read_dates(std::move(files), on_progress, sight), style, shifts);
}

Plan plan_from_items(std::vector<Item> items, const QString& style, const clock_shift::Shifts& shifts)
{
    apply_shifts(items, shifts);
    std::vector<Item> planned = group_shots(_sorted(std::move(items)));
    assign_names(planned, style, 1);
    return planned;
}

void apply_shifts(std::vector<Item>& items, const clock_shift::Shifts& shifts)
{
    if (shifts.isEmpty())
        return;
    for (Item& item : items) {
        const auto it = shifts.constFind(item.camera);
        if (item.taken && it != shifts.constEnd())
            item.taken = clock_shift::shifted(*item.taken, it.value());
    }
}

std::vector<std::pair<QString, int>> cameras_of(const std::vector<Item>& items)
{
    std::vector<std::pair<QString, int>> out;
    QHash<QString, std::size_t> at;
    for (const Item& item : items) {
        const auto it = at.constFind(item.camera);
        if (it == at.constEnd()) {
            at.insert(item.camera, out.size());
            out.emplace_back(item.camera, 1);
        } else {
            ++out[it.value()].second;
        }
    }
    return out;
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
    // Members of one shot share a number and a stem, so two companions of one
    // shot with the same tail ("IMG_1.xmp" and "img_1.xmp") would want one name.
    QSet<QString> taken;
    for (size_t i = 0; i < companions.size(); ++i) {
        if (owners[i] < 0)
            continue;
        Item& item = plan[size_t(owners[i])];
        const QString tail = companions::tail(media[size_t(owners[i])], others[i]);
        const QString key = QString::number(item.number) + QLatin1Char('/') + tail;
        if (taken.contains(key))
            continue;
        taken.insert(key);
        item.companions.push_back(companions[i]);
    }
}

QString companion_new_name(const Item& item, const Path& companion)
{
    return companions::new_name(paths::exact_name(item.source), paths::exact_name(companion), item.new_name);
}

// ---- errors and small shared helpers

FileError::FileError(problems::Problem problem)
    : std::runtime_error("file operation failed"), m_problem(std::move(problem))
{
}

FileError _file_error(problems::Kind kind, const Path& path, int code)
{
    return FileError(problems::operation(kind, paths::to_qstring(path), QString(), code));
}

FileError _file_error(problems::Kind kind, const Path& path, const Path& to, int code)
{
    return FileError(problems::operation(kind, paths::to_qstring(path), paths::to_qstring(to), code));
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
