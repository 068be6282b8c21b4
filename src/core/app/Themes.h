#pragma once

#include "app/DialogMessage.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// The colour themes: four families in a moderate and a strong contrast, and "Système" (no theme, the system's colours).
// Colours are 0xBBGGRR values. The program applies them to its own palette only.
namespace Themes {

using ColorSet = std::array<uint32_t, 12>;  // one colour per element, in the order of ColorElements

inline constexpr int ThemeCount = 8;   // theme indexes 1..8; 0 is "Système"
inline constexpr int FamilyWindows = 5;
inline constexpr int FamilyCount = 5;  // 1 Océan, 2 Émeraude, 3 Sable, 4 Royal, 5 Système (no theme)

enum class Contrast { Modere, Fort };

inline constexpr uint32_t Navy = 0x800000;  // the font of labels that a strong theme recolours

// The eight theme sets, theme index 1..8 at [index - 1].
const std::array<ColorSet, ThemeCount>& ColorSets();

// "Océan", "Émeraude", "Sable", "Royal", "Système" for families 1..5.
QString FamilyName(int family);
// "Modéré" or "Fort".
QString ContrastName(Contrast c);
// "Aucun thème actif" for 0, else family and contrast ("Sable Fort").
QString ThemeName(int index);

// Family and contrast of a stored index: 0 is "Système" (moderate look); an index outside 0..8
// takes the Océan sets, its contrast following its parity.
struct IndexInfo {
    int Family = FamilyWindows;
    Contrast Contraste = Contrast::Modere;
    bool Windows = true;
};
IndexInfo InfoOf(int index);

// The family shown after a click on the theme button: +1 for the right button, -1 for the left,
// wrapping 1..5; any other button leaves it.
enum class Click { Gauche, Droit, Autre };
int CycleFamily(int family, Click click);

// The value of the theme key for a choice: 0 for "Système", 2F - 1 moderate, 2F strong.
int ThemeKeyValue(int family, Contrast c);

// "N": exactly twelve ";"-separated integers, else nothing.
std::optional<ColorSet> ParseN(const QString& text);
QString FormatN(const ColorSet& colors);

// What the start-up does with the colours found and the key "N".
struct Reconciliation {
    ColorSet Saved{};        // the colours given back at close
    bool WriteN = false;     // "N" := the current colours
    bool ApplySaved = false; // the saved colours replace the current ones at once
};
// The current colours equal to a theme set mean a run ended with its theme in force: "N" holds
// the user's colours and replaces them, but only when it has exactly twelve values. Otherwise a
// key "N" that differs from the current colours (missing, short or stale) is written anew.
Reconciliation Reconcile(const ColorSet& current, const std::optional<QString>& n);

// The hints of the three theme buttons for the family shown and the active index.
struct ButtonHints {
    QString Theme;
    QString Modere;  // the moderate theme button
    QString Fort;    // the strong theme button
};
ButtonHints HintsFor(int familyShown, int activeIndex);

// The question before applying the choice (family shown, contrast clicked), and the notice when
// the active theme's own button is clicked.
DialogMessage ApplyQuestion(int familyShown, Contrast c, int activeIndex, const QString& title);
DialogMessage ActiveThemeNotice(int family, Contrast c, const QString& title);

// How the theme restyles the window's other controls. A font change of the strong contrast only
// replaces a black, navy or maroon font; nothing marks a colour the mode leaves alone.
struct ControlStyles {
    bool StatusBarDark = false;      // the status panels' dark look
    int AnalysisStyle = 2;           // the report style checked and applied
    uint32_t TabBorder = 0xFF5555;   // the notebook's tabs and sheet
    uint32_t GroupBoxFont = 0x800000;
    uint32_t TrackBarFont = 0x800000;
    std::optional<uint32_t> Border;      // group boxes and radio groups
    std::optional<uint32_t> Accent;      // radio groups, check boxes and radio buttons
    std::optional<uint32_t> SortLabelFont;
    std::optional<uint32_t> BlackFontTo;   // labels, check boxes, radio buttons and groups
    std::optional<uint32_t> NavyFontTo;    // labels
    std::optional<uint32_t> MaroonFontTo;  // shadowed labels
    std::optional<uint32_t> LabelShadow;   // shadowed labels
};

}  // namespace Themes

// The theme of this run, fixed at start-up from the theme key: the colours that the board and
// the other tabs read.
class Theme {
public:
    Theme() : Theme(0) {}
    explicit Theme(int index);

    int ThemeIndex() const { return m_index; }
    bool IsWindows() const { return m_info.Windows; }
    int Family() const { return m_info.Family; }
    Themes::Contrast Contraste() const { return m_info.Contraste; }
    // The moderate (M) and strong (F) sets of the active family; the one in force follows the contrast.
    const Themes::ColorSet& Moderate() const { return m_moderate; }
    const Themes::ColorSet& Strong() const { return m_strong; }
    const Themes::ColorSet& InForce() const { return IsStrong() ? m_strong : m_moderate; }
    bool IsStrong() const { return !m_info.Windows && m_info.Contraste == Themes::Contrast::Fort; }

    // The colour of drawn numbers on the board.
    uint32_t CouleurTirage() const;
    // Label font and shadow colours.
    uint32_t LabelFont() const;
    uint32_t LabelShadow() const;
    // The font colour of the numbers ticked in the grid display.
    uint32_t TickedNumbers() const;
    // The colour the grid screens give the ticked numbers: light green with no theme or a strong
    // one (an even index), the label colour of a moderate theme.
    uint32_t CouleurNumerosCoches() const;
    // The restyling of the other controls for this theme's mode.
    Themes::ControlStyles Styles() const;

private:
    int m_index = 0;
    Themes::IndexInfo m_info;
    Themes::ColorSet m_moderate{};
    Themes::ColorSet m_strong{};
};
