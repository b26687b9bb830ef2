// SPDX-License-Identifier: GPL-3.0-or-later
// The window's frame and folder intake: drops, the folder chooser, and what
// the loaded folder holds.

#include "ui_main.h"

#include "config.h"
#include "texts.h"

#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <system_error>

using ui_main::_count_of;
using ui_main::_count_text;
using ui_main::_named_label;
using ui_main::_pointing_button;

namespace {

const QString STATE_EMPTY = QStringLiteral("empty");
const QString STATE_HOVER = QStringLiteral("hover");
const QString STATE_FILLED = QStringLiteral("filled");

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
QScrollArea* scrollable(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("pageScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidget(page);
    return area;
}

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

} // namespace

QString ui_main::_count_text(int n)
{
    return texts::count_text(n);
}

QString ui_main::_count_of(int n, const QString& one, const QString& many)
{
    return texts::count_of(n, one, many);
}

QString ui_main::_fitted_name(const QString& name, const QWidget* label, int max_width)
{
    const_cast<QWidget*>(label)->ensurePolished(); // the style sheet sets the font
    return label->fontMetrics().elidedText(name, Qt::ElideMiddle, max_width);
}

QString ui_main::_plain(const QString& rich_text)
{
    QString text = rich_text;
    return text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

QLabel* ui_main::_named_label(const QString& text, const QString& object_name)
{
    auto* label = new QLabel(text);
    label->setObjectName(object_name);
    return label;
}

QPushButton* ui_main::_pointing_button(const QString& text, const QString& object_name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(object_name);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    return button;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), _flow(std::make_unique<workflow::Workflow>())
{
    setWindowTitle(config::APP_NAME);
    setFixedSize(window_size(screen()));
    setAcceptDrops(true);
    // Set before any child exists, so every widget is polished with it once.
    setStyleSheet(style::stylesheet());

    auto* central = new QWidget;
    auto* outer = new QVBoxLayout(central);
    // Narrower margins when the screen cannot give the designed size.
    const bool compact = width() < 760 || height() < 660;
    outer->setContentsMargins(compact ? QMargins(12, 10, 12, 8) : QMargins(34, 28, 34, 18));
    outer->setSpacing(14);
    stack = new QStackedWidget;
    work_scroll = scrollable(_build_work_page());
    stack->insertWidget(PAGE_WORK, work_scroll);
    stack->insertWidget(PAGE_DONE, scrollable(_build_done_page()));
    if (compact)
        done_page->layout()->setContentsMargins(16, 12, 16, 12);
    outer->addWidget(stack, 1);
    outer->addLayout(_build_status_strip());
    setCentralWidget(central);

    using workflow::Workflow;
    connect(_flow.get(), &Workflow::phase_changed, this, &MainWindow::_on_phase);
    connect(_flow.get(), &Workflow::progress, this, &MainWindow::_on_progress);
    connect(_flow.get(), &Workflow::failed, this, &MainWindow::_on_failed);
    connect(_flow.get(), &Workflow::finished, this, &MainWindow::_on_finished);
    connect(_flow.get(), &Workflow::put_back, this, &MainWindow::_on_put_back);
    connect(_flow.get(), &Workflow::job_ended, this, &MainWindow::_update_controls);
    // Closed during a job: the window goes once the job has ended.
    connect(_flow.get(), &Workflow::may_close, this, &MainWindow::close);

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

bool MainWindow::_worker_running() const
{
    return _flow->running();
}

// ---------------------------------------------------------------- builders

QWidget* MainWindow::_build_work_page()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // 12, not 16: with the nested-folder question and the naming options both
    // open, the page needs this much less to fit the window without scrolling.
    layout->setSpacing(12);

    layout->addWidget(_build_drop_area(), 1);
    layout->addWidget(_build_recover_box());
    layout->addWidget(_build_summary());
    layout->addWidget(_build_destination());
    options_box = _build_options();
    layout->addWidget(options_box);

    filler = new QWidget;
    filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    filler->hide();
    layout->addWidget(filler, 1);

    layout->addWidget(_build_progress());

    primary_button = _pointing_button(config::APP_NAME, QStringLiteral("primaryButton"));
    primary_button->setDefault(true);
    primary_button->setAccessibleName(config::APP_NAME);
    connect(primary_button, &QPushButton::clicked, this, &MainWindow::_start);
    layout->addWidget(primary_button);
    return page;
}

QFrame* MainWindow::_build_drop_area()
{
    drop_area = new QFrame;
    drop_area->setObjectName(QStringLiteral("dropArea"));
    drop_area->setProperty("state", STATE_EMPTY);
    drop_area->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    drop_area->setAccessibleName(QStringLiteral("Photo folder"));
    drop_area->setAccessibleDescription(QStringLiteral("Drag and drop your messy photo folder here"));
    auto* layout = new QVBoxLayout(drop_area);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(0);

    empty_view = _build_empty_view();
    loaded_view = _build_loaded_view();
    nested_panel = _build_nested_panel();
    loaded_view->hide();
    nested_panel->hide();
    layout->addWidget(empty_view);
    layout->addWidget(loaded_view);
    layout->addWidget(nested_panel);
    return drop_area;
}

QWidget* MainWindow::_build_empty_view()
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 14, 0, 14);
    layout->setSpacing(12);
    layout->setAlignment(Qt::AlignCenter);

    drop_icon = new FolderIcon(44, style::MUTED);
    layout->addWidget(drop_icon, 0, Qt::AlignHCenter);

    auto* headline = _named_label(QStringLiteral("Drag and drop your messy photo folder here"),
                                 QStringLiteral("dropHeadline"));
    headline->setAlignment(Qt::AlignCenter);
    layout->addWidget(headline);

    auto* or_label = _named_label(QStringLiteral("or"), QStringLiteral("dropOr"));
    or_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(or_label);

    choose_button = _pointing_button(QStringLiteral("Choose a folder…"), QStringLiteral("ghostButton"));
    choose_button->setAccessibleDescription(QStringLiteral("Pick the folder that holds your photos"));
    connect(choose_button, &QPushButton::clicked, this, &MainWindow::_browse);
    layout->addWidget(choose_button, 0, Qt::AlignHCenter);
    return view;
}

QWidget* MainWindow::_build_loaded_view()
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(14);
    loaded_icon = new FolderIcon(32, style::ACCENT);
    row->addWidget(loaded_icon, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    folder_name = new ElidedLabel; // plain text: a folder's name is never markup
    folder_name->setObjectName(QStringLiteral("folderName"));
    folder_count = _named_label(QString(), QStringLiteral("folderCount"));
    column->addWidget(folder_name);
    column->addWidget(folder_count);
    row->addLayout(column, 1);

    change_button = _pointing_button(QStringLiteral("Change"), QStringLiteral("linkButton"));
    change_button->setAccessibleDescription(QStringLiteral("Choose a different folder"));
    connect(change_button, &QPushButton::clicked, this, &MainWindow::_browse);
    row->addWidget(change_button, 0, Qt::AlignVCenter);

    layout->addLayout(row);
    return view;
}

QFrame* MainWindow::_build_nested_panel()
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("nestedPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 10, 4, 2); // 14 in the first design; see the work page's spacing
    layout->setSpacing(8);

    nested_question = _named_label(QString(), QStringLiteral("nestedQuestion"));
    nested_question->setWordWrap(true);
    layout->addWidget(nested_question);

    auto answer_row = [layout](QRadioButton* radio, QLabel* count) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        radio->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row->addWidget(radio, 1);
        row->addWidget(count, 0, Qt::AlignRight);
        layout->addLayout(row);
    };
    radio_this = new QRadioButton(QStringLiteral("Just this folder"));
    count_this = _named_label(QString(), QStringLiteral("folderCount"));
    answer_row(radio_this, count_this);
    radio_all = new QRadioButton(QStringLiteral("This folder and the ones inside it"));
    count_all = _named_label(QString(), QStringLiteral("folderCount"));
    answer_row(radio_all, count_all);

    auto* note = _named_label(QStringLiteral("Each folder is put in order on its own, starting again at 0001. "
                                            "Photos never move between folders."),
                             QStringLiteral("nestedNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    nested_group = new QButtonGroup(this);
    nested_group->setExclusive(true);
    nested_group->addButton(radio_this, 0);
    nested_group->addButton(radio_all, 1);
    connect(nested_group, &QButtonGroup::buttonToggled, this, [this] { _on_choice_changed(); });
    return panel;
}

QBoxLayout* MainWindow::_build_status_strip()
{
    auto* strip = new QHBoxLayout;
    strip->setSpacing(8);
    strip->addStretch();
    strip->addWidget(_named_label(QStringLiteral("v") + config::APP_VERSION, QStringLiteral("statusStrip")));
    return strip;
}

// ---------------------------------------------------------------- drag and drop

std::vector<Path> MainWindow::_paths_from(const QDropEvent* event) const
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

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    bool usable = false;
    for (const Path& path : _paths_from(event))
        usable = usable || is_folder(path) || has_media_extension(path);
    if (!usable) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    _set_drop_state(STATE_HOVER);
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent*)
{
    _set_drop_state(_flow->report() ? STATE_FILLED : STATE_EMPTY);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const std::vector<Path> paths = _paths_from(event);
    event->acceptProposedAction();
    for (const Path& path : paths) {
        if (is_folder(path)) {
            _load_folder(path);
            return;
        }
        if (has_media_extension(path)) {
            _load_folder(without_trailing_separator(path).parent_path());
            return;
        }
    }
    _set_drop_state(_flow->report() ? STATE_FILLED : STATE_EMPTY);
}

void MainWindow::open_paths(const std::vector<Path>& paths)
{
    for (const Path& path : paths) {
        if (is_folder(path))
            return _load_folder(path);
        if (has_media_extension(path))
            return _load_folder(without_trailing_separator(path).parent_path());
    }
}

void MainWindow::_set_drop_state(const QString& state)
{
    drop_area->setProperty("state", state);
    drop_area->style()->unpolish(drop_area);
    drop_area->style()->polish(drop_area);
    // The done page has no drop area; it lights up as a whole under a drag.
    done_page->setProperty("state", state == STATE_HOVER ? STATE_HOVER : QString());
    done_page->style()->unpolish(done_page);
    done_page->style()->polish(done_page);
    drop_icon->set_colour(state == STATE_HOVER ? style::ACCENT : style::MUTED);
    // A loaded folder keeps its layout under a drag: only the look changes,
    // nothing below the drop area is pushed down.
    const bool loaded = _flow->report() != nullptr;
    drop_area->setSizePolicy(QSizePolicy::Preferred, loaded ? QSizePolicy::Maximum : QSizePolicy::Expanding);
    // A loaded folder's row needs less air above and below than the empty view.
    drop_area->layout()->setContentsMargins(24, loaded ? 14 : 20, 24, loaded ? 14 : 20);
    filler->setVisible(loaded);
}

// ---------------------------------------------------------------- loading a folder

void MainWindow::_browse()
{
    const int results_before = _flow->results();
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Choose your photo folder"));
    if (chosen.isEmpty())
        return;
    // A result that arrived while the chooser was open has not been seen yet:
    // it stays on screen, and the chosen folder waits behind it.
    _take_folder(paths::from_qstring(chosen), _flow->results() != results_before);
}

void MainWindow::_load_folder(const Path& chosen)
{
    _take_folder(chosen, _worker_running());
}

void MainWindow::_take_folder(const Path& chosen, bool hold)
{
    const Path folder = without_trailing_separator(chosen);
    scanner::FolderReport inspected = scanner::inspect(folder);
    if (inspected.is_empty() && inspected.interrupted_folders.empty()) {
        _set_drop_state(_flow->report() ? STATE_FILLED : STATE_EMPTY);
        _message(QMessageBox::Information,
                 QStringLiteral("There are no photos or videos in “%1”.\n\n"
                                "Try dropping the folder your photos are actually sitting in.")
                     .arg(paths::name(folder)));
        return;
    }
    _set_drop_state(_flow->report() ? STATE_FILLED : STATE_EMPTY);
    if (_flow->take_folder(std::move(inspected), hold) == workflow::Taken::shown)
        _show_report();
    _show_next_folder_note();
}

void MainWindow::_show_report()
{
    stack->setCurrentIndex(PAGE_WORK);
    empty_view->hide();
    loaded_view->show();
    _set_drop_state(STATE_FILLED);

    const scanner::FolderReport& r = *_flow->report();
    folder_name->set_full_text(paths::name(r.root));
    folder_name->setToolTip(paths::to_qstring(r.root));
    folder_name->setAccessibleDescription(paths::to_qstring(r.root));
    change_button->setAccessibleDescription(
        QStringLiteral("Choose a different folder instead of “%1”").arg(paths::name(r.root)));
    const int shown = r.has_subfolders() ? r.total_count() : r.top_level_count();
    folder_count->setText(_count_of(shown, QStringLiteral("photo or video"), QStringLiteral("photos and videos")));

    if (r.has_subfolders()) {
        const int count = int(r.subfolders.size());
        nested_question->setText(
            count == 1 ? QStringLiteral("There is 1 more folder inside this one. What should I do with it?")
                       : QStringLiteral("There are %1 more folders inside this one. What should I do with them?")
                             .arg(count));
        radio_all->setText(count > 1 ? QStringLiteral("This folder and the %1 inside it").arg(count)
                                     : QStringLiteral("This folder and the one inside it"));
        count_this->setText(_count_of(r.top_level_count(), QStringLiteral("photo"), QStringLiteral("photos")));
        count_all->setText(_count_of(r.total_count(), QStringLiteral("photo"), QStringLiteral("photos")));
        radio_this->setAccessibleDescription(count_this->text());
        radio_all->setAccessibleDescription(count_all->text());
        (r.default_include_subfolders() ? radio_all : radio_this)->setChecked(true);
        nested_panel->show();
    } else {
        nested_panel->hide();
        radio_this->setChecked(true);
    }
    _refresh_summary();
    _show_recovery();
    _update_controls();
    if (primary_button->isEnabled())
        primary_button->setFocus(Qt::OtherFocusReason);
    else if (!_worker_running())
        change_button->setFocus(Qt::OtherFocusReason);
}

int MainWindow::_selected_files_count() const
{
    if (!_flow->report())
        return 0;
    if (_flow->report()->has_subfolders() && radio_all->isChecked())
        return _flow->report()->total_count();
    return _flow->report()->top_level_count();
}

void MainWindow::_update_controls()
{
    const bool running = _worker_running();
    primary_button->setEnabled(_flow->report() && _selected_files_count() > 0 && !running && !_recovery_pending());
    primary_button->setText(_button_text());
    _set_choices_enabled(!running && !_flow->closing());
}

void MainWindow::_set_choices_enabled(bool enabled)
{
    // The folder, its nested-folder answer, copy or rename and the naming
    // style were handed to the job when it started; while it runs they could
    // only mislead. A folder may still be dropped: it waits for the job.
    drop_area->setEnabled(enabled);
    destination_box->setEnabled(enabled);
    options_box->setEnabled(enabled);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter on a control that is not a button presses the page's main button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QPushButton* target = stack->currentIndex() == PAGE_DONE ? _done_page_default() : primary_button;
        if (target && target->isVisible() && target->isEnabled()) {
            target->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::_on_choice_changed()
{
    _refresh_summary();
    _update_controls();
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
