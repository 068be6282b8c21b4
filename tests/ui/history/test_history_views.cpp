#include "../../support/HistoriquesWindow.h"

#include "history/BoardHistoryLabels.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoriquesTabNames.h"
#include "history/HistoryTexts.h"
#include "history/HistoryViews.h"
#include "widgets/TUpDown.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

struct ViewsWindow : HistoriquesWindow {
    const HistoryStudy& S() const { return f.session.Historique(); }
    // The header as the labels show it.
    std::vector<QString> Figures() const {
        std::vector<QString> texts;
        for (const char* name : HistoriquesTabNames::FigureLabels) texts.push_back(Widget<QLabel>(h, name)->text());
        return texts;
    }
    std::vector<QString> Captions() const {
        std::vector<QString> texts;
        for (const char* name : HistoriquesTabNames::CaptionLabels) texts.push_back(Widget<QLabel>(h, name)->text());
        return texts;
    }
    static std::vector<QString> Figures(const HistoryHeader& e) {
        return {e.CurrentGap, e.MaxGap, e.MeanGap, e.CurrentRun.value_or(QString()), e.MaxRun};
    }
    static std::vector<QString> Captions(const HistoryHeader& e) { return {e.CurrentGapCaption, e.MaxGapCaption, e.MeanGapCaption, e.CurrentRunCaption, e.MaxRunCaption}; }
    // The draws shown, in table order.
    std::vector<int> Draws() const {
        std::vector<int> d;
        for (int i = 0; i < Rows(); ++i) d.push_back(Cell(i, 0).toInt());
        return d;
    }
    void ListGap(int gap) {
        Type(Widget<SpinEdit>(h, HistoriquesTabNames::GapToListEdit), QString::number(gap));
        QTest::keyClick(Widget<SpinEdit>(h, HistoriquesTabNames::GapToListEdit), Qt::Key_Return);
    }
    // A number out on two draws in a row of 1..100 and not on draw 100.
    int Consecutive() {
        for (int v = 1; v <= 70; ++v) {
            if (Has(99, v)) continue;
            for (int r = 1; r < 100; ++r)
                if (Has(r - 1, v) && Has(r, v)) return v;
        }
        return 0;
    }
    void DoubleClick(QWidget* label) { QTest::mouseDClick(label, Qt::LeftButton); }
    // The draws (latest first) on which the study's gap is g.
    std::vector<int> DrawsAtGap(int g) const {
        std::vector<int> d;
        for (int row = S().EtudeTirageSup - 1; row >= S().EtudeTirageInf - 1; --row)
            if (S().HistoEcart.ValueOr(row, -1) == g) d.push_back(row + 1);
        return d;
    }
};

}  // namespace

class TestHistoryViews : public QObject {
    Q_OBJECT
private slots:
    void listedGapViewsAndHeaders();
    void relatifPrecedentColumn();
    void keepDropsAHiddenDraw();
    void headerDoubleClicks();
    void neverBrokenRun();
    void histoShowsTheBoardDraw();
};

void TestHistoryViews::listedGapViewsAndHeaders() {
    ViewsWindow t;
    QVERIFY(t.ready);
    t.Study(t.Number(1, 100), 1, 100);
    QVERIFY(t.S().EtudeEcartMax >= 1);
    // After the study: "Sortis" of gap 0 with the study's figures.
    QCOMPARE(Widget<QGroupBox>(t.h, HistoriquesTabNames::ListingGroup)->title(), T("Écart 0 :"));
    QCOMPARE(t.Captions(), ViewsWindow::Captions(BuildHistoryHeader(t.S(), HistoryListing::Sortis)));
    QVERIFY(!Widget<QLabel>(t.h, HistoriquesTabNames::MeanGapFigure)->text().isEmpty());

    t.ListGap(1);
    const std::vector<int> atOne = t.DrawsAtGap(1);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->isChecked());
    QCOMPARE(t.Draws(), atOne);
    QCOMPARE(Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->text(),
             QStringLiteral("Sortis (%1)").arg(atOne.size()));
    QCOMPARE(Widget<QGroupBox>(t.h, HistoriquesTabNames::ListingGroup)->title(), T("Écart 1 :"));
    const HistoryHeader sortis = BuildHistoryHeader(t.S(), HistoryListing::Sortis);
    QCOMPARE(t.Figures(), ViewsWindow::Figures(sortis));
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::CurrentRunCaption)->text(), QStringLiteral("Suite R\nActuelle"));
    // The board's position field counts the listed draws.
    QCOMPARE(Widget<TUpDown>(t.tab, BoardHistoryLabelsNames::UpDown)->Max(), static_cast<int>(atOne.size()));
    QCOMPARE(Widget<QLineEdit>(t.tab, BoardHistoryLabelsNames::EditHisto)->text(), QString::number(atOne.size()));

    // "Brisés": the draws where gap 1 stood before the item came out.
    if (Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->isEnabled()) {
        Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->click();
        QVERIFY(Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->isEnabled());
        QCOMPARE(t.Rows(), t.S().HistoMap4.Count());
        for (int d : t.Draws()) QVERIFY(t.S().HistoSuiteRelative.Contains(d - 1));
        QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::CurrentGapCaption)->text(), QStringLiteral("Brisé\nActuel"));
        QCOMPARE(t.Figures(), ViewsWindow::Figures(BuildHistoryHeader(t.S(), HistoryListing::Brises)));
        QCOMPARE(Widget<QGroupBox>(t.h, HistoriquesTabNames::ListingGroup)->title(), T("Écart 1 :"));
    }
    // "Tout" keeps the header of the view before it; a click on the view shown changes nothing.
    const std::vector<QString> before = t.Figures();
    Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->click();
    QCOMPARE(t.Rows(), 100);
    QCOMPARE(t.Figures(), before);
    QVERIFY(!Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->isEnabled());
    t.Table()->selectRow(5);
    const int current = t.h->CurrentDraw();
    Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->click();
    QCOMPARE(t.h->CurrentDraw(), current);
    // The gap spin follows the current draw.
    QCOMPARE(Widget<SpinEdit>(t.h, HistoriquesTabNames::GapToListEdit)->Value(),
             t.S().HistoEcart.ValueOr(current - 1, -1));
    // "L" lists it from the table.
    t.Table()->setFocus();
    QTest::keyClick(t.Table(), Qt::Key_L);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->isChecked());
    const int g = t.S().HistoEcart.ValueOr(current - 1, -1);
    QCOMPARE(t.Draws(), t.DrawsAtGap(g));
    QCOMPARE(t.h->CurrentDraw(), current);  // keep: still listed
}

void TestHistoryViews::relatifPrecedentColumn() {
    ViewsWindow t;
    QVERIFY(t.ready);
    t.Study(t.Consecutive(), 1, 100);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->isEnabled());
    QVERIFY(!Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->isEnabled());
    Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->click();
    Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->click();
    auto header = [&t] { return t.Table()->model()->headerData(25, Qt::Horizontal).toString(); };
    QCOMPARE(header(), QStringLiteral("RP"));
    // The cells paint the relative gaps of the breaks (some of them not 0).
    bool nonZero = false;
    for (int i = 0; i < t.Rows(); ++i) {
        const int rp = RelatifPrecedent(t.S(), t.Cell(i, 0).toInt() - 1);
        nonZero = nonZero || rp != 0;
        QCOMPARE(t.Painted(i, 25), QString::number(rp));
    }
    QVERIFY(nonZero);
    // Leaving the view gives the column back.
    Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->click();
    QVERIFY(!Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->isChecked());
    QVERIFY(!Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->isEnabled());
    QCOMPARE(header(), QStringLiteral("R"));
    Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->click();
    for (int i = 0; i < t.Rows(); ++i) {
        QVERIFY(t.Cell(i, 25) == QStringLiteral("0") || t.Cell(i, 25).endsWith("/0"));
        QCOMPARE(t.Painted(i, 25), t.Cell(i, 25));
    }
    // A new study while "RP" is on gives the column back too.
    Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->click();
    QCOMPARE(header(), QStringLiteral("RP"));
    t.Study(t.Consecutive(), 1, 90);
    QVERIFY(!Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->isChecked());
    QCOMPARE(header(), QStringLiteral("R"));
    Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->click();
    for (int i = 0; i < t.Rows(); ++i) {
        const int d = t.Cell(i, 0).toInt();
        QCOMPARE(t.Cell(i, 25), HistoryCellText(*t.S().RowOfDraw(d), 25));
        QCOMPARE(t.Painted(i, 25), t.Cell(i, 25));
    }
}

void TestHistoryViews::keepDropsAHiddenDraw() {
    ViewsWindow t;
    QVERIFY(t.ready);
    const int number = t.Number(1, 100);
    t.Study(number, 1, 100);
    Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->click();
    int absent = 0;
    for (int i = 0; i < t.Rows() && !absent; ++i)
        if (!t.Has(t.Cell(i, 0).toInt() - 1, number)) {
            t.Table()->selectRow(i);
            absent = t.Cell(i, 0).toInt();
        }
    QVERIFY(absent > 0);
    Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->click();
    QVERIFY(t.h->CurrentDraw() != absent);
    QCOMPARE(t.h->CurrentDraw(), t.Cell(0, 0).toInt());
    QCOMPARE(Widget<SpinEdit>(t.h, HistoriquesTabNames::FocusDrawEdit)->Value(), t.Cell(0, 0).toInt());
}

void TestHistoryViews::headerDoubleClicks() {
    ViewsWindow t;
    QVERIFY(t.ready);
    t.Study(t.Consecutive(), 1, 100);
    const int e = t.S().EtudeEcart;
    QVERIFY(e >= 1);
    // The maximum of gap 0: its draw in relief.
    const std::optional<int> maxDraw = MaxGapJumpTarget(t.S());
    QVERIFY(maxDraw);
    t.DoubleClick(Widget<QLabel>(t.h, HistoriquesTabNames::MaxGapFigure));
    QCOMPARE(t.h->CurrentDraw(), *maxDraw);
    // The current gap: the draws where the gap is E.
    t.DoubleClick(Widget<QLabel>(t.h, HistoriquesTabNames::CurrentGapCaption));
    QCOMPARE(Widget<SpinEdit>(t.h, HistoriquesTabNames::GapToListEdit)->Value(), e);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->isChecked());
    QCOMPARE(t.Draws(), t.DrawsAtGap(e));
    QCOMPARE(t.S().EcartHisto, e);
    // Listed gap E: a second double click lists nothing else.
    t.ListGap(0);
    Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->click();
    const std::vector<int> all = t.Draws();
    Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->click();
    const std::vector<int> brises = t.Draws();
    t.DoubleClick(Widget<QLabel>(t.h, HistoriquesTabNames::CurrentGapFigure));
    QCOMPARE(t.Draws(), brises);
    QCOMPARE(t.S().EcartHisto, 0);
    QVERIFY(all.size() > brises.size());
    // The maximum run of gap 0 in "Brisés": the draw where gap 0 stood at its latest longest run.
    const HistoryJump run = MaxRunJumpTarget(t.S());
    t.DoubleClick(Widget<QLabel>(t.h, HistoriquesTabNames::MaxRunFigure));
    QCOMPARE(t.h->CurrentDraw(), run.Draw);
}

void TestHistoryViews::neverBrokenRun() {
    ViewsWindow t;
    QVERIFY(t.ready);
    // A study whose current gap never broke before: its run has no maximum.
    for (int number = 1; number <= 70; ++number) {
        t.Study(number, 1, 100);
        const int e = t.S().EtudeEcart;
        if (e >= 1 && !t.S().SuiteRelativeMax.Contains(e)) break;
    }
    const int e = t.S().EtudeEcart;
    QVERIFY(e >= 1 && !t.S().SuiteRelativeMax.Contains(e));
    t.ListGap(e);
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::MaxRunFigure)->text(), T("Ø"));
    QVERIFY(!Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->isEnabled());
    const int infos = t.Infos();
    const int current = t.h->CurrentDraw();
    t.DoubleClick(Widget<QLabel>(t.h, HistoriquesTabNames::MaxRunCaption));
    QCOMPARE(t.Infos(), infos + 1);
    QCOMPARE(t.LastInfo(), T(HistoryTexts::NeverBroken));
    QCOMPARE(t.h->CurrentDraw(), current);
}

void TestHistoryViews::histoShowsTheBoardDraw() {
    ViewsWindow t;
    QVERIFY(t.ready);
    const int number = t.Number(1, 100);
    t.Study(number, 1, 100);
    // A draw without the number: not in "Sortis", so "Tout" shows it.
    int absent = 0;
    for (int d = 90; d >= 1 && !absent; --d)
        if (!t.Has(d - 1, number)) absent = d;
    t.w.Pages()->setCurrentWidget(t.tab);
    t.TypeDraw(QString::number(absent));
    Widget<QPushButton>(t.tab, BoardHistoryLabelsNames::TversH)->click();
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.h));
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->isChecked());
    QCOMPARE(t.h->CurrentDraw(), absent);
    // No draw on the board: nothing happens.
    t.w.Pages()->setCurrentWidget(t.tab);
    t.Board().AffichageInitial = true;
    t.Board().LigneAffichee = -1;
    Widget<QPushButton>(t.tab, BoardHistoryLabelsNames::TversH)->click();
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.tab));
}

QTEST_MAIN(TestHistoryViews)
#include "test_history_views.moc"
