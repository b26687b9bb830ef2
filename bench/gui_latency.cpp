// SPDX-License-Identifier: GPL-3.0-or-later
// How the window keeps up during a run: counts progress signals and the
// accessibility events the window sends (what a screen reader is told),
// measures the event loop's latency with a fast timer, and times the whole run.
//
//   gui_latency [--bridge] FOLDER [FILES]
//   gui_latency [--bridge] FOLDER FILES undo
//
// With --bridge the accessibility events go to the platform's bridge (AT-SPI
// under X) instead of the counter, so that a screen reader's listener gets
// them: run it with and without one to see what the listener costs.
//
// With "undo" the folder is renamed in place first (not measured), then the
// window's Undo puts every name back while the latency is measured: from the
// click to the report of the undo.
//
// FOLDER is filled with FILES copies (default 20,000) of the camera JPEGs in
// ../shared/testdata/camera when it holds no files yet. The run copies into
// the sibling folder "FOLDER (in order)", which is removed afterwards so that
// runs can be repeated. Compare the run time with
//   organise FOLDER      (then remove "FOLDER (in order)")
// on the same folder. organise's time covers the folder's inspection as well
// as the run, so "job time" here also starts before the window loads the
// folder: inspection, the window's own update, and the run. Only the process
// start (a bare QCoreApplication there, the window's construction here) is
// left out, so the comparison slightly favours organise.

#include "bench_io.h"
#include "ui_main.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

// Every accessibility event the window sends, as a screen reader's bridge
// would receive it; counted only while measuring.
static bool counting_events = false;
static long value_events = 0, name_events = 0, other_events = 0;

static void count_event(QAccessibleEvent* event)
{
    if (!counting_events)
        return;
    switch (event->type()) {
    case QAccessible::ValueChanged:
        ++value_events;
        break;
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        ++name_events;
        break;
    default:
        ++other_events;
    }
}

static void fill_folder(const fs::path& folder, int files)
{
    fs::create_directories(folder);
    if (!fs::is_empty(folder))
        return;
    std::vector<fs::path> sources;
    for (const auto& e : fs::directory_iterator(fs::path(SORVANE_SOURCE_DIR) / ".." / "shared" / "testdata" / "camera"))
        if (e.path().extension() == ".jpg")
            sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    for (int i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%05d.jpg", i);
        fs::copy_file(sources[size_t(i) % sources.size()], folder / name);
    }
}

int main(int argc, char** argv)
{
    bench_io::init();
    std::vector<std::string> args = bench_io::arguments(argc, argv);
    const auto bridge = std::find(args.begin(), args.end(), "--bridge");
    const bool to_bridge = bridge != args.end();
    if (to_bridge)
        args.erase(bridge);
    if (args.empty()) {
        std::fprintf(stderr, "usage: gui_latency [--bridge] FOLDER [FILES [undo]]\n");
        return 2;
    }
    // Offscreen unless told otherwise: the accessibility events reach the
    // counter only where a platform bridge is active, as under X with
    // QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 and an accessibility bus.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path folder = fs::absolute(bench_io::to_path(args[0]));
    fill_folder(folder, args.size() > 1 ? std::atoi(args[1].c_str()) : 20000);

    const bool undo = args.size() > 2 && args[2] == "undo";
    if (undo) {
        // The question and the report are answered as the user would: Yes, then OK.
        MainWindow::set_message_hook([](QMessageBox& box) {
            return box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }

    // Every event goes to the counter instead of the bridge, unless asked.
    if (!to_bridge)
        QAccessible::installUpdateHandler(count_event);

    MainWindow window;
    window.show();
    QElapsedTimer job_time;
    job_time.start();
    window.open_folder(folder);
    if (!window.flow().report()) {
        std::fprintf(stderr, "no photos in %s\n", folder.string().c_str());
        return 1;
    }
    const int files = window.flow().report()->top_level_count();
    // The window's controls, as a user finds them: by their names.
    auto* primary = window.findChild<QPushButton*>(QStringLiteral("primaryButton"));
    auto* undo_button = window.findChild<QPushButton*>(QStringLiteral("undoButton"));
    auto* rename_choice = window.findChild<QRadioButton*>(QStringLiteral("placeChoice"));
    if (!primary || !undo_button || !rename_choice) {
        std::fprintf(stderr, "the window's controls were not found\n");
        return 1;
    }

    // A 5 ms timer: any time beyond 5 ms between two ticks is time the loop was busy.
    const int tick_ms = 5;
    std::vector<double> late_ms;
    late_ms.reserve(200000);
    QElapsedTimer since_tick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(tick_ms);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        late_ms.push_back(std::max(0.0, since_tick.nsecsElapsed() / 1e6 - tick_ms));
        since_tick.start();
    });

    long progress_signals = 0;
    // Each change of the bar's value or of the count's text sends one
    // accessibility event (a value change, a name change) to a screen reader's
    // bridge. Counted here from the widgets, since offscreen no bridge is
    // active to pass the events on to the handler above.
    long bar_changes = 0, count_changes = 0;
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    auto* count = window.findChild<QLabel*>(QStringLiteral("progressCount"));
    if (!bar || !count) {
        std::fprintf(stderr, "the progress widgets were not found\n");
        return 1;
    }
    QString last_count;
    QObject::connect(bar, &QProgressBar::valueChanged, [&] {
        ++bar_changes;
        if (count->text() != last_count)
            ++count_changes;
        last_count = count->text();
    });
    QElapsedTimer run_time;
    const auto report = [&](const char* what) {
        const double seconds = run_time.nsecsElapsed() / 1e9;
        const double job_seconds = job_time.nsecsElapsed() / 1e9;
        ticker.stop();
        counting_events = false;
        std::sort(late_ms.begin(), late_ms.end());
        const auto pct = [&](double p) { return late_ms.empty() ? 0.0 : late_ms[size_t(p * (late_ms.size() - 1))]; };
        std::printf("files: %d  progress signals: %ld (expected %d, once per file in each phase)\n", files,
                    progress_signals, undo ? files + 1 : 2 * files);
        std::printf("progress changes: bar %ld, count %ld (%.1f per second)\n", bar_changes, count_changes,
                    (bar_changes + count_changes) / std::max(seconds, 1e-9));
        std::printf("accessibility events received: %ld value, %ld name/description, %ld other (%.1f per second)\n",
                    value_events, name_events, other_events,
                    (value_events + name_events + other_events) / std::max(seconds, 1e-9));
        if (undo)
            std::printf("undo time: %.2f s (from the button to the report)\n", seconds);
        else
            std::printf("%s time: %.2f s (from the button)  job time: %.2f s (inspection and run)\n", what, seconds,
                        job_seconds);
        std::printf("event loop latency: p50 %.2f ms  p99 %.2f ms  max %.2f ms  (%zu ticks)\n", pct(0.5), pct(0.99),
                    late_ms.empty() ? 0.0 : late_ms.back(), late_ms.size());
        std::printf("peak RSS: %.1f MB\n", bench_io::peak_memory_mb());
        app.quit();
    };
    workflow::Workflow& flow = window.flow();
    QObject::connect(&flow, &workflow::Workflow::job_starting, &app, [&](QThread* job) {
        if (auto* run = qobject_cast<worker::OrganiseWorker*>(job))
            QObject::connect(run, &worker::OrganiseWorker::progress, [&] { ++progress_signals; });
        if (auto* put_back = qobject_cast<worker::PutBackWorker*>(job))
            QObject::connect(put_back, &worker::PutBackWorker::progress, [&] { ++progress_signals; });
    });
    const auto start_measuring = [&] {
        progress_signals = 0;
        value_events = name_events = other_events = 0;
        bar_changes = count_changes = 0;
        counting_events = true;
        late_ms.clear();
        run_time.start();
        since_tick.start();
        ticker.start();
    };
    if (undo) {
        rename_choice->click();
        primary->click();
        QEventLoop renaming;
        QObject::connect(&flow, &workflow::Workflow::job_ended, &renaming, &QEventLoop::quit);
        renaming.exec();
        if (!undo_button->isVisible()) {
            std::fprintf(stderr, "the rename in place did not finish with an undo\n");
            return 1;
        }
        // The undo's report (answered OK) ends the measurement: the names are back and the window has said so.
        QObject::connect(&flow, &workflow::Workflow::put_back, &app, [&] { report("undo"); }, Qt::QueuedConnection);
        start_measuring();
        undo_button->click();
    } else {
        start_measuring();
        primary->click();
        QObject::connect(window.flow().run_job(), &QThread::finished, &app, [&] { report("run"); });
    }
    app.exec();
    window.close();

    std::error_code ec;
    fs::remove_all(folder.parent_path() / (folder.filename().native() + fs::path(" (in order)").native()), ec);
    return 0;
}
