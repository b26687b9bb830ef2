// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files handed out in the order of their data on the disk, each already
// open, for readers on several threads: opened a window at a time in inode
// order, every window then put in the order of its files' first extents.

#include "paths.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace capture_reader {

class OpenAhead {
public:
    // One file to read: its position in the list and its descriptor (-1 when it could not be opened).
    struct Taken {
        std::size_t index = 0;
        int fd = -1;
    };

    // `prefetch`: each opened file's first bytes are asked for at once.
    OpenAhead(const std::vector<Path>& files, bool prefetch);
    // Closes whatever was opened and never taken.
    ~OpenAhead();
    OpenAhead(const OpenAhead&) = delete;
    OpenAhead& operator=(const OpenAhead&) = delete;

    // The next file, the caller owning its descriptor; false once every file
    // has been taken. Any number of threads at once.
    bool next(Taken& taken);

    // Files opened together, then sorted by their place on the disk. Two
    // windows and the files in the readers' hands stay under 256 descriptors:
    // past that, a process with several threads grows its descriptor table
    // only after waiting for every processor to pass a quiet point, which
    // stopped an opener here for up to 30 ms.
    static constexpr std::size_t WINDOW = 96;

private:
    struct Entry { // 24 bytes: a large folder holds one for every file
        std::size_t index = 0;
        std::uint64_t physical = 0;
        int fd = -1;
        bool placed = false;
    };
    bool start_window();
    bool open_one();
    void publish(std::size_t from, std::size_t end);
    void wait_for_more(std::size_t published);

    const std::vector<Path>& m_files;
    const bool m_prefetch;
    // Every file's entry, in inode order until its window is sorted.
    std::vector<Entry> m_entries;
    // Positions in m_entries, each only growing: entries before m_handed have
    // been taken; before m_published, sorted and ready; before m_window_end,
    // free to open; before m_claimed, given to an opener; m_opened counts
    // those opened. A window is opened only once the one before is published.
    std::atomic<std::size_t> m_handed{0};
    std::atomic<std::size_t> m_published{0};
    std::atomic<std::size_t> m_window_end{0};
    std::atomic<std::size_t> m_claimed{0};
    std::atomic<std::size_t> m_opened{0};
    // Where readers with nothing to take or open wait for the next window.
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

} // namespace capture_reader
