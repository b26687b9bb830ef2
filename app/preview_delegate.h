// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One file of the preview as a card: its camera's colour along the top, its
// picture (or a plain icon for a movie, a raw file or a photo without one),
// its new name, its time and its camera.

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class PreviewDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Logical pixels: the card (at its narrowest) and the picture inside it.
    static constexpr int CARD_WIDTH = 160;
    static constexpr int CARD_HEIGHT = 168;
    static constexpr int PICTURE_WIDTH = 128;
    static constexpr int PICTURE_HEIGHT = 96;

    explicit PreviewDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Cards as wide as `width` (at least CARD_WIDTH), so that a row of them fills the view.
    void set_card_width(int width);

private:
    const QPixmap& _icon(int kind, qreal ratio) const;
    mutable QHash<quint64, QPixmap> _icons; // by kind and scale
    int _width = CARD_WIDTH;
};
