#include "grids/Bulletins.h"
#include "grids/BulletinTexts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<double> kStakes{1, 2, 3, 5, 10};

GrilleRecord Grille(double code, std::initializer_list<int> numbers) {
    GrilleRecord g;
    g.StakeCode = code;
    for (int n : numbers) g.Numbers[std::size_t(g.Count++)] = std::uint8_t(n);
    return g;
}

GrilleList ListOf(int count, double code = 2) {
    GrilleList list;
    for (int i = 0; i < count; ++i) list.Append(Grille(code, {1 + i % 60, 70}));
    return list;
}

std::vector<double> Codes(const GrilleList& list) {
    std::vector<double> out;
    for (const GrilleRecord& g : list) out.push_back(g.StakeCode);
    return out;
}

// The marks of numbers and stakes, for every mark size, against hand-computed rectangles
// (the rounding of an exact half goes down).
TEST(SlipGeometry, MarksOfNumbersAndStakes) {
    struct Case {
        const char* what;
        bool stake;
        int value;  // number 1..70 or stake index 0..4
        int size;
        SlipRect rect;
    } cases[] = {
        {"number 1, size 3", false, 1, 3, {35, 45, 48, 60}},
        {"number 70, size 3", false, 70, 3, {305, 576, 318, 591}},
        {"number 10: first column, last row", false, 10, 3, {35, 576, 48, 591}},
        {"number 11: second column, first row", false, 11, 3, {80, 45, 93, 60}},
        {"number 1, size 1", false, 1, 1, {37, 48, 46, 57}},
        {"number 1, size 2", false, 1, 2, {36, 46, 47, 59}},
        {"number 1, size 4", false, 1, 4, {33, 43, 50, 62}},
        {"number 35, size 4", false, 35, 4, {168, 279, 185, 298}},
        {"stake index 1, size 3", true, 1, 3, {109, 644, 124, 660}},
        {"stake index 0, size 3: left 49.5 rounds down", true, 0, 3, {49, 644, 64, 660}},
        {"stake index 0, size 4: top 641.5 rounds down", true, 0, 4, {47, 641, 67, 662}},
        {"stake index 4, size 1", true, 4, 1, {292, 647, 302, 657}},
        {"stake index 2, size 2", true, 2, 2, {171, 645, 183, 659}},
        {"a size outside 1..4 is size 3", true, 1, 9, {109, 644, 124, 660}},
    };
    for (const Case& c : cases) {
        const SlipRect r = c.stake ? StakeMark(c.value, c.size) : NumberMark(c.value, c.size);
        EXPECT_EQ(r, c.rect) << c.what << ": got " << r.Left << "," << r.Top << " " << r.Right << "," << r.Bottom;
    }
}

TEST(SlipGeometry, RoundHalfDown) {
    const std::pair<double, int> cases[] = {{49.5, 49}, {49.75, 50}, {49.25, 49}, {641.5, 641}, {48.0, 48}, {-0.5, -1}};
    for (auto [x, expected] : cases) EXPECT_EQ(RoundHalfDown(x), expected) << x;
}

// Every mark stays inside its box of the picture, whatever the size.
TEST(SlipGeometry, MarksStayInsideTheirBoxes) {
    using namespace SlipGeometry;
    for (int size = 1; size <= 4; ++size) {
        for (int n = 1; n <= 70; ++n) {
            const SlipRect r = NumberMark(n, size);
            const int left = NumberLeft + NumberColumnStep * ((n - 1) / 10), top = NumberTop + NumberRowStep * ((n - 1) % 10);
            EXPECT_GE(r.Left, left) << n;
            EXPECT_LE(r.Right, left + NumberBoxWidth) << n;
            EXPECT_GE(r.Top, top) << n;
            EXPECT_LE(r.Bottom, top + NumberBoxHeight) << n;
            EXPECT_LT(r.Left, r.Right);
            EXPECT_LT(r.Top, r.Bottom);
        }
        for (int i = 0; i < StakeBoxes; ++i) {
            const SlipRect r = StakeMark(i, size);
            EXPECT_GE(r.Left, StakeLeft + StakeStep * i);
            EXPECT_LE(r.Right, StakeLeft + StakeStep * i + StakeBoxWidth);
            EXPECT_LE(r.Bottom, Height);
        }
    }
}

// The grid's marks: its numbers, and the stake box of its base stake whatever its option.
TEST(SlipGeometry, MarksOfAGrid) {
    struct Case {
        double code;
        std::optional<int> stakeBox;
        double amount;
        bool multiplicateur;
    } cases[] = {
        {2, 1, 2, false},  {13, 2, 3, true},        {105, 3, 5, false}, {20, 4, 10, true},
        {1, 0, 1, false},  {4, std::nullopt, 4, false},  // an amount of no stake box: no stake mark
    };
    for (const Case& c : cases) {
        const SlipMarks m = SlipMarksOf(Grille(c.code, {1, 11, 70}), kStakes, 3);
        ASSERT_EQ(m.Numeros.size(), 3u);
        EXPECT_EQ(m.Numeros[1], NumberMark(11, 3));
        EXPECT_EQ(m.MiseAmount, c.amount) << c.code;
        if (c.stakeBox)
            EXPECT_EQ(m.Mise, StakeMark(*c.stakeBox, 3)) << c.code;
        else
            EXPECT_FALSE(m.Mise.has_value()) << c.code;
        EXPECT_EQ(MultiplicateurChecked(c.code), c.multiplicateur) << c.code;
    }
    // The stake boxes read the stake table, not fixed amounts.
    const std::vector<double> other{0.5, 1, 1.5, 2, 4};
    EXPECT_EQ(SlipMarksOf(Grille(14, {5, 6}), other, 2).Mise, StakeMark(4, 2));
}

TEST(Slips, CountsAndPositions) {
    struct Case {
        int grilles, slips;
    } cases[] = {{0, 1}, {1, 1}, {6, 1}, {7, 2}, {12, 2}, {13, 3}, {30000, 5000}};
    for (const Case& c : cases) {
        const SlipCounts counts = SlipCountsOfList(c.grilles);
        EXPECT_EQ(counts.NbBulletins, c.slips) << c.grilles;
        BulletinsState b;
        b.SetCounts(counts);
        EXPECT_EQ(b.NbBulletins(), c.slips);
        // The last slip holds the last grids; past them its positions are empty.
        for (int k = 0; k < 6; ++k) {
            const int index = 6 * (c.slips - 1) + k;
            EXPECT_EQ(b.GrilleIndex(c.slips, k), index < c.grilles ? index : -1) << c.grilles << " k=" << k;
        }
        EXPECT_EQ(b.GrilleIndex(c.slips + 1, 0), -1);
    }
    // 7 grids: slip 2 holds grid 6 at position 0 and five empty positions.
    BulletinsState b;
    b.SetCounts(SlipCountsOfList(7));
    EXPECT_EQ(b.GrilleIndex(2, 0), 6);
    for (int k = 1; k < 6; ++k) EXPECT_EQ(b.GrilleIndex(2, k), -1);
}

// Options follow slip numbers: a slip that stops existing gets its start values back, and
// every slip does when no grid is left; the last of the 5000 slips holds its options.
TEST(Slips, OptionsLifecycle) {
    BulletinsState b;
    b.SetCounts(SlipCountsOfList(30000));
    for (int s : {1, 2, 3, 5000}) {
        EXPECT_EQ(b.Jours(s), 1);
        EXPECT_EQ(b.Joker1(s), -1);
        EXPECT_FALSE(b.Midi(s));
        b.SetJours(s, 8);
        b.SetJoker1(s, 3);
        b.SetJoker2(s, 0);
        b.SetMidi(s, true);
        b.SetSoir(s, true);
    }
    EXPECT_EQ(b.Jours(5000), 8);
    EXPECT_EQ(JoursOf(b.Jours(5000)), 14);
    b.SetJours(1, 9);  // out of range: kept
    b.SetJoker1(1, 4);
    EXPECT_EQ(b.Jours(1), 8);
    EXPECT_EQ(b.Joker1(1), 3);

    b.SetCounts(SlipCountsOfList(13));  // 3 slips left: slip 5000 goes back to its start values
    EXPECT_EQ(b.Jours(3), 8);
    EXPECT_EQ(b.Jours(5000), 1);
    EXPECT_EQ(b.Joker1(5000), -1);
    EXPECT_FALSE(b.Soir(5000));
    b.SetCounts(SlipCountsOfList(7));  // slip 3 goes
    EXPECT_EQ(b.Jours(2), 8);
    EXPECT_EQ(b.Jours(3), 1);
    b.SetCounts(SlipCountsOfList(12));  // growing keeps the options
    EXPECT_EQ(b.Jours(2), 8);
    b.SetCounts(SlipCountsOfList(0));  // no grid: slip 1 too
    EXPECT_EQ(b.NbBulletins(), 1);
    EXPECT_EQ(b.Jours(1), 1);
    EXPECT_EQ(b.Joker2(1), -1);
    EXPECT_FALSE(b.Midi(1));
    // Slips outside 1..5000 read the start values and take nothing.
    b.SetJours(0, 3);
    b.SetJours(5001, 3);
    EXPECT_EQ(b.Jours(0), 1);
    EXPECT_EQ(b.Jours(5001), 1);
}

TEST(Slips, ApplyToAllSlips) {
    BulletinsState b;
    b.SetCounts(SlipCountsOfList(14));  // 3 slips
    b.SetJoker1(2, 2);
    b.SetJoker2(2, 1);
    b.SetMidi(2, true);
    b.SetSoir(1, true);
    b.AppliquerJours(5);
    b.CopierJokers(2);
    b.CopierTirages(2);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(b.Jours(s), 5);
        EXPECT_EQ(b.Joker1(s), 2);
        EXPECT_EQ(b.Joker2(s), 1);
        EXPECT_TRUE(b.Midi(s));
        EXPECT_FALSE(b.Soir(s));
    }
    EXPECT_EQ(b.Jours(4), 1);  // past the slips that exist
    EXPECT_EQ(b.Joker1(4), -1);
}

// The JOKER+ rule: the marks after a click and the value they give.
TEST(Slips, JokerTransitions) {
    using C = JokerChecks;
    struct Case {
        const char* what;
        int value;
        int item;
        C after;     // the marks once the click toggled the item
        C expected;  // the marks the list shows
        int value2;
        bool message;
    } cases[] = {
        {"check 1", -1, 0, {true, false, false}, {true, false, false}, 0, false},
        {"check 2", -1, 1, {false, true, false}, {false, true, false}, 1, false},
        {"+ou-1 before a stake", -1, 2, {false, false, true}, {false, false, false}, -1, true},
        {"+ou-1 after 1", 0, 2, {true, false, true}, {true, false, true}, 2, false},
        {"+ou-1 after 2", 1, 2, {false, true, true}, {false, true, true}, 3, false},
        {"1 while 2 and +ou-1 (value 3)", 3, 0, {true, true, true}, {true, false, true}, 2, false},
        {"then unchecking +ou-1", 2, 2, {true, false, false}, {true, false, false}, 0, false},
        {"2 while 1", 0, 1, {true, true, false}, {false, true, false}, 1, false},
        {"unchecking the stake drops +ou-1", 3, 1, {false, false, true}, {false, false, false}, -1, false},
        {"unchecking 1", 0, 0, {false, false, false}, {false, false, false}, -1, false},
        {"no item clicked", 2, -1, {true, false, true}, {true, false, true}, 2, false},
    };
    for (const Case& c : cases) {
        const JokerClick r = ApplyJokerClick(c.value, c.item, c.after);
        EXPECT_EQ(r.Checks, c.expected) << c.what;
        EXPECT_EQ(r.Value, c.value2) << c.what;
        EXPECT_EQ(r.CochezDAbord, c.message) << c.what;
    }
    for (int v = -1; v <= 3; ++v) EXPECT_EQ(JokerValueOf(JokerChecksOf(v)), v);
}

TEST(SlipStakes, MultiplicateurAndToutesLesMises) {
    GrilleList list;
    for (double code : {2.0, 13.0, 105.0, 101.0, 10.0}) list.Append(Grille(code, {1, 2}));
    // The box: option M on or off, the base stake kept; "Mx3" checked becomes M.
    EXPECT_TRUE(SetMultiplicateur(list, 0, true));
    EXPECT_TRUE(SetMultiplicateur(list, 1, false));
    EXPECT_TRUE(SetMultiplicateur(list, 2, true));
    EXPECT_FALSE(SetMultiplicateur(list, 5, true));
    EXPECT_EQ(Codes(list), (std::vector<double>{12, 3, 15, 101, 10}));
    // "Toutes les mises" 5 EUROS on the first four: each keeps its option (101 -> 105).
    AppliquerMise(list, 4, 5);
    EXPECT_EQ(Codes(list), (std::vector<double>{15, 5, 15, 105, 10}));
    AppliquerMise(list, 99, 1);
    EXPECT_EQ(Codes(list), (std::vector<double>{11, 1, 11, 101, 1}));
}

// "M" copies slip a's boxes to the same position of every slip, each grid keeping its own base
// stake; an empty position of slip a leaves that position of the others alone.
TEST(SlipStakes, CopierMultiplicateurs) {
    GrilleList list;
    const double codes[] = {2, 3, 5, 10, 1, 0,  // slip 1 (position 5 filled below)
                            13, 105, 3, 20, 12, 2,  // slip 2
                            5, 3, 101, 2, 15};      // slip 3: position 5 empty... slip 1 has 6 grids
    for (double c : codes) list.Append(Grille(c == 0 ? 1 : c, {1, 2}));
    BulletinsState b;
    b.SetCounts(SlipCountsOfList(list.Count()));  // 17 grids: slip 3 holds 5
    // From slip 3: positions 0..4 hold grids there; position 5 is empty on slip 3.
    CopierMultiplicateurs(list, b, 3, {true, false, false, true, false, true});
    EXPECT_EQ(Codes(list), (std::vector<double>{12, 3, 5, 20, 1, 1,  //
                                                13, 105, 3, 20, 2, 2,  // Mx3 kept while unchecked; M dropped at 4
                                                15, 3, 101, 12, 5}));
    CopierMultiplicateurs(list, b, 1, {false, true, true, false, false, false});
    EXPECT_EQ(Codes(list), (std::vector<double>{2, 13, 15, 10, 1, 1,  //
                                                3, 15, 13, 10, 2, 2,  // checked: Mx3 becomes M
                                                5, 13, 11, 2, 5}));
}

TEST(SlipTexts, ToutesLesMisesAndResume) {
    EXPECT_EQ(ToutesLesMisesItems(kStakes, QString::fromUtf8("€")),
              (std::vector<QString>{"1 EURO", "2 EUROS", "3 EUROS", "5 EUROS", "10 EUROS"}));
    const std::vector<double> other{0.5, 1, 1.5, 2, 4, 8};
    EXPECT_EQ(ToutesLesMisesItems(other, QStringLiteral("chf")),
              (std::vector<QString>{"0,5 CHF", "1 CHF", "1,5 CHF", "2 CHF", "4 CHF"}));

    BulletinsState b;
    b.SetCounts(SlipCountsOfList(8));
    EXPECT_EQ(BulletinResume(b, 1),
              QString::fromUtf8("Bulletin 1 / 2 : 1 jour ; tirages : aucun ; JOKER+ 1 : non ; JOKER+ 2 : non"));
    b.SetJours(2, 8);
    b.SetMidi(2, true);
    b.SetSoir(2, true);
    b.SetJoker1(2, 3);
    b.SetJoker2(2, 0);
    EXPECT_EQ(BulletinResume(b, 2), QString::fromUtf8("Bulletin 2 / 2 : 14 jours ; tirages : Midi et Soir ; "
                                                      "JOKER+ 1 : 2 € +ou-1 ; JOKER+ 2 : 1 €"));
}

TEST(SlipList, ShownListFollowsTheChoiceFlag) {
    GrilleStore store;
    store.Grilles = ListOf(3);
    store.GrillesChoix = ListOf(8);
    BoardState board;
    EXPECT_EQ(&GrillesBulletins(store, board), &store.GrillesChoix);
    board.ModeChoixLibre = true;
    EXPECT_EQ(&GrillesBulletins(store, board), &store.Grilles);
}

}  // namespace
