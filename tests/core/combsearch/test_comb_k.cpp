#include "CombSearchTestSupport.h"

#include "../../support/Combinations.h"
#include "../../support/PayFixture.h"
#include "../../support/WaitingTask.h"

#include "app/Folders.h"
#include "comblists/CombLists.h"
#include "combsearch/CombKController.h"
#include "combsearch/CombSearchTexts.h"
#include "draws/DrawData.h"

#include "comblists/CombRecord.h"
#include "combsearch/CombKSearch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>

using namespace combtest;

namespace {

const CombRankTable& Ranks() {
    static const CombRankTable ranks(StandardTable());
    return ranks;
}

using Comb = std::vector<int>;

// Every k-subset of every draw, counted: the combinations that came out and how often.
std::map<Comb, int> CountedByEnumeration(const IntervalRows& rows, int k) {
    std::map<Comb, int> counts;
    for (const NumberMask& m : rows.Masks()) {
        std::vector<int> numbers;
        m.ForEach([&](int index) { numbers.push_back(index + 1); });
        std::vector<int> pick(static_cast<size_t>(k));
        std::vector<bool> chosen(numbers.size(), false);
        std::fill(chosen.begin(), chosen.begin() + k, true);
        do {
            Comb c;
            for (size_t i = 0; i < numbers.size(); ++i)
                if (chosen[i]) c.push_back(numbers[i]);
            ++counts[c];
        } while (std::prev_permutation(chosen.begin(), chosen.end()));
    }
    return counts;
}

std::vector<Comb> Split(const std::vector<qint8>& flat, int k) {
    std::vector<Comb> out;
    for (size_t i = 0; i + size_t(k) <= flat.size(); i += size_t(k)) out.emplace_back(flat.begin() + long(i), flat.begin() + long(i) + k);
    return out;
}

// The combinations of a COMB k list, in its order.
std::vector<Comb> Listed(const CombKBornes& r, const CombLayout& layout) {
    std::vector<Comb> out;
    for (int i = 0; i < r.Records.Count; ++i) {
        const qint16* rec = r.Records.Words.data() + size_t(i) * size_t(layout.Size);
        out.emplace_back(rec + layout.NumbersStart, rec + layout.Size);
    }
    return out;
}

struct Case {
    const char* name;
    IntervalRows rows;
    int k;
};

// The first `cap` k-combinations in increasing order whose count (countOf) lies in low..high,
// and whether more follow. The combinations never drawn are walked one by one when low is 0.
struct FirstFound {
    std::vector<Comb> combs;
    bool more = false;
};
template <class CountOf>
FirstFound FirstCounted(int k, int low, int high, std::size_t cap, CountOf&& countOf) {
    FirstFound out;
    Comb c(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) c[size_t(i)] = i + 1;
    do {
        const int n = countOf(c);
        if (n < low || n > high) continue;
        if (out.combs.size() == cap) {
            out.more = true;
            break;
        }
        out.combs.push_back(c);
    } while (NextCombination(c));
    return out;
}
FirstFound FirstCounted(const std::map<Comb, int>& counts, int k, int low, int high, std::size_t cap) {
    if (low == 0)
        return FirstCounted(k, low, high, cap, [&](const Comb& c) {
            const auto it = counts.find(c);
            return it == counts.end() ? 0 : it->second;
        });
    FirstFound out;
    for (const auto& [comb, n] : counts) {
        if (n < low || n > high) continue;
        if (out.combs.size() == cap) {
            out.more = true;
            break;
        }
        out.combs.push_back(comb);
    }
    return out;
}

}  // namespace

// The combinations counted low..high times, and the most and least list, against an enumeration
// of every k-subset of every draw.
TEST(CombK, CombinationsAtCountsMatchTheEnumeration) {
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    std::atomic<bool> stop{false};
    const ParallelRun run(&pool, &stop);
    const Case cases[] = {
        {"12 real draws, k = 3", RealSlice(16000, 12), 3},
        {"12 real draws, k = 5", RealSlice(16000, 12), 5},
        {"30 random draws, k = 4", RandomRows(30, 7), 4},
        {"3 real draws, k = 8", RealSlice(100, 3), 8},
        {"one draw, k = 10", RealSlice(5000, 1), 10},
        // Every triple came out: the lower bound is above 0 and its triples are listed too.
        {"2000 real draws, k = 3", RealSlice(10000, 2000), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<Comb, int> counts = CountedByEnumeration(c.rows, c.k);
        int most = 0, fewest = INT_MAX;
        for (const auto& [comb, n] : counts) {
            most = std::max(most, n);
            fewest = std::min(fewest, n);
        }
        const bool everyOneOut = counts.size() == Binomial(70, c.k);
        const BornePair bounds{everyOneOut ? fewest : 0, most};

        // A low of 0 takes the combinations never drawn too: those lists are cut short.
        for (const auto& [low, high] :
             {std::pair{most, most}, std::pair{1, 1}, std::pair{0, 2}, std::pair{0, 0}, std::pair{2, most}}) {
            const std::size_t cap = low == 0 ? 3000 : 10'000'000;
            const FirstFound expected = FirstCounted(counts, c.k, low, high, cap);
            const CombinationsFound found = CombinationsCounted(c.k, c.rows, low, high, cap, run);
            EXPECT_TRUE(found.Completed);
            EXPECT_EQ(found.Cut, expected.more) << low << ".." << high;
            EXPECT_EQ(Split(found.Numbers, c.k), expected.combs) << low << ".." << high;
        }

        const CombLayout& layout = Ranks().Layout(ModeStockage::TousLesRangs, c.k);
        const CombKMostLeast r = CombKMostLeastSearch(c.k, c.rows, layout, run);
        ASSERT_TRUE(r.Completed);
        EXPECT_EQ(r.Bornes, bounds);
        std::vector<Comb> expected;
        for (const int target : {bounds.Sup, bounds.Inf}) {
            if (target == 0 || (target == bounds.Inf && bounds.Inf == bounds.Sup)) continue;
            for (const auto& [comb, n] : counts)
                if (n == target) expected.push_back(comb);
        }
        ASSERT_EQ(r.Records.Stride, layout.Size);
        std::vector<Comb> listed;
        for (int i = 0; i < r.Records.Count; ++i) {
            const std::span<const qint16> rec(r.Records.Words.data() + size_t(i) * size_t(layout.Size), size_t(layout.Size));
            Comb comb(rec.begin() + layout.NumbersStart, rec.end());
            EXPECT_EQ(BlockAt(rec, layout.BlockOfRank[size_t(c.k)]).NbFois, counts.at(comb));
            listed.push_back(comb);
        }
        EXPECT_EQ(listed, expected);
        if (c.rows.Count() == 2000) {
            EXPECT_GT(bounds.Inf, 0);
        }
    }
}

// Combinations within the bounds that hold a selection, or taken inside it.
TEST(CombK, BoundsSearchHoldsOrStaysInsideTheSelection) {
    const IntervalRows rows = RealSlice(16000, 40);
    const int k = 3;
    const std::map<Comb, int> counts = CountedByEnumeration(rows, k);
    const CombLayout& layout = Ranks().Layout(ModeStockage::PremierRang, k);
    const std::vector<int> pair{7, 19};
    const std::vector<int> six{3, 7, 19, 30, 41, 66};
    std::vector<Comb> holding, inside;
    for (const auto& [comb, n] : counts)
        if (n >= 1 && n <= 2 && std::includes(comb.begin(), comb.end(), pair.begin(), pair.end())) holding.push_back(comb);
    // From 0: the triples of the six never drawn are in too.
    for (size_t a = 0; a < six.size(); ++a)
        for (size_t b = a + 1; b < six.size(); ++b)
            for (size_t c = b + 1; c < six.size(); ++c) {
                const Comb comb{six[a], six[b], six[c]};
                if (!counts.contains(comb) || counts.at(comb) <= 2) inside.push_back(comb);
            }
    ASSERT_LT(std::count_if(inside.begin(), inside.end(), [&](const Comb& t) { return counts.contains(t); }),
              std::ptrdiff_t(inside.size()));
    const CombKBornes a = CombKBornesSearch(k, pair, {}, rows, layout, 1, 2);
    EXPECT_TRUE(a.Completed);
    EXPECT_EQ(Listed(a, layout), holding);
    const CombKBornes b = CombKBornesSearch(k, {}, six, rows, layout, 0, 2);
    EXPECT_EQ(Listed(b, layout), inside);
    // A cap cuts the list and says so: the first combinations in order are kept.
    const CombinationsFound capped = CombinationsCounted(k, rows, 1, 1, 5);
    EXPECT_TRUE(capped.Cut);
    EXPECT_EQ(Split(capped.Numbers, k), FirstCounted(counts, k, 1, 1, 5).combs);
}

// More combinations than the cap: the list is the first CombKListCap in increasing order, the
// same on every run whatever the threads; the records hold each one's count.
TEST(CombK, ACutListIsTheFirstInOrderOnEveryRun) {
    const IntervalRows rows = RealSlice(12000, 300);
    const int k = 4;
    // Every 4-subset of every draw counted, by colex rank.
    std::vector<uint16_t> counts(size_t(Binomial(70, k)), 0);
    auto rank = [&](const Comb& c) {
        uint64_t r = 0;
        for (int i = 0; i < k; ++i) r += Binomial(c[size_t(i)] - 1, i + 1);
        return size_t(r);
    };
    for (const NumberMask& m : rows.Masks()) {
        Comb numbers;
        m.ForEach([&](int index) { numbers.push_back(index + 1); });
        for (size_t a = 0; a < numbers.size(); ++a)
            for (size_t b = a + 1; b < numbers.size(); ++b)
                for (size_t c = b + 1; c < numbers.size(); ++c)
                    for (size_t d = c + 1; d < numbers.size(); ++d) ++counts[rank({numbers[a], numbers[b], numbers[c], numbers[d]})];
    }
    const FirstFound expected = FirstCounted(k, 1, 1, CombKListCap, [&](const Comb& c) { return int(counts[rank(c)]); });
    ASSERT_TRUE(expected.more);
    const CombLayout& layout = Ranks().Layout(ModeStockage::PremierRang, k);
    QThreadPool pool;
    pool.setMaxThreadCount(4);
    std::atomic<bool> stop{false};
    for (const ParallelRun& run : {ParallelRun(&pool, &stop), ParallelRun(&pool, &stop), ParallelRun()}) {
        const CombKBornes r = CombKBornesSearch(k, {}, {}, rows, layout, 1, 1, run);
        ASSERT_TRUE(r.Completed);
        EXPECT_TRUE(r.Cut);
        ASSERT_EQ(Listed(r, layout), expected.combs);
        for (int i = 0; i < r.Records.Count; i += 9973)
            EXPECT_EQ(BlockAt(std::span<const qint16>(r.Records.Words.data() + size_t(i) * size_t(layout.Size), size_t(layout.Size)),
                              layout.BlockOfRank[size_t(k)]).NbFois, 1);
    }
}

// Every COMB k search moves its bar through all its phases to the end.
TEST(CombK, TheBarReachesItsEndWhenASearchEnds) {
    const IntervalRows rows = RealSlice(16000, 60);
    QThreadPool pool;
    pool.setMaxThreadCount(3);
    std::atomic<bool> stop{false};
    struct BarCase {
        const char* name;
        std::function<bool(const ParallelRun&)> search;
    };
    const BarCase cases[] = {
        {"plus ou moins, k = 4", [&](const ParallelRun& run) {
             return CombKMostLeastSearch(4, rows, Ranks().Layout(ModeStockage::TousLesRangs, 4), run).Completed;
         }},
        {"bornes 0..0, k = 3", [&](const ParallelRun& run) {
             return CombKBornesSearch(3, {}, {}, rows, Ranks().Layout(ModeStockage::PremierRang, 3), 0, 0, run).Completed;
         }},
        {"bornes, nothing found, k = 6", [&](const ParallelRun& run) {
             return CombKBornesSearch(6, {}, {}, rows, Ranks().Layout(ModeStockage::PremierRang, 6), 50, 60, run).Completed;
         }},
        {"écarts, k = 5", [&](const ParallelRun& run) {
             return CombKEcartsSearch(5, {7}, {}, rows, Ranks().Layout(ModeStockage::PremierRang, 5), 10, 1, run).Completed;
         }},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        TaskProgress progress;
        EXPECT_TRUE(c.search(ParallelRun(&pool, &stop, &progress)));
        EXPECT_GT(progress.max.load(), 0);
        EXPECT_EQ(progress.value.load(), progress.max.load());
    }
}

// The gap rule for k numbers, listed without going through every combination, against the rule
// applied to each one: the whole table of 3-numbers, then with a selection held or kept inside.
TEST(CombK, GapRuleSearchMatchesTheRuleOnEveryCombination) {
    const DrawTable& t = drawtest::RealDraws();
    const int inf = 16001, sup = 16040;
    const IntervalRows rows(t, inf, sup);
    const DistanceTable backward = BuildNextOccurrenceTable(t, sup);
    // Every k-combination holding `required` and inside `inside` (empty: all numbers), ascending.
    auto every = [](int k, const std::vector<int>& required, const std::vector<int>& inside) {
        std::vector<Comb> out;
        Comb c;
        auto walk = [&](auto&& self, int from) -> void {
            if (int(c.size()) == k) {
                if (std::includes(c.begin(), c.end(), required.begin(), required.end())) out.push_back(c);
                return;
            }
            for (int n = from; n <= 70; ++n) {
                if (!inside.empty() && !std::binary_search(inside.begin(), inside.end(), n)) continue;
                c.push_back(n);
                self(self, n + 1);
                c.pop_back();
            }
        };
        walk(walk, 1);
        return out;
    };
    struct GapCase {
        int k;
        std::vector<int> required, inside;
        std::vector<int> as;
    };
    const GapCase cases[] = {
        {3, {}, {}, {0, 1, 4, 15, 40, 500}},
        {4, {7, 19}, {}, {2, 9, 40}},
        {5, {}, {3, 7, 19, 30, 41, 52, 66, 70}, {3, 12, 40}},
        {6, {2, 11, 35, 60}, {}, {5, 40}},
    };
    for (const GapCase& c : cases) {
        const CombLayout& layout = Ranks().Layout(ModeStockage::PremierRang, c.k);
        const std::vector<Comb> all = every(c.k, c.required, c.inside);
        for (const int a : c.as) {
            for (int b = 0; b <= c.k + 1; ++b) {
                std::vector<Comb> expected;
                for (const Comb& comb : all)
                    if (GapRuleSelects(comb, a, std::min(b, c.k), backward, inf, sup)) expected.push_back(comb);
                const CombKBornes r = CombKEcartsSearch(c.k, c.required, c.inside, rows, layout, a, b);
                ASSERT_TRUE(r.Completed);
                EXPECT_FALSE(r.Cut);
                EXPECT_EQ(Listed(r, layout), expected) << "k " << c.k << " A " << a << " B " << b;
            }
        }
    }
    // Every 4-combination passes a threshold of 0: the list stops at its cap and says so.
    const CombKBornes capped = CombKEcartsSearch(4, {}, {}, rows, Ranks().Layout(ModeStockage::PremierRang, 4), 0, 1);
    EXPECT_TRUE(capped.Cut);
    EXPECT_EQ(size_t(capped.Records.Count), CombKListCap);
}

namespace {

struct KView final : CombKView {
    std::vector<std::pair<int, bool>> running;
    int boundsShown = 0, sortedShown = 0;
    QString elapsed;
    QStringList messages;
    void SetCombKRunning(int k, bool r) override { running.emplace_back(k, r); }
    void FollowTaskProgress() override {}
    void ResetMainList() override {}
    void ShowCombBounds() override { ++boundsShown; }
    void ShowSortedCombinationList(int) override { ++sortedShown; }
    void ApplySortControls(const SortControlsView&) override {}
    void ShowElapsed(const QString& t) override { elapsed = t; }
    void ShowMessage(const QString& i, const QString&) override { messages.append(i); }
};

struct KFixture {
    QTemporaryDir dir;
    DrawData draws;
    Folders folders{dir.path(), dir.path()};
    CombLists lists;
    SearchEngineState state;
    SearchEngine engine;
    KView view;
    CombKController controller{engine, lists, draws, Ranks(), folders, view};
    // The first `rows` real draws, all of them the interval.
    explicit KFixture(int rows = 60, int threads = 2) : engine(state, threads) {
        EnsureApp();
        const DrawTable& real = drawtest::RealDraws();
        for (int r = 0; r < rows; ++r) draws.DrawTable.Append(real.Row(r));
        draws.TirageInf = 1;
        draws.TirageSup = rows;
        state.SetBornes(BorneCacheState::NoneWith({0, 2}));
    }
};

CombKPress PressK(int k, int kind) {
    CombKPress p;
    p.K = k;
    p.KindIndex = kind;
    return p;
}

}  // namespace

// COMB k over the whole table: the bounds kept with their length and saved, the list of the
// combinations at the upper bound; a second press stops a search, which then keeps nothing.
TEST(CombKController, ComputesSavesListsAndStops) {
    KFixture f;
    ASSERT_EQ(f.controller.Press(PressK(4, 0)), CombKAction::PlusOuMoins);
    EXPECT_EQ(f.controller.Running(), 4);
    ASSERT_TRUE(WaitFinished(f.engine));
    EXPECT_EQ(f.controller.Running(), 0);
    EXPECT_EQ(f.view.running, (std::vector<std::pair<int, bool>>{{4, true}, {4, false}}));
    const IntervalRows rows(f.draws.DrawTable, 1, 60);
    const CombKMostLeast oracle = CombKMostLeastSearch(4, rows, Ranks().Layout(ModeStockage::PremierRang, 4));
    EXPECT_EQ(f.state.N(4), 60);
    EXPECT_EQ(f.state.Borne(4), oracle.Bornes);
    EXPECT_EQ(f.lists.ListeComb.Count(), qsizetype(oracle.Records.Count));
    EXPECT_EQ(f.lists.ListeComb.NbNumeros(), 4);
    EXPECT_TRUE(f.view.elapsed.startsWith(QString::fromUtf8(CombSearchTexts::ElapsedLeadIn)));
    QFile cache(f.folders.BoundsCacheFile());
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cache.readAll().split('\n').at(2).startsWith("60 "));

    // Busy: the message; a second press on the running size stops it.
    {
        PoolBlocker hold(f.engine.Pool());
        ASSERT_EQ(f.controller.Press(PressK(6, 0)), CombKAction::PlusOuMoins);
        EXPECT_EQ(f.controller.Press(PressK(5, 0)), CombKAction::Occupe);
        EXPECT_EQ(f.view.messages.size(), 1);
        EXPECT_EQ(f.controller.Press(PressK(6, 0)), CombKAction::Arret);
    }
    ASSERT_TRUE(WaitFinished(f.engine));
    EXPECT_EQ(f.controller.Running(), 0);
    EXPECT_EQ(f.state.N(6), BorneCacheState::BorneAucunN);
    EXPECT_EQ(f.view.running.back(), (std::pair<int, bool>{6, false}));
    // The list held before the stopped search stays.
    EXPECT_EQ(f.lists.ListeComb.Count(), qsizetype(oracle.Records.Count));
    EXPECT_EQ(f.lists.ListeComb.NbNumeros(), 4);

    // "Combinaisons selon les bornes" with one validated number: the 4-combinations within the
    // bounds that hold it.
    CombKPress bornes = PressK(4, 1);
    bornes.Low = 1;
    bornes.High = 2;
    bornes.Absolue = {7};
    ASSERT_EQ(f.controller.Press(bornes), CombKAction::Bornes);
    ASSERT_TRUE(WaitFinished(f.engine));
    const CombKBornes expected =
        CombKBornesSearch(4, {7}, {}, rows, Ranks().Layout(ModeStockage::PremierRang, 4), 1, 2);
    EXPECT_EQ(f.lists.ListeComb.Count(), qsizetype(expected.Records.Count));
    for (qsizetype i = 0; i < f.lists.ListeComb.Count(); ++i) {
        const std::span<const qint16> n = f.lists.ListeComb.Numbers(i);
        EXPECT_NE(std::find(n.begin(), n.end(), qint16(7)), n.end());
    }
    // Other kinds do nothing.
    EXPECT_EQ(f.controller.Press(PressK(4, 2)), CombKAction::Rien);
}

// A stop while the records of the combinations found are built ends the search, which keeps
// nothing: the list held before stays, and no message comes.
TEST(CombKController, AStopWhileTheRecordsAreBuiltKeepsTheListHeldBefore) {
    KFixture f(drawtest::RealDraws().Count(), 1);
    const CombLayout& before = Ranks().Layout(ModeStockage::PremierRang, 3);
    auto holdOldList = [&] {
        f.lists.ListeComb.Reset(before, Intervalle{1, f.draws.TirageSup});
        f.lists.ListeComb.Append(NewCombRecord(before, std::vector<int>{5, 9, 61}, CombRank{}));
    };
    holdOldList();
    // Every 10-combination is in 0..T: the list reaches its cap, and building its records over
    // every draw takes far longer than a stop. A machine too busy to send the stop in time lets
    // the search end first: the test then tries again.
    CombKPress press = PressK(10, 1);
    press.Low = 0;
    press.High = f.draws.TirageSup;
    bool stoppedThere = false;
    for (int attempt = 0; attempt < 20 && !stoppedThere; ++attempt) {
        f.view.messages.clear();
        ASSERT_EQ(f.controller.Press(press), CombKAction::Bornes);
        while (f.engine.Progress() < CombKRecordsStep && !f.engine.WaitForWorker(0)) std::this_thread::yield();
        EXPECT_EQ(f.controller.Press(press), CombKAction::Arret);  // its completion has not come yet
        ASSERT_TRUE(WaitFinished(f.engine, 120000));
        EXPECT_EQ(f.controller.Running(), 0);
        EXPECT_EQ(f.view.running.back(), (std::pair<int, bool>{10, false}));
        stoppedThere = f.lists.ListeComb.NbNumeros() == 3;
        if (!stoppedThere) {
            EXPECT_EQ(f.lists.ListeComb.Count(), qsizetype(CombKListCap));
            holdOldList();
        }
    }
    ASSERT_TRUE(stoppedThere);
    ASSERT_EQ(f.lists.ListeComb.Count(), 1);
    const std::span<const qint16> n = f.lists.ListeComb.Numbers(0);
    EXPECT_EQ((Comb{n[0], n[1], n[2]}), (Comb{5, 9, 61}));
    EXPECT_TRUE(f.view.messages.isEmpty());
}

// A search counts the records it finds as it goes, for "&Détails": held step by step, the count
// rises before the end, and the worker ends with the count of the list its completion makes. A
// task that makes no list counts none; nor does an idle engine.
TEST(CombKController, ASearchCountsTheRecordsItFindsAsItGoes) {
    auto press = [](int k, int kind, int low, int high) {
        CombKPress p = PressK(k, kind);
        p.Low = low;
        p.High = high;
        return p;
    };
    // Over the first 60 draws, two 4-combinations came out most: found one after the other.
    const struct {
        const char* name;
        CombKPress press;
        int rises;
    } cases[] = {
        {"les plus ou moins sorties", PressK(4, 0), 2},
        {"selon les bornes", press(4, 1, 1, 2), 3},
        {"selon les bornes, la liste coupée", press(4, 1, 0, 60), 3},
    };
    for (const auto& c : cases) {
        KFixture f;
        StepGate gate;
        f.engine.SetStepGate(&gate);
        EXPECT_FALSE(f.engine.RecordsFound()) << c.name;
        ASSERT_NE(f.controller.Press(c.press), CombKAction::Rien) << c.name;
        EXPECT_EQ(f.engine.RecordsFound(), std::optional<int>(0)) << c.name;
        int seen = 0;
        for (int rise = 0; rise < c.rises; ++rise) {
            const std::optional<int> found = StepUntilFoundAbove(f.engine, gate, seen);
            ASSERT_TRUE(found) << c.name;
            seen = *found;
        }
        EXPECT_TRUE(f.engine.Busy()) << c.name;
        EXPECT_EQ(f.lists.ListeComb.Count(), 0) << c.name;  // nothing replaced before the end
        gate.Open();
        ASSERT_TRUE(f.engine.WaitForWorker()) << c.name;
        const std::optional<int> atEnd = f.engine.RecordsFound();
        ASSERT_TRUE(WaitFinished(f.engine)) << c.name;
        ASSERT_TRUE(atEnd) << c.name;
        EXPECT_GE(*atEnd, seen) << c.name;
        if (c.press.KindIndex == 1 && c.press.Low == 0) {
            EXPECT_EQ(*atEnd, int(CombKListCap)) << c.name;
        }
        EXPECT_EQ(f.lists.ListeComb.Count(), qsizetype(*atEnd)) << c.name;
        EXPECT_FALSE(f.engine.RecordsFound()) << c.name;

        ASSERT_TRUE(f.engine.Start(std::make_unique<WaitingTask>()));
        EXPECT_FALSE(f.engine.RecordsFound()) << c.name;
        f.engine.RequestStop();
        ASSERT_TRUE(WaitFinished(f.engine)) << c.name;
    }
}
