/*
 * Tests the details dialog that summarises the list in memory: its count and size, storage mode,
 * sort kind, criterion, start rank and order. While a calculation runs, the dialog shows only a
 * count, the records found so far when the engine reports them, with a button that asks the engine
 * to stop. It also checks which click handlers are refused while a calculation runs, and which of
 * them show a message. FakeCombEngine fields set the calculation state directly.
 */
#include "CombFixture.h"

#include "../../support/FakeCombEngine.h"
#include "../../support/FakeServices.h"
#include "comblists/CombLists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A run of n spaces, used to build the padded labels of the summary.
std::string Blanks(int n) { return std::string(std::size_t(n), ' '); }

// Fills the main list with count records of k consecutive numbers starting at 1 + i, each with a
// default rank.
CombLists ListsWith(ModeStockage mode, int k, int count) {
    CombLists lists;
    const CombLayout& layout = StandardRanks().Layout(mode, k);
    lists.ListeComb.Reset(layout, Intervalle{1, 100});
    std::vector<int> numbers(static_cast<std::size_t>(k));
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < k; ++j)
            numbers[std::size_t(j)] = j + 1 + i;
        lists.ListeComb.Append(NewCombRecord(layout, numbers, CombRank{}));
    }
    return lists;
}

// The six SortState values pick which lines appear: depth sorts add a start-rank line, the gain
// sort has no criterion line, and the last case leaves the storage-mode text out.
TEST(Details, SummaryOfHowTheListInMemoryWasMadeAndSorted) {
    struct Case {
        const char* Name;
        ModeStockage Mode;
        int K, Count;
        SortState Tri;
        std::string Expected;
    };
    // Each label after the first is preceded by a fixed run of blanks; the expected texts are
    // built from these pieces.
    const std::string head = "Nombre de combinaisons :  ";
    const std::string memory = "\n" + Blanks(29) + "Mémoire :  ";
    const std::string type = Blanks(24) + "Type de Tri :  ";
    const std::string criterion = Blanks(22) + "Critère de Tri :  ";
    const std::string order = Blanks(35) + "Ordre :  ";
    const std::vector<Case> cases = {
        {"unsorted", ModeStockage::PremierRang, 2, 1234, SortState{0, true, 0, -1, -1, 0},
         head + "1234 à 2 numéros" + memory + "Premier rang stocké\n" + type + "Sans"},
        {"simple, descending", ModeStockage::RangsDeGain, 5, 20, SortState{4, false, 0, 0, -1, 1},
         head + "20 à 5 numéros" + memory + "Rangs de gain stockés\n" + type + "Simple sur le premier rang de gain\n" +
             criterion + "SuiteMax\n" + order + "Décroissant"},
        {"depth from rank 6, mode 1", ModeStockage::RangsDeGain, 8, 3, SortState{1, true, 6, 1, 6, 1},
         head + "3 à 8 numéros" + memory + "Rangs de gain stockés\n" + type + "Profondeur " +
             "sur les rangs de gain uniquement\n" + Blanks(9) + "Rang de début de tri :  6\n" + criterion + "Ecart\n" +
             order + "Croissant"},
        {"depth, mode 2", ModeStockage::TousLesRangs, 3, 2, SortState{0, false, 1, 1, 1, 2},
         head + "2 à 3 numéros" + memory + "Tous les rangs stockés\n" + type + "Profondeur sur tous les rangs\n" +
             Blanks(9) + "Rang de début de tri :  1\n" + criterion + "NbFois\n" + order + "Décroissant"},
        {"gains: no criterion", ModeStockage::TousLesRangs, 4, 7, SortState{2, true, 0, 2, -1, 2},
         head + "7 à 4 numéros" + memory + "Tous les rangs stockés\n" + type + "Gain\n" + order + "Croissant"},
        {"never sorted since cleared", ModeStockage::PremierRang, 2, 5, SortState{0, true, 0, -1, -1, -1},
         head + "5 à 2 numéros" + memory + type + "Sans"},
    };
    // The engine is idle, so Details gives the non-busy dialog, whose content equals
    // DetailsSummary.
    FakeCombEngine engine;
    for (const Case& c : cases) {
        CombLists lists = ListsWith(c.Mode, c.K, c.Count);
        lists.Tri = c.Tri;
        EXPECT_EQ(DetailsSummary(lists).toStdString(), c.Expected) << c.Name;
        const DetailsDialog dialog = Details(lists, engine);
        EXPECT_FALSE(dialog.Busy);
        EXPECT_EQ(dialog.Instruction, QStringLiteral("Résumé des paramètres de traitement de la liste actuellement en mémoire"));
        EXPECT_EQ(dialog.Content.toStdString(), c.Expected);
    }
    // With nothing in memory the summary is a single fixed sentence instead of the labelled lines.
    EXPECT_EQ(DetailsSummary(CombLists()), QStringLiteral("La Liste en mémoire est vide..."));
}

TEST(Details, WhileACalculationRunsTheCountFollowsAndTheStopButtonStopsIt) {
    FakeCombEngine engine;
    // One calculation counted and the engine running make the dialog busy, showing only the count.
    engine.calculsEnCours = 1;
    engine.running = true;
    CombLists lists = ListsWith(ModeStockage::PremierRang, 3, 12);
    const DetailsDialog dialog = Details(lists, engine);
    EXPECT_TRUE(dialog.Busy);
    EXPECT_EQ(dialog.Content, QStringLiteral("Nombre de combinaisons :  12"));
    EXPECT_EQ(dialog.StopButton, QStringLiteral(" Stopper le calcul en cours   "));
    // DetailsBusyContent also takes a bare count, here 40000, with the same wording.
    EXPECT_EQ(DetailsBusyContent(40000), QStringLiteral("Nombre de combinaisons :  40000"));
    // A search making a new list: what it has found so far, from 0 on, not the list it replaces.
    for (const int found : {0, 731}) {
        engine.recordsFound = found;
        EXPECT_EQ(Details(lists, engine).Content, QStringLiteral("Nombre de combinaisons :  %1").arg(found));
        EXPECT_EQ(DetailsBusyContent(lists, engine), QStringLiteral("Nombre de combinaisons :  %1").arg(found));
    }
    // Without a found count, the busy text falls back to the list's own 12 records.
    engine.recordsFound.reset();
    EXPECT_EQ(DetailsBusyContent(lists, engine), QStringLiteral("Nombre de combinaisons :  12"));

    // Only the first button asks for a stop, and only while the engine is still running; closing
    // the dialog asks nothing.
    EXPECT_FALSE(DetailsBusyClosed(DialogResult::Ferme, engine));
    EXPECT_EQ(engine.stopRequests, 0);
    EXPECT_TRUE(DetailsBusyClosed(DialogResult::Premier, engine));
    EXPECT_EQ(engine.stopRequests, 1);
    engine.running = false;  // the search ended meanwhile
    EXPECT_FALSE(DetailsBusyClosed(DialogResult::Premier, engine));
}

// Tests that the sort click is refused while a calculation runs and works once it ends.
TEST(BusyRefusals, TriListeIsRefusedWhileACalculationRuns) {
    FakeCombEngine engine;
    FakeDialogService dialogs;
    CombLists lists = ListsWith(ModeStockage::PremierRang, 2, 3);
    // Counts 1, 3, 2 so that a sort would reorder them.
    for (qsizetype i = 0; i < 3; ++i)
        lists.ListeComb.Record(i)[0] = qint16(i == 0 ? 1 : i == 1 ? 3 : 2);
    lists.Options.SortOn = true;
    const std::vector<std::vector<qint16>> before = Records(lists.ListeComb);

    engine.calculsEnCours = 1;
    // Refused: nothing is returned, one info dialog with no content is shown, and neither the
    // records nor the sort state change.
    EXPECT_FALSE(SortListClick(lists, StandardRanks(), engine, dialogs).has_value());
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, QStringLiteral("info"));
    EXPECT_EQ(dialogs.calls[0].instruction,
              QStringLiteral("Un calcul est en cours : attendez qu'il se termine avant de modifier les options."));
    EXPECT_EQ(dialogs.calls[0].title, QStringLiteral("Keno Études"));
    EXPECT_TRUE(dialogs.calls[0].content.isEmpty());
    EXPECT_EQ(Records(lists.ListeComb), before);
    EXPECT_EQ(lists.Tri, SortState{});

    engine.calculsEnCours = 0;
    // Once idle, the sort runs without another dialog; field 0 of these mode-0 records is the
    // count, now in order 1, 2, 3.
    const std::optional<MainListView> view = SortListClick(lists, StandardRanks(), engine, dialogs);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(lists.Tri.TypeTriActif, 0);
    EXPECT_EQ(lists.ListeComb.Record(0)[0], 1);
    EXPECT_EQ(lists.ListeComb.Record(1)[0], 2);
    EXPECT_EQ(lists.ListeComb.Record(2)[0], 3);
}

// Idle, every handler gets the default decision; busy, all six are refused, and the second value
// tells apart the handlers that show a message from the silent ones.
TEST(BusyRefusals, WhichHandlersSpeakAndWhichStaySilent) {
    FakeCombEngine engine;
    const std::vector<std::pair<BusyHandler, BusyDecision>> busy = {
        {BusyHandler::StudyKindClick, {true, true}},      {BusyHandler::StudyKindChange, {true, false}},
        {BusyHandler::StorageModeClick, {true, true}},    {BusyHandler::SeriesMouseDown, {true, true}},
        {BusyHandler::SeriesClick, {true, false}}, {BusyHandler::SortListClick, {true, true}},
    };
    for (const auto& [handler, decision] : busy) {
        engine.calculsEnCours = 0;
        EXPECT_EQ(BusyRefusal(handler, engine), BusyDecision{}) << int(handler);
        engine.calculsEnCours = 2;
        EXPECT_EQ(BusyRefusal(handler, engine), decision) << int(handler);
    }
}

}  // namespace
