#include "CombFixture.h"

#include "../../support/FakeCombEngine.h"
#include "comblists/Series.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDraws = 100;

BorneCacheState Bornes(int n, int inf, int sup) {
    BorneCacheState state;
    for (int k = 2; k <= 10; ++k)
        state.Set(k, n, {inf + k, sup + k});
    return state;
}

std::array<qint16, 70> Selection(std::initializer_list<std::pair<int, qint16>> states) {
    std::array<qint16, 70> selection{};
    for (const auto& [number, state] : states)
        selection[std::size_t(number - 1)] = state;
    return selection;
}

void FillMainList(CombLists& lists) {
    const CombLayout& layout = StandardRanks().Layout(ModeStockage::PremierRang, 2);
    lists.ListeComb.Reset(layout, Intervalle{10, 60});
    lists.ListeComb.Append(Record(layout, {1, 2}));
}

TEST(Series, RoundTripOnAShortIntervalGivesBackTheBoundsAndTheSelection) {
    FakeCombEngine engine;
    CombLists lists;
    const BorneCacheState toutes = Bornes(51, 0, 10);
    engine.bornes = toutes;
    const std::array<qint16, 70> mine = Selection({{5, 1}, {12, 2}, {70, 1}});
    const Intervalle shortInterval{10, 60};

    FillMainList(lists);
    SeriesSwitch start = SeriesClick(lists, engine, true, shortInterval, kDraws, mine);
    EXPECT_FALSE(start.Refused);
    EXPECT_TRUE(engine.series);  // a later interval change takes no bounds from the cache file
    EXPECT_TRUE(lists.ListeComb.IsEmpty());
    EXPECT_EQ(start.Selection, (std::array<qint16, 70>{}));
    EXPECT_EQ(engine.bornes, BorneCacheState::NoneWith({0, 0}));  // never seen in series

    const BorneCacheState series = Bornes(51, 1, 3);
    engine.bornes = series;  // computed meanwhile
    FillMainList(lists);
    SeriesSwitch end = SeriesClick(lists, engine, false, shortInterval, kDraws, Selection({{1, 1}}));
    EXPECT_FALSE(engine.series);
    EXPECT_TRUE(lists.ListeComb.IsEmpty());
    EXPECT_EQ(engine.bornes, toutes);
    EXPECT_EQ(end.Selection, mine);
    EXPECT_EQ(engine.cacheReads, 0);
    EXPECT_TRUE(end.CacheMessage.isEmpty());

    start = SeriesClick(lists, engine, true, shortInterval, kDraws, mine);
    EXPECT_EQ(engine.bornes, series);
}

TEST(Series, EndingOnTheWholeTableReadsTheBoundsCacheFile) {
    FakeCombEngine engine;
    CombLists lists;
    const Intervalle whole{1, kDraws};
    engine.bornes = Bornes(100, 0, 10);
    SeriesClick(lists, engine, true, whole, kDraws, {});

    const BorneCacheState cached = Bornes(100, 5, 50);
    engine.cacheFile = cached;
    engine.bornes = Bornes(100, 1, 2);
    SeriesSwitch end = SeriesClick(lists, engine, false, whole, kDraws, {});
    EXPECT_EQ(engine.cacheReads, 1);
    EXPECT_EQ(engine.bornes, cached);
    EXPECT_TRUE(end.CacheMessage.isEmpty());

    // No file: the bounds stay, silently, but those of the consecutive pairs never stand for all
    // pairs': size 2 takes back what all combinations had on this interval. A malformed file:
    // the same, and its message is given.
    engine.cacheFile.reset();
    SeriesClick(lists, engine, true, whole, kDraws, {});
    engine.bornes = Bornes(100, 1, 2);
    end = SeriesClick(lists, engine, false, whole, kDraws, {});
    BorneCacheState expected = Bornes(100, 1, 2);
    expected.Set(2, 100, cached.Borne(2));
    EXPECT_EQ(engine.bornes, expected);
    EXPECT_TRUE(end.CacheMessage.isEmpty());

    SeriesClick(lists, engine, true, whole, kDraws, {});
    engine.bornes = Bornes(100, 1, 2);
    engine.cacheFailure = QStringLiteral("fichier abîmé");
    end = SeriesClick(lists, engine, false, whole, kDraws, {});
    EXPECT_EQ(engine.bornes, expected);
    EXPECT_EQ(end.CacheMessage, QStringLiteral("fichier abîmé"));

    // Series started on another interval: the pairs' bounds are pending.
    SeriesClick(lists, engine, true, Intervalle{10, 60}, kDraws, {});
    engine.bornes = Bornes(100, 1, 2);
    SeriesClick(lists, engine, false, whole, kDraws, {});
    EXPECT_EQ(engine.bornes.N(2), BorneCacheState::BorneAucunN);
    EXPECT_EQ(engine.bornes.Borne(2), (BornePair{0, 2}));
    EXPECT_EQ(engine.bornes.Borne(3), Bornes(100, 1, 2).Borne(3));
}

TEST(Series, EndingOnAnotherShortIntervalMarksEveryBoundAsNotComputed) {
    FakeCombEngine engine;
    CombLists lists;
    engine.bornes = Bornes(51, 0, 10);
    SeriesClick(lists, engine, true, Intervalle{10, 60}, kDraws, {});
    SeriesClick(lists, engine, false, Intervalle{20, 60}, kDraws, {});
    EXPECT_EQ(engine.bornes, BorneCacheState::NoneWith({0, 2}));
    EXPECT_EQ(engine.bornes.N(2), -10);
}

TEST(Series, ARunningCalculationRefusesTheSwitch) {
    FakeCombEngine engine;
    engine.calculsEnCours = 1;
    CombLists lists;
    FillMainList(lists);
    engine.bornes = Bornes(51, 0, 10);
    const SeriesSwitch result = SeriesClick(lists, engine, true, Intervalle{10, 60}, kDraws, {});
    EXPECT_TRUE(result.Refused);
    EXPECT_FALSE(engine.series);
    EXPECT_EQ(lists.ListeComb.Count(), 1);
    EXPECT_EQ(engine.bornes, Bornes(51, 0, 10));
    EXPECT_EQ(lists.Series.IntervalleToutes, Intervalle{});
    EXPECT_EQ(SeriesHint(true), QStringLiteral("Retour au calcul de toutes les combinaisons"));
    EXPECT_EQ(SeriesHint(false), QStringLiteral("Passer au calcul des séries"));
}

}  // namespace
