// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake_panel.h"

#include "elided_label.h"
#include "folder_icon.h"
#include "paths.h"
#include "style.h"
#include "texts.h"
#include "ui_bits.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

using ui_bits::named_label;
using ui_bits::pointing_button;

// Stacks three views in one column (the drop invitation, the loaded folder's row and the
// nested-folder question) and shows or hides them as its owner asks. All three are built once in
// the constructor, so later calls change just texts, visibility, look and the checked answer. News
// goes out as signals: both buttons emit choose_requested, and a toggled answer emits
// answer_changed. No folder is opened here; show_folder fills the views from a report handed in,
// while set_look is a separate call that must follow a change between empty and loaded for size
// and colours to match.
IntakePanel::IntakePanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("dropArea"));
    setProperty("state", QStringLiteral("empty"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setAccessibleName(tr("Photo folder"));
    setAccessibleDescription(tr("Drag and drop your messy photo folder here"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(0);

    // The builders return widgets without a parent; adding them to the layout below makes this
    // panel their owner.
    _empty_view = _build_empty_view();
    _loaded_view = _build_loaded_view();
    _nested_panel = _build_nested_panel();
    // An explicit hide before the panel is first shown keeps these two from appearing along with
    // their parent.
    _loaded_view->hide();
    _nested_panel->hide();
    layout->addWidget(_empty_view);
    layout->addWidget(_loaded_view);
    layout->addWidget(_nested_panel);
}

// Besides returning the view, this sets _drop_icon and _choose, which set_look and focus_chooser
// use without a null check.
QWidget* IntakePanel::_build_empty_view()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("emptyView"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 14, 0, 14);
    layout->setSpacing(12);
    layout->setAlignment(Qt::AlignCenter);

    _drop_icon = new FolderIcon(44, style::MUTED);
    _drop_icon->setObjectName(QStringLiteral("dropIcon"));
    layout->addWidget(_drop_icon, 0, Qt::AlignHCenter);

    auto* headline = named_label(tr("Drag and drop your messy photo folder here"), QStringLiteral("dropHeadline"));
    headline->setAlignment(Qt::AlignCenter);
    headline->setWordWrap(true); // a longer language takes a second line, not the page's width
    layout->addWidget(headline);

    auto* or_label = named_label(tr("or", "between dropping a folder and the button that chooses one"),
                                 QStringLiteral("dropOr"));
    or_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(or_label);

    _choose = pointing_button(tr("Choose a folder…"), QStringLiteral("chooseButton"), "ghost");
    _choose->setAccessibleDescription(tr("Pick the folder that holds your photos"));
    connect(_choose, &QPushButton::clicked, this, &IntakePanel::choose_requested);
    layout->addWidget(_choose, 0, Qt::AlignHCenter);
    return view;
}

QWidget* IntakePanel::_build_loaded_view()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("loadedView"));
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(14);
    auto* icon = new FolderIcon(32, style::ACCENT);
    icon->setObjectName(QStringLiteral("loadedIcon"));
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    _folder_name = new ElidedLabel; // plain text: a folder's name is never markup
    _folder_name->setObjectName(QStringLiteral("folderName"));
    _folder_count = named_label(QString(), QStringLiteral("folderCount"), "count");
    column->addWidget(_folder_name);
    column->addWidget(_folder_count);
    // The stretch of 1 gives the names all spare width, which keeps the button at the right edge.
    row->addLayout(column, 1);

    _change = pointing_button(tr("Change", "button: choose another folder"), QStringLiteral("changeButton"));
    _change->setAccessibleDescription(tr("Choose a different folder"));
    connect(_change, &QPushButton::clicked, this, &IntakePanel::choose_requested);
    row->addWidget(_change, 0, Qt::AlignVCenter);

    layout->addLayout(row);
    return view;
}

// Neither answer is checked here, so include_subfolders is false until show_folder picks one.
QFrame* IntakePanel::_build_nested_panel()
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("nestedPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 10, 4, 2); // 14 in the first design; see the work page's spacing
    layout->setSpacing(8);

    _question = named_label(QString(), QStringLiteral("nestedQuestion"));
    _question->setWordWrap(true);
    layout->addWidget(_question);

    // The radio button takes the row's spare width, so the counts of both rows line up on the
    // right.
    auto answer_row = [layout](QRadioButton* radio, QLabel* count) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        radio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addWidget(radio, 1);
        row->addWidget(count, 0, Qt::AlignRight);
        layout->addLayout(row);
    };
    _this_only = new QRadioButton(tr("Just this folder"));
    _this_only->setFocusPolicy(Qt::TabFocus); // a click leaves no focus mark
    _this_only->setObjectName(QStringLiteral("includeThisOnly"));
    _count_this = named_label(QString(), QStringLiteral("countThisOnly"), "count");
    answer_row(_this_only, _count_this);
    _all = new QRadioButton(tr("This folder and the ones inside it"));
    _all->setFocusPolicy(Qt::TabFocus); // a click leaves no focus mark
    _all->setObjectName(QStringLiteral("includeAll"));
    _count_all = named_label(QString(), QStringLiteral("countAll"), "count");
    answer_row(_all, _count_all);

    auto* note = named_label(tr("Each folder is put in order on its own, starting again at 0001. "
                                 "Photos never move between folders."),
                             QStringLiteral("nestedNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    _answers = new QButtonGroup(this);
    _answers->setExclusive(true);
    _answers->addButton(_this_only, 0);
    _answers->addButton(_all, 1);
    // Changing the answer toggles two buttons, one off and one on, so answer_changed comes twice;
    // the very first check toggles one button and emits once. Checks made by show_folder emit too,
    // so a listener must bear repeats.
    connect(_answers, &QButtonGroup::buttonToggled, this, [this] { emit answer_changed(); });
    return panel;
}

// The two arguments are independent. With hover and loaded true, the state turns to hover while
// the height stays capped and the vertical margins stay 14; with hover and loaded false, the area
// goes on expanding with margins of 20.
void IntakePanel::set_look(Look look, bool loaded)
{
    const QString state = look == Look::hover    ? QStringLiteral("hover")
                          : look == Look::filled ? QStringLiteral("filled")
                                                 : QStringLiteral("empty");
    setProperty("state", state);
    // Qt does not apply style sheet rules again when a dynamic property changes. Without this pair
    // the panel would keep the look of the previous state.
    style()->unpolish(this);
    style()->polish(this);
    _drop_icon->set_colour(look == Look::hover ? style::ACCENT : style::MUTED);
    // A loaded folder keeps its layout under a drag: only the look changes,
    // nothing below the drop area is pushed down.
    setSizePolicy(QSizePolicy::Preferred, loaded ? QSizePolicy::Maximum : QSizePolicy::Expanding);
    // A loaded folder's row needs less air above and below than the empty view.
    layout()->setContentsMargins(24, loaded ? 14 : 20, 24, loaded ? 14 : 20);
}

// This replaces the text written by show_folder, so call it afterwards; the next show_folder
// overwrites it again.
void IntakePanel::set_count(int media)
{
    _folder_count->setText(texts::media_count(media));
}

// Setting the default answer can emit answer_changed from inside this call, but emits nothing when
// that answer is already checked. A caller cannot take the signal as a sign that a folder was
// shown.
void IntakePanel::show_folder(const scanner::FolderReport& r)
{
    _empty_view->hide();
    _loaded_view->show();
    // The label may cut the name short, so the whole path goes into the tooltip and the accessible
    // description.
    _folder_name->set_full_text(paths::name(r.root));
    _folder_name->setToolTip(paths::to_qstring(r.root));
    _folder_name->setAccessibleDescription(paths::to_qstring(r.root));
    _change->setAccessibleDescription(
        tr("Choose a different folder instead of “%1”").arg(paths::name(r.root)));
    // With folders inside, this is the total of them all, whichever answer gets checked below.
    _folder_count->setText(texts::media_count(r.has_subfolders() ? r.total_count() : r.top_level_count()));

    if (!r.has_subfolders()) {
        _nested_panel->hide();
        // The hidden question still has an answer. Without this, a folder with no subfolders would
        // inherit "include all" from the one shown before it.
        _this_only->setChecked(true);
        return;
    }
    const int count = int(r.subfolders.size());
    _question->setText(texts::nested_question(count));
    _all->setText(texts::include_all_answer(count));
    //: How many photos each answer takes in, beside it.
    _count_this->setText(tr("%Ln photos", nullptr, r.top_level_count()));
    _count_all->setText(tr("%Ln photos", nullptr, r.total_count()));
    // The counts are separate labels, so each is also attached to its answer for a screen reader.
    _this_only->setAccessibleDescription(_count_this->text());
    _all->setAccessibleDescription(_count_all->text());
    (r.default_include_subfolders() ? _all : _this_only)->setChecked(true);
    _nested_panel->show();
}

// The last folder's name, count and checked answer stay in the hidden widgets, so
// include_subfolders still answers for that folder.
void IntakePanel::show_empty()
{
    _loaded_view->hide();
    _empty_view->show();
    _nested_panel->hide();
}

// The checked answer is kept. The question returns through show_folder, which sets the default
// answer anew.
void IntakePanel::hide_question()
{
    _nested_panel->hide();
}

bool IntakePanel::include_subfolders() const
{
    return _all->isChecked();
}

// The button lies in the empty view and cannot hold the focus while that is hidden, so call this
// once show_empty has run.
void IntakePanel::focus_chooser()
{
    _choose->setFocus(Qt::OtherFocusReason);
}

// In the same way, this needs the loaded view to be visible.
void IntakePanel::focus_change()
{
    _change->setFocus(Qt::OtherFocusReason);
}
