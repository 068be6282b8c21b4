#include "draws/ResultatsTabNames.h"
#include "../../support/FakeCombEngine.h"
#include "../../support/BoardControls.h"
#include "../../support/GrillesWindow.h"
#include "numbers/NumberSelectionPanelNames.h"
#include "numbers/SelectionsListPanelNames.h"
#include "numbers/SelectionsTabNames.h"

#include "app/AppTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "comblists/CurrentCombPanel.h"
#include "draws/ResultatsTab.h"
#include "numbers/NumberSelectionPanel.h"
#include "numbers/NumbersTexts.h"
#include "numbers/SelectionStats.h"
#include "numbers/SelectionText.h"
#include "numbers/SelectionsListPanel.h"
#include "numbers/SelectionsTab.h"
#include "session/Session.h"
#include "widgets/ShadowLabel.h"
#include "widgets/SpinEdit.h"
#include "widgets/StatsTable.h"

#include <QComboBox>
#include <QFile>
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The main window after its first show, with the Sélections tab, the number selection and the
// selections list at hand.
struct SelectionsWindow : GrillesWindow {
    SelectionsTab* sel = nullptr;
    CombinaisonsTab* comb = nullptr;
    NumberSelectionPanel* numbers = nullptr;
    SelectionsListPanel* list = nullptr;
    SelectionsWindow() {
        if (!ready) return;
        sel = w.findChild<SelectionsTab*>();
        comb = w.findChild<CombinaisonsTab*>();
        numbers = w.findChild<NumberSelectionPanel*>();
        list = w.findChild<SelectionsListPanel*>();
    }
    template <typename W = QPushButton>
    W* Child(QObject* parent, const char* name) {
        return Widget<W>(parent, name);
    }
    QListWidget* SelectionsList() { return Child<QListWidget>(list, SelectionsListPanelNames::List); }
    QToolButton* StatsButton() { return Child<QToolButton>(list, SelectionsListPanelNames::StatsButton); }
    StatsTable* SelectionGrid() { return Child<StatsTable>(sel, SelectionsTabNames::Grid); }
    // A click on the current line of the selections list.
    void ClickCurrentLine() {
        QListWidget* l = SelectionsList();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->currentItem()).center());
    }
    // A click on the strip's title: the panel slides out, or back in.
    void SlideSelectionsPanel() {
        QTest::mouseClick(Child<QLabel>(list, SelectionsListPanelNames::TitleStrip), Qt::LeftButton);
    }
    QString RichText() { return Child<QTextEdit>(sel, SelectionsTabNames::SelectionText)->toPlainText(); }
    // Clicks on the number's cell: once grey, twice green.
    void Tick(int number, int clicks) {
        NumberCheckList* l = numbers->CheckList();
        for (int i = 0; i < clicks; ++i) QTest::mouseClick(l, Qt::LeftButton, {}, l->CellRect(number).center());
    }
    void Press(const char* name) { Child(numbers, name)->click(); }
    // Enters editing, ticks, validates.
    void ValidateWith(std::initializer_list<int> green, std::initializer_list<int> grey = {}) {
        if (!numbers->Editing()) Press(NumberSelectionPanelNames::ButtonSelect);
        numbers->ButtonDecocherClick();
        for (int n : grey) Tick(n, 1);
        for (int n : green) Tick(n, 2);
        Press(NumberSelectionPanelNames::ButtonSelect);
    }
    int Infos() { return f.Count("info"); }
    QString LastInstruction() { return f.dialogs.calls.empty() ? QString() : f.dialogs.calls.back().instruction; }
    std::vector<int> Pressed() {
        std::vector<int> out;
        f.session.Board().Enfonces.ForEach([&out](int i) { out.push_back(i + 1); });
        return out;
    }
};

std::vector<int> Range(int from, int count) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(from + i);
    return v;
}

}  // namespace

class TestSelections : public QObject {
    Q_OBJECT
private slots:
    void firstShowShowsARandomSelection();
    void checkListCyclesAndValidates();
    void greyOnlyIsRefusedAndKeepsTheTables();
    void randomCountsStayWithinSeventy();
    void sltSaveOpenAndRefusal();
    void selectionsListAddsAndShows();
    void loadingModeChecksExactlyTheLine();
    void listLinesAndTheCurrentCombinationFeedEachOther();
    void boardFreeChoiceBecomesTheSelection();
    void validatingTheFreeChoiceKeepsTheCombinaisonsStudy();
    void selFilesRoundTripAndRefusals();
    void indexSpinClamps();
    void copyTwentyNineNumbersIntoTheFreeChoice();
    void doubleClickJumpsOrRefuses();
    void ratioSwitchAndTabShowKeepTheTag();
    void listLinesFollowTheFontAndKeepTheirHighlight();
    void hoveringTheListFocusesItAndMarksLineZero();
    void aRunningSearchRefusesEditsAndShowsStatistics();
};

void TestSelections::firstShowShowsARandomSelection() {
    SelectionsWindow s;
    QVERIFY(s.ready && s.sel && s.comb && s.numbers && s.list);
    const QString text = s.RichText();
    QVERIFY(text.contains(T("[Sel Aléatoire]")));
    const auto read = ReadSelectionText(text);
    QVERIFY(read.ok());
    QVERIFY(read.value().Numbers.size() >= 20 && read.value().Numbers.size() <= 50);
    QCOMPARE(s.SelectionGrid()->Model()->rowCount(), 21);
    QVERIFY(!s.Child<ShadowLabel>(s.sel, SelectionsTabNames::IntervalLabel)->text().isEmpty());
    // "Sel" of the board reads the text shown.
    QCOMPARE(s.sel->SelectionText().value(), text);
}

void TestSelections::checkListCyclesAndValidates() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    QVERIFY(!s.numbers->CheckList()->isEnabled());
    s.Press(NumberSelectionPanelNames::ButtonSelect);
    QVERIFY(s.numbers->Editing());
    QCOMPARE(s.Child(s.numbers, NumberSelectionPanelNames::ButtonSelect)->text(), T("&Valider"));
    QVERIFY(!s.Child(s.numbers, NumberSelectionPanelNames::Ouvrir)->isEnabled());
    // One click grey, two green, three unchecked.
    s.Tick(7, 1);
    QCOMPARE(s.numbers->States()[6], NumberState::Grey);
    s.Tick(7, 1);
    QCOMPARE(s.numbers->States()[6], NumberState::Green);
    s.Tick(7, 1);
    QCOMPARE(s.numbers->States()[6], NumberState::None);
    s.Tick(5, 2);
    s.Tick(61, 1);
    s.Press(NumberSelectionPanelNames::ButtonSelect);
    QVERIFY(!s.numbers->Editing());
    const SelectionTables& t = s.f.session.SelectionNumeros().Tables();
    QCOMPARE(t.Absolus(), 1);
    QCOMPARE(t.SelectionAbsolue[1], qint16(5));
    QCOMPARE(t.SelectionSecondaire[1], qint16(61));
    QCOMPARE(s.Child<QLabel>(s.numbers, NumberSelectionPanelNames::LabelAbsolus)->text(), T("Priorité absolue: 1"));
    QCOMPARE(s.Child<QLabel>(s.numbers, NumberSelectionPanelNames::LabelSecondaires)->text(),
             T("Priorité secondaire: 1"));
    QVERIFY(s.Child(s.numbers, NumberSelectionPanelNames::Sauver)->isEnabled());
    // The board's "Grl" reads the numbers of absolute priority.
    QVERIFY(s.numbers->SelectionAbsolue().Has(5));
    QCOMPARE(s.numbers->SelectionAbsolue().Size(), 1);
    // "Tirage" checks exactly the draw shown.
    s.Press(NumberSelectionPanelNames::ButtonSelect);
    s.Press(NumberSelectionPanelNames::Tirage);
    const DrawRecord& d = s.Draw(s.f.session.Board().LigneAffichee);
    int greens = 0;
    for (int n = 1; n <= 70; ++n) greens += s.numbers->States()[size_t(n - 1)] == NumberState::Green;
    QCOMPARE(greens, 20);
    for (int x : d.Numeros) QCOMPARE(s.numbers->States()[size_t(x - 1)], NumberState::Green);
}

void TestSelections::greyOnlyIsRefusedAndKeepsTheTables() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.ValidateWith({3, 9});
    const SelectionTables before = s.f.session.SelectionNumeros().Tables();
    QCOMPARE(before.Absolus(), 2);
    s.ValidateWith({}, {4, 5});
    QCOMPARE(s.LastInstruction(), T("La sélection doit toujours comporter au moins une case cochée verte..."));
    QVERIFY(s.numbers->Editing());
    const SelectionTables& after = s.f.session.SelectionNumeros().Tables();
    QCOMPARE(after.SelectionVerte, before.SelectionVerte);
    QCOMPARE(after.SelectionGrise, before.SelectionGrise);
    QCOMPARE(after.SelectionAbsolue, before.SelectionAbsolue);
    // No tick at all is a valid, empty selection.
    s.numbers->ButtonDecocherClick();
    s.Press(NumberSelectionPanelNames::ButtonSelect);
    QVERIFY(!s.numbers->Editing());
    QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 0);
    QVERIFY(!s.Child(s.numbers, NumberSelectionPanelNames::Sauver)->isEnabled());
}

void TestSelections::randomCountsStayWithinSeventy() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    auto* absoluteCount = s.Child<QLineEdit>(s.numbers, NumberSelectionPanelNames::RandomAbsoluteCountEdit);
    auto* secondaryCount = s.Child<QLineEdit>(s.numbers, NumberSelectionPanelNames::RandomSecondaryCountEdit);
    secondaryCount->setText("5");
    absoluteCount->setText("70");
    QCOMPARE(absoluteCount->text(), QString("65"));
    absoluteCount->setText("0");
    QCOMPARE(absoluteCount->text(), QString("1"));
    secondaryCount->setText("0");
    absoluteCount->setText("70");
    secondaryCount->setText("3");
    QCOMPARE(secondaryCount->text(), QString("0"));
    s.Press(NumberSelectionPanelNames::Aleatoire);
    QVERIFY(!s.numbers->Editing());
    QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 70);
}

void TestSelections::sltSaveOpenAndRefusal() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.ValidateWith({1, 3}, {70});
    const QString path = s.f.folder.filePath("choix.slt");
    s.f.fileDialogs.answers = {path};
    s.Press(NumberSelectionPanelNames::Sauver);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray expected = "2 1 0 1";
    for (int i = 0; i < 66; ++i) expected += " 0";
    expected += " 2";
    QCOMPARE(file.readAll(), expected);
    QVERIFY(!s.Child(s.numbers, NumberSelectionPanelNames::Sauver)->isEnabled());

    // Opening it again: the same selection, validated, "&Sauver" still off.
    s.ValidateWith({8});
    QVERIFY(s.Child(s.numbers, NumberSelectionPanelNames::Sauver)->isEnabled());
    s.f.dialogs.answers = {DialogResult::Second};  // not saved first
    s.f.fileDialogs.answers = {path};
    s.Press(NumberSelectionPanelNames::Ouvrir);
    QCOMPARE(s.f.dialogs.calls.back().instruction, T("Voulez-vous sauvegarder votre sélection en cours ?"));
    QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 2);
    QCOMPARE(s.numbers->States()[69], NumberState::Grey);
    QVERIFY(!s.Child(s.numbers, NumberSelectionPanelNames::Sauver)->isEnabled());

    // A malformed file: a message, and nothing changes.
    QFile bad(s.f.folder.filePath("court.slt"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("3 1 1 1");
    bad.close();
    const NumberStates states = s.numbers->States();
    const int infos = s.Infos();
    s.f.fileDialogs.answers = {bad.fileName()};
    s.Press(NumberSelectionPanelNames::Ouvrir);
    QCOMPARE(s.Infos(), infos + 1);
    QCOMPARE(s.numbers->States(), states);
    QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 2);
}

void TestSelections::selectionsListAddsAndShows() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    QVERIFY(!s.SelectionsList()->isEnabled());
    // Refusals: no absolute number, one only.
    s.ValidateWith({});
    s.Child(s.list, SelectionsListPanelNames::AddAbsoluteButton)->click();
    QCOMPARE(s.LastInstruction(), T("Pas de sélection active en mémoire..."));
    s.ValidateWith({12});
    s.Child(s.list, SelectionsListPanelNames::AddAbsoluteButton)->click();
    QCOMPARE(s.LastInstruction(), T("La sélection actuelle contient moins de 2 numéros..."));

    s.ValidateWith({5, 61});
    s.StatsButton()->setChecked(true);
    s.Child(s.list, SelectionsListPanelNames::AddAbsoluteButton)->click();
    QCOMPARE(s.list->Lines(), QStringList{T("05 61  (2 N°)")});
    QVERIFY(s.RichText().startsWith("2 N:  5 61"));
    QVERIFY(!s.RichText().contains(T("[Sel Aléatoire]")));
    QCOMPARE(s.Child<QLabel>(s.list, SelectionsListPanelNames::LineCountLabel)->text(), QString("1"));
    QCOMPARE(s.Child<QLabel>(s.list, SelectionsListPanelNames::CurrentLineLabel)->text(), QString("1"));
    // The same selection again adds nothing.
    s.Child(s.list, SelectionsListPanelNames::AddAbsoluteButton)->click();
    QCOMPARE(s.list->Lines().size(), 1);
    // A combination keeps its order; lines of 10 numbers ask for the combination's statistics,
    // 11 do not.
    QSignalSpy comb(s.list, &SelectionsListPanel::CombinationStatsRequested);
    s.list->AddCombination({44, 5, 12});
    QCOMPARE(s.list->Lines().back(), T("44 05 12  (3 N°)"));
    s.list->AddCombination(Range(1, 10));
    s.list->AddCombination(Range(1, 11));
    QCOMPARE(comb.count(), 2);
    QVERIFY(s.RichText().startsWith("11 N: "));
    // The board's "Sel" line shows on the Sélections tab.
    emit s.tab->CopyToSelections(T("07 08 09  (3 N°)"), true);
    QCOMPARE(s.w.Pages()->currentWidget(), s.sel);
    QVERIFY(s.RichText().startsWith("3 N:  7 8 9"));
    // Deleting every line empties the labels and disables the list.
    const int lines = int(s.list->Lines().size());
    for (int i = 0; i < lines; ++i) s.Child(s.list, SelectionsListPanelNames::DeleteLineButton)->click();
    QVERIFY(!s.SelectionsList()->isEnabled());
    QCOMPARE(s.Child<QLabel>(s.list, SelectionsListPanelNames::LineCountLabel)->text(), QString("0"));
    QVERIFY(s.Child<QLabel>(s.list, SelectionsListPanelNames::CurrentLineLabel)->text().isEmpty());
    QVERIFY(s.Child<SpinEdit>(s.sel, SelectionsTabNames::ListIndexSpin)->isHidden());
}

void TestSelections::loadingModeChecksExactlyTheLine() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.StatsButton()->setChecked(false);
    s.list->AddCombination({3, 17, 42});
    s.StatsButton()->setChecked(false);
    s.ClickCurrentLine();
    for (int n = 1; n <= 70; ++n) {
        const bool in = n == 3 || n == 17 || n == 42;
        QCOMPARE(s.numbers->States()[size_t(n - 1)], in ? NumberState::Green : NumberState::None);
    }
    QVERIFY(!s.numbers->Editing());
    QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 3);
    QVERIFY(s.comb->OptionsShown());
}

// In the program: a line of the list in statistics mode is the current combination of the
// Combinaisons tab (up to 10 numbers), and "AddCombi" beside its grid adds the combination shown.
void TestSelections::listLinesAndTheCurrentCombinationFeedEachOther() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    CurrentCombPanel* courante = s.comb->CombCourante();
    QToolButton* addCombi = courante->AddCombi();
    QVERIFY(addCombi->isHidden());
    s.StatsButton()->setChecked(true);
    s.f.session.CombinaisonCourante().StatsDeListe = true;
    s.list->AddCombination({44, 5, 12});
    QCOMPARE(courante->Caption(), T("Comb à 3 N:  44 5 12"));
    QVERIFY(!s.f.session.CombinaisonCourante().StatsDeListe);
    QVERIFY(!addCombi->isHidden());
    // Eleven numbers: the combination shown stays.
    s.list->AddCombination(Range(1, 11));
    QCOMPARE(courante->Caption(), T("Comb à 3 N:  44 5 12"));

    // A combination shown otherwise, added by "AddCombi" with the list brought out in statistics mode.
    auto* slide = s.list->findChild<QPropertyAnimation*>();
    QTRY_VERIFY(slide->state() == QAbstractAnimation::Stopped);
    if (s.list->IsOut()) s.SlideSelectionsPanel();
    QTRY_VERIFY(slide->state() == QAbstractAnimation::Stopped);
    s.StatsButton()->setChecked(false);
    courante->ShowCombinationStats({61, 9});
    const qsizetype before = s.list->Lines().size();
    addCombi->click();
    QCOMPARE(s.list->Lines().size(), before + 1);
    QCOMPARE(s.list->Lines().back(), T("61 09  (2 N°)"));
    QVERIFY(s.list->IsOut());
    QVERIFY(s.StatsButton()->isChecked());
    QCOMPARE(s.SelectionsList()->currentRow(), int(before));
    // The same again (a line of eleven numbers leaves the combination shown): the line becomes
    // current, nothing is added.
    s.list->SelectIndex(1);
    QCOMPARE(courante->Caption(), T("Comb à 2 N:  61 9"));
    addCombi->click();
    QCOMPARE(s.list->Lines().size(), before + 1);
    QCOMPARE(s.SelectionsList()->currentRow(), int(before));
}

// "Grl" of the board's free choice: the numbers validated green in the Combinaisons tab's
// selection, its bounds kind with the options shown, whether the selection was being edited or not.
void TestSelections::boardFreeChoiceBecomesTheSelection() {
    for (const bool editing : {false, true}) {
        SelectionsWindow s;
        QVERIFY(s.ready);
        if (editing) {
            s.Press(NumberSelectionPanelNames::ButtonSelect);
            s.Tick(70, 2);
        }
        QVERIFY(s.numbers->Editing() == editing);
        QTest::mouseClick(Widget<QPushButton>(s.tab, ResultatsTabNames::ReInit), Qt::LeftButton);
        for (int n : {4, 18, 52}) QTest::mouseClick(NumberButton(s.tab, n), Qt::LeftButton);
        QTest::mouseClick(Widget<QPushButton>(s.tab, ResultatsTabNames::ClGrille), Qt::LeftButton);
        QCOMPARE(s.w.Pages()->currentWidget(), s.comb);
        QVERIFY(s.comb->OptionsShown());
        QVERIFY(s.comb->CurrentKind() == StudyKind::SelonLesBornes);
        QVERIFY(!s.numbers->Editing());
        for (int n = 1; n <= 70; ++n) {
            const bool in = n == 4 || n == 18 || n == 52;
            QCOMPARE(s.numbers->States()[size_t(n - 1)], in ? NumberState::Green : NumberState::None);
        }
        QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 3);
    }
}

// "&Valider" of the board's free choice adds its line to the selections list in statistics mode:
// the Sélections tab shows it, and the Combinaisons tab shows it as its current combination, its
// statistics page in front of the options, but keeps its kind, its COMB buttons and its own
// number selection, whatever the "Stats" toggle was.
void TestSelections::validatingTheFreeChoiceKeepsTheCombinaisonsStudy() {
    struct Case {
        const char* what;
        bool statsDown;
        bool lineThere;  // the free choice's line is already in the list
        bool optionsShown;  // the Combinaisons tab shows its options page
    };
    for (const Case& c :
         {Case{"Stats up", false, false, false}, Case{"Stats down", true, false, false},
          Case{"Stats up, line known", false, true, false}, Case{"options shown", false, false, true}}) {
        SelectionsWindow s;
        QVERIFY(s.ready);
        s.ValidateWith({1, 2, 3});
        if (c.optionsShown != s.comb->OptionsShown()) s.comb->SwitchStatsAndOptions();
        QCOMPARE(s.comb->OptionsShown(), c.optionsShown);
        QComboBox* kind = s.Child<QComboBox>(s.comb, CombinaisonsTabNames::StudyKindBox);
        const QString kindShown = kind->currentText();
        auto combButtons = [&s] {
            std::vector<bool> enabled;
            for (int k = 2; k <= 10; ++k)
                enabled.push_back(Widget<QPushButton>(s.comb, CombinaisonsTabNames::CombSearchButtons[k - 2])->isEnabled());
            return enabled;
        };
        const std::vector<bool> buttons = combButtons();
        const NumberStates states = s.numbers->States();
        const QImage checkList = s.numbers->CheckList()->grab().toImage();
        if (c.lineThere) s.list->AddCombination({5, 11, 12});
        s.StatsButton()->setChecked(c.statsDown);
        const qsizetype linesBefore = s.list->Lines().size();

        QPushButton* reInit = Widget<QPushButton>(s.tab, ResultatsTabNames::ReInit);
        QTest::mouseClick(reInit, Qt::LeftButton);
        for (int n : {5, 11, 12}) QTest::mouseClick(NumberButton(s.tab, n), Qt::LeftButton);
        QCOMPARE(reInit->text(), T("&Valider"));
        QTest::mouseClick(reInit, Qt::LeftButton);

        QVERIFY2(s.w.Pages()->currentWidget() == s.tab, c.what);
        QCOMPARE(kind->currentText(), kindShown);
        QVERIFY2(combButtons() == buttons, c.what);
        QVERIFY2(!s.comb->OptionsShown() && s.comb->StatsPageShown(), c.what);
        QCOMPARE(s.comb->CombCourante()->Caption(), T("Comb à 3 N:  5 11 12"));
        QVERIFY2(s.numbers->States() == states, c.what);
        QVERIFY2(s.numbers->CheckList()->grab().toImage() == checkList, c.what);
        QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 3);
        // The line, once, current, in statistics mode; the Sélections tab studies it.
        QVERIFY2(s.StatsButton()->isChecked(), c.what);
        QCOMPARE(s.list->Lines().size(), linesBefore + (c.lineThere ? 0 : 1));
        QCOMPARE(s.SelectionsList()->currentItem()->text(), T("05 11 12  (3 N°)"));
        QVERIFY2(s.RichText().startsWith("3 N:  5 11 12"), qPrintable(s.RichText()));
    }
}

void TestSelections::selFilesRoundTripAndRefusals() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.StatsButton()->setChecked(true);
    s.Child(s.list, SelectionsListPanelNames::SaveListButton)->click();
    QCOMPARE(s.LastInstruction(), T("La liste de sélections est vide..."));
    s.list->AddCombination({3, 17, 42});
    s.list->AddCombination({5, 61});
    const QString path = s.f.folder.filePath("liste.sel");
    s.f.fileDialogs.answers = {path};
    s.Child(s.list, SelectionsListPanelNames::SaveListButton)->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("03 17 42  (3 N\xB0)\r\n05 61  (2 N\xB0)\r\n"));
    s.Child(s.list, SelectionsListPanelNames::EmptyListButton)->click();
    QVERIFY(s.list->Lines().isEmpty());
    s.f.fileDialogs.answers = {path};
    s.Child(s.list, SelectionsListPanelNames::OpenListButton)->click();
    QCOMPARE(s.list->Lines(), (QStringList{T("03 17 42  (3 N°)"), T("05 61  (2 N°)")}));
    QCOMPARE(s.list->CurrentIndex(), 0);

    // A bad line refuses the file; the list stays.
    QFile bad(s.f.folder.filePath("bad.sel"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("05 61  (2 N\xB0)\r\n05 99  (2 N\xB0)\r\n");
    bad.close();
    s.f.fileDialogs.answers = {bad.fileName()};
    const int infos = s.Infos();
    s.Child(s.list, SelectionsListPanelNames::OpenListButton)->click();
    QCOMPARE(s.Infos(), infos + 1);
    QCOMPARE(s.list->Lines().size(), 2);
    // An empty file: an empty, disabled list.
    QFile empty(s.f.folder.filePath("vide.sel"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    s.f.fileDialogs.answers = {empty.fileName()};
    s.Child(s.list, SelectionsListPanelNames::OpenListButton)->click();
    QVERIFY(s.list->Lines().isEmpty());
    QVERIFY(!s.SelectionsList()->isEnabled());
    QVERIFY(s.Child<SpinEdit>(s.sel, SelectionsTabNames::ListIndexSpin)->isHidden());
}

void TestSelections::indexSpinClamps() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.StatsButton()->setChecked(true);
    s.list->AddCombination({1, 2});
    s.list->AddCombination({3, 4});
    s.list->AddCombination({5, 6});
    auto* spin = s.Child<SpinEdit>(s.sel, SelectionsTabNames::ListIndexSpin);
    QVERIFY(!spin->isHidden());
    QCOMPARE(spin->Maximum(), 3);
    struct Case {
        const char* typed;
        const char* shown;
        int current;
    };
    for (const Case& c : {Case{"0", "1", 0}, {"9", "3", 2}, {"2", "2", 1}}) {
        spin->setText(QString::fromLatin1(c.typed));
        QCOMPARE(spin->text(), QString::fromLatin1(c.shown));
        QCOMPARE(s.list->CurrentIndex(), c.current);
    }
    QVERIFY(s.RichText().startsWith("2 N:  3 4"));
}

void TestSelections::copyTwentyNineNumbersIntoTheFreeChoice() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    const std::vector<int> numbers = Range(30, 29);
    s.sel->ShowSelectionStats(numbers, false);
    QVERIFY(s.RichText().contains(u'\n'));
    s.w.Pages()->setCurrentWidget(s.sel);
    s.Child(s.sel, SelectionsTabNames::Copy)->click();
    QCOMPARE(s.Pressed(), numbers);
    QCOMPARE(s.w.Pages()->currentWidget(), s.tab);
    // Outside the normal mode: the message, and the board keeps its numbers.
    s.f.session.Board().ModeGains = true;
    s.sel->ShowSelectionStats({1, 2}, false);
    s.Child(s.sel, SelectionsTabNames::Copy)->click();
    QCOMPARE(s.LastInstruction(), T("Revenez d'abord au Mode Normal dans l'onglet Résultats..."));
    QCOMPARE(s.Pressed(), numbers);
}

void TestSelections::doubleClickJumpsOrRefuses() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    // The user's validated selection and selections list, which a jump leaves alone.
    s.ValidateWith({9, 10});
    const QStringList lines = s.list->Lines();
    const NumberStates states = s.numbers->States();
    const QString priority = s.Child<QLabel>(s.numbers, NumberSelectionPanelNames::LabelAbsolus)->text();
    s.w.Pages()->setCurrentWidget(s.sel);
    const std::vector<int> numbers = {1, 2, 3, 4, 5};
    s.sel->ShowSelectionStats(numbers, false);
    const QString shown = s.RichText();
    StatsTable* g = s.SelectionGrid();
    const DrawData& d = s.f.session.Draws();
    const int n = d.TirageSup - d.TirageInf + 1;
    int rank = -1;
    for (int m = 0; m <= 5 && rank < 0; ++m)
        if (g->Text(m, SelGapColumn).toInt() != n && g->Text(m, SelGapColumn).toInt() > 0) rank = m;
    QVERIFY(rank >= 0);
    const QString maxGap = g->Text(rank, SelMaxGapColumn);
    const int draw = maxGap.mid(maxGap.indexOf(' ', maxGap.indexOf('(')) + 1).chopped(1).toInt();
    const QModelIndex cell = g->Model()->index(g->Model()->DisplayRowOfKey(rank), SelMaxGapColumn);
    const QPoint at = g->visualRect(cell).center();
    // The free choice closed, then open with other numbers: the draw and the numbers on the board,
    // the free choice closed; the list, the number selection and the Sélections display unchanged.
    for (const bool freeChoiceOpen : {false, true}) {
        if (freeChoiceOpen) {
            s.w.Pages()->setCurrentWidget(s.tab);
            QTest::mouseClick(Widget<QPushButton>(s.tab, ResultatsTabNames::ReInit), Qt::LeftButton);
            QTest::mouseClick(NumberButton(s.tab, 40), Qt::LeftButton);
            s.w.Pages()->setCurrentWidget(s.sel);
        }
        QCOMPARE(s.f.session.Board().ChoixLibreOuvert, freeChoiceOpen);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(s.f.session.Board().LigneAffichee, draw - 1);
        QCOMPARE(s.Pressed(), numbers);
        QVERIFY(!s.f.session.Board().ChoixLibreOuvert);
        QCOMPARE(s.w.Pages()->currentWidget(), s.tab);
        QCOMPARE(s.list->Lines(), lines);
        QVERIFY(s.numbers->States() == states);
        QCOMPARE(s.Child<QLabel>(s.numbers, NumberSelectionPanelNames::LabelAbsolus)->text(), priority);
        QCOMPARE(s.f.session.SelectionNumeros().Tables().SelectionAbsolue[1], qint16(9));
        QCOMPARE(s.f.session.SelectionNumeros().Tables().SelectionAbsolue[2], qint16(10));
        QCOMPARE(s.RichText(), shown);
        s.w.Pages()->setCurrentWidget(s.sel);
    }
    // In gains mode: the message only.
    s.w.Pages()->setCurrentWidget(s.sel);
    s.f.session.Board().ModeGains = true;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(s.LastInstruction(), T("Revenez d'abord au Mode Normal dans l'onglet Résultats..."));
    QCOMPARE(s.w.Pages()->currentWidget(), s.sel);
}

void TestSelections::listLinesFollowTheFontAndKeepTheirHighlight() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    s.w.Pages()->setCurrentWidget(s.comb);
    s.list->AddCombination({4, 18, 52});
    auto* slide = s.list->findChild<QPropertyAnimation*>();
    QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
    QListWidget* l = s.SelectionsList();
    for (int i = 0; i < 8; ++i) s.Child(s.list, SelectionsListPanelNames::FontUpButton)->click();
    QApplication::processEvents();
    const QRect line = l->visualItemRect(l->item(0));
    QVERIFY2(line.height() >= QFontMetrics(l->font()).height(),
             qPrintable(QStringLiteral("%1 < %2").arg(line.height()).arg(QFontMetrics(l->font()).height())));
    // The focus elsewhere: the chosen line keeps a pale aqua background.
    s.Child<QComboBox>(s.comb, CombinaisonsTabNames::StudyKindBox)->setFocus();
    QTRY_VERIFY(!l->hasFocus());
    const QImage image = l->viewport()->grab().toImage();
    QCOMPARE(QColor(image.pixel(line.right() - 4, line.center().y())), QColor(204, 255, 255));
}

// The pointer over the list gives it the focus; its current line 0, not chosen, becomes chosen
// and shows on aqua. A current line further down stays as it is.
void TestSelections::hoveringTheListFocusesItAndMarksLineZero() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.w));
    s.w.Pages()->setCurrentWidget(s.comb);
    s.list->AddCombination({4, 18, 52});
    s.list->AddCombination({7, 9});
    auto* slide = s.list->findChild<QPropertyAnimation*>();
    QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
    QListWidget* l = s.SelectionsList();
    const auto ground = [l](int line) {
        const QRect r = l->visualItemRect(l->item(line));
        return QColor(l->viewport()->grab().toImage().pixel(r.right() - 4, r.center().y()));
    };
    const struct {
        int current;
        QColor line0;  // line 0 once hovered
    } cases[] = {{0, QColor(0, 255, 255)}, {1, QColor(Qt::white)}};
    for (const auto& c : cases) {
        // Line `current` is current, and no line is chosen; the focus is elsewhere.
        l->setCurrentRow(c.current, QItemSelectionModel::NoUpdate);
        l->clearSelection();
        s.Child<QComboBox>(s.comb, CombinaisonsTabNames::StudyKindBox)->setFocus();
        QTRY_VERIFY(!l->hasFocus());
        QCOMPARE(ground(0), QColor(Qt::white));
        const QPointF at = l->visualItemRect(l->item(1)).center();
        QMouseEvent move(QEvent::MouseMove, at, l->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &move);
        QTRY_VERIFY(l->hasFocus());
        QCOMPARE(ground(0), c.line0);
        QCOMPARE(l->currentRow(), c.current);
    }
}

void TestSelections::ratioSwitchAndTabShowKeepTheTag() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    auto* combo = s.Child<QComboBox>(s.sel, SelectionsTabNames::ComboBoxRNS);
    QCOMPARE(combo->currentIndex(), 1);
    s.w.Pages()->setCurrentWidget(s.sel);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    QVERIFY(s.SelectionGrid()->Text(0, SelRatioColumn).endsWith("% "));
    QVERIFY(s.RichText().contains(T("[Sel Aléatoire]")));
    // Another interval: showing the tab recomputes, the caption names the new interval and the
    // tag stays.
    s.w.Pages()->setCurrentWidget(s.tab);
    DrawData& d = s.f.session.Draws();
    d.TirageInf = 51;
    d.TirageSup = 60;
    d.BuildNumberLists();
    s.w.Pages()->setCurrentWidget(s.sel);
    QVERIFY(s.Child<ShadowLabel>(s.sel, SelectionsTabNames::IntervalLabel)->text().endsWith("[51,60]"));
    QVERIFY(s.RichText().contains(T("[Sel Aléatoire]")));
    int total = 0;
    for (int m = 0; m <= 20; ++m) total += s.SelectionGrid()->Text(m, SelCountColumn).toInt();
    QCOMPARE(total, 10);
}

// While a search runs the selection tables stay as they are: "&Cocher" and the files are
// refused with the busy message, and a click on a list line shows its statistics instead of
// loading it.
void TestSelections::aRunningSearchRefusesEditsAndShowsStatistics() {
    SelectionsWindow s;
    QVERIFY(s.ready);
    s.ValidateWith({9, 10});
    s.StatsButton()->setChecked(true);
    s.list->AddCombination({3, 17, 42});
    auto engine = std::make_unique<FakeCombEngine>();
    FakeCombEngine& fake = *engine;
    s.f.session.SetMoteurComb(std::move(engine));
    fake.calculsEnCours = 1;
    const int infos = s.Infos();
    for (const char* name : {NumberSelectionPanelNames::ButtonSelect, NumberSelectionPanelNames::Ouvrir}) s.Press(name);
    QCOMPARE(s.Infos(), infos + 2);
    QVERIFY(!s.numbers->Editing());
    QCOMPARE(s.f.fileDialogs.calls.size(), size_t(0));
    s.sel->ShowSelectionStats({1, 2}, false);
    s.StatsButton()->setChecked(false);
    s.ClickCurrentLine();
    QVERIFY(s.RichText().startsWith("3 N:  3 17 42"));
    QCOMPARE(s.f.session.SelectionNumeros().Tables().Absolus(), 2);
    QCOMPARE(s.f.session.SelectionNumeros().Tables().SelectionAbsolue[1], qint16(9));
}

QTEST_MAIN(TestSelections)
#include "test_selections.moc"
