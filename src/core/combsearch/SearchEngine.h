#pragma once

#include "app/Outcome.h"
#include "combsearch/ParallelRun.h"
#include "combsearch/SearchEngineState.h"
#include "draws/DrawTable.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class SearchEngine;
struct EngineRun;

// What a running task may do besides its own work: read the stop flag, report its progress,
// hand results over to the user-interface thread, spread work over the engine's threads.
class TaskControl {
public:
    TaskControl(SearchEngine& engine, std::shared_ptr<EngineRun> run);

    bool StopRequested() const;
    void SetProgressMax(int max);
    void SetProgress(int value);
    // The progress itself, for kernels that write it from several threads.
    TaskProgress* Progress() const;
    // The engine's threads, the stop flag and the progress, for the parallel kernels.
    const ParallelRun& Parallel() const { return m_parallel; }
    // Runs `apply` on the user-interface thread after every earlier hand-over of the task and
    // before its completion. Call it from the task's own thread (the one running Run), which
    // keeps the order; batch the results (one call per outer step or per few hundred records).
    void HandOver(std::function<void()> apply);

private:
    SearchEngine& m_engine;
    std::shared_ptr<EngineRun> m_run;
    ParallelRun m_parallel;
};

// How an adaptation of a combination list to the program's interval ended.
struct AdaptationEnd {
    bool Whole = false;             // every record went through: the list is on the program's interval
    bool IntervalRestored = false;  // stopped after a change of interval: the former interval is back
    bool ListEmptied = false;       // stopped on records without statistics yet: the list was emptied
};

// How a task ended.
struct TaskEnd {
    bool completed = false;      // Run went to its end (a stop that came later changes nothing)
    bool stopRequested = false;  // someone asked it to stop
    int64_t elapsedMs = 0;       // wall-clock time since the start
};

// One computation of the engine. Run works on what the task was given when it was made (copies,
// never the live tables) and writes only into the task; Complete applies the result.
class EngineTask {
public:
    virtual ~EngineTask() = default;
    // On a worker thread at idle priority. True when it ran to its end.
    virtual bool Run(TaskControl& control) = 0;
    // On the user-interface thread, exactly once, after every hand-over of the task, while the
    // engine still counts it as running.
    virtual void Complete(SearchEngine& engine, const TaskEnd& end) = 0;
    // A search that makes a new list of records counts them as it finds them (ParallelRun::AddFound).
    virtual bool CountsRecords() const { return false; }
};

// Runs one task at a time on worker threads of the idle scheduling class, keeps the busy counter
// and the bounds of every combination size (the state is the session's). Lives on the
// user-interface thread; every member is called from there.
class SearchEngine : public QObject {
    Q_OBJECT

public:
    explicit SearchEngine(SearchEngineState& state, int threads = QThread::idealThreadCount(),
                          QThread::Priority priority = QThread::IdlePriority, QObject* parent = nullptr);
    // Stops the running task and waits for its worker; its completion does not run.
    ~SearchEngine() override;

    SearchEngineState& State() { return m_state; }
    const SearchEngineState& State() const { return m_state; }

    // Busy counter: computations started and not yet completed.
    int CalculsEnCours() const { return m_state.CalculsEnCours; }
    bool Busy() const { return m_state.CalculsEnCours > 0; }

    // Starts the task. Refused (false) while another computation runs, except for one task
    // started from a completion, which keeps the engine busy until its own completion.
    bool Start(std::unique_ptr<EngineTask> task);
    // The running task stops at its next test; its completion still runs, once. False when
    // nothing runs.
    bool RequestStop();
    bool StopRequested() const;
    // Blocks until the worker of the running task has returned (its completion has not run yet).
    // False on time-out. For the callers that need the result before going on.
    bool WaitForWorker(int timeoutMs = -1);

    // Progress of the running task, for a timer of the screen.
    int Progress() const;
    int ProgressMax() const;
    // The records the running search has found so far; none when no task runs or the running one
    // makes no list.
    std::optional<int> RecordsFound() const;
    // Tests only: the kernels of the tasks started from now on wait at `gate` before each step
    // (none: they never wait). The gate outlives those tasks.
    void SetStepGate(StepGate* gate) { m_gate = gate; }
    // Wall-clock milliseconds of the last computation (from its start to its completion).
    int64_t ElapsedMs() const { return m_state.FinCalcul - m_state.DebutCalcul; }
    QThreadPool& Pool() { return m_pool; }

    // Bounds of every size k = 2..10 and the interval length each holds for.
    const BorneCacheState& Bornes() const { return m_state.Bornes(); }
    void SetBornes(const BorneCacheState& bornes) { m_state.SetBornes(bornes); }

    // Computes the exact bounds of size k over draws tirageInf..tirageSup as a task. On completion
    // the bounds and their length are written together; over the global interval (draws 1..T)
    // the cache file is written too, unless cachePath is empty. False when refused (busy, k out
    // of range).
    bool StartComputeBounds(int k, const DrawTable& table, int tirageInf, int tirageSup, const QString& cachePath);

    // Start-up: the bounds of the cache file (see LoadBoundsCache).
    Outcome LoadBoundsCache(const QString& cachePath, const DrawTable& table);
    // The interval became tirageInf..tirageSup: every size is pending, except over the global
    // interval outside the Séries mode, where the cache file gives the bounds it holds for these
    // draws. Refused while busy.
    Outcome IntervalChanged(const DrawTable& table, int tirageInf, int tirageSup, bool series, const QString& cachePath);

signals:
    // The busy counter came back to 0: the last computation and its completion are over.
    void Finished();
    // The bounds of size k changed.
    void BoundsChanged(int k);
    // The fill of the lower ranks ended; whole when it went through every record of the list.
    void RangsFinished(bool whole);
    // An adaptation of a list to the interval ended, at the end of its completion.
    void AdaptationFinished(const AdaptationEnd& end);
    // A completion could not write the bounds cache file.
    void CacheSaveFailed(const QString& message);

private:
    friend class TaskControl;
    void RunWorker(const std::shared_ptr<EngineRun>& run);
    void CompleteRun(const std::shared_ptr<EngineRun>& run);
    void AllBoundsChanged();

    SearchEngineState& m_state;
    QThreadPool m_pool;
    std::shared_ptr<EngineRun> m_current;  // the task started last, until its completion
    bool m_completing = false;
    bool m_chained = false;
    StepGate* m_gate = nullptr;
};
