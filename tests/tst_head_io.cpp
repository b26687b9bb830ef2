// SPDX-License-Identifier: GPL-3.0-or-later
// One open file served from its first bytes: exiv2 reads through it exactly
// what it reads through its own file reader, however small the head, and
// reads past the head, past the end and after the file changed behave as a
// file's would.

#include "file_head.h"
#include "fixture_file.h"
#include "head_io.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

QString camera_dir()
{
    return QStringLiteral(SORVANE_TESTDATA "/camera");
}

QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything exiv2 makes of a file, as text: its type, every EXIF, IPTC and
// XMP entry, or the error that stopped it. Movies only by their type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
QString metadata_text(Exiv2::BasicIo::AutoPtr io)
{
    QString out;
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
        if (!image.get())
            return QStringLiteral("no image");
        out += QString::fromStdString(image->mimeType()) + QLatin1Char('\n');
        if (out.startsWith(QLatin1String("video/")))
            return out; // exiv2's movie readers can take without bound; never asked to read
        image->readMetadata();
        for (const Exiv2::Exifdatum& d : image->exifData())
            out += QString::fromStdString(d.key() + "=" + d.toString()) + QLatin1Char('\n');
        for (const Exiv2::Iptcdatum& d : image->iptcData())
            out += QString::fromStdString(d.key() + "=" + d.toString()) + QLatin1Char('\n');
        out += QString::fromStdString(image->xmpPacket());
    } catch (const Exiv2::AnyError& e) {
        out += QStringLiteral("error %1").arg(e.code());
    }
    return out;
}
#pragma GCC diagnostic pop

} // namespace

class TestHeadIo : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    Path write(const QString& name, const QByteArray& bytes) { return write_fixture(dir, name, bytes); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    }

    void same_as_exiv2s_file_reader_data();
    void same_as_exiv2s_file_reader();
    void reads_across_the_head_data();
    void reads_across_the_head();
    void changed_after_opening();
    void cannot_be_opened();
};

// Every sample file, and each cut short at a few places, read with heads
// from one byte (every read goes to the file) to the usual size.
void TestHeadIo::same_as_exiv2s_file_reader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QStringList sources;
    for (const QString& n : QDir(camera_dir()).entryList({QStringLiteral("*.*")}, QDir::Files))
        if (!n.endsWith(QLatin1String(".md")))
            sources << camera_dir() + QLatin1Char('/') + n;
    sources << QStringLiteral(SORVANE_FIXTURES "/heic_with_exif.heic");
    QCOMPARE(sources.size(), 30);
    for (const QString& source : sources) {
        const QString name = QFileInfo(source).fileName();
        const QByteArray bytes = file_bytes(source);
        QVERIFY(!bytes.isEmpty());
        QTest::newRow(qPrintable(name)) << name << bytes;
        for (const qsizetype cut : {qsizetype(12), qsizetype(200), bytes.size() / 2, bytes.size() - 1})
            QTest::addRow("%s cut to %lld", qPrintable(name), qlonglong(cut)) << name << bytes.left(cut);
    }
}

void TestHeadIo::same_as_exiv2s_file_reader()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const Path path = write(name, bytes);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const QString expected = metadata_text(Exiv2::BasicIo::AutoPtr(new Exiv2::FileIo(path.native())));
    for (const std::size_t head : {std::size_t(1), std::size_t(16), std::size_t(700), file_head::HEAD_BYTES}) {
        file_head::FileHead file(path, head);
        QVERIFY(file.is_open());
        QCOMPARE(metadata_text(Exiv2::BasicIo::AutoPtr(new head_io::HeadIo(file))), expected);
    }
#pragma GCC diagnostic pop
}

void TestHeadIo::reads_across_the_head_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("count");
    QTest::newRow("inside the head") << qint64(10) << qint64(100);
    QTest::newRow("ending at the head's end") << qint64(4000) << qint64(96);
    QTest::newRow("across the head's end") << qint64(4000) << qint64(5000);
    QTest::newRow("past the head") << qint64(9000) << qint64(3000);
    QTest::newRow("across the file's end") << qint64(19000) << qint64(3000);
    QTest::newRow("at the file's end") << qint64(20000) << qint64(10);
    QTest::newRow("past the file's end") << qint64(25000) << qint64(10);
    QTest::newRow("the whole file and more") << qint64(0) << qint64(30000);
}

void TestHeadIo::reads_across_the_head()
{
    QFETCH(qint64, offset);
    QFETCH(qint64, count);
    QByteArray bytes(20000, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    file_head::FileHead file(write(QStringLiteral("random.bin"), bytes), 4096);
    QCOMPARE(file.size(), std::uint64_t(20000));
    QCOMPARE(file.head_size(), std::size_t(4096));
    QByteArray out(count, '\0');
    bool failed = false;
    const std::size_t n = file.read_at(std::uint64_t(offset), reinterpret_cast<unsigned char*>(out.data()),
                                       std::size_t(count), failed);
    QVERIFY(!failed);
    QCOMPARE(out.left(qsizetype(n)), bytes.mid(offset, count));

    // Through exiv2's interface: a read that comes up short sets the end.
    head_io::HeadIo io(file);
    QCOMPARE(io.open(), 0);
    QCOMPARE(io.seek(long(offset), Exiv2::BasicIo::beg), 0);
    QCOMPARE(io.read(reinterpret_cast<Exiv2::byte*>(out.data()), long(count)), long(n));
    QCOMPARE(io.tell(), long(offset) + long(n));
    QCOMPARE(io.eof(), offset + count > 20000);
    QCOMPARE(io.error(), 0);
}

// The file open for reading is cut short, or removed, by someone else.
void TestHeadIo::changed_after_opening()
{
    QByteArray bytes(100000, 'x');
    const Path path = write(QStringLiteral("shrinks.bin"), bytes);
    file_head::FileHead file(path, 4096);
    head_io::HeadIo io(file);
    QCOMPARE(io.open(), 0);
    std::filesystem::resize_file(path, 10000);
    Exiv2::byte buf[100];
    QCOMPARE(io.read(buf, 100), 100L); // from the head
    QCOMPARE(io.seek(50000, Exiv2::BasicIo::beg), 0);
    QCOMPARE(io.read(buf, 100), 0L);
    QVERIFY(io.eof());
    // A map would cover less than exiv2 was told the file holds.
    QVERIFY_THROWS_EXCEPTION(Exiv2::AnyError, io.mmap());

#ifndef _WIN32 // Windows refuses to remove an open file
    std::filesystem::remove(path);
#endif
    QCOMPARE(io.seek(9950, Exiv2::BasicIo::beg), 0);
    QCOMPARE(io.read(buf, 100), 50L); // still open: its bytes stay readable
    QVERIFY(io.eof());
}

void TestHeadIo::cannot_be_opened()
{
    const Path folder = paths::from_qstring(dir.filePath(QStringLiteral("folder.jpg")));
    std::filesystem::create_directory(folder);
    for (const Path& path : {folder, paths::from_qstring(dir.filePath(QStringLiteral("missing.jpg")))}) {
        file_head::FileHead file(path);
        QVERIFY(!file.is_open());
        head_io::HeadIo io(file);
        QVERIFY(io.open() != 0);
    }
}

QTEST_GUILESS_MAIN(TestHeadIo)
#include "tst_head_io.moc"
