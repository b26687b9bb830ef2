// SPDX-License-Identifier: GPL-3.0-or-later
// The loaded folder's cameras: its survey, the line and panel that name the
// cameras with a clock shift for each, what the summary says of a shift, and
// the preview of the order, from which the run can start.

#include "ui_main.h"

#include "camera_panel.h"
#include "camera_texts.h"
#include "cameras.h"
#include "choices_panel.h"
#include "intake_panel.h"
#include "preview_dialog.h"
#include "preview_model.h"
#include "texts.h"

#include <QPushButton>

void MainWindow::_connect_cameras()
{
    _survey = new survey::Survey(this);
    // Made once, hidden until asked for: its pictures stay while the folder does.
    _preview = new PreviewDialog(this);
    connect(_survey, &survey::Survey::ready, this, &MainWindow::_show_cameras);
    connect(_intake, &IntakePanel::answer_changed, this, &MainWindow::_start_survey);
    connect(_choices->cameras(), &CameraPanel::shifts_changed, this, [this] {
        _show_cameras();
        _refresh_summary();
    });
    connect(_choices, &ChoicesPanel::preview_requested, this, &MainWindow::_show_preview);
    connect(_preview, &PreviewDialog::entries_changed, this,
            [this](const QHash<QString, QString>& entries) { _choices->cameras()->set_entries(entries); });
    connect(_preview, &QDialog::accepted, this, [this] {
        if (_primary->isEnabled())
            _start();
    });
}

void MainWindow::_start_survey()
{
    const std::shared_ptr<const scanner::FolderReport>& report = _flow->report();
    if (!report) {
        _survey->clear();
        return;
    }
    _survey->start(report, report->has_subfolders() && _intake->include_subfolders());
    _show_cameras();
}

void MainWindow::_show_cameras()
{
    const std::shared_ptr<const survey::Result>& result = _survey->result();
    // A folder with names still to put back has no order to show yet.
    _choices->set_preview_ready(result && _flow->report() && !_flow->recovery_pending());
    if (!result || !_flow->report()) {
        _choices->show_cameras({}, {});
        return;
    }
    const clock_shift::Shifts shifts = _choices->cameras()->shifts();
    const std::vector<survey::Camera> found = survey::cameras(*result, shifts);
    std::vector<camera_texts::Count> named;
    std::vector<camera_texts::Shift> moved;
    QStringList names;
    int others = 0;
    for (const survey::Camera& camera : found) {
        names << camera.name;
        if (camera.name == cameras::OTHER_FILES) {
            others = camera.files;
            continue;
        }
        named.emplace_back(camera.name, camera.files);
        if (shifts.contains(camera.name))
            moved.emplace_back(camera.name, shifts.value(camera.name));
    }
    // One camera (and perhaps files of none): no line, no panel, no shift.
    if (named.size() < 2) {
        _choices->cameras()->clear();
        _choices->show_cameras({}, {});
    } else {
        _choices->cameras()->set_cameras(found, preview_colours::assign(names));
        _choices->show_cameras(camera_texts::cameras_line(named, others), camera_texts::shift_note(moved));
    }
    _refresh_summary();
}

void MainWindow::_show_preview()
{
    const std::shared_ptr<const survey::Result>& result = _survey->result();
    if (!result || !_flow->report())
        return;
    _preview->show_survey(result, _choices->name_style(), _choices->cameras()->entries());
    _preview->set_action(texts::primary_action(_choices->rename_in_place()));
    _preview->open();
}
