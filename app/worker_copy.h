// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The copy half of a job, on threads of its own: a folder's plan is copied
// while the worker still reads the dates of the folders after it, and a
// folder's files are copied a few at a time.

#include "organizer.h"
#include "paths.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace worker::detail {

// Files of one folder copied at once; folders smaller than
// COPIES_IN_FLIGHT × MIN_FILES_PER_COPIER are copied by one thread.
inline constexpr int COPIES_IN_FLIGHT = 4;
inline constexpr std::size_t MIN_FILES_PER_COPIER = 32;

class CopyPipeline {
public:
    // `cancelled` is looked at after each folder's copies.
    CopyPipeline(bool fix_dates, const std::atomic<bool>& cancelled);
    // Lets the folder in hand finish; later folders are dropped.
    ~CopyPipeline();
    CopyPipeline(const CopyPipeline&) = delete;
    CopyPipeline& operator=(const CopyPipeline&) = delete;

    // Hands over the next folder's plan; `last` says that reading is over.
    void push(const Path& target, organizer::Plan plan, bool last);
    // A copy failed in a way that stops the job (finish() rethrows it).
    bool failed() const { return m_failed.load(); }
    // Reading is over: calls `emit_progress` on this thread with every value
    // of the copying's progress, in order (the running count over all
    // folders), until the last folder is done. Returns each folder's result,
    // in the order handed over; rethrows an error that stopped the copying.
    std::vector<organizer::RunResult> finish(const std::function<void(int)>& emit_progress);

private:
    struct Folder {
        Path target;
        organizer::Plan plan;
    };
    void run();
    bool next(Folder& folder);
    organizer::RunResult copy(organizer::Plan plan, const Path& target, int written);
    void count_one(int value);

    const bool m_fix_dates;
    const std::atomic<bool>& m_cancelled;
    std::atomic<bool> m_failed{false};
    std::exception_ptr m_error;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Folder> m_queue;
    bool m_reading = true;        // more folders may come
    bool m_stopping = false;      // the owner is going away
    bool m_done = false;          // the copying thread has ended
    std::vector<int> m_progress;  // values not yet emitted
    std::size_t m_emitted = 0;    // values emitted so far, over the whole job
    std::size_t m_counted = 0;    // values counted so far, over the whole job
    std::vector<organizer::RunResult> m_results;
    std::thread m_thread;
};

} // namespace worker::detail
