/*
 * Drives the Combinaisons tab's current-combination panel through the real main window, with a
 * scripted combination engine and a dialog service that records every call. Each test builds a
 * CombWindow and fills the main combination list in memory with FillMain. It then acts as a user
 * would, clicking list lines, grid cells, header sections and panel buttons. Results are read back
 * from the session, the widgets and the recorded dialog calls. Layout tests resize the window or
 * place it on each supported screen, and ColumnFaults gathers any visible defect of the grid's
 * eight columns. Messages are counted before and after an action so each step asserts exactly how
 * many dialogs it raised.
 */
#include "app/MainStatusBarNames.h"
#include "draws/ResultatsTabNames.h"
#include "app/AppTexts.h"
#include "app/TKenoMainForm.h"
#include "comblists/BufferLists.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombLines.h"
#include "comblists/CombListView.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/CurrentCombPanelNames.h"
#include "draws/BoardWidgets.h"
#include "draws/ResultatsTab.h"
#include "grids/Bulletins.h"
#include "grids/BulletinsTab.h"
#include "numbers/NumberSelectionPanel.h"
#include "numbers/SelectionsListPanel.h"
#include "grids/GrillesPanel.h"
#include "grids/SlipPicture.h"
#include "app/DialogService.h"
#include "widgets/TUpDown.h"
#include "../../support/CombinaisonsWindow.h"
#include "../../support/FakeCombEngine.h"
#include "../../support/ProgramFixture.h"
#include "../../support/BoardControls.h"
#include "../../support/PaintedText.h"
#include "../../support/PlacedWindow.h"
#include "../../support/Placement.h"
#include "grids/BulletinsTabNames.h"
#include "grids/GrillesPanelNames.h"
#include "numbers/NumberSelectionPanelNames.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Converts a UTF-8 literal so the accented French captions and messages compare equal to what the
// widgets show.
QString U(const char* text) { return QString::fromUtf8(text); }

// The main window after its start-up with a scripted engine, the Combinaisons tab on screen.
struct CombWindow : CombinaisonsWindow {
    // Initialised after the base constructor, so the fixture's session already holds the
    // FakeCombEngine passed below; the cast lets tests set its calculsEnCours counter.
    FakeCombEngine* engine = dynamic_cast<FakeCombEngine*>(&f.session.MoteurComb());
    // Null when the base found no tab; the constructor then leaves ready false and every test
    // stops at its first QVERIFY(w.ready).
    CurrentCombPanel* panel = tab ? tab->CombCourante() : nullptr;

    // ready is narrowed in the body because panel only gets its value once the member initialisers
    // have run, after the base constructor.
    CombWindow() : CombinaisonsWindow(std::make_unique<FakeCombEngine>()) { ready = ready && panel != nullptr; }
    CombLists& Lists() { return f.session.ListesComb(); }
    CombList& Main() { return Lists().ListeComb; }
    CombListBox* ListBox() const { return Child<CombListBox>(CombinaisonsTabNames::MainListBox); }
    // "Copier vers Bulletins" of the main list box's popup menu.
    void CopierVersBulletins() const {
        // The action is found by name in the Principale list's menu; triggering it copies whatever
        // lines the list box has selected at that moment, so callers set the selection first.
        Widget<QAction>(tab->BufferLists()->Menu(ListeId::Principale), BufferListsPanelNames::MainMenu::CopierVersBulletins)
            ->trigger();
    }
    StatsTable* Grid() const { return panel->Grid(); }
    QString Caption() const { return Child<QLabel>(CurrentCombPanelNames::Caption)->text(); }
    // Counts every dialog the recording service was asked to show; tests compare it before and
    // after an action to prove one message or none.
    int Messages() const { return int(f.dialogs.calls.size()); }
    // Precondition: at least one dialog call has been recorded, since back() on an empty vector is
    // undefined.
    const FakeDialogService::Call& LastMessage() const { return f.dialogs.calls.back(); }
    // The ranks of the grid's rows, top to bottom.
    std::vector<int> Ranks() const {
        // Follows the model's display order, so after a sort or a change of the rangs box the
        // vector lists ranks as the rows show them; each row's Key is its rank.
        std::vector<int> ranks;
        for (int r = 0; r < Grid()->Model()->rowCount(); ++r) ranks.push_back(Grid()->Model()->RowAt(r)->Key);
        return ranks;
    }
    QString Cell(int rank, int column) const { return Grid()->Text(rank, column); }
    // The user clicks line `line` of the main list box.
    void ClickLine(int line) {
        // Clicks the centre of the line's visual rectangle, the same path a user takes, so the
        // list box's own click handling shows that combination in the panel.
        const QRect r = ListBox()->visualRect(ListBox()->Model()->index(line, 0));
        QTest::mouseClick(ListBox()->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The item views ask for a press before the double-click.
    void DoubleClick(int rank, int column) {
        // Ranks are keys, not row numbers: the display row is looked up first because sorting
        // moves ranks, and scrollTo brings the cell into view so the computed point lands on it.
        const int row = Grid()->Model()->DisplayRowOfKey(rank);
        Grid()->scrollTo(Grid()->Model()->index(row, column));
        const QPoint at = CellRect(rank, column).center();
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, at);
    }
    QRect CellRect(int rank, int column) const {
        // Returns the cell's rectangle in viewport coordinates, which is empty if the row is
        // scrolled out of view.
        const int row = Grid()->Model()->DisplayRowOfKey(rank);
        return Grid()->visualRect(Grid()->Model()->index(row, column));
    }
};

// The first `count` combinations of k numbers in lexicographic order, in a storage mode, shown
// in the list box.
void FillMain(Session& session, CombinaisonsTab& tab, ModeStockage mode, int k, int count) {
    // The layout depends on both the storage mode and k, so each mode and size of combination
    // builds records of its own shape.
    const CombLayout& layout = session.RangsComb().Layout(mode, k);
    CombList& main = session.ListesComb().ListeComb;
    // Reset empties the list and gives it the layout and the interval 1 to 100 before any record
    // is appended.
    main.Reset(layout, Intervalle{1, 100});
    main.Reserve(count);
    std::vector<int> numbers(static_cast<std::size_t>(k), 0);
    // Starts at the smallest combination 1..k; for k = 10 that is 1 2 3 4 5 6 7 8 9 10.
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int i = 0; i < count; ++i) {
        CombRank rank;
        // NbFois cycles through 0..6 with the entry index so the records differ; Ecart stays 0.
        rank.NbFois = qint16(i % 7);
        rank.Ecart = 0;
        main.Append(NewCombRecord(layout, numbers, rank), true);
        int j = k - 1;
        while (j >= 0 && numbers[std::size_t(j)] == 70 - (k - 1 - j)) --j;
        // Every combination has been used: stops early with fewer than count entries.
        if (j < 0) break;
        ++numbers[std::size_t(j)];
        for (int t = j + 1; t < k; ++t) numbers[std::size_t(t)] = numbers[std::size_t(t - 1)] + 1;
    }
    // The list box is refreshed only here, once every record has been appended.
    tab.FillListBox();
}
void FillMain(CombWindow& w, ModeStockage mode, int k, int count) { FillMain(w.f.session, *w.tab, mode, k, count); }

// Where the grid does not show its eight columns as the user sees them: a header or a cell text
// cut or out of view, a scroll bar, the last column beyond the rows' viewport.
QStringList ColumnFaults(StatsTable* grid) {
    // Each defect is a French line of text; an empty list means the grid is shown whole.
    QStringList faults;
    QHeaderView* header = grid->horizontalHeader();
    QList<int> painted;
    // A column counts as painted only when its section appears with a non-empty caption;
    // PaintedSections also receives the list so it can add faults of its own.
    for (const placement::PaintedSection& section : placement::PaintedSections(header, faults))
        if (!section.Caption.isEmpty()) painted << section.Column;
    for (int column = 0; column < CombGridColumn::Count; ++column)
        if (!painted.contains(column))
            faults << QStringLiteral("colonne \"%1\" pas entière").arg(U(CombListsTexts::CombGridHeaders[column]));
    placement::CheckHeaderSections(grid, faults);
    placement::CheckCellTexts(grid, faults);
    // Right edge of the last section in viewport coordinates: with eight columns, section 7's
    // position plus its size, which must not pass the viewport's width.
    const int last =
        header->sectionViewportPosition(CombGridColumn::Count - 1) + header->sectionSize(CombGridColumn::Count - 1);
    if (last > grid->viewport()->width())
        faults << QStringLiteral("dernière colonne jusqu'à %1 sur %2").arg(last).arg(grid->viewport()->width());
    if (grid->horizontalScrollBar()->isVisible() || grid->verticalScrollBar()->isVisible())
        faults << QStringLiteral("barre de défilement");
    // Several checks can report the same defect, so duplicates are dropped to keep the failure
    // text short.
    faults.removeDuplicates();
    return faults;
}
}  // namespace

// Each slot builds its own window and fixture, so no session state passes from one test to the
// next.
class TestCurrentCombPanel : public QObject {
    Q_OBJECT
private slots:
    void aClickedLineShowsItsGridSizedByKAndRangs() {
        CombWindow w;
        QVERIFY(w.ready);
        QVERIFY(w.Grid()->isHidden());
        FillMain(w, ModeStockage::TousLesRangs, 10, 3);
        w.ClickLine(1);
        QCOMPARE(w.Caption(), U("Comb à 10 N:  1 2 3 4 5 6 7 8 9 11"));
        QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::LineIndexLabel)->text(), QStringLiteral("2"));
        QVERIFY(!w.Grid()->isHidden());
        QVERIFY(w.f.session.CombinaisonCourante().StatsDeListe);
        // "rangs" ticked at start: every rank 0..10, at the smallest row height.
        QCOMPARE(w.Ranks().size(), std::size_t(11));
        const double scale = w.f.session.Echelles().EchelleEcran;
        QCOMPARE(w.Grid()->verticalHeader()->defaultSectionSize(), ScaleDesign(15, scale));
        QVERIFY(w.Child<QPushButton>(CurrentCombPanelNames::AddToGrillesButton)->isEnabled());

        // Unticked: the paying ranks of 10 numbers only, rank 0 among them, and taller rows.
        QCheckBox* rangs = w.Child<QCheckBox>(CurrentCombPanelNames::AllRanksBox);
        rangs->click();
        QCOMPARE(rangs->toolTip(), U(CombListsTexts::RangsHintUnchecked));
        // The expected ranks come from the pay table itself: every m from 0 to 10 that Prize(10,
        // m, 0) reports as paying, in increasing order.
        std::vector<int> paying;
        const PayTable& pay = w.f.session.Grilles().Gains;
        for (int m = 0; m <= 10; ++m)
            if (pay.Prize(10, m, 0) > 0) paying.push_back(m);
        QCOMPARE(w.Ranks(), paying);
        QCOMPARE(w.Grid()->verticalHeader()->defaultSectionSize(), ScaleDesign(21, scale));
        QVERIFY(w.f.session.CombinaisonCourante().StatsDeListe);  // searched again: it is in the list
        // Ticked again so the box is as it started for the rest of the test.
        rangs->click();
        QCOMPARE(rangs->toolTip(), U(CombListsTexts::RangsHintChecked));

        // A combination already among the chosen grids cannot be added twice.
        GrilleRecord grille;
        grille.StakeCode = 5;
        grille.Count = 10;
        grille.Numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        w.f.session.Grilles().GrillesChoix.Append(grille);
        w.ClickLine(0);
        QVERIFY(!w.Child<QPushButton>(CurrentCombPanelNames::AddToGrillesButton)->isEnabled());
        w.ClickLine(2);
        QVERIFY(w.Child<QPushButton>(CurrentCombPanelNames::AddToGrillesButton)->isEnabled());
    }

    void theRatioSwitchSearchesTheListAgainAndTheSortKeepsTheRank() {
        CombWindow w;
        QVERIFY(w.ready);
        FillMain(w, ModeStockage::TousLesRangs, 2, 5);
        w.ClickLine(0);
        QComboBox* rn = w.Child<QComboBox>(CurrentCombPanelNames::RatioDisplayBox);
        QCOMPARE(rn->currentText(), QStringLiteral("G"));
        bool whole = false;
        // With the G display the ratio cell parses as a whole number, and its tooltip carries the
        // precise value.
        w.Cell(0, CombGridColumn::Ratio).toInt(&whole);
        QVERIFY(whole);
        const QModelIndex ratio = w.Grid()->Model()->index(0, CombGridColumn::Ratio);
        QVERIFY(ratio.data(Qt::ToolTipRole).toString().startsWith(U("ratio précis\n")));
        QVERIFY(!w.Grid()->Model()->index(0, CombGridColumn::Suite).data(Qt::ToolTipRole).toString().size());
        QCOMPARE(w.Grid()->Model()->index(0, CombGridColumn::Date).data(Qt::ToolTipRole).toString(),
                 U("Double-clic= Accéder au dernier tirage d'apparition du rang 0"));

        // setCurrentIndex does not emit activated, which only a user's choice raises, so the test
        // emits it by hand.
        rn->setCurrentIndex(0);
        emit rn->activated(0);
        // Index 0 shows a percentage with a decimal comma and a trailing space, and drops the
        // tooltip.
        QVERIFY(w.Cell(0, CombGridColumn::Ratio).endsWith(QStringLiteral("% ")));
        QVERIFY(w.Cell(0, CombGridColumn::Ratio).contains(u','));
        QVERIFY(w.Grid()->Model()->index(0, CombGridColumn::Ratio).data(Qt::ToolTipRole).toString().isEmpty());
        QVERIFY(w.f.session.CombinaisonCourante().StatsDeListe);

        // A header click sorts by date; the rank selected stays selected at its new place.
        w.Grid()->SelectKey(1);
        QHeaderView* header = w.Grid()->horizontalHeader();
        const int x = header->sectionViewportPosition(CombGridColumn::Date) + header->sectionSize(CombGridColumn::Date) / 2;
        w.Grid()->horizontalScrollBar()->setValue(w.Grid()->horizontalScrollBar()->maximum());
        // Scrolling moved the sections, so the Date section's centre is measured again after the
        // scroll and before the click.
        const int xs = header->sectionViewportPosition(CombGridColumn::Date) + header->sectionSize(CombGridColumn::Date) / 2;
        Q_UNUSED(x);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(xs, header->height() / 2));
        QCOMPARE(w.Grid()->Model()->SortKeys().front().Column, CombGridColumn::Date);
        // Rank 1 stays current although the sort may have moved its row.
        QCOMPARE(w.Grid()->CurrentKey(), 1);

        // A combination that is not in the list: the switch clears StatsDeListe.
        w.panel->ShowCombinationStats({60, 70});
        w.f.session.CombinaisonCourante().StatsDeListe = true;
        rn->setCurrentIndex(1);
        emit rn->activated(1);
        QVERIFY(!w.f.session.CombinaisonCourante().StatsDeListe);
        // With the list emptied, even 1 2, which was in it, is no longer found.
        w.Main().Clear();
        w.panel->ShowCombinationStats({1, 2});
        w.f.session.CombinaisonCourante().StatsDeListe = true;
        // The same index is emitted again: the search runs on each activation, not only when the
        // choice changes.
        emit rn->activated(1);
        QVERIFY(!w.f.session.CombinaisonCourante().StatsDeListe);
    }

    void positionInTheMainList() {
        CombWindow w;
        QVERIFY(w.ready);
        QPushButton* pos = w.Child<QPushButton>(CurrentCombPanelNames::PositionButton);
        // An empty list.
        w.panel->ShowCombinationStats({1, 2, 3, 4});
        pos->click();
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::PasEnMemoire));

        // 40,000 entries, 32,736 of them in the list box.
        FillMain(w, ModeStockage::PremierRang, 4, 40000);
        QCOMPARE(w.ListBox()->Count(), CapaciteListe);
        w.ClickLine(5);
        w.panel->ShowCombinationStats(CombNumbersAt(w.Main(), 32740));
        const int before = w.Messages();
        pos->click();
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.LastMessage().content, U("Position dans la liste en mémoire :\n\nIndice :    32741"));
        // The instruction repeats the panel's caption with the marks and padding shown.
        QCOMPARE(w.LastMessage().instruction, w.Caption() + QStringLiteral("   !!") + QString(61, u' '));
        QCOMPARE(w.ListBox()->currentIndex().row(), 5);

        w.panel->ShowCombinationStats(CombNumbersAt(w.Main(), 10));
        pos->click();
        QCOMPARE(w.LastMessage().content, U("Position dans la liste en mémoire :\n\nIndice :    11"));
        QCOMPARE(w.ListBox()->currentIndex().row(), 10);
        QVERIFY(w.ListBox()->selectionModel()->isRowSelected(10, {}));

        // Another size, then a running calculation.
        w.panel->ShowCombinationStats({1, 2});
        pos->click();
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::PasEnMemoire));
        // With one engine calculation in progress, the button shows the busy instruction.
        w.engine->calculsEnCours = 1;
        pos->click();
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::BusyInstruction));
    }

    void autoShowAndHighlightAfterADepthSort() {
        CombWindow w;
        QVERIFY(w.ready);
        // Four triples: 1 2 3, 1 2 4, 1 2 5 and 1 2 6.
        FillMain(w, ModeStockage::TousLesRangs, 3, 4);
        w.tab->SetStudyKind(StudyKind::SelonLesBornes);
        CombLists& lists = w.Lists();
        lists.Options.SortOn = true;
        lists.Options.DepthSort = true;
        lists.Options.SortCriterion = 1;  // Ecart
        // The sort starts at rank 1; after the sorted display the grid's current key is that rank.
        lists.Tri.RangDebutTri = 1;
        w.Main().SetRangsRemplis(true);
        w.panel->ShowCombinationStats({60, 70});  // something else shown first
        w.tab->ShowSortedCombinationList(3);
        QCOMPARE(lists.Tri.TypeTriActif, 1);
        QCOMPARE(w.ListBox()->currentIndex().row(), 0);
        QCOMPARE(w.Caption(), CombCaption(CombNumbersAt(w.Main(), 0)));
        QCOMPARE(w.Grid()->CurrentKey(), 1);

        // Returns the first colour of a cell's gradient, or an invalid colour when the cell has
        // none.
        auto gradient = [&w](int rank, int column) {
            const QVariantList g =
                w.Grid()->Model()->index(w.Grid()->Model()->DisplayRowOfKey(rank), column).data(StatsTableModel::GradientRole).toList();
            return g.isEmpty() ? QColor() : g.value(0).value<QColor>();
        };
        // Expected: navy for the start rank 1, a lighter blue for rank 0, and nothing for rank 2
        // or for the Nbfois column; the principal cell's text is yellow.
        QCOMPARE(gradient(1, CombGridColumn::Ecart), QColor(0, 0, 128));
        QCOMPARE(gradient(0, CombGridColumn::Ecart), QColor(0, 117, 234));
        QVERIFY(!gradient(2, CombGridColumn::Ecart).isValid());
        QVERIFY(!gradient(1, CombGridColumn::Nbfois).isValid());
        const QModelIndex principal = w.Grid()->Model()->index(w.Grid()->Model()->DisplayRowOfKey(1), CombGridColumn::Ecart);
        QCOMPARE(principal.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 255, 0));

        // The most and least drawn kind shows no highlight.
        w.tab->SetStudyKind(StudyKind::PlusOuMoinsSorties);
        QVERIFY(!gradient(1, CombGridColumn::Ecart).isValid());

        // "Auto" unticked: a new sorted display leaves the combination shown.
        w.tab->SetStudyKind(StudyKind::SelonLesBornes);
        w.panel->ShowCombinationStats({60, 70});
        // Unticking Auto means the next sorted display leaves the 60 70 pair in the caption.
        w.Child<QCheckBox>(CurrentCombPanelNames::AutoRankBox)->click();
        w.Main().SetRangsRemplis(true);
        w.tab->ShowSortedCombinationList(3);
        QCOMPARE(w.Caption(), U("Comb à 2 N:  60 70"));
    }

    void doubleClicksGiveTheGainsOrTheDrawOnTheBoard() {
        CombWindow w;
        QVERIFY(w.ready);
        const DrawData& draws = w.f.session.Draws();
        // The latest draw of the interval is read at row TirageSup - 1, the row the jump below
        // must display.
        const DrawRecord& latest = draws.DrawTable.Row(draws.TirageSup - 1);
        // Two numbers of the latest draw: rank 2 came out at the last draw of the interval.
        const std::vector<int> pair = {latest.Numeros[0], latest.Numeros[1]};
        w.panel->ShowCombinationStats(pair);
        const QString caption = w.Caption();

        QHeaderView* header = w.Grid()->horizontalHeader();
        // Five pixels into header section 1: a double-click there lists the gains of every rank,
        // with one heading per stake.
        const QPoint nbfois(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, nbfois);
        QVERIFY(w.LastMessage().instruction.startsWith(caption + U("   !! \n\nTous les rangs de gain  :\n\n")));
        // One "Gain global" heading for each stake the pay table holds.
        QCOMPARE(w.LastMessage().instruction.count(U("Gain global pour une mise de ")),
                 w.f.session.Grilles().Gains.NbMises());
        QCOMPARE(w.LastMessage().title, U(AppTexts::MessageTitle));

        // Rank 2 of a pair gives the gains of two numbers out of two.
        w.DoubleClick(2, CombGridColumn::Nbfois);
        QVERIFY(w.LastMessage().instruction.startsWith(caption + U("   !! \n\n2 numéros sur 2  :\n\n")));

        // The board in gains mode: the jump is refused.
        const int before = w.Messages();
        // While the board shows gains, the jump is refused with exactly one message.
        w.f.session.Board().ModeGains = true;
        w.DoubleClick(2, CombGridColumn::Ecart);
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::RetourModeNormal));
        w.f.session.Board().ModeGains = false;

        // A jump: the draw of the rank's last occurrence on the board, the pair pressed; the user's
        // validated number selection and selections list stay as they were.
        NumberSelectionPanel& numbers = w.tab->SelectionPanel();
        QPushButton* select = Widget<QPushButton>(numbers, NumberSelectionPanelNames::ButtonSelect);
        // Builds the user's number selection: open it, uncheck all, click 9 and 10 twice each,
        // then validate. This leaves a committed state to compare after the jump.
        select->click();
        numbers.ButtonDecocherClick();
        for (int n : {9, 10})
            for (int click = 0; click < 2; ++click)
                QTest::mouseClick(numbers.CheckList(), Qt::LeftButton, {}, numbers.CheckList()->CellRect(n).center());
        select->click();
        QVERIFY(!numbers.Editing());
        const NumberStates states = numbers.States();
        const SelectionsListPanel* list = w.f.w.findChild<SelectionsListPanel*>();
        const QStringList lines = list->Lines();
        // The jump adds no message. It shows the results page at the latest draw with exactly the
        // pair pressed, and leaves the number selection and its list untouched.
        w.DoubleClick(2, CombGridColumn::Ecart);
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.f.w.Pages()->currentWidget(), static_cast<QWidget*>(w.f.w.findChild<ResultatsTab*>()));
        QCOMPARE(w.f.session.Board().LigneAffichee, draws.TirageSup - 1);
        QVERIFY(w.f.session.Board().Enfonces.Has(pair[0]));
        QVERIFY(w.f.session.Board().Enfonces.Has(pair[1]));
        QCOMPARE(w.f.session.Board().Enfonces.Size(), 2);
        QVERIFY(!w.f.session.Board().ChoixLibreOuvert);
        QCOMPARE(list->Lines(), lines);
        QVERIFY(numbers.States() == states);
        // The validated selection holds 9 and 10 at positions 1 and 2.
        QCOMPARE(w.f.session.SelectionNumeros().Tables().SelectionAbsolue[1], qint16(9));
        QCOMPARE(w.f.session.SelectionNumeros().Tables().SelectionAbsolue[2], qint16(10));

        // A rank that never came out in the interval: nothing happens.
        w.f.w.Pages()->setCurrentWidget(w.tab);
        // A ten-number combination has ranks that never came out in the interval; the loop keeps
        // the last one whose date cell reads JamaisSorti.
        w.panel->ShowCombinationStats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        int never = -1;
        for (int rank : w.Ranks())
            if (w.Cell(rank, CombGridColumn::Date) == U(CombListsTexts::JamaisSorti)) never = rank;
        QVERIFY(never >= 0);
        // Double-clicking its Ecart cell neither changes the page nor adds a message.
        w.DoubleClick(never, CombGridColumn::Ecart);
        QCOMPARE(w.f.w.Pages()->currentWidget(), static_cast<QWidget*>(w.tab));
        QCOMPARE(w.Messages(), before + 1);
    }

    void ajouterAndCopierAddChosenGridsThatTheBoardConsults() {
        CombWindow w;
        QVERIFY(w.ready);
        FillMain(w, ModeStockage::RangsDeGain, 3, 6);
        GrilleStore& store = w.f.session.Grilles();
        const double stake = store.Gains.StakeTable().front();
        w.ClickLine(1);
        QPushButton* ajouter = w.Child<QPushButton>(CurrentCombPanelNames::AddToGrillesButton);
        QVERIFY(ajouter->isEnabled());

        // The entry of free-choice grids refuses.
        w.f.session.Board().ModeNormal = false;
        w.f.session.Board().ModeChoixLibre = true;
        ajouter->click();
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::ModeSelectionRefus));
        QCOMPARE(store.GrillesChoix.Count(), 0);
        w.f.session.Board().ModeNormal = true;
        w.f.session.Board().ModeChoixLibre = false;

        // An accepted add gives one chosen grid with the table's first stake and the numbers 1 2
        // 4. The button is then disabled because the combination is chosen, the board switches to
        // gains with free choice, and Sauver is offered.
        ajouter->click();
        QCOMPARE(store.GrillesChoix.Count(), 1);
        QCOMPARE(store.GrillesChoix[0].StakeCode, stake);
        QCOMPARE(store.GrillesChoix[0].Count, 3);
        QCOMPARE(store.GrillesChoix[0].Numbers[2], std::uint8_t(4));
        QVERIFY(!ajouter->isEnabled());
        QVERIFY(w.f.session.Board().ModeGains);
        QVERIFY(w.f.session.Board().ModeChoixLibre);
        QCOMPARE(store.Grilles.Count(), 1);
        QVERIFY(Widget<QPushButton>(&w.f.w, GrillesPanelNames::SaveButton)->isEnabled());

        // "Copier vers Bulletins": the selected lines, in their order.
        QItemSelectionModel* selection = w.ListBox()->selectionModel();
        selection->clearSelection();
        for (int line : {4, 2})
            selection->select(w.ListBox()->Model()->index(line, 0), QItemSelectionModel::Select);
        w.CopierVersBulletins();
        QCOMPARE(store.GrillesChoix.Count(), 3);
        QCOMPARE(store.GrillesChoix[1].Numbers[2], std::uint8_t(5));
        QCOMPARE(store.GrillesChoix[2].Numbers[2], std::uint8_t(7));
        QCOMPARE(store.Grilles.Count(), 3);
        QCOMPARE(w.f.session.Board().ModeGains, true);

        // 29,999 chosen grids and two lines: one is copied, and the user is told.
        GrilleList full = store.GrillesChoix;
        while (full.Count() < 29999) full.Append(store.GrillesChoix[0]);
        store.GrillesChoix = full;
        // Two lines are still selected but there is room for one: exactly one is copied and the
        // user is told.
        w.CopierVersBulletins();
        QCOMPARE(store.GrillesChoix.Count(), 30000);
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::BulletinsRemplis));
        QCOMPARE(w.LastMessage().content, U("1 combinaison copiée..."));
        // Full: "&Ajouter" says so and adds nothing.
        w.ClickLine(5);
        ajouter->click();
        QCOMPARE(store.GrillesChoix.Count(), 30000);
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::CapaciteGrilles));
    }

    // While the free choice is open, or a receipt is entered, the combinations go to the chosen
    // grids without a message: the slips count them, "&Sauver" is offered, the board stays in its
    // mode with its numbers, and a receipt being entered keeps its grids.
    void additionsWhileTheFreeChoiceIsOpenOrAReceiptIsEntered() {
        CombWindow w;
        QVERIFY(w.ready);
        FillMain(w, ModeStockage::RangsDeGain, 3, 6);
        GrilleStore& store = w.f.session.Grilles();
        ResultatsTab* board = w.f.w.Resultats();
        BulletinsTab* slips = w.f.w.Bulletins();
        QPushButton* ajouter = w.Child<QPushButton>(CurrentCombPanelNames::AddToGrillesButton);

        w.f.w.Pages()->setCurrentWidget(board);
        // Reinitialising the board opens the free choice; number 7 is then pressed on it.
        QTest::mouseClick(Widget<QPushButton>(board, ResultatsTabNames::ReInit), Qt::LeftButton);
        QVERIFY(w.f.session.Board().ChoixLibreOuvert);
        QTest::mouseClick(NumberButton(board, 7), Qt::LeftButton);
        w.f.w.Pages()->setCurrentWidget(w.tab);
        const int messages = w.Messages();
        // An add and a copy while the free choice is open, neither raising a message.
        w.ClickLine(1);
        ajouter->click();
        QItemSelectionModel* selection = w.ListBox()->selectionModel();
        selection->clearSelection();
        selection->select(w.ListBox()->Model()->index(3, 0), QItemSelectionModel::Select);
        w.CopierVersBulletins();
        QCOMPARE(w.Messages(), messages);
        QCOMPARE(store.GrillesChoix.Count(), 2);
        QVERIFY(w.f.session.Board().ChoixLibreOuvert && !w.f.session.Board().ModeGains);
        QVERIFY(NumberButton(board, 7)->isChecked());
        QVERIFY(Widget<QPushButton>(&w.f.w, GrillesPanelNames::SaveButton)->isEnabled());
        // With two chosen grids, the slip up-down's maximum is 1 and the slips count both grids.
        QCOMPARE(Widget<TUpDown>(slips, BulletinsTabNames::SlipNumberUpDown)->Max(), 1);
        w.f.w.Pages()->setCurrentWidget(slips);
        const BulletinsState& b = w.f.session.Bulletins();
        QCOMPARE(b.NbGrillesBulletins(), 2);
        // The slip image at index 1 must match what DrawSlipImage makes from the second chosen
        // grid.
        QVERIFY(slips->SlipImage(1) == DrawSlipImage(store.GrillesChoix[1], w.f.session.Parametres().StakeTable, 3));

        // A receipt being entered: its grids stay, the chosen grids grow.
        w.f.w.Pages()->setCurrentWidget(board);
        // A second ReInit closes the free choice before a receipt is entered.
        QTest::mouseClick(Widget<QPushButton>(board, ResultatsTabNames::ReInit), Qt::LeftButton);
        QVERIFY(!w.f.session.Board().ChoixLibreOuvert);
        // The answers are consumed in order by the two dialogs that the entry button raises.
        w.f.dialogs.answers = {DialogResult::Premier, DialogResult::Premier};  // enter, a receipt
        QTest::mouseClick(Widget<QPushButton>(&w.f.w, GrillesPanelNames::EntryButton), Qt::LeftButton);
        QVERIFY(!w.f.session.Board().ModeNormal && !w.f.session.Board().ModeChoixLibre);
        // Keeps a copy of the receipt's grids to check afterwards that copying leaves them as they
        // were.
        const GrilleList recu = store.Grilles;
        w.f.w.Pages()->setCurrentWidget(w.tab);
        selection->clearSelection();
        selection->select(w.ListBox()->Model()->index(5, 0), QItemSelectionModel::Select);
        const int before = w.Messages();
        w.CopierVersBulletins();
        QCOMPARE(w.Messages(), before);
        QCOMPARE(store.GrillesChoix.Count(), 3);
        QVERIFY(SameGrilles(store.Grilles, recu));
        QVERIFY(!w.f.session.Board().ModeNormal);
    }

    void printingToAPdfAndAPrinterThatCannotStart() {
        CombWindow w;
        QVERIFY(w.ready);
        w.panel->ShowCombinationStats({5, 12, 33});
        QTemporaryDir dir;
        // A PDF printer writing into a temporary folder, so Imprimer runs without a device.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("stats.pdf")));
        // On success the file is non-empty, the status bar's work label says printing is done, and
        // the job carries the print title.
        QVERIFY(w.panel->Imprimer(printer));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("stats.pdf"))).size() > 0);
        auto* panel0 = Widget<QLabel>(w.f.w, MainStatusBarNames::Work);
        QVERIFY(panel0);
        QCOMPARE(panel0->text(), U(AppTexts::PrintingDone));
        QCOMPARE(printer.docName(), U(CombListsTexts::PrintJobTitle));

        const int before = w.Messages();
        QPrinter broken(QPrinter::HighResolution);
        broken.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the printer cannot start: Imprimer returns false, clears
        // the work label and shows one message.
        broken.setOutputFileName(dir.filePath(QStringLiteral("absent/folder/stats.pdf")));
        QVERIFY(!w.panel->Imprimer(broken));
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(panel0->text(), QString());
        QCOMPARE(w.LastMessage().instruction, U(CombListsTexts::PrintFailed));

        // The set-up dialog cancelled: nothing is printed.
        w.Child<QToolButton>(CurrentCombPanelNames::PrintButton)->click();
        QPrintDialog* dialog = w.panel->findChild<QPrintDialog*>();
        QVERIFY(dialog);
        dialog->reject();
        QCOMPARE(w.Messages(), before + 1);
    }

    // The grid is as wide as its columns at every size of the window, from its smallest on: every
    // column painted whole and no scroll bar; the tools stay on the caption's row above the rows.
    void theGridTakesTheRoomOfItsPageAtEachSize() {
        CombWindow w;
        QVERIFY(w.ready);
        w.panel->ShowCombinationStats({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        StatsTable* grid = w.Grid();
        QHeaderView* header = grid->horizontalHeader();
        const QSize start = w.f.w.size();
        // The smallest size the window accepts: its minimum size grown to its minimum size hint.
        const QSize smallest = w.f.w.minimumSize().expandedTo(w.f.w.minimumSizeHint());
        const struct {
            const char* name;
            QSize size;
        } cases[] = {
            {"taille de départ", start},
            {"taille minimale", smallest},
            {"plus large", start + QSize(300, 0)},
            {"plus large et plus haute", start + QSize(400, 60)},
            {"de nouveau la taille de départ", start},
        };
        for (const auto& c : cases) {
            w.f.w.resize(c.size);
            // Waits up to 5000 ms for the size to take effect; the case name becomes the failure
            // text.
            QVERIFY2(QTest::qWaitFor([&] { return w.f.w.size() == c.size; }, 5000), c.name);
            // Five rounds of events let the layout and header changes caused by the resize settle
            // before anything is measured.
            for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
            // The columns and the frame; the grid adds at most a line's width a column.
            const int columns = header->length() + 2 * grid->frameWidth();
            const QString where = QStringLiteral("%1 : grille %2 sur %3, page %4")
                                      .arg(QString::fromUtf8(c.name))
                                      .arg(grid->width())
                                      .arg(columns)
                                      .arg(w.panel->width());
            const QStringList faults = ColumnFaults(grid);
            QVERIFY2(faults.isEmpty(), qPrintable(where + u'\n' + faults.join(u'\n')));
            // The grid's right edge must stay inside the panel.
            QVERIFY2(grid->geometry().right() < w.panel->width(), qPrintable(where));
            // With 8 columns, the grid may be at most 8 pixels wider than its sections plus its
            // frame.
            QVERIFY2(grid->width() >= columns && grid->width() <= columns + CombGridColumn::Count, qPrintable(where));
            // Each tool must be visible, end above the grid's top, and stay within the panel's
            // width.
            for (const char* tool : {CurrentCombPanelNames::Caption, CurrentCombPanelNames::AllRanksBox,
                                     CurrentCombPanelNames::AddCombiButton, CurrentCombPanelNames::AutoRankBox}) {
                auto* control = w.Child<QWidget>(tool);
                QVERIFY2(control->isVisible() && control->geometry().bottom() < grid->y() &&
                             control->geometry().right() < w.panel->width(),
                         qPrintable(where + QStringLiteral(", ") + QString::fromLatin1(tool)));
            }
        }
    }

    // On each screen the program supports, at the window's start size and maximised: the eight
    // columns whole for every size of combination, with and without "rangs" (each row height and
    // font), a sort mark in the header of each column the grid is sorted by, and after a sort of the
    // main list on "Suitemax" the cells it compared highlighted in view.
    void theEightColumnsShowOnEveryScreen_data() {
        // AddScreenColumns adds the screen columns, filled by each row's width, height and theme;
        // maximised is added after them.
        AddScreenColumns();
        QTest::addColumn<bool>("maximised");
        // Each supported screen gives two rows, one at the start size and one maximised.
        for (const SupportedScreen& s : SupportedScreens)
            for (const bool maximised : {false, true})
                QTest::addRow("%s %s", s.name, maximised ? "maximisée" : "taille de départ")
                    << s.width << s.height << s.theme << maximised;
    }
    void theEightColumnsShowOnEveryScreen() {
        // Reads the current data row; PlacedWindow uses it to place the window on that screen.
        const ScreenRow row = ScreenRow::Current();
        QFETCH(bool, maximised);
        PlacedWindow p(row);
        QVERIFY(p.ready);
        // The inside of a window maximised in the work area, under a frame of the usual room.
        if (maximised)
            QVERIFY(p.ResizeTo(QSize(row.width - FrameAllowanceWidth, row.height - 40 - FrameAllowanceHeight)));
        auto* tab = p.w.findChild<CombinaisonsTab*>();
        p.w.Pages()->setCurrentWidget(tab);
        PlacedWindow::Settle();
        CurrentCombPanel* panel = tab->CombCourante();
        StatsTable* grid = panel->Grid();
        QHeaderView* header = grid->horizontalHeader();
        auto* rangs = Widget<QCheckBox>(panel, CurrentCombPanelNames::AllRanksBox);

        // Ten numbers up to 70; each k takes the first k of them, so k = 2 is 3 8 and k = 10 uses
        // them all.
        const std::vector<int> numbers = {3, 8, 15, 22, 27, 34, 41, 56, 63, 70};
        for (int k = 2; k <= 10; ++k) {
            panel->ShowCombinationStats(std::vector<int>(numbers.begin(), numbers.begin() + k));
            // Two passes, one for each state of rangs; the second click restores the box so the
            // next k starts in the same state.
            for (int pass = 0; pass < 2; ++pass) {
                PlacedWindow::Settle();
                const QString where =
                    QStringLiteral("%1 numéros, rangs %2 : ").arg(k).arg(rangs->isChecked() ? "oui" : "non");
                const QStringList faults = ColumnFaults(grid);
                QVERIFY2(faults.isEmpty(), qPrintable(where + faults.join(u'\n')));
                rangs->click();
            }
        }
        // The grid sorted by each column in turn: the mark beside the caption, both in the column.
        for (int column = 0; column < CombGridColumn::Count; ++column) {
            const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
            QCOMPARE(grid->Model()->SortKeys().front().Column, column);
            QStringList faults;
            placement::CheckSortKeys(header, {column}, faults);
            placement::CheckHeaderSections(grid, faults);
            QVERIFY2(faults.isEmpty(),
                     qPrintable(QStringLiteral("tri par la colonne %1 : ").arg(column) + faults.join(u'\n')));
        }

        // The main list sorted on "SuiteMax": its first line shown, the full match's "Suitemax" in navy.
        tab->SetStudyKind(StudyKind::SelonLesBornes);
        // Five ten-number entries in PremierRang mode, sorted on criterion 4 without depth sort.
        FillMain(p.f.session, *tab, ModeStockage::PremierRang, 10, 5);
        CombLists& lists = p.f.session.ListesComb();
        lists.Options.SortOn = true;
        lists.Options.DepthSort = false;
        lists.Options.SortCriterion = 4;  // SuiteMax
        tab->ShowSortedCombinationList(10);
        // A plain sort leaves TypeTriActif at 0 and shows the stats page.
        QCOMPARE(lists.Tri.TypeTriActif, 0);
        QVERIFY(tab->StatsPageShown());
        PlacedWindow::Settle();
        const QStringList faults = ColumnFaults(grid);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        // Rank 10's Suitemax cell must lie fully inside the viewport before its colour is checked.
        const QRect cell =
            grid->visualRect(grid->Model()->index(grid->Model()->DisplayRowOfKey(10), CombGridColumn::Suitemax));
        QVERIFY2(grid->viewport()->rect().contains(cell), qPrintable(QStringLiteral("%1,%2 %3x%4 hors de %5x%6")
                                                                         .arg(cell.x())
                                                                         .arg(cell.y())
                                                                         .arg(cell.width())
                                                                         .arg(cell.height())
                                                                         .arg(grid->viewport()->width())
                                                                         .arg(grid->viewport()->height())));
        // Grabs the painted viewport and looks for navy inside the cell, one pixel in from its
        // border.
        const QImage painted = grid->viewport()->grab().toImage();
        QVERIFY(placement::ShowsColour(painted, cell.adjusted(1, 1, -1, -1), QColor(0, 0, 128)));
        // Only the compared column: the count beside it keeps the grid's teal.
        const QRect count =
            grid->visualRect(grid->Model()->index(grid->Model()->DisplayRowOfKey(10), CombGridColumn::Suite));
        QVERIFY(!placement::ShowsColour(painted, count.adjusted(1, 1, -1, -1), QColor(0, 0, 128)));
    }

    void theIntervalRefreshAndTheConsultationsGrid() {
        CombWindow w;
        QVERIFY(w.ready);
        w.panel->ShowCombinationStats({5, 12});
        int total = 0;
        // The counts over all shown ranks must add up to the number of draws in the interval,
        // TirageSup - TirageInf + 1.
        for (int rank : w.Ranks()) total += w.Cell(rank, CombGridColumn::Nbfois).toInt();
        QCOMPARE(total, w.f.session.Draws().TirageSup - w.f.session.Draws().TirageInf + 1);

        DrawData& draws = w.f.session.Draws();
        // The interval now starts at draw 51 and its output lists are rebuilt; RefreshCombi
        // recounts, giving TirageSup - 51 + 1 = TirageSup - 50.
        draws.TirageInf = 51;
        draws.SortiesIntervalle = BuildIntervalOutputLists(draws.DrawTable, draws.TirageInf, draws.TirageSup);
        w.panel->RefreshCombi();
        total = 0;
        for (int rank : w.Ranks()) total += w.Cell(rank, CombGridColumn::Nbfois).toInt();
        QCOMPARE(total, draws.TirageSup - 50);

        // The gains consultation hands over its grid with whether it is a list entry.
        GrilleRecord grille;
        grille.StakeCode = 1;
        grille.Count = 3;
        grille.Numbers = {7, 8, 9};
        // The grilles panel's signal carries the grid and true for a list entry, so the panel
        // shows 7 8 9 and sets StatsDeListe.
        emit w.f.w.Grilles()->ShowCombinationStats(grille, true);
        QCOMPARE(w.Caption(), U("Comb à 3 N:  7 8 9"));
        QVERIFY(w.f.session.CombinaisonCourante().StatsDeListe);
    }
};

// Creates the application that the widgets need and runs each private slot as a test.
QTEST_MAIN(TestCurrentCombPanel)
#include "test_current_comb_panel.moc"
