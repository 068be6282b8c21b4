#include "app/Themes.h"

#include <gtest/gtest.h>

using namespace Themes;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Each set keeps the repeated elements of the table: [3], [5], [6] are [2]; [7], [8], [10] are [1].
TEST(Themes, EverySetRepeatsItsElements) {
    for (const ColorSet& s : ColorSets()) {
        EXPECT_EQ(s[3], s[2]);
        EXPECT_EQ(s[5], s[2]);
        EXPECT_EQ(s[6], s[2]);
        EXPECT_EQ(s[7], s[1]);
        EXPECT_EQ(s[8], s[1]);
        EXPECT_EQ(s[10], s[1]);
    }
}

TEST(Themes, IndexGivesFamilyContrastAndColours) {
    struct Case {
        int index;
        int family;
        Contrast contrast;
        bool windows;
        const char* name;
        uint32_t couleurTirage, labelFont, labelShadow;
        uint32_t firstOfSet;  // [0] of the set in force, 0 without a theme
    } cases[] = {
        {0, 5, Contrast::Modere, true, "Aucun thème actif", 0xDCDC00, 0x800000, 0xFFFBF0, 0},
        {1, 1, Contrast::Modere, false, "Océan Modéré", 0xFFFF00, 0x800000, 0xFFFBF0, 0xFFE99D},
        {2, 1, Contrast::Fort, false, "Océan Fort", 0xFFFF80, 0xFFE99D, 0x000000, 0xFFD648},
        {3, 2, Contrast::Modere, false, "Émeraude Modéré", 0xFFFF00, 0x800000, 0xFFFBF0, 0xDAF5A7},
        {4, 2, Contrast::Fort, false, "Émeraude Fort", 0xFFFF80, 0xDAF5A7, 0x000000, 0xBBFF4A},
        {5, 3, Contrast::Modere, false, "Sable Modéré", 0xFFFF00, 0x800000, 0xFFFBF0, 0xB8DCFA},
        {6, 3, Contrast::Fort, false, "Sable Fort", 0xFFFF80, 0xB8DCFA, 0x000000, 0x4AB7FF},
        {7, 4, Contrast::Modere, false, "Royal Modéré", 0xFFFF00, 0x800000, 0xFFFBF0, 0xF4D2EC},
        {8, 4, Contrast::Fort, false, "Royal Fort", 0xFFFF80, 0xF4D2EC, 0x000000, 0xFF4AD7},
        // Outside 0..8: the Océan sets, the contrast by parity.
        {9, 1, Contrast::Modere, false, "Océan Modéré", 0xFFFF00, 0x800000, 0xFFFBF0, 0xFFE99D},
        {12, 1, Contrast::Fort, false, "Océan Fort", 0xFFFF80, 0xFFE99D, 0x000000, 0xFFD648},
        {-1, 1, Contrast::Modere, false, "Océan Modéré", 0xFFFF00, 0x800000, 0xFFFBF0, 0xFFE99D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Theme t(c.index);
        EXPECT_EQ(t.Family(), c.family);
        EXPECT_EQ(t.IsWindows(), c.windows);
        if (!c.windows) {
            EXPECT_EQ(t.Contraste(), c.contrast);
            EXPECT_EQ(t.InForce()[0], c.firstOfSet);
        }
        EXPECT_EQ(ThemeName(c.index), U(c.name));
        EXPECT_EQ(t.CouleurTirage(), c.couleurTirage);
        EXPECT_EQ(t.LabelFont(), c.labelFont);
        EXPECT_EQ(t.LabelShadow(), c.labelShadow);
    }
    EXPECT_EQ(Theme(6).TickedNumbers(), 0x3D3F41u);
    EXPECT_EQ(Theme(0).TickedNumbers(), 0x7F4F2Fu);
}

TEST(Themes, CyclingWrapsBothWays) {
    std::vector<int> right{1};
    for (int i = 0; i < 5; ++i) right.push_back(CycleFamily(right.back(), Click::Droit));
    EXPECT_EQ(right, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    std::vector<int> left{1};
    for (int i = 0; i < 5; ++i) left.push_back(CycleFamily(left.back(), Click::Gauche));
    EXPECT_EQ(left, (std::vector<int>{1, 5, 4, 3, 2, 1}));
    EXPECT_EQ(CycleFamily(3, Click::Autre), 3);
}

TEST(Themes, KeyWrittenForEachChoice) {
    struct Case {
        int family;
        Contrast c;
        int key;
    } cases[] = {{1, Contrast::Modere, 1}, {1, Contrast::Fort, 2}, {3, Contrast::Modere, 5},
                 {4, Contrast::Fort, 8},   {5, Contrast::Modere, 0}, {5, Contrast::Fort, 0}};
    for (const Case& c : cases) EXPECT_EQ(ThemeKeyValue(c.family, c.c), c.key) << c.family;
}

TEST(Themes, ReconcilingTheKeyN) {
    const ColorSet user = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const ColorSet sable = ColorSets()[5];
    const QString userN = QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12");
    struct Case {
        const char* name;
        ColorSet current;
        std::optional<QString> n;
        ColorSet saved;
        bool writeN, applySaved;
    } cases[] = {
        {"N equal to the colours: nothing", user, userN, user, false, false},
        {"N missing: written", user, std::nullopt, user, true, false},
        {"N short: written", user, QStringLiteral("1;2;3"), user, true, false},
        {"N stale: written", user, QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;99"), user, true, false},
        {"N not numbers: written", user, QStringLiteral("a;b;c;d;e;f;g;h;i;j;k;l"), user, true, false},
        {"a theme left in force: N restored", sable, userN, user, false, true},
        {"a theme left, N missing: kept", sable, std::nullopt, sable, false, false},
        {"a theme left, N short: kept", sable, QStringLiteral("1;2;3;4;5;6;7;8;9;10;11"), sable, false, false},
        {"a theme left, N with thirteen values: kept", sable, userN + QStringLiteral(";13"), sable, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Reconciliation r = Reconcile(c.current, c.n);
        EXPECT_EQ(r.Saved, c.saved);
        EXPECT_EQ(r.WriteN, c.writeN);
        EXPECT_EQ(r.ApplySaved, c.applySaved);
    }
    EXPECT_EQ(FormatN(user), userN);
    EXPECT_EQ(ParseN(FormatN(sable)), sable);
}

TEST(Themes, ButtonHintsForTheFourSituations) {
    const QString tail = U("Clic Gauche/Droit pour faire défiler les 4 thèmes + Système (aucun thème)");
    struct Case {
        int shown, active;
        const char *theme, *modere, *fort;
    } cases[] = {
        {3, 6, "Thème actuel : Sable Fort|", "Changer pour un contraste modéré|Activer le thème Sable Modéré",
         "Thème au contraste fort|Thème actuel : Sable Fort"},
        {3, 5, "Thème actuel : Sable Modéré|", "Thème au contraste modéré|Thème actuel : Sable Modéré",
         "Changer pour un contraste fort|Activer le thème Sable Fort"},
        {2, 6, "Thème Émeraude Fort|", "Changer pour un contraste modéré|Activer le thème Émeraude Modéré",
         "Changer pour un contraste fort|Activer le thème Émeraude Fort"},
        {1, 0, "Thème Océan Modéré|", "Changer pour un contraste modéré|Activer le thème Océan Modéré",
         "Changer pour un contraste fort|Activer le thème Océan Fort"},
        {5, 0, "Aucun thème actif : Paramètres d'affichage actuels du système|",
         "Changer les paramètres d'affichage|Changer l'aspect de Keno Études avec un thème au contraste modéré",
         "Changer les paramètres d'affichage|Changer l'aspect de Keno Études avec un thème au contraste fort"},
        {5, 4, "Désactiver le thème actuel pour les réglages du système|",
         "Désactiver le thème actuel|Désactiver le thème actuel pour les paramètres d'affichage du système",
         "Changer les paramètres d'affichage|Changer l'aspect de Keno Études avec un thème au contraste fort"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        const ButtonHints h = HintsFor(c.shown, c.active);
        EXPECT_EQ(h.Theme, U(c.theme) + tail);
        EXPECT_EQ(h.Modere, U(c.modere));
        EXPECT_EQ(h.Fort, U(c.fort));
    }
}

TEST(Themes, QuestionsNameTheChoice) {
    const DialogMessage apply = ApplyQuestion(4, Contrast::Fort, 0, QStringLiteral("T"));
    EXPECT_EQ(apply.Instruction, U("Changez l'aspect du logiciel pour le thème Royal Fort..."));
    EXPECT_TRUE(apply.Content.startsWith(U("(Cliquez sur ANNULER si l'affichage actuel vous convient...)\nVous n'êtes")));
    EXPECT_TRUE(apply.Content.contains(U("Vous pouvez choisir d'appliquer le thème Royal Fort.\n")));
    EXPECT_TRUE(apply.Content.endsWith(U("automatiquement restaurés à la fermeture de l'application.")));
    const DialogMessage off = ApplyQuestion(5, Contrast::Modere, 3, QStringLiteral("T"));
    EXPECT_EQ(off.Instruction, U("Désactiver le thème actuel au profit des réglages du système..."));
    EXPECT_TRUE(off.Content.contains(U("Vous pouvez choisir de désactiver le thème Émeraude Modéré.\n")));
    const DialogMessage notice = ActiveThemeNotice(3, Contrast::Modere, QStringLiteral("T"));
    EXPECT_EQ(notice.Instruction, U("Le thème Sable Modéré est le thème présentement actif..."));
    EXPECT_TRUE(notice.Content.contains(U("Cliquez simplement sur le bouton \"Sable\" ci-dessous afin de faire")));
}

// The grid screens' ticked colour and the restyling of the other controls, by mode: no theme,
// moderate, strong, and an index outside 0..8 taking the mode of its parity.
TEST(Themes, GridColourAndControlStylesByMode) {
    constexpr uint32_t LightGreen = 0x95FF95;
    struct Case {
        int index;
        uint32_t coches;
        bool dark;
        int analysisStyle;
        uint32_t tabBorder, groupBoxFont;
        std::optional<uint32_t> border, label25, black, navy, maroon;
    } cases[] = {
        {0, LightGreen, false, 2, 0xFF5555, 0x800000, {}, {}, {}, {}, {}},
        {3, 0x800000, false, 2, 0xFF5555, 0x800000, 0x636C4F, 0x95D5FF, {}, {}, {}},
        {6, LightGreen, true, 1, 0xFFFF00, 0xB8DCFA, 0x3D3F41, {}, 0xFFFBF0, 0xB8DCFA, 0xABC9DE},
        {8, LightGreen, true, 1, 0xFFFF00, 0xF4D2EC, 0x363235, {}, 0xFFFBF0, 0xF4D2EC, 0xABC9DE},
        {9, 0x800000, false, 2, 0xFF5555, 0x800000, 0x887533, 0x95D5FF, {}, {}, {}},
        {10, LightGreen, true, 1, 0xFFFF00, 0xFFE99D, 0x483F1E, {}, 0xFFFBF0, 0xFFE99D, 0xABC9DE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Theme t(c.index);
        EXPECT_EQ(t.CouleurNumerosCoches(), c.coches);
        const ControlStyles s = t.Styles();
        EXPECT_EQ(s.StatusBarDark, c.dark);
        EXPECT_EQ(s.AnalysisStyle, c.analysisStyle);
        EXPECT_EQ(s.TabBorder, c.tabBorder);
        EXPECT_EQ(s.GroupBoxFont, c.groupBoxFont);
        EXPECT_EQ(s.TrackBarFont, c.groupBoxFont);
        EXPECT_EQ(s.Border, c.border);
        EXPECT_EQ(s.Accent, c.border);
        EXPECT_EQ(s.SortLabelFont, c.label25);
        EXPECT_EQ(s.BlackFontTo, c.black);
        EXPECT_EQ(s.NavyFontTo, c.navy);
        EXPECT_EQ(s.MaroonFontTo, c.maroon);
        EXPECT_EQ(s.LabelShadow.has_value(), c.dark);
    }
}
