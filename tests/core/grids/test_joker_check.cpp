/*
 * Tests the Joker+ check. MatchJoker counts the equal digits running in from each end of a
 * seven-digit number, and from code 3 up it allows one digit that is off by one. ReportJokerGains
 * turns the matches into report lines, a gain and a total stake. Oracle re-derives each match by
 * brute force; it is used with a sweep over many entries. A table of rule cases and exact report
 * strings check the same behaviour against fixed values.
 */
#include "../../support/QtPrint.h"
#include "grids/JokerCheck.h"

#include <gtest/gtest.h>

namespace {

// Digits come from SplitJokerNumber, so short numbers such as 7 get leading zeros.
JokerEntry Entry(int number, int code) {
    return JokerEntry{SplitJokerNumber(number), code};
}

const ReportMoney kEuro{QStringLiteral("€"), 6.55957};
// The draw used by the report tests; the header prints its digits separated by spaces.
const JokerDigits k1234567 = SplitJokerNumber(1234567);

// Every entry checked by brute force from the definition: for each side, the longest run of
// equal digits allowing at most one neighbour digit (with the option), then the shared rule.
JokerMatch Oracle(const JokerEntry& e, const JokerDigits& d) {
    // The neighbour option applies to codes 3 and 4 only.
    const bool option = e.Code >= 3;
    // Scans positions 0..6 from the left or 6..0 from the right. It counts equal digits and at
    // most one neighbour digit, whose position is kept in optionAt, and it stops at the first
    // other mismatch.
    auto run = [&](bool fromLeft, int& optionAt) {
        int count = 0;
        optionAt = -1;
        for (int i = 0; i < 7; ++i) {
            const int p = fromLeft ? i : 6 - i;
            if (e.Digits[std::size_t(p)] == d[std::size_t(p)]) {
                ++count;
            } else if (option && optionAt < 0 && JokerNeighbours(e.Digits[std::size_t(p)], d[std::size_t(p)])) {
                optionAt = p;
                ++count;
            } else {
                break;
            }
        }
        return count;
    };
    int s = -1, u = -1;
    int l = run(true, s);
    int r = run(false, u);
    // Only one side may keep the option. For draw 1234567 and entry 1334557 with code 3, both runs
    // are 5, with the option at 1 and at 5. Because l is not less than r, the right run is cut to
    // 6 - 5 = 1 and loses the option, giving {{5, true}, {1, false}}.
    if (s >= 0 && u >= 0) {
        if (l < r) { l = s; s = -1; } else { r = 6 - u; u = -1; }
    }
    // Left side first, then right; each side is {count, option used}.
    return {{l, s >= 0}, {r, u >= 0}};
}

}  // namespace

TEST(JokerCheck, MatchesTheCasesOfTheRules) {
    struct Case {
        int draw, entry, code;
        JokerMatch expected;
    };
    // 234567 against 9234567 matches all seven with the option, so 0 and 9 count as neighbours.
    // 1234568 with code 4 uses the option on both sides (7 and 7), and the tie cuts the right run
    // to 6 - 6 = 0.
    const Case cases[] = {
        {1234567, 1234567, 1, {{7, false}, {7, false}}},
        {1234567, 1294567, 2, {{2, false}, {4, false}}},
        {1234567, 7, 1, {{0, false}, {1, false}}},
        {1234567, 1244567, 3, {{7, true}, {4, false}}},
        {9234567, 234567, 3, {{7, true}, {6, false}}},
        {1234560 + 7, 1234560, 1, {{6, false}, {0, false}}},
        {1234567, 1234560, 3, {{6, false}, {0, false}}},
        {1234567, 1334557, 3, {{5, true}, {1, false}}},  // the tie leaves the option on the left
        {1234567, 7654321, 3, {{0, false}, {0, false}}},
        {1234567, 2234567, 3, {{7, true}, {6, false}}},
        {1234567, 1234568, 4, {{7, true}, {0, false}}},
        {1234567, 1300000, 3, {{2, true}, {0, false}}},
    };
    for (const Case& c : cases) {
        const JokerEntry e = Entry(c.entry, c.code);
        EXPECT_EQ(MatchJoker(e, SplitJokerNumber(c.draw)), c.expected) << c.draw << " / " << c.entry << " code " << c.code;
    }
}

TEST(JokerCheck, AgreesWithTheDefinitionOnManyEntries) {
    const JokerDigits draw = SplitJokerNumber(9051928);
    // Steps of 997 give 10030 numbers from 0 to 9998913, each tried with all four codes.
    for (int number = 0; number <= 9999999; number += 997)
        for (int code = 1; code <= 4; ++code) {
            const JokerEntry e = Entry(number, code);
            ASSERT_EQ(MatchJoker(e, draw), Oracle(e, draw)) << number << " code " << code;
        }
}

// A side that wins adds one line, tagged AVEC OPTION when it used the option. Two winning sides
// add a third line with their sum, such as 10 + 1000 = 1010.
TEST(JokerCheck, WritesTheLinesAndTotals) {
    struct Case {
        const char* name;
        std::vector<JokerEntry> entries;
        const char* lines;  // between the header and the totals
        double gain;
        int mise;
    };
    // The stakes are 1 for code 1 and 2 for codes 2 and 3, and codes 1 and 4 together give 5. The
    // last-digit prize follows the stake, 1 or 2, and an amount of 1 is written as "Euro" in the
    // singular.
    const Case cases[] = {
        {"seven digits", {Entry(1234567, 1)}, "JOKER+ N°1 GAGNANT! BRAVO! JOKER+!!!! (250\u00A0000 Euros)\r\n", 250000, 1},
        {"two first", {Entry(1294567, 2)},
         "JOKER+ N°1 GAGNANT! LES 2 PREMIERS (10 Euros)\r\nJOKER+ N°1 GAGNANT! LES 4 DERNIERS (1\u00A0000 Euros)\r\n"
         "JOKER+ N°1 Vous gagnez 1\u00A0010 Euros au total pour ce numéro\r\n",
         1010, 2},
        {"last, stake 1", {Entry(7, 1)}, "JOKER+ N°1 GAGNANT! LE DERNIER (1 Euro)\r\n", 1, 1},
        {"last, stake 2", {Entry(7, 2)}, "JOKER+ N°1 GAGNANT! LE DERNIER (2 Euros)\r\n", 2, 2},
        {"option, seven", {Entry(1244567, 3)},
         "JOKER+ N°1 GAGNANT AVEC OPTION +OU-1 ! BRAVO! JOKER+!!!! (30\u00A0000 Euros)\r\n", 30000, 2},
        {"six first", {Entry(1234560, 3)}, "JOKER+ N°1 GAGNANT! LES 6 PREMIERS (25\u00A0000 Euros)\r\n", 25000, 2},
        {"tie", {Entry(1334557, 3)},
         "JOKER+ N°1 GAGNANT AVEC OPTION +OU-1 ! LES 5 PREMIERS (600 Euros)\r\nJOKER+ N°1 GAGNANT! LE DERNIER (1 Euro)\r\n"
         "JOKER+ N°1 Vous gagnez 601 Euros au total pour ce numéro\r\n",
         601, 2},
        {"half prize", {Entry(1300000, 3)},  // 2 digits with the option: 1.5, shown rounded, kept whole
         "JOKER+ N°1 GAGNANT AVEC OPTION +OU-1 ! LES 2 PREMIERS (2 Euros)\r\n", 1.5, 2},
        {"all lose", {Entry(7654321, 1), Entry(7654321, 4)}, "Perdu...\r\n", 0, 5},
    };
    for (const Case& c : cases) {
        // Only the header and the prize lines are compared here; the totals line is checked by the
        // next test.
        const JokerGains out = ReportJokerGains(c.entries, k1234567, kEuro);
        EXPECT_EQ(out.Gain, c.gain) << c.name;
        EXPECT_EQ(out.Mise, c.mise) << c.name;
        const QString header = QStringLiteral("JOKER+ DU JOUR : 1 2 3 4 5 6 7 \r\n");
        ASSERT_TRUE(out.Text.startsWith(header + QString::fromUtf8(c.lines))) << c.name << "\n" << out.Text.toStdString();
    }
}

// Amounts use a decimal comma and a non-breaking space for thousands. The net is labelled Gain or
// Perte. 1 639 885,94 is 249 999 times 6.55957.
TEST(JokerCheck, TotalsLineInEurosAndInAnotherCurrency) {
    const std::vector<JokerEntry> one = {Entry(1234567, 1)};
    EXPECT_TRUE(ReportJokerGains(one, k1234567, kEuro)
                    .Text.endsWith(QStringLiteral("Gain= 250\u00A0000,00 Euros , Mise totale= 1,00 Euros donc "
                                                  "Gain= 249\u00A0999,00 Euros (1\u00A0639\u00A0885,94 FRF)\r\n\r\n")));
    const std::vector<JokerEntry> lose = {Entry(7654321, 2)};
    const ReportMoney chf{QStringLiteral("CHF"), 6.55957};
    EXPECT_EQ(ReportJokerGains(lose, k1234567, chf).Text,
              QStringLiteral("JOKER+ DU JOUR : 1 2 3 4 5 6 7 \r\nPerdu...\r\n"
                             "Gain= 0,00 CHF , Mise totale= 2,00 CHF donc Perte= 2,00 CHF\r\n\r\n"));
    // With no entries the report stops after "Non participant..." and writes no totals line.
    EXPECT_EQ(ReportJokerGains({}, k1234567, kEuro).Text,
              QStringLiteral("JOKER+ DU JOUR : 1 2 3 4 5 6 7 \r\nNon participant...\r\n"));
    const std::vector<JokerEntry> last = {Entry(7, 2)};
    // The prize line takes its label from the currency passed in.
    EXPECT_TRUE(ReportJokerGains(last, k1234567, chf).Text.contains(QStringLiteral("LE DERNIER (2 CHF)\r\n")));
}
