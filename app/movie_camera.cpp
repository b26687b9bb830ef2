// SPDX-License-Identifier: GPL-3.0-or-later
// The make and model a phone writes into a QuickTime or MP4 movie: the
// metadata keys "com.apple.quicktime.make"/"model" or
// "com.android.manufacturer"/"model" (a keys box and an ilst box in moov/meta
// or moov/udta/meta), else the user-data texts ©mak and ©mod. A few small
// boxes are read, each bounded.

#include "photo_dates.h"

#include <QStringDecoder>

#include <cstring>

namespace photo_dates {

namespace {

// A keys or ilst box larger than this is not read: a phone's are a few hundred bytes.
constexpr std::uint64_t META_BOX_LIMIT = 64 * 1024;
constexpr std::size_t TEXT_LIMIT = 256;

std::uint32_t be32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::optional<std::vector<unsigned char>> body_of(std::FILE* fh, const BoxSpan& box, std::uint64_t file_size)
{
    if (box.second > file_size || box.second - box.first > META_BOX_LIMIT)
        return std::nullopt;
    return _read_at(fh, box.first, std::size_t(box.second - box.first));
}

// UTF-8 text up to its first NUL, trimmed; empty when it is not UTF-8.
QString text_of(const unsigned char* p, std::size_t n)
{
    n = std::min(n, TEXT_LIMIT);
    if (const void* nul = std::memchr(p, 0, n))
        n = std::size_t(static_cast<const unsigned char*>(nul) - p);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(QByteArrayView(p, qsizetype(n)));
    return utf8.hasError() ? QString() : text.trimmed();
}

// Which of the two fields a key names: 1 make, 2 model, 0 neither.
int field_of_key(std::string_view key)
{
    if (key == "com.apple.quicktime.make" || key == "com.android.manufacturer")
        return 1;
    if (key == "com.apple.quicktime.model" || key == "com.android.model")
        return 2;
    return 0;
}

void set_field(cameras::Body& body, int field, const QString& text)
{
    QString& out = field == 1 ? body.make : body.model;
    if (out.isEmpty())
        out = text;
}

// The metadata keys of a meta box: a keys box numbers them, an ilst box holds
// a box per number with a "data" box inside (type 1: UTF-8 text).
void from_keys(std::FILE* fh, const BoxSpan& meta, std::uint64_t file_size, cameras::Body& body)
{
    // QuickTime's meta box has no version and flags before its children, MP4's has.
    const auto peek = _read_at(fh, meta.first, 8);
    if (!peek)
        return;
    const std::uint64_t start = std::memcmp(peek->data() + 4, "hdlr", 4) == 0 ? meta.first : meta.first + 4;
    const auto keys_box = _find_box(fh, "keys", start, meta.second);
    const auto ilst_box = _find_box(fh, "ilst", start, meta.second);
    if (!keys_box || !ilst_box)
        return;
    const auto keys = body_of(fh, *keys_box, file_size);
    const auto ilst = body_of(fh, *ilst_box, file_size);
    if (!keys || !ilst || keys->size() < 8)
        return;
    std::vector<int> fields; // by key number - 1
    const std::uint32_t count = be32(keys->data() + 4);
    for (std::size_t at = 8; fields.size() < count && keys->size() - at >= 8;) {
        const std::uint32_t size = be32(keys->data() + at);
        if (size < 8 || size > keys->size() - at)
            break;
        fields.push_back(field_of_key(std::string_view(reinterpret_cast<const char*>(keys->data()) + at + 8, size - 8)));
        at += size;
    }
    for (std::size_t at = 0; ilst->size() - at >= 8;) {
        const std::uint32_t size = be32(ilst->data() + at);
        if (size < 8 || size > ilst->size() - at)
            break;
        const std::uint32_t number = be32(ilst->data() + at + 4);
        const unsigned char* data = ilst->data() + at + 8; // the item's first box
        const std::size_t held = size - 8;
        if (number >= 1 && number <= fields.size() && fields[number - 1] != 0 && held >= 16
            && std::memcmp(data + 4, "data", 4) == 0 && be32(data) >= 16 && be32(data) <= held && be32(data + 8) == 1)
            set_field(body, fields[number - 1], text_of(data + 16, be32(data) - 16));
        at += size;
    }
}

// A user-data text (©mak, ©mod): its length, a language code, the text.
void from_user_text(std::FILE* fh, const BoxSpan& udta, std::string_view type, int field, std::uint64_t file_size,
                    cameras::Body& body)
{
    const auto box = _find_box(fh, type, udta.first, udta.second);
    if (!box)
        return;
    const auto bytes = body_of(fh, *box, file_size);
    if (!bytes || bytes->size() < 4)
        return;
    const std::size_t length = std::size_t(bytes->at(0)) << 8 | bytes->at(1);
    if (length <= bytes->size() - 4)
        set_field(body, field, text_of(bytes->data() + 4, length));
}

} // namespace

cameras::Body _camera_of_movie(std::FILE* fh, std::uint64_t file_size)
{
    cameras::Body body;
    const auto moov = _find_box(fh, "moov", 0, file_size);
    if (!moov)
        return body;
    if (const auto meta = _find_box(fh, "meta", moov->first, moov->second))
        from_keys(fh, *meta, file_size, body);
    if (!body.make.isEmpty() && !body.model.isEmpty())
        return body;
    if (const auto udta = _find_box(fh, "udta", moov->first, moov->second)) {
        if (const auto meta = _find_box(fh, "meta", udta->first, udta->second))
            from_keys(fh, *meta, file_size, body);
        from_user_text(fh, *udta, "\xA9mak", 1, file_size, body);
        from_user_text(fh, *udta, "\xA9mod", 2, file_size, body);
    }
    return body;
}

} // namespace photo_dates
