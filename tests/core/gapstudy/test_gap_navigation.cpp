#include "gapstudy/GapNavigation.h"
#include "gapstudy/GapTable.h"

#include "GapStudyTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The history study of a pattern of outputs over draws 1..size, with its gap table.
struct Studied {
    gaptest::Study s;
    HistoryStudy study;
    DrawTable draws;
    GapTable table;
    explicit Studied(const std::vector<bool>& occurs, int ecartMax = -1, int valeur = 0)
        : s(gaptest::StudyOf(occurs)), draws(gaptest::DatedTable(static_cast<int>(occurs.size()))) {
        static_cast<GapHistoryMaps&>(study) = s.Scan;
        study.EtudeTirageInf = s.Inf;
        study.EtudeTirageSup = s.Sup;
        study.EtudeEcart = s.Input.Ecart;
        table = BuildGapTable(s.Input, s.Source(), draws, RatioMode::S);
        study.EtudeEcartMax = ecartMax >= 0 ? ecartMax : table.Specials.M();
        study.EtudeValeur = valeur;
    }
    const GapTableRow& Row(int g) const { return table.Rows[static_cast<size_t>(g)]; }
};

using Kind = GapNavAction::Kind;

}  // namespace

TEST(GapNavigation, HeaderHints) {
    struct Case {
        int column;
        const char* hint;
    };
    const Case cases[] = {
        {0, "Écarts de l'item étudié"},
        {1, "Total des écarts"},
        {19, "Descriptif des écarts spéciaux"},
        {8, "Ratio d'apparition de l'écart brisé P/R à l'écart"},
        {10, "Écart relatif actuel de l'écart brisé"},
        {13, "Écart absolu actuel de l'écart brisé"},
        {11, "Écart relatif maximum séparant les écarts brisés"},
        {14, "Écart absolu maximum séparant les écarts brisés"},
        {12, "Écart relatif moyen séparant les écarts brisés"},
        {15, "Écart absolu moyen séparant les écarts brisés"},
        {16, "Suite relative actuelle"},
        {18, "Suite relative parfaite maximum"},
    };
    for (const Case& c : cases) EXPECT_EQ(GapHeaderHint(c.column), U(c.hint)) << c.column;
    EXPECT_TRUE(GapHeaderHint(20).isEmpty());
}

TEST(GapNavigation, CellHints) {
    // {0:1, 2:2}, E = 1: gap 1 never broke; draws from Friday 1 January 2010, two a day.
    const Studied t(gaptest::Occurs("x..x..x."));
    using C = GapCellHint::Cursor;
    const GapTableRow& g1 = t.Row(1);
    const GapTableRow& g2 = t.Row(2);
    ASSERT_EQ(g2.Cells[GapColumn::DateB], U("03/01/2010"));
    struct Case {
        int column;
        const GapTableRow* row;
        const char* hint;
        C cursor;
    };
    const Case cases[] = {
        {1, &g2, "Double-clic= Historique de l'écart 2", C::Link},
        {19, &g2, "Double-clic= Historique de l'écart 2", C::Link},
        {4, &g1, "Double-clic= Focus sur le plus récent écart 1", C::Link},
        {5, &g1, "Double-clic= Focus sur le dernier écart max des écarts 1", C::Link},
        {7, &g2, "Double-clic= Historique de l'écart 2 lorsque brisé", C::Link},
        {9, &g2, "Dimanche, Double-clic= Focus sur le plus récent écart 2 brisé", C::Link},
        {13, &g2, "Double-clic= Focus sur le plus récent écart 2 brisé", C::Link},
        {10, &g2, "Double-clic= Focus sur l'écart relatif actuel de l'écart 2 brisé", C::Link},
        {11, &g2, "Double-clic= Focus sur le dernier écart relatif max des écarts 2 brisés", C::Link},
        {14, &g2, "Double-clic= Focus sur le dernier écart max des écarts 2 brisés", C::Link},
        {16, &g2, "Double-clic= Focus sur la suite relative actuelle des écarts 2 brisés", C::Link},
        {17, &g2, "Double-clic= Focus sur la dernière SR max des écarts 2 brisés", C::Link},
        {18, &g2, "Double-clic= Focus sur la dernière SP max des écarts 2 brisés", C::Link},
        // A gap that never broke: no hint on its break cells, and the cursor stays.
        {9, &g1, "", C::Unchanged},
        {7, &g1, "", C::Unchanged},
        {11, &g1, "", C::Unchanged},
        {2, &g2, "", C::Default},
        {6, &g2, "", C::Default},
        {12, &g2, "", C::Default},
    };
    for (const Case& c : cases) {
        const GapCellHint h = GapRowHint(c.column, *c.row, 2, 3);
        EXPECT_EQ(h.Hint, U(c.hint)) << c.column;
        EXPECT_EQ(h.Curseur, c.cursor) << c.column;
    }
    const QString date = g1.Cells[GapColumn::DateE];
    const QStringList days{U("Lundi"), U("Mardi"), U("Mercredi"), U("Jeudi"), U("Vendredi"), U("Samedi"), U("Dimanche")};
    EXPECT_EQ(GapRowHint(3, g1, 2, 3).Hint,
              days[QDate::fromString(date, U("dd/MM/yyyy")).dayOfWeek() - 1] + U(", Double-clic= Focus sur le plus récent écart 1"));

    // "Ecarts": the row's place, and the words of a special gap.
    EXPECT_EQ(GapRowHint(0, g2, 5, 20).Hint,
              U("Pos: 5 [25,00%] ; Ecart le plus favorable, médian, maximum brisé|Pos: 5 [25,00%] ; Double-clic= Zoom dans le "
                "listing complet"));
    GapTableRow plain = g2;
    plain.Cells[GapColumn::Descriptif].clear();
    EXPECT_EQ(GapRowHint(0, plain, 1, 3).Hint, U("Pos: 1 [33,33%]|Pos: 1 [33,33%] ; Double-clic= Zoom dans le listing complet"));
    EXPECT_EQ(GapRowHint(0, plain, 1, 3).Curseur, C::Link);
}

TEST(GapNavigation, DoubleClickActions) {
    // {0:1, 2:2}, E = 1.
    const Studied t(gaptest::Occurs("x..x..x."));
    const GapTableRow& g1 = t.Row(1);
    const GapTableRow& g2 = t.Row(2);
    struct Case {
        int column;
        const GapTableRow* row;
        GapNavAction action;
    };
    const GapNavAction reaches2{Kind::Atteintes, 2, std::nullopt, true, false};
    const GapNavAction breaks2{Kind::Brises, 2, std::nullopt, false, false};
    const Case cases[] = {
        {0, &g2, {Kind::Zoom, 2, std::nullopt, false, false}},
        {1, &g2, reaches2},
        {19, &g2, reaches2},
        {3, &g2, reaches2},
        {4, &g2, reaches2},
        {16, &g2, reaches2},
        {10, &g2, reaches2},
        {7, &g2, breaks2},
        {9, &g2, breaks2},
        {13, &g2, breaks2},
        {2, &g2, {}},
        {6, &g2, {}},
        {8, &g2, {}},
        {12, &g2, {}},
        {15, &g2, {}},
        // A gap that never broke: its break cells do nothing.
        {7, &g1, {}},
        {9, &g1, {}},
        {14, &g1, {}},
        {17, &g1, {}},
        {18, &g1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveGapDoubleClick(c.column, *c.row, t.study), c.action) << c.column;
}

// "E>" of gap 0: the last draw of the study when the current gap is the maximum, else the draw
// of the Numéros tab's maximum gap.
TEST(GapNavigation, MaxOfGapZero) {
    struct Case {
        int ecartMax;
        int focus;
    };
    for (const Case& c : {Case{1, 8}, Case{4, 33}}) {
        const Studied t(gaptest::Occurs("x..x..x."), c.ecartMax, 33);
        ASSERT_EQ(t.study.EtudeEcart, 1);
        const GapNavAction a = ResolveGapDoubleClick(GapColumn::EMax, t.Row(0), t.study);
        EXPECT_EQ(a, (GapNavAction{Kind::Atteintes, 0, c.focus, true, false}));
    }
}

// "E>" of a gap g > 0 against the reaches of g counted on the draws: the draw that ended the
// longest stretch between two reaches (the latest such), or the last reach when the stretch in
// progress is longer.
TEST(GapNavigation, MaxStretchAgainstTheDraws) {
    std::mt19937 rng(26);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 1 + static_cast<int>(rng() % 90);
        std::vector<bool> occurs(static_cast<size_t>(n));
        for (size_t i = 0; i < occurs.size(); ++i) occurs[i] = rng() % 4 == 0;
        const Studied t(occurs);
        for (int g = 1; g < static_cast<int>(t.table.Rows.size()); ++g) {
            // Reaches of g: absent draws whose running absence is exactly g.
            std::vector<int> reaches;
            int absence = 0;
            for (int d = 1; d <= n; ++d) {
                absence = occurs[static_cast<size_t>(d - 1)] ? 0 : absence + 1;
                if (absence == g) reaches.push_back(d);
            }
            ASSERT_FALSE(reaches.empty());
            int longest = -1, ending = 0, previous = 0;
            for (int d : reaches) {
                if (d - previous - 1 >= longest) {
                    longest = d - previous - 1;
                    ending = d;
                }
                previous = d;
            }
            const int expected = longest < n - reaches.back() ? reaches.back() : ending;
            const GapNavAction a = ResolveGapDoubleClick(GapColumn::EMax, t.Row(g), t.study);
            ASSERT_EQ(a.Focus, expected) << "trial " << trial << " gap " << g;
            ASSERT_TRUE(a.MettreEnVue);
        }
    }
}

// "R>" focuses the draw of the relative gap it shows; "SR" and "SP" only when the study holds a
// run of the gap; "A>" the draw of its absolute maximum.
TEST(GapNavigation, RelativeAbsoluteAndRunsOfABrokenGap) {
    const Studied t(gaptest::Occurs(".x.x...x.x.x..x.x.x...x.x"));
    for (int g = 0; g < static_cast<int>(t.table.Rows.size()); ++g) {
        const GapTableRow& row = t.Row(g);
        if (row.TB == 0) continue;
        const GapNavAction r = ResolveGapDoubleClick(GapColumn::RMax, row, t.study);
        EXPECT_EQ(r.Genre, Kind::Atteintes);
        EXPECT_EQ(r.Ecart, g);
        if (row.Cells[GapColumn::Ra] == row.Cells[GapColumn::RMax]) {
            EXPECT_EQ(r.Focus, std::nullopt);
        } else {
            const GapMap* relatifs = t.study.EcartsRelatifsBris.Find(g);
            ASSERT_TRUE(relatifs);
            EXPECT_EQ(r.Focus, t.study.EcartsRelatifsBrisTirage.Find(g)->ValueOr(relatifs->LastKey(), -1) + 1);
        }
        const GapNavAction a = ResolveGapDoubleClick(GapColumn::AMax, row, t.study);
        EXPECT_EQ(a.Genre, Kind::Brises);
        ASSERT_TRUE(a.Focus);
        EXPECT_TRUE(*a.Focus >= 0 && *a.Focus <= t.study.EtudeTirageSup);
        for (int column : {GapColumn::SR, GapColumn::SP}) {
            const GapMap& runs = column == GapColumn::SR ? t.study.SuiteRelativeMaxTirage : t.study.SuiteParfaiteMaxTirage;
            const GapNavAction s = ResolveGapDoubleClick(column, row, t.study);
            EXPECT_EQ(s.Genre, Kind::Atteintes);
            EXPECT_EQ(s.MettreEnVue, runs.Contains(g));
            EXPECT_EQ(s.CocherSP, column == GapColumn::SP && runs.Contains(g));
            if (runs.Contains(g)) {
                EXPECT_EQ(s.Focus, runs.ValueOr(g, 0));
            }
        }
    }
}

// The relative gap of the current gap pending on the last draw: "Ra" shows one less than "R>",
// which is the gap in progress; a double-click on "R>" shows its latest reach.
TEST(GapNavigation, PendingRelativeGapFocusesTheLatestReach) {
    Studied t(gaptest::Occurs("x..x..x.."));
    GapTableRow row = t.Row(2);
    row.Cells[GapColumn::Ra] = U("2");
    row.Cells[GapColumn::RMax] = U("3");
    t.study.EcartRelatifCourant[2] = 3;
    EXPECT_EQ(ResolveGapDoubleClick(GapColumn::RMax, row, t.study), (GapNavAction{Kind::Atteintes, 2, std::nullopt, true, false}));
}
