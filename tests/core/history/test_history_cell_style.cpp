/*
 * Tests StyleHistoryCell, which picks font, background gradient, bottom and right lines and band
 * for one cell of the history table from a study, a row and a column. It also tests the hint
 * helpers HistoryCellHint, HistoryHeaderHint and HistoryListingRowCount. Most tests use a bare
 * study of draws 1..10 of the number 7 and set its per-row maps by hand, keyed by draw - 1. The
 * fixture instead fills a study from draw data with FillHistoryStudy, so hints read values the
 * study computed itself.
 */
#include "HistoryTestSupport.h"

#include "draws/DrawData.h"
#include "draws/DrawDates.h"
#include "history/HistoryCellStyle.h"

#include <gtest/gtest.h>

using historytest::Outputs;
using namespace HistoryColors;

// Prints only the colours that are set, in hex, so failing comparisons show readable styles.
void PrintTo(const HistoryCellStyle& s, std::ostream* os) {
    const auto colour = [os](const char* name, std::optional<uint32_t> c) {
        if (c) *os << name << "=0x" << std::hex << *c << std::dec << ' ';
    };
    colour("font", s.Font);
    if (s.Background) *os << "background=0x" << std::hex << s.Background->From << "->0x" << s.Background->To << std::dec << ' ';
    colour("bottom", s.BottomLine);
    colour("right", s.RightLine);
    colour("band", s.Band);
}

namespace {

// A row of draw w holding 7 in its first box and the multiplier given.
HistoryRow Row(int w, int multiplier = 0) {
    HistoryRow row;
    row.Tirage = w;
    row.Date = 20100104;
    row.TirageDuJour = 1;
    // Box 0 holds 7 and boxes 1..19 hold 31..49, so column 2 shows the item and column 3 shows 31.
    for (int k = 0; k < 20; ++k) row.Numeros[static_cast<size_t>(k)] = static_cast<int16_t>(k == 0 ? 7 : 30 + k);
    row.Multiplicateur = static_cast<int16_t>(multiplier);
    row.Ecart = 1;
    return row;
}

// A study of draws 1..10 of the number 7.
HistoryStudy Study() {
    HistoryStudy s;
    s.EtudeTirageInf = 1;
    s.EtudeTirageSup = 10;
    s.EtudeItem = 7;
    return s;
}

// Wraps a braced style so its commas stay inside one argument of the EXPECT_EQ macro.
HistoryCellStyle Style(HistoryCellStyle s) { return s; }
// No colour, line or band set.
constexpr HistoryCellStyle kNone{};

TEST(HistoryCellStyle, DateCellsByDayAndDrawOfTheDay) {
    const HistoryStudy study = Study();
    // The earliest date gives DateOneDraw for draw of the day 1 and 0; the two later dates pick
    // DateFirst or DateSecond by the draw of the day.
    const struct {
        int32_t date;
        int tirage;
        HistoryGradient background;
    } cases[] = {
        {20030831, 1, DateOneDraw},
        {20030831, 0, DateOneDraw},
        {20030901, 1, DateFirst},
        {20030901, 2, DateSecond},
        {20221104, 2, DateSecond},
    };
    for (const auto& c : cases) {
        HistoryRow row = Row(3);
        row.Date = c.date;
        row.TirageDuJour = c.tirage;
        // Column 1 is the date cell; draw 3 carries no code, so only the date colours apply.
        EXPECT_EQ(StyleHistoryCell(study, row, 1, {}), Style({.Font = Black, .Background = c.background}))
            << c.date << " #" << c.tirage;
    }
}

// The code of the row (HistoMap1), with and without the "E" header of mode Écarts/Nums.
TEST(HistoryCellStyle, CodesColourTheDrawTheItemAndTheCouple) {
    // Columns checked: 0 the draw, 2 the box holding 7, 3 another box, 26 and 27 the cells called
    // n and s here.
    struct Case {
        int code;
        bool eHeader;
        HistoryCellStyle drawCell, itemBox, otherBox, nCell, sCell;
    };
    const HistoryCellStyle item{.Font = Yellow, .Background = Highlight};
    const HistoryCellStyle itemLine{.BottomLine = Yellow};
    const HistoryCellStyle itemAndLine{.Font = Yellow, .Background = Highlight, .BottomLine = Yellow};
    const HistoryCellStyle coupled{.Font = Yellow, .Background = Coupled2};
    // Codes 3 to 5 are only checked under the E header, where they style the item box alone.
    const Case cases[] = {
        {0, false, kNone, kNone, kNone, kNone, kNone},
        {1, false, {.Font = White, .Background = Highlight}, item, kNone, item, kNone},
        {2, false, {.Font = White, .Background = Code2}, itemAndLine, kNone, item, kNone},
        {0, true, kNone, kNone, kNone, kNone, kNone},
        {1, true, {.Font = White, .Background = Highlight}, item, kNone, item, item},
        {2, true, {.Font = White, .Background = Code2}, itemAndLine, kNone, coupled, coupled},
        {3, true, kNone, itemLine, kNone, kNone, kNone},
        {4, true, kNone, item, kNone, kNone, kNone},
        {5, true, kNone, itemAndLine, kNone, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.eHeader ? " under E" : ""));
        HistoryStudy study = Study();
        if (c.eHeader) study.EnTeteS = QStringLiteral("E");
        // The code goes on row 4, the row of draw 5 used below.
        if (c.code) study.HistoMap1[4] = static_cast<int16_t>(c.code);
        const HistoryRow row = Row(5);
        EXPECT_EQ(StyleHistoryCell(study, row, 0, {}), c.drawCell);
        EXPECT_EQ(StyleHistoryCell(study, row, 2, {}), c.itemBox);
        EXPECT_EQ(StyleHistoryCell(study, row, 3, {}), c.otherBox);
        EXPECT_EQ(StyleHistoryCell(study, row, 26, {}), c.nCell);
        EXPECT_EQ(StyleHistoryCell(study, row, 27, {}), c.sCell);
    }
}

TEST(HistoryCellStyle, TheItemIsANumberAMultiplierOrASelection) {
    // A multiplier study: the number boxes never hold the item, the multiplier cell does.
    HistoryStudy multiplier = Study();
    multiplier.EtudeItem = 2;
    // EtudeFlag 1 with item 2 makes the multiplier the item: box 0 holding 2 stays plain while
    // column 22 is highlighted.
    multiplier.EtudeFlag = 1;
    multiplier.HistoMap1[4] = 1;
    HistoryRow row = Row(5, 2);
    row.Numeros[0] = 2;
    EXPECT_EQ(StyleHistoryCell(multiplier, row, 2, {}), kNone);
    EXPECT_EQ(StyleHistoryCell(multiplier, row, 22, {}), Style({.Font = Yellow, .Background = Highlight}));
    // Another multiplier, or none.
    EXPECT_EQ(StyleHistoryCell(multiplier, Row(5, 10), 22, {}), Style({.Font = Black, .Background = Multiplier}));
    EXPECT_EQ(StyleHistoryCell(multiplier, Row(5, 0), 22, {}), kNone);
    // A number study leaves the multiplier cell its own colours.
    HistoryStudy number = Study();
    number.HistoMap1[4] = 1;
    EXPECT_EQ(StyleHistoryCell(number, Row(5, 2), 22, {}), Style({.Font = Black, .Background = Multiplier}));

    // A selection: its numbers are underlined while "NS" is checked.
    HistoryStudy selection = Study();
    // A negative item with EtudeNumeros makes a selection: box 0 (7) and box 1 (31) are in it, box
    // 2 (32) is not.
    selection.EtudeItem = -2;
    selection.EtudeNumeros = {7, 31, 40};
    const HistoryRow plain = Row(5);
    EXPECT_EQ(StyleHistoryCell(selection, plain, 2, {.NSChecked = true}), Style({.BottomLine = Yellow}));
    EXPECT_EQ(StyleHistoryCell(selection, plain, 3, {.NSChecked = true}), Style({.BottomLine = Yellow}));
    EXPECT_EQ(StyleHistoryCell(selection, plain, 4, {.NSChecked = true}), kNone);
    EXPECT_EQ(StyleHistoryCell(selection, plain, 2, {}), kNone);
    // With a code on the row, the selected box combines the item highlight and the underline.
    selection.HistoMap1[4] = 1;
    EXPECT_EQ(StyleHistoryCell(selection, plain, 3, {.NSChecked = true}),
              Style({.Font = Yellow, .Background = Highlight, .BottomLine = Yellow}));
    // "N" counts the numbers of the selection drawn.
    HistoryRow counted = Row(5);
    counted.N = 2;
    // Underlining N needs both NSEnabled and NSChecked.
    EXPECT_EQ(StyleHistoryCell(selection, counted, 26, {.NSEnabled = true, .NSChecked = true}).BottomLine, Yellow);
    EXPECT_EQ(StyleHistoryCell(selection, counted, 26, {.NSChecked = true}).BottomLine, std::nullopt);
}

TEST(HistoryCellStyle, TheLastDrawShowsItsGapAndItsPendingRelativeGap) {
    HistoryStudy study = Study();
    const HistoryCellStyle highlighted{.Font = Yellow, .Background = Highlight};
    // Draw 10 is the last draw of the study: its gap cell is highlighted, its relative cell only
    // once RelatifEnSuspens is set.
    EXPECT_EQ(StyleHistoryCell(study, Row(10), 24, {}), highlighted);
    EXPECT_EQ(StyleHistoryCell(study, Row(10), 25, {}), kNone);
    study.RelatifEnSuspens = 1;
    EXPECT_EQ(StyleHistoryCell(study, Row(10), 25, {}), highlighted);
    EXPECT_EQ(StyleHistoryCell(study, Row(9), 24, {}), kNone);
    EXPECT_EQ(StyleHistoryCell(study, Row(9), 25, {}), kNone);
}

TEST(HistoryCellStyle, BordersOfBreaksRunsAndRelativeGaps) {
    HistoryStudy study = Study();
    study.HistoMap1[4] = 1;
    // Entries on rows 2, 6 and 7 belong to draws 3, 7 and 8.
    study.HistoSuiteRelative[2] = -2;
    // Perfect run 2 on draw 3 draws a lime right line under SP; run 1 on draw 7 marks a run start
    // in yellow.
    study.HistoSuiteParfaite[2] = 2;
    study.HistoSuiteRelative[6] = -1;
    study.HistoSuiteParfaite[6] = 1;
    study.HistoRelatifBris[7] = 0;
    HistoryRow zeroGap = Row(7);
    // Ecart 0 on draw 7, whose row has a break entry, yields the band in column 0 under SP.
    zeroGap.Ecart = 0;
    const HistoryViewOptions sp{.SP = true};
    const struct {
        const char* name;
        HistoryRow row;
        int column;
        HistoryViewOptions options;
        HistoryCellStyle expected;
    } cases[] = {
        {"previous gap broken", Row(5), 23, {}, {.BottomLine = Navy}},
        {"previous gap not broken", Row(6), 23, {}, kNone},
        {"break row", Row(3), 24, {}, {.BottomLine = Navy}},
        {"perfect run of 2", Row(3), 24, sp, {.BottomLine = Navy, .RightLine = Lime}},
        {"start of a perfect run", Row(7), 24, sp, {.BottomLine = Navy, .RightLine = Yellow}},
        {"no break", Row(5), 24, sp, kNone},
        {"band under a break of gap 0", zeroGap, 0, sp, {.Band = Yellow}},
        {"no band without SP", zeroGap, 0, {}, kNone},
        {"no band on a gap other than 0", Row(7), 0, sp, kNone},
        {"relative gap carried", Row(8), 25, {}, {.BottomLine = RelativeLine}},
        {"every relative gap with RP", Row(5), 25, {.RP = true}, {.BottomLine = RelativeLine}},
        {"relative gap not carried", Row(5), 25, {}, kNone},
    };
    for (const auto& c : cases) EXPECT_EQ(StyleHistoryCell(study, c.row, c.column, c.options), c.expected) << c.name;

    // HistoryBorders maps a scale to thick and thin widths, pinned here at three scales.
    EXPECT_EQ(HistoryBorders(1.0), (HistoryBorderWidths{3, 1}));
    EXPECT_EQ(HistoryBorders(1.5), (HistoryBorderWidths{5, 2}));
    EXPECT_EQ(HistoryBorders(0.8), (HistoryBorderWidths{2, 1}));
}

// ---- Hints ----

TEST(HistoryHint, DateGivesTheGapsBetweenTheDrawsListed) {
    HistoryStudy study = Study();
    study.EtudeTirageInf = 2;
    study.EtudeTirageSup = 20;
    const HistoryRow row = Row(10);  // Monday 4 January 2010
    const QString shortForm = QString::fromUtf8("Lundi, Écart actuel= 10");
    const struct {
        int index, above, below;
        const char* hint;
    } cases[] = {
        {1, 0, 7, "Lundi, Écart:  actuel= 10 , précédent= 2"},
        {1, 0, 12, nullptr},
        {19, 15, 0, "Lundi, Écart:  actuel= 10 , suivant= 4 , précédent= 8"},
        {19, 5, 0, nullptr},
        {6, 15, 7, "Lundi, Écart:  actuel= 10 , suivant= 4 , précédent= 2"},
        {6, 5, 12, nullptr},   // ascending order
        {6, 15, 12, nullptr},
    };
    for (const auto& c : cases) {
        // Place fields: position, row count, listing, draw above, draw below. Neighbours 15 and 7
        // around draw 10 give suivant 4 and précédent 2; a below over 10 or an above under 10
        // brings back the short form.
        const HistoryHintPlace place{c.index, 19, HistoryListing::Tout, c.above, c.below};
        EXPECT_EQ(HistoryCellHint(study, row, 1, place, {}), c.hint ? QString::fromUtf8(c.hint) : shortForm)
            << c.index << " " << c.above << " " << c.below;
    }
    // A study of one draw, in every listing.
    study.EtudeTirageInf = 10;
    // A one-draw study: both gaps read 0 in every listing.
    study.EtudeTirageSup = 10;
    HistoryRow sunday = Row(10);
    sunday.Date = 20100103;
    for (const HistoryListing listing : {HistoryListing::Sortis, HistoryListing::Brises, HistoryListing::Tout})
        EXPECT_EQ(HistoryCellHint(study, sunday, 1, {1, 1, listing, 0, 0}, {}),
                  QString::fromUtf8("Dimanche, Écart:  actuel= 0 , précédent= 0"));
}

TEST(HistoryHint, ListingRowCounts) {
    HistoryStudy study = Study();
    study.HistoLignesAbsents = {2, 3, 5};
    study.HistoLignesBrises = {2, 3, 5, 6, 9};
    // Sortis counts the 10 draws less the 3 absent ones (7); Brises is the length of its list;
    // Tout counts every draw of the study.
    EXPECT_EQ(HistoryListingRowCount(study, HistoryListing::Sortis), 7);
    EXPECT_EQ(HistoryListingRowCount(study, HistoryListing::Brises), 5);
    EXPECT_EQ(HistoryListingRowCount(study, HistoryListing::Tout), 10);
}

// The worked example xx..x.x..x as a study of the number 7 over draws 1..10, two draws a day.
class HistoryHintOfAStudy : public ::testing::Test {
protected:
    void SetUp() override { study = StudyOf("xx..x.x..x", 0); }

    // Builds one draw per pattern character, numbers 21..40 with 7 replacing 21 on x draws. Number
    // list 6 gets the rows marked x, and the study is filled for item 7 with the given current
    // gap.
    static HistoryStudy StudyOf(const std::string& pattern, int ecart) {
        DrawData data;
        QDate day(2010, 1, 4);
        for (size_t i = 0; i < pattern.size(); ++i) {
            std::vector<int> numbers;
            for (int n = 21; n <= 40; ++n) numbers.push_back(n);
            if (pattern[i] == 'x') numbers[0] = 7;
            data.DrawTable.Append(drawtest::MakeDraw(DateToInt(day), static_cast<int>(i % 2) + 1, numbers));
            // The day advances after every second draw, so draws 1 and 2 share a date.
            if (i % 2 == 1) day = day.addDays(1);
        }
        // Seventy lists, all empty except index 6.
        std::vector<std::vector<int16_t>> lists(70);
        lists[6] = Outputs(pattern);
        HistoryStudyRequest r;
        r.ItemCode = 7;
        r.Ecart = ecart;
        r.IntervalFirst = 1;
        r.IntervalLast = static_cast<int>(pattern.size());
        HistoryStudy s;
        FillHistoryStudy(s, data, NumberListSet(std::move(lists)), r);
        return s;
    }

    QString Hint(int draw, int column, HistoryViewOptions options = {}) const {
        // Every hint uses position 1 of 5 in the Sortis listing, with no neighbours.
        return HistoryCellHint(study, *study.RowOfDraw(draw), column, {1, 5, HistoryListing::Sortis, 0, 0}, options);
    }

    HistoryStudy study;
};

TEST_F(HistoryHintOfAStudy, GapOnBreakRowsAndOtherRows) {
    const struct {
        int draw;
        const char* hint;
    } cases[] = {
        // Draws 1 and 2 share their date, so both read the figure of now of gap 0 (pending: 3 - 1).
        {1, "Écart brisé:  préc. B[relatif= Ø, absolu= Ø],  actuel= 2  ;  S relative:  1"},
        {2, "Écart brisé:  préc. B[relatif= 0, absolu= 0],  actuel= 2  ;  S relative:  2"},
        {4, "Écart brisé:  préc. B[relatif= Ø, absolu= Ø]  ;  S relative:  1"},
        {6, "Écart brisé:  préc. B[relatif= 1, absolu= Ø],  actuel= 1  ;  S relative:  1"},
        {9, "Écart brisé:  préc. B[relatif= 0, absolu= 4],  actuel= 0  ;  S relative:  2"},
        {3, "Brisé à l'écart= 2"},
        {5, "Brisé à l'écart= 1"},
        {8, "Brisé à l'écart= 2"},
        {10, "Non brisé, il s'agit de l'écart actuel= 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hint(c.draw, 24), QString::fromUtf8(c.hint)) << "draw " << c.draw;

    // With current gap 3, draw 2 is reported as part of that gap's chain and draw 4 as the gap
    // itself.
    const HistoryStudy tail = StudyOf("x...", 3);
    const auto tailHint = [&](int draw) {
        return HistoryCellHint(tail, *tail.RowOfDraw(draw), 24, {1, 1, HistoryListing::Tout, 0, 0}, {});
    };
    EXPECT_EQ(tailHint(2), QString::fromUtf8("Non brisé, fait partie de la chaîne de l'écart actuel= 3"));
    EXPECT_EQ(tailHint(4), QString::fromUtf8("Non brisé, il s'agit de l'écart actuel= 3"));
}

TEST_F(HistoryHintOfAStudy, PreviousGapRelativeGapAndItem) {
    const struct {
        int draw;
        int column;
        HistoryViewOptions options;
        const char* hint;
    } cases[] = {
        {5, 23, {}, "Écart précédent brisé"},
        {4, 23, {}, "Écart précédent non brisé"},
        {3, 25, {}, "Écart relatif brisé 1"},
        {3, 25, {.RP = true}, "Écart relatif brisé"},
        {6, 25, {}, "Écart relatif non brisé 0"},
        {8, 25, {}, "Écart relatif non brisé 1"},
        {10, 25, {}, "Écart relatif en suspens; 3 si EA0 non brisé au prochain tirage, sinon 0"},
        {5, 26, {}, "Numéro:  7"},
        {4, 26, {}, "Non sorti"},
        {5, 27, {}, ""},
        {5, 2, {}, ""},
        {5, 28, {}, ""},
    };
    // Column 23 is the previous gap, 25 the relative gap, 26 the item; 27, 2 and 28 give no hint
    // here.
    for (const auto& c : cases)
        EXPECT_EQ(Hint(c.draw, c.column, c.options), QString::fromUtf8(c.hint)) << "draw " << c.draw << " column " << c.column;

    // Exemple replaces the item hint. The E header then turns columns 26 and 27 into the
    // number/gap couple, 7/1 on draw 5.
    study.Exemple = true;
    EXPECT_EQ(Hint(5, 26), QString::fromUtf8("Numéro aléatoire, exemple initial"));
    study.EnTeteS = QStringLiteral("E");
    EXPECT_EQ(Hint(5, 26), QString::fromUtf8("Couple Numéro/Écart 7/1"));
    EXPECT_EQ(Hint(5, 27), QString::fromUtf8("Couple Numéro/Écart 7/1"));
    EXPECT_EQ(Hint(4, 27), QString::fromUtf8("Non sorti"));

    // With a three-number selection and NSEnabled, the item cell reports row.N as the count of
    // them that came out.
    study.EtudeNumeros = {7, 21, 22};
    HistoryRow row = *study.RowOfDraw(5);
    const HistoryViewOptions ns{.NSEnabled = true};
    const std::pair<int, const char*> counts[] = {{0, "Aucun numéro sorti"}, {1, "1 numéro sorti sur 3"}, {2, "2 numéros sortis sur 3"}};
    for (const auto& [n, hint] : counts) {
        row.N = static_cast<int16_t>(n);
        EXPECT_EQ(HistoryCellHint(study, row, 26, {}, ns), QString::fromUtf8(hint));
    }
}

TEST_F(HistoryHintOfAStudy, PositionInTheTable) {
    // Position 3 of 12 gives 25,00% and 1 of 12 gives 08,33%: two integer digits and a comma
    // decimal, with the fuller form after the bar.
    EXPECT_EQ(HistoryCellHint(study, study.Rows[0], 0, {3, 12, HistoryListing::Tout, 0, 0}, {}),
              QStringLiteral("Pos: 3 [25,00%]|Pos: 3 [25,00%] ; Double-clic ou Z (clavier)= Zoom dans la base totale"));
    EXPECT_EQ(HistoryCellHint(study, study.Rows[0], 0, {1, 12, HistoryListing::Tout, 0, 0}, {}).section(u'|', 0, 0),
              QStringLiteral("Pos: 1 [08,33%]"));
}

TEST_F(HistoryHintOfAStudy, HeaderByShownPosition) {
    const struct {
        int position;
        HistoryViewOptions options;
        bool eHeader;
        const char* hint;
    } cases[] = {
        {0, {}, false, "Numéro du Tirage"},
        {1, {}, false, "Date du Tirage"},
        {2, {}, false, "Case N°01"},
        {21, {}, false, "Case N°20"},
        {22, {}, false, "Multiplicateur"},
        {23, {}, false, "Écart en cours"},
        {23, {.EP = true}, false, "Écart précédent"},
        {24, {}, false, "Écart relatif en cours"},
        {24, {.RP = true}, false, "Écart relatif précédent"},
        {25, {}, false, "Numéro mis en relief"},
        {25, {.NSEnabled = true}, false, "Total des numéros sortis"},
        {26, {}, false, "Suite en cours"},
        {26, {}, true, "Écart du numéro"},
        {27, {}, false, "Somme des numéros du Tirage"},
        {28, {}, false, ""},
    };
    // Header hints follow the shown column position; EP, RP, NSEnabled and the E header switch
    // some labels, and position 28 has none.
    for (const auto& c : cases) {
        study.EnTeteS = c.eHeader ? QStringLiteral("E") : QStringLiteral("S");
        EXPECT_EQ(HistoryHeaderHint(study, c.position, c.options), QString::fromUtf8(c.hint)) << c.position;
    }
}

}  // namespace
