#pragma once

#include "gapstudy/GapTable.h"

#include <QString>
#include <cstdint>
#include <optional>

class DrawTable;

// The look of the gap table's cells, worked out from a row of the table and the draw table for
// each cell that is painted; the view only paints it.

// Colours as 0xBBGGRR values.
namespace GapColors {
constexpr uint32_t Rgb(int r, int g, int b) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16;
}
inline constexpr uint32_t White = Rgb(255, 255, 255);
inline constexpr uint32_t Black = Rgb(0, 0, 0);
inline constexpr uint32_t Navy = Rgb(0, 0, 128);
inline constexpr uint32_t Teal = Rgb(0, 128, 128);
inline constexpr uint32_t Lime = Rgb(0, 255, 0);
inline constexpr uint32_t Fuchsia = Rgb(255, 0, 255);
inline constexpr uint32_t Yellow = Rgb(255, 255, 0);
inline constexpr uint32_t MoyenEntier = Rgb(149, 0, 255);
inline constexpr uint32_t Maximum = Rgb(178, 34, 34);
inline constexpr uint32_t MaximumBrise = Rgb(255, 140, 0);
inline constexpr uint32_t GridLine = Rgb(113, 113, 113);
}  // namespace GapColors

struct GapGradient {
    uint32_t From = 0;
    uint32_t To = 0;
    bool operator==(const GapGradient&) const = default;
};

namespace GapColors {
inline constexpr GapGradient Header{Rgb(77, 166, 255), Rgb(223, 239, 255)};
inline constexpr GapGradient Ecart = Header;
inline constexpr GapGradient EcartActuel{Rgb(0, 0, 128), Rgb(53, 53, 255)};
inline constexpr GapGradient DateFirst{Rgb(255, 255, 66), Rgb(255, 255, 204)};
inline constexpr GapGradient DateSecond{Rgb(255, 160, 66), Rgb(255, 230, 204)};
inline constexpr GapGradient DateOneDraw{Rgb(209, 163, 255), Rgb(235, 214, 255)};
// The levels of the "%E" and "%B" bars, changing at 33 % and 66 % of the range.
inline constexpr GapGradient BarLevels[3] = {
    {Rgb(115, 255, 115), Rgb(193, 255, 193)},
    {Rgb(255, 189, 255), Rgb(255, 210, 255)},
    {Rgb(255, 181, 106), Rgb(255, 197, 138)},
};
inline constexpr GapGradient BarFull{Rgb(255, 32, 32), Rgb(255, 68, 68)};
}  // namespace GapColors

// Nothing: the grid's own look (white font, no gradient). Only column 0 has a bar; a column-0
// cell without one loses its bottom border.
struct GapCellStyle {
    std::optional<uint32_t> Font{};
    bool Bold = false;  // "TE" and "TB": bold, GapBoldPointSize points
    std::optional<GapGradient> Background{};
    std::optional<uint32_t> Bar{};
    bool operator==(const GapCellStyle&) const = default;
};

// A data cell of column 0..19 of a row of the table.
GapCellStyle StyleGapCell(const GapTableRow& row, int column, const DrawTable& draws);

int GapBoldPointSize(double echelleEcran, double echelleFonte);

// The special-gap bar at the bottom of column 0: a rectangle from (left + Inset, bottom - Height)
// to (right - Inset, bottom) drawn with a pen Height pixels wide.
struct GapBarGeometry {
    int Height = 0;
    int Inset = 0;
    bool operator==(const GapBarGeometry&) const = default;
};
GapBarGeometry GapBar(double echelleEcran);

// The "ratio précis" balloon of a cell (title GapStudyTexts::BalloonTitle): bars of "%E" and "%B"
// only; empty for none.
QString GapCellBalloon(const GapTableRow& row, int column);

// The order of two rows when the table is sorted on a column: < 0, 0 or > 0. Dates by their
// draw, an unbroken gap's "Non brisé" after every date; ratios by their value; every other
// column by value when both cells read as numbers, else as case-sensitive texts.
int CompareGapRows(const GapTableRow& a, const GapTableRow& b, int column);
