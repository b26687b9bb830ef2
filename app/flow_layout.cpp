// SPDX-License-Identifier: GPL-3.0-or-later
#include "flow_layout.h"

#include <QWidget>
#include <algorithm>

// Wraps items into centred lines, like words in a paragraph. The layout owns the items in
// `_items`, and one routine, `_arrange`, does the line breaking both for Qt's question how high a
// given width needs to be and for the real placement, so the two cannot disagree. Items that
// report themselves empty, such as hidden widgets, take no room in any of the sizes.
FlowLayout::FlowLayout(int spacing, QWidget* parent) : QLayout(parent)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // `takeAt` gives nullptr once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    _items.append(item);
}

int FlowLayout::count() const
{
    return int(_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // `value` yields nullptr for an index out of range, which Qt relies on when it walks a
    // layout's items.
    return _items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    return index >= 0 && index < _items.size() ? _items.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of the rectangle is never read, so 0 will do.
    return _arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        width += (width ? spacing() : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : _items)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    _arrange(rect, true);
}

int FlowLayout::_arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // Lines of items at their size hints, as many on a line as fit.
    QList<QList<QLayoutItem*>> lines(1);
    int used = 0;
    for (QLayoutItem* item : _items) {
        if (item->isEmpty())
            continue;
        const int width = item->sizeHint().width();
        // The first item of a line is taken however wide it is, so no line stays empty before an
        // overwide item. With spacing 8 and width 200, three items of 90 break after the second:
        // 188 fits, 286 does not.
        if (!lines.last().isEmpty() && used + spacing() + width > area.width()) {
            lines.append(QList<QLayoutItem*>());
            used = 0;
        }
        used += (lines.last().isEmpty() ? 0 : spacing()) + width;
        lines.last().append(item);
    }
    int y = area.top();
    for (const QList<QLayoutItem*>& line : lines) {
        if (line.isEmpty())
            continue;
        // Starting one spacing below zero cancels the one added before the first item: two items
        // of 90 give -8 + 98 + 98 = 188.
        int width = -spacing();
        int height = 0;
        for (const QLayoutItem* item : line) {
            width += spacing() + item->sizeHint().width();
            height = std::max(height, item->sizeHint().height());
        }
        // A line wider than the area starts at its left edge instead of left of it.
        int x = area.left() + std::max(0, (area.width() - width) / 2);
        for (QLayoutItem* item : line) {
            const QSize hint = item->sizeHint();
            if (apply)
                item->setGeometry(QRect(QPoint(x, y), QSize(std::min(hint.width(), area.width()), height)));
            x += hint.width() + spacing();
        }
        y += height + spacing();
    }
    const QMargins m = contentsMargins();
    // Takes off the spacing added after the last line; with no visible items there is none, and
    // only the margins count.
    return y - area.top() - (y > area.top() ? spacing() : 0) + m.top() + m.bottom();
}
