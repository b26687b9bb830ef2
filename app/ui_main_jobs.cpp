// SPDX-License-Identifier: GPL-3.0-or-later
// Jobs and what they gave: a run with its progress, its done page, opening
// the result, undo and recovery with their reports, and starting over.

#include "ui_main.h"

#include "camera_panel.h"
#include "choices_panel.h"
#include "done_page.h"
#include "intake_panel.h"
#include "organizer.h"
#include "problem_texts.h"
#include "progress_panel.h"
#include "recovery_box.h"
#include "texts.h"
#include "ui_bits.h"
#include "winfiles.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// A folder of the run as the undo's report names it: below the run's root
// folder, with that folder's own name in front ("Trip/Day 1").
QString shown_folder(const Path& folder, const std::optional<Path>& root)
{
    if (!root || !root->has_parent_path())
        return paths::name(folder);
    const Path relative = folder.lexically_relative(root->parent_path());
    if (relative.empty() || *relative.begin() == "..")
        return paths::name(folder);
    return paths::to_qstring(relative.generic_string());
}

} // namespace

// ---------------------------------------------------------------- the run

void MainWindow::_start()
{
    workflow::JobChoices choices;
    choices.rename_in_place = _choices->rename_in_place();
    choices.name_style = _choices->name_style();
    choices.include_subfolders = _intake->include_subfolders();
    choices.shifts = _choices->cameras()->shifts();
    // One job at a time; the button is disabled, this guards other callers.
    if (!_flow->start(choices))
        return;
    _choices->close_options();
    _show_progress();
}

void MainWindow::_show_progress()
{
    _progress->restart();
    _progress->show();
    _choices->hide_summary();
    _show_next_folder_note();
    // The button and the choices are disabled now; the focus goes to the
    // progress rather than to whatever control happens to come next.
    _progress->focus_bar();
    _update_controls();
}

void MainWindow::_failed(worker::Failure kind, const problems::Problem& problem)
{
    _progress->hide();
    _refresh_summary();
    _update_controls();
    if (_closes_after_job())
        return; // the window closes as soon as the thread has ended
    const worker::OrganiseWorker* job = _flow->run_job();
    const bool renamed = job && job->options().rename_in_place;
    if (kind == worker::Failure::no_photos)
        _message(QMessageBox::Information, tr("There are no photos in the part of the folder you chose."));
    else
        _message(QMessageBox::Warning,
                 texts::run_failed(problem, renamed ? texts::Doing::renaming : texts::Doing::copying));
    if (_flow->take_next()) {
        _show_report();
        _show_next_folder_note();
    } else if (_primary->isEnabled()) {
        _primary->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::_finished(const worker::Outcome& outcome)
{
    _progress->hide();
    _update_controls();
    if (_closes_after_job())
        return; // the window closes as soon as the thread has ended
    const worker::OrganiseWorker* job = _flow->run_job();
    const std::optional<Path> loaded = _flow->report() ? std::optional<Path>(_flow->report()->root) : std::nullopt;
    _done->show_outcome(outcome, loaded, job ? std::optional<Path>(job->report.root) : std::nullopt);
    _stack->setCurrentIndex(PAGE_DONE);
    _done->focus_default();
}

// ---------------------------------------------------------------- after the run

void MainWindow::_open_result()
{
    const std::optional<worker::Outcome>& outcome = _flow->outcome();
    if (outcome && outcome->destination)
        winfiles::open_in_explorer(*outcome->destination);
}

void MainWindow::_undo()
{
    const std::optional<worker::Outcome>& outcome = _flow->outcome();
    if (!outcome || outcome->undo_folders.empty() || _flow->running())
        return;
    const auto answer = _message(QMessageBox::Question, tr("Put every photo back to the name it had before?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes || !_flow->undo())
        return;
    // The names go back on the work page, under the folder they belong to.
    _stack->setCurrentIndex(PAGE_WORK);
    _show_progress();
}

void MainWindow::_recover()
{
    if (!_flow->recover())
        return;
    _recovery->hide();
    _show_progress();
}

void MainWindow::_put_back(const worker::PutBackOutcome& outcome)
{
    _progress->hide();
    _update_controls();
    if (_closes_after_job())
        return; // the window closes as soon as the thread has ended
    if (outcome.kind == worker::PutBackKind::undo)
        _undone(outcome);
    else
        _recovered(outcome);
}

void MainWindow::_undone(const worker::PutBackOutcome& outcome)
{
    const std::optional<Path> root = _flow->outcome() ? _flow->outcome()->destination : std::nullopt;
    // Put back the last one first; told in the order the run renamed them.
    std::vector<texts::UndoFolder> folders;
    for (auto part = outcome.folders.rbegin(); part != outcome.folders.rend(); ++part) {
        texts::UndoFolder& told = folders.emplace_back();
        told.shown_name = shown_folder(part->folder, root);
        if (part->unreadable)
            continue; // a record it cannot follow puts nothing back
        const organizer::RunResult& result = part->result;
        told.photos = result.processed - result.companions;
        told.companions = result.companions;
        told.skipped = result.skipped;
        if (!result.no_record) // a folder changed since is told in its line, not as a reason
            told.reasons = result.problems;
    }
    _message(QMessageBox::Information, texts::undo_report(folders));
    _reset();
}

void MainWindow::_recovered(const worker::PutBackOutcome& outcome)
{
    int put_back = 0;
    problems::List problems;
    for (const worker::FolderPutBack& part : outcome.folders) {
        put_back += part.result.processed;
        problems += part.result.problems;
    }
    const Path root = _flow->report()->root;
    _recover_left_root = root;
    _recover_left = problem_texts::lines(problems);
    _message(problems.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
             texts::recovery_report(put_back, problems));
    if (_flow->take_next()) { // chosen while the names went back: the folder the user wants now
        _show_report();
        _show_next_folder_note();
        return;
    }
    open_folder(root); // shows the folder as it is now, with the button again if something is left
}

void MainWindow::_reset()
{
    const bool next = _flow->leave_result();
    _intake->show_empty();
    _survey->clear();
    _choices->clear();
    _set_drop_look(DropLook::rest);
    _stack->setCurrentIndex(PAGE_WORK);
    _update_controls();
    // A folder chosen while the job ran is the one the user wants next.
    if (next) {
        _show_report();
        _show_next_folder_note();
        return;
    }
    _intake->focus_chooser();
}

// The folder of the run that left work undone, inspected afresh: what is done
// now and what is left.
void MainWindow::_retry()
{
    if (!_flow->report() || _flow->running())
        return;
    const Path root = _flow->report()->root;
    _reset();
    open_folder(root);
}
