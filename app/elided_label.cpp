// SPDX-License-Identifier: GPL-3.0-or-later
#include "elided_label.h"

#include <QEvent>

// Keeps the whole text in _full and gives QLabel a cut copy, made anew whenever the text, width,
// font or style changes.
ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Markup in the text shows literally, so the width measured matches what is drawn.
    setTextFormat(Qt::PlainText);
    // The layout gives the width; the text never asks for more.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
}

void ElidedLabel::set_full_text(const QString& text)
{
    _full = text;
    _elide();
}

// Measures _full, not the cut text, so a narrow label still reports the width its whole text
// needs.
QSize ElidedLabel::sizeHint() const
{
    const_cast<ElidedLabel*>(this)->ensurePolished(); // the style sheet's font, before it is measured
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(_full) + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {1, sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    _elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        _elide();
}

void ElidedLabel::_elide()
{
    const QString shown = fontMetrics().elidedText(_full, Qt::ElideMiddle, contentsRect().width());
    // An unchanged cut is not set again, sparing a needless layout update during resizing.
    if (shown != text())
        setText(shown);
}
