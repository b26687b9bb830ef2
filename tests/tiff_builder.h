// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds small big-endian TIFF structures (IFD0 and an Exif IFD) for the
// date readers' tests, so each case shows the very bytes it is about.

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace tiff_builder {

inline QByteArray be(quint64 v, int n)
{
    QByteArray out(n, '\0');
    for (int i = n - 1; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

inline QByteArray ascii(const char* text)
{
    return QByteArray(text) + QByteArray(1, '\0');
}

struct Tag {
    quint16 tag;
    quint16 type; // 2 ASCII, 3 SHORT, 4 LONG, 7 UNDEFINED
    QByteArray value;
    qint64 count = -1; // as the value's size says, unless given
};

inline int type_width(quint16 type)
{
    return type == 3 ? 2 : type == 4 ? 4 : 1;
}

// A big-endian TIFF structure: IFD0 and, when given, an Exif IFD behind tag
// 34665 (pointing at `exif_pointer` when that is given).
inline QByteArray tiff(QList<Tag> ifd0, const QList<Tag>& exif, qint64 exif_pointer = -1)
{
    if (!exif.isEmpty() || exif_pointer >= 0)
        ifd0.append({34665, 4, QByteArray()});
    const quint32 ifd0_at = 8;
    const quint32 exif_at = ifd0_at + 2 + 12 * quint32(ifd0.size()) + 4;
    const quint32 data_at = exif_at + (exif.isEmpty() ? 0 : 2 + 12 * quint32(exif.size()) + 4);
    QByteArray data;
    const auto ifd = [&](const QList<Tag>& tags) {
        QByteArray out = be(quint64(tags.size()), 2);
        for (const Tag& t : tags) {
            QByteArray value = t.value;
            if (t.tag == 34665 && value.isEmpty())
                value = be(exif_pointer >= 0 ? quint64(exif_pointer) : exif_at, 4);
            const quint64 count = t.count >= 0 ? quint64(t.count) : quint64(value.size() / type_width(t.type));
            out += be(t.tag, 2) + be(t.type, 2) + be(count, 4);
            if (value.size() <= 4) {
                out += value + QByteArray(4 - value.size(), '\0');
            } else {
                out += be(data_at + quint32(data.size()), 4);
                data += value;
            }
        }
        return out + be(0, 4);
    };
    QByteArray out = QByteArray("MM\0\x2A", 4) + be(ifd0_at, 4) + ifd(ifd0);
    if (!exif.isEmpty())
        out += ifd(exif);
    return out + data;
}

} // namespace tiff_builder
