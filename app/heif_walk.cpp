// SPDX-License-Identifier: GPL-3.0-or-later
#include "heif_walk.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace heif_walk {

namespace {

// Finds where a HEIF or AVIF file keeps its Exif data without decoding an image, and hands the
// file over when its structure is not one of the plain forms accepted here. The walk in read()
// goes over the top-level boxes and notes the `meta` box, which must lie wholly in the head.
// Meta::parse reads that box into tables keyed by item id and checks them against each other;
// Meta::exif then turns the Exif item's location into file extents. It must be called only after
// parse has succeeded, since it relies on what parse proved.
constexpr std::uint32_t fourcc(const char (&s)[5])
{
    // The inner casts keep a char with its top bit set from being sign-extended over the other
    // bytes. "Exif" gives 0x45786966.
    return std::uint32_t(std::uint8_t(s[0])) << 24 | std::uint32_t(std::uint8_t(s[1])) << 16
        | std::uint32_t(std::uint8_t(s[2])) << 8 | std::uint32_t(std::uint8_t(s[3]));
}

// Bounds the sum of the Exif item's extents, not each one alone.
constexpr std::uint64_t EXIF_LIMIT = 1024 * 1024;
// The most extents one item may have, whatever its type.
constexpr std::uint64_t EXTENT_LIMIT = 32;
constexpr std::uint32_t SIDE_LIMIT = 32768;

// Big-endian reads within [pos, end) of the head; a read past the end
// clears `ok` and gives 0.
class Cursor {
public:
    Cursor(const unsigned char* data, std::size_t begin, std::size_t end) : m_data(data), m_pos(begin), m_end(end) {}

    // `n` is at most 8, the width of the result. With 0 it gives 0 and moves nothing, which iloc
    // needs for fields of size 0. A failed read leaves the position alone but `ok` stays false for
    // good, so callers can read several fields and test once.
    std::uint64_t get(std::size_t n)
    {
        if (!take(n))
            return 0;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v = v << 8 | m_data[m_pos - n + i];
        return v;
    }
    // Compares with what is left instead of adding first, so that a huge `n` from the file cannot
    // wrap the position.
    bool skip(std::uint64_t n) { return n <= left() ? (m_pos += std::size_t(n), true) : (m_ok = false); }
    // Past a NUL-terminated string; false when there is no NUL.
    bool string()
    {
        const unsigned char* at = std::find(m_data + m_pos, m_data + m_end, 0);
        if (at == m_data + m_end)
            return m_ok = false;
        m_pos = std::size_t(at - m_data) + 1;
        return true;
    }
    std::size_t pos() const { return m_pos; }
    std::size_t left() const { return m_end - m_pos; }
    bool ok() const { return m_ok; }
    // Stricter than ok(): bytes left over at the end fail too. Parsers that end on it accept no
    // trailing data.
    bool done() const { return m_ok && m_pos == m_end; }

private:
    bool take(std::size_t n) { return n <= left() ? (m_pos += n, true) : (m_ok = false); }

    const unsigned char* m_data;
    std::size_t m_pos;
    std::size_t m_end;
    bool m_ok = true;
};

// Offsets into the head: `body` is just past the 8-byte header, `end` one past the last byte.
struct Box {
    std::uint32_t type = 0;
    std::size_t body = 0;
    std::size_t end = 0;
};

// The children of a box's body [begin, end), which they must fill exactly;
// 32-bit sizes only, no `uuid`.
std::optional<std::vector<Box>> children(const unsigned char* data, std::size_t begin, std::size_t end)
{
    std::vector<Box> boxes;
    while (begin < end) {
        if (end - begin < 8)
            return std::nullopt;
        Cursor c(data, begin, end);
        const std::uint64_t size = c.get(4);
        const auto type = std::uint32_t(c.get(4));
        // The size counts the 8-byte header, so a box of size 20 at 100 has its body at 108 and
        // its end at 120. The special sizes 0 (to the end) and 1 (64-bit size follows) fail here
        // as below 8, and the minimum also makes each round move forward.
        if (size < 8 || size > end - begin || type == fourcc("uuid"))
            return std::nullopt;
        boxes.push_back({type, begin + 8, begin + std::size_t(size)});
        begin += std::size_t(size);
    }
    return boxes;
}

// A full box's version, when its flags are 0 and its version at most `max`.
std::optional<unsigned> full_box(Cursor& c, unsigned max, std::uint32_t allowed_flags = 0)
{
    // A box too short for these four bytes reads as zeros, which would pass as version 0 without
    // flags; the test of ok() below catches it.
    const auto version = unsigned(c.get(1));
    const auto flags = std::uint32_t(c.get(3));
    if (!c.ok() || version > max || (flags & ~allowed_flags) != 0)
        return std::nullopt;
    return version;
}

struct Item {
    std::uint32_t type = 0;
    bool hidden = false;
};

// Where an item's bytes lie: `method` 0 counts offsets from the start of the file, 1 from the
// start of the `idat` body. An extent's place is `base` plus its own offset.
struct Location {
    unsigned method = 0;
    std::uint64_t reference = 0;
    std::uint64_t base = 0;
    std::vector<Extent> extents;
};

struct Reference {
    std::uint32_t type = 0;
    std::vector<std::uint32_t> to;
};

struct Property {
    std::uint32_t type = 0;
    bool too_large = false; // ispe: a side of SIDE_LIMIT or more
};

// The coded and derived image types accepted here. infe refuses other types except `Exif` and
// `mime`, so in m_items a type that is not an image is one of those two.
bool is_image(std::uint32_t type)
{
    return type == fourcc("hvc1") || type == fourcc("av01") || type == fourcc("grid");
}

// What the walk gathers from `meta`.
class Meta {
public:
    explicit Meta(const unsigned char* data) : m_data(data) {}

    bool parse(const Box& meta);
    // The Exif item's extents; nothing when the file must be handed over.
    std::optional<std::vector<Extent>> exif(std::uint64_t file_size) const;

private:
    bool child(const Box& b);
    bool hdlr(const Box& b);
    bool pitm(const Box& b);
    bool iinf(const Box& b);
    bool infe(const Box& b);
    bool iloc(const Box& b);
    bool iref(const Box& b);
    bool iprp(const Box& b);
    bool ipco(const Box& b);
    bool property(const Box& b);
    bool ipma(const Box& b);
    bool dinf(const Box& b);
    bool images_hold() const;
    bool locations_hold(std::uint64_t file_size) const;
    bool references_hold() const;
    bool has_property(std::uint32_t item, std::uint32_t type) const;

    // The head, not owned. It must outlive this object, and hold the whole `meta` box, as the
    // parsers index it directly.
    const unsigned char* m_data;
    std::set<std::uint32_t> m_seen;
    std::optional<std::uint32_t> m_primary;
    std::map<std::uint32_t, Item> m_items;
    std::map<std::uint32_t, Location> m_locations;
    std::map<std::uint32_t, Reference> m_references; // by the referring item
    // In file order, because ipma refers to properties by their place, counted from 1.
    std::vector<Property> m_properties;
    std::map<std::uint32_t, std::vector<unsigned>> m_associations;
    // Set only when there is an `idat` box; locations with method 1 are refused without it.
    std::optional<std::uint64_t> m_idat_size;
    bool m_has_ipco = false;
    bool m_has_ipma = false;
};

bool Meta::parse(const Box& meta)
{
    Cursor c(m_data, meta.body, meta.end);
    if (!full_box(c, 0))
        return false;
    const auto boxes = children(m_data, c.pos(), meta.end);
    if (!boxes)
        return false;
    for (const Box& b : *boxes) {
        // A second box of the same type fails, so each parser runs at most once and a table never
        // mixes two boxes.
        if (!m_seen.insert(b.type).second || !child(b))
            return false;
    }
    // `iref`, `dinf` and `idat` may be absent; without these five the items cannot be identified
    // or located.
    for (const std::uint32_t needed : {fourcc("hdlr"), fourcc("pitm"), fourcc("iinf"), fourcc("iloc"), fourcc("iprp")}) {
        if (!m_seen.count(needed))
            return false;
    }
    // The checks across tables wait until every child is read, as the boxes may come in any order.
    // images_hold goes first: it proves that property indices are in range, which references_hold
    // needs when it calls has_property.
    return m_has_ipco && m_has_ipma && images_hold() && references_hold();
}

bool Meta::child(const Box& b)
{
    switch (b.type) {
    case fourcc("hdlr"): return hdlr(b);
    case fourcc("pitm"): return pitm(b);
    case fourcc("iinf"): return iinf(b);
    case fourcc("iloc"): return iloc(b);
    case fourcc("iref"): return iref(b);
    case fourcc("iprp"): return iprp(b);
    case fourcc("dinf"): return dinf(b);
    case fourcc("idat"): m_idat_size = b.end - b.body; return true;
    // An unknown child hands the file over instead of being skipped.
    default: return false;
    }
}

bool Meta::hdlr(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    if (!full_box(c, 0))
        return false;
    c.get(4); // pre_defined
    const auto handler = std::uint32_t(c.get(4));
    // The result can be ignored, as a failure stays in the cursor and shows in ok() below.
    c.skip(12);
    return c.ok() && handler == fourcc("pict") && c.string() && c.done();
}

bool Meta::pitm(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    const auto version = full_box(c, 1);
    if (!version)
        return false;
    // Version 0 has 16-bit item ids, version 1 has 32-bit ones.
    m_primary = std::uint32_t(c.get(*version == 0 ? 2 : 4));
    return c.done();
}

bool Meta::iinf(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    const auto version = full_box(c, 1);
    if (!version)
        return false;
    const std::uint64_t count = c.get(*version == 0 ? 2 : 4);
    if (!c.ok())
        return false;
    const auto boxes = children(m_data, c.pos(), b.end);
    // The declared count must match the entries found. It is never used to reserve memory, so a
    // false one costs nothing.
    if (!boxes || boxes->size() != count)
        return false;
    return std::all_of(boxes->begin(), boxes->end(), [this](const Box& e) { return e.type == fourcc("infe") && infe(e); });
}

bool Meta::infe(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    // Allows flag bit 0, which marks a hidden item. Versions 0 and 1 have another layout and are
    // refused next.
    const auto version = full_box(c, 3, 1);
    if (!version || *version < 2)
        return false;
    // The flags are the three bytes after the version, so this is their lowest byte. full_box has
    // shown that it lies within the box.
    const bool hidden = (m_data[b.body + 3] & 1) != 0;
    const auto id = std::uint32_t(c.get(*version == 2 ? 2 : 4));
    const std::uint64_t protection = c.get(2);
    const auto type = std::uint32_t(c.get(4));
    if (!c.ok() || protection != 0 || !c.string())
        return false;
    // A `mime` item has a content type after its name and may have a content encoding after that;
    // both must be terminated.
    if (type == fourcc("mime")) {
        if (!c.string() || (c.left() > 0 && !c.string()))
            return false;
    } else if (!is_image(type) && type != fourcc("Exif")) {
        return false;
    }
    // emplace fails on an id already present, so a duplicate item hands the file over.
    return c.done() && m_items.emplace(id, Item{type, hidden}).second;
}

bool Meta::iloc(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    const auto version = full_box(c, 2);
    if (!version)
        return false;
    const std::uint64_t sizes = c.get(2);
    // Four bits each from the top: 0x4480 gives offsets of 4 bytes, lengths of 4 and a base of 8.
    // The lowest four bits are the index size, which has a meaning only from version 1 on.
    const std::size_t offset_size = sizes >> 12, length_size = sizes >> 8 & 15, base_size = sizes >> 4 & 15;
    const std::size_t index_size = *version == 0 ? 0 : sizes & 15;
    // A width of 0 means that the field is absent and reads as 0.
    const auto valid = [](std::size_t n) { return n == 0 || n == 4 || n == 8; };
    if (!valid(offset_size) || !valid(length_size) || !valid(base_size) || index_size != 0)
        return false;
    const std::uint64_t count = c.get(*version < 2 ? 2 : 4);
    // The test of ok() ends the loop at the first read past the box, so a huge count costs no more
    // than the bytes that are there.
    for (std::uint64_t i = 0; i < count && c.ok(); ++i) {
        const auto id = std::uint32_t(c.get(*version < 2 ? 2 : 4));
        Location l;
        // Versions 1 and 2 put a 16-bit field here whose low four bits are the method; version 0
        // has no such field and means file offsets.
        l.method = *version == 0 ? 0 : unsigned(c.get(2) & 15);
        l.reference = c.get(2);
        l.base = c.get(base_size);
        const std::uint64_t extents = c.get(2);
        // Refuses a count that the remaining bytes cannot hold before the list grows: with 8 bytes
        // per extent and 80 left, at most 10 pass. The max avoids a division by zero when both
        // widths are 0.
        if (!c.ok() || extents > c.left() / std::max<std::size_t>(1, offset_size + length_size))
            return false;
        for (std::uint64_t e = 0; e < extents && c.ok(); ++e) {
            const std::uint64_t offset = c.get(offset_size);
            l.extents.push_back({offset, c.get(length_size)});
        }
        if (!m_locations.emplace(id, std::move(l)).second)
            return false;
    }
    return c.done();
}

bool Meta::iref(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    const auto version = full_box(c, 1);
    if (!version)
        return false;
    const std::size_t id_size = *version == 0 ? 2 : 4;
    const auto boxes = children(m_data, c.pos(), b.end);
    if (!boxes)
        return false;
    for (const Box& r : *boxes) {
        Cursor rc(m_data, r.body, r.end);
        const auto from = std::uint32_t(rc.get(id_size));
        Reference ref{r.type, {}};
        for (std::uint64_t n = rc.get(2); n > 0 && rc.ok(); --n)
            ref.to.push_back(std::uint32_t(rc.get(id_size)));
        // Keyed by the referring item alone, so an item with two reference boxes, even of
        // different types, hands the file over.
        if (!rc.done() || !m_references.emplace(from, std::move(ref)).second)
            return false;
    }
    return true;
}

bool Meta::iprp(const Box& b)
{
    const auto boxes = children(m_data, b.body, b.end);
    if (!boxes)
        return false;
    for (const Box& p : *boxes) {
        // For a type that is neither, this picks m_has_ipma, but the next test returns before it
        // is changed. `ipco` and `ipma` may come in either order, as indices are checked only in
        // images_hold.
        bool& seen = p.type == fourcc("ipco") ? m_has_ipco : m_has_ipma;
        if ((p.type != fourcc("ipco") && p.type != fourcc("ipma")) || seen)
            return false;
        seen = true;
        if (!(p.type == fourcc("ipco") ? ipco(p) : ipma(p)))
            return false;
    }
    return true;
}

bool Meta::ipco(const Box& b)
{
    const auto boxes = children(m_data, b.body, b.end);
    if (!boxes)
        return false;
    return std::all_of(boxes->begin(), boxes->end(), [this](const Box& p) { return property(p); });
}

// hvcC: its fixed part, then arrays of NAL units, all within the box.
bool hvcc_holds(Cursor& c)
{
    // Passes over the fixed fields up to the number of arrays. Each array then has a type byte, a
    // 16-bit count of units, and units led by a 16-bit length.
    c.skip(22);
    for (std::uint64_t arrays = c.get(1); arrays > 0 && c.ok(); --arrays) {
        c.get(1);
        for (std::uint64_t units = c.get(2); units > 0 && c.ok(); --units)
            c.skip(c.get(2));
    }
    return c.ok();
}

bool Meta::property(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    bool holds = false;
    switch (b.type) {
    case fourcc("hvcC"): holds = hvcc_holds(c); break;
    // The top bit of the first byte is a marker that must be set.
    case fourcc("av1C"): holds = c.left() >= 4 && (c.get(1) & 0x80) != 0; break;
    case fourcc("ispe"): {
        holds = full_box(c, 0).has_value();
        const std::uint64_t width = c.get(4), height = c.get(4);
        // Both sides must be below the limit: 32767 passes, 32768 does not. A box cut short reads
        // as 0 here and fails at the final ok().
        holds = holds && width < SIDE_LIMIT && height < SIDE_LIMIT;
        break;
    }
    // One byte of bit depth follows for each channel counted.
    case fourcc("pixi"): holds = full_box(c, 0) && c.skip(c.get(1)); break;
    case fourcc("irot"):
    case fourcc("imir"): holds = c.skip(1); break;
    case fourcc("pasp"): holds = c.skip(8); break;
    case fourcc("auxC"): holds = full_box(c, 0) && c.string(); break;
    case fourcc("clap"): {
        std::array<std::uint64_t, 8> v{};
        for (auto& x : v)
            x = c.get(4);
        // The four odd places are the denominators of the fractions, so none may be 0.
        holds = c.ok() && v[1] != 0 && v[3] != 0 && v[5] != 0 && v[7] != 0;
        break;
    }
    case fourcc("colr"): {
        const auto kind = std::uint32_t(c.get(4));
        // `nclx` has a fixed length; for the two ICC kinds the profile itself is not examined.
        holds = c.ok()
            && (kind == fourcc("nclx") ? c.skip(7) : kind == fourcc("prof") || kind == fourcc("rICC"));
        break;
    }
    default: return false;
    }
    // Every property takes its place in the list, whatever its type, or later indices would point
    // at the wrong one. Trailing bytes are accepted, as ok() rather than done() is asked.
    m_properties.push_back({b.type});
    return holds && c.ok();
}

bool Meta::ipma(const Box& b)
{
    Cursor c(m_data, b.body, b.end);
    const auto version = full_box(c, 1, 1);
    if (!version)
        return false;
    // Flag bit 0 chooses 16-bit entries over 8-bit ones. The top bit of an entry says whether the
    // property is essential and is masked off: 0x83 gives index 3, and so does 0x8003 when wide.
    const bool wide = (m_data[b.body + 3] & 1) != 0;
    for (std::uint64_t entries = c.get(4); entries > 0 && c.ok(); --entries) {
        const auto id = std::uint32_t(c.get(*version == 0 ? 2 : 4));
        std::vector<unsigned> indices;
        for (std::uint64_t n = c.get(1); n > 0 && c.ok(); --n)
            indices.push_back(unsigned(wide ? c.get(2) & 0x7FFF : c.get(1) & 0x7F));
        if (!m_associations.emplace(id, std::move(indices)).second)
            return false;
    }
    return c.done();
}

bool Meta::dinf(const Box& b)
{
    const auto boxes = children(m_data, b.body, b.end);
    if (!boxes || boxes->size() != 1 || boxes->front().type != fourcc("dref"))
        return false;
    Cursor c(m_data, boxes->front().body, boxes->front().end);
    if (!full_box(c, 0))
        return false;
    const std::uint64_t count = c.get(4);
    const auto entries = children(m_data, c.pos(), boxes->front().end);
    if (!c.ok() || !entries || entries->size() != count)
        return false;
    // Self-contained `url ` entries only: the data lies in this file.
    return std::all_of(entries->begin(), entries->end(), [this](const Box& e) {
        Cursor ec(m_data, e.body, e.end);
        // Flag 1 says that the data is in the same file, in which case no location string follows;
        // done() insists on that. Without the flag the entry would point elsewhere.
        return e.type == fourcc("url ") && full_box(ec, 0, 1) && m_data[e.body + 3] == 1 && ec.done();
    });
}

bool Meta::has_property(std::uint32_t item, std::uint32_t type) const
{
    const auto it = m_associations.find(item);
    if (it == m_associations.end())
        return false;
    // Index 0 means no property and is passed over; the others count from 1. There is no range
    // check here, so images_hold must have compared every index with the list first.
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](unsigned i) { return i > 0 && m_properties[i - 1].type == type; });
}

bool Meta::images_hold() const
{
    // Comes before any call of has_property, which indexes the list unchecked. An index equal to
    // the size is valid, as counting starts at 1.
    for (const auto& [item, indices] : m_associations) {
        for (const unsigned i : indices) {
            if (i > m_properties.size())
                return false;
        }
    }
    if (!m_primary)
        return false;
    const auto primary = m_items.find(*m_primary);
    // The primary item must be a visible image that `iinf` lists.
    if (primary == m_items.end() || primary->second.hidden || !is_image(primary->second.type))
        return false;
    // Each image needs its dimensions, and each coded one its decoder configuration. A `grid`
    // needs only the dimensions, as its pixels come from other items.
    for (const auto& [id, item] : m_items) {
        if (!is_image(item.type))
            continue;
        if (!has_property(id, fourcc("ispe")))
            return false;
        if (item.type == fourcc("hvc1") && !has_property(id, fourcc("hvcC")))
            return false;
        if (item.type == fourcc("av01") && !has_property(id, fourcc("av1C")))
            return false;
    }
    return true;
}

bool Meta::references_hold() const
{
    for (const auto& [from, ref] : m_references) {
        const auto source = m_items.find(from);
        if (source == m_items.end() || ref.to.empty())
            return false;
        for (const std::uint32_t to : ref.to) {
            const auto target = m_items.find(to);
            // Every target must be a known image other than the source, whatever the kind of
            // reference.
            if (to == from || target == m_items.end() || !is_image(target->second.type))
                return false;
        }
        const bool from_image = is_image(source->second.type);
        const bool to_image = is_image(m_items.at(ref.to.front()).type);
        switch (ref.type) {
        case fourcc("thmb"): {
            // Refuses a thumbnail whose master is itself a thumbnail, so that no chains form.
            const auto master = m_references.find(ref.to.front());
            if (!from_image || ref.to.size() != 1 || !to_image
                || (master != m_references.end() && master->second.type == fourcc("thmb")))
                return false;
            break;
        }
        case fourcc("auxl"):
            if (!from_image || ref.to.size() != 1 || !to_image || !has_property(from, fourcc("auxC")))
                return false;
            break;
        case fourcc("dimg"):
            if (source->second.type != fourcc("grid"))
                return false;
            break;
        // Descriptions come from metadata items, so an image as the source is refused.
        case fourcc("cdsc"):
            if (from_image)
                return false;
            break;
        default: return false;
        }
    }
    return true;
}

// libheif reads the metadata items when it opens the file, and fails on
// one it cannot read: every item has a location in this file or in `idat`.
bool Meta::locations_hold(std::uint64_t file_size) const
{
    for (const auto& [id, item] : m_items) {
        const auto loc = m_locations.find(id);
        // Reference 0 means this file. An item without extents passes here; exif() refuses that
        // for the Exif item only.
        if (loc == m_locations.end() || loc->second.reference != 0 || loc->second.method > 1
            || (loc->second.method == 1 && !m_idat_size) || loc->second.extents.size() > EXTENT_LIMIT)
            return false;
        const std::uint64_t size = loc->second.method == 0 ? file_size : *m_idat_size;
        for (const Extent& e : loc->second.extents) {
            // Subtracts step by step instead of adding, so that large values cannot wrap. With
            // size 1000, offset 100 and base 200, a length of 700 passes and 701 fails.
            if (e.length == 0 || e.offset > size || loc->second.base > size - e.offset
                || e.length > size - e.offset - loc->second.base)
                return false;
        }
    }
    return true;
}

std::optional<std::vector<Extent>> Meta::exif(std::uint64_t file_size) const
{
    if (!locations_hold(file_size))
        return std::nullopt;
    std::optional<std::uint32_t> exif;
    for (const auto& [id, item] : m_items) {
        if (item.type != fourcc("Exif"))
            continue;
        // A second Exif item leaves open which one counts, so the file is handed over.
        if (exif)
            return std::nullopt;
        exif = id;
    }
    // No Exif item is an answer, given as an empty list, unlike nullopt, which hands the file
    // over.
    if (!exif)
        return std::vector<Extent>{};
    // The Exif item must describe the primary image and nothing else. m_primary is set, as parse
    // would have failed without it.
    const auto ref = m_references.find(*exif);
    if (ref == m_references.end() || ref->second.type != fourcc("cdsc") || ref->second.to.size() != 1
        || ref->second.to.front() != *m_primary)
        return std::nullopt;
    // Found for certain, since locations_hold has shown that every item has a location.
    const auto loc = m_locations.find(*exif);
    // Offsets into `idat` are not file offsets, so only method 0 can be given to the caller as
    // extents.
    if (loc->second.method != 0 || loc->second.extents.empty())
        return std::nullopt;
    std::vector<Extent> extents;
    std::uint64_t total = 0;
    for (const Extent& e : loc->second.extents) {
        total += e.length;
        if (total > EXIF_LIMIT)
            return std::nullopt;
        extents.push_back({loc->second.base + e.offset, e.length});
    }
    return extents;
}

// A top-level box header at `at`: type and end (at most 2^64 - 1); nothing
// when it cannot be read or is malformed. Size 0 runs to the file's end.
std::optional<std::pair<std::uint32_t, std::uint64_t>> top_box(std::uint64_t at, std::uint64_t file_size,
                                                               const ReadAt& read_at)
{
    unsigned char h[16];
    // The caller keeps `at` below file_size, so the subtraction cannot wrap.
    if (file_size - at < 8 || !read_at(at, h, 8))
        return std::nullopt;
    Cursor c(h, 0, 16);
    std::uint64_t size = c.get(4);
    const auto type = std::uint32_t(c.get(4));
    std::uint64_t header = 8;
    if (size == 1) {
        // Size 1 means that a 64-bit size follows the type. It fills the second half of `h`, where
        // the cursor already stands after reading eight bytes.
        if (file_size - at < 16 || !read_at(at + 8, h + 8, 8))
            return std::nullopt;
        size = c.get(8);
        header = 16;
    } else if (size == 0) {
        size = file_size - at;
    }
    // A box smaller than its own header is malformed, and a size of 0 that got this far would keep
    // the walk from moving on.
    if (size < header)
        return std::nullopt;
    // Clamps an end that would wrap past 2^64 and send the walk back to an earlier offset.
    return std::pair{type, size > UINT64_MAX - at ? UINT64_MAX : at + size};
}

bool ftyp_holds(const unsigned char* head, std::size_t size)
{
    // The box starts the file, so its end is also its size. Brands of 4 bytes follow the first 16:
    // a size of 24 gives two, at 16 and 20.
    if (size < 16 || (size - 16) % 4 != 0)
        return false;
    for (std::size_t at = 16; at < size; at += 4) {
        Cursor c(head, at, at + 4);
        const auto brand = std::uint32_t(c.get(4));
        // One known brand in the list is enough; the major brand at offset 8 is not looked at.
        if (brand == fourcc("heic") || brand == fourcc("heix") || brand == fourcc("mif1") || brand == fourcc("avif"))
            return true;
    }
    return false;
}

} // namespace

Reading read(const unsigned char* head, std::size_t head_size, std::uint64_t file_size, const ReadAt& read_at)
{
    Reading handed_over;
    if (head_size < 16 || file_size < head_size)
        return handed_over;
    bool failed = false;
    // Serves the head first and asks `read_at` only for ranges not wholly in it. A failed read is
    // remembered, since top_box returns nothing both for that and for a malformed box, and only
    // the malformed one may end the walk with an answer.
    const auto from_head = [&](std::uint64_t at, unsigned char* out, std::size_t n) {
        if (at <= head_size && n <= head_size - at) {
            std::copy(head + at, head + at + n, out);
            return true;
        }
        return read_at(at, out, n) || (failed = true, false);
    };
    std::optional<Box> meta;
    std::uint64_t at = 0;
    for (bool first = true; at < file_size; first = false) {
        const auto box = top_box(at, file_size, from_head);
        if (!box)
            break; // the library stops at the first box it cannot read
        const auto [type, end] = *box;
        // `ftyp` must be the first box and may not come again.
        if (first != (type == fourcc("ftyp")))
            return handed_over;
        if (first) {
            if (end > head_size || !ftyp_holds(head, std::size_t(end)))
                return handed_over;
        } else if (type == fourcc("meta")) {
            // A second `meta`, or one that runs past the head, hands the file over, as Meta reads
            // from the head alone.
            if (meta || end > head_size)
                return handed_over;
            meta = Box{type, std::size_t(at) + 8, std::size_t(end)};
        } else if (type != fourcc("mdat") && type != fourcc("free") && type != fourcc("skip")) {
            return handed_over;
        }
        // A box that claims to run past the file's end, such as a cut-off `mdat`, ends the walk,
        // but a `meta` found before it still counts.
        if (end > file_size)
            break;
        at = end;
    }
    if (failed || !meta)
        return handed_over;
    Meta m(head);
    if (!m.parse(*meta))
        return handed_over;
    const auto exif = m.exif(file_size);
    if (!exif)
        return handed_over;
    // An empty list here says that the file has no Exif item.
    return {false, *exif};
}

} // namespace heif_walk
