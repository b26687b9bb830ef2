// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded folder on the work page: drops and the chooser, taking a folder,
// what it holds and what a run of it would do, the notice when it needs
// putting right first, and which controls can be used.

#include "ui_main.h"

#include "choices_panel.h"
#include "config.h"
#include "done_page.h"
#include "intake_panel.h"
#include "journal.h"
#include "platform_fs.h"
#include "progress_panel.h"
#include "recovery_box.h"
#include "texts.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <system_error>

namespace {

bool is_folder(const Path& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool has_media_extension(const Path& path)
{
    return config::ALL_EXTENSIONS.contains(paths::lower_extension(path));
}

// "/photos/Trip/" names the folder Trip, as "/photos/Trip" does.
Path without_trailing_separator(Path path)
{
    while (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

// A drag's URL as an exact local path. On Linux the percent-encoded bytes are
// taken as they are, so a name whose bytes are not valid UTF-8 still arrives.
Path local_path(const QUrl& url)
{
    if (!url.isLocalFile())
        return {};
#ifndef _WIN32
    if (url.host().isEmpty()) {
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        return Path(std::string(bytes.constData(), size_t(bytes.size())));
    }
#endif
    return paths::from_qstring(url.toLocalFile());
}

std::vector<Path> paths_from(const QDropEvent* event)
{
    std::vector<Path> result;
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls())
        return result;
    for (const QUrl& url : data->urls()) {
        Path path = local_path(url);
        if (!path.empty())
            result.push_back(std::move(path));
    }
    return result;
}

// The folder a dropped or given path stands for: itself, or the folder of a
// photo or video; nothing for anything else.
std::optional<Path> folder_for(const Path& path)
{
    if (is_folder(path))
        return path;
    if (has_media_extension(path))
        return without_trailing_separator(path).parent_path();
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------- drag and drop

void MainWindow::_set_drop_look(DropLook look)
{
    const bool loaded = _flow->report() != nullptr;
    const IntakePanel::Look intake = look == DropLook::hover ? IntakePanel::Look::hover
                                     : loaded                 ? IntakePanel::Look::filled
                                                              : IntakePanel::Look::empty;
    _intake->set_look(intake, loaded);
    // The done page has no drop area; it lights up as a whole under a drag.
    _done->set_hover(look == DropLook::hover);
    _filler->setVisible(loaded);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    bool usable = false;
    for (const Path& path : paths_from(event))
        usable = usable || folder_for(path).has_value();
    if (!usable) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    _set_drop_look(DropLook::hover);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent*)
{
    _set_drop_look(DropLook::rest);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::vector<Path> paths = paths_from(event);
    event->acceptProposedAction();
    for (const Path& path : paths)
        if (const std::optional<Path> folder = folder_for(path))
            return open_folder(*folder);
    _set_drop_look(DropLook::rest);
}

void MainWindow::open_paths(const std::vector<Path>& paths)
{
    for (const Path& path : paths)
        if (const std::optional<Path> folder = folder_for(path))
            return open_folder(*folder);
}

void MainWindow::open_folder(const Path& folder)
{
    _take_folder(folder, _flow->running());
}

// ---------------------------------------------------------------- the loaded folder

void MainWindow::_browse()
{
    const int results_before = _flow->results();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose your photo folder"));
    // Some window managers hand the activation elsewhere when the chooser
    // closes; keys must reach this window again.
    raise();
    activateWindow();
    if (chosen.isEmpty())
        return;
    // A result that arrived while the chooser was open has not been seen yet:
    // it stays on screen, and the chosen folder waits behind it.
    _take_folder(paths::from_qstring(chosen), _flow->results() != results_before);
}

void MainWindow::_take_folder(const Path& chosen, bool hold)
{
    const Path folder = without_trailing_separator(chosen);
    scanner::FolderReport inspected = scanner::inspect(folder);
    _set_drop_look(DropLook::rest);
    if (inspected.is_empty() && inspected.interrupted_folders.empty()) {
        _message(QMessageBox::Information, texts::no_media(paths::name(folder)));
        return;
    }
    if (_flow->take_folder(std::move(inspected), hold) == workflow::Taken::shown)
        _show_report();
    _show_next_folder_note();
}

void MainWindow::_show_report()
{
    _stack->setCurrentIndex(PAGE_WORK);
    _intake->show_folder(*_flow->report());
    _set_drop_look(DropLook::rest);
    _choices->clear(); // no cameras, no shifts until this folder's survey
    _start_survey();
    _refresh_summary();
    _show_recovery();
    _update_controls();
    if (_primary->isEnabled())
        _primary->setFocus(Qt::OtherFocusReason);
    else if (_flow->recovery_pending() && !_flow->running())
        _recovery->focus_button(); // its description reads the warning out
    else if (!_flow->running())
        _intake->focus_change();
}

void MainWindow::_show_recovery()
{
    if (!_flow->recovery_pending()) {
        _recovery->hide();
        return;
    }
    const scanner::FolderReport& report = *_flow->report();
    const std::vector<Path>& folders = report.interrupted_folders;
    const bool left_here = _recover_left_root == report.root;
    // The folder's own count leaves out the files under a temporary name;
    // the journals list every file of the cut-off runs.
    int files = 0;
    int temporary = 0; // files of the cut-off runs under a temporary name, which the report leaves out
    for (const Path& folder : folders) {
        const std::optional<journal::Contents> contents = journal::read(folder);
        if (!contents)
            continue;
        files += int(contents->entries.size());
        for (const journal::Entry& e : contents->entries) {
            platform_fs::Status st;
            if (!e.temp_name.empty() && platform_fs::status(folder / e.temp_name, false, st) == 0 && st.regular)
                ++temporary;
        }
    }
    _intake->set_count((report.has_subfolders() ? report.total_count() : report.top_level_count()) + temporary);
    _recovery->show_notice(texts::recovery_notice(int(folders.size()), paths::name(folders.front()), files,
                                                  left_here ? _recover_left : QStringList()));
    _choices->hide_summary();
    _choices->hide_destination();
    _intake->hide_question();
}

int MainWindow::_selected_files_count() const
{
    const scanner::FolderReport* report = _flow->report().get();
    if (!report)
        return 0;
    if (report->has_subfolders() && _intake->include_subfolders())
        return report->total_count();
    return report->top_level_count();
}

void MainWindow::_refresh_summary()
{
    const scanner::FolderReport* report = _flow->report().get();
    if (!report) {
        _choices->clear();
        return;
    }
    // Until every name is back there is no run to describe, nor a way to run it,
    // also once the folder's survey comes in.
    if (_flow->recovery_pending()) {
        _choices->hide_summary();
        _choices->hide_destination();
        _primary->setAccessibleDescription(tr("First put every name back."));
        return;
    }
    const bool whole = report->has_subfolders() && _intake->include_subfolders();
    const int companions = report->companion_count(whole);
    // While a job runs its progress takes the summary's place.
    _choices->show_folder(report->root, _selected_files_count(), companions, report->has_subfolders() && !whole,
                          _progress->isHidden());
    _primary->setAccessibleDescription(_choices->summary_plain());
}

void MainWindow::_update_controls()
{
    const bool running = _flow->running();
    // Nor while the window waits to close: a job stopped for it may have ended before its end is seen.
    _primary->setEnabled(_flow->report() && _selected_files_count() > 0 && !running && !_flow->closing()
                         && !_flow->recovery_pending());
    // The button says what a click will do, to a screen reader too.
    const QString action = running ? tr("Working…") : texts::primary_action(_choices->rename_in_place());
    _primary->setText(action);
    _primary->setAccessibleName(action);
    // The folder, its nested-folder answer, copy or rename and the naming
    // style were handed to the job when it started; while it runs they could
    // only mislead. A folder may still be dropped: it waits for the job.
    const bool enabled = !running && !_flow->closing();
    _intake->setEnabled(enabled);
    _choices->set_choices_enabled(enabled);
}

void MainWindow::_show_next_folder_note()
{
    _progress->show_next(_flow->next_report() ? &*_flow->next_report() : nullptr);
}
