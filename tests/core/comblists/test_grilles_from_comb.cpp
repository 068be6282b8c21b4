/*
 * Tests that copy four-number combination entries into the list of chosen grids, either by
 * selected rows with CopyCombinationsToGrilles or one at a time with AjouterCombinaison. Each test
 * inspects the returned Choix, Added and optional Message. Filled builds a grid list of a given
 * length, since only its count matters against the 30000-grid capacity. Quads builds the source
 * entries in a chosen storage mode, so the copied numbers can be checked against each row index.
 */
#include "CombFixture.h"

#include "app/AppTexts.h"
#include "comblists/CombListsTexts.h"
#include "comblists/GrillesFromComb.h"
#include "../../support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Expected texts contain accented French, so literals are decoded as UTF-8 to compare equal with
// the QString fields of DialogMessage.
QString U(const char* text) { return QString::fromUtf8(text); }

GrilleList Filled(int count) {
    GrilleList list;
    // The grids' numbers only need to be valid, so they cycle through 1..60 and 61..69; the list
    // length is what the capacity cases depend on.
    for (int i = 0; i < count; ++i) list.Append(GrilleOfComb(std::vector<int>{1 + i % 60, 61 + i % 9}, 2));
    return list;
}

// Entries {1, 2, 3, 4 + i} of four numbers in one storage mode, with their blocks all at 9.
CombList Quads(ModeStockage mode, int count) {
    CombList list;
    // The layout depends on both the storage mode and k = 4, so each mode gives records of a
    // different shape for the same numbers.
    const CombLayout& layout = StandardRanks().Layout(mode, 4);
    list.Reset(layout, Intervalle{1, 100});
    for (int i = 0; i < count; ++i) {
        std::vector<qint16> record = NewCombRecord(layout, std::vector<int>{1, 2, 3, 4 + i}, CombRank{9, 9, 9, 9, 9});
        // Every block of the record is written, whatever Blocks counts for this mode, so no mode
        // leaves a block unset.
        for (int b = 0; b < layout.Blocks; ++b) SetBlock(record, b, CombRank{9, 9, 9, 9, 9});
        list.Append(record, true);
    }
    return list;
}

TEST(CopyToGrilles, TheNumbersOfEachSelectedEntryWhateverTheStorageMode) {
    for (ModeStockage mode : {ModeStockage::PremierRang, ModeStockage::RangsDeGain, ModeStockage::TousLesRangs}) {
        const CombList list = Quads(mode, 5);
        const std::vector<int> selected = {0, 2, 4};
        // One grid already exists, so the three copies land at indices 1 to 3 of Choix, after the
        // existing grid.
        const GrillesFromCombResult r = CopyCombinationsToGrilles(Filled(1), list, selected, 1, false);
        ASSERT_EQ(r.Choix.Count(), 4) << int(mode);
        EXPECT_EQ(r.Added, 3);
        EXPECT_FALSE(r.Message.has_value());
        for (int j = 0; j < 3; ++j) {
            const GrilleRecord& g = r.Choix[1 + j];
            EXPECT_EQ(g.StakeCode, 1);
            EXPECT_EQ(g.Count, 4);
            // Entry i holds {1, 2, 3, 4 + i}, so selected rows 0, 2 and 4 give fourth numbers 4, 6
            // and 8; the unused slots of the 10-slot array compare as zero.
            const std::array<std::uint8_t, 10> numbers = {1, 2, 3, std::uint8_t(4 + selected[std::size_t(j)])};
            EXPECT_EQ(g.Numbers, numbers) << int(mode);
        }
    }
}

TEST(CopyToGrilles, StopsAtTheCapacityWithTheCountCopied) {
    const CombList list = Quads(ModeStockage::TousLesRangs, 3);
    const std::vector<int> two = {0, 1};
    const QString full = U(CombListsTexts::BulletinsRemplis);
    const QString title = U(AppTexts::MessageTitle);
    struct Case {
        int Before;
        int Added;
        std::optional<DialogMessage> Message;
    };
    // With a capacity of 30000: 29998 + 2 rows fit without a message, 29999 takes only one row and
    // reports it in the singular, and 30000 takes none and reports "0 combinaisons" in the plural.
    const std::vector<Case> cases = {
        {29998, 2, std::nullopt},
        {29999, 1, DialogMessage{full, title, U("1 combinaison copiée...")}},
        {30000, 0, DialogMessage{full, title, U("0 combinaisons copiées...")}},
    };
    for (const Case& c : cases) {
        const GrillesFromCombResult r = CopyCombinationsToGrilles(Filled(c.Before), list, two, 1, false);
        EXPECT_EQ(r.Added, c.Added) << c.Before;
        EXPECT_EQ(r.Choix.Count(), c.Before + c.Added);
        EXPECT_EQ(r.Message, c.Message) << c.Before;
    }
    // A message counts in the plural past one: 29,997 grids and five lines.
    const GrillesFromCombResult three = CopyCombinationsToGrilles(Filled(29997), Quads(ModeStockage::PremierRang, 5),
                                                                  std::vector<int>{0, 1, 2, 3, 4}, 1, false);
    // Here 29997 + 5 selected rows leaves room for 3, so the count in the message is 3.
    ASSERT_TRUE(three.Message.has_value());
    EXPECT_EQ(three.Message->Content, U("3 combinaisons copiées..."));
}

TEST(CopyToGrilles, RefusedInSelectionModeAndNothingWithoutASelection) {
    const CombList list = Quads(ModeStockage::PremierRang, 2);
    // The last argument requests selection mode, which refuses the copy outright and leaves the
    // three grids as they were.
    const GrillesFromCombResult refused = CopyCombinationsToGrilles(Filled(3), list, std::vector<int>{1}, 1, true);
    EXPECT_EQ(refused.Added, 0);
    EXPECT_EQ(refused.Choix.Count(), 3);
    EXPECT_EQ(refused.Message, (DialogMessage{U(CombListsTexts::ModeSelectionRefus), U(AppTexts::MessageTitle),
                                              U(CombListsTexts::ModeSelectionRefusContent)}));
    // An empty selection returns without any message even in selection mode, so the empty check
    // comes before the selection-mode refusal.
    const GrillesFromCombResult none = CopyCombinationsToGrilles(Filled(3), list, {}, 1, true);
    EXPECT_EQ(none.Added, 0);
    EXPECT_FALSE(none.Message.has_value());
}

TEST(AjouterCombinaison, AppendsUpToTheCapacityOfTheChosenGrids) {
    const std::vector<int> comb = {5, 12, 33};
    // At 29999 grids the new grid still fits and becomes the last one, at index 29999, built from
    // the combination and stake code 3.
    const GrillesFromCombResult added = AjouterCombinaison(Filled(29999), comb, 3, false);
    EXPECT_EQ(added.Added, 1);
    ASSERT_EQ(added.Choix.Count(), 30000);
    EXPECT_EQ(added.Choix[29999], GrilleOfComb(comb, 3));
    EXPECT_FALSE(added.Message.has_value());

    const GrillesFromCombResult full = AjouterCombinaison(Filled(30000), comb, 3, false);
    EXPECT_EQ(full.Added, 0);
    EXPECT_EQ(full.Choix.Count(), 30000);
    EXPECT_EQ(full.Message, (DialogMessage{U(CombListsTexts::CapaciteGrilles), U(AppTexts::MessageTitle),
                                           U(CombListsTexts::CapaciteGrillesContent)}));

    // In selection mode only the instruction text is checked; nothing is appended even though the
    // list has room.
    const GrillesFromCombResult selection = AjouterCombinaison(Filled(4), comb, 3, true);
    EXPECT_EQ(selection.Added, 0);
    ASSERT_TRUE(selection.Message.has_value());
    EXPECT_EQ(selection.Message->Instruction, U(CombListsTexts::ModeSelectionRefus));
}

}  // namespace
