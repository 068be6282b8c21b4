#include "CombSearchTestSupport.h"

#include "combsearch/BoundsCache.h"
#include "combsearch/CombBounds.h"
#include "combsearch/CombSearchTexts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <numeric>
#include <sched.h>
#include <string>
#include <thread>

using namespace combtest;

namespace {

// What reached the user-interface thread, in order.
struct Journal {
    std::vector<int> received;
    std::vector<std::string> events;
    std::vector<TaskEnd> ends;
    std::vector<size_t> receivedAtCompletion;
    int finished = 0;
};

// Hands over batches of consecutive values, `batches` of them or until stopped.
class BatchTask final : public EngineTask {
public:
    BatchTask(Journal& journal, std::string name, int batches, std::function<void(SearchEngine&)> onComplete = {})
        : m_journal(journal), m_name(std::move(name)), m_batches(batches), m_onComplete(std::move(onComplete)) {}

    bool Run(TaskControl& control) override {
        constexpr int kPerBatch = 50;
        control.SetProgressMax(m_batches);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int b = 0; m_batches < 0 || b < m_batches; ++b) {
            if (control.StopRequested() || std::chrono::steady_clock::now() > giveUp) return false;
            std::vector<int> batch(kPerBatch);
            std::iota(batch.begin(), batch.end(), b * kPerBatch);
            Journal& journal = m_journal;
            control.HandOver([&journal, batch] { journal.received.insert(journal.received.end(), batch.begin(), batch.end()); });
            control.SetProgress(b + 1);
            if (m_batches < 0) std::this_thread::yield();
        }
        return true;
    }

    void Complete(SearchEngine& engine, const TaskEnd& end) override {
        m_journal.events.push_back(m_name + " completed");
        m_journal.ends.push_back(end);
        m_journal.receivedAtCompletion.push_back(m_journal.received.size());
        if (m_onComplete) m_onComplete(engine);
    }

private:
    Journal& m_journal;
    const std::string m_name;
    const int m_batches;  // -1: until stopped
    std::function<void(SearchEngine&)> m_onComplete;
};

// Runs the event loop until `done` holds (false after timeoutMs).
bool RunUntil(const std::function<bool()>& done, int timeoutMs = 300000) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done()) loop.exec();
    return done();
}

struct AppFirst {
    AppFirst() { EnsureApp(); }
};

struct EngineFixture : testing::Test {
    EngineFixture() {
        QObject::connect(&engine, &SearchEngine::Finished, [this] {
            ++journal.finished;
            journal.events.push_back("finished");
        });
    }
    AppFirst app;
    SearchEngineState state;
    SearchEngine engine{state, 3};
    Journal journal;
};

}  // namespace

TEST_F(EngineFixture, HandOversArriveInOrderAndAllBeforeTheCompletion) {
    ASSERT_TRUE(engine.Start(std::make_unique<BatchTask>(journal, "A", 400)));
    EXPECT_TRUE(engine.Busy());
    EXPECT_EQ(engine.CalculsEnCours(), 1);
    ASSERT_TRUE(WaitFinished(engine));
    std::vector<int> expected(400 * 50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(journal.received, expected);
    ASSERT_EQ(journal.ends.size(), 1u);
    EXPECT_EQ(journal.receivedAtCompletion[0], expected.size());
    EXPECT_TRUE(journal.ends[0].completed);
    EXPECT_FALSE(journal.ends[0].stopRequested);
    EXPECT_GE(journal.ends[0].elapsedMs, 0);
    EXPECT_EQ(journal.finished, 1);
    EXPECT_EQ(engine.CalculsEnCours(), 0);
}

TEST_F(EngineFixture, AStoppedTaskEndsThroughItsCompletionExactlyOnce) {
    ASSERT_TRUE(engine.Start(std::make_unique<BatchTask>(journal, "A", -1)));
    ASSERT_TRUE(RunUntil([&] { return journal.received.size() >= 500; }));
    EXPECT_GT(engine.Progress(), 0);
    engine.RequestStop();
    EXPECT_TRUE(engine.StopRequested());
    ASSERT_TRUE(WaitFinished(engine));
    DrainEvents();
    ASSERT_EQ(journal.ends.size(), 1u);
    EXPECT_FALSE(journal.ends[0].completed);
    EXPECT_TRUE(journal.ends[0].stopRequested);
    EXPECT_EQ(journal.finished, 1);
    // What was handed over before the stop stays, whole and in order.
    std::vector<int> prefix(journal.received.size());
    std::iota(prefix.begin(), prefix.end(), 0);
    EXPECT_EQ(journal.received, prefix);
    EXPECT_EQ(journal.receivedAtCompletion[0], journal.received.size());
    // A stop with nothing running does nothing.
    engine.RequestStop();
    EXPECT_FALSE(engine.StopRequested());
}

TEST_F(EngineFixture, ATaskStartedByACompletionKeepsTheEngineBusyUntilItsOwnEnd) {
    int countersInCompletion = 0;
    bool thirdRefused = false;
    auto chain = [&](SearchEngine& e) {
        EXPECT_TRUE(e.Start(std::make_unique<BatchTask>(journal, "B", -1)));
        countersInCompletion = e.CalculsEnCours();
        thirdRefused = !e.Start(std::make_unique<BatchTask>(journal, "C", 1));
    };
    ASSERT_TRUE(engine.Start(std::make_unique<BatchTask>(journal, "A", 10, chain)));
    EXPECT_FALSE(engine.Start(std::make_unique<BatchTask>(journal, "D", 1)));
    ASSERT_TRUE(RunUntil([&] { return journal.ends.size() == 1; }));
    EXPECT_EQ(countersInCompletion, 2);
    EXPECT_TRUE(thirdRefused);
    // A's completion is over and B still runs: busy, not finished, and nothing else may start.
    EXPECT_TRUE(engine.Busy());
    EXPECT_EQ(engine.CalculsEnCours(), 1);
    EXPECT_EQ(journal.finished, 0);
    EXPECT_FALSE(engine.Start(std::make_unique<BatchTask>(journal, "D", 1)));
    engine.RequestStop();
    ASSERT_TRUE(WaitFinished(engine));
    DrainEvents();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"A completed", "B completed", "finished"}));
    EXPECT_TRUE(engine.Start(std::make_unique<BatchTask>(journal, "E", 1)));
    ASSERT_TRUE(WaitFinished(engine));
}

TEST_F(EngineFixture, WorkersRunInTheIdleSchedulingClass) {
#ifdef SCHED_IDLE
    struct PolicyTask final : EngineTask {
        std::atomic<int> outer{-1};
        std::atomic<int> inner{-1};
        bool Run(TaskControl& control) override {
            outer = sched_getscheduler(0);
            control.Parallel().For(64, [&](int, int lane) {
                if (lane > 0) inner = sched_getscheduler(0);
            });
            return true;
        }
        void Complete(SearchEngine&, const TaskEnd&) override {}
    };
    auto task = std::make_unique<PolicyTask>();
    PolicyTask* seen = task.get();
    ASSERT_TRUE(engine.Start(std::move(task)));
    ASSERT_TRUE(engine.WaitForWorker(20000));
    EXPECT_EQ(seen->outer.load(), SCHED_IDLE);
    if (seen->inner.load() != -1) {
        EXPECT_EQ(seen->inner.load(), SCHED_IDLE);
    }
    ASSERT_TRUE(WaitFinished(engine));
#else
    GTEST_SKIP() << "no idle scheduling class here";
#endif
}

TEST_F(EngineFixture, AStopAfterTheWorkerFinishedKeepsBoundsAndTheirLengthTogether) {
    const DrawTable& real = drawtest::RealDraws();
    state.Set(5, BorneCacheState::BorneAucunN, {0, 2});
    const std::optional<BornePair> expected = ComputeBounds(5, IntervalRows(real, 1001, 2000));
    ASSERT_TRUE(expected);

    ASSERT_TRUE(engine.StartComputeBounds(5, real, 1001, 2000, QString()));
    ASSERT_TRUE(engine.WaitForWorker(20000));
    engine.RequestStop();
    ASSERT_TRUE(WaitFinished(engine));
    EXPECT_EQ(state.N(5), 1000);
    EXPECT_EQ(state.Borne(5), *expected);
}

TEST(SearchEngine, AStopBeforeTheBoundsAreFoundLeavesBoundsAndLengthAsTheyWere) {
    EnsureApp();
    SearchEngineState state;
    state.Set(6, BorneCacheState::BorneAucunN, {0, 2});
    SearchEngine engine(state, 1);
    // The engine's only thread is taken, so the bounds task waits until after the stop.
    std::atomic<bool> release{false};
    engine.Pool().start([&] {
        while (!release) std::this_thread::yield();
    });
    ASSERT_TRUE(engine.StartComputeBounds(6, drawtest::RealDraws(), 1, 3000, QString()));
    engine.RequestStop();
    release = true;
    ASSERT_TRUE(WaitFinished(engine));
    EXPECT_EQ(state.N(6), BorneCacheState::BorneAucunN);
    EXPECT_EQ(state.Borne(6), (BornePair{0, 2}));
}

TEST_F(EngineFixture, BoundsOverTheGlobalIntervalGoToTheCacheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bornes.dat");
    const DrawTable table = RealPrefix(300);
    std::vector<int> changed;
    QObject::connect(&engine, &SearchEngine::BoundsChanged, [&](int k) { changed.push_back(k); });

    ASSERT_TRUE(engine.StartComputeBounds(3, table, 1, 299, path));
    ASSERT_TRUE(WaitFinished(engine));
    EXPECT_EQ(state.N(3), 299);
    EXPECT_FALSE(QFile::exists(path));  // not the global interval

    ASSERT_TRUE(engine.StartComputeBounds(3, table, 1, 300, path));
    ASSERT_TRUE(WaitFinished(engine));
    EXPECT_EQ(changed, (std::vector<int>{3, 3}));
    EXPECT_EQ(state.N(3), 300);
    EXPECT_EQ(state.Borne(3), ComputeBounds(3, IntervalRows(table, 1, 300)));
    SearchEngineState reread;
    ASSERT_TRUE(LoadBoundsCache(path, 300, DrawsFingerprint(table), reread).ok());
    EXPECT_EQ(reread.BorneCacheN, state.BorneCacheN);
    EXPECT_EQ(reread.BorneCache, state.BorneCache);

    // A failed save is reported; the bounds in memory stay.
    QString failure;
    QObject::connect(&engine, &SearchEngine::CacheSaveFailed, [&](const QString& m) { failure = m; });
    ASSERT_TRUE(engine.StartComputeBounds(4, table, 1, 300, dir.filePath("absent/bornes.dat")));
    ASSERT_TRUE(WaitFinished(engine));
    EXPECT_TRUE(failure.startsWith("Impossible d'enregistrer les bornes")) << failure.toStdString();
    EXPECT_EQ(state.N(4), 300);

    EXPECT_FALSE(engine.StartComputeBounds(1, table, 1, 300, path));
    EXPECT_FALSE(engine.StartComputeBounds(11, table, 1, 300, path));
}

TEST_F(EngineFixture, AChangeOfIntervalMakesTheBoundsPendingOrReadsThemBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("bornes.dat");
    const DrawTable table = RealPrefix(200);
    SearchEngineState onFile;
    onFile.Set(2, 200, {1, 9});
    onFile.Set(3, 150, {0, 4});  // another length: pending over 200 draws
    ASSERT_TRUE(SaveBoundsCache(path, onFile, 200, DrawsFingerprint(table)).ok());

    const struct {
        const char* name;
        int inf, sup;
        bool series;
        int32_t n2;
        BornePair b2;
    } cases[] = {
        {"not global", 2, 200, false, BorneCacheState::BorneAucunN, {0, 2}},
        {"not global, Séries", 1, 150, true, BorneCacheState::BorneAucunN, {0, 0}},
        {"global", 1, 200, false, 200, {1, 9}},
        {"global, Séries", 1, 200, true, BorneCacheState::BorneAucunN, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine.IntervalChanged(table, c.inf, c.sup, c.series, path).ok());
        EXPECT_EQ(state.N(2), c.n2);
        EXPECT_EQ(state.Borne(2), c.b2);
        EXPECT_FALSE(state.HoldsFor(3, c.sup - c.inf + 1));
    }

    // A bad file: its message, and the bounds stay as they were.
    ASSERT_TRUE(engine.IntervalChanged(table, 1, 100, false, path).ok());
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("200 1\r\n");
    bad.close();
    const SearchEngineState before = state;
    const Outcome refused = engine.IntervalChanged(table, 1, 200, false, path);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(state.BorneCacheN, before.BorneCacheN);

    // Busy: refused with the busy message.
    ASSERT_TRUE(engine.Start(std::make_unique<BatchTask>(journal, "A", -1)));
    const Outcome busy = engine.IntervalChanged(table, 1, 50, false, path);
    EXPECT_EQ(busy.message(), QString::fromUtf8(CombSearchTexts::BusyInstruction));
    EXPECT_EQ(state.BorneCacheN, before.BorneCacheN);
    engine.RequestStop();
    ASSERT_TRUE(WaitFinished(engine));
}
