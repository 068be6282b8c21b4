#include "draws/ResultatsTabNames.h"
#include "../../support/GrillesWindow.h"
#include "../../support/PaintedText.h"
#include "../../support/Widgets.h"
#include "numbers/NumerosTabNames.h"

#include "app/AppTexts.h"
#include "numbers/NumbersTexts.h"
#include "numbers/NumerosTab.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatsTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

Q_DECLARE_METATYPE(HistoryStudyRequest)

namespace {

// The main window after its first show, with the Numéros tab in front.
struct NumerosWindow : GrillesWindow {
    NumerosTab* n = nullptr;
    NumerosWindow() {
        if (!ready) return;
        n = w.Numeros();
        w.Pages()->setCurrentWidget(n);
    }
    // The tab's controls, by their objectNames.
    SpinEdit* LowerSpin() const { return Widget<SpinEdit>(n, NumerosTabNames::Lower); }
    SpinEdit* UpperSpin() const { return Widget<SpinEdit>(n, NumerosTabNames::Upper); }
    ShadowLabel* IntervalLabel() const { return Widget<ShadowLabel>(n, NumerosTabNames::Label); }
    QComboBox* ModeCombo() const { return Widget<QComboBox>(n, NumerosTabNames::ComboMulti); }
    StatsTable* NumbersGrid() const { return Widget<StatsTable>(n, NumerosTabNames::NumbersGrid); }
    StatsTable* MultipliersGrid() const { return Widget<StatsTable>(n, NumerosTabNames::MultipliersGrid); }
    int L() const { return n->Interval().L(); }
    int U() const { return n->Interval().U(); }
    QString Label() { return NumerosIntervalLabel(f.session.Draws().DrawTable, L(), U()); }
    void Type(SpinEdit* spin, const QString& keys) {
        spin->selectAll();
        QTest::keyClicks(spin, keys);
    }
    void SetInterval(int lower, int upper) {
        Type(UpperSpin(), QString::number(upper));
        Type(LowerSpin(), QString::number(lower));
    }
    QModelIndex Cell(StatsTable* t, int key, int column) {
        const QModelIndex i = t->Model()->index(t->Model()->DisplayRowOfKey(key), column);
        t->scrollTo(i);
        return i;
    }
    void Click(StatsTable* t, int key, int column) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(Cell(t, key, column)).center());
    }
    void DoubleClick(StatsTable* t, int key, int column) {
        const QPoint at = t->visualRect(Cell(t, key, column)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
    }
    // A number drawn in the interval but not at its last draw, so that its last output is an
    // earlier draw than the one on the board.
    int NumberLastOutBefore(int upper) {
        for (int v = 1; v <= 70; ++v) {
            const NumbersRow* r = n->RowOf(NumbersTable::Numbers, v);
            if (r && r->Counted() && r->LastCountedDraw() < upper) return v;
        }
        return 0;
    }
};

}  // namespace

class TestNumerosTab : public QObject {
    Q_OBJECT
private slots:
    void firstShowFillsTheWholeTable();
    void boundKeystrokes_data();
    void boundKeystrokes();
    void multiGuardThenEnter();
    void modeRoundTripKeepsEachInterval();
    void oldMultipliersHideAndRenumber();
    void headerSortKeepsTheSelectedNumber();
    void headerMarksShowTheSortKeysInOrder();
    void sortMarksStandBesideTheCaptions();
    void dateDoubleClickJumpsToTheBoard();
    void jumpRefusedOutsideNormalMode();
    void positionClickTogglesTheFreeChoice();
    void resetCLFollowsTheModeAndTheFreeChoice();
    void historyByKeyOrDoubleClick();
};

void TestNumerosTab::firstShowFillsTheWholeTable() {
    NumerosWindow t;
    QVERIFY(t.ready);
    QCOMPARE(t.L(), 1);
    QCOMPARE(t.U(), 100);
    QCOMPARE(t.UpperSpin()->text(), QStringLiteral("100"));
    QCOMPARE(t.IntervalLabel()->text(), t.Label());
    QCOMPARE(t.NumbersGrid()->Model()->rowCount(), 70);
    QCOMPARE(Widget<QComboBox>(t.n, NumerosTabNames::ComboRatio)->currentIndex(), 1);
    // The three "Inverse" boxes share one place until a mode is chosen.
    QVERIFY(Widget<QCheckBox>(t.n, NumerosTabNames::InvNu)->isVisible());
    QVERIFY(Widget<QCheckBox>(t.n, NumerosTabNames::Multi)->isHidden());
}

// Keys typed over a spin (its whole text selected first), from the interval 20..60.
void TestNumerosTab::boundKeystrokes_data() {
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    QTest::addColumn<QString>("shown");
    // The first key gives 1, and the lower bound follows it down.
    QTest::newRow("150 over the upper bound") << true << "150" << false << 1 << 100 << "100";
    QTest::newRow("150 over the lower bound") << false << "150" << false << 100 << 100 << "100";
    QTest::newRow("0 over the lower bound") << false << "0" << false << 1 << 60 << "1";
    QTest::newRow("5 over the upper bound: the lower follows") << true << "5" << false << 5 << 5 << "5";
    QTest::newRow("50 over the upper bound") << true << "50" << false << 5 << 50 << "50";
    QTest::newRow("leading zeros pasted are rewritten") << true << "007" << true << 7 << 7 << "7";
    QTest::newRow("letters typed do not get in") << true << "abc" << false << 20 << 60 << "60";
    QTest::newRow("letters pasted do not get in") << false << "abc" << true << 20 << 60 << "20";
}

void TestNumerosTab::boundKeystrokes() {
    QFETCH(bool, upper);
    QFETCH(QString, keys);
    QFETCH(bool, paste);
    QFETCH(int, L);
    QFETCH(int, U);
    QFETCH(QString, shown);
    NumerosWindow t;
    QVERIFY(t.ready);
    t.SetInterval(20, 60);
    QCOMPARE(t.L(), 20);
    QCOMPARE(t.U(), 60);
    SpinEdit* spin = upper ? t.UpperSpin() : t.LowerSpin();
    if (paste) {
        QApplication::clipboard()->setText(keys);
        spin->selectAll();
        spin->paste();
    } else {
        t.Type(spin, keys);
    }
    QCOMPARE(t.L(), L);
    QCOMPARE(t.U(), U);
    QCOMPARE(spin->text(), shown);
    QCOMPARE(t.LowerSpin()->text(), QString::number(L));
    QCOMPARE(t.UpperSpin()->text(), QString::number(U));
    QCOMPARE(t.IntervalLabel()->text(), t.Label());
    // The table is that of the interval in force.
    const NumbersRow* r = t.n->RowOf(NumbersTable::Numbers, 1);
    QVERIFY(r);
    QCOMPARE(r->N, U - L + 1);
}

void TestNumerosTab::multiGuardThenEnter() {
    NumerosWindow t;
    QVERIFY(t.ready);
    t.SetInterval(20, 60);
    t.ModeCombo()->setCurrentIndex(static_cast<int>(NumbersMode::Multiplicateurs));
    t.SetInterval(20, 60);
    const QString label = t.IntervalLabel()->text();
    // An empty text is left alone: the interval in force stays.
    t.UpperSpin()->clear();
    QCOMPARE(t.U(), 60);
    // "Multi" lets a bound be typed digit by digit: 5 below the lower bound is held back.
    t.Type(t.UpperSpin(), QStringLiteral("5"));
    QCOMPARE(t.UpperSpin()->text(), QStringLiteral("5"));
    QCOMPARE(t.L(), 20);
    QCOMPARE(t.U(), 60);
    QCOMPARE(t.IntervalLabel()->text(), label);
    // Enter applies the lower bound again, which raises the upper one to it.
    QTest::keyClick(t.UpperSpin(), Qt::Key_Return);
    QCOMPARE(t.L(), 20);
    QCOMPARE(t.U(), 20);
    QCOMPARE(t.UpperSpin()->text(), QStringLiteral("20"));
    QCOMPARE(t.IntervalLabel()->text(), t.Label());
}

void TestNumerosTab::modeRoundTripKeepsEachInterval() {
    NumerosWindow t;
    QVERIFY(t.ready);
    t.SetInterval(10, 50);
    QComboBox* combo = t.ModeCombo();
    combo->setCurrentIndex(static_cast<int>(NumbersMode::Multiplicateurs));
    QCOMPARE(Widget<QStackedWidget>(t.n, NumerosTabNames::Notebook)->currentIndex(), 1);
    QCOMPARE(t.L(), 1);
    QCOMPARE(t.U(), 100);
    QVERIFY(Widget<QCheckBox>(t.n, NumerosTabNames::Multi)->isVisible());
    QVERIFY(Widget<QCheckBox>(t.n, NumerosTabNames::InvTu)->isVisible());
    QVERIFY(Widget<QCheckBox>(t.n, NumerosTabNames::InvNu)->isHidden());
    t.SetInterval(30, 40);
    combo->setCurrentIndex(static_cast<int>(NumbersMode::Numeros));
    QCOMPARE(Widget<QStackedWidget>(t.n, NumerosTabNames::Notebook)->currentIndex(), 0);
    QCOMPARE(t.L(), 10);
    QCOMPARE(t.U(), 50);
    QCOMPARE(t.LowerSpin()->text(), QStringLiteral("10"));
    QCOMPARE(t.IntervalLabel()->text(), t.Label());
    QCOMPARE(t.n->RowOf(NumbersTable::Numbers, 1)->N, 41);
    combo->setCurrentIndex(static_cast<int>(NumbersMode::Multiplicateurs));
    QCOMPARE(t.L(), 30);
    QCOMPARE(t.U(), 40);
    // "Inverse" keeps the interval and counts the other draws.
    combo->setCurrentIndex(static_cast<int>(NumbersMode::Numeros));
    const int outputs = t.n->RowOf(NumbersTable::Numbers, 7)->Stats.NbSorties;
    QTest::mouseClick(Widget<QCheckBox>(t.n, NumerosTabNames::InvNu), Qt::LeftButton);
    QCOMPARE(t.L(), 10);
    QCOMPARE(t.U(), 50);
    QCOMPARE(t.n->RowOf(NumbersTable::Numbers, 7)->Stats.NbSorties, 41 - outputs);
}

void TestNumerosTab::oldMultipliersHideAndRenumber() {
    NumerosWindow t;
    QVERIFY(t.ready);
    t.ModeCombo()->setCurrentIndex(static_cast<int>(NumbersMode::Multiplicateurs));
    StatsTable* grid = t.MultipliersGrid();
    QCOMPARE(grid->Model()->rowCount(), 3);
    QCOMPARE(grid->Model()->index(0, ValueColumn).data().toString(), QStringLiteral("2"));
    QCOMPARE(grid->Model()->index(2, PosColumn).data().toString(), QStringLiteral("3"));
    grid->SelectKey(5);
    QTest::mouseClick(Widget<QCheckBox>(t.n, NumerosTabNames::OldMultipliers), Qt::LeftButton);
    QCOMPARE(grid->Model()->rowCount(), 6);
    QCOMPARE(grid->Model()->index(5, PosColumn).data().toString(), QStringLiteral("6"));
    QCOMPARE(grid->CurrentKey(), 5);
    QCOMPARE(Widget<QCheckBox>(t.n, NumerosTabNames::OldMultipliers)->toolTip(), OldMultipliersHint(false));
    // The state of the box holds across a refill.
    t.SetInterval(3, 90);
    QCOMPARE(grid->Model()->rowCount(), 6);
    QTest::mouseClick(Widget<QCheckBox>(t.n, NumerosTabNames::OldMultipliers), Qt::LeftButton);
    QCOMPARE(grid->Model()->rowCount(), 3);
    QCOMPARE(grid->CurrentKey(), 5);
}

void TestNumerosTab::headerSortKeepsTheSelectedNumber() {
    NumerosWindow t;
    QVERIFY(t.ready);
    StatsTable* grid = t.NumbersGrid();
    grid->SelectKey(42);
    QHeaderView* header = grid->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(CountColumn) + header->sectionSize(CountColumn) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(grid->CurrentKey(), 42);
    // Sorted by the count; the position column still reads from the top.
    int previous = -1;
    for (int r = 0; r < grid->Model()->rowCount(); ++r) {
        const int count = grid->Model()->index(r, CountColumn).data().toInt();
        QVERIFY(previous < 0 || (header->sortIndicatorOrder() == Qt::AscendingOrder ? count >= previous : count <= previous));
        previous = count;
        QCOMPARE(grid->Model()->index(r, PosColumn).data().toString(), QString::number(r + 1));
    }
    // "Pos" does not sort.
    const QPoint pos(header->sectionViewportPosition(PosColumn) + 5, header->height() / 2);
    const int row42 = grid->Model()->DisplayRowOfKey(42);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, pos);
    QCOMPARE(grid->Model()->DisplayRowOfKey(42), row42);
}

namespace {
// The painted pixels of a part of the header.
QImage Painted(QHeaderView* header, const QRect& part) { return header->grab(part).toImage(); }
int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 80;
    return dark;
}
}  // namespace

// The sort by count of the announcer mode has two keys: the count (1) and the number (2), each
// with its mark and its index; a sort by one column shows one mark and no index.
void TestNumerosTab::headerMarksShowTheSortKeysInOrder() {
    NumerosWindow t;
    QVERIFY(t.ready);
    StatsTable* grid = t.NumbersGrid();
    StatsHeader* header = grid->Header();
    QVERIFY(header->SortIndexRect(ValueColumn).isEmpty());
    t.ModeCombo()->setCurrentIndex(static_cast<int>(NumbersMode::Annonces));
    QApplication::processEvents();
    const QRect countIndex = header->SortIndexRect(CountColumn);
    const QRect valueIndex = header->SortIndexRect(ValueColumn);
    const QRect valueMark = header->SortMarkRect(ValueColumn);
    QVERIFY(!countIndex.isEmpty() && !valueIndex.isEmpty() && !valueMark.isEmpty());
    for (const QRect& r : {countIndex, valueIndex, valueMark}) QVERIFY(header->viewport()->rect().contains(r));
    const QImage one = Painted(header, countIndex);
    const QImage two = Painted(header, valueIndex);
    QVERIFY(DarkPixels(one) > 0);
    QVERIFY(DarkPixels(two) > 0);
    QVERIFY(one != two);
    const QImage markOfTheNumber = Painted(header, valueMark);
    // Sorted by the ratio alone: the number's mark and the indexes go.
    const QPoint ratio(header->sectionViewportPosition(RatioColumn) + header->sectionSize(RatioColumn) / 2,
                       header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, ratio);
    QCOMPARE(header->sortIndicatorSection(), RatioColumn);
    QVERIFY(header->SortIndexRect(ValueColumn).isEmpty());
    QVERIFY(Painted(header, valueMark) != markOfTheNumber);
    QVERIFY(Painted(header, valueIndex) != two);
}

// In every mode each key of the sort shows its order mark, and in the modes sorted by count its
// index: both at the right of the caption, which stays whole and uncovered ("Num", "NbS").
void TestNumerosTab::sortMarksStandBesideTheCaptions() {
    NumerosWindow t;
    QVERIFY(t.ready);
    StatsTable* grid = t.NumbersGrid();
    StatsHeader* header = grid->Header();
    const struct {
        NumbersMode mode;
        std::vector<int> keys;  // the sort's keys, in order
    } cases[] = {{NumbersMode::Numeros, {ValueColumn}},
                 {NumbersMode::Annonces, {CountColumn, ValueColumn}},
                 {NumbersMode::Affinites, {CountColumn, ValueColumn}},
                 {NumbersMode::EcartsNums, {CountColumn, ValueColumn}}};
    for (const auto& c : cases) {
        t.ModeCombo()->setCurrentIndex(static_cast<int>(c.mode));
        QApplication::processEvents();
        const QList<PaintedTextItem> painted = PaintedTextItems(header->viewport());
        const QImage picture = header->viewport()->grab().toImage();
        for (std::size_t k = 0; k < c.keys.size(); ++k) {
            const int column = c.keys[k];
            const QString caption = grid->Model()->headerData(column, Qt::Horizontal).toString();
            const QString what = QStringLiteral("mode %1, %2").arg(static_cast<int>(c.mode)).arg(caption);
            const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                                header->height());
            const auto text = [&](const QString& s) {
                for (const PaintedTextItem& i : painted)
                    if (i.Text == s && section.contains(i.Box.center().toPoint())) return i.Box;
                return QRectF();
            };
            const QRectF captionBox = text(caption);
            QVERIFY2(!captionBox.isEmpty(), qPrintable(what + QStringLiteral(" : légende coupée")));
            QVERIFY2(captionBox.left() >= section.left() && captionBox.right() <= section.right() + 1,
                     qPrintable(what));
            // The mark: a dark triangle in its place, clear of the caption.
            const QRect mark = header->SortMarkRect(column);
            QVERIFY2(section.contains(mark) && !captionBox.intersects(mark), qPrintable(what));
            int dark = 0;
            for (int y = mark.top(); y <= mark.bottom(); ++y)
                for (int x = mark.left(); x <= mark.right(); ++x) dark += qGray(picture.pixel(x, y)) < 80;
            QVERIFY2(dark > 0, qPrintable(what + QStringLiteral(" : pas de flèche")));
            // The index, on a sort by two columns.
            const QRectF index = text(QString::number(k + 1));
            QCOMPARE(index.isEmpty(), c.keys.size() < 2);
            if (!index.isEmpty()) QVERIFY2(!index.intersects(captionBox) && !index.intersects(mark), qPrintable(what));
        }
    }
}

void TestNumerosTab::dateDoubleClickJumpsToTheBoard() {
    NumerosWindow t;
    QVERIFY(t.ready);
    t.SetInterval(1, 90);
    const int number = t.NumberLastOutBefore(90);
    QVERIFY(number > 0);
    const int draw = t.n->RowOf(NumbersTable::Numbers, number)->LastCountedDraw();
    t.DoubleClick(t.NumbersGrid(), number, DateColumn);
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.tab));
    QCOMPARE(t.Board().LigneAffichee, draw - 1);
    QCOMPARE(Widget<QLineEdit>(t.tab, ResultatsTabNames::EditTirGlob)->text(), QString::number(draw));
    QCOMPARE(t.Pressed(), MaskOf({number}));
    QVERIFY(!t.Board().ChoixLibreOuvert);
    QVERIFY(t.f.session.Draws().DrawTable.Mask(draw - 1).Has(number));

    // The maximum run of a multiplier: its draw, with the free choice left empty.
    t.w.Pages()->setCurrentWidget(t.n);
    t.ModeCombo()->setCurrentIndex(static_cast<int>(NumbersMode::Multiplicateurs));
    const NumbersRow* two = t.n->RowOf(NumbersTable::Multipliers, 2);
    QVERIFY(two && two->Stats.TirageSuiteMax > 0);
    t.DoubleClick(t.MultipliersGrid(), 2, MaxRunColumn);
    QCOMPARE(t.Board().LigneAffichee, two->Stats.TirageSuiteMax - 1);
    QCOMPARE(t.Pressed(), NumberMask());
}

void TestNumerosTab::jumpRefusedOutsideNormalMode() {
    NumerosWindow t;
    QVERIFY(t.ready);
    const int number = t.NumberLastOutBefore(100);
    const int shown = t.Board().LigneAffichee;
    t.Board().ModeGains = true;
    const int infos = t.Infos();
    t.DoubleClick(t.NumbersGrid(), number, DateColumn);
    QCOMPARE(t.Infos(), infos + 1);
    QCOMPARE(t.LastInfo(), QString::fromUtf8(NumbersTexts::BackToNormalMode));
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.n));
    QCOMPARE(t.Board().LigneAffichee, shown);
    // A click on the position only selects the row.
    t.Click(t.NumbersGrid(), number, PosColumn);
    QCOMPARE(t.Pressed(), NumberMask());
    QCOMPARE(t.NumbersGrid()->CurrentKey(), number);
}

void TestNumerosTab::positionClickTogglesTheFreeChoice() {
    NumerosWindow t;
    QVERIFY(t.ready);
    StatsTable* grid = t.NumbersGrid();
    t.Click(grid, 17, PosColumn);
    QCOMPARE(t.Pressed(), MaskOf({17}));
    QVERIFY(!t.Board().ChoixLibreOuvert);
    QCOMPARE(grid->CurrentKey(), 17);
    t.Click(grid, 33, PosColumn);
    QCOMPARE(t.Pressed(), MaskOf({17, 33}));
    t.Click(grid, 17, PosColumn);
    QCOMPARE(t.Pressed(), MaskOf({33}));
    // The number column does not toggle.
    t.Click(grid, 40, ValueColumn);
    QCOMPARE(t.Pressed(), MaskOf({33}));
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.n));
}

void TestNumerosTab::historyByKeyOrDoubleClick() {
    qRegisterMetaType<HistoryStudyRequest>();
    NumerosWindow t;
    QVERIFY(t.ready);
    t.SetInterval(5, 80);
    QSignalSpy studies(t.n, &NumerosTab::HistoryStudyRequested);
    StatsTable* grid = t.NumbersGrid();
    const int number = t.NumberLastOutBefore(80);
    grid->SelectKey(number);
    QTest::keyClick(grid, Qt::Key_H);
    QCOMPARE(studies.count(), 1);
    const auto r = studies.at(0).at(0).value<HistoryStudyRequest>();
    QCOMPARE(r.ItemCode, number);
    QCOMPARE(r.NbS, t.n->RowOf(NumbersTable::Numbers, number)->Stats.NbSorties);
    QCOMPARE(r.IntervalFirst, 5);
    QCOMPARE(r.IntervalLast, 80);
    // A number that never came out in the interval gets the message instead.
    t.SetInterval(80, 80);
    int never = 0;
    for (int v = 1; v <= 70 && !never; ++v)
        if (t.n->RowOf(NumbersTable::Numbers, v)->Stats.NbSorties == 0) never = v;
    t.DoubleClick(grid, never, ValueColumn);
    QCOMPARE(studies.count(), 1);
    QCOMPARE(t.LastInfo(), QString::fromUtf8(NumbersTexts::NumberNeverOut));
}

QTEST_MAIN(TestNumerosTab)
// The free choice's reset sits on the Numéros tab: there in every mode but the multipliers', usable
// while the free choice holds numbers, and put out of use when the tab shows outside the normal mode.
void TestNumerosTab::resetCLFollowsTheModeAndTheFreeChoice() {
    NumerosWindow t;
    QVERIFY(t.ready);
    QToolButton* reset = Widget<QToolButton>(t.n, NumerosTabNames::ResetCL);
    QVERIFY(reset);
    QCOMPARE(reset->window(), static_cast<QWidget*>(&t.w));
    QVERIFY(t.n->isAncestorOf(reset));
    QVERIFY(reset->isVisible());
    QVERIFY(!reset->isEnabled());
    const bool shownInMode[] = {true, false, true, true, true};
    for (int m : {1, 2, 3, 4, 0}) {
        t.ModeCombo()->setCurrentIndex(m);
        QCOMPARE(reset->isVisible(), shownInMode[m]);
    }

    // Numbers of the free choice make it usable; its click releases them all and closes the free
    // choice, on the board too.
    t.Click(t.NumbersGrid(), 17, PosColumn);
    t.Click(t.NumbersGrid(), 33, PosColumn);
    QCOMPARE(t.Pressed(), MaskOf({17, 33}));
    QVERIFY(reset->isEnabled());
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(t.Pressed(), NumberMask());
    QVERIFY(!t.Board().ChoixLibreOuvert);
    QVERIFY(!reset->isEnabled());
    QVERIFY(Widget<QLabel>(t.tab, ResultatsTabNames::Nsel)->isHidden());
    QCOMPARE(Widget<QPushButton>(t.tab, ResultatsTabNames::ReInit)->text(), QStringLiteral("&Choix libre"));
    QCOMPARE(t.w.Pages()->currentWidget(), static_cast<QWidget*>(t.n));

    // Shown while the board is in gains mode: out of use, and it stays so until a number changes.
    t.Click(t.NumbersGrid(), 17, PosColumn);
    QVERIFY(reset->isEnabled());
    t.w.Pages()->setCurrentWidget(t.tab);
    t.Board().ModeGains = true;
    t.w.Pages()->setCurrentWidget(t.n);
    QVERIFY(!reset->isEnabled());
    t.Board().ModeGains = false;
    t.w.Pages()->setCurrentWidget(t.tab);
    t.w.Pages()->setCurrentWidget(t.n);
    QVERIFY(!reset->isEnabled());
    t.Click(t.NumbersGrid(), 33, PosColumn);
    QVERIFY(reset->isEnabled());
}

#include "test_numeros_tab.moc"
