// SPDX-License-Identifier: GPL-3.0-or-later
// The work page's lower half: what the button will do, the choices, and the
// run on its own thread with its progress; closing while it runs.

#include "ui_main.h"

#include "config.h"
#include "organizer.h"
#include "texts.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QStyledItemDelegate>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

using ui_main::_count_of;
using ui_main::_count_text;
using ui_main::_named_label;
using ui_main::_pointing_button;
using worker::Outcome;

namespace {

const QString TOGGLE_CLOSED = QStringLiteral("▸  Naming options");
const QString TOGGLE_OPEN = QStringLiteral("▾  Naming options");
const QString READING = QStringLiteral("Reading the date on each photo…");
const QString ORDERING = QStringLiteral("Putting your photos in order…");
const QString FINISHING = QStringLiteral("Finishing the current folder…");
const QString PUTTING_BACK = QStringLiteral("Putting the names back…");

// 12 pixels above and below rather than 14, and 8 between the destination
// choices rather than 10: with every panel open the work page fits the window.
QVBoxLayout* box_layout(QWidget* owner, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// ---------------------------------------------------------------- builders

QFrame* MainWindow::_build_summary()
{
    summary_box = new QFrame;
    summary_box->setObjectName(QStringLiteral("summaryBox"));
    auto* layout = box_layout(summary_box, 8);
    summary_text = _named_label(QString(), QStringLiteral("summaryText"));
    summary_text->setTextFormat(Qt::RichText);
    summary_text->setWordWrap(true);
    layout->addWidget(summary_text);
    summary_box->hide();
    return summary_box;
}

QFrame* MainWindow::_build_destination()
{
    destination_box = new QFrame;
    destination_box->setObjectName(QStringLiteral("destinationBox"));
    auto* layout = box_layout(destination_box, 8);
    auto* question = _named_label(QStringLiteral("What should happen to the photos?"), QStringLiteral("optionLabel"));
    layout->addWidget(question);
    destination_box->setAccessibleName(question->text());

    radio_copy = new QRadioButton(QStringLiteral("Put fixed copies in a new folder"));
    radio_copy->setCursor(Qt::PointingHandCursor);
    layout->addWidget(radio_copy);

    auto* row = new QHBoxLayout;
    row->setSpacing(11);
    radio_place = new QRadioButton(QStringLiteral("Rename the photos where they are"));
    radio_place->setCursor(Qt::PointingHandCursor);
    row->addWidget(radio_place);
    row->addStretch();
    layout->addLayout(row);

    place_hint = _named_label(QString(), QStringLiteral("optionHint"));
    place_hint->setTextFormat(Qt::PlainText); // it quotes a folder's name
    place_hint->setWordWrap(true);
    layout->addWidget(place_hint);

    place_group = new QButtonGroup(this);
    place_group->setExclusive(true);
    place_group->addButton(radio_copy, 0);
    place_group->addButton(radio_place, 1);
    radio_copy->setChecked(true);
    connect(place_group, &QButtonGroup::buttonToggled, this, [this] { _on_choice_changed(); });
    return destination_box;
}

QWidget* MainWindow::_build_options()
{
    auto* options = new QWidget;
    auto* layout = new QVBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    options_toggle = _pointing_button(TOGGLE_CLOSED, QStringLiteral("optionsToggle"));
    options_toggle->setAccessibleName(QStringLiteral("Naming options"));
    options_toggle->setAccessibleDescription(QStringLiteral("Shows how the photos will be named"));
    connect(options_toggle, &QPushButton::clicked, this, &MainWindow::_toggle_options);
    layout->addWidget(options_toggle, 0, Qt::AlignLeft);

    options_panel = new QFrame;
    options_panel->setObjectName(QStringLiteral("optionsPanel"));
    auto* panel_layout = box_layout(options_panel, 12);
    auto* row = new QHBoxLayout;
    row->setSpacing(11);
    auto* name_label = _named_label(QStringLiteral("Name the photos like:"), QStringLiteral("optionLabel"));
    row->addWidget(name_label);
    name_style = new QComboBox;
    name_style->setCursor(Qt::PointingHandCursor);
    for (const QString& key : organizer::NAME_STYLE_ORDER)
        name_style->addItem(organizer::NAME_STYLE_LABELS.value(key), key);
    name_style->setCurrentIndex(0);
    name_label->setBuddy(name_style);
    name_style->setAccessibleName(QStringLiteral("Name the photos like"));
    name_style->setAccessibleDescription(QStringLiteral("The new name of each photo, after its number"));
    // The default delegate draws the list like a menu and ignores the style
    // sheet's item rules, so nothing showed as highlighted.
    name_style->setItemDelegate(new QStyledItemDelegate(name_style));
    row->addWidget(name_style);
    row->addStretch();
    panel_layout->addLayout(row);

    naming_warning = _named_label(
        QStringLiteral("This replaces the name each photo has now. Pick one of the first two to keep it."),
        QStringLiteral("optionWarning"));
    naming_warning->setWordWrap(true);
    naming_warning->hide();
    panel_layout->addWidget(naming_warning);
    options_panel->hide();
    layout->addWidget(options_panel);

    connect(name_style, &QComboBox::currentIndexChanged, this, &MainWindow::_naming_changed);
    return options;
}

QWidget* MainWindow::_build_progress()
{
    progress_box = new QWidget;
    auto* layout = new QVBoxLayout(progress_box);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(8);
    progress_bar = new QProgressBar;
    progress_bar->setTextVisible(false);
    progress_bar->setFixedHeight(7);
    // Reachable by Tab, and where the focus goes when a run starts, so that a
    // screen reader follows the progress.
    progress_bar->setFocusPolicy(Qt::TabFocus);
    progress_bar->setAccessibleName(QStringLiteral("Progress"));
    layout->addWidget(progress_bar);

    auto* row = new QHBoxLayout;
    progress_label = _named_label(QStringLiteral("Working…"), QStringLiteral("progressLabel"));
    progress_count = _named_label(QString(), QStringLiteral("progressCount"));
    row->addWidget(progress_label);
    row->addStretch();
    row->addWidget(progress_count);
    layout->addLayout(row);
    progress_next = _named_label(QString(), QStringLiteral("progressLabel"));
    progress_next->setTextFormat(Qt::PlainText); // it quotes a folder's name
    progress_next->hide();
    layout->addWidget(progress_next);
    progress_box->hide();
    return progress_box;
}

// ---------------------------------------------------------------- what the button will do

void MainWindow::_refresh_summary()
{
    if (!_flow->report()) {
        summary_box->hide();
        destination_box->hide();
        return;
    }
    destination_box->show();
    const int total = _selected_files_count();
    const int companions = _flow->report()->companion_count(_flow->report()->has_subfolders() && radio_all->isChecked());
    summary_text->setText(texts::summary(total, companions));
    summary_text->setAccessibleName(ui_main::_plain(summary_text->text()));
    primary_button->setAccessibleDescription(summary_text->accessibleName());
    // While a job runs its progress takes the summary's place.
    summary_box->setVisible(progress_box->isHidden());
    _refresh_place_hint();
}

QString MainWindow::_copy_folder_name() const
{
    if (!_flow->report())
        return {};
    return paths::name(organizer::copy_folder_for(_flow->report()->root));
}

void MainWindow::_refresh_place_hint()
{
    if (!_flow->report())
        return;
    const int longest_name = 300; // pixels; a longer name is cut in the middle
    const QString copy_name = _copy_folder_name();
    const QString copy_text = QStringLiteral("A new folder called “%1” appears next to this one. "
                                             "Your originals are never touched.")
                                  .arg(ui_main::_fitted_name(copy_name, place_hint, longest_name));
    const QString place_text =
        QStringLiteral("The photos inside “%1” are renamed. A one-click undo is saved in the folder.")
            .arg(ui_main::_fitted_name(paths::name(_flow->report()->root), place_hint, longest_name));
    const bool copy = radio_copy->isChecked();
    place_hint->setText(copy ? copy_text : place_text);
    place_hint->setToolTip(
        paths::to_qstring(copy ? _flow->report()->root.parent_path() / paths::from_qstring(copy_name) : _flow->report()->root));
    // A screen reader hears what each choice does before choosing it.
    radio_copy->setAccessibleDescription(copy_text);
    radio_place->setAccessibleDescription(place_text);
}

QString MainWindow::_button_text() const
{
    return _worker_running() ? QStringLiteral("Working…") : config::APP_NAME;
}

void MainWindow::_toggle_options()
{
    const bool open = options_panel->isHidden();
    options_panel->setVisible(open);
    options_toggle->setText(open ? TOGGLE_OPEN : TOGGLE_CLOSED);
    options_toggle->setAccessibleDescription(open ? QStringLiteral("Hides the naming style")
                                                  : QStringLiteral("Shows how the photos will be named"));
}

void MainWindow::_naming_changed(int)
{
    const bool warns = organizer::NAME_STYLES_THAT_REPLACE.contains(name_style->currentData().toString());
    naming_warning->setVisible(warns);
    name_style->setAccessibleDescription(warns ? naming_warning->text()
                                               : QStringLiteral("The new name of each photo, after its number"));
}

// ---------------------------------------------------------------- the run

void MainWindow::_start()
{
    workflow::JobChoices choices;
    choices.rename_in_place = radio_place->isChecked();
    choices.name_style = name_style->currentData().toString();
    choices.include_subfolders = radio_all->isChecked();
    // One job at a time; the button is disabled, this guards other callers.
    if (!_flow->start(choices))
        return;
    options_panel->hide();
    options_toggle->setText(TOGGLE_CLOSED);
    _show_progress();
}

void MainWindow::_show_progress()
{
    progress_bar->setValue(0);
    progress_count->clear();
    progress_box->show();
    summary_box->hide();
    _show_next_folder_note();
    // The button and the choices are disabled now; the focus goes to the
    // progress rather than to whatever control happens to come next.
    progress_bar->setFocus(Qt::OtherFocusReason);
    _update_controls();
}

void MainWindow::_on_phase(workflow::Phase phase)
{
    using workflow::Phase;
    const QString& shown = phase == Phase::reading    ? READING
                           : phase == Phase::ordering ? ORDERING
                           : phase == Phase::finishing ? FINISHING
                                                       : PUTTING_BACK;
    if (progress_label->text() != shown) {
        progress_label->setText(shown);
        progress_bar->setAccessibleDescription(shown);
    }
}

// The count changes with every file. A label sized to its text would ask every
// layout up to the window to be worked out again each time (QLabel::setText
// always updates the geometry unless the label's size is fixed), which cost
// the GUI thread more than the whole run's own work. So the label gets a fixed
// size, once per total, that fits the widest count this total can show, and
// keeps its text to the right, where a label sized to its text would end.
void MainWindow::_fit_progress_count(int total)
{
    progress_count->ensurePolished();
    const QFontMetrics metrics = progress_count->fontMetrics();
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    QString widest_done = _count_text(total);
    for (QChar& c : widest_done)
        if (c.isDigit())
            c = widest;
    const QString shown = progress_count->text();
    progress_count->setText(QStringLiteral("%1 of %2").arg(widest_done, _count_text(total)));
    const QSize hint = progress_count->sizeHint();
    progress_count->setText(shown);
    progress_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progress_count->setFixedSize(hint.width(), std::max(hint.height(), progress_label->sizeHint().height()));
    _count_fitted_for = total;
}

void MainWindow::_on_progress(int done, int total)
{
    if (total != _count_fitted_for)
        _fit_progress_count(total);
    progress_bar->setMaximum(total == 0 ? 1 : total);
    progress_bar->setValue(done);
    progress_count->setText(QStringLiteral("%1 of %2").arg(_count_text(done), _count_text(total)));
}

void MainWindow::_on_failed(worker::Failure kind, const QString& detail)
{
    progress_box->hide();
    _refresh_summary();
    _update_controls();
    if (_flow->closing())
        return; // the window closes as soon as the thread has ended
    if (kind == worker::Failure::no_photos)
        _message(QMessageBox::Information, QStringLiteral("There are no photos in the part of the folder you chose."));
    else
        _message(QMessageBox::Warning,
                 QStringLiteral("Something stopped the app part-way through:\n\n%1\n\n"
                                "Nothing has been deleted. Close any programs using these photos and try again.")
                     .arg(detail));
    if (_flow->take_next()) {
        _show_report();
        _show_next_folder_note();
    } else if (primary_button->isEnabled()) {
        primary_button->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::_show_next_folder_note()
{
    if (!_flow->next_report()) {
        progress_next->hide();
        return;
    }
    const scanner::FolderReport& next = *_flow->next_report();
    const int count = next.has_subfolders() ? next.total_count() : next.top_level_count();
    progress_next->setText(
        QStringLiteral("Next: “%1” (%2), once this job is done.")
            .arg(ui_main::_fitted_name(paths::name(next.root), progress_next, 300),
                 _count_of(count, QStringLiteral("photo or video"), QStringLiteral("photos and videos"))));
    progress_next->setToolTip(paths::to_qstring(next.root));
    progress_next->show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The job stops after the folder it is in; a folder is never cut short.
    // Until then the window stays, saying so, so that no process goes on
    // renaming unseen.
    if (_flow->close()) {
        event->accept();
        return;
    }
    event->ignore();
    stack->setCurrentIndex(PAGE_WORK);
    progress_box->show();
    summary_box->hide();
    _update_controls();
}
