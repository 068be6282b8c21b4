#include "app/MainStatusBarNames.h"
#include "../../support/HistoriquesWindow.h"

#include "graphs/GraphesTab.h"
#include "graphs/PointageJumpsNames.h"
#include "graphs/PointagePage.h"
#include "history/BoardHistoryLabels.h"
#include "history/BoardHistoryLabelsNames.h"
#include "history/HistoriquesTab.h"
#include "history/HistoriquesTabNames.h"
#include "history/HistoryTexts.h"
#include "history/HistoryTitles.h"
#include "numbers/NumerosTab.h"
#include "app/Scaling.h"
#include "app/ShellButtons.h"
#include "widgets/EditContextMenu.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatsTable.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <cmath>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>

Q_DECLARE_METATYPE(GapStudyHandOver)

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

}  // namespace

class TestHistoriquesTab : public QObject {
    Q_OBJECT
private slots:
    void firstShowStudiesTheExample();
    void studyFromNumerosFillsTheTable();
    void tirageOnlyInNormalMode();
    void headerSortKeepsTheCurrentRow();
    void listingsHideRowsAndColumns();
    void tableDisplayAndMenu();
    void drawToHighlight();
    void waysToThePointageChart();
};

void TestHistoriquesTab::firstShowStudiesTheExample() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    const HistoryStudy& s = t.f.session.Historique();
    QVERIFY(s.Exemple);
    QVERIFY(s.EtudeItem >= 1 && s.EtudeItem <= 70);
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::TitleLabel)->text(), HistoryExampleTitle(s.EtudeItem));
    QCOMPARE(s.EtudeTirageInf, t.n->Interval().L());
    QCOMPARE(s.EtudeTirageSup, t.n->Interval().U());
    // "Sortis": one row per output of the item.
    int outputs = 0;
    for (int r = s.EtudeTirageInf - 1; r < s.EtudeTirageSup; ++r) outputs += t.Has(r, s.EtudeItem);
    QCOMPARE(t.Rows(), outputs);
}

void TestHistoriquesTab::studyFromNumerosFillsTheTable() {
    qRegisterMetaType<GapStudyHandOver>();
    HistoriquesWindow t;
    QVERIFY(t.ready);
    const int number = t.Number(5, 80);
    QVERIFY(number > 0);
    QSignalSpy handOver(t.h, &HistoriquesTab::GapStudyReady);
    t.Study(number, 5, 80);
    QCOMPARE(handOver.count(), 1);
    const HistoryStudy& s = t.f.session.Historique();
    QVERIFY(!s.Exemple);
    QCOMPARE(s.EtudeItem, number);
    QCOMPARE(s.EtudeFlag, uint8_t{0});
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::TitleLabel)->text(),
             HistoryStudyTitle(t.f.session.Draws().DrawTable, 5, 80));
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::HeadingLabel)->text(),
             T(HistoryTexts::HeadingNumber) + QString::number(number));
    const auto gap = handOver.at(0).at(0).value<GapStudyHandOver>();
    QCOMPARE(gap.Title, T(HistoryTexts::GapStudyTitle).arg(5).arg(80));

    // Latest output first, each row an output of the number.
    std::vector<int> outputs;
    for (int r = 79; r >= 4; --r)
        if (t.Has(r, number)) outputs.push_back(r + 1);
    QCOMPARE(t.Rows(), static_cast<int>(outputs.size()));
    QCOMPARE(Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->text(),
             QStringLiteral("Sortis (%1)").arg(outputs.size()));
    QCOMPARE(Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->text(), QStringLiteral("Tout (76)"));
    for (int i = 0; i < t.Rows(); ++i) {
        QCOMPARE(t.Cell(i, 0).toInt(), outputs[static_cast<size_t>(i)]);
        QCOMPARE(t.Cell(i, 24), QStringLiteral("0"));
        QCOMPARE(t.Cell(i, 26), QString::number(number));
    }
    QCOMPARE(t.h->CurrentDraw(), outputs.front());
    QCOMPARE(Widget<SpinEdit>(t.h, HistoriquesTabNames::FocusDrawEdit)->Value(), outputs.front());

    // "Tout": every draw, its gap counted from the draw before the interval.
    Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->click();
    QCOMPARE(t.Rows(), 76);
    std::vector<int> gaps(81, 0);
    for (int d = 5; d <= 80; ++d) gaps[static_cast<size_t>(d)] = t.Has(d - 1, number) ? 0 : gaps[static_cast<size_t>(d - 1)] + 1;
    for (int i = 0; i < t.Rows(); ++i) {
        const int d = t.Cell(i, 0).toInt();
        QCOMPARE(t.Cell(i, 24).toInt(), gaps[static_cast<size_t>(d)]);
        int sum = 0;
        for (int k = 0; k < 20; ++k) sum += t.Draw(d - 1).Numeros[k];
        QCOMPARE(t.Cell(i, 28).toInt(), sum);
    }
    // The last draw's relative gap waits for the next draw.
    QVERIFY(t.Cell(0, 25).endsWith(QStringLiteral("/0")));
}

void TestHistoriquesTab::tirageOnlyInNormalMode() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    const int number = t.Number(5, 80);
    t.Study(number, 5, 80);
    QSignalSpy asked(t.h, &HistoriquesTab::TirageRequested);
    struct Case {
        const char* name;
        bool gains, normal;
    };
    for (const Case c : {Case{"gains", true, true}, Case{"saisie", false, false}}) {
        t.Board().ModeGains = c.gains;
        t.Board().ModeNormal = c.normal;
        const int shown = t.Board().LigneAffichee;
        Widget<QPushButton>(t.h, HistoriquesTabNames::TirageButton)->click();
        QVERIFY2(asked.isEmpty(), c.name);
        QCOMPARE(t.LastInfo(), T(HistoryTexts::NotNormalMode));
        QCOMPARE(t.Board().LigneAffichee, shown);
        QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.h));
    }
    t.Board().ModeGains = false;
    t.Board().ModeNormal = true;
    const int infos = t.f.Count("info");
    const int draw = Widget<SpinEdit>(t.h, HistoriquesTabNames::FocusDrawEdit)->Value();
    QVERIFY(!Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->isChecked());
    QTest::keyClick(t.Table(), Qt::Key_Asterisk, Qt::KeypadModifier);
    // The jump ticks "Infos His&to": the history labels show on the board with the draw.
    QVERIFY(Widget<QCheckBox>(t.tab, BoardHistoryLabelsNames::Infos)->isChecked());
    QVERIFY(Widget<ShadowLabel>(t.tab, BoardHistoryLabelsNames::EHisto)->isVisible());
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), draw);
    QCOMPARE(asked.at(0).at(1).toInt(), number);
    QCOMPARE(t.f.Count("info"), infos);
    QCOMPARE(t.Board().LigneAffichee, draw - 1);
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.tab));
}

void TestHistoriquesTab::headerSortKeepsTheCurrentRow() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    t.Study(t.Number(1, 100), 1, 100);
    Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->click();
    t.Table()->selectRow(7);
    const int draw = t.h->CurrentDraw();
    t.ClickHeader(28);
    QCOMPARE(t.h->CurrentDraw(), draw);
    QVERIFY(t.Table()->selectionModel()->isRowSelected(t.Table()->currentIndex().row(), {}));
    for (int i = 1; i < t.Rows(); ++i) QVERIFY(t.Cell(i - 1, 28).toInt() <= t.Cell(i, 28).toInt());
    // The date column sorts by date, the second click the other way.
    t.ClickHeader(1);
    t.ClickHeader(1);
    QCOMPARE(t.h->CurrentDraw(), draw);
    auto date = [&t](int i) { return t.Draw(t.Cell(i, 0).toInt() - 1).Date; };
    for (int i = 1; i < t.Rows(); ++i) QVERIFY(date(i - 1) >= date(i));
    QVERIFY(date(0) > date(t.Rows() - 1));
}

// The headers whole in their font, the status while the study runs, the study's hints, the
// window's edit menu on a cell.
void TestHistoriquesTab::tableDisplayAndMenu() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    auto* status = t.w.findChild<QLabel*>(QLatin1String(MainStatusBarNames::Work));
    QVERIFY(status);
    QString during;
    QObject::connect(t.h, &HistoriquesTab::GapStudyReady, status, [&during, status] { during = status->text(); });
    t.Study(t.Number(1, 100), 1, 100);
    QCOMPARE(during, T("En traitement..."));
    QCOMPARE(status->text(), QString());

    QHeaderView* header = t.Table()->horizontalHeader();
    const double scale = t.f.session.Echelles().EchelleEcran;
    QCOMPARE(header->font().pixelSize(), std::max(8, RoundHalfUp(17 * scale)));
    const QStringList painted = PaintedTexts(header);
    for (int c : {22, 24, 25, 26, 27, 28}) {
        const QString text = t.Table()->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(painted.contains(text), qPrintable(text));
        QVERIFY2(header->sectionSize(c) >= QFontMetrics(header->font()).horizontalAdvance(text), qPrintable(text));
    }

    // The study's own wording of the header hints.
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::CurrentGapFigure)->toolTip(),
             T("Double-clic = Listing de l'écart actuel"));
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::CurrentRunFigure)->toolTip(), T("Suite actuelle"));
    QCOMPARE(Widget<QLabel>(t.h, HistoriquesTabNames::MaxRunFigure)->toolTip(),
             T("Double-clic = Focus sur la dernière suite maximum"));

    // A right click on a cell opens the window's edit menu: "Co&pier" copies that cell's text
    // and enables "C&oller", hidden on the table and shown on the edit fields.
    EditContextMenu* menu = t.w.EditMenu();
    QVERIFY(!menu->PasteAction()->isEnabled());
    const QModelIndex cell = t.Table()->model()->index(2, 28);
    const QPoint at = t.Table()->visualRect(cell).center();
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, t.Table()->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(t.Table()->viewport(), &right);
    QVERIFY(menu->Popup()->isVisible());
    QVERIFY(menu->CopyAction()->isVisible() && menu->CopyAction()->isEnabled());
    QVERIFY(!menu->PasteAction()->isVisible());
    QCOMPARE(menu->CopyAction()->text(), T("Co&pier"));
    QCOMPARE(menu->PasteAction()->text(), T("C&oller"));
    menu->Popup()->close();
    menu->CopyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), t.Cell(2, 28));
    menu->Prepare(Widget<SpinEdit>(t.h, HistoriquesTabNames::GapToListEdit));
    QVERIFY(menu->PasteAction()->isVisible() && menu->PasteAction()->isEnabled());
}

void TestHistoriquesTab::listingsHideRowsAndColumns() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    t.Study(t.Number(1, 100), 1, 100);
    const HistoryStudy& s = t.f.session.Historique();
    QTableView* table = t.Table();
    // "EctP" hidden, "Ecart" shown; "EP" swaps them.
    QVERIFY(table->isColumnHidden(23));
    QVERIFY(!table->isColumnHidden(24));
    Widget<QCheckBox>(t.h, HistoriquesTabNames::PreviousGapCheck)->click();
    QVERIFY(!table->isColumnHidden(23));
    QVERIFY(table->isColumnHidden(24));
    Widget<QCheckBox>(t.h, HistoriquesTabNames::PreviousGapCheck)->click();
    struct Case {
        const char* name;
        QRadioButton* radio;
        size_t hidden;
    };
    const Case cases[] = {
        {"Tout", Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio), 0},
        {"Brisés", Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio), s.HistoLignesBrises.size()},
        {"Sortis", Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio), s.HistoLignesAbsents.size()}};
    for (const Case& c : cases) {
        c.radio->click();
        QVERIFY2(c.radio->isChecked(), c.name);
        QCOMPARE(t.Rows(), 100 - static_cast<int>(c.hidden));
        QCOMPARE(t.h->Listing() == HistoryListing::Brises,
                 Widget<QCheckBox>(t.h, HistoriquesTabNames::RelativePreviousCheck)->isEnabled());
    }
    // "B" shows the "Brisés" listing when it has rows.
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->isEnabled());
    table->setFocus();
    QTest::keyClick(table, Qt::Key_B);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::BrisesRadio)->isChecked());
    // "Z" shows every draw, on the current one.
    const int draw = t.h->CurrentDraw();
    QTest::keyClick(table, Qt::Key_Z);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->isChecked());
    QCOMPARE(t.h->CurrentDraw(), draw);
    // A new study comes back to "Sortis" with "EctP" hidden.
    Widget<QCheckBox>(t.h, HistoriquesTabNames::PreviousGapCheck)->click();
    t.Study(t.Number(10, 60), 10, 60);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::SortisRadio)->isChecked());
    QVERIFY(!Widget<QCheckBox>(t.h, HistoriquesTabNames::PreviousGapCheck)->isChecked());
    QVERIFY(table->isColumnHidden(23));
    QCOMPARE(t.Rows(), 51 - static_cast<int>(s.HistoLignesAbsents.size()));
}

void TestHistoriquesTab::drawToHighlight() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    const int number = t.Number(10, 90);
    t.Study(number, 10, 90);
    SpinEdit* focus = Widget<SpinEdit>(t.h, HistoriquesTabNames::FocusDrawEdit);
    // Too high becomes the maximum at once; too low waits for as many digits as the minimum.
    t.Type(focus, QStringLiteral("95"));
    QCOMPARE(focus->text(), QStringLiteral("90"));
    t.Type(focus, QStringLiteral("9"));
    QCOMPARE(focus->text(), QStringLiteral("9"));
    // A draw without the number is not in "Sortis": "Tout" shows it.
    int absent = 0;
    for (int d = 10; d <= 90 && !absent; ++d)
        if (!t.Has(d - 1, number)) absent = d;
    t.Type(focus, QString::number(absent));
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(Widget<QRadioButton>(t.h, HistoriquesTabNames::ToutRadio)->isChecked());
    QCOMPARE(t.h->CurrentDraw(), absent);
}

// "Graphe" sits just after "Tirage"; it and the divide key of the keypad in the table (not the
// main keyboard's) show the Pointage chart on the listing.
void TestHistoriquesTab::waysToThePointageChart() {
    HistoriquesWindow t;
    QVERIFY(t.ready);
    t.Study(t.Number(10, 90), 10, 90);
    auto* tirage = Widget<QPushButton>(t.h, HistoriquesTabNames::TirageButton);
    auto* graphe = Widget<QPushButton>(t.h, PointageJumpsNames::HversG);
    QVERIFY(graphe->isVisible());
    QCOMPARE(graphe->geometry().center().y(), tirage->geometry().center().y());
    QVERIFY(graphe->x() > tirage->geometry().right());
    QVERIFY(graphe->x() - tirage->geometry().right() < tirage->width());

    QTableView* table = t.Table();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Slash);
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.h));
    QVERIFY(!t.w.Pointage()->ListingMode());
    QTest::keyClick(table, Qt::Key_Slash, Qt::KeypadModifier);
    QVERIFY(qobject_cast<GraphesTab*>(t.w.Pages()->currentWidget()));
    QVERIFY(t.w.Pointage()->ListingMode());

    t.w.Pages()->setCurrentWidget(t.h);
    QTest::mouseClick(graphe, Qt::LeftButton);
    QVERIFY(qobject_cast<GraphesTab*>(t.w.Pages()->currentWidget()));
    QVERIFY(t.w.Pointage()->ListingMode());
}

QTEST_MAIN(TestHistoriquesTab)
#include "test_historiques_tab.moc"
