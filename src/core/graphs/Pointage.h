#pragma once

#include "draws/NumberMask.h"
#include "draws/NumberStats.h"

#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class DrawTable;

// The Pointage chart: the drawn numbers of a range of draws as a grid of points (x = number,
// y = draw, or position in the Historiques listing), coloured by the selection and by the item of
// the history or the numbers pressed on the Résultats board. Colours are 0xBBGGRR.

namespace PointageColors {
inline constexpr uint32_t Or = 0x00D7FF;         // highlighted, absolute priority
inline constexpr uint32_t Rose = 0xCBC0FF;       // highlighted, secondary priority
inline constexpr uint32_t JaunePale = 0xB6FFFC;  // highlighted, other
inline constexpr uint32_t Fond = 0x6A6A35;       // the chart's own colour
inline constexpr uint32_t VertClair = 0x95FF95;
inline constexpr uint32_t Blanc = 0xFFFFFF;
inline constexpr uint32_t Noir = 0x000000;
inline constexpr uint32_t Saumon = 0x6A81FF;
inline constexpr uint32_t Aqua = 0xFFFF00;
inline constexpr uint32_t Marine = 0x800000;
inline constexpr uint32_t Jaune = 0x00FFFF;      // the cross-hair
}  // namespace PointageColors

// CouleurNeutre, CouleurAbsolue, CouleurSecondaire, as their colour boxes start.
struct PointageColours {
    uint32_t Neutre = 15519889;
    uint32_t Absolue = 10156544;
    uint32_t Secondaire = 16443110;
};

// What decides the colour of a number: the modes (CheckBoxH, CheckBoxCL, CheckBoxG), the
// studied item of the history, the numbers pressed on the board, the number selection.
struct PointageColourRule {
    bool Histoire = false;   // history mode
    bool Plateau = true;     // board mode
    bool Selection = true;   // selection colouring
    PointageColours Colours;
    int EtudeItem = 0;
    int EtudeFlag = 0;
    NumberMask EtudeNumeros;
    NumberMask Enfonces;
    std::array<int32_t, 71> EtatNumeros = Unselected();

    bool Highlighted(int n) const;
    // PointageNumberColour.
    uint32_t Colour(int n) const;

    static std::array<int32_t, 71> Unselected() {
        std::array<int32_t, 71> a{};
        a.fill(-1);
        return a;
    }
};

// The draws listed by the Historiques tab for the chart (the keys of HistoMap5): 0-based rows,
// ascending. Positions outside the listing give nothing.
std::optional<int> NthListedDraw(const std::vector<int>& listing, int k);
int ListedDrawIndex(const std::vector<int>& listing, int row);

struct PointagePoint {
    int X = 0;  // number
    int Y = 0;  // draw, or listing position, from 1
    uint32_t Colour = 0;
    bool Bold = false;  // its mark: bold unless it has the neutral colour
    bool operator==(const PointagePoint&) const = default;
};

// FillPointageSeries: rows t - nt + 1 .. t (nt cut to t) of the draw table, or of the listing
// when one is given; an empty range (t below 1) gives no point.
struct PointageFill {
    std::vector<PointagePoint> Points;
    std::array<bool, 70> Drawn{};  // PointageDrawnFlags
    int FirstRow = 0;              // the rows shown, from 1
    int LastRow = 0;
    double AxisMin = 0;            // the left axis
    double AxisMax = 0;
    int LabelDigits = 1;           // digits of the last row's label (a draw number)
};
PointageFill FillPointage(const DrawTable& table, int t, int nt, const std::vector<int>* listing,
                          const PointageColourRule& rule);

// Axis labels: a number absent from every row shown stands in brackets; a listing position
// shows its draw number, a position outside the listing its plain text.
QString NumberAxisLabel(int n, const std::array<bool, 70>& drawn);
QString RowAxisLabel(int position, const std::vector<int>* listing);

// Pages of the number axis (p points per page) and ranges of draws (nt draws each, upper draw t,
// last draw M).
int PageCount(int p);
struct NumberSpan {
    int First = 1;
    int Last = 70;
    bool operator==(const NumberSpan&) const = default;
};
NumberSpan PageSpan(int k, int p);
struct RangeChoice {
    int Count = 1;  // RxPL's maximum
    int Index = 1;  // RxPL
    bool operator==(const RangeChoice&) const = default;
};
RangeChoice RangesFor(int M, int nt, int t);
// The upper draw once range q is chosen.
int UpperForRange(int t, int nt, int q);

// Enabled states of the four buttons at either end of the pages or the ranges.
struct EdgeButtons {
    bool Previous = false;
    bool Next = false;
    bool First = false;
    bool Last = false;
    bool operator==(const EdgeButtons&) const = default;
};
EdgeButtons RangeButtons(int r, int R);
EdgeButtons PageButtons(int k, int maximum);

// The count frame drawn around the plot.
struct CountWindow {
    int NFirst = 1;
    int NLast = 70;
    int RFirst = 1;
    int RLast = 1;
    int Numbers() const { return NLast - NFirst + 1; }
    int Rows() const { return RLast - RFirst + 1; }
    bool operator==(const CountWindow&) const = default;
};
// From the visible axis ranges: a point whose half-width reaches past the right end still counts.
CountWindow CountWindowOf(double bottomMin, double bottomMax, double leftMin, double leftMax, int pointerWidth,
                          double plotWidth);

struct CountBox {
    QString Text;
    uint32_t Brush = 0;
    uint32_t Pen = 0;    // text
    uint32_t Frame = 0;
    bool operator==(const CountBox&) const = default;
};
enum class FormeMark { None, Plus, Moins };
struct CountFrame {
    CountWindow Window;
    bool Marks = false;  // the "en forme" marks apply
    int Hi = 0;
    int Lo = 0;
    int RowLabelSize = 7;  // before scaling
    std::vector<CountBox> Rows;     // right of the plot, rows RFirst..RLast
    std::vector<CountBox> Numbers;  // under the plot, NFirst..NLast
    std::vector<CountBox> Counts;   // above the plot
    std::vector<FormeMark> Formes;
    CountBox Total;
    std::vector<bool> Hidden;       // per point: outside the window
};
// The count each row is expected to reach: the board's drawn free choice (Tsel) in board mode,
// else the studied item's size; nothing for a studied multiplier.
std::optional<int> ExpectedRowCount(const PointageColourRule& rule, int tsel);
CountFrame ComputeCountFrame(const std::vector<PointagePoint>& points, const std::array<bool, 70>& drawn,
                             const CountWindow& window, const PointageColourRule& rule, std::optional<int> expected);

// What lies under the mouse.
enum class PointageZoneKind {
    Point, NumberLabel, NumberLabelGap, CountBox, CountBoxGap, RowLabel, RowLabelGap, RowCount, RowCountGap,
    Total, NoHeading, FoHeading, Elsewhere
};
struct PointageZone {
    PointageZoneKind Kind = PointageZoneKind::Elsewhere;
    int Number = 0;  // a point's or a label's number
    int Row = 0;     // a point's row value or a row label's value (from 1)
    bool operator==(const PointageZone&) const = default;
};
// The hit tests at the mouse, first applicable first.
struct ZoneProbe {
    std::optional<PointagePoint> Point;  // a point shown under the mouse
    bool OnNumberLabels = false;
    bool OnCountBoxes = false;
    double BottomValue = 0;  // the number-axis value at the mouse
    bool OnRowLabels = false;
    bool OnRowCounts = false;
    double LeftValue = 0;    // the row-axis value at the mouse
    bool InTotal = false;
    bool InNo = false;
    bool InFo = false;
};
PointageZone ClassifyPointageZone(const ZoneProbe& probe);
// The three boxes of the corners: total (bottom right), "No." and "Fo." headings.
struct CornerRects {
    QRect Total, No, Fo;
};
CornerRects PointageCornerRects(const QRect& plot, const QRect& chart, int sevenWidth);

// Read-outs of a number at a row (statistics over rows 0..row of the whole table).
QString ReadoutStatusText(int n, const GapRunResult& s);
QString ReadoutHintText(int n, const GapRunResult& s);
// "Tirage #d, ..." for draw d of the table of count draws.
QString DrawDateText(const DrawTable& table, int count, int d);
// The balloon of a point (wide: two cells a line) or of a number label, lines joined by "@".
QString PointBalloonText(int n, const GapRunResult& s, bool wide);
QString NumberBalloonText(int n, const GapRunResult& s);

// A click: the new upper draw of the range, from the row clicked.
int UpperForRightClick(int y);
int UpperForMiddleClick(int y, int nt);
