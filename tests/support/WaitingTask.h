#pragma once

#include "combsearch/SearchEngine.h"

#include <QThreadPool>

#include <atomic>
#include <thread>

// A task that holds the engine until it is asked to stop.
class WaitingTask final : public EngineTask {
public:
    bool Run(TaskControl& c) override {
        while (!c.StopRequested()) std::this_thread::yield();
        return false;
    }
    void Complete(SearchEngine&, const TaskEnd&) override {}
};

// Holds every thread of the engine's pool, so that a task started meanwhile waits before its
// first step: a test can then press a stop button before the task has done anything.
class PoolBlocker {
public:
    explicit PoolBlocker(QThreadPool& pool) {
        const int count = pool.maxThreadCount();
        for (int i = 0; i < count; ++i)
            pool.start([this] {
                ++m_holding;
                while (!m_released.load()) std::this_thread::yield();
                --m_holding;
            });
        while (m_holding.load() < count) std::this_thread::yield();
    }
    // Waits until every held thread has let go.
    ~PoolBlocker() {
        Release();
        while (m_holding.load() > 0) std::this_thread::yield();
    }
    void Release() { m_released.store(true); }

private:
    std::atomic<int> m_holding{0};
    std::atomic<bool> m_released{false};
};
