#include "app/AppTexts.h"
#include "app/Hints.h"
#include "app/InstanceLock.h"
#include "app/KenoApplication.h"
#include "app/KenoEnvironment.h"
#include "app/KenoProgram.h"
#include "app/StartupSequence.h"
#include "app/TKenoMainForm.h"
#include "draws/ResultatsTab.h"
#include "../../support/ProgramFixture.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

namespace {
using Fixture = ProgramFixture;

class Thrower : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("panne simulée");
        if (e->type() == QEvent::User + 1) {
            ++handled;
            return true;
        }
        return QObject::event(e);
    }
};
}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void tenTabsInOrder() {
        Fixture f;
        TKenoMainForm w(f.env);
        const QStringList expected = {"Résultats", "Numéros", "Combinaisons", "Sélections", "Analyses",
                                      "Graphes", "Historiques", "Étude Écarts", "Bulletins", "Systèmes"};
        QCOMPARE(w.PageControl1()->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(w.PageControl1()->tabText(i), expected[i]);
    }

    void startupPhasesRunInOrder() {
        Fixture f;
        QStringList ran;
        f.env.adjustStartup = [&](StartupSequence& s) { s.SetObserver([&](const QString& n) { ran << n; }); };
        TKenoMainForm w(f.env);
        QVERIFY(w.FormCreate());
        QCOMPARE(ran.size(), 41);
        // The settings file is opened early but applied late, after the scaling, the statistics, the
        // sounds and the maximised start; the catalogue and the board layout come last.
        const QStringList order = {"dossiers et paramètres", "table des tirages", "échelle de l'écran et polices",
                                   "cache des bornes", "intervalle", "statistiques par numéro", "sons et curseurs",
                                   "démarrage agrandi", "valeurs des paramètres", "table des gains",
                                   "catalogue des systèmes", "disposition du tableau"};
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(ran.indexOf(order[i - 1]) < ran.indexOf(order[i]), qPrintable(order[i]));
        QCOMPARE(ran.last(), QString("disposition du tableau"));
        QCOMPARE(f.dialogs.calls.size(), size_t(0));
    }

    void failingPhaseGivesOneMessageAndNoWindow() {
        Fixture f;
        const QPalette before = QApplication::palette();
        QStringList ran;
        f.env.adjustStartup = [&](StartupSequence& s) {
            s.SetObserver([&](const QString& n) { ran << n; });
            // A theme that changed the colours before the failure: they must come back.
            s.Replace("échelle de l'écran et polices", [] {
                QPalette p;
                p.setColor(QPalette::Window, Qt::red);
                QApplication::setPalette(p);
            });
            s.Replace("valeurs des paramètres", [] { throw std::runtime_error("clé NbMises absente"); });
        };
        QCOMPARE(KenoProgram::Run(f.env), 0);
        QCOMPARE(f.dialogs.calls.size(), size_t(1));
        QCOMPARE(f.dialogs.calls[0].kind, QString("info"));
        QCOMPARE(f.dialogs.calls[0].instruction, QString::fromUtf8(AppTexts::StartupFailure));
        QCOMPARE(f.dialogs.calls[0].content, QString());
        QCOMPARE(f.splashClosed, 1);
        QCOMPARE(ran.last(), QString("valeurs des paramètres"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TKenoMainForm*>(w));
    }

    void settingsWithoutTheStakeCountEndTheStartup() {
        const QByteArray ini = "[General]\r\nMises=1;2;3;5;10\r\nDevise=\xe2\x82\xac\r\nTaux=6,55957\r\n";
        Fixture f(&ini);
        QCOMPARE(KenoProgram::Run(f.env), 0);
        QCOMPARE(f.dialogs.calls.size(), size_t(1));
        QCOMPARE(f.dialogs.calls[0].instruction, QString::fromUtf8(AppTexts::StartupFailure));
        QCOMPARE(f.splashClosed, 1);
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<TKenoMainForm*>(w));
    }

    void settingsAreReadAndTheWindowIsScaled() {
        struct Case { ScreenMeasures screen; QSize window; bool maximized; } cases[] = {
            {{1920, 1080, 96, 1920, 1040}, {1446, 1043}, false},
            {{1440, 1080, 96, 1440, 1036}, {1440, 1039}, true},
        };
        for (const auto& c : cases) {
            Fixture f;
            f.env.screenMeasures = [&] { return c.screen; };
            TKenoMainForm w(f.env);
            QVERIFY(w.FormCreate());
            QCOMPARE(w.size(), c.window);
            QCOMPARE(w.StartsMaximized(), c.maximized);
            QCOMPARE(w.Parametres().NbMises, 5);
            QCOMPARE(w.Parametres().Devise, QString("€"));
            QCOMPARE(w.Dossiers().ExeFolder(), f.folder.path());
            QVERIFY(!w.DispositionNouvelle());
            // The built-in draws and the statistics of the whole base.
            QCOMPARE(w.Draws().NbTirages(), 100);
            QCOMPARE(w.Draws().TirageInf, 1);
            QCOMPARE(w.Draws().TirageSup, 100);
            QCOMPARE(w.Draws().DrawTable.Row(99).Date, 20221104);
            int outputs = 0;
            for (int i = 0; i < 70; ++i) outputs += w.Draws().SortiesIntervalle.Count(i);
            QCOMPARE(outputs, 2000);
            auto* label = w.findChild<QLabel*>("LabelTirages");
            QVERIFY(label && label->text().contains("100 tirages"));
            // The key "N" was missing from the shipped file: it is written anew.
            QVERIFY(!Settings::Load(f.folder.filePath("keno.ini")).NMissing());
        }
    }

    void firstShowRunsAfterTheDelayAndClosesTheSplash() {
        Fixture f;
        QStringList ran;
        f.env.adjustFirstShow = [&](StartupSequence& s) { s.SetObserver([&](const QString& n) { ran << n; }); };
        TKenoMainForm w(f.env);
        QVERIFY(w.FormCreate());
        QSignalSpy done(&w, &TKenoMainForm::FirstShowDone);
        w.show();
        QVERIFY(done.wait(2000));
        QCOMPARE(ran.first(), QString("fermeture du splash"));
        QCOMPARE(f.splashClosed, 1);
        QCOMPARE(w.windowTitle(), QString::fromUtf8(AppTexts::MainWindowCaption));
        QCOMPARE(w.y(), 0);
    }

    void quitQuestionAnswers() {
        struct Case { int answer; bool closes; } cases[] = {{100, true}, {101, false}, {2, false}};
        for (const auto& c : cases) {
            Fixture f;
            TKenoMainForm w(f.env);
            w.show();
            f.dialogs.answers = {c.answer};
            QTest::mouseClick(w.Resultats()->Exit(), Qt::LeftButton);
            QCOMPARE(f.Count("quitnow"), 1);
            QCOMPARE(f.dialogs.calls[0].instruction, QString::fromUtf8(AppTexts::QuitQuestion));
            QCOMPARE(f.dialogs.calls[0].content, QString("Faites votre choix"));
            QCOMPARE(w.isVisible(), !c.closes);
        }
    }

    void gridSelectionQuestion() {
        struct Case { int answer; bool closes; } cases[] = {{100, true}, {101, false}, {2, false}};
        for (const auto& c : cases) {
            Fixture f;
            TKenoMainForm w(f.env);
            w.Board().ModeNormal = false;
            w.show();
            f.dialogs.answers = {c.answer};
            w.close();  // the window's own close button
            QCOMPARE(f.Count("okcancel"), 1);
            QCOMPARE(f.Count("quitnow"), 0);
            QCOMPARE(f.dialogs.calls[0].instruction, QString("Abandonner la sélection en cours ?"));
            QCOMPARE(w.isVisible(), !c.closes);
        }
    }

    void restartWritesTheGridBackupOrReportsItsFailure() {
        for (bool writeFails : {false, true}) {
            Fixture f;
            TKenoMainForm w(f.env);
            QString written;
            w.RedemarrageDemande = true;
            w.Close().nbGrillesChoix = [] { return 3; };
            w.Close().gridsFolder = [] { return QString("/dossier/grilles"); };
            w.Close().writeGridBackup = [&](const QString& path, QString* error) {
                written = path;
                if (writeFails) *error = "disque plein";
                return !writeFails;
            };
            w.show();
            f.dialogs.answers = {101};  // keep the program open after a failed save
            w.close();
            QCOMPARE(written, QString("/dossier/grilles/Grlbak.grl"));
            QCOMPARE(f.Count("quitnow"), 0);
            QCOMPARE(f.Count("okcancel"), writeFails ? 1 : 0);
            QCOMPARE(w.isVisible(), writeFails);
        }
    }

    void restartSavesTheFreeChoiceGridsInTheGridsFolder() {
        Fixture f;
        TKenoMainForm w(f.env);
        QVERIFY(w.FormCreate());
        GrilleRecord g;
        g.StakeCode = 12;
        g.Count = 5;
        g.Numbers = {3, 17, 28, 44, 69};
        QVERIFY(w.Grids().GrillesChoix.Append(g));
        w.RedemarrageDemande = true;
        w.show();
        w.close();
        QVERIFY(!w.isVisible());
        QFile backup(QDir(w.Dossiers().GridsFolder()).filePath("Grlbak.grl"));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), QByteArray("1\r\n12 5 3 17 28 44 69\r\n"));
    }

    void exceptionInAHandlerShowsTheErrorBoxAndGoesOn() {
        Fixture f;
        KenoApplication::SetErrorDialogs(&f.dialogs);
        Thrower t;
        QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&t, new QEvent(QEvent::Type(QEvent::User + 1)));
        QCoreApplication::processEvents();
        KenoApplication::SetErrorDialogs(nullptr);
        QCOMPARE(f.Count("info"), 1);
        QVERIFY(f.dialogs.calls[0].instruction.contains("panne simulée"));
        QCOMPARE(t.handled, 1);
    }

    void longHintGoesToTheStatusBar() {
        Fixture f;
        TKenoMainForm w(f.env);
        w.show();
        SetHint(w.Resultats()->Exit(),
                "Aucun thème actif : Paramètres d'affichage actuels de Windows|Clic Gauche/Droit pour faire défiler les 4 thèmes + Windows (aucun thème)");
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w.Resultats()->Exit(), &enter);
        QCOMPARE(w.statusBar()->currentMessage(),
                 QString("Clic Gauche/Droit pour faire défiler les 4 thèmes + Windows (aucun thème)"));
        QCOMPARE(w.Resultats()->Exit()->toolTip(),
                 QString("Aucun thème actif : Paramètres d'affichage actuels de Windows"));
    }

    void secondInstanceExitsAtOnceAndLeavesTheFirstAlone() {
        QTemporaryDir dir;
        const QString lockPath = dir.filePath("instance.lock");
        InstanceLock first(lockPath);
        QVERIFY(first.TryAcquire());
        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KENO_INSTANCE_LOCK", lockPath);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.start(QCoreApplication::applicationDirPath() + "/keno", {});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardOutput().isEmpty());
        QVERIFY(first.IsHeld());
        InstanceLock third(lockPath);
        QVERIFY(!third.TryAcquire());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestMainWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_main_window.moc"
