#pragma once

#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"
#include "numbers/NumerosTabNames.h"
#include "numbers/SelectionsListPanelNames.h"

#include "analyses/AnalysesTab.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CombListView.h"
#include "comblists/CombRecord.h"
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
#include <QFontMetricsF>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

// The views of every tab but the board, and how to check each, for the placement tests.

// One view of a tab: how to reach it from the view before.
struct View {
    const char* name;
    std::function<void()> show;
};

// Each view of the tab, in turn, checked at the window's start size and at its minimum size.
inline void CheckViews(PlacedWindow& p, QWidget* tab, std::initializer_list<View> views, const placement::Options& options = {}) {
    p.w.Pages()->setCurrentWidget(tab);
    for (const View& view : views) {
        view.show();
        const QStringList faults = p.Faults(p.w.Pages(), options);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 :\n%2").arg(view.name, faults.join(u'\n'))));
    }
}

// Each tab but the board in each of its views, from the window placed for a screen.
inline void NumerosViews(PlacedWindow& p) {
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

// The main list of a COMB 10 search, its widest line first: shown whole, with no scroll bar across.
inline void ShowTenNumberList(PlacedWindow& p, CombinaisonsTab& tab) {
    CombList& list = p.f.session.ListesComb().ListeComb;
    const CombLayout& layout = p.f.session.RangsComb().Layout(ModeStockage::PremierRang, 10);
    list.Reset(layout, Intervalle{1, 100});
    // More lines than the list shows, so that its scroll bar down takes its room.
    for (int i = 0; i < 60; ++i) {
        int numbers[10];
        for (int j = 0; j < 10; ++j) numbers[j] = 61 - i % 50 + j;
        CombRank main;
        main.NbFois = qint16(99 - i);
        list.Append(NewCombRecord(layout, numbers, main), true);
    }
    tab.FillListBox();
    PlacedWindow::Settle();
    auto* box = Widget<CombListBox>(&tab, CombinaisonsTabNames::MainListBox);
    QVERIFY(box->verticalScrollBar()->isVisible());
    QVERIFY2(
        !box->horizontalScrollBar()->isVisible(),
        qPrintable(
            QStringLiteral("%1 px pour %2 px de ligne").arg(box->viewport()->width()).arg(box->sizeHintForColumn(0))));
    // Also where the screen rounds each glyph's advance to a whole pixel (an X server's hinting).
    const QString line = box->model()->index(0, 0).data().toString();
    const QFontMetricsF metrics(box->font());
    double rounded = 0;
    for (QChar c : line) rounded += std::round(metrics.horizontalAdvance(c));
    const int needed = int(rounded) + box->sizeHintForColumn(0) - int(std::round(metrics.horizontalAdvance(line)));
    QVERIFY2(
        needed <= box->viewport()->width(),
        qPrintable(QStringLiteral("%1 px pour %2 px de ligne arrondie").arg(box->viewport()->width()).arg(needed)));
}

// The options drawer pulled out: pushed in, its controls are hidden.
inline void PullOptionsDrawerOut(CombinaisonsTab& tab) {
    auto* drawer = Widget<QWidget>(&tab, CombinaisonsTabNames::OptionsPanel);
    auto* slide = tab.findChild<QPropertyAnimation*>();
    QVERIFY(drawer->isVisible() && slide);
    const int closed = drawer->y();
    QTest::mouseClick(Widget<QWidget>(&tab, CombinaisonsTabNames::OptionsPanelTitle), Qt::LeftButton);
    QVERIFY(
        QTest::qWaitFor([&] { return drawer->y() < closed && slide->state() == QAbstractAnimation::Stopped; }, 5000));
    QVERIFY(Widget<QWidget>(&tab, CombinaisonsTabNames::StorageModeBox)->isVisible());
}

inline void CombinaisonsViews(PlacedWindow& p) {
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
                {"options", [&] { tab->SwitchStatsAndOptions(); }},
                {"liste de combinaisons de dix numéros", [&] { ShowTenNumberList(p, *tab); }},
                {"tiroir des options sorti", [&] { PullOptionsDrawerOut(*tab); }}},
               options);
}

inline void SelectionsViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<SelectionsTab*>(), {{"sélection au hasard", [] {}}});
}

inline void AnalysesViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<AnalysesTab*>(), {{"rapport", [] {}}});
}

inline void GraphesViews(PlacedWindow& p) {
    auto* tab = p.w.findChild<GraphesTab*>();
    auto* chart = Widget<QComboBox>(tab, GraphesTabNames::ChartChoice);
    CheckViews(p, tab,
               {{"Pointage", [] {}},
                {"Statistiques", [chart] { chart->setCurrentIndex(0); }},
                {"Pointage de nouveau", [chart] { chart->setCurrentIndex(1); }}});
}

inline void HistoriquesViews(PlacedWindow& p) {
    CheckViews(p, p.w.Historiques(), {{"étude d'exemple", [] {}}});
}

// Also every text of "Descriptif" whole in its column.
inline void EtudeEcartsViews(PlacedWindow& p) {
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

inline void BulletinsViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<BulletinsTab*>(), {{"bulletins", [] {}}});
}

inline void SystemesViews(PlacedWindow& p) {
    CheckViews(p, p.w.findChild<SystemesTab*>(), {{"catalogue des systèmes de 2 numéros", [] {}}});
}

// The check of each tab. The board has its own test, mode by mode (test_placement_board.cpp).
struct TabCheck {
    MainTab tab;
    QString (*caption)();
    void (*check)(PlacedWindow&);
};
inline const TabCheck TabChecks[] = {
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
inline const QMargins TallFrame(1, 40, 1, 5);

// A row for each tab check on each supported screen.
inline void AddTabRows() {
    AddScreenColumns();
    QTest::addColumn<int>("check");
    for (int c = 0; c < int(std::size(TabChecks)); ++c)
        for (const SupportedScreen& s : SupportedScreens)
            QTest::addRow("%s %s", TabChecks[c].caption().toUtf8().constData(), s.name)
                << s.width << s.height << s.theme << c;
}
