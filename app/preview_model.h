// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file of a run in the order the run will give it: its new name, its
// (shifted) time, its camera and that camera's colour, and its small picture,
// asked for only when a view looks at the row.

#include "organizer.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <memory>
#include <vector>

class ThumbnailCache;

class PreviewModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        TimeRole = Qt::UserRole + 1, // text
        CameraRole,                  // text
        ColourRole,                  // QColor of the camera's mark
        PictureStateRole,            // int: ThumbnailCache::State
        KindRole,                    // int: thumbnails::Kind
        SourceRole,                  // the file's present name
    };

    // `cache` gives the pictures (DecorationRole, a QImage); it must outlive the model.
    explicit PreviewModel(ThumbnailCache* cache, QObject* parent = nullptr);

    struct Row {
        Path source;
        QString new_name;
        QString time;
        QString camera;
        int kind = 0;
    };
    struct Rows {
        std::vector<Row> rows;
        QHash<QString, int> row_of; // picture key → row
    };
    // The rows of a run's plans, in run order: any thread, so that a large
    // folder's rows are made away from the window's.
    static std::shared_ptr<Rows> rows_of(const std::vector<organizer::Plan>& plans);
    // The same files again (a clock shift changed) keep the rows and what a
    // view shows of them; other files start the view afresh.
    void set_rows(std::shared_ptr<Rows> rows);
    void set_plans(const std::vector<organizer::Plan>& plans) { set_rows(rows_of(plans)); }
    // Each camera's mark; a camera without one is marked grey.
    void set_colours(const QHash<QString, QColor>& colours);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void _arrived(const QString& key);

    ThumbnailCache* const _cache;
    std::shared_ptr<Rows> _rows = std::make_shared<Rows>();
    QHash<QString, QColor> _colours;
};

namespace preview_colours {
// A mark for each camera in `names` (most files first), distinct and 3:1
// against white; "Other files" is grey.
QHash<QString, QColor> assign(const QStringList& names);
// The marks, in the order they are given out.
const std::vector<QColor>& palette();
QColor other();
} // namespace preview_colours
