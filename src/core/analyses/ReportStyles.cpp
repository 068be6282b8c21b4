/*
 * Holds the two fixed style sets of the report and converts point sizes for the screen and for
 * HTML. Each set is a table of twelve text styles, giving for each the font written in the HTML
 * file, the free font shown on screen, the size, the colour and the font flags, plus a background
 * colour and a hover colour for links. ReportStyles builds each set once, on its first call, and
 * hands out a reference to it, which stays valid for the rest of the run.
 */
#include "analyses/ReportStyles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Red = 0xFF0000, Yellow = 0xFFFF00, Lime = 0x00FF00,
                   Aqua = 0x00FFFF, Fuchsia = 0xFF00FF, Navy = 0x000080, Maroon = 0x800000, Green = 0x008000,
                   Blue = 0x0000FF;
// The window text of the second style is black whatever the desktop's colours, so that it stays
// readable on its white ground.
constexpr uint32_t WindowText = Black;

constexpr const char* Courier = "Courier New";
constexpr const char* Mono = "Liberation Mono";
constexpr const char* Arial = "Arial";
constexpr const char* Sans = "Liberation Sans";
constexpr const char* Times = "Times New Roman";
constexpr const char* Serif = "Liberation Serif";
constexpr const char* Terminal = "Terminal";
constexpr const char* BoxMono = "DejaVu Sans Mono";  // carries the box-drawing characters

// Each entry gives face, screen family, points and colour, then bold, italic, underline and strike
// in that order; flags left out stay false, so {Times, Serif, 12, Lime, false, true, true} is
// italic and underlined.
ReportStyleSet Set1() {
    ReportStyleSet s;
    s.Styles = {{
        {Courier, Mono, 12, White},
        {"Bimini", Sans, 20, Red, true},
        {Arial, Sans, 12, Yellow, true, true},
        {Times, Serif, 12, Red, false, true},
        {Times, Serif, 12, Lime, false, true, true},
        {Terminal, BoxMono, 11, Aqua, true, false, true},
        {Courier, Mono, 12, Fuchsia, true},
        {Courier, Mono, 12, White, true},
        {Courier, Mono, 12, White, false, false, true},
        {Terminal, BoxMono, 11, White, true},
        {Arial, Sans, 10, White},
        {Courier, Mono, 10, White},
    }};
    s.Background = 0x000E00;
    s.HoverLink = White;
    return s;
}

// Same layout as the first set, with dark colours on white; the last five entries take WindowText
// rather than White.
ReportStyleSet Set2() {
    ReportStyleSet s;
    s.Styles = {{
        {Courier, Mono, 12, Black},
        {"Bimini", Sans, 20, Red, true},
        {Arial, Sans, 12, Navy, true, true},
        {Arial, Sans, 10, Maroon, false, true},
        {Times, Serif, 12, Green, false, true, true},
        {Terminal, BoxMono, 11, Blue, true, false, true},
        {Courier, Mono, 12, Fuchsia, true},
        {Courier, Mono, 12, WindowText, true},
        {Courier, Mono, 12, WindowText, false, false, true},
        {Terminal, BoxMono, 11, WindowText, true},
        {Arial, Sans, 10, WindowText},
        {Courier, Mono, 10, WindowText},
    }};
    s.Background = White;
    s.HoverLink = Black;
    return s;
}

}  // namespace

// Function-local statics are built once, on first use, and C++ makes that first build thread-safe.
// Any look other than Style1 gets the second set.
const ReportStyleSet& ReportStyles(ReportLook look) {
    static const ReportStyleSet one = Set1();
    static const ReportStyleSet two = Set2();
    return look == ReportLook::Style1 ? one : two;
}

// Adding 0.5 before flooring rounds halves up: 10 points at scale 1.25 gives 12.5, then 13.0, so
// 13. The floor of 1 holds even at scale 0.
int ScaledPoints(int points, double fontScale) { return std::max(1, static_cast<int>(std::floor(points * fontScale + 0.5))); }

// Upper bounds in points for HTML sizes 1 to 6; for example 11 points gives 3, 16 gives 5, and
// anything above 24 gives 7.
int HtmlFontSize(int points) {
    if (points <= 8) return 1;
    if (points <= 10) return 2;
    if (points <= 12) return 3;
    if (points <= 14) return 4;
    if (points <= 18) return 5;
    if (points <= 24) return 6;
    return 7;
}
