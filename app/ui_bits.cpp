// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_bits.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocumentFragment>

namespace ui_bits {

QString fitted_name(const QString& name, const QWidget* label, int max_width)
{
    const_cast<QWidget*>(label)->ensurePolished(); // the style sheet sets the font
    return label->fontMetrics().elidedText(name, Qt::ElideMiddle, max_width);
}

QString plain(const QString& rich_text)
{
    // Qt's own reading of the markup: entities decoded, and a line break
    // read as a space rather than gluing two sentences together.
    return QTextDocumentFragment::fromHtml(rich_text).toPlainText().simplified();
}

QLabel* named_label(const QString& text, const QString& object_name, const char* kind)
{
    auto* label = new QLabel(text);
    label->setObjectName(object_name);
    if (kind)
        label->setProperty("kind", QString::fromLatin1(kind));
    return label;
}

QPushButton* pointing_button(const QString& text, const QString& object_name, const char* kind)
{
    auto* button = new QPushButton(text);
    button->setObjectName(object_name);
    if (kind)
        button->setProperty("kind", QString::fromLatin1(kind));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(true); // Enter presses the button that has the focus
    // Reached by Tab, not taken by a click: a click leaves no focus mark.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

namespace {

// Makes the page as tall as its layout now asks, until it stays as it is: a
// scroll bar that appears narrows the page, and its wrapped lines take more height.
void settle_page(QScrollArea* area)
{
    for (int pass = 0; pass < 3 && area->widget(); ++pass) {
        const QSize before = area->widget()->size();
        if (QLayout* layout = area->widget()->layout())
            layout->activate();
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(area, &relayout);
        if (area->widget()->size() == before)
            break;
    }
}

// Keeps a widget just opened in view while its page settles: some of the
// page's new height only comes with events still on their way (a scroll bar
// that appears, lines that wrap anew). Lets go once the user scrolls.
class ViewKeeper : public QObject {
    Q_OBJECT

public:
    explicit ViewKeeper(QScrollArea* area) : QObject(area), _area(area)
    {
        connect(area->verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { _target = nullptr; });
    }

    void keep(QWidget* target)
    {
        _target = target;
        if (_page != _area->widget()) {
            if (_page)
                _page->removeEventFilter(this);
            _page = _area->widget();
            if (_page)
                _page->installEventFilter(this);
        }
        _show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // After the resize, once the area has placed the page and set its range.
        if (watched == _page && event->type() == QEvent::Resize && _target)
            QMetaObject::invokeMethod(this, [this] { _show(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void _show()
    {
        if (_target && _target->isVisible() && _area->widget())
            _area->ensureWidgetVisible(_target);
    }

    QScrollArea* _area;
    QPointer<QWidget> _page;
    QPointer<QWidget> _target;
};

} // namespace

void bring_into_view(QWidget* widget)
{
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            settle_page(area);
            auto* keeper = area->findChild<ViewKeeper*>(QString(), Qt::FindDirectChildrenOnly);
            if (!keeper)
                keeper = new ViewKeeper(area);
            keeper->keep(widget);
            return;
        }
    }
}

QString last_words_together(const QString& text)
{
    QString out = text;
    const qsizetype space = out.lastIndexOf(QLatin1Char(' '));
    if (space > 0)
        out[space] = QChar(0x00A0);
    return out;
}

} // namespace ui_bits

#include "ui_bits.moc"
