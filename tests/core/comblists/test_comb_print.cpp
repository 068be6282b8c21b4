/*
 * Checks the text side of printing statistics. AlignedTextLines pads every cell to the widest text
 * of its column plus one space. CombStatsDocument puts centred title lines, a blank line, the
 * centred caption and another blank line before the table. ResolvePrintTags turns CENTER and RIGHT
 * tags into an alignment for each line.
 */
#include "comblists/CombStatsPrint.h"
#include "../../support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

TEST(CombStatsPrint, TableLinesAlignOnTheLongestTextOfEachColumn) {
    // The header first, then the rows in the order the grid shows them (here sorted by date).
    const std::vector<QStringList> rows = {
        {"Sortis", "Nbfois", "Date", "Ecartmax"},
        {"10", "3", U("mardi 5 mai 2020"), "12  (2 57)"},
        {"0", "12", U("Jamais sorti "), "9  (1 0)"},
    };
    // The first column's widest text is "Sortis" (6 characters), so each cell there takes 7, and
    // "10" is followed by five spaces.
    const QStringList expected = {
        U("Sortis Nbfois Date             Ecartmax   "),
        U("10     3      mardi 5 mai 2020 12  (2 57) "),
        U("0      12     Jamais sorti     9  (1 0)   "),
    };
    EXPECT_EQ(AlignedTextLines(rows), expected);
    EXPECT_TRUE(AlignedTextLines({}).isEmpty());
}

TEST(CombStatsPrint, TitlesCaptionBlankLinesThenTheTable) {
    const QStringList table = {QStringLiteral("Sortis Nbfois "), QStringLiteral("2      7      ")};
    // Each newline-separated line of the interval label becomes its own centred title.
    const QStringList expected = {
        U("<CENTER>Stats sur les 2 tirages</CENTER>"),
        U("<CENTER>du mardi 5 mai 2020</CENTER>"),
        QStringLiteral(" "),
        U("<CENTER>Comb à 2 N:  5 12</CENTER>"),
        QStringLiteral(" "),
        table[0],
        table[1],
    };
    EXPECT_EQ(CombStatsDocument(U("Stats sur les 2 tirages\ndu mardi 5 mai 2020"), U("Comb à 2 N:  5 12"), table),
              expected);
    // A one-line interval label gives one title line.
    EXPECT_EQ(CombStatsDocument(U("Stats sur 1 tirage"), U("Comb à 2 N:  5 12"), table).size(), 6);
}

TEST(CombStatsPrint, TagsSetTheAlignmentOfTheirLines) {
    // RIGHT opened on one line holds until the line that closes it, <BR> splits a line in two,
    // lower-case tags count too, and an untagged line is left-aligned.
    const QStringList lines = {"<CENTER>Titre</CENTER>", "gauche", "<RIGHT>a<BR>b", "c</RIGHT>", " ", "<center>x</center>"};
    const std::vector<PrintLine> expected = {
        {PrintLine::Centre, "Titre"}, {PrintLine::Gauche, "gauche"}, {PrintLine::Droite, "a"},
        {PrintLine::Droite, "b"},     {PrintLine::Droite, "c"},      {PrintLine::Gauche, " "},
        {PrintLine::Centre, "x"},
    };
    EXPECT_EQ(ResolvePrintTags(lines), expected);
}

}  // namespace
