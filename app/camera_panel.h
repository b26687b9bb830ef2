// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cameras of the loaded folder behind a toggle: each with its count, the
// span of its (shifted) times and an entry for a clock shift for this run.
// An entry that is not a shift says so and shifts nothing.

#include "clock_shift.h"
#include "survey.h"

#include <QColor>
#include <QHash>
#include <QWidget>
#include <vector>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class CameraPanel : public QWidget {
    Q_OBJECT
public:
    // `name` begins every object name inside ("cameras" → "camerasToggle"),
    // so that two panels can live in one window.
    explicit CameraPanel(const QString& name, QWidget* parent = nullptr);

    // The cameras, most files first, with their spans shifted as now set. The
    // entries stay as typed while the same cameras come back.
    void set_cameras(const std::vector<survey::Camera>& cameras, const QHash<QString, QColor>& colours);
    // No cameras and nothing typed: a new folder starts with no shift.
    void clear();
    // The shifts typed that read as shifts and move the clock at all.
    clock_shift::Shifts shifts() const;
    // What is typed, by camera (to carry the entries over to another panel).
    QHash<QString, QString> entries() const;
    void set_entries(const QHash<QString, QString>& entries);
    bool is_open() const;
    void set_open(bool open);
    // The toggle, for a host that places it on a line of its own choosing;
    // it stays the panel's, hidden and shown with it.
    QPushButton* toggle() const { return _toggle; }

signals:
    // The shifts that count have changed.
    void shifts_changed();

private:
    struct Row {
        QString camera;
        QLabel* mark = nullptr;
        QLabel* title = nullptr;
        QLabel* details = nullptr;
        QLineEdit* entry = nullptr;
        QLabel* problem = nullptr;
    };
    void _remove_rows();
    void _rebuild(const std::vector<survey::Camera>& cameras);
    void _entry_edited(std::size_t row);
    void _refresh_toggle();

    const QString _name;
    QPushButton* _toggle = nullptr;
    QFrame* _panel = nullptr;
    QGridLayout* _grid = nullptr;
    std::vector<Row> _rows;
    clock_shift::Shifts _last;
};
