#include "CombFixture.h"

#include "../../support/FakeCombEngine.h"
#include "../../support/FakeServices.h"
#include "comblists/StudyKinds.h"

#include <gtest/gtest.h>

namespace {

CombLists ListsWith(ModeStockage mode, int k, int count) {
    CombLists lists;
    const CombLayout& layout = StandardRanks().Layout(mode, k);
    lists.ListeComb.Reset(layout, Intervalle{1, 100});
    std::vector<int> numbers(static_cast<std::size_t>(k));
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < k; ++j)
            numbers[std::size_t(j)] = j + 1 + i % 50;
        lists.ListeComb.Append(NewCombRecord(layout, numbers, CombRank{qint16(i), 0, 0, 0, 0}));
    }
    return lists;
}

TEST(StudyKinds, EachKindSetsItsPageAndControls) {
    struct Case {
        StudyKind From, Kind;
        int Page;
        bool OptionsPanel, CheckBoxOptions;
        const char* Caption;
        std::optional<bool> GroupBoxes;
        bool SeriesAndInterval, LabelTemps, OwnerDrawn, DragsAutomatically, ShowCombBounds, Validate;
    };
    const std::vector<Case> cases = {
        {StudyKind::SelonLesBornes, StudyKind::PlusOuMoinsSorties, 0, false, false, nullptr, false, true, false, true, false,
         true, false},
        {StudyKind::PlusOuMoinsSorties, StudyKind::SelonLesBornes, 1, true, true, "&Options de Calcul", true, false, false,
         true, false, false, true},
        {StudyKind::PlusOuMoinsSorties, StudyKind::ManipulationDeListes, 2, false, true, "&Voir Listes Tampons",
         std::nullopt, false, true, false, true, false, false},
    };
    FakeCombEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Kind));
        CombLists lists = ListsWith(ModeStockage::PremierRang, 3, 5);
        lists.ComboBox1Precedent = c.From;
        const std::optional<StudyKindView> view = StudyKindChange(lists, engine, c.Kind, 100, StandardRanks());
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(lists.ComboBox1Precedent, c.Kind);
        EXPECT_EQ(view->NotebookPage, c.Page);
        EXPECT_EQ(view->OptionsPanelVisible, c.OptionsPanel);
        EXPECT_EQ(view->CheckBoxOptionsVisible, c.CheckBoxOptions);
        EXPECT_EQ(view->CheckBoxOptionsCaption, c.Caption ? std::optional<QString>(QString::fromUtf8(c.Caption)) : std::nullopt);
        EXPECT_EQ(view->GroupBoxesTriNumerosVisible, c.GroupBoxes);
        EXPECT_EQ(view->SeriesAndIntervalEnabled, c.SeriesAndInterval);
        EXPECT_EQ(view->LabelTempsEmptied, c.LabelTemps);
        EXPECT_EQ(view->ListBoxOwnerDrawn, c.OwnerDrawn);
        EXPECT_EQ(view->ListBoxDragsAutomatically, c.DragsAutomatically);
        EXPECT_EQ(view->ShowCombBounds, c.ShowCombBounds);
        EXPECT_EQ(view->ValidateSelection, c.Validate);
    }
}

TEST(StudyKinds, TheMainListStaysInMemoryAndComesBackInKindsOneAndTwo) {
    FakeCombEngine engine;
    CombLists lists = ListsWith(ModeStockage::PremierRang, 4, 40000);
    lists.ComboBox1Precedent = StudyKind::SelonLesBornes;

    const StudyKindView zero = *StudyKindChange(lists, engine, StudyKind::PlusOuMoinsSorties, 100, StandardRanks());
    EXPECT_FALSE(zero.FillListBox);
    EXPECT_EQ(zero.CountInList, QString());
    EXPECT_FALSE(zero.CountInMemory.has_value());
    EXPECT_EQ(lists.ListeComb.Count(), 40000);

    for (const StudyKind kind : {StudyKind::SelonLesBornes, StudyKind::ManipulationDeListes}) {
        const StudyKindView view = *StudyKindChange(lists, engine, kind, 100, StandardRanks());
        EXPECT_TRUE(view.FillListBox);
        EXPECT_EQ(view.Lines, 32736);
        EXPECT_EQ(view.CountInList, QStringLiteral("32736"));
        EXPECT_EQ(view.CountInMemory, QStringLiteral("40000 à 4 numéros"));
    }

    // No k: nothing to write; an empty list with a k empties both labels.
    CombLists none;
    none.ComboBox1Precedent = StudyKind::PlusOuMoinsSorties;
    const StudyKindView noK = *StudyKindChange(none, engine, StudyKind::ManipulationDeListes, 100, StandardRanks());
    EXPECT_FALSE(noK.FillListBox);
    EXPECT_EQ(noK.CountInList, QString());
    EXPECT_FALSE(noK.CountInMemory.has_value());
    CombLists empty = ListsWith(ModeStockage::PremierRang, 4, 0);
    const StudyKindView emptied = *StudyKindChange(empty, engine, StudyKind::ManipulationDeListes, 100, StandardRanks());
    EXPECT_EQ(emptied.CountInList, QString());
    EXPECT_EQ(emptied.CountInMemory, QString());
}

TEST(StudyKinds, TheKindInForceAndABusyEngineChangeNothing) {
    FakeCombEngine engine;
    FakeDialogService dialogs;
    CombLists lists = ListsWith(ModeStockage::TousLesRangs, 3, 5);
    lists.ListeComb.SetRangsRemplis(true);
    lists.ComboBox1Precedent = StudyKind::ManipulationDeListes;
    EXPECT_FALSE(StudyKindChange(lists, engine, StudyKind::ManipulationDeListes, 100, StandardRanks()).has_value());
    EXPECT_FALSE(StudyKindClick(lists, engine, dialogs).has_value());

    engine.calculsEnCours = 1;
    EXPECT_EQ(StudyKindClick(lists, engine, dialogs), StudyKind::ManipulationDeListes);
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_FALSE(StudyKindChange(lists, engine, StudyKind::SelonLesBornes, 100, StandardRanks()).has_value());
    EXPECT_EQ(lists.ComboBox1Precedent, StudyKind::ManipulationDeListes);
    EXPECT_TRUE(lists.ListeComb.RangsRemplis());
    EXPECT_EQ(dialogs.calls.size(), 1u);
}

TEST(StudyKinds, SearchButtonsOfKindOneFollowTheCachedBounds) {
    FakeCombEngine engine;
    for (int k = 2; k <= 10; ++k)
        engine.bornes.Set(k, k % 2 == 0 ? 100 : 50, {1, 9});
    const BoundControls enabled{false, true, true, true};
    const BoundControls disabled{true, false, false, false};
    const BoundControls readOnly{true, false, true, false};
    for (const int length : {100, 50, 30}) {
        CombLists lists;
        const StudyKindView one = *StudyKindChange(lists, engine, StudyKind::SelonLesBornes, length, StandardRanks());
        const StudyKindView two = *StudyKindChange(lists, engine, StudyKind::ManipulationDeListes, length, StandardRanks());
        const StudyKindView zero = *StudyKindChange(lists, engine, StudyKind::PlusOuMoinsSorties, length, StandardRanks());
        for (int k = 2; k <= 10; ++k) {
            const bool holds = (k % 2 == 0 ? 100 : 50) == length;
            EXPECT_EQ(one.Bounds[std::size_t(k - 2)], holds ? enabled : disabled) << k << " " << length;
            EXPECT_EQ(two.Bounds[std::size_t(k - 2)], disabled);
            EXPECT_EQ(zero.Bounds[std::size_t(k - 2)], readOnly);
        }
    }
}

TEST(StudyKinds, KindOneSetsUpTheSortControlsOfAnUnsortedList) {
    struct Case {
        const char* Name;
        ModeStockage Mode;
        int K, Count;
        bool Tri;
        int TypeTriActif;
        std::optional<SortControlsView> Expected;
        bool RangsRemplisAfter;
    };
    const QString simple = QStringLiteral("Tri simple des combinaisons selon le premier rang de gain");
    const std::vector<Case> cases = {
        {"mode 0, sorting on", ModeStockage::PremierRang, 5, 3, true, -1,
         SortControlsView{simple, false, false, true, {5, 5, 5}}, true},
        {"mode 0, one entry", ModeStockage::PremierRang, 5, 1, true, -1,
         SortControlsView{simple, false, false, false, {5, 5, 5}}, true},
        {"mode 1, sorting on", ModeStockage::RangsDeGain, 8, 3, true, -1,
         SortControlsView{simple, false, true, true, {4, 8, 8}}, false},
        {"mode 2, sorting off", ModeStockage::TousLesRangs, 6, 3, false, -1,
         SortControlsView{simple, false, std::nullopt, std::nullopt, {0, 6, 6}}, false},
        {"mode 2, one entry", ModeStockage::TousLesRangs, 6, 1, true, -1,
         SortControlsView{simple, false, false, false, {0, 6, 6}}, false},
        {"mode 2, empty", ModeStockage::TousLesRangs, 6, 0, true, -1,
         SortControlsView{simple, false, false, false, {0, 6, 6}}, true},
        {"mode 2, sorted", ModeStockage::TousLesRangs, 6, 3, true, 1, std::nullopt, true},
    };
    FakeCombEngine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CombLists lists = ListsWith(c.Mode, c.K, c.Count);
        lists.ListeComb.SetRangsRemplis(true);
        lists.Options.SortOn = c.Tri;
        lists.Tri.TypeTriActif = c.TypeTriActif;
        const StudyKindView view = *StudyKindChange(lists, engine, StudyKind::SelonLesBornes, 100, StandardRanks());
        EXPECT_EQ(view.SortControls, c.Expected);
        EXPECT_EQ(lists.ListeComb.RangsRemplis(), c.RangsRemplisAfter);
    }
}

TEST(StudyKinds, DuringAnImportTheTabShowsKindOneWithoutTouchingTheLists) {
    FakeCombEngine engine;
    engine.calculsEnCours = 1;
    engine.importStatsActif = true;
    CombLists lists = ListsWith(ModeStockage::TousLesRangs, 3, 5);
    lists.ListeComb.SetRangsRemplis(true);
    const CombinaisonsShowView view = CombinaisonsShow(lists, engine, 100, StandardRanks());
    EXPECT_TRUE(view.ShowCombBounds);
    ASSERT_TRUE(view.KindChange.has_value());
    EXPECT_EQ(view.KindChange->NotebookPage, 1);
    EXPECT_FALSE(view.KindChange->ValidateSelection);
    EXPECT_FALSE(view.KindChange->FillListBox);
    EXPECT_EQ(lists.ComboBox1Precedent, StudyKind::SelonLesBornes);
    EXPECT_TRUE(lists.ListeComb.RangsRemplis());

    const CombinaisonsShowView again = CombinaisonsShow(lists, engine, 100, StandardRanks());
    EXPECT_FALSE(again.ShowCombBounds);
    EXPECT_FALSE(again.KindChange.has_value());
}

TEST(StudyKinds, OptionsCheckBoxSwitchesBetweenTheStatisticsAndTheKindsPage) {
    EXPECT_EQ(OptionsPage(StudyKind::SelonLesBornes, true), 1);
    EXPECT_EQ(OptionsPage(StudyKind::ManipulationDeListes, true), 2);
    EXPECT_EQ(OptionsPage(StudyKind::PlusOuMoinsSorties, true), std::nullopt);
    for (const StudyKind kind : {StudyKind::PlusOuMoinsSorties, StudyKind::SelonLesBornes, StudyKind::ManipulationDeListes})
        EXPECT_EQ(OptionsPage(kind, false), 0);
}

TEST(StudyKinds, StorageModeChoiceGoesBackToTheListsModeWhileBusy) {
    FakeCombEngine engine;
    FakeDialogService dialogs;
    CombLists lists = ListsWith(ModeStockage::RangsDeGain, 3, 2);
    EXPECT_EQ(StorageModeClick(lists, engine, dialogs, ModeStockage::TousLesRangs), ModeStockage::TousLesRangs);
    EXPECT_EQ(lists.Options.StorageMode, ModeStockage::TousLesRangs);
    EXPECT_TRUE(dialogs.calls.empty());
    engine.calculsEnCours = 1;
    EXPECT_EQ(StorageModeClick(lists, engine, dialogs, ModeStockage::PremierRang), ModeStockage::RangsDeGain);
    EXPECT_EQ(lists.Options.StorageMode, ModeStockage::RangsDeGain);
    EXPECT_EQ(dialogs.calls.size(), 1u);
}

TEST(SortOptions, StartRankIsKeptInsideItsRange) {
    const RangRange range{5, 10, 10};
    const std::vector<std::pair<const char*, int>> cases = {{"15", 10}, {"7", 7}, {"3", 5}, {"", 5}, {"a", 5}, {"10", 10}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ClampRang(QString::fromUtf8(text), range), value) << text;
    EXPECT_EQ(RangRangeFor(ModeStockage::PremierRang, 4, StandardRanks()), (RangRange{4, 4, 4}));
    EXPECT_EQ(RangRangeFor(ModeStockage::RangsDeGain, 2, StandardRanks()), (RangRange{2, 2, 2}));
    EXPECT_EQ(RangRangeFor(ModeStockage::RangsDeGain, 10, StandardRanks()), (RangRange{5, 10, 10}));
    EXPECT_EQ(RangRangeFor(ModeStockage::TousLesRangs, 2, StandardRanks()), (RangRange{0, 2, 2}));
}

TEST(SortOptions, TheSortCheckBoxShowsTheDepthOptionsOnlyWhereTheyApply) {
    struct Case {
        const char* Name;
        ModeStockage Mode;
        int K, Count;
        bool RangsRemplis;
        TriControlsView Checked;
    };
    const std::vector<Case> cases = {
        {"one entry", ModeStockage::TousLesRangs, 3, 1, false, {std::nullopt, std::nullopt, std::nullopt, true}},
        {"pairs in mode 1", ModeStockage::RangsDeGain, 2, 5, false, {true, std::nullopt, std::nullopt, true}},
        {"pairs in mode 2", ModeStockage::TousLesRangs, 2, 5, false, {true, true, true, true}},
        {"ranks filled", ModeStockage::RangsDeGain, 4, 5, true, {true, false, true, true}},
        {"mode 0", ModeStockage::PremierRang, 4, 5, false, {true, std::nullopt, std::nullopt, true}},
    };
    for (const Case& c : cases) {
        CombLists lists = ListsWith(c.Mode, c.K, c.Count);
        lists.ListeComb.SetRangsRemplis(c.RangsRemplis);
        EXPECT_EQ(SortOnClick(lists, true), c.Checked) << c.Name;
        EXPECT_EQ(SortOnClick(lists, false), (TriControlsView{false, false, false, false})) << c.Name;
    }
}

}  // namespace
