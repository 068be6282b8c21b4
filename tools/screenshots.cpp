// Renders the main window, each of its tabs and each dialog to PNG files without a display:
//   screenshots OUTPUT_FOLDER
#include "app/DialogService.h"
#include "app/KenoApplication.h"
#include "app/ProgramServices.h"
#include "app/Services.h"
#include "app/TAboutBox.h"
#include "app/TKenoMainForm.h"
#include "app/TSplash.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CurrentCombPanel.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "draws/TMontantJackpotBox.h"
#include "numbers/NumerosTab.h"
#include "session/Session.h"

#include <QDir>
#include <QEventLoop>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

namespace {
// Answers every question "yes" and prints the messages: nothing may block the run.
class PrintingDialogs final : public DialogService {
public:
    // Each question is logged to stderr and answered with DialogResult::Premier, so the run
    // continues without waiting on a user.
    void ShowInfoDialog(const QString& i, const QString&, const QString& c) override { Print("message", i, c); }
    int AskOkCancel(const QString& i, const QString&, const QString& c) override { return Print("question", i, c); }
    int AskYesNo(const QString& i, const QString&, const QString& c) override { return Print("question", i, c); }
    int AskYesNoCancel(const QString& i, const QString&, const QString& c) override { return Print("question", i, c); }
    int AskQuitNow(const QString& i, const QString&, const QString& c) override { return Print("question", i, c); }
    int AskOkCancelUnless(const QString& i, const QString&, const QString& c, const QuestionWithdrawal&) override {
        return Print("question", i, c);
    }
    std::optional<PrintLogin> AskLogin(const QString& i, const QString&, const QString& c, const QString&,
                                       const QuestionWithdrawal&) override {
        // No login is supplied, so callers get an empty optional.
        Print("identification", i, c);
        return std::nullopt;
    }

private:
    static int Print(const char* kind, const QString& i, const QString& c) {
        std::fprintf(stderr, "%s : %s %s\n", kind, i.toUtf8().constData(), c.toUtf8().constData());
        return DialogResult::Premier;
    }
};

// Grabs the widget's current rendering and writes it to the folder as NAME.png; the path goes to
// stdout on success and to stderr on failure.
bool Save(QWidget& w, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "impossible d'écrire %s\n", path.toUtf8().constData());
        return false;
    }
    std::printf("%s\n", path.toUtf8().constData());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    // The platform is forced to offscreen before KenoApplication is built, unless the caller
    // already chose one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    KenoApplication app(argc, argv);
    // A missing folder argument exits with 2; any other failure exits with 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage : screenshots DOSSIER\n");
        return 2;
    }
    // A relative folder is taken from the folder the tool was started in.
    QDir dir(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    // mkpath creates the folder and any missing parents, and it succeeds if the folder already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "impossible de créer le dossier %s\n", argv[1]);
        return 1;
    }

    // Replacing dialogs and sounds keeps the run silent; both objects live on main's stack, so
    // they outlive services and the main form.
    PrintingDialogs dialogs;
    SilentSoundPlayer sounds;
    ProgramServices::Overrides overrides;
    overrides.Dialogs = &dialogs;
    overrides.Sons = &sounds;
    ProgramServices services(overrides);
    KenoApplication::SetErrorDialogs(&dialogs);

    // Failures are combined into ok instead of returning early, so every remaining screenshot is
    // still attempted.
    bool ok = true;
    TSplash splash;
    ok &= Save(splash, dir, QStringLiteral("splash"));

    Session session;
    StartupOptions options;
    options.FirstShowDelayMs = 0;
    TKenoMainForm w(session, services, options);
    if (!w.FormCreate()) return 1;
    // The loop stops at FirstShowFinished or after 10 seconds, whichever comes first; the
    // connection is made before ShowAtStart so the signal cannot be missed.
    QEventLoop loop;
    QObject::connect(&w, &TKenoMainForm::FirstShowFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    w.ShowAtStart();
    loop.exec();

    QTabWidget* pages = w.Pages();
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        // Pending events are processed so that the newly selected tab is laid out before it is
        // grabbed.
        QCoreApplication::processEvents();
        // The index is padded to two digits: the first tab with objectName "numeros" gives
        // onglet-01-numeros.png.
        ok &= Save(w, dir, QStringLiteral("onglet-%1-%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(pages->widget(i)->objectName()));
    }
    // The Combinaisons tab with a combination of ten numbers over all its ranks, then its options.
    if (auto* comb = w.findChild<CombinaisonsTab*>()) {
        pages->setCurrentWidget(comb);
        // Rangs is set in the session before the stats are shown, so the panel is built over all
        // ranks.
        session.CombinaisonCourante().Rangs = true;
        comb->CombCourante()->ShowCombinationStats({3, 8, 15, 22, 27, 34, 41, 56, 63, 70});
        QCoreApplication::processEvents();
        ok &= Save(w, dir, QStringLiteral("combinaisons-stats"));
        // The same tab is toggled to its options view and grabbed a second time.
        comb->SwitchStatsAndOptions();
        QCoreApplication::processEvents();
        ok &= Save(w, dir, QStringLiteral("combinaisons-options"));
    }
    TAboutBox about(&w);
    TChoixIntervalle choix(&w);
    TMontantJackpotBox filtre(session, services.Get(), *w.Numeros(), &w);
    TTriEcartAvanceBox tri(&w);
    // The dialogs are grabbed without being shown, and each file is named after the dialog's
    // objectName.
    for (QDialog* d : std::initializer_list<QDialog*>{&about, &choix, &filtre, &tri}) ok &= Save(*d, dir, d->objectName());
    return ok ? 0 : 1;
}
