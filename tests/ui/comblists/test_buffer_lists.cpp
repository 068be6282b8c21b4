/*
 * Drives the Combinaisons tab in list-manipulation mode, backed by a fake combination engine, and
 * checks the buffer-list panel: its context menus, transfers between the main list and the three
 * buffers, drag and drop, parity filters, the sub-list divider, loading zipped list files and
 * refusal while a calculation runs. BufferWindow builds the window, switches the study kind and
 * offers helpers that fill the main list, select rows, trigger menu actions by object name and
 * read lists back through the NbFois field of each entry's main rank. Free helpers build an
 * in-memory zip, send synthetic drag events and recompute rank statistics from the draw table.
 * Each test builds its own window and checks `ready` before anything else. Dialogs are answered
 * from the fixture's queues, and the tests count and inspect the calls those queues record.
 */
#include "app/MainStatusBarNames.h"
#include "app/KenoApplication.h"
#include "app/TKenoMainForm.h"
#include "comblists/BufferLists.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombListView.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentComb.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/CurrentCombPanelNames.h"
#include "combsearch/IntervalDialog.h"
#include "widgets/SpinEdit.h"
#include "../../support/CombinaisonsWindow.h"
#include "../../support/FakeCombEngine.h"
#include "../../support/PaintedText.h"
#include "../../support/PrintedPages.h"
#include "../../support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QStackedWidget>
#include <QBuffer>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <memory>

namespace {
namespace Buffers = BufferListsPanelNames;

// Captions with accents are compared through this UTF-8 conversion, so the result does not depend
// on how narrow literals are converted to QString.
QString U(const char* text) { return QString::fromUtf8(text); }

// The main window after its start-up, the Combinaisons tab on screen in "Manipulation de listes".
struct BufferWindow : CombinaisonsWindow {
    // The base is constructed with a FakeCombEngine, so this cast finds it and the tests can set
    // `calculsEnCours` or read `intervalsApplied` on it; dynamic_cast would give null for any
    // other engine.
    FakeCombEngine* engine = dynamic_cast<FakeCombEngine*>(&f.session.MoteurComb());
    // Taken when the members are initialised, before the constructor body chooses the study kind,
    // so the panel must already exist on the tab; a missing tab leaves it null and the constructor
    // then clears `ready`.
    BufferListsPanel* panel = tab ? tab->BufferLists() : nullptr;

    // A failed base start leaves `ready` false and skips the switch; otherwise `ready` also
    // requires the panel, so every test can stop on a single QVERIFY.
    BufferWindow() : CombinaisonsWindow(std::make_unique<FakeCombEngine>()) {
        if (!ready) return;
        ChooseKind(StudyKind::ManipulationDeListes);
        ready = panel != nullptr;
    }
    // Returns the session's live lists by reference: Reset and Append here change the data the
    // panel shows once its boxes are refilled.
    CombLists& Lists() { return f.session.ListesComb(); }
    CombListBox* Box(ListeId id) const { return panel->ListBox(id); }
    QString Label(const char* name) const { return Child<QLabel>(name)->text(); }
    // The fixture records every message dialog, so tests take this count before an action and
    // expect it to grow by exactly one when a refusal is shown.
    int Messages() const { return int(f.dialogs.calls.size()); }
    // Reads back(), so at least one dialog must have been recorded before it is called.
    QString LastInstruction() const { return f.dialogs.calls.back().instruction; }

    // count pairs in mode 0 over 1..100, entry i with the main count i, shown in the main list box.
    void FillMain(int count) {
        // Pairs stored in PremierRang mode; the layout comes from the session so records match
        // what the tab expects for k = 2.
        const CombLayout& layout = f.session.RangsComb().Layout(ModeStockage::PremierRang, 2);
        // Reset empties the main list and sets its interval to 1..100, which the buffer labels
        // later show as "100 Tirages : [1, 100]".
        Lists().ListeComb.Reset(layout, Intervalle{1, 100});
        for (int i = 0; i < count; ++i) {
            // The first number runs 1..60 and the second 61..70, so i = 0 gives {1, 61} and i = 7
            // gives {8, 68}; the pairs repeat only after 60 entries.
            const std::vector<int> numbers{1 + i % 60, 61 + i % 10};
            // NbFois of the main rank is set to the entry's index, so Ids can tell afterwards
            // which original row ended up where.
            Lists().ListeComb.Append(NewCombRecord(layout, numbers, CombRank{qint16(i), 0, 0, 0, 0}), true);
        }
        // Without this refill the list box would keep showing what it held before the data
        // changed.
        tab->FillListBox();
    }
    // The selection is changed through the selection model only, so the current index stays where
    // it was; an empty row list just clears the selection.
    void Select(ListeId id, std::initializer_list<int> rows) {
        CombListBox* box = Box(id);
        box->clearSelection();
        for (int r : rows) box->selectionModel()->select(box->Model()->index(r), QItemSelectionModel::Select);
    }
    // An item of a list's menu.
    QAction* MenuItem(ListeId id, const char* item) const { return Widget<QAction>(panel->Menu(id), item); }
    // Menu items are found by object name inside the list's menu and fired directly, without
    // opening the menu.
    void Trigger(ListeId id, const char* item) { MenuItem(id, item)->trigger(); }
    // Lists are read back as the sequence of NbFois values in list order, so a result of {1, 3}
    // means the entries first created at rows 1 and 3, in that order.
    std::vector<int> Ids(const CombList& list) const {
        std::vector<int> ids;
        for (qsizetype i = 0; i < list.Count(); ++i) ids.push_back(list.MainRank(i).NbFois);
        return ids;
    }
    // b is the buffer index 0..2 into ListeTampon, one less than the buffer's Roman numeral.
    std::vector<int> Ids(int b) { return Ids(Lists().ListeTampon[std::size_t(b)]); }
    // What the user sees of the tab's state: the notebook's page, "&Voir Listes Tampons", the
    // combination shown and the index label.
    QStringList Shown() const {
        // The four values are compared as a whole before and after an action: notebook page index,
        // the options box as "coché"/"non coché", the current combination's caption and the line
        // index label.
        return {QString::number(Child<QStackedWidget>(CombinaisonsTabNames::StatsNotebook)->currentIndex()),
                Child<QCheckBox>(CombinaisonsTabNames::ShowOptionsBox)->isChecked() ? QStringLiteral("coché") : QStringLiteral("non coché"),
                Child<QLabel>(CurrentCombPanelNames::Caption)->text(), Child<QLabel>(CombinaisonsTabNames::LineIndexLabel)->text()};
    }
    // A point of row `row` of a list box, in the window's coordinates: the mouse goes through the
    // window, as the user's does.
    QPoint AtRow(ListeId id, int row) const {
        CombListBox* box = Box(id);
        // The row's centre is taken in viewport coordinates and mapped up to the main window, the
        // frame QTest's window-handle events expect.
        return box->viewport()->mapTo(&f.w, box->visualRect(box->Model()->index(row)).center());
    }
    void Press(ListeId id, int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
        // Press and release are both sent through the window handle, so Qt routes them to whatever
        // widget lies under the point, as it would for a real pointer.
        QTest::mousePress(f.w.windowHandle(), button, modifiers, AtRow(id, row));
        QTest::mouseRelease(f.w.windowHandle(), button, modifiers, AtRow(id, row));
    }
    std::vector<int> MainIds() { return Ids(Lists().ListeComb); }
    // For buffer b, in order: its title, count, storage mode and interval labels.
    QStringList BufferLabels(int b) const {
        return {Label(Buffers::Titles[b]), Label(Buffers::Counts[b]), Label(Buffers::Storage[b]),
                Label(Buffers::Intervals[b])};
    }
};

// Builds a zip archive in memory with one member holding `content`; the QBuffer writes straight
// into `bytes`.
QByteArray Zip(const QString& member, const QByteArray& content) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    QuaZipFile file(&zip);
    file.open(QIODevice::WriteOnly, QuaZipNewInfo(member));
    file.write(content);
    // The member is closed before the archive so its entry is complete before the archive writes
    // its directory; the returned bytes are only whole after zip.close().
    file.close();
    zip.close();
    return bytes;
}

// The statistics by rank of `numbers` over draws inf..sup, draw by draw from the table: the count
// of the combination's numbers in each draw, then that rank's gap and run step.
std::array<GapRunState, 11> RanksByDraws(const DrawTable& table, const std::vector<int>& numbers, int inf, int sup) {
    // One state per count of matching numbers, 0 to 10, so `numbers` may hold at most 10 values.
    std::array<GapRunState, 11> ranks{};
    // Draws are numbered from 1 and table rows from 0, so draws inf..sup are rows inf-1..sup-1:
    // inf = 3, sup = 5 scans rows 2, 3 and 4.
    for (int r = inf - 1; r <= sup - 1; ++r) {
        int m = 0;
        // Has yields a bool that counts as 0 or 1, so m ends as the number of the combination's
        // numbers present in that draw.
        for (int n : numbers) m += table.Mask(r).Has(n);
        // Only the state for this draw's count takes a step; the other ranks are left as they were
        // for this row.
        GapRunStep(ranks[std::size_t(m)], r, inf);
    }
    // After the scan each rank's state is closed against the interval's end.
    for (GapRunState& rank : ranks) GapRunClose(rank, sup, inf);
    return ranks;
}

// What differs between the rows `rows` (rank, "Nbfois", "Ecart", "Suite" as read) and the
// statistics; empty when every row agrees and there is one at least.
QString RowsAgainst(const std::vector<QStringList>& rows, const std::array<GapRunState, 11>& ranks) {
    // An empty read counts as a fault, so a grid or a printout from which no row could be read
    // does not pass.
    if (rows.empty()) return QStringLiteral("aucune ligne");
    for (const QStringList& row : rows) {
        // The row's first field must be a rank from 0 to 10 to index the array.
        const GapRunState& rank = ranks[std::size_t(row[0].toInt())];
        // The expected row reuses the row's own rank string, so only the three figures can differ.
        const QStringList expected{row[0], QString::number(rank.NbSorties), QString::number(rank.Ecart),
                                   QString::number(rank.Suite)};
        // Stops at the first mismatch, for example "rang 2 : 2 5 3 1 au lieu de 2 5 4 1".
        if (row != expected)
            return QStringLiteral("rang %1 : %2 au lieu de %3").arg(row[0], row.join(u' '), expected.join(u' '));
    }
    return QString();
}

// A drag of `source`'s rows over `target`: accepted or not.
bool DragOver(CombListBox* target, CombListBox* source) {
    // The source's drag data goes into a unique_ptr, so it is deleted when the function returns;
    // the events only borrow it.
    std::unique_ptr<QMimeData> data(source->DragData());
    const QPoint at(10, 10);
    // The enter goes first, as in a real drag, so the view's enter handling has run before the
    // move is judged.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &move);
    // Only the move event's acceptance is reported; the enter event's result is ignored.
    return move.isAccepted();
}

// The drag enters the target, moves over it and is released there.
void DropOn(CombListBox* target, CombListBox* source) {
    // The acceptance is ignored and the drop is sent anyway, so tests of refused drops exercise
    // the drop handler itself.
    DragOver(target, source);
    // Fresh data is needed because DragOver already deleted its own copy.
    std::unique_ptr<QMimeData> data(source->DragData());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target->viewport(), &drop);
}
}  // namespace

class TestBufferLists : public QObject {
    Q_OBJECT
private slots:
    // Samples items from every menu by object name, checks each caption and that it is enabled,
    // then checks each menu's item count.
    void everyMenuItemIsThereWithItsCaption() {
        BufferWindow w;
        QVERIFY(w.ready);
        struct Item {
            ListeId list;
            const char* name;
            const char* caption;
        };
        const std::vector<Item> items = {
            {ListeId::Principale, Buffers::MainMenu::Annuler, "&Annuler"},
            {ListeId::Principale, Buffers::MainMenu::CopierVersBulletins, "Copier vers Bulletins"},
            {ListeId::Principale, Buffers::MainMenu::DeplacerVers[1], "Déplacer vers Liste II"},
            {ListeId::Principale, Buffers::MainMenu::CopierVers[2], "Copier vers Liste III"},
            {ListeId::Principale, Buffers::MainMenu::Supprimer, "&Supprimer"},
            {ListeId::Principale, Buffers::MainMenu::Vider, "&Vider la Liste"},
            {ListeId::Principale, Buffers::MainMenu::TriDecroissant, "Tri Lexicographique &décroissant"},
            {ListeId::Principale, Buffers::MainMenu::RetirerOccurrences, "&Retirer occurrences multiples"},
            {ListeId::Principale, Buffers::MainMenu::SelectionnerTout, "Sélectionner &tout"},
            {ListeId::Tampon1, Buffers::BufferMenu::DeplacerPrincipale[0], "Déplacer vers Liste principale"},
            {ListeId::Tampon1, Buffers::BufferMenu::DeplacerVersAutres[0][0], "Déplacer vers Liste II"},
            {ListeId::Tampon1, Buffers::BufferMenu::CopierPrincipale[0], "Copier vers Liste Principale"},
            {ListeId::Tampon1, Buffers::BufferMenu::Parite[0][1], "Retirer les combinaisons impaires"},
            {ListeId::Tampon2, Buffers::BufferMenu::DeplacerVersAutres[1][0], "Déplacer vers Liste I"},
            {ListeId::Tampon2, Buffers::BufferMenu::CopierVersAutres[1][1], "Copier vers Liste III"},
            {ListeId::Tampon2, Buffers::BufferMenu::Parite[1][5], "Ne garder que les combinaisons paires et impaires"},
            {ListeId::Tampon2, Buffers::BufferMenu::SelectionnerTout[1], "Sélectionner &tout"},
            {ListeId::Tampon3, Buffers::BufferMenu::DeplacerVersAutres[2][1], "Déplacer vers Liste II"},
            {ListeId::Tampon3, Buffers::BufferMenu::CopierVersAutres[2][0], "Copier vers Liste I"},
            {ListeId::Tampon3, Buffers::BufferMenu::Parite[2][0], "Retirer les combinaisons paires"},
            {ListeId::Tampon3, Buffers::BufferMenu::Vider[2], "&Vider la Liste"},
        };
        for (const Item& i : items) {
            QAction* a = w.MenuItem(i.list, i.name);
            QCOMPARE(a->text(), U(i.caption));
            QVERIFY(a->isEnabled());
        }
        // actions() also lists separators as actions, so these counts include any separators the
        // menus hold.
        QCOMPARE(w.panel->Menu(ListeId::Principale)->actions().size(), 18);
        for (int b = 1; b <= 3; ++b) QCOMPARE(w.panel->Menu(ListeId(b))->actions().size(), 23);
    }

    void menusOpenOnlyOnFilledListsAndTheMainOneInManipulation() {
        BufferWindow w;
        QVERIFY(w.ready);
        // An empty buffer gets no menu: OpenMenu returns false and the tab takes the focus
        // instead.
        QVERIFY(!w.panel->OpenMenu(ListeId::Tampon1, QPoint(5, 5)));  // empty: no menu, the tab takes the focus
        QTRY_VERIFY(w.tab->hasFocus());
        w.FillMain(5);
        w.Select(ListeId::Principale, {0, 2, 4});
        QVERIFY(w.panel->OpenMenu(ListeId::Principale, QPoint(5, 5)));
        // The head item counts the selected rows, with plural "combinaisons sélectionnées" for
        // three and singular for one.
        QCOMPARE(w.MenuItem(ListeId::Principale, Buffers::MainMenu::Head)->text(), QStringLiteral("3 combinaisons sélectionnées"));
        // The menu is closed before the selection changes so the next OpenMenu rebuilds its head.
        w.panel->Menu(ListeId::Principale)->close();
        w.Select(ListeId::Principale, {1});
        QVERIFY(w.panel->OpenMenu(ListeId::Principale, QPoint(5, 5)));
        QCOMPARE(w.MenuItem(ListeId::Principale, Buffers::MainMenu::Head)->text(), QStringLiteral("1 combinaison sélectionnée"));
        w.panel->Menu(ListeId::Principale)->close();
        // In the other two study kinds the main list offers no menu, even after the list box is
        // refilled.
        for (const StudyKind kind : {StudyKind::PlusOuMoinsSorties, StudyKind::SelonLesBornes}) {
            w.ChooseKind(kind);
            w.tab->FillListBox();
            QVERIFY(!w.panel->OpenMenu(ListeId::Principale, QPoint(5, 5)));
        }
    }

    // A right press opens the menu on the selection as it stands: the selection, the page and the
    // combination shown stay, and the copy reaches the buffer the user is looking at.
    void aRightPressOpensTheMenuOnTheSelectionAsItIs() {
        BufferWindow w;
        QVERIFY(w.ready);
        // The window must be active for the pointer and focus events below to reach its widgets.
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        w.FillMain(6);
        QMenu* menu = w.panel->Menu(ListeId::Principale);
        QVERIFY(!w.Child<QCheckBox>(CombinaisonsTabNames::DragBox)->isHidden());
        QCOMPARE(w.Child<QCheckBox>(CombinaisonsTabNames::DragBox)->text(), U("&Glisser/Déplacer verrouillé"));
        // Runs twice: first with the selection set in code and the list focused, then with
        // drag/drop locked and the selection made by clicks.
        for (const bool locked : {false, true}) {
            if (locked) {
                QTest::mouseClick(w.Child<QCheckBox>(CombinaisonsTabNames::DragBox), Qt::LeftButton);
                QVERIFY(w.Child<QCheckBox>(CombinaisonsTabNames::DragBox)->isChecked());
                // Locked, a click on a line serves the drag only: the page stays, no statistics.
                w.Press(ListeId::Principale, 1, Qt::LeftButton);
                // Control adds row 3 to the row 1 already clicked, giving the same {1, 3} as the
                // unlocked pass.
                w.Press(ListeId::Principale, 3, Qt::LeftButton, Qt::ControlModifier);
                QCOMPARE(w.Box(ListeId::Principale)->SelectedRows(), (std::vector<int>{1, 3}));
            } else {
                w.Select(ListeId::Principale, {1, 3});
                // Focused, the list takes no line 0 from the pointer on its way.
                w.Box(ListeId::Principale)->setFocus();
                QTRY_VERIFY(w.Box(ListeId::Principale)->hasFocus());
            }
            const QStringList shown = w.Shown();
            // Page 2 with the options box checked is the buffer-lists page; the right press and
            // the copy must leave both as they are.
            QCOMPARE(shown[0], QStringLiteral("2"));
            QCOMPARE(shown[1], QStringLiteral("coché"));
            // Saved so the right press can be shown not to move the current index.
            const QModelIndex current = w.Box(ListeId::Principale)->currentIndex();
            // On a row outside the selection.
            w.Press(ListeId::Principale, 5, Qt::RightButton);
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(w.MenuItem(ListeId::Principale, Buffers::MainMenu::Head)->text(), U("2 combinaisons sélectionnées"));
            QCOMPARE(w.Box(ListeId::Principale)->SelectedRows(), (std::vector<int>{1, 3}));
            QCOMPARE(w.Box(ListeId::Principale)->currentIndex(), current);
            QCOMPARE(w.Shown(), shown);
            w.Trigger(ListeId::Principale, Buffers::MainMenu::CopierVers[0]);
            menu->close();
            QCOMPARE(w.Ids(0), locked ? (std::vector<int>{1, 3, 1, 3}) : (std::vector<int>{1, 3}));
            QCOMPARE(w.Shown(), shown);
            // Buffer I's box being visible confirms the buffer page is still the one on screen
            // after the copy.
            QVERIFY(w.Box(ListeId::Tampon1)->isVisible());
        }
    }

    // The pointer over a main list with no current line selects line 0 and gives the list the
    // focus: no combination is shown for it and the page stays.
    void hoverAfterARefillKeepsThePageAndTheCombinationShown() {
        BufferWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        w.FillMain(4);
        CombListBox* list = w.Box(ListeId::Principale);
        // The refill leaves the main list with no current line, the case this test covers.
        QVERIFY(!list->currentIndex().isValid());
        // Focus goes elsewhere first so the list starts unfocused when the pointer arrives.
        w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->setFocus();
        const QStringList shown = w.Shown();
        QCOMPARE(shown[0], QStringLiteral("2"));
        QTest::mouseMove(w.f.w.windowHandle(), w.AtRow(ListeId::Principale, 2));
        // Two moves: the pointer lands on row 2 and then moves within it.
        QTest::mouseMove(w.f.w.windowHandle(), w.AtRow(ListeId::Principale, 2) + QPoint(3, 1));
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->SelectedRows(), (std::vector<int>{0}));
        QCOMPARE(w.Shown(), shown);
        // Already focused: moving again changes nothing.
        list->clearSelection();
        QTest::mouseMove(w.f.w.windowHandle(), w.AtRow(ListeId::Principale, 1));
        QVERIFY(list->SelectedRows().empty());
        QCOMPARE(w.Shown(), shown);
    }

    void transfersFromTheMenusRefreshListsAndLabels() {
        BufferWindow w;
        QVERIFY(w.ready);
        w.FillMain(6);
        w.Select(ListeId::Principale, {0, 2, 4});
        w.Trigger(ListeId::Principale, Buffers::MainMenu::CopierVers[0]);
        // Rows 0, 2 and 4 carry NbFois 0, 2 and 4, so the buffer holds exactly the selected
        // entries in their order.
        QCOMPARE(w.Ids(0), (std::vector<int>{0, 2, 4}));
        // The labels follow the main list's parameters: k = 2, three entries, PremierRang storage
        // and the interval 1..100 set by FillMain.
        QCOMPARE(w.BufferLabels(0), (QStringList{"Liste Tampon I (2 numéros)", "3", "Premier rang stocké", "100 Tirages : [1, 100]"}));
        QCOMPARE(w.Box(ListeId::Tampon1)->Count(), 3);

        // Buffer I moved whole into buffer III: I is cleared, III labelled.
        w.Trigger(ListeId::Tampon1, Buffers::BufferMenu::SelectionnerTout[0]);
        // Index [0][1] of buffer I's "other buffers" items is the move to buffer III, as the
        // buffer ends up holding the entries.
        w.Trigger(ListeId::Tampon1, Buffers::BufferMenu::DeplacerVersAutres[0][1]);
        QCOMPARE(w.Ids(2), (std::vector<int>{0, 2, 4}));
        QCOMPARE(w.BufferLabels(0), (QStringList{"Liste Tampon I", "liste vide...", "liste vide...", "liste vide..."}));
        QCOMPARE(w.BufferLabels(2)[0], QStringLiteral("Liste Tampon III (2 numéros)"));
        // The status bar's work label is empty again once the move is done.
        QCOMPARE(Widget<QLabel>(w.f.w, MainStatusBarNames::Work)->text(), QString());

        // Moving from the main list keeps the order of both; the counts follow.
        w.Select(ListeId::Principale, {1, 5});
        // Moving rows 1 and 5 to buffer II leaves the main list as {0, 2, 3, 4}: both lists keep
        // their relative order.
        w.Trigger(ListeId::Principale, Buffers::MainMenu::DeplacerVers[1]);
        QCOMPARE(w.MainIds(), (std::vector<int>{0, 2, 3, 4}));
        QCOMPARE(w.Ids(1), (std::vector<int>{1, 5}));
        // The in-memory label combines the new count and k: four entries of 2 numbers.
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), QStringLiteral("4 à 2 numéros"));
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInListLabel), QStringLiteral("4"));

        // Another k in buffer II: the copy is refused with its message.
        w.Lists().ListeTampon[1].Reset(w.f.session.RangsComb().Layout(ModeStockage::PremierRang, 3), {1, 100});
        w.Lists().ListeTampon[1].Append(NewCombRecord(w.f.session.RangsComb().Layout(ModeStockage::PremierRang, 3),
                                                      std::vector<int>{1, 2, 3}, CombRank{}));
        w.Select(ListeId::Principale, {0});
        const int before = w.Messages();
        // The refusal shows exactly one message with the CopieImpossible instruction and leaves
        // buffer II with its single entry.
        w.Trigger(ListeId::Principale, Buffers::MainMenu::CopierVers[1]);
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.LastInstruction(), U(CombListsTexts::CopieImpossible));
        QCOMPARE(w.Lists().ListeTampon[1].Count(), 1);

        // Deleting every row of the main list clears it.
        w.Trigger(ListeId::Principale, Buffers::MainMenu::SelectionnerTout);
        w.Trigger(ListeId::Principale, Buffers::MainMenu::Supprimer);
        QCOMPARE(w.Lists().CombNbNumeros(), 0);
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), QString());
        QCOMPARE(w.Box(ListeId::Principale)->Count(), 0);
    }

    void entriesBringTheirIntervalIntoAnEmptyMainListAndClearingKeepsParameters() {
        BufferWindow w;
        QVERIFY(w.ready);
        // TousLesRangs storage and interval 1..50 differ from FillMain's, so the move can be seen
        // to bring them.
        const CombLayout& layout = w.f.session.RangsComb().Layout(ModeStockage::TousLesRangs, 2);
        CombList& b2 = w.Lists().ListeTampon[1];
        b2.Reset(layout, {1, 50});
        for (int i = 0; i < 3; ++i) b2.Append(NewCombRecord(layout, std::vector<int>{1 + i, 10 + i}, CombRank{qint16(i), 0, 0, 0, 0}));
        w.panel->ResetSousListes();
        // The buffer's box is filled directly from the list, since the list was changed without
        // going through the panel.
        w.Box(ListeId::Tampon2)->Model()->ShowList(b2, 3);
        w.Select(ListeId::Tampon2, {0, 2});
        // Rows 0 and 2 go into the empty main list, which takes buffer II's interval: the
        // session's draws become 1..50.
        w.Trigger(ListeId::Tampon2, Buffers::BufferMenu::DeplacerPrincipale[1]);  // "Déplacer vers Liste principale"
        QCOMPARE(w.f.session.Draws().TirageInf, 1);
        QCOMPARE(w.f.session.Draws().TirageSup, 50);
        // The fake engine records one interval application, with 1 and the total draw count as the
        // test expects.
        QCOMPARE(w.engine->intervalsApplied, (std::vector<std::pair<int, int>>{{1, w.f.session.Draws().NbTirages()}}));
        QVERIFY(w.Label(CombinaisonsTabNames::IntervalCaption).startsWith(QStringLiteral("Stats sur 50 tirages")));
        QCOMPARE(w.MainIds(), (std::vector<int>{0, 2}));
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), QStringLiteral("2 à 2 numéros"));
        // Only the unselected middle entry, id 1, stays in buffer II, and its count label follows.
        QCOMPARE(w.Ids(1), (std::vector<int>{1}));
        QCOMPARE(w.Label(Buffers::Counts[1]), QStringLiteral("1"));

        // "&Vider la Liste" on buffer II: captions reset, parameters kept.
        w.Trigger(ListeId::Tampon2, Buffers::BufferMenu::Vider[1]);
        QCOMPARE(w.BufferLabels(1), (QStringList{"Liste Tampon II", "liste vide...", "liste vide...", "liste vide..."}));
        QCOMPARE(w.Lists().ListeTampon[1].Interval(), (Intervalle{1, 50}));
        QCOMPARE(w.Box(ListeId::Tampon2)->Count(), 0);
    }

    // Entries of another interval moved, copied or dropped into the empty main list: the
    // combination shown beside the list, once its page is shown again or printed, holds the
    // figures of the interval the tab names, as a scan of the draws gives them.
    void theCurrentCombinationFollowsTheIntervalAListBrings() {
        enum class Way { Deplacer, Copier, Deposer };
        enum class Then { PageMontree, Imprimee };
        const struct Case {
            const char* name;
            Way way;
            Then then;
        } cases[] = {
            {"déplacée, page montrée", Way::Deplacer, Then::PageMontree},
            {"déplacée, imprimée", Way::Deplacer, Then::Imprimee},
            {"copiée, page montrée", Way::Copier, Then::PageMontree},
            {"copiée, imprimée", Way::Copier, Then::Imprimee},
            {"déposée, page montrée", Way::Deposer, Then::PageMontree},
            {"déposée, imprimée", Way::Deposer, Then::Imprimee},
        };
        const std::vector<int> shown{1, 2, 3, 4, 5};
        for (const Case& c : cases) {
            BufferWindow w;
            QVERIFY2(w.ready, c.name);
            const DrawTable& table = w.f.session.Draws().DrawTable;
            const int t = table.Count();
            // The second half of the table: with t = 100 draws this is 51..100.
            const Intervalle other{t / 2 + 1, t};
            CurrentCombPanel* panel = w.tab->CombCourante();
            StatsTable* grid = panel->Grid();
            QCheckBox* buffers = w.Child<QCheckBox>(CombinaisonsTabNames::ShowOptionsBox);

            // The combination over the whole table, then back to the buffer lists.
            panel->ShowCombinationStats(shown);
            QVERIFY2(!buffers->isChecked(), c.name);
            // Checking the options box switches the notebook to page 2, the buffer lists.
            buffers->click();
            QCOMPARE(w.Child<QStackedWidget>(CombinaisonsTabNames::StatsNotebook)->currentIndex(), 2);

            // Buffer II holds pairs of the second half of the table.
            const CombLayout& layout = w.f.session.RangsComb().Layout(ModeStockage::TousLesRangs, 2);
            CombList& b2 = w.Lists().ListeTampon[1];
            b2.Reset(layout, other);
            for (int i = 0; i < 3; ++i)
                b2.Append(NewCombRecord(layout, std::vector<int>{1 + i, 10 + i}, CombRank{qint16(i), 0, 0, 0, 0}));
            w.Box(ListeId::Tampon2)->Model()->ShowList(b2, 3);
            w.Select(ListeId::Tampon2, {0, 2});
            switch (c.way) {
            case Way::Deplacer: w.Trigger(ListeId::Tampon2, Buffers::BufferMenu::DeplacerPrincipale[1]); break;
            case Way::Copier: w.Trigger(ListeId::Tampon2, Buffers::BufferMenu::CopierPrincipale[1]); break;
            case Way::Deposer: DropOn(w.Box(ListeId::Principale), w.Box(ListeId::Tampon2)); break;
            }
            QCOMPARE(w.MainIds(), (std::vector<int>{0, 2}));
            const DrawData& d = w.f.session.Draws();
            // Whatever the way in, the empty main list takes the buffer's interval into the
            // session.
            QCOMPARE((Intervalle{d.TirageInf, d.TirageSup}), other);
            const QString named = IntervalChangeCaption(table, other.Inf, other.Sup);
            QCOMPARE(w.Label(CombinaisonsTabNames::IntervalCaption), named);
            const std::array<GapRunState, 11> expected = RanksByDraws(table, shown, other.Inf, other.Sup);
            // The figures of the former interval differ: the check tells them apart.
            QVERIFY2(RanksByDraws(table, shown, 1, t)[0].NbSorties != expected[0].NbSorties, c.name);

            std::vector<QStringList> rows;
            if (c.then == Then::PageMontree) {
                // Unchecking the box brings back page 0, and the grid's painted cells are read in
                // the order rank, count, gap, run.
                buffers->click();
                QCOMPARE(w.Child<QStackedWidget>(CombinaisonsTabNames::StatsNotebook)->currentIndex(), 0);
                for (int r = 0; r < grid->Model()->rowCount(); ++r) {
                    QStringList row;
                    for (int column : {int(CombGridColumn::Sortis), int(CombGridColumn::Nbfois),
                                       int(CombGridColumn::Ecart), int(CombGridColumn::Suite)})
                        row << PaintedCellText(grid, grid->Model()->index(r, column)).trimmed();
                    rows.push_back(row);
                }
            } else {
                // The page still hidden behind the buffer lists: printed from its grid.
                QStringList printed;
                // The printer only collects the text items of each printed page; the images and
                // rectangles are ignored.
                PageImagePrinter printer([&](const QImage&, const QRectF&, const std::vector<PrintedText>& texts) {
                    for (const PrintedText& text : texts) printed << text.Text;
                });
                QVERIFY2(panel->Imprimer(printer), c.name);
                const QString all = printed.join(u'\n');
                // Every line of the interval caption and the combination's caption must appear in
                // the printed text.
                for (const QString& line : named.split(u'\n'))
                    QVERIFY2(all.contains(line), qPrintable(QString::fromUtf8(c.name) + " : " + line));
                QVERIFY2(all.contains(CombCaption(shown)), c.name);
                // A row of the table: rank, count, ratio, the date (several words or "Jamais
                // sorti"), the gap, the largest gap with its ties and draw, the run.
                static const QRegularExpression line(QStringLiteral(
                    R"(^(\d+)\s+(\d+)\s+\S+\s+.+?\s+(\d+)\s+\d+\s+\(\d+ \d+\)\s+(\d+)\s+\d+\s+\(\d+ \d+\)\s*$)"));
                // Only printed lines matching a table row are kept, and the capture groups give
                // rank, count, gap and run.
                for (const QString& text : printed)
                    if (const QRegularExpressionMatch m = line.match(text); m.hasMatch())
                        rows.push_back({m.captured(1), m.captured(2), m.captured(3), m.captured(4)});
                // As many matched lines as grid rows shows that no row was lost or matched twice.
                QCOMPARE(int(rows.size()), grid->Model()->rowCount());
            }
            const QString faults = RowsAgainst(rows, expected);
            QVERIFY2(faults.isEmpty(), qPrintable(QString::fromUtf8(c.name) + " : " + faults));
        }
    }

    void everyHandlerRefusesWhileACalculationRuns() {
        BufferWindow w;
        QVERIFY(w.ready);
        w.FillMain(4);
        w.Select(ListeId::Principale, {0, 1});
        w.Trigger(ListeId::Principale, Buffers::MainMenu::CopierVers[0]);
        // A non-zero count of running calculations makes each handler refuse with a message
        // instead of acting.
        w.engine->calculsEnCours = 1;
        namespace Main = Buffers::MainMenu;
        namespace Buffer = Buffers::BufferMenu;
        const char* mainItems[] = {Main::DeplacerVers[0], Main::CopierVers[1],   Main::Supprimer,       Main::Vider,
                                   Main::TriDecroissant,  Main::RetirerOccurrences, Main::SelectionnerTout};
        const char* bufferItems[] = {Buffer::DeplacerPrincipale[0], Buffer::CopierVersAutres[0][0], Buffer::Supprimer[0],
                                     Buffer::Vider[0], Buffer::Parite[0][0], Buffer::Parite[0][4]};
        w.Select(ListeId::Tampon1, {0});
        int expected = w.Messages();
        // Each main-menu item must add exactly one message, the BusyInstruction text.
        for (const char* item : mainItems) {
            w.Trigger(ListeId::Principale, item);
            QCOMPARE(w.Messages(), ++expected);
            QCOMPARE(w.LastInstruction(), U(CombListsTexts::BusyInstruction));
        }
        // The buffer items must each add one message as well; their text is not checked.
        for (const char* item : bufferItems) {
            w.Trigger(ListeId::Tampon1, item);
            QCOMPARE(w.Messages(), ++expected);
        }
        // The drop is refused too, and afterwards every list is unchanged.
        DropOn(w.Box(ListeId::Tampon2), w.Box(ListeId::Tampon1));
        QCOMPARE(w.Messages(), ++expected);
        QCOMPARE(w.MainIds(), (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(w.Ids(0), (std::vector<int>{0, 1}));
        QVERIFY(w.Lists().ListeTampon[1].IsEmpty());
    }

    void dragAndDropCopiesBetweenTheOtherListBoxesOnly() {
        BufferWindow w;
        QVERIFY(w.ready);
        w.FillMain(4);
        w.Select(ListeId::Principale, {1, 3});
        // Buffer II receives rows 1 and 3 so that it holds something to drag.
        w.Trigger(ListeId::Principale, Buffers::MainMenu::CopierVers[1]);
        // Over the four boxes, a drag is accepted exactly when target and source differ: 12 of the
        // 16 pairs.
        for (int t = 0; t < 4; ++t)
            for (int s = 0; s < 4; ++s)
                QCOMPARE(DragOver(w.Box(ListeId(t)), w.Box(ListeId(s))), t != s);

        // Dropped on the main list box: copied, buffer II unchanged.
        w.Select(ListeId::Tampon2, {0});
        // The dropped row 0 of buffer II (id 1) is appended to the end of the main list, and
        // buffer II keeps both entries: the drop copies.
        DropOn(w.Box(ListeId::Principale), w.Box(ListeId::Tampon2));
        QCOMPARE(w.MainIds(), (std::vector<int>{0, 1, 2, 3, 1}));
        QCOMPARE(w.Ids(1), (std::vector<int>{1, 3}));
        // Dropped on itself: refused, nothing copied.
        DropOn(w.Box(ListeId::Tampon2), w.Box(ListeId::Tampon2));
        QCOMPARE(w.Ids(1), (std::vector<int>{1, 3}));
        // A drop with no selected row changes nothing, not even the empty target's parameters.
        w.Box(ListeId::Tampon2)->clearSelection();
        // Buffer III is given k = 7 and interval 3..9 while still empty, so a drop that wrongly
        // acted would show in its parameters or title.
        w.Lists().ListeTampon[2].Reset(w.f.session.RangsComb().Layout(ModeStockage::TousLesRangs, 7), {3, 9});
        DropOn(w.Box(ListeId::Tampon3), w.Box(ListeId::Tampon2));
        QCOMPARE(w.Lists().ListeTampon[2].NbNumeros(), 7);
        QCOMPARE(w.BufferLabels(2)[0], QStringLiteral("Liste Tampon III"));
    }

    void parityFiltersFromTheBufferMenus() {
        BufferWindow w;
        QVERIFY(w.ready);
        const CombLayout& layout = w.f.session.RangsComb().Layout(ModeStockage::PremierRang, 2);
        CombList& b = w.Lists().ListeTampon[0];
        b.Reset(layout, {1, 100});
        // One all-even pair, one all-odd pair and one mixed pair, with ids 0, 1 and 2.
        const std::vector<std::vector<int>> pairs = {{2, 4}, {1, 3}, {1, 2}};
        for (std::size_t i = 0; i < pairs.size(); ++i) b.Append(NewCombRecord(layout, pairs[i], CombRank{qint16(i), 0, 0, 0, 0}));
        w.FillMain(0);
        w.Select(ListeId::Principale, {});
        w.panel->ResetSousListes();
        // Parite[0][2] leaves only the mixed pair {1, 2}, id 2.
        w.Trigger(ListeId::Tampon1, Buffers::BufferMenu::Parite[0][2]);
        QCOMPARE(w.Ids(0), (std::vector<int>{2}));
        QCOMPARE(w.Label(Buffers::Counts[0]), QStringLiteral("1"));
        QCOMPARE(w.Box(ListeId::Tampon1)->Count(), 1);
        // Emptied by a filter: the count shows 0, the other labels stay.
        const QString interval = w.Label(Buffers::Intervals[0]);
        // Parite[0][3] removes the remaining entry; the count reads "0" rather than "liste
        // vide...", and the interval label keeps its text.
        w.Trigger(ListeId::Tampon1, Buffers::BufferMenu::Parite[0][3]);
        QCOMPARE(w.Label(Buffers::Counts[0]), QStringLiteral("0"));
        QCOMPARE(w.Label(Buffers::Intervals[0]), interval);
    }

    void subListToolDividesCopiesAndGoesIdleWhenTheMainListChanges() {
        BufferWindow w;
        QVERIFY(w.ready);
        QPushButton* diviser = w.Child<QPushButton>(Buffers::DivideButton);
        SpinEdit* taille = w.Child<SpinEdit>(Buffers::PartSizeEdit);
        QPushButton* copy2 = w.Child<QPushButton>(Buffers::CopyButtons[1]);
        SpinEdit* n1 = w.Child<SpinEdit>(Buffers::SubListNumbers[0]);
        SpinEdit* n2 = w.Child<SpinEdit>(Buffers::SubListNumbers[1]);
        SpinEdit* n3 = w.Child<SpinEdit>(Buffers::SubListNumbers[2]);
        QVERIFY(diviser && taille && copy2 && n1 && n2 && n3);
        QVERIFY(!taille->isEnabled());
        QVERIFY(!copy2->isEnabled());

        // With an empty main list the button only shows its message and keeps its caption.
        diviser->click();  // empty main list
        QCOMPARE(w.LastInstruction(), QStringLiteral("La liste en mémoire est vide..."));
        QCOMPARE(diviser->text(), U(CombListsTexts::DiviserCaption));

        w.FillMain(10);
        // The first click arms the tool: caption "OK!", part-size edit enabled and preset to the
        // list size, 10.
        diviser->click();
        QCOMPARE(diviser->text(), QStringLiteral("OK!"));
        QVERIFY(taille->isEnabled());
        QCOMPARE(taille->Value(), 10);
        taille->setText(QStringLiteral("0"));  // snaps to the minimum at once
        QCOMPARE(taille->text(), QStringLiteral("1"));
        taille->setText(QStringLiteral("3"));
        // The second click divides 10 entries into parts of 3, giving 4 sub-lists (3, 3, 3 and 1).
        diviser->click();
        QCOMPARE(w.LastInstruction(), QStringLiteral("4 sous-listes ont été générées..."));
        QVERIFY(!taille->isEnabled());
        QVERIFY(copy2->isEnabled());
        // The three sub-list edits start at 1, 2 and 4.
        QCOMPARE((std::vector<int>{n1->Value(), n2->Value(), n3->Value()}), (std::vector<int>{1, 2, 4}));
        // 9 is clamped to 4, the number of sub-lists.
        n2->setText(QStringLiteral("9"));
        QCOMPARE(n2->text(), QStringLiteral("4"));
        n2->setText(QStringLiteral("2"));

        copy2->click();
        // Sub-list 2 holds the main list's rows 3..5, whose ids are 3, 4 and 5.
        QCOMPARE(w.Ids(1), (std::vector<int>{3, 4, 5}));
        QCOMPARE(w.BufferLabels(1), (QStringList{"Liste Tampon II (2 numéros)", "3", "Premier rang stocké", "100 Tirages : [1, 100]"}));
        // Into a filled buffer it asks first; "Non " keeps the buffer.
        n2->setText(QStringLiteral("4"));
        // Second answers "Non" to the yes/no question, so the buffer keeps its entries.
        w.f.dialogs.answers = {DialogResult::Second};
        copy2->click();
        QCOMPARE(w.f.dialogs.calls.back().kind, QStringLiteral("yesno"));
        QCOMPARE(w.LastInstruction(), U(CombListsTexts::ListeEnCoursPerdue));
        QCOMPARE(w.Ids(1), (std::vector<int>{3, 4, 5}));

        // The main list shrinks: the tool goes idle and copies nothing.
        w.Select(ListeId::Principale, {0, 1, 2, 3, 4, 5, 6});
        // Deleting seven rows puts the tool back to idle: copy disabled, sub-list edit back to 1,
        // and a click copies nothing.
        w.Trigger(ListeId::Principale, Buffers::MainMenu::Supprimer);
        QVERIFY(!copy2->isEnabled());
        QCOMPARE(n2->Value(), 1);
        copy2->click();
        QCOMPARE(w.Ids(1), (std::vector<int>{3, 4, 5}));
        // A sort of the main list also resets an armed tool.
        diviser->click();
        QCOMPARE(diviser->text(), QStringLiteral("OK!"));
        // Sorting the main list also disarms the tool and restores the button's caption.
        w.Trigger(ListeId::Principale, Buffers::MainMenu::TriCroissant);
        QCOMPARE(diviser->text(), U(CombListsTexts::DiviserCaption));
    }

    void buffersLoadFromListFiles() {
        BufferWindow w;
        QVERIFY(w.ready);
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("essai.lcz"));
        const QString bad = dir.filePath(QStringLiteral("faux.lcz"));
        // The bad file's content is a shorter prefix of the good one's, so only the good file
        // loads.
        for (const auto& [path, bytes] : {std::pair{good, Zip("essai.lst", "2 2 0 1 100 3 -1 5 0 1 12 40 2 4 6 1 2 7 9")},
                                          std::pair{bad, Zip("faux.lst", "2 2 0 1 100 3 -1 5 0 1 12 40")}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        auto* panel0 = Widget<QLabel>(w.f.w, MainStatusBarNames::Work);
        auto* bar = Widget<QProgressBar>(w.f.w, MainStatusBarNames::Progress);
        QVERIFY(panel0 && bar);
        QStringList shown;  // panel 0 each time the bar moved
        // Records the work label's text at each progress change, to see which text was up while
        // the archive was read.
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&] { shown << panel0->text(); });
        w.f.fileDialogs.answers = {good};
        w.Child<QPushButton>(Buffers::LoadButtons[0])->click();  // empty buffer: no question
        QCOMPARE(w.f.fileDialogs.calls.back().title, QStringLiteral("Charger une liste"));
        // The archive is read under the extraction text; the status bar ends clear.
        QVERIFY2(shown.contains(U("Décompression en cours...")), qPrintable(shown.join(u'|')));
        QCOMPARE(panel0->text(), QString());
        QCOMPARE(bar->value(), 0);
        // The loaded entries read as ids 3 and 2, and the first line shows "12 40  (03)".
        QCOMPARE(w.Ids(0), (std::vector<int>{3, 2}));
        QCOMPARE(w.Box(ListeId::Tampon1)->Model()->Line(0), QStringLiteral("12 40  (03)"));
        QCOMPARE(w.BufferLabels(0), (QStringList{"Liste Tampon I (2 numéros)", "2", "Premier rang stocké", "100 Tirages : [1, 100]"}));

        // A filled buffer asks; "Non " opens no dialog.
        const std::size_t dialogs = w.f.fileDialogs.calls.size();
        // The filled buffer triggers the ListeEnCoursPerdue question; "Non" opens no file dialog.
        w.f.dialogs.answers = {DialogResult::Second};
        w.Child<QPushButton>(Buffers::LoadButtons[0])->click();
        QCOMPARE(w.LastInstruction(), U(CombListsTexts::ListeEnCoursPerdue));
        QCOMPARE(w.f.fileDialogs.calls.size(), dialogs);

        // A bad file: its message, the buffer unchanged.
        w.f.dialogs.answers = {DialogResult::Premier};
        w.f.fileDialogs.answers = {bad};
        w.Child<QPushButton>(Buffers::LoadButtons[0])->click();
        QVERIFY(w.LastInstruction().startsWith(QStringLiteral("Liste « faux.lcz » invalide : ")));
        QCOMPARE(w.Ids(0), (std::vector<int>{3, 2}));
        QCOMPARE(w.Label(Buffers::Counts[0]), QStringLiteral("2"));
    }
};

int main(int argc, char** argv) {
    // The test runs under the program's own application class rather than a plain QApplication.
    KenoApplication app(argc, argv);
    TestBufferLists t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_buffer_lists.moc"
