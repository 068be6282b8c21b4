/*
 * Checks the text built for the statistics readout: centring, the balloon lines joined by '@', and
 * the status and hint strings. Each depends on whether the number is in a current run. A fixed
 * GapRunResult varies only the outputs, gap and run, so the cases differ only in layout.
 */
#include "graphs/StatsReadout.h"

#include "../../support/DrawTestSupport.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Padding is the width minus the length in QChars, with the smaller half placed first. For
// example, "abc" at width 6 leaves 3, split as 1 before and 2 after. Text already as wide or wider
// than the width comes back unchanged.
TEST(CenterText, SharesTheSurplusSmallerHalfFirstCountingCharacters) {
    const struct {
        const char* text;
        int width;
        int before, after;
    } cases[] = {
        {"Numéro 7 !", 34, 12, 12},  // ten characters, the accent counted once
        {"Numéro 7 !", 71, 30, 31},
        {"abc", 6, 1, 2},
        {"é", 3, 1, 1},
        {"", 4, 2, 2},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(CenterText(t, c.width), QString(c.before, u' ') + t + QString(c.after, u' ')) << c.text << c.width;
    }
    const QString wide(34, u'x');
    EXPECT_EQ(CenterText(wide, 34), wide);
    EXPECT_EQ(CenterText(wide + u'y', 34), wide + u'y');
}

// The maximum and previous fields are fixed, so each expected line can be written literally.
GapRunResult Stats(int sorties, int ecart, int suite) {
    GapRunResult s;
    s.NbSorties = static_cast<int16_t>(sorties);
    s.Ecart = static_cast<int16_t>(ecart);
    s.Suite = static_cast<int16_t>(suite);
    s.EcartMax = 12;
    s.NbEcartMax = 2;
    s.TirageEcartMax = 87;
    s.SuiteMax = 3;
    s.NbSuiteMax = 1;
    s.TirageSuiteMax = 40;
    s.EcartPrec = 5;
    s.SuitePrec = 2;
    return s;
}

// A cell is a 17-character label, "->" and a 15-character value, 34 in all. Two cells joined by "
// | " make 71, the wide width.
QString Cell(const char* label, const char* value) {
    return QString::fromUtf8(label).leftJustified(17) + QStringLiteral("->") + QString::fromUtf8(value).rightJustified(15);
}

TEST(StatsBalloonText, NarrowAndWideByCurrentRun) {
    EXPECT_EQ(BalloonMaximum(12, 2, 87), QStringLiteral("12  (2  87)"));
    EXPECT_EQ(Cell("Sorties", "27").size(), 34);

    const struct {
        const char* name;
        GapRunResult s;
        bool wide;
        QStringList lines;
    } cases[] = {
        {"narrow, absent from the upper draw", Stats(27, 4, 0), false,
         {CenterText(QStringLiteral("Numéro 9 !"), 34), Cell("Sorties", "27"), Cell("Ecart", "4"),
          Cell("EcartMax", "12  (2  87)"), Cell("Ecart précédent", "5"), Cell("SuiteMax", "3  (1  40)"),
          Cell("Suite précédente", "2")}},
        {"narrow, in a run", Stats(27, 0, 2), false,
         {CenterText(QStringLiteral("Numéro 9 !"), 34), Cell("Sorties", "27"), Cell("Suite", "2"),
          Cell("SuiteMax", "3  (1  40)"), Cell("Suite précédente", "2"), Cell("EcartMax", "12  (2  87)"),
          Cell("Ecart précédent", "5")}},
        {"wide, absent from the upper draw", Stats(27, 4, 0), true,
         {CenterText(QStringLiteral("Numéro 9 !"), 71), Cell("Sorties", "27") + " | " + Cell("Ecart", "4"),
          Cell("SuiteMax", "3  (1  40)") + " | " + Cell("EcartMax", "12  (2  87)"),
          Cell("Suite précédente", "2") + " | " + Cell("Ecart précédent", "5")}},
        {"wide, in a run", Stats(27, 0, 1), true,
         {CenterText(QStringLiteral("Numéro 9 !"), 71), Cell("Sorties", "27") + " | " + Cell("Suite", "1"),
          Cell("EcartMax", "12  (2  87)") + " | " + Cell("SuiteMax", "3  (1  40)"),
          Cell("Ecart précédent", "5") + " | " + Cell("Suite précédente", "2")}},
    };
    // When the current run is 0, Ecart lines come first in narrow form and sit in the right column
    // in wide form. When there is a run, the Suite lines take those places.
    for (const auto& c : cases) EXPECT_EQ(StatsBalloonText(9, c.s, c.wide), c.lines.join(u'@')) << c.name;
}

TEST(StatsReadout, MiddlePartByCurrentRun) {
    const struct {
        GapRunResult s;
        const char* status;
    } cases[] = {
        {Stats(27, 4, 0), "Numéro: 9, Sorties: 27, Ecart: 4, Suiteprec: 2"},
        {Stats(27, 0, 1), "Numéro: 9, Sorties: 27, Ecartprec: 5, Suiteprec: 2"},
        {Stats(27, 0, 3), "Numéro: 9, Sorties: 27, Suite: 3, Ecartprec: 5"},
    };
    for (const auto& c : cases) {
        const QString status = QString::fromUtf8(c.status);
        EXPECT_EQ(ReadoutStatus(9, c.s), status);
        // Searching from index 10 skips the comma after "Numéro: 9", so mid() keeps ", Ecart: 4,
        // Suiteprec: 2". A run of 1 shows both previous values instead of "Suite: 1".
        EXPECT_EQ(ReadoutHint(9, c.s), QStringLiteral("Sorties: 27") + status.mid(status.indexOf(u',', 10)) + u'|' + status);
    }
}

}  // namespace
