// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_delegate.h"

#include "preview_model.h"
#include "style.h"
#include "thumbnail_cache.h"
#include "thumbnails.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Draws one photo or video as a card: a colour strip, a thumbnail or kind icon, then lines for
// name, time and camera. All content comes from the index's roles at paint time; the delegate
// itself keeps only the card width and a cache of rendered icons. sizeHint and paint must agree on
// the card's size, so a width change is announced to the view, which then asks for sizes again.
constexpr int MARK = 5;   // the camera's colour along the top
constexpr int PAD = 8;

// A kind without a case of its own gets the photo icon.
QString icon_file(int kind)
{
    switch (thumbnails::Kind(kind)) {
    case thumbnails::Kind::video: return QStringLiteral(":/sorvane/video.svg");
    case thumbnails::Kind::raw: return QStringLiteral(":/sorvane/raw.svg");
    default: return QStringLiteral(":/sorvane/photo.svg");
    }
}

} // namespace

PreviewDelegate::PreviewDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize PreviewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(_width, CARD_HEIGHT);
}

void PreviewDelegate::set_card_width(int width)
{
    // The cast makes both arguments int, as std::max needs one common type.
    width = std::max(width, int(CARD_WIDTH));
    if (width == _width)
        return;
    // Stored before the signal, because a slot may call sizeHint while it is being emitted.
    _width = width;
    emit sizeHintChanged(QModelIndex()); // the view lays its cards out again
}

// Renders each icon once per kind and pixel ratio. The reference points into the cache, so paint
// uses it straight away.
const QPixmap& PreviewDelegate::_icon(int kind, qreal ratio) const
{
    // The kind fills the high half and the ratio in hundredths the low half: kind 1 at ratio 1.5
    // gives (1 << 32) | 150.
    const quint64 key = (quint64(kind) << 32) | quint64(ratio * 100);
    auto it = _icons.find(key);
    if (it == _icons.end()) {
        const QSize size(48, 48);
        QPixmap pixmap(size * ratio);
        // Must precede the painter: at ratio 1.5 the pixmap is 72 pixels wide, yet drawing still
        // uses 48 logical units.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(icon_file(kind)).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        it = _icons.insert(key, pixmap);
    }
    return it.value();
}

void PreviewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The inset leaves 6 pixels between touching cards and room for the focus pen, which reaches 1
    // pixel outside the outline.
    const QRectF card = QRectF(option.rect).adjusted(3, 3, -3, -3);
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;

    QPainterPath outline;
    outline.addRoundedRect(card, 6, 6);
    painter->fillPath(outline, QColor(selected ? style::ACCENT_WASH : style::SURFACE));
    // The camera's mark along the top edge, inside the rounded corners.
    painter->save();
    painter->setClipPath(outline);
    painter->fillRect(QRectF(card.left(), card.top(), card.width(), MARK),
                      index.data(PreviewModel::ColourRole).value<QColor>());
    // Drops the clip, which would otherwise cut off the outer half of the border.
    painter->restore();
    painter->setPen(QPen(QColor(focused ? style::ACCENT : style::LINE), focused ? 2.0 : 1.0));
    painter->drawPath(outline);

    const QRect picture_box(int(card.left() + (card.width() - PICTURE_WIDTH) / 2), int(card.top()) + MARK + PAD,
                            PICTURE_WIDTH, PICTURE_HEIGHT);
    const int state = index.data(PreviewModel::PictureStateRole).toInt();
    if (state == int(ThumbnailCache::State::ready)) {
        const QImage image = index.data(Qt::DecorationRole).value<QImage>();
        // Fits the whole image into the box; a smaller one is enlarged.
        const QSize shown = image.size().scaled(picture_box.size(), Qt::KeepAspectRatio);
        const QRect target(picture_box.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, image);
    } else {
        painter->fillRect(picture_box, QColor(style::SURFACE_2));
        // Any state other than ready and none leaves the box plain.
        if (state == int(ThumbnailCache::State::none)) {
            const QPixmap& icon = _icon(index.data(PreviewModel::KindRole).toInt(), painter->device()->devicePixelRatioF());
            // Logical size, not pixels; otherwise the icon would sit off centre on a scaled
            // screen.
            const QSize s = icon.deviceIndependentSize().toSize();
            painter->drawPixmap(picture_box.center() - QPoint(s.width() / 2, s.height() / 2), icon);
        }
    }

    QFont font = option.font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const int line = metrics.height() + 1;
    const int text_width = int(card.width()) - 2 * PAD;
    // QRect::bottom() is the last row inside the box, so 5 rows stay clear.
    int y = picture_box.bottom() + 6;
    QFont bold = font;
    bold.setWeight(QFont::DemiBold);
    painter->setFont(bold);
    painter->setPen(QColor(style::INK));
    const QRect name_rect(int(card.left()) + PAD, y, text_width, line);
    // Measured in the bold font it is drawn with; eliding in the middle keeps the file extension
    // visible.
    painter->drawText(name_rect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(bold).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, text_width));
    y += line;
    painter->setFont(font);
    painter->setPen(QColor(style::MUTED));
    painter->drawText(QRect(int(card.left()) + PAD, y, text_width, line), Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(PreviewModel::TimeRole).toString(), Qt::ElideRight, text_width));
    y += line;
    const QColor colour = index.data(PreviewModel::ColourRole).value<QColor>();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    // Centres the 8-pixel dot on the text line: a line of 16 puts it 4 below y. The text starts 12
    // further right, leaving a gap of 4.
    painter->drawEllipse(QRectF(card.left() + PAD, y + (line - 8) / 2.0, 8, 8));
    painter->setPen(QColor(style::INK_SOFT));
    painter->drawText(QRect(int(card.left()) + PAD + 12, y, text_width - 12, line), Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(index.data(PreviewModel::CameraRole).toString(), Qt::ElideRight,
                                         text_width - 12));
    painter->restore();
}
