#include "../../support/ChartPicture.h"
#include "../../support/DpiRun.h"
#include "../../support/PaintedText.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"

#include "app/MainStatusBarNames.h"
#include "graphs/ChartBalloonsNames.h"
#include "graphs/ChartGeometry.h"
#include "graphs/GraphesTab.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/KenoChartView.h"
#include "graphs/PointagePage.h"
#include "graphs/PointagePageNames.h"
#include "session/Session.h"
#include "widgets/BalloonWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

namespace {

enum Chart { Statistiques = 0, Pointage = 1 };

// The Graphes tab of the main window placed on a screen, showing one of its charts.
struct GraphesWindow {
    PlacedWindow p;
    GraphesTab* tab = nullptr;
    KenoChartView* chart = nullptr;
    QCheckBox* marks = nullptr;

    GraphesWindow(int width, int height, Chart which) : p(width, height) {
        if (!p.ready) return;
        tab = p.w.findChild<GraphesTab*>();
        p.w.Pages()->setCurrentWidget(tab);
        Widget<QComboBox>(tab, GraphesTabNames::ChartChoice)->setCurrentIndex(which);
        PlacedWindow::Settle();
        if (which == Statistiques) {
            chart = Widget<KenoChartView>(tab, GraphesTabNames::StatsChart);
            marks = Widget<QCheckBox>(tab, GraphesTabNames::MarksCheck);
        } else {
            chart = Widget<PointageChartView>(tab, PointagePageNames::Chart);
            marks = Widget<QCheckBox>(tab, PointagePageNames::MarksCheck);
        }
    }
};

// A point as painted: its square, outline included, and the ink of the text written on it.
struct PaintedPoint {
    QRect square;
    QRect ink;
};

// From the middle of a point on a shot without the marks, the fill runs to the dark outline on
// each side (a side cut by the plot's edge ends on no outline and leaves the square empty); the
// ink is what the shot with the marks has much darker than the fill inside the outline.
PaintedPoint Measure(const QImage& bare, const QImage& marked, QPoint at) {
    const QRgb fill = bare.pixel(at);
    const QPoint steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int ends[4];
    for (int s = 0; s < 4; ++s) {
        QPoint p = at;
        while (bare.rect().contains(p + steps[s]) && bare.pixel(p + steps[s]) == fill &&
               (p - at).manhattanLength() < 200)
            p += steps[s];
        p += steps[s];
        if (!bare.rect().contains(p) || qGray(bare.pixel(p)) >= 60) return {};
        ends[s] = s < 2 ? p.x() : p.y();
    }
    PaintedPoint r;
    r.square = QRect(QPoint(ends[0], ends[2]), QPoint(ends[1], ends[3]));
    QRect ink;
    const QRect inside = r.square.adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(fill) - qGray(marked.pixel(x, y)) > 40) ink |= QRect(x, y, 1, 1);
    r.ink = ink;
    return r;
}

QString Where(const ChartPointData& pt) {
    return QStringLiteral("point %1 (%2, %3)").arg(pt.Label).arg(pt.X).arg(pt.Y);
}

// The work panel of the status bar, as painted once the bar has given it its room.
QString PaintedStatus(TKenoMainForm& w) {
    PlacedWindow::Settle();
    return PaintedTexts(Widget<QLabel>(&w, MainStatusBarNames::Work)).join(u'|');
}

// A pixel of the statistics chart's axis titles, green on the chart's ground: neither its white
// or cyan labels nor its yellow title.
bool TitleInk(QRgb p) { return qGreen(p) - qBlue(p) > 60 && qRed(p) < 60; }

// Where the statistics chart's texts lie, in the view's pixels.
struct StatsPlaces {
    QRect Plot;
    QSize View;
    QPointF Point;  // a point in the middle of the numbers
    int PointHalf = 0;
    QRgb PointFill = 0;
};

// The texts of the statistics chart whose size is not fitted to the chart, and the numbers of its
// points, each measured on a picture of the chart: how many of its pixels the ink takes across
// its lines (a title on its side, from left to right).
const struct {
    const char* name;
    int (*measure)(const ChartPicture&, const StatsPlaces&);
} StatsTexts[] = {
    {"titre de l'axe des numéros",
     [](const ChartPicture& pic, const StatsPlaces& at) {
         const QRectF below(at.Plot.left(), at.Plot.bottom() + 1, at.Plot.width(),
                            at.View.height() - at.Plot.bottom() - 1);
         return RowsWith(pic.Image, pic.Area(below), TitleInk).Length();
     }},
    {"titre de l'axe des sorties",
     [](const ChartPicture& pic, const StatsPlaces& at) {
         const QRectF left(0, at.Plot.top(), at.Plot.left(), at.Plot.height());
         return ColumnsWith(pic.Image, pic.Area(left), TitleInk).Length();
     }},
    {"numéro d'un point",
     [](const ChartPicture& pic, const StatsPlaces& at) {
         return PointNumberInk(pic, at.Point, at.PointHalf, at.PointFill);
     }},
};

}  // namespace

class TestGraphesWindow : public QObject {
    Q_OBJECT
private slots:
    void pointsAndTheirNumbersAreReadable_data();
    void pointsAndTheirNumbersAreReadable();
    void leavingTheChartHidesItsBalloon_data();
    void leavingTheChartHidesItsBalloon();
    void pointageAxesLieOnThePlotEdges_data();
    void pointageAxesLieOnThePlotEdges();
    void statisticsTextsKeepTheirPixelsAtEveryDpi();
};

void TestGraphesWindow::pointsAndTheirNumbersAreReadable_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("square");  // the smallest side of a point, outline included
    QTest::addColumn<int>("digits");  // the smallest height of the ink of its number
    const struct {
        QSize screen;
        Chart chart;
        int square, digits;
    } rows[] = {
        {{1920, 1080}, Statistiques, 17, 7}, {{1366, 768}, Statistiques, 11, 5}, {{1024, 768}, Statistiques, 11, 5},
        {{800, 600}, Statistiques, 9, 4},    {{1920, 1080}, Pointage, 17, 7},    {{1366, 768}, Pointage, 11, 5},
        {{1024, 768}, Pointage, 11, 5},      {{800, 600}, Pointage, 9, 4},
    };
    for (const auto& r : rows)
        QTest::newRow(
            qPrintable(QStringLiteral("%1 %2x%3")
                           .arg(r.chart == Statistiques ? QStringLiteral("statistiques") : QStringLiteral("pointage"))
                           .arg(r.screen.width())
                           .arg(r.screen.height())))
            << r.screen.width() << r.screen.height() << int(r.chart) << r.square << r.digits;
}

// On each screen the program supports, the points of both charts are painted at the size that
// fits them to the chart's space (half a column or a row, "99" in their font at least 1.6 times
// that size high), their numbers readable on them, and the points at the ends of both axes whole
// inside the plot, as large as the others.
void TestGraphesWindow::pointsAndTheirNumbersAreReadable() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, chart);
    QFETCH(int, square);
    QFETCH(int, digits);
    GraphesWindow g(width, height, Chart(chart));
    QVERIFY(g.p.ready);
    KenoChartView* c = g.chart;

    // The size that fits the chart's space (the statistics chart counts 30 rows).
    ChartFitInput in;
    in.Bottom = c->Bottom();
    in.Left = c->Left();
    in.Statistics = chart == Statistiques;
    in.Width = c->width();
    in.Height = c->height();
    in.Dpi = c->logicalDpiY();
    in.EchelleDialogue = g.p.f.session.Echelles().EchelleDialogue;
    QFont calibri(QStringLiteral("Calibri"));
    const ChartFit fit = FitChartPoints(in, [&](int size) {
        calibri.setPointSize(size);
        return QFontMetrics(calibri, c).height();
    });
    QVERIFY2(2 * fit.Pointer + 1 >= square, qPrintable(QString::number(fit.Pointer)));

    g.marks->setChecked(false);
    PlacedWindow::Settle();
    const QImage bare = c->viewport()->grab().toImage();
    g.marks->setChecked(true);
    PlacedWindow::Settle();
    const QImage marked = c->viewport()->grab().toImage();
    const QRect plot = c->mapFromScene(c->chart()->plotArea()).boundingRect();

    // The points shown, and those on the first and last whole values of each axis.
    std::vector<const ChartPointData*> shown;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const ChartPointData& pt : c->Points()) {
        if (pt.Hidden || !plot.contains(c->mapFromScene(c->chart()->mapToPosition({pt.X, pt.Y}, c->Series()))))
            continue;
        shown.push_back(&pt);
        left = std::min(left, pt.X);
        right = std::max(right, pt.X);
        top = std::min(top, pt.Y);
        bottom = std::max(bottom, pt.Y);
    }
    QVERIFY(shown.size() >= 70);
    int ends = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const ChartPointData& pt = *shown[i];
        const bool end = pt.X == left || pt.X == right || pt.Y == top || pt.Y == bottom;
        // Every point at an end, and one in ten of the others.
        if (!end && i % 10) continue;
        ends += end;
        const int index = int(&pt - c->Points().data());
        const PaintedPoint m = Measure(bare, marked, c->PointPosition(index).toPoint());
        const QString where = Where(pt) + QStringLiteral(" : %1x%2, encre %3 de haut")
                                              .arg(m.square.width())
                                              .arg(m.square.height())
                                              .arg(m.ink.height());
        // Whole: ended by its outline on all four sides, inside the plot, as large as fitted. A
        // mark of odd size centred between two pixels has its outline rounded outwards on one
        // axis: a pixel more there.
        QVERIFY2(!m.square.isEmpty() && plot.contains(m.square), qPrintable(where));
        for (const int side : {m.square.width(), m.square.height()})
            QVERIFY2(side >= 2 * fit.Pointer + 1 && side <= 2 * fit.Pointer + 3 && side >= square, qPrintable(where));
        QVERIFY2(m.ink.height() >= digits, qPrintable(where));
    }
    QVERIFY(ends >= 4);
}

void TestGraphesWindow::leavingTheChartHidesItsBalloon_data() {
    QTest::addColumn<int>("chart");
    QTest::addColumn<QString>("way");
    for (const Chart chart : {Statistiques, Pointage})
        for (const char* way :
             {"Ctrl+Tab", "clic sur un onglet", "autre graphe", "fenêtre cachée", "fenêtre réduite"}) {
            const QString name = QString::fromUtf8(way);
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2")
                               .arg(chart == Statistiques ? QStringLiteral("statistiques") : QStringLiteral("pointage"))
                               .arg(name)))
                << int(chart) << name;
        }
}

// A balloon opened on a chart and the read-out of its point in the status bar go as soon as the
// chart is left by any way, the pointer still over the place the chart held: Ctrl+Tab, a click
// on another tab (before the leave timer's next turn), the other chart chosen, the window hidden
// or minimised.
void TestGraphesWindow::leavingTheChartHidesItsBalloon() {
    QFETCH(int, chart);
    QFETCH(QString, way);
    GraphesWindow g(1366, 768, Chart(chart));
    QVERIFY(g.p.ready);
    TKenoMainForm& w = g.p.w;
    KenoChartView* c = g.chart;
    auto* left = Widget<BalloonWidget>(g.tab, ChartBalloonsNames::LeftHalfBalloon);
    auto* right = Widget<BalloonWidget>(g.tab, ChartBalloonsNames::RightHalfBalloon);

    // A point in the left half of the chart: pointed, then clicked.
    int index = -1;
    for (int i = 0; i < int(c->Points().size()) && index < 0; ++i) {
        const QPointF at = c->PointPosition(i);
        if (!c->Points()[size_t(i)].Hidden && at.x() < c->width() / 2 && at.x() > c->width() / 4 &&
            c->PointAt(at.toPoint()) == i)
            index = i;
    }
    QVERIFY(index >= 0);
    const QPoint at = c->PointPosition(index).toPoint();
    // From beside the point (a move to where the pointer already is would be no move).
    QCursor::setPos(c->viewport()->mapToGlobal(at + QPoint(0, 1)));
    QTest::mouseMove(c->viewport(), at + QPoint(0, 1));
    QCursor::setPos(c->viewport()->mapToGlobal(at));
    QTest::mouseMove(c->viewport(), at);
    QTest::mouseClick(c->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(left->isVisible());
    const QString readout = PaintedStatus(w);
    QVERIFY2(readout.startsWith(QString::fromUtf8("Numéro: ")), qPrintable(readout));

    if (way == QStringLiteral("Ctrl+Tab")) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && w.isAncestorOf(focus) ? focus : c, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(w.Pages()->currentWidget() != g.tab);
    } else if (way == QStringLiteral("clic sur un onglet")) {
        QTabBar* bar = w.Pages()->tabBar();
        const int other = w.Pages()->indexOf(g.tab) == 0 ? 1 : 0;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
        QCOMPARE(w.Pages()->currentIndex(), other);
    } else if (way == QStringLiteral("autre graphe")) {
        Widget<QComboBox>(g.tab, GraphesTabNames::ChartChoice)
            ->setCurrentIndex(chart == Statistiques ? Pointage : Statistiques);
    } else if (way == QString::fromUtf8("fenêtre cachée")) {
        w.hide();
    } else {
        w.showMinimized();
        QTRY_VERIFY(w.isMinimized());
    }
    // At once, whatever the leave timers would see of the pointer. The bar may show the hint of
    // what is now under the pointer, never the chart's read-out.
    QVERIFY(!left->isVisible() && !right->isVisible());
    QCOMPARE(PaintedStatus(w), QString());
    const QString bar = PaintedTexts(Widget<QStatusBar>(&w, MainStatusBarNames::StatusBar)).join(u'|');
    QVERIFY2(!bar.contains(readout), qPrintable(bar));
}

void TestGraphesWindow::pointageAxesLieOnThePlotEdges_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768), QSize(1024, 768), QSize(800, 600)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height())))
            << screen.width() << screen.height();
}

// The Pointage chart's axes, as painted at the start size and once the window is made larger:
// the row axis along the plot's left edge with one tick before each row, the number axis along
// its bottom edge, and no line of theirs inside the plot.
void TestGraphesWindow::pointageAxesLieOnThePlotEdges() {
    QFETCH(int, width);
    QFETCH(int, height);
    GraphesWindow g(width, height, Pointage);
    QVERIFY(g.p.ready);
    auto* c = static_cast<PointageChartView*>(g.chart);
    const QRgb axis = qRgb(0, 255, 255);
    for (const bool larger : {false, true}) {
        if (larger) QVERIFY(g.p.ResizeTo(g.p.startSize + QSize(200, 150)));
        const QImage shot = c->viewport()->grab().toImage();
        const QRect plot = c->Plot();
        const QString size = QStringLiteral("%1x%2").arg(c->width()).arg(c->height());
        int stray = 0;
        for (int y = plot.top() + 1; y < plot.bottom(); ++y)
            for (int x = plot.left() + 1; x < plot.right(); ++x) stray += shot.pixel(x, y) == axis;
        QVERIFY2(stray == 0, qPrintable(size + QStringLiteral(" : %1 pixels de l'axe dans le tracé").arg(stray)));
        int left = 0, bottom = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y) left += shot.pixel(plot.left(), y) == axis;
        for (int x = plot.left(); x <= plot.right(); ++x) bottom += shot.pixel(x, plot.bottom()) == axis;
        QVERIFY2(
            left >= plot.height() * 9 / 10 && bottom >= plot.width() * 9 / 10,
            qPrintable(
                size +
                QStringLiteral(" : axes %1/%2 et %3/%4").arg(left).arg(plot.height()).arg(bottom).arg(plot.width())));
        // The ticks: a pixel before the left edge at each row shown, and nowhere else.
        const CountWindow& rows = g.tab->findChild<PointagePage*>()->Counts().Window;
        std::vector<int> expected;
        for (int r = rows.RFirst; r <= rows.RLast; ++r) expected.push_back(c->PixelOf(rows.NFirst, r).y());
        QVERIFY(expected.size() >= 2);
        std::vector<int> ticks;
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(plot.left() - 1, y) == axis) ticks.push_back(y);
        QCOMPARE(ticks.size(), expected.size());
        for (size_t i = 0; i < ticks.size(); ++i)
            QVERIFY2(
                std::abs(ticks[i] - expected[i]) <= 1,
                qPrintable(size + QStringLiteral(" : coche en %1 pour la ligne en %2").arg(ticks[i]).arg(expected[i])));
    }
}

// The statistics chart's axis titles and its points' numbers are as high on a desktop of 120 or 144
// pixels per inch as at 96, where the window was drawn, on the screen and on paper, where a print
// takes them at the chart's scale.
void TestGraphesWindow::statisticsTextsKeepTheirPixelsAtEveryDpi() {
    const QSize screen(2560, 1440);
    if (InDpiRun()) {
        GraphesWindow g(screen.width(), screen.height(), Statistiques);
        QVERIFY(g.p.ready);
        KenoChartView* c = g.chart;
        StatsPlaces at;
        at.Plot = c->mapFromScene(c->chart()->plotArea()).boundingRect();
        at.View = c->viewport()->size();
        const int middle = int(c->Points().size()) / 2;
        at.Point = c->PointPosition(middle);
        at.PointHalf = c->PointSize();
        at.PointFill = c->Points()[size_t(middle)].Color.rgb();
        const ChartPicture printed = PrintedChart(*g.tab, *c);
        QVERIFY(!printed.Image.isNull());
        QVERIFY(WriteDpiRunOutput(TextsReport(StatsTexts, ShownChart(*c), printed, at)));
        return;
    }
    const QStringList faults = TextsFaults(
        StatsTexts, RunAtDpis(QString::fromLatin1(QTest::currentTestFunction()), {96, 120, 144}, screen, 240000));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestGraphesWindow)
#include "test_graphes_window.moc"
