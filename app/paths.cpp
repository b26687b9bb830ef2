// SPDX-License-Identifier: GPL-3.0-or-later
#include "paths.h"

#include <QByteArrayView>
#include <QList>

namespace paths {

QString to_qstring(const Path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QString::fromUtf8(path.native().data(), qsizetype(path.native().size()));
#endif
}

Path from_qstring(const QString& text)
{
#ifdef _WIN32
    return Path(text.toStdWString());
#else
    // Lone surrogates that stand for raw bytes are not turned back into those bytes here; text
    // made by exact_text has to go through from_exact_text.
    const QByteArray bytes = text.toUtf8();
    return Path(std::string(bytes.constData(), size_t(bytes.size())));
#endif
}

QString name(const Path& path)
{
    return to_qstring(path.filename());
}

#ifdef _WIN32

QString exact_text(const Path::string_type& name)
{
    return QString::fromStdWString(name);
}

Path::string_type from_exact_text(const QString& text)
{
    return text.toStdWString();
}

#else

// Length of the valid UTF-8 sequence at `p` (end at `end`), or 0 when it is not one.
static int _utf8_sequence(const unsigned char* p, const unsigned char* end)
{
    const unsigned char c = *p;
    // Lead bytes that give 0: 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only
    // start overlong forms, and 0xF5 and up would pass U+10FFFF.
    int length = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    // This length check must come before the loop and the p[1] tests below, which would otherwise
    // read past `end` on a name cut off inside a character.
    if (length == 0 || end - p < length)
        return 0;
    for (int i = 1; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not UTF-8.
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F) || (c == 0xF0 && p[1] < 0x90)
        || (c == 0xF4 && p[1] > 0x8F))
        return 0;
    return length;
}

QString exact_text(const Path::string_type& name)
{
    if (QByteArrayView(name.data(), qsizetype(name.size())).isValidUtf8())
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    QString out;
    out.reserve(qsizetype(name.size()));
    const auto* p = reinterpret_cast<const unsigned char*>(name.data());
    const auto* end = p + name.size();
    while (p < end) {
        const int length = _utf8_sequence(p, end);
        if (length == 0) {
            // Only one byte is consumed, so the next is tried as a fresh start: E2 82 41 gives
            // U+DCE2, U+DC82 and then a plain "A".
            out += QChar(char16_t(0xDC00 + *p)); // only bytes >= 0x80 are ever invalid
            ++p;
        } else {
            out += QString::fromUtf8(reinterpret_cast<const char*>(p), length);
            p += length;
        }
    }
    return out;
}

Path::string_type from_exact_text(const QString& text)
{
    Path::string_type out;
    out.reserve(size_t(text.size()));
    qsizetype start = 0; // the run of ordinary text not yet converted
    const auto flush = [&](qsizetype until) {
        const QByteArray bytes = QStringView(text).mid(start, until - start).toUtf8();
        out.append(bytes.constData(), size_t(bytes.size()));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // A low surrogate after a high one is half of a real character, not an escaped byte:
        // U+1F4F7 is D83D DCF7 in UTF-16, and its second half lies in this range.
        const bool escaped_byte = u >= 0xDC80 && u <= 0xDCFF && !(i > 0 && text[i - 1].isHighSurrogate());
        if (!escaped_byte)
            continue;
        flush(i);
        // U+DCE9 gives back the byte 0xE9. The text before it is flushed first so that the bytes
        // keep their order.
        out += char(u - 0xDC00);
        start = i + 1;
    }
    flush(text.size());
    return out;
}

#endif

QString exact_name(const Path& path)
{
    return exact_text(path.filename().native());
}

static qsizetype extension_dot(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // The first test also covers a name without a dot, where lastIndexOf gives -1.
    if (dot <= 0 || dot == name.size() - 1)
        return -1;
    return dot;
}

QString extension(const QString& name)
{
    const qsizetype dot = extension_dot(name);
    // The dot stays with the extension, so stem(name) + extension(name) is the whole name again.
    return dot < 0 ? QString() : name.mid(dot);
}

QString stem(const QString& name)
{
    const qsizetype dot = extension_dot(name);
    return dot < 0 ? name : name.left(dot);
}

QString lower_extension(const Path& path)
{
    return extension(name(path)).toLower();
}

std::u32string name_key(const QString& name)
{
    // Code points, because UTF-16 units sort differently: U+1F4F7 starts with D83D and would come
    // before U+FF41.
    const QList<uint> ucs4 = name.toLower().toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

bool name_less(const QString& a, const QString& b)
{
    // Names that differ only in case have equal keys, so neither is less than the other.
    return name_key(a) < name_key(b);
}

} // namespace paths
