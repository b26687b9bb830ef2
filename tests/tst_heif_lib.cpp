// SPDX-License-Identifier: GPL-3.0-or-later
// libheif is loaded when the first HEIF file is read: a folder of other
// files never pays for loading it and its codecs, for its dates or its
// small pictures.

#include "photo_dates.h"
#include "thumbnails.h"

#include <QTest>

#include <dlfcn.h>

namespace {

bool libheif_loaded()
{
    void* library = ::dlopen(SORVANE_LIBHEIF_SONAME, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        ::dlclose(library); // only the reference just taken
    return library != nullptr;
}

Path testdata(const char* name)
{
    return Path(SORVANE_TESTDATA) / name;
}

} // namespace

class TestHeifLib : public QObject {
    Q_OBJECT
private slots:
    void loaded_for_the_first_heif_file();
};

void TestHeifLib::loaded_for_the_first_heif_file()
{
    QVERIFY(!libheif_loaded());
    for (const char* other : {"camera/Canon.jpg", "camera/CanonRaw.cr2", "camera/QuickTime.mov", "formats/CanonRaw.cr3"}) {
        const photo_dates::Capture read = photo_dates::capture(testdata(other));
        QVERIFY2(read.taken, other);
        QVERIFY2(!libheif_loaded(), other);
    }
    QVERIFY(!thumbnails::read(testdata("camera/Canon.jpg"), QSize(160, 120)).isNull());
    QVERIFY(!libheif_loaded());
    const photo_dates::Capture heic = photo_dates::capture(Path(SORVANE_FIXTURES) / "heic_with_exif.heic");
    QVERIFY(libheif_loaded());
    QVERIFY(heic.taken);
    QCOMPARE(heic.taken->to_string(), QStringLiteral("2021-05-06 07:08:09"));
}

QTEST_GUILESS_MAIN(TestHeifLib)
#include "tst_heif_lib.moc"
