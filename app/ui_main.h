// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window, a shell around its pages: the work page (the
// intake, the recovery notice, the choices, the progress and the main
// button) and the done page, with the status strip below. It hands drops to
// the workflow, turns the workflow's kinds and numbers into what the pages
// show, closes only once a job has finished its folder, and asks through
// message boxes.

#include "paths.h"
#include "survey.h"
#include "texts.h"
#include "workflow.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ChoicesPanel;
class PreviewDialog;
class DonePage;
class IntakePanel;
class ProgressPanel;
class QDropEvent;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class RecoveryBox;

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
    // A folder picked by the user: shown, or held behind a job that runs.
    void open_folder(const Path& folder);

    // The loaded folder, the job and its result, closing.
    workflow::Workflow& flow() { return *_flow; }
    const workflow::Workflow& flow() const { return *_flow; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class DropLook { rest, hover };

    // ---- frame (ui_main.cpp)
    QWidget* _build_work_page();
    void _connect_flow();
    void _set_drop_look(DropLook look);
    // What the job closed by the user does until it stops, for the progress label.
    std::optional<texts::Stopping> _stopping_kind() const;
    // Whether the window goes once the job has ended: closed by the user, and
    // not while the user is still asked whether to keep it.
    bool _closes_after_job() const;
    // A modal box over the window, titled APP_NAME; returns the button pressed.
    QMessageBox::StandardButton _message(QMessageBox::Icon icon, const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                         QMessageBox::StandardButton default_button = QMessageBox::NoButton);

    // ---- the loaded folder (ui_main_folder.cpp)
    void _browse();
    // Inspects `folder`; with photos it is shown at once, or kept as the next
    // folder when `hold` (a job runs or its result has not been seen yet).
    void _take_folder(const Path& folder, bool hold);
    void _show_report();
    void _show_recovery();
    int _selected_files_count() const;
    void _refresh_summary();
    void _update_controls();
    void _show_next_folder_note();

    // ---- jobs and their results (ui_main_jobs.cpp)
    void _start();
    void _show_progress();
    void _failed(::worker::Failure kind, const ::problems::Problem& problem);
    void _finished(const ::worker::Outcome& outcome);
    void _open_result();
    void _undo();
    void _recover();
    void _put_back(const ::worker::PutBackOutcome& outcome);
    void _undone(const ::worker::PutBackOutcome& outcome);
    void _recovered(const ::worker::PutBackOutcome& outcome);
    void _reset();
    void _retry();

    // ---- cameras, clock shifts and the preview (ui_main_cameras.cpp)
    void _connect_cameras();
    // Reads the part of the loaded folder a run would take, off this thread.
    void _start_survey();
    void _show_cameras();
    void _show_preview();

    std::unique_ptr<workflow::Workflow> _flow;
    QStackedWidget* _stack = nullptr;
    IntakePanel* _intake = nullptr;
    RecoveryBox* _recovery = nullptr;
    ChoicesPanel* _choices = nullptr;
    QWidget* _filler = nullptr;
    ProgressPanel* _progress = nullptr;
    QPushButton* _primary = nullptr;
    DonePage* _done = nullptr;
    survey::Survey* _survey = nullptr;
    PreviewDialog* _preview = nullptr;
    // The user is being asked whether to close once the job has stopped.
    bool _asking_to_close = false;
    // The files the last recovery of `_recover_left_root` could not place.
    Path _recover_left_root;
    QStringList _recover_left;
};
