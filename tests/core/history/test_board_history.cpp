#include "HistoryTestSupport.h"

#include "draws/BoardState.h"
#include "history/BoardHistory.h"
#include "history/HistoryTexts.h"
#include "history/HistoryViews.h"

#include <gtest/gtest.h>

using historytest::StudyOf;
using L = BoardHistoryLabel;
using C = HistoryLabelColor;

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// ---- The five labels ----

// xx..x.x..x over draws 1..10, the last relative gap pending: gaps 0 0 1 2 0 1 0 1 2 0, break
// rows 0, 1 (leading run), 3, 5, 8.
TEST(BoardHistoryLabels, CaptionsAndColoursOnTheWorkedPattern) {
    const struct {
        int row;
        bool breakRow;
        const char *e, *besr, *br, *bapa, *sp;  // sp: nullptr when hidden
        C besrFont, brFont, bapaFont, spFont;
    } cases[] = {
        // Break rows: the first draw opens the leading run.
        {0, true, "E 0", "BP Ø", "R 0", "BA Ø", "P\n1", C::Gold, C::Orange, C::Gold, C::Yellow},
        {1, true, "E 0", "SR 2", "R 0", "BA 0", "P\n2", C::Gold, C::Orange, C::Gold, C::Lime},
        // First break of 2 (draw 5), then the first of 1 with one reach before it.
        {3, true, "E 2", "BP Ø", "R 0", "BA Ø", nullptr, C::Gold, C::Orange, C::Gold, C::Yellow},
        {5, true, "E 1", "BØ 1", "R 0", "BA Ø", nullptr, C::Gold, C::Gold, C::Gold, C::Yellow},
        // 2 breaks again, 4 draws after its first break.
        {8, true, "E 2", "SR 2", "R 0", "BA 4", nullptr, C::Gold, C::Orange, C::Gold, C::Yellow},
        // Other draws: the gap at which the run of absences breaks, the previous identical gap.
        {2, false, "E 1", "BE 2", "RØ 1", "PA Ø", nullptr, C::SteelBlue, C::Orange, C::SteelBlue, C::Yellow},
        {4, false, "E 0", "BE 1", "R 1", "PA 2", nullptr, C::SteelBlue, C::SteelBlue, C::SteelBlue, C::Yellow},
        {6, false, "E 0", "BE 2", "R 2", "PA 1", nullptr, C::SteelBlue, C::SteelBlue, C::SteelBlue, C::Yellow},
        {7, false, "E 1", "BE 2", "R 1", "PA 1", nullptr, C::SteelBlue, C::SteelBlue, C::SteelBlue, C::Yellow},
        // The last draw: the current gap, the relative gap pending, in the theme's colours.
        {9, false, "E 0", "EA 0", "3 ou 0", "PA 2", nullptr, C::Theme, C::Theme, C::SteelBlue, C::Yellow},
    };
    const HistoryStudy s = StudyOf("xx..x.x..x");
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        ASSERT_TRUE(HistoryLabelsApply(s, c.row));
        const HistoryLabels l = ShowGapHistoryLabels(s, c.row);
        EXPECT_EQ(l.BreakRow, c.breakRow);
        EXPECT_EQ(l[L::RxEHisto].Caption, T(c.e));
        EXPECT_EQ(l[L::RxBESRHisto].Caption, T(c.besr));
        EXPECT_EQ(l[L::RxBRHisto].Caption, T(c.br));
        EXPECT_EQ(l[L::RxBAPAHisto].Caption, T(c.bapa));
        EXPECT_EQ(l[L::RxSPHisto].Visible, c.sp != nullptr);
        if (c.sp) {
            EXPECT_EQ(l[L::RxSPHisto].Caption, T(c.sp));
        }
        EXPECT_EQ(l[L::RxEHisto].Font, c.breakRow ? C::Gold : C::SteelBlue);
        EXPECT_EQ(l[L::RxBESRHisto].Font, c.besrFont);
        EXPECT_EQ(l[L::RxBRHisto].Font, c.brFont);
        EXPECT_EQ(l[L::RxBAPAHisto].Font, c.bapaFont);
        EXPECT_EQ(l[L::RxSPHisto].Font, c.spFont);
        for (L shown : {L::RxEHisto, L::RxBESRHisto, L::RxBRHisto, L::RxBAPAHisto}) EXPECT_TRUE(l[shown].Visible);
    }
}

TEST(BoardHistoryLabels, HintsFollowTheCase) {
    const HistoryStudy s = StudyOf("xx..x.x..x");
    const struct {
        int row;
        L label;
        const char* hint;
    } cases[] = {
        {0, L::RxEHisto, HistoryTexts::HintBrokenNext},
        {0, L::RxBRHisto, HistoryTexts::HintRelativeBrokenSame},
        {5, L::RxBRHisto, HistoryTexts::HintRelativeNotBrokenSame},
        {5, L::RxBESRHisto, HistoryTexts::HintTotalNotBroken},
        {3, L::RxBESRHisto, HistoryTexts::HintRelativeBrokenPrevious},
        {8, L::RxBESRHisto, HistoryTexts::HintRelativeRunBroken},
        {8, L::RxBAPAHisto, HistoryTexts::HintAbsoluteBroken},
        {2, L::RxEHisto, HistoryTexts::HintNotBrokenE},
        {2, L::RxBESRHisto, HistoryTexts::HintBrokenAtBE},
        {2, L::RxBRHisto, HistoryTexts::HintRFirstBroken},
        {2, L::RxBAPAHisto, HistoryTexts::HintAbsoluteSame},
        {4, L::RxBRHisto, HistoryTexts::HintRelativeNotBrokenSame},
        {9, L::RxEHisto, HistoryTexts::HintNotBrokenCurrentE},
        {9, L::RxBESRHisto, HistoryTexts::HintCurrentGapEA},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowGapHistoryLabels(s, c.row)[c.label].Hint, T(c.hint)) << c.row << ' ' << static_cast<int>(c.label);
    EXPECT_EQ(ShowGapHistoryLabels(s, 9)[L::RxBRHisto].Hint,
              T("Écart relatif en suspens; R 3 si EA0 non brisé au prochain tirage, sinon R 0"));
    EXPECT_EQ(ShowGapHistoryLabels(s, 9)[L::RxBESRHisto].Shadow, C::Theme);
    EXPECT_EQ(ShowGapHistoryLabels(s, 2)[L::RxBESRHisto].Shadow, C::Black);
}

TEST(BoardHistoryLabels, LastRunOfAbsences) {
    // xx..xx....: gaps 0 0 1 2 0 0 1 2 3 4; 2 broke on draw 5, nothing breaks after draw 6.
    HistoryStudy s = StudyOf("xx..xx....");
    const HistoryLabels mid = ShowGapHistoryLabels(s, 7);
    EXPECT_EQ(mid[L::RxBESRHisto].Caption, T("EA 4"));
    EXPECT_EQ(mid[L::RxBESRHisto].Font, C::Theme);
    EXPECT_EQ(mid[L::RxEHisto].Hint, T(HistoryTexts::HintNotBrokenChainE));
    EXPECT_EQ(mid[L::RxBAPAHisto].Caption, T("PA 3"));
    EXPECT_EQ(mid[L::RxBRHisto].Caption, T("R 1"));
    EXPECT_EQ(mid[L::RxBRHisto].Font, C::SteelBlue);
    // The last draw at gap 4, never reached before and pending.
    const HistoryLabels last = ShowGapHistoryLabels(s, 9);
    EXPECT_EQ(last[L::RxBAPAHisto].Caption, T("PA Ø"));
    EXPECT_EQ(last[L::RxBRHisto].Caption, T("1 ou 0"));
    EXPECT_EQ(last[L::RxBRHisto].Hint, T("Écart relatif en suspens; RØ 1 si EA4 non brisé au prochain tirage, sinon R 0"));
    // Not pending (another mode knows the answer): a gap never broken counts from its first reach.
    s.RelatifEnSuspens = 0;
    EXPECT_EQ(ShowGapHistoryLabels(s, 9)[L::RxBRHisto].Caption, T("RØ 1"));
    EXPECT_EQ(ShowGapHistoryLabels(s, 9)[L::RxBRHisto].Font, C::SteelBlue);
}

TEST(BoardHistoryLabels, OnlyForRowsOfTheStudy) {
    const HistoryStudy none;
    EXPECT_FALSE(HistoryLabelsApply(none, 0));
    HistoryStudy s = StudyOf("x.x.x.x.x.");
    s.EtudeTirageInf = 3;
    EXPECT_FALSE(HistoryLabelsApply(s, 1));  // the draw before the interval
    EXPECT_TRUE(HistoryLabelsApply(s, 2));
    EXPECT_TRUE(HistoryLabelsApply(s, 9));
    EXPECT_FALSE(HistoryLabelsApply(s, 10));
}

// ---- Navigation ----

TEST(BoardHistoryNavigation, MovesAndMessagesOnTheWorkedPattern) {
    const struct {
        const char* pattern;
        int draw;
        L label;
        bool forward;
        int target;
        const char* message;
    } cases[] = {
        // Broken gaps.
        {"xx..x.x..x", 1, L::RxEHisto, false, 0, HistoryTexts::FirstBrokenReached},
        {"..x..x..x.", 1, L::RxEHisto, false, 0, HistoryTexts::NoPreviousBroken},
        {"xx..x.x..x", 3, L::RxEHisto, false, 2, nullptr},
        {"xx..x.x..x", 3, L::RxEHisto, true, 4, nullptr},
        {"xx..x.x..x", 4, L::RxEHisto, true, 6, nullptr},  // past the break of its own row
        {"xx..x.x..x", 10, L::RxEHisto, true, 0, HistoryTexts::CurrentGapReached},
        {"xx..xx....", 8, L::RxEHisto, true, 10, nullptr},  // the last run goes to the last draw
        {"xx..x.x..x", 3, L::RxBESRHisto, false, 2, nullptr},  // outside break rows, as RxEHisto
        // Identical gaps.
        {"xx..x.x..x", 6, L::RxBRHisto, false, 3, nullptr},
        {"xx..x.x..x", 3, L::RxBRHisto, false, 0, HistoryTexts::FirstSameReached},
        {"xx..x.x..x", 3, L::RxBRHisto, true, 6, nullptr},
        {"xx..x.x..x", 10, L::RxBRHisto, true, 0, HistoryTexts::LastSameReached},
        {"xx..x.x..x", 8, L::RxBRHisto, true, 0, HistoryTexts::LastSameReached},
        {"x.x..x....", 5, L::RxBRHisto, true, 8, nullptr},  // the gap 2 of the last run
        {"xx..x.x..x", 8, L::RxBAPAHisto, false, 6, nullptr},  // "PA 1"
        {"xx..x.x..x", 3, L::RxBAPAHisto, false, 0, HistoryTexts::FirstSameReached},  // "PA Ø"
        {"xx..x.x..x", 8, L::RxBAPAHisto, true, 0, HistoryTexts::LastSameReached},
        // Identical broken gaps (break rows: "BA").
        {"xx..x.x..x", 4, L::RxBAPAHisto, false, 0, HistoryTexts::FirstSameBrokenReached},  // "BA Ø"
        {"xx..x.x..x", 9, L::RxBAPAHisto, false, 4, nullptr},  // "BA 4"
        {"xx..x.x..x", 4, L::RxBAPAHisto, true, 9, nullptr},
        {"xx..x.x..x", 9, L::RxBAPAHisto, true, 0, HistoryTexts::LastSameBrokenReached},
        {"xx..x.x..x", 1, L::RxSPHisto, true, 2, nullptr},  // the leading run, as RxBAPAHisto
        {"xx..x.x..x", 4, L::RxBESRHisto, false, 0, HistoryTexts::FirstSameBrokenReached},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " draw " + std::to_string(c.draw) + " label " +
                     std::to_string(static_cast<int>(c.label)) + (c.forward ? " right" : " left"));
        const HistoryMove m = NavigateHistoryLabel(StudyOf(c.pattern), c.draw, c.label, c.forward);
        EXPECT_EQ(m.Draw, c.target);
        EXPECT_EQ(m.Message, c.message ? T(c.message) : QString());
    }
}

// ---- Position of the draw shown ----

TEST(BoardHistoryPosition, PositionAndDrawWithAndWithoutEP) {
    const struct {
        const char* pattern;
        bool ep;
        std::vector<int> positionOfRow;        // rows 0..n-1
        std::vector<std::pair<int, int>> drawAt;  // typed position -> draw
    } cases[] = {
        // Outputs at rows 0, 1, 4, 6, 9.
        {"xx..x.x..x", false, {1, 2, 3, 3, 3, 4, 4, 5, 5, 5}, {{0, 1}, {1, 1}, {2, 2}, {3, 5}, {4, 7}, {5, 10}, {9, 10}}},
        // With "EP": the next listed draw's position; typed, the draw before the listed one.
        {"xx..x.x..x", true, {1, 2, 3, 3, 4, 4, 5, 5, 5, 5}, {{1, 1}, {2, 2}, {3, 4}, {4, 6}, {5, 9}}},
        // Every draw listed from draw 1: positions are draws, with or without "EP".
        {"xxxxx", true, {1, 2, 3, 4, 5}, {{3, 3}, {5, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + (c.ep ? " EP" : ""));
        HistoryStudy s = StudyOf(c.pattern);
        s.EcartPrecedent = c.ep;
        std::vector<int> positions;
        for (int row = 0; row < s.DrawCount(); ++row) positions.push_back(HistoryPositionOf(s, row));
        EXPECT_EQ(positions, c.positionOfRow);
        for (const auto& [typed, draw] : c.drawAt) {
            const std::optional<HistoryPositionMove> m = HistoryDrawAtPosition(s, typed);
            ASSERT_TRUE(m) << typed;
            EXPECT_EQ(m->Draw, draw) << typed;
            EXPECT_EQ(m->Position, std::clamp(typed, 1, s.UpDownHistoMax)) << typed;
        }
    }
}

TEST(BoardHistoryPosition, ListingInForceFollowsTheViews) {
    HistoryStudy s = StudyOf("xx..x.x..x");
    EXPECT_EQ(&HistoryListingInForce(s), &s.HistoMap1);
    s.EcartHisto = 1;
    FilterHistoriqueByEcart(s);
    SetHistoryView(s, HistoryListing::Sortis);
    EXPECT_EQ(&HistoryListingInForce(s), &s.HistoMap3);
    EXPECT_EQ(HistoryDrawAtPosition(s, 2)->Draw, 6);
    SetHistoryView(s, HistoryListing::Brises);
    EXPECT_EQ(&HistoryListingInForce(s), &s.HistoMap4);
    EXPECT_EQ(HistoryDrawAtPosition(s, 7), (HistoryPositionMove{1, 6}));
    // The outputs of the mode "Écarts/Nums" before every output.
    HistoryStudy e = StudyOf("xx..x.x..x");
    e.HistoMap2[4] = 1;
    e.HistoMap4.Clear();
    EXPECT_EQ(&HistoryListingInForce(e), &e.HistoMap2);
}

TEST(BoardHistoryPosition, OnlyInNormalModeOnceStudied) {
    const HistoryStudy none;
    BoardState board;
    EXPECT_FALSE(HistoryPositionApplies(none, board, 0));
    EXPECT_FALSE(HistoryDrawAtPosition(none, 1));
    const HistoryStudy s = StudyOf("xx..x.x..x");
    EXPECT_TRUE(HistoryPositionApplies(s, board, 9));
    EXPECT_FALSE(HistoryPositionApplies(s, board, 10));
    EXPECT_FALSE(HistoryPositionApplies(s, board, -2));
    board.ModeNormal = false;
    EXPECT_FALSE(HistoryPositionApplies(s, board, 3));
}

}  // namespace
