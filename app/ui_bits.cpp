// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_bits.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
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

void bring_into_view(QWidget* widget)
{
    for (QWidget* up = widget ? widget->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            // A widget just shown has its place once the page's layout has run
            // and the area has given the page its new height. A scroll bar that
            // appears narrows the page, and its wrapped lines take more height:
            // again, until the page stays as it is.
            for (int pass = 0; pass < 3 && area->widget(); ++pass) {
                const QSize before = area->widget()->size();
                if (QLayout* layout = area->widget()->layout())
                    layout->activate();
                QEvent relayout(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(area, &relayout);
                if (area->widget()->size() == before)
                    break;
            }
            area->ensureWidgetVisible(widget);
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
