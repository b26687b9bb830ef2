// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window: folder intake, the run with its progress, the
// done page with open and undo, and the folder picture it shows.

#include "elided_label.h"
#include "folder_icon.h"
#include "paths.h"
#include "scanner.h"
#include "style.h"
#include "worker.h"
#include "workflow.h"

#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QDropEvent;
class QFrame;
class QKeyEvent;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;

namespace ui_main {
// Counts shown to the user, with a comma between groups of three digits: "1,234".
QString _count_text(int n);
// "1 photo", "1,234 photos": the count with the noun that agrees with it.
QString _count_of(int n, const QString& one, const QString& many);
// A name to quote inside a sentence, cut in the middle with "…" when wider
// than `max_width` pixels in the label's font.
QString _fitted_name(const QString& name, const QWidget* label, int max_width);
// The text a screen reader reads for a rich-text sentence: the markup removed.
QString _plain(const QString& rich_text);
// A label or a button with the object name that the style addresses; buttons
// get the pointing-hand cursor.
QLabel* _named_label(const QString& text, const QString& object_name);
QPushButton* _pointing_button(const QString& text, const QString& object_name);
} // namespace ui_main

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int PAGE_WORK = 0;
    static constexpr int PAGE_DONE = 1;

    // Answers the window's message boxes in place of the user: given the box,
    // made up and not yet shown, it returns the button pressed. Set by tests
    // and benchmarks before the box would open; empty (the default) shows it.
    using MessageHook = std::function<QMessageBox::StandardButton(QMessageBox& box)>;
    static void set_message_hook(MessageHook hook);

    explicit MainWindow(QWidget* parent = nullptr);
    // Waits for a job that is still running, so that no folder is cut short.
    ~MainWindow() override;

    // Blocks until the worker's thread has ended. main() calls this after the
    // event loop returns: closing waits only 3000 ms, and a job is never cut
    // off in the middle of a folder.
    void wait_for_worker();
    // Paths handed over at start-up (the command line): taken like a drop of
    // them, so the first folder loads, or the folder of the first photo or video.
    void open_paths(const std::vector<Path>& paths);

    // ---- state: the loaded folder, the job and its result, closing
    workflow::Workflow& flow() { return *_flow; }
    const workflow::Workflow& flow() const { return *_flow; }

    // ---- widgets (owned by the window through Qt's parent tree)
    QStackedWidget* stack = nullptr;
    QScrollArea* work_scroll = nullptr;
    QFrame* drop_area = nullptr;
    QWidget* empty_view = nullptr;
    QWidget* loaded_view = nullptr;
    QFrame* nested_panel = nullptr;
    FolderIcon* drop_icon = nullptr;
    FolderIcon* loaded_icon = nullptr;
    ElidedLabel* folder_name = nullptr;
    QPushButton* choose_button = nullptr;
    QPushButton* change_button = nullptr;
    QLabel* folder_count = nullptr;
    QLabel* nested_question = nullptr;
    QRadioButton* radio_this = nullptr;
    QRadioButton* radio_all = nullptr;
    QButtonGroup* nested_group = nullptr;
    QLabel* count_this = nullptr;
    QLabel* count_all = nullptr;
    QWidget* filler = nullptr;
    QPushButton* primary_button = nullptr;

    QFrame* summary_box = nullptr;
    QLabel* summary_text = nullptr;
    QFrame* destination_box = nullptr;
    QRadioButton* radio_copy = nullptr;
    QRadioButton* radio_place = nullptr;
    QButtonGroup* place_group = nullptr;
    QLabel* place_hint = nullptr;
    QWidget* options_box = nullptr;
    QPushButton* options_toggle = nullptr;
    QFrame* options_panel = nullptr;
    QComboBox* name_style = nullptr;
    QLabel* naming_warning = nullptr;
    QWidget* progress_box = nullptr;
    QProgressBar* progress_bar = nullptr;
    QLabel* progress_label = nullptr;
    QLabel* progress_count = nullptr;
    QLabel* progress_next = nullptr;
    QWidget* done_page = nullptr;
    QLabel* success_tick = nullptr;
    QLabel* success_headline = nullptr;
    QLabel* success_body = nullptr;
    QPushButton* btn_open = nullptr;
    QPushButton* btn_undo = nullptr;
    QPushButton* btn_again = nullptr;
    QFrame* recover_box = nullptr;
    QLabel* recover_text = nullptr;
    QPushButton* btn_recover = nullptr;
    // The files the last recovery of `recover_left_root` could not place.
    Path recover_left_root;
    QStringList recover_left;
    QPlainTextEdit* problem_list = nullptr;

    // ---- folder intake
    std::vector<Path> _paths_from(const QDropEvent* event) const;
    void _set_drop_state(const QString& state);
    void _browse();
    void _load_folder(const Path& folder);
    int _selected_files_count() const;
    void _update_controls();
    void _on_choice_changed();
    // Shows the workflow's loaded folder on the work page.
    void _show_report();

    // ---- summary, options, run, results and undo
    void _refresh_summary();
    void _refresh_place_hint();
    QString _copy_folder_name() const;
    QString _button_text() const;
    void _toggle_options();
    void _naming_changed(int index);
    void _start();
    void _on_phase(workflow::Phase phase);
    void _on_progress(int done, int total);
    void _on_failed(::worker::Failure kind, const QString& detail);
    void _on_finished(const ::worker::Outcome& outcome);
    void _open_result();
    void _undo();
    void _on_put_back(const ::worker::PutBackOutcome& outcome);
    void _on_undone(const ::worker::PutBackOutcome& outcome);
    void _on_recovered(const ::worker::PutBackOutcome& outcome);
    // The progress in place of the summary while a job runs.
    void _show_progress();
    void _reset();

    // ---- a folder whose last rename or undo was cut off (ui_main_recover.cpp)
    QFrame* _build_recover_box();
    bool _recovery_pending() const;
    void _show_recovery();
    void _recover();

    // ---- builders
    QWidget* _build_work_page();
    QWidget* _build_empty_view();
    QWidget* _build_loaded_view();
    QFrame* _build_nested_panel();
    QFrame* _build_summary();
    QFrame* _build_destination();
    QWidget* _build_options();
    QWidget* _build_progress();
    QWidget* _build_done_page();
    QBoxLayout* _build_status_strip();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<workflow::Workflow> _flow;
    // The choices that cannot reach a running job are disabled while it runs.
    void _set_choices_enabled(bool enabled);
    // Inspects `folder`; with photos it is shown at once, or kept as the next
    // folder when `hold` (a job runs or its result has not been seen yet).
    void _take_folder(const Path& folder, bool hold);
    void _show_next_folder_note();
    void _show_outcome(const ::worker::Outcome& outcome);
    QPushButton* _done_page_default() const;
    bool _worker_running() const;
    void _fit_progress_count(int total);
    int _count_fitted_for = -1; // the total progress_count is sized for
    QFrame* _build_drop_area();
    // A modal box over the window, titled APP_NAME; returns the button pressed.
    QMessageBox::StandardButton _message(QMessageBox::Icon icon, const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton default_button = QMessageBox::NoButton);
};
