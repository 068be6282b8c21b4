#include "TransferFixture.h"

#include "comblists/ParityFilters.h"
#include "comblists/SubLists.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Numbers = std::vector<std::vector<int>>;

Numbers NumbersOf(const CombList& list) {
    Numbers all;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const auto n = list.Numbers(i);
        all.emplace_back(n.begin(), n.begin() + list.NbNumeros());
    }
    return all;
}

CombList ListOfNumbers(const CombLayout& layout, const Numbers& numbers, qint16 statistics = 0) {
    CombList list;
    list.Reset(layout, {1, 100});
    for (const std::vector<int>& n : numbers) {
        std::vector<qint16> r = Record(layout, n);
        // Statistics words of any parity must not count.
        for (int w = 0; w < layout.NumbersStart; ++w) r[std::size_t(w)] = qint16(statistics + w);
        list.Append(r);
    }
    return list;
}

TEST(ParityFilters, TheSixFiltersOnThePairsOfTheExample) {
    struct Case {
        ParityFilter filter;
        Numbers kept;
        qsizetype removed;
    };
    const Numbers input = {{2, 4}, {1, 3}, {1, 2}};
    const std::vector<Case> cases = {
        {ParityFilter::RetirerPaires, {{1, 3}, {1, 2}}, 1},
        {ParityFilter::RetirerImpaires, {{2, 4}, {1, 2}}, 1},
        {ParityFilter::RetirerPairesEtImpaires, {{1, 2}}, 2},
        {ParityFilter::GarderPaires, {{2, 4}}, 2},
        {ParityFilter::GarderImpaires, {{1, 3}}, 2},
        {ParityFilter::GarderPairesEtImpaires, {{2, 4}, {1, 3}}, 1},
    };
    for (const ModeStockage mode : {ModeStockage::PremierRang, ModeStockage::RangsDeGain, ModeStockage::TousLesRangs})
        for (const Case& c : cases) {
            CombList list = ListOfNumbers(StandardRanks().Layout(mode, 2), input, 1);
            EXPECT_EQ(ApplyParityFilter(list, c.filter), c.removed) << int(c.filter) << " mode " << int(mode);
            EXPECT_EQ(NumbersOf(list), c.kept) << int(c.filter) << " mode " << int(mode);
        }
}

TEST(ParityFilters, OnlyTheNumberWordsCountWhateverTheLayout) {
    struct Case {
        ModeStockage mode;
        int k;
        std::vector<int> numbers;
        bool paire;
        bool impaire;
    };
    const std::vector<Case> cases = {
        {ModeStockage::TousLesRangs, 10, {2, 4, 6, 8, 10, 12, 14, 16, 18, 70}, true, false},
        {ModeStockage::TousLesRangs, 10, {2, 4, 6, 8, 10, 12, 14, 16, 18, 69}, false, false},
        {ModeStockage::TousLesRangs, 10, {1, 3, 5, 7, 9, 11, 13, 15, 17, 69}, false, true},
        {ModeStockage::RangsDeGain, 5, {1, 3, 5, 7, 9}, false, true},
        {ModeStockage::RangsDeGain, 5, {2, 4, 6, 8, 9}, false, false},
        {ModeStockage::PremierRang, 3, {20, 40, 60}, true, false},
    };
    for (const Case& c : cases) {
        const CombLayout& layout = StandardRanks().Layout(c.mode, c.k);
        for (const qint16 stats : {qint16(0), qint16(1)}) {
            const CombList list = ListOfNumbers(layout, {c.numbers}, stats);
            EXPECT_EQ(EstPaire(layout, list.Record(0)), c.paire) << c.k;
            EXPECT_EQ(EstImpaire(layout, list.Record(0)), c.impaire) << c.k;
        }
    }
}

TEST(ParityFilters, RunsOfEntriesToRemoveAndEdgeLists) {
    const CombLayout& pairs = StandardRanks().Layout(ModeStockage::PremierRang, 2);
    CombList list = ListOfNumbers(pairs, {{1, 2}, {2, 4}, {6, 8}, {3, 4}, {10, 12}, {12, 14}});
    EXPECT_EQ(ApplyParityFilter(list, ParityFilter::RetirerPaires), 4);
    EXPECT_EQ(NumbersOf(list), (Numbers{{1, 2}, {3, 4}}));
    EXPECT_EQ(ApplyParityFilter(list, ParityFilter::RetirerPaires), 0);  // all mixed: nothing
    EXPECT_EQ(ApplyParityFilter(list, ParityFilter::GarderPaires), 2);   // no even one: emptied
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.NbNumeros(), 2);  // the buffer keeps its k, mode and interval
    EXPECT_EQ(list.Interval(), (Intervalle{1, 100}));
    EXPECT_EQ(ApplyParityFilter(list, ParityFilter::GarderImpaires), 0);
}

TEST(SubLists, CountsRangesAndSpinValuesOfTheExamples) {
    struct Case {
        qsizetype count;
        int size;
        int expectedCount;
        std::array<int, 3> spins;
        std::vector<SubListRange> ranges;
    };
    const std::vector<Case> cases = {
        {70000, 32736, 3, {1, 2, 3}, {{0, 32736}, {32736, 65472}, {65472, 70000}}},
        {10, 3, 4, {1, 2, 4}, {{0, 3}, {3, 6}, {6, 9}, {9, 10}}},
        {65472, 32736, 2, {1, 1, 2}, {{0, 32736}, {32736, 65472}}},
        {1, 1, 1, {1, 1, 1}, {{0, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SubListCount(c.count, c.size), c.expectedCount) << c.count;
        for (std::size_t n = 0; n < c.ranges.size(); ++n)
            EXPECT_EQ(SubListAt(qsizetype(n) + 1, c.size, c.count), c.ranges[n]) << c.count << " " << n;
        EXPECT_EQ(SubListAt(c.expectedCount + 1, c.size, c.count), (SubListRange{c.count, c.count}));
    }
}

TEST(SubLists, TwoPressDivisionAndItsMessages) {
    struct Case {
        int count;
        int size;  // the size spin's value at the second press; 0: left at its maximum
        int maximum;
        int nombre;
        std::array<int, 3> spins;
        QString instruction;
        QString content;
    };
    const QString plural = QStringLiteral("Pour les visualiser et les travailler, passez au mode \"Manipulation de Listes\".");
    const std::vector<Case> cases = {
        {1, 0, 1, 1, {1, 1, 1}, QStringLiteral("1 sous-liste a été générée..."),
         QStringLiteral("Pour la visualiser et la travailler, passez au mode \"Manipulation de Listes\".")},
        {70000, 0, 32736, 3, {1, 2, 3}, QStringLiteral("3 sous-listes ont été générées..."), plural},
        {10, 3, 10, 4, {1, 2, 4}, QStringLiteral("4 sous-listes ont été générées..."), plural},
        {65472, 0, 32736, 2, {1, 1, 2}, QStringLiteral("2 sous-listes ont été générées..."), plural},
    };
    for (const Case& c : cases) {
        TransferFixture f(100);
        f.Fill(ListeId::Principale, TransferFixture::Layout(2), c.count, {1, 100});
        SousListes tool;
        EXPECT_FALSE(tool.Press(f.lists.ListeComb, 1));
        EXPECT_EQ(tool.State(), SousListes::Etat::Arme);
        EXPECT_EQ(tool.TailleMaximum(), c.maximum);
        EXPECT_EQ(tool.Taille(), c.maximum);
        const std::optional<DialogMessage> m = tool.Press(f.lists.ListeComb, c.size ? c.size : tool.TailleMaximum());
        ASSERT_TRUE(m);
        EXPECT_EQ(m->Instruction, c.instruction);
        EXPECT_EQ(m->Content, c.content);
        EXPECT_EQ(tool.State(), SousListes::Etat::Divise);
        EXPECT_EQ(tool.Nombre(), c.nombre);
        EXPECT_EQ(tool.NumerosInitiaux(), c.spins);
    }
    // An empty main list: the message, the tool stays idle.
    TransferFixture f;
    SousListes tool;
    const std::optional<DialogMessage> m = tool.Press(f.lists.ListeComb, 1);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Instruction, QStringLiteral("La liste en mémoire est vide..."));
    EXPECT_EQ(m->Content, QStringLiteral("Calculez d'abord une liste."));
    EXPECT_EQ(tool.State(), SousListes::Etat::Repos);
}

TEST(SubLists, CopiesTheChosenRangeWithTheMainListsParameters) {
    TransferFixture f(100);
    f.Fill(ListeId::Principale, TransferFixture::Layout(4, ModeStockage::TousLesRangs), 10, {20, 80});
    SousListes tool;
    tool.Press(f.lists.ListeComb, 0);
    tool.Press(f.lists.ListeComb, 3);
    ASSERT_TRUE(tool.CopyTo(f.lists, f.draws, 1, 2));
    ASSERT_TRUE(tool.CopyTo(f.lists, f.draws, 1, 2));  // twice: the sub-list once
    EXPECT_EQ(f.Ids(ListeId::Tampon2), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(f.lists.ListeTampon[1].NbNumeros(), 4);
    EXPECT_EQ(f.lists.ListeTampon[1].Mode(), ModeStockage::TousLesRangs);
    EXPECT_EQ(f.lists.ListeTampon[1].Interval(), (Intervalle{20, 80}));
    ASSERT_TRUE(tool.CopyTo(f.lists, f.draws, 2, 4));
    EXPECT_EQ(f.Ids(ListeId::Tampon3), (std::vector<int>{9}));
    EXPECT_FALSE(tool.CopyTo(f.lists, f.draws, 2, 5));  // past the end: the buffer stays
    EXPECT_EQ(f.Ids(ListeId::Tampon3), (std::vector<int>{9}));
}

TEST(SubLists, AnyChangeOfTheMainListMakesTheDivisionStale) {
    const std::vector<std::pair<const char*, std::function<void(TransferFixture&)>>> changes = {
        {"shrank by a deletion",
         [](TransferFixture& f) { DeleteSelected(f.lists, f.engine, StandardRanks(), ListeId::Principale, std::vector<int>{0, 1, 2, 3, 4, 5, 6}, 10); }},
        {"sorted", [](TransferFixture& f) { SortLexicographic(f.lists, ListeId::Principale, false); }},
        {"an entry added", [](TransferFixture& f) { f.lists.ListeComb.Append(TransferFixture::Comb(f.lists.ListeComb.Layout(), 3)); }},
        {"cleared", [](TransferFixture& f) { ClearList(f.lists, StandardRanks(), ListeId::Principale); }},
    };
    for (const auto& [name, change] : changes) {
        TransferFixture f(100);
        f.Fill(ListeId::Principale, TransferFixture::Layout(2), 10, {1, 100});
        f.Fill(ListeId::Tampon1, TransferFixture::Layout(2), 2, {1, 100});
        SousListes tool;
        tool.Press(f.lists.ListeComb, 0);
        tool.Press(f.lists.ListeComb, 3);
        change(f);
        EXPECT_FALSE(tool.CopyTo(f.lists, f.draws, 0, 4)) << name;
        EXPECT_EQ(tool.State(), SousListes::Etat::Repos) << name;
        EXPECT_EQ(f.Ids(ListeId::Tampon1), (std::vector<int>{0, 1})) << name;
    }
    // Armed, then the list changes: the next press arms again instead of dividing.
    TransferFixture f(100);
    f.Fill(ListeId::Principale, TransferFixture::Layout(2), 10, {1, 100});
    SousListes tool;
    tool.Press(f.lists.ListeComb, 0);
    SortLexicographic(f.lists, ListeId::Principale, true);
    EXPECT_FALSE(tool.Press(f.lists.ListeComb, 3));
    EXPECT_EQ(tool.State(), SousListes::Etat::Arme);
    tool.Reset();
    EXPECT_EQ(tool.State(), SousListes::Etat::Repos);
}

}  // namespace
