// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview_model.h"

#include "camera_texts.h"
#include "cameras.h"
#include "thumbnail_cache.h"
#include "thumbnails.h"

#include <algorithm>

// Serves the rows of a run to a view, with their pictures on demand. rows_of builds the rows and
// an index from picture key to row without touching any model, and set_rows swaps them in on the
// model's thread. data answers from the current row and asks the cache for a picture; when the
// cache later reports one, _arrived finds its row through the same index and has it redrawn. _rows
// starts as an empty set and set_rows needs a non-null pointer, so nothing here checks for null.
PreviewModel::PreviewModel(ThumbnailCache* cache, QObject* parent) : QAbstractListModel(parent), _cache(cache)
{
    connect(_cache, &ThumbnailCache::arrived, this, &PreviewModel::_arrived);
}

std::shared_ptr<PreviewModel::Rows> PreviewModel::rows_of(const std::vector<organizer::Plan>& plans)
{
    auto out = std::make_shared<Rows>();
    for (const organizer::Plan& plan : plans)
        for (const organizer::Item& item : plan)
            out->rows.push_back(Row{item.source, item.new_name, camera_texts::taken(item.taken), item.camera,
                                    int(thumbnails::kind_of(item.source))});
    out->row_of.reserve(qsizetype(out->rows.size()));
    for (std::size_t i = 0; i < out->rows.size(); ++i)
        out->row_of.insert(ThumbnailCache::key_of(out->rows[i].source), int(i));
    return out;
}

void PreviewModel::set_rows(std::shared_ptr<Rows> rows)
{
    // Keys in a hash are distinct, so equal sizes and every new key found among the old ones mean
    // the same set, whatever the order. Files a, b, c coming back as c, a, b are the same; a, b, d
    // reset the model.
    const bool same_files = rows->row_of.size() == _rows->row_of.size()
        && std::all_of(rows->row_of.keyBegin(), rows->row_of.keyEnd(),
                       [&](const QString& key) { return _rows->row_of.contains(key); });
    // A reset has to be announced before the rows are swapped and ended after, so that a view
    // never reads new rows under old indexes.
    if (!same_files)
        beginResetModel();
    _rows = std::move(rows);
    if (!same_files)
        endResetModel();
    else if (!_rows->rows.empty())
        emit dataChanged(index(0), index(int(_rows->rows.size()) - 1));
}

void PreviewModel::set_colours(const QHash<QString, QColor>& colours)
{
    _colours = colours;
    if (!_rows->rows.empty())
        emit dataChanged(index(0), index(int(_rows->rows.size()) - 1), {ColourRole});
}

int PreviewModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the invalid root index has rows under it.
    return parent.isValid() ? 0 : int(_rows->rows.size());
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(_rows->rows.size()))
        return {};
    const Row& row = _rows->rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.new_name;
    case Qt::ToolTipRole:
        return paths::name(row.source);
    case Qt::AccessibleTextRole:
        //: A file of the preview as a screen reader hears it: its new name, when it was
        //: taken and the camera that took it.
        return tr("%1, %2, %3").arg(row.new_name, row.time, row.camera);
    case TimeRole:
        return row.time;
    case CameraRole:
        return row.camera;
    case SourceRole:
        return paths::name(row.source);
    case ColourRole:
        return _colours.value(row.camera, preview_colours::other());
    case KindRole:
        return row.kind;
    case Qt::DecorationRole:
    case PictureStateRole: {
        QImage picture;
        const ThumbnailCache::State state = _cache->picture(row.source, picture);
        if (role == PictureStateRole)
            return int(state);
        // Until the picture is ready the answer is an empty QVariant, not a null image;
        // PictureStateRole tells why there is none.
        return state == ThumbnailCache::State::ready ? QVariant(picture) : QVariant();
    }
    default:
        return {};
    }
}

void PreviewModel::_arrived(const QString& key)
{
    // A picture may arrive for a file that is no longer among the rows, and is then ignored. The
    // row is looked up only now, so a picture asked for before a reordering still updates the
    // right card.
    const auto it = _rows->row_of.constFind(key);
    if (it == _rows->row_of.constEnd())
        return;
    const QModelIndex at = index(it.value());
    emit dataChanged(at, at, {Qt::DecorationRole, PictureStateRole});
}

namespace preview_colours {

const std::vector<QColor>& palette()
{
    // Told apart by people with the common colour-vision deficiencies, and
    // each at least 3:1 against the white of the cells.
    static const std::vector<QColor> marks = {
        QColor(0x00, 0x72, 0xB2), // blue
        QColor(0xC2, 0x4E, 0x00), // vermilion
        QColor(0x00, 0x7A, 0x5A), // bluish green
        QColor(0x8E, 0x44, 0x9E), // purple
        QColor(0x8A, 0x6D, 0x00), // ochre
        QColor(0x2B, 0x3A, 0x8C), // indigo
        QColor(0xB0, 0x3A, 0x6E), // raspberry
        QColor(0x3F, 0x6E, 0x1F), // olive
    };
    return marks;
}

QColor other()
{
    return QColor(0x77, 0x84, 0x93);
}

QHash<QString, QColor> assign(const QStringList& names)
{
    QHash<QString, QColor> out;
    std::size_t next = 0;
    for (const QString& name : names) {
        // The grey entry uses up no mark: "A", "Other files", "B" get blue, grey and vermilion.
        // After the eight marks the count wraps round, so a ninth camera is blue again.
        if (name == cameras::OTHER_FILES)
            out.insert(name, other());
        else
            out.insert(name, palette()[next++ % palette().size()]);
    }
    return out;
}

} // namespace preview_colours
