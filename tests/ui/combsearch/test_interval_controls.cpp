/*
 * Drives the interval dialog and the interval, bound and import controls of the Combinaisons tab
 * through a full main window, then checks what the screen paints against figures recomputed
 * straight from the draw table. The anonymous-namespace helpers count draws holding given numbers,
 * parse painted list lines and compare list records block by block with a full rescan; the first
 * failure comes back as a French message, and success as an empty string. The test slots click and
 * type through QTest and answer yes/no questions from the fixture's queued answers. They hold the
 * engine's pool with a PoolBlocker so a stop can be clicked while a task is still pending, then
 * wait for the engine to go idle before checking.
 */
#include "app/MainStatusBarNames.h"
#include "comblists/BufferLists.h"
#include "comblists/BufferListsPanelNames.h"
#include "comblists/CombListView.h"
#include "comblists/ListTransfers.h"
#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "app/TKenoMainForm.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentComb.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/CurrentCombPanelNames.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/ImportButtonsNames.h"
#include "combsearch/IntervalControls.h"
#include "combsearch/IntervalDialog.h"
#include "combsearch/SearchCombEngine.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TChoixIntervalleNames.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "combsearch/TTriEcartAvanceBoxNames.h"
#include "../../support/CombinaisonsWindow.h"
#include "../../support/PaintedText.h"
#include "../../support/PayFixture.h"
#include "../../support/RankFillReference.h"
#include "grids/GrillesPanelNames.h"
#include "grids/SystemesTabNames.h"
#include "widgets/AlertWindowNames.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatsTable.h"
#include "widgets/TUpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <optional>

namespace {
// Turns the UTF-8 text constants, which hold accented French, into QString so they compare equal
// to what widgets show.
QString U(const char* text) { return QString::fromUtf8(text); }

// The main window after its start-up with the program's search engine, the Combinaisons tab shown.
struct Window : CombinaisonsWindow {
    // Both ends are inclusive: an interval of 31 to 100 gives 100 − 31 + 1 = 70 draws.
    int Length() const { return f.session.Draws().TirageSup - f.session.Draws().TirageInf + 1; }
    // Records bounds {3, 17} for `length` draws for every size from 2 to 10, then has the tab
    // refresh its bound fields. Tests rely on these figures: the first lower field reads "3", and
    // typed bounds are clamped into 3..17.
    void AllBoundsFor(int length) {
        BorneCacheState b;
        for (int k = 2; k <= 10; ++k) b.Set(k, length, {3, 17});
        f.session.MoteurComb().SetBornes(b);
        tab->ShowCombBounds();
    }
    // Null until the interval button has created the dialog; later lookups return that same
    // instance.
    TChoixIntervalle* Dialog() const { return f.w.findChild<TChoixIntervalle*>(); }
    // Returns at once when nothing runs; otherwise waits up to 20 s for Finished. It still reports
    // success when the wait times out but the engine has meanwhile stopped being busy.
    bool WaitIdle() {
        if (!Engine().Busy()) return true;
        QSignalSpy done(&Engine(), &SearchEngine::Finished);
        return done.wait(20000) || !Engine().Busy();
    }
};

// The texts a label had each time it was painted.
struct PaintedLabelTexts : QObject {
    // Filters its own label only, so each Paint event of that label is seen before the label
    // paints.
    explicit PaintedLabelTexts(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    // Returning false lets painting go on unchanged. `texts` thus keeps every text that really
    // reached the screen, including a transient one that a later setText hides from text().
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_label && e->type() == QEvent::Paint) texts.append(m_label->text());
        return false;
    }
    QStringList texts;

private:
    QLabel* m_label;
};

// How many draws of `in` hold every number.
int DrawsWithAll(const DrawTable& t, Intervalle in, const QList<int>& numbers) {
    // Intervals are 1-based and inclusive while table rows are 0-based. For Inf 31 and Sup 100 the
    // loop reads rows 30..99, which is 70 draws. With an empty `numbers`, std::all_of is true and
    // every draw counts.
    int n = 0;
    for (int r = in.Inf - 1; r < in.Sup; ++r)
        n += std::all_of(numbers.begin(), numbers.end(), [&](int x) { return t.Mask(r).Has(x); });
    return n;
}

// What is wrong with the lines a list box paints, read as the user reads them ("05 17  (08)"):
// each names its combination's count over the draws of `in`. Empty when they all do and at least
// one line is painted.
QString PaintedLinesAgainst(QWidget* box, const DrawTable& t, Intervalle in) {
    // One or more two-digit numbers, each followed by a space, then one more space and the count
    // in brackets: "05 17  (08)" captures "05 17 " and "08". Headers or lines in any other shape
    // do not match.
    static const QRegularExpression line(QStringLiteral(R"(^((?:\d\d )+) \((\d+)\)$)"));
    int lines = 0;
    for (const QString& text : PaintedTexts(box)) {
        const QRegularExpressionMatch m = line.match(text);
        // Lines that do not match are neither checked nor counted.
        if (!m.hasMatch()) continue;
        ++lines;
        QList<int> numbers;
        // The captured numbers end with a space, so empty pieces are dropped.
        for (const QString& n : m.captured(1).split(u' ', Qt::SkipEmptyParts)) numbers.append(n.toInt());
        const int expected = DrawsWithAll(t, in, numbers);
        // The first line whose bracketed count differs from the recount stops the scan and names
        // that line, the expected count and the interval.
        if (m.captured(2).toInt() != expected)
            return QStringLiteral("« %1 » : %2 attendu sur [%3, %4]").arg(text).arg(expected).arg(in.Inf).arg(in.Sup);
    }
    // A box with no matching line fails with this exact text, which the stopped-adaptation test
    // compares against to prove nothing was painted.
    return lines > 0 ? QString() : QStringLiteral("aucune ligne peinte");
}

// The records of a list against the full scan of each block over the draws of `in`: every block
// computed holds the figures of `in`, and a block not computed yet is only allowed when `every`
// is false. Empty when they all do.
QString RecordsAgainst(const CombList& list, const DrawTable& t, Intervalle in, bool every) {
    // The same plan kind, Adaptation, drives the reference rescan for every record, so the
    // comparison mirrors an adaptation of the list to `in`.
    const CombLayout& layout = list.Layout();
    const RankFillPlan plan = MakeRankFillPlan(layout, RankFillKind::Adaptation);
    // A block equal to this value is treated as not yet computed and is skipped when `every` is
    // false.
    const CombRank notComputed{0, -1, 0, 0, 0};
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const std::span<const qint16> r = list.Record(i);
        // The rescan works on a copy that starts as the record itself, so the list under test is
        // left untouched.
        std::vector<qint16> expected(r.begin(), r.end());
        rankref::FullScan(layout, plan, t, in.Inf, in.Sup, expected);
        for (int b = 0; b < layout.Blocks; ++b) {
            const CombRank block = BlockAt(r, b);
            if (!every && block == notComputed) continue;
            // The failure names record index, block index and both NbFois values, which is enough
            // to find the wrong figure in the list.
            if (block != BlockAt(expected, b))
                return QStringLiteral("enregistrement %1, bloc %2 : %3 au lieu de %4 sur [%5, %6]")
                    .arg(i)
                    .arg(b)
                    .arg(block.NbFois)
                    .arg(BlockAt(expected, b).NbFois)
                    .arg(in.Inf)
                    .arg(in.Sup);
        }
    }
    return QString();
}

// Types text over the whole text of a field, as a user who clicked it first.
void TypeOver(QLineEdit* edit, const QString& text) {
    // Selecting everything first makes the typed keys replace the whole text through the field's
    // own key handling, so validation runs on each keystroke as it would for a user; setText would
    // bypass that.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
}  // namespace

// Slots run in declaration order. Each one builds its own window or dialog, so no state carries
// from one test to the next.
class TestIntervalControls : public QObject {
    Q_OBJECT
private slots:
    void dialogFieldsFollowTheirRulesAsTyped() {
        ProgramFixture p;
        Session s;
        s.Draws().LoadBuiltIn();
        TChoixIntervalle dialog;
        // Interval 40..100 gives 100 − 40 + 1 = 61 draws in the title.
        dialog.Prepare(s.Draws().DrawTable, 40, 100, ScaleFactors{});
        dialog.show();
        auto* lower = Widget<QLineEdit>(dialog, TChoixIntervalleNames::Lower);
        auto* upper = Widget<QLineEdit>(dialog, TChoixIntervalleNames::Upper);
        auto* title = Widget<QLabel>(dialog, TChoixIntervalleNames::LabelTirages);
        QVERIFY(lower && upper && title);
        QVERIFY(title->text().startsWith(QStringLiteral("Statistiques sur 61 tirages")));

        // Typing "3" over the upper field pulls the lower one down to 3, since the lower bound may
        // not exceed the upper.
        TypeOver(upper, QStringLiteral("3"));
        QCOMPARE(lower->text(), QStringLiteral("3"));
        QTest::keyClicks(upper, QStringLiteral("0"));
        QCOMPARE(upper->text(), QStringLiteral("30"));
        QCOMPARE(lower->text(), QStringLiteral("3"));
        // Once "0" is appended the upper field reads 30 and the lower stays 3: 30 − 3 + 1 = 28
        // draws.
        QVERIFY(title->text().startsWith(QStringLiteral("Statistiques sur 28 tirages")));

        // 101 is over the last draw of the prepared interval, so it is clamped to 100, and the
        // upper field is raised to match. The title then says "1 tirage", in the singular.
        TypeOver(lower, QStringLiteral("101"));
        QCOMPARE(lower->text(), QStringLiteral("100"));
        QCOMPARE(upper->text(), QStringLiteral("100"));
        QVERIFY(title->text().startsWith(QStringLiteral("Statistiques sur 1 tirage")));

        // Letters, signs, Backspace and Delete change nothing.
        for (int key : {int(Qt::Key_A), int(Qt::Key_Minus), int(Qt::Key_Plus), int(Qt::Key_Backspace), int(Qt::Key_Delete)})
            QTest::keyClick(lower, Qt::Key(key));
        QCOMPARE(lower->text(), QStringLiteral("100"));

        // 0 is below the first draw: both fields become 1.
        TypeOver(upper, QStringLiteral("0"));
        QCOMPARE(lower->text(), QStringLiteral("1"));
        QCOMPARE(upper->text(), QStringLiteral("1"));
    }

    void anInvertedIntervalKeepsTheDialogOpenUntilAnnuler() {
        ProgramFixture p;
        Session s;
        s.Draws().LoadBuiltIn();
        TChoixIntervalle dialog;
        dialog.Prepare(s.Draws().DrawTable, 50, 100, ScaleFactors{});
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.open();
        auto* upper = Widget<QLineEdit>(dialog, TChoixIntervalleNames::Upper);
        upper->setFocus();
        upper->selectAll();
        // cut() empties the field because typed Backspace and Delete are ignored, as the previous
        // test shows.
        upper->cut();
        QCOMPARE(upper->text(), QString());
        // With an empty upper field OK neither closes nor finishes the dialog; it raises the error
        // box instead.
        Widget<QPushButton>(dialog, TChoixIntervalleNames::Ok)->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.count(), 0);
        // The "Attention" box with its error icon, over the dialog.
        auto boxes = [&] { return dialog.findChildren<QMessageBox*>(); };
        QCOMPARE(boxes().size(), 1);
        QMessageBox* box = boxes().front();
        QVERIFY(box->isVisible());
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->text(), U(CombSearchTexts::IntervalInexact));
        QCOMPARE(box->windowTitle(), QStringLiteral("Attention"));
        box->accept();
        // The retrying compare lets the box disappear during later event processing rather than on
        // the spot.
        QTRY_COMPARE(boxes().size(), 0);
        // Closing the window takes the same refusal path as OK: the dialog stays and the box comes
        // back.
        dialog.close();
        QVERIFY(dialog.isVisible());
        QCOMPARE(boxes().size(), 1);
        boxes().front()->accept();
        QTRY_COMPARE(boxes().size(), 0);
        // Annuler is the one way out here, and it finishes the dialog exactly once with Rejected.
        Widget<QPushButton>(dialog, TChoixIntervalleNames::Cancel)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.front().front().toInt(), int(QDialog::Rejected));
    }

    void aNewIntervalMakesEveryBoundPendingAndAsksAboutTheList() {
        Window w;
        QVERIFY(w.ready);
        const int t = w.f.session.Draws().NbTirages();
        // The bounds are recorded for the full table, and the later change of interval must
        // discard them.
        w.AllBoundsFor(t);
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), QStringLiteral("3"));
        // A list in memory: the question comes, "Non " empties it.
        CombList& list = w.f.session.ListesComb().ListeComb;
        // One pair record, {4, 9}, over the whole table gives the list that the change of interval
        // asks about.
        list.Reset(w.f.session.RangsComb().Layout(ModeStockage::PremierRang, 2), Intervalle{1, t});
        list.Append(NewCombRecord(list.Layout(), std::vector<int>{4, 9}, CombRank{}));
        // The fixture consumes queued answers in order; Second is the refusal ("Non "), which
        // empties the list.
        w.f.dialogs.answers = {DialogResult::Second};
        // The advanced gap sort is on for COMB 5.
        auto* tea = Widget<QWidget>(w.f.w, TTriEcartAvanceBoxNames::Dialog);
        QVERIFY(tea);
        Widget<QCheckBox>(tea, TTriEcartAvanceBoxNames::ActiveBox)->setChecked(true);
        // Labels are indexed by size minus 2, so size 5 is TeaLabels[3], the label checked hidden
        // below.
        w.tab->ShowTeaLabel(5);

        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        TChoixIntervalle* dialog = w.Dialog();
        QVERIFY(dialog && dialog->isVisible());
        // Upper set to t − 1 makes the program's interval 1..t − 1, which no longer matches the
        // bounds computed for t draws.
        TypeOver(Widget<QLineEdit>(dialog, TChoixIntervalleNames::Upper), QString::number(t - 1));
        Widget<QPushButton>(dialog, TChoixIntervalleNames::Ok)->click();
        QVERIFY(!dialog->isVisible());

        QCOMPARE(w.f.session.Draws().TirageSup, t - 1);
        QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::IntervalCaption)->text(),
                 IntervalChangeCaption(w.f.session.Draws().DrawTable, 1, t - 1));
        const BorneCacheState b = w.f.session.MoteurComb().Bornes();
        for (int k = 2; k <= 10; ++k) {
            // Every size from 2 to 10 loses its draw count and falls back to {0, 2}.
            QCOMPARE(b.N(k), BorneCacheState::BorneAucunN);
            QCOMPARE(b.Borne(k), (BornePair{0, 2}));
        }
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), U(CombListsTexts::TexteBorneEnAttente));
        // UpperBoundEdits[8] is size 10, the last field; together with the first lower field it
        // covers both ends of the row.
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[8])->text(), U(CombListsTexts::TexteBorneEnAttente));
        // The study kind returns to its first entry, and exactly one yes/no question was asked for
        // the whole change.
        QCOMPARE(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->currentIndex(), 0);
        QCOMPARE(w.f.Count("yesno"), 1);
        QVERIFY(list.IsEmpty());
        QVERIFY(!Widget<QCheckBox>(tea, TTriEcartAvanceBoxNames::ActiveBox)->isChecked());
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[3])->isHidden());

        // OK on the interval shown changes nothing and asks nothing.
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        // The button reopens the same dialog instance, so the pointer taken earlier is still the
        // live dialog.
        Widget<QPushButton>(dialog, TChoixIntervalleNames::Ok)->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(w.f.session.Draws().TirageSup, t - 1);
        QCOMPARE(w.f.Count("yesno"), 1);
    }

    void missingGlobalBoundsAreOfferedThenTheDialogOpens() {
        Window w;
        QVERIFY(w.ready);
        const int t = w.f.session.Draws().NbTirages();
        BorneCacheState b;
        // Every size from 2 to 10 gets bounds for t draws, and size 7 is then reset to BorneAucunN
        // so it alone is missing.
        for (int k = 2; k <= 10; ++k) b.Set(k, t, {0, 5});
        b.Set(7, BorneCacheState::BorneAucunN, {0, 2});
        w.f.session.MoteurComb().SetBornes(b);
        w.tab->ShowCombBounds();

        // "Non ": the refusal stands.
        w.f.dialogs.answers = {DialogResult::Second};
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        // The missing-bounds question is the second-to-last recorded call; one more call is
        // recorded after it.
        QCOMPARE(w.f.dialogs.calls.at(w.f.dialogs.calls.size() - 2).instruction, U(CombSearchTexts::GlobalBoundsMissing));
        QVERIFY(!w.Engine().Busy());
        // A refusal starts no computation and leaves the dialog closed or never created.
        QVERIFY(!w.Dialog() || !w.Dialog()->isVisible());

        // "Oui ": COMB 7 is computed, then the dialog opens.
        w.f.dialogs.answers = {DialogResult::Premier};
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        // "Oui " starts the size-7 computation; the dialog opens only after it finishes, hence the
        // wait before the retrying check.
        QVERIFY(w.Engine().Busy());
        QVERIFY(w.WaitIdle());
        QTRY_VERIFY(w.Dialog() && w.Dialog()->isVisible());
        QCOMPARE(w.f.session.MoteurComb().Bornes().N(7), t);
        // LowerBoundEdits[5] is size 7; it no longer shows the pending text.
        QVERIFY(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[5])->text() != U(CombListsTexts::TexteBorneEnAttente));
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));
        Widget<QPushButton>(w.Dialog(), TChoixIntervalleNames::Cancel)->click();

        // Busy: the busy message before anything else.
        w.f.session.MoteurComb().SetBornes(b);
        const std::size_t before = w.f.dialogs.calls.size();
        // Starts a size-7 computation directly, so the engine is already busy when the button is
        // clicked.
        QVERIFY(StartComputeMissingBoundsForTest(w));
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        // Exactly one new call, the busy message, shows that nothing else is asked or started
        // while busy.
        QCOMPARE(w.f.dialogs.calls.size(), before + 1);
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombSearchTexts::BusyInstruction));
        QVERIFY(w.WaitIdle());
    }

    // The computation of missing bounds runs with the interval button as its stop: stopped before
    // its first size, every size stays pending and the dialog does not open.
    void theMissingBoundsTaskCanBeStopped() {
        Window w;
        QVERIFY(w.ready);
        // Every size is pending, so the click offers to compute them all.
        w.f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
        w.tab->ShowCombBounds();
        QPushButton* interval = w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton);
        {
            // While `hold` lives the pool cannot run the task's work, so the stop click lands
            // before the first size is done. Leaving the scope releases the pool, and the task
            // then sees the stop.
            PoolBlocker hold(w.Engine().Pool());
            w.f.dialogs.answers = {DialogResult::Premier};
            interval->click();
            QVERIFY(w.Engine().Busy());
            // While the task runs the interval button shows the stop caption; a second click
            // requests the stop rather than opening the dialog.
            QCOMPARE(interval->text(), U(CombSearchTexts::TexteArretCalcul));
            interval->click();
            QVERIFY(w.Engine().StopRequested());
        }
        QVERIFY(w.WaitIdle());
        // The button gets its own caption back once the engine is idle.
        QCOMPARE(interval->text(), U(CombListsTexts::IntervalButton));
        for (int k = 2; k <= 10; ++k) QCOMPARE(w.f.session.MoteurComb().Bornes().N(k), BorneCacheState::BorneAucunN);
        QVERIFY(!w.Dialog() || !w.Dialog()->isVisible());
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));
    }

    void importedGridsAreAdaptedAndShownInTheBoundsMode() {
        Window w;
        QVERIFY(w.ready);
        const int t = w.f.session.Draws().NbTirages();
        w.AllBoundsFor(t);
        GrilleList& grilles = w.f.session.Grilles().Grilles;
        // Two identical six-number grids plus one pair. An import of size 6 yields 2 records, so
        // both six-number grids are kept, the duplicate included, and the pair is left out.
        for (const std::vector<int>& g : std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {3, 9}, {1, 2, 3, 4, 5, 6}}) {
            GrilleRecord r;
            r.StakeCode = 1;
            r.Count = int(g.size());
            for (std::size_t i = 0; i < g.size(); ++i) r.Numbers[i] = std::uint8_t(g[i]);
            QVERIFY(grilles.Append(r));
        }
        // Starting from another page shows that the import switches to the Combinaisons tab, which
        // is checked further down.
        w.f.w.Pages()->setCurrentIndex(0);
        auto* status = Widget<QLabel>(w.f.w, MainStatusBarNames::Work);
        QVERIFY(status);
        // Paint events only occur on an exposed window; without this the recorder would see
        // nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&w.f.w));
        PaintedLabelTexts painted(status);
        w.tab->ChoixIntervalle()->ImportGrilles(6);
        // "Importation en cours..." is painted before the adaptation's text replaces it.
        QVERIFY(!painted.texts.isEmpty());
        // The first painted status text is the import's, even though the label already holds the
        // adaptation's text by now.
        QCOMPARE(painted.texts.front(), U(CombSearchTexts::ImportEnCours));
        QCOMPARE(status->text(), U(CombSearchTexts::AdaptationEnCours));
        // While the adaptation runs the import flag is set and the study kind cannot be changed.
        QVERIFY(w.Engine().State().ImportStatsActif);
        QVERIFY(!w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());
        QVERIFY(w.WaitIdle());
        QTRY_VERIFY(!w.Engine().State().ImportStatsActif);
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QCOMPARE(list.Count(), qsizetype(2));
        QCOMPARE(list.NbNumeros(), 6);
        QVERIFY(list.MainRank(0).Ecart >= 0);  // computed over the interval
        QCOMPARE(w.f.w.Pages()->currentWidget(), static_cast<QWidget*>(w.tab));
        // After the import the kind is "selon les bornes", and the box is enabled again.
        QCOMPARE(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->currentIndex(), int(StudyKind::SelonLesBornes));
        QVERIFY(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());

        // Pending bounds of 7: the message, and "Non " keeps the list.
        w.f.dialogs.answers = {DialogResult::Second};
        // All bounds pending, size 7 included, so importing sevens must ask first.
        w.f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
        for (int i = 0; i < 1; ++i) {
            GrilleRecord r;
            r.Count = 7;
            // One grid of 10..16, the only seven-number grid.
            for (int j = 0; j < 7; ++j) r.Numbers[std::size_t(j)] = std::uint8_t(10 + j);
            QVERIFY(grilles.Append(r));
        }
        w.tab->ChoixIntervalle()->ImportGrilles(7);
        QCOMPARE(w.f.dialogs.calls.at(w.f.dialogs.calls.size() - 2).instruction,
                 U("Les bornes pour les combinaisons à 7 numéros n'ont pas été calculées"));
        // "Non " leaves the two imported records in place, and no computation starts.
        QCOMPARE(list.Count(), qsizetype(2));
        QVERIFY(!w.Engine().Busy());
    }

    // A stopped adaptation never leaves the main list with the figures of another interval than
    // the one the screen names. Stopped after a change of interval, the change is undone as a
    // whole: the caption, the bounds, the gap sort and the program's interval are the former ones,
    // the list's, and "&Rangs", "Copier vers Liste I", a sub-list and the dialog on the interval
    // shown all give figures of that interval. Stopped over records without figures yet (the
    // adaptation chained after a gap-rule search, an import), the list is emptied and the notice
    // says so.
    void aStoppedAdaptationNeverShowsTheListWithFiguresOfAnotherInterval() {
        // The follow-up action checked after the stop, one per case.
        enum class Then {
            Rangs,
            CopierVersListeI,
            SousListe,
            MemeIntervalle,
            PlaceDansLaListe,
            SelectionParMaj,
            SelectionParCtrl,
            RegleDesEcarts,
            Importation
        };
        const struct Case {
            const char* name;
            Then then;
        } cases[] = {
            {"&Rangs après un changement d'intervalle arrêté", Then::Rangs},
            {"Copier vers Liste I après un changement d'intervalle arrêté", Then::CopierVersListeI},
            {"une sous-liste après un changement d'intervalle arrêté", Then::SousListe},
            {"le dialogue sur l'intervalle affiché après un changement arrêté", Then::MemeIntervalle},
            {"la place dans la liste après un changement d'intervalle arrêté", Then::PlaceDansLaListe},
            {"une sélection étendue par Maj après un changement d'intervalle arrêté", Then::SelectionParMaj},
            {"une sélection faite avec Ctrl après un changement d'intervalle arrêté", Then::SelectionParCtrl},
            {"la règle des écarts de COMB 2 puis l'adaptation arrêtée", Then::RegleDesEcarts},
            {"une importation de grilles arrêtée", Then::Importation},
        };
        namespace Buffers = BufferListsPanelNames;
        // Each case gets a fresh window so no selection, buffer or engine state leaks into the
        // next.
        for (const Case& c : cases) {
            Window w;
            QVERIFY2(w.ready, c.name);
            const DrawTable& table = w.f.session.Draws().DrawTable;
            const int t = table.Count();
            const Intervalle whole{1, t};
            CombList& list = w.f.session.ListesComb().ListeComb;
            QLabel* caption = w.Child<QLabel>(CombinaisonsTabNames::IntervalCaption);
            CombListBox* box = w.Child<CombListBox>(CombinaisonsTabNames::MainListBox);
            QPushButton* interval = w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton);
            QPushButton* comb2 = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[0]);
            // Allows up to 120 s, since full searches over the whole table take far longer than
            // the bound tasks above.
            const auto idle = [&] { return QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 120000); };
            // The caption for the whole table. Every case must end with this text painted again.
            const QString painted = IntervalChangeCaption(table, 1, t);
            QCOMPARE(PaintedTexts(caption).join(u'\n'), painted);

            // The pairs' bounds of the whole table, then every pair within them in the storage of
            // every rank; every other size known, so that the interval may change.
            w.ChooseKind(StudyKind::PlusOuMoinsSorties);
            // In "plus ou moins sorties" mode the COMB 2 button computes the pairs' bounds over
            // all t draws, checked just below.
            QTest::mouseClick(comb2, Qt::LeftButton);
            QVERIFY2(idle(), c.name);
            BorneCacheState bornes = w.f.session.MoteurComb().Bornes();
            QCOMPARE(bornes.N(2), t);
            // Sizes 3..10 are marked known for t draws so a change of interval does not stop at
            // the missing-bounds question.
            for (int k = 3; k <= 10; ++k) bornes.Set(k, t, {0, 5});
            w.f.session.MoteurComb().SetBornes(bornes);
            w.tab->ShowCombBounds();
            w.Child<QRadioButton>(CombinaisonsTabNames::StorageModeItems[2])->click();
            // A click toggles the box, so it is clicked only when it is off.
            if (QCheckBox* sortOn = w.Child<QCheckBox>(CombinaisonsTabNames::SortOnBox); !sortOn->isChecked())
                sortOn->click();
            const auto alert = [&] { return w.f.w.findChild<QWidget*>(QLatin1String(AlertWindowNames::AlertWindow)); };
            const auto notice = [&] {
                // Empty while the alert is absent or hidden; otherwise its painted lines joined
                // with spaces.
                return alert() && alert()->isVisible() ? PaintedTexts(alert()).join(u' ') : QString();
            };

            // Both of these cases adapt records that have no figures yet, so a stop must empty the
            // list; they end with their own checks and skip the rest.
            if (c.then == Then::RegleDesEcarts || c.then == Then::Importation) {
                if (c.then == Then::RegleDesEcarts) {
                    // The gap rule on for pairs: threshold 3 on rank 1.
                    w.ChooseKind(StudyKind::SelonLesBornes);
                    QPushButton* teaButton = w.Child<QPushButton>(CombinaisonsTabNames::TeaButton);
                    teaButton->click();
                    auto* dialog = w.tab->findChild<TTriEcartAvanceBox*>();
                    QVERIFY2(dialog && dialog->isVisible(), c.name);
                    // Entry 0 is the pairs. activated is emitted by hand because setCurrentIndex
                    // alone does not emit it.
                    auto* combo = Widget<QComboBox>(dialog, TTriEcartAvanceBoxNames::SizeBox);
                    combo->setCurrentIndex(0);
                    emit combo->activated(0);
                    Widget<QLineEdit>(dialog, TTriEcartAvanceBoxNames::Rang)->setText(QStringLiteral("1"));
                    Widget<QLineEdit>(dialog, TTriEcartAvanceBoxNames::Ecart)->setText(QStringLiteral("3"));
                    Widget<QCheckBox>(dialog, TTriEcartAvanceBoxNames::ActiveBox)->setChecked(true);
                    dialog->accept();
                    QVERIFY2(w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[0])->isVisibleTo(w.tab), c.name);
                    // The search ends; the adaptation it chains is held before its first record.
                    QTest::mouseClick(comb2, Qt::LeftButton);
                    // The search itself is let through; the pool is held only afterwards, so the
                    // adaptation it chains cannot process a record.
                    QVERIFY2(w.Engine().WaitForWorker(120000), c.name);
                    PoolBlocker hold(w.Engine().Pool());
                    // The study kind box going disabled shows that the chained adaptation has
                    // started.
                    QTRY_VERIFY_WITH_TIMEOUT(!w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled(),
                                             120000);
                    QVERIFY2(w.Engine().Busy(), c.name);
                    // Nothing of the list is shown while its figures are not computed.
                    QCOMPARE(box->Count(), 0);
                    QVERIFY2(!list.IsEmpty(), c.name);
                    QCOMPARE(interval->text(), U(CombSearchTexts::TexteArretCalcul));
                    interval->click();
                } else {
                    GrilleList& grilles = w.f.session.Grilles().Grilles;
                    for (int g = 0; g < 40; ++g) {
                        GrilleRecord r;
                        r.StakeCode = 1;
                        r.Count = 5;
                        // The steps 13j mod 70 for j = 0..4 are 0, 13, 26, 39, 52 and stay
                        // distinct after adding g, so each grid holds five different numbers. For
                        // g = 39 the grid is 40, 53, 66, 9, 22, and the wrap past 70 is why it is
                        // sorted afterwards.
                        for (int j = 0; j < 5; ++j) r.Numbers[std::size_t(j)] = std::uint8_t(1 + (g + 13 * j) % 70);
                        std::sort(r.Numbers.begin(), r.Numbers.begin() + 5);
                        QVERIFY(grilles.Append(r));
                    }
                    PoolBlocker hold(w.Engine().Pool());
                    w.tab->ChoixIntervalle()->ImportGrilles(5);
                    QVERIFY2(w.Engine().Busy(), c.name);
                    // All 40 grids become records before any figure is computed.
                    QCOMPARE(list.Count(), qsizetype(40));
                    QCOMPARE(interval->text(), U(CombSearchTexts::TexteArretCalcul));
                    interval->click();
                }
                QVERIFY2(idle(), c.name);
                QTRY_VERIFY(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());
                QVERIFY2(!w.Engine().State().ImportStatsActif, c.name);
                // Emptied, and said: no line is painted, no count shown.
                QVERIFY2(list.IsEmpty(), c.name);
                QCOMPARE(box->Count(), 0);
                // This exact text, rather than an empty one, proves no line is painted at all.
                QVERIFY2(PaintedLinesAgainst(box, table, whole) == QStringLiteral("aucune ligne peinte"), c.name);
                QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::CountInListLabel)->text(), QString());
                QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::CountInMemoryLabel)->text(), QString());
                // The second notice line is the "emptied" one, as opposed to the "restored" one
                // checked for interval changes.
                QCOMPARE(notice(), U(CombSearchTexts::AdaptationTermineeLigne1) + u' ' +
                                       U(CombSearchTexts::AdaptationArreteeVideeLigne2));
                QCOMPARE(PaintedTexts(caption).join(u'\n'), painted);
                continue;
            }

            w.ChooseKind(StudyKind::SelonLesBornes);
            QTest::mouseClick(comb2, Qt::LeftButton);
            QVERIFY2(idle(), c.name);
            // More than 100 pairs within their bounds, over the whole table, with ranks not yet
            // filled.
            QVERIFY2(list.Count() > 100, c.name);
            QCOMPARE(list.Interval(), whole);
            QVERIFY2(!list.RangsRemplis(), c.name);
            // A copy of the first record, which must come back unchanged after the stopped change.
            const std::vector<qint16> firstRecord(list.Record(0).begin(), list.Record(0).end());
            // The gap sort on for COMB 5, which a new interval switches off.
            auto* tea = w.tab->findChild<TTriEcartAvanceBox*>();
            Widget<QCheckBox>(tea, TTriEcartAvanceBoxNames::ActiveBox)->setChecked(true);
            w.tab->ShowTeaLabel(5);

            // Draws 31..t, "Oui " to the adaptation, stopped from the interval button.
            w.ChooseKind(StudyKind::PlusOuMoinsSorties);
            // The pairs' lower bound text before the change, for comparison once it is undone.
            const QString lowerPairs = w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text();
            // The user's place in the lines of the most and least drawn pairs (200 of them, as a
            // search writes them), scrolled there: line 61 clicked, then 63 added with Ctrl; or the
            // lines up to 65 with Shift; or the lines up to 63 with Shift, 65 added with Ctrl and
            // 62 taken out with Ctrl+Up and Ctrl+Space. Then Shift+Down (Shift and a click on the
            // next line, after Ctrl) extends the selection from where it started, keeping the
            // lines selected before it.
            struct Step {
                int row;  // a click on that line, or -1: a key
                Qt::KeyboardModifiers modifiers;
                Qt::Key key = Qt::Key_unknown;
            };
            const struct {
                std::vector<Step> steps;
                int current;
                std::vector<int> selected;
                std::vector<int> afterShiftDown;
                bool shiftClick = false;
            } places[] = {
                {{{60, Qt::NoModifier}, {62, Qt::ControlModifier}}, 62, {60, 62}, {60, 62, 63}},
                {{{60, Qt::NoModifier}, {64, Qt::ShiftModifier}}, 64, {60, 61, 62, 63, 64}, {60, 61, 62, 63, 64, 65}},
                {{{60, Qt::NoModifier},
                  {62, Qt::ShiftModifier},
                  {64, Qt::ControlModifier},
                  {-1, Qt::ControlModifier, Qt::Key_Up},
                  {-1, Qt::ControlModifier, Qt::Key_Up},
                  {-1, Qt::ControlModifier, Qt::Key_Up},
                  {-1, Qt::ControlModifier, Qt::Key_Space}},
                 61,
                 {60, 62, 64},
                 {60, 61, 62, 64},
                 true},
            };
            const bool place =
                c.then == Then::PlaceDansLaListe || c.then == Then::SelectionParMaj || c.then == Then::SelectionParCtrl;
            // Cases outside the three "place" ones take entry 0, but their values are only used
            // when `place` is true.
            const auto& spec = places[c.then == Then::SelectionParMaj ? 1 : c.then == Then::SelectionParCtrl ? 2 : 0];
            const int currentRow = spec.current;
            const std::vector<int>& selected = spec.selected;
            int scrolled = 0;
            QString currentCaption;
            if (place) {
                QStringList pairs;
                // The first 200 pairs in order: 1 with 2..70 (69 pairs), 2 with 3..70 (68), then 3
                // with 4..66 (63). Each line carries its count over the whole table so it can be
                // checked later.
                for (int a = 1; a <= 70 && pairs.size() < 200; ++a)
                    for (int b = a + 1; b <= 70 && pairs.size() < 200; ++b)
                        pairs << QString::asprintf("%02d %02d  (%02d)", a, b, DrawsWithAll(table, whole, {a, b}));
                w.tab->SetListBoxLines(pairs);
                QCOMPARE(box->Count(), 200);
                // Row 60 scrolled to the top keeps rows 60..65 on screen for the clicks and makes
                // the scroll value positive.
                box->scrollTo(box->Model()->index(60), QAbstractItemView::PositionAtTop);
                for (const Step& step : spec.steps) {
                    if (step.row >= 0)
                        QTest::mouseClick(box->viewport(), Qt::LeftButton, step.modifiers,
                                          box->visualRect(box->Model()->index(step.row)).center());
                    else QTest::keyClick(box, step.key, step.modifiers);
                }
                QCOMPARE(box->currentIndex().row(), currentRow);
                QCOMPARE(box->SelectedRows(), selected);
                scrolled = box->verticalScrollBar()->value();
                QVERIFY2(scrolled > 0, c.name);
                currentCaption = Widget<QLabel>(w.tab->CombCourante(), CurrentCombPanelNames::Caption)->text();
                // The current-combination panel follows the current row, here read back from that
                // row's own text.
                QCOMPARE(currentCaption, CombCaption(*ParseCombLine(box->Model()->Line(currentRow))));
            }
            {
                // The held pool keeps the adaptation from finishing, so the stop click always
                // lands while it is still pending.
                PoolBlocker hold(w.Engine().Pool());
                interval->click();
                TChoixIntervalle* dialog = w.Dialog();
                QVERIFY2(dialog && dialog->isVisible(), c.name);
                // Lower set to 31 makes the new interval 31..t; "Oui " then accepts the
                // adaptation.
                TypeOver(Widget<QLineEdit>(dialog, TChoixIntervalleNames::Lower), QStringLiteral("31"));
                w.f.dialogs.answers = {DialogResult::Premier};
                Widget<QPushButton>(dialog, TChoixIntervalleNames::Ok)->click();
                QVERIFY2(w.Engine().Busy(), c.name);
                // During the adaptation the caption already names the new interval; after the stop
                // it must go back.
                QCOMPARE(PaintedTexts(caption).join(u'\n'), IntervalChangeCaption(table, 31, t));
                QCOMPARE(interval->text(), U(CombSearchTexts::TexteArretCalcul));
                interval->click();
            }
            QVERIFY2(idle(), c.name);
            QTRY_VERIFY(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());

            // Undone as a whole: the screen names the former interval, the list's.
            const DrawData& d = w.f.session.Draws();
            QCOMPARE(PaintedTexts(caption).join(u'\n'), painted);
            QCOMPARE((Intervalle{d.TirageInf, d.TirageSup}), whole);
            QCOMPARE(list.Interval(), whole);
            // The interval's output lists are rebuilt for 1..t as well, not only the two bounds.
            QCOMPARE(d.SortiesIntervalle, BuildIntervalOutputLists(table, 1, t));
            QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), lowerPairs);
            QCOMPARE(w.f.session.MoteurComb().Bornes(), bornes);
            QVERIFY2(Widget<QCheckBox>(tea, TTriEcartAvanceBoxNames::ActiveBox)->isChecked(), c.name);
            QVERIFY2(w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[3])->isVisibleTo(w.tab), c.name);
            // The first record's figures are those from before the change, unchanged.
            QCOMPARE(std::vector<qint16>(list.Record(0).begin(), list.Record(0).end()), firstRecord);
            QCOMPARE(notice(), U(CombSearchTexts::AdaptationTermineeLigne1) + u' ' +
                                   U(CombSearchTexts::AdaptationArreteeRetablieLigne2));
            // The list box where the user left it: its current line painted as such, the lines
            // selected, the scroll place, the index and the combination shown beside it.
            if (place) {
                QCOMPARE(box->currentIndex().row(), currentRow);
                QCOMPARE(box->SelectedRows(), selected);
                QCOMPARE(box->verticalScrollBar()->value(), scrolled);
                // The pointer over the list gives it the focus, in which its current line shows.
                const QRect line = box->visualRect(box->Model()->index(currentRow));
                QVERIFY2(box->viewport()->rect().contains(line), c.name);
                // Focus can only move into an active window, so activation comes before the
                // pointer move.
                w.f.w.activateWindow();
                QTRY_VERIFY(w.f.w.isActiveWindow());
                QMouseEvent move(QEvent::MouseMove, QPointF(line.center()),
                                 QPointF(box->viewport()->mapToGlobal(line.center())), Qt::NoButton, Qt::NoButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(box->viewport(), &move);
                QTRY_VERIFY(box->hasFocus());
                QCOMPARE(box->currentIndex().row(), currentRow);
                // The pixel taken 3 pixels inside the row's right edge is cyan when the current
                // row is also selected and white otherwise. For example, entry 0 ends on row 62,
                // which is selected, while entry 2 ends on row 61, which is not.
                const QImage shot = box->viewport()->grab().toImage();
                const bool currentSelected = std::binary_search(selected.begin(), selected.end(), currentRow);
                QCOMPARE(QColor(shot.pixel(line.right() - 3, line.center().y())),
                         currentSelected ? QColor(0, 255, 255) : QColor(255, 255, 255));
                // The index label counts from 1: current row 60 shows "61".
                QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::LineIndexLabel)->text(),
                         QString::number(currentRow + 1));
                QCOMPARE(Widget<QLabel>(w.tab->CombCourante(), CurrentCombPanelNames::Caption)->text(), currentCaption);
                // Shift extends the selection from where it started (the line clicked first of a
                // Shift selection, the line last added or taken out with Ctrl) and keeps the lines
                // selected before.
                if (spec.shiftClick)
                    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                                      box->visualRect(box->Model()->index(currentRow + 1)).center());
                else QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
                // From the anchor kept through the stop, the one-row Shift move gives the expected
                // selection; in entry 0 the anchor 62 extends to 63, giving {60, 62, 63}.
                QCOMPARE(box->currentIndex().row(), currentRow + 1);
                QCOMPARE(box->SelectedRows(), spec.afterShiftDown);
            }
            // The current combination's statistics are those of that interval again.
            CurrentCombPanel* current = w.tab->CombCourante();
            const std::optional<std::vector<int>> shownComb =
                ParseCombLabel(Widget<QLabel>(current, CurrentCombPanelNames::Caption)->text());
            // The caption must parse as a pair, since the list holds pairs.
            QVERIFY2(shownComb && shownComb->size() == 2, c.name);
            {
                StatsTable* grid = current->Grid();
                // The cell of the row keyed 2 in the Nbfois column; its painted figure must equal
                // the pair's count over the whole table.
                const QModelIndex fullMatch =
                    grid->Model()->index(grid->Model()->DisplayRowOfKey(2), CombGridColumn::Nbfois);
                QCOMPARE(PaintedCellText(grid, fullMatch).trimmed().toInt(),
                         DrawsWithAll(table, whole, {(*shownComb)[0], (*shownComb)[1]}));
            }

            // Then, on the interval the screen names.
            std::optional<ListeId> buffer;
            switch (c.then) {
            case Then::Rangs: {
                w.ChooseKind(StudyKind::SelonLesBornes);
                // The Rangs button is only checked for visibility in "selon les bornes" mode,
                // which is chosen just before.
                QPushButton* rangs = w.Child<QPushButton>(CombinaisonsTabNames::RangsButton);
                QVERIFY2(rangs->isVisibleTo(w.tab), c.name);
                rangs->click();
                QVERIFY2(idle(), c.name);
                QVERIFY2(list.RangsRemplis(), c.name);
                break;
            }
            case Then::CopierVersListeI:
                w.ChooseKind(StudyKind::ManipulationDeListes);
                // Every record is selected, then the main list menu's first "Copier vers" action
                // is triggered; it is expected to fill Tampon1.
                box->selectAll();
                Widget<QAction>(w.tab->BufferLists()->Menu(ListeId::Principale), Buffers::MainMenu::CopierVers[0])
                    ->trigger();
                buffer = ListeId::Tampon1;
                break;
            case Then::SousListe: {
                QPushButton* diviser = w.Child<QPushButton>(Buffers::DivideButton);
                diviser->click();
                w.Child<SpinEdit>(Buffers::PartSizeEdit)->setText(QStringLiteral("700"));
                // The second click on Diviser comes after the part size is set to 700; sub-list 2
                // is then copied into Tampon1.
                diviser->click();
                w.ChooseKind(StudyKind::ManipulationDeListes);
                w.Child<SpinEdit>(Buffers::SubListNumbers[0])->setText(QStringLiteral("2"));
                w.Child<QPushButton>(Buffers::CopyButtons[0])->click();
                buffer = ListeId::Tampon1;
                break;
            }
            case Then::MemeIntervalle: {
                // OK on the interval already shown must ask nothing and start nothing, so the
                // question count is taken before.
                const int questions = w.f.Count("yesno");
                interval->click();
                TChoixIntervalle* dialog = w.Dialog();
                QVERIFY2(dialog && dialog->isVisible(), c.name);
                Widget<QPushButton>(dialog, TChoixIntervalleNames::Ok)->click();
                QVERIFY2(!dialog->isVisible(), c.name);
                QCOMPARE(w.f.Count("yesno"), questions);
                QVERIFY2(!w.Engine().Busy(), c.name);
                QCOMPARE(PaintedTexts(caption).join(u'\n'), painted);
                break;
            }
            case Then::PlaceDansLaListe:
            case Then::SelectionParMaj:
            case Then::SelectionParCtrl:
            case Then::RegleDesEcarts:
            case Then::Importation: break;
            }

            // What the screen shows of the list: figures of the interval it names.
            const Intervalle shown{d.TirageInf, d.TirageSup};
            QCOMPARE(PaintedTexts(caption).join(u'\n'), IntervalChangeCaption(table, shown.Inf, shown.Sup));
            QCOMPARE(shown, whole);
            if (buffer) {
                // Buffers are stored by index; TamponIndex maps the buffer id to it.
                const CombList& b = w.f.session.ListesComb().ListeTampon[std::size_t(TamponIndex(*buffer))];
                QVERIFY2(!b.IsEmpty(), c.name);
                QCOMPARE(b.Interval(), shown);
                // Records copied into a buffer may still hold uncomputed blocks, so those are
                // allowed here.
                const QString inBuffer = RecordsAgainst(b, table, shown, false);
                QVERIFY2(inBuffer.isEmpty(), qPrintable(QString::fromUtf8(c.name) + " : " + inBuffer));
                // The buffer's interval label must paint the same text that ShowTamponInfo builds
                // for this interval and record count.
                QCOMPARE(PaintedTexts(w.Child<QLabel>(Buffers::Intervals[0])).join(QString()),
                         ShowTamponInfo(0, 2, 2, shown, int(b.Count())).Intervalle);
                const QString lines = PaintedLinesAgainst(w.tab->BufferLists()->ListBox(*buffer), table, shown);
                QVERIFY2(lines.isEmpty(), qPrintable(QString::fromUtf8(c.name) + " : " + lines));
            }
            // Switching back to "selon les bornes" brings the main list box into view again before
            // its lines are checked.
            w.ChooseKind(StudyKind::SelonLesBornes);
            // Every block must be computed only after "&Rangs", the one case that filled the
            // ranks.
            const QString records = RecordsAgainst(list, table, shown, c.then == Then::Rangs);
            QVERIFY2(records.isEmpty(), qPrintable(QString::fromUtf8(c.name) + " : " + records));
            const QString lines = PaintedLinesAgainst(box, table, shown);
            QVERIFY2(lines.isEmpty(), qPrintable(QString::fromUtf8(c.name) + " : " + lines));
        }
    }

    void boundFieldsFollowTheirRulesAsTyped() {
        Window w;
        QVERIFY(w.ready);
        // Bounds {3, 17} for the current interval's length, so the fields are checked against that
        // range.
        w.AllBoundsFor(w.Length());
        QComboBox* kinds = w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox);
        kinds->setCurrentIndex(int(StudyKind::SelonLesBornes));
        // activated is emitted by hand, as setCurrentIndex alone does not emit it, so the tab
        // reacts as it does to the user's choice.
        emit kinds->activated(int(StudyKind::SelonLesBornes));
        // Index 3 is size 5; in this mode its bound fields are editable.
        QLineEdit* lo = w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[3]);
        QLineEdit* hi = w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[3]);
        QVERIFY(!lo->isReadOnly());
        TypeOver(hi, QStringLiteral("12"));
        // 25 exceeds the maximum 17 and is clamped; the upper field, typed as 12 just before, is
        // raised to 17 so that lower ≤ upper holds.
        TypeOver(lo, QStringLiteral("25"));
        QCOMPARE(lo->text(), QStringLiteral("17"));
        QCOMPARE(hi->text(), QStringLiteral("17"));
        // "1" is kept while typing, since it could begin a longer number; the minimum 3 is only
        // enforced when focus leaves.
        TypeOver(lo, QStringLiteral("1"));
        QCOMPARE(lo->text(), QStringLiteral("1"));
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(lo, &leave);
        QCOMPARE(lo->text(), QStringLiteral("3"));
        for (int key : {int(Qt::Key_A), int(Qt::Key_Minus), int(Qt::Key_Backspace), int(Qt::Key_Delete)})
            QTest::keyClick(hi, Qt::Key(key));
        QCOMPARE(hi->text(), QStringLiteral("17"));
        // Back in the first mode digits change nothing.
        kinds->setCurrentIndex(0);
        emit kinds->activated(0);
        // In the first study kind the bound fields refuse typing, and 17 stays.
        QTest::keyClicks(hi, QStringLiteral("5"));
        QCOMPARE(hi->text(), QStringLiteral("17"));
    }

    void theImportButtonsSitOnTheBoardAndTheSystemesTab() {
        Window w;
        QVERIFY(w.ready);
        auto* button89 = Widget<QPushButton>(w.f.w, ImportButtonsNames::ImportGrillesButton);
        auto* group12 = Widget<QWidget>(w.f.w, ImportButtonsNames::SizeGroup);
        auto* group2 = Widget<QWidget>(w.f.w, GrillesPanelNames::RandomSizeGroup);
        auto* systemeImport = Widget<QPushButton>(w.f.w, SystemesTabNames::ImportToStatsButton);
        // Its caption is written like the plain buttons of the board around it.
        for (const char* name : {GrillesPanelNames::RandomGridsButton, ResultatsTabNames::DeSelect}) {
            auto* neighbour = Widget<QPushButton>(w.f.w, name);
            // The family, pixel size and point size must match the board's plain buttons.
            const QFontInfo mine(button89->font()), theirs(neighbour->font());
            QCOMPARE(mine.family(), theirs.family());
            QCOMPARE(mine.pixelSize(), theirs.pixelSize());
            QCOMPARE(mine.pointSizeF(), theirs.pointSizeF());
        }

        // "6" is chosen at first; no grid in memory gives its message.
        QVERIFY(Widget<QRadioButton>(w.f.w, ImportButtonsNames::SizeButtons[4])->isChecked());
        button89->click();
        // With no grid in memory the import only shows its message; the same holds for the
        // Systemes import, and neither starts the engine.
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombSearchTexts::ImportNoGrille));
        systemeImport->click();
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombSearchTexts::ImportNoSysteme));
        QVERIFY(!w.Engine().Busy());

        // With the board's random grids, through the modes of the board: hidden outside the free
        // choice of grids, shown in it, disabled while no grid is left.
        const auto click = [&](const char* name) { Widget<QPushButton>(w.f.w, name)->click(); };
        const struct Step {
            const char* name;
            std::function<void()> act;
            bool shown;
            bool enabled;
        } steps[] = {
            {"mode normal", [] {}, false, true},
            {"grilles au choix",
             [&] {
                 // Entering grid entry asks two questions; the queued answers take the choice that
                 // leads to the free choice of grids.
                 w.f.dialogs.answers = {DialogResult::Premier, DialogResult::Second};
                 click(GrillesPanelNames::EntryButton);
             },
             true, true},
            {"plus aucune grille", [&] { click(GrillesPanelNames::DeleteGrilleButton); }, true, false},
            {"une grille ajoutée",
             [&] {
                 w.f.dialogs.answers = {DialogResult::Premier};
                 click(GrillesPanelNames::AddGrilleButton);
             },
             true, true},
            {"de nouveau plus aucune grille", [&] { click(GrillesPanelNames::DeleteGrilleButton); }, true, false},
            {"fin de la saisie", [&] { click(GrillesPanelNames::EndEntryButton); }, false, true},
            {"reçu de jeu",
             [&] {
                 w.f.dialogs.answers = {DialogResult::Premier, DialogResult::Premier};
                 click(GrillesPanelNames::EntryButton);
             },
             false, true},
            {"fin du reçu", [&] { click(GrillesPanelNames::EndEntryButton); }, false, true},
        };
        // Each action is followed by the expected visibility and enabled state of the import
        // button and size group, which must also match the board's random-grid group in every
        // step.
        for (const Step& step : steps) {
            step.act();
            for (QWidget* control : {static_cast<QWidget*>(button89), group12}) {
                QVERIFY2(control->isHidden() == !step.shown, step.name);
                QVERIFY2(control->isEnabled() == step.enabled, step.name);
                // Always as the board's own random grids.
                QVERIFY2(control->isHidden() == group2->isHidden(), step.name);
                QVERIFY2(control->isEnabled() == group2->isEnabled(), step.name);
            }
        }
    }

private:
    // Starts the size-7 bound computation over the program's current interval without any
    // question; it returns whether the engine accepted the task.
    static bool StartComputeMissingBoundsForTest(Window& w) {
        const DrawData& d = w.f.session.Draws();
        return w.Engine().StartComputeBounds(7, d.DrawTable, d.TirageInf, d.TirageSup, QString());
    }
};

// The application object must exist before any widget; qExec then runs the slots with the
// command-line options.
int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestIntervalControls t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_interval_controls.moc"
