// SPDX-License-Identifier: GPL-3.0-or-later
#include "capture_reader.h"

#include "disk_hints.h"
#include "file_head.h"
#include "open_ahead.h"
#include "paths.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace capture_reader {

namespace {

std::atomic<int> thread_override{0};

// Reads in flight on storage that does not seek: enough to keep a card
// reader, a USB disk or a network share busy, while the parsing itself is
// shared by however many cores there are.
constexpr int READERS_WITHOUT_SEEKS = 16;
// On a disk that seeks: a short queue, handed out in disk order, which the
// disk's own scheduler can serve in one sweep.
constexpr int READERS_ON_SEEKING_DISK = 8;
// How often progress is passed on while files are read. Waking the caller for
// every file would cost a thread switch each; the count stays exact.
constexpr std::chrono::milliseconds PROGRESS_INTERVAL{10};

int cores()
{
    return int(std::max(1U, std::thread::hardware_concurrency()));
}

// Files in memory cost their parsing alone. Where the quick readers answer
// (JPEG, HEIF and the common TIFF-based raws) that is less than the file's
// open and close, and past this many readers the opens and closes of one
// process queue up in the system's table of open files: 16 readers took 40 %
// longer than 8 on a warm folder of ten thousand JPEGs. Files that go to
// exiv2 cost a hundred times more, and are read on every core.
constexpr int READERS_IN_MEMORY = 8;

// Files looked at to tell whether a list is in memory already.
constexpr std::size_t MEMORY_SAMPLES = 8;

// Whether the quick readers nearly always answer for files of this kind.
bool quick_to_read(const Path& file)
{
    static const QSet<QString> quick{
        QStringLiteral(".jpg"), QStringLiteral(".jpeg"), QStringLiteral(".jpe"), QStringLiteral(".heic"),
        QStringLiteral(".heif"), QStringLiteral(".avif"), QStringLiteral(".tif"), QStringLiteral(".tiff"),
        QStringLiteral(".cr2"), QStringLiteral(".nef"), QStringLiteral(".dng"), QStringLiteral(".arw"),
    };
    return quick.contains(paths::lower_extension(file));
}

// What files spread over a list say of it.
struct Sample {
    bool in_memory = false; // their first bytes are, as after a recent reading
    bool quick = false;     // they are all of a kind the quick readers answer
};

// Stops at the first file not in memory, so that a list read from the disk
// pays only one open for the question (and that file is to be read anyway).
Sample sample(const std::vector<Path>& files)
{
    Sample seen{!files.empty(), true};
    const std::size_t step = std::max<std::size_t>(1, files.size() / MEMORY_SAMPLES);
    for (std::size_t i = 0; i < files.size() && seen.in_memory; i += step) {
        seen.in_memory = disk_hints::head_in_memory(files[i]);
        seen.quick = seen.quick && quick_to_read(files[i]);
    }
    return seen;
}

// One file to read: its position in the list and, when opened ahead, its descriptor.
using Entry = OpenAhead::Taken;

// Shared by the reading threads of one read_all.
class Job {
public:
    Job(const std::vector<Path>& files, const Store& store, const Strategy& strategy)
        : m_files(files), m_store(store), m_prefetch(strategy.prefetch), m_sight(strategy.sight),
          m_total(files.size())
    {
        // On a disk that seeks: files opened a window at a time, each window
        // read in the order of its data on the disk.
        if (strategy.disk_order && disk_hints::places_files())
            m_ahead = std::make_unique<OpenAhead>(files, strategy.prefetch > 0);
    }

    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // One reading thread: takes the next file until none is left.
    void read()
    {
        Entry entry;
        while (next(entry)) {
            read_one(entry);
            if (m_done.fetch_add(1) + 1 == m_total) {
                const std::lock_guard lock(m_mutex); // the caller is waiting or has yet to look
                m_changed.notify_all();
            }
        }
    }

    // Alone on the caller's thread: each file, then its progress call.
    void read_each(const Progress& on_progress)
    {
        Entry entry;
        for (int n = 1; next(entry); ++n) {
            read_one(entry);
            if (on_progress)
                on_progress(n);
        }
    }

    // On the caller's thread: one progress call per file read, until all are.
    void report(const Progress& on_progress)
    {
        std::size_t reported = 0;
        const std::size_t total = m_total;
        while (reported < total) {
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait_for(lock, PROGRESS_INTERVAL, [&] { return m_done.load() == total; });
            }
            const std::size_t done = m_done.load();
            while (reported < done) {
                ++reported;
                if (on_progress)
                    on_progress(int(reported));
            }
        }
    }

    std::exception_ptr error() const { return m_error; }

private:
    // The next file to read, or false when every file has been handed out.
    bool next(Entry& entry)
    {
        if (m_ahead) {
            return m_ahead->next(entry);
        }
        const std::size_t k = m_next.fetch_add(1);
        if (k >= m_total)
            return false;
        ask_ahead(k);
        entry = Entry{k};
        return true;
    }

    // One file; a failure to store is kept for the caller.
    void read_one(const Entry& entry)
    {
        const Path& path = m_files[entry.index];
        try {
            const file_head::Lend lend(path, entry.fd);
            m_store(entry.index, photo_dates::capture(path, m_sight));
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_error)
                m_error = std::current_exception();
        }
    }

    // Keeps the read-ahead `m_prefetch` files in front of file k.
    void ask_ahead(std::size_t k)
    {
        if (m_prefetch == 0)
            return;
        const std::size_t target = std::min(m_total, k + 1 + m_prefetch);
        std::size_t p = m_prefetched.load();
        while (p < target) {
            if (m_prefetched.compare_exchange_weak(p, p + 1)) {
                if (p > k) // the file in hand is read right now anyway
                    disk_hints::prefetch(m_files[p], PREFETCH_BYTES);
                p = m_prefetched.load();
            }
        }
    }

    const std::vector<Path>& m_files;
    const Store& m_store;
    const std::size_t m_prefetch;
    const platform_fs::Sight m_sight;
    const std::size_t m_total;
    std::unique_ptr<OpenAhead> m_ahead;
    std::atomic<std::size_t> m_next{0};
    std::atomic<std::size_t> m_prefetched{0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<std::size_t> m_done{0};
    std::exception_ptr m_error;
};

} // namespace

Strategy choose(const std::vector<Path>& files)
{
    Strategy strategy;
    // In memory, where the files lie no longer matters.
    if (const Sample seen = sample(files); seen.in_memory && seen.quick) {
        strategy.threads = std::min(READERS_IN_MEMORY, cores());
    } else if (!seen.in_memory && !files.empty() && disk_hints::is_rotational(files.front())) {
        strategy.threads = std::max(READERS_ON_SEEKING_DISK, cores());
        strategy.disk_order = true;
    } else {
        strategy.threads = std::max(READERS_WITHOUT_SEEKS, cores());
    }
    if (const int n = thread_override.load(); n > 0)
        strategy.threads = n;
    return strategy;
}

void set_threads(int threads)
{
    thread_override.store(std::max(0, threads));
}

void read_all(const std::vector<Path>& files, const Store& store, const Progress& on_progress)
{
    read_all(files, store, on_progress, choose(files));
}

void read_all(const std::vector<Path>& files, const Store& store, const Progress& on_progress,
              const Strategy& strategy)
{
    if (files.empty())
        return;
    photo_dates::initialise(); // once, before any reading thread starts
    Job job(files, store, strategy);
    const int threads = std::clamp(strategy.threads, 1, std::min(MAX_THREADS, int(files.size())));
    std::vector<std::thread> pool;
    if (threads > 1) {
        pool.reserve(std::size_t(threads));
        try {
            for (int t = 0; t < threads; ++t)
                pool.emplace_back([&job] { job.read(); });
        } catch (const std::system_error&) {
            // Fewer threads than asked for still read every file.
        }
    }
    if (pool.empty()) {
        job.read_each(on_progress);
    } else {
        try {
            job.report(on_progress);
        } catch (...) {
            // A failing progress call: the readers finish before the list goes away.
            for (std::thread& t : pool)
                t.join();
            throw;
        }
        for (std::thread& t : pool)
            t.join();
    }
    if (job.error())
        std::rethrow_exception(job.error());
}

} // namespace capture_reader
