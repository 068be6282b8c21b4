#include "../../support/ChartPicture.h"
#include "../../support/DpiRun.h"
#include "../../support/GrillesWindow.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"

#include "app/HintText.h"
#include "app/StartupSequence.h"
#include "comblists/SelectionTables.h"
#include "graphs/ChartBalloons.h"
#include "graphs/ChartBalloonsNames.h"
#include "graphs/GraphesTab.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/KenoChartView.h"
#include "graphs/PointageJumpsNames.h"
#include "graphs/PointagePage.h"
#include "graphs/PointagePageNames.h"
#include "graphs/PointageTexts.h"
#include "graphs/StatsReadout.h"
#include "history/HistoriquesTab.h"
#include "history/HistoriquesTabNames.h"
#include "history/HistoryStudy.h"
#include "widgets/BalloonWidget.h"
#include "widgets/ColorComboBox.h"
#include "widgets/Colors.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QValueAxis>
#include <QStackedWidget>
#include <QtTest>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

struct FakeFocus final : PointageHistorySource {
    int draw = 0;
    int FocusedDraw() const override { return draw; }
};

// The page alone over the built-in draws, shown at a fixed size.
struct PageFixture : ProgramFixture {
    std::unique_ptr<PointagePage> page;
    FakeFocus focus;
    explicit PageFixture(bool show = true) {
        session.Draws().LoadBuiltIn();
        session.Draws().BuildPositionsAndGaps();
        session.Draws().SetWholeInterval();
        session.Draws().BuildNumberLists();
        page = std::make_unique<PointagePage>(session, Get());
        page->SetHistorySource(focus);
        page->resize(1100, 700);
        if (show) {
            page->show();
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        }
    }
    PointagePage& P() { return *page; }
    SpinEdit* Upper() { return Widget<SpinEdit>(&P(), PointagePageNames::UpperDrawEdit); }
    // The ranges of the chart's view (its axes show a little more, for the end points).
    AxisRange Left() { return Widget<PointageChartView>(&P(), PointagePageNames::Chart)->Left(); }
    AxisRange Bottom() { return Widget<PointageChartView>(&P(), PointagePageNames::Chart)->Bottom(); }
    void Type(SpinEdit* spin, const QString& keys, bool enter = true) {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, keys);
        if (enter) QTest::keyClick(spin, Qt::Key_Return);
    }
    QWidget* Viewport() { return Widget<PointageChartView>(&P(), PointagePageNames::Chart)->viewport(); }
    void Move(const QPoint& at) {
        QMouseEvent e(QEvent::MouseMove, at,
                      Widget<PointageChartView>(&P(), PointagePageNames::Chart)->viewport()->mapToGlobal(at),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &e);
    }
    void Click(const QPoint& at, Qt::MouseButton button) { QTest::mouseClick(Viewport(), button, {}, at); }
    QPoint PointPixel(const PointagePoint& p) {
        return Widget<PointageChartView>(&P(), PointagePageNames::Chart)->PixelOf(p.X, p.Y);
    }
    // Under the plot, on the label of number n.
    QPoint NumberLabelPixel(int n) {
        const QRect band = Widget<PointageChartView>(&P(), PointagePageNames::Chart)->NumberBand();
        return QPoint(Widget<PointageChartView>(&P(), PointagePageNames::Chart)->PixelOf(n, 1).x(), band.center().y());
    }
    // Study of number `item` whose listing holds the given rows (the "Sortis" view of a gap).
    void Listing(int item, const std::vector<int>& rows) {
        HistoryStudy& s = session.Historique();
        s.EtudeItem = item;
        s.EtudeFlag = 0;
        s.EtudeTirageInf = 1;
        s.EtudeTirageSup = 100;
        s.Vue = HistoryListing::Sortis;
        s.HistoMap1.Clear();
        s.HistoMap3.Clear();
        for (int r : rows) s.HistoMap3[r] = 1;
    }
};

// The Graphes tab as the program makes it: the Pointage page in its frame, shown on it.
struct FrameFixture : ProgramFixture {
    GraphesTab tab{session, Get()};
    PointagePage* page = nullptr;
    FakeFocus focus;
    FrameFixture() {
        session.Draws().LoadBuiltIn();
        session.Draws().BuildPositionsAndGaps();
        session.Draws().SetWholeInterval();
        session.Draws().BuildNumberLists();
        StartupSequence seq(StartupOrder());
        tab.BindStartup(seq);
        seq.Run();
        page = new PointagePage(session, Get(), &tab);
        page->SetHistorySource(focus);
        tab.SetPointagePage(page);
        tab.resize(1100, 760);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
    }
    PointageChartView* Chart() const { return Widget<PointageChartView>(page, PointagePageNames::Chart); }
    // The chart shown has its first view.
    bool AtHome() const {
        const KenoChartView* c = tab.CurrentChart();
        return c->Bottom() == c->HomeBottom() && c->Left() == c->HomeLeft();
    }
    // The points drawn and hit: those of the window of numbers and rows the view shows.
    int Shown() const { return static_cast<int>(Chart()->Series()->count()); }
};

// The PDF of a printed chart: its bytes and its count of pages.
struct Pdf {
    QByteArray bytes;
    int Pages() const { return static_cast<int>(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")))); }
};
Pdf ReadPdf(const QString& path) {
    QFile f(path);
    return {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()};
}

// Where the texts of the Pointage chart lie, in the view's pixels.
struct PointagePlaces {
    QRect Plot;
    double NumberX = 0;    // a number drawn in a row shown, but neither in the first nor in the last
    double NumberGap = 0;  // from one number to the next
    double RowY = 0;       // the second row shown
    double RowGap = 0;     // from one row to the next
    int RowCountLeft = 0;  // the left of the band of the row counts
    QPointF Point;         // a point in the middle of the chart
    int PointHalf = 0;     // its half side
    QRgb PointFill = 0;    // its colour
    int Height = 0;        // the view's
};

PointagePlaces PlacesOf(PointagePage& page, const PointageChartView& c) {
    PointagePlaces at;
    const CountWindow& w = page.Counts().Window;
    const std::vector<PointagePoint>& points = page.Fill().Points;
    const auto inRow = [&](int n, int row) {
        return std::any_of(points.begin(), points.end(),
                           [&](const PointagePoint& p) { return p.X == n && p.Y == row; });
    };
    int number = 0;
    for (const PointagePoint& p : points)
        if (!inRow(p.X, w.RFirst) && !inRow(p.X, w.RLast)) {
            number = p.X;
            break;
        }
    at.Plot = c.Plot();
    at.NumberX = c.PixelOf(number, w.RFirst).x();
    at.NumberGap = c.PixelOf(number + 1, w.RFirst).x() - at.NumberX;
    at.RowY = c.PixelOf(w.NFirst, w.RFirst + 1).y();
    at.RowGap = c.PixelOf(w.NFirst, w.RFirst + 2).y() - at.RowY;
    at.RowCountLeft = c.RowCountBand().left();
    const size_t middle = points.size() / 2;
    at.Point = c.PixelOf(points[middle].X, points[middle].Y);
    at.PointHalf = c.PointSize();
    at.PointFill = c.Points()[middle].Color.rgb();
    at.Height = c.viewport()->height();
    return at;
}

const QRgb PointageGround = FromBgr(PointageColors::Fond).rgb();
const QRgb PlotGround = FromBgr(4868682).rgb();
const QRgb AxisLine = qRgb(0, 255, 255);

// The axis digits under the number: the lowest ink under the plot, in the number's column.
Span AxisDigits(const ChartPicture& pic, const PointagePlaces& at) {
    const QRectF below(at.NumberX - at.NumberGap / 2 + 1, at.Plot.bottom() + 1, at.NumberGap - 2,
                       at.Height - 5 - at.Plot.bottom() - 1);
    return LowestRowsWith(pic.Image, pic.Area(below), NoneOf({PointageGround}));
}

// The texts whose size the chart's scale sets, each measured on a picture of the chart: how many
// of its pixels the box or the ink takes from top to bottom.
const struct {
    const char* name;
    int (*measure)(const ChartPicture&, const PointagePlaces&);
} ScaledTexts[] = {
    {"cases des comptes",
     [](const ChartPicture& pic, const PointagePlaces& at) {
         const QRectF above(at.NumberX, 4, 1, at.Plot.top() - 4);
         return RowsWith(pic.Image, pic.Area(above), NoneOf({PointageGround, PlotGround})).Length();
     }},
    {"cases des numéros",
     [](const ChartPicture& pic, const PointagePlaces& at) {
         QRect column = pic.Area(QRectF(at.NumberX, at.Plot.bottom() + 1, 1, at.Height - at.Plot.bottom() - 1));
         column.setBottom(AxisDigits(pic, at).First - 1);
         return RowsWith(pic.Image, column, NoneOf({PointageGround, PlotGround, AxisLine})).Length();
     }},
    {"chiffres de l'axe des numéros",
     [](const ChartPicture& pic, const PointagePlaces& at) { return AxisDigits(pic, at).Length(); }},
    {"cases des tirages",
     [](const ChartPicture& pic, const PointagePlaces& at) {
         const QRectF band(at.RowCountLeft, at.RowY - at.RowGap / 2 + 1, 12, at.RowGap - 2);
         return RowsWith(pic.Image, pic.Area(band), NoneOf({PointageGround, PlotGround})).Length();
     }},
    {"numéros des tirages",
     [](const ChartPicture& pic, const PointagePlaces& at) {
         const QRectF band(0, at.RowY - at.RowGap / 2 + 1, at.Plot.left() - 3, at.RowGap - 2);
         return RowsWith(pic.Image, pic.Area(band), NoneOf({PointageGround})).Length();
     }},
    {"en-tête « No. »",
     [](const ChartPicture& pic, const PointagePlaces& at) {
         const QRectF band(0, at.Plot.bottom() + 1, at.Plot.left() - 3, at.Height - 5 - at.Plot.bottom() - 1);
         return RowsWith(pic.Image, pic.Area(band), NoneOf({PointageGround})).Length();
     }},
    {"numéro d'un point",
     [](const ChartPicture& pic, const PointagePlaces& at) {
         return PointNumberInk(pic, at.Point, at.PointHalf, at.PointFill);
     }},
};

}  // namespace

class TestPointagePage : public QObject {
    Q_OBJECT
private slots:
    // At the first show: 30 draws ending at the last one, the fourth range of four, and the
    // range buttons, "Tir Der" and the range edits follow every choice.
    void rangesAndTheirButtons() {
        PageFixture f;
        PointagePage& p = f.P();
        QCOMPARE(f.Upper()->Value(), 100);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::RangeEdit)->Value(), 4);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::RangeEdit)->Maximum(), 4);
        QCOMPARE(p.Fill().FirstRow, 71);
        QCOMPARE(p.Fill().LastRow, 100);
        QCOMPARE(f.Left().Min, 70.67);
        QCOMPARE(f.Left().Max, 100.33);
        QVERIFY(!Widget<QPushButton>(&p, PointagePageNames::LastDrawButton)->isEnabled());
        QVERIFY(Widget<QPushButton>(&p, PointagePageNames::PreviousRangeButton)->isEnabled() &&
                Widget<QPushButton>(&p, PointagePageNames::FirstRangeButton)->isEnabled());
        QVERIFY(!Widget<QPushButton>(&p, PointagePageNames::NextRangeButton)->isEnabled() &&
                !Widget<QPushButton>(&p, PointagePageNames::LastRangeButton)->isEnabled());
        QCOMPARE(Widget<PointageChartView>(&p, PointagePageNames::Chart)->Series()->count(), 600);

        QTest::mouseClick(Widget<QPushButton>(&p, PointagePageNames::FirstRangeButton), Qt::LeftButton);
        QCOMPARE(f.Upper()->Value(), 10);
        QCOMPARE(p.Fill().FirstRow, 1);
        QVERIFY(Widget<QPushButton>(&p, PointagePageNames::LastDrawButton)->isEnabled());
        QVERIFY(!Widget<QPushButton>(&p, PointagePageNames::PreviousRangeButton)->isEnabled() &&
                Widget<QPushButton>(&p, PointagePageNames::NextRangeButton)->isEnabled());
        QTest::mouseClick(Widget<QPushButton>(&p, PointagePageNames::NextRangeButton), Qt::LeftButton);
        QCOMPARE(f.Upper()->Value(), 40);
        QVERIFY(Widget<QPushButton>(&p, PointagePageNames::PreviousRangeButton)->isEnabled() &&
                Widget<QPushButton>(&p, PointagePageNames::NextRangeButton)->isEnabled());

        // Upper draw 85: ranges end at 25, 55 and 85 only.
        f.Type(f.Upper(), QStringLiteral("85"));
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::RangeEdit)->Maximum(), 3);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::RangeEdit)->Value(), 3);
        QCOMPARE(p.Fill().LastRow, 85);
        QVERIFY(Widget<SpinEdit>(&p, PointagePageNames::RangeEdit)->toolTip().endsWith(QStringLiteral("3")));
        // Left of "Ts:" goes one range down, right one range up.
        QTest::mouseClick(Widget<QLabel>(&p, PointagePageNames::UpperDrawLabel), Qt::LeftButton);
        QCOMPARE(f.Upper()->Value(), 55);
        QTest::mouseClick(Widget<QLabel>(&p, PointagePageNames::UpperDrawLabel), Qt::RightButton);
        QCOMPARE(f.Upper()->Value(), 85);

        // 99 draws a range are cut to 56; an empty edit changes nothing.
        f.Type(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit), QStringLiteral("99"));
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit)->text(), QStringLiteral("56"));
        QCOMPARE(p.Fill().FirstRow, 30);
        Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit)->selectAll();
        QTest::keyClick(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit), Qt::Key_Delete);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit)->text(), QStringLiteral("56"));
        QTest::mouseDClick(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit), Qt::LeftButton);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit)->Value(), 30);
        QTest::mouseDClick(f.Upper(), Qt::LeftButton);
        QCOMPARE(f.Upper()->Value(), 100);
        QVERIFY(!Widget<QPushButton>(&p, PointagePageNames::LastDrawButton)->isEnabled());
    }

    void pagesOfNumbers() {
        PageFixture f;
        PointagePage& p = f.P();
        QVERIFY(!Widget<QPushButton>(&p, PointagePageNames::AllNumbersButton)->isEnabled());
        for (QPushButton* b : {Widget<QPushButton>(&p, PointagePageNames::PreviousPageButton),
                               Widget<QPushButton>(&p, PointagePageNames::NextPageButton),
                               Widget<QPushButton>(&p, PointagePageNames::FirstPageButton),
                               Widget<QPushButton>(&p, PointagePageNames::LastPageButton)})
            QVERIFY(!b->isEnabled());
        Widget<QSlider>(&p, PointagePageNames::PointsPerPageSlider)->setValue(30);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::NumberPageEdit)->Maximum(), 3);
        QVERIFY(Widget<SpinEdit>(&p, PointagePageNames::NumberPageEdit)->toolTip().endsWith(QStringLiteral("3")));
        QCOMPARE(f.Bottom().Max, 30.33);
        QVERIFY(Widget<QPushButton>(&p, PointagePageNames::NextPageButton)->isEnabled() &&
                !Widget<QPushButton>(&p, PointagePageNames::PreviousPageButton)->isEnabled());
        QVERIFY(Widget<QPushButton>(&p, PointagePageNames::AllNumbersButton)->isEnabled());
        QCOMPARE(p.Counts().Window.NLast, 30);
        QTest::mouseClick(Widget<QPushButton>(&p, PointagePageNames::NextPageButton), Qt::LeftButton);
        QTest::mouseClick(Widget<QPushButton>(&p, PointagePageNames::NextPageButton), Qt::LeftButton);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::NumberPageEdit)->Value(), 3);
        QCOMPARE(f.Bottom().Min, 60.67);
        QCOMPARE(f.Bottom().Max, 70.33);
        QVERIFY(!Widget<QPushButton>(&p, PointagePageNames::NextPageButton)->isEnabled() &&
                !Widget<QPushButton>(&p, PointagePageNames::LastPageButton)->isEnabled());
        QVERIFY(Widget<QPushButton>(&p, PointagePageNames::PreviousPageButton)->isEnabled() &&
                Widget<QPushButton>(&p, PointagePageNames::FirstPageButton)->isEnabled());
        QCOMPARE(p.Counts().Window.NFirst, 61);
        // Only the points of the page are drawn; no "en forme" marks on a page.
        int onPage = 0;
        for (const PointagePoint& pt : p.Fill().Points) onPage += pt.X >= 61;
        QCOMPARE(Widget<PointageChartView>(&p, PointagePageNames::Chart)->Series()->count(), onPage);
        QVERIFY(!p.Counts().Marks);

        // A page of 70: one page, the four buttons and the reset off.
        QTest::mouseClick(Widget<QPushButton>(&p, PointagePageNames::AllNumbersButton), Qt::LeftButton);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::NumberPageEdit)->Maximum(), 1);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::NumberPageEdit)->toolTip(),
                 T(PointageTexts::HintNumberPage) + QStringLiteral("1"));
        QCOMPARE(f.Bottom().Min, 0.67);
        QVERIFY(!Widget<QPushButton>(&p, PointagePageNames::AllNumbersButton)->isEnabled());
        for (QPushButton* b : {Widget<QPushButton>(&p, PointagePageNames::PreviousPageButton),
                               Widget<QPushButton>(&p, PointagePageNames::NextPageButton),
                               Widget<QPushButton>(&p, PointagePageNames::FirstPageButton),
                               Widget<QPushButton>(&p, PointagePageNames::LastPageButton)})
            QVERIFY(!b->isEnabled());
        QCOMPARE(Widget<PointageChartView>(&p, PointagePageNames::Chart)->Series()->count(), 600);
        QVERIFY(p.Counts().Marks);
    }

    // As painted (marks hidden), the points of the first and last rows and columns shown end on
    // their dark outline on all four sides, none cut by the plot's edges, however few numbers or
    // draws a page holds.
    void edgePointsShowWhole() {
        PageFixture f;
        PointagePage& p = f.P();
        auto* chart = Widget<PointageChartView>(&p, PointagePageNames::Chart);
        Widget<QCheckBox>(&p, PointagePageNames::MarksCheck)->setChecked(false);
        const struct {
            int perPage;
            const char* draws;
        } cases[] = {{70, "30"}, {5, "30"}, {5, "3"}, {2, "2"}, {70, "1"}};
        for (const auto& c : cases) {
            Widget<QSlider>(&p, PointagePageNames::PointsPerPageSlider)->setValue(c.perPage);
            f.Type(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit), QString::fromLatin1(c.draws));
            QCoreApplication::processEvents();
            const CountWindow& w = p.Counts().Window;
            const QImage shot = f.Viewport()->grab().toImage();
            const int half = chart->PointSize();
            int checked = 0;
            for (const PointagePoint& pt : p.Fill().Points) {
                if (pt.X < w.NFirst || pt.X > w.NLast) continue;
                if (pt.X != w.NFirst && pt.X != w.NLast && pt.Y != w.RFirst && pt.Y != w.RLast) continue;
                const QPoint at = f.PointPixel(pt);
                for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                    QPoint edge = at;
                    while ((edge - at).manhattanLength() <= half + 2 && shot.pixel(edge + step) == shot.pixel(at))
                        edge += step;
                    const QString where = QStringLiteral("%1 par page, %2 tirages: point (%3, %4) côté (%5, %6)")
                                              .arg(c.perPage).arg(QLatin1String(c.draws)).arg(pt.X).arg(pt.Y)
                                              .arg(step.x()).arg(step.y());
                    QVERIFY2(qGray(shot.pixel(edge + step)) < 40, qPrintable(where));
                }
                ++checked;
            }
            QVERIFY(checked > 0);
        }
    }

    // Board mode colours the pressed numbers; "&Graphe" of the board takes its draw.
    void boardModeAndTheJumpFromTheBoard() {
        PageFixture f;
        PointagePage& p = f.P();
        const DrawRecord& d = f.session.Draws().DrawTable.Row(49);
        f.session.Board().LigneAffichee = 49;
        f.session.Board().AffichageInitial = false;
        std::copy(d.Numeros, d.Numeros + 20, f.session.Board().NumerosAffiches);
        f.session.Board().Enfonces.Set(d.Numeros[0]);
        f.session.Board().Enfonces.Set(d.Numeros[1]);
        QSignalSpy shown(&p, &PointagePage::ShowRequested);
        p.hide();
        p.BoardDrawChanged();
        p.TversGClick();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(p.TirageEnRelief(), -1);
        p.show();
        QCOMPARE(f.Upper()->Value(), 50);
        QCOMPARE(p.Fill().LastRow, 50);
        for (const PointagePoint& pt : p.Fill().Points) {
            const bool pressed = pt.X == d.Numeros[0] || pt.X == d.Numeros[1];
            QCOMPARE(pt.Colour, pressed ? PointageColors::JaunePale : PointageColours{}.Neutre);
            QCOMPARE(pt.Bold, pressed);
        }
        // Two free-choice numbers drawn on the board's draw: rows holding both are pale yellow.
        const CountFrame& c = p.Counts();
        const CountBox& last = c.Rows.back();
        QCOMPARE(last.Text, QStringLiteral("2"));
        QCOMPARE(last.Brush, PointageColors::JaunePale);
        QCOMPARE(c.Total.Text, QStringLiteral("2"));
        // Leaving board mode for none and back keeps the range.
        Widget<QCheckBox>(&p, PointagePageNames::BoardSyncCheck)->setChecked(false);
        QCOMPARE(f.Upper()->Value(), 50);
        for (const PointagePoint& pt : p.Fill().Points) QVERIFY(!pt.Bold);
    }

    // History mode on a listing of 12 draws, the focus on the 5th: positions 1..5, labels with
    // the draw numbers; board and history exclude each other.
    void historyListingAndTheJumpFromTheHistory() {
        PageFixture f;
        PointagePage& p = f.P();
        const std::vector<int> rows{3, 8, 15, 22, 30, 41, 47, 58, 66, 72, 85, 93};
        f.Listing(7, rows);
        f.focus.draw = rows[4] + 1;
        QSignalSpy shown(&p, &PointagePage::ShowRequested);
        p.HversGClick();  // after the first show: history mode goes on at once
        QCOMPARE(shown.count(), 1);
        QVERIFY(Widget<QCheckBox>(&p, PointagePageNames::HistorySyncCheck)->isChecked());
        QVERIFY(!Widget<QCheckBox>(&p, PointagePageNames::BoardSyncCheck)->isChecked());
        // The tab shown again: the history mode in force.
        p.hide();
        p.show();
        QVERIFY(p.ListingMode());
        QCOMPARE(f.Upper()->Maximum(), 12);
        QCOMPARE(f.Upper()->Value(), 5);
        QCOMPARE(p.Fill().FirstRow, 1);
        QCOMPARE(p.Fill().LastRow, 5);
        QCOMPARE(RowAxisLabel(5, &p.Listing()), QString::number(rows[4] + 1));
        QCOMPARE(p.Fill().Points.front().Y, 1);
        QCOMPARE(p.TirageEnReliefH(), 5);
        // Every listed draw holding 7 is a highlighted, bold point.
        for (const PointagePoint& pt : p.Fill().Points)
            if (pt.X == 7) QVERIFY(pt.Bold);
        // Back to the board: history off, the listing copy emptied, the draws of the table.
        Widget<QCheckBox>(&p, PointagePageNames::BoardSyncCheck)->setChecked(true);
        QVERIFY(!Widget<QCheckBox>(&p, PointagePageNames::HistorySyncCheck)->isChecked());
        QVERIFY(f.session.Historique().HistoMap5.IsEmpty());
        QCOMPARE(f.Upper()->Maximum(), 100);
        QVERIFY(!p.ListingMode());
    }

    void emptyListingGivesAnEmptyChart() {
        PageFixture f;
        PointagePage& p = f.P();
        f.Listing(7, {});
        Widget<QCheckBox>(&p, PointagePageNames::HistorySyncCheck)->setChecked(true);
        QVERIFY(p.Fill().Points.empty());
        QCOMPARE(Widget<PointageChartView>(&p, PointagePageNames::Chart)->Series()->count(), 0);
        QVERIFY(!f.Upper()->isEnabled());
        QVERIFY(!Widget<SpinEdit>(&p, PointagePageNames::RangeEdit)->isEnabled());
        for (QPushButton* b : {Widget<QPushButton>(&p, PointagePageNames::PreviousRangeButton),
                               Widget<QPushButton>(&p, PointagePageNames::NextRangeButton),
                               Widget<QPushButton>(&p, PointagePageNames::FirstRangeButton),
                               Widget<QPushButton>(&p, PointagePageNames::LastRangeButton),
                               Widget<QPushButton>(&p, PointagePageNames::LastDrawButton)})
            QVERIFY(!b->isEnabled());
        // Painting and pointing at the empty chart read nothing past the listing.
        QVERIFY(!p.grab().isNull());
        f.Move(Widget<PointageChartView>(&p, PointagePageNames::Chart)->RowLabelBand().center());
        f.Click(Widget<PointageChartView>(&p, PointagePageNames::Chart)->Plot().center(), Qt::LeftButton);
        QVERIFY(p.BalloonText().isEmpty());
    }

    // Pointing at a point, a number label and a row label; clicks on points and labels.
    void readoutsAndClicks() {
        PageFixture f;
        PointagePage& p = f.P();
        QSignalSpy status(&p, &PointagePage::StatusText);
        const PointagePoint pt = p.Fill().Points[25];  // a point of draw 72
        f.Move(f.PointPixel(pt));
        QVERIFY(!status.isEmpty());
        const GapRunResult s = GapRunStatsFull(f.session.Draws().SortiesBase, pt.X - 1, pt.Y - 1);
        QCOMPARE(status.last().at(0).toString(), ReadoutStatusText(pt.X, s));
        QVERIFY(p.CrossHairShown());
        QCOMPARE(p.ReadoutPoint(), QPoint(pt.X - 1, pt.Y - 1));

        // A row label tells its draw's date.
        const QPoint rowLabel(Widget<PointageChartView>(&p, PointagePageNames::Chart)->RowLabelBand().center().x(),
                              Widget<PointageChartView>(&p, PointagePageNames::Chart)->PixelOf(1, 90).y());
        f.Move(rowLabel);
        QCOMPARE(status.last().at(0).toString(),
                 DrawDateText(f.session.Draws().DrawTable, f.session.Draws().NbTirages(), 90));
        QVERIFY(status.last().at(0).toString().startsWith(QStringLiteral("Tirage #90")));

        // A number label: statistics at the upper draw; between two labels the help text.
        f.Move(f.NumberLabelPixel(12));
        const GapRunResult s12 = GapRunStatsFull(f.session.Draws().SortiesBase, 11, 99);
        QCOMPARE(status.last().at(0).toString(), ReadoutStatusText(12, s12));
        QCOMPARE(p.ReadoutPoint(), QPoint(11, -1));
        const QPoint between((f.NumberLabelPixel(12).x() + f.NumberLabelPixel(13).x()) / 2, f.NumberLabelPixel(12).y());
        f.Move(between);
        QCOMPARE(status.last().at(0).toString(), T(PointageTexts::BetweenNumberLabels));

        // Left click on a point in the top tenth of the chart: the wide balloon; lower: the narrow
        // one; on a number label: the number's balloon.
        QVERIFY(f.PointPixel(pt).y() < 0.1 * Widget<PointageChartView>(&p, PointagePageNames::Chart)->height());
        f.Click(f.PointPixel(pt), Qt::LeftButton);
        QVERIFY(p.BalloonText().startsWith(CenterText(QStringLiteral("Numéro %1 !").arg(pt.X), 71)));
        QCOMPARE(p.BalloonText(), PointBalloonText(pt.X, s, true));
        const PointagePoint low = p.Fill().Points[500];
        f.Click(f.PointPixel(low), Qt::LeftButton);
        QCOMPARE(p.BalloonText(), PointBalloonText(low.X, GapRunStatsFull(f.session.Draws().SortiesBase, low.X - 1,
                                                                           low.Y - 1), false));
        f.Click(f.NumberLabelPixel(12), Qt::LeftButton);
        QCOMPARE(p.BalloonText(), NumberBalloonText(12, s12));

        // Right on number 60: nothing (more than 56 draws a range); middle: 60 points a page.
        f.Click(f.NumberLabelPixel(60), Qt::RightButton);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit)->Value(), 30);
        f.Click(f.NumberLabelPixel(20), Qt::RightButton);
        QCOMPARE(Widget<SpinEdit>(&p, PointagePageNames::DrawCountEdit)->Value(), 20);
        QCOMPARE(p.Fill().FirstRow, 81);
        f.Click(f.NumberLabelPixel(60), Qt::MiddleButton);
        QCOMPARE(Widget<QSlider>(&p, PointagePageNames::PointsPerPageSlider)->value(), 60);
        QTest::mouseClick(Widget<QPushButton>(&p, PointagePageNames::AllNumbersButton), Qt::LeftButton);

        // Right on a point: its row becomes the last of the range; middle: the first.
        const PointagePoint q = p.Fill().Points[100];  // draw 86
        f.Click(f.PointPixel(q), Qt::RightButton);
        QCOMPARE(f.Upper()->Value(), q.Y);
        const PointagePoint r = p.Fill().Points.back();
        f.Click(f.PointPixel(r), Qt::MiddleButton);
        QCOMPARE(f.Upper()->Value(), std::min(100, r.Y + 20 - 1));

        // Without the cross option the read-out is the chart's hint and the status stays.
        QTest::mouseClick(Widget<QLabel>(&p, PointagePageNames::CrossLabel), Qt::LeftButton);
        QVERIFY(!Widget<QCheckBox>(&p, PointagePageNames::CrossCheck)->isChecked());
        // The read-outs come back 200 ms after a click.
        QTest::qWait(300);
        const int before = status.count();
        const PointagePoint u = p.Fill().Points[5];
        f.Move(f.PointPixel(u));
        QCOMPARE(status.count(), before);
        const GapRunResult su = GapRunStatsFull(f.session.Draws().SortiesBase, u.X - 1, u.Y - 1);
        QCOMPARE(p.HintText(), ReadoutHintText(u.X, su));
    }

    // The mode letters toggle their box and run its handler; "G" off makes every point neutral.
    void modeLetters() {
        PageFixture f;
        PointagePage& p = f.P();
        QTest::mouseClick(Widget<QLabel>(&p, PointagePageNames::SelectionColourLabel), Qt::LeftButton);
        QVERIFY(!Widget<QCheckBox>(&p, PointagePageNames::SelectionColourCheck)->isChecked());
        QVERIFY(!p.Rule().Selection);
        QTest::mouseClick(Widget<QLabel>(&p, PointagePageNames::BoardSyncLabel), Qt::LeftButton);
        QVERIFY(!Widget<QCheckBox>(&p, PointagePageNames::BoardSyncCheck)->isChecked());
        QTest::mouseClick(Widget<QLabel>(&p, PointagePageNames::HistorySyncLabel), Qt::LeftButton);
        QVERIFY(Widget<QCheckBox>(&p, PointagePageNames::HistorySyncCheck)->isChecked());
        QVERIFY(!Widget<QCheckBox>(&p, PointagePageNames::BoardSyncCheck)->isChecked());
        QTest::mouseClick(Widget<QLabel>(&p, PointagePageNames::BoardSyncLabel), Qt::LeftButton);
        QVERIFY(Widget<QCheckBox>(&p, PointagePageNames::BoardSyncCheck)->isChecked());
        QVERIFY(!Widget<QCheckBox>(&p, PointagePageNames::HistorySyncCheck)->isChecked());
    }

    // In the program: "&Graphe" of the board shows the chart on the board's draw; "Graphe" of the
    // Historiques tab shows the listing of the study with the focused draw in it.
    void jumpsFromTheBoardAndTheHistory() {
        GrillesWindow g;
        QVERIFY(g.ready);
        PointagePage* p = g.w.Pointage();
        QVERIFY(p);
        // The page's controls sit on the tab's panel.
        auto* graphes = g.w.findChild<GraphesTab*>();
        auto* tversG = Widget<QPushButton>(&g.w, PointageJumpsNames::TversG);
        auto* hversG = Widget<QPushButton>(&g.w, PointageJumpsNames::HversG);
        g.tab->ShowDraw(60);
        QTest::mouseClick(tversG, Qt::LeftButton);
        QVERIFY(qobject_cast<GraphesTab*>(g.w.Pages()->currentWidget()));
        QCOMPARE(Widget<SpinEdit>(graphes, PointagePageNames::UpperDrawEdit)->Value(), 60);
        QCOMPARE(p->Fill().LastRow, 60);

        g.w.Pages()->setCurrentWidget(g.w.Historiques());
        const HistoryStudy& study = g.f.session.Historique();
        QVERIFY(study.DrawCount() > 0);
        QTest::mouseClick(hversG, Qt::LeftButton);
        QVERIFY(qobject_cast<GraphesTab*>(g.w.Pages()->currentWidget()));
        QVERIFY(Widget<QCheckBox>(graphes, PointagePageNames::HistorySyncCheck)->isChecked());
        QVERIFY(!Widget<QCheckBox>(graphes, PointagePageNames::BoardSyncCheck)->isChecked());
        QVERIFY(p->ListingMode());
        QCOMPARE(Widget<SpinEdit>(graphes, PointagePageNames::UpperDrawEdit)->Maximum(),
                 static_cast<int>(p->Listing().size()));
        const int focused = Widget<SpinEdit>(g.w.Historiques(), HistoriquesTabNames::FocusDrawEdit)->Value();
        const int at = ListedDrawIndex(p->Listing(), focused - 1);
        QCOMPARE(Widget<SpinEdit>(graphes, PointagePageNames::UpperDrawEdit)->Value(),
                 at != -1 ? at + 1 : Widget<SpinEdit>(graphes, PointagePageNames::UpperDrawEdit)->Maximum());
    }

    // Back from the statistics chart, the Pointage chart is refreshed on the range it had; its
    // modes stay on the panel below the charts, disabled while the statistics chart shows, and its
    // range controls show with it only.
    void switchingBackKeepsTheRange() {
        FrameFixture f;
        PointagePage& p = *f.page;
        // The board's jump leaves no draw in relief: a showing of the tab would take the board's.
        f.session.Board().LigneAffichee = 79;
        p.TversGClick();
        QVERIFY(Widget<QCheckBox>(&f.tab, PointagePageNames::BoardSyncCheck)->isChecked());
        // An upper draw typed (the chart not refilled yet).
        Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit)->setFocus();
        Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit)->selectAll();
        QTest::keyClicks(Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit), QStringLiteral("50"));
        QCOMPARE(Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit)->Value(), 50);
        const QStackedWidget* chartPages = Widget<QStackedWidget>(&f.tab, GraphesTabNames::ChartPages);
        const QRect charts(chartPages->mapTo(&f.tab, QPoint(0, 0)), chartPages->size());
        QWidget* modes[] = {Widget<QLabel>(&f.tab, PointagePageNames::HistorySyncLabel),
                            Widget<QCheckBox>(&f.tab, PointagePageNames::HistorySyncCheck),
                            Widget<QLabel>(&f.tab, PointagePageNames::BoardSyncLabel),
                            Widget<QCheckBox>(&f.tab, PointagePageNames::BoardSyncCheck),
                            Widget<QLabel>(&f.tab, PointagePageNames::SelectionColourLabel),
                            Widget<QCheckBox>(&f.tab, PointagePageNames::SelectionColourCheck)};
        for (QWidget* w : modes) {
            QVERIFY(!Widget<QStackedWidget>(&f.tab, GraphesTabNames::ChartPages)->isAncestorOf(w));
            QVERIFY(w->mapTo(&f.tab, QPoint(0, 0)).y() >= charts.bottom());
        }
        Widget<QComboBox>(&f.tab, GraphesTabNames::ChartChoice)->setCurrentIndex(0);
        for (QWidget* w : modes) QVERIFY(w->isVisible() && !w->isEnabled());
        for (QWidget* w :
             std::initializer_list<QWidget*>{Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit),
                                             Widget<SpinEdit>(&f.tab, PointagePageNames::RangeEdit),
                                             Widget<QPushButton>(&f.tab, PointagePageNames::LastDrawButton)})
            QVERIFY(!w->isVisible());
        Widget<QComboBox>(&f.tab, GraphesTabNames::ChartChoice)->setCurrentIndex(1);
        for (QWidget* w : modes) QVERIFY(w->isVisible() && w->isEnabled());
        for (QWidget* w :
             std::initializer_list<QWidget*>{Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit),
                                             Widget<SpinEdit>(&f.tab, PointagePageNames::RangeEdit),
                                             Widget<QPushButton>(&f.tab, PointagePageNames::LastDrawButton)})
            QVERIFY(w->isVisible());
        // Only refreshed: the chart shows the range typed.
        QCOMPARE(Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit)->Value(), 50);
        QCOMPARE(p.Fill().LastRow, 50);
    }

    // Every control of the frame acts on the Pointage chart while it is the chart shown: zoom in
    // and out, undo, the 3D view and its depth; the count frame follows the window shown.
    void frameZoomAndUndoActOnThePointageChart() {
        FrameFixture f;
        QCOMPARE(f.tab.CurrentChart(), static_cast<KenoChartView*>(f.Chart()));
        QVERIFY(f.AtHome());
        QCOMPARE(f.Shown(), 600);
        enum Action { Agrandir, Reduire, Reset, DoubleClick, ToStats, ToPointage, Refresh };
        const struct {
            const char* name;
            Action action;
            bool resetEnabled;
            bool atHome;
        } steps[] = {
            {"all shown: Réduire does nothing", Reduire, false, true},
            {"Agrandir", Agrandir, true, false},
            {"a double click on this chart does nothing", DoubleClick, true, false},
            {"Réduire inside the data", Reduire, true, false},
            {"Réduire past the data: the first view", Reduire, false, true},
            {"Agrandir again", Agrandir, true, false},
            {"the statistics chart was never zoomed", ToStats, false, true},
            {"Agrandir on the statistics chart", Agrandir, true, false},
            {"back: the Pointage chart's refill comes back to its first view", ToPointage, false, true},
            {"the statistics chart is still zoomed", ToStats, true, false},
            {"its Annuler Zoom", Reset, false, true},
            {"back to the Pointage chart", ToPointage, false, true},
            {"Agrandir on it", Agrandir, true, false},
            {"Annuler Zoom", Reset, false, true},
            {"Agrandir once more", Agrandir, true, false},
            {"a refill comes back to the first view", Refresh, false, true},
        };
        for (const auto& s : steps) {
            switch (s.action) {
                case Agrandir: Widget<QPushButton>(&f.tab, GraphesTabNames::ZoomInButton)->click(); break;
                case Reduire: Widget<QPushButton>(&f.tab, GraphesTabNames::ZoomOutButton)->click(); break;
                case Reset: Widget<QPushButton>(&f.tab, GraphesTabNames::ResetZoomButton)->click(); break;
                case DoubleClick: QTest::mouseDClick(f.Chart()->viewport(), Qt::LeftButton, {}, QPoint(5, 5)); break;
                case ToStats: Widget<QComboBox>(&f.tab, GraphesTabNames::ChartChoice)->setCurrentIndex(0); break;
                case ToPointage: Widget<QComboBox>(&f.tab, GraphesTabNames::ChartChoice)->setCurrentIndex(1); break;
                case Refresh:
                    QTest::mouseClick(Widget<QPushButton>(&f.tab, PointagePageNames::PreviousRangeButton),
                                      Qt::LeftButton);
                    break;
            }
            QVERIFY2(Widget<QPushButton>(&f.tab, GraphesTabNames::ResetZoomButton)->isEnabled() == s.resetEnabled,
                     s.name);
            QVERIFY2(f.AtHome() == s.atHome, s.name);
            if (f.tab.CurrentChart() != f.Chart()) continue;
            // Zoomed in, only the numbers and rows of the view are counted, drawn and hit.
            const CountWindow& w = f.page->Counts().Window;
            const bool whole = w.NFirst == 1 && w.NLast == 70 && w.Rows() == f.page->Fill().LastRow - f.page->Fill().FirstRow + 1;
            QVERIFY2(whole == s.atHome, s.name);
            QVERIFY2((f.Shown() == static_cast<int>(f.page->Fill().Points.size())) == s.atHome, s.name);
        }

        // The 3D box and the depth bar act on this chart alone.
        Widget<QCheckBox>(&f.tab, GraphesTabNames::View3DCheck)->setChecked(true);
        QVERIFY(f.Chart()->View3D());
        Widget<QSlider>(&f.tab, GraphesTabNames::DepthSlider)->setValue(20);
        QCOMPARE(f.Chart()->Chart3DPercent(), 20);
        QVERIFY(!Widget<KenoChartView>(&f.tab, GraphesTabNames::StatsChart)->View3D());
        // "Etiquettes" shows or hides the marks of the points.
        QVERIFY(f.Chart()->MarksVisible());
        Widget<QCheckBox>(&f.tab, PointagePageNames::MarksCheck)->setChecked(false);
        QVERIFY(!f.Chart()->MarksVisible());
    }

    // The mouse gestures of the frame on the Pointage chart, whose row axis runs downwards: a
    // rectangle drawn with the left button zooms on it, a right drag scrolls within the data.
    void rectangleZoomAndScrollOnThePointageChart() {
        FrameFixture f;
        PointageChartView* c = f.Chart();
        const QPoint from = c->PixelOf(9.5, 74.5), to = c->PixelOf(20.5, 85.5);
        QTest::mousePress(c->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(c->viewport(), (from + to) / 2);
        QTest::mouseMove(c->viewport(), to);
        QTest::mouseRelease(c->viewport(), Qt::LeftButton, {}, to);
        QVERIFY(Widget<QPushButton>(&f.tab, GraphesTabNames::ResetZoomButton)->isEnabled());
        QVERIFY(qAbs(c->Bottom().Min - 9.5) < 0.2 && qAbs(c->Bottom().Max - 20.5) < 0.2);
        QVERIFY(qAbs(c->Left().Min - 74.5) < 0.2 && qAbs(c->Left().Max - 85.5) < 0.2);
        QCOMPARE(f.page->Counts().Window.NFirst, 10);
        QCOMPARE(f.page->Counts().Window.RFirst, 75);

        // Dragging down with the right button shows earlier draws, never more than a third of a
        // row beyond the data; the numbers stay.
        const double rowPixels = c->PixelOf(10, 81).y() - c->PixelOf(10, 80).y();
        QVERIFY(rowPixels > 0);
        QSignalSpy scrolled(c, &KenoChartView::Scrolled);
        const QPoint start = c->PixelOf(15, 80);
        QTest::mousePress(c->viewport(), Qt::RightButton, {}, start);
        QTest::mouseMove(c->viewport(), start + QPoint(0, int(3 * rowPixels)));
        QTest::mouseRelease(c->viewport(), Qt::RightButton, {}, start + QPoint(0, int(3 * rowPixels)));
        QVERIFY(scrolled.count() >= 1);
        QVERIFY(qAbs(c->Left().Min - 71.5) < 0.2);
        QCOMPARE(f.page->Counts().Window.RFirst, static_cast<int>(c->Left().Min) + 1);
        for (int i = 0; i < 40; ++i) c->ScrollBy(0, -1);
        QVERIFY(c->Left().Min >= 71 - 0.33 - 1e-9);
        QVERIFY(c->Left().Min < 72 - 0.33);
        // A right click without a drag is still the page's own: the range ends at the row clicked.
        Widget<QPushButton>(&f.tab, GraphesTabNames::ResetZoomButton)->click();
        const PointagePoint q = f.page->Fill().Points[100];
        QTest::mouseClick(c->viewport(), Qt::RightButton, {}, c->PixelOf(q.X, q.Y));
        QCOMPARE(Widget<SpinEdit>(&f.tab, PointagePageNames::UpperDrawEdit)->Value(), q.Y);
        QVERIFY(!Widget<QPushButton>(&f.tab, GraphesTabNames::ResetZoomButton)->isEnabled());
    }

    // "Im&primer" prints the Pointage chart when it is shown: one page with the chart on it.
    void printsThePointageChart() {
        FrameFixture f;
        const auto print = [&](const QString& name, bool chart) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(f.folder.filePath(name));
            if (chart) {
                if (!f.tab.PrintChart(printer)) return Pdf{};
            } else {
                QPainter blank(&printer);
            }
            return ReadPdf(f.folder.filePath(name));
        };
        const Pdf blank = print(QStringLiteral("vide.pdf"), false);
        const Pdf pdf = print(QStringLiteral("pointage.pdf"), true);
        QCOMPARE(blank.Pages(), 1);
        QCOMPARE(pdf.Pages(), 1);
        QVERIFY(pdf.bytes.size() > blank.bytes.size() + 5000);
    }

    // The chart's texts (its counts with their boxes, its axes' numbers, its headings, the numbers of
    // its points) are as high on a desktop of 120 or 144 pixels per inch as at 96, where the window
    // was drawn, on the screen and on paper, where a print takes them at the chart's scale.
    void chartTextsKeepTheirPixelsAtEveryDpi() {
        const QSize screen(2560, 1440);
        if (InDpiRun()) {
            PlacedWindow p(ScreenMeasures{screen.width(), screen.height(), DesktopPixelsPerInch(), screen.width(),
                                          screen.height() - 40});
            QVERIFY(p.ready);
            auto* tab = p.w.findChild<GraphesTab*>();
            p.w.Pages()->setCurrentWidget(tab);
            Widget<QComboBox>(tab, GraphesTabNames::ChartChoice)->setCurrentIndex(1);
            PlacedWindow::Settle();
            auto* chart = Widget<PointageChartView>(tab, PointagePageNames::Chart);
            const PointagePlaces at = PlacesOf(*p.w.Pointage(), *chart);
            const ChartPicture printed = PrintedChart(*tab, *chart);
            QVERIFY(!printed.Image.isNull());
            QVERIFY(WriteDpiRunOutput(TextsReport(ScaledTexts, ShownChart(*chart), printed, at)));
            return;
        }
        const QStringList faults = TextsFaults(
            ScaledTexts, RunAtDpis(QString::fromLatin1(QTest::currentTestFunction()), {96, 120, 144}, screen, 240000));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The three colour boxes of the chart set its colours and refill it.
    void colourBoxesRecolourThePoints() {
        FrameFixture f;
        const struct {
            const char* name;
            ColorComboBox* box;
            uint32_t GraphsState::*colour;
        } cases[] = {
            {PointagePageNames::NeutralColorCombo, Widget<ColorComboBox>(&f.tab, PointagePageNames::NeutralColorCombo),
             &GraphsState::CouleurNeutre},
            {PointagePageNames::AbsoluteColorCombo,
             Widget<ColorComboBox>(&f.tab, PointagePageNames::AbsoluteColorCombo), &GraphsState::CouleurAbsolue},
            {PointagePageNames::SecondaryColorCombo,
             Widget<ColorComboBox>(&f.tab, PointagePageNames::SecondaryColorCombo), &GraphsState::CouleurSecondaire},
        };
        // Numbers 1..3 in the selection with absolute priority, 4..6 with secondary priority.
        SelectionTables tables = f.session.SelectionNumeros().Tables();
        for (int n = 1; n <= 6; ++n) tables.EtatNumeros[static_cast<size_t>(n)] = n <= 3 ? 0 : 1;
        f.session.SelectionNumeros().Commit(tables);
        for (const auto& c : cases) {
            QCOMPARE(c.box->Color(), f.session.Graphes().*c.colour);
            QVERIFY2(!c.box->toolTip().isEmpty(), c.name);
        }
        uint32_t pick = 0x102030;
        for (const auto& c : cases) {
            c.box->SetColor(++pick);
            QVERIFY2(f.session.Graphes().*c.colour == pick, c.name);
        }
        int absolue = 0, secondaire = 0;
        const auto& chartPoints = f.Chart()->Points();
        QCOMPARE(chartPoints.size(), f.page->Fill().Points.size());
        for (size_t i = 0; i < chartPoints.size(); ++i) {
            const PointagePoint& p = f.page->Fill().Points[i];
            const uint32_t want = p.X <= 3 ? 0x102032 : p.X <= 6 ? 0x102033 : 0x102031;
            QCOMPARE(p.Colour, want);
            QCOMPARE(chartPoints[i].Color, FromBgr(want));
            absolue += p.X <= 3;
            secondaire += p.X > 3 && p.X <= 6;
        }
        QVERIFY(absolue > 0 && secondaire > 0);
    }

    // A hint "short|long" of the page: the short part as the tooltip, the long one in the status
    // bar; so for the controls and, without the cross option, for what the mouse points at.
    void hintsShowTheirLongPartInTheStatusBar() {
        GrillesWindow g;
        QVERIFY(g.ready);
        PointagePage* p = g.w.Pointage();
        auto* graphes = g.w.findChild<GraphesTab*>();
        g.w.Pages()->setCurrentWidget(graphes);
        QVERIFY(p->isVisible());
        QStatusBar* bar = g.w.statusBar();
        const struct {
            QWidget* control;
            const char* hint;
        } controls[] = {
            {Widget<QCheckBox>(graphes, PointagePageNames::BoardSyncCheck), PointageTexts::HintBoardSync},
            {Widget<QCheckBox>(graphes, PointagePageNames::SelectionColourCheck), PointageTexts::HintSelectionColour},
            {Widget<SpinEdit>(graphes, PointagePageNames::UpperDrawEdit), PointageTexts::HintUpperDraw},
            {Widget<QPushButton>(graphes, PointagePageNames::LastDrawButton), PointageTexts::HintLastDraw},
            {Widget<QLabel>(graphes, PointagePageNames::UpperDrawLabel), PointageTexts::HintUpperDrawLabel},
            {Widget<ColorComboBox>(graphes, PointagePageNames::AbsoluteColorCombo), PointageTexts::HintCouleurAbsolue},
            {Widget<ColorComboBox>(graphes, PointagePageNames::NeutralColorCombo), PointageTexts::HintCouleurNeutre},
            {Widget<ColorComboBox>(graphes, PointagePageNames::SecondaryColorCombo),
             PointageTexts::HintCouleurSecondaire},
        };
        for (const auto& c : controls) {
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(c.control, &enter);
            QCOMPARE(bar->currentMessage(), LongHint(T(c.hint)));
            QCOMPARE(c.control->toolTip(), ShortHint(T(c.hint)));
            QVERIFY(c.control->toolTip() != bar->currentMessage());
        }

        // Without the cross option (the panel's, which serves both charts), pointing at a point, at
        // the row counts, at the total box or at the "Fo." heading.
        QVERIFY(!p->findChild<QCheckBox*>(QLatin1String(PointagePageNames::CrossCheck)));  // the page's own box is gone
        QCOMPARE(g.w.findChildren<QCheckBox*>(QLatin1String(GraphesTabNames::CrossCheck)).size(), 1);
        Widget<QCheckBox>(graphes, GraphesTabNames::CrossCheck)->setChecked(false);
        PointageChartView* c = Widget<PointageChartView>(p, PointagePageNames::Chart);
        const auto move = [&](const QPoint& at) {
            QMouseEvent e(QEvent::MouseMove, at, c->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(c->viewport(), &e);
        };
        const PointagePoint pt = p->Fill().Points[30];
        const GapRunResult s = GapRunStatsFull(g.f.session.Draws().SortiesBase, pt.X - 1, pt.Y - 1);
        const QString pointHint = ReadoutHintText(pt.X, s);
        const CornerRects corners = PointageCornerRects(c->Plot(), c->rect(), c->fontMetrics().horizontalAdvance(u'7'));
        const struct {
            const char* name;
            QPoint at;
            QString hint;
        } places[] = {
            {"point", c->PixelOf(pt.X, pt.Y), pointHint},
            {"row count", QPoint(c->RowCountBand().left() + 4, c->PixelOf(1, pt.Y).y()), T(PointageTexts::RowCountHint)},
            {"total", corners.Total.center(), T(PointageTexts::TotalHint)},
            {"Fo. heading", corners.Fo.center(), T(PointageTexts::FoHint)},
        };
        for (const auto& pl : places) {
            move(pl.at);
            QVERIFY2(bar->currentMessage() == LongHint(pl.hint), pl.name);
            QVERIFY2(c->toolTip() == ShortHint(pl.hint), pl.name);
            QVERIFY2(p->HintText() == pl.hint, pl.name);
        }
        // Off every hint the status bar is cleared with the tooltip.
        move(QPoint(3, c->viewport()->height() - 3));
        QVERIFY(p->HintText().isEmpty());
        QVERIFY(bar->currentMessage().isEmpty());
        QVERIFY(c->toolTip().isEmpty());
    }

    // Both charts show their balloons in the tab's two, which hide as soon as the application is
    // no longer the active one.
    void balloonsHideWhenTheApplicationIsLeft() {
        FrameFixture f;
        ChartBalloons& balloons = f.tab.Balloons();
        const struct {
            Qt::ApplicationState state;
            bool shown;
        } cases[] = {
            {Qt::ApplicationActive, true},
            {Qt::ApplicationInactive, false},
            {Qt::ApplicationHidden, false},
            {Qt::ApplicationSuspended, false},
        };
        PointageChartView* c = f.Chart();
        const PointagePoint left = f.page->Fill().Points[300], right = f.page->Fill().Points[319];
        for (const auto& cs : cases) {
            for (const PointagePoint& pt : {left, right}) {
                QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, c->PixelOf(pt.X, pt.Y));
                QVERIFY(!f.page->BalloonText().isEmpty());
                QCOMPARE(f.page->BalloonText(), balloons.VisibleText());
                emit qGuiApp->applicationStateChanged(cs.state);
                QCOMPARE(balloons.LeftHalfBalloon()->isVisible() || balloons.RightHalfBalloon()->isVisible(), cs.shown);
                QCOMPARE(Widget<BalloonWidget>(&f.tab, ChartBalloonsNames::LeftHalfBalloon),
                         balloons.LeftHalfBalloon());
            }
        }
        // The statistics chart's balloons are the same two.
        Widget<QComboBox>(&f.tab, GraphesTabNames::ChartChoice)->setCurrentIndex(0);
        KenoChartView* stats = Widget<KenoChartView>(&f.tab, GraphesTabNames::StatsChart);
        emit stats->PointClicked(3, QPoint(10, stats->height() / 2), Qt::LeftButton);
        QVERIFY(Widget<BalloonWidget>(&f.tab, ChartBalloonsNames::LeftHalfBalloon)->isVisible());
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!Widget<BalloonWidget>(&f.tab, ChartBalloonsNames::LeftHalfBalloon)->isVisible());
        QVERIFY(!Widget<BalloonWidget>(&f.tab, ChartBalloonsNames::RightHalfBalloon)->isVisible());
        // A zoom without the cross option hides them too, whichever chart showed them.
        Widget<QComboBox>(&f.tab, GraphesTabNames::ChartChoice)->setCurrentIndex(1);
        QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, c->PixelOf(left.X, left.Y));
        QVERIFY(Widget<BalloonWidget>(&f.tab, ChartBalloonsNames::LeftHalfBalloon)->isVisible());
        Widget<QCheckBox>(&f.tab, GraphesTabNames::CrossCheck)->setChecked(false);
        Widget<QPushButton>(&f.tab, GraphesTabNames::ZoomInButton)->click();
        QVERIFY(!Widget<BalloonWidget>(&f.tab, ChartBalloonsNames::LeftHalfBalloon)->isVisible());
    }
};

QTEST_MAIN(TestPointagePage)
#include "test_pointage_page.moc"
