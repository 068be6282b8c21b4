#include "app/Themes.h"
#include "draws/BoardModel.h"
#include "draws/Contrast.h"
#include "numbers/SelectionColors.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

// The board as the session sets it for a theme, in one of its modes: draw 1..20 shown, numbers
// 15..25 pressed (drawn and not), 18..19 common with the previous draw.
BoardState Board(const Theme& theme, BoardMode mode, bool communs) {
    BoardState b;
    b.CouleurTirage = theme.CouleurTirage();
    b.CouleurCochesTheme = theme.TickedNumbers();
    b.CouleurCochesSaisie = theme.CouleurNumerosCoches();
    b.AffichageInitial = false;
    for (int j = 0; j < 20; ++j) b.NumerosAffiches[j] = j + 1;
    for (int n = 15; n <= 25; ++n) b.Enfonces.Set(n);
    b.CommunsEnfonce = communs;
    if (communs)
        for (int n = 18; n <= 19; ++n) b.Communs.Set(n);
    switch (mode) {
        case BoardMode::Normal: break;
        case BoardMode::ChoixLibre: b.ChoixLibreOuvert = true; break;
        case BoardMode::Gains:
            b.ModeGains = true;
            b.CouleurNumerosCoches = b.CouleurCochesSaisie;
            break;
        case BoardMode::SaisieGrilles:
            b.ModeNormal = false;
            b.CouleurNumerosCoches = b.CouleurCochesSaisie;
            break;
    }
    return b;
}

QString Hex(uint32_t bgr) { return QString::number(bgr, 16).rightJustified(6, u'0'); }

void ExpectReadable(uint32_t font, uint32_t ground, const QString& what) {
    EXPECT_GE(ContrastRatio(font, ground), ReadableContrast)
        << what.toStdString() << ": " << Hex(font).toStdString() << " on " << Hex(ground).toStdString();
}

}  // namespace

TEST(Contrast, RatioRunsFromOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(ContrastRatio(0x123456, 0x123456), 1.0);
    EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(0x808080, 0xFFFFFF), 3.95, 0.01);
    EXPECT_EQ(ReadableFont(0x95FF95, 0x5A2A1C), 0x95FF95u);  // readable: kept
    // Navy on navy grows lighter, cyan on light grey darker; each keeps its hue.
    const uint32_t lighter = ReadableFont(0x800000, 0x5A2A1C);
    EXPECT_GE(ContrastRatio(lighter, 0x5A2A1C), ReadableContrast);
    EXPECT_GT(lighter >> 16, (lighter >> 8) & 0xFF);
    const uint32_t darker = ReadableFont(0xFFFF00, 0xF0F0F0);
    EXPECT_GE(ContrastRatio(darker, 0xF0F0F0), ReadableContrast);
    EXPECT_EQ(darker & 0xFF, 0u);
    EXPECT_EQ(darker >> 16, (darker >> 8) & 0xFF);
}

// Over several grounds (the two ends of a gradient): a colour that reads on all is kept; one that
// does not takes the nearest shade of its hue that reads on all; a colour without a meaning of
// its own becomes black or white, whichever reads better on the worst of them.
TEST(Contrast, ReadableOnEveryGround) {
    const struct {
        const char* what;
        uint32_t font;
        std::vector<uint32_t> grounds;
    } cases[] = {
        {"navy on a light gradient", 0x800000, {0xABC9DE, 0xE8F0F7}},
        {"near white on the filter dialog's gradient", 0xFFFBF0, {0xABC9DE, 0xE8F0F7}},
        {"near white on the interval dialog's gradient", 0xFFFBF0, {0xFFDB97, 0xFFF9EC}},
        {"light orange on a moderate window", 0x95D5FF, {0xC4A94F}},
        {"white on a pressed moderate button", 0xFFFFFF, {0xA38C42, 0xEBCB5F}},
        {"light blue on a dark gradient", 0xFFD648, {0x483F1E, 0x6C5E28}},
    };
    for (const auto& c : cases) {
        const uint32_t readable = ReadableFontOn(c.font, c.grounds);
        const uint32_t plain = PlainFontOn(c.grounds);
        bool keeps = true;
        for (uint32_t g : c.grounds) {
            ExpectReadable(readable, g, QString::fromUtf8(c.what));
            ExpectReadable(plain, g, QString::fromUtf8(c.what) + QStringLiteral(" (plain)"));
            keeps &= ContrastRatio(c.font, g) >= ReadableContrast;
        }
        EXPECT_EQ(readable == c.font, keeps) << c.what;
        // Kept once readable: the same text is never moved again.
        EXPECT_EQ(ReadableFontOn(readable, c.grounds), readable) << c.what;
        if (c.grounds.size() == 1) {
            EXPECT_EQ(readable, ReadableFont(c.font, c.grounds.front())) << c.what;
        }
    }
    EXPECT_EQ(PlainFontOn({0xABC9DE, 0xE8F0F7}), 0x000000u);
    EXPECT_EQ(PlainFontOn({0x483F1E, 0x6C5E28}), 0xFFFFFFu);
    EXPECT_EQ(ReadableFontOn(0x123456, {}), 0x123456u);  // no ground known: left as it is
}

// Every theme, every mode of the board: the number buttons, the drawn boxes, the grid numbers of
// the gains and the legend of the number selection keep their text readable.
TEST(Contrast, EveryThemeKeepsTextReadable) {
    const BoardMode modes[] = {BoardMode::Normal, BoardMode::ChoixLibre, BoardMode::Gains, BoardMode::SaisieGrilles};
    for (int index = 0; index <= Themes::ThemeCount; ++index) {
        const Theme theme(index);
        const QString name = Themes::ThemeName(index);
        for (BoardMode mode : modes)
            for (bool communs : {false, true}) {
                const BoardState b = Board(theme, mode, communs);
                for (int n = 1; n <= 70; ++n) {
                    const QString what = QStringLiteral("%1, mode %2, numéro %3").arg(name).arg(int(mode)).arg(n);
                    const ButtonLook look = NumberButtonLook(b, n);
                    if (look.Enabled || b.Enfonces.Has(n)) {
                        ExpectReadable(look.Font, look.Color, what);
                        ExpectReadable(look.Font, look.ColorTo, what);
                    }
                    if (n <= 20) {
                        const ButtonLook box = DrawBoxLook(b, n);
                        ExpectReadable(box.Font, box.Color, what + QStringLiteral(" (case tirée)"));
                        ExpectReadable(box.Font, box.ColorTo, what + QStringLiteral(" (case tirée)"));
                    }
                }
            }
        // The gains consultation's grid numbers: drawn ones in the ticked colour, the others white.
        ExpectReadable(NumberLabelFont(theme.CouleurNumerosCoches()), BoardColors::NumberLabelGround,
                       name + QStringLiteral(" (numéro de grille sorti)"));
        ExpectReadable(BoardColors::White, BoardColors::NumberLabelGround, name);
    }
    // The number selection draws on its own grounds whatever the theme.
    ExpectReadable(SelectionColors::Absolu, SelectionColors::Ground, QStringLiteral("Absolu"));
    ExpectReadable(SelectionColors::Secondaire, SelectionColors::Ground, QStringLiteral("Secondaire"));
    ExpectReadable(SelectionColors::Text, SelectionColors::Ground, QStringLiteral("numéros"));
    ExpectReadable(SelectionColors::DisabledText, SelectionColors::DisabledGround, QStringLiteral("numéros inactifs"));
}
