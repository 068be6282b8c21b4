#include "app/MainStatusBarNames.h"
#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "app/TKenoMainForm.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/ImportButtonsNames.h"
#include "combsearch/IntervalControls.h"
#include "combsearch/IntervalDialog.h"
#include "combsearch/SearchCombEngine.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TChoixIntervalleNames.h"
#include "combsearch/TTriEcartAvanceBoxNames.h"
#include "../../support/CombinaisonsWindow.h"
#include "grids/GrillesPanelNames.h"
#include "grids/SystemesTabNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>
#include <functional>

namespace {
QString U(const char* text) { return QString::fromUtf8(text); }

// The main window after its start-up with the program's search engine, the Combinaisons tab shown.
struct Window : CombinaisonsWindow {
    int Length() const { return f.session.Draws().TirageSup - f.session.Draws().TirageInf + 1; }
    void AllBoundsFor(int length) {
        BorneCacheState b;
        for (int k = 2; k <= 10; ++k) b.Set(k, length, {3, 17});
        f.session.MoteurComb().SetBornes(b);
        tab->ShowCombBounds();
    }
    TChoixIntervalle* Dialog() const { return f.w.findChild<TChoixIntervalle*>(); }
    bool WaitIdle() {
        if (!Engine().Busy()) return true;
        QSignalSpy done(&Engine(), &SearchEngine::Finished);
        return done.wait(20000) || !Engine().Busy();
    }
};

// The texts a label had each time it was painted.
struct PaintedTexts : QObject {
    explicit PaintedTexts(QLabel* label) : m_label(label) { label->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_label && e->type() == QEvent::Paint) texts.append(m_label->text());
        return false;
    }
    QStringList texts;

private:
    QLabel* m_label;
};

// Types text over the whole text of a field, as a user who clicked it first.
void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}
}  // namespace

class TestIntervalControls : public QObject {
    Q_OBJECT
private slots:
    void dialogFieldsFollowTheirRulesAsTyped() {
        ProgramFixture p;
        Session s;
        s.Draws().LoadBuiltIn();
        TChoixIntervalle dialog;
        dialog.Prepare(s.Draws().DrawTable, 40, 100, ScaleFactors{});
        dialog.show();
        auto* lower = Widget<QLineEdit>(dialog, TChoixIntervalleNames::Lower);
        auto* upper = Widget<QLineEdit>(dialog, TChoixIntervalleNames::Upper);
        auto* title = Widget<QLabel>(dialog, TChoixIntervalleNames::LabelTirages);
        QVERIFY(lower && upper && title);
        QVERIFY(title->text().startsWith(QStringLiteral("Statistiques sur 61 tirages")));

        TypeOver(upper, QStringLiteral("3"));
        QCOMPARE(lower->text(), QStringLiteral("3"));
        QTest::keyClicks(upper, QStringLiteral("0"));
        QCOMPARE(upper->text(), QStringLiteral("30"));
        QCOMPARE(lower->text(), QStringLiteral("3"));
        QVERIFY(title->text().startsWith(QStringLiteral("Statistiques sur 28 tirages")));

        TypeOver(lower, QStringLiteral("101"));
        QCOMPARE(lower->text(), QStringLiteral("100"));
        QCOMPARE(upper->text(), QStringLiteral("100"));
        QVERIFY(title->text().startsWith(QStringLiteral("Statistiques sur 1 tirage")));

        // Letters, signs, Backspace and Delete change nothing.
        for (int key : {int(Qt::Key_A), int(Qt::Key_Minus), int(Qt::Key_Plus), int(Qt::Key_Backspace), int(Qt::Key_Delete)})
            QTest::keyClick(lower, Qt::Key(key));
        QCOMPARE(lower->text(), QStringLiteral("100"));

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
        upper->cut();
        QCOMPARE(upper->text(), QString());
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
        QTRY_COMPARE(boxes().size(), 0);
        dialog.close();
        QVERIFY(dialog.isVisible());
        QCOMPARE(boxes().size(), 1);
        boxes().front()->accept();
        QTRY_COMPARE(boxes().size(), 0);
        Widget<QPushButton>(dialog, TChoixIntervalleNames::Cancel)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.front().front().toInt(), int(QDialog::Rejected));
    }

    void aNewIntervalMakesEveryBoundPendingAndAsksAboutTheList() {
        Window w;
        QVERIFY(w.ready);
        const int t = w.f.session.Draws().NbTirages();
        w.AllBoundsFor(t);
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), QStringLiteral("3"));
        // A list in memory: the question comes, "Non " empties it.
        CombList& list = w.f.session.ListesComb().ListeComb;
        list.Reset(w.f.session.RangsComb().Layout(ModeStockage::PremierRang, 2), Intervalle{1, t});
        list.Append(NewCombRecord(list.Layout(), std::vector<int>{4, 9}, CombRank{}));
        w.f.dialogs.answers = {DialogResult::Second};
        // The advanced gap sort is on for COMB 5.
        auto* tea = Widget<QWidget>(w.f.w, TTriEcartAvanceBoxNames::Dialog);
        QVERIFY(tea);
        Widget<QCheckBox>(tea, TTriEcartAvanceBoxNames::ActiveBox)->setChecked(true);
        w.tab->ShowTeaLabel(5);

        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        TChoixIntervalle* dialog = w.Dialog();
        QVERIFY(dialog && dialog->isVisible());
        TypeOver(Widget<QLineEdit>(dialog, TChoixIntervalleNames::Upper), QString::number(t - 1));
        Widget<QPushButton>(dialog, TChoixIntervalleNames::Ok)->click();
        QVERIFY(!dialog->isVisible());

        QCOMPARE(w.f.session.Draws().TirageSup, t - 1);
        QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::IntervalCaption)->text(),
                 IntervalChangeCaption(w.f.session.Draws().DrawTable, 1, t - 1));
        const BorneCacheState b = w.f.session.MoteurComb().Bornes();
        for (int k = 2; k <= 10; ++k) {
            QCOMPARE(b.N(k), BorneCacheState::BorneAucunN);
            QCOMPARE(b.Borne(k), (BornePair{0, 2}));
        }
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[0])->text(), U(CombListsTexts::TexteBorneEnAttente));
        QCOMPARE(w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[8])->text(), U(CombListsTexts::TexteBorneEnAttente));
        QCOMPARE(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->currentIndex(), 0);
        QCOMPARE(w.f.Count("yesno"), 1);
        QVERIFY(list.IsEmpty());
        QVERIFY(!Widget<QCheckBox>(tea, TTriEcartAvanceBoxNames::ActiveBox)->isChecked());
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[3])->isHidden());

        // OK on the interval shown changes nothing and asks nothing.
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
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
        for (int k = 2; k <= 10; ++k) b.Set(k, t, {0, 5});
        b.Set(7, BorneCacheState::BorneAucunN, {0, 2});
        w.f.session.MoteurComb().SetBornes(b);
        w.tab->ShowCombBounds();

        // "Non ": the refusal stands.
        w.f.dialogs.answers = {DialogResult::Second};
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        QCOMPARE(w.f.dialogs.calls.at(w.f.dialogs.calls.size() - 2).instruction, U(CombSearchTexts::GlobalBoundsMissing));
        QVERIFY(!w.Engine().Busy());
        QVERIFY(!w.Dialog() || !w.Dialog()->isVisible());

        // "Oui ": COMB 7 is computed, then the dialog opens.
        w.f.dialogs.answers = {DialogResult::Premier};
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        QVERIFY(w.Engine().Busy());
        QVERIFY(w.WaitIdle());
        QTRY_VERIFY(w.Dialog() && w.Dialog()->isVisible());
        QCOMPARE(w.f.session.MoteurComb().Bornes().N(7), t);
        QVERIFY(w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[5])->text() != U(CombListsTexts::TexteBorneEnAttente));
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));
        Widget<QPushButton>(w.Dialog(), TChoixIntervalleNames::Cancel)->click();

        // Busy: the busy message before anything else.
        w.f.session.MoteurComb().SetBornes(b);
        const std::size_t before = w.f.dialogs.calls.size();
        QVERIFY(StartComputeMissingBoundsForTest(w));
        w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton)->click();
        QCOMPARE(w.f.dialogs.calls.size(), before + 1);
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombSearchTexts::BusyInstruction));
        QVERIFY(w.WaitIdle());
    }

    // The computation of missing bounds runs with the interval button as its stop: stopped before
    // its first size, every size stays pending and the dialog does not open.
    void theMissingBoundsTaskCanBeStopped() {
        Window w;
        QVERIFY(w.ready);
        w.f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
        w.tab->ShowCombBounds();
        QPushButton* interval = w.Child<QPushButton>(CombinaisonsTabNames::IntervalButton);
        {
            PoolBlocker hold(w.Engine().Pool());
            w.f.dialogs.answers = {DialogResult::Premier};
            interval->click();
            QVERIFY(w.Engine().Busy());
            QCOMPARE(interval->text(), U(CombSearchTexts::TexteArretCalcul));
            interval->click();
            QVERIFY(w.Engine().StopRequested());
        }
        QVERIFY(w.WaitIdle());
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
        for (const std::vector<int>& g : std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {3, 9}, {1, 2, 3, 4, 5, 6}}) {
            GrilleRecord r;
            r.StakeCode = 1;
            r.Count = int(g.size());
            for (std::size_t i = 0; i < g.size(); ++i) r.Numbers[i] = std::uint8_t(g[i]);
            QVERIFY(grilles.Append(r));
        }
        w.f.w.Pages()->setCurrentIndex(0);
        auto* status = Widget<QLabel>(w.f.w, MainStatusBarNames::Work);
        QVERIFY(status);
        QVERIFY(QTest::qWaitForWindowExposed(&w.f.w));
        PaintedTexts painted(status);
        w.tab->ChoixIntervalle()->ImportGrilles(6);
        // "Importation en cours..." is painted before the adaptation's text replaces it.
        QVERIFY(!painted.texts.isEmpty());
        QCOMPARE(painted.texts.front(), U(CombSearchTexts::ImportEnCours));
        QCOMPARE(status->text(), U(CombSearchTexts::AdaptationEnCours));
        QVERIFY(w.Engine().State().ImportStatsActif);
        QVERIFY(!w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());
        QVERIFY(w.WaitIdle());
        QTRY_VERIFY(!w.Engine().State().ImportStatsActif);
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QCOMPARE(list.Count(), qsizetype(2));
        QCOMPARE(list.NbNumeros(), 6);
        QVERIFY(list.MainRank(0).Ecart >= 0);  // computed over the interval
        QCOMPARE(w.f.w.Pages()->currentWidget(), static_cast<QWidget*>(w.tab));
        QCOMPARE(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->currentIndex(), int(StudyKind::SelonLesBornes));
        QVERIFY(w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox)->isEnabled());

        // Pending bounds of 7: the message, and "Non " keeps the list.
        w.f.dialogs.answers = {DialogResult::Second};
        w.f.session.MoteurComb().SetBornes(BorneCacheState::NoneWith({0, 2}));
        for (int i = 0; i < 1; ++i) {
            GrilleRecord r;
            r.Count = 7;
            for (int j = 0; j < 7; ++j) r.Numbers[std::size_t(j)] = std::uint8_t(10 + j);
            QVERIFY(grilles.Append(r));
        }
        w.tab->ChoixIntervalle()->ImportGrilles(7);
        QCOMPARE(w.f.dialogs.calls.at(w.f.dialogs.calls.size() - 2).instruction,
                 U("Les bornes pour les combinaisons à 7 numéros n'ont pas été calculées"));
        QCOMPARE(list.Count(), qsizetype(2));
        QVERIFY(!w.Engine().Busy());
    }

    void boundFieldsFollowTheirRulesAsTyped() {
        Window w;
        QVERIFY(w.ready);
        w.AllBoundsFor(w.Length());
        QComboBox* kinds = w.Child<QComboBox>(CombinaisonsTabNames::StudyKindBox);
        kinds->setCurrentIndex(int(StudyKind::SelonLesBornes));
        emit kinds->activated(int(StudyKind::SelonLesBornes));
        QLineEdit* lo = w.Child<QLineEdit>(CombinaisonsTabNames::LowerBoundEdits[3]);
        QLineEdit* hi = w.Child<QLineEdit>(CombinaisonsTabNames::UpperBoundEdits[3]);
        QVERIFY(!lo->isReadOnly());
        TypeOver(hi, QStringLiteral("12"));
        TypeOver(lo, QStringLiteral("25"));
        QCOMPARE(lo->text(), QStringLiteral("17"));
        QCOMPARE(hi->text(), QStringLiteral("17"));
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
            const QFontInfo mine(button89->font()), theirs(neighbour->font());
            QCOMPARE(mine.family(), theirs.family());
            QCOMPARE(mine.pixelSize(), theirs.pixelSize());
            QCOMPARE(mine.pointSizeF(), theirs.pointSizeF());
        }

        // "6" is chosen at first; no grid in memory gives its message.
        QVERIFY(Widget<QRadioButton>(w.f.w, ImportButtonsNames::SizeButtons[4])->isChecked());
        button89->click();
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
    static bool StartComputeMissingBoundsForTest(Window& w) {
        const DrawData& d = w.f.session.Draws();
        return w.Engine().StartComputeBounds(7, d.DrawTable, d.TirageInf, d.TirageSup, QString());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestIntervalControls t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_interval_controls.moc"
