// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_dialog.h"

#include "camera_panel.h"
#include "camera_texts.h"
#include "config.h"
#include "preview_delegate.h"
#include "preview_model.h"
#include "thumbnail_cache.h"
#include "ui_bits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QEvent>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// Shows a surveyed run as a list of cards and ends with accept to go ahead or reject to go back.
// show_survey keeps the survey and style, fills the camera panel and calls _refresh, which plans
// on a one-thread pool and hands the finished rows back to the window's thread through a queued
// call. A shift changed in the panel takes the same path and is also reported outward. The counter
// _asked joins the two halves: only the window's thread touches it, and rows whose number is no
// longer the newest are dropped.
PreviewDialog::PreviewDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("previewDialog"));
    //: The preview's window title; %1 is the program's name.
    setWindowTitle(tr("%1 — the order before it is made").arg(config::APP_NAME));
    // Pictures are kept at the screen's own resolution.
    const qreal ratio = parent ? parent->devicePixelRatioF() : devicePixelRatioF();
    // With one thread the plans run one after another in the order asked, so quick typing never
    // has several plans of a large folder running at once.
    _planner.setMaxThreadCount(1);
    // The cache comes first because the model connects to it in its constructor. At a ratio of 1.5
    // the 128 by 96 picture is kept as 192 by 144 pixels.
    _cache = new ThumbnailCache(QSize(PreviewDelegate::PICTURE_WIDTH, PreviewDelegate::PICTURE_HEIGHT) * ratio, this);
    _model = new PreviewModel(_cache, this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(10);
    _heading = ui_bits::named_label(QString(), QStringLiteral("previewHeading"));
    layout->addWidget(_heading);
    _cameras = new CameraPanel(QStringLiteral("previewCameras"));
    _cameras->hide();
    layout->addWidget(_cameras);

    _view = new QListView;
    _view->setObjectName(QStringLiteral("previewList"));
    _view->setAccessibleName(tr("The files in their new order"));
    _view->setViewMode(QListView::IconMode);
    _view->setMovement(QListView::Static);
    _view->setResizeMode(QListView::Adjust);
    _view->setUniformItemSizes(true); // 10,000 cards are laid out without asking each
    _view->setLayoutMode(QListView::Batched);
    _view->setBatchSize(2000);
    _view->setSpacing(2);
    _view->setWrapping(true);
    _view->setSelectionMode(QAbstractItemView::SingleSelection);
    _view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _delegate = new PreviewDelegate(_view);
    _view->setItemDelegate(_delegate);
    // The viewport is watched rather than the list, since a scroll bar coming or going changes the
    // width the cards share without resizing the list itself.
    _view->viewport()->installEventFilter(this);
    _view->setModel(_model);
    layout->addWidget(_view, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    _back = ui_bits::pointing_button(tr("Back", "button: close the preview"), QStringLiteral("previewBack"), "ghost");
    _back->setAccessibleName(_back->text());
    _back->setAccessibleDescription(tr("Closes the preview; nothing is changed"));
    _start = ui_bits::pointing_button(QString(), QStringLiteral("previewStart"));
    buttons->addWidget(_back);
    buttons->addStretch();
    buttons->addWidget(_start);
    layout->addLayout(buttons);
    connect(_back, &QPushButton::clicked, this, &QDialog::reject);
    connect(_start, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cameras, &CameraPanel::shifts_changed, this, [this] {
        _refresh();
        emit entries_changed(_cameras->entries());
    });

    // The window's own size where the screen has room, else what it offers.
    QSize size = parent ? parent->size() : QSize(760, 660);
    if (const QScreen* s = parent ? parent->screen() : screen())
        size = size.boundedTo(s->availableGeometry().size() - QSize(16, 48));
    resize(size);
    set_action(tr("Put in order"));
}

PreviewDialog::~PreviewDialog()
{
    // Plans still queued are dropped; the one already running cannot be, so it is waited for, as
    // its job uses `this`. Rows it has posted but not delivered go with the dialog's pending
    // events.
    _planner.clear();
    _planner.waitForDone();
    // The view lets go of the model before the pictures' readers stop.
    _view->setModel(nullptr);
}

bool PreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only looks on: the event still reaches the list, which by then has the new card
    // width.
    if (watched == _view->viewport() && event->type() == QEvent::Resize)
        _fit_cards();
    return QDialog::eventFilter(watched, event);
}

// As many cards to a row as fit, each widened to share what is left over.
void PreviewDialog::_fit_cards()
{
    const int gap = 2 * _view->spacing();
    const int room = _view->viewport()->width() - gap;
    // With a spacing of 2 the gap is 4. A viewport 700 wide leaves 696 of room, which holds 696 /
    // 164 = 4 columns, and each card becomes 696 / 4 - 4 = 170 wide. The max keeps one column, and
    // no division by zero, when the room is narrower than a card.
    const int columns = std::max(1, room / (PreviewDelegate::CARD_WIDTH + gap));
    _delegate->set_card_width(room / columns - gap);
}

void PreviewDialog::set_action(const QString& text)
{
    _start->setText(text);
    _start->setAccessibleName(text);
}

void PreviewDialog::show_survey(std::shared_ptr<const survey::Result> result, const QString& style,
                                const QHash<QString, QString>& entries)
{
    // Pointers are compared, not contents, so the same survey shown again in another style keeps
    // its pictures. This has to come before the move below, which empties `result`.
    if (result != _result)
        _cache->clear(); // another survey: the files may have changed meanwhile
    _result = std::move(result);
    _style = style;
    const std::vector<survey::Camera> cameras = survey::cameras(*_result);
    QStringList names;
    for (const survey::Camera& camera : cameras)
        names << camera.name;
    const QHash<QString, QColor> colours = preview_colours::assign(names);
    _model->set_colours(colours);
    _cameras->setVisible(survey::named_cameras(cameras) > 1);
    _cameras->set_cameras(cameras, colours);
    const QSignalBlocker quiet(_cameras); // the entries are the window's: nothing to send back
    _cameras->set_entries(entries);
    _heading->setText(camera_texts::preview_heading(_result->files(), int(_result->folders.size())));
    // Called directly, because the signal that otherwise leads here is blocked above.
    _refresh();
}

void PreviewDialog::_refresh()
{
    if (!_result)
        return;
    // Read here and not in the job, since widgets may only be used on the window's thread.
    const clock_shift::Shifts now = shifts();
    const quint64 asked = ++_asked;
    // The job holds its own copies of the survey pointer, style and shifts, so show_survey may
    // replace the members while it runs.
    _planner.start([this, asked, result = _result, style = _style, now] {
        std::shared_ptr<PreviewModel::Rows> rows = PreviewModel::rows_of(survey::plans(*result, style, now));
        // The destructor waits for this job, so `this` is still there.
        QMetaObject::invokeMethod(
            this,
            [this, asked, rows] {
                // If orders 4 and 5 are asked in quick succession, the rows of 4 find _asked at 5
                // and are dropped; order_shown is then emitted for 5 alone.
                if (asked != _asked)
                    return; // a newer shift was typed meanwhile
                _model->set_rows(rows);
                emit order_shown();
            },
            Qt::QueuedConnection);
    });
    const std::vector<survey::Camera> cameras = survey::cameras(*_result, now);
    // The colours are assigned from the unshifted cameras, just as show_survey does for the model,
    // so the panel and the cards agree whatever the shifts are.
    QStringList names;
    for (const survey::Camera& camera : survey::cameras(*_result))
        names << camera.name;
    _cameras->set_cameras(cameras, preview_colours::assign(names));
}

clock_shift::Shifts PreviewDialog::shifts() const
{
    return _cameras->shifts();
}

QHash<QString, QString> PreviewDialog::entries() const
{
    return _cameras->entries();
}
