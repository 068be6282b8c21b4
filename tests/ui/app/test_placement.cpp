#include "draws/FiltrePanelNames.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Widgets.h"
#include "numbers/NumerosTabNames.h"

#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/CurrentCombPanelNames.h"
#include "combsearch/CombSearchTexts.h"
#include "draws/ResultatsTab.h"
#include "history/BoardHistoryLabelsNames.h"
#include "numbers/NumberSelectionPanel.h"
#include "numbers/NumbersModes.h"
#include "numbers/NumbersTableRules.h"
#include "numbers/NumerosTab.h"
#include "numbers/SelectionsListPanel.h"
#include "session/Session.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <iterator>

namespace {

// The widget's rectangle in the coordinates of one of its ancestors.
QRect RectIn(const QWidget* w, const QWidget* ancestor) { return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size()); }

// The widget's name and place, for the failure messages.
QString Name(const QWidget* w) {
    const QRect r = w->geometry();
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return QStringLiteral("%1 (%2,%3 %4x%5 in %6x%7)")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(w->parentWidget()->width())
        .arg(w->parentWidget()->height());
}

}  // namespace

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void controlsStayApartAndInView_data();
    void controlsStayApartAndInView();
    void numerosTablesShowEveryColumn_data();
    void numerosTablesShowEveryColumn();
    void boundRowsInTwoColumns_data();
    void boundRowsInTwoColumns();
};

void TestPlacement::controlsStayApartAndInView_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1920x1080") << 1920 << 1080;
    QTest::newRow("1366x768") << 1366 << 768;
    QTest::newRow("800x600") << 800 << 600;
}

void TestPlacement::controlsStayApartAndInView() {
    QFETCH(int, width);
    QFETCH(int, height);
    PlacedWindow p(width, height);
    QVERIFY(p.ready);
    TKenoMainForm& w = p.f.w;

    // Combinaisons: the left column clear of the selections list's strip, everything inside the tab.
    auto* comb = w.findChild<CombinaisonsTab*>();
    w.Pages()->setCurrentWidget(comb);
    QCoreApplication::processEvents();
    auto* strip = comb->findChild<SelectionsListPanel*>();
    QVERIFY(strip);
    const int stripRight = strip->geometry().right();
    for (QWidget* child : comb->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child == strip || child->isHidden()) continue;
        QVERIFY2(child->geometry().left() > stripRight, qPrintable(Name(child)));
        QVERIFY2(child->geometry().right() < comb->width(), qPrintable(Name(child)));
    }

    // The current combination's tools within its page, whatever the size of the combination.
    p.f.session.CombinaisonCourante().Rangs = true;
    CurrentCombPanel* courante = comb->CombCourante();
    courante->ShowCombinationStats({3, 8, 15, 22, 27, 34, 41, 56, 63, 70});
    QWidget* page = courante->parentWidget();
    namespace Tools = CurrentCombPanelNames;
    for (const char* name : {Tools::Caption, Tools::AllRanksBox, Tools::RatioDisplayBox, Tools::PositionButton,
                             Tools::AddToGrillesButton, Tools::PrintButton, Tools::AddCombiButton}) {
        auto* tool = courante->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(tool && tool->isVisible(), name);
        QVERIFY2(page->rect().contains(RectIn(tool, page)), name);
    }

    // The options page holds the whole number selection.
    comb->SwitchStatsAndOptions();
    auto* numeros = comb->findChild<QGroupBox*>(QLatin1String(CombinaisonsTabNames::NumbersGroup));
    QVERIFY(numeros->isVisible());
    QVERIFY2(numeros->parentWidget()->rect().contains(numeros->geometry()), qPrintable(Name(numeros)));
    for (QWidget* control : comb->SelectionPanel().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            QVERIFY2(numeros->rect().contains(RectIn(control, numeros)), qPrintable(Name(control)));

    // Résultats: the draw filter button apart from the history controls of the board and from
    // the board's other controls of the normal mode.
    ResultatsTab* board = w.Resultats();
    w.Pages()->setCurrentWidget(board);
    QCoreApplication::processEvents();
    auto* filter = board->findChild<QWidget*>(QLatin1String(FiltrePanelNames::FilterButton));
    QVERIFY(filter && filter->isVisible());
    QVERIFY2(board->rect().contains(filter->geometry()), qPrintable(Name(filter)));
    using namespace BoardHistoryLabelsNames;
    for (const char* name :
         {LabelHisto, EditHisto, UpDown, Infos, TversH, EHisto, BESRHisto, BRHisto, BAPAHisto, SPHisto}) {
        auto* control = board->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(control, name);
        QVERIFY2(!RectIn(control, board).intersects(RectIn(filter, board)), name);
    }
    for (QWidget* control : board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control != filter && control->isVisible())
            QVERIFY2(!control->geometry().intersects(filter->geometry()), qPrintable(Name(control)));
}

void TestPlacement::numerosTablesShowEveryColumn_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("allColumnsInView");  // without scrolling
    QTest::newRow("1920x1080") << 1920 << 1080 << true;
    QTest::newRow("1280x1024") << 1280 << 1024 << true;
    QTest::newRow("1366x768") << 1366 << 768 << false;
    QTest::newRow("800x600") << 800 << 600 << false;
}

void TestPlacement::numerosTablesShowEveryColumn() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, allColumnsInView);
    PlacedWindow p(width, height);
    QVERIFY(p.ready);
    // Every column of both tables there, the last one as wide as its header needs; its right edge
    // inside the viewport, or within the reach of the horizontal scroll bar on the smaller screens.
    TKenoMainForm& w = p.f.w;
    NumerosTab* numerosTab = w.Numeros();
    w.Pages()->setCurrentWidget(numerosTab);
    for (const NumbersMode mode : {NumbersMode::Numeros, NumbersMode::Multiplicateurs}) {
        Widget<QComboBox>(numerosTab, NumerosTabNames::ComboMulti)->setCurrentIndex(static_cast<int>(mode));
        QCoreApplication::processEvents();
        StatsTable* table = Widget<StatsTable>(
            numerosTab, mode == NumbersMode::Numeros ? NumerosTabNames::NumbersGrid : NumerosTabNames::MultipliersGrid);
        QVERIFY(table->isVisible());
        const int last = NumbersColumnCount - 1;
        for (int c = 0; c <= last; ++c) {
            const QString column = QStringLiteral("%1, colonne %2").arg(Name(table)).arg(c);
            QVERIFY2(!table->isColumnHidden(c) && table->columnWidth(c) > 0, qPrintable(column));
            QVERIFY2(table->columnViewportPosition(c) >= 0, qPrintable(column));
        }
        const int right = table->columnViewportPosition(last) + table->columnWidth(last);
        const int beyond = right - table->viewport()->width() - table->horizontalScrollBar()->maximum();
        QVERIFY2(beyond <= 0, qPrintable(QStringLiteral("%1: %2 > %3").arg(Name(table)).arg(right).arg(table->viewport()->width())));
        if (allColumnsInView) QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QVERIFY2(table->columnWidth(last) >= table->horizontalHeader()->sectionSizeHint(last),
                 qPrintable(QStringLiteral("%1: %2 < %3")
                                .arg(Name(table))
                                .arg(table->columnWidth(last))
                                .arg(table->horizontalHeader()->sectionSizeHint(last))));
    }
}

void TestPlacement::boundRowsInTwoColumns_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1280x1024") << 1280 << 1024;
    QTest::newRow("1920x1080") << 1920 << 1080;
}

// The bound rows of the Combinaisons tab: sizes 2-5 in a left column, 6-9 in a right column at
// the same heights, 10 centred below; each control whole, none over another, all inside the tab.
void TestPlacement::boundRowsInTwoColumns() {
    QFETCH(int, width);
    QFETCH(int, height);
    PlacedWindow p(width, height);
    QVERIFY(p.ready);
    auto* comb = p.f.w.findChild<CombinaisonsTab*>();
    p.f.w.Pages()->setCurrentWidget(comb);
    QCoreApplication::processEvents();

    namespace Names = CombinaisonsTabNames;
    const char* names[9][6];
    for (int i = 0; i < 9; ++i) {
        const char* row[6] = {Names::CombSearchButtons[i], Names::LowerBoundEdits[i], Names::LowerBoundUpDowns[i],
                              Names::UpperBoundEdits[i], Names::UpperBoundUpDowns[i], Names::TeaLabels[i]};
        std::copy(std::begin(row), std::end(row), names[i]);
    }
    QList<QWidget*> controls;
    QRect rows[9];
    for (int i = 0; i < 9; ++i) {
        for (const char* name : names[i]) {
            auto* control = comb->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control && control->parentWidget() == comb, name);
            QVERIFY2(comb->rect().contains(control->geometry()), qPrintable(Name(control)));
            controls << control;
            rows[i] |= control->geometry();
        }
        // In the row: the button, then the lower field and its up-down, then the upper ones.
        auto at = [&](int j) { return comb->findChild<QWidget*>(QString::fromLatin1(names[i][j]))->geometry(); };
        QVERIFY2(at(1).left() >= at(0).left() && at(2).left() > at(1).right() && at(3).left() > at(2).right() &&
                     at(4).left() > at(3).right(),
                 names[i][0]);
    }
    for (const char* name : {Names::LowerBoundTitles[0], Names::UpperBoundTitles[0], Names::LowerBoundTitles[1],
                             Names::UpperBoundTitles[1]}) {
        auto* title = comb->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(title && title->isVisible(), name);
        QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->width(), qPrintable(Name(title)));
        controls << title;
    }

    // Two columns with matching tops, the row of 10 below both and centred between them.
    for (int i = 0; i < 4; ++i) {
        QVERIFY2(rows[i].right() < rows[i + 4].left(), names[i][0]);
        QCOMPARE(rows[i].top(), rows[i + 4].top());
        QCOMPARE(rows[i].left(), rows[0].left());
        QCOMPARE(rows[i + 4].left(), rows[4].left());
        if (i > 0) QVERIFY2(rows[i].top() > rows[i - 1].bottom(), names[i][0]);
    }
    QVERIFY(rows[8].top() > rows[3].bottom() && rows[8].top() > rows[7].bottom());
    const int middle = (rows[0].center().x() + rows[4].center().x()) / 2;
    QVERIFY2(std::abs(rows[8].center().x() - middle) <= 1,
             qPrintable(QStringLiteral("%1 against %2").arg(rows[8].center().x()).arg(middle)));

    // Nothing over another: the rows' controls, their titles and every other control shown on the tab.
    const qsizetype ours = controls.size();
    for (QWidget* other : comb->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!controls.contains(other) && other->isVisible()) controls << other;
    for (qsizetype a = 0; a < ours; ++a)
        for (qsizetype b = a + 1; b < controls.size(); ++b)
            QVERIFY2(!controls[a]->geometry().intersects(controls[b]->geometry()),
                     qPrintable(Name(controls[a]) + QStringLiteral(" / ") + Name(controls[b])));

    // Whole: both captions of a button, the widest bound value and the TEA marker fit their control.
    for (int i = 0; i < 9; ++i) {
        auto* button = comb->findChild<QPushButton*>(QString::fromLatin1(names[i][0]));
        for (const char* caption : {CombListsTexts::CombSearchCaptions[i], CombSearchTexts::TexteArretCalcul}) {
            const QString text = QString::fromUtf8(caption).remove(QLatin1Char('&'));
            QVERIFY2(button->fontMetrics().horizontalAdvance(text) + 8 <= button->width(),
                     qPrintable(Name(button) + QStringLiteral(" ") + text));
        }
        for (int j : {1, 3}) {
            auto* edit = comb->findChild<QLineEdit*>(QString::fromLatin1(names[i][j]));
            QVERIFY2(edit->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 8 <= edit->width(), qPrintable(Name(edit)));
            QVERIFY2(edit->height() >= edit->fontMetrics().height() + 2, qPrintable(Name(edit)));
        }
        auto* tea = comb->findChild<QLabel*>(QString::fromLatin1(names[i][5]));
        QFont bold = tea->font();
        bold.setBold(true);
        QVERIFY2(QFontMetrics(bold).horizontalAdvance(tea->text()) <= tea->width(), qPrintable(Name(tea)));
    }
}

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
