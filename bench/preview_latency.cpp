// SPDX-License-Identifier: GPL-3.0-or-later
// How the preview of the order keeps up with a large folder: the survey's
// reading, the plan of every file, the first screen of pictures, and the
// event loop's latency while pictures load and while the view scrolls.
//
//   preview_latency FOLDER [FILES] [RUNS]
//
// FOLDER is filled once with FILES (default 10,000) JPEGs of 640×480, each
// with a 160×120 EXIF thumbnail and its own capture time, from three cameras.
// Run it twice, or after reading the folder once, for a warm cache. Each of
// RUNS (default 5) opens a new preview (so no picture is in memory yet) and
// prints one line; the medians follow. With SORVANE_SHOT=FILE.png the first
// run also saves a picture of the preview, cameras panel open, one shift set
// and one entry that is not a shift (run under Xvfb to see real fonts).

#include "bench_io.h"
#include "preview_dialog.h"
#include "preview_model.h"
#include "scanner.h"
#include "survey.h"
#include "thumbnail_cache.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// One template per camera, its date set per file.
void fill_folder(const fs::path& folder, int files)
{
    fs::create_directories(folder);
    if (!fs::is_empty(folder))
        return;
    const char* makes[][2] = {{"Canon", "Canon EOS R5"}, {"Google", "Pixel 8"}, {"Apple", "iPhone 13 Pro"}};
    const QColor colours[] = {QColor(200, 60, 40), QColor(40, 120, 200), QColor(60, 160, 80)};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    for (int i = 0; i < files; ++i) {
        const int c = i % 3;
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(colours[c].darker(100 + (i % 50)));
        const QByteArray main = jpeg(picture);
        const QByteArray thumb = jpeg(picture.scaled(160, 120));
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%05d.jpg", i);
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary).write(main.constData(), main.size());
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path.string());
        image->readMetadata();
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = makes[c][0];
        exif["Exif.Image.Model"] = makes[c][1];
        char when[32];
        std::snprintf(when, sizeof when, "2023:07:%02d %02d:%02d:%02d", 1 + (i / 3600) % 28, (i / 60) % 24, i % 60,
                      (i * 7) % 60);
        exif["Exif.Photo.DateTimeOriginal"] = std::string(when);
        Exiv2::ExifThumb(exif).setJpegThumbnail(reinterpret_cast<const Exiv2::byte*>(thumb.constData()),
                                                long(thumb.size()));
        image->setExifData(exif);
        image->writeMetadata();
    }
#pragma GCC diagnostic pop
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The event loop's lateness: a 5 ms timer, any time beyond 5 ms between ticks.
struct Ticker {
    std::vector<double> late_ms;
    QElapsedTimer since;
    QTimer timer;
    Ticker()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            late_ms.push_back(std::max(0.0, since.nsecsElapsed() / 1e6 - 5));
            since.start();
        });
    }
    void start()
    {
        late_ms.clear();
        since.start();
        timer.start();
    }
    double p99()
    {
        timer.stop();
        std::sort(late_ms.begin(), late_ms.end());
        return late_ms.empty() ? 0 : late_ms[std::size_t(0.99 * double(late_ms.size() - 1))];
    }
};

// The rows the view shows now, and how many of them still wait for their picture.
int waiting_on_screen(QListView* view, int& shown)
{
    const QModelIndex first = view->indexAt(QPoint(4, 4));
    shown = 0;
    int waiting = 0;
    if (!first.isValid())
        return 0;
    const QRect area = view->viewport()->rect();
    for (int row = first.row(); row < view->model()->rowCount(); ++row) {
        const QModelIndex i = view->model()->index(row, 0);
        const QRect r = view->visualRect(i);
        if (r.top() > area.bottom())
            break;
        if (!r.intersects(area))
            continue;
        ++shown;
        waiting += i.data(PreviewModel::PictureStateRole).toInt() == int(ThumbnailCache::State::reading);
    }
    return waiting;
}

void save_shot(PreviewDialog* dialog, const QString& file)
{
    dialog->findChild<QPushButton*>(QStringLiteral("previewCamerasToggle"))->click();
    QEventLoop shown;
    QObject::connect(dialog, &PreviewDialog::order_shown, &shown, &QEventLoop::quit);
    dialog->findChild<QLineEdit*>(QStringLiteral("previewCamerasShift0"))->setText(QStringLiteral("-1:00"));
    shown.exec();
    dialog->findChild<QLineEdit*>(QStringLiteral("previewCamerasShift1"))->setText(QStringLiteral("an hour"));
    dialog->view()->setFocus();
    dialog->view()->setCurrentIndex(dialog->model()->index(1, 0));
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();
    dialog->grab().save(file);
    for (QLineEdit* entry : dialog->findChildren<QLineEdit*>())
        entry->clear();
    dialog->findChild<QPushButton*>(QStringLiteral("previewCamerasToggle"))->click();
}

} // namespace

int main(int argc, char** argv)
{
    bench_io::init();
    const std::vector<std::string> args = bench_io::arguments(argc, argv);
    if (args.empty()) {
        std::fprintf(stderr, "usage: preview_latency FOLDER [FILES [RUNS]]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path folder = fs::absolute(bench_io::to_path(args[0]));
    const int files = args.size() > 1 ? std::atoi(args[1].c_str()) : 10000;
    const int runs = args.size() > 2 ? std::atoi(args[2].c_str()) : 5;
    fill_folder(folder, files);

    QElapsedTimer clock;
    clock.start();
    const auto report = std::make_shared<const scanner::FolderReport>(scanner::inspect(folder));
    survey::Survey survey;
    QEventLoop reading;
    QObject::connect(&survey, &survey::Survey::ready, &reading, &QEventLoop::quit);
    survey.start(report, false);
    reading.exec();
    const double survey_s = clock.nsecsElapsed() / 1e9;
    std::printf("files: %d  survey (inspect and read): %.2f s\n", survey.result()->files(), survey_s);

    std::vector<double> plan_ms, first_ms, load_p99, scroll_p99, scroll_waiting, shift_ms, shift_p99;
    for (int run = 0; run < runs; ++run) {
        QWidget window;
        window.resize(760, 660);
        window.show();
        auto* dialog = new PreviewDialog(&window);
        QListView* view = dialog->view();
        // From asking for the preview to every card on the screen with its
        // picture: the plan of every file is made on the way.
        Ticker ticker;
        ticker.start();
        clock.restart();
        double order_ms = -1;
        QObject::connect(dialog, &PreviewDialog::order_shown, [&] {
            if (order_ms < 0)
                order_ms = clock.nsecsElapsed() / 1e6;
        });
        dialog->show_survey(survey.result(), QStringLiteral("original"), {});
        dialog->show();
        QEventLoop first;
        QTimer poll;
        poll.setInterval(1);
        double first_screen = -1;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            int shown = 0;
            if (waiting_on_screen(view, shown) == 0 && shown > 0 && first_screen < 0) {
                first_screen = clock.nsecsElapsed() / 1e6;
                first.quit();
            }
        });
        poll.start();
        first.exec();
        poll.stop();
        // A second of the window idle while what was asked for settles.
        QEventLoop settle;
        QTimer::singleShot(1000, &settle, &QEventLoop::quit);
        settle.exec();
        load_p99.push_back(ticker.p99());
        first_ms.push_back(first_screen);
        if (run == 0 && !qEnvironmentVariableIsEmpty("SORVANE_SHOT"))
            save_shot(dialog, qEnvironmentVariable("SORVANE_SHOT"));
        plan_ms.push_back(order_ms);

        // Scrolling: 60 frames a second, 90 px a frame, down through the list
        // for five seconds, with a jump to the end and back.
        ticker.start();
        QEventLoop scrolling;
        QTimer frame;
        frame.setTimerType(Qt::PreciseTimer);
        frame.setInterval(16);
        int frames = 0;
        long waiting_total = 0, shown_total = 0;
        QObject::connect(&frame, &QTimer::timeout, [&] {
            QScrollBar* bar = view->verticalScrollBar();
            if (frames == 150)
                bar->setValue(bar->maximum());
            else if (frames == 200)
                bar->setValue(0);
            else
                bar->setValue(bar->value() + 90);
            int shown = 0;
            waiting_total += waiting_on_screen(view, shown);
            shown_total += shown;
            if (++frames == 320)
                scrolling.quit();
        });
        frame.start();
        scrolling.exec();
        frame.stop();
        scroll_p99.push_back(ticker.p99());
        scroll_waiting.push_back(100.0 * double(waiting_total) / double(std::max(1L, shown_total)));

        // A clock shift typed: the order made again while the window keeps going.
        ticker.start();
        QEventLoop reordered;
        QObject::connect(dialog, &PreviewDialog::order_shown, &reordered, &QEventLoop::quit);
        clock.restart();
        auto* entry = dialog->findChild<QLineEdit*>(QStringLiteral("previewCamerasShift0"));
        entry->setText(QStringLiteral("+1:00"));
        reordered.exec();
        shift_ms.push_back(clock.nsecsElapsed() / 1e6);
        shift_p99.push_back(ticker.p99());
        std::printf("run %d: order shown %.1f ms  first screen %.1f ms  p99 loading %.2f ms  p99 scrolling %.2f ms  "
                    "cards waiting while scrolling %.1f%%  shift to new order %.1f ms (p99 %.2f ms)\n",
                    run + 1, plan_ms.back(), first_ms.back(), load_p99.back(), scroll_p99.back(),
                    scroll_waiting.back(), shift_ms.back(), shift_p99.back());
        delete dialog;
    }
    std::printf("median: order shown %.1f ms  first screen %.1f ms  p99 loading %.2f ms  p99 scrolling %.2f ms  "
                "cards waiting while scrolling %.1f%%  shift to new order %.1f ms (p99 %.2f ms)\n",
                median(plan_ms), median(first_ms), median(load_p99), median(scroll_p99), median(scroll_waiting),
                median(shift_ms), median(shift_p99));
    std::printf("peak RSS: %.1f MB\n", bench_io::peak_memory_mb());
    return 0;
}
