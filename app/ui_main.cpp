// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame: its pages in a stack, the status strip, Enter, closing
// and message boxes.

#include "ui_main.h"

#include "choices_panel.h"
#include "config.h"
#include "done_page.h"
#include "intake_panel.h"
#include "progress_panel.h"
#include "recovery_box.h"
#include "style.h"
#include "texts.h"
#include "ui_bits.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

MainWindow::MessageHook& message_hook()
{
    static MainWindow::MessageHook hook;
    return hook;
}

// The designed size where it fits; on a small or highly scaled screen no more
// than the screen offers, keeping room for the window's frame. The pages scroll.
QSize window_size(const QScreen* screen)
{
    const QSize designed(760, 660);
    if (!screen)
        return designed;
    const QSize frame(16, 48);
    const QSize room = screen->availableGeometry().size() - frame;
    return designed.boundedTo(room.expandedTo(QSize(320, 240)));
}

// A page inside a scroll area that only scrolls when the window is smaller
// than the page needs, as on a small or highly scaled screen.
QScrollArea* scrollable(QWidget* page, const QString& name)
{
    auto* area = new QScrollArea;
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(page);
    // Only a frame around the page: a focus stop here would have no name and no mark.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), _flow(std::make_unique<workflow::Workflow>())
{
    setWindowTitle(config::APP_NAME);
    setFixedSize(window_size(screen()));
    setAcceptDrops(true);
    // Set before any child exists, so every widget is polished with it once.
    setStyleSheet(style::stylesheet());

    auto* central = new QWidget;
    central->setObjectName(QStringLiteral("central"));
    auto* outer = new QVBoxLayout(central);
    // Narrower margins when the screen cannot give the designed size.
    const bool compact = width() < 760 || height() < 660;
    outer->setContentsMargins(compact ? QMargins(12, 10, 12, 8) : QMargins(34, 28, 34, 18));
    outer->setSpacing(14);
    _stack = new QStackedWidget;
    _stack->setObjectName(QStringLiteral("pages"));
    _stack->insertWidget(PAGE_WORK, _build_work_page());
    _done = new DonePage;
    _done->set_compact(compact);
    _stack->insertWidget(PAGE_DONE, scrollable(_done, QStringLiteral("doneScroll")));
    outer->addWidget(_stack, 1);
    auto* strip = new QHBoxLayout;
    strip->setSpacing(8);
    strip->addStretch();
    //: The version label at the bottom right of the window; %1 is the version number, "1.0.2".
    strip->addWidget(ui_bits::named_label(tr("v%1").arg(config::APP_VERSION), QStringLiteral("statusStrip")));
    outer->addLayout(strip);
    setCentralWidget(central);

    connect(_intake, &IntakePanel::choose_requested, this, &MainWindow::_browse);
    connect(_intake, &IntakePanel::answer_changed, this, [this] {
        _refresh_summary();
        _update_controls();
    });
    connect(_recovery, &RecoveryBox::recover_requested, this, &MainWindow::_recover);
    connect(_choices, &ChoicesPanel::choice_changed, this, [this] {
        _refresh_summary();
        _update_controls();
    });
    connect(_primary, &QPushButton::clicked, this, &MainWindow::_start);
    connect(_done, &DonePage::open_requested, this, &MainWindow::_open_result);
    connect(_done, &DonePage::undo_requested, this, &MainWindow::_undo);
    connect(_done, &DonePage::again_requested, this, &MainWindow::_reset);
    connect(_done, &DonePage::retry_requested, this, &MainWindow::_retry);
    _connect_flow();
    _connect_cameras();
    // On a small or highly scaled screen the focus is always in view, whether
    // Tab or the window put it there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            ui_bits::bring_into_view(now);
    });

    _refresh_summary();
    _update_controls();
}

MainWindow::~MainWindow()
{
    wait_for_worker();
}

void MainWindow::wait_for_worker()
{
    _flow->wait();
}

// The folder and the choices scroll when a longer language or a small screen
// needs more height than the window has; the progress and the main button
// stay below them, always in view.
QWidget* MainWindow::_build_work_page()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("workContent"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // 12, not 16: with the nested-folder question and the naming options both
    // open, the page needs this much less to fit the window without scrolling.
    layout->setSpacing(12);

    _intake = new IntakePanel;
    layout->addWidget(_intake, 1);
    _recovery = new RecoveryBox;
    layout->addWidget(_recovery);
    _choices = new ChoicesPanel;
    layout->addWidget(_choices);

    _filler = new QWidget;
    _filler->setObjectName(QStringLiteral("filler"));
    _filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    _filler->hide();
    layout->addWidget(_filler, 1);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("workPage"));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(12);
    outer->addWidget(scrollable(content, QStringLiteral("workScroll")), 1);

    _progress = new ProgressPanel;
    outer->addWidget(_progress);

    _primary = ui_bits::pointing_button(texts::primary_action(false), QStringLiteral("primaryButton"));
    _primary->setDefault(true);
    outer->addWidget(_primary);
    return page;
}

void MainWindow::_connect_flow()
{
    using workflow::Workflow;
    connect(_flow.get(), &Workflow::phase_changed, _progress, &ProgressPanel::set_phase);
    connect(_flow.get(), &Workflow::progress, _progress, &ProgressPanel::set_progress);
    connect(_flow.get(), &Workflow::progress, this, [this] {
        if (_flow->closing())
            _progress->set_stopping(_stopping_kind());
    });
    connect(_flow.get(), &Workflow::failed, this, &MainWindow::_failed);
    connect(_flow.get(), &Workflow::finished, this, &MainWindow::_finished);
    connect(_flow.get(), &Workflow::put_back, this, &MainWindow::_put_back);
    connect(_flow.get(), &Workflow::job_ended, this, &MainWindow::_update_controls);
    // Closed during a job: the window goes once the job has ended.
    connect(_flow.get(), &Workflow::may_close, this, &MainWindow::close);
}

// ---------------------------------------------------------------- keys, closing, boxes

// What Enter does depends on where the focus is. On a radio button, the
// naming list or a clock shift it confirms a choice, so it does nothing more: a rename in place
// must never start from a key meant to settle an answer. On any other button
// it presses that button. Elsewhere, where Enter means nothing else, it
// presses the page's main button.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QRadioButton*>(focus) || qobject_cast<QComboBox*>(focus) || qobject_cast<QLineEdit*>(focus)) {
        event->accept();
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(focus); button && button->isEnabled()) {
        button->click();
        return;
    }
    if (_stack->currentIndex() == PAGE_DONE) {
        if (_done->press_default())
            return;
    } else if (_primary->isVisible() && _primary->isEnabled()) {
        _primary->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

std::optional<texts::Stopping> MainWindow::_stopping_kind() const
{
    const std::optional<workflow::Phase> phase = _flow->job_phase();
    if (!phase)
        return std::nullopt;
    switch (*phase) {
    case workflow::Phase::putting_back:
        return texts::Stopping::putting_back;
    case workflow::Phase::ordering:
        return _flow->renaming() ? texts::Stopping::renaming : texts::Stopping::copying;
    case workflow::Phase::reading_and_copying:
        return texts::Stopping::copying;
    case workflow::Phase::reading:
    case workflow::Phase::finishing:
        break;
    }
    // A copy may begin writing at any moment while dates are read; a rename
    // reads every date before the first name changes.
    return _flow->renaming() ? texts::Stopping::reading : texts::Stopping::copying;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The job stops after the folder it is in; a folder is never cut short.
    // Until then the window stays, saying what it does and what it will
    // leave, so that no process goes on renaming unseen.
    const bool again = _flow->closing();
    if (_flow->close()) {
        event->accept();
        return;
    }
    event->ignore();
    _stack->setCurrentIndex(PAGE_WORK);
    _progress->show();
    _choices->hide_summary();
    _progress->set_stopping(_stopping_kind());
    _update_controls();
    if (!again)
        return;
    // Closed again while stopping: the user is asked, and may keep the window
    // to see what was done. The job stops at its next safe point either way.
    // It may end while the question is open: its result is shown under the
    // question, and the answer decides whether the window goes.
    _asking_to_close = true;
    const auto answer = _message(QMessageBox::Question, texts::stop_question(_progress->stopping_note()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    _asking_to_close = false;
    if (answer == QMessageBox::No) {
        // Kept: a job still stopping shows its progress, one that ended meanwhile its result.
        if (_flow->running())
            _progress->set_stopping(std::nullopt);
        _flow->stay_open();
        return;
    }
    if (!_flow->running())
        event->accept(); // the job ended while the user was asked
}

bool MainWindow::_closes_after_job() const
{
    return _flow->closing() && !_asking_to_close;
}

QMessageBox::StandardButton MainWindow::_message(QMessageBox::Icon icon, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton default_button)
{
    QMessageBox box(icon, config::APP_NAME, text, buttons, this);
    box.setTextFormat(Qt::PlainText); // folder names and error texts are never markup
    if (default_button != QMessageBox::NoButton)
        box.setDefaultButton(default_button);
    if (message_hook())
        return message_hook()(box);
    return QMessageBox::StandardButton(box.exec());
}

void MainWindow::set_message_hook(MessageHook hook)
{
    message_hook() = std::move(hook);
}
