#pragma once

#include "analyses/ReportDocument.h"

#include <array>
#include <cstdint>

// The two looks of the Analyses report: "Style 1", light text on a dark ground, and "Style 2",
// dark text on white. Each of the twelve text styles of the document keeps its font, size and
// font style in both sets, so that switching never moves the text.
struct ReportTextStyle {
    const char* Face = "";    // the font's name, as the HTML file writes it
    const char* Family = "";  // the free font shown on screen in its place
    int Points = 12;          // before the screen's scaling
    uint32_t Rgb = 0;         // 0xRRGGBB
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
};

struct ReportStyleSet {
    std::array<ReportTextStyle, ReportStyle::Count> Styles;
    uint32_t Background = 0;  // 0xRRGGBB
    uint32_t HoverLink = 0;   // a link under the mouse
};

enum class ReportLook { Style1, Style2 };
const ReportStyleSet& ReportStyles(ReportLook look);

// A style's size on this screen: points × scale, rounded half up, at least 1.
int ScaledPoints(int points, double fontScale);
// The HTML size (1..7) of a size in points.
int HtmlFontSize(int points);
