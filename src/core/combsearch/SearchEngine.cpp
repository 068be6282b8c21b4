#include "combsearch/SearchEngine.h"

#include "combsearch/BoundsCache.h"
#include "combsearch/CombBounds.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/IntervalRows.h"

#include <QMetaObject>
#include <chrono>
#include <optional>

// One started task and what its worker and the user-interface thread share about it.
struct EngineRun {
    EngineRun(std::unique_ptr<EngineTask> t, StepGate* g)
        : task(std::move(t)), countsRecords(task->CountsRecords()), gate(g) {}
    std::unique_ptr<EngineTask> task;
    const bool countsRecords;
    StepGate* const gate;
    std::atomic<bool> stop{false};
    TaskProgress progress;
    std::atomic<int> found{0};  // records found so far (a task that counts them)
    std::mutex mutex;
    std::condition_variable workerDone;
    bool returned = false;   // guarded by mutex
    bool completed = false;  // written by the worker before `returned`
};

namespace {

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The bounds of one size over one interval; the completion writes them with their length.
class BoundsTask final : public EngineTask {
public:
    BoundsTask(int k, bool series, IntervalRows rows, bool global, int drawCount, uint64_t fingerprint,
               QString cachePath)
        : m_k(k), m_series(series), m_rows(std::move(rows)), m_global(global), m_drawCount(drawCount),
          m_fingerprint(fingerprint), m_cachePath(std::move(cachePath)) {}

    bool Run(TaskControl& control) override {
        m_result = ComputeBoundsFor(m_k, m_series, m_rows, control.Parallel());
        return m_result.has_value();
    }

    void Complete(SearchEngine& engine, const TaskEnd& end) override {
        if (!end.completed || !m_result) return;
        SearchEngineState& state = engine.State();
        state.Set(m_k, m_rows.Count(), *m_result);
        emit engine.BoundsChanged(m_k);
        if (m_global && !m_cachePath.isEmpty()) {
            const Outcome saved = SaveBoundsCache(m_cachePath, state, m_drawCount, m_fingerprint);
            if (!saved) emit engine.CacheSaveFailed(saved.message());
        }
    }

private:
    const int m_k;
    const bool m_series;
    const IntervalRows m_rows;
    const bool m_global;
    const int m_drawCount;
    const uint64_t m_fingerprint;
    const QString m_cachePath;
    std::optional<BornePair> m_result;
};

}  // namespace

TaskControl::TaskControl(SearchEngine& engine, std::shared_ptr<EngineRun> run)
    : m_engine(engine), m_run(std::move(run)),
      m_parallel(&engine.m_pool, &m_run->stop, &m_run->progress, &m_run->found, m_run->gate) {}

bool TaskControl::StopRequested() const { return m_run->stop.load(std::memory_order_relaxed); }
void TaskControl::SetProgressMax(int max) { m_run->progress.max.store(max, std::memory_order_relaxed); }
void TaskControl::SetProgress(int value) { m_run->progress.value.store(value, std::memory_order_relaxed); }

TaskProgress* TaskControl::Progress() const { return &m_run->progress; }

void TaskControl::HandOver(std::function<void()> apply) {
    // Events posted from one thread to one receiver arrive in the order they were posted, and the
    // completion is posted by the same thread after Run has returned.
    QMetaObject::invokeMethod(&m_engine, std::move(apply), Qt::QueuedConnection);
}

SearchEngine::SearchEngine(SearchEngineState& state, int threads, QThread::Priority priority, QObject* parent)
    : QObject(parent), m_state(state) {
    m_pool.setMaxThreadCount(std::max(1, threads));
    m_pool.setThreadPriority(priority);
}

SearchEngine::~SearchEngine() {
    RequestStop();
    m_pool.waitForDone();
}

bool SearchEngine::Start(std::unique_ptr<EngineTask> task) {
    if (!task) return false;
    if (m_state.CalculsEnCours > 0 && !(m_completing && !m_chained)) return false;
    if (m_completing) m_chained = true;
    auto run = std::make_shared<EngineRun>(std::move(task), m_gate);
    m_state.CalculsEnCours += 1;
    m_state.DebutCalcul = NowMs();
    m_current = run;
    m_pool.start([this, run] { RunWorker(run); });
    return true;
}

void SearchEngine::RunWorker(const std::shared_ptr<EngineRun>& run) {
    TaskControl control(*this, run);
    const bool completed = run->task->Run(control);
    {
        std::lock_guard lock(run->mutex);
        run->completed = completed;
        run->returned = true;
    }
    run->workerDone.notify_all();
    QMetaObject::invokeMethod(this, [this, run] { CompleteRun(run); }, Qt::QueuedConnection);
}

void SearchEngine::CompleteRun(const std::shared_ptr<EngineRun>& run) {
    m_state.FinCalcul = NowMs();
    TaskEnd end;
    {
        std::lock_guard lock(run->mutex);
        end.completed = run->completed;
    }
    end.stopRequested = run->stop.load();
    end.elapsedMs = m_state.FinCalcul - m_state.DebutCalcul;
    // The counter still counts this task: nothing can start meanwhile but one chained task.
    m_completing = true;
    m_chained = false;
    run->task->Complete(*this, end);
    m_completing = false;
    m_state.CalculsEnCours -= 1;
    if (m_current == run) m_current.reset();
    if (m_state.CalculsEnCours == 0) emit Finished();
}

bool SearchEngine::RequestStop() {
    if (!m_current) return false;
    m_current->stop.store(true);
    return true;
}

bool SearchEngine::StopRequested() const { return m_current && m_current->stop.load(); }

bool SearchEngine::WaitForWorker(int timeoutMs) {
    if (!m_current) return true;
    const std::shared_ptr<EngineRun> run = m_current;
    std::unique_lock lock(run->mutex);
    if (timeoutMs < 0) {
        run->workerDone.wait(lock, [&] { return run->returned; });
        return true;
    }
    return run->workerDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return run->returned; });
}

int SearchEngine::Progress() const { return m_current ? m_current->progress.value.load() : 0; }
int SearchEngine::ProgressMax() const { return m_current ? m_current->progress.max.load() : 0; }

std::optional<int> SearchEngine::RecordsFound() const {
    if (!m_current || !m_current->countsRecords) return std::nullopt;
    return m_current->found.load();
}

bool SearchEngine::StartComputeBounds(int k, const DrawTable& table, int tirageInf, int tirageSup,
                                      const QString& cachePath) {
    if (k < CombSizes::Min || k > CombSizes::Max || Busy()) return false;
    IntervalRows rows(table, tirageInf, tirageSup);
    const bool global = rows.Count() == table.Count() && rows.Count() > 0;
    const uint64_t fingerprint = global ? DrawsFingerprint(table) : 0;
    return Start(std::make_unique<BoundsTask>(k, m_state.Series, std::move(rows), global, table.Count(), fingerprint,
                                              cachePath));
}

Outcome SearchEngine::LoadBoundsCache(const QString& cachePath, const DrawTable& table) {
    const Outcome read = ::LoadBoundsCache(cachePath, table.Count(), DrawsFingerprint(table), m_state);
    if (read) AllBoundsChanged();
    return read;
}

Outcome SearchEngine::IntervalChanged(const DrawTable& table, int tirageInf, int tirageSup, bool series,
                                      const QString& cachePath) {
    if (Busy()) return Outcome::Failure(QString::fromUtf8(CombSearchTexts::BusyInstruction));
    const bool global = tirageSup - tirageInf + 1 == table.Count();
    if (global && !series) return LoadBoundsCache(cachePath, table);
    // Pairs start their most-drawn search from the upper bound: 2 outside the Séries mode.
    const BornePair reset{0, series ? 0 : 2};
    m_state.SetBornes(BorneCacheState::NoneWith(reset));
    AllBoundsChanged();
    return Outcome::Ok();
}

void SearchEngine::AllBoundsChanged() {
    for (int k = CombSizes::Min; k <= CombSizes::Max; ++k) emit BoundsChanged(k);
}
