#include "app/KenoProgram.h"

#include "app/AppTexts.h"
#include "app/InstanceLock.h"
#include "app/KenoApplication.h"
#include "app/ProgramServices.h"
#include "app/TAboutBox.h"
#include "app/TKenoMainForm.h"
#include "app/TSplash.h"
#include "comblists/CombinaisonsTab.h"
#include "combsearch/IntervalControls.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "session/Session.h"
#include "widgets/PrintJob.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Closes the program's splash window for whoever asks first, then passes the request on.
class SplashOnScreen final : public SplashScreen {
public:
    SplashOnScreen(std::unique_ptr<TSplash> splash, SplashScreen* next) : m_splash(std::move(splash)), m_next(next) {}
    void Close() override {
        m_splash.reset();
        if (m_next) m_next->Close();
    }

private:
    std::unique_ptr<TSplash> m_splash;
    SplashScreen* m_next;
};
}  // namespace

int KenoProgram::Run(ProgramServices& programServices, const StartupOptions& options) {
    Services& services = programServices.Get();
    auto splashWindow = std::make_unique<TSplash>();
    splashWindow->show();
    splashWindow->repaint();
    QApplication::processEvents();
    SplashOnScreen splash(std::move(splashWindow), services.Splash);
    SplashScreen* const outer = services.Splash;
    services.Splash = &splash;
    // The services outlive this call: leave no pointer to the splash behind.
    struct Restore {
        Services& services;
        SplashScreen* outer;
        ~Restore() { services.Splash = outer; }
    } restore{services, outer};

    KenoApplication::SetErrorDialogs(services.Dialogs);
    try {
        Session session;
        TKenoMainForm mainForm(session, programServices, options);
        if (!mainForm.FormCreate()) {
            KenoApplication::SetErrorDialogs(nullptr);
            return 0;
        }
        TAboutBox aboutBox(&mainForm, session.Echelles().WindowHeight, services.Plateforme->Screen().PixelsPerInch);
        TChoixIntervalle choixIntervalle(&mainForm);
        mainForm.Combinaisons()->ChoixIntervalle()->SetDialog(choixIntervalle);
        TTriEcartAvanceBox triEcartAvanceBox(&mainForm);
        mainForm.ShowAtStart();
        QApplication::exec();
        // A print given up at the quit cancels its job where the server still answers.
        WaitForPrintHandOvers(kPrintServerWait);
    } catch (const std::exception& e) {
        // The window or a dialog could not be built: one error box, and the process ends quietly.
        splash.Close();
        KenoApplication::ShowHandlerError(QString::fromUtf8(e.what()));
    }
    KenoApplication::SetErrorDialogs(nullptr);
    return 0;
}

int KenoProgram::Main(int argc, char** argv) {
    // A test may name its own lock file; the program itself uses the default one.
    InstanceLock lock(qEnvironmentVariable("KENO_INSTANCE_LOCK"));
    // Started again after a theme change, the program waits for its predecessor to end.
    bool restarted = false;
    for (int i = 1; i < argc; ++i) restarted = restarted || std::strcmp(argv[i], AppTexts::RestartArgument) == 0;
    // Only another running instance ends this one quietly; a lock that cannot be written (a full
    // disk, a file size limit) keeps no instance out, and the program starts without it.
    if ((restarted ? lock.TryAcquireFor(AppTexts::RestartLockWaitMs) : lock.TryAcquire()) ==
        InstanceLock::Try::OtherInstance)
        return 0;

    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "%s\n", AppTexts::NoDisplay);
        return 0;
    }
    // The window scales itself to the screen: Qt must not scale it a second time.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    KenoApplication app(argc, argv);
    ProgramServices services;
    return Run(services, StartupOptions{});
}
