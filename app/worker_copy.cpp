// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_copy.h"

#include <algorithm>
#include <system_error>

namespace worker::detail {

CopyPipeline::CopyPipeline(bool fix_dates, const std::atomic<bool>& cancelled)
    : m_fix_dates(fix_dates), m_cancelled(cancelled), m_thread([this] { run(); })
{
}

CopyPipeline::~CopyPipeline()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CopyPipeline::push(const Path& target, organizer::Plan plan, bool last)
{
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(Folder{target, std::move(plan)});
        if (last)
            m_reading = false;
    }
    m_changed.notify_all();
}

std::vector<organizer::RunResult> CopyPipeline::finish(const std::function<void(int)>& emit_progress)
{
    std::unique_lock lock(m_mutex);
    m_reading = false;
    m_changed.notify_all();
    for (;;) {
        m_changed.wait(lock, [this] { return !m_progress.empty() || m_done; });
        if (m_progress.empty())
            break;
        std::vector<int> batch;
        batch.swap(m_progress);
        for (const int value : batch) {
            lock.unlock();
            emit_progress(value);
            lock.lock();
            ++m_emitted;
            m_changed.notify_all();
        }
    }
    lock.unlock();
    m_thread.join();
    if (m_error)
        std::rethrow_exception(m_error);
    return std::move(m_results);
}

// Once reading is over, the next folder waits until every progress value of
// the ones before has been emitted, so that a cancel sent while the user sees
// a folder being copied stops the job before the next folder, as it would
// without the overlap. While reading goes on, copying runs ahead.
bool CopyPipeline::next(Folder& folder)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] {
        if (m_stopping || (m_queue.empty() && !m_reading))
            return true;
        return !m_queue.empty() && (m_reading || m_emitted >= m_counted);
    });
    if (m_stopping || m_queue.empty() || (!m_results.empty() && m_cancelled.load()))
        return false;
    folder = std::move(m_queue.front());
    m_queue.pop_front();
    return true;
}

void CopyPipeline::run()
{
    try {
        int written = 0;
        Folder folder;
        while (next(folder)) {
            const int size = int(folder.plan.size());
            organizer::RunResult result = copy(std::move(folder.plan), folder.target, written);
            written += size;
            const std::lock_guard lock(m_mutex);
            m_results.push_back(std::move(result));
        }
    } catch (...) {
        const std::lock_guard lock(m_mutex);
        m_error = std::current_exception();
        m_failed.store(true);
    }
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_changed.notify_all();
}

void CopyPipeline::count_one(int value)
{
    {
        const std::lock_guard lock(m_mutex);
        m_progress.push_back(value);
        ++m_counted;
    }
    m_changed.notify_all();
}

organizer::RunResult CopyPipeline::copy(organizer::Plan plan, const Path& target, int written)
{
    int done = 0; // guarded by done_mutex
    std::mutex done_mutex;
    const auto on_progress = [&](int) {
        // One lock over counting and queueing keeps the values in order.
        const std::lock_guard lock(done_mutex);
        count_one(written + ++done);
    };
    // Creates the folder (or throws) before the copiers share it.
    organizer::apply_copy({}, target, m_fix_dates);
    const std::size_t copiers
        = std::clamp<std::size_t>(plan.size() / MIN_FILES_PER_COPIER, 1, std::size_t(COPIES_IN_FLIGHT));
    if (copiers == 1)
        return organizer::apply_copy(plan, target, m_fix_dates, on_progress);

    // Consecutive slices, so that the problem lines joined slice after slice
    // keep the plan's order.
    std::vector<organizer::Plan> slices(copiers);
    const std::size_t per_slice = (plan.size() + copiers - 1) / copiers;
    for (std::size_t i = 0; i < plan.size(); ++i)
        slices[i / per_slice].push_back(std::move(plan[i]));
    organizer::Plan().swap(plan);

    std::vector<organizer::RunResult> results(copiers);
    std::vector<std::exception_ptr> errors(copiers);
    const auto copy_slice = [&](std::size_t s) {
        try {
            results[s] = organizer::apply_copy(slices[s], target, m_fix_dates, on_progress, false);
        } catch (...) {
            errors[s] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::size_t inline_from = copiers;
    for (std::size_t s = 1; s < copiers; ++s) {
        try {
            threads.emplace_back(copy_slice, s);
        } catch (const std::system_error&) {
            inline_from = s; // no more threads: the rest is copied here
            break;
        }
    }
    copy_slice(0);
    for (std::size_t s = inline_from; s < copiers; ++s)
        copy_slice(s);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);

    organizer::RunResult total;
    total.destination = target;
    for (organizer::RunResult& r : results) {
        total.processed += r.processed;
        total.skipped += r.skipped;
        total.without_dates += r.without_dates;
        total.companions += r.companions;
        total.problems += r.problems;
    }
    organizer::flush_copies(target, total); // once for the folder, not once per slice
    return total;
}

} // namespace worker::detail
