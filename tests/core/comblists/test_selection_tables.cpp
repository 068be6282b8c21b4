#include "../../support/DrawTestSupport.h"
#include "../../support/NumbersFixture.h"

#include "app/Services.h"
#include "comblists/SelectionTables.h"
#include "numbers/SelectionFile.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct SelectionCase : ::testing::Test {
    SelectionCase() {
        std::mt19937 rng(5110);
        data = numberstest::MakeData(drawtest::RandomTable(300, rng));
        data.TirageInf = 41;
        data.TirageSup = 260;
        data.BuildNumberLists();
    }
    bool Drawn(int row, int x) const {
        const DrawRecord& d = data.DrawTable.Row(row);
        return std::count(d.Numeros, d.Numeros + 20, x) > 0;
    }
    NumberStates States(std::initializer_list<int> green, std::initializer_list<int> grey) const {
        NumberStates s{};
        for (int n : green) s[size_t(n - 1)] = NumberState::Green;
        for (int n : grey) s[size_t(n - 1)] = NumberState::Grey;
        return s;
    }
    SelectionValidation Validate(const NumberStates& s) const {
        return ValidateSelection(s, data.DrawTable, data.SortiesIntervalle);
    }
    DrawData data;
};

TEST_F(SelectionCase, NoTickIsAnEmptySelection) {
    const SelectionValidation v = Validate(States({}, {}));
    ASSERT_TRUE(v.Ok);
    EXPECT_EQ(v.Tables.Absolus(), 0);
    EXPECT_EQ(v.Tables.SelectionAutres[0], 70);
    for (int n = 1; n <= 70; ++n) {
        EXPECT_EQ(v.Tables.SelectionAutres[size_t(n)], n);
        EXPECT_EQ(v.Tables.SelectionVerte[size_t(n)], n - 1);
        EXPECT_EQ(v.Tables.SelectionGrise[size_t(n)], -1);
        EXPECT_EQ(v.Tables.EtatNumeros[size_t(n)], -1);
    }
    EXPECT_EQ(v.Tables.TiragesAbsolus, 0);
    EXPECT_EQ(v.Tables.Compagnons, CompanionTable{});
}

// Grey ticks alone are refused, and the tables in force stay those of the last validation.
TEST_F(SelectionCase, GreyOnlyIsRefusedAndChangesNothing) {
    NumberSelectionState state;
    const SelectionValidation good = Validate(States({3, 9}, {12}));
    ASSERT_TRUE(good.Ok);
    state.Commit(good.Tables);
    const SelectionTables before = state.Tables();
    const SelectionValidation v = Validate(States({}, {4, 5}));
    EXPECT_FALSE(v.Ok);
    EXPECT_EQ(v.Refusal.Instruction,
              QString::fromUtf8("La sélection doit toujours comporter au moins une case cochée verte..."));
    EXPECT_EQ(v.Refusal.Content,
              QString::fromUtf8("(c'est à dire les numéros que vous souhaitez voir apparaitre en priorité)"));
    EXPECT_EQ(state.Tables().SelectionVerte, before.SelectionVerte);
    EXPECT_EQ(state.Tables().SelectionGrise, before.SelectionGrise);
    EXPECT_EQ(state.Tables().SelectionAbsolue, before.SelectionAbsolue);
}

// One green number: slot maps and, for every other number, the interval's draws where both came
// out; for each grey number the same under its grey slot.
TEST_F(SelectionCase, OneGreenGivesTheCompanionDraws) {
    const int a = 17;
    const SelectionValidation v = Validate(States({a}, {2, 40, 69}));
    ASSERT_TRUE(v.Ok);
    const SelectionTables& t = v.Tables;
    EXPECT_EQ(t.SelectionVerte[a], -1);
    EXPECT_EQ(t.SelectionGrise[a], -1);
    EXPECT_EQ(t.EtatNumeros[a], 0);
    EXPECT_EQ(t.EtatNumeros[40], 1);
    EXPECT_EQ(t.SelectionSecondaire[0], 3);
    EXPECT_EQ(t.SelectionGrise[40], 1);
    for (int m = 1; m <= 70; ++m) {
        if (m == a) continue;
        std::vector<int16_t> both;
        for (int r = data.TirageInf - 1; r < data.TirageSup; ++r)
            if (Drawn(r, a) && Drawn(r, m)) both.push_back(int16_t(r));
        const int slot = t.SelectionVerte[size_t(m)];
        EXPECT_EQ(t.SelectionAutres[size_t(slot + 1)], m);
        EXPECT_EQ(t.Compagnons.Rows[size_t(slot)], both) << m;
        EXPECT_EQ(t.Compagnons.Counts[size_t(slot)], int(both.size())) << m;
        const int grey = t.SelectionGrise[size_t(m)];
        if (grey >= 0) {
            EXPECT_EQ(t.CompagnonsGris.Rows[size_t(grey)], both) << m;
        }
    }
}

// Two to ten green numbers: the draws of the interval with all of them, and no companions;
// eleven or more: the numbers only.
TEST_F(SelectionCase, GreenCountsAndTheirDraws) {
    std::mt19937 rng(70);
    for (int k = 2; k <= 14; ++k) {
        std::vector<int> pool(70);
        std::iota(pool.begin(), pool.end(), 1);
        // Frequent numbers first, so that draws with all of them exist for small k.
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.end(), [&](int x, int y) {
            return data.SortiesIntervalle.Count(x - 1) > data.SortiesIntervalle.Count(y - 1);
        });
        NumberStates s{};
        std::vector<int> greens(pool.begin(), pool.begin() + k);
        for (int x : greens) s[size_t(x - 1)] = NumberState::Green;
        const SelectionValidation v = Validate(s);
        ASSERT_TRUE(v.Ok);
        std::sort(greens.begin(), greens.end());
        EXPECT_EQ(v.Tables.Absolus(), k);
        for (int i = 0; i < k; ++i) EXPECT_EQ(v.Tables.SelectionAbsolue[size_t(i + 1)], greens[size_t(i)]);
        int expected = 0;
        for (int r = data.TirageInf - 1; r < data.TirageSup; ++r)
            expected += std::all_of(greens.begin(), greens.end(), [&](int x) { return Drawn(r, x); });
        if (k <= 10) {
            EXPECT_EQ(v.Tables.TiragesAbsolus, expected) << k;
            EXPECT_EQ(v.Tables.SelectionAbsolue[70], expected) << k;
            if (k == 2) {
                EXPECT_GT(expected, 0);
            }
        } else {
            EXPECT_EQ(v.Tables.TiragesAbsolus, 0) << k;
        }
        EXPECT_EQ(v.Tables.Compagnons, CompanionTable{});
    }
    // All 70 green: the numbers fill the table, the last at [70].
    NumberStates all;
    all.fill(NumberState::Green);
    const SelectionValidation v = Validate(all);
    EXPECT_EQ(v.Tables.SelectionAbsolue[70], 70);
    EXPECT_EQ(v.Tables.SelectionAutres[0], 0);
}

TEST(SelectionTicks, SameSelectionAndTicks) {
    NumberStates s{};
    s[0] = NumberState::Green;
    s[69] = NumberState::Grey;
    const SelectionTicks t = TicksOf(s);
    EXPECT_EQ(t.Verte[0], 1);
    EXPECT_EQ(t.Verte[1], 1);
    EXPECT_EQ(t.Grise[70], 1);
    EXPECT_TRUE(SameSelection(t.Verte, TicksOf(s).Verte));
    SelectionRecord other = t.Verte;
    other[0] = 2;  // a file whose count differs from its green numbers
    EXPECT_FALSE(SameSelection(t.Verte, other));
}

class ScriptedRandom final : public RandomSource {
public:
    std::vector<int> values;
    size_t next = 0;
    void Seed(unsigned) override {}
    int Next(int n) override { return values[next++ % values.size()] % n; }
};

// The arrows of the check list: along the list up and down, by a column left and right; at an
// end the current number stays.
TEST(NumberCheckGrid, ArrowsMoveAlongTheListAndByAColumn) {
    using NumberCheckGrid::Step;
    const struct {
        int from;
        Step step;
        int to;
    } cases[] = {
        {5, Step::Down, 6},    {10, Step::Down, 11}, {70, Step::Down, 70}, {6, Step::Up, 5},
        {11, Step::Up, 10},    {1, Step::Up, 1},     {5, Step::Right, 15}, {61, Step::Right, 61},
        {70, Step::Right, 70}, {15, Step::Left, 5},  {10, Step::Left, 10}, {1, Step::Left, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberCheckGrid::Moved(c.from, c.step), c.to) << c.from << " step " << int(c.step);
}

TEST(RandomSelection, DrawsFreeNumbersAndClampsCounts) {
    ScriptedRandom r;
    r.values = {4, 4, 4, 9, 4, 9, 11};  // repeats are drawn again
    const NumberStates s = RandomStates(r, 2, 1);
    EXPECT_EQ(s[4], NumberState::Green);
    EXPECT_EQ(s[9], NumberState::Green);
    EXPECT_EQ(s[11], NumberState::Grey);
    EXPECT_EQ(std::count(s.begin(), s.end(), NumberState::None), 67);

    StdRandomSource uniform;
    const NumberStates all = RandomStates(uniform, 70, 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), NumberState::Green), 70);

    struct Case {
        int value, other, green, grey;
    };
    for (const Case& c : {Case{0, 0, 1, 0}, {70, 0, 70, 0}, {70, 5, 65, 5}, {80, 69, 1, 69}, {5, 70, 1, 69}}) {
        EXPECT_EQ(ClampGreenCount(c.value, c.other), c.green) << c.value << " " << c.other;
    }
    EXPECT_EQ(ClampGreyCount(10, 70), 0);
    EXPECT_EQ(ClampGreyCount(10, 65), 5);
    EXPECT_EQ(ClampGreyCount(-3, 1), 0);
    EXPECT_EQ(ClampGreyCount(90, 1), 69);
}

// The Combinaisons tab writes its green count first and no blank after the last value.
TEST(SelectionFileCombinaisons, GreenCountFirst) {
    SelectionFile::Values marks{};
    marks[0] = SelectionFile::Green;
    marks[2] = SelectionFile::Green;
    marks[69] = SelectionFile::Grey;
    QByteArray expected = "2 1 0 1";
    for (int i = 0; i < 66; ++i) expected += " 0";
    expected += " 2";
    EXPECT_EQ(SelectionFile::Format(marks, SelectionFile::Layout::NoFinalBlank, 2), expected);
}

}  // namespace
