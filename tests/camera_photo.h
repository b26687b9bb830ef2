// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A minimal JPEG whose EXIF record names its camera and capture time, for the
// tests of camera names and clock shifts.

#include <QByteArray>
#include <QtGlobal>

namespace camera_photo_detail {

inline QByteArray be(quint64 v, int n)
{
    QByteArray out(n, '\0');
    for (int i = n - 1; i >= 0; --i, v >>= 8)
        out[i] = char(v & 0xFF);
    return out;
}

// An ASCII entry whose value lies in the data area at `at`.
inline QByteArray entry(quint16 tag, const QByteArray& value, quint32 at)
{
    return be(tag, 2) + be(2, 2) + be(quint64(value.size()), 4) + be(at, 4);
}

} // namespace camera_photo_detail

// A minimal JPEG whose EXIF record holds Make, Model, DateTimeOriginal and,
// when given, BodySerialNumber.
inline QByteArray photo(const QByteArray& make, const QByteArray& model, const QByteArray& taken,
                        const QByteArray& serial = {})
{
    using camera_photo_detail::be;
    using camera_photo_detail::entry;
    const QByteArray mk = make + '\0', md = model + '\0', dt = taken + '\0', sn = serial + '\0';
    const quint32 exif_entries = serial.isEmpty() ? 1 : 2;
    const quint32 ifd0_at = 8, exif_at = ifd0_at + 2 + 3 * 12 + 4, data_at = exif_at + 2 + exif_entries * 12 + 4;
    QByteArray t = QByteArray("MM\0\x2A", 4) + be(ifd0_at, 4);
    t += be(3, 2) + entry(0x010F, mk, data_at) + entry(0x0110, md, data_at + quint32(mk.size()));
    t += be(34665, 2) + be(4, 2) + be(1, 4) + be(exif_at, 4) + be(0, 4);
    t += be(exif_entries, 2) + entry(0x9003, dt, data_at + quint32(mk.size() + md.size()));
    if (!serial.isEmpty())
        t += entry(0xA431, sn, data_at + quint32(mk.size() + md.size() + dt.size()));
    t += be(0, 4) + mk + md + dt + (serial.isEmpty() ? QByteArray() : sn);
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + t;
    const QByteArray sof("\x08\x00\x10\x00\x10\x01\x01\x11\x00", 9);
    return QByteArray("\xFF\xD8\xFF\xE1", 4) + be(quint64(app1.size() + 2), 2) + app1
        + QByteArray("\xFF\xC0", 2) + be(quint64(sof.size() + 2), 2) + sof + QByteArray("\xFF\xD9", 2);
}
