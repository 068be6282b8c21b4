#pragma once

#include "combsearch/SearchEngine.h"

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <optional>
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

// Lets the task held at `gate` (the engine's step gate) through one step at a time until the
// records it has found rise above `seen`: the count it then has. Nullopt when its worker returned
// or `limit` steps went by first.
inline std::optional<int> StepUntilFoundAbove(SearchEngine& engine, StepGate& gate, int seen, int limit = 20000) {
    for (int step = 0; step < limit; ++step) {
        const int ended = gate.Ended();
        gate.Allow(1);
        while (gate.Ended() == ended)
            if (engine.WaitForWorker(0)) return std::nullopt;
        const std::optional<int> found = engine.RecordsFound();
        if (found && *found > seen) return found;
    }
    return std::nullopt;
}
