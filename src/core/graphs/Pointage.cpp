/*
 * Builds what the Pointage chart shows from a draw table. FillPointage turns a range of rows, or
 * of Historiques listing positions, into coloured points and per-number drawn flags, colouring
 * each number through PointageColourRule::Colour. CountWindowOf turns the visible axis ranges into
 * a window, and ComputeCountFrame counts the points inside that window for the boxes around the
 * plot. Paging and range helpers turn counts of numbers and draws into page spans, range indices
 * and button states. The rest classifies what lies under the mouse and composes read-out, date and
 * balloon texts from GapRunResult statistics.
 */
#include "graphs/Pointage.h"

#include "analyses/AnalysesTexts.h"
#include "draws/DrawDates.h"
#include "draws/DrawTable.h"
#include "graphs/PointageTexts.h"
#include "graphs/StatsReadout.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// Rounds up for positive operands, and a divisor of zero or less gives 0; e.g. CeilDiv(70, 30) = 2
// + 1 = 3.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : 0; }

int State(const std::array<int32_t, 71>& etat, int n) { return n >= 1 && n <= 70 ? etat[static_cast<size_t>(n)] : -1; }

}  // namespace

// History mode wins over board mode: with Histoire set, the pressed board numbers are never
// consulted. A positive EtudeItem names a single number, highlighted only while EtudeFlag is 0;
// otherwise the EtudeNumeros mask decides.
bool PointageColourRule::Highlighted(int n) const {
    if (Histoire) {
        if (EtudeItem > 0) return n == EtudeItem && EtudeFlag == 0;
        return EtudeNumeros.Has(n);
    }
    if (Plateau) return Enfonces.Has(n);
    return false;
}

// Selection state 0 picks the absolute-priority colour, 1 the secondary one and any other state
// the neutral one. A highlighted number takes the fixed Or, Rose or JaunePale instead of the
// user's colours. With Selection off, the state is ignored.
uint32_t PointageColourRule::Colour(int n) const {
    const int state = State(EtatNumeros, n);
    if (Highlighted(n)) {
        if (!Selection) return PointageColors::JaunePale;
        return state == 0 ? PointageColors::Or : state == 1 ? PointageColors::Rose : PointageColors::JaunePale;
    }
    if (!Selection) return Colours.Neutre;
    return state == 0 ? Colours.Absolue : state == 1 ? Colours.Secondaire : Colours.Neutre;
}

std::optional<int> NthListedDraw(const std::vector<int>& listing, int k) {
    if (k < 0 || static_cast<size_t>(k) >= listing.size()) return std::nullopt;
    return listing[static_cast<size_t>(k)];
}

int ListedDrawIndex(const std::vector<int>& listing, int row) {
    // Binary search, so the listing must be ascending; a row that is not listed gives -1.
    const auto it = std::lower_bound(listing.begin(), listing.end(), row);
    if (it == listing.end() || *it != row) return -1;
    return static_cast<int>(it - listing.begin());
}

PointageFill FillPointage(const DrawTable& table, int t, int nt, const std::vector<int>* listing,
                          const PointageColourRule& rule) {
    PointageFill f;
    // With a listing, t and nt count listing positions rather than table rows.
    const int available = listing ? static_cast<int>(listing->size()) : table.Count();
    // t is cut to what exists and nt to t: t = 100 and nt = 30 on a 120-row table give rows
    // 71..100, and nt = 150 would be cut to 100.
    t = std::min(t, available);
    nt = std::min(nt, t);
    if (t < 1 || nt < 1) return f;
    f.FirstRow = t - nt + 1;
    f.LastRow = t;
    // The 0.33 margin keeps the end rows off the axis edges: rows 71..100 give an axis from 70.67
    // to 100.33.
    f.AxisMax = t + 0.33;
    f.AxisMin = t - nt + 1 - 0.33;
    // Listing entries are 0-based rows, hence the + 1. The digit count of this draw number (4 for
    // 1234) sizes the row labels.
    const int lastDraw = listing ? (*listing)[static_cast<size_t>(t - 1)] + 1 : t;
    f.LabelDigits = static_cast<int>(QString::number(lastDraw).size());
    f.Points.reserve(static_cast<size_t>(nt) * 20);
    // i is the 0-based position; the point's Y is i + 1, the position, even when the row comes
    // from the listing.
    for (int i = t - nt; i < t; ++i) {
        const int row = listing ? (*listing)[static_cast<size_t>(i)] : i;
        const DrawRecord& d = table.Row(row);
        for (int32_t n : d.Numeros) {
            // Values outside 1..70 are skipped, which keeps Drawn's index n - 1 in bounds.
            if (n < 1 || n > 70) continue;
            f.Drawn[static_cast<size_t>(n - 1)] = true;
            const uint32_t c = rule.Colour(n);
            // A point is bold whenever its colour differs from the neutral colour, so the
            // highlight colours are bold too.
            f.Points.push_back({n, i + 1, c, c != rule.Colours.Neutre});
        }
    }
    return f;
}

QString NumberAxisLabel(int n, const std::array<bool, 70>& drawn) {
    const QString text = QString::number(n);
    // A number outside 1..70 gets no brackets, since it has no Drawn flag; 7 never drawn in the
    // rows shown reads "[7]".
    if (n < 1 || n > 70 || drawn[static_cast<size_t>(n - 1)]) return text;
    return QLatin1Char('[') + text + QLatin1Char(']');
}

QString RowAxisLabel(int position, const std::vector<int>* listing) {
    if (!listing) return QString::number(position);
    // Positions count from 1 and listing entries are 0-based rows, so position 1 of the listing
    // {41, 57} reads "42".
    const std::optional<int> row = NthListedDraw(*listing, position - 1);
    return QString::number(row ? *row + 1 : position);
}

// p is clamped to 1..70: 30 points a page gives 3 pages, and 0 is treated as 1, giving 70 pages.
int PageCount(int p) { return CeilDiv(70, std::clamp(p, 1, 70)); }

// Both arguments are clamped first, so any k lands on a real page; page 3 at 30 a page spans
// 61..70, its end cut at 70.
NumberSpan PageSpan(int k, int p) {
    p = std::clamp(p, 1, 70);
    k = std::clamp(k, 1, PageCount(p));
    return {k * p - p + 1, std::min(k * p, 70)};
}

// Ranges are aligned on t, not on multiples of nt: range Index holds t and the other ranges lie
// whole steps of nt away. The last range is dropped when its upper draw would pass M. With M =
// 100, nt = 30 and t = 45, Count starts at 4 and Index is 2. Range 4 would end at 45 + 60 = 105 >
// 100, so Count becomes 3.
RangeChoice RangesFor(int M, int nt, int t) {
    if (M < 1 || nt < 1 || t < 1) return {1, 1};
    RangeChoice r{CeilDiv(M, nt), CeilDiv(t, nt)};
    if (M < nt * (r.Count - r.Index) + t) --r.Count;
    r.Count = std::max(r.Count, 1);
    return r;
}

// Moves t by whole ranges away from its own range CeilDiv(t, nt): with t = 45 and nt = 30, q = 3
// gives 75 and q = 1 gives 15.
int UpperForRange(int t, int nt, int q) { return t + nt * (q - CeilDiv(t, nt)); }

EdgeButtons RangeButtons(int r, int R) {
    // On the first of several ranges only Next and Last are enabled; a single range disables all
    // four. At or past R, only Previous and First are enabled.
    if (r == 1) return R != 1 ? EdgeButtons{false, true, false, true} : EdgeButtons{};
    if (r < R) return {true, true, true, true};
    return {true, false, true, false};
}

EdgeButtons PageButtons(int k, int maximum) {
    // Same pattern as RangeButtons, applied to the number pages.
    if (k == 1) return maximum > 1 ? EdgeButtons{false, true, false, true} : EdgeButtons{};
    if (k < maximum) return {true, true, true, true};
    return {true, false, true, false};
}

CountWindow CountWindowOf(double bottomMin, double bottomMax, double leftMin, double leftMax, int pointerWidth,
                          double plotWidth) {
    // Pixels per axis unit; it falls back to 1 when the range or the width is empty, so the
    // division stays defined.
    const double ppu = bottomMax > bottomMin && plotWidth > 0 ? plotWidth / (bottomMax - bottomMin) : 1;
    // The pointer's width widened by 1.13, in axis units. A 710-pixel plot spanning 0..71 gives 10
    // pixels a unit, so a 10-pixel pointer adds 1.13, and a right end of 69.5 still counts number
    // 70.
    const double extra = pointerWidth * 1.13 / ppu;
    CountWindow w;
    w.NFirst = std::clamp(static_cast<int>(std::trunc(bottomMin)) + 1, 1, 70);
    w.NLast = std::clamp(static_cast<int>(std::trunc(bottomMax + extra)), w.NFirst, 70);
    // Rows get no upper clamp here, but RLast is at least RFirst, so Rows() is never below 1; a
    // left axis of 70.67..100.33 gives rows 71..100.
    w.RFirst = static_cast<int>(std::trunc(leftMin)) + 1;
    w.RLast = std::max(static_cast<int>(std::trunc(leftMax)), w.RFirst);
    return w;
}

std::optional<int> ExpectedRowCount(const PointageColourRule& rule, int tsel) {
    // Board mode only counts while history mode is off, as in Highlighted.
    if (rule.Plateau && !rule.Histoire) return tsel;
    if (rule.EtudeFlag != 0) return std::nullopt;
    // A positive item is a single number, so each row expects 1; otherwise the absolute value of
    // EtudeItem is the expected count, e.g. -5 expects 5.
    return rule.EtudeItem > 0 ? 1 : std::abs(rule.EtudeItem);
}

CountFrame ComputeCountFrame(const std::vector<PointagePoint>& points, const std::array<bool, 70>& drawn,
                             const CountWindow& window, const PointageColourRule& rule, std::optional<int> expected) {
    using namespace PointageColors;
    CountFrame f;
    f.Window = window;
    const int nRows = window.Rows();
    const int nNums = window.Numbers();
    f.RowLabelSize = nRows >= 40 ? 6 : 7;
    // rowCount counts only coloured (non-neutral) points per row, while numCount counts every
    // visible point per number.
    std::vector<int> rowCount(static_cast<size_t>(nRows), 0);
    std::vector<int> numCount(static_cast<size_t>(nNums), 0);
    // Hidden is parallel to points, one flag per point by index.
    f.Hidden.resize(points.size(), false);
    for (size_t i = 0; i < points.size(); ++i) {
        const PointagePoint& p = points[i];
        if (p.X < window.NFirst || p.X > window.NLast || p.Y < window.RFirst || p.Y > window.RLast) {
            f.Hidden[i] = true;
            continue;
        }
        if (p.Colour != rule.Colours.Neutre) ++rowCount[static_cast<size_t>(p.Y - window.RFirst)];
        ++numCount[static_cast<size_t>(p.X - window.NFirst)];
    }

    // The numbers drawn most and least often in these rows.
    f.Marks = nNums == 70 && nRows > 1;
    if (f.Marks) {
        std::vector<int> sorted = numCount;
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        // Lo is the 66th highest of the 70 counts, i.e. the fifth lowest, so at least five numbers
        // (more on ties) get the Moins mark.
        f.Lo = sorted[65];
        size_t i = 0;
        // The studied number, present in every row, does not count among the best.
        if (rule.Histoire)
            while (i + 4 < sorted.size() && sorted[i] == nRows) ++i;
        // Hi is the fifth highest count, after skipping in history mode the leading counts equal
        // to nRows; the i + 4 bound keeps the index inside the counts.
        f.Hi = sorted[std::min(i + 4, sorted.size() - 1)];
    }

    for (int j = 0; j < nRows; ++j) {
        const int c = rowCount[static_cast<size_t>(j)];
        CountBox b{QString::number(c)};
        // An empty row uses the chart's own colour, and its outline turns pale yellow only when 0
        // is the expected count. A row whose coloured count equals the expected one (5 of an
        // expected 5) is filled pale yellow.
        if (c == 0) {
            b.Brush = Fond;
            b.Pen = b.Frame = expected && *expected == 0 ? JaunePale : Blanc;
        } else {
            b.Pen = b.Frame = Noir;
            b.Brush = expected && *expected == c ? JaunePale : Blanc;
        }
        f.Rows.push_back(b);
    }

    int total = 0;
    // total counts the numbers of the window whose colour is not neutral, not the points.
    for (int n = window.NFirst; n <= window.NLast; ++n) {
        const uint32_t col = rule.Colour(n);
        if (col != rule.Colours.Neutre) ++total;
        CountBox number{QString::number(n)};
        // Drawn means drawn in any row of the fill, not only in the rows inside the window.
        if (drawn[static_cast<size_t>(n - 1)]) {
            number.Brush = col;
            number.Pen = number.Frame = Noir;
        } else {
            number.Brush = Fond;
            number.Pen = number.Frame = col;
        }
        f.Numbers.push_back(number);
        const int count = numCount[static_cast<size_t>(n - window.NFirst)];
        // The count box starts as a copy of the number box, so an unmarked count looks like its
        // number.
        CountBox box = number;
        box.Text = QString::number(count);
        FormeMark mark = FormeMark::None;
        // Plus is tested first, so a count meeting both thresholds gets Plus. Requiring Hi above 1
        // keeps counts of 0 or 1 from being marked as the best.
        if (f.Marks && f.Hi > 1 && count >= f.Hi) {
            mark = FormeMark::Plus;
            box.Brush = Saumon;
            if (col != rule.Colours.Neutre) box.Frame = col;
        } else if (f.Marks && count <= f.Lo) {
            mark = FormeMark::Moins;
            box.Pen = Aqua;
            box.Brush = drawn[static_cast<size_t>(n - 1)] ? Marine : Fond;
            box.Frame = col;
        }
        f.Counts.push_back(box);
        f.Formes.push_back(mark);
    }
    f.Total.Text = QString::number(total);
    if (total == 0) {
        f.Total.Brush = Fond;
        f.Total.Pen = f.Total.Frame = Blanc;
    } else {
        f.Total.Brush = Blanc;
        f.Total.Pen = f.Total.Frame = Noir;
    }
    return f;
}

namespace {

// A value near a whole number, within tolerance of it.
std::optional<int> Near(double v, double tolerance) {
    const double frac = v - std::trunc(v);
    // frac is measured from the truncated value, so with tolerance 0.2, 12.85 gives 13, 12.1 gives
    // 12 and 12.5 gives nothing.
    if (frac > 1 - tolerance || frac < tolerance) return static_cast<int>(std::trunc(v + 0.5));
    return std::nullopt;
}

}  // namespace

PointageZone ClassifyPointageZone(const ZoneProbe& p) {
    using K = PointageZoneKind;
    // The order of the tests is the priority: a point under the mouse wins over any label or box
    // zone it overlaps.
    if (p.Point) return {K::Point, p.Point->X, p.Point->Y};
    if (p.OnNumberLabels) {
        if (const std::optional<int> n = Near(p.BottomValue, 0.2)) return {K::NumberLabel, *n, 0};
        return {K::NumberLabelGap};
    }
    if (p.OnCountBoxes) {
        if (const std::optional<int> n = Near(p.BottomValue, 0.2)) return {K::CountBox, *n, 0};
        return {K::CountBoxGap};
    }
    if (p.OnRowLabels) {
        // Row labels use a tighter 0.1 tolerance than the 0.2 of the other axis zones.
        if (const std::optional<int> r = Near(p.LeftValue, 0.1)) return {K::RowLabel, 0, *r};
        return {K::RowLabelGap};
    }
    if (p.OnRowCounts) {
        if (const std::optional<int> r = Near(p.LeftValue, 0.2)) return {K::RowCount, 0, *r};
        return {K::RowCountGap};
    }
    if (p.InTotal) return {K::Total};
    if (p.InNo) return {K::NoHeading};
    if (p.InFo) return {K::FoHeading};
    return {K::Elsewhere};
}

CornerRects PointageCornerRects(const QRect& plot, const QRect& chart, int sevenWidth) {
    // A to H are pixel edges. Each box keeps 7 pixels from the chart border and 2 from the plot,
    // except the total box, which starts half of sevenWidth plus one past the plot's right edge.
    const int A = plot.right() + sevenWidth / 2 + 1;
    const int B = chart.left() + chart.width() - 7;
    const int C = plot.bottom() + 2;
    const int D = chart.top() + chart.height() - 7;
    const int E = chart.left() + 7;
    const int F = plot.left() - 2;
    const int G = plot.top() - 2;
    const int H = chart.top() + 7;
    // Total lies bottom right, No bottom left beside the numbers under the plot, and Fo top left;
    // QRect(QPoint, QPoint) includes both corners.
    return {QRect(QPoint(A, C), QPoint(B, D)), QRect(QPoint(E, C), QPoint(F, D)), QRect(QPoint(E, H), QPoint(F, G))};
}

namespace {

QString Tail(const GapRunResult& s) {
    // Outside a run (Suite below 1), the current Ecart is shown with the previous Suite. A run of
    // 1 shows both previous values. A longer run shows the Suite with the previous Ecart, e.g. ",
    // Suite: 3, Ecartprec: 12".
    if (s.Suite < 1) return T(PointageTexts::Ecart) + QString::number(s.Ecart) + T(PointageTexts::Suiteprec) +
                            QString::number(s.SuitePrec);
    if (s.Suite == 1) return T(PointageTexts::Ecartprec) + QString::number(s.EcartPrec) + T(PointageTexts::Suiteprec) +
                             QString::number(s.SuitePrec);
    return T(PointageTexts::Suite) + QString::number(s.Suite) + T(PointageTexts::Ecartprec) + QString::number(s.EcartPrec);
}

QString SortiesPart(const GapRunResult& s) { return T(PointageTexts::Sorties) + QString::number(s.NbSorties) + Tail(s); }

}  // namespace

QString ReadoutStatusText(int n, const GapRunResult& s) {
    return T(PointageTexts::Numero) + QString::number(n) + QStringLiteral(", ") + SortiesPart(s);
}

QString ReadoutHintText(int n, const GapRunResult& s) {
    // The short text before "|" leaves out the number; the full status text follows it.
    return SortiesPart(s) + QLatin1Char('|') + ReadoutStatusText(n, s);
}

QString DrawDateText(const DrawTable& table, int count, int d) {
    // d is a 1-based draw number; outside 1..count, only its digits come back.
    if (d < 1 || d > count) return QString::number(d);
    const DrawRecord& r = table.Row(d - 1);
    const std::optional<QDate> date = IntToDate(r.Date);
    // A stored date that IntToDate cannot convert is shown as its raw integer.
    const QString when = date ? QLocale(QLocale::French, QLocale::France)
                                    .toString(*date, QString::fromUtf8(AnalysesTexts::FormatDateTitres))
                              : QString::number(r.Date);
    const QString head = T(PointageTexts::Tirage) + QString::number(d);
    if (r.TirageDuJour == 2) return head + T(PointageTexts::LeSecondDu) + when;
    // Because d is 1-based, Row(d) is the next draw; a different date there makes this the only
    // draw of its day.
    if (d != count && table.Row(d).Date != r.Date) return head + T(PointageTexts::CeluiDu) + when;
    // From TwoDrawsFrom on, a draw not marked second that is followed by one of the same day, or
    // is the last of the table, reads as the first of its day.
    if (r.Date >= DrawRules::TwoDrawsFrom) return head + T(PointageTexts::LePremierDu) + when;
    return head + T(PointageTexts::CeluiDu) + when;
}

namespace {

// The statistics chart's balloon cells, with this chart's labels.
QString Cell(const char* label, const QString& value) { return BalloonCell(T(label), value); }
QString Maximum(int value, int count, int draw) { return BalloonMaximum(value, count, draw); }
// Centres the title in 71 characters for the wide balloon and in 34 for the narrow ones.
QString Title(int n, int width) { return CenterText(T(PointageTexts::BalloonTitle).arg(n), width); }

struct Cells {
    QString Sorties, Suite, Ecart, SuiteMax, EcartMax, SuitePrec, EcartPrec;
};
Cells CellsOf(const GapRunResult& s) {
    using namespace PointageTexts;
    return {Cell(CellSorties, QString::number(s.NbSorties)),
            Cell(CellSuite, QString::number(s.Suite)),
            Cell(CellEcart, QString::number(s.Ecart)),
            Cell(CellSuiteMax, Maximum(s.SuiteMax, s.NbSuiteMax, s.TirageSuiteMax)),
            Cell(CellEcartMax, Maximum(s.EcartMax, s.NbEcartMax, s.TirageEcartMax)),
            Cell(CellSuitePrec, QString::number(s.SuitePrec)),
            Cell(CellEcartPrec, QString::number(s.EcartPrec))};
}

}  // namespace

QString PointBalloonText(int n, const GapRunResult& s, bool wide) {
    const Cells c = CellsOf(s);
    const QString sep = QStringLiteral(" | ");
    // The wide layout packs two cells a line with " | " between them, four lines in all; the
    // narrow one gives each cell its own line.
    const QStringList lines =
        wide ? QStringList{Title(n, 71), c.Sorties + sep + c.Suite, c.EcartMax + sep + c.SuiteMax,
                           c.EcartPrec + sep + c.SuitePrec}
             : QStringList{Title(n, 34), c.Sorties, c.Suite, c.SuiteMax, c.SuitePrec, c.EcartMax, c.EcartPrec};
    return lines.join(QLatin1Char('@'));
}

QString NumberBalloonText(int n, const GapRunResult& s) {
    const Cells c = CellsOf(s);
    // In a run (Suite not 0) the Suite cells come first; otherwise the current Ecart and its cells
    // lead.
    const QStringList lines =
        s.Suite != 0 ? QStringList{Title(n, 34), c.Sorties, c.Suite, c.SuiteMax, c.SuitePrec, c.EcartMax, c.EcartPrec}
                     : QStringList{Title(n, 34), c.Sorties, c.Ecart, c.EcartMax, c.EcartPrec, c.SuiteMax, c.SuitePrec};
    return lines.join(QLatin1Char('@'));
}

int UpperForRightClick(int y) { return y; }
// The clicked row becomes the lowest of nt rows, so y = 50 with nt = 30 gives upper draw 79; a
// right click makes the clicked row the upper draw itself.
int UpperForMiddleClick(int y, int nt) { return y + nt - 1; }
