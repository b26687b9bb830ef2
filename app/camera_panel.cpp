// SPDX-License-Identifier: GPL-3.0-or-later
#include "camera_panel.h"

#include "camera_texts.h"
#include "ui_bits.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A round mark in the camera's colour, as the preview marks its files.
QPixmap mark_pixmap(const QColor& colour, qreal ratio)
{
    const int side = 12;
    // The ratio scales the pixel count while the painter keeps logical units: at a ratio of 2 the
    // pixmap has 24 by 24 pixels, yet the circle is still drawn within 12 by 12.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    return pixmap;
}

} // namespace

CameraPanel::CameraPanel(const QString& name, QWidget* parent) : QWidget(parent), _name(name)
{
    setObjectName(name + QStringLiteral("Panel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    _toggle = ui_bits::pointing_button(camera_texts::PANEL_CLOSED, name + QStringLiteral("Toggle"), "toggle");
    _toggle->setAccessibleName(tr("Cameras and clocks"));
    connect(_toggle, &QPushButton::clicked, this, [this] { set_open(!is_open()); });
    layout->addWidget(_toggle, 0, Qt::AlignLeft);

    _panel = new QFrame;
    _panel->setObjectName(name + QStringLiteral("List"));
    _panel->setProperty("kind", QStringLiteral("cameras"));
    _grid = new QGridLayout(_panel);
    _grid->setContentsMargins(18, 12, 18, 12);
    _grid->setHorizontalSpacing(10);
    _grid->setVerticalSpacing(4);
    _grid->setColumnStretch(1, 1);
    // An explicit hide keeps the frame closed when the widget around it is shown.
    _panel->hide();
    layout->addWidget(_panel);
    _refresh_toggle();
}

bool CameraPanel::is_open() const
{
    // Asks for the frame's own hidden flag, which is right even before the window is on screen;
    // isVisible() would then report an open list as closed.
    return !_panel->isHidden();
}

void CameraPanel::set_open(bool open)
{
    _panel->setVisible(open);
    _refresh_toggle();
}

void CameraPanel::_refresh_toggle()
{
    const bool open = is_open();
    _toggle->setText(open ? camera_texts::PANEL_OPEN : camera_texts::PANEL_CLOSED);
    _toggle->setAccessibleDescription(open ? tr("Hides the cameras and their clock shifts")
                                           : tr("Shows each camera, its times and a clock shift for it"));
}

void CameraPanel::set_cameras(const std::vector<survey::Camera>& cameras, const QHash<QString, QColor>& colours)
{
    // Rows are kept while the names match in number and order, because a rebuild deletes the line
    // edits, and with them the focus and cursor of one being typed in.
    bool same = cameras.size() == _rows.size();
    for (std::size_t i = 0; same && i < cameras.size(); ++i)
        same = cameras[i].name == _rows[i].camera;
    if (!same)
        _rebuild(cameras);
    const qreal ratio = devicePixelRatioF();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const survey::Camera& camera = cameras[i];
        Row& row = _rows[i];
        row.mark->setPixmap(mark_pixmap(colours.value(camera.name, Qt::gray), ratio));
        //: A camera's line in the cameras panel: %1 how many files it took ("3,412 files"),
        //: %2 the span of their times ("14 Jul 2023, 15:30 – 21:04").
        row.details->setText(tr("%1 · %2").arg(camera_texts::files(camera.files),
                                               camera_texts::time_span(camera.first, camera.last)));
        row.details->setAccessibleName(row.details->text());
    }
}

void CameraPanel::clear()
{
    _remove_rows();
    // Deleting the line edits sends no textChanged, so the loss of the shifts is announced here.
    // Both _rows and _last are empty by then, and a listener that calls shifts() gets the new
    // state.
    if (!_last.isEmpty()) {
        _last.clear();
        emit shifts_changed();
    }
}

void CameraPanel::_remove_rows()
{
    // Deleting a widget also takes it out of the grid, which frees its cells for the next rows.
    // The pointers in _rows dangle until the clear below.
    for (Row& row : _rows)
        for (QWidget* w : {static_cast<QWidget*>(row.mark), static_cast<QWidget*>(row.title),
                           static_cast<QWidget*>(row.details), static_cast<QWidget*>(row.entry),
                           static_cast<QWidget*>(row.problem)})
            delete w;
    _rows.clear();
}

void CameraPanel::_rebuild(const std::vector<survey::Camera>& cameras)
{
    // Taken before the rows go, as the typed text lives only in the line edits. It comes back by
    // camera name, so a camera that changes place keeps its entry.
    const QHash<QString, QString> typed = entries();
    _remove_rows();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const QString n = QString::number(i);
        Row row;
        row.camera = cameras[i].name;
        row.mark = new QLabel;
        row.mark->setObjectName(_name + QStringLiteral("Mark") + n);
        row.title = ui_bits::named_label(row.camera, _name + QStringLiteral("Name") + n);
        row.title->setProperty("part", QStringLiteral("name"));
        // A label guesses by default whether its text is rich; a camera name must appear as
        // written, even with tags in it.
        row.title->setTextFormat(Qt::PlainText);
        row.details = ui_bits::named_label(QString(), _name + QStringLiteral("Span") + n);
        row.details->setProperty("part", QStringLiteral("span"));
        row.entry = new QLineEdit;
        row.entry->setObjectName(_name + QStringLiteral("Shift") + n);
        row.entry->setPlaceholderText(QStringLiteral("+0:00"));
        row.entry->setFixedWidth(110);
        row.entry->setAccessibleName(camera_texts::shift_entry_name(row.camera));
        row.entry->setAccessibleDescription(camera_texts::SHIFT_FORM);
        row.entry->setToolTip(camera_texts::SHIFT_FORM);
        row.problem = ui_bits::named_label(QString(), _name + QStringLiteral("Problem") + n);
        row.problem->setProperty("part", QStringLiteral("problem"));
        row.problem->setWordWrap(true);
        row.problem->hide();
        // Three grid rows per camera: title, details, problem. The third camera (i = 2) takes rows
        // 6 to 8, its entry spanning 6 and 7.
        const int r = int(i) * 3;
        _grid->addWidget(row.mark, r, 0, Qt::AlignVCenter);
        _grid->addWidget(row.title, r, 1);
        _grid->addWidget(row.entry, r, 2, 2, 1, Qt::AlignVCenter);
        _grid->addWidget(row.details, r + 1, 1);
        _grid->addWidget(row.problem, r + 2, 1, 1, 2);
        row.title->setBuddy(row.entry);
        if (typed.contains(row.camera))
            row.entry->setText(typed.value(row.camera));
        // The handler captures an index, not a reference, since push_back may move the rows. It is
        // connected after the text is restored because _entry_edited needs the row in _rows; the
        // call after push_back makes that first check.
        const std::size_t at = _rows.size();
        connect(row.entry, &QLineEdit::textChanged, this, [this, at] { _entry_edited(at); });
        _rows.push_back(row);
        _entry_edited(at);
    }
}

void CameraPanel::_entry_edited(std::size_t at)
{
    Row& row = _rows[at];
    const QString text = row.entry->text();
    // Blank text is not marked as invalid, nor is text that parses to zero.
    const bool invalid = !text.trimmed().isEmpty() && !clock_shift::parse(text);
    row.problem->setText(invalid ? camera_texts::shift_invalid(text) : QString());
    row.problem->setVisible(invalid);
    row.entry->setProperty("invalid", invalid);
    // A style sheet rule that depends on a property is not applied again when the property
    // changes; polishing anew does that.
    row.entry->style()->unpolish(row.entry);
    row.entry->style()->polish(row.entry);
    row.entry->setAccessibleDescription(invalid ? row.problem->text() : camera_texts::SHIFT_FORM);
    const clock_shift::Shifts now = shifts();
    // Only a change in the shifts that count is announced, not each keystroke. _last is set before
    // the signal, so a listener that comes back into the panel compares against the new value.
    if (now != _last) {
        _last = now;
        emit shifts_changed();
    }
}

clock_shift::Shifts CameraPanel::shifts() const
{
    clock_shift::Shifts out;
    for (const Row& row : _rows)
        if (const std::optional<std::int64_t> s = clock_shift::parse(row.entry->text()); s && *s != 0)
            out.insert(row.camera, *s);
    return out;
}

QHash<QString, QString> CameraPanel::entries() const
{
    QHash<QString, QString> out;
    for (const Row& row : _rows)
        if (!row.entry->text().isEmpty())
            out.insert(row.camera, row.entry->text());
    return out;
}

void CameraPanel::set_entries(const QHash<QString, QString>& typed)
{
    for (Row& row : _rows) {
        // A camera missing from typed gets an empty text, which clears its entry; names without a
        // row are dropped, so the rows have to exist before this call.
        const QString text = typed.value(row.camera);
        if (row.entry->text() != text)
            row.entry->setText(text); // each change is checked as if typed
    }
}
