#include "../../support/ProgramFixture.h"

#include "comblists/CombinaisonsTab.h"
#include "comblists/CurrentCombPanel.h"
#include "draws/ResultatsTab.h"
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
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

namespace {

// The main window after its first show, scaled for the given screen.
struct PlacedWindow {
    MainWindowFixture f;
    bool ready = false;
    explicit PlacedWindow(const ScreenMeasures& screen) {
        f.platform.screen = screen;
        f.clock.now = QDateTime(QDate(2022, 11, 5), QTime(9, 0), Qt::UTC);
        if (!f.w.FormCreate()) return;
        QSignalSpy done(&f.w, &TKenoMainForm::FirstShowFinished);
        f.w.ShowAtStart();
        ready = done.wait(3000);
    }
};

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
    PlacedWindow p(ScreenMeasures{width, height, 96, width, height - 40});
    QVERIFY(p.ready);
    TKenoMainForm& w = p.f.w;

    // Combinaisons: the left column clear of the selections list's strip, everything inside the tab.
    auto* comb = w.findChild<CombinaisonsTab*>();
    w.PageControl1()->setCurrentWidget(comb);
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
    for (const char* name : {"Label", "CheckBoxRangs", "ComboBoxRN", "ButtonPosition", "Button71",
                             "ImprimerStatsCombinaison", "AddCombi"}) {
        auto* tool = courante->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(tool && tool->isVisible(), name);
        QVERIFY2(page->rect().contains(RectIn(tool, page)), name);
    }

    // The options page holds the whole number selection.
    comb->SwitchStatsAndOptions();
    auto* numeros = comb->findChild<QGroupBox*>(QStringLiteral("GroupBoxNumeros"));
    QVERIFY(numeros->isVisible());
    QVERIFY2(numeros->parentWidget()->rect().contains(numeros->geometry()), qPrintable(Name(numeros)));
    for (QWidget* control : comb->SelectionPanel().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            QVERIFY2(numeros->rect().contains(RectIn(control, numeros)), qPrintable(Name(control)));

    // Résultats: the draw filter button apart from the history controls of the board and from
    // the board's other controls of the normal mode.
    ResultatsTab* board = w.Resultats();
    w.PageControl1()->setCurrentWidget(board);
    QCoreApplication::processEvents();
    auto* filter = board->findChild<QWidget*>(QStringLiteral("Button75"));
    QVERIFY(filter && filter->isVisible());
    QVERIFY2(board->rect().contains(filter->geometry()), qPrintable(Name(filter)));
    for (const char* name : {"LabelHisto", "EditHisto", "UpDownHisto", "CheckBoxInfosH", "TversH", "RxEHisto",
                             "RxBESRHisto", "RxBRHisto", "RxBAPAHisto", "RxSPHisto"}) {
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
    PlacedWindow p(ScreenMeasures{width, height, 96, width, height - 40});
    QVERIFY(p.ready);
    // Every column of both tables there, the last one as wide as its header needs; its right edge
    // inside the viewport, or within the reach of the horizontal scroll bar on the smaller screens.
    TKenoMainForm& w = p.f.w;
    NumerosTab* numerosTab = w.Numeros();
    w.PageControl1()->setCurrentWidget(numerosTab);
    for (const NumbersMode mode : {NumbersMode::Numeros, NumbersMode::Multiplicateurs}) {
        numerosTab->ComboBoxMulti()->setCurrentIndex(static_cast<int>(mode));
        QCoreApplication::processEvents();
        StatsTable* table = mode == NumbersMode::Numeros ? numerosTab->AdvStringGrid1() : numerosTab->AdvStringGrid4();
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

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
