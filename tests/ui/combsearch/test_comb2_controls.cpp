#include "app/TKenoMainForm.h"
#include "comblists/CombListView.h"
#include "comblists/CombinaisonsTab.h"
#include "combsearch/Comb2Controls.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/SearchCombEngine.h"
#include "../../support/CombinaisonsWindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <thread>

namespace {
QString U(const char* text) { return QString::fromUtf8(text); }

struct Comb2Window : CombinaisonsWindow {
    QPushButton* Button() const { return Child<QPushButton>("Comb2Search"); }
};
}  // namespace

class TestComb2Controls : public QObject {
    Q_OBJECT
private slots:
    // A press starts the most and least search: the stop caption on its colour, then the list of
    // the pairs at the bounds with its count, the button idle again and the cache file written.
    void mostLeastSearchShowsItsListAndComesBackIdle() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.ChooseKind(0);
        QCOMPARE(w.Button()->toolTip(), U(CombSearchTexts::Comb2Hint));
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::TexteArretCalcul));
        QCOMPARE(w.Button()->palette().color(QPalette::Button).name(), QStringLiteral("#ffb7c1"));
        QTRY_COMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QCOMPARE(w.Button()->palette().color(QPalette::Button).name(), QStringLiteral("#c0dcc0"));
        CombListBox* list = w.Child<CombListBox>("ListBox");
        QVERIFY(list->Count() > 0);
        QCOMPARE(w.Child<QLabel>("LabelCombEnListe")->text(), QString::number(list->Count()));
        QVERIFY(w.Child<QLabel>("LabelTemps")->text().startsWith(U(CombSearchTexts::ElapsedLeadIn)));
        QVERIFY(QFile::exists(w.f.session.Dossiers().DataFile(QStringLiteral("comb2.dat"))));

        // The bounds now hold for the interval: the next press shows the file at once.
        const QString first = list->Model()->Line(0);
        list->Model()->Clear();
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QCOMPARE(list->Model()->Line(0), first);
        QCOMPARE(w.Engine().CalculsEnCours(), 0);
    }

    // Another computation runs: the busy message, nothing starts; "Manipulation de listes": nothing.
    void busyAndListKindsStartNothing() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.ChooseKind(0);
        QVERIFY(w.Engine().Start(std::make_unique<WaitingTask>()));
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.f.Count(QStringLiteral("info")), 1);
        QCOMPARE(w.f.dialogs.calls.back().instruction, U(CombSearchTexts::BusyInstruction));
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        w.Engine().RequestStop();
        QTRY_VERIFY(!w.Engine().Busy());

        w.ChooseKind(2);
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QCOMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QCOMPARE(w.Engine().CalculsEnCours(), 0);
        QCOMPARE(w.f.Count(QStringLiteral("info")), 1);
    }

    // "Combinaisons selon les bornes" over all pairs fills the main list.
    void boundsSearchFillsTheMainList() {
        Comb2Window w;
        QVERIFY(w.ready);
        w.ChooseKind(1);
        if (!w.Button()->isEnabled()) {
            // The bounds of pairs are not known for the interval yet: compute them first.
            w.ChooseKind(0);
            QTest::mouseClick(w.Button(), Qt::LeftButton);
            QTRY_VERIFY(!w.Engine().Busy());
            w.ChooseKind(1);
        }
        QVERIFY(w.Button()->isEnabled());
        QTest::mouseClick(w.Button(), Qt::LeftButton);
        QTRY_COMPARE(w.Button()->text(), U(CombSearchTexts::Comb2Caption));
        QTRY_VERIFY(!w.Engine().Busy());
        QVERIFY(w.f.session.ListesComb().ListeComb.Count() > 0);
        QCOMPARE(w.f.session.ListesComb().ListeComb.NbNumeros(), 2);
        QVERIFY(w.Child<CombListBox>("ListBox")->Count() > 0);
    }

    // The end of an adaptation gives ComboBox1 back and shows the notice without taking the focus.
    void adaptationEndShowsItsNotice() {
        Comb2Window w;
        QVERIFY(w.ready);
        Comb2View& view = *w.tab->Comb2();
        view.AdaptationStarted();
        QVERIFY(!w.Child<QComboBox>("ComboBox1")->isEnabled());
        QWidget* focused = QApplication::focusWidget();
        view.AdaptationEnded();
        QVERIFY(w.Child<QComboBox>("ComboBox1")->isEnabled());
        auto* alert = w.f.w.findChild<QWidget*>(QStringLiteral("AdvAlertWindow1"));
        QVERIFY(alert && alert->isVisible());
        auto* text = alert->findChild<QLabel*>(QStringLiteral("AdvAlertWindow1Text"));
        QCOMPARE(text->text(), U(CombSearchTexts::AdaptationTermineeLigne1) + u'\n' + U(CombSearchTexts::AdaptationTermineeLigne2));
        QCOMPARE(QApplication::focusWidget(), focused);
        // A second end without a start shows nothing new.
        alert->hide();
        view.AdaptationEnded();
        QVERIFY(!alert->isVisible());
    }
};

QTEST_MAIN(TestComb2Controls)
#include "test_comb2_controls.moc"
