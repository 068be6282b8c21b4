#include "draws/ResultatsTabNames.h"
#include "app/KenoApplication.h"
#include "app/StartupSequence.h"
#include "app/TKenoMainForm.h"
#include "draws/BoardWidgets.h"
#include "draws/ResultatsTab.h"
#include "../../support/BoardControls.h"
#include "../../support/ProgramFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestBoardFirstShow : public QObject {
    Q_OBJECT
private slots:
    void boardShowsTheLatestDrawAndTheBaseState() {
        ProgramFixture f;
        f.clock.now = QDateTime(QDate(2022, 11, 5), QTime(9, 0), Qt::UTC);  // 10:00 in Paris
        TKenoMainForm w(f.session, *f.services, f.options);
        QVERIFY(w.FormCreate());
        ResultatsTab* tab = w.Resultats();
        // Before the first show: no draw, every number button disabled.
        for (int n = 1; n <= 70; ++n) QVERIFY(!NumberButton(tab, n)->isEnabled());
        QCOMPARE(Widget<QDateEdit>(tab, ResultatsTabNames::Picker)->maximumDate(), QDate(2022, 11, 5));
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        QVERIFY(done.wait(2000));
        QCOMPARE(f.session.Board().LigneAffichee, 99);
        QCOMPARE(Widget<QLineEdit>(tab, ResultatsTabNames::EditTirGlob)->text(), QString("100"));
        QCOMPARE(Widget<QComboBox>(tab, ResultatsTabNames::DrawOfDayCombo)->currentText(), QString("Second"));  // 4 November 2022, 20h05
        QCOMPARE(Widget<QDateEdit>(tab, ResultatsTabNames::Picker)->date(), QDate(2022, 11, 4));
        const DrawRecord& last = f.session.Draws().DrawTable.Row(99);
        for (int j = 0; j < 20; ++j) QCOMPARE(DrawnBox(tab, j + 1)->text(), QString::number(last.Numeros[j]));
        // The base is up to date the morning after the latest draw.
        const QLabel* status = Widget<QLabel>(tab, ResultatsTabNames::NbTirages);
        QCOMPARE(status->text(), QString(QChar(kSymbolCheck)));
        QCOMPARE(status->toolTip(), QString::fromUtf8("Votre base de tirages est à jour !"));
        QVERIFY(status->statusTip().startsWith("Prochain tirage vers 13h05"));
        QCOMPARE(Widget<QLabel>(tab, ResultatsTabNames::LabelMode)->text(), QString("Mode Normal"));
        QVERIFY(Widget<QTimer>(tab, ResultatsTabNames::BlinkTimer)->isActive());
        QVERIFY(!NumberButton(tab, last.Numeros[0])->toolTip().isEmpty());
    }

    void storedNewLayoutIsAppliedWithoutWriting() {
        QFile shipped(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray ini = shipped.readAll();
        const qsizetype at = ini.indexOf("Disposition=");
        QVERIFY(at >= 0);
        ini[at + int(sizeof("Disposition=")) - 1] = '1';
        ProgramFixture f(&ini);
        TKenoMainForm w(f.session, *f.services, f.options);
        QVERIFY(w.FormCreate());
        QVERIFY(Widget<QCheckBox>(w.Resultats(), ResultatsTabNames::Disposition)->isChecked());
        // Button 11 heads the second column of the new ticket.
        QCOMPARE(NumberButton(w.Resultats(), 11)->pos(), QPoint(ScaleDesign(49, f.session.Echelles().EchelleEcran),
                                                                ScaleDesign(9, f.session.Echelles().EchelleEcran)));
        QVERIFY(f.dialogs.calls.empty());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestBoardFirstShow t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_board_first_show.moc"
