/*
 * Checks how cached lower and upper bounds for each combination size become display rows, which
 * size TeaLabelSize picks, what NoCombEngine reports, and how a Session reads the bound cache. For
 * the session, a reading error is held back until TellStartupNotices and shown there only once,
 * and a failed read leaves the bounds as they were. A row counts as computed only when its bounds
 * were stored for the same number of draws as the interval being shown.
 */
#include "comblists/BoundsDisplay.h"
#include "comblists/CombListsTexts.h"
#include "comblists/NoCombEngine.h"
#include "session/Session.h"

#include "../../support/FakeCombEngine.h"
#include "../../support/FakeServices.h"

#include <gtest/gtest.h>

namespace {
// The text a row shows in place of a bound that is still pending, turned into a QString once so
// the rows can compare equal.
const QString kWaiting = QString::fromUtf8(CombListsTexts::TexteBorneEnAttente);

// Builds a cache state from (size, draw count, lower, upper) tuples, one Set call per tuple.
BorneCacheState Bornes(std::initializer_list<std::tuple<int, int, int, int>> sizes) {
    BorneCacheState state;
    for (const auto& [k, n, inf, sup] : sizes) state.Set(k, n, BornePair{inf, sup});
    return state;
}
}  // namespace

// Only the stored draw count decides whether a row is computed: 2 and 3 were stored for 100, so
// they hold for 100, while 4..10 were stored for 50 and do not.
TEST(BoundRows, ComputedOnlyWhereTheCountMatchesTheInterval) {
    // 100 draws: sizes 2 and 3 hold, the others were computed for 50.
    BorneCacheState b = BorneCacheState::NoneWith(BornePair{3, 17});
    b.Set(2, 100, {3, 17});
    b.Set(3, 100, {0, 4});
    // Sizes 4..10 get real bounds, but for 50 draws, so asking for 100 must report them as not
    // computed.
    for (int k = 4; k <= 10; ++k) b.Set(k, 50, {1, 2});
    EXPECT_TRUE(BoundRowFor(2, 100, b).Computed);
    EXPECT_TRUE(BoundRowFor(3, 100, b).Computed);
    for (int k = 4; k <= 10; ++k) EXPECT_FALSE(BoundRowFor(k, 100, b).Computed) << k;
}

// Each expected row gives the computed flag, the two shown texts, four numbers and the two
// tooltips.
TEST(BoundRows, Texts) {
    struct Case {
        const char* name;
        BorneCacheState bornes;
        int length;
        BoundRowView expected;
    };
    // The last case stores a count of -10, which no interval length can match, so the row stays
    // pending while still carrying its 0 and 2.
    const Case cases[] = {
        {"computed", Bornes({{2, 100, 3, 17}}), 100,
         {true, "3", "17", 3, 17, 3, 17, QString::fromUtf8("Borne Inf calculée pour 100 tirages"),
          QString::fromUtf8("Borne Sup calculée pour 100 tirages")}},
        {"equal bounds", Bornes({{2, 100, 9, 9}}), 100,
         {true, "9", "9", 9, 9, 9, 9, QString::fromUtf8("Borne Inf calculée pour 100 tirages"),
          QString::fromUtf8("Borne Sup calculée pour 100 tirages")}},
        // A pending size keeps the range of its kept bounds.
        {"pending keeps the range", Bornes({{2, 50, 3, 17}}), 100,
         {false, kWaiting, kWaiting, 3, 17, 3, 17, "Borne Inf en attente de calcul", "Borne Sup en attente de calcul"}},
        {"after a change of interval", Bornes({{2, -10, 0, 2}}), 100,
         {false, kWaiting, kWaiting, 0, 2, 0, 2, "Borne Inf en attente de calcul", "Borne Sup en attente de calcul"}},
    };
    for (const Case& c : cases) EXPECT_EQ(BoundRowFor(2, c.length, c.bornes), c.expected) << c.name;
}

// Active with index i gives size i + 2 (0 gives 2, 8 gives 10); inactive gives 0, and so does
// index 9, which would be size 11.
TEST(TeaLabels, OnlyTheChosenSizeWhenActive) {
    EXPECT_EQ(TeaLabelSize(true, 0), 2);
    EXPECT_EQ(TeaLabelSize(true, 8), 10);
    EXPECT_EQ(TeaLabelSize(false, 3), 0);
    EXPECT_EQ(TeaLabelSize(true, 9), 0);
}

// With no engine nothing is ever busy, no size holds bounds for 100 draws, a reload succeeds but
// leaves the default state, and a stop request reports nothing stopped.
TEST(NoEngine, NeverBusyEveryBoundPendingNothingToStop) {
    NoCombEngine engine;
    EXPECT_FALSE(engine.Busy());
    EXPECT_EQ(engine.Bornes(), BorneCacheState());
    for (int k = 2; k <= 10; ++k) EXPECT_FALSE(engine.Bornes().HoldsFor(k, 100));
    EXPECT_TRUE(engine.ReloadBorneCacheFile());
    EXPECT_EQ(engine.Bornes(), BorneCacheState());
    EXPECT_FALSE(engine.RequestStop());
}

TEST(SessionBorneCache, MissingFileIsSilentMalformedOneIsShownAndChangesNothing) {
    Session session;
    // Before any engine is set, the session's engine already reports that it is idle.
    EXPECT_FALSE(session.MoteurComb().Busy());
    auto owned = std::make_unique<FakeCombEngine>();
    FakeCombEngine& engine = *owned;
    session.SetMoteurComb(std::move(owned));
    FakeDialogService dialogs;

    // No cache file: the read is counted once, no dialog is queued and the bounds stay at the
    // default state.
    session.ReadBorneCache();  // no file
    session.TellStartupNotices(dialogs);
    EXPECT_EQ(engine.cacheReads, 1);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(engine.bornes, BorneCacheState());

    // Here the file has content but the read fails with a message, so the bounds must stay
    // untouched.
    engine.cacheFile = BorneCacheState::NoneWith({1, 5});
    engine.cacheFailure = QStringLiteral("Le fichier des bornes est invalide (ligne 4).");
    session.ReadBorneCache();
    // Told with the start-up notices, once the splash is gone; told once.
    EXPECT_TRUE(dialogs.calls.empty());
    session.TellStartupNotices(dialogs);
    session.TellStartupNotices(dialogs);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].instruction, engine.cacheFailure);
    EXPECT_EQ(engine.bornes, BorneCacheState());

    // With the failure cleared, the file's bounds are taken over, and the old message is not
    // repeated.
    engine.cacheFailure.clear();
    session.ReadBorneCache();
    session.TellStartupNotices(dialogs);
    EXPECT_EQ(engine.bornes, *engine.cacheFile);
    EXPECT_EQ(dialogs.calls.size(), 1u);
}
