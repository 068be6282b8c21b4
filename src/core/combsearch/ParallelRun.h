#pragma once

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// How far a task has gone: value out of max, written by the worker, read by a timer of the screen.
struct TaskProgress {
    std::atomic<int> value{0};
    std::atomic<int> max{0};
};

// The value a slice base..base + span of a bar shows once `value` of `max` steps of its part are done.
inline int SliceValue(int base, int span, int value, int max) {
    if (max <= 0) return base;
    return base + int(int64_t(std::clamp(value, 0, max)) * span / max);
}

// Holds the steps of a task's kernels (the items of ParallelRun::For) until they are let through,
// so that a test can look at a search half done without depending on its speed. The program runs
// without one.
class StepGate {
public:
    // Lets `steps` more steps start; Open lets every one start from now on.
    void Allow(int steps) {
        {
            std::lock_guard lock(m_mutex);
            m_allowed += steps;
        }
        m_changed.notify_all();
    }
    void Open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    // The steps that have ended.
    int Ended() const { return m_ended.load(); }

    // Before a step: waits until it is let through or a stop is asked for (the flag is polled:
    // the one who stops knows nothing of the gate).
    void Enter(const std::atomic<bool>* stop) {
        std::unique_lock lock(m_mutex);
        while (!m_open && m_allowed == 0) {
            if (stop && stop->load(std::memory_order_relaxed)) return;
            m_changed.wait_for(lock, std::chrono::milliseconds(2));
        }
        if (!m_open) --m_allowed;
    }
    // After the step, whether it did its work or not.
    void Leave() { m_ended.fetch_add(1); }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_allowed = 0;
    bool m_open = false;
    std::atomic<int> m_ended{0};
};

// The threads, the stop flag and the progress a kernel runs with. Without a pool the calling
// thread does all the work; without a flag nothing stops it. A search that makes a list counts
// in `found` the records it has found so far, for the screens to show while it runs.
class ParallelRun {
public:
    ParallelRun() = default;
    ParallelRun(QThreadPool* pool, const std::atomic<bool>* stop, TaskProgress* progress = nullptr,
                std::atomic<int>* found = nullptr, StepGate* gate = nullptr)
        : m_pool(pool), m_stop(stop), m_progress(progress), m_found(found), m_gate(gate) {}

    bool StopRequested() const { return m_stop && m_stop->load(std::memory_order_relaxed); }
    void SetProgressMax(int max) const {
        if (m_slice) {
            m_slice->max.store(max, std::memory_order_relaxed);
            Publish();
        } else if (m_progress) {
            m_progress->max.store(max, std::memory_order_relaxed);
        }
    }
    void AddProgress(int n) const {
        if (m_slice) {
            m_slice->value.fetch_add(n, std::memory_order_relaxed);
            Publish();
        } else if (m_progress) {
            m_progress->value.fetch_add(n, std::memory_order_relaxed);
        }
    }
    void AddFound(int n) const {
        if (m_found && n != 0) m_found->fetch_add(n, std::memory_order_relaxed);
    }
    // The same threads, stop flag and count of records found, for a kernel that reports its
    // progress itself.
    ParallelRun WithoutProgress() const { return ParallelRun(m_pool, m_stop, nullptr, m_found, m_gate); }
    // One phase of a task in several: a kernel given the returned run counts its own steps in
    // `slice` (its max and value), and this run's bar moves from base to base + span meanwhile,
    // never back. Base and span are out of the max this run was given; slice outlives the run.
    ParallelRun Slice(TaskProgress& slice, int base, int span) const {
        slice.value.store(0, std::memory_order_relaxed);
        slice.max.store(0, std::memory_order_relaxed);
        ParallelRun part(m_pool, m_stop, m_progress, m_found, m_gate);
        if (m_slice) return part.WithoutProgress();  // one level of phases only
        part.m_slice = &slice;
        part.m_base = base;
        part.m_span = span;
        part.Publish();
        return part;
    }
    // Threads that For runs on, the calling one included.
    int Lanes() const { return m_pool ? std::max(1, m_pool->maxThreadCount()) : 1; }

    // Calls body(item, lane) for item = 0..count - 1, items taken in ascending order by the calling
    // thread and Lanes() - 1 pool threads; lane tells apart the threads running at the same time
    // (0..Lanes() - 1), for scratch space. Each item done adds 1 to the progress. Returns false when
    // a stop left items undone (a body that gives up an item on a stop says so itself); it returns
    // only once every thread has left body.
    template <class Body>
    bool For(int count, Body&& body) const {
        if (count <= 0) return true;
        Shared shared;
        auto work = [&](int lane) {
            for (;;) {
                // Held before the item is taken, so that the items let through go in order.
                if (m_gate) m_gate->Enter(m_stop);
                const int item = shared.next.fetch_add(1, std::memory_order_relaxed);
                const bool stop = item < count && StopRequested();
                if (stop) shared.stopped.store(true, std::memory_order_relaxed);
                if (item < count && !stop) {
                    body(item, lane);
                    AddProgress(1);
                }
                if (m_gate) m_gate->Leave();
                if (item >= count || stop) break;
            }
        };
        const int helpers = std::min(Lanes() - 1, count - 1);
        shared.running = helpers;
        for (int h = 1; h <= helpers; ++h) {
            m_pool->start([&shared, &work, h] {
                work(h);
                std::lock_guard lock(shared.mutex);
                if (--shared.running == 0) shared.done.notify_all();
            });
        }
        work(0);
        std::unique_lock lock(shared.mutex);
        shared.done.wait(lock, [&] { return shared.running == 0; });
        return !shared.stopped.load(std::memory_order_relaxed);
    }

private:
    // The slice's share of the task's bar; the bar never goes back when threads race.
    void Publish() const {
        if (!m_progress) return;
        const int shown = SliceValue(m_base, m_span, m_slice->value.load(std::memory_order_relaxed),
                                     m_slice->max.load(std::memory_order_relaxed));
        int seen = m_progress->value.load(std::memory_order_relaxed);
        while (shown > seen && !m_progress->value.compare_exchange_weak(seen, shown, std::memory_order_relaxed)) {
        }
    }

    struct Shared {
        std::atomic<int> next{0};
        std::atomic<bool> stopped{false};
        std::mutex mutex;
        std::condition_variable done;
        int running = 0;
    };

    QThreadPool* m_pool = nullptr;
    const std::atomic<bool>* m_stop = nullptr;
    TaskProgress* m_progress = nullptr;
    std::atomic<int>* m_found = nullptr;
    StepGate* m_gate = nullptr;
    TaskProgress* m_slice = nullptr;
    int m_base = 0;
    int m_span = 0;
};
