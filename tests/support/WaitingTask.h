#pragma once

#include "combsearch/SearchEngine.h"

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
