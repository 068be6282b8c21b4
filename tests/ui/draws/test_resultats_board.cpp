#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "app/Settings.h"
#include "draws/BoardHints.h"
#include "draws/BoardWidgets.h"
#include "draws/DrawDates.h"
#include "draws/ResultatsTab.h"
#include "app/ProgramServices.h"
#include "widgets/TUpDown.h"
#include "session/Session.h"
#include "../../support/BoardControls.h"
#include "../../support/DrawTestSupport.h"
#include "../../support/FakeServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// What the other tabs would give the free-choice tools.
struct FakeSources final : HistorySelectionSource, CombinationGridSource, SelectionTextSource {
    std::optional<HistorySelection> history;
    NumberMask grid;
    std::optional<QString> selection;
    std::optional<HistorySelection> CurrentHistorySelection() const override { return history; }
    NumberMask SelectionAbsolue() const override { return grid; }
    std::optional<QString> SelectionText() const override { return selection; }
};

// The Résultats tab on its own, at scale 1, over the built-in draws or a table of the test's.
struct Board {
    FakeDialogService dialogs;
    ScriptedRandom random;
    std::unique_ptr<ProgramServices> services;
    Session session;
    DrawData& draws = session.Draws();
    BoardState& state = session.Board();
    QTemporaryDir folder;
    FakeSources sources;
    std::unique_ptr<ResultatsTab> owned;
    ResultatsTab& tab;
    QStringList selections;  // lines handed to the Sélections tab, "+" when shown there

    static std::unique_ptr<ProgramServices> Make(FakeDialogService& d, ScriptedRandom& r) {
        ProgramServices::Overrides o;
        o.Dialogs = &d;
        o.Hasard = &r;
        static FakeSoundPlayer silent;
        o.Sons = &silent;
        return std::make_unique<ProgramServices>(o);
    }

    explicit Board(const DrawTable* table = nullptr)
        : services(Make(dialogs, random)),
          owned(std::make_unique<ResultatsTab>(session, services->Get())),
          tab(*owned) {
        if (table) {
            draws.DrawTable = *table;
        } else {
            draws.LoadBuiltIn();
        }
        draws.SortiesBase = BuildOutputLists(draws.DrawTable, draws.NbTirages());
        QFile::copy(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"), folder.filePath("keno.ini"));
        QFile(folder.filePath("keno.ini")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        session.Dossiers() = Folders(folder.path(), folder.path());
        tab.SetSources(sources, sources, sources);
        QObject::connect(&tab, &ResultatsTab::CopyToSelections,
                         [this](const QString& line, bool show) { selections << line + (show ? "+" : ""); });
        tab.SetDrawCount(draws.NbTirages());
        tab.SetLatestDate(QDate(2024, 6, 1));
        tab.InitialVisibility();
        tab.DisableNumberButtons();
        tab.resize(800, 540);
        tab.show();
        tab.SelectDrawOfDayOfLatest();
        tab.ShowLatestDraw();
    }
    const DrawRecord& Row(int r) const { return draws.DrawTable.Row(r); }
    // The board's controls, by their objectNames.
    QLineEdit* DrawField() const { return Widget<QLineEdit>(&tab, ResultatsTabNames::EditTirGlob); }
    QComboBox* DrawOfDay() const { return Widget<QComboBox>(&tab, ResultatsTabNames::DrawOfDayCombo); }
    QListWidget* Multipliers() const { return Widget<QListWidget>(&tab, ResultatsTabNames::MultiplierList); }
    BoardButton* Number(int n) const { return NumberButton(&tab, n); }
    BoardButton* Box(int p) const { return DrawnBox(&tab, p); }
    void Type(const QString& keys) {
        DrawField()->selectAll();
        QTest::keyClicks(DrawField(), keys);
    }
    void Pick(int32_t date) { Widget<QDateEdit>(&tab, ResultatsTabNames::Picker)->setDate(*IntToDate(date)); }
    // The row the board shows, checked against every control that shows it.
    int Shown() const {
        const int r = state.LigneAffichee;
        if (r < 0) return r;
        for (int j = 0; j < 20; ++j)
            if (Box(j + 1)->text() != QString::number(Row(r).Numeros[j])) return -100;
        for (int n = 1; n <= 70; ++n)
            if (Number(n)->isEnabled() != draws.DrawTable.Mask(r).Has(n)) return -200;
        return r;
    }
};
}  // namespace

class TestResultatsBoard : public QObject {
    Q_OBJECT
private slots:
    void latestDrawAtFirstShow() {
        Board b;
        QCOMPARE(b.Shown(), 99);
        QCOMPARE(b.DrawField()->text(), QString("100"));
        QCOMPARE(b.DrawOfDay()->currentText(), QString("Second"));
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::LabelTirageNum)->text(), QString("J 308"));
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::LabelTirageAn)->text(), QString("A 2022"));
        QCOMPARE(Widget<QLineEdit>(&b.tab, ResultatsTabNames::JokerEdit)->text(), JokerText(b.Row(99).Joker));
    }

    void numberFieldRules() {
        Board b;
        b.Type("150");
        QCOMPARE(b.DrawField()->text(), QString("100"));
        QCOMPARE(b.Shown(), 99);
        b.Type("0");
        QCOMPARE(b.DrawField()->text(), QString("1"));
        QCOMPARE(b.Shown(), 0);
        QCOMPARE(Widget<QDateEdit>(&b.tab, ResultatsTabNames::Picker)->date(), QDate(2022, 9, 16));
        QCOMPARE(b.DrawOfDay()->currentText(), QString("Premier"));
        b.Type("42");
        QCOMPARE(b.Shown(), 41);
        // Non-digit keys, Backspace included, leave the text alone.
        b.DrawField()->end(false);
        for (Qt::Key k : {Qt::Key_A, Qt::Key_Minus, Qt::Key_Backspace, Qt::Key_Space})
            QTest::keyClick(b.DrawField(), k);
        QCOMPARE(b.DrawField()->text(), QString("42"));
        QTest::keyClick(b.DrawField(), Qt::Key_3);
        QCOMPARE(b.DrawField()->text(), QString("100"));  // 423 is past the latest draw
        QCOMPARE(b.Shown(), 99);
        // An empty field changes nothing.
        b.Type("7");
        b.DrawField()->setText(QString());
        QCOMPARE(b.Shown(), 6);
        // The arrows step through the draws inside 1..100.
        QTest::mouseClick(Widget<TUpDown>(&b.tab, ResultatsTabNames::DrawNumberUpDown)->Up(), Qt::LeftButton);
        QCOMPARE(b.Shown(), 7);
        b.Type("1");
        QTest::mouseClick(Widget<TUpDown>(&b.tab, ResultatsTabNames::DrawNumberUpDown)->Down(), Qt::LeftButton);
        QCOMPARE(b.DrawField()->text(), QString("1"));
    }

    void premierAndSecondOfADate() {
        Board b;
        b.DrawOfDay()->setCurrentIndex(0);
        b.Pick(20221020);
        const int first = b.Shown();
        QCOMPARE(b.Row(first).Date, 20221020);
        QCOMPARE(b.Row(first).TirageDuJour, 1);
        b.DrawOfDay()->setCurrentIndex(1);
        QCOMPARE(b.Shown(), first + 1);
        b.Pick(20221001);
        QCOMPARE(b.Row(b.Shown()).Date, 20221001);
        QCOMPARE(b.Row(b.Shown()).TirageDuJour, 2);
        b.DrawOfDay()->setCurrentIndex(0);
        QCOMPARE(b.Row(b.Shown()).TirageDuJour, 1);
    }

    void onlyOneDrawThatDay() {
        using drawtest::MakeDraw;
        DrawTable t;
        t.Append(MakeDraw(20221101, 1, {5}));
        t.Append(MakeDraw(20221101, 2, {6}));
        t.Append(MakeDraw(20221102, 1, {7}));
        t.Append(MakeDraw(20221104, 2, {8}));  // its first draw is missing
        t.Append(MakeDraw(20221105, 1, {9}));
        Board b(&t);
        QCOMPARE(b.Shown(), 4);
        b.DrawOfDay()->setCurrentIndex(1);  // the latest is a first draw: it stays, "Premier"
        QCOMPARE(b.Shown(), 4);
        QCOMPARE(b.DrawOfDay()->currentText(), QString("Premier"));
        b.DrawOfDay()->setCurrentIndex(1);
        b.Pick(20221102);
        QCOMPARE(b.Shown(), 2);
        QCOMPARE(b.DrawOfDay()->currentText(), QString("Premier"));
        // "Premier" on a day whose first draw is missing shows that day's draw, not the day before.
        b.Pick(20221104);
        QCOMPARE(b.Shown(), 3);
        QCOMPARE(b.DrawOfDay()->currentText(), QString("Second"));
        b.DrawOfDay()->setCurrentIndex(0);
        QCOMPARE(b.Shown(), 3);
        QCOMPARE(b.DrawOfDay()->currentText(), QString("Second"));
        // With both draws of a day, the choice moves between them.
        b.Type("1");
        b.DrawOfDay()->setCurrentIndex(1);
        QCOMPARE(b.Shown(), 1);
        b.DrawOfDay()->setCurrentIndex(0);
        QCOMPARE(b.Shown(), 0);
        // The draw before a missing first draw belongs to another day: "Second" keeps draw 3.
        b.Type("3");
        b.DrawOfDay()->setCurrentIndex(1);
        QCOMPARE(b.Shown(), 2);
        QCOMPARE(b.DrawOfDay()->currentText(), QString("Premier"));
    }

    void dateWithoutDraw() {
        Board b;
        QTest::mouseClick(b.Number(b.Row(99).Numeros[0]), Qt::LeftButton);
        b.Pick(20221110);
        QCOMPARE(b.state.LigneAffichee, -1);
        for (int p = 1; p <= 20; ++p) {
            QVERIFY(b.Box(p)->text().isEmpty());
            QVERIFY(b.Box(p)->toolTip().isEmpty());
        }
        for (int n = 1; n <= 70; ++n) {
            QVERIFY(!b.Number(n)->isEnabled());
            QVERIFY(b.Number(n)->toolTip().isEmpty());
        }
        for (QLineEdit* e : {b.DrawField(), Widget<QLineEdit>(&b.tab, ResultatsTabNames::JokerEdit)}) QVERIFY(e->text().isEmpty());
        QVERIFY(Widget<QLabel>(&b.tab, ResultatsTabNames::LabelTirageNum)->text().isEmpty());
        QVERIFY(Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->isHidden());
        QVERIFY(Widget<QLabel>(&b.tab, ResultatsTabNames::Tcom)->isHidden());
        QVERIFY(!Widget<QLabel>(&b.tab, ResultatsTabNames::Nsel)->isHidden());  // the free choice is still there
        // Entering the number field shows the last draw before that date.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(b.DrawField(), &in);
        QCOMPARE(b.Shown(), 99);
        QCOMPARE(b.DrawField()->text(), QString("100"));
        QVERIFY(!Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->isHidden());
    }

    void multiplierOfTheRealDraws() {
        Board b;
        QCOMPARE(b.tab.MultiplierFormShown(), MultiplierForm::Quatre);
        QCOMPARE(b.Multipliers()->count(), 3);
        QVERIFY(!b.Multipliers()->isEnabled());
        for (int r : {0, 57, 99}) {
            b.Type(QString::number(r + 1));
            const int expected = MultiplierItemIndex(MultiplierForm::Quatre, b.Row(r).Multiplicateur);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(b.Multipliers()->item(i)->checkState() == Qt::Checked, i == expected);
        }
    }

    void multiplierFormsFollowTheDate() {
        using drawtest::MakeDraw;
        DrawTable t;
        t.Append(MakeDraw(20170103, 1, {}, 4));
        t.Append(MakeDraw(20181112, 1, {}, 10));
        t.Append(MakeDraw(20201019, 1, {}, 10));
        Board b(&t);
        struct Case { int draw; int count; int checked; } cases[] = {{2, 4, 3}, {3, 3, -1}, {1, 6, 3}};
        for (const auto& c : cases) {
            b.Type(QString::number(c.draw));
            QCOMPARE(b.Multipliers()->count(), c.count);
            int checked = -1;
            for (int i = 0; i < c.count; ++i)
                if (b.Multipliers()->item(i)->checkState() == Qt::Checked) checked = i;
            QCOMPARE(checked, c.checked);
        }
    }

    void communs() {
        Board b;
        // The caption: white while up, fuchsia while down.
        const auto captionPixels = [&b](const QColor& colour) {
            const QImage image = Widget<QToolButton>(&b.tab, ResultatsTabNames::Communs)->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                             std::abs(c.blue() - colour.blue()) < 60;
                }
            return n;
        };
        QVERIFY(captionPixels(Qt::white) > 10);
        QCOMPARE(captionPixels(QColor(255, 0, 255)), 0);
        b.Type("1");
        QTest::mouseClick(Widget<QToolButton>(&b.tab, ResultatsTabNames::Communs), Qt::LeftButton);
        QVERIFY(!Widget<QLabel>(&b.tab, ResultatsTabNames::Tcom)->isHidden());
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::Tcom)->text(), QString("0"));
        for (int n = 1; n <= 70; ++n) QVERIFY(b.Number(n)->Look().Font != BoardColors::Fuchsia);
        b.Type("100");
        const NumberMask common = CommonNumbers(b.draws.DrawTable, 99);
        QVERIFY(common.Size() > 0);
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::Tcom)->text(), QString::number(common.Size()));
        for (int j = 0; j < 20; ++j) {
            const int n = b.Row(99).Numeros[j];
            QCOMPARE(b.Number(n)->Look().Font == BoardColors::Fuchsia, common.Has(n));
            QCOMPARE(b.Box(j + 1)->Look().Font == BoardColors::Fuchsia, common.Has(n));
        }
        // Hovering Tcom keeps only the common numbers, also for the next draw.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(Widget<QLabel>(&b.tab, ResultatsTabNames::Tcom), &enter);
        b.Type("99");
        const NumberMask common98 = CommonNumbers(b.draws.DrawTable, 98);
        for (int n = 1; n <= 70; ++n) QCOMPARE(!b.Number(n)->isHidden(), common98.Has(n));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Widget<QLabel>(&b.tab, ResultatsTabNames::Tcom), &leave);
        for (int n = 1; n <= 70; ++n) QVERIFY(!b.Number(n)->isHidden());
        QVERIFY(captionPixels(QColor(255, 0, 255)) > 10);
        QTest::mouseClick(Widget<QToolButton>(&b.tab, ResultatsTabNames::Communs), Qt::LeftButton);
        QVERIFY(Widget<QLabel>(&b.tab, ResultatsTabNames::Tcom)->isHidden());
        QVERIFY(captionPixels(Qt::white) > 10);
        QCOMPARE(captionPixels(QColor(255, 0, 255)), 0);
        for (int n = 1; n <= 70; ++n) QVERIFY(b.Number(n)->Look().Font != BoardColors::Fuchsia);
    }

    void modeLabelBlinks() {
        Board b;
        b.tab.ShowModeLabel();
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::LabelMode)->text(), QString("Mode Normal"));
        QTimer* timer = Widget<QTimer>(&b.tab, ResultatsTabNames::BlinkTimer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        timer->stop();  // the test drives the ticks
        const auto tick = [timer] { QMetaObject::invokeMethod(timer, "timeout"); };
        const bool expected[] = {false, true, false, true, false};
        for (bool shown : expected) {
            tick();
            QCOMPARE(b.tab.ModeLabelShown(), shown);
        }
        timer->start();
        tick();
        QVERIFY(b.tab.ModeLabelShown());
        QVERIFY(!timer->isActive());
        b.state.ModeGains = true;
        b.tab.ShowModeLabel();
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::LabelMode)->text(), QString("Mode Gains"));
    }

    void pressingDrawnNumbersOutsideTheMode() {
        Board b;
        const int n = b.Row(99).Numeros[3];
        QSignalSpy pressed(&b.tab, &ResultatsTab::FreeChoicePressed);
        QTest::mouseClick(b.Number(n), Qt::LeftButton);
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::Nsel)->text(), QString("1"));
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->text(), QString("1"));
        QVERIFY(!Widget<QLabel>(&b.tab, ResultatsTabNames::Nsel)->isHidden() && !Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->isHidden());
        // The free choice's reset can serve.
        QCOMPARE(pressed.size(), 1);
        QVERIFY(pressed.last().at(0).toBool());
        QCOMPARE(b.Box(4)->Look().Color, BoardColors::PressedBox);
        QVERIFY(b.Number(n)->statusTip().contains("[Choix Libre, Sorti]"));
        QVERIFY(b.Box(4)->statusTip().contains("[Choix Libre, Sorti]"));
        QTest::mouseClick(b.Number(n), Qt::LeftButton);
        QVERIFY(Widget<QLabel>(&b.tab, ResultatsTabNames::Nsel)->isHidden() && Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->isHidden());
        QCOMPARE(pressed.size(), 2);
        QVERIFY(!pressed.last().at(0).toBool());
        QVERIFY(b.Number(n)->statusTip().contains(QString::fromUtf8("N°%1 [Sorti]").arg(n)));
    }

    void freeChoiceOpenedUsedAndClosed() {
        Board b;
        const int drawn = b.Row(99).Numeros[0];
        int absent = 1;
        while (b.draws.DrawTable.Mask(99).Has(absent)) ++absent;
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ReInit), Qt::LeftButton);
        QCOMPARE(Widget<QPushButton>(&b.tab, ResultatsTabNames::ReInit)->text(), QString("&Valider"));
        QVERIFY(!Widget<QDateEdit>(&b.tab, ResultatsTabNames::Picker)->isEnabled() && !b.DrawField()->isEnabled());
        for (const char* tool : {ResultatsTabNames::AleatoireCL, ResultatsTabNames::ClSel, ResultatsTabNames::DeSelect})
            QVERIFY(!Widget<QPushButton>(&b.tab, tool)->isHidden());
        QVERIFY(Widget<QToolButton>(&b.tab, ResultatsTabNames::Communs)->isHidden());
        for (int n = 1; n <= 70; ++n) QVERIFY(b.Number(n)->isEnabled());
        QVERIFY(b.Number(drawn)->toolTip().isEmpty());

        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ClSel), Qt::LeftButton);
        QCOMPARE(b.dialogs.calls.back().instruction, QString::fromUtf8("Aucun numéro choisi..."));
        QTest::mouseClick(b.Number(drawn), Qt::LeftButton);
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ClSel), Qt::LeftButton);
        QCOMPARE(b.dialogs.calls.back().instruction, QString::fromUtf8("Le choix libre actuel contient moins de 2 numéros..."));
        QTest::mouseClick(b.Number(absent), Qt::LeftButton);
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::Nsel)->text(), QString("2"));
        QVERIFY(Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->isHidden());
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ClSel), Qt::LeftButton);
        const QString line = SelectionLine(b.state.Enfonces);
        QCOMPARE(b.selections, QStringList{line + "+"});

        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ReInit), Qt::LeftButton);
        QCOMPARE(b.selections.last(), line);
        QCOMPARE(Widget<QPushButton>(&b.tab, ResultatsTabNames::ReInit)->text(), QString("&Choix libre"));
        QVERIFY(Widget<QDateEdit>(&b.tab, ResultatsTabNames::Picker)->isEnabled() &&
                !Widget<QToolButton>(&b.tab, ResultatsTabNames::Communs)->isHidden());
        QVERIFY(Widget<QPushButton>(&b.tab, ResultatsTabNames::AleatoireCL)->isHidden());
        QCOMPARE(b.Shown(), 99);
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->text(), QString("1"));
        QVERIFY(!Widget<QLabel>(&b.tab, ResultatsTabNames::Tsel)->isHidden());
        // The chosen number that is not drawn stays marked on its disabled button.
        QVERIFY(!b.Number(absent)->isEnabled());
        QCOMPARE(b.Number(absent)->Look().Border, BoardColors::CouleurTirage);
        QVERIFY(b.Number(absent)->statusTip().contains("[Choix Libre, Non Sorti]"));

        // Random choice: "0" becomes 1; 70 presses every number.
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ReInit), Qt::LeftButton);
        Widget<QLineEdit>(&b.tab, ResultatsTabNames::EditCL)->selectAll();
        QTest::keyClicks(Widget<QLineEdit>(&b.tab, ResultatsTabNames::EditCL), "0");
        QCOMPARE(Widget<QLineEdit>(&b.tab, ResultatsTabNames::EditCL)->text(), QString("1"));
        Widget<QLineEdit>(&b.tab, ResultatsTabNames::EditCL)->selectAll();
        QTest::keyClicks(Widget<QLineEdit>(&b.tab, ResultatsTabNames::EditCL), "70");
        b.random.values = {};
        for (int i = 0; i < 70; ++i) b.random.values.push_back(i);
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::AleatoireCL), Qt::LeftButton);
        QCOMPARE(b.state.Enfonces.Size(), 70);
        QCOMPARE(Widget<QLabel>(&b.tab, ResultatsTabNames::Nsel)->text(), QString("70"));
        // Too many numbers for a selection.
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ClSel), Qt::LeftButton);
        QCOMPARE(b.dialogs.calls.back().instruction, QString::fromUtf8("Le choix libre actuel contient plus de 55 numéros..."));

        QSignalSpy pressed(&b.tab, &ResultatsTab::FreeChoicePressed);
        b.tab.ResetCLClick();
        QCOMPARE(b.state.Enfonces.Size(), 0);
        QVERIFY(!b.state.ChoixLibreOuvert);
        QVERIFY(!pressed.isEmpty());
        QVERIFY(!pressed.last().at(0).toBool());
        QVERIFY(Widget<QLabel>(&b.tab, ResultatsTabNames::Nsel)->isHidden());
        QCOMPARE(b.Shown(), 99);
    }

    void copiesRefuseEmptySources() {
        Board b;
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ReInit), Qt::LeftButton);
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::GrilleCL), Qt::LeftButton);
        QCOMPARE(b.dialogs.calls.back().instruction, QString::fromUtf8("La grille de l'onglet Combinaisons est vide..."));
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::ClGrille), Qt::LeftButton);
        QCOMPARE(b.dialogs.calls.back().instruction, QString::fromUtf8("Aucun numéro choisi..."));
        b.sources.history = HistorySelection{true, 0, {}};
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::HistoCL), Qt::LeftButton);
        QCOMPARE(b.dialogs.calls.back().instruction,
                 QString::fromUtf8("L'historique actuel s'applique au Multiplicateur, pas de copie..."));
        // A filled source replaces the free choice.
        b.sources.selection = QString::fromUtf8("3 N° : 05\r\n12 33");
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::SelCL), Qt::LeftButton);
        QCOMPARE(SelectionLine(b.state.Enfonces), QString::fromUtf8("05 12 33  (3 N°)"));
        NumberMask grid;
        grid.Set(44);
        b.sources.grid = grid;
        QTest::mouseClick(Widget<QPushButton>(&b.tab, ResultatsTabNames::GrilleCL), Qt::LeftButton);
        QCOMPARE(SelectionLine(b.state.Enfonces), QString::fromUtf8("44  (1 N°)"));
    }

    void hintsOfTheDrawShown() {
        Board b;
        b.Type("1");
        // At draw 1 every drawn number comes out for the first time, the others never did.
        const int drawn = b.Row(0).Numeros[4];
        QCOMPARE(b.Number(drawn)->toolTip(), QString("Sorties: 1, Ecartprec: 0, Suiteprec: 0"));
        QCOMPARE(b.Number(drawn)->statusTip(),
                 QString::fromUtf8("N°%1 [Sorti]; Sorties: 1, Ecartprec: 0, Suiteprec: 0").arg(drawn));
        QCOMPARE(b.Box(5)->toolTip(),
                 QString::fromUtf8("N°%1 (Case 5); Sorties: 1, Ecartprec: 0, Suiteprec: 0").arg(drawn));
        QVERIFY(b.Box(5)->statusTip().endsWith(" (C. 5)"));
        int absent = 1;
        while (b.draws.DrawTable.Mask(0).Has(absent)) ++absent;
        QCOMPARE(b.Number(absent)->toolTip(), QString("Sorties: 0, Ecart: 1, Suiteprec: 0"));
        // A number of draws 1 and 2 is on a run of 2 at draw 2.
        b.Type("2");
        int both = 0;
        for (int n = 1; n <= 70 && !both; ++n)
            if (b.draws.DrawTable.Mask(0).Has(n) && b.draws.DrawTable.Mask(1).Has(n)) both = n;
        QVERIFY(both > 0);
        QCOMPARE(b.Number(both)->toolTip(), QString("Sorties: 2, Suite: 2, Ecartprec: 0"));
        // Every hint agrees with the core's for the latest draw.
        b.Type("100");
        const BoardHintTexts h = BuildNumberHints(b.draws.SortiesBase, b.state);
        for (int n = 1; n <= 70; ++n)
            QCOMPARE(b.Number(n)->toolTip() + "|" + b.Number(n)->statusTip(), h.Buttons[static_cast<size_t>(n - 1)]);
    }

    void layoutsAndTheirSetting() {
        Board b;
        const QString ini = b.folder.filePath("keno.ini");
        QCOMPARE(Settings::Load(ini).ReadDisposition(), 0);
        QCOMPARE(b.Number(8)->pos(), QPoint(9, 49));
        QTest::mouseClick(Widget<QCheckBox>(&b.tab, ResultatsTabNames::Disposition), Qt::LeftButton);
        QCOMPARE(b.Number(70)->pos(), QPoint(249, 369));
        QCOMPARE(b.Number(11)->pos(), QPoint(49, 9));
        QCOMPARE(Settings::Load(ini).ReadDisposition(), 1);
        QTest::mouseClick(Widget<QCheckBox>(&b.tab, ResultatsTabNames::Disposition), Qt::LeftButton);
        QCOMPARE(b.Number(8)->pos(), QPoint(9, 49));
        QCOMPARE(b.Number(70)->pos(), QPoint(249, 369));
        QCOMPARE(b.Number(11)->pos(), QPoint(129, 49));
        QCOMPARE(Settings::Load(ini).ReadDisposition(), 0);
        QVERIFY(b.dialogs.calls.empty());

        // The stored layout applied at start-up writes nothing.
        Board started;
        QFile::remove(started.folder.filePath("keno.ini"));
        started.tab.ApplyStoredLayout(true);
        QVERIFY(Widget<QCheckBox>(&started.tab, ResultatsTabNames::Disposition)->isChecked());
        QCOMPARE(started.Number(11)->pos(), QPoint(49, 9));
        QVERIFY(!QFile::exists(started.folder.filePath("keno.ini")));

        // A settings file that cannot be written is reported; the layout still changes.
        Board readOnly;
        readOnly.session.Dossiers() = Folders("/dossier/absent", "/dossier/absent");
        QTest::mouseClick(Widget<QCheckBox>(&readOnly.tab, ResultatsTabNames::Disposition), Qt::LeftButton);
        QCOMPARE(readOnly.Number(11)->pos(), QPoint(49, 9));
        QCOMPARE(readOnly.dialogs.calls.size(), size_t(1));
        QVERIFY(readOnly.dialogs.calls[0].instruction.contains("disposition"));
        QVERIFY(!readOnly.dialogs.calls[0].content.isEmpty());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestResultatsBoard t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_resultats_board.moc"
