// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preview's small pictures: read on threads of their own, newest request
// first (what the view shows now), kept within a memory budget, and handed
// to the window's thread as they arrive. Asking never waits.

#include "paths.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <memory>

namespace detail {
struct ThumbnailQueue; // the requests the reading threads take
}

class ThumbnailCache : public QObject {
    Q_OBJECT
public:
    enum class State { reading, ready, none };

    // Pictures are scaled to fit `bound` (device pixels).
    explicit ThumbnailCache(QSize bound, QObject* parent = nullptr);
    // Drops what waits and waits for the pictures being read (one per thread).
    ~ThumbnailCache() override;

    // The file's picture when it is here; otherwise asks for it (once) and
    // says it is being read, or that the file has none.
    State picture(const Path& path, QImage& out);
    // Forgets every picture: the files may have changed since (a run renamed them).
    void clear();
    // Requests waiting for a thread; the oldest are dropped beyond this, and
    // asked for again when they are looked at again.
    static constexpr int MOST_WAITING = 512;
    // Bytes of pictures kept.
    static constexpr qint64 BUDGET = qint64(96) << 20;

signals:
    // The picture of `path` has been read (or found missing): look again.
    void arrived(const QString& key);

public:
    static QString key_of(const Path& path);

private:
    void _arrived(const QString& key, const QImage& image);

    const QSize _bound;
    std::shared_ptr<detail::ThumbnailQueue> _queue;
    QThreadPool _pool;
    QCache<QString, QImage> _pictures; // cost in KiB
    QSet<QString> _without;
    QSet<QString> _waiting;
};
