// SPDX-License-Identifier: GPL-3.0-or-later
#include "open_ahead.h"

#include "capture_reader.h"
#include "disk_hints.h"
#include "file_head.h"

#include <algorithm>

namespace capture_reader {

// Two windows at most are open at once: the next one is opened as soon as
// the last is being read (waiting until half of it was read left the readers
// idle while the next came from the disk), by the reader that found it so
// and by every reader that finds nothing opened to take; one thread alone
// opening every file was slower than the reading itself when the inodes
// were cached. The positions are atomics, not a lock: a lock taken for every
// file to open and every file to take cost more than the opening.

OpenAhead::OpenAhead(const std::vector<Path>& files, bool prefetch) : m_files(files), m_prefetch(prefetch)
{
    const std::vector<std::size_t> order = disk_hints::inode_order(files);
    m_entries.resize(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        m_entries[k].index = order[k];
}

OpenAhead::~OpenAhead()
{
    // Every reader has returned: whatever was claimed has been opened.
    for (std::size_t k = m_handed.load(); k < m_claimed.load(); ++k)
        file_head::close_file(m_entries[k].fd);
}

bool OpenAhead::next(Taken& taken)
{
    for (;;) {
        std::size_t handed = m_handed.load(std::memory_order_relaxed);
        const std::size_t published = m_published.load(std::memory_order_acquire);
        if (handed < published) {
            if (!m_handed.compare_exchange_weak(handed, handed + 1, std::memory_order_relaxed))
                continue;
            taken = {m_entries[handed].index, m_entries[handed].fd};
            if (start_window())
                while (open_one()) {
                }
            return true;
        }
        if (published == m_entries.size())
            return false;
        if (!start_window() && !open_one())
            wait_for_more(published);
    }
}

// Opens the next window to openers, when the last one is published, files
// are left and no more than one window is ready to take. Never blocks.
bool OpenAhead::start_window()
{
    // Taken before the published count, so never more than it.
    const std::size_t handed = m_handed.load(std::memory_order_relaxed);
    const std::size_t published = m_published.load(std::memory_order_acquire);
    std::size_t end = m_window_end.load(std::memory_order_acquire);
    // end == published: no window is being opened, so none can be published meanwhile.
    if (end != published || published == m_entries.size() || published - handed > WINDOW)
        return false;
    return m_window_end.compare_exchange_strong(end, std::min(published + WINDOW, m_entries.size()),
                                                std::memory_order_acq_rel);
}

// Opens one file of the window being opened; the opener of its last file
// publishes it. False when none is left to open. Allocates nothing: a
// reading thread has no one to hand an error to.
bool OpenAhead::open_one()
{
    std::size_t k = m_claimed.load(std::memory_order_relaxed);
    for (;;) {
        if (k >= m_window_end.load(std::memory_order_acquire))
            return false;
        if (m_claimed.compare_exchange_weak(k, k + 1, std::memory_order_relaxed))
            break;
    }
    Entry& entry = m_entries[k];
    entry.fd = file_head::open_file(m_files[entry.index]);
    entry.placed = disk_hints::first_extent(entry.fd, entry.physical);
    if (m_prefetch)
        disk_hints::prefetch(entry.fd, PREFETCH_BYTES);
    // The window's end stays put until it is published, which only its last opener does.
    const std::size_t opened = m_opened.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (opened == m_window_end.load(std::memory_order_acquire))
        publish(m_published.load(std::memory_order_acquire), opened);
    return true;
}

// Sorts a window whose files are all open by their data's place on the disk
// where the system tells it for all of them (extents and inode numbers do not
// mix), and makes it free to take.
void OpenAhead::publish(std::size_t from, std::size_t end)
{
    const auto first = m_entries.begin() + std::ptrdiff_t(from);
    const auto last = m_entries.begin() + std::ptrdiff_t(end);
    // Sorted in place: the sort makes do without a buffer it cannot get.
    if (std::all_of(first, last, [](const Entry& e) { return e.placed; }))
        std::stable_sort(first, last, [](const Entry& a, const Entry& b) { return a.physical < b.physical; });
    m_published.store(end, std::memory_order_release);
    {
        const std::lock_guard lock(m_mutex); // a reader about to wait has looked, or will see it
    }
    m_changed.notify_all();
}

// Nothing to take, to open or to start: the window being opened has every
// file in an opener's hands; waits until it is published.
void OpenAhead::wait_for_more(std::size_t published)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_published.load(std::memory_order_acquire) != published; });
}

} // namespace capture_reader
