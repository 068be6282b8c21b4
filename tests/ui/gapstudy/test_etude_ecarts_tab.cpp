#include "GapTabFixture.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "history/HistoriquesTabNames.h"

using namespace gaptab;

class TestEtudeEcartsTab : public QObject {
    Q_OBJECT
private slots:
    void fillShowsTheTableOfTheStudy();
    void emptyStudyClearsEverything();
    void trioFollowsTheCheckBox();
    void ratioFormsAndBalloon();
    void headerSortKeepsTheSelectedGap();
    void keysEnterZHomeEnd();
    void cellsArePaintedWithTheirLook();
    void historyStudyHandsItsItemOver();
};

void TestEtudeEcartsTab::fillShowsTheTableOfTheStudy() {
    GapTab t;
    QSignalSpy mean(&t.tab, &EtudeEcartsTab::MeanGapChanged);
    t.Fill(Pattern, "Étude", "Une note");
    const GapTable& table = t.State().Table();
    QVERIFY(!table.Rows.empty());
    QCOMPARE(t.Rows(), static_cast<int>(table.Rows.size()));
    for (int r = 0; r < t.Rows(); ++r)
        for (int c = 0; c < 20; ++c) QCOMPARE(t.Cell(r, c), table.Rows[static_cast<size_t>(r)].Cells[static_cast<size_t>(c)]);
    QCOMPARE(Widget<QLabel>(&t.tab, EtudeEcartsTabNames::Title)->text(), T("Étude"));
    QCOMPARE(Widget<QLabel>(&t.tab, EtudeEcartsTabNames::Note)->text(), T("Une note"));
    QCOMPARE(mean.count(), 1);
    QCOMPARE(mean.at(0).at(0).toString(), table.MeanGap());
    QVERIFY(!table.MeanGap().isEmpty());
    // The marks are the study's too, for the other tabs.
    QCOMPARE(t.f.session.Historique().EcartsSpeciaux, table.EcartsSpeciaux);
    QCOMPARE(t.Table()->model()->headerData(19, Qt::Horizontal).toString(), T("Descriptif"));
    QCOMPARE(t.tab.CurrentGap(), 0);

    // A study of the start-up example keeps the note.
    t.tab.FillGapStudyTable(GapStudyHandOver{T("Exemple"), std::nullopt, t.study.Input});
    QCOMPARE(Widget<QLabel>(&t.tab, EtudeEcartsTabNames::Title)->text(), T("Exemple"));
    QCOMPARE(Widget<QLabel>(&t.tab, EtudeEcartsTabNames::Note)->text(), T("Une note"));
}

// Nothing of the previous item stays: rows, marks, lists, hints and the mean.
void TestEtudeEcartsTab::emptyStudyClearsEverything() {
    GapTab t;
    t.Fill(Pattern);
    QVERIFY(t.Rows() > 0);
    QSignalSpy mean(&t.tab, &EtudeEcartsTab::MeanGapChanged);
    t.Fill("..........", "Rien");
    QCOMPARE(t.Rows(), 0);
    const GapTable& table = t.State().Table();
    QVERIFY(table.FiltreBrises.empty() && table.FiltreSpeciaux.empty() && table.FiltreSpeciauxBrises.empty());
    for (const GapMap& m : t.f.session.Historique().EcartsSpeciaux) QVERIFY(m.IsEmpty());
    QCOMPARE(t.State().EtudeEcartMoyen(), 0.0);
    QCOMPARE(mean.count(), 1);
    QVERIFY(mean.at(0).at(0).toString().isEmpty());
    QCOMPARE(table.HintAll, T("Afficher tous les écarts (0)"));
    QCOMPARE(Widget<QLabel>(&t.tab, EtudeEcartsTabNames::Title)->text(), T("Rien"));
    QCOMPARE(t.tab.CurrentGap(), -1);
    // Keys and sorts on the empty table do nothing.
    t.ClickHeader(1);
    QTest::keyClick(t.Table(), Qt::Key_Z);
    QTest::keyClick(t.Table(), Qt::Key_Return);
    QCOMPARE(t.Rows(), 0);
}

void TestEtudeEcartsTab::trioFollowsTheCheckBox() {
    GapTab t;
    t.Fill(Pattern);
    const std::vector<int> relative{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18};
    const std::vector<int> absolute{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18};
    QVERIFY(Widget<QCheckBox>(&t.tab, EtudeEcartsTabNames::Relatifs)->isChecked());
    QCOMPARE(t.Shown(), relative);
    Widget<QCheckBox>(&t.tab, EtudeEcartsTabNames::Relatifs)->click();
    QCOMPARE(t.Shown(), absolute);
    QVERIFY(!t.State().Relatifs);
    // The next study keeps the choice.
    t.Fill(Pattern);
    QCOMPARE(t.Shown(), absolute);
    Widget<QCheckBox>(&t.tab, EtudeEcartsTabNames::Relatifs)->click();
    QCOMPARE(t.Shown(), relative);
    // The shown columns fill the table's width.
    int width = 0;
    for (int c : t.Shown()) width += t.Table()->columnWidth(c);
    QCOMPARE(width, t.Table()->viewport()->width());
}

void TestEtudeEcartsTab::ratioFormsAndBalloon() {
    GapTab t;
    t.Fill(Pattern);
    QCOMPARE(Widget<QComboBox>(&t.tab, EtudeEcartsTabNames::Ratio)->currentText(), T("G"));
    const GapTableRow row0 = t.State().Table().Rows[0];
    QVERIFY(row0.BarE && row0.BarB);
    const QString barE = t.Cell(0, 2);
    const QString barB = t.Cell(0, 8);
    QCOMPARE(barE, QString::number(RatioBarValue(row0.TE * 100.0 / t.study.Sup)));
    QCOMPARE(t.Balloon(0, 2), T("ratio précis\n") + RatioText(barE.toInt() * 0.01));
    QCOMPARE(t.Balloon(0, 8), T("ratio précis\n") + RatioText(barB.toInt() * 0.01));
    QVERIFY(t.Balloon(0, 1).isEmpty());

    struct Step {
        int index;
        bool bars;
    };
    // "S" twice leaves the texts, "G" twice writes the same bars.
    for (const Step& step : {Step{0, false}, Step{0, false}, Step{1, true}, Step{1, true}, Step{0, false}}) {
        Widget<QComboBox>(&t.tab, EtudeEcartsTabNames::Ratio)->setCurrentIndex(step.index);
        t.tab.RatioModeChanged();
        const GapTableRow& r = t.State().Table().Rows[0];
        QCOMPARE(r.BarE, step.bars);
        QCOMPARE(t.Cell(0, 2), step.bars ? barE : RatioText(barE.toInt() * 0.01));
        QCOMPARE(t.Cell(0, 8), step.bars ? barB : RatioText(barB.toInt() * 0.01));
    }
    QVERIFY(t.Cell(0, 2).endsWith(T("% ")));
    QVERIFY(t.Balloon(0, 2).isEmpty());
    // A new study is written in the form chosen.
    t.Fill(Pattern);
    QVERIFY(t.Cell(0, 2).endsWith(T("% ")));
    QVERIFY(!t.State().Table().Rows[0].BarE);
}

void TestEtudeEcartsTab::headerSortKeepsTheSelectedGap() {
    GapTab t;
    t.Fill(Pattern);
    const int rows = t.Rows();
    QVERIFY(rows > 5);
    t.Table()->selectRow(3);
    t.Table()->setCurrentIndex(t.Table()->model()->index(3, 0));
    QCOMPARE(t.tab.CurrentGap(), 3);

    struct Case {
        int column;
        int clicks;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{9, 1}, Case{0, 2}, Case{2, 1}}) {
        for (int i = 0; i < c.clicks; ++i) t.ClickHeader(c.column);
        QCOMPARE(t.tab.CurrentGap(), 3);
        QVERIFY(t.Table()->selectionModel()->isRowSelected(t.Table()->currentIndex().row(), {}));
        QCOMPARE(t.Table()->verticalScrollBar()->value(), 0);
        const std::vector<GapTableRow>& all = t.State().Table().Rows;
        const Qt::SortOrder order = c.clicks == 2 ? Qt::DescendingOrder : Qt::AscendingOrder;
        for (int r = 1; r < rows; ++r) {
            const GapTableRow& a = all[static_cast<size_t>(t.tab.GapAtRow(r - 1))];
            const GapTableRow& b = all[static_cast<size_t>(t.tab.GapAtRow(r))];
            const int cmp = CompareGapRows(a, b, c.column);
            QVERIFY2(order == Qt::AscendingOrder ? cmp <= 0 : cmp >= 0, qPrintable(QString::number(c.column)));
        }
    }
    // "Ecarts" descending: 10 before 9 and 2 (by value, not as texts).
    std::vector<int> expected;
    for (int g = rows - 1; g >= 0; --g) expected.push_back(g);
    t.ClickHeader(0);
    t.ClickHeader(0);
    QCOMPARE(t.Gaps(), expected);
    // "DateB": the gaps that never broke after every date.
    t.ClickHeader(9);
    const int lastBroken = rows - static_cast<int>(t.State().Table().FiltreBrises.size());
    for (int r = 0; r < rows; ++r)
        QCOMPARE(t.State().Table().Rows[static_cast<size_t>(t.tab.GapAtRow(r))].Brise, r < lastBroken);
}

void TestEtudeEcartsTab::keysEnterZHomeEnd() {
    GapTab t;
    t.Fill(qPrintable(T("x") + QString(40, u'.') + T("x.x.....x..x")));
    t.tab.resize(900, 300);
    QCoreApplication::processEvents();
    const int rows = t.Rows();
    QVERIFY(rows > 30);
    QScrollBar* bar = t.Table()->verticalScrollBar();
    t.Table()->setFocus();

    QTest::keyClick(t.Table(), Qt::Key_End);
    QCOMPARE(t.tab.CurrentGap(), rows - 1);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(t.Table(), Qt::Key_Home);
    QCOMPARE(t.tab.CurrentGap(), 0);
    QCOMPARE(bar->value(), 0);

    // Enter: the current row one row below the top, or the end of the table when too near it.
    t.Table()->setCurrentIndex(t.Table()->model()->index(10, 0));
    QTest::keyClick(t.Table(), Qt::Key_Return);
    QCOMPARE(bar->value(), 9);
    QCOMPARE(t.tab.CurrentGap(), 10);
    t.Table()->setCurrentIndex(t.Table()->model()->index(rows - 3, 0));
    QTest::keyClick(t.Table(), Qt::Key_Return);
    QCOMPARE(bar->value(), bar->maximum());

    // Z after a sort: the row of the current gap in the table, whatever the order.
    t.ClickHeader(1);
    t.Table()->setCurrentIndex(t.Table()->model()->index(5, 0));
    const int gap = t.tab.CurrentGap();
    QTest::keyClick(t.Table(), Qt::Key_Z);
    QCOMPARE(t.tab.CurrentGap(), gap);
    t.tab.Zoom(12);
    QCOMPARE(t.tab.CurrentGap(), 12);
    QVERIFY(t.Table()->selectionModel()->isRowSelected(t.Table()->currentIndex().row(), {}));
}

// The current gap white on navy, the special bar under "Ecarts", bars of "%E", dates by draw.
void TestEtudeEcartsTab::cellsArePaintedWithTheirLook() {
    GapTab t;
    t.Fill(Pattern);
    QCoreApplication::processEvents();
    const GapTable& table = t.State().Table();
    const int current = table.Specials[SpecialKind::Actuel];
    t.Table()->clearSelection();
    const QImage image = t.Table()->viewport()->grab().toImage();
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
    };
    auto at = [&](int row, int column, int dy) {
        const QRect r = t.Table()->visualRect(t.Table()->model()->index(row, column));
        return image.pixelColor(r.left() + 3, dy >= 0 ? r.top() + dy : r.bottom() + dy + 1);
    };
    QVERIFY(near(at(current, 0, 1), QColor(0, 0, 128)));
    // Gap 0 carries a mark: its bar, below a light gradient.
    const GapCellStyle style0 = StyleGapCell(table.Rows[0], 0, t.f.session.Draws().DrawTable);
    QVERIFY(style0.Bar);
    QVERIFY(near(at(0, 0, -1), FromBgr(*style0.Bar)));
    QVERIFY(near(at(0, 0, 1), QColor(77, 166, 255)));
    // A plain gap's cell has no bar.
    for (int g = 1; g < t.Rows(); ++g)
        if (table.Rows[static_cast<size_t>(g)].Marks == 0 && g != current) {
            QVERIFY(near(at(g, 0, -1), QColor(223, 239, 255)));
            break;
        }
    // Dates of 2010: first draws yellow, second draws orange.
    const GapTableRow& row0 = table.Rows[0];
    const QColor date = at(0, 3, 1);
    QVERIFY(near(date, t.f.session.Draws().DrawTable.Row(row0.TirageE - 1).TirageDuJour == 1 ? QColor(255, 255, 66)
                                                                                          : QColor(255, 160, 66)));
    // "%E" as a bar: a navy frame inside the cell, no teal.
    QVERIFY(near(at(0, 2, -2), QColor(0, 0, 128)));
    QVERIFY(!near(at(0, 2, 4), QColor(0, 128, 128)));
}

// In the program, every history study ends in the table of its item, and the Historiques tab
// shows its mean.
void TestEtudeEcartsTab::historyStudyHandsItsItemOver() {
    GrillesWindow g;
    QVERIFY(g.ready);
    EtudeEcartsTab* tab = g.w.EtudeEcarts();
    const GapStudyState& state = g.f.session.EtudeEcarts();
    const HistoryStudy& study = g.f.session.Historique();
    QVERIFY(!state.Table().Rows.empty());
    QCOMPARE(Widget<QTableView>(tab, EtudeEcartsTabNames::Table)->model()->rowCount(),
             static_cast<int>(state.Table().Rows.size()));
    QCOMPARE(Widget<QLabel>(tab, EtudeEcartsTabNames::Title)->text(), state.Title());
    QVERIFY(!Widget<QLabel>(tab, EtudeEcartsTabNames::Title)->text().isEmpty());
    QCOMPARE(Widget<QLabel>(g.w.Historiques(), HistoriquesTabNames::MeanGapFigure)->text(), state.MeanGap());
    QCOMPARE(study.EcartsSpeciaux, state.Table().EcartsSpeciaux);
    QCOMPARE(state.Table().TirageSup, study.EtudeTirageSup);
    // The rows of the gaps run to the larger of the current gap and the largest broken gap.
    const int m = std::max<int>(study.EtudeEcart, state.Table().Specials[SpecialKind::MaximumBrise]);
    QCOMPARE(static_cast<int>(state.Table().Rows.size()), m + 1);
}

QTEST_MAIN(TestEtudeEcartsTab)
#include "test_etude_ecarts_tab.moc"
