/*
 * Drives the main window's Combinaisons tab through real clicks, key events and signals, and
 * checks its widgets, its Tab order, its sliding options drawer, the selections panel and the
 * 70-number check list against an engine whose state the tests set by hand. CombWindow builds the
 * window. It gives a FakeCombEngine to the session before FormCreate, attaches the counting number
 * selection, shows the window and brings the tab forward; it sets ready only when every one of
 * those steps worked. Free helpers fill the main list, build bound-cache states, work out the
 * expected and the actual Tab stops, list the controls under the drawer and compare painted
 * pictures. KeyStroke lists go out through Send, so repeats and keypad modifiers reach widgets as
 * a keyboard sends them.
 */
#include "app/KenoApplication.h"
#include "app/TKenoMainForm.h"
#include "comblists/CombDetailsDialog.h"
#include "comblists/CombDetailsDialogNames.h"
#include "comblists/CombLines.h"
#include "comblists/CombListView.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/CurrentCombPanelNames.h"
#include "app/Themes.h"
#include "numbers/NumberSelectionPanel.h"
#include "numbers/NumberSelectionPanelNames.h"
#include "numbers/SelectionsListPanel.h"
#include "numbers/SelectionsTab.h"
#include "../../support/FakeCombEngine.h"
#include "../../support/PaintedContrast.h"
#include "../../support/ProgramFixture.h"
#include "../../support/Widgets.h"
#include "numbers/SelectionsListPanelNames.h"
#include "numbers/SelectionsTabNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTabWidget>
#include <QPropertyAnimation>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Builds a QString from UTF-8, so accented literals such as "Système" or "à 3 numéros" compare
// with the texts the tab shows.
QString U(const char* text) { return QString::fromUtf8(text); }

// The main window after its start-up, the Combinaisons tab on screen, with a scripted engine and
// a number selection that counts its validations.
struct CombWindow {
    // Declared before f on purpose: f is built from this member's address, and members are
    // initialised in declaration order, so it must already hold the theme's settings.
    QByteArray settings;
    // Reads settings through a pointer, so settings must live as long as it does.
    MainWindowFixture f;
    // Not owning: the session owns the engine once SetMoteurComb has run. Tests change its fields
    // (calculsEnCours, running, cacheFile, cacheFailure, bornes) to make the tab see a busy or an
    // idle engine.
    FakeCombEngine* engine = nullptr;
    // The selection handed to the tab; tests read its validations counter and its states array to
    // see what the tab did to the number selection.
    HeldNumberSelection selection;
    CombinaisonsTab* tab = nullptr;
    // Set only at the end of a constructor that ran to completion. A constructor cannot use
    // QVERIFY, so each test checks ready first.
    bool ready = false;

    // In the given theme (0: "Système").
    explicit CombWindow(std::function<void(FakeCombEngine&)> beforeStart = {}, bool firstShow = false, int theme = 0)
        : settings(ShippedSettings(theme)), f(&settings) {
        // Made here so that the raw pointer can be kept before ownership moves to the session.
        auto owned = std::make_unique<FakeCombEngine>();
        engine = owned.get();
        // Runs before FormCreate, so a cacheFile set here is already in place when start-up reads
        // the bound cache (studyKindsSetTheWidgets sees cacheReads at 1 right after construction).
        if (beforeStart) beforeStart(*engine);
        f.session.SetMoteurComb(std::move(owned));
        // Any failure returns early and leaves ready false.
        if (!f.w.FormCreate()) return;
        tab = f.w.findChild<CombinaisonsTab*>();
        if (!tab) return;
        // The tab works on this object from now on, before the window is shown.
        tab->SetNumberSelection(selection);
        // The start-up path waits up to 3000 ms for FirstShowFinished; a timeout leaves ready
        // false.
        if (firstShow) {
            QSignalSpy done(&f.w, &TKenoMainForm::FirstShowFinished);
            f.w.ShowAtStart();
            if (!done.wait(3000)) return;
        } else {
            f.w.show();
        }
        // Done last, so everything that depends on the page already sees the Combinaisons tab on
        // screen.
        f.w.Pages()->setCurrentWidget(tab);
        ready = true;
    }
    template <typename T>
    T* Child(const char* name) const {
        // Looks the control up by object name among the tab's descendants.
        return Widget<T>(tab, name);
    }
    // Both accessors reach into the session's lists, so what the tab and the tests see is the same
    // memory.
    CombLists& Lists() { return f.session.ListesComb(); }
    CombList& Main() { return Lists().ListeComb; }
    CombListBox* ListBox() const { return Child<CombListBox>(CombinaisonsTabNames::MainListBox); }
    QString Label(const char* name) const { return Child<QLabel>(name)->text(); }
    // The user picks a kind in ComboBox1.
    void ChooseKind(StudyKind kind) {
        // The combo's index is the StudyKind's int value.
        QComboBox* combo = Child<QComboBox>(CombinaisonsTabNames::StudyKindBox);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted by hand to run the tab's handler as a real pick would.
        combo->setCurrentIndex(int(kind));
        emit combo->activated(int(kind));
    }
    // Counts the message boxes the fixture has recorded. Tests compare it before and after an
    // action to learn whether the tab refused or explained something.
    int Messages() const { return int(f.dialogs.calls.size()); }
    // Puts back a default application palette, so a theme set up by one window does not colour the
    // next test's window.
    ~CombWindow() { QApplication::setPalette(QPalette()); }
};

// count records of k numbers in the main list's present mode; entry i came out counts[i] times.
void FillMain(CombWindow& w, ModeStockage mode, int k, int count, const std::function<int(int)>& countOf) {
    const CombLayout& layout = w.f.session.RangsComb().Layout(mode, k);
    // Empties the main list and gives it the layout of k-number records in that mode, over the
    // interval 1 to 100.
    w.Main().Reset(layout, Intervalle{1, 100});
    // Room for every record up front, for the 40000-record case.
    w.Main().Reserve(count);
    std::vector<int> numbers(std::size_t(k), 0);
    for (int i = 0; i < count; ++i) {
        // k ascending numbers that differ from one entry to the next.
        numbers[0] = 1 + i % 50;
        // Each step adds 1 or 2, chosen by bit (i / 50j) mod 2. With k = 3: i = 0 gives 1 2 3; i =
        // 50 gives 1 3 4, because 50/50 is odd and 50/100 is even. The first number never passes
        // 50 and each step adds at most 2, so with k = 10 the last stays at or below 68.
        for (int j = 1; j < k; ++j) numbers[std::size_t(j)] = numbers[std::size_t(j - 1)] + 1 + (i / (50 * j)) % 2;
        CombRank main;
        // Narrowed to qint16; the counts the tests give stay small.
        main.NbFois = qint16(countOf(i));
        main.Ecart = 0;
        // The second argument is true only when the list keeps the first rank alone.
        w.Main().Append(NewCombRecord(layout, numbers, main), mode == ModeStockage::PremierRang);
    }
}

// Starts with every size pending, then marks each listed size as computed over `length` draws with
// bounds 3 and 17. HoldingFor(100, {2, 3, 4}) makes size 2 show "3" and "17" in its edits, and
// size 5 the pending text.
BorneCacheState HoldingFor(int length, std::initializer_list<int> sizes) {
    BorneCacheState b = BorneCacheState::NoneWith({1, 2});
    for (int k : sizes) b.Set(k, length, {3, 17});
    return b;
}

namespace Tab = CombinaisonsTabNames;
namespace Stats = CurrentCombPanelNames;
namespace Buffers = BufferListsPanelNames;

// The controls of the tab in the order Tab should reach them: each column top to bottom, the
// notebook's pages (tools before the grid), the drawer. The number selection is one block.
QStringList IntendedTabOrder() {
    // The left column: kind box, series box, interval button, options box and drag box.
    QStringList names{Tab::StudyKindBox, Tab::SeriesBox, Tab::IntervalButton, Tab::ShowOptionsBox, Tab::DragBox};
    // The nine sizes 2 to 10, each search button followed by its lower edit, then its upper edit.
    for (int i = 0; i < 9; ++i)
        names << Tab::CombSearchButtons[i] << Tab::LowerBoundEdits[i] << Tab::UpperBoundEdits[i];
    // The main list, then "&Détails" below it.
    names << Tab::MainListBox << Tab::DetailsButton;
    // The Stats page: its tools first, the grid last.
    names << Stats::AllRanksBox << Stats::RatioDisplayBox << Stats::PositionButton << Stats::AddToGrillesButton
          << Stats::PrintButton << Stats::AddCombiButton << Stats::AutoRankBox << Stats::Grid;
    // The Options page: the sort switch, the criteria, TEA, the order, then the sort, depth,
    // gains, rank and "&Rangs" controls and the number selection block.
    names << Tab::SortOnBox;
    for (const char* item : Tab::SortCriterionItems) names << item;
    names << Tab::TeaButton;
    for (const char* item : Tab::SortOrderItems) names << item;
    names << Tab::SortButton << Tab::DepthSortBox << Tab::GainsSortBox << Tab::RankEdit << Tab::RangsButton
          << Tab::NumbersGroup;
    // The three buffer lists of the lists page, each with its load, copy and sub-list number
    // controls.
    for (int b = 0; b < 3; ++b)
        names << Buffers::ListBoxes[b] << Buffers::LoadButtons[b] << Buffers::CopyButtons[b]
              << Buffers::SubListNumbers[b];
    // The drawer last: its title strip, its storage-mode radios, then the divide button and the
    // part size edit.
    names << Tab::OptionsPanelTitle;
    for (const char* item : Tab::StorageModeItems) names << item;
    names << Buffers::DivideButton << Buffers::PartSizeEdit;
    return names;
}

// Of a group of radio buttons, Tab reaches the checked one.
bool TakesTab(const QWidget* w) {
    // Qt's Tab enters an exclusive radio group only at its checked button, so an unchecked one is
    // no stop.
    if (auto* radio = qobject_cast<const QRadioButton*>(w); radio && !radio->isChecked()) return false;
    // StrongFocus and TabFocus both carry the TabFocus bit; ClickFocus and NoFocus do not.
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The intended order of what the window shows now and can take the focus.
QStringList ShownTabOrder(QWidget* tab) {
    QStringList shown;
    // Keeps IntendedTabOrder's sequence and drops whatever the window cannot give focus to now.
    for (const QString& name : IntendedTabOrder()) {
        QWidget* w = Widget<QWidget>(tab, name);
        // The number selection's group may take no focus itself, so it counts when any of its
        // descendants can take Tab.
        const bool block = name == QLatin1String(Tab::NumbersGroup);
        bool takes = TakesTab(w);
        if (block) {
            takes = false;
            for (QWidget* c : w->findChildren<QWidget*>()) takes = takes || TakesTab(c);
        }
        if (takes) shown << name;
    }
    return shown;
}

// The controls of the tab that real Tab presses reach from its first one, until the focus leaves
// them (for the selections list's strip, or out of the tab) or comes back. A stop inside the number
// selection counts for its block; a control not shown, or out of the tab's sight, is marked.
QStringList TabPresses(QWidget* tab) {
    // The walk always starts at the kind box, the first intended stop.
    QWidget* first = Widget<QWidget>(tab, Tab::StudyKindBox);
    first->setFocus(Qt::TabFocusReason);
    QWidget* numbers = Widget<QWidget>(tab, Tab::NumbersGroup);
    const QStringList intended = IntendedTabOrder();
    QStringList reached;
    QWidget* focus = QApplication::focusWidget();
    // 200 presses bound a cycle that never comes back to the first control; leaving the tab ends
    // the walk too.
    for (int press = 0; press < 200 && focus && tab->isAncestorOf(focus); ++press) {
        // Any stop inside the number selection gets the group's name, so the many stops inside it
        // stand for one block.
        QString name = numbers->isAncestorOf(focus) ? QString::fromLatin1(Tab::NumbersGroup) : focus->objectName();
        // A focus on something not in the intended order, such as the selections list's strip,
        // ends the walk.
        if (!intended.contains(name)) break;
        const QRect place(focus->mapTo(tab, QPoint(0, 0)), focus->size());
        // A control that is hidden or lies beyond the tab's rectangle keeps a " (caché)" mark, so
        // the comparison with ShownTabOrder fails on it.
        if (!focus->isVisible() || !tab->rect().contains(place)) name += QStringLiteral(" (caché)");
        // Only repeats of the number block collapse into one entry; a repeated stop on any other
        // control stays in the list, so a double stop shows up.
        if (reached.isEmpty() || reached.last() != name || name != QLatin1String(Tab::NumbersGroup)) reached << name;
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        // Coming back to the kind box closes the round.
        if (focus == first) break;
    }
    return reached;
}

// The controls the tab shows and uses that lie under the options drawer's shown part.
QStringList UnderTheDrawer(QWidget* tab) {
    // The drawer is looked up as a QFrame by its object name.
    auto* drawer = Widget<QFrame>(tab, Tab::OptionsPanel);
    QStringList under;
    // A hidden drawer covers nothing, so the list is empty.
    if (!drawer->isVisible()) return under;
    // Only the part of the drawer inside the tab can hide anything.
    const QRect shown = drawer->geometry() & tab->rect();
    for (QWidget* w : tab->findChildren<QWidget*>()) {
        // The drawer's own controls, hidden widgets and top-level windows such as the details
        // dialog are skipped.
        if (w == drawer || drawer->isAncestorOf(w) || !w->isVisible() || w->isWindow()) continue;
        // Counted: controls Tab can reach, any label, and the stats grid by name.
        const bool used = TakesTab(w) || qobject_cast<QLabel*>(w) || w->objectName() == QLatin1String(Stats::Grid);
        if (!used) continue;
        const QRect r(w->mapTo(tab, QPoint(0, 0)), w->size());
        if (r.intersects(shown))
            under << w->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
    }
    return under;
}

// A control as painted.
QImage Picture(QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The pixels the focus changes from the unfocused picture: the frame of the number's cell, in
// sight; empty when so, else what is framed.
QString FocusFrameFault(NumberCheckList* list, const QImage& unfocused, int number) {
    // Compared with the picture taken before the list had the focus; both must have the same size,
    // as they come from the same widget.
    const QImage shot = Picture(list);
    QRect changed;
    double contrast = 1.0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == unfocused.pixel(x, y)) continue;
            // The union grows into the bounding box of every changed pixel.
            changed |= QRect(x, y, 1, 1);
            // Keeps the strongest contrast between a changed pixel and the same pixel before the
            // focus.
            contrast = std::max(contrast, ContrastRatio(PaintedColours::Bgr(shot.pixel(x, y)),
                                                        PaintedColours::Bgr(unfocused.pixel(x, y))));
        }
    const QRect cell = list->CellRect(number);
    // Passes when the changes lie inside the cell, reach within one pixel of each side of the
    // cell, and stand out at least ReadableContrast from what was under them.
    if (cell.contains(changed) && changed.adjusted(-1, -1, 1, 1).contains(cell) && contrast >= ReadableContrast)
        return {};
    // Otherwise a French line with the changed box, the cell's box and the contrast to two
    // decimals, shown by QVERIFY2.
    return QStringLiteral("%1 : cadre en %2,%3 %4x%5 (case en %6,%7 %8x%9), contraste %10")
        .arg(number)
        .arg(changed.x())
        .arg(changed.y())
        .arg(changed.width())
        .arg(changed.height())
        .arg(cell.x())
        .arg(cell.y())
        .arg(cell.width())
        .arg(cell.height())
        .arg(contrast, 0, 'f', 2);
}

// A key as the keyboard sends it: pressed (first or repeated while held) or released.
struct KeyStroke {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QEvent::Type Type;
    // Becomes the QKeyEvent's autorepeat flag, which QTest::keyClick always leaves false.
    bool Repeat;
};
using KeyStrokes = QList<KeyStroke>;

// Each arrow of the keypad, pressed then released.
KeyStrokes KeypadArrows(std::initializer_list<Qt::Key> keys) {
    // Keypad arrows carry Qt::KeypadModifier on both the press and the release.
    KeyStrokes strokes;
    for (Qt::Key k : keys)
        strokes << KeyStroke{k, Qt::KeypadModifier, QEvent::KeyPress, false}
                << KeyStroke{k, Qt::KeypadModifier, QEvent::KeyRelease, false};
    return strokes;
}

// Space held down: its press, the repeats of the held key, its release.
KeyStrokes SpaceHeld(int repeats) {
    // The first press and the last release are not repeats; SpaceHeld(4) gives 1 + 8 + 1 = 10
    // events.
    KeyStrokes strokes{{Qt::Key_Space, Qt::NoModifier, QEvent::KeyPress, false}};
    for (int r = 0; r < repeats; ++r) {
        // X sends each repeat as a release and a press, both marked as repeats.
        strokes << KeyStroke{Qt::Key_Space, Qt::NoModifier, QEvent::KeyRelease, true}
                << KeyStroke{Qt::Key_Space, Qt::NoModifier, QEvent::KeyPress, true};
    }
    strokes << KeyStroke{Qt::Key_Space, Qt::NoModifier, QEvent::KeyRelease, false};
    return strokes;
}

void Send(QWidget* to, const KeyStroke& k) {
    // Only Space carries text, a single space; the arrows and Enter carry none.
    const QString text = k.Key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    // The event is built by hand so that the type, the modifiers and the repeat flag are exactly
    // those of the stroke.
    QKeyEvent e(k.Type, k.Key, k.Modifiers, text, k.Repeat);
    // Delivered straight and synchronously to that widget, which QTest's press and release helpers
    // cannot do with the repeat flag set.
    QApplication::sendEvent(to, &e);
}

// The 70-number check list of the Combinaisons tab being edited ("&Cocher" pressed), its picture
// then, and the focus brought to it by Tab.
NumberCheckList* CheckListReachedByTab(CombWindow& w, QImage& unfocused) {
    // The bounds kind, then a click that flips the options box.
    w.ChooseKind(StudyKind::SelonLesBornes);
    QTest::mouseClick(w.Child<QCheckBox>(Tab::ShowOptionsBox), Qt::LeftButton);
    auto* list = w.Child<NumberCheckList>(NumberSelectionPanelNames::CheckList);
    // "&Cocher" switches the list to editing; before it the list is disabled, as
    // theNumberCheckListAnswersTheKeys checks.
    QTest::mouseClick(w.Child<QPushButton>(NumberSelectionPanelNames::ButtonSelect), Qt::LeftButton);  // "&Cocher"
    // nullptr tells the caller the list could not be reached.
    if (!list->isVisible() || !list->isEnabled()) return nullptr;
    // Taken before the focus comes, so FocusFrameFault can isolate the focus frame.
    unfocused = Picture(list);
    const QStringList order = ShownTabOrder(w.tab);
    const qsizetype at = order.indexOf(QLatin1String(Tab::NumbersGroup));
    // Below 1 covers both a missing block (-1) and a block with no stop before it.
    if (at < 1) return nullptr;
    // Tab is pressed from the stop just before the block, so the list is reached as a user's Tab
    // reaches it.
    w.Child<QWidget>(qPrintable(order[at - 1]))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // nullptr unless that single Tab landed on the list itself.
    return list->hasFocus() ? list : nullptr;
}
}  // namespace

// Needed so KeyStrokes can be a QTest data column and be fetched by QFETCH.
Q_DECLARE_METATYPE(KeyStrokes)

class TestCombinaisonsTab : public QObject {
    Q_OBJECT
private slots:
    // The keys follow what the user looks at: the selections list when it is out as the tab shows,
    // the main list with its current combination again when the list slides back, the index spin
    // on the Sélections tab. The main list's active line draws its focus rectangle.
    void theKeysFollowTheSelectionsPanelAndTheActiveLineShowsItsFocus() {
        // Goes through the start-up show path, as the application does.
        CombWindow w(nullptr, true);
        QVERIFY(w.ready);
        // Focus only settles in an active window, so every hasFocus check below waits for
        // activation.
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        // Three records with counts 0, 1 and 2.
        FillMain(w, ModeStockage::PremierRang, 2, 3, [](int i) { return i; });
        w.ChooseKind(StudyKind::SelonLesBornes);
        CombListBox* main = w.ListBox();
        // The second line is the one clicked.
        const QRect line = main->visualRect(main->Model()->index(1, 0));
        QTest::mouseClick(main->viewport(), Qt::LeftButton, {}, line.center());
        QTRY_VERIFY(main->hasFocus());
        const QString caption = w.Label(CurrentCombPanelNames::Caption);
        // A 2-number record gives a caption starting "Comb à 2 N: ".
        QVERIFY(caption.startsWith(U("Comb à 2 N: ")));
        // The black frame's outer row carries the dots of the focus rectangle.
        const QImage image = main->viewport()->grab().toImage();
        int light = 0, dark = 0;
        // Runs along the top row of the clicked line, 4 pixels in from each end. A dotted frame
        // gives both light pixels (grey above 160) and dark ones (below 96); a plain line gives
        // only one kind.
        for (int x = line.left() + 4; x < line.right() - 4; ++x) {
            const int grey = qGray(image.pixel(x, line.top()));
            light += grey > 160;
            dark += grey < 96;
        }
        QVERIFY(light > 0 && dark > 0);

        auto* selections = w.f.w.findChild<SelectionsListPanel*>();
        auto* slide = selections->findChild<QPropertyAnimation*>();
        // Adding a combination slides the panel out; the slide is waited for before IsOut is read.
        selections->AddCombination({5, 9, 12});
        QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
        QVERIFY(selections->IsOut());
        // The panel's current combination replaces the caption while it is out.
        QCOMPARE(w.Label(CurrentCombPanelNames::Caption), U("Comb à 3 N:  5 9 12"));
        // Leaving for the first page and coming back shows the tab again, with the panel still
        // out.
        w.f.w.Pages()->setCurrentIndex(0);
        w.f.w.Pages()->setCurrentWidget(w.tab);
        QTRY_VERIFY(Widget<QListWidget>(selections, SelectionsListPanelNames::List)->hasFocus());
        // A click on the panel's handle slides it back in.
        QTest::mouseClick(Widget<QLabel>(selections, SelectionsListPanelNames::InHandle), Qt::LeftButton);
        QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
        QVERIFY(!selections->IsOut());
        QTRY_VERIFY(main->hasFocus());
        // Back in, the caption returns to the clicked line of the main list.
        QCOMPARE(w.Label(CurrentCombPanelNames::Caption), caption);

        auto* sel = w.f.w.findChild<SelectionsTab*>();
        w.f.w.Pages()->setCurrentWidget(sel);
        // The Sélections tab puts its index spin box forward.
        QTRY_VERIFY(Widget<QWidget>(sel, SelectionsTabNames::ListIndexSpin)->hasFocus());
    }

    void busySortIsRefusedAndNothingMoves() {
        CombWindow w;
        QVERIFY(w.ready);
        // Five records whose counts go down from 10 to 6.
        FillMain(w, ModeStockage::PremierRang, 2, 5, [](int i) { return 10 - i; });
        w.ChooseKind(StudyKind::SelonLesBornes);
        // Switching the sort on brings the sort button and its criteria.
        w.Child<QCheckBox>(CombinaisonsTabNames::SortOnBox)->click();
        QPushButton* tri = w.Child<QPushButton>(CombinaisonsTabNames::SortButton);
        QVERIFY(!tri->isHidden());
        QVERIFY(w.Child<QGroupBox>(CombinaisonsTabNames::SortCriterionBox)->isEnabled());
        const QString firstLine = w.ListBox()->Model()->Line(0);
        // The list box shows records in the list's own order, formatted as FormatCombLine formats
        // them.
        QCOMPARE(firstLine, FormatCombLine(w.Main(), 0));

        // A non-zero count makes the engine report a calculation in progress.
        w.engine->calculsEnCours = 1;
        const int before = w.Messages();
        QTest::mouseClick(tri, Qt::LeftButton);
        // The busy press shows exactly one message, with BusyInstruction, and sorts nothing:
        // TypeTriActif stays at -1.
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombListsTexts::BusyInstruction));
        QCOMPARE(w.Lists().Tri.TypeTriActif, -1);
        QCOMPARE(w.ListBox()->Model()->Line(0), firstLine);
        // The button stays usable for a later press.
        QVERIFY(tri->isEnabled());

        // Idle again: the list is sorted by NbFois, ascending.
        w.engine->calculsEnCours = 0;
        QTest::mouseClick(tri, Qt::LeftButton);
        // The idle press adds no message and sets sort type 0.
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.Lists().Tri.TypeTriActif, 0);
        // Counts are shown in two digits: the lowest, 6, comes first and 10 last.
        QVERIFY(w.ListBox()->Model()->Line(0).endsWith("(06)"));
        QVERIFY(w.ListBox()->Model()->Line(4).endsWith("(10)"));
        QVERIFY(tri->isEnabled());
    }

    void listBoxShowsAtMostTheCapacity() {
        CombWindow w;
        QVERIFY(w.ready);
        // 40000 records of 3 numbers, more than the list box can show.
        FillMain(w, ModeStockage::PremierRang, 3, 40000, [](int i) { return i % 50; });
        w.ChooseKind(StudyKind::SelonLesBornes);
        // CapaciteListe, which the next line pins at 32736 rows, caps the list box, while the
        // memory label reports all 40000.
        QCOMPARE(w.ListBox()->Count(), CapaciteListe);
        QCOMPARE(w.ListBox()->model()->rowCount(), 32736);
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInListLabel), QString("32736"));
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), U("40000 à 3 numéros"));
        QCOMPARE(w.ListBox()->Model()->Line(32735), FormatCombLine(w.Main(), 32735));
        // The same through the sorted display that a search ends with.
        w.tab->ShowSortedCombinationList(3);
        QCOMPARE(w.ListBox()->Count(), 32736);
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), U("40000 à 3 numéros"));
        QCOMPARE(w.Main().Count(), qsizetype(40000));
    }

    void studyKindsSetTheWidgets() {
        // 100 draws: the bounds of sizes 2 to 4 hold, the others not.
        CombWindow w([](FakeCombEngine& e) { e.cacheFile = HoldingFor(100, {2, 3, 4}); });
        QVERIFY(w.ready);
        // The cache file was read once, during start-up.
        QCOMPARE(w.engine->cacheReads, 1);
        FillMain(w, ModeStockage::PremierRang, 2, 3, [](int i) { return i; });
        // One kind change and what it must leave. `from` is chosen first so that choosing `kind`
        // is a real change. page is the notebook's index, panel the drawer, checkOptions the
        // options box, searchEnabled and the others one flag per size 2 to 10. drags also implies
        // a list not drawn by its owner, lines counts list box rows, and validations counts the
        // number selection's validations during the change.
        struct Case {
            StudyKind from, kind;
            int page;
            bool panel, checkOptions;
            const char* caption;
            bool seriesEnabled;
            std::array<bool, 9> searchEnabled, editsReadOnly, upDownsEnabled;
            bool drags;
            int lines;
            int validations;
        };
        const std::array<bool, 9> all{true, true, true, true, true, true, true, true, true};
        const std::array<bool, 9> none{};
        const std::array<bool, 9> firstThree{true, true, true, false, false, false, false, false, false};
        const std::array<bool, 9> allButFirstThree{false, false, false, true, true, true, true, true, true};
        // Bounds: page 1, drawer and options shown, series off, search for sizes 2 to 4 only with
        // their edits writable. Lists: page 2, dragging, every edit read-only, no search. Plus or
        // minus: page 0, no rows, series on, every edit read-only.
        const Case cases[] = {
            {StudyKind::PlusOuMoinsSorties, StudyKind::SelonLesBornes, 1, true, true, "&Options de Calcul", false,
             firstThree, allButFirstThree, firstThree, false, 3, 1},
            {StudyKind::SelonLesBornes, StudyKind::ManipulationDeListes, 2, false, true, "&Voir Listes Tampons", false,
             none, all, none, true, 3, 0},
            {StudyKind::ManipulationDeListes, StudyKind::PlusOuMoinsSorties, 0, false, false, nullptr, true, all, all,
             none, false, 0, 0},
        };
        for (const Case& c : cases) {
            w.ChooseKind(c.from);
            const int validations = w.selection.validations;
            w.ChooseKind(c.kind);
            const QString kind = QString::number(int(c.kind));
            QVERIFY2(w.Child<QStackedWidget>(CombinaisonsTabNames::StatsNotebook)->currentIndex() == c.page, qPrintable(kind));
            QCOMPARE(!w.Child<QFrame>(CombinaisonsTabNames::OptionsPanel)->isHidden(), c.panel);
            QCOMPARE(!w.Child<QCheckBox>(CombinaisonsTabNames::ShowOptionsBox)->isHidden(), c.checkOptions);
            if (c.caption) {
                QCOMPARE(w.Child<QCheckBox>(CombinaisonsTabNames::ShowOptionsBox)->text(), U(c.caption));
                QVERIFY(w.Child<QCheckBox>(CombinaisonsTabNames::ShowOptionsBox)->isChecked());
            }
            QCOMPARE(w.Child<QCheckBox>(CombinaisonsTabNames::SeriesBox)->isEnabled(), c.seriesEnabled);
            QCOMPARE(w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->isEnabled(), c.seriesEnabled);
            // Size k uses index k - 2 of the name arrays and of the flags.
            for (int k = 2; k <= 10; ++k) {
                const std::size_t i = std::size_t(k - 2);
                QVERIFY2(Widget<QPushButton>(w.tab, CombinaisonsTabNames::CombSearchButtons[k - 2])->isEnabled() ==
                             c.searchEnabled[i],
                         qPrintable(kind + " COMB " + QString::number(k)));
            }
            // Samples sizes 2, 5 and 10 rather than all nine.
            QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->isReadOnly(), c.editsReadOnly[0]);
            QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[0])->isReadOnly(), c.editsReadOnly[0]);
            QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[3])->isReadOnly(), c.editsReadOnly[3]);
            QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[8])->isReadOnly(), c.editsReadOnly[8]);
            QCOMPARE(w.Child<QWidget>(CombinaisonsTabNames::LowerBoundUpDowns[0])->isEnabled(), c.upDownsEnabled[0]);
            QCOMPARE(w.Child<QWidget>(CombinaisonsTabNames::UpperBoundUpDowns[8])->isEnabled(), c.upDownsEnabled[8]);
            QCOMPARE(w.ListBox()->dragEnabled(), c.drags);
            // Dragging and owner drawing always go in opposite directions.
            QCOMPARE(w.ListBox()->Delegate()->OwnerDrawn(), !c.drags);
            QCOMPARE(w.ListBox()->Count(), c.lines);
            // The bounds kind validates the number selection once on entry; the other two kinds do
            // not.
            QCOMPARE(w.selection.validations - validations, c.validations);
            // The main list stays in memory whatever the kind.
            QCOMPARE(w.Main().Count(), qsizetype(3));
            QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), U("3 à 2 numéros"));
        }
        // Kind 0 shows the cached bounds: sizes 2..4 computed, the others pending.
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), QString("3"));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[0])->text(), QString("17"));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[3])->text(), U(CombListsTexts::TexteBorneEnAttente));

        // The kind in force chosen again does nothing; a busy change is refused and goes back.
        const int validations = w.selection.validations;
        w.ChooseKind(StudyKind::SelonLesBornes);
        // The loop ended on plus or minus, so the first choice is a real change that validates
        // once; the second one adds nothing.
        w.ChooseKind(StudyKind::SelonLesBornes);
        QCOMPARE(w.selection.validations, validations + 1);
        w.engine->calculsEnCours = 1;
        const int before = w.Messages();
        // Refused while busy: one message, and the combo and the notebook stay on the bounds kind
        // (index 1).
        w.ChooseKind(StudyKind::ManipulationDeListes);
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->currentIndex(), 1);
        QCOMPARE(w.Child<QStackedWidget>(CombinaisonsTabNames::StatsNotebook)->currentIndex(), 1);
        // The storage mode goes back to the one in force as well.
        w.Child<QRadioButton>(CombinaisonsTabNames::StorageModeItems[2])->click();
        QCOMPARE(w.Messages(), before + 2);
        // The first radio, the mode in force, is checked again.
        QVERIFY(w.Child<QRadioButton>(CombinaisonsTabNames::StorageModeItems[0])->isChecked());
        QCOMPARE(w.Lists().Options.StorageMode, ModeStockage::PremierRang);
        w.engine->calculsEnCours = 0;
        // Idle, the same click takes effect.
        w.Child<QRadioButton>(CombinaisonsTabNames::StorageModeItems[2])->click();
        QCOMPARE(w.Lists().Options.StorageMode, ModeStockage::TousLesRangs);
    }

    void firstShowChoosesTheBoundsKindWhenEverySizeHolds() {
        // All nine sizes 2 to 10 hold over 100 draws, so start-up picks the bounds kind and
        // records it as the previous kind.
        CombWindow holds([](FakeCombEngine& e) { e.cacheFile = HoldingFor(100, {2, 3, 4, 5, 6, 7, 8, 9, 10}); }, true);
        QVERIFY(holds.ready);
        QCOMPARE(holds.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->currentIndex(), 1);
        QCOMPARE(holds.Lists().ComboBox1Precedent, StudyKind::SelonLesBornes);
        QCOMPARE(holds.Child<QStackedWidget>(CombinaisonsTabNames::StatsNotebook)->currentIndex(), 1);

        // Only size 10 is missing, and start-up stays on plus or minus.
        CombWindow oneMissing([](FakeCombEngine& e) { e.cacheFile = HoldingFor(100, {2, 3, 4, 5, 6, 7, 8, 9}); }, true);
        QVERIFY(oneMissing.ready);
        QCOMPARE(oneMissing.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->currentIndex(), 0);
        QCOMPARE(oneMissing.Lists().ComboBox1Precedent, StudyKind::PlusOuMoinsSorties);
    }

    void seriesRoundTripOnScreen() {
        CombWindow w;
        QVERIFY(w.ready);
        // An interval shorter than the table, bounds of their own, a selection and a list.
        w.f.session.Draws().TirageInf = 51;
        const BorneCacheState toutes = HoldingFor(50, {2, 3});
        // These are the bounds in force before the series starts, the ones its end must give back.
        w.engine->bornes = toutes;
        std::array<qint16, 70> states{};
        // Entries 4, 11 and 43 take states 1, 1 and 2.
        states[4] = 1;
        states[11] = 1;
        states[43] = 2;
        w.selection.states = states;
        FillMain(w, ModeStockage::PremierRang, 2, 4, [](int i) { return i; });
        // The list box is filled by hand, since no search ran.
        w.tab->FillListBox();
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), U("4 à 2 numéros"));

        QCheckBox* series = w.Child<QCheckBox>(CombinaisonsTabNames::SeriesBox);
        QTest::mouseClick(series, Qt::LeftButton);
        QVERIFY(series->isChecked());
        // Checking the series empties the main list and both count labels.
        QCOMPARE(w.Main().Count(), qsizetype(0));
        QCOMPARE(w.ListBox()->Count(), 0);
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInMemoryLabel), QString());
        QCOMPARE(w.Label(CombinaisonsTabNames::CountInListLabel), QString());
        // It clears the number selection and validates it once.
        QCOMPARE(w.selection.states, (std::array<qint16, 70>{}));
        QCOMPARE(w.selection.validations, 1);
        // The engine's bounds become all pending, and so does size 2's edit.
        QCOMPARE(w.engine->bornes, BorneCacheState::NoneWith({0, 0}));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), U(CombListsTexts::TexteBorneEnAttente));
        QCOMPARE(series->toolTip(), U(CombListsTexts::SeriesHintChecked));

        // A series search gives size 2 its bounds; the end gives back those of all combinations.
        BorneCacheState seriesBornes = w.engine->bornes;
        // Stands for a series search's result: size 2 gets bounds 0 and 5 over the 50 draws.
        seriesBornes.Set(2, 50, {0, 5});
        w.engine->bornes = seriesBornes;
        QTest::mouseClick(series, Qt::LeftButton);
        QVERIFY(!series->isChecked());
        // Unchecking gives back the all-combination bounds and the selection as it was, with a
        // second validation.
        QCOMPARE(w.engine->bornes, toutes);
        QCOMPARE(w.selection.states, states);
        QCOMPARE(w.selection.validations, 2);
        // Size 2 shows "3" again, the cached lower bound.
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), QString("3"));
        QCOMPARE(series->toolTip(), U(CombListsTexts::SeriesHintUnchecked));

        // Series again on the same interval: their bounds come back.
        QTest::mouseClick(series, Qt::LeftButton);
        QCOMPARE(w.engine->bornes, seriesBornes);
        // The bounds the series search left are remembered for the same interval.
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), QString("0"));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[0])->text(), QString("5"));

        // Busy: the press tells why, the box keeps its state, nothing changes.
        w.engine->calculsEnCours = 1;
        const int before = w.Messages();
        QTest::mouseClick(series, Qt::LeftButton);
        QVERIFY(series->isChecked());
        QCOMPARE(w.Messages(), before + 1);
        QCOMPARE(w.engine->bornes, seriesBornes);
        // Still three: the refused press does not validate.
        QCOMPARE(w.selection.validations, 3);
    }

    void seriesEndOnTheWholeTableRereadsTheCache() {
        CombWindow w;
        QVERIFY(w.ready);
        QCheckBox* series = w.Child<QCheckBox>(CombinaisonsTabNames::SeriesBox);
        // The interval is left as start-up set it.
        const int reads = w.engine->cacheReads;
        // The first click only starts the series; the failure is set after it.
        QTest::mouseClick(series, Qt::LeftButton);
        w.engine->cacheFailure = U("Fichier des bornes illisible");
        const int before = w.Messages();
        QTest::mouseClick(series, Qt::LeftButton);
        // Ending the series reads the cache again.
        QCOMPARE(w.engine->cacheReads, reads + 1);
        QCOMPARE(w.Messages(), before + 1);
        // The read's failure text becomes the message's instruction as it stands.
        QCOMPARE(w.f.dialogs.calls.back().instruction, U("Fichier des bornes illisible"));
    }

    void detailsIdleAndBusy() {
        CombWindow w;
        QVERIFY(w.ready);
        QPushButton* details = w.Child<QPushButton>(CombinaisonsTabNames::DetailsButton);
        QCOMPARE(details->text(), U("&Détails"));
        QTest::mouseClick(details, Qt::LeftButton);
        // With an empty list and no search, the button gives a message, not a dialog.
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombListsTexts::DetailsInstruction));
        QCOMPARE(w.f.dialogs.calls.back().content, U("La Liste en mémoire est vide..."));

        FillMain(w, ModeStockage::PremierRang, 2, 5, [](int i) { return i; });
        // The sorted display makes the details know the list's storage mode and sort.
        w.tab->ShowSortedCombinationList(2);
        QTest::mouseClick(details, Qt::LeftButton);
        // Three lines, "Nombre de combinaisons", "Mémoire" and "Type de Tri", right-aligned on
        // their colons with leading spaces.
        QCOMPARE(w.f.dialogs.calls.back().content, U("Nombre de combinaisons :  5 à 2 numéros\n"
                                                      "                             Mémoire :  Premier rang stocké\n"
                                                      "                        Type de Tri :  Sans"));

        // Busy: the dialog follows the count of the list and its button stops the search.
        w.engine->calculsEnCours = 1;
        // Both flags are set, so the tab sees a search that is running.
        w.engine->running = true;
        const int messages = w.Messages();
        QTest::mouseClick(details, Qt::LeftButton);
        // No message this time: a dialog opens under the tab instead.
        QCOMPARE(w.Messages(), messages);
        auto* dialog = w.tab->findChild<CombDetailsDialog*>(CombDetailsDialogNames::Dialog);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The busy dialog shows the count alone.
        QCOMPARE(dialog->Content()->text(), U("Nombre de combinaisons :  5"));
        const CombLayout& layout = w.Main().Layout();
        for (int n : {30, 40, 50}) {
            const int numbers[2] = {n, n + 1};
            // Three more records while it is open.
            w.Main().Append(NewCombRecord(layout, numbers, CombRank{}), true);
        }
        // Polled, because the dialog updates itself as the count changes: 5 + 3 = 8.
        QTRY_COMPARE(dialog->Content()->text(), U("Nombre de combinaisons :  8"));
        QCOMPARE(dialog->StopButton()->text(), U(" Stopper le calcul en cours   "));
        QTest::mouseClick(dialog->StopButton(), Qt::LeftButton);
        // The stop button asks the engine once and the dialog goes away.
        QCOMPARE(w.engine->stopRequests, 1);
        QTRY_VERIFY(!w.tab->findChild<CombDetailsDialog*>(CombDetailsDialogNames::Dialog));

        // Closed any other way, nothing is stopped.
        QTest::mouseClick(details, Qt::LeftButton);
        dialog = w.tab->findChild<CombDetailsDialog*>(CombDetailsDialogNames::Dialog);
        QVERIFY(dialog);
        // Rejected: closed without asking the engine to stop.
        dialog->reject();
        QCOMPARE(w.engine->stopRequests, 1);
    }

    void sortOptionsAndStartRank() {
        CombWindow w;
        QVERIFY(w.ready);
        // Three records of 10 numbers, keeping all ranks.
        FillMain(w, ModeStockage::TousLesRangs, 10, 3, [](int i) { return i; });
        w.ChooseKind(StudyKind::SelonLesBornes);
        // The simple sort is in force before any choice.
        QCOMPARE(w.Label(CombinaisonsTabNames::SortInForceLabel), U(CombListsTexts::SortSimpleOneLine));
        w.Child<QCheckBox>(CombinaisonsTabNames::SortOnBox)->click();
        QVERIFY(!w.Child<QCheckBox>(CombinaisonsTabNames::DepthSortBox)->isHidden());
        QVERIFY(!w.Child<QPushButton>(CombinaisonsTabNames::RangsButton)->isHidden());  // the lower ranks are not filled
        QLineEdit* rang = w.Child<QLineEdit>(CombinaisonsTabNames::RankEdit);
        // The start rank begins at the list's size, 10.
        QCOMPARE(rang->text(), QString("10"));

        // "&Gains" and "&Profondeur" exclude each other; the rank follows "&Profondeur".
        QCheckBox* gains = w.Child<QCheckBox>(CombinaisonsTabNames::GainsSortBox);
        QCheckBox* depth = w.Child<QCheckBox>(CombinaisonsTabNames::DepthSortBox);
        // Enabled by hand, so both boxes take the clicks whatever state the tab left them in.
        gains->setEnabled(true);
        depth->setEnabled(true);
        gains->click();
        QVERIFY(!depth->isChecked());
        // Gains turn the rank group off.
        QVERIFY(!w.Child<QGroupBox>(CombinaisonsTabNames::RankGroup)->isEnabled());
        QCOMPARE(w.Label(CombinaisonsTabNames::SortInForceLabel), U(CombListsTexts::SortGains));
        depth->click();
        QVERIFY(!gains->isChecked());
        // Depth turns the rank edit back on.
        QVERIFY(rang->isEnabled());
        QCOMPARE(w.Label(CombinaisonsTabNames::SortInForceLabel), U(CombListsTexts::SortDepthAllRanks));

        // Typing past the range leaves its maximum; a letter does not get in.
        rang->setFocus();
        rang->selectAll();
        // "1" then "5": 15 goes past 10, and the edit keeps 10.
        QTest::keyClicks(rang, "15");
        QCOMPARE(rang->text(), QString("10"));
        // The sort's start rank follows the edit.
        QCOMPARE(w.Lists().Tri.RangDebutTri, 10);
        rang->selectAll();
        QTest::keyClicks(rang, "6");
        QCOMPARE(w.Lists().Tri.RangDebutTri, 6);
        QTest::keyClicks(rang, "x");
        QCOMPARE(rang->text(), QString("6"));
    }

    // A click on the drawer's strip slides it out and back, and so do Space and Enter while the
    // strip has the focus: a key held down slides it once.
    void optionsPanelSlidesOutAndBack_data() {
        // 0 stands for a mouse click on the strip.
        QTest::addColumn<int>("key");  // 0 for a click
        QTest::newRow("clic") << 0;
        QTest::newRow("Espace") << int(Qt::Key_Space);
        QTest::newRow("Entrée") << int(Qt::Key_Return);
        QTest::newRow("Entrée du pavé numérique") << int(Qt::Key_Enter);
    }
    void optionsPanelSlidesOutAndBack() {
        QFETCH(int, key);
        CombWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        w.ChooseKind(StudyKind::SelonLesBornes);
        QFrame* panel = w.Child<QFrame>(CombinaisonsTabNames::OptionsPanel);
        auto* strip = w.Child<QLabel>(CombinaisonsTabNames::OptionsPanelTitle);
        QVERIFY(panel->isVisible());
        // Enter from the keypad carries the keypad modifier, as a keyboard sends it.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        if (key != 0) {
            w.Child<QWidget>(Tab::StudyKindBox)->setFocus(Qt::TabFocusReason);
            // Tab from the kind box until the strip has the focus, at most 200 presses.
            for (int press = 0; press < 200 && QApplication::focusWidget() != strip; ++press)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(strip->hasFocus());
        }
        const auto press = [&] {
            if (key == 0) QTest::mouseClick(strip, Qt::LeftButton);
            else Send(strip, {Qt::Key(key), modifiers, QEvent::KeyPress, false});
        };
        const int closed = panel->y();
        press();
        // Half way out already shows the slide has started.
        QTRY_VERIFY(panel->y() < closed - panel->height() / 2);
        QVERIFY(!w.Child<QLabel>(CombinaisonsTabNames::SlideInArrow)->isHidden());
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::SlideOutArrow)->isHidden());
        // Out, only a 24/155 share of the panel's height stays below its closed place. With a
        // height of 155 it rises by 155 - 24 = 131 pixels; with 310 by 310 - 48 = 262.
        const int out = closed - (panel->height() - int(std::lround(panel->height() * 24.0 / 155.0)));
        QTRY_COMPARE(panel->y(), out);
        // A click while the panel still slides is ignored: the slide must have ended first.
        auto* slide = panel->parentWidget()->findChild<QPropertyAnimation*>();
        QVERIFY(slide);
        QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
        if (key != 0) {
            // Still held: the key's repeats leave it out.
            for (int repeat = 0; repeat < 3; ++repeat) {
                // Each repeat arrives as a release and a press, both flagged as repeats.
                Send(strip, {Qt::Key(key), modifiers, QEvent::KeyRelease, true});
                Send(strip, {Qt::Key(key), modifiers, QEvent::KeyPress, true});
            }
            Send(strip, {Qt::Key(key), modifiers, QEvent::KeyRelease, false});
            QCOMPARE(slide->state(), QAbstractAnimation::Stopped);
            // Still out and still: the held key slid the panel once.
            QCOMPARE(panel->y(), out);
            QVERIFY(strip->hasFocus());
        }
        press();
        // A second press brings it back to its closed place.
        QTRY_COMPARE(panel->y(), closed);
        QVERIFY(!w.Child<QLabel>(CombinaisonsTabNames::SlideOutArrow)->isHidden());
    }

    // Tab goes down each column, then through the notebook's page, tools before the grid, then the
    // drawer when it is out: one stop for the grid, none for a control not shown, in every kind and
    // on every page. The arrows move inside the grid; Tab and Ctrl+Tab leave it.
    void tabFollowsTheColumnsThenTheNotebook_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("options");
        QTest::addColumn<bool>("drawerOut");
        QTest::addColumn<int>("drawerKey");  // the key that slides it out from its strip, 0 for a click
        // Rows: the kind's index, whether the Options page is shown, whether the drawer is slid
        // out first, and how.
        QTest::newRow("plus ou moins sorties, Stats") << 0 << false << false << 0;
        QTest::newRow("selon les bornes, Options") << 1 << true << false << 0;
        QTest::newRow("selon les bornes, Options, tiroir sorti") << 1 << true << true << 0;
        QTest::newRow("selon les bornes, Options, tiroir sorti par Espace") << 1 << true << true << int(Qt::Key_Space);
        QTest::newRow("selon les bornes, Stats, tiroir sorti par Entrée") << 1 << false << true << int(Qt::Key_Return);
        QTest::newRow("selon les bornes, Stats") << 1 << false << false << 0;
        QTest::newRow("manipulation, listes tampons") << 2 << true << false << 0;
        QTest::newRow("manipulation, Stats") << 2 << false << false << 0;
    }
    void tabFollowsTheColumnsThenTheNotebook() {
        QFETCH(int, kind);
        QFETCH(bool, options);
        QFETCH(bool, drawerOut);
        QFETCH(int, drawerKey);
        CombWindow w([](FakeCombEngine& e) { e.cacheFile = HoldingFor(100, {2, 3, 4}); });
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        FillMain(w, ModeStockage::PremierRang, 2, 3, [](int i) { return i; });
        // The kind comes from the data row's int.
        w.ChooseKind(StudyKind(kind));
        auto* showOptions = w.Child<QCheckBox>(Tab::ShowOptionsBox);
        // Clicked only when the box is shown (it is hidden for plus or minus) and its state
        // differs from the row.
        if (showOptions->isVisible() && showOptions->isChecked() != options) showOptions->click();
        // Fills the Stats grid, so it has cells to move between.
        if (!options) w.tab->CombCourante()->ShowCombinationStats({3, 8, 15});
        auto* drawer = w.Child<QFrame>(Tab::OptionsPanel);
        if (drawerOut) {
            const int closed = drawer->y();
            auto* strip = w.Child<QLabel>(Tab::OptionsPanelTitle);
            if (drawerKey == 0) {
                QTest::mouseClick(strip, Qt::LeftButton);
            } else {
                // Tab reaches the strip, which shows it has the focus; its key slides the drawer.
                const QImage unfocused = Picture(strip);
                w.Child<QWidget>(Tab::StudyKindBox)->setFocus(Qt::TabFocusReason);
                for (int press = 0; press < 200 && QApplication::focusWidget() != strip; ++press)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QVERIFY(strip->hasFocus());
                // A different picture proves the strip paints its focus.
                QVERIFY(Picture(strip) != unfocused);
                QTest::keyClick(strip, Qt::Key(drawerKey));
                // Sliding the drawer leaves the focus on the strip.
                QVERIFY(strip->hasFocus());
            }
            QTRY_VERIFY(drawer->y() < closed - drawer->height() / 2);
            // Tab order is checked only once the drawer is still.
            QTRY_COMPARE(w.tab->findChild<QPropertyAnimation*>()->state(), QAbstractAnimation::Stopped);
        }
        const QStringList expected = ShownTabOrder(w.tab);
        // The page's key stop must be in the expected order: the sort switch on the bounds'
        // Options page, the first buffer list on the lists page, the grid on Stats.
        QVERIFY(expected.contains(
            QLatin1String(options ? (kind == 1 ? Tab::SortOnBox : Buffers::ListBoxes[0]) : Stats::Grid)));
        // Real presses must give exactly the stops the window can take, in the intended order.
        QCOMPARE(TabPresses(w.tab), expected);
        if (options) return;

        auto* grid = w.Child<QTableView>(Stats::Grid);
        grid->setFocus(Qt::TabFocusReason);
        // From cell (0, 1), Down then Right lands on (1, 2).
        grid->setCurrentIndex(grid->model()->index(0, 1));
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex(), grid->model()->index(1, 2));
        QVERIFY(grid->hasFocus());
        // Tab is not taken by the grid, so the focus leaves it.
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(!grid->hasFocus());
        grid->setFocus(Qt::TabFocusReason);
        // Ctrl+Tab also leaves the grid and moves the window off this tab.
        QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(!grid->hasFocus());
        QVERIFY(w.f.w.Pages()->currentWidget() != w.tab);
    }

    // Pushed in, the drawer's controls take no focus and leave "&Détails" its Alt+D; out, they do.
    void theDrawerPushedInTakesNoFocusAndLeavesAltDToDetails() {
        CombWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        w.ChooseKind(StudyKind::SelonLesBornes);
        auto* divide = w.Child<QPushButton>(Buffers::DivideButton);
        // Pushed in, the drawer's storage radio, divide button and part size edit are not visible.
        for (const char* name : {Tab::StorageModeItems[0], Buffers::DivideButton, Buffers::PartSizeEdit})
            QVERIFY2(!w.Child<QWidget>(name)->isVisible(), name);
        w.Child<QWidget>(Tab::StudyKindBox)->setFocus(Qt::TabFocusReason);
        const int before = w.Messages();
        // Alt+D from the kind box reaches "&Détails" rather than a drawer control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        // Polled, since the shortcut's message may come after the key event returns.
        QTRY_COMPARE(w.Messages(), before + 1);  // "&Détails" pressed: its message when no search runs
        QVERIFY(!divide->hasFocus());

        auto* drawer = w.Child<QFrame>(Tab::OptionsPanel);
        const int closed = drawer->y();
        QTest::mouseClick(w.Child<QLabel>(Tab::OptionsPanelTitle), Qt::LeftButton);
        // Slid out, its controls can be seen again.
        QVERIFY(divide->isVisible());
        QTRY_VERIFY(drawer->y() < closed - drawer->height() / 2);
        auto* slide = w.tab->findChild<QPropertyAnimation*>();
        QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
        QTest::mouseClick(w.Child<QLabel>(Tab::OptionsPanelTitle), Qt::LeftButton);
        QTRY_COMPARE(drawer->y(), closed);
        // Back in, they are hidden again.
        QTRY_VERIFY(!divide->isVisible());
    }

    // Pulled out, the drawer lies over the notebook's corner: a search asked, a fill of the ranks
    // asked, another page, another combination, another kind or a control under it taking the focus
    // puts it back, and what then comes up has nothing under it.
    void theDrawerGoesBackForASearchAPageOrAKind_data() {
        QTest::addColumn<bool>("fromOptions");
        QTest::addColumn<QString>("change");
        // Five changes from each page, then two that only one page can give: twelve rows.
        for (bool fromOptions : {true, false}) {
            const char* page = fromOptions ? "Options" : "Stats";
            for (const char* change : {"COMB 4", "page", "ligne de la liste", "plus ou moins sorties", "manipulation"})
                QTest::addRow("%s, %s", page, change) << fromOptions << QString::fromLatin1(change);
        }
        QTest::addRow("Stats, Tab jusqu'à la grille") << false << QStringLiteral("Tab");
        QTest::addRow("Options, Rangs") << true << QStringLiteral("Rangs");
    }
    void theDrawerGoesBackForASearchAPageOrAKind() {
        QFETCH(bool, fromOptions);
        QFETCH(QString, change);
        CombWindow w([](FakeCombEngine& e) { e.cacheFile = HoldingFor(100, {2, 3, 4}); });
        QVERIFY(w.ready);
        // "&Rangs" shows for a list that keeps all its ranks, once the sort is switched on.
        const bool rangs = change == QLatin1String("Rangs");
        // Thirty records of 4 numbers; counts run 0 to 4.
        FillMain(w, rangs ? ModeStockage::TousLesRangs : ModeStockage::PremierRang, 4, 30, [](int i) { return i % 5; });
        w.ChooseKind(StudyKind::SelonLesBornes);
        // The sort must be on for "&Rangs" to show.
        if (rangs) QTest::mouseClick(w.Child<QCheckBox>(Tab::SortOnBox), Qt::LeftButton);
        auto* showOptions = w.Child<QCheckBox>(Tab::ShowOptionsBox);
        if (!fromOptions) {
            // Unchecked, the box shows the Stats page, filled with a combination of 10 numbers.
            showOptions->click();
            w.tab->CombCourante()->ShowCombinationStats({3, 8, 15, 22, 27, 34, 41, 56, 63, 70});
        }
        QCOMPARE(w.tab->StatsPageShown(), !fromOptions);
        auto* drawer = w.Child<QFrame>(Tab::OptionsPanel);
        const int closed = drawer->y();
        QTest::mouseClick(w.Child<QLabel>(Tab::OptionsPanelTitle), Qt::LeftButton);
        QTRY_VERIFY(drawer->y() < closed - drawer->height() / 2);
        QTRY_COMPARE(w.tab->findChild<QPropertyAnimation*>()->state(), QAbstractAnimation::Stopped);
        // Something must lie under the drawer once it is out, so the empty check at the end means
        // something.
        QVERIFY(!UnderTheDrawer(w.tab).isEmpty());

        if (change == QLatin1String("COMB 4")) {
            // The busy engine refuses the search, and the drawer still goes back.
            w.engine->calculsEnCours = 1;  // the search is refused as busy: asking is enough
            w.tab->CombSearchButton(4)->click();
            w.engine->calculsEnCours = 0;
        } else if (change == QLatin1String("Tab")) {
            w.f.w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
            // The grid follows the tools, so one Tab from the auto-rank box lands on it, under the
            // drawer.
            w.Child<QWidget>(Stats::AutoRankBox)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(w.Child<QWidget>(Stats::Grid)->hasFocus());
        } else if (rangs) {
            auto* button = w.Child<QPushButton>(Tab::RangsButton);
            QVERIFY(button->isVisible());
            // Asking for the ranks to be filled is enough.
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (change == QLatin1String("page")) {
            // Switches back to the Options page.
            showOptions->click();
        } else if (change == QLatin1String("ligne de la liste")) {
            CombListBox* list = w.ListBox();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(1, 0)).center());
            QVERIFY(w.tab->StatsPageShown());
        } else {
            w.ChooseKind(change == QLatin1String("manipulation") ? StudyKind::ManipulationDeListes
                                                                 : StudyKind::PlusOuMoinsSorties);
            // The bounds kind is chosen again, so the drawer must be in on that kind's own page.
            w.ChooseKind(StudyKind::SelonLesBornes);
        }
        // Pushed in: still, its controls hidden, its title strip alone in sight.
        auto* slide = w.tab->findChild<QPropertyAnimation*>();
        // Waits for both: the slide to end, and the drawer's controls to hide.
        QTRY_VERIFY(slide->state() == QAbstractAnimation::Stopped &&
                    !w.Child<QWidget>(Buffers::DivideButton)->isVisible());
        QCOMPARE(drawer->y(), closed);
        QVERIFY(!w.Child<QLabel>(Tab::SlideOutArrow)->isHidden());
        const QStringList under = UnderTheDrawer(w.tab);
        QVERIFY2(under.isEmpty(), qPrintable(under.join(QStringLiteral(", "))));
    }

    // Being edited, the 70-number check list is one Tab stop where the number selection sits in the
    // tab's order. The arrows move its current number, framed while the list has the focus; Space
    // ticks it as a click on it does, with the same picture and the same notice.
    void theNumberCheckListAnswersTheKeys() {
        CombWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        // The list starts disabled, before "&Cocher".
        QVERIFY(!w.Child<NumberCheckList>(NumberSelectionPanelNames::CheckList)->isEnabled());
        QImage unfocused;
        NumberCheckList* list = CheckListReachedByTab(w, unfocused);
        QVERIFY(list);
        auto* select = w.Child<QPushButton>(NumberSelectionPanelNames::ButtonSelect);
        QTest::keyClick(list, Qt::Key_Tab);
        // One Tab leaves the list for the select button: the 70 numbers are a single stop.
        QCOMPARE(QApplication::focusWidget(), select);
        // Backtab comes back to the list.
        QTest::keyClick(select, Qt::Key_Backtab);
        QVERIFY(list->hasFocus());

        const auto marked = [&](int number) { return FocusFrameFault(list, unfocused, number); };
        // The first number is framed as soon as the list has the focus.
        QString fault = marked(1);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const struct {
            Qt::Key key;
            int current;
        } moves[] = {{Qt::Key_Down, 2}, {Qt::Key_Right, 12}, {Qt::Key_Right, 22}, {Qt::Key_Up, 21}, {Qt::Key_Left, 11}};
        for (const auto& m : moves) {
            QTest::keyClick(list, m.key);
            QVERIFY(list->hasFocus());
            fault = marked(m.current);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }

        QSignalSpy told(list, &NumberCheckList::StatesChanged);
        const QImage before = list->grab().toImage();
        // Space on 11 (index 10) turns it grey and tells once.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->States()[10], NumberState::Grey);
        QCOMPARE(told.count(), 1);
        const NumberStates byKey = list->States();
        const QImage keyPicture = list->grab().toImage();
        QVERIFY(keyPicture != before);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->States()[10], NumberState::Green);
        // Three presses go Grey, Green, None, with three notices.
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->States()[10], NumberState::None);
        QCOMPARE(told.count(), 3);
        // One click on 11 gives the same states and the same picture as the first Space press.
        QTest::mouseClick(list, Qt::LeftButton, {}, list->CellRect(11).center());
        QCOMPARE(told.count(), 4);
        QVERIFY(list->States() == byKey);
        QVERIFY(list->grab().toImage() == keyPicture);
    }

    // Held down, Space ticks the current number once, as a check box changes once, whatever the
    // repeats of the key; the keypad's arrows move the current number as the other arrows do.
    void theNumberCheckListTakesSpaceHeldAndTheKeypad_data() {
        QTest::addColumn<KeyStrokes>("strokes");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("changes");
        // Space held with four repeats changes number 1 once.
        QTest::newRow("Espace maintenue") << SpaceHeld(4) << 1 << 1;
        QTest::newRow("flèches du pavé numérique")
            << KeypadArrows({Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) << 11 << 0;
        QTest::newRow("flèches du pavé, puis Espace maintenue")
            << KeypadArrows({Qt::Key_Down, Qt::Key_Right}) + SpaceHeld(6) << 12 << 1;
    }
    void theNumberCheckListTakesSpaceHeldAndTheKeypad() {
        QFETCH(KeyStrokes, strokes);
        QFETCH(int, current);
        QFETCH(int, changes);
        CombWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        QImage unfocused;
        NumberCheckList* list = CheckListReachedByTab(w, unfocused);
        QVERIFY(list);
        QSignalSpy told(list, &NumberCheckList::StatesChanged);
        // Sent raw, so the repeat flags and the keypad modifier reach the list.
        for (const KeyStroke& k : strokes) Send(list, k);
        QVERIFY(list->hasFocus());
        const QString fault = FocusFrameFault(list, unfocused, current);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(told.count(), changes);
        NumberStates ticked{};
        // Expected: the current number grey when anything changed, every other number in the None
        // state.
        if (changes > 0) ticked[std::size_t(current - 1)] = NumberState::Grey;
        QVERIFY(list->States() == ticked);
        if (changes == 0) return;
        // The picture of one click on the number: three more clicks go round its states to it.
        const QImage held = Picture(list);
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(list, Qt::LeftButton, {}, list->CellRect(current).center());
        QCOMPARE(told.count(), changes + 3);
        QVERIFY(list->States() == ticked);
        // The same picture proves the key and the click paint the same.
        QVERIFY(Picture(list) == held);
    }

    // In every theme, the drawer's strip frames its title while it has the focus, in dots that read
    // on the strip's ground.
    void theDrawerStripShowsItsFocusInEveryTheme() {
        QStringList unreadable;
        // Index 0 is the system theme; 1 to ThemeCount are the named themes, so the bound is
        // inclusive.
        for (int theme = 0; theme <= Themes::ThemeCount; ++theme) {
            const QString name = theme == 0 ? U("Système") : Themes::ThemeName(theme);
            // A window per theme; its destructor puts the palette back before the next one.
            CombWindow w({}, false, theme);
            QVERIFY2(w.ready, qPrintable(name));
            w.f.w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
            w.ChooseKind(StudyKind::SelonLesBornes);
            auto* strip = w.Child<QLabel>(Tab::OptionsPanelTitle);
            QRect area;
            // ShownPicture fills area on the first call; the second call passes it again for the
            // focused picture.
            const QImage unfocused = ShownPicture(strip, &area).convertToFormat(QImage::Format_RGB32);
            strip->setFocus(Qt::TabFocusReason);
            QVERIFY2(strip->hasFocus(), qPrintable(name));
            const QImage focused = ShownPicture(strip, &area).convertToFormat(QImage::Format_RGB32);
            // The mark: the pixels the focus changes, in their most frequent colour, on the ground
            // most often under them.
            QHash<QRgb, int> marks, grounds;
            for (int y = 0; y < focused.height(); ++y)
                for (int x = 0; x < focused.width(); ++x)
                    if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                        ++marks[focused.pixel(x, y)];
                        ++grounds[unfocused.pixel(x, y)];
                    }
            const auto commonest = [](const QHash<QRgb, int>& count) {
                // A QHash iterator dereferences to the value, so max_element picks the highest
                // count and key() gives its colour.
                return std::max_element(count.cbegin(), count.cend()).key();
            };
            // A focus that changes no pixel fails with "aucune marque".
            if (marks.isEmpty()) {
                unreadable << name + U(" : aucune marque");
                continue;
            }
            int dots = 0;
            // The number of changed pixels, passed to PaintedColours as the dot count.
            for (const int count : std::as_const(marks)) dots += count;
            const PaintedColours mark{commonest(grounds), commonest(marks), dots};
            // A mark below ReadableContrast on its commonest ground adds the theme and a
            // description to the faults.
            if (mark.Contrast() < ReadableContrast) unreadable << name + U(" : ") + mark.Describe();
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
    }

    // Alt, Ctrl or Super with a letter on the focused kind box is a shortcut's, even one of a control the
    // kind hides: it never picks the kind whose name starts with the letter. The letter alone does.
    void shortcutLettersLeaveTheStudyKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expected");
        // Modifier values are passed as ints in the data columns and turned back into flags at the
        // click.
        const int alt = int(Qt::AltModifier), ctrl = int(Qt::ControlModifier), super = int(Qt::MetaModifier);
        const int plus = int(StudyKind::PlusOuMoinsSorties), bounds = int(StudyKind::SelonLesBornes),
                  lists = int(StudyKind::ManipulationDeListes);
        QTest::newRow("Alt+M sur plus ou moins sorties") << plus << int(Qt::Key_M) << alt << plus;
        QTest::newRow("Alt+C sur plus ou moins sorties") << plus << int(Qt::Key_C) << alt << plus;
        QTest::newRow("Alt+C sur manipulation") << lists << int(Qt::Key_C) << alt << lists;
        QTest::newRow("Alt+M sur selon les bornes") << bounds << int(Qt::Key_M) << alt << bounds;
        QTest::newRow("Ctrl+M sur selon les bornes") << bounds << int(Qt::Key_M) << ctrl << bounds;
        QTest::newRow("Ctrl+C sur manipulation") << lists << int(Qt::Key_C) << ctrl << lists;
        QTest::newRow("Alt+Maj+M sur plus ou moins sorties")
            << plus << int(Qt::Key_M) << (alt | int(Qt::ShiftModifier)) << plus;
        QTest::newRow("Super+M sur plus ou moins sorties") << plus << int(Qt::Key_M) << super << plus;
        QTest::newRow("Super+C sur manipulation") << lists << int(Qt::Key_C) << super << lists;
        QTest::newRow("Super+Maj+M sur selon les bornes")
            << bounds << int(Qt::Key_M) << (super | int(Qt::ShiftModifier)) << bounds;
        // The plain letter M picks the lists kind, whose name starts with M.
        QTest::newRow("M seul sur plus ou moins sorties") << plus << int(Qt::Key_M) << 0 << lists;
    }
    void shortcutLettersLeaveTheStudyKind() {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expected);
        CombWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        // The kind is set first, then the focus goes to its box.
        w.ChooseKind(StudyKind(kind));
        auto* box = w.Child<QComboBox>(Tab::StudyKindBox);
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->hasFocus());
        const QImage before = Picture(box);
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box->currentIndex(), expected);
        // The box is repainted only when its kind changed.
        QCOMPARE(Picture(box) == before, expected == kind);
        // The tab shows the kind's own controls: the drag box stands in the lists' kind alone.
        QCOMPARE(w.Child<QCheckBox>(Tab::DragBox)->isVisible(), expected == int(StudyKind::ManipulationDeListes));
    }

    void hoverGivesTheListTheFocusWithItsFirstLine() {
        CombWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        FillMain(w, ModeStockage::PremierRang, 2, 3, [](int i) { return i; });
        w.ChooseKind(StudyKind::SelonLesBornes);
        // The focus starts on the kind box, away from the list.
        w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->setFocus();
        CombListBox* list = w.ListBox();
        QVERIFY(!list->hasFocus());
        QTest::mouseMove(list->viewport(), QPoint(20, 5));
        // A MouseMove with no button is also sent straight to the viewport, so the hover reaches
        // the list even when QTest's move alone does not.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 5), list->viewport()->mapToGlobal(QPointF(20, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QTRY_VERIFY(list->hasFocus());
        // The focus arrives with the first row selected.
        QVERIFY(list->selectionModel()->isRowSelected(0, QModelIndex()));
    }

    // Pushed in, the selections list stands out of sight but for its strip: Tab, all round the
    // window, never lands on what it holds; slid out, its list and buttons take the focus again.
    void theSelectionsListPushedInTakesNoFocus() {
        CombWindow w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        auto* selections = w.f.w.findChild<SelectionsListPanel*>();
        auto* slide = selections->findChild<QPropertyAnimation*>();
        // From the kind box around the window, at most 400 presses, it collects the names of every
        // focused widget inside the selections panel and stops on coming back to the kind box.
        const auto tabRound = [&] {
            QStringList reached;
            QWidget* first = w.Child<QWidget>(Tab::StudyKindBox);
            first->setFocus(Qt::TabFocusReason);
            for (int press = 0; press < 400; ++press) {
                QWidget* focus = QApplication::focusWidget();
                if (!focus) break;
                if (selections->isAncestorOf(focus)) reached << focus->objectName();
                QTest::keyClick(focus, Qt::Key_Tab);
                if (QApplication::focusWidget() == first) break;
            }
            return reached;
        };
        QVERIFY(!selections->IsOut());
        const QStringList pushedIn = tabRound();
        // Pushed in, no stop lands inside the panel.
        QVERIFY2(pushedIn.isEmpty(), qPrintable(pushedIn.join(QStringLiteral(", "))));

        selections->AddCombination({5, 9, 12});
        QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
        QVERIFY(selections->IsOut());
        const QStringList out = tabRound();
        // Out, its add button becomes one of the stops.
        QVERIFY2(out.contains(QLatin1String(SelectionsListPanelNames::AddAbsoluteButton)),
                 qPrintable(out.join(QStringLiteral(", "))));

        QTest::mouseClick(Widget<QLabel>(selections, SelectionsListPanelNames::InHandle), Qt::LeftButton);
        QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
        QVERIFY(!selections->IsOut());
        // Back in, nothing inside it takes the focus again.
        const QStringList backIn = tabRound();
        QVERIFY2(backIn.isEmpty(), qPrintable(backIn.join(QStringLiteral(", "))));
    }
};

int main(int argc, char** argv) {
    // The application object must exist before any widget; KenoApplication is the program's own.
    KenoApplication app(argc, argv);
    TestCombinaisonsTab t;
    // qExec runs each private slot in order, each _data function feeding rows to the slot of the
    // same name.
    return QTest::qExec(&t, argc, argv);
}

#include "test_combinaisons_tab.moc"
