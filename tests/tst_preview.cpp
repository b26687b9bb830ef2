// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of the order: its pictures, its rows against what a run makes,
// the cameras panel and the view by keyboard, and its fit on the screen.

#include "english.h"
#include "camera_panel.h"
#include "camera_texts.h"
#include "cameras.h"
#include "preview_dialog.h"
#include "preview_model.h"
#include "scanner.h"
#include "scratch.h"
#include "survey.h"
#include "thumbnail_cache.h"
#include "thumbnails.h"
#include "ui_main.h"
#include "worker.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <libheif/heif.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const Path CAMERA = Path(SORVANE_TESTDATA) / "camera";

QByteArray jpeg_of(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

QImage filled(int w, int h, Qt::GlobalColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A red photo whose EXIF record carries a blue 32×24 thumbnail, turned by `orientation`.
void photo_with_thumbnail(const Path& path, int orientation)
{
    filled(320, 240, Qt::red).save(paths::to_qstring(path), "JPEG");
    const QByteArray thumb = jpeg_of(filled(32, 24, Qt::blue));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path.string());
    image->readMetadata();
    Exiv2::ExifData exif = image->exifData();
    exif["Exif.Image.Make"] = "Test";
    exif["Exif.Image.Orientation"] = uint16_t(orientation);
    Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(thumb.constData()),
                                            long(thumb.size()));
    image->setExifData(exif);
    image->writeMetadata();
#pragma GCC diagnostic pop
}

// A red HEIC of 256×192 with a 64×48 thumbnail image, through libheif's own
// encoder; false when this libheif has no HEVC encoder.
bool heic_with_thumbnail(const Path& path)
{
    heif_context* ctx = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    if (heif_context_get_encoder_for_format(ctx, heif_compression_HEVC, &encoder).code != heif_error_Ok) {
        heif_context_free(ctx);
        return false;
    }
    heif_image* image = nullptr;
    heif_image_create(256, 192, heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, 256, 192, 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 256; ++x) {
            plane[y * stride + 3 * x] = 0xE0;
            plane[y * stride + 3 * x + 1] = 0x20;
            plane[y * stride + 3 * x + 2] = 0x20;
        }
    heif_image_handle* primary = nullptr;
    heif_image_handle* thumb = nullptr;
    bool made = heif_context_encode_image(ctx, image, encoder, nullptr, &primary).code == heif_error_Ok
        && heif_context_encode_thumbnail(ctx, image, primary, encoder, nullptr, 64, &thumb).code == heif_error_Ok
        && heif_context_write_to_file(ctx, path.c_str()).code == heif_error_Ok;
    if (thumb)
        heif_image_handle_release(thumb);
    if (primary)
        heif_image_handle_release(primary);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(ctx);
    return made;
}

bool bluish(const QImage& image)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return c.blue() > 180 && c.red() < 80;
}

void copies(const Path& folder, const char* source, const char* prefix, int count)
{
    fs::create_directories(folder);
    for (int i = 1; i <= count; ++i)
        fs::copy_file(CAMERA / source, folder / (std::string(prefix) + std::to_string(i) + ".jpg"));
}

std::shared_ptr<const survey::Result> surveyed(const scanner::FolderReport& report, bool include)
{
    survey::Survey s;
    QSignalSpy ready(&s, &survey::Survey::ready);
    s.start(std::make_shared<const scanner::FolderReport>(report), include);
    if (!ready.wait(120000))
        return nullptr;
    return s.result();
}

QStringList names_in(const PreviewModel& model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i)
        out << model.index(i).data().toString();
    return out;
}

// Two cameras, three files each, and the camera (Canon, 2003) whose clock
// the tests move past the phone's (2023).
Path two_cameras(const Path& root)
{
    const Path folder = root / "Trip";
    copies(folder, "Canon.jpg", "c", 3);
    copies(folder, "Google.jpg", "g", 3);
    return folder;
}

QString canon_name(const survey::Result& result)
{
    for (const survey::Camera& c : survey::cameras(result))
        if (c.name.startsWith(QStringLiteral("Canon")))
            return c.name;
    return {};
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(english::install()); }
    void thumbnailSources_data();
    void thumbnailSources();
    void thumbnailsArriveWithoutBlocking();
    void rowsAreWhatTheRunMakes_data();
    void rowsAreWhatTheRunMakes();
    void cameraPanelByKeyboard();
    void previewByKeyboard();
    void fitsTheScreen();
    void cameraMarksStandOut();
    void theWindowNamesCamerasAndShiftsTheRun();
};

void TestPreview::thumbnailSources_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("source"); // thumbnails::Source
    QTest::addColumn<QSize>("size");
    QTest::newRow("EXIF thumbnail") << "exif" << int(thumbnails::Source::exif) << QSize(32, 24);
    QTest::newRow("EXIF thumbnail, camera held upright") << "exif6" << int(thumbnails::Source::exif) << QSize(24, 32);
    QTest::newRow("JPEG without one") << "plain" << int(thumbnails::Source::scaled_decode) << QSize(128, 96);
    QTest::newRow("HEIC thumbnail") << "heic" << int(thumbnails::Source::heif) << QSize(64, 48);
    QTest::newRow("damaged") << "damaged" << int(thumbnails::Source::none) << QSize(0, 0);
    QTest::newRow("movie") << "movie" << int(thumbnails::Source::none) << QSize(0, 0);
    QTest::newRow("raw without one") << "raw" << int(thumbnails::Source::none) << QSize(0, 0);
}

// The small picture a file carries, upright and within bounds, and none where there is none.
void TestPreview::thumbnailSources()
{
    QFETCH(QString, kind);
    QFETCH(int, source);
    QFETCH(QSize, size);
    Scratch scratch;
    Path file = scratch.path / "a.jpg";
    if (kind.startsWith(QStringLiteral("exif"))) {
        photo_with_thumbnail(file, kind == QStringLiteral("exif6") ? 6 : 1);
    } else if (kind == QStringLiteral("plain")) {
        filled(640, 480, Qt::red).save(paths::to_qstring(file), "JPEG");
    } else if (kind == QStringLiteral("damaged")) {
        photo_with_thumbnail(file, 1);
        fs::resize_file(file, 300); // the thumbnail cut off
    } else if (kind == QStringLiteral("heic")) {
        file = scratch.path / "a.heic";
        if (!heic_with_thumbnail(file))
            QSKIP("this libheif cannot write HEIC");
    } else if (kind == QStringLiteral("movie")) {
        file = scratch.path / "clip.mov";
        fs::copy_file(CAMERA / "QuickTime.mov", file);
    } else {
        file = scratch.path / "x.nef";
        std::ofstream(file) << "not a raw file";
    }
    thumbnails::Source from = thumbnails::Source::exif;
    const QImage image = thumbnails::read(file, QSize(128, 96), from);
    QCOMPARE(int(from), source);
    QCOMPARE(image.size(), size);
    if (from == thumbnails::Source::exif)
        QVERIFY(bluish(image)); // the thumbnail, not the photo
    if (from == thumbnails::Source::heif) // the small image, decoded, never the 256×192 one scaled down
        QVERIFY(image.pixelColor(32, 24).red() > 180);
    if (kind == QStringLiteral("movie"))
        QCOMPARE(thumbnails::kind_of(file), thumbnails::Kind::video);
    if (kind == QStringLiteral("raw"))
        QCOMPARE(thumbnails::kind_of(file), thumbnails::Kind::raw);
}

// A file whose reading hangs (a pipe nobody writes to yet) holds up one
// reader thread, never the window's: asking returns at once, timers run,
// other pictures arrive, and the stuck one arrives once the pipe gives way.
void TestPreview::thumbnailsArriveWithoutBlocking()
{
    Scratch scratch;
    const Path stuck = scratch.path / "stuck.jpg";
    QCOMPARE(::mkfifo(stuck.c_str(), 0600), 0);
    const Path good = scratch.path / "good.jpg";
    photo_with_thumbnail(good, 1);

    bool released = false;
    const auto release = [&] {
        if (released)
            return;
        released = true;
        const int fd = ::open(stuck.c_str(), O_WRONLY); // the reader's open returns; it reads an empty file
        if (fd >= 0)
            ::close(fd);
    };
    struct Guard {
        std::function<void()> f;
        ~Guard() { f(); }
    } guard{release};

    ThumbnailCache cache(QSize(128, 96));
    QSignalSpy arrived(&cache, &ThumbnailCache::arrived);
    QImage picture;
    QCOMPARE(cache.picture(stuck, picture), ThumbnailCache::State::reading);
    QCOMPARE(cache.picture(stuck, picture), ThumbnailCache::State::reading); // asked once
    QCOMPARE(cache.picture(good, picture), ThumbnailCache::State::reading);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(5);
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 60000);
    QCOMPARE(arrived.at(0).at(0).toString(), ThumbnailCache::key_of(good));
    QCOMPARE(cache.picture(good, picture), ThumbnailCache::State::ready);
    QVERIFY(bluish(picture));
    QTRY_VERIFY(ticks >= 5); // the loop runs while a reader hangs
    QCOMPARE(cache.picture(stuck, picture), ThumbnailCache::State::reading);
    release();
    QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 2, 60000);
    QCOMPARE(cache.picture(stuck, picture), ThumbnailCache::State::none);
}

void TestPreview::rowsAreWhatTheRunMakes_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("shifted");
    QTest::newRow("original") << organizer::NAME_STYLE_ORIGINAL << false;
    QTest::newRow("date, camera's clock moved") << organizer::NAME_STYLE_DATE << true;
    QTest::newRow("date and name, camera's clock moved") << organizer::NAME_STYLE_DATE_ORIGINAL << true;
}

// The model's rows are the names a copy with the same choices gives, in
// the same order, subfolder included.
void TestPreview::rowsAreWhatTheRunMakes()
{
    QFETCH(QString, style);
    QFETCH(bool, shifted);
    Scratch scratch;
    const Path folder = two_cameras(scratch.path);
    copies(folder / "Day 2", "Google.jpg", "h", 2);
    const scanner::FolderReport report = scanner::inspect(folder);
    const auto result = surveyed(report, true);
    QVERIFY(result);
    clock_shift::Shifts shifts;
    if (shifted) // twenty-one years on: the Canon's shots come after the phone's
        shifts.insert(canon_name(*result), *clock_shift::parse(QStringLiteral("+7670 0:00")));

    ThumbnailCache cache(QSize(64, 48));
    PreviewModel model(&cache);
    model.set_plans(survey::plans(*result, style, shifts));
    QCOMPARE(model.rowCount(), 8);

    worker::Options options;
    options.include_subfolders = true;
    options.name_style = style;
    options.shifts = shifts;
    worker::OrganiseWorker run(report, options);
    QSignalSpy done(&run, &worker::OrganiseWorker::finished_ok);
    run.start();
    QVERIFY(done.wait(120000));
    const Path copy = scratch.path / "Trip (in order)";
    QStringList made;
    for (const Path& dir : {copy, copy / "Day 2"}) {
        QStringList here;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file())
                here << paths::name(e.path());
        here.sort(); // the running number leads every name
        made << here;
    }
    QCOMPARE(names_in(model), made);
    QCOMPARE(model.index(0).data(PreviewModel::SourceRole).toString(),
             shifted ? QStringLiteral("g1.jpg") : QStringLiteral("c1.jpg"));
    QCOMPARE(model.index(0).data(PreviewModel::CameraRole).toString(),
             shifted ? QStringLiteral("Google Pixel 8 Pro") : canon_name(*result));
}

// Tab reaches the toggle and each shift; a shift typed counts once it reads
// as one; anything else says plainly what is wrong and shifts nothing.
void TestPreview::cameraPanelByKeyboard()
{
    QWidget host;
    auto* before = new QPushButton(QStringLiteral("Before"), &host);
    auto* panel = new CameraPanel(QStringLiteral("cameras"), &host);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(before);
    layout->addWidget(panel);
    std::vector<survey::Camera> list = {{QStringLiteral("Canon EOS R5"), 3412, LocalDateTime::make(2023, 7, 14, 15, 30),
                                         LocalDateTime::make(2023, 7, 18, 21, 4)},
                                        {QStringLiteral("Google Pixel 8"), 1207, {}, {}}};
    panel->set_cameras(list, preview_colours::assign({list[0].name, list[1].name}));
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    QSignalSpy changed(panel, &CameraPanel::shifts_changed);

    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(&host, Qt::Key_Tab);
    auto* toggle = host.findChild<QPushButton*>(QStringLiteral("camerasToggle"));
    QCOMPARE(QApplication::focusWidget(), toggle);
    QCOMPARE(toggle->text(), camera_texts::PANEL_CLOSED);
    QTest::keyClick(toggle, Qt::Key_Space);
    QVERIFY(panel->is_open());
    QCOMPARE(toggle->text(), camera_texts::PANEL_OPEN);
    QCOMPARE(host.findChild<QLabel*>(QStringLiteral("camerasSpan0"))->text(),
             QStringLiteral("3,412 files · 14 Jul 2023, 15:30 – 18 Jul 2023, 21:04"));
    QCOMPARE(host.findChild<QLabel*>(QStringLiteral("camerasSpan1"))->text(), QStringLiteral("1,207 files · No dates"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* first = host.findChild<QLineEdit*>(QStringLiteral("camerasShift0"));
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(first->accessibleName(), QStringLiteral("Clock shift for Canon EOS R5"));
    QTest::keyClicks(first, QStringLiteral("+1:0"));
    QCOMPARE(changed.count(), 0); // not a shift yet
    QVERIFY(host.findChild<QLabel*>(QStringLiteral("camerasProblem0"))->isVisible());
    QTest::keyClicks(first, QStringLiteral("0"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(panel->shifts().value(QStringLiteral("Canon EOS R5")), 3600);
    QVERIFY(!host.findChild<QLabel*>(QStringLiteral("camerasProblem0"))->isVisible());

    QTest::keyClick(first, Qt::Key_Tab);
    auto* second = host.findChild<QLineEdit*>(QStringLiteral("camerasShift1"));
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClicks(second, QStringLiteral("an hour"));
    auto* problem = host.findChild<QLabel*>(QStringLiteral("camerasProblem1"));
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), camera_texts::shift_invalid(QStringLiteral("an hour")));
    QCOMPARE(second->accessibleDescription(), problem->text()); // read out where the entry is
    QCOMPARE(second->property("invalid").toBool(), true);
    QCOMPARE(panel->shifts().size(), 1);
    QCOMPARE(changed.count(), 1);

    // The same cameras again (spans moved by the shift): what was typed stays.
    panel->set_cameras(list, {});
    QCOMPARE(first->text(), QStringLiteral("+1:00"));
    // Every control Tab reaches has a name for a screen reader.
    for (QWidget* w : host.findChildren<QWidget*>())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus) && w != before)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
}

// The view by keyboard, a shift typed in the preview reordering the cards
// without losing the place, Enter in an entry starting nothing, and Escape
// going back.
void TestPreview::previewByKeyboard()
{
    Scratch scratch;
    const auto result = surveyed(scanner::inspect(two_cameras(scratch.path)), false);
    QVERIFY(result);
    PreviewDialog dialog;
    QSignalSpy shown(&dialog, &PreviewDialog::order_shown);
    dialog.show_survey(result, organizer::NAME_STYLE_ORIGINAL, {});
    QVERIFY(shown.wait(60000)); // made on another thread
    dialog.set_action(QStringLiteral("Put in order"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QSignalSpy entries(&dialog, &PreviewDialog::entries_changed);
    QSignalSpy reset(dialog.model(), &QAbstractItemModel::modelReset);

    QListView* view = dialog.view();
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(dialog.model()->index(0));
    QCOMPARE(view->currentIndex().data(PreviewModel::SourceRole).toString(), QStringLiteral("c1.jpg"));
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->currentIndex().row(), 1);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(view->currentIndex().row(), 5);
    QCOMPARE(view->currentIndex().data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("0006_g3.jpg, 6 Oct 2023, 22:53:51, Google Pixel 8 Pro"));

    // The panel shows for two cameras; a shift there moves the Canon's shots last.
    auto* toggle = dialog.findChild<QPushButton*>(QStringLiteral("previewCamerasToggle"));
    QVERIFY(toggle->isVisible());
    toggle->click();
    QLineEdit* canon = nullptr;
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
        if (e->accessibleName() == camera_texts::shift_entry_name(canon_name(*result)))
            canon = e;
    QVERIFY(canon);
    canon->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(canon, QStringLiteral("+7670 0:00"));
    QTest::keyClick(canon, Qt::Key_Return); // settles the entry, starts nothing
    QVERIFY(shown.wait(60000));
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.model()->index(0).data(PreviewModel::SourceRole).toString(), QStringLiteral("g1.jpg"));
    QCOMPARE(dialog.model()->index(5).data().toString(), QStringLiteral("0006_c3.jpg"));
    QCOMPARE(reset.count(), 0); // the same rows, so the view keeps its place
    QCOMPARE(view->currentIndex().row(), 5);
    QVERIFY(entries.count() >= 1);
    using Entries = QHash<QString, QString>;
    QCOMPARE(entries.last().at(0).value<Entries>().value(canon_name(*result)), QStringLiteral("+7670 0:00"));

    // Every control Tab reaches has a name; Escape goes back.
    for (QWidget* w : dialog.findChildren<QWidget*>())
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // The main button starts the run: the dialog is accepted.
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("previewStart"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Over a window of the designed size, or scaled twice on a small screen, the
// preview stays on the screen with both of its buttons in reach.
void TestPreview::fitsTheScreen()
{
    Scratch scratch;
    const auto result = surveyed(scanner::inspect(two_cameras(scratch.path)), false);
    QVERIFY(result);
    QWidget window;
    window.resize(QSize(760, 660).boundedTo(window.screen()->availableGeometry().size() - QSize(16, 48)));
    window.show();
    PreviewDialog dialog(&window);
    QSignalSpy shown(&dialog, &PreviewDialog::order_shown);
    dialog.show_survey(result, organizer::NAME_STYLE_ORIGINAL, {});
    QVERIFY(shown.wait(60000));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QPushButton*>(QStringLiteral("previewCamerasToggle"))->click();
    QCoreApplication::sendPostedEvents();
    const QRect room = dialog.screen()->availableGeometry();
    QVERIFY(dialog.width() <= room.width() && dialog.height() <= room.height());
    for (const char* name : {"previewStart", "previewBack"}) {
        auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY2(!button->visibleRegion().isEmpty(), name);
        QVERIFY(button->height() >= button->minimumSizeHint().height());
    }
    QVERIFY(dialog.view()->height() >= 100); // room for at least a row of cards
}

// Each camera's mark is a graphic that tells blocks apart: 3:1 against the
// white card, distinct from every other mark, and grey for files of no camera.
void TestPreview::cameraMarksStandOut()
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const std::vector<QColor>& marks = preview_colours::palette();
    QVERIFY(marks.size() >= 6);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        QVERIFY2((1.05) / (luminance(marks[i]) + 0.05) >= 3.0, qPrintable(marks[i].name()));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(marks[i] != marks[j]);
    }
    const QHash<QString, QColor> given = preview_colours::assign(
        {QStringLiteral("A"), cameras::OTHER_FILES, QStringLiteral("B")});
    QCOMPARE(given.value(QStringLiteral("A")), marks[0]);
    QCOMPARE(given.value(QStringLiteral("B")), marks[1]); // "Other files" takes no colour of a camera
    QCOMPARE(given.value(cameras::OTHER_FILES), preview_colours::other());
}

// In the window: the line and the toggle only for a folder of two cameras or
// more, a shift there said in the summary, Enter in it starting nothing, the
// preview from the options' line, and the run taking the shift; a new folder
// starts with none.
void TestPreview::theWindowNamesCamerasAndShiftsTheRun()
{
    Scratch scratch;
    const Path folder = two_cameras(scratch.path);
    const Path single = scratch.path / "Single";
    copies(single, "Canon.jpg", "c", 2);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* line = window.findChild<QLabel*>(QStringLiteral("camerasLine"));
    auto* toggle = window.findChild<QPushButton*>(QStringLiteral("camerasToggle"));
    auto* preview = window.findChild<QPushButton*>(QStringLiteral("previewButton"));
    auto* summary = window.findChild<QLabel*>(QStringLiteral("summaryText"));

    window.open_folder(single);
    QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled(), 60000); // read to the end
    QVERIFY(!summary->text().contains(QStringLiteral("cameras")) && !toggle->isVisible());

    window.open_folder(folder);
    QTRY_VERIFY_WITH_TIMEOUT(toggle->isVisible(), 60000);
    // The quiet second line of the summary.
    QVERIFY(line->text().startsWith(QStringLiteral("From 2 cameras: Canon ")));
    QVERIFY(line->text().endsWith(QStringLiteral(" (3) and Google Pixel 8 Pro (3)")));
    QVERIFY(summary->text().contains(line->text().toHtmlEscaped()));
    // A screen reader hears the two lines as two sentences, not glued together.
    QVERIFY2(summary->accessibleName().endsWith(QStringLiteral(" will be put in order. ") + line->text()),
             qPrintable(summary->accessibleName()));
    QVERIFY(toggle->isVisible());
    toggle->click();
    auto* shift = window.findChild<QLineEdit*>(QStringLiteral("camerasShift0"));
    QVERIFY(shift->isVisible());
    QVERIFY(shift->accessibleName().startsWith(QStringLiteral("Clock shift for Canon ")));
    shift->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(shift, QStringLiteral("+7670 0:00"));
    QTest::keyClick(shift, Qt::Key_Return); // settles the entry; no run starts from here
    QVERIFY(!window.flow().running());
    QVERIFY(summary->text().contains(QStringLiteral("are moved 7,670 days later.")));

    // The preview shows the shifted order; Back leaves everything as it was.
    preview->click();
    auto* dialog = window.findChild<PreviewDialog*>();
    QVERIFY(dialog->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(dialog->model()->rowCount(), 6, 60000);
    QTRY_COMPARE(dialog->model()->index(0).data(PreviewModel::SourceRole).toString(), QStringLiteral("g1.jpg"));
    dialog->findChild<QPushButton*>(QStringLiteral("previewBack"))->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!window.flow().running());

    // The run takes the shift: the phone's shots come first.
    QSignalSpy finished(&window.flow(), &workflow::Workflow::finished);
    window.findChild<QPushButton*>(QStringLiteral("primaryButton"))->click();
    QVERIFY(finished.wait(120000));
    QVERIFY(fs::exists(scratch.path / "Trip (in order)" / "0001_g1.jpg"));
    QVERIFY(fs::exists(scratch.path / "Trip (in order)" / "0006_c3.jpg"));

    // Not remembered: the same folder again starts without a shift.
    window.open_folder(folder);
    QTRY_VERIFY_WITH_TIMEOUT(toggle->isVisible(), 60000);
    QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("camerasShift0"))->text().isEmpty());
    QVERIFY(!summary->text().contains(QStringLiteral("moved")));
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
