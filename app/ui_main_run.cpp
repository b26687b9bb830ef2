// The window's second half: what the button will do, the run on its own
// thread, the done page, opening the result, undo and starting over.

#include "ui_main.h"

#include "config.h"
#include "organizer.h"
#include "winfiles.h"

#include <QButtonGroup>
#include <QCloseEvent>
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
#include <exception>

using ui_main::_count_text;
using ui_main::_named_label;
using ui_main::_pointing_button;
using worker::OrganiseWorker;
using worker::Outcome;

namespace {

const QString TOGGLE_CLOSED = QStringLiteral("▸  Naming options");
const QString TOGGLE_OPEN = QStringLiteral("▾  Naming options");
constexpr int CLOSE_WAIT_MS = 3000;
constexpr int PROBLEM_LINES_SHOWN = 5;

QVBoxLayout* box_layout(QWidget* owner, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(18, 14, 18, 14);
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
    auto* layout = box_layout(destination_box, 10);
    layout->addWidget(_named_label(QStringLiteral("What should happen to the photos?"), QStringLiteral("optionLabel")));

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
    connect(options_toggle, &QPushButton::clicked, this, &MainWindow::_toggle_options);
    layout->addWidget(options_toggle, 0, Qt::AlignLeft);

    options_panel = new QFrame;
    options_panel->setObjectName(QStringLiteral("optionsPanel"));
    auto* panel_layout = box_layout(options_panel, 12);
    auto* row = new QHBoxLayout;
    row->setSpacing(11);
    row->addWidget(_named_label(QStringLiteral("Name the photos like:"), QStringLiteral("optionLabel")));
    name_style = new QComboBox;
    name_style->setCursor(Qt::PointingHandCursor);
    for (const QString& key : organizer::NAME_STYLE_ORDER)
        name_style->addItem(organizer::NAME_STYLE_LABELS.value(key), key);
    name_style->setCurrentIndex(0);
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
    layout->addWidget(progress_bar);

    auto* row = new QHBoxLayout;
    progress_label = _named_label(QStringLiteral("Working…"), QStringLiteral("progressLabel"));
    progress_count = _named_label(QString(), QStringLiteral("progressCount"));
    row->addWidget(progress_label);
    row->addStretch();
    row->addWidget(progress_count);
    layout->addLayout(row);
    progress_box->hide();
    return progress_box;
}

QWidget* MainWindow::_build_done_page()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(70, 24, 70, 24);
    layout->setSpacing(14);
    layout->addStretch(1);

    auto* tick = _named_label(QStringLiteral("✓"), QStringLiteral("successTick"));
    tick->setFixedSize(52, 52);
    tick->setAlignment(Qt::AlignCenter);
    layout->addWidget(tick, 0, Qt::AlignCenter);

    success_headline = _named_label(QStringLiteral("Success! Your photos are now in chronological order."),
                                   QStringLiteral("successHeadline"));
    success_headline->setAlignment(Qt::AlignCenter);
    success_headline->setWordWrap(true);
    layout->addWidget(success_headline);

    success_body = _named_label(QString(), QStringLiteral("successBody"));
    success_body->setTextFormat(Qt::PlainText); // it quotes a folder's name
    success_body->setAlignment(Qt::AlignCenter);
    success_body->setWordWrap(true);
    layout->addWidget(success_body);
    layout->addSpacing(4);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setAlignment(Qt::AlignCenter);
    btn_open = _pointing_button(QStringLiteral("Open the folder"), QStringLiteral("darkButton"));
    btn_undo = _pointing_button(QStringLiteral("Undo this"), QStringLiteral("ghostButton"));
    btn_again = _pointing_button(QStringLiteral("Fix another folder"), QStringLiteral("ghostButton"));
    connect(btn_open, &QPushButton::clicked, this, &MainWindow::_open_result);
    connect(btn_undo, &QPushButton::clicked, this, &MainWindow::_undo);
    connect(btn_again, &QPushButton::clicked, this, &MainWindow::_reset);
    buttons->addWidget(btn_open);
    buttons->addWidget(btn_undo);
    buttons->addWidget(btn_again);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

// ---------------------------------------------------------------- what the button will do

void MainWindow::_refresh_summary()
{
    if (!report) {
        summary_box->hide();
        destination_box->hide();
        return;
    }
    destination_box->show();
    summary_text->setText(QStringLiteral("All <b>%1</b> photos and videos will be put in order.")
                              .arg(_count_text(_selected_files_count())));
    summary_box->show();
    _refresh_place_hint();
}

QString MainWindow::_copy_folder_name() const
{
    if (!report)
        return {};
    return paths::name(organizer::copy_folder_for(report->root));
}

void MainWindow::_refresh_place_hint()
{
    if (!report)
        return;
    if (radio_copy->isChecked())
        place_hint->setText(QStringLiteral("A new folder called “%1” appears next to this one. "
                                           "Your originals are never touched.")
                                .arg(_copy_folder_name()));
    else
        place_hint->setText(QStringLiteral("The photos inside “%1” are renamed. A one-click undo is saved in the folder.")
                                .arg(paths::name(report->root)));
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
}

void MainWindow::_naming_changed(int)
{
    naming_warning->setVisible(organizer::NAME_STYLES_THAT_REPLACE.contains(name_style->currentData().toString()));
}

// ---------------------------------------------------------------- the run

void MainWindow::_start()
{
    if (!report)
        return;
    if (_worker_running())
        return; // one job at a time; the button is disabled, this guards other callers
    const bool include_subfolders = report->has_subfolders() && radio_all->isChecked();
    auto job = std::make_unique<OrganiseWorker>(*report, include_subfolders, name_style->currentData().toString(),
                                                true, radio_place->isChecked());
    connect(job.get(), &OrganiseWorker::progress, this, &MainWindow::_on_progress);
    connect(job.get(), &OrganiseWorker::finished_ok, this, &MainWindow::_on_finished);
    connect(job.get(), &OrganiseWorker::failed, this, &MainWindow::_on_failed);
    connect(job.get(), &QThread::finished, this, &MainWindow::_update_controls);
    if (worker)
        worker->wait(); // already ended; lets its thread finish its last steps
    worker = std::move(job);

    progress_bar->setValue(0);
    progress_label->setText(QStringLiteral("Reading the date on each photo…"));
    progress_count->clear();
    progress_box->show();
    summary_box->hide();
    options_panel->hide();
    options_toggle->setText(TOGGLE_CLOSED);

    worker->start();
    _update_controls();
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

void MainWindow::_on_progress(int done, int total, const QString& message)
{
    if (total != _count_fitted_for)
        _fit_progress_count(total);
    progress_bar->setMaximum(total == 0 ? 1 : total);
    progress_bar->setValue(done);
    progress_label->setText(message);
    progress_count->setText(QStringLiteral("%1 of %2").arg(_count_text(done), _count_text(total)));
}

void MainWindow::_on_failed(const QString& reason)
{
    progress_box->hide();
    _refresh_summary();
    _update_controls();
    if (reason == worker::NO_PHOTOS) {
        _message(QMessageBox::Information, QStringLiteral("There are no photos in the part of the folder you chose."));
        return;
    }
    _message(QMessageBox::Warning,
             QStringLiteral("Something stopped the app part-way through:\n\n%1\n\n"
                            "Nothing has been deleted. Close any programs using these photos and try again.")
                 .arg(reason));
}

void MainWindow::_on_finished(const Outcome& outcome)
{
    progress_box->hide();
    last_outcome = outcome;
    _update_controls();

    const QString name = outcome.destination ? paths::name(*outcome.destination) : QString();
    const QString processed = _count_text(outcome.processed);
    QString body = outcome.renamed_in_place
                       ? QStringLiteral("All %1 photos in “%2” have been renamed. "
                                        "Open the folder and they will be in the order you took them.")
                             .arg(processed, name)
                       : QStringLiteral("All %1 photos are in a new folder called “%2”. "
                                        "Your original folder is untouched.")
                             .arg(processed, name);
    if (outcome.folders_touched > 1)
        body += QStringLiteral(" (%1 folders were tidied.)").arg(outcome.folders_touched);
    success_body->setText(body);
    btn_open->setText(outcome.renamed_in_place ? QStringLiteral("Open the folder")
                                               : QStringLiteral("Open the new folder"));
    btn_undo->setVisible(outcome.undo_folder.has_value());
    stack->setCurrentIndex(PAGE_DONE);

    if (outcome.problems.isEmpty())
        return;
    const QStringList shown = outcome.problems.mid(0, PROBLEM_LINES_SHOWN);
    _message(QMessageBox::Information,
             QStringLiteral("%1 file(s) could not be changed, most likely because another program has them open. "
                            "Everything else was done.\n\n%2")
                 .arg(QString::number(outcome.problems.size()), shown.join(QLatin1Char('\n'))));
}

// ---------------------------------------------------------------- after the run

void MainWindow::_open_result()
{
    if (last_outcome && last_outcome->destination)
        winfiles::open_in_explorer(*last_outcome->destination);
}

void MainWindow::_undo()
{
    if (!last_outcome || !last_outcome->undo_folder)
        return;
    const auto answer = _message(QMessageBox::Question, QStringLiteral("Put every photo back to the name it had before?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    int processed = 0;
    try {
        processed = organizer::undo_last_run(*last_outcome->undo_folder).processed;
    } catch (const std::exception&) {
        processed = 0; // a record it cannot follow puts nothing back
    }
    _message(QMessageBox::Information,
             processed > 0 ? QStringLiteral("%1 photos put back the way they were.").arg(_count_text(processed))
                           : QStringLiteral("Nothing to put back — the folder has already been changed since."));
    _reset();
}

void MainWindow::_reset()
{
    report.reset();
    last_outcome.reset();
    loaded_view->hide();
    empty_view->show();
    nested_panel->hide();
    summary_box->hide();
    destination_box->hide();
    _set_drop_state(QStringLiteral("empty"));
    stack->setCurrentIndex(PAGE_WORK);
    _update_controls();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (_worker_running()) {
        worker->cancel();
        worker->wait(CLOSE_WAIT_MS);
    }
    event->accept();
}
