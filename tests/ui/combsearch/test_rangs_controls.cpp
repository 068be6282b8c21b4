#include "app/TKenoMainForm.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombinaisonsTabNames.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/SearchCombEngine.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "combsearch/TTriEcartAvanceBoxNames.h"
#include "widgets/TUpDown.h"
#include "../../support/CombinaisonsWindow.h"
#include "../../support/PaintedText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <thread>

namespace {
QString U(const char* text) { return QString::fromUtf8(text); }

struct Window : CombinaisonsWindow {
    TTriEcartAvanceBox* Dialog() const { return tab->findChild<TTriEcartAvanceBox*>(); }
    template <typename T>
    T* InDialog(const char* name) const {
        return Dialog()->findChild<T*>(QString::fromLatin1(name));
    }
    int Length() const { return f.session.Draws().TirageSup - f.session.Draws().TirageInf + 1; }
    // Opens the gap-sort dialog from its button.
    void OpenTea() {
        Child<QCheckBox>(CombinaisonsTabNames::SortOnBox)->setChecked(true);
        QPushButton* tea = Child<QPushButton>(CombinaisonsTabNames::TeaButton);
        tea->setEnabled(true);
        tea->click();
    }
    // The main list of pairs in storage mode 2, by a bounds search of COMB 2.
    bool FillMainList() {
        ChooseKind(0);
        Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[0])->click();
        if (!QTest::qWaitFor([&] { return !Engine().Busy(); }, 10000)) return false;
        ChooseKind(1);
        Child<QRadioButton>(CombinaisonsTabNames::StorageModeItems[2])->click();
        Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[0])->click();
        return QTest::qWaitFor([&] { return !Engine().Busy(); }, 10000) &&
               f.session.ListesComb().ListeComb.Count() > 1;
    }
};
}  // namespace

class TestRangsControls : public QObject {
    Q_OBJECT
private slots:
    // The dialog's fields as a table of user actions: the reset while the sort is off, the size
    // that sets the rank, the clamps, the keys that never change a text, a pasted non-number.
    void gapSortDialogFieldRules() {
        Window w;
        QVERIFY(w.ready);
        w.OpenTea();
        QVERIFY(w.Dialog());
        QVERIFY(w.Dialog()->isVisible());
        auto* combo = w.InDialog<QComboBox>(TTriEcartAvanceBoxNames::SizeBox);
        auto* rang = w.InDialog<QLineEdit>(TTriEcartAvanceBoxNames::Rang);
        auto* ecart = w.InDialog<QLineEdit>(TTriEcartAvanceBoxNames::Ecart);
        QCOMPARE(combo->currentText(), QStringLiteral("COMB5"));
        QCOMPARE(rang->text(), QStringLiteral("4"));
        QCOMPARE(ecart->text(), QStringLiteral("0"));

        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QCOMPARE(rang->text(), QStringLiteral("2"));
        struct Case {
            QLineEdit* edit;
            QString before;
            Qt::Key key;
            QString text;
            QString after;
        };
        const QString length = QString::number(w.Length());
        const Case cases[] = {
            {rang, "", Qt::Key_7, "7", "2"},                     // above the size: the size
            {rang, "1", Qt::Key_Delete, "", "1"},                // Delete never changes the text
            {rang, "1", Qt::Key_Backspace, "\b", "1"},
            {rang, "1", Qt::Key_Minus, "-", "1"},
            {ecart, "1", Qt::Key_Plus, "+", "1"},
            {ecart, "", Qt::Key_9, "9", "9"},
            {ecart, "9", Qt::Key_9, "9", "99"},
        };
        for (const Case& c : cases) {
            c.edit->setText(c.before);
            c.edit->setFocus();
            c.edit->end(false);
            QTest::keyClick(c.edit, c.key, Qt::NoModifier);
            QCOMPARE(c.edit->text(), c.after);
        }
        ecart->setText(QString::number(w.Length() + 50));
        QCOMPARE(ecart->text(), length);
        // A paste that is not a number is refused: the field keeps its text.
        ecart->setText(QStringLiteral("12"));
        ecart->setText(QStringLiteral("1a"));
        QCOMPARE(ecart->text(), QStringLiteral("12"));

        // Off: the next opening starts again from COMB5.
        w.Dialog()->accept();
        QVERIFY(!w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[0])->isVisibleTo(w.tab));
        w.OpenTea();
        QCOMPARE(combo->currentText(), QStringLiteral("COMB5"));

        // On: the values stay and the TEA marker of the size shows.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        w.InDialog<QCheckBox>(TTriEcartAvanceBoxNames::ActiveBox)->setChecked(true);
        w.Dialog()->accept();
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[1])->isVisibleTo(w.tab));
        QVERIFY(!w.Child<QLabel>(CombinaisonsTabNames::TeaLabels[0])->isVisibleTo(w.tab));
        w.OpenTea();
        QCOMPARE(combo->currentText(), QStringLiteral("COMB3"));
        QCOMPARE(rang->text(), QStringLiteral("3"));
        w.Dialog()->accept();
    }

    // "&Rangs" fills the lower ranks of the list: the stop caption while it runs, then the button
    // goes and the depth sort becomes possible; a press while another computation runs is refused.
    void rangsFillsTheLowerRanks() {
        Window w;
        QVERIFY(w.ready);
        QVERIFY(w.FillMainList());
        const CombList& list = w.f.session.ListesComb().ListeComb;
        QVERIFY(!list.RangsRemplis());
        QPushButton* rangs = w.Child<QPushButton>(CombinaisonsTabNames::RangsButton);
        QVERIFY(w.Engine().Start(std::make_unique<WaitingTask>()));
        const int infos = w.f.Count(QStringLiteral("info"));
        rangs->click();
        QCOMPARE(w.f.Count(QStringLiteral("info")), infos + 1);
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombSearchTexts::BusyInstruction));
        QCOMPARE(rangs->text(), U(CombListsTexts::ButtonTriProfondeurCaption));
        w.Engine().RequestStop();
        QTRY_VERIFY(!w.Engine().Busy());
        QVERIFY(!list.RangsRemplis());

        // A second click stops the fill before its end: the caption back, the ranks not all filled,
        // the simple sort on one line and the elapsed time.
        const bool shown = rangs->isVisibleTo(w.tab);
        QVERIFY(!rangs->icon().isNull());
        QCOMPARE(rangs->palette().color(QPalette::Button).name(), QStringLiteral("#c0dcc0"));
        {
            PoolBlocker hold(w.Engine().Pool());
            rangs->click();
            QCOMPARE(rangs->text(), U(CombSearchTexts::TexteArretCalcul));
            QVERIFY(rangs->icon().isNull());
            QCOMPARE(rangs->palette().color(QPalette::Button).name(), QStringLiteral("#ffb7c1"));
            w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->clear();
            rangs->click();
        }
        QTRY_VERIFY(!w.Engine().Busy());
        QCOMPARE(rangs->text(), U(CombListsTexts::ButtonTriProfondeurCaption));
        QVERIFY(!rangs->icon().isNull());
        QCOMPARE(rangs->palette().color(QPalette::Button).name(), QStringLiteral("#c0dcc0"));
        QVERIFY(!list.RangsRemplis());
        QCOMPARE(rangs->isVisibleTo(w.tab), shown);
        QVERIFY(!w.Child<QCheckBox>(CombinaisonsTabNames::DepthSortBox)->isEnabled());
        QCOMPARE(w.Child<QLabel>(CombinaisonsTabNames::SortInForceLabel)->text(), U(CombListsTexts::SortSimpleOneLine));
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));

        // A fill to its end.
        w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->clear();
        rangs->click();
        QTRY_VERIFY(!w.Engine().Busy());
        QVERIFY(w.Child<QLabel>(CombinaisonsTabNames::ElapsedLabel)->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));
        QTRY_COMPARE(rangs->text(), U(CombListsTexts::ButtonTriProfondeurCaption));
        QVERIFY(list.RangsRemplis());
        QVERIFY(!rangs->isVisibleTo(w.tab));
        QVERIFY(w.Child<QCheckBox>(CombinaisonsTabNames::DepthSortBox)->isEnabled());
        for (qsizetype i = 0; i < list.Count(); ++i) QVERIFY(BlockAt(list.Record(i), 0).Ecart != -1);
    }

    // "&Rangs" pressed from the keyboard: once a whole fill hides it, the focus goes on to "&Tri
    // Liste", the depth sort's next step, not to the next control of the chain.
    void aWholeFillHandsTheFocusToTheSort() {
        Window w;
        QVERIFY(w.ready);
        w.f.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.f.w));
        QVERIFY(w.FillMainList());
        QCheckBox* options = w.Child<QCheckBox>(CombinaisonsTabNames::ShowOptionsBox);
        if (!options->isChecked()) options->click();
        QCheckBox* sortOn = w.Child<QCheckBox>(CombinaisonsTabNames::SortOnBox);
        if (!sortOn->isChecked()) sortOn->click();
        QPushButton* rangs = w.Child<QPushButton>(CombinaisonsTabNames::RangsButton);
        QPushButton* sort = w.Child<QPushButton>(CombinaisonsTabNames::SortButton);
        QVERIFY(rangs->isVisible() && sort->isVisible());
        sort->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sort, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rangs);
        QTest::keyClick(rangs, Qt::Key_Space);
        QTRY_VERIFY(!rangs->isVisible());
        QVERIFY(w.f.session.ListesComb().ListeComb.RangsRemplis());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus == sort, qPrintable(focus ? focus->objectName() : QStringLiteral("aucun")));
        QVERIFY(sort->isVisible() && sort->isEnabled());
    }

    // A whole fill with the depth sort chosen names it in "Type de tri actif :" as one line that
    // the box wraps as it wraps the simple sort's, never broken after "combinaisons": in storage
    // mode 1 and in mode 2.
    void aWholeFillNamesTheDepthSortOnOneLine() {
        const struct {
            const char* mode;
            const char* text;
        } cases[] = {{CombinaisonsTabNames::StorageModeItems[1], CombListsTexts::SortDepthGainRanksOneLine},
                     {CombinaisonsTabNames::StorageModeItems[2], CombListsTexts::SortDepthAllRanksOneLine}};
        for (const auto& c : cases) {
            Window w;
            QVERIFY(w.ready);
            w.ChooseKind(0);
            QPushButton* comb3 = w.Child<QPushButton>(CombinaisonsTabNames::CombSearchButtons[1]);
            QTest::mouseClick(comb3, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000));
            w.ChooseKind(1);
            w.Child<QRadioButton>(c.mode)->click();  // in the sliding options panel
            // The options page, where the sort is switched on.
            auto ShowOptions = [&] {
                QCheckBox* options = w.Child<QCheckBox>(CombinaisonsTabNames::ShowOptionsBox);
                if (!options->isChecked()) options->click();
                QCheckBox* sortOn = w.Child<QCheckBox>(CombinaisonsTabNames::SortOnBox);
                if (!sortOn->isChecked()) sortOn->click();
            };
            QLabel* label = w.Child<QLabel>(CombinaisonsTabNames::SortInForceLabel);
            QPushButton* rangs = w.Child<QPushButton>(CombinaisonsTabNames::RangsButton);
            QCheckBox* depth = w.Child<QCheckBox>(CombinaisonsTabNames::DepthSortBox);
            // A list of triples, then its ranks filled.
            auto search = [&] {
                w.tab->BoundUpDown(1, true)->SetPosition(1);
                w.tab->BoundUpDown(1, false)->SetPosition(2);
                QTest::mouseClick(comb3, Qt::LeftButton);
                if (!QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000)) return false;
                ShowOptions();
                return rangs->isVisible();
            };
            auto fill = [&] {
                QTest::mouseClick(rangs, Qt::LeftButton);
                return QTest::qWaitFor([&] { return !w.Engine().Busy(); }, 30000) &&
                       w.f.session.ListesComb().ListeComb.RangsRemplis();
            };
            QVERIFY2(search(), c.mode);
            const QStringList simple = PaintedTexts(label);
            QCOMPARE(simple.join(u' '), U(CombListsTexts::SortSimpleOneLine));
            QVERIFY2(fill(), c.mode);
            // The depth sort chosen once the ranks are filled, then a new list filled again.
            if (!depth->isChecked()) {
                QVERIFY(depth->isEnabled());
                depth->click();
                QVERIFY(depth->isChecked());
                QVERIFY2(search() && fill(), c.mode);
            }

            const QStringList painted = PaintedTexts(label);
            QCOMPARE(painted.join(u' '), U(c.text));
            // Wrapped by the box's width alone: its first line goes on past "combinaisons".
            QVERIFY2(painted.front().size() > QStringLiteral("Tri approfondi des combinaisons").size(),
                     qPrintable(painted.join(u'|')));
            QCOMPARE(painted.size(), simple.size());
        }
    }
};

QTEST_MAIN(TestRangsControls)
#include "test_rangs_controls.moc"
