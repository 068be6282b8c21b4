#include "app/MainStatusBarNames.h"
#include "app/ShellButtonsNames.h"
#include "app/TKenoMainFormNames.h"
#include "draws/ResultatsTabNames.h"
#include "app/AppTexts.h"
#include "app/FileSave.h"
#include "comblists/CombinaisonsTabNames.h"
#include "gapstudy/EtudeEcartsTabNames.h"
#include "history/HistoriquesTabNames.h"
#include "widgets/Hints.h"
#include "app/InstanceLock.h"
#include "app/KenoApplication.h"
#include "app/ProgramServices.h"
#include "app/QtDialogService.h"
#include "app/KenoProgram.h"
#include "app/StartupSequence.h"
#include "app/TKenoMainForm.h"
#include "draws/ResultatsTab.h"
#include "gapstudy/EtudeEcartsTab.h"
#include "grids/BulletinsTab.h"
#include "history/HistoriquesTab.h"
#include "numbers/NumerosTab.h"
#include "../../support/FileNodes.h"
#include "../../support/FileSizeLimit.h"
#include "../../support/FullDisk.h"
#include "../../support/GrillesWindow.h"
#include "../../support/PaintedContrast.h"
#include "../../support/PaintedText.h"
#include "../../support/PlacedWindow.h"
#include "../../support/ProgramFixture.h"
#include "app/WindowPlacement.h"
#include "../../support/WholeBox.h"
#include "../../support/Widgets.h"
#include "grids/BulletinsTabNames.h"
#include "grids/SystemesTabNames.h"
#include "numbers/SelectionsTabNames.h"
#include "grids/GrillesPanelNames.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QTabBar>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QScreen>
#include <QStatusBar>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>

namespace {
using Fixture = ProgramFixture;

// Ends a save of a child process while it writes its file in place.
void KillWhileWriting(InPlaceStep step) {
    if (step == InPlaceStep::Writing) ::raise(SIGKILL);
}

QByteArray ShippedSettings() {
    QFile f(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A control of the main window itself by name, not one of a dialog it owns.
QWidget* OwnControl(QWidget& window, const QString& name) {
    for (QWidget* w : window.findChildren<QWidget*>(name))
        if (w->window() == &window) return w;
    return nullptr;
}

// What the user sees of a tab: the window's size and the smallest it takes, each shown control but
// the parts of a scroll area, with its place, limits and font.
QStringList ShownControls(TKenoMainForm& w, int tab) {
    QStringList out;
    w.Pages()->setCurrentIndex(tab);
    PlacedWindow::Settle();
    out << QStringLiteral("fenêtre %1x%2 min %3x%4")
               .arg(w.width())
               .arg(w.height())
               .arg(w.minimumWidth())
               .arg(w.minimumHeight());
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (c->window() != &w || !c->isVisibleTo(&w) || qobject_cast<QScrollBar*>(c)) continue;
        if (c->objectName().startsWith(QLatin1String("qt_scrollarea")) ||
            c->parentWidget()->objectName().startsWith(QLatin1String("qt_scrollarea")))
            continue;
        out << QStringLiteral("%1/%2 %3,%4 %5x%6 min %7x%8 max %9x%10 %11")
                   .arg(c->parentWidget()->objectName(),
                        c->objectName().isEmpty() ? QLatin1String(c->metaObject()->className()) : c->objectName())
                   .arg(c->x())
                   .arg(c->y())
                   .arg(c->width())
                   .arg(c->height())
                   .arg(c->minimumWidth())
                   .arg(c->minimumHeight())
                   .arg(c->maximumWidth())
                   .arg(c->maximumHeight())
                   .arg(c->font().toString());
    }
    return out;
}

QString FirstDifference(const QStringList& seen, const QStringList& expected) {
    for (qsizetype i = 0; i < std::min(seen.size(), expected.size()); ++i)
        if (seen[i] != expected[i]) return QStringLiteral("%1\n au lieu de %2").arg(seen[i], expected[i]);
    return QStringLiteral("%1 contrôles au lieu de %2").arg(seen.size()).arg(expected.size());
}

// The window on the given test screen after its first show, its frame none yet unless the
// fixture gives one.
bool StartOn(QScreen* s, ProgramFixture& f, TKenoMainForm& w) {
    const QRect area = s->availableGeometry();
    w.setScreen(s);
    f.platform.screen = {area.width(), area.height(), 96, area.width(), area.height()};
    if (!w.FormCreate()) return false;
    QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
    w.ShowAtStart();
    return done.wait(5000);
}

bool NoMainWindowLeft() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TKenoMainForm*>(w)) return false;
    return true;
}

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

// A new frame from the window manager reaches the window as a move where it stands.
void AnnounceFrame(QWidget& w) {
    QMoveEvent framed(w.pos(), w.pos());
    QCoreApplication::sendEvent(&w, &framed);
}

// Where the window placed for `frame` in `area` stands, its frame included.
QRect PlacedOuter(const Session& session, const QRect& area, const QMargins& frame, const QWidget& w) {
    const ScaleFactors& e = session.Echelles();
    return PlaceMainWindow(area, frame, {e.WindowWidth, e.WindowHeight}, w.minimumSize()).Outer;
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void tenTabsInOrderAndReadableAtTheDesignSize() {
        MainWindowFixture f;
        TKenoMainForm& w = f.w;
        const QStringList expected = {"Résultats", "Numéros", "Combinaisons", "Sélections", "Analyses",
                                      "Graphes", "Historiques", "Étude Écarts", "Bulletins", "Systèmes"};
        QCOMPARE(w.Pages()->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(w.Pages()->tabText(i), expected[i]);
        // At the design size every caption shows whole, without scroll arrows.
        w.resize(DesignWidth, DesignHeight);
        w.show();
        QTabBar* bar = w.Pages()->tabBar();
        QVERIFY(!bar->usesScrollButtons());
        QVERIFY2(bar->sizeHint().width() <= w.Pages()->width(),
                 qPrintable(QString::number(bar->sizeHint().width())));
        for (int i = 0; i < bar->count(); ++i) QVERIFY(bar->rect().contains(bar->tabRect(i)));
        // Each tab asked by its name comes to the front under its own caption, from either side.
        const QWidget* const typed[] = {w.Resultats(), w.Numeros(), nullptr, nullptr, nullptr,
                                        nullptr, w.Historiques(), w.EtudeEcarts(), w.Bulletins(), nullptr};
        for (const bool backwards : {false, true}) {
            for (int k = 0; k < MainTabCount; ++k) {
                const int i = backwards ? MainTabCount - 1 - k : k;
                w.ShowTab(MainTab(i));
                QCOMPARE(bar->currentIndex(), i);
                QCOMPARE(bar->tabText(bar->currentIndex()), expected[i]);
                QVERIFY(w.Pages()->currentWidget()->isVisible());
                if (typed[i]) QCOMPARE(w.Pages()->currentWidget(), typed[i]);
            }
        }
    }

    void everyStartupPhaseRunsInItsOrder() {
        Fixture f;
        std::vector<Phase> ran;
        f.options.AdjustStartup = [&](StartupSequence& s) { s.SetObserver([&](Phase p) { ran.push_back(p); }); };
        TKenoMainForm w(f.session, *f.services, f.options);
        QVERIFY(w.FormCreate());
        const auto order = StartupOrder();
        QVERIFY(std::equal(ran.begin(), ran.end(), order.begin(), order.end()));
        QCOMPARE(f.dialogs.calls.size(), size_t(0));
    }

    // A save in place cut short is named at the next start, once the splash is gone and the window
    // shown, in one box that shows them whole on the smallest screen however many there are. A start
    // ended before the box was closed names them again; once it is closed, no start names them. The
    // notes are where the program keeps them, in the user's cache folder; the copies stay.
    void aSaveCutShortIsNamedOnceTheSplashIsGone() {
        const struct Case {
            const char* what;
            int saves;
        } cases[] = {
            {"one", 1},
            {"fifty", 50},
        };
        const QByteArray cacheBefore = qgetenv("XDG_CACHE_HOME");
        for (const Case& c : cases) {
            QTemporaryDir cache;
            qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
            const QString kept = cache.filePath(QStringLiteral("keno-etudes"));
            // Each save is the program's own, killed while it writes its file in place: the file on
            // a disk of the child's own that takes no new file, its copy and note in the cache.
            QTemporaryDir disks;
            const QString folder = disks.filePath(QStringLiteral("partage"));
            const QByteArray old("anciennes grilles");
            QStringList targets;
            for (int i = 0; i < c.saves; ++i) {
                const QString name = QStringLiteral("grilles-%1.grl").arg(i, 2, 10, QLatin1Char('0'));
                const QString target = folder + u'/' + name;
                const ChildEnd end = RunInChild(
                    [&] {
                        WatchInPlaceSteps(KillWhileWriting);
                        return FullDisk::MountWithoutFreeInode(folder, {{name, old}});
                    },
                    [&] {
                        return SaveFileBytes(target, "nouvelles grilles", QStringLiteral("Impossible"))
                            .message()
                            .toUtf8();
                    });
                if (!end.Ran) QSKIP("no disk can be mounted here");
                QVERIFY2(end.Signal == SIGKILL, end.Output.constData());
                targets << target;
            }
            const QDir keptFolder(kept);
            QStringList notes, copies;
            for (const QString& name :
                 keptFolder.entryList({QStringLiteral(".keno-*.copie")}, QDir::Files | QDir::Hidden))
                notes << keptFolder.filePath(name);
            for (const QString& name :
                 keptFolder.entryList({QStringLiteral(".keno-*.ancien")}, QDir::Files | QDir::Hidden))
                copies << keptFolder.filePath(name);
            QCOMPARE(notes.size(), c.saves);
            QCOMPARE(copies.size(), c.saves);
            // Each file named once, with the copy that holds its old bytes.
            const auto namesEach = [&](const QStringList& lines) {
                QStringList named;
                for (const QString& line : lines) {
                    const QString file =
                        line.section(QString::fromUtf8("« "), 1).section(QString::fromUtf8(" »"), 0, 0);
                    const QString copy =
                        line.section(QString::fromUtf8("« "), 2).section(QString::fromUtf8(" »"), 0, 0);
                    // The child's disk went with it: the file is no longer found.
                    const QString sentence = QString::fromUtf8(
                                                 "L'enregistrement du fichier « %1 » a été interrompu, puis le fichier "
                                                 "n'a plus été trouvé à sa place : ce qu'il contenait avant "
                                                 "l'interruption reste conservé dans « %2 ».")
                                                 .arg(file, copy);
                    if (line != sentence || !copies.contains(copy)) return false;
                    QFile kept(copy);
                    if (!kept.open(QIODevice::ReadOnly) || kept.readAll() != old) return false;
                    named << file;
                }
                named.sort();
                return named == targets;
            };
            {
                // Ended before its first show: nothing told yet, nothing forgotten.
                Fixture f;
                TKenoMainForm w(f.session, *f.services, f.options);
                QVERIFY(w.FormCreate());
                QCOMPARE(f.dialogs.calls.size(), size_t(0));
            }
            for (const QString& note : notes) QVERIFY(QFile::exists(note));
            {
                MainWindowFixture f;
                bool splashGone = false, windowShown = false;
                f.dialogs.onShow = [&] {
                    splashGone = f.splash.closed > 0;
                    windowShown = f.w.isVisible();
                };
                QVERIFY(f.CreateAndShow());
                QCOMPARE(f.dialogs.calls.size(), size_t(1));
                QVERIFY2(splashGone, c.what);
                QVERIFY2(windowShown, c.what);
                const FakeDialogService::Call& notice = f.dialogs.calls[0];
                // One save in a sentence; several counted first, then each on its line.
                if (c.saves == 1) {
                    QVERIFY2(notice.content.isEmpty(), qPrintable(notice.content));
                    QVERIFY2(namesEach({notice.instruction}), qPrintable(notice.instruction));
                } else {
                    QCOMPARE(
                        notice.instruction,
                        QString::fromUtf8("Les enregistrements de %1 fichiers ont été interrompus :").arg(c.saves));
                    QVERIFY2(namesEach(notice.content.split(u'\n')), qPrintable(notice.content));
                }
                // The box as the program builds it shows the whole text on the smallest screen,
                // however long the names of the folders are.
                QtDialogService dialogs;
                QWidget owner;
                owner.setScreen(QGuiApplication::screens().constLast());
                QCOMPARE(owner.screen()->size(), QSize(800, 600));
                dialogs.SetOwner(&owner);
                const std::unique_ptr<TaskDialog> box =
                    dialogs.Build(QtDialogService::InfoSetup(notice.instruction, notice.title, notice.content));
                box->open();
                QVERIFY(QTest::qWaitForWindowExposed(box.get()));
                QStringList texts{notice.instruction};
                if (!notice.content.isEmpty()) texts << notice.content;
                const QStringList faults = wholebox::Faults(*box, texts);
                QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
            }
            // Told: the notes say so, and stay with their copies while the files are as the cut
            // left them.
            for (const QString& note : notes) QVERIFY(QFile::exists(note));
            for (const QString& copy : copies) QVERIFY(QFile::exists(copy));
            MainWindowFixture again;
            QVERIFY(again.CreateAndShow());
            QCOMPARE(again.dialogs.calls.size(), size_t(0));
        }
        if (cacheBefore.isNull()) qunsetenv("XDG_CACHE_HOME");
        else qputenv("XDG_CACHE_HOME", cacheBefore);
    }

    // Each phase of the start-up and of the first show has its body, bound by the session, the
    // window, a panel it makes or one of its tabs: a binding never called would leave its phases
    // empty and the start-up would go on without them. The phases below keep no body: their work
    // is done where their controls or their state are made.
    void everyPhaseHasItsBody() {
        const Phase withoutBody[] = {
            Phase::EvenementsApplication,  Phase::BullesAide,       Phase::TableauxDesBornesBis,
            Phase::SelectionDesNumeros,    Phase::DossiersInitiaux, Phase::ChoixDesListes,
            Phase::FermetureDesParametres, Phase::ImagesDeFond,     Phase::HauteurDesListes,
            Phase::TexteDuBandeau,         Phase::FiltreDesTirages};
        Fixture f;
        QStringList unbound;
        const auto check = [&](StartupSequence& s) {
            for (Phase p : s.Order())
                if (!s.IsBound(p) &&
                    std::find(std::begin(withoutBody), std::end(withoutBody), p) == std::end(withoutBody))
                    unbound << PhaseName(p);
        };
        f.options.FirstShowDelayMs = 0;
        f.options.AdjustStartup = check;
        f.options.AdjustFirstShow = check;
        TKenoMainForm w(f.session, *f.services, f.options);
        QVERIFY(w.FormCreate());
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        QVERIFY(done.wait(20000));
        QVERIFY2(unbound.isEmpty(), qPrintable(QStringLiteral("phases sans corps : ") + unbound.join(", ")));
    }

    void failingPhaseGivesOneMessageWithItsCauseAndNoWindow() {
        Fixture f;
        const QPalette before = QApplication::palette();
        std::vector<Phase> ran;
        f.options.AdjustStartup = [&](StartupSequence& s) {
            s.SetObserver([&](Phase p) { ran.push_back(p); });
            // A theme that changed the colours before the failure: they must come back.
            s.Replace(Phase::EchelleEcranEtPolices, [] {
                QPalette p;
                p.setColor(QPalette::Window, Qt::red);
                QApplication::setPalette(p);
            });
            s.Replace(Phase::ValeursDesParametres, [] { throw std::runtime_error("clé NbMises absente"); });
        };
        QCOMPARE(KenoProgram::Run(*f.services, f.options), 0);
        QCOMPARE(f.dialogs.calls.size(), size_t(1));
        QCOMPARE(f.dialogs.calls[0].kind, QString("info"));
        QCOMPARE(f.dialogs.calls[0].instruction, QString::fromUtf8(AppTexts::StartupFailure));
        QCOMPARE(f.dialogs.calls[0].content, QString("clé NbMises absente"));
        QCOMPARE(f.splash.closed, 1);
        QCOMPARE(ran.back(), Phase::ValeursDesParametres);
        QCOMPARE(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
        QVERIFY(NoMainWindowLeft());
    }

    // The message keeps the fixed instruction and names the file, the section, the key and the value.
    void badSettingsEndTheStartupNamingTheirCause() {
        const QByteArray shipped = ShippedSettings();
        QVERIFY(!shipped.isEmpty());
        struct Case {
            const char* name;
            QByteArray settings;
            QStringList mentions;
        } cases[] = {
            {"nombre de mises absent", "[General]\r\nMises=1;2;3;5;10\r\nDevise=\xe2\x82\xac\r\nTaux=6,55957\r\n",
             {"keno.ini", "NbMises", "General"}},
            {"mise invalide", QByteArray(shipped).replace("Mises=1;2;3;5;10", "Mises=1;2;trois;5;10"),
             {"keno.ini", "Mises", "trois"}},
            {"gain invalide", QByteArray(shipped).replace("[Gains5]\r\nG0=0", "[Gains5]\r\nG0=beaucoup"),
             {"keno.ini", "Gains5", "G0", "beaucoup"}},
        };
        for (const Case& c : cases) {
            Fixture f(&c.settings);
            QCOMPARE(KenoProgram::Run(*f.services, f.options), 0);
            QCOMPARE(f.dialogs.calls.size(), size_t(1));
            QCOMPARE(f.dialogs.calls[0].instruction, QString::fromUtf8(AppTexts::StartupFailure));
            for (const QString& m : c.mentions)
                QVERIFY2(f.dialogs.calls[0].content.contains(m), qPrintable(QString(c.name) + " : " + f.dialogs.calls[0].content));
            QCOMPARE(f.splash.closed, 1);
            QVERIFY(NoMainWindowLeft());
        }
    }

    // A settings file that is there but cannot be read ends the start-up with the one message,
    // whose content is the reader's own reason, not a key it would seem to lack; the file is left
    // as it was.
    void anUnreadableSettingsFileEndsTheStartupForItsOwnReason() {
        const QByteArray shipped = ShippedSettings();
        QVERIFY(!shipped.isEmpty());
        QByteArray utf16("\xFF\xFE");
        for (QChar c : QString::fromUtf8(shipped))
            utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        QByteArray random;
        std::mt19937 bytes(55);
        for (int i = 0; i < 4096; ++i) random.append(char(bytes() & 0xFF));
        const auto write = [](const QByteArray& data) {
            return [data](const QString& path) {
                QFile f(path);
                return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
            };
        };
        const QString utf16Reason = QString::fromUtf8(
            "Le fichier « %1 » est enregistré en UTF-16 : enregistrez-le en UTF-8 ou en Windows-1252 pour qu'il soit "
            "lu.");
        const QString binary =
            QString::fromUtf8("Le fichier « %1 » n'est pas un fichier texte (il contient des octets nuls).");
        const QString notRegular =
            QString::fromUtf8("« %1 » n'est pas un fichier ordinaire (tube, périphérique ou prise) : il n'est pas lu.");
        struct Case {
            const char* name;
            std::function<bool(const QString&)> make;
            QString reason;
            char kind;  // what stays at the file's place
            bool mayBeImpossible = false;
        } cases[] = {
            {"UTF-16", write(utf16), utf16Reason, 'f'},
            {"octets nuls", write(QByteArray(shipped).insert(40, '\0')), binary, 'f'},
            {"octets au hasard", write(random), binary, 'f'},
            {"20 Go",
             [](const QString& path) {
                 QFile f(path);
                 return f.open(QIODevice::WriteOnly) && f.resize(20LL * 1024 * 1024 * 1024);
             },
             QString::fromUtf8("Le fichier « %1 » est trop volumineux pour un fichier de paramètres."), 'f'},
            {"tube", filenodes::MakePipe, notRegular, 'p'},
            {"prise", filenodes::MakeSocket, notRegular, 's', true},
            {"périphérique", filenodes::MakeDevice, notRegular, 'c', geteuid() != 0},
            {"dossier", [](const QString& path) { return QDir().mkdir(path); },
             QString::fromUtf8("Impossible de lire le fichier « %1 » : c'est un dossier, pas un fichier."), 'd'},
        };
        for (const Case& c : cases) {
            Fixture f;
            const QString ini = f.folder.filePath("keno.ini");
            QVERIFY(QFile::remove(ini));
            if (!c.make(ini)) {
                QVERIFY2(c.mayBeImpossible, c.name);
                continue;
            }
            const QByteArray before =
                filenodes::KindAt(ini) == 'f' && QFileInfo(ini).size() < 1 << 20 ? ReadFile(ini) : QByteArray();
            const qint64 size = QFileInfo(ini).size();
            QCOMPARE(KenoProgram::Run(*f.services, f.options), 0);
            QVERIFY2(f.dialogs.calls.size() == 1, c.name);
            QCOMPARE(f.dialogs.calls[0].instruction, QString::fromUtf8(AppTexts::StartupFailure));
            QCOMPARE(f.dialogs.calls[0].content, c.reason.arg(ini));
            QCOMPARE(f.splash.closed, 1);
            QVERIFY(NoMainWindowLeft());
            QCOMPARE(filenodes::KindAt(ini), c.kind);
            if (c.kind == 'f') {
                QCOMPARE(QFileInfo(ini).size(), size);
                if (!before.isEmpty()) QCOMPARE(ReadFile(ini), before);
            }
        }
    }

    void anExceptionWhileTheWindowIsBuiltShowsTheErrorBox() {
        Fixture f;
        f.options.AdjustStartup = [](StartupSequence&) { throw std::runtime_error("fenêtre impossible"); };
        QCOMPARE(KenoProgram::Run(*f.services, f.options), 0);
        QCOMPARE(f.Count("info"), 1);
        QVERIFY(f.dialogs.calls[0].instruction.contains("fenêtre impossible"));
        QCOMPARE(f.splash.closed, 1);
        QVERIFY(NoMainWindowLeft());
    }

    void settingsAreReadAndTheWindowIsScaled() {
        // The window takes the scaled design size where its minimum and a frame fit the work area;
        // elsewhere the factor shrinks until they do.
        struct Case { ScreenMeasures screen; QSize window; bool maximized;
        } cases[] = {
            {{1280, 1024, 96, 1280, 984}, {1280, 923}, false},
            // The open tab's bold face makes the tab bar a pixel taller than the design's tabs.
            {{1920, 1080, 96, 1920, 1040}, {1443, 1041}, false},
            {{1440, 1080, 96, 1440, 1036}, {1436, 1036}, true},
        };
        for (const auto& c : cases) {
            Fixture f;
            f.platform.screen = c.screen;
            TKenoMainForm w(f.session, *f.services, f.options);
            QVERIFY(w.FormCreate());
            QCOMPARE(QSize(f.session.Echelles().WindowWidth, f.session.Echelles().WindowHeight), c.window);
            QCOMPARE(w.StartsMaximized(), c.maximized);
            QCOMPARE(f.session.Parametres().NbMises, 5);
            QCOMPARE(f.session.Parametres().Devise, QString("€"));
            QCOMPARE(f.session.Dossiers().ExeFolder(), f.folder.path());
            // The sub-folders where the file dialogs start exist from the start.
            for (const QString& sub : {f.session.Dossiers().GridsFolder(), f.session.Dossiers().SelectionsFolder(),
                                       f.session.Dossiers().ListsFolder(), f.session.Dossiers().SystemsFolder()})
                QVERIFY2(QFileInfo(sub).isDir(), qPrintable(sub));
            // The built-in draws and the statistics of the whole base.
            const DrawData& draws = f.session.Draws();
            QCOMPARE(draws.NbTirages(), 100);
            QCOMPARE(draws.TirageInf, 1);
            QCOMPARE(draws.TirageSup, 100);
            QCOMPARE(draws.DrawTable.Row(99).Date, 20221104);
            int outputs = 0;
            for (int i = 0; i < 70; ++i) outputs += draws.SortiesIntervalle.Count(i);
            QCOMPARE(outputs, 2000);
            auto* label = w.findChild<QLabel*>(CombinaisonsTabNames::IntervalCaption);
            QVERIFY(label && label->text().contains("100 tirages"));
            // The key "N" was missing from the shipped file: it is written anew.
            QVERIFY(!Settings::Load(f.folder.filePath("keno.ini")).NMissing());
        }
    }

    // At the first start on a full disk the colours key cannot be written: the settings file keeps
    // every byte, the program starts all the same, and the next start writes the key.
    void aFirstStartOnAFullDiskKeepsTheSettingsFile() {
        const QByteArray shipped = ShippedSettings();
        QVERIFY(Settings::Load(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini")).NMissing());
        {
            Fixture f;
            const QString ini = f.folder.filePath("keno.ini");
            FileSizeLimit full(rlim_t(shipped.size()));  // the file as it is, not a byte more
            QVERIFY(full.Applied());
            TKenoMainForm w(f.session, *f.services, f.options);
            QVERIFY(w.FormCreate());
            QCOMPARE(f.Count("info"), 0);
            QCOMPARE(ReadFile(ini), shipped);
            // No temporary file is left beside it, whatever its name.
            const QStringList hidden =
                QDir(f.folder.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
            QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(u' ')));
        }
        Fixture next(&shipped);
        TKenoMainForm w(next.session, *next.services, next.options);
        QVERIFY(w.FormCreate());
        QVERIFY(!Settings::Load(next.folder.filePath("keno.ini")).NMissing());
    }

    // Nothing shows before the first show has placed the window; then its outer frame has the
    // scaled size, cut to the work area, centred at its top.
    void theWindowShowsOnlyOncePlacedAndFitsTheWorkArea() {
        Fixture f;
        std::vector<Phase> ran;
        f.options.FirstShowDelayMs = 50;
        f.options.AdjustFirstShow = [&](StartupSequence& s) { s.SetObserver([&](Phase p) { ran.push_back(p); }); };
        TKenoMainForm w(f.session, *f.services, f.options);
        QVERIFY(w.FormCreate());
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        QVERIFY(!w.isVisible());
        QVERIFY(done.wait(2000));
        QVERIFY(w.isVisible());
        QCOMPARE(ran.front(), Phase::FermetureDuSplash);
        QCOMPARE(f.splash.closed, 1);
        QCOMPARE(w.windowTitle(), QString::fromUtf8(AppTexts::MainWindowCaption));
        const QRect area = w.screen()->availableGeometry();
        const QSize expected(std::min(f.session.Echelles().WindowWidth, area.width()),
                             std::min(f.session.Echelles().WindowHeight, area.height()));
        QCOMPARE(w.frameGeometry().size(), expected);
        QVERIFY(area.contains(w.frameGeometry()));
        QCOMPARE(w.frameGeometry().top(), area.top());
        QVERIFY(std::abs((w.frameGeometry().left() - area.left()) - (area.right() - w.frameGeometry().right())) <= 1);
    }

    // A window manager frames the window only once it is shown, some with a provisional frame
    // first. Each new frame places the window again with its title bar, status bar and bottom
    // edge in the work area; one whose title bar takes more room than the scaling left lays the
    // window out again for it. Once the user has moved the window, it stays where the user put
    // it, whatever the frame. The screens are the test screens 1920 x 1080, 1366 x 768 and
    // 800 x 600.
    void aFrameKnownLateMovesTheWindowAgain_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<QMargins>>("frames");
        const struct {
            const char* name;
            QList<QMargins> frames;
        } frames[] = {
            {"openbox", {{1, 20, 1, 5}}},
            {"36-pixel title bar", {{1, 36, 1, 5}}},
            {"40-pixel title bar", {{1, 40, 1, 5}}},
            {"provisional, then real", {{1, 50, 1, 5}, {1, 36, 1, 5}}},
            {"thin, then tall", {{1, 20, 1, 5}, {0, 40, 0, 0}}},
        };
        const char* screens[] = {"1920x1080", "1366x768", "800x600"};
        for (int screen = 0; screen < 3; ++screen)
            for (const auto& f : frames) QTest::addRow("%s %s", screens[screen], f.name) << screen << f.frames;
    }
    void aFrameKnownLateMovesTheWindowAgain() {
        QFETCH(int, screen);
        QFETCH(QList<QMargins>, frames);
        QScreen* s = QGuiApplication::screens().value(screen);
        QVERIFY2(s, "the test screens of offscreen-screens.json");
        const QRect area = s->availableGeometry();
        Fixture f;
        f.platform.screen = {area.width(), area.height(), 96, area.width(), area.height()};
        QMargins frame;  // none yet when the window is shown
        f.options.FrameMargins = [&](const QWidget&) { return frame; };
        TKenoMainForm w(f.session, *f.services, f.options);
        w.setScreen(s);
        QVERIFY(w.FormCreate());
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        QVERIFY(done.wait(3000));
        const auto outer = [&] { return w.geometry().marginsAdded(frame); };
        const auto placed = [&] { return PlacedOuter(f.session, area, frame, w); };
        const auto where = [&] {
            const QRect r = outer();
            return QStringLiteral("%1,%2 %3x%4, inside %5x%6, minimum %7x%8")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(w.width())
                .arg(w.height())
                .arg(w.minimumWidth())
                .arg(w.minimumHeight());
        };
        for (const QMargins& next : frames) {
            frame = next;
            AnnounceFrame(w);
            QTRY_COMPARE(outer(), placed());
            // The whole framed window, the status bar and the bottom edge with it, at full size.
            QVERIFY2(area.contains(outer()), qPrintable(where()));
            QVERIFY2(w.width() >= w.minimumWidth() && w.height() >= w.minimumHeight(), qPrintable(where()));
            const QRect bar(w.statusBar()->mapTo(&w, QPoint(0, 0)), w.statusBar()->size());
            QVERIFY2(QRect(QPoint(0, 0), w.size()).contains(bar), qPrintable(where()));
        }

        const QPoint moved = area.topLeft() + QPoint(30, 50);
        w.move(moved);
        QTRY_COMPARE(w.pos(), moved);
        PlacedWindow::Settle();
        const QRect kept = w.geometry();
        const double scale = f.session.Echelles().EchelleEcran;
        frame = QMargins(4, 60, 4, 4);
        QMoveEvent reframed(moved, moved);
        QCoreApplication::sendEvent(&w, &reframed);
        PlacedWindow::Settle();
        QCOMPARE(w.geometry(), kept);
        QCOMPARE(f.session.Echelles().EchelleEcran, scale);
    }

    // Maximised or minimised then restored, the window is the program's again: a later frame
    // places it whole as the first one did. Maximised, a new frame lays it out so that its
    // minimum and the frame fit the work area, the status bar whole on the screen.
    void aRestoredWindowFollowsItsFrameAgain_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("steps");
        // f: the thin frame, F: a 40-pixel title bar, M: maximised, m: minimised, r: restored.
        const struct {
            const char* name;
            const char* steps;
        } sequences[] = {
            {"maximised, restored, a taller frame, maximised again", "fMrFMr"},
            {"minimised, restored, a taller frame", "fmrF"},
            {"a taller frame while maximised, then restored", "fMFr"},
            {"a taller frame while minimised, then restored", "fmFr"},
        };
        const char* screens[] = {"1920x1080", "1366x768", "800x600"};
        for (int screen = 0; screen < 3; ++screen)
            for (const auto& q : sequences)
                QTest::addRow("%s %s", screens[screen], q.name) << screen << QString::fromLatin1(q.steps);
    }
    void aRestoredWindowFollowsItsFrameAgain() {
        QFETCH(int, screen);
        QFETCH(QString, steps);
        QScreen* s = QGuiApplication::screens().value(screen);
        QVERIFY2(s, "the test screens of offscreen-screens.json");
        const QRect area = s->availableGeometry();
        Fixture f;
        f.platform.screen = {area.width(), area.height(), 96, area.width(), area.height()};
        QMargins frame;
        f.options.FrameMargins = [&](const QWidget&) { return frame; };
        TKenoMainForm w(f.session, *f.services, f.options);
        w.setScreen(s);
        QVERIFY(w.FormCreate());
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        QVERIFY(done.wait(3000));
        const auto placed = [&] { return PlacedOuter(f.session, area, frame, w); };
        const auto fits = [&] {
            return w.minimumWidth() + frame.left() + frame.right() <= area.width() &&
                   w.minimumHeight() + frame.top() + frame.bottom() <= area.height();
        };
        const auto where = [&](int step) {
            const QRect r = w.geometry().marginsAdded(frame);
            return QStringLiteral("step %1: %2,%3 %4x%5, minimum %6x%7")
                .arg(step)
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height())
                .arg(w.minimumWidth())
                .arg(w.minimumHeight());
        };
        for (int i = 0; i < steps.size(); ++i) {
            switch (steps[i].toLatin1()) {
            case 'f':
            case 'F': {
                frame = steps[i] == u'f' ? QMargins(1, 20, 1, 5) : QMargins(1, 40, 1, 5);
                AnnounceFrame(w);
                break;
            }
            case 'M': w.showMaximized(); break;
            case 'm': w.showMinimized(); break;
            case 'r': w.showNormal(); break;
            }
            PlacedWindow::Settle();
            if (w.isMinimized()) continue;
            QTRY_VERIFY2(fits(), qPrintable(where(i)));
            if (w.isMaximized()) continue;
            // The whole framed window, its status bar with it, as placed for the frame.
            QTRY_COMPARE(w.geometry().marginsAdded(frame), placed());
            QVERIFY2(area.contains(w.geometry().marginsAdded(frame)), qPrintable(where(i)));
            const QRect bar(w.statusBar()->mapTo(&w, QPoint(0, 0)), w.statusBar()->size());
            QVERIFY2(QRect(QPoint(0, 0), w.size()).contains(bar), qPrintable(where(i)));
        }
    }

    // The window laid out again once shown, for the frame its window manager gives it, is the
    // window laid out for that frame from the start: every shown control of every tab in the same
    // place, size and font. Also after a provisional frame taller than the real one.
    void aWindowLaidOutAgainForItsFrameIsTheOneLaidOutForItFromTheStart_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QList<QMargins>>("frames");
        QTest::newRow("1920x1080") << 0 << 0 << QList<QMargins>{{1, 40, 1, 5}};
        QTest::newRow("1366x768 Royal Modéré") << 1 << 7 << QList<QMargins>{{1, 36, 1, 5}};
        QTest::newRow("800x600 Océan Fort") << 2 << 2 << QList<QMargins>{{1, 40, 1, 5}};
        QTest::newRow("1366x768 provisional, then real") << 1 << 0 << QList<QMargins>{{1, 50, 1, 5}, {1, 36, 1, 5}};
    }
    void aWindowLaidOutAgainForItsFrameIsTheOneLaidOutForItFromTheStart() {
        QFETCH(int, screen);
        QFETCH(int, theme);
        QFETCH(QList<QMargins>, frames);
        QScreen* s = QGuiApplication::screens().value(screen);
        QVERIFY2(s, "the test screens of offscreen-screens.json");
        const QByteArray settings = ShippedSettings(theme);
        const QMargins real = frames.back();
        Fixture first(&settings);
        first.options.FrameMargins = [&](const QWidget&) { return real; };
        TKenoMainForm fromStart(first.session, *first.services, first.options);
        QVERIFY(StartOn(s, first, fromStart));
        Fixture late(&settings);
        QMargins frame;
        late.options.FrameMargins = [&](const QWidget&) { return frame; };
        TKenoMainForm again(late.session, *late.services, late.options);
        QVERIFY(StartOn(s, late, again));
        const double unframed = late.session.Echelles().EchelleEcran;
        for (const QMargins& next : frames) {
            frame = next;
            AnnounceFrame(again);
            PlacedWindow::Settle();
        }
        QVERIFY(late.session.Echelles().EchelleEcran < unframed);
        QCOMPARE(late.session.Echelles().EchelleEcran, first.session.Echelles().EchelleEcran);
        for (int tab = 0; tab < again.Pages()->count(); ++tab) {
            const QStringList expected = ShownControls(fromStart, tab), seen = ShownControls(again, tab);
            QVERIFY2(seen == expected, qPrintable(FirstDifference(seen, expected)));
        }
    }

    // The board laid out again for its frame in a mode that moves some of its controls is the board
    // laid out for that frame from the start, in the mode and back in the normal mode: in the gains
    // consultation the history group and "&Graphe", in grid entry "Désélectionner les boutons".
    void aBoardModeLaidOutAgainForItsFrame_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<bool>("gains");
        for (const bool gains : {true, false}) {
            const char* mode = gains ? "consultation des gains" : "saisie des grilles";
            QTest::addRow("1920x1080 %s", mode) << 0 << QMargins(1, 40, 1, 5) << gains;
            QTest::addRow("1366x768 %s", mode) << 1 << QMargins(1, 36, 1, 5) << gains;
            QTest::addRow("800x600 %s", mode) << 2 << QMargins(1, 40, 1, 5) << gains;
        }
    }
    void aBoardModeLaidOutAgainForItsFrame() {
        QFETCH(int, screen);
        QFETCH(QMargins, frame);
        QFETCH(bool, gains);
        QScreen* s = QGuiApplication::screens().value(screen);
        QVERIFY2(s, "the test screens of offscreen-screens.json");
        const QByteArray settings = ShippedSettings();
        const auto click = [](TKenoMainForm& w, const char* name) {
            QTest::mouseClick(Widget<QPushButton>(w.Resultats(), name), Qt::LeftButton);
        };
        // The gains of a receipt of two grids, or grids of the player's choice with five numbers
        // ticked.
        const auto enter = [&](Fixture& f, TKenoMainForm& w) {
            w.Pages()->setCurrentWidget(w.Resultats());
            if (gains) {
                f.session.Grilles().GrillesRecu.Append(Grille(1, {1, 2, 3, 4, 5}));
                f.session.Grilles().GrillesRecu.Append(Grille(1, {6, 7}));
                click(w, GrillesPanelNames::ConsultationButton);
                return f.session.Board().ModeGains;
            }
            f.dialogs.answers = {DialogResult::Premier, DialogResult::Second};
            click(w, GrillesPanelNames::EntryButton);
            for (int n : {5, 12, 33, 47, 61}) QTest::mouseClick(NumberButton(w.Resultats(), n), Qt::LeftButton);
            return f.session.Saisie().IsOn();
        };
        const auto inMode = [&](Fixture& f) { return gains ? f.session.Board().ModeGains : f.session.Saisie().IsOn(); };
        Fixture first(&settings);
        first.options.FrameMargins = [&](const QWidget&) { return frame; };
        TKenoMainForm fromStart(first.session, *first.services, first.options);
        QVERIFY(StartOn(s, first, fromStart));
        QVERIFY(enter(first, fromStart));
        Fixture late(&settings);
        QMargins lateFrame;
        late.options.FrameMargins = [&](const QWidget&) { return lateFrame; };
        TKenoMainForm again(late.session, *late.services, late.options);
        QVERIFY(StartOn(s, late, again));
        const double unframed = late.session.Echelles().EchelleEcran;
        QVERIFY(enter(late, again));
        lateFrame = frame;
        AnnounceFrame(again);
        QTRY_VERIFY(late.session.Echelles().EchelleEcran < unframed);
        QCOMPARE(late.session.Echelles().EchelleEcran, first.session.Echelles().EchelleEcran);
        // The window is placed at the size its minimum asks as the controls now stand.
        QCOMPARE(again.minimumSize(), fromStart.minimumSize());
        QCOMPARE(again.size(), fromStart.size());
        for (const bool inside : {true, false}) {
            QCOMPARE(inMode(late), inside);
            QCOMPARE(inMode(first), inside);
            const QStringList expected = ShownControls(fromStart, 0), seen = ShownControls(again, 0);
            QVERIFY2(seen == expected, qPrintable(QStringLiteral("%1 : %2").arg(inside ? "dans le mode" : "mode normal",
                                                                                FirstDifference(seen, expected))));
            for (TKenoMainForm* w : {&fromStart, &again})
                click(*w, gains ? GrillesPanelNames::ConsultationButton : GrillesPanelNames::EndEntryButton);
        }
    }

    // A window started maximised follows its frame too: a title bar taller than the scaling left
    // lays it out so that its minimum and the frame fit the work area.
    void aMaximisedStartFitsTheTabsToTheWindow() {
        Fixture f;
        f.platform.screen = {1440, 1080, 96, 1440, 1036};
        QMargins frame;
        f.options.FrameMargins = [&](const QWidget&) { return frame; };
        TKenoMainForm w(f.session, *f.services, f.options);
        QVERIFY(w.FormCreate());
        QVERIFY(w.StartsMaximized());
        QSignalSpy fitted(&w, &TKenoMainForm::ContentResized);
        QSignalSpy done(&w, &TKenoMainForm::FirstShowFinished);
        w.ShowAtStart();
        QVERIFY(done.wait(2000));
        QVERIFY(w.isMaximized());
        QTRY_VERIFY(fitted.count() >= 1);
        frame = QMargins(1, 40, 1, 5);
        AnnounceFrame(w);
        QTRY_VERIFY2(w.minimumHeight() + frame.top() + frame.bottom() <= 1036,
                     qPrintable(QString::number(w.minimumHeight())));
        QVERIFY(w.minimumWidth() + frame.left() + frame.right() <= 1440);
        QVERIFY(w.isMaximized());
    }

    // Once shown, the window's fonts have the design's nominal sizes scaled to the screen: controls
    // of several tabs by name, the window, its status bar and the page control; a control that the
    // table does not name keeps the page control's font. All are drawn with the free font that has
    // Arial's metrics, also those restyled by a style sheet.
    void controlFontsFollowTheDesignSizes() {
        struct Sizes {
            QString name;
            // Points on a 1920 x 1040 and an 800 x 560 work area, 96 pixels per inch; on the small
            // one the window is scaled by 0.92 rather than 0.97, to leave room for a frame.
            int wide, small;
        };
        const Sizes controls[] = {
            {ResultatsTabNames::NumberButton(1), 29, 15},
            {ResultatsTabNames::LabelDate, 32, 16},
            {ShellButtonsNames::Theme, 11, 6},
            {CombinaisonsTabNames::LowerBoundEdits[0], 20, 10},
            {SelectionsTabNames::IntervalLabel, 25, 13},
            {HistoriquesTabNames::HeadingLabel, 23, 12},
            {EtudeEcartsTabNames::Title, 25, 13},
            {BulletinsTabNames::SlipNumberEdit, 20, 10},
            {SystemesTabNames::FinalisationGauge, 9, 5},
            {TKenoMainFormNames::Pages, 18, 9},
            {MainStatusBarNames::StatusBar, 16, 8},
        };
        struct Screen {
            ScreenMeasures measures;
            int window;
        } screens[] = {{{1920, 1080, 96, 1920, 1040}, 16}, {{800, 600, 96, 800, 560}, 8}};
        for (const Screen& s : screens) {
            const bool wide = s.measures.WorkWidth == 1920;
            MainWindowFixture f;
            f.platform.screen = s.measures;
            QVERIFY(f.w.FormCreate());
            QSignalSpy done(&f.w, &TKenoMainForm::FirstShowFinished);
            f.w.ShowAtStart();
            QVERIFY(done.wait(3000));
            QCOMPARE(f.w.font().pointSize(), s.window);
            for (const Sizes& c : controls) {
                QWidget* w = OwnControl(f.w, c.name);
                QVERIFY2(w, qPrintable(c.name));
                QVERIFY2(w->font().pointSize() == (wide ? c.wide : c.small),
                         qPrintable(QStringLiteral("%1: %2").arg(c.name).arg(w->font().pointSize())));
            }
            const QFont page = f.w.Pages()->font();
            for (const char* name :
                 {ResultatsTabNames::Exit, ShellButtonsNames::HelpButton, CombinaisonsTabNames::CombSearchButtons[0]}) {
                auto* w = f.w.findChild<QWidget*>(QString::fromLatin1(name));
                QVERIFY2(w, name);
                QCOMPARE(w->font().pointSize(), page.pointSize());
                QCOMPARE(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));
            }
            QWidget* styled = OwnControl(f.w, ResultatsTabNames::NumberButton(1));
            QVERIFY(!styled->styleSheet().isEmpty());
            QCOMPARE(QFontInfo(styled->font()).family(), QStringLiteral("Liberation Sans"));
        }
    }

    // The sizes of the window's design reach only its own controls: a second window it owns
    // keeps its fonts for the names it shares with the board (a number button, the date label).
    void designSizesStayInTheirWindow() {
        MainWindowFixture f;
        f.platform.screen = {1920, 1080, 96, 1920, 1040};
        auto* second = new QDialog(&f.w);
        auto* clash = new QPushButton(QStringLiteral("Décocher"), second);
        clash->setObjectName(ResultatsTabNames::NumberButton(1));
        auto* label = new QLabel(QStringLiteral("Dates"), second);
        label->setObjectName(QLatin1String(ResultatsTabNames::LabelDate));
        const int before = clash->font().pointSize();
        QVERIFY(f.w.FormCreate());
        QCOMPARE(OwnControl(f.w, ResultatsTabNames::NumberButton(1))->font().pointSize(), 29);
        QCOMPARE(OwnControl(f.w, QLatin1String(ResultatsTabNames::LabelDate))->font().pointSize(), 32);
        QCOMPARE(clash->font().pointSize(), before);
        QCOMPARE(label->font().pointSize(), before);
        QVERIFY(!(clash->font().resolveMask() & QFont::SizeResolved));
    }

    void quitQuestionAnswers() {
        struct Case { int answer; bool closes; } cases[] = {{100, true}, {101, false}, {2, false}};
        for (const auto& c : cases) {
            MainWindowFixture f;
            f.w.show();
            f.dialogs.answers = {c.answer};
            QTest::mouseClick(Widget<QPushButton>(f.w.Resultats(), ResultatsTabNames::Exit), Qt::LeftButton);
            QCOMPARE(f.Count("quitnow"), 1);
            QCOMPARE(f.dialogs.calls[0].instruction, QString::fromUtf8(AppTexts::QuitQuestion));
            QCOMPARE(f.dialogs.calls[0].content, QString("Faites votre choix"));
            QCOMPARE(f.w.isVisible(), !c.closes);
        }
    }

    void gridSelectionQuestion() {
        struct Case { int answer; bool closes; } cases[] = {{100, true}, {101, false}, {2, false}};
        for (const auto& c : cases) {
            MainWindowFixture f;
            f.session.Board().ModeNormal = false;
            f.w.show();
            f.dialogs.answers = {c.answer};
            f.w.close();  // the window's own close button
            QCOMPARE(f.Count("okcancel"), 1);
            QCOMPARE(f.Count("quitnow"), 0);
            QCOMPARE(f.dialogs.calls[0].instruction, QString("Abandonner la sélection en cours ?"));
            QCOMPARE(f.w.isVisible(), !c.closes);
        }
    }

    void restartSavesTheFreeChoiceGridsOrReportsTheFailure() {
        for (bool writeFails : {false, true}) {
            MainWindowFixture f;
            QVERIFY(f.w.FormCreate());
            if (writeFails) {
                // A file stands where the grids folder should be.
                const QString grids = f.session.Dossiers().GridsFolder();
                QVERIFY(QDir(grids).removeRecursively());
                QFile blocker(grids);
                QVERIFY(blocker.open(QIODevice::WriteOnly));
            }
            GrilleRecord g;
            g.StakeCode = 12;
            g.Count = 5;
            g.Numbers = {3, 17, 28, 44, 69};
            QVERIFY(f.session.Grilles().GrillesChoix.Append(g));
            f.session.RedemarrageDemande = true;
            f.w.show();
            f.dialogs.answers = {101};  // keep the program open after a failed save
            f.w.close();
            QCOMPARE(f.Count("quitnow"), 0);
            QCOMPARE(f.Count("okcancel"), writeFails ? 1 : 0);
            QCOMPARE(f.w.isVisible(), writeFails);
            if (writeFails) continue;
            QFile backup(QDir(f.session.Dossiers().GridsFolder()).filePath("Grlbak.grl"));
            QVERIFY(backup.open(QIODevice::ReadOnly));
            QCOMPARE(backup.readAll(), QByteArray("1\r\n12 5 3 17 28 44 69\r\n"));
        }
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
        MainWindowFixture f;
        TKenoMainForm& w = f.w;
        w.show();
        SetHint(Widget<QPushButton>(w.Resultats(), ResultatsTabNames::Exit),
                "Aucun thème actif : Paramètres d'affichage actuels du système|Clic Gauche/Droit pour faire défiler les 4 thèmes + Système (aucun thème)");
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(Widget<QPushButton>(w.Resultats(), ResultatsTabNames::Exit), &enter);
        QCOMPARE(w.statusBar()->currentMessage(),
                 QString("Clic Gauche/Droit pour faire défiler les 4 thèmes + Système (aucun thème)"));
        QCOMPARE(Widget<QPushButton>(w.Resultats(), ResultatsTabNames::Exit)->toolTip(),
                 QString("Aucun thème actif : Paramètres d'affichage actuels du système"));
    }

    // A control's long hint is painted whole in the status bar's first panel, left of the other
    // panels, readable on the bar's ground, down to the smallest screen: the theme button's, and
    // the widest hint of the window.
    void longHintsPaintWholeInTheFirstPanel_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("widest");
        QTest::newRow("800x600, bouton des thèmes") << 800 << 600 << 0 << false;
        QTest::newRow("800x600 Océan Fort, bouton des thèmes") << 800 << 600 << 2 << false;
        QTest::newRow("800x600, aide la plus longue") << 800 << 600 << 0 << true;
        QTest::newRow("1024x768, aide la plus longue") << 1024 << 768 << 0 << true;
    }
    void longHintsPaintWholeInTheFirstPanel() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, theme);
        QFETCH(bool, widest);
        PlacedWindow p(width, height, theme);
        QVERIFY(p.ready);
        QStatusBar* bar = p.w.statusBar();
        QWidget* control = Widget<QWidget>(&p.w, ShellButtonsNames::Theme);
        if (widest) {
            const QFontMetrics metrics(bar->font());
            for (QWidget* w : p.w.findChildren<QWidget*>())
                if (metrics.horizontalAdvance(w->statusTip()) > metrics.horizontalAdvance(control->statusTip()))
                    control = w;
        }
        const QString hint = control->statusTip();
        QVERIFY(!hint.isEmpty());
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(control, &enter);
        QCOMPARE(bar->currentMessage(), hint);
        QApplication::processEvents();

        int panels = bar->width();
        for (const char* name :
             {MainStatusBarNames::Work, MainStatusBarNames::Processors, MainStatusBarNames::Progress})
            if (QWidget* panel = Widget<QWidget>(bar, name); panel->isVisible()) panels = std::min(panels, panel->x());
        std::optional<PaintedTextItem> painted;
        for (const PaintedTextItem& item : PaintedTextItems(bar))
            if (item.Text == hint) painted = item;
        QVERIFY2(painted, qPrintable(hint));
        const QRectF box = painted->Box;
        const int pixels = QFontInfo(painted->Font).pixelSize();
        // The text's core against the bar's ground: small text shows it in few pixels.
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = box.toAlignedRect() & shot.rect();
        const uint32_t ground = PaintedColours::Bgr(ColoursIn(shot, area).Ground);
        double contrast = 1.0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                contrast = std::max(contrast, ContrastRatio(PaintedColours::Bgr(shot.pixel(x, y)), ground));
        const QString what =
            QStringLiteral("« %1 » en %2-%3 (panneaux dès %4, coupé en %5), %6 px, contraste %7")
                .arg(hint)
                .arg(box.left())
                .arg(box.right())
                .arg(panels)
                .arg(painted->Clip.isEmpty() ? QStringLiteral("-") : QString::number(painted->Clip.right()))
                .arg(pixels)
                .arg(contrast, 0, 'f', 2);
        const bool whole = box.left() >= 0 && box.right() <= panels &&
                           (painted->Clip.isEmpty() || painted->Clip.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box));
        QVERIFY2(whole && pixels >= 8 && contrast >= ReadableContrast, qPrintable(what));
    }

    void secondInstanceExitsAtOnceAndLeavesTheFirstAlone() {
        QTemporaryDir dir;
        const QString lockPath = dir.filePath("instance.lock");
        InstanceLock first(lockPath);
        QCOMPARE(first.TryAcquire(), InstanceLock::Try::Held);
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
        QCOMPARE(third.TryAcquire(), InstanceLock::Try::OtherInstance);
    }

    // Under a limit on the size of files below the sound client's 64 MB buffer, the program, run
    // from a folder of its own with its settings file, starts as ever (it writes the colours key
    // of a first start) and runs on: the buffer refused does not end it.
    void theProgramStartsUnderASmallFileSizeLimit() {
        QTemporaryDir dir;
        StartsAndRunsOn(dir, dir.filePath("instance.lock"), [] {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 1 << 20;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }

    // A single-instance lock that cannot be written keeps no other instance out: no other runs, and
    // the program starts without it instead of ending without a word.
    void theProgramStartsWhenItsLockCannotBeWritten_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("its folder missing") << "absent" << false;
        QTest::newRow("its folder on a full disk") << "disque" << true;
    }
    void theProgramStartsWhenItsLockCannotBeWritten() {
        QFETCH(QString, folder);
        QFETCH(bool, fullDisk);
        QTemporaryDir dir;
        const QString lockFolder = dir.filePath(folder);
        // The disk is mounted in this thread's own view of the mounts, which the program inherits.
        if (fullDisk && !FullDisk::Mount(lockFolder, {})) QSKIP("no disk can be mounted here");
        StartsAndRunsOn(dir, lockFolder + "/instance.lock", [] {});
        if (fullDisk) FullDisk::Unmount(lockFolder);
    }

private:
    // Runs the program, copied into `dir` with its settings file, with its lock at `lockPath` and
    // `setUp` done in its process: it starts (it writes the colours key of a first start) and is
    // still running then.
    static void StartsAndRunsOn(const QTemporaryDir& dir, const QString& lockPath, std::function<void()> setUp) {
        const QString program = dir.filePath("keno");
        const QString ini = dir.filePath("keno.ini");
        QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/keno", program));
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner));
        QVERIFY(QFile::copy(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"), ini));
        QVERIFY(QFile::setPermissions(ini, QFile::permissions(ini) | QFileDevice::WriteOwner));
        QVERIFY(Settings::Load(ini).NMissing());
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KENO_INSTANCE_LOCK", lockPath);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", dir.path());
        env.insert("XDG_DATA_HOME", dir.filePath("donnees"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        run.setProcessEnvironment(env);
        // Started as from a shell: SIGXFSZ at its default, whatever this test did before.
        run.setChildProcessModifier([setUp] {
            std::signal(SIGXFSZ, SIG_DFL);
            setUp();
        });
        run.start(program, {});
        QVERIFY(run.waitForStarted(10000));
        QDeadlineTimer deadline(60000);
        while (run.state() == QProcess::Running && Settings::Load(ini).NMissing() && !deadline.hasExpired())
            run.waitForFinished(100);
        const bool running = run.state() == QProcess::Running;
        run.kill();
        run.waitForFinished(10000);
        QVERIFY(running);
        QVERIFY(!Settings::Load(ini).NMissing());
    }
};

int main(int argc, char** argv) {
    KenoApplication app(argc, argv);
    TestMainWindow t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_main_window.moc"
