#include "HistoryTestSupport.h"

#include "history/HistoryTexts.h"
#include "history/HistoryViews.h"

#include <gtest/gtest.h>

using historytest::StudyOf;

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// ---- Row filter ----

TEST(HistoryRowFilter, ListsMapsAndCaptionsOfTheListedGap) {
    const struct {
        const char* pattern;
        int gap;
        std::vector<int32_t> absents, brises;
        GapMap map3, map4;
        const char* sortis;
        const char* brisesCaption;
        bool brisesEnabled;
    } cases[] = {
        // Gap 0: the outputs; those followed by an output break it (the leading run included).
        {"xx..x.x..x", 0, {3, 4, 6, 8, 9}, {3, 4, 5, 6, 7, 8, 9, 10}, {}, {{0, 1}, {1, 1}}, "Sortis (5)", "Brisés (2)", true},
        {"xx..x.x..x", 1, {1, 2, 4, 5, 7, 9, 10}, {1, 2, 3, 4, 5, 7, 8, 9, 10}, {{2, 1}, {5, 1}, {7, 1}}, {{5, 1}},
         "Sortis (3)", "Brisés (1)", true},
        {"xx..x.x..x", 2, {1, 2, 3, 5, 6, 7, 8, 10}, {1, 2, 3, 5, 6, 7, 8, 10}, {{3, 1}, {8, 1}}, {{3, 1}, {8, 1}},
         "Sortis (2)", "Brisés (2)", true},
        // A gap never reached.
        {"xx..x.x..x", 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {}, "Sortis (0)",
         "Brisés (0)", false},
        // Never two outputs in a row: "Brisés" of gap 0 is empty and disabled.
        {"..x..x..x.", 0, {1, 2, 4, 5, 7, 8, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {}, "Sortis (3)", "Brisés (0)",
         false},
        // Gap 1 reached four times, never broken.
        {"..x..x..x.", 1, {2, 3, 5, 6, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{0, 1}, {3, 1}, {6, 1}, {9, 1}}, {},
         "Sortis (4)", "Brisés (0)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " gap " + std::to_string(c.gap));
        HistoryStudy s = StudyOf(c.pattern);
        s.HistoMap3[4] = 1;  // left by an earlier listing
        s.EcartHisto = c.gap;
        const HistoryListingCaptions captions = FilterHistoriqueByEcart(s);
        EXPECT_EQ(s.HistoLignesAbsents, c.absents);
        EXPECT_EQ(s.HistoLignesBrises, c.brises);
        EXPECT_EQ(s.HistoMap3, c.map3);
        EXPECT_EQ(s.HistoMap4, c.map4);
        EXPECT_EQ(captions, (HistoryListingCaptions{T(c.sortis), T(c.brisesCaption), c.brisesEnabled}));
    }
}

// ---- Header ----

TEST(HistoryHeader, MeanIsWholeOrHasTwoDecimals) {
    const std::pair<double, const char*> cases[] = {{4.0, "4"}, {4.5, "4,50"}, {0.0, "0"}, {5.0 / 3.0, "1,67"}, {12.125, "12,13"}};
    for (const auto& [mean, text] : cases) EXPECT_EQ(HistoryMeanText(mean), T(text)) << mean;
    const GapMap m{{1, 2}, {3, 1}, {4, 2}};
    EXPECT_EQ(SumKeyTimesCount(m.begin(), m.end(), 0), 13);
    EXPECT_EQ(SumKeyTimesCount(m.begin(), m.end(), 5), 18);
    EXPECT_EQ(SumKeyTimesCount(m.begin(), m.begin(), 0), 0);
}

TEST(HistoryHeader, SortisOfGapZeroShowsTheStudyFigures) {
    HistoryStudy s = StudyOf("xx..x.x..x");
    s.EtudeEcartMoyen = 4.5;
    const std::optional<HistoryHeader> h = SetHistoryView(s, HistoryListing::Sortis);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->GroupTitle, T("Écart 0 :"));
    EXPECT_EQ(h->GroupHint, T(HistoryTexts::GroupHintGapZero));
    EXPECT_EQ(h->CurrentGapCaption, QStringLiteral("Ecart\nActuel"));
    EXPECT_EQ(h->MaxGapCaption, QStringLiteral("Ecart\nMax"));
    EXPECT_EQ(h->MeanGapCaption, QStringLiteral("Ecart\nMoyen"));
    EXPECT_EQ(h->CurrentRunCaption, QStringLiteral("Suite\nActuelle"));
    EXPECT_EQ(h->MaxRunCaption, QStringLiteral("Suite\nMax"));
    EXPECT_EQ(h->CurrentGapHint, T("Double-clic= Listing de l'écart actuel"));
    EXPECT_TRUE(h->CurrentGapCursor);
    EXPECT_EQ(h->RunHint, T("Suite actuelle"));
    EXPECT_EQ(h->MaxRunHint, T("Double-clic= Focus sur la dernière suite maximum"));
    const std::vector<QString> figures{h->CurrentGap, h->MaxGap, h->MeanGap, h->CurrentRun.value_or("-"), h->MaxRun};
    EXPECT_EQ(figures, (std::vector<QString>{"0", "2", "4,50", "1", "2"}));
    EXPECT_EQ(h->UpDownHistoMax, 5);
    EXPECT_EQ(s.UpDownHistoMax, 5);
    // No output: no mean.
    s.EtudeEcartMoyen.reset();
    EXPECT_EQ(BuildHistoryHeader(s, HistoryListing::Sortis).MeanGap, QString());
}

TEST(HistoryHeader, FiguresOfAListedGap) {
    const struct {
        const char* pattern;
        int gap;
        HistoryListing view;
        bool pending;
        const char *cur, *max, *mean, *run, *maxRun;
        std::optional<int> upDown;
    } cases[] = {
        // 2 draws since the last reach of 1; the longest distance 2 ties: the recorded one.
        {"xx..x.x..x", 1, HistoryListing::Sortis, true, "2", "2", "1,67", "0", "1", 3},
        {"xx..x.x..x", 2, HistoryListing::Sortis, true, "1", "4", "3,50", "2", "2", 2},
        {"xx..x.x..x", 2, HistoryListing::Brises, true, "1", "4", "3,50", "2", "2", 2},
        // Since the last break of 0 (a leading-run draw), longer than every absolute gap.
        {"xx..x.x..x", 0, HistoryListing::Brises, false, "8", "8", "0", "0", "2", 2},
        // The current distance beats every recorded one.
        {"x.x.x.....", 1, HistoryListing::Sortis, true, "4", "4", "1", "0", "2", 3},
        // Gap 1 never broke: no relative run.
        {"..x..x..x.", 1, HistoryListing::Sortis, false, "0", "2", "1,50", "0", "Ø", 4},
        // Gap 1 stands on the last draw, pending: the run of its last break (case A).
        {"x.x.x.x.x.", 1, HistoryListing::Sortis, true, "0", "1", "1", "4", "4", 5},
        {"x.x.x.x.x.", 1, HistoryListing::Sortis, false, "0", "1", "1", "0", "4", 5},
        // A gap never reached: nothing to show, no division.
        {"xx..x.x..x", 3, HistoryListing::Sortis, true, "", "", "", "0", "Ø", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " gap " + std::to_string(c.gap));
        HistoryStudy s = StudyOf(c.pattern);
        s.RelatifEnSuspens = c.pending ? 1 : 0;
        s.EcartHisto = c.gap;
        FilterHistoriqueByEcart(s);
        const HistoryHeader h = BuildHistoryHeader(s, c.view);
        const std::vector<QString> figures{h.CurrentGap, h.MaxGap, h.MeanGap, h.CurrentRun.value_or("-"), h.MaxRun};
        EXPECT_EQ(figures, (std::vector<QString>{T(c.cur), T(c.max), T(c.mean), T(c.run), T(c.maxRun)}));
        EXPECT_EQ(h.UpDownHistoMax, c.upDown);
        EXPECT_EQ(h.CurrentRunCaption, QStringLiteral("Suite R\nActuelle"));
        EXPECT_EQ(h.MaxRunCaption, QStringLiteral("Suite R\nMax"));
        EXPECT_FALSE(h.CurrentGapCursor);
        EXPECT_EQ(h.CurrentGapHint, QString());
        if (c.view == HistoryListing::Brises) {
            EXPECT_EQ(h.CurrentGapCaption, QStringLiteral("Brisé\nActuel"));
            EXPECT_EQ(h.MaxGapCaption, QStringLiteral("Brisé\nMax"));
            EXPECT_EQ(h.MeanGapCaption, QStringLiteral("Brisé\nMoyen"));
            EXPECT_FALSE(h.GroupTitle);
            EXPECT_EQ(h.GroupHint, c.gap == 0 ? T(HistoryTexts::GroupHintGapZeroBroken)
                                                  : QStringLiteral("Listing actuel de l'écart %1 brisé").arg(c.gap));
        } else {
            EXPECT_EQ(h.CurrentGapCaption, QStringLiteral("Ecart\nActuel"));
            EXPECT_EQ(h.GroupTitle, QStringLiteral("Écart %1 :").arg(c.gap));
            EXPECT_EQ(h.GroupHint, QStringLiteral("Listing actuel de l'écart %1").arg(c.gap));
        }
    }
}

TEST(HistoryHeader, PendingGapZeroOfBrisesKeepsTheRun) {
    HistoryStudy s = StudyOf("xx..x.x..x");
    const HistoryHeader h = BuildHistoryHeader(s, HistoryListing::Brises);
    EXPECT_FALSE(h.CurrentRun);
}

TEST(HistoryViews, ToutKeepsTheHeaderAndTheListing) {
    HistoryStudy s = StudyOf("xx..x.x..x");
    s.EcartHisto = 1;
    FilterHistoriqueByEcart(s);
    s.HistoMap5[3] = 1;
    ASSERT_TRUE(SetHistoryView(s, HistoryListing::Brises));
    EXPECT_EQ(s.UpDownHistoMax, 1);
    EXPECT_TRUE(s.HistoMap5.IsEmpty());
    EXPECT_FALSE(SetHistoryView(s, HistoryListing::Tout));
    EXPECT_EQ(s.Vue, HistoryListing::Tout);
    EXPECT_EQ(s.VueEnTete, HistoryListing::Brises);
    EXPECT_EQ(s.UpDownHistoMax, 1);
    // "Brisés" of a gap that never broke leaves the position field as it was.
    s.EcartHisto = 3;
    FilterHistoriqueByEcart(s);
    SetHistoryView(s, HistoryListing::Brises);
    EXPECT_EQ(s.UpDownHistoMax, 1);
}

TEST(HistoryViews, RelatifPrecedentIsTheRelativeGapOfTheBreak) {
    const HistoryStudy s = StudyOf("xx..x.x..x");
    // HistoSuiteRelative {0:-1, 1:-2, 3:-1, 5:2, 8:-2}: only row 5 broke with a relative gap (1).
    std::vector<int> rp;
    for (int row = 0; row < 10; ++row) rp.push_back(RelatifPrecedent(s, row));
    EXPECT_EQ(rp, (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

// ---- Jumps of the header ----

TEST(HistoryJumps, CurrentGapOnlyFromSortisOfGapZero) {
    HistoryStudy s = StudyOf("xx..x.x...");
    EXPECT_EQ(CurrentGapToList(s), 3);
    SetHistoryView(s, HistoryListing::Tout);
    EXPECT_EQ(CurrentGapToList(s), 3);  // "Tout" keeps the header of "Sortis"
    SetHistoryView(s, HistoryListing::Brises);
    EXPECT_EQ(CurrentGapToList(s), std::nullopt);
    SetHistoryView(s, HistoryListing::Sortis);
    s.EcartHisto = 1;
    EXPECT_EQ(CurrentGapToList(s), std::nullopt);
}

TEST(HistoryJumps, TargetsOfTheMaximumGapAndRun) {
    const struct {
        const char* name;
        const char* pattern;
        int gap;
        HistoryListing view;
        std::optional<int> maxGap;
        int maxRun;
        bool neverBroken;
    } cases[] = {
        // Gap 0, "Sortis": the draw of the study's maximum (EtudeValeur, 4 here); the run of the
        // leading run ends on its own draw 2.
        {"gap 0 sortis", "xx..x.x..x", 0, HistoryListing::Sortis, 4, 2, false},
        // The leading run holds every draw: its last draw, not one past the table.
        {"every draw out", "xxxxx", 0, HistoryListing::Sortis, 5, 5, false},
        // The current gap is the maximum: the last draw. A run of gap 0 outside the leading run:
        // gap 0 stood on draw 5, broken on draw 6.
        {"gap 0 later run", "xx..xx....", 0, HistoryListing::Sortis, 10, 6, false},
        {"gap 0 brisés", "xx..xx....", 0, HistoryListing::Brises, 5, 5, false},
        // The recorded distance 2 ties the current one: its draw.
        {"gap 1 tie", "xx..x.x..x", 1, HistoryListing::Sortis, 6, 6, false},
        {"gap 2 recorded", "xx..x.x..x", 2, HistoryListing::Sortis, 9, 9, false},
        {"gap 2 brisés", "xx..x.x..x", 2, HistoryListing::Brises, 9, 9, false},
        // Since the last break of 0 beats every absolute gap: the draw where 0 last stood.
        {"gap 0 brisés current", "xx..x.x..x", 0, HistoryListing::Brises, 2, 2, false},
        // The current distance beats the recorded ones: the last reach.
        {"gap 1 current", "x.x.x.....", 1, HistoryListing::Sortis, 6, 4, false},
        // Gap 0 never broke: the item's last output.
        {"gap 0 never broken", "..x..x..x.", 0, HistoryListing::Sortis, 4, 9, false},
        {"gap 1 never broken", "..x..x..x.", 1, HistoryListing::Sortis, 10, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryStudy s = StudyOf(c.pattern);
        s.EtudeValeur = 4;
        s.EcartHisto = c.gap;
        FilterHistoriqueByEcart(s);
        SetHistoryView(s, c.view);
        EXPECT_EQ(MaxGapJumpTarget(s), c.maxGap);
        const HistoryJump run = MaxRunJumpTarget(s);
        EXPECT_EQ(run.Draw, c.maxRun);
        EXPECT_EQ(run.Message, c.neverBroken ? T("Cet écart n'a jamais été brisé...") : QString());
    }
}

TEST(HistoryJumps, MaximumGapOfGapZeroIsTheLastDrawWhenCurrent) {
    HistoryStudy s = StudyOf("x.x...");
    ASSERT_EQ(s.EtudeEcart, s.EtudeEcartMax);
    EXPECT_EQ(MaxGapJumpTarget(s), 6);
}

TEST(HistoryJumps, NothingBeforeTheFirstStudy) {
    const HistoryStudy s;
    EXPECT_EQ(CurrentGapToList(s), std::nullopt);
    EXPECT_EQ(MaxGapJumpTarget(s), std::nullopt);
    EXPECT_EQ(MaxRunJumpTarget(s), HistoryJump{});
}

}  // namespace
