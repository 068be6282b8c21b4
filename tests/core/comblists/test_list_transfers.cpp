/*
 * Tests the transfer procedures between the main combination list and the three buffers
 * Tampon1..Tampon3. These are the SameType compatibility rule, CopyOrMove, DeleteSelected,
 * lexicographic sorting, duplicate removal, menu captions and buffer info labels. Each test builds
 * a fresh TransferFixture that holds the lists, the draw interval and an engine stub, fills lists
 * through Fill, and reads the returned TransferEffects. That result carries an optional Message
 * and the flags RefillSource, SourceCleared, MainIntervalChanged and Changed.
 */
#include "TransferFixture.h"

#include "comblists/CombListsTexts.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

QString Utf8(const char* t) { return QString::fromUtf8(t); }
using L = ListeId;
constexpr ModeStockage M0 = ModeStockage::PremierRang;
constexpr ModeStockage M2 = ModeStockage::TousLesRangs;

// Half-open range: Range(0, 4) gives {0, 1, 2, 3}, used to select every row of a list.
std::vector<int> Range(int from, int to) {
    std::vector<int> v(std::size_t(to - from));
    std::iota(v.begin(), v.end(), from);
    return v;
}

// An empty target accepts any source; otherwise k, the storage mode and both ends of the draw
// interval must all match.
TEST(SameType, EmptyTargetOrEqualKModeAndInterval) {
    struct Case {
        const char* name;
        bool targetEmpty;
        ListParams target;
        bool expected;
    };
    const ListParams source{2, M0, {1, 100}};
    const std::vector<Case> cases = {
        {"empty target of another kind", true, {5, M2, {3, 40}}, true},
        {"same parameters", false, {2, M0, {1, 100}}, true},
        {"other k", false, {3, M0, {1, 100}}, false},
        {"other mode", false, {2, M2, {1, 100}}, false},
        {"other first draw", false, {2, M0, {2, 100}}, false},
        {"other last draw", false, {2, M0, {1, 99}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameType(c.targetEmpty, c.target, source), c.expected) << c.name;
}

// The copy and move procedures: who ends where, with which message.
TEST(Transfers, CopyAndMoveIntoBuffersAndTheMainList) {
    struct Case {
        const char* name;
        bool move;
        L source, target;
        int sourceCount;
        Intervalle sourceInterval;
        int targetCount;  // -1: the target holds entries of another k
        Intervalle targetInterval;
        std::vector<int> rows;
        const char* instruction;  // nullptr: no message
        QString content;
        qsizetype targetAfter;
        qsizetype sourceAfter;
    };
    // Cases that expect no message compare against this empty content.
    const QString none;
    // CapaciteListe caps the buffers: one free slot and three rows copy 1 with a singular message,
    // three free slots and three rows fill the list silently, and two free slots with four moved
    // rows move 2 (source 10 to 8). The main list takes CapaciteListe + 3 without a cap. Rows past
    // the end are skipped, so rows {2, 7} of a 3-entry list copy 1.
    const std::vector<Case> cases = {
        {"copy main to empty buffer", false, L::Principale, L::Tampon1, 10, {1, 100}, 0, {1, 100}, {1, 3}, nullptr, none, 2, 10},
        {"capacity: 32735 + 3 gives 1", false, L::Principale, L::Tampon1, 10, {1, 100}, CapaciteListe - 1, {1, 100},
         {0, 1, 2}, CombListsTexts::CapaciteMaximum, Utf8(CombListsTexts::UneCombinaisonCopiee), CapaciteListe, 10},
        {"filled by the last row: no message", false, L::Principale, L::Tampon2, 10, {1, 100}, CapaciteListe - 3,
         {1, 100}, {0, 1, 2}, nullptr, none, CapaciteListe, 10},
        {"full buffer: 0 copied", false, L::Tampon3, L::Tampon1, 10, {1, 100}, CapaciteListe, {1, 100}, {4},
         CombListsTexts::CapaciteMaximum, QStringLiteral("0 combinaisons copiées..."), CapaciteListe, 10},
        {"move at capacity: 2 moved", true, L::Principale, L::Tampon1, 10, {1, 100}, CapaciteListe - 2, {1, 100},
         {0, 1, 2, 3}, CombListsTexts::CapaciteMaximum, QStringLiteral("2 combinaisons déplacées..."), CapaciteListe, 8},
        {"move at capacity: 1 moved", true, L::Tampon2, L::Tampon1, 10, {1, 100}, CapaciteListe - 1, {1, 100},
         {0, 1}, CombListsTexts::CapaciteMaximum, Utf8(CombListsTexts::UneCombinaisonDeplacee), CapaciteListe, 9},
        {"copy refused: other k", false, L::Principale, L::Tampon1, 10, {1, 100}, -1, {1, 100}, {0},
         CombListsTexts::CopieImpossible, none, 5, 10},
        {"move refused: other interval", true, L::Tampon1, L::Tampon2, 10, {1, 50}, 5, {1, 100}, {0},
         CombListsTexts::DeplacementImpossible, none, 5, 10},
        {"main list is never capped", false, L::Tampon1, L::Principale, 10, {1, 100}, CapaciteListe, {1, 100},
         {0, 1, 2}, nullptr, none, CapaciteListe + 3, 10},
        {"no row selected: nothing", true, L::Tampon1, L::Tampon2, 10, {1, 100}, 0, {1, 100}, {}, nullptr, none, 0, 10},
        {"rows past the end are ignored", false, L::Tampon1, L::Tampon2, 3, {1, 100}, 0, {1, 100}, {2, 7}, nullptr,
         none, 1, 3},
    };
    for (const Case& c : cases) {
        TransferFixture f;
        const CombLayout& pairs = TransferFixture::Layout(2);
        // Buffers are filled even with zero entries so they hold the target parameters; an empty
        // main list is left untouched, so it starts with no parameters.
        if (c.target != L::Principale || c.targetCount != 0)
            f.Fill(c.target, c.targetCount < 0 ? TransferFixture::Layout(3) : pairs, std::abs(c.targetCount == -1 ? 5 : c.targetCount),
                   c.targetInterval);
        f.Fill(c.source, pairs, c.sourceCount, c.sourceInterval);
        const TransferEffects e =
            CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), c.move, c.source, c.target, c.rows);
        if (c.instruction) {
            ASSERT_TRUE(e.Message) << c.name;
            EXPECT_EQ(e.Message->Instruction, Utf8(c.instruction)) << c.name;
            EXPECT_EQ(e.Message->Content, c.content) << c.name;
        } else {
            EXPECT_FALSE(e.Message) << c.name;
        }
        // Counts are checked after every case, so a refused or capped transfer must also leave
        // both lists at the expected sizes.
        EXPECT_EQ(ListOf(f.lists, c.target).Count(), c.targetAfter) << c.name;
        EXPECT_EQ(ListOf(f.lists, c.source).Count(), c.sourceAfter) << c.name;
    }
}

TEST(Transfers, CopyIntoAnEmptyBufferCarriesTheParametersAndTheLabels) {
    TransferFixture f;
    f.Fill(L::Principale, TransferFixture::Layout(2), 6, {1, 100});
    // The empty buffer carries k = 5, mode M2 and interval [3, 9], which the copy must replace
    // with the source's parameters.
    f.Fill(L::Tampon1, TransferFixture::Layout(5, M2), 0, {3, 9});  // remembered, empty
    CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), false, L::Principale, L::Tampon1, std::vector<int>{0, 2, 4});
    const CombList& b = f.lists.ListeTampon[0];
    EXPECT_EQ(b.NbNumeros(), 2);
    EXPECT_EQ(b.Mode(), M0);
    EXPECT_EQ(b.Interval(), (Intervalle{1, 100}));
    EXPECT_EQ(f.Ids(L::Tampon1), (std::vector<int>{0, 2, 4}));
    // Buffer 0 is labelled "I"; the count is 3, and the interval label gives its width, 100 draws
    // for [1, 100].
    const TamponInfo info = ShowTamponInfo(0, b.NbNumeros(), int(b.Mode()), b.Interval(), int(b.Count()));
    EXPECT_EQ(info, (TamponInfo{QStringLiteral("Liste Tampon I (2 numéros)"), QStringLiteral("3"),
                                QStringLiteral("Premier rang stocké"), QStringLiteral("100 Tirages : [1, 100]")}));
    // The same rows again: each combination twice, no duplicate test.
    CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), false, L::Principale, L::Tampon1, std::vector<int>{0, 2, 4});
    EXPECT_EQ(f.Ids(L::Tampon1), (std::vector<int>{0, 2, 4, 0, 2, 4}));
    // A copy leaves the source list complete and in its order.
    EXPECT_EQ(f.Ids(L::Principale), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(Transfers, MoveKeepsTheOrderOfBothLists) {
    TransferFixture f;
    f.Fill(L::Tampon2, TransferFixture::Layout(4, M2), 10, {1, 100});
    const TransferEffects e =
        CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), true, L::Tampon2, L::Tampon3, std::vector<int>{8, 1, 3, 4});
    EXPECT_TRUE(e.RefillSource);
    EXPECT_FALSE(e.SourceCleared);
    EXPECT_EQ(f.Ids(L::Tampon3), (std::vector<int>{1, 3, 4, 8}));
    EXPECT_EQ(f.Ids(L::Tampon2), (std::vector<int>{0, 2, 5, 6, 7, 9}));
    EXPECT_EQ(f.lists.ListeTampon[2].Mode(), M2);
    EXPECT_EQ(f.lists.ListeTampon[2].NbNumeros(), 4);
}

TEST(Transfers, AListEmptiedByAMoveIsCleared) {
    TransferFixture f;
    f.Fill(L::Tampon1, TransferFixture::Layout(3), 4, {5, 60});
    TransferEffects e = CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), true, L::Tampon1, L::Tampon2, Range(0, 4));
    EXPECT_TRUE(e.SourceCleared);
    EXPECT_TRUE(f.lists.ListeTampon[0].IsEmpty());
    // Once the buffer is empty it shows the empty labels, yet its k of 3 is still held.
    EXPECT_EQ(f.lists.ListeTampon[0].NbNumeros(), 3);  // a cleared buffer keeps its parameters
    EXPECT_EQ(EmptyTamponInfo(0), (TamponInfo{QStringLiteral("Liste Tampon I"), QStringLiteral("liste vide..."),
                                              QStringLiteral("liste vide..."), QStringLiteral("liste vide...")}));

    f.Fill(L::Principale, TransferFixture::Layout(2), 3, {1, 100});
    f.lists.Tri.TypeTriActif = 0;
    // Emptying the main list by a move resets its k to 0 and both active sort markers to -1.
    e = CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), true, L::Principale, L::Tampon3, Range(0, 3));
    EXPECT_TRUE(e.SourceCleared);
    EXPECT_EQ(f.lists.CombNbNumeros(), 0);
    EXPECT_EQ(f.lists.Tri.TypeTriActif, -1);
    EXPECT_EQ(f.lists.Tri.ModeStockageActif, -1);
}

TEST(Transfers, IntoTheMainListTheIntervalTravelsWithTheEntries) {
    TransferFixture f;
    f.Fill(L::Tampon2, TransferFixture::Layout(2, M2), 5, {1, 50});
    // An empty main list takes the buffer's interval; the engine applies it.
    TransferEffects e = CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), true, L::Tampon2, L::Principale, Range(0, 2));
    EXPECT_FALSE(e.Message);
    EXPECT_TRUE(e.MainIntervalChanged);
    EXPECT_EQ(f.draws.TirageInf, 1);
    EXPECT_EQ(f.draws.TirageSup, 50);
    // One interval application is recorded by the engine for the move.
    EXPECT_EQ(f.engine.intervalsApplied, (std::vector<std::pair<int, int>>{{1, 100}}));
    EXPECT_EQ(f.lists.CombNbNumeros(), 2);
    EXPECT_EQ(f.lists.CombMode(), M2);

    // A filled main list over 1..100 refuses the entries of 1..50.
    TransferFixture g;
    g.Fill(L::Principale, TransferFixture::Layout(2, M2), 3, {1, 100});
    g.Fill(L::Tampon2, TransferFixture::Layout(2, M2), 5, {1, 50});
    e = CopyOrMove(g.lists, g.draws, g.engine, StandardRanks(), true, L::Tampon2, L::Principale, Range(0, 2));
    ASSERT_TRUE(e.Message);
    EXPECT_EQ(e.Message->Instruction, Utf8(CombListsTexts::DeplacementImpossible));
    // The refused move changes neither the draw interval nor the buffer, and the engine applies
    // nothing.
    EXPECT_EQ(g.draws.TirageSup, 100);
    EXPECT_EQ(g.lists.ListeTampon[1].Count(), 5);
    EXPECT_TRUE(g.engine.intervalsApplied.empty());
}

TEST(Transfers, ABufferIntervalOutsideTheDrawTableNeverReachesTheProgram) {
    // Against a fixture built with 100, the intervals [1, 150], [0, 20] and the reversed [30, 20]
    // are all refused, for both copy and move, with nothing changed anywhere.
    for (const Intervalle bad : {Intervalle{1, 150}, Intervalle{0, 20}, Intervalle{30, 20}}) {
        TransferFixture f(100);
        f.Fill(L::Tampon1, TransferFixture::Layout(2), 3, bad);
        for (const bool move : {false, true}) {
            const TransferEffects e =
                CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), move, L::Tampon1, L::Principale, Range(0, 3));
            ASSERT_TRUE(e.Message);
            EXPECT_TRUE(e.Message->Instruction.startsWith(QStringLiteral("Transfert impossible")));
            EXPECT_TRUE(f.lists.ListeComb.IsEmpty());
            EXPECT_EQ(f.lists.ListeTampon[0].Count(), 3);
            EXPECT_EQ(f.draws.TirageInf, 1);
            EXPECT_EQ(f.draws.TirageSup, 100);
            EXPECT_TRUE(f.engine.intervalsApplied.empty());
        }
    }
}

TEST(Transfers, DeleteRemovesTheRowsOrClearsWhenAllAreSelected) {
    TransferFixture f;
    f.Fill(L::Tampon1, TransferFixture::Layout(2), 6, {1, 100});
    // The last argument is the list's row count; deleting some of the rows keeps the rest in order
    // and asks for a refill of the source.
    TransferEffects e = DeleteSelected(f.lists, f.engine, StandardRanks(), L::Tampon1, std::vector<int>{0, 3, 5}, 6);
    EXPECT_TRUE(e.RefillSource);
    EXPECT_EQ(f.Ids(L::Tampon1), (std::vector<int>{1, 2, 4}));
    // Selecting all three remaining rows clears the buffer instead.
    e = DeleteSelected(f.lists, f.engine, StandardRanks(), L::Tampon1, Range(0, 3), 3);
    EXPECT_TRUE(e.SourceCleared);
    EXPECT_TRUE(f.lists.ListeTampon[0].IsEmpty());

    f.Fill(L::Principale, TransferFixture::Layout(3), 4, {1, 100});
    f.lists.Tri.TypeTriActif = 1;
    // A partial delete in the main list sets the active sort type to -1 and the active storage
    // mode marker to 0.
    e = DeleteSelected(f.lists, f.engine, StandardRanks(), L::Principale, std::vector<int>{1}, 4);
    EXPECT_EQ(f.Ids(L::Principale), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(f.lists.Tri.TypeTriActif, -1);
    EXPECT_EQ(f.lists.Tri.ModeStockageActif, 0);
    // Deleting every main-list row clears it, as a full move does, so k drops to 0.
    e = DeleteSelected(f.lists, f.engine, StandardRanks(), L::Principale, Range(0, 3), 3);
    EXPECT_TRUE(e.SourceCleared);
    EXPECT_EQ(f.lists.CombNbNumeros(), 0);
}

TEST(Transfers, EveryProcedureRefusesWhileACalculationRuns) {
    TransferFixture f;
    f.Fill(L::Principale, TransferFixture::Layout(2), 4, {1, 100});
    f.Fill(L::Tampon1, TransferFixture::Layout(2), 4, {1, 100});
    // Any nonzero running-calculation count makes every copy, move and delete return the busy
    // message with Changed false.
    f.engine.calculsEnCours = 1;
    const std::vector<int> rows{0, 1};
    const std::vector<TransferEffects> refusals = {
        CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), false, L::Tampon1, L::Principale, rows),
        CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), true, L::Tampon1, L::Principale, rows),
        CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), false, L::Principale, L::Tampon2, rows),
        CopyOrMove(f.lists, f.draws, f.engine, StandardRanks(), true, L::Principale, L::Tampon2, rows),
        DeleteSelected(f.lists, f.engine, StandardRanks(), L::Principale, rows, 4),
        DeleteSelected(f.lists, f.engine, StandardRanks(), L::Tampon1, rows, 4),
    };
    for (const TransferEffects& e : refusals) {
        ASSERT_TRUE(e.Message);
        EXPECT_EQ(e.Message->Instruction, Utf8(CombListsTexts::BusyInstruction));
        EXPECT_FALSE(e.Changed);
    }
    // None of the six refused calls touched a list: both filled lists keep four entries and
    // Tampon2 stays empty.
    EXPECT_EQ(f.lists.ListeComb.Count(), 4);
    EXPECT_EQ(f.lists.ListeTampon[0].Count(), 4);
    EXPECT_TRUE(f.lists.ListeTampon[1].IsEmpty());
}

TEST(ListMenus, HeadCaptionDropMatrixAndCursors) {
    // Only a count of exactly 1 takes the singular; 0 is written in the plural.
    EXPECT_EQ(MenuHeadCaption(1), QStringLiteral("1 combinaison sélectionnée"));
    EXPECT_EQ(MenuHeadCaption(3), QStringLiteral("3 combinaisons sélectionnées"));
    EXPECT_EQ(MenuHeadCaption(0), QStringLiteral("0 combinaisons sélectionnées"));
    for (int t = 0; t < 4; ++t)
        for (int s = 0; s < 4; ++s) EXPECT_EQ(AcceptsDrop(ListeId(t), ListeId(s)), t != s) << t << " " << s;
    // Cursor 35 is used for zero or one dragged row and 36 for two or more, as the case at 500
    // shows.
    EXPECT_EQ(DragCursorIndex(0), 35);
    EXPECT_EQ(DragCursorIndex(1), 35);
    EXPECT_EQ(DragCursorIndex(2), 36);
    EXPECT_EQ(DragCursorIndex(500), 36);
}

std::vector<std::vector<int>> NumbersOf(const CombList& list) {
    std::vector<std::vector<int>> all;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const auto n = list.Numbers(i);
        // Only the first NbNumeros numbers of each entry are kept, so unused slots take no part in
        // the comparisons.
        all.emplace_back(n.begin(), n.begin() + list.NbNumeros());
    }
    return all;
}

TEST(ListMenus, LexicographicSortsAndMultipleOccurrences) {
    TransferFixture f;
    const CombLayout& triples = TransferFixture::Layout(3, M2);
    f.lists.ListeComb.Reset(triples, {1, 100});
    for (const std::vector<int>& n : std::vector<std::vector<int>>{{5, 9, 12}, {1, 30, 31}, {5, 8, 70}, {1, 30, 31}, {5, 9, 11}})
        f.lists.ListeComb.Append(Record(triples, n));
    f.lists.Tri.TypeTriActif = 0;
    // Descending order compares the first number, then the second, then the third: {5, 9, 12}
    // precedes {5, 9, 11} and {5, 8, 70}. Sorting also sets the active sort type back to -1.
    SortLexicographic(f.lists, L::Principale, false);
    EXPECT_EQ(NumbersOf(f.lists.ListeComb), (std::vector<std::vector<int>>{
                                                  {5, 9, 12}, {5, 9, 11}, {5, 8, 70}, {1, 30, 31}, {1, 30, 31}}));
    EXPECT_EQ(f.lists.Tri.TypeTriActif, -1);
    SortLexicographic(f.lists, L::Principale, true);
    EXPECT_EQ(NumbersOf(f.lists.ListeComb), (std::vector<std::vector<int>>{
                                                  {1, 30, 31}, {1, 30, 31}, {5, 8, 70}, {5, 9, 11}, {5, 9, 12}}));
    // After the ascending sort the two {1, 30, 31} entries sit next to each other, and one removal
    // is reported.
    EXPECT_EQ(RemoveMultipleOccurrences(f.lists, L::Principale), 1);
    EXPECT_EQ(f.lists.ListeComb.Count(), 4);

    // The same pair three times in a buffer keeps one of them; a list without duplicates keeps its count.
    f.lists.ListeTampon[0].Reset(TransferFixture::Layout(2), {1, 100});
    for (int i = 0; i < 3; ++i) f.lists.ListeTampon[0].Append(TransferFixture::Comb(TransferFixture::Layout(2), 7, i));
    EXPECT_EQ(RemoveMultipleOccurrences(f.lists, L::Tampon1), 2);
    // Of the three equal pairs, the one with id 2, the last appended, is the one kept.
    EXPECT_EQ(f.Ids(L::Tampon1), (std::vector<int>{2}));
    EXPECT_EQ(RemoveMultipleOccurrences(f.lists, L::Principale), 0);
}

TEST(BufferInfo, StorageAndIntervalLabels) {
    // Buffer index 2 is labelled "III", and k appears in the title.
    EXPECT_EQ(ShowTamponInfo(2, 10, 1, {20, 20}, 32736).Titre, QStringLiteral("Liste Tampon III (10 numéros)"));
    EXPECT_EQ(ShowTamponInfo(1, 5, 2, {1, 100}, 0).Stockage, QStringLiteral("Tous les rangs stockés"));
    EXPECT_EQ(ShowTamponInfo(1, 5, 1, {1, 100}, 0).Stockage, QStringLiteral("Rangs de gain stockés"));
    // Storage codes 1 and 2 have labels while 3 gets none.
    EXPECT_EQ(ShowTamponInfo(1, 5, 3, {1, 100}, 0).Stockage, std::nullopt);
    // An interval of a single draw, [20, 20], counts as 1 draw.
    EXPECT_EQ(ShowTamponInfo(0, 2, 0, {20, 20}, 4).Intervalle, QStringLiteral("1 Tirages : [20, 20]"));
}

}  // namespace
