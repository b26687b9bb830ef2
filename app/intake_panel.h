// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a folder comes in: the drop area with its chooser, the loaded folder's
// name and count, and the question about the folders inside it.

#include "scanner.h"

#include <QFrame>

class ElidedLabel;
class FolderIcon;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

class IntakePanel : public QFrame {
    Q_OBJECT
public:
    // The drop area's look: waiting for a folder, under a usable drag, or holding a folder.
    enum class Look { empty, hover, filled };

    explicit IntakePanel(QWidget* parent = nullptr);

    // `loaded`: a folder is shown, whose row keeps its place under a drag.
    void set_look(Look look, bool loaded);
    void show_folder(const scanner::FolderReport& report);
    void show_empty();
    // A folder to put right first: its nested-folder question waits.
    void hide_question();
    // The count under the folder's name, when it knows more than the report.
    void set_count(int media);
    // The answer to the nested-folder question: every folder, or the top one only.
    bool include_subfolders() const;
    void focus_chooser();
    void focus_change();

signals:
    // "Choose a folder…" or "Change".
    void choose_requested();
    // The nested-folder answer changed.
    void answer_changed();

private:
    QWidget* _build_empty_view();
    QWidget* _build_loaded_view();
    QFrame* _build_nested_panel();

    QWidget* _empty_view = nullptr;
    QWidget* _loaded_view = nullptr;
    QFrame* _nested_panel = nullptr;
    FolderIcon* _drop_icon = nullptr;
    ElidedLabel* _folder_name = nullptr;
    QLabel* _folder_count = nullptr;
    QPushButton* _choose = nullptr;
    QPushButton* _change = nullptr;
    QLabel* _question = nullptr;
    QRadioButton* _this_only = nullptr;
    QRadioButton* _all = nullptr;
    QButtonGroup* _answers = nullptr;
    QLabel* _count_this = nullptr;
    QLabel* _count_all = nullptr;
};
