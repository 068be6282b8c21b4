#pragma once

#include "combsearch/ParallelRun.h"
#include "combsearch/SearchEngine.h"

#include <cstdint>
#include <functional>
#include <memory>

// One search started by a controller: Run works on its own copies, Complete hands the result to
// the controller when it still lives (stopped: the search did not end by itself). Each makes a
// new main list, whose records it counts as it finds them.
template <class Owner, class Result>
class ControllerTask final : public EngineTask {
public:
    using Work = std::function<Result(const ParallelRun&)>;
    using Done = std::function<void(Owner&, const Result&, bool stopped, int64_t elapsedMs)>;

    ControllerTask(std::weak_ptr<Owner*> owner, Work work, Done done)
        : m_owner(std::move(owner)), m_work(std::move(work)), m_done(std::move(done)) {}

    bool Run(TaskControl& control) override {
        m_result = m_work(control.Parallel());
        return m_result.Completed;
    }
    void Complete(SearchEngine&, const TaskEnd& end) override {
        if (const std::shared_ptr<Owner*> owner = m_owner.lock())
            m_done(**owner, m_result, !end.completed || end.stopRequested, end.elapsedMs);
    }
    bool CountsRecords() const override { return true; }

private:
    std::weak_ptr<Owner*> m_owner;
    Work m_work;
    Done m_done;
    Result m_result;
};
