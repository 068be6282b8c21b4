/*
 * Checks the system model: its text form, the parser's checks and French messages, the display
 * helpers, conversion to playable grids, mapping a catalogue system onto a player's numbers, and
 * the in-memory holder of the current system. The text is a header of six counts, then the
 * non-base selection numbers on one line, the base numbers on the next, and one line per grid.
 * Parsing works on whitespace-separated tokens, so line layout does not matter. Every failure
 * message starts with a prefix naming the file.
 */
#include "../../support/SystemeTestSupport.h"
#include "grids/Systeme.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The header gives grid count, numbers per grid, selection size, base count, guaranteed numbers
// and drawn numbers needed, the same order as SystemeParams. An empty base line follows the five
// numbers, then four grids of two.
const QByteArray kText5 = "4 2 5 0 2 3\r\n11 3 27 64 9 \r\n\r\n3 11 \r\n27 64 \r\n64 9 \r\n9 27 \r\n";

TEST(SystemeText, WritesTheHeaderTheNumbersThenOneLinePerGrid) {
    EXPECT_EQ(FormatSystemeText(Systeme5()), kText5);
    EXPECT_EQ(FormatSystemeText(SystemeBase3()),
              QByteArray("3 5 7 3 4 5\r\n40 2 70 15 \r\n8 1 33 \r\n8 1 33 40 2 \r\n8 1 33 70 15 \r\n1 8 33 2 70 \r\n"));
}

TEST(SystemeText, ReadsBackWhateverTheLineStructure) {
    for (const Systeme& s : {Systeme5(), SystemeBase3()}) {
        const auto back = ParseSystemeText(FormatSystemeText(s), "s.syr");
        ASSERT_TRUE(back.ok()) << back.message().toStdString();
        EXPECT_EQ(back.value(), s);
    }
    // Tabs, bare LF and numbers spread across lines parse the same as the formatted text.
    const auto loose = ParseSystemeText("4\n2 5 0 2 3 11 3 27\t64 9\n\n3 11 27 64 64 9 9 27", "s.syr");
    ASSERT_TRUE(loose.ok()) << loose.message().toStdString();
    EXPECT_EQ(loose.value(), Systeme5());
    EXPECT_EQ(Systeme5().Selection().size(), 5u);
    EXPECT_TRUE(Systeme5().Base().empty());
    EXPECT_EQ(SystemeBase3().Base()[2], 33);
}

TEST(SystemeText, EveryCountRangeAndNumberIsChecked) {
    // Each case breaks exactly one rule, and the message must name it. The rules cover a count
    // outside its range, a number outside 1 to 70, a repeat in the selection or within a grid, too
    // few or too many tokens, and a token that is not an integer or does not fit one.
    const struct {
        QByteArray text;
        const char* reason;
    } cases[] = {
        {"0 2 5 0 2 3\r\n11 3 27 64 9", "0 grilles"},
        {"30001 2 5 0 2 3\r\n11 3 27 64 9", "30001 grilles"},
        {"999999999 2 5 0 2 3", "999999999 grilles"},
        {"4 1 5 0 1 3", "grilles de 1 numéros"},
        {"4 11 12 0 2 3", "grilles de 11 numéros"},
        {"4 2 71 0 2 3", "sélection de 71 numéros"},
        {"4 3 2 0 2 2", "sélection de 2 numéros pour des grilles de 3"},
        {"4 2 5 6 2 3", "6 numéros de base"},
        {"4 2 5 -1 2 3", "-1 numéros de base"},
        {"4 2 5 0 0 3", "garantie de 0 numéros"},
        {"4 2 5 0 3 3", "garantie de 3 numéros"},
        {"4 2 5 0 2 1", "si 1 sortent"},
        {"4 2 5 0 2 6", "si 6 sortent"},
        {"4 2 5 0 2 3\r\n11 3 0 64 9", "« 0 » n'est pas un numéro"},
        {"4 2 5 0 2 3\r\n11 3 71 64 9", "« 71 » n'est pas un numéro"},
        {"4 2 5 1 2 3\r\n11 3 27 64\r\n80", "« 80 » n'est pas un numéro"},
        {"4 2 5 0 2 3\r\n11 3 27 64 9\r\n3 11 27 11 64 9 9 -27", "« -27 » n'est pas un numéro"},
        {"4 2 5 0 2 3\r\n11 3 27 3 9\r\n3 11 27 11 64 9 9 27", "le numéro 3 figure deux fois"},
        {"4 2 5 1 2 3\r\n11 3 27 64\r\n64\r\n3 11 27 11 64 9 9 27", "le numéro 64 figure deux fois"},
        {"4 2 5 0 2 3\r\n11 3 27 64 9\r\n3 11 27 11 64 64 9 27", "la grille 3 contient deux fois le numéro 64"},
        {"4 2 5 0 2 3\r\n11 3 27 64 9\r\n3 11 27 11 64 9 9", "se termine avant la fin"},
        {"4 2 5 0", "se termine avant la fin"},
        {"", "se termine avant la fin"},
        {kText5 + "12", "données en trop"},
        {"4 2 5 0 2 3\r\n11 3 2x7 64 9", "« 2x7 » n'est pas un nombre entier"},
        {"4 2 5 0 2 3.5", "« 3.5 » n'est pas un nombre entier"},
        {"4 2 5 0 2 3\r\n11 3 27 64 9999999999", "« 9999999999 » n'est pas un nombre entier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The file name given here appears in the message prefix shared by every failure.
        const auto parsed = ParseSystemeText(c.text, "essai.syr");
        ASSERT_FALSE(parsed.ok());
        EXPECT_TRUE(parsed.message().startsWith(QString::fromUtf8("Fichier système « essai.syr » invalide : ")))
            << parsed.message().toStdString();
        EXPECT_TRUE(parsed.message().contains(QString::fromUtf8(c.reason))) << parsed.message().toStdString();
    }
}

TEST(SystemeText, LimitsThemselvesAreAccepted) {
    // 30,000 grids, 70 numbers with 8 base numbers, grids of 10.
    Systeme s;
    // These are all the upper limits together: 30000 grids of ten drawn from all 70 numbers, eight
    // of them base.
    s.SystemeCharge = SystemeParams{10, 70, 8, 10, 70, 30000};
    // Numbers 9 to 70 fill the first 62 slots, and 1 to 8 fill the base slots from index 70.
    for (int i = 0; i < 62; ++i) s.SystemeNumeros[std::size_t(i)] = std::int16_t(9 + i);
    for (int i = 0; i < 8; ++i) s.SystemeNumeros[std::size_t(70 + i)] = std::int16_t(1 + i);
    for (int j = 0; j < 30000; ++j)
        for (int i = 0; i < 10; ++i) s.SystemeGrilles.push_back(std::uint8_t(1 + (j + i * 7) % 70));
    EXPECT_EQ(SystemeProblem(s), QString());
    const auto back = ParseSystemeText(FormatSystemeText(s), "grand.syr");
    ASSERT_TRUE(back.ok()) << back.message().toStdString();
    EXPECT_EQ(back.value(), s);
}

TEST(SystemeText, ListLinesAndSummary) {
    const std::uint8_t grille[] = {3, 17, 70};
    // Each number is written as two digits followed by a space.
    EXPECT_EQ(LigneGrille(grille), QString("03 17 70 "));
    EXPECT_EQ(ResumeSysteme(Systeme5().SystemeCharge), QString("Sel: 05 Garantie: 02/03 Base 0 Grilles: 4"));
    EXPECT_EQ(ResumeSysteme(SystemeParams{10, 16, 1, 7, 9, 12345}),
              QString::fromUtf8("Sel: 16 Garantie: 07/09 Base 1 Grilles: 12\u00A0345"));
}

TEST(SystemeVersGrilles, SevenGridsMakeTwoSlipsOfSortedGrids) {
    const Systeme s = MakeSysteme(3, 9, 0, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {},
                                  {{9, 1, 5}, {2, 3, 4}, {8, 7, 6}, {1, 4, 7}, {5, 2, 8}, {3, 9, 6}, {6, 5, 4}});
    // Each system grid becomes a playable grid sorted ascending, carrying the stake code 2 given
    // here.
    const GrilleList grilles = SystemeVersGrilles(s, 2);
    ASSERT_EQ(grilles.Count(), 7);
    for (int j = 0; j < grilles.Count(); ++j) {
        EXPECT_TRUE(IsValidGrille(grilles[j]));
        EXPECT_EQ(grilles[j].StakeCode, 2);
        std::vector<std::uint8_t> expected(s.Grille(j).begin(), s.Grille(j).end());
        std::sort(expected.begin(), expected.end());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), grilles[j].NumberSpan().begin()));
    }
    EXPECT_EQ(ComputeNbBulletins(grilles.Count()), 2);
}

TEST(AppliquerSysteme, CatalogueNumbersBecomeTheSelectionInOrder) {
    const Systeme catalogue = MakeSysteme(3, 5, 1, 3, 4, {2, 3, 4, 5}, {1}, {{1, 2, 3}, {1, 4, 5}, {1, 2, 5}});
    const int selection[] = {50, 10, 30, 20};
    const int base[] = {7};
    // Catalogue numbers are replaced by rank. The sorted selection 10, 20, 30, 50 takes the places
    // of 2, 3, 4, 5, and the base 7 takes that of 1, so {1,4,5} becomes {7,30,50}.
    const auto applied = AppliquerSysteme(catalogue, selection, base);
    ASSERT_TRUE(applied.ok()) << applied.message().toStdString();
    const Systeme& s = applied.value();
    EXPECT_EQ(s.SystemeCharge, catalogue.SystemeCharge);
    EXPECT_EQ(std::vector<int>(s.Selection().begin(), s.Selection().end()), (std::vector<int>{10, 20, 30, 50}));
    EXPECT_EQ(std::vector<int>(s.Base().begin(), s.Base().end()), std::vector<int>{7});
    EXPECT_EQ(s.SystemeGrilles, (std::vector<std::uint8_t>{7, 10, 20, 7, 30, 50, 7, 10, 50}));
}

TEST(AppliquerSysteme, SelectionOfTheWrongSizeOrForeignGridNumbersAreRefused) {
    const Systeme catalogue = MakeSysteme(3, 5, 1, 3, 4, {2, 3, 4, 5}, {1}, {{1, 2, 3}, {1, 4, 5}});
    const int four[] = {10, 20, 30, 40};
    const int five[] = {10, 20, 30, 40, 60};
    const int one[] = {7};
    // Five numbers with no base are refused because the system wants four plus one base; the
    // message states both the expected and the given counts.
    const auto wrong = AppliquerSysteme(catalogue, five, {});
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(wrong.message(), QString::fromUtf8("La sélection doit compter 5 numéros dont 1 de base (cases vertes) pour le "
                                                 "système choisi ; elle en compte 5 dont 0 de base."));
    EXPECT_FALSE(AppliquerSysteme(catalogue, four, {}).ok());
    EXPECT_TRUE(AppliquerSysteme(catalogue, four, one).ok());

    // The grid number 6 is neither in the catalogue's selection nor in its base, so it cannot be
    // mapped and the whole application is refused.
    const Systeme foreign = MakeSysteme(3, 5, 1, 3, 4, {2, 3, 4, 5}, {1}, {{1, 2, 6}});
    const auto refused = AppliquerSysteme(foreign, four, one);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.message().contains("le numéro 6")) << refused.message().toStdString();
}

TEST(SystemeEnMemoire, EmptyUntilASystemComesWithTheStartUpParameters) {
    SystemeEnMemoire memoire;
    EXPECT_FALSE(memoire.IsLoaded());
    // Before any Replace, SystemeCharge returns the parameters of the five-number test system:
    // grids of two, guarantee 2 if 3, four grids.
    EXPECT_EQ(memoire.SystemeCharge(), (SystemeParams{2, 5, 0, 2, 3, 4}));
    memoire.Replace(SystemeBase3());
    ASSERT_TRUE(memoire.IsLoaded());
    EXPECT_EQ(memoire.SystemeCharge().B, 3);
    EXPECT_EQ(memoire.Current(), SystemeBase3());
}

}  // namespace
