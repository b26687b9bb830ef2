// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run will do and how: the summary above the button, copies or
// renaming in place with what each means for this folder, and the naming options.

#include "paths.h"

#include <QWidget>
#include <optional>

class CameraPanel;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class ChoicesPanel : public QWidget {
    Q_OBJECT
public:
    explicit ChoicesPanel(QWidget* parent = nullptr);

    // Nothing loaded: no summary, no destination.
    void clear();
    // The loaded folder `root` with `media` photos and videos and `companions`
    // companion files in the part chosen; the summary shows when `summary_shown`.
    void show_folder(const Path& root, int media, int companions, bool top_level_only, bool summary_shown);
    // A folder to put right first, or a job's progress in the summary's place.
    void hide_summary();
    void hide_destination();
    // What a screen reader hears for the summary.
    QString summary_plain() const;
    // The destination and the naming are handed to a job when it starts.
    void set_choices_enabled(bool enabled);
    void close_options();

    bool rename_in_place() const;
    QString name_style() const;

    // The cameras of the loaded folder: the line under the summary (empty:
    // one camera or none, so no line and no panel), and what the summary adds
    // while a clock is shifted.
    void show_cameras(const QString& line, const QString& shift_note);
    CameraPanel* cameras() const { return _cameras; }
    // The preview can be opened once every file has been read.
    void set_preview_ready(bool ready);

signals:
    // Copy or rename changed.
    void choice_changed();
    void preview_requested();

private:
    QFrame* _build_summary();
    QFrame* _build_destination();
    QWidget* _build_options();
    void _refresh_place_hint();
    void _toggle_options();
    void _naming_changed();

    std::optional<Path> _root;
    QFrame* _summary_box = nullptr;
    QLabel* _summary_text = nullptr;
    QLabel* _cameras_line = nullptr;
    QString _shift_note;
    QPushButton* _preview = nullptr;
    CameraPanel* _cameras = nullptr;
    QFrame* _destination_box = nullptr;
    QRadioButton* _copy = nullptr;
    QRadioButton* _place = nullptr;
    QButtonGroup* _destinations = nullptr;
    QLabel* _place_hint = nullptr;
    QWidget* _options_box = nullptr;
    QPushButton* _options_toggle = nullptr;
    QFrame* _options_panel = nullptr;
    QComboBox* _name_style = nullptr;
    QLabel* _naming_warning = nullptr;
};
