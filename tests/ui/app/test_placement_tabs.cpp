#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"
#include "numbers/NumerosTabNames.h"
#include "numbers/SelectionsListPanelNames.h"

#include "analyses/AnalysesTab.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanel.h"
#include "gapstudy/EtudeEcartsTab.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "graphs/GraphesTab.h"
#include "graphs/GraphesTabNames.h"
#include "grids/BulletinsTab.h"
#include "grids/SystemesTab.h"
#include "history/HistoriquesTab.h"
#include "numbers/NumerosTab.h"
#include "numbers/SelectionsTab.h"
#include "session/Session.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// One view of a tab: how to reach it from the view before.
struct View {
    const char* name;
    std::function<void()> show;
};

// Each view of the tab, in turn, checked at the window's start size and at its minimum size.
void CheckViews(PlacedWindow& p, QWidget* tab, std::initializer_list<View> views, const placement::Options& options = {}) {
    p.w.Pages()->setCurrentWidget(tab);
    for (const View& view : views) {
        view.show();
        const QStringList faults = p.Faults(p.w.Pages(), options);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 :\n%2").arg(view.name, faults.join(u'\n'))));
    }
}

// Each tab but the board in each of its views, from the window placed for a screen.
void NumerosViews(PlacedWindow& p) {
    NumerosTab* tab = p.w.Numeros();
    auto* modes = Widget<QComboBox>(tab, NumerosTabNames::ComboMulti);
    auto mode = [modes](int m) { return [modes, m] { modes->setCurrentIndex(m); }; };
    CheckViews(p, tab,
               {{"Numéros", mode(0)},
                {"Multiplicateurs", mode(1)},
                {"Annonces", mode(2)},
                {"Affinités", mode(3)},
                {"Écarts/Nums", mode(4)}});
}

void CombinaisonsViews(PlacedWindow& p) {
    auto* tab = p.w.findChild<CombinaisonsTab*>();
    placement::Options options;
    options.sliding << QString::fromLatin1(SelectionsListPanelNames::Panel)
                    << QLatin1String(CombinaisonsTabNames::OptionsPanel);
    CheckViews(p, tab,
               {{"statistiques d'une combinaison de dix numéros",
                 [&] {
                     p.f.session.CombinaisonCourante().Rangs = true;
                     tab->CombCourante()->ShowCombinationStats({3, 8, 15, 22, 27, 34, 41, 56, 63, 70});
                 }},
                {"options", [&] { tab->SwitchStatsAndOptions(); }}},
               options);
}

void SelectionsViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<SelectionsTab*>(), {{"sélection au hasard", [] {}}});
}

void AnalysesViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<AnalysesTab*>(), {{"rapport", [] {}}});
}

void GraphesViews(PlacedWindow& p) {
    auto* tab = p.w.findChild<GraphesTab*>();
    auto* chart = Widget<QComboBox>(tab, GraphesTabNames::ChartChoice);
    CheckViews(p, tab,
               {{"Pointage", [] {}},
                {"Statistiques", [chart] { chart->setCurrentIndex(0); }},
                {"Pointage de nouveau", [chart] { chart->setCurrentIndex(1); }}});
}

void HistoriquesViews(PlacedWindow& p) {
    CheckViews(p, p.w.Historiques(), {{"étude d'exemple", [] {}}});
}

// Also every text of "Descriptif" whole in its column.
void EtudeEcartsViews(PlacedWindow& p) {
    auto* tab = p.w.findChild<EtudeEcartsTab*>();
    CheckViews(p, tab,
               {{"vue des écarts", [] {}},
                {"Descriptif", [tab] {
                     QTest::mouseClick(Widget<QPushButton>(tab, EtudeEcartsTabNames::DescriptifButton), Qt::LeftButton);
                 }}});
    auto* table = Widget<QTableView>(tab, EtudeEcartsTabNames::Table);
    const int column = 19;
    QVERIFY(!table->isColumnHidden(column));
    int described = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString text = table->model()->index(row, column).data().toString();
        if (text.isEmpty()) continue;
        ++described;
        const int needed = table->fontMetrics().horizontalAdvance(text) + 4;
        QVERIFY2(needed <= table->columnWidth(column),
                 qPrintable(QStringLiteral("%1 : %2 > %3").arg(text).arg(needed).arg(table->columnWidth(column))));
    }
    QVERIFY(described > 0);
}

void BulletinsViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<BulletinsTab*>(), {{"bulletins", [] {}}});
}

void SystemesViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<SystemesTab*>(), {{"catalogue des systèmes de 2 numéros", [] {}}});
}

// The check of each tab. The board has its own test, mode by mode (test_placement_board.cpp).
struct TabCheck {
    MainTab tab;
    QString (*caption)();
    void (*check)(PlacedWindow&);
};
const TabCheck TabChecks[] = {
    {MainTab::Numeros, &NumerosTab::Caption, NumerosViews},
    {MainTab::Combinaisons, &CombinaisonsTab::Caption, CombinaisonsViews},
    {MainTab::Selections, &SelectionsTab::Caption, SelectionsViews},
    {MainTab::Analyses, &AnalysesTab::Caption, AnalysesViews},
    {MainTab::Graphes, &GraphesTab::Caption, GraphesViews},
    {MainTab::Historiques, &HistoriquesTab::Caption, HistoriquesViews},
    {MainTab::EtudeEcarts, &EtudeEcartsTab::Caption, EtudeEcartsViews},
    {MainTab::Bulletins, &BulletinsTab::Caption, BulletinsViews},
    {MainTab::Systemes, &SystemesTab::Caption, SystemesViews},
};

// A window manager's frame with a 40-pixel title bar, more than the room the scaling leaves.
const QMargins TallFrame(1, 40, 1, 5);

}  // namespace

// Every tab but the board, in each of its views, on each screen the program supports: every
// caption whole in the font it is painted in, no control over another or beyond its tab, at the
// window's start size and at its minimum size.
class TestTabsPlacement : public QObject {
    Q_OBJECT
private slots:
    // The window's minimum, with the room of a window manager's frame, within the work area of its
    // screen, and no larger than the window at its start: every tab holds its controls in the room
    // the screen gives.
    void theWindowFitsItsScreen_data() { AddScreenRows(); }
    void theWindowFitsItsScreen() {
        const ScreenRow row = ScreenRow::Current();
        PlacedWindow p(row);
        QVERIFY(p.ready);
        const QSize frame =
            (p.w.frameGeometry().size() - p.w.size()).expandedTo(QSize(FrameAllowanceWidth, FrameAllowanceHeight));
        const QSize smallest = p.w.minimumSize();
        QVERIFY2(!smallest.isEmpty() && smallest.width() + frame.width() <= row.width &&
                     smallest.height() + frame.height() <= row.height - 40,
                 qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
        QVERIFY2(smallest.width() <= p.w.width() && smallest.height() <= p.w.height(),
                 qPrintable(QStringLiteral("%1x%2 > %3x%4").arg(smallest.width()).arg(smallest.height()).arg(p.w.width()).arg(p.w.height())));
    }

    // Once shown, the window is framed by a window manager whose title bar takes more room than the
    // scaling left: laid out again for that frame, its minimum and the frame fit the work area.
    void theWindowFitsItsScreenOnceFramedLate_data() { AddScreenRows(); }
    void theWindowFitsItsScreenOnceFramedLate() {
        const ScreenRow row = ScreenRow::Current();
        PlacedWindow p(row, TallFrame);
        QVERIFY(p.ready);
        const QSize smallest = p.w.minimumSize();
        QVERIFY2(smallest.width() + TallFrame.left() + TallFrame.right() <= row.width &&
                     smallest.height() + TallFrame.top() + TallFrame.bottom() <= row.height - 40,
                 qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
    }

    // A tab of the window that the checks miss is named here.
    void everyTabIsChecked() {
        MainWindowFixture f;
        QStringList missing;
        for (int i = 0; i < f.w.Pages()->count(); ++i) {
            if (MainTab(i) == MainTab::Resultats) continue;
            if (std::none_of(std::begin(TabChecks), std::end(TabChecks),
                             [i](const TabCheck& c) { return c.tab == MainTab(i); }))
                missing << f.w.Pages()->tabText(i);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("onglets sans test de placement : ") + missing.join(", ")));
    }

    void everyTabFits_data() {
        AddScreenColumns();
        QTest::addColumn<int>("check");
        for (int c = 0; c < int(std::size(TabChecks)); ++c)
            for (const SupportedScreen& s : SupportedScreens)
                QTest::addRow("%s %s", TabChecks[c].caption().toUtf8().constData(), s.name)
                    << s.width << s.height << s.theme << c;
    }
    void everyTabFits() {
        QFETCH(int, check);
        PlacedWindow p(ScreenRow::Current());
        QVERIFY(p.ready);
        TabChecks[check].check(p);
    }

    // The same in the window laid out again for a frame known only once it is shown.
    void everyTabFitsOnceFramedLate_data() { everyTabFits_data(); }
    void everyTabFitsOnceFramedLate() {
        QFETCH(int, check);
        PlacedWindow p(ScreenRow::Current(), TallFrame);
        QVERIFY(p.ready);
        TabChecks[check].check(p);
    }
};

QTEST_MAIN(TestTabsPlacement)
#include "test_placement_tabs.moc"
