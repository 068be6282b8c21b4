#include "app/MainStatusBarNames.h"
#include "../../support/GrillesWindow.h"
#include "../../support/Widgets.h"
#include "grids/RapportsPanel.h"
#include "numbers/NumbersModes.h"
#include "numbers/NumerosTab.h"
#include "widgets/SpinEdit.h"
#include "grids/GrillesPanelNames.h"
#include "numbers/NumerosTabNames.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QStatusBar>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestReports : public QObject {
    Q_OBJECT
private slots:
    // "Gai&ns" on a receipt writes Kenoveri.dat in the data folder and opens it.
    void gainsReportOfTheDrawShown() {
        GrillesWindow g;
        QVERIFY(g.ready);
        g.Store().GrillesRecu.Append(Grille(1, g.Drawn(99, 2)));
        g.f.session.Jokers().SetJokers({JokerEntry{SplitJokerNumber(g.Draw(99).Joker), 1}});
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->text(), QString("Gai&ns"));
        g.Click(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton));
        const QString path = QDir(g.f.session.Dossiers().DataFolder()).filePath("Kenoveri.dat");
        QCOMPARE(g.f.launcher.opened, QStringList{path});
        const QString text = QString::fromUtf8(ReadAll(path));
        QVERIFY(text.startsWith(U("Combinaison 1 (2 numéros) :  ")));
        QVERIFY2(text.contains(U("Tirage n°100 du 04/11/2022 :\r\n")), qPrintable(text));
        QVERIFY(text.contains(U("JOKER+ N°1 GAGNANT! BRAVO! JOKER+!!!!")));
        QCOMPARE(g.Infos(), 0);

        g.f.launcher.succeed = false;
        g.Click(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton));
        QCOMPARE(g.Infos(), 1);
        QCOMPARE(g.f.dialogs.calls.back().instruction, U("Impossible de lancer l'éditeur de texte depuis l'Application"));
    }

    // "&Bilan" runs in steps: the button is disabled and the status bar shows the progress until
    // Bilan.dat is written and opened; a second click meanwhile starts nothing.
    void balanceRunsInStepsAndOnce() {
        GrillesWindow g;
        QVERIFY(g.ready);
        for (int i = 0; i < 3; ++i)
            g.Store().GrillesChoix.Append(Grille(2, {i + 1, 50, 60}));
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QCOMPARE(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->text(), QString("&Bilan"));
        RapportsPanel* rapports = g.w.Rapports();
        QSignalSpy finished(rapports, &RapportsPanel::BilanFinished);
        g.Click(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton));
        QVERIFY(rapports->BilanRunning());
        QVERIFY(!g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->isEnabled());
        QCOMPARE(Widget<QLabel>(g.w.statusBar(), MainStatusBarNames::Work)->text(),
                 U("Veuillez patienter, le bilan des gain est en cours de traitement..."));
        rapports->VerifGainsClick(ConsultationSource::Choix);  // a second start while it runs
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.count(), 1);
        // The calculation's text goes with it.
        QVERIFY(Widget<QLabel>(g.w.statusBar(), MainStatusBarNames::Work)->text().isEmpty());
        const QString path = QDir(g.f.session.Dossiers().DataFolder()).filePath("Bilan.dat");
        QCOMPARE(g.f.launcher.opened, QStringList{path});
        QVERIFY(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton)->isEnabled());
        const QString text = QString::fromUtf8(ReadAll(path));
        QVERIFY(text.contains(U("BILAN DES GAINS (pour toutes les combinaisons et tous les rangs de gain) :")));
        QVERIFY(text.contains(U("Cumul des gains de toutes les grilles = ")));
    }

    // The balance covers the interval of the Numéros tab, not that of the combination statistics,
    // and starts with the Numéros label.
    void balanceCoversTheNumerosInterval() {
        GrillesWindow g;
        QVERIFY(g.ready);
        g.Store().GrillesChoix.Append(Grille(1, {5, 50}));
        NumerosTab* n = g.w.Numeros();
        for (auto [spin, value] : {std::pair{Widget<SpinEdit>(n, NumerosTabNames::Upper), 100},
                                   std::pair{Widget<SpinEdit>(n, NumerosTabNames::Lower), 91}}) {
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(value));
        }
        QCOMPARE(n->Interval().L(), 91);
        QCOMPARE(g.f.session.Draws().TirageInf, 1);  // the statistics keep their own interval
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        QSignalSpy finished(g.w.Rapports(), &RapportsPanel::BilanFinished);
        g.Click(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton));
        QVERIFY(finished.wait(5000));
        const QString text =
            QString::fromUtf8(ReadAll(QDir(g.f.session.Dossiers().DataFolder()).filePath("Bilan.dat")));
        const QString label = NumerosIntervalLabel(g.f.session.Draws().DrawTable, 91, 100);
        QVERIFY2(text.startsWith(label + U("\r\n\r\n")), qPrintable(text.left(200)));
        // Ten draws at the first stake of the settings.
        QVERIFY2(text.contains(U("1 Euro : Investissement= 10,00 Euros")), qPrintable(text.left(400)));
    }

    // Above 1000 grids the balance asks first; "Non " starts nothing.
    void balanceAsksAbove1000Grids() {
        GrillesWindow g;
        QVERIFY(g.ready);
        for (int i = 0; i < 1001; ++i)
            g.Store().GrillesChoix.Append(Grille(1, {1 + i % 60, 70}));
        g.Click(g.Child<QPushButton>(GrillesPanelNames::ConsultationButton));
        g.f.dialogs.answers = {101};
        g.Click(g.Child<QPushButton>(GrillesPanelNames::VerifyGainsButton));
        QCOMPARE(g.f.Count("yesno"), 1);
        QVERIFY(!g.w.Rapports()->BilanRunning());
        QVERIFY(g.f.launcher.opened.isEmpty());
    }
};

QTEST_MAIN(TestReports)
#include "test_reports.moc"
