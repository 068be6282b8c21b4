#include "CombSearchTestSupport.h"

#include "../../support/PayFixture.h"
#include "../../support/RankFillReference.h"
#include "../../support/WaitingTask.h"

#include "comblists/CombList.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchEngine.h"
#include "draws/DrawData.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QThreadPool>

#include <atomic>
#include <optional>
#include <random>
#include <thread>

namespace {

const ModeStockage kModes[] = {ModeStockage::PremierRang, ModeStockage::RangsDeGain, ModeStockage::TousLesRangs};
const RankFillKind kKinds[] = {RankFillKind::Remplir, RankFillKind::Adaptation};

const CombRankTable& StandardRanks() {
    static const CombRankTable ranks(StandardTable());
    return ranks;
}

// A record as a search leaves it: the main block with some value, every other block pre-set.
std::vector<qint16> NewRecord(const CombLayout& layout, std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return NewCombRecord(layout, numbers, CombRank{7, -1, 3, 0, 2});
}

// k numbers: drawn from one draw of the table half of the time (so that the full match occurs),
// else any k of 1..70.
std::vector<int> PickNumbers(const DrawTable& table, int k, std::mt19937& rng) {
    std::vector<int> pool;
    if (rng() % 2) {
        const DrawRecord& d = table.Row(int(rng() % unsigned(table.Count())));
        pool.assign(d.Numeros, d.Numeros + 20);
    } else {
        for (int n = 1; n <= 70; ++n) pool.push_back(n);
    }
    std::shuffle(pool.begin(), pool.end(), rng);
    pool.resize(std::size_t(k));
    return pool;
}

CombRank Block(const std::vector<qint16>& record, int block) { return BlockAt(record, block); }

std::string Describe(int k, ModeStockage mode, RankFillKind kind, int inf, int sup) {
    return "k=" + std::to_string(k) + " mode=" + std::to_string(int(mode)) +
           (kind == RankFillKind::Remplir ? " fill" : " adaptation") + " draws " + std::to_string(inf) + ".." +
           std::to_string(sup);
}

TEST(RankFill, EqualsTheJumpScanAndTheFullScanForEverySizeModeAndKind) {
    std::mt19937 rng(20261213);
    const DrawTable table = drawtest::RandomTable(360, rng);
    const DistanceTable gaps = BuildWindowGaps(table, table.Count());
    for (int k = MinCombNumbers; k <= MaxCombNumbers; ++k) {
        for (ModeStockage mode : kModes) {
            const CombLayout& layout = StandardRanks().Layout(mode, k);
            for (RankFillKind kind : kKinds) {
                const RankFillPlan plan = MakeRankFillPlan(layout, kind);
                for (int trial = 0; trial < 3; ++trial) {
                    int inf = 1 + int(rng() % 360);
                    int sup = 1 + int(rng() % 360);
                    if (inf > sup) std::swap(inf, sup);
                    if (trial == 0) inf = 1, sup = 360;
                    const IntervalRows rows(table, inf, sup);
                    for (int r = 0; r < 4; ++r) {
                        const std::vector<qint16> start = NewRecord(layout, PickNumbers(table, k, rng));
                        std::vector<qint16> fast = start, jump = start, full = start;
                        ComputeRecordRanks(plan, rows, fast);
                        rankref::JumpScan(layout, plan, gaps, inf, sup, jump);
                        rankref::FullScan(layout, plan, table, inf, sup, full);
                        ASSERT_EQ(fast, full) << Describe(k, mode, kind, inf, sup);
                        ASSERT_EQ(jump, full) << Describe(k, mode, kind, inf, sup);
                    }
                }
            }
        }
    }
}

TEST(RankFill, PlansCountTheMatchCountsOfTheirModeAndKind) {
    struct Case {
        ModeStockage mode;
        int k;
        RankFillKind kind;
        std::vector<int> counted;
        bool examines;
    };
    // Standard scale: size 5 wins with 3, 4 and 5 matched; size 9 also with 0 matched, which the
    // mode of the winning ranks leaves out.
    const Case cases[] = {
        {ModeStockage::PremierRang, 5, RankFillKind::Remplir, {}, false},
        {ModeStockage::PremierRang, 5, RankFillKind::Adaptation, {5}, true},
        {ModeStockage::RangsDeGain, 5, RankFillKind::Remplir, {3, 4}, true},
        {ModeStockage::RangsDeGain, 5, RankFillKind::Adaptation, {3, 4, 5}, true},
        {ModeStockage::RangsDeGain, 9, RankFillKind::Adaptation, {4, 5, 6, 7, 8, 9}, true},
        {ModeStockage::RangsDeGain, 2, RankFillKind::Remplir, {}, true},
        {ModeStockage::TousLesRangs, 3, RankFillKind::Remplir, {0, 1, 2}, true},
        {ModeStockage::TousLesRangs, 3, RankFillKind::Adaptation, {0, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        const RankFillPlan plan = MakeRankFillPlan(StandardRanks().Layout(c.mode, c.k), c.kind);
        std::vector<int> counted;
        for (int h = 0; h <= c.k; ++h)
            if (plan.Counts(h)) counted.push_back(h);
        EXPECT_EQ(counted, c.counted) << Describe(c.k, c.mode, c.kind, 0, 0);
        EXPECT_EQ(plan.Examines, c.examines) << Describe(c.k, c.mode, c.kind, 0, 0);
        EXPECT_EQ(plan.Computes, !c.counted.empty()) << Describe(c.k, c.mode, c.kind, 0, 0);
    }
}

// A pay table with a hole in the winning ranks of size 5 (3 and 5 win, 4 does not) and none for
// size 4: blocks follow the winning ranks, the hole counts nowhere, and size 4 keeps only its
// full match.
TEST(RankFill, PayTablesWithAHoleOrWithoutPrizeKeepTheirBlocksAndComputeTheScanned) {
    FakeSettings settings = StandardSettings();
    settings.Set(QStringLiteral("Gains5"), QStringLiteral("G4"), QStringLiteral("0"));
    for (int m = 0; m <= 4; ++m) settings.Set(QStringLiteral("Gains4"), QStringLiteral("G%1").arg(m), QStringLiteral("0"));
    const CombRankTable ranks(PayTable::Load(settings.Lookup(), kStakes));

    const RankFillPlan hole = MakeRankFillPlan(ranks.Layout(ModeStockage::RangsDeGain, 5), RankFillKind::Adaptation);
    EXPECT_EQ(hole.BlockOfHits[3], 0);
    EXPECT_EQ(hole.BlockOfHits[4], RankFillPlan::NoBlock);
    EXPECT_EQ(hole.BlockOfHits[5], 1);

    const CombLayout& none = ranks.Layout(ModeStockage::RangsDeGain, 4);
    const RankFillPlan fill = MakeRankFillPlan(none, RankFillKind::Remplir);
    EXPECT_TRUE(fill.Examines);
    EXPECT_FALSE(fill.Computes);

    std::mt19937 rng(4);
    const DrawTable table = drawtest::RandomTable(200, rng);
    const DistanceTable gaps = BuildWindowGaps(table, table.Count());
    const IntervalRows rows(table, 20, 180);
    for (const CombLayout* layout : {&ranks.Layout(ModeStockage::RangsDeGain, 5), &none}) {
        for (RankFillKind kind : kKinds) {
            const RankFillPlan plan = MakeRankFillPlan(*layout, kind);
            const std::vector<qint16> start = NewRecord(*layout, PickNumbers(table, layout->K, rng));
            std::vector<qint16> fast = start, jump = start, full = start;
            ComputeRecordRanks(plan, rows, fast);
            rankref::JumpScan(*layout, plan, gaps, 20, 180, jump);
            rankref::FullScan(*layout, plan, table, 20, 180, full);
            EXPECT_EQ(fast, full);
            EXPECT_EQ(jump, full);
            if (kind == RankFillKind::Remplir && layout == &none) {
                EXPECT_EQ(fast, start);
            }
        }
    }
}

TEST(RankFill, InModeTwoTheBlockCountsAddUpToTheIntervalLength) {
    std::mt19937 rng(77);
    const DrawTable table = drawtest::RandomTable(500, rng);
    for (int k = MinCombNumbers; k <= MaxCombNumbers; ++k) {
        const CombLayout& layout = StandardRanks().Layout(ModeStockage::TousLesRangs, k);
        const int inf = 1 + int(rng() % 200), sup = 300 + int(rng() % 200);
        const IntervalRows rows(table, inf, sup);
        const int length = sup - inf + 1;
        std::vector<qint16> adapted = NewRecord(layout, PickNumbers(table, k, rng));
        ComputeRecordRanks(MakeRankFillPlan(layout, RankFillKind::Adaptation), rows, adapted);
        int total = 0;
        for (int b = 0; b <= k; ++b) total += Block(adapted, b).NbFois;
        EXPECT_EQ(total, length) << "k=" << k;

        // The fill adds the lower blocks to the full-match block a search computed.
        std::vector<qint16> filled = adapted;
        for (int b = 0; b < k; ++b) SetBlock(filled, b, CombRank{});
        ComputeRecordRanks(MakeRankFillPlan(layout, RankFillKind::Remplir), rows, filled);
        EXPECT_EQ(filled, adapted) << "k=" << k;
    }
}

TEST(RankFill, AMatchCountThatNeverOccursEndsWithNoCountAndTheWholeIntervalAsGap) {
    // Every draw holds 1..20; the record 61..70 never matches anything.
    DrawTable table;
    for (int i = 0; i < 40; ++i) table.Append(drawtest::MakeDraw(20200000 + (1 + i / 28) * 100 + 1 + i % 28, 1));
    const CombLayout& layout = StandardRanks().Layout(ModeStockage::TousLesRangs, 10);
    std::vector<qint16> record = NewRecord(layout, {61, 62, 63, 64, 65, 66, 67, 68, 69, 70});
    const IntervalRows rows(table, 5, 34);
    const qint16 L = 30;
    ComputeRecordRanks(MakeRankFillPlan(layout, RankFillKind::Adaptation), rows, record);
    EXPECT_EQ(Block(record, 0), (CombRank{L, 0, 0, L, L}));
    for (int b = 1; b <= 10; ++b) EXPECT_EQ(Block(record, b), (CombRank{0, L, L, 0, 0})) << "block " << b;
}

// Draws in stretches of three kinds (1..20; 51..70; 11..20 with 51..60), the stretch lengths
// going round 1, 63, 64, 65, 130, 2, 3 and 200 draws: records of numbers from one side or both
// match all, half or none of their numbers over runs and gaps that end on, just before and just
// after the boundaries of words of 64 draws, and over more than a word.
DrawTable StretchTable(int count) {
    static const int kLengths[] = {1, 63, 64, 65, 130, 2, 3, 200};
    std::vector<int> kinds[3];
    for (int n = 1; n <= 20; ++n) kinds[0].push_back(n);
    for (int n = 51; n <= 70; ++n) kinds[1].push_back(n);
    for (int n = 11; n <= 20; ++n) kinds[2].push_back(n);
    for (int n = 51; n <= 60; ++n) kinds[2].push_back(n);
    DrawTable table;
    QDate day(2010, 1, 1);
    for (int stretch = 0; table.Count() < count; ++stretch) {
        const int length = kLengths[stretch % 8];
        for (int i = 0; i < length && table.Count() < count; ++i) {
            const int32_t date = day.year() * 10000 + day.month() * 100 + day.day();
            table.Append(drawtest::MakeDraw(date, table.Count() % 2 + 1, kinds[stretch % 3]));
            if (table.Count() % 2 == 0) day = day.addDays(1);
        }
    }
    return table;
}

// The fill counts 64 draws at a time: interval lengths on each side of a multiple of 64, intervals
// starting inside a word of the table, sizes 2 and 10 and the sizes where the count needs one
// more bit (4 and 8), on random draws and on draws in stretches. Every record goes through the
// fill on three threads and is compared with the full scan.
TEST(RankFill, CountingSixtyFourDrawsAtATimeEqualsTheFullScanOverEveryIntervalLength) {
    std::mt19937 rng(38);
    const DrawTable random = drawtest::RandomTable(29500, rng);
    const DrawTable stretches = StretchTable(29500);
    struct Case {
        int inf;
        int sup;
        std::vector<int> sizes;
    };
    const Case cases[] = {
        {1, 1, {2, 10}},           {1, 63, {2, 10}},       {1, 64, {2, 3, 4, 8, 10}}, {1, 65, {2, 10}},
        {1, 127, {2, 10}},         {1, 128, {2, 7, 10}},   {1, 129, {2, 10}},         {1, 29500, {2, 4, 8, 10}},
        {2, 2, {2, 10}},           {2, 64, {2, 10}},       {2, 66, {2, 10}},          {64, 127, {2, 10}},
        {65, 129, {2, 5, 10}},     {100, 100, {2, 10}},    {1000, 1064, {2, 10}},     {29437, 29500, {2, 10}},
        {29436, 29500, {2, 9, 10}}, {3, 29500, {2, 6, 10}},
    };
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    for (const DrawTable* table : {&random, &stretches}) {
        const bool stretched = table == &stretches;
        for (const Case& c : cases) {
            const IntervalRows rows(*table, c.inf, c.sup);
            ASSERT_EQ(rows.Count(), c.sup - c.inf + 1);
            for (int k : c.sizes) {
                // Random numbers, numbers of one side, of the other, and of both.
                std::vector<std::vector<int>> picks;
                for (int r = 0; r < 3; ++r) picks.push_back(PickNumbers(*table, k, rng));
                std::vector<int> low, high, both;
                for (int i = 0; i < k; ++i) {
                    low.push_back(1 + (i * 7) % 20);
                    high.push_back(51 + (i * 3) % 20);
                    both.push_back(i % 2 ? 11 + i : 60 - i);
                }
                picks.insert(picks.end(), {low, high, both});
                for (ModeStockage mode : {ModeStockage::RangsDeGain, ModeStockage::TousLesRangs}) {
                    const CombLayout& layout = StandardRanks().Layout(mode, k);
                    for (RankFillKind kind : kKinds) {
                        const RankFillPlan plan = MakeRankFillPlan(layout, kind);
                        std::vector<qint16> words;
                        for (const std::vector<int>& numbers : picks) {
                            const std::vector<qint16> r = NewRecord(layout, numbers);
                            words.insert(words.end(), r.begin(), r.end());
                        }
                        const int count = int(picks.size());
                        ASSERT_EQ(RunRankFill(plan, kind, rows, words, layout.Size, ParallelRun(&pool, nullptr)), count);
                        for (int i = 0; i < count; ++i) {
                            std::vector<qint16> expected = NewRecord(layout, picks[std::size_t(i)]);
                            rankref::FullScan(layout, plan, *table, c.inf, c.sup, expected);
                            const std::vector<qint16> fast(words.begin() + std::ptrdiff_t(i * layout.Size),
                                                           words.begin() + std::ptrdiff_t((i + 1) * layout.Size));
                            ASSERT_EQ(fast, expected) << Describe(k, mode, kind, c.inf, c.sup)
                                                      << (stretched ? " stretches" : " random") << " record " << i;
                        }
                    }
                }
            }
        }
    }
}

// The progress the Part's loop hands over: before the record of each index, the index under 100
// records, else one more step each time index + 1 is a multiple of count / 100.
std::vector<int> LoopProgress(int count) {
    std::vector<int> values;
    int progress = 0;
    for (int index = 0; index < count; ++index) {
        if (count < 100) values.push_back(index);
        else if ((index + 1) % (count / 100) == 0) values.push_back(++progress);
    }
    return values;
}

TEST(RankFill, ProgressFollowsTheThresholdsOfTheRecordCount) {
    struct Case {
        int count;
        int max;
        int first;
        int last;
        int steps;
    };
    const Case cases[] = {{99, 99, 0, 98, 99}, {100, 100, 1, 100, 100}, {250, 100, 1, 125, 125}, {1, 1, 0, 0, 1}};
    for (const Case& c : cases) {
        const std::vector<int> loop = LoopProgress(c.count);
        ASSERT_EQ(int(loop.size()), c.steps) << c.count;
        EXPECT_EQ(loop.front(), c.first) << c.count;
        EXPECT_EQ(loop.back(), c.last) << c.count;
        EXPECT_EQ(RankFillProgressMax(c.count), c.max) << c.count;
        // Each value shown for a completed prefix is one the loop hands over by then.
        std::vector<int> shown;
        for (int done = 0; done <= c.count; ++done) {
            const int v = RankFillProgress(c.count, done);
            if (shown.empty() || shown.back() != v) shown.push_back(v);
        }
        if (c.count >= 100 && shown.front() == 0) shown.erase(shown.begin());  // before the first step
        EXPECT_EQ(shown, loop) << c.count;

        // A whole run ends on the loop's last value.
        std::mt19937 rng(unsigned(c.count));
        const DrawTable table = drawtest::RandomTable(50, rng);
        const CombLayout& layout = StandardRanks().Layout(ModeStockage::TousLesRangs, 3);
        std::vector<qint16> words;
        for (int i = 0; i < c.count; ++i) {
            const std::vector<qint16> r = NewRecord(layout, PickNumbers(table, 3, rng));
            words.insert(words.end(), r.begin(), r.end());
        }
        QThreadPool pool;
        pool.setMaxThreadCount(3);
        TaskProgress progress;
        const int done = RunRankFill(MakeRankFillPlan(layout, RankFillKind::Remplir), RankFillKind::Remplir,
                                     IntervalRows(table, 1, 50), words, layout.Size, ParallelRun(&pool, nullptr), &progress);
        EXPECT_EQ(done, c.count);
        EXPECT_EQ(progress.value.load(), c.last) << c.count;
        EXPECT_EQ(progress.max.load(), c.max) << c.count;
    }
}

struct ListCase {
    DrawTable table;
    CombLayout layout;
    std::vector<std::vector<qint16>> records;
    CombList list;

    ListCase(int draws, ModeStockage mode, int k, int count, unsigned seed) {
        std::mt19937 rng(seed);
        table = drawtest::RandomTable(draws, rng);
        layout = StandardRanks().Layout(mode, k);
        list.Reset(layout, Intervalle{1, draws});
        for (int i = 0; i < count; ++i) {
            records.push_back(NewRecord(layout, PickNumbers(table, k, rng)));
            list.Append(records.back());
        }
    }
    std::vector<qint16> Expected(int i, RankFillKind kind, int inf, int sup) const {
        std::vector<qint16> r = records[std::size_t(i)];
        rankref::FullScan(layout, MakeRankFillPlan(layout, kind), table, inf, sup, r);
        return r;
    }
    std::vector<qint16> InList(int i) const {
        const auto r = list.Record(i);
        return {r.begin(), r.end()};
    }
};

TEST(RankFill, AStopLeavesTheRecordsAfterTheStoppingPointAsTheyWere) {
    ListCase c(20000, ModeStockage::TousLesRangs, 6, 99, 11);
    const RankFillPlan plan = MakeRankFillPlan(c.layout, RankFillKind::Remplir);
    std::vector<qint16> words;
    int done = 0;
    // The stop comes from another thread once 20 records are through; the fill lasts about a
    // millisecond, and a machine too busy to run that thread in time lets it end first, so it
    // tries again.
    for (int attempt = 0; attempt < 200 && (attempt == 0 || done == 99); ++attempt) {
        words.clear();
        for (const auto& r : c.records) words.insert(words.end(), r.begin(), r.end());
        std::atomic<bool> stop{false};
        TaskProgress progress;
        std::thread watcher([&] {
            while (progress.value.load() < 20) std::this_thread::yield();
            stop.store(true);
        });
        done = RunRankFill(plan, RankFillKind::Remplir, IntervalRows(c.table, 1, 20000), words, c.layout.Size,
                           ParallelRun(nullptr, &stop), &progress);
        watcher.join();
    }
    ASSERT_GE(done, 20);
    ASSERT_LT(done, 99);

    RankFillResult result{words, 99, done};
    ASSERT_TRUE(ApplyRankFill(c.list, result));
    for (int i = 0; i < 99; ++i) {
        const std::vector<qint16> expected = i < done ? c.Expected(i, RankFillKind::Remplir, 1, 20000) : c.records[std::size_t(i)];
        EXPECT_EQ(c.InList(i), expected) << "record " << i << " of " << done << " done";
    }
}

TEST(RankFill, AResultIsNotAppliedToAListThatChanged) {
    ListCase c(60, ModeStockage::TousLesRangs, 4, 5, 3);
    std::vector<qint16> words;
    for (const auto& r : c.records) words.insert(words.end(), r.begin(), r.end());
    words[std::size_t(c.layout.NumbersStart)] = 70;  // other numbers in the first record
    const RankFillResult result{words, 5, 5};
    EXPECT_FALSE(ApplyRankFill(c.list, result));
    EXPECT_FALSE(ApplyRankFill(c.list, RankFillResult{words, 4, 4}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.InList(i), c.records[std::size_t(i)]);
}

class RankFillEngine : public ::testing::Test {
protected:
    void SetUp() override { combtest::EnsureApp(); }
    SearchEngineState state;
    SearchEngine engine{state, 4, QThread::NormalPriority};
};

TEST_F(RankFillEngine, TheFillComputesTheLowerRanksSkipsComputedRecordsAndMarksTheList) {
    ListCase c(700, ModeStockage::RangsDeGain, 7, 260, 5);
    // A record whose first block was computed is skipped, even when its values are not this
    // interval's.
    std::vector<qint16> computed = c.records[3];
    SetBlock(computed, 0, CombRank{1, 2, 3, 4, 5});
    c.records[3] = computed;
    std::copy(computed.begin(), computed.end(), c.list.Record(3).begin());

    bool whole = false;
    int finished = 0;
    QObject::connect(&engine, &SearchEngine::RangsFinished, [&](bool w) {
        whole = w;
        ++finished;
    });
    QObject::connect(&engine, &SearchEngine::AdaptationFinished, [&](const AdaptationEnd&) { ADD_FAILURE(); });
    ASSERT_TRUE(StartRankFill(engine, c.list, RankFillKind::Remplir, c.table, 101, 650));
    ASSERT_TRUE(combtest::WaitFinished(engine));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(whole);
    EXPECT_TRUE(c.list.RangsRemplis());
    EXPECT_EQ(c.list.Interval(), (Intervalle{1, 700}));  // the fill keeps the list's interval
    for (int i = 0; i < 260; ++i) {
        const std::vector<qint16> expected = i == 3 ? computed : c.Expected(i, RankFillKind::Remplir, 101, 650);
        ASSERT_EQ(c.InList(i), expected) << "record " << i;
    }
}

TEST_F(RankFillEngine, TheAdaptationRecomputesEveryBlockAndTakesTheInterval) {
    ListCase c(600, ModeStockage::TousLesRangs, 5, 150, 6);
    c.list.SetRangsRemplis(false);
    ASSERT_TRUE(StartRankFill(engine, c.list, RankFillKind::Adaptation, c.table, 200, 599));
    ASSERT_TRUE(combtest::WaitFinished(engine));
    EXPECT_EQ(c.list.Interval(), (Intervalle{200, 599}));
    EXPECT_FALSE(c.list.RangsRemplis());  // the adaptation leaves the flag to the fill
    for (int i = 0; i < 150; ++i) ASSERT_EQ(c.InList(i), c.Expected(i, RankFillKind::Adaptation, 200, 599)) << i;
}

// An adaptation stopped midway changes no record: the list stays wholly on the interval it
// names, and its end says that it did not go through.
TEST_F(RankFillEngine, AStoppedAdaptationLeavesTheWholeListOnTheIntervalItNames) {
    ListCase c(29500, ModeStockage::TousLesRangs, 10, 8000, 12);
    bool whole = false;
    QObject::connect(&engine, &SearchEngine::AdaptationFinished, [&](const AdaptationEnd& e) {
        whole = e.Whole;
        EXPECT_FALSE(e.IntervalRestored);
        EXPECT_FALSE(e.ListEmptied);
    });
    QObject::connect(&engine, &SearchEngine::RangsFinished, [&](bool) { ADD_FAILURE(); });
    ASSERT_TRUE(StartRankFill(engine, c.list, RankFillKind::Adaptation, c.table, 1, 29500));
    ASSERT_TRUE(combtest::WaitFinished(engine, 120000));
    ASSERT_TRUE(whole);
    // Then towards other draws, stopped once part of the records went through. A machine too busy
    // to stop it in time lets it end first: the list then names the new draws, and the test tries
    // again towards the former ones.
    bool stoppedMidway = false;
    for (int attempt = 0; attempt < 20 && !stoppedMidway; ++attempt) {
        const Intervalle named = c.list.Interval();
        const Intervalle target = named == Intervalle{1, 29500} ? Intervalle{101, 29000} : Intervalle{1, 29500};
        std::vector<std::vector<qint16>> before;
        for (int i = 0; i < 8000; ++i) before.push_back(c.InList(i));
        ASSERT_TRUE(StartRankFill(engine, c.list, RankFillKind::Adaptation, c.table, target.Inf, target.Sup));
        while (engine.Progress() < 1 && !engine.WaitForWorker(0)) std::this_thread::yield();
        engine.RequestStop();
        ASSERT_TRUE(combtest::WaitFinished(engine, 120000));
        if (whole) {
            EXPECT_EQ(c.list.Interval(), target);
            continue;
        }
        stoppedMidway = true;
        EXPECT_EQ(c.list.Interval(), named);
        for (int i = 0; i < 8000; ++i) ASSERT_EQ(c.InList(i), before[std::size_t(i)]) << i;
        for (int i = 0; i < 8000; i += 797)
            EXPECT_EQ(c.InList(i), c.Expected(i, RankFillKind::Adaptation, named.Inf, named.Sup)) << i;
    }
    EXPECT_TRUE(stoppedMidway);
}

// After an adaptation, the list and the program's interval never part: a whole one puts every
// record on the new interval; a stopped one after a change of interval puts the program back on
// the former interval (its per-number lists and every size's bounds too), where the list's
// figures are; a stopped one over records without figures yet (an import, a gap-rule search)
// empties the list rather than leave blocks never computed.
TEST_F(RankFillEngine, AnAdaptationNeverLeavesTheListAndTheProgramsIntervalApart) {
    struct Case {
        const char* name;
        bool figures;      // the records hold the figures of the former interval
        bool afterChange;  // the adaptation follows a change of interval
        bool stopped;
    };
    const Case cases[] = {
        {"change of interval, stopped", true, true, true},
        {"change of interval, whole", true, true, false},
        {"records without figures, stopped", false, false, true},
        {"records without figures, whole", false, false, false},
    };
    const Intervalle former{1, 900}, target{301, 850};
    BorneCacheState formerBornes = BorneCacheState::NoneWith({0, 2});
    formerBornes.Set(2, 900, {4, 61});
    formerBornes.Set(6, 900, {0, 3});
    const BorneCacheState pending = BorneCacheState::NoneWith({0, 2});
    for (const Case& c : cases) {
        ListCase l(900, ModeStockage::TousLesRangs, 4, 300, 21);
        if (c.figures) {
            ASSERT_TRUE(StartRankFill(engine, l.list, RankFillKind::Adaptation, l.table, former.Inf, former.Sup));
            ASSERT_TRUE(combtest::WaitFinished(engine));
            ASSERT_EQ(l.list.Interval(), former);
        } else {
            l.list.SetInterval(Intervalle{});
        }
        // The change is applied: the program is on the target interval, every bound pending.
        DrawData draws;
        draws.DrawTable = l.table;
        draws.TirageInf = target.Inf;
        draws.TirageSup = target.Sup;
        draws.SortiesIntervalle = BuildIntervalOutputLists(draws.DrawTable, target.Inf, target.Sup);
        engine.SetBornes(pending);
        std::optional<IntervalBefore> before;
        if (c.afterChange) before = IntervalBefore{former, formerBornes};

        std::optional<AdaptationEnd> ended;
        const QMetaObject::Connection connection =
            QObject::connect(&engine, &SearchEngine::AdaptationFinished, [&](const AdaptationEnd& e) { ended = e; });
        {
            // Stopped before the workers take their first record.
            std::optional<PoolBlocker> hold;
            if (c.stopped) hold.emplace(engine.Pool());
            ASSERT_TRUE(StartAdaptation(engine, l.list, draws, before)) << c.name;
            if (c.stopped) engine.RequestStop();
        }
        ASSERT_TRUE(combtest::WaitFinished(engine)) << c.name;
        QObject::disconnect(connection);
        ASSERT_TRUE(ended) << c.name;
        EXPECT_EQ(ended->Whole, !c.stopped) << c.name;
        EXPECT_EQ(ended->IntervalRestored, c.stopped && c.afterChange) << c.name;
        EXPECT_EQ(ended->ListEmptied, c.stopped && !c.figures) << c.name;

        const Intervalle program{draws.TirageInf, draws.TirageSup};
        EXPECT_EQ(program, c.stopped && c.afterChange ? former : target) << c.name;
        EXPECT_EQ(draws.SortiesIntervalle, BuildIntervalOutputLists(draws.DrawTable, program.Inf, program.Sup))
            << c.name;
        EXPECT_EQ(engine.Bornes(), c.stopped && c.afterChange ? formerBornes : pending) << c.name;
        if (c.stopped && !c.figures) {
            EXPECT_TRUE(l.list.IsEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(l.list.Count(), 300) << c.name;
        EXPECT_EQ(l.list.Interval(), program) << c.name;
        // Each record against the full scan over the interval the program is on.
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(l.InList(i), l.Expected(i, RankFillKind::Adaptation, program.Inf, program.Sup))
                << c.name << ", record " << i;
    }
}

TEST_F(RankFillEngine, TheFillInModeZeroChangesNothing) {
    ListCase c(100, ModeStockage::PremierRang, 4, 30, 8);
    c.list.SetRangsRemplis(false);
    ASSERT_TRUE(StartRankFill(engine, c.list, RankFillKind::Remplir, c.table, 1, 100));
    ASSERT_TRUE(combtest::WaitFinished(engine));
    EXPECT_FALSE(c.list.RangsRemplis());
    for (int i = 0; i < 30; ++i) EXPECT_EQ(c.InList(i), c.records[std::size_t(i)]);
}

TEST_F(RankFillEngine, AStoppedFillClearsRangsRemplisAndKeepsTheRecordsItDidNotReach) {
    ListCase c(29500, ModeStockage::TousLesRangs, 10, 3000, 9);
    ASSERT_TRUE(StartRankFill(engine, c.list, RankFillKind::Remplir, c.table, 1, 29500));
    engine.RequestStop();
    ASSERT_TRUE(combtest::WaitFinished(engine));
    EXPECT_FALSE(c.list.RangsRemplis());
    int reached = 0;
    while (reached < 3000 && c.InList(reached) != c.records[std::size_t(reached)]) ++reached;
    ASSERT_LT(reached, 3000);
    for (int i = 0; i < reached; i += 97) EXPECT_EQ(c.InList(i), c.Expected(i, RankFillKind::Remplir, 1, 29500)) << i;
    for (int i = reached; i < 3000; ++i) ASSERT_EQ(c.InList(i), c.records[std::size_t(i)]) << i;
}

TEST_F(RankFillEngine, AFillIsRefusedWhileTheEngineIsBusy) {
    ListCase c(29500, ModeStockage::TousLesRangs, 10, 2000, 10);
    CombList other;
    other.Reset(c.layout, Intervalle{1, 10});
    ASSERT_TRUE(StartRankFill(engine, c.list, RankFillKind::Adaptation, c.table, 1, 29500));
    EXPECT_FALSE(StartRankFill(engine, other, RankFillKind::Remplir, c.table, 1, 10));
    engine.RequestStop();
    ASSERT_TRUE(combtest::WaitFinished(engine));
}

}  // namespace
