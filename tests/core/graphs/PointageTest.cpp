/*
 * Checks the Pointage chart's logic without drawing anything. It covers the colour rule for a
 * number under the board, history and selection modes, and FillPointage's rows, axis and points
 * over a draw range or a listing. It also covers the paging of draw ranges and number pages with
 * their buttons, and the count frame with its forme marks and count boxes. The rest covers the
 * hit-zone classifier with its corner rectangles, and the hint, status, balloon and draw-date
 * texts. Small helpers build a dated draw table, a rule from three mode flags, and points from a
 * per-row number generator.
 */
#include "graphs/Pointage.h"

#include "../../support/DrawTestSupport.h"
#include "draws/DrawTable.h"
#include "graphs/StatsReadout.h"

#include <gtest/gtest.h>

using namespace PointageColors;

namespace {

// Draws 1..count, two a day from 1 September 2003; draw d holds d mod 70 + 1 and the smallest
// numbers after it.
DrawTable Table(int count) {
    // Draws run two per day: i % 2 + 1 gives the draw number within the day, and the day moves on
    // after the second.
    DrawTable t;
    QDate day(2003, 9, 1);
    for (int i = 0; i < count; ++i) {
        // Dates are stored as the integer year * 10000 + month * 100 + day.
        const int32_t date = day.year() * 10000 + day.month() * 100 + day.day();
        t.Append(drawtest::MakeDraw(date, i % 2 + 1, {i % 70 + 1, 70}));
        if (i % 2 == 1) day = day.addDays(1);
    }
    return t;
}

// The three flags map to Histoire, Plateau and Selection in that order, which is the order of the
// h, cl, g fields in the cases below.
PointageColourRule Rule(bool h, bool cl, bool g) {
    PointageColourRule r;
    r.Histoire = h;
    r.Plateau = cl;
    r.Selection = g;
    return r;
}

}  // namespace

// The cases show the order of precedence: in history mode the studied number, or a group holding
// it, is highlighted like a pressed board number. Only a pressed or highlighted number takes Or,
// Rose or JaunePale from its state when selection colouring is on, and JaunePale otherwise. Any
// other number takes Absolue, Secondaire or Neutre from its state, or Neutre without selection
// colouring.
TEST(PointageColour, TableOfModesSelectionAndStudy) {
    const PointageColours c;
    struct Case {
        const char* name;
        bool h, cl, g;
        int item, flag;
        std::vector<int> group;
        std::vector<int> pressed;
        // The cases use 0, 1 and -1, giving Or, Rose and the pale or neutral colour.
        int state;  // EtatNumeros of the number 7
        uint32_t expected;
    };
    const Case cases[] = {
        {"board, pressed, selection absolute", false, true, true, 0, 0, {}, {7}, 0, Or},
        {"board, pressed, selection secondary", false, true, true, 0, 0, {}, {7}, 1, Rose},
        {"board, pressed, not selected", false, true, true, 0, 0, {}, {7}, -1, JaunePale},
        {"board, pressed, no selection colouring", false, true, false, 0, 0, {}, {7}, 0, JaunePale},
        {"board, not pressed, absolute", false, true, true, 0, 0, {}, {8}, 0, c.Absolue},
        {"board, not pressed, secondary", false, true, true, 0, 0, {}, {}, 1, c.Secondaire},
        {"board, not pressed, neutral", false, true, true, 0, 0, {}, {}, -1, c.Neutre},
        {"board, not pressed, G off", false, true, false, 0, 0, {}, {}, 0, c.Neutre},
        {"history on 7", true, false, true, 7, 0, {}, {}, 1, Rose},
        {"history on 7 wins over the board", true, true, false, 7, 0, {}, {}, -1, JaunePale},
        {"history on 8", true, false, true, 8, 0, {}, {7}, -1, c.Neutre},
        {"history of a multiplier highlights nothing", true, false, true, 7, 1, {}, {7}, 0, c.Absolue},
        {"history of a group holding 7", true, false, true, -2, 0, {3, 7, 9}, {}, 0, Or},
        {"history of a group without 7", true, false, false, -2, 0, {3, 9}, {7}, 0, c.Neutre},
        {"no mode", false, false, true, 7, 0, {}, {7}, -1, c.Neutre},
    };
    for (const Case& k : cases) {
        PointageColourRule r = Rule(k.h, k.cl, k.g);
        r.EtudeItem = k.item;
        r.EtudeFlag = k.flag;
        for (int n : k.group) r.EtudeNumeros.Set(n);
        for (int n : k.pressed) r.Enfonces.Set(n);
        // Only number 7 is coloured, so only its state needs setting.
        r.EtatNumeros[7] = k.state;
        EXPECT_EQ(r.Colour(7), k.expected) << k.name;
    }
}

TEST(PointageFill, RowsOfTheRangeTheAxisAndTheBrackets) {
    const DrawTable table = Table(100);
    const PointageColourRule rule = Rule(false, true, false);
    // Upper draw 100 over 30 rows gives rows 71 to 100, and the axis reaches a third of a unit
    // beyond each end. Each draw gives 20 points: 30 rows give 600 and 12 rows give 240.
    PointageFill f = FillPointage(table, 100, 30, nullptr, rule);
    EXPECT_EQ(f.FirstRow, 71);
    EXPECT_EQ(f.LastRow, 100);
    EXPECT_DOUBLE_EQ(f.AxisMin, 70.67);
    EXPECT_DOUBLE_EQ(f.AxisMax, 100.33);
    ASSERT_EQ(f.Points.size(), 600u);
    EXPECT_EQ(f.Points.front().Y, 71);
    EXPECT_EQ(f.Points.back().Y, 100);
    // The largest row label, 100, has three digits.
    EXPECT_EQ(f.LabelDigits, 3);
    // Every point neutral: no bold mark.
    for (const PointagePoint& p : f.Points) EXPECT_FALSE(p.Bold);
    // Draws 71..100 hold 1..19, 70 and their own number (71 % 70 + ... ): 40 is not among them.
    EXPECT_EQ(NumberAxisLabel(40, f.Drawn), QStringLiteral("[40]"));
    EXPECT_EQ(NumberAxisLabel(1, f.Drawn), QStringLiteral("1"));
    EXPECT_EQ(NumberAxisLabel(71, f.Drawn), QStringLiteral("71"));

    f = FillPointage(table, 12, 30, nullptr, rule);
    EXPECT_EQ(f.FirstRow, 1);
    EXPECT_EQ(f.LastRow, 12);
    EXPECT_EQ(f.Points.size(), 240u);
}

TEST(PointageFill, ListingModeShowsPositionsAndBoundsItsLabels) {
    const DrawTable table = Table(100);
    const std::vector<int> listing{4, 9, 20, 33, 57, 80};
    PointageColourRule rule = Rule(true, false, false);
    rule.EtudeItem = 5;
    // With a listing, rows are positions in it. Row r shows draw listing[r - 1] + 1, so row 1 is
    // draw 5, which holds 5, the studied item.
    const PointageFill f = FillPointage(table, 5, 30, &listing, rule);
    EXPECT_EQ(f.FirstRow, 1);
    EXPECT_EQ(f.LastRow, 5);
    // The fifth row shows draw 58, whose label has two digits.
    EXPECT_EQ(f.LabelDigits, 2);  // draw 58
    // Row 4 (draw 5) holds 5: its point is highlighted and bold.
    const auto five = std::find_if(f.Points.begin(), f.Points.end(), [](const PointagePoint& p) { return p.X == 5; });
    ASSERT_NE(five, f.Points.end());
    EXPECT_EQ(five->Y, 1);
    EXPECT_EQ(five->Colour, JaunePale);
    // A non-neutral point is drawn bold.
    EXPECT_TRUE(five->Bold);

    EXPECT_EQ(RowAxisLabel(1, &listing), QStringLiteral("5"));
    EXPECT_EQ(RowAxisLabel(6, &listing), QStringLiteral("81"));
    // Past either end of the listing the label keeps its plain text.
    EXPECT_EQ(RowAxisLabel(0, &listing), QStringLiteral("0"));
    EXPECT_EQ(RowAxisLabel(7, &listing), QStringLiteral("7"));
    EXPECT_EQ(RowAxisLabel(7, nullptr), QStringLiteral("7"));
    // ListedDrawIndex gives the position of a value in the listing, or -1 when absent;
    // NthListedDraw rejects positions outside 0..5.
    EXPECT_EQ(ListedDrawIndex(listing, 33), 3);
    EXPECT_EQ(ListedDrawIndex(listing, 34), -1);
    EXPECT_FALSE(NthListedDraw(listing, -1));
    EXPECT_FALSE(NthListedDraw(listing, 6));
}

// An empty listing has no rows, so the chart has no points and its last row is 0.
TEST(PointageFill, EmptyListingGivesAnEmptyChart) {
    const DrawTable table = Table(100);
    const std::vector<int> listing;
    const PointageFill f = FillPointage(table, 30, 30, &listing, Rule(true, false, true));
    EXPECT_TRUE(f.Points.empty());
    EXPECT_EQ(f.LastRow, 0);
}

// Over 100 draws with ranges of 30, range q ends at t + 30 * (q - index), where index is the range
// that ends at t. Only ranges ending within 1..100 count. For t = 85 the ranges end at 25, 55 and
// 85: 115 and -5 fall outside, so there are 3.
TEST(PointagePaging, RangesOfThirtyOverOneHundredDraws) {
    struct Case {
        int t;
        RangeChoice expected;
        std::vector<int> uppers;  // the upper draw of each range
    };
    const Case cases[] = {
        {100, {4, 4}, {10, 40, 70, 100}},
        {85, {3, 3}, {25, 55, 85}},
        {5, {4, 1}, {5, 35, 65, 95}},
        {30, {3, 1}, {30, 60, 90}},  // a fourth would end at 120, past the last draw
    };
    for (const Case& k : cases) {
        const RangeChoice r = RangesFor(100, 30, k.t);
        EXPECT_EQ(r, k.expected) << k.t;
        for (size_t q = 0; q < k.uppers.size(); ++q)
            EXPECT_EQ(UpperForRange(k.t, 30, static_cast<int>(q) + 1), k.uppers[q]) << k.t << " range " << q + 1;
    }
    // Choosing range 1 from 100 gives the range of 10 draws ending at 10.
    EXPECT_EQ(RangesFor(100, 30, 10), (RangeChoice{4, 1}));
}

// PageCount(s) is 70 over s rounded up. Page p spans (p - 1) * s + 1 to p * s, cut at 70: the
// third page of 30 is 61..70.
TEST(PointagePaging, PagesOfThirtyAndSeventy) {
    EXPECT_EQ(PageCount(30), 3);
    EXPECT_EQ(PageSpan(1, 30), (NumberSpan{1, 30}));
    EXPECT_EQ(PageSpan(2, 30), (NumberSpan{31, 60}));
    EXPECT_EQ(PageSpan(3, 30), (NumberSpan{61, 70}));
    EXPECT_EQ(PageCount(70), 1);
    EXPECT_EQ(PageSpan(1, 70), (NumberSpan{1, 70}));
    EXPECT_EQ(PageCount(35), 2);
    EXPECT_EQ(PageCount(1), 70);
}

// The cases show the first and third flags set when the index is past 1, and the second and fourth
// when it is below the count; a single range or page sets none.
TEST(PointagePaging, ButtonStates) {
    struct Case {
        int index, count;
        EdgeButtons ranges, pages;
    };
    const EdgeButtons none{}, forward{false, true, false, true}, all{true, true, true, true},
        back{true, false, true, false};
    const Case cases[] = {
        {1, 1, none, none}, {1, 4, forward, forward}, {2, 4, all, all}, {4, 4, back, back}, {3, 3, back, back},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(RangeButtons(k.index, k.count), k.ranges) << k.index << "/" << k.count;
        EXPECT_EQ(PageButtons(k.index, k.count), k.pages) << k.index << "/" << k.count;
    }
}

namespace {

// Points of rows 1..rows where row r holds the numbers given by numbersOf(r).
template <class F>
std::vector<PointagePoint> Points(int rows, F numbersOf, const PointageColourRule& rule, std::array<bool, 70>& drawn) {
    // Each number sets its drawn flag and becomes a point at (number, row), bold when its colour
    // is not Neutre, as FillPointage does.
    std::vector<PointagePoint> pts;
    for (int r = 1; r <= rows; ++r)
        for (int n : numbersOf(r)) {
            drawn[static_cast<size_t>(n - 1)] = true;
            const uint32_t c = rule.Colour(n);
            pts.push_back({n, r, c, c != rule.Colours.Neutre});
        }
    return pts;
}

}  // namespace

TEST(PointageCounts, FormeMarksWithTies) {
    // 30 rows; numbers 1..7 in every row, 8..20 in the even rows, 21..33 in the odd rows:
    // seven numbers tie for the best count (more than five marked) and 37 are never drawn.
    const PointageColourRule rule = Rule(false, true, true);
    std::array<bool, 70> drawn{};
    const auto pts = Points(30, [](int r) {
        std::vector<int> v{1, 2, 3, 4, 5, 6, 7};
        for (int n = 0; n < 13; ++n) v.push_back((r % 2 ? 21 : 8) + n);
        return v;
    }, rule, drawn);
    // A 70-number by 30-row view over 700 pixels with points of 4 counts numbers 1..70 and rows
    // 1..30.
    const CountWindow w = CountWindowOf(0.67, 70.33, 0.67, 30.33, 4, 700);
    EXPECT_EQ(w, (CountWindow{1, 70, 1, 30}));
    // Numbers 1 to 7 are in all 30 rows and tie for the best count, 30, so more than five take the
    // Plus mark. The 37 numbers from 34 to 70 never appear and take Moins. The rest, seen in half
    // the rows, take none.
    const CountFrame f = ComputeCountFrame(pts, drawn, w, rule, 0);
    EXPECT_TRUE(f.Marks);
    EXPECT_EQ(f.Hi, 30);
    EXPECT_EQ(f.Lo, 0);
    for (int n = 1; n <= 70; ++n) {
        const FormeMark expected = n <= 7 ? FormeMark::Plus : n <= 33 ? FormeMark::None : FormeMark::Moins;
        EXPECT_EQ(f.Formes[static_cast<size_t>(n - 1)], expected) << n;
    }
    EXPECT_EQ(f.Counts[0].Text, QStringLiteral("30"));
    EXPECT_EQ(f.Counts[0].Brush, Saumon);
    EXPECT_EQ(f.Counts[40].Pen, Aqua);
    EXPECT_EQ(f.Counts[40].Brush, Fond);  // never drawn
    EXPECT_EQ(f.Numbers[40].Pen, rule.Colours.Neutre);
    EXPECT_EQ(f.Numbers[0].Brush, rule.Colours.Neutre);
    EXPECT_EQ(f.Numbers[0].Pen, Noir);
    // No non-neutral number: every row box is 0, white on the chart colour (expected 0 is pale
    // yellow), and the total is 0 in white.
    EXPECT_EQ(f.Rows[0], (CountBox{QStringLiteral("0"), Fond, JaunePale, JaunePale}));
    EXPECT_EQ(f.Total, (CountBox{QStringLiteral("0"), Fond, Blanc, Blanc}));
    // The label size drops from 7 for 30 rows to 6 for 40.
    EXPECT_EQ(f.RowLabelSize, 7);
}

TEST(PointageCounts, OneRowFortyRowsAndAPageOf35) {
    const PointageColourRule rule = Rule(false, true, false);
    std::array<bool, 70> drawn{};
    auto numbers = [](int r) {
        std::vector<int> v;
        for (int n = 0; n < 20; ++n) v.push_back((r + 3 * n) % 70 + 1);
        return v;
    };
    auto pts = Points(1, numbers, rule, drawn);
    // A single row marks no forme.
    CountFrame f = ComputeCountFrame(pts, drawn, CountWindowOf(0.67, 70.33, 0.67, 1.33, 4, 700), rule, 0);
    EXPECT_FALSE(f.Marks);
    for (FormeMark m : f.Formes) EXPECT_EQ(m, FormeMark::None);

    drawn = {};
    pts = Points(40, numbers, rule, drawn);
    f = ComputeCountFrame(pts, drawn, CountWindowOf(0.67, 70.33, 0.67, 40.33, 4, 700), rule, 0);
    EXPECT_EQ(f.RowLabelSize, 6);
    EXPECT_EQ(f.Rows.size(), 40u);

    // A page of 1..35 counts 1..35 only; every point of 36 and beyond is hidden, the page's last
    // column never is.
    const CountWindow page = CountWindowOf(0.67, 35.33, 0.67, 40.33, 4, 350);
    EXPECT_EQ(page.NLast, 35);
    f = ComputeCountFrame(pts, drawn, page, rule, 0);
    EXPECT_FALSE(f.Marks);
    EXPECT_EQ(f.Counts.size(), 35u);
    for (size_t i = 0; i < pts.size(); ++i) EXPECT_EQ(f.Hidden[i], pts[i].X > 35) << pts[i].X;
    // Big points whose half reaches past the right end bring the next number in.
    EXPECT_EQ(CountWindowOf(0.67, 35.33, 0.67, 40.33, 8, 350).NLast, 36);
}

// Number 7 is in all 10 rows but is the studied item, so the best count Hi is 5, shared by 1..5 in
// the even rows. Both 7 and 1 are marked Plus. Numbers 11 to 20 appear once each.
TEST(PointageCounts, HistoryModePassesOverTheStudiedNumber) {
    // Number 7 in every row, 1..5 in every second row: the best five are the next counts after 7.
    PointageColourRule rule = Rule(true, false, false);
    rule.EtudeItem = 7;
    std::array<bool, 70> drawn{};
    const auto pts = Points(10, [](int r) {
        std::vector<int> v{7};
        if (r % 2 == 0)
            for (int n = 1; n <= 5; ++n) v.push_back(n);
        v.push_back(10 + r);
        return v;
    }, rule, drawn);
    const CountFrame f = ComputeCountFrame(pts, drawn, CountWindowOf(0.67, 70.33, 0.67, 10.33, 4, 700), rule,
                                           ExpectedRowCount(rule, 0));
    EXPECT_EQ(f.Hi, 5);
    EXPECT_EQ(f.Formes[6], FormeMark::Plus);
    EXPECT_EQ(f.Formes[0], FormeMark::Plus);
    EXPECT_EQ(f.Formes[10], FormeMark::None);  // 11, once
    // Every row holds 7 once: the expected count, pale yellow.
    for (const CountBox& b : f.Rows) EXPECT_EQ(b, (CountBox{QStringLiteral("1"), JaunePale, Noir, Noir}));
    EXPECT_EQ(f.Total.Text, QStringLiteral("1"));
    EXPECT_EQ(f.Total.Brush, Blanc);
}

// Board mode expects tsel per row; the history of a number expects 1 and the history of a group
// -item numbers (-3 gives 3). A multiplier has no expected count. Without a mode, the studied
// number gives 1.
TEST(PointageCounts, ExpectedCountPerMode) {
    struct Case {
        const char* name;
        bool h, cl;
        int item, flag, tsel;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"board", false, true, 7, 0, 2, 2},
        {"board, nothing drawn", false, true, 7, 0, 0, 0},
        {"history of a number", true, false, 7, 0, 2, 1},
        {"history of a group of three", true, false, -3, 0, 2, 3},
        {"history of a multiplier", true, false, 5, 1, 2, std::nullopt},
        {"no mode reads the study", false, false, 7, 0, 2, 1},
    };
    for (const Case& k : cases) {
        PointageColourRule r = Rule(k.h, k.cl, true);
        r.EtudeItem = k.item;
        r.EtudeFlag = k.flag;
        EXPECT_EQ(ExpectedRowCount(r, k.tsel), k.expected) << k.name;
    }
    // Board mode with two drawn free-choice numbers: rows with two non-neutral points are pale.
    PointageColourRule r = Rule(false, true, false);
    // 60 is pressed but never drawn in these rows.
    r.Enfonces.Set(3);
    r.Enfonces.Set(4);
    r.Enfonces.Set(60);
    std::array<bool, 70> drawn{};
    const auto pts = Points(3, [](int row) { return row == 2 ? std::vector<int>{3, 4, 9} : std::vector<int>{3, 9}; },
                            r, drawn);
    const CountFrame f = ComputeCountFrame(pts, drawn, CountWindowOf(0.67, 70.33, 0.67, 3.33, 4, 700), r, 2);
    // Row 2 holds the pressed 3 and 4: two non-neutral points meet tsel = 2 and take pale yellow,
    // while row 1 has only 3 and stays white.
    EXPECT_EQ(f.Rows[0].Brush, Blanc);
    EXPECT_EQ(f.Rows[1].Brush, JaunePale);
    EXPECT_EQ(f.Total.Text, QStringLiteral("3"));
}

TEST(PointageZones, ClassifierTable) {
    using K = PointageZoneKind;
    struct Case {
        const char* name;
        ZoneProbe probe;
        PointageZone expected;
    };
    // The point probe also lies on the number labels, to show that a point takes priority.
    ZoneProbe point;
    point.Point = PointagePoint{12, 80, 0, false};
    point.OnNumberLabels = true;
    auto labels = [](double v) { ZoneProbe p; p.OnNumberLabels = true; p.BottomValue = v; return p; };
    auto boxes = [](double v) { ZoneProbe p; p.OnCountBoxes = true; p.BottomValue = v; return p; };
    auto rows = [](double v) { ZoneProbe p; p.OnRowLabels = true; p.LeftValue = v; return p; };
    auto counts = [](double v) { ZoneProbe p; p.OnRowCounts = true; p.LeftValue = v; return p; };
    ZoneProbe total; total.InTotal = true;
    ZoneProbe no; no.InNo = true;
    ZoneProbe fo; fo.InFo = true;
    // The cases show the distance each strip accepts: labels within 0.15 of a whole number (17.5
    // is a gap), count boxes within 0.1 (3.3 is a gap), row labels within 0.1, row counts within
    // 0.15.
    const Case cases[] = {
        {"a point first", point, {K::Point, 12, 80}},
        {"a number label just above", labels(17.1), {K::NumberLabel, 17, 0}},
        {"a number label just below", labels(16.85), {K::NumberLabel, 17, 0}},
        {"between two number labels", labels(17.5), {K::NumberLabelGap}},
        {"a count box", boxes(3.9), {K::CountBox, 4, 0}},
        {"between two count boxes", boxes(3.3), {K::CountBoxGap}},
        {"a row label", rows(85.05), {K::RowLabel, 0, 85}},
        {"near a row but past 0.1", rows(85.15), {K::RowLabelGap}},
        {"a row count", counts(84.85), {K::RowCount, 0, 85}},
        {"between row counts", counts(84.5), {K::RowCountGap}},
        {"the total", total, {K::Total}},
        {"No.", no, {K::NoHeading}},
        {"Fo.", fo, {K::FoHeading}},
        {"elsewhere", ZoneProbe{}, {K::Elsewhere}},
    };
    for (const Case& k : cases) EXPECT_EQ(ClassifyPointageZone(k.probe), k.expected) << k.name;

    // The plot ends at x 640 and y 430 inside a 700 by 480 area. The total box lies right of and
    // below the plot, No. below it on the left, and Fo. above it on the left; points near the
    // outer edges fall outside them.
    const CornerRects r = PointageCornerRects(QRect(40, 30, 600, 400), QRect(0, 0, 700, 480), 8);
    EXPECT_TRUE(r.Total.contains(QPoint(650, 450)));
    EXPECT_FALSE(r.Total.contains(QPoint(650, 475)));
    EXPECT_TRUE(r.No.contains(QPoint(20, 440)));
    EXPECT_TRUE(r.Fo.contains(QPoint(20, 15)));
    EXPECT_FALSE(r.Fo.contains(QPoint(20, 5)));
}

TEST(PointageTexts, ReadoutsBalloonsAndDates) {
    GapRunResult s;
    s.NbSorties = 12;
    s.Suite = 2;
    s.EcartPrec = 3;
    // The hint has a short part and a longer part, separated by a bar.
    EXPECT_EQ(ReadoutHintText(7, s), QString::fromUtf8("Sorties: 12, Suite: 2, Ecartprec: 3|Numéro: 7, Sorties: 12, "
                                                       "Suite: 2, Ecartprec: 3"));
    s = {};
    s.NbSorties = 14;
    s.Ecart = 3;
    s.SuitePrec = 1;
    EXPECT_EQ(ReadoutStatusText(5, s), QString::fromUtf8("Numéro: 5, Sorties: 14, Ecart: 3, Suiteprec: 1"));
    // The status line shows Ecart when Suite is 0 and Ecartprec once Suite is set.
    s.Suite = 1;
    s.EcartPrec = 4;
    EXPECT_EQ(ReadoutStatusText(5, s), QString::fromUtf8("Numéro: 5, Sorties: 14, Ecartprec: 4, Suiteprec: 1"));

    s = {};
    s.NbSorties = 12;
    s.EcartMax = 9;
    s.NbEcartMax = 1;
    s.TirageEcartMax = 57;
    // Balloon lines are separated by '@': seven padded lines when narrow, four lines of 71
    // characters when wide.
    const QStringList narrow = PointBalloonText(7, s, false).split(QLatin1Char('@'));
    ASSERT_EQ(narrow.size(), 7);
    EXPECT_EQ(narrow[0], QString::fromUtf8("            Numéro 7 !            "));
    EXPECT_EQ(narrow[1], QStringLiteral("Sorties          ->             12"));
    EXPECT_EQ(narrow[5], QStringLiteral("EcartMax         ->     9  (1  57)"));
    const QStringList wide = PointBalloonText(7, s, true).split(QLatin1Char('@'));
    ASSERT_EQ(wide.size(), 4);
    EXPECT_EQ(wide[0].size(), 71);
    EXPECT_EQ(wide[0].indexOf(QStringLiteral("N")), 30);
    EXPECT_EQ(wide[1].size(), 71);
    EXPECT_TRUE(wide[2].startsWith(QStringLiteral("EcartMax")));
    EXPECT_TRUE(wide[2].contains(QStringLiteral(" | SuiteMax")));
    // A number absent from the upper draw: its gap comes second.
    const QStringList number = NumberBalloonText(7, s).split(QLatin1Char('@'));
    EXPECT_TRUE(number[2].startsWith(QStringLiteral("Ecart ")));
    s.Suite = 1;
    EXPECT_TRUE(NumberBalloonText(7, s).split(QLatin1Char('@'))[2].startsWith(QStringLiteral("Suite ")));
    // A text longer than the width comes back as it is.
    EXPECT_EQ(CenterText(QStringLiteral("abc"), 2), QStringLiteral("abc"));

    DrawTable t;
    t.Append(drawtest::MakeDraw(20030830, 1));  // 1: before two draws a day, next day differs
    t.Append(drawtest::MakeDraw(20030831, 1));  // 2: next draw same day but before 1 September 2003
    t.Append(drawtest::MakeDraw(20030831, 2));  // 3
    t.Append(drawtest::MakeDraw(20221104, 1));  // 4: first of the day, the next one the same day
    t.Append(drawtest::MakeDraw(20221104, 2));  // 5: second
    t.Append(drawtest::MakeDraw(20221105, 1));  // 6: the latest draw
    const QString D = QString::fromUtf8(
        "Tirage #1, celui du samedi 30 août 2003|Tirage #2, celui du dimanche 31 août 2003|"
        "Tirage #3, le second du dimanche 31 août 2003|Tirage #4, le premier du vendredi 4 novembre 2022|"
        "Tirage #5, le second du vendredi 4 novembre 2022|Tirage #6, le premier du samedi 5 novembre 2022");
    const QStringList expected = D.split(QLatin1Char('|'));
    // The count of 6 is the table's last draw; a draw past it, 7, is written as its plain number.
    for (int d = 1; d <= 6; ++d) EXPECT_EQ(DrawDateText(t, 6, d), expected[d - 1]) << d;
    EXPECT_EQ(DrawDateText(t, 6, 7), QStringLiteral("7"));
}
