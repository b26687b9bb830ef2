// SPDX-License-Identifier: GPL-3.0-or-later
#include "thumbnail_cache.h"

#include "thumbnails.h"

#include <QRunnable>
#include <QThread>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

// Hands out small pictures by path without making the caller wait. A request is first checked
// against what is known: a stored picture, a known lack of one, or a read under way; otherwise it
// is queued and a Reader is started on the pool. The result returns through the event loop of the
// cache's thread, which stores it and emits arrived. The mutex guards just the queue, so the
// stored pictures and key sets must be touched on the cache's thread alone.
struct detail::ThumbnailQueue {
    std::mutex mutex;
    std::deque<std::pair<QString, Path>> requests; // newest at the back
    bool closed = false;
};

namespace {

// One request's worth of work: the newest request waiting, which need not be
// the one that started it.
class Reader : public QRunnable {
public:
    using Deliver = std::function<void(const QString&, const QImage&)>;
    Reader(std::shared_ptr<detail::ThumbnailQueue> queue, QSize bound, Deliver deliver)
        : _queue(std::move(queue)), _bound(bound), _deliver(std::move(deliver))
    {
    }
    void run() override
    {
        std::pair<QString, Path> request;
        {
            const std::lock_guard lock(_queue->mutex);
            // Empty when requests were dropped: 600 asked before a reader takes any leave 512
            // waiting, so 88 of the 600 readers end here.
            if (_queue->closed || _queue->requests.empty())
                return;
            request = std::move(_queue->requests.back());
            _queue->requests.pop_back();
        }
        // Reads outside the lock, so a slow file holds up neither the other readers nor picture().
        _deliver(request.first, thumbnails::read(request.second, _bound));
    }

private:
    std::shared_ptr<detail::ThumbnailQueue> _queue;
    const QSize _bound;
    const Deliver _deliver;
};

} // namespace

ThumbnailCache::ThumbnailCache(QSize bound, QObject* parent)
    : QObject(parent), _bound(bound), _queue(std::make_shared<detail::ThumbnailQueue>())
{
    _pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    // Below the window's thread, so that reading never starves what it draws.
    _pool.setThreadPriority(QThread::LowPriority);
    // In KiB like the costs given on insert: 96 MiB makes 98304.
    _pictures.setMaxCost(int(BUDGET >> 10));
}

ThumbnailCache::~ThumbnailCache()
{
    {
        const std::lock_guard lock(_queue->mutex);
        _queue->closed = true;
        _queue->requests.clear();
    }
    // Discards readers not yet started; those running must end before the members go, since their
    // callback uses `this`.
    _pool.clear();
    _pool.waitForDone();
}

void ThumbnailCache::clear()
{
    _pictures.clear();
    _without.clear();
}

QString ThumbnailCache::key_of(const Path& path)
{
    return paths::exact_text(path.native());
}

ThumbnailCache::State ThumbnailCache::picture(const Path& path, QImage& out)
{
    const QString key = key_of(path);
    if (const QImage* found = _pictures.object(key)) {
        out = *found;
        return State::ready;
    }
    if (_without.contains(key))
        return State::none;
    if (thumbnails::kind_of(path) == thumbnails::Kind::video) {
        _without.insert(key); // no picture of a movie is read
        return State::none;
    }
    if (_waiting.contains(key))
        return State::reading;
    _waiting.insert(key);
    {
        const std::lock_guard lock(_queue->mutex);
        _queue->requests.emplace_back(key, path);
        while (_queue->requests.size() > std::size_t(MOST_WAITING)) {
            // Without this, picture() would keep answering reading for the dropped key and never
            // queue it again.
            _waiting.remove(_queue->requests.front().first);
            _queue->requests.pop_front();
        }
    }
    _pool.start(new Reader(_queue, _bound, [this](const QString& k, const QImage& image) {
        // Queued to the window's thread; dropped there if the cache is gone.
        QMetaObject::invokeMethod(this, [this, k, image] { _arrived(k, image); }, Qt::QueuedConnection);
    }));
    return State::reading;
}

void ThumbnailCache::_arrived(const QString& key, const QImage& image)
{
    _waiting.remove(key);
    // A failed read is remembered too, so the file is not opened again until clear().
    if (image.isNull())
        _without.insert(key);
    else
        _pictures.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() >> 10));
    emit arrived(key);
}
