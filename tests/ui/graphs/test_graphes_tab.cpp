#include "app/StartupSequence.h"
#include "graphs/ChartBalloonsNames.h"
#include "graphs/GraphesTab.h"
#include "graphs/GraphesTabNames.h"
#include "graphs/KenoChartView.h"
#include "graphs/StatsReadout.h"
#include "widgets/BalloonWidget.h"
#include "widgets/ColorComboBox.h"
#include "widgets/Colors.h"
#include "widgets/SpinEdit.h"
#include "../../support/PaintedText.h"
#include "../../support/ProgramFixture.h"
#include "../../support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QScatterSeries>
#include <QtTest>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The tab alone, shown, on the built-in draws, after its start-up; a stand-in Pointage page
// holds a chart of its own.
struct TabFixture : ProgramFixture {
    GraphesTab tab{session, Get()};
    KenoChartView* pointage = nullptr;
    TabFixture() {
        session.Draws().LoadBuiltIn();
        session.Draws().SetWholeInterval();
        session.Draws().BuildNumberLists();
        StartupSequence seq(StartupOrder());
        tab.BindStartup(seq);
        seq.Run();
        auto* page = new QWidget;
        pointage = new KenoChartView(page);
        auto* l = new QVBoxLayout(page);
        l->addWidget(pointage);
        tab.SetPointageChart(page, *pointage);
        tab.resize(1100, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
    }
    void ShowStats() { ChartChoice()->setCurrentIndex(0); }
    QString Title() const { return Chart()->chart()->title(); }
    // The controls, by their names.
    KenoChartView* Chart() const { return Widget<KenoChartView>(&tab, GraphesTabNames::StatsChart); }
    QStackedWidget* ChartPages() const { return Widget<QStackedWidget>(&tab, GraphesTabNames::ChartPages); }
    QStackedWidget* ControlPages() const { return Widget<QStackedWidget>(&tab, GraphesTabNames::ControlPages); }
    QComboBox* ChartChoice() const { return Widget<QComboBox>(&tab, GraphesTabNames::ChartChoice); }
    QCheckBox* View3D() const { return Widget<QCheckBox>(&tab, GraphesTabNames::View3DCheck); }
    QSlider* Depth() const { return Widget<QSlider>(&tab, GraphesTabNames::DepthSlider); }
    QPushButton* ZoomIn() const { return Widget<QPushButton>(&tab, GraphesTabNames::ZoomInButton); }
    QPushButton* ZoomOut() const { return Widget<QPushButton>(&tab, GraphesTabNames::ZoomOutButton); }
    QPushButton* ResetZoom() const { return Widget<QPushButton>(&tab, GraphesTabNames::ResetZoomButton); }
    QCheckBox* Cross() const { return Widget<QCheckBox>(&tab, GraphesTabNames::CrossCheck); }
    QComboBox* Sort() const { return Widget<QComboBox>(&tab, GraphesTabNames::SortCombo); }
    QLabel* SortLabel() const { return Widget<QLabel>(&tab, GraphesTabNames::SortLabel); }
    QCheckBox* Animate() const { return Widget<QCheckBox>(&tab, GraphesTabNames::AnimateCheck); }
    QSlider* Speed() const { return Widget<QSlider>(&tab, GraphesTabNames::SpeedSlider); }
    SpinEdit* Upper() const { return Widget<SpinEdit>(&tab, GraphesTabNames::UpperDrawEdit); }
    SpinEdit* Lower() const { return Widget<SpinEdit>(&tab, GraphesTabNames::LowerDrawEdit); }
    ColorComboBox* NotDrawnColour() const { return Widget<ColorComboBox>(&tab, GraphesTabNames::NotDrawnColorCombo); }
    ColorComboBox* DrawnColour() const { return Widget<ColorComboBox>(&tab, GraphesTabNames::DrawnColorCombo); }
    QTimer* AnimationTimer() const { return Widget<QTimer>(&tab, GraphesTabNames::AnimationTimer); }
    QTimer* LeaveTimer() const { return Widget<QTimer>(&tab, GraphesTabNames::LeaveTimer); }
    BalloonWidget* LeftBalloon() const { return Widget<BalloonWidget>(&tab, ChartBalloonsNames::LeftHalfBalloon); }
    BalloonWidget* RightBalloon() const { return Widget<BalloonWidget>(&tab, ChartBalloonsNames::RightHalfBalloon); }
};

}  // namespace

class TestGraphesTab : public QObject {
    Q_OBJECT
private slots:
    void startsOnPointageAndSwitchesItsControls();
    void zoomUndoAndResetFollowEachChart();
    void rectangleZoomAndScrollLimits();
    void eachChartKeepsItsOwn3D();
    void intervalEditsClampAndPush();
    void resortKeepsTheComputedRows();
    void animationDisablesAndRestoresTheEdits();
    void colourChoicesRecolourThePoints();
    void readoutsAndBalloons();
    void leavingTheChartHidesTheBalloons();
    void printsTheChartShown();
    void bottomLabelsShowWhole();
    void extremePointsShowWhole();
};

void TestGraphesTab::startsOnPointageAndSwitchesItsControls() {
    TabFixture f;
    QCOMPARE(f.ChartChoice()->currentIndex(), 1);
    QCOMPARE(f.ChartPages()->currentIndex(), 1);
    QCOMPARE(f.ControlPages()->currentIndex(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{f.SortLabel(), f.Sort(), f.Animate(), f.Speed()})
        QVERIFY(w->isHidden());
    QVERIFY(!f.ResetZoom()->isEnabled());
    QVERIFY(!f.View3D()->isChecked());
    QVERIFY(!f.Depth()->isEnabled());
    QCOMPARE(f.tab.CurrentChart(), f.pointage);
    QCOMPARE(f.Upper()->Value(), 100);
    QCOMPARE(f.Lower()->Value(), 1);
    QCOMPARE(f.Sort()->currentText(), T("NbFois"));

    QSignalSpy switched(&f.tab, &GraphesTab::ChartSwitched);
    f.ShowStats();
    QCOMPARE(switched.count(), 1);
    QCOMPARE(f.ControlPages()->currentIndex(), 0);
    QCOMPARE(f.tab.CurrentChart(), f.Chart());
    QVERIFY(f.Title().startsWith(T("Graphe de Statistiques (sur 100 tirages, du #")));
    for (QWidget* w : std::initializer_list<QWidget*>{f.SortLabel(), f.Sort(), f.Animate(), f.Speed()})
        QVERIFY(!w->isHidden());
    // Shown, the chart takes the chosen sort: the points rise from left to right.
    const auto& pts = f.Chart()->Points();
    QCOMPARE(int(pts.size()), 70);
    for (size_t i = 1; i < pts.size(); ++i) QVERIFY(pts[i - 1].Y <= pts[i].Y);
}

void TestGraphesTab::zoomUndoAndResetFollowEachChart() {
    TabFixture f;
    f.ShowStats();
    KenoChartView* c = f.Chart();
    const AxisRange home = c->Bottom();
    const AxisRange homeLeft = c->Left();
    QCOMPARE(home, (AxisRange{0.67, 70.33}));
    enum Action { Agrandir, Reduire, Reset, DoubleClick, ToPointage, ToStats };
    const struct {
        Action action;
        bool resetEnabled;
        bool atHome;
    } steps[] = {
        {Reduire, false, true},      // all the data shows: nothing happens
        {Agrandir, true, false},
        {Reduire, true, false},      // wider, still inside the data
        {Reduire, false, true},      // past the data: back to the first view
        {Agrandir, true, false},
        {ToPointage, false, false},  // the Pointage chart was never zoomed
        {ToStats, true, false},      // the statistics chart is still zoomed
        {Reset, false, true},
        {DoubleClick, false, true},  // nothing to undo
        {Agrandir, true, false},
        {DoubleClick, false, true},
    };
    int n = 0;
    for (const auto& s : steps) {
        switch (s.action) {
        case Agrandir: f.ZoomIn()->click(); break;
        case Reduire: f.ZoomOut()->click(); break;
        case Reset: f.ResetZoom()->click(); break;
        case DoubleClick: QTest::mouseDClick(c->viewport(), Qt::LeftButton, {}, QPoint(5, 5)); break;
        case ToPointage: f.ChartChoice()->setCurrentIndex(1); break;
        case ToStats: f.ShowStats(); break;
        }
        QVERIFY2(f.ResetZoom()->isEnabled() == s.resetEnabled, qPrintable(QString::number(n)));
        QVERIFY2((c->Bottom() == home && c->Left() == homeLeft) == s.atHome, qPrintable(QString::number(n)));
        ++n;
    }
    QVERIFY(!f.pointage->IsZoomed());
}

void TestGraphesTab::rectangleZoomAndScrollLimits() {
    TabFixture f;
    f.ShowStats();
    KenoChartView* c = f.Chart();
    const QPointF a = c->PointPosition(20), b = c->PointPosition(40);
    const QPoint from(int(a.x()), int(c->chart()->plotArea().top()) + 5);
    const QPoint to(int(b.x()), int(c->chart()->plotArea().bottom()) - 5);
    QTest::mousePress(c->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(c->viewport(), (from + to) / 2);
    QTest::mouseMove(c->viewport(), to);
    QTest::mouseRelease(c->viewport(), Qt::LeftButton, {}, to);
    QVERIFY(f.ResetZoom()->isEnabled());
    QVERIFY(qAbs(c->Bottom().Min - 21) < 0.5 && qAbs(c->Bottom().Max - 41) < 0.5);

    // Scrolling sideways stops a third beyond the first and the last positions.
    for (int i = 0; i < 100; ++i) c->ScrollBy(-1, 0);
    QVERIFY(c->Bottom().Min >= 0.67 - 1e-9 && c->Bottom().Min < 1.67);
    for (int i = 0; i < 100; ++i) c->ScrollBy(1, 0);
    QVERIFY(c->Bottom().Max <= 70.33 + 1e-9 && c->Bottom().Max > 69.33);

    // A first view cannot scroll past its data; a scroll enables "Annuler Zoom".
    f.ResetZoom()->click();
    c->ScrollBy(-5, 0);
    QVERIFY(!f.ResetZoom()->isEnabled());
    f.ZoomIn()->click();
    f.ResetZoom()->click();
    QSignalSpy scrolled(c, &KenoChartView::Scrolled);
    f.ZoomIn()->click();
    c->ScrollBy(2, 0);
    QCOMPARE(scrolled.count(), 1);
    QVERIFY(f.ResetZoom()->isEnabled());
}

void TestGraphesTab::eachChartKeepsItsOwn3D() {
    TabFixture f;
    f.ShowStats();
    f.View3D()->setChecked(true);
    QVERIFY(f.Chart()->View3D());
    QVERIFY(f.Depth()->isEnabled());
    f.Depth()->setValue(20);
    QCOMPARE(f.Chart()->Chart3DPercent(), 20);
    f.ChartChoice()->setCurrentIndex(1);
    QVERIFY(!f.pointage->View3D());
    QVERIFY(!f.View3D()->isChecked());
    QVERIFY(!f.Depth()->isEnabled());
    QVERIFY(f.Chart()->View3D());
    f.ShowStats();
    QVERIFY(f.View3D()->isChecked());
    QVERIFY(f.Depth()->isEnabled());
    QCOMPARE(f.Depth()->value(), 20);
    // The 3D branch sizes the points: never below one pixel.
    QVERIFY(f.Chart()->PointSize() >= 1);
}

void TestGraphesTab::intervalEditsClampAndPush() {
    TabFixture f;
    f.ShowStats();
    SpinEdit* sup = f.Upper();
    SpinEdit* inf = f.Lower();
    // Typed digit by digit: each keystroke is a new interval, the last one clamped.
    sup->setFocus();
    sup->selectAll();
    QTest::keyClicks(sup, QStringLiteral("150"));
    QCOMPARE(sup->text(), QStringLiteral("100"));
    QCOMPARE(inf->Value(), 1);
    // Whole texts, as a paste gives them.
    const struct {
        const char* name;
        SpinEdit* edit;
        const char* text;
        int inf, sup;
    } cases[] = {
        {"zero", inf, "0", 1, 100},
        {"lower draw", inf, "50", 50, 100},
        {"upper below lower pulls it down", sup, "30", 30, 30},
        {"lower above upper pushes it up", inf, "80", 80, 80},
        {"upper draw", sup, "90", 80, 90},
    };
    for (const auto& c : cases) {
        c.edit->setText(T(c.text));
        QVERIFY2(inf->Value() == c.inf && sup->Value() == c.sup, c.name);
        QVERIFY2(inf->text() == QString::number(c.inf) && sup->text() == QString::number(c.sup), c.name);
    }
    // The chart follows the last interval: a whole title, the points of draws 80..90.
    const NumberStatsRows rows = FillNumberStats(f.session.Draws().SortiesBase, 79, 89);
    int outputs = 0, shown = 0;
    for (const auto& r : rows) outputs += r[NumberStatsRow::Sorties];
    for (const auto& r : f.tab.Rows()) shown += r[NumberStatsRow::Sorties];
    QCOMPARE(shown, outputs);
    QCOMPARE(outputs, 11 * 20);
    QVERIFY(f.Title().contains(T("(sur 11 tirages, du #")));
    // Emptying an edit changes nothing.
    const QString title = f.Title();
    const NumberStatsRows before = f.tab.Rows();
    sup->clear();
    QCOMPARE(f.Title(), title);
    QVERIFY(f.tab.Rows() == before);
}

void TestGraphesTab::resortKeepsTheComputedRows() {
    TabFixture f;
    f.ShowStats();
    const NumberStatsRows numberOrder = FillNumberStats(f.session.Draws().SortiesBase, 0, 99);
    // Without the draws' output lists a new computation would give only zeros.
    f.session.Draws().SortiesBase = NumberListSet();
    // Each sort starts from the order the last one left: equal keys keep that scheme's order.
    NumberStatsRows expected = numberOrder;
    SortNumberStats(expected, 0, 69, NumberStatsRow::Sorties);
    QVERIFY(f.tab.Rows() == expected);
    for (int key : {0, 2, 1, 3, 5, 4}) {
        f.Sort()->setCurrentIndex(key);
        SortNumberStats(expected, 0, 69, key);
        QVERIFY2(f.tab.Rows() == expected, qPrintable(QString::number(key)));
        const auto& pts = f.Chart()->Points();
        for (size_t i = 0; i < 70; ++i) QCOMPARE(pts[i].Label, QString::number(expected[i][NumberStatsRow::Numero]));
    }
    // "Sans Tri" gave number order back.
    f.Sort()->setCurrentIndex(0);
    QVERIFY(f.tab.Rows() == numberOrder);
}

void TestGraphesTab::animationDisablesAndRestoresTheEdits() {
    TabFixture f;
    f.ShowStats();
    f.Lower()->setText(QStringLiteral("95"));
    f.Upper()->setText(QStringLiteral("98"));
    QCOMPARE(f.AnimationTimer()->interval(), 300);
    f.Speed()->setValue(20);
    QCOMPARE(f.AnimationTimer()->interval(), 50);

    f.Animate()->setChecked(true);
    QCOMPARE(f.Upper()->Value(), 95);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Upper(), f.Lower(), f.ChartChoice()}) QVERIFY(!w->isEnabled());
    QVERIFY(f.Speed()->isEnabled());
    QVERIFY(!f.session.Graphes().ChartReadoutEnabled);
    QVERIFY(f.AnimationTimer()->isActive());

    // The timer drives it: 96, 97, 98, then the stop.
    QTRY_VERIFY_WITH_TIMEOUT(!f.Animate()->isChecked(), 5000);
    QCOMPARE(f.Upper()->Value(), 98);
    QVERIFY(!f.AnimationTimer()->isActive());
    for (QWidget* w : std::initializer_list<QWidget*>{f.Upper(), f.Lower(), f.ChartChoice()}) QVERIFY(w->isEnabled());
    QVERIFY(!f.Speed()->isEnabled());
    QVERIFY(f.session.Graphes().ChartReadoutEnabled);
    QVERIFY(f.Title().contains(T("(sur 4 tirages")));

    // Stopped half-way, the upper draw of before comes back; a hidden page holds the steps.
    f.Animate()->setChecked(true);
    f.AnimationTimer()->stop();
    f.tab.AnimateStep();
    QCOMPARE(f.Upper()->Value(), 96);
    f.tab.hide();
    QMetaObject::invokeMethod(f.AnimationTimer(), "timeout", Qt::DirectConnection);
    QCOMPARE(f.Upper()->Value(), 96);
    f.Animate()->setChecked(false);
    QCOMPARE(f.Upper()->Value(), 98);

    // A one-draw interval stops at the first step.
    f.tab.show();
    f.Lower()->setText(QStringLiteral("98"));
    f.Animate()->setChecked(true);
    f.AnimationTimer()->stop();
    f.tab.AnimateStep();
    QVERIFY(!f.Animate()->isChecked());
    QCOMPARE(f.Upper()->Value(), 98);
}

void TestGraphesTab::colourChoicesRecolourThePoints() {
    TabFixture f;
    f.ShowStats();
    const GraphsState& g = f.session.Graphes();
    QCOMPARE(f.DrawnColour()->Color(), g.CouleurSortis);
    QCOMPARE(f.NotDrawnColour()->Color(), g.CouleurNonSortis);
    f.DrawnColour()->SetColor(0x0000FF);
    f.NotDrawnColour()->SetColor(0x00FF00);
    QCOMPARE(g.CouleurSortis, 0x0000FFu);
    QCOMPARE(g.CouleurNonSortis, 0x00FF00u);
    int sortis = 0;
    for (const ChartPointData& p : f.Chart()->Points()) {
        QCOMPARE(p.Color, p.Bold ? FromBgr(0x0000FF) : FromBgr(0x00FF00));
        sortis += p.Bold;
    }
    QCOMPARE(sortis, 20);  // the upper draw's numbers, written in bold
}

void TestGraphesTab::readoutsAndBalloons() {
    TabFixture f;
    f.ShowStats();
    f.Sort()->setCurrentIndex(0);  // point i is number i + 1
    KenoChartView* c = f.Chart();
    const int w = c->width(), h = c->height();
    auto statsOf = [&](int n) { return GapRunResult(NumberGapStats(f.session.Draws().SortiesBase, n - 1, 0, 99)); };

    // A click in the top tenth, left half: three lines of two cells in Balloon1.
    emit f.Chart()->PointClicked(4, QPoint(w / 4, h / 20), Qt::LeftButton);
    QVERIFY(f.LeftBalloon()->isVisible());
    QCOMPARE(f.LeftBalloon()->Text(), StatsBalloonText(5, statsOf(5), true));
    QCOMPARE(f.LeftBalloon()->Text().count(u'@'), 3);
    QVERIFY(!f.session.Graphes().ChartReadoutEnabled);
    QTRY_VERIFY(f.session.Graphes().ChartReadoutEnabled);
    // Lower and in the right half: six lines of one cell in Balloon2.
    emit f.Chart()->PointClicked(59, QPoint(3 * w / 4, h / 2), Qt::LeftButton);
    QVERIFY(f.RightBalloon()->isVisible());
    QVERIFY(!f.LeftBalloon()->isVisible());
    QCOMPARE(f.RightBalloon()->Text(), StatsBalloonText(60, statsOf(60), false));
    QCOMPARE(f.session.Graphes().ReadoutPointX, 59);
    QTRY_VERIFY(f.session.Graphes().ChartReadoutEnabled);
    // A click of any button on a point paints that number's balloon.
    const struct {
        Qt::MouseButton button;
        int index;
    } clicks[] = {{Qt::RightButton, 14}, {Qt::MiddleButton, 24}, {Qt::LeftButton, 29}};
    for (const auto& k : clicks) {
        QTest::mouseClick(c->viewport(), k.button, {}, c->PointPosition(k.index).toPoint());
        const QString first = QStringLiteral("Numéro %1 !").arg(k.index + 1);
        QVERIFY2(f.LeftBalloon()->isVisible(), qPrintable(first));
        QVERIFY2(PaintedTexts(f.LeftBalloon()).join(u'\n').contains(first), qPrintable(first));
        QTRY_VERIFY(f.session.Graphes().ChartReadoutEnabled);
    }

    // Pointing a number with the cross option: its read-out and the cross-hair.
    const QPoint on = c->PointPosition(9).toPoint();
    QSignalSpy status(&f.tab, &GraphesTab::StatusMessage);  // the window shows it in its status panel
    QTest::mouseMove(c->viewport(), on);
    QCOMPARE(f.tab.StatusText(), ReadoutStatus(10, statsOf(10)));
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().at(0).toString(), ReadoutStatus(10, statsOf(10)));
    QVERIFY(c->CrossHairShown());
    // Off every point: the cross-hair goes and the status invites a click.
    const QPoint off(c->chart()->plotArea().left() + 2, int(c->chart()->plotArea().top()) + 2);
    QCOMPARE(c->PointAt(off), -1);
    QTest::mouseMove(c->viewport(), off);
    QVERIFY(!c->CrossHairShown());
    QCOMPARE(f.tab.StatusText(), T("Clic sur Numéro: Bulle d'infos"));
    // A button held down stops the read-out until it is released.
    QTest::mousePress(c->viewport(), Qt::RightButton, {}, off);
    QTest::mouseMove(c->viewport(), on);
    QCOMPARE(f.tab.StatusText(), T("Clic sur Numéro: Bulle d'infos"));
    QTest::mouseRelease(c->viewport(), Qt::RightButton, {}, on);
    QTest::mouseMove(c->viewport(), on + QPoint(1, 0));
    QCOMPARE(f.tab.StatusText(), ReadoutStatus(10, statsOf(10)));
    // Without the cross option the read-out is the chart's hint.
    f.Cross()->setChecked(false);
    QTest::mouseMove(c->viewport(), on);
    QCOMPARE(c->toolTip(), ReadoutHint(10, statsOf(10)).section(u'|', 0, 0));
}

// Once the mouse is more than 7 pixels out of the statistics chart, the balloons go, the
// cross-hair and the read-out are cleared; while it stays inside they remain.
void TestGraphesTab::leavingTheChartHidesTheBalloons() {
    TabFixture f;
    f.ShowStats();
    KenoChartView* c = f.Chart();
    emit f.Chart()->PointClicked(4, QPoint(c->width() / 4, c->height() / 20), Qt::LeftButton);
    QVERIFY(f.LeftBalloon()->isVisible());
    QTRY_VERIFY(f.session.Graphes().ChartReadoutEnabled);
    const QPoint on = c->PointPosition(4).toPoint();
    QCursor::setPos(c->viewport()->mapToGlobal(on));
    QTest::mouseMove(c->viewport(), on);
    QVERIFY(f.LeaveTimer()->isActive());
    QVERIFY(c->CrossHairShown());
    QTest::qWait(2 * f.LeaveTimer()->interval());
    QVERIFY(f.LeftBalloon()->isVisible());

    QCursor::setPos(c->mapToGlobal(QPoint(c->width() + 50, c->height() / 2)));
    QTRY_VERIFY(!f.LeaveTimer()->isActive());
    QVERIFY(!f.LeftBalloon()->isVisible() && !f.RightBalloon()->isVisible());
    QVERIFY(!c->CrossHairShown());
    QVERIFY(f.tab.StatusText().isEmpty());
}

void TestGraphesTab::printsTheChartShown() {
    TabFixture f;
    f.ShowStats();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = f.folder.filePath(QStringLiteral("graphe.pdf"));
    printer.setOutputFileName(pdf);
    QVERIFY(f.tab.PrintChart(printer));
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

// The 70 position labels under the statistics chart are written whole, none over its neighbour,
// at the sizes the tab has in a window of 1920 x 1080 or 1024 x 768; a narrow chart writes every
// other one (or fewer) rather than cut them; a zoom writes those of the positions shown.
void TestGraphesTab::bottomLabelsShowWhole() {
    TabFixture f;
    f.ShowStats();
    KenoChartView* c = f.Chart();
    // The axis's own labels, which Qt cuts short, keep their room but do not show.
    QCOMPARE(c->AxisX()->labelsColor().alpha(), 0);
    const QFontMetricsF fm(c->AxisX()->labelsFont());
    const struct {
        const char* name;
        QSize size;
        bool zoom;
        bool all;
    } cases[] = {
        {"in a 1920 x 1080 window", {1916, 1000}, false, true},
        {"in a 1024 x 768 window", {1020, 690}, false, true},
        {"narrow", {380, 400}, false, false},
        {"zoomed", {1020, 690}, true, false},
    };
    for (const auto& cs : cases) {
        f.tab.resize(cs.size);
        QCoreApplication::processEvents();
        if (cs.zoom) f.ZoomIn()->click();
        const std::vector<AxisLabel> labels = c->BottomLabels();
        QVERIFY2(labels.size() >= 10, cs.name);
        if (cs.all) QVERIFY2(labels.size() == 70, cs.name);
        const AxisRange b = c->Bottom();
        for (size_t i = 0; i < labels.size(); ++i) {
            const AxisLabel& l = labels[i];
            const int v = l.Text.toInt();
            QVERIFY2(v >= b.Min && v <= b.Max, cs.name);
            if (cs.all) QVERIFY2(v == int(i) + 1, cs.name);
            QVERIFY2(l.Rect.width() >= fm.horizontalAdvance(l.Text), qPrintable(QStringLiteral("%1: %2").arg(cs.name, l.Text)));
            QVERIFY2(l.Rect.top() >= c->chart()->plotArea().bottom(), cs.name);
            if (i > 0) QVERIFY2(labels[i - 1].Rect.right() <= l.Rect.left(), qPrintable(QStringLiteral("%1: %2").arg(cs.name, l.Text)));
        }
        if (cs.zoom) f.ResetZoom()->click();
    }
}

namespace {
// On the statistics chart as painted without its marks, from the middle of each point given, the
// fill ends on its dark outline on all four sides: none is cut by the plot's edge.
void EndPointsWhole(TabFixture& f, std::initializer_list<int> indexes, const QString& name) {
    KenoChartView* c = f.Chart();
    Widget<QCheckBox>(&f.tab, GraphesTabNames::MarksCheck)->setChecked(false);
    const QImage shot = c->viewport()->grab().toImage();
    Widget<QCheckBox>(&f.tab, GraphesTabNames::MarksCheck)->setChecked(true);
    const int half = c->PointSize();
    for (const int i : indexes) {
        const QPoint at = c->PointPosition(i).toPoint();
        for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
            QPoint edge = at;
            while ((edge - at).manhattanLength() <= half + 2 && shot.pixel(edge + step) == shot.pixel(at)) edge += step;
            const QString where =
                QStringLiteral("%1 position %2 (%3, %4)").arg(name).arg(i + 1).arg(step.x()).arg(step.y());
            QVERIFY2(qGray(shot.pixel(edge + step)) < 40, qPrintable(where));
        }
    }
}
}  // namespace

// The points of the most and least drawn numbers and their marks lie whole inside the plot.
void TestGraphesTab::extremePointsShowWhole() {
    TabFixture f;
    f.ShowStats();
    KenoChartView* c = f.Chart();
    for (const QSize size : {QSize(1020, 690), QSize(1916, 1000), QSize(700, 420)}) {
        f.tab.resize(size);
        QCoreApplication::processEvents();
        const std::vector<ChartPointData>& points = c->Points();
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](const ChartPointData& a, const ChartPointData& b) { return a.Y < b.Y; });
        QVERIFY(low->Y < high->Y);
        QFont marks = c->MarksFont();
        marks.setPixelSize(std::max(1, QFontInfo(c->MarksFont()).pixelSize()));
        const double reach = std::max(c->Series()->markerSize() / 2.0, QFontMetrics(marks).height() / 2.0);
        const QRectF plot = c->chart()->plotArea();
        for (const ChartPointData* p : {&*low, &*high}) {
            const QPointF at = c->chart()->mapToPosition(QPointF(p->X, p->Y), c->Series());
            const QString where = QStringLiteral("%1x%2 y=%3").arg(size.width()).arg(size.height()).arg(p->Y);
            QVERIFY2(at.y() - reach >= plot.top() && at.y() + reach <= plot.bottom(), qPrintable(where));
        }
        // As painted (marks hidden): from the middle of the points at the first and the last
        // positions, the fill ends on its dark outline on all four sides, none cut by the plot's
        // edge.
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        EndPointsWhole(f, {0, 69}, name);
        if (QTest::currentTestFailed()) return;
    }
    // The numbers zoomed on a tall chart, then scrolled to either end: the point at the end of
    // the data is whole too.
    f.tab.resize(600, 1000);
    QCoreApplication::processEvents();
    c->ZoomTo({20.67, 40.33}, c->Left());
    for (const double step : {-1.0, -0.01})
        for (int i = 0; i < 100; ++i) c->ScrollBy(step, 0);
    QVERIFY(c->Bottom().Min < 0.68);
    EndPointsWhole(f, {0}, QStringLiteral("défilé à gauche"));
    if (QTest::currentTestFailed()) return;
    for (const double step : {1.0, 0.01})
        for (int i = 0; i < 100; ++i) c->ScrollBy(step, 0);
    QVERIFY(c->Bottom().Max > 70.32);
    EndPointsWhole(f, {69}, QStringLiteral("défilé à droite"));
}

QTEST_MAIN(TestGraphesTab)
#include "test_graphes_tab.moc"
