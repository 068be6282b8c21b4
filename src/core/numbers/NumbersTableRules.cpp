/*
 * Answers the questions the screen asks of the two Numéros tables: hints, cursor, colours, clicks
 * and double-clicks, history requests, Enter scrolling and column widths. Every answer comes from
 * plain values, with no widget state. Colours are 0xBBGGRR constants built by Bgr. CellGradientOf
 * and CellFontColor pick them from a RowFacts the caller fills, its Board from NumberOnBoardAt.
 * CellReacts marks exactly the cells that DoubleClickAction or ClickTogglesFreeChoice act on.
 */
#include "numbers/NumbersTableRules.h"

#include "app/NumberFormat.h"
#include "app/Scaling.h"
#include "numbers/NumbersTexts.h"

#include <algorithm>

namespace {

// Red goes in the low byte: Bgr(255, 0, 255) is 0xFF00FF and Bgr(0, 0, 128) is 0x800000.
constexpr uint32_t Bgr(uint32_t r, uint32_t g, uint32_t b) { return b << 16 | g << 8 | r; }

constexpr CellGradient DrawnPressed{Bgr(255, 191, 128), Bgr(255, 217, 179)};
constexpr CellGradient Drawn{Bgr(0, 0, 128), Bgr(53, 53, 255)};
constexpr CellGradient Pressed{Bgr(33, 33, 33), Bgr(59, 59, 59)};
constexpr CellGradient Plain{Bgr(77, 166, 255), Bgr(223, 239, 255)};
constexpr CellGradient FirstOfDay{Bgr(255, 255, 66), Bgr(255, 255, 204)};
constexpr CellGradient SecondOfDay{Bgr(255, 160, 66), Bgr(255, 230, 204)};
constexpr CellGradient OneDrawADay{Bgr(209, 163, 255), Bgr(235, 214, 255)};

constexpr uint32_t Black = Bgr(0, 0, 0);
constexpr uint32_t White = Bgr(255, 255, 255);
constexpr uint32_t Fuchsia = Bgr(255, 0, 255);
constexpr uint32_t Aqua = Bgr(0, 255, 255);

QString Utf8(const char* s) { return QString::fromUtf8(s); }

bool IsItemColumn(int column) { return column == PosColumn || column == ValueColumn; }

}  // namespace

QString HeaderHint(NumbersTable table, int column) {
    // Columns outside 0..12 get no hint, which also keeps HeaderHints from being indexed out of
    // range.
    if (column < 0 || column >= NumbersColumnCount) return {};
    // The multiplier table has its own hints for its first, second and ratio columns; its other
    // columns share the numbers table's.
    if (table == NumbersTable::Multipliers) {
        if (column == PosColumn) return Utf8(NumbersTexts::MultiplierHeaderHintPos);
        if (column == ValueColumn) return Utf8(NumbersTexts::MultiplierHeaderHintValue);
        if (column == RatioColumn) return Utf8(NumbersTexts::MultiplierHeaderHintRatio);
    }
    return Utf8(NumbersTexts::HeaderHints[column]);
}

NumberOnBoard NumberOnBoardAt(const DrawTable& table, int U, int number, bool pressed, bool communsDown) {
    NumberOnBoard b;
    b.Pressed = pressed;
    // A U outside the table leaves Drawn and Common false; only Pressed is carried over.
    if (U < 1 || U > table.Count()) return b;
    b.Drawn = table.Mask(U - 1).Has(number);
    // U > 1 is tested before Mask(U - 2) reads the draw before U, rows counting from 0.
    b.Common = communsDown && U > 1 && b.Drawn && table.Mask(U - 2).Has(number);
    return b;
}

QString CellHint(NumbersTable table, int column, int value, bool normalMode, const NumberOnBoard& board) {
    using namespace NumbersTexts;
    const QString item = Utf8(table == NumbersTable::Numbers ? ItemNumber : ItemMultiplier) + QString::number(value);
    switch (column) {
    case PosColumn: {
        if (table == NumbersTable::Multipliers) return {};
        if (!normalMode) return Utf8(PosNotNormalMode);
        // Common only chooses between the tags of a drawn number; a number not drawn gets one of
        // two tags by Pressed alone.
        const char* tag = board.Drawn ? (board.Pressed ? (board.Common ? PosChosenDrawnCommon : PosChosenDrawn)
                                                       : (board.Common ? PosDrawnCommon : PosDrawn))
                                      : (board.Pressed ? PosChosenNotDrawn : PosNotDrawn);
        return Utf8(PosNumber) + QString::number(value) + Utf8(tag);
    }
    case ValueColumn:
        return Utf8(HintHistory) + item;
    case DateColumn:
    case GapColumn:
        return Utf8(HintLastOutput) + item;
    case MaxGapColumn:
        return Utf8(HintMaxGap) + item;
    case MaxRunColumn:
        return Utf8(HintMaxRun) + item;
    // The count, ratio and columns 6 to 9 and 11 have no hint.
    default:
        return {};
    }
}

bool CellReacts(NumbersTable table, int column) {
    switch (column) {
    case PosColumn:
        return table == NumbersTable::Numbers;
    case ValueColumn:
    case DateColumn:
    case GapColumn:
    case MaxGapColumn:
    case MaxRunColumn:
        return true;
    default:
        return false;
    }
}

std::optional<Balloon> RatioBalloon(RatioDisplay ratio, int column, int progress) {
    // A negative progress, as the -1 of "Ratio Simple", shows no balloon; 2857 is written from
    // 28.57 with the pattern "00.00".
    if (ratio != RatioDisplay::Graphique || column != RatioColumn || progress < 0) return std::nullopt;
    return Balloon{Utf8(NumbersTexts::RatioBalloonTitle),
                   NumberFormat::FormatFloatPattern(progress / 100.0, "00.00") + QStringLiteral("% ")};
}

std::optional<CellGradient> CellGradientOf(NumbersTable table, int column, const RowFacts& facts) {
    if (IsItemColumn(column)) {
        // In the multiplier table only the multiplier of draw U stands out, with the drawn-number
        // gradient.
        if (table == NumbersTable::Multipliers) return facts.CurrentMultiplier ? Drawn : Plain;
        const NumberOnBoard& b = facts.Board;
        return b.Drawn ? (b.Pressed ? DrawnPressed : Drawn) : (b.Pressed ? Pressed : Plain);
    }
    // Draws before TwoDrawsFrom get one gradient whatever their number; a TirageDuJour other than
    // 1 or 2 gets none.
    if (column == DateColumn && facts.LastCounted) {
        const DrawRecord& d = *facts.LastCounted;
        if (d.Date < DrawRules::TwoDrawsFrom) return OneDrawADay;
        if (d.TirageDuJour == 1) return FirstOfDay;
        if (d.TirageDuJour == 2) return SecondOfDay;
    }
    return std::nullopt;
}

std::optional<uint32_t> CellFontColor(NumbersTable table, int column, const RowFacts& facts) {
    if (IsItemColumn(column)) {
        if (table == NumbersTable::Multipliers) return facts.CurrentMultiplier ? White : Black;
        const NumberOnBoard& b = facts.Board;
        // Common wins over Pressed for a drawn number; pressed and drawn is black on DrawnPressed,
        // drawn alone white on Drawn.
        if (b.Drawn) return b.Common ? Fuchsia : (b.Pressed ? Black : White);
        return b.Pressed ? Aqua : Black;
    }
    if (column == DateColumn && facts.LastCounted) return Black;
    return std::nullopt;
}

CellAction DoubleClickAction(NumbersTable table, int column, const NumbersRow& row, bool normalMode) {
    const bool numbers = table == NumbersTable::Numbers;
    if (column == ValueColumn) {
        // An item never output in the interval asks for a message rather than a history.
        if (row.Stats.NbSorties == 0)
            return {CellAction::Message, Utf8(numbers ? NumbersTexts::NumberNeverOut : NumbersTexts::MultiplierNeverOut), 0};
        return {CellAction::History, {}, 0};
    }
    int draw = 0;
    if (column == DateColumn || column == GapColumn) {
        if (row.Counted()) draw = row.LastCountedDraw();
    } else if (column == MaxGapColumn || column == MaxRunColumn) {
        const int d = column == MaxGapColumn ? row.Stats.TirageEcartMax : row.Stats.TirageSuiteMax;
        // The numbers table needs a count in the interval before jumping to a maximum's draw; the
        // multiplier table only a nonzero draw.
        if (numbers ? row.Counted() : d != 0) draw = d;
    }
    if (draw <= 0) return {};
    // Outside normal mode the jump becomes a message, its Draw left at 0.
    if (!normalMode) return {CellAction::Message, Utf8(NumbersTexts::BackToNormalMode), 0};
    return {CellAction::ShowDraw, {}, draw};
}

bool ClickTogglesFreeChoice(NumbersTable table, int column, bool normalMode) {
    return table == NumbersTable::Numbers && column == PosColumn && normalMode;
}

HistoryStudyRequest HistoryRequestOf(const NumbersRow& row, bool example, NumbersMode mode,
                                     const NumbersOptions& options, int L, int U) {
    const NumberGapResult& s = row.Stats;
    HistoryStudyRequest r;
    // Items are at most 70, so adding 100 lifts the example above 100, which IsExample tests and
    // Item takes back off.
    r.ItemCode = row.Value + (example ? 100 : 0);
    r.NbS = s.NbSorties;
    r.Ecart = s.Ecart;
    r.EcartMax = s.EcartMax;
    r.EcartMaxTirage = s.TirageEcartMax;
    r.Suite = s.Suite;
    r.SuiteMax = s.SuiteMax;
    r.Mode = mode;
    r.IntervalFirst = L;
    r.IntervalLast = U;
    r.Options = options;
    return r;
}

std::optional<int> EnterTopRow(int tableHeight, int defaultRowHeight, int rowCount, int currentRow) {
    // A zero or negative row height gives nothing instead of dividing by zero.
    if (defaultRowHeight <= 0) return std::nullopt;
    // Example: height 400 and rows of 20 give 20 - 2 = 18 visible rows; with 100 rows, current row
    // 5 gives top row 4, but with 20 rows nothing, as 20 < 18 + 5.
    const int visible = RoundHalfUp(static_cast<double>(tableHeight) / defaultRowHeight) - 2;
    if (rowCount < visible + currentRow) return std::nullopt;
    return currentRow <= 1 ? 1 : currentRow - 1;
}

std::vector<int> FitColumnWidths(const std::vector<int>& design, const std::vector<int>& fit, int available) {
    const std::size_t n = std::min(design.size(), fit.size());
    std::vector<int> widths(n, 0);
    if (n == 0) return widths;
    const std::size_t last = n - 1;
    // base sums the design widths before the last column, asked what narrower-by-design columns
    // need beyond it, spare what wider ones could give; 64-bit sums cannot overflow.
    qint64 base = 0, asked = 0, spare = 0;
    for (std::size_t c = 0; c < last; ++c) {
        base += design[c];
        asked += std::max(0, fit[c] - design[c]);
        spare += std::max(0, design[c] - fit[c]);
    }
    // Columns wider by design than their texts need give way, as far as the others, the last one
    // included, lack room.
    const qint64 lacking = std::max<qint64>(0, asked - (qint64(available) - base - fit[last]));
    const qint64 given = std::min(spare, lacking);
    // Each gives its share of the pixels given, rounded so that the shares add up to them.
    qint64 used = 0, spareBefore = 0, givenBefore = 0;
    for (std::size_t c = 0; c < last; ++c) {
        int start = design[c];
        if (given > 0) {
            spareBefore += std::max(0, design[c] - fit[c]);
            // Rounding the running share down makes the parts add up exactly to given: three
            // columns of 1 spare pixel each and given 2 give 0, 1, 1. given > 0 implies spare > 0.
            const qint64 upTo = spareBefore * given / spare;
            start -= int(upTo - givenBefore);
            givenBefore = upTo;
        }
        // Never narrower than its header and texts: the view scrolls instead.
        widths[c] = std::max(start, fit[c]);
        used += widths[c];
    }
    // When the others leave no room the last column still gets its fit, and the total exceeds
    // available.
    widths[last] = int(std::max<qint64>(fit[last], qint64(available) - used));
    return widths;
}
