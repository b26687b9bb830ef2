// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_bits.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace ui_bits {

QString fitted_name(const QString& name, const QWidget* label, int max_width)
{
    const_cast<QWidget*>(label)->ensurePolished(); // the style sheet sets the font
    return label->fontMetrics().elidedText(name, Qt::ElideMiddle, max_width);
}

QString plain(const QString& rich_text)
{
    QString text = rich_text;
    return text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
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
    return button;
}

} // namespace ui_bits
