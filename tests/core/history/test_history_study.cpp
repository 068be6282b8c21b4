/*
 * Builds small draw tables from character patterns and checks the history study: titles of an
 * interval, headings by mode, the texts of each row, the codes of a coupled gap, and what
 * FillHistoryStudy leaves in the study and in the view it returns. Each test makes a DrawData with
 * Table, hands FillHistoryStudy number lists that mark where the item came out, and a request from
 * Request. The study then holds one row per draw of the interval. A single HistoryStudy may be
 * filled again, and the later tests check which of its state each fill clears and which it keeps.
 */
#include "HistoryTestSupport.h"

#include "draws/DrawData.h"
#include "draws/DrawDates.h"
#include "history/HistoryStudy.h"
#include "history/HistoryTitles.h"

#include <gtest/gtest.h>

using historytest::Outputs;
using Mode = NumbersMode;

namespace {

// The studied number; Draw never puts it among its base numbers 21 to 40, so it appears only where
// a pattern asks for it.
constexpr int kItem = 7;
// The second number of the announcer and affinity modes; Request stores it as Options.Numero,
// which is why the headings read "le 50".
constexpr int kAnnouncer = 50;

// Twenty numbers without 7 or 50, then 7 and 50 put in when asked.
DrawRecord Draw(int32_t date, int tirage, bool item, bool announcer = false, int multiplier = 0) {
    std::vector<int> numbers;
    for (int n = 21; n <= 40; ++n) numbers.push_back(n);
    // Index 19 held 40, so a draw with the item still has twenty numbers: 21 to 39, then 7.
    if (item) numbers[19] = kItem;
    // Index 18 held 39; a draw with both holds 21 to 38, then 50 and 7.
    if (announcer) numbers[18] = kAnnouncer;
    return drawtest::MakeDraw(date, tirage, numbers, multiplier);
}

// Two draws a day from Monday 4 January 2010; x: 7 is drawn, a: 50 is drawn.
DrawData Table(const std::string& pattern, const std::string& announcers = {}) {
    DrawData data;
    QDate day(2010, 1, 4);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const int32_t date = DateToInt(day);
        // An announcers string shorter than the pattern leaves the later draws without 50.
        const bool a = i < announcers.size() && announcers[i] == 'a';
        // Even indices get draw 1 of the day and odd ones draw 2, and the multiplier cycles 0, 1,
        // 2: pattern index 3 is the second draw of 5 January, with multiplier 0.
        data.DrawTable.Append(Draw(date, static_cast<int>(i % 2) + 1, pattern[i] == 'x', a, static_cast<int>(i % 3)));
        if (i % 2 == 1) day = day.addDays(1);
    }
    // Built only after every draw is appended, over draws 1 to Count, so both tables cover the
    // whole draw table.
    data.GapMatrix = BuildGapMatrix(data.DrawTable, 1, data.DrawTable.Count());
    data.PositionTable = BuildOutputPositionTable(data.DrawTable, data.DrawTable.Count());
    return data;
}

NumberListSet ListsOfItem(std::vector<int16_t> rows, int slotCount = 70, int item = kItem) {
    std::vector<std::vector<int16_t>> lists(static_cast<size_t>(slotCount));
    // Only slot item - 1 holds rows and every other slot stays empty: 7 lives in slot 6, while the
    // multiplier tests pass six slots and use slot 5 or slot 1.
    lists[static_cast<size_t>(item - 1)] = std::move(rows);
    NumberListSet set(std::move(lists));
    return set;
}

// Fixed figures shared by every test; only the interval and the mode vary. The fill test finds
// Ecart, EcartMax, Suite and SuiteMax (1, 4, 0, 2) again in the view, and NbS and Ecart in the gap
// study input.
HistoryStudyRequest Request(int inf, int sup, Mode mode = Mode::Numeros) {
    HistoryStudyRequest r;
    r.ItemCode = kItem;
    r.NbS = 3;
    r.Ecart = 1;
    r.EcartMax = 4;
    r.EcartMaxTirage = 6;
    r.Suite = 0;
    r.SuiteMax = 2;
    r.Mode = mode;
    r.IntervalFirst = inf;
    r.IntervalLast = sup;
    r.Options.Numero = kAnnouncer;
    return r;
}

// Reads the shown texts of the given columns of a row, in the order they are given.
std::vector<QString> Cells(const HistoryRow& row, std::initializer_list<int> columns) {
    std::vector<QString> texts;
    for (int c : columns) texts.push_back(HistoryCellText(row, c));
    return texts;
}

// ---- Titles and headings ----

TEST(HistoryTitle, ByTheDrawsOfTheInterval) {
    DrawTable t;
    const std::pair<int32_t, int> draws[] = {{19990105, 1}, {19990112, 1}, {20030831, 1}, {20030901, 1},
                                             {20030901, 2}, {20030902, 1}, {20030902, 2}, {20030903, 0},
                                             {20030903, 1}};
    // Draws are numbered from 1 in the order appended: the 1999 pair are 1 and 2, 31 August is 3,
    // and 1 September holds 4 and 5.
    for (const auto& [date, k] : draws) t.Append(drawtest::MakeDraw(date, k));
    // A day with two draws tags each end of a span with #k, a day with one draw shows its date
    // alone, and a span always ends with [inf,sup].
    const struct {
        int inf, sup;
        const char* title;
    } cases[] = {
        {9, 9, "Le premier tirage du 03/09/2003"},  // the latest draw of the table
        {4, 4, "Le premier tirage du 01/09/2003"},  // the second draw of the day follows
        {3, 3, "Le tirage du 31/08/2003"},
        {6, 6, "Le premier tirage du 02/09/2003"},
        {5, 5, "Le second tirage du 01/09/2003"},
        {8, 8, "Le tirage du 03/09/2003"},          // neither first nor second: a plain title
        {4, 5, "Les 2 tirages du 01/09/2003"},
        {5, 6, "Du #2 01/09/2003 au #1 02/09/2003  [5,6]"},
        {4, 9, "Du #1 01/09/2003 au #1 03/09/2003  [4,9]"},
        {3, 4, "Du 31/08/2003 au #1 01/09/2003  [3,4]"},
        {1, 3, "Du 05/01/1999 au 31/08/2003  [1,3]"},
        {1, 2, "Du 05/01/1999 au 12/01/1999  [1,2]"},
    };
    // The bounds are draw numbers in the table, so 4..5 stays within one day while 5..6 crosses
    // into the next.
    for (const auto& c : cases) EXPECT_EQ(HistoryStudyTitle(t, c.inf, c.sup), QString::fromUtf8(c.title)) << c.inf << ".." << c.sup;
    EXPECT_EQ(HistoryExampleTitle(42),
              QString::fromUtf8("Exemple sur tout l'intervalle des tirages pour le numéro aléatoire suivant: 42"));
}

TEST(HistoryHeading, ByModeAndOptions) {
    struct Case {
        Mode mode;
        int item;
        // A plain function pointer is enough because none of the lambdas below capture anything,
        // so each converts to it.
        void (*options)(HistoryStudyRequest&);
        const char* label;
        const char* headerS;
    };
    // Only the coupled-gap mode turns the S header into E; the N header is the same in every case.
    const Case cases[] = {
        {Mode::Numeros, 42, [](HistoryStudyRequest&) {}, "Numéro:  42", "S"},
        {Mode::Numeros, 42, [](HistoryStudyRequest& r) { r.Options.InverseNumeros = true; }, "Numéro:  42  [Inverse: Non Sorti]", "S"},
        {Mode::Multiplicateurs, 10, [](HistoryStudyRequest&) {}, "Multiplicateur:  10", "S"},
        {Mode::Multiplicateurs, 10, [](HistoryStudyRequest& r) { r.Options.InverseMultis = true; },
         "Multiplicateur:  10  [Inverse: Non Sorti]", "S"},
        {Mode::Annonces, 42, [](HistoryStudyRequest& r) { r.Options.Annonciateur = true; },
         "Numéro:  42  [Annoncé par le 50]", "S"},
        {Mode::Annonces, 42, [](HistoryStudyRequest&) {}, "Numéro:  42  [Annonciateur du 50]", "S"},
        {Mode::Affinites, 42, [](HistoryStudyRequest& r) { r.Options.InverseAffinites = true; },
         "Numéro:  42  [Affinité inverse, sorti sans le 50]", "S"},
        {Mode::Affinites, 42, [](HistoryStudyRequest&) {}, "Numéro:  42  [Affinité avec le 50]", "S"},
        {Mode::EcartsNums, 42, [](HistoryStudyRequest& r) { r.Options.Ecart = 3; },
         "Numéro:  42  [couplé avec l'écart 3]", "E"},
    };
    for (const Case& c : cases) {
        HistoryStudyRequest r = Request(1, 1, c.mode);
        c.options(r);
        const HistoryHeading h = BuildHistoryHeading(c.item, r);
        EXPECT_EQ(h.Heading, QString::fromUtf8(c.label));
        EXPECT_EQ(h.HeaderN, QStringLiteral("N"));
        EXPECT_EQ(h.HeaderS, QString::fromUtf8(c.headerS));
    }
}

// ---- Rows ----

TEST(HistoryRows, TextsOfOutputAndAbsentDraws) {
    // Rows 3, 6 and 7 are outputs; row 7 is the last of the interval, so its relative gap shows as
    // pending, 1/0.
    DrawData data = Table("...x..xx");
    // Draw 4 holds the numbers 1 to 20.
    DrawTable t;
    for (int r = 0; r < 8; ++r) {
        DrawRecord d = data.DrawTable.Row(r);
        if (r == 3) d = drawtest::MakeDraw(d.Date, d.TirageDuJour, {}, 10);
        t.Append(d);
    }
    data.DrawTable = t;
    HistoryStudy study;
    FillHistoryStudy(study, data, ListsOfItem(Outputs("...x..xx")), Request(1, 8));
    ASSERT_EQ(study.Rows.size(), 8u);
    // As traced in the expected rows: column 23 counts the absent draws before this one since the
    // last output, 24 counts them including this draw and drops to 0 on an output, 26 shows the
    // item on an output, and 27 counts outputs in a row (row 7 follows row 6, so 2).
    const std::initializer_list<int> columns = {23, 24, 25, 26, 27};
    const std::vector<std::vector<QString>> expected = {
        {"0", "1", "1", "0", "0"}, {"1", "2", "1", "0", "0"}, {"2", "3", "0", "0", "0"}, {"3", "0", "1", "7", "1"},
        {"0", "1", "2", "0", "0"}, {"1", "2", "0", "0", "0"}, {"2", "0", "0", "7", "1"}, {"0", "0", "1/0", "7", "2"},
    };
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(Cells(study.Rows[i], columns), expected[i]) << "row " << i;

    const HistoryRow& fourth = study.Rows[3];
    // Row 3 is the replaced draw: column 0 is its draw number 4, column 1 its date, 22 its
    // multiplier 10, and 28 the sum 1 + … + 20 = 210.
    EXPECT_EQ(Cells(fourth, {0, 1, 2, 21, 22, 28}),
              (std::vector<QString>{"4", "05/01/2010", "1", "20", "10", "210"}));
    EXPECT_EQ(HistoryCellText(study.Rows[0], 28), QStringLiteral("610"));  // 21 + ... + 40, its own sum
    // HistoMap1 holds one count per output row, keyed by the row's index from 0; HistoMap2 stays
    // empty in the numbers mode.
    EXPECT_EQ(study.HistoMap1, (GapMap{{3, 1}, {6, 1}, {7, 1}}));
    EXPECT_TRUE(study.HistoMap2.IsEmpty());
}

// Whether the last row's relative gap waits for the next draw.
TEST(HistoryRows, PendingRelativeGapByMode) {
    struct Case {
        const char* name;
        Mode mode;
        bool annonciateur;
        int coupled;
        const char* pattern;     // 7 drawn
        const char* announcers;  // 50 drawn
        bool pending;
    };
    // Numbers, multipliers and a coupled gap of 0 always leave the last row pending. In the
    // announcer mode it waits when 7 is out on the last draw with Annonciateur off, and when 50 is
    // out with it on. With a coupled gap of 2, only a gap of 1 on the last draw waits; gaps 0 and
    // 3 do not.
    const Case cases[] = {
        {"Numéros, out", Mode::Numeros, false, 0, "x..x", "", true},
        {"Numéros, absent", Mode::Numeros, false, 0, "x...", "", true},
        {"Multiplicateurs", Mode::Multiplicateurs, false, 0, "x...", "", true},
        {"announcer of the item, item absent", Mode::Annonces, false, 0, "x...", "...a", false},
        {"announcer of the item, item out", Mode::Annonces, false, 0, "x..x", "", true},
        {"announced by, announcer absent", Mode::Annonces, true, 0, "x..x", "", false},
        {"announced by, announcer out", Mode::Annonces, true, 0, "x...", "...a", true},
        {"coupled gap 0", Mode::EcartsNums, false, 0, "x...", "", true},
        {"coupled gap 2, gap 1 at the end", Mode::EcartsNums, false, 2, "..x.", "", true},
        {"coupled gap 2, gap 0 at the end", Mode::EcartsNums, false, 2, "...x", "", false},
        {"coupled gap 2, gap 3 at the end", Mode::EcartsNums, false, 2, "x...", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawData data = Table(c.pattern, c.announcers);
        HistoryStudyRequest r = Request(1, 4, c.mode);
        r.Options.Annonciateur = c.annonciateur;
        r.Options.Ecart = c.coupled;
        // The lists say 7 came out on rows 0 and 2; the draws say what the last row waits for.
        HistoryStudy byItem;
        FillHistoryStudy(byItem, data, ListsOfItem(Outputs("x.x.")), r);
        EXPECT_EQ(byItem.Rows.back().EnSuspens, c.pending);
        // RelatifEnSuspens mirrors the flag as 1 or 0, and cell 25 appends /0 to the pending value
        // 1.
        EXPECT_EQ(byItem.RelatifEnSuspens, c.pending ? 1 : 0);
        EXPECT_EQ(HistoryCellText(byItem.Rows.back(), 25), c.pending ? QStringLiteral("1/0") : QStringLiteral("1"));
        // Only the last row may wait, so every earlier row is checked to be settled.
        for (size_t i = 0; i + 1 < byItem.Rows.size(); ++i) EXPECT_FALSE(byItem.Rows[i].EnSuspens);
    }
}

// ---- Codes of mode Écarts/Nums ----

struct CoupledCase {
    const char* name;
    const char* pattern;  // 7 drawn; the study's outputs are the draws where its gap equals v
    int v;
    // Set for the listing of broken gaps, whose note replaces the ratio sentence.
    bool brises;
    GapMap codes;
    GapMap outputs;
    // Tail that the view's description adds after the heading.
    const char* note;
};

TEST(HistoryRows, CodesOfTheCoupledGap) {
    const CoupledCase cases[] = {
        {"the two opening outputs count after gap 0", "xx.", 0, false, {{0, 2}, {1, 2}}, {{0, 1}, {1, 1}},
         "\n(le numéro 7 est sorti 2 fois aprés l'écart 0; soit un ratio de 2/12 [16,67%])"},
        {"gap 0 broken then not", ".xx.", 0, false, {{1, 2}, {2, 1}}, {{1, 1}, {2, 1}},
         "\n(le numéro 7 est sorti 1 fois aprés l'écart 0; soit un ratio de 1/12 [08,33%])"},
        {"gap 2 broken, then gap 2 where 3 and 5 mark its start", "x..x....", 2, false,
         {{0, 3}, {2, 2}, {3, 5}, {5, 1}}, {{2, 1}, {5, 1}},
         "\n(le numéro 7 est sorti 1 fois aprés l'écart 2; soit un ratio de 1/12 [08,33%])"},
        {"gap 2 broken on the last but one draw keeps code 4 after it", "x..x.", 2, false, {{0, 3}, {2, 2}, {3, 4}},
         {{2, 1}}, "\n(le numéro 7 est sorti 1 fois aprés l'écart 2; soit un ratio de 1/12 [08,33%])"},
        {"the list of broken gaps", "x..x....", 2, true, {{0, 3}, {2, 2}, {3, 5}, {5, 1}}, {{2, 1}, {5, 1}},
         "\n(liste des écarts brisés)"},
        {"never out after the gap", "x.....", 2, false, {{0, 3}, {2, 1}}, {{2, 1}},
         "\n(le numéro 7 n'est jamais sorti aprés l'écart 2)"},
    };
    for (const CoupledCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawData data = Table(c.pattern);
        const int n = static_cast<int>(std::string(c.pattern).size());
        HistoryStudyRequest r = Request(1, n, Mode::EcartsNums);
        r.Options.Ecart = c.v;
        r.Options.EcartsBrises = c.brises;
        // Twelve becomes the ratio's denominator: 2/12 prints as 16,67%, and 1/12 as 08,33%, its
        // integer part padded to two digits.
        r.NbS = 12;
        HistoryStudy study;
        const HistoryStudyView view =
            FillHistoryStudy(study, data, BuildGapCoupleLists(data.GapMatrix, 1, n, c.v), r);
        EXPECT_EQ(study.HistoMap1, c.codes);
        EXPECT_EQ(study.HistoMap2, c.outputs);
        EXPECT_EQ(study.EnTeteS, QStringLiteral("E"));
        const QString heading = QString::fromUtf8("Numéro:  7  [couplé avec l'écart %1]").arg(c.v);
        EXPECT_EQ(view.Description, heading + QString::fromUtf8(c.note));
        // In this mode the gap study's note is the whole description, heading and note together.
        EXPECT_EQ(view.GapStudyNote, view.Description);
        // The first output row shows the item in column 26 and the coupled gap in column 27.
        const HistoryRow& out = study.Rows[static_cast<size_t>(c.outputs.FirstKey())];
        EXPECT_EQ(Cells(out, {26, 27}), (std::vector<QString>{"7", QString::number(c.v)}));
    }
}

// ---- The study as a whole ----

TEST(HistoryStudyFill, FinishCaptionsFiguresAndGapStudyInput) {
    // Draws 2 to 9 read .x..xx.., so three outputs (draws 3, 6 and 7) among eight draws, which
    // gives Sortis (3) and Tout (8).
    const DrawData data = Table("..x..xx...");
    HistoryStudy study;
    HistoryStudyRequest r = Request(2, 9);
    r.NbS = 3;
    const HistoryStudyView view = FillHistoryStudy(study, data, ListsOfItem(Outputs("..x..xx...")), r);
    EXPECT_EQ(view.Title, QStringLiteral("Du #2 04/01/2010 au #1 08/01/2010  [2,9]"));
    EXPECT_EQ(view.Heading, QString::fromUtf8("Numéro:  7"));
    EXPECT_TRUE(view.ShowHiddenAgain);
    EXPECT_EQ(view.SortisCaption, QStringLiteral("Sortis (3)"));
    EXPECT_EQ(view.ToutCaption, QStringLiteral("Tout (8)"));
    // Draws 2..9: the output at draw 6 is followed by the one at draw 7.
    EXPECT_EQ(view.BrisesCaption, QString::fromUtf8("Brisés (1)"));
    EXPECT_TRUE(view.BrisesEnabled);
    // These equal the values Request sets, 1, 4, 0 and 2, and they come back below as the study's
    // Etude figures.
    EXPECT_EQ(std::vector<QString>({view.CurrentGap, view.MaxGap, view.CurrentRun, view.MaxRun}),
              (std::vector<QString>{"1", "4", "0", "2"}));
    EXPECT_EQ(view.EcartHistoMax, 4);
    // The focus spans the interval and settles on its last output, draw 7.
    EXPECT_EQ(std::vector<int>({view.TFocusMin, view.TFocusMax, view.TFocusValue}), (std::vector<int>{2, 9, 7}));
    EXPECT_EQ(view.GapStudyTitle, QString::fromUtf8("Étude globale détaillée des sorties (Écart 0); intervalle [2,9]"));
    EXPECT_EQ(view.GapStudyNote, QString::fromUtf8("Numéro:  7"));
    EXPECT_EQ(view.GapStudy.NbS, 3);
    EXPECT_EQ(view.GapStudy.Ecart, 1);
    EXPECT_EQ(view.GapStudy.BrisesParEcart, (GapMap{{0, 1}, {1, 1}, {2, 1}}));

    EXPECT_EQ(study.EtudeTirageInf, 2);
    EXPECT_EQ(study.EtudeTirageSup, 9);
    EXPECT_EQ(std::vector<int>({study.EtudeEcart, study.EtudeEcartMax, study.EtudeSuite, study.EtudeSuiteMax}),
              (std::vector<int>{1, 4, 0, 2}));
    // Keys number the interval's draws from 1, and each value is the running gap counted from the
    // interval start, 0 on an output: draw 2 gives 1, draw 3 gives 0, and draws 8 and 9 give 1 and
    // 2.
    EXPECT_EQ(study.HistoEcart, (GapMap{{1, 1}, {2, 0}, {3, 1}, {4, 2}, {5, 0}, {6, 0}, {7, 1}, {8, 2}}));
    EXPECT_EQ(study.Rows.front().Tirage, 2);
    EXPECT_EQ(study.Rows.back().Tirage, 9);
}

TEST(HistoryStudyFill, BrokenListingCount) {
    // Opening without the item and never two outputs in a row: nothing is listed in "Brisés".
    HistoryStudy study;
    const HistoryStudyView alone = FillHistoryStudy(study, Table(".x.x."), ListsOfItem(Outputs(".x.x.")), Request(1, 5));
    EXPECT_EQ(alone.BrisesCaption, QString::fromUtf8("Brisés (0)"));
    EXPECT_FALSE(alone.BrisesEnabled);
    // An interval that opens with the item keeps its opening output listed.
    const HistoryStudyView opening = FillHistoryStudy(study, Table("x.x.."), ListsOfItem(Outputs("x.x..")), Request(1, 5));
    EXPECT_EQ(opening.BrisesCaption, QString::fromUtf8("Brisés (1)"));
    EXPECT_TRUE(opening.BrisesEnabled);
    // No output: the draw to highlight is the last of the interval.
    const HistoryStudyView none = FillHistoryStudy(study, Table("....."), ListsOfItem({}), Request(2, 4));
    EXPECT_EQ(none.TFocusValue, 4);
}

// Multiplier 10 is read from the sixth list (slot 5), yet the study records 10 and shows it in
// column 26; EtudeFlag is 1 for a multiplier study and 0 for a number.
TEST(HistoryStudyFill, MultiplierTenIsScannedInTheSixthListAndShownAsTen) {
    const DrawData data = Table("....");
    HistoryStudyRequest r = Request(1, 4, Mode::Multiplicateurs);
    r.ItemCode = 10;
    HistoryStudy study;
    const HistoryStudyView view = FillHistoryStudy(study, data, ListsOfItem(Outputs(".x.x"), 6, 6), r);
    EXPECT_EQ(view.Heading, QString::fromUtf8("Multiplicateur:  10"));
    // The outputs .x.x put the multiplier on rows 1 and 3.
    EXPECT_EQ(study.HistoMap1, (GapMap{{1, 1}, {3, 1}}));
    EXPECT_EQ(HistoryCellText(study.Rows[1], 26), QStringLiteral("10"));
    EXPECT_EQ(study.EtudeItem, 10);
    EXPECT_EQ(study.EtudeFlag, 1);
}

TEST(HistoryStudyFill, EveryStudyReplacesTheStateOfTheLastOne) {
    const DrawData data = Table("x.x.x.x.x.x.");
    HistoryStudy study;
    // State an earlier study could leave behind; the fill below must clear all of it except
    // HistoMap5.
    study.HistoMap3[4] = 1;
    study.HistoMap5[2] = 1;
    study.EcartsSpeciaux[3][5] = 1;
    study.EcartHisto = 5;
    study.EtudeNumeros = {1, 2};

    HistoryStudyRequest multiplier = Request(1, 12, Mode::Multiplicateurs);
    multiplier.ItemCode = 2;
    multiplier.EcartMaxTirage = 9;
    // ItemCode 2 with six slots reads slot 1.
    FillHistoryStudy(study, data, ListsOfItem(Outputs("x.x"), 6, 2), multiplier);
    EXPECT_EQ(std::vector<int>({study.EtudeItem, study.EtudeFlag, study.EtudeValeur}), (std::vector<int>{2, 1, 8}));
    EXPECT_TRUE(study.HistoMap3.IsEmpty());
    EXPECT_TRUE(study.EcartsSpeciaux[3].IsEmpty());
    // HistoMap5 is the one piece the fill leaves alone, so its entry survives.
    EXPECT_EQ(study.HistoMap5, (GapMap{{2, 1}}));
    EXPECT_EQ(study.EcartHisto, 0);
    EXPECT_TRUE(study.EtudeNumeros.empty());
    // One row per draw of the interval: 12 here, and 3 for draws 3 to 5 below.
    EXPECT_EQ(study.Rows.size(), 12u);

    // A shorter study of a number: the table shrinks, the item is a number again.
    const HistoryStudyView view = FillHistoryStudy(study, data, ListsOfItem(Outputs("x.x.x.x.x.x.")), Request(3, 5));
    EXPECT_EQ(std::vector<int>({study.EtudeItem, study.EtudeFlag, study.EtudeValeur}), (std::vector<int>{7, 0, 5}));
    EXPECT_EQ(study.Rows.size(), 3u);
    EXPECT_EQ(view.Title, QStringLiteral("Du #1 05/01/2010 au #1 06/01/2010  [3,5]"));
}

// A coupled study runs first so that a description and the E header are left behind.
TEST(HistoryStudyFill, StartUpExampleKeepsTheHeadingAndHeaders) {
    const DrawData data = Table("x..x");
    HistoryStudy study;
    HistoryStudyRequest coupled = Request(1, 4, Mode::EcartsNums);
    coupled.Options.Ecart = 1;
    FillHistoryStudy(study, data, BuildGapCoupleLists(data.GapMatrix, 1, 4, 1), coupled);
    const QString heading = study.Description;

    HistoryStudyRequest example = Request(1, 4);
    // A code of 100 + n asks for the example study of number n, here 42, read from slot 41.
    example.ItemCode = 100 + 42;
    const HistoryStudyView view = FillHistoryStudy(study, data, ListsOfItem(Outputs("x..x"), 70, 42), example);
    EXPECT_EQ(view.Title, QString::fromUtf8("Exemple sur tout l'intervalle des tirages pour le numéro aléatoire suivant: 42"));
    // The example empties the view's heading, description and note, but leaves the study's own
    // description and S header from the coupled study.
    EXPECT_FALSE(view.Heading);
    EXPECT_FALSE(view.Description);
    EXPECT_FALSE(view.GapStudyNote);
    EXPECT_FALSE(view.ShowHiddenAgain);
    EXPECT_EQ(view.GapStudyTitle,
              QString::fromUtf8("Étude globale détaillée des sorties du Nº aléatoire 42 (Écart 0); intervalle [1,4]"));
    EXPECT_EQ(study.EnTeteS, QStringLiteral("E"));
    EXPECT_EQ(study.Description, heading);
    EXPECT_TRUE(study.Exemple);
    // The item is 42 once the 100 is taken off, and flag 0 marks a number.
    EXPECT_EQ(std::vector<int>({study.EtudeItem, study.EtudeFlag}), (std::vector<int>{42, 0}));
    EXPECT_EQ(HistoryCellText(study.Rows[0], 26), QStringLiteral("42"));
}

}  // namespace
