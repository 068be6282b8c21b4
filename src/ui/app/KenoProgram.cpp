#include "app/KenoProgram.h"

#include "app/AppTexts.h"
#include "app/DesktopLauncher.h"
#include "app/InstanceLock.h"
#include "app/KenoApplication.h"
#include "app/KenoEnvironment.h"
#include "app/QtDialogService.h"
#include "app/QtFileDialogService.h"
#include "app/QtSoundPlayer.h"
#include "app/Services.h"
#include "app/TAboutBox.h"
#include "app/TKenoMainForm.h"
#include "app/TSplash.h"
#include "combsearch/TChoixIntervalle.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "draws/TMontantJackpotBox.h"

#include <cstdio>
#include <functional>
#include <memory>

int KenoProgram::Run(KenoEnvironment& env) {
    auto splash = std::make_unique<TSplash>();
    splash->show();
    splash->repaint();
    QApplication::processEvents();
    const std::function<void()> outer = env.closeSplash;
    env.closeSplash = [&splash, outer] {
        splash.reset();
        if (outer) outer();
    };
    // The environment outlives this call: leave no callback on the splash behind.
    struct Restore {
        KenoEnvironment& env;
        std::function<void()> outer;
        ~Restore() { env.closeSplash = outer; }
    } restore{env, outer};
    QApplication::setApplicationDisplayName(QString::fromUtf8(AppTexts::ApplicationTitle));

    try {
        TKenoMainForm mainForm(env);
        KenoApplication::SetErrorDialogs(env.dialogs);
        if (!mainForm.FormCreate()) {
            KenoApplication::SetErrorDialogs(nullptr);
            return 0;
        }
        TAboutBox aboutBox(&mainForm);
        TChoixIntervalle choixIntervalle(&mainForm);
        TMontantJackpotBox montantJackpotBox(&mainForm);
        TTriEcartAvanceBox triEcartAvanceBox(&mainForm);
        mainForm.ShowAtStart();
        QApplication::exec();
        KenoApplication::SetErrorDialogs(nullptr);
    } catch (const std::exception& e) {
        KenoApplication::SetErrorDialogs(nullptr);
        KenoApplication::ShowHandlerError(QString::fromUtf8(e.what()));
    }
    splash.reset();
    return 0;
}

int KenoProgram::Main(int argc, char** argv) {
    // A test may name its own lock file; the program itself uses the default one.
    InstanceLock lock(qEnvironmentVariable("KENO_INSTANCE_LOCK"));
    if (!lock.TryAcquire()) return 0;

    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "%s\n", AppTexts::NoDisplay);
        return 0;
    }
    // The window scales itself to the screen: Qt must not scale it a second time.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    KenoApplication app(argc, argv);
    QtDialogService dialogs;
    SystemClock clock;
    StdRandomSource random;
    DesktopLauncher launcher;
    QtFileDialogService fileDialogs;
    QtSoundPlayer sounds;
    KenoEnvironment env;
    env.dialogs = &dialogs;
    env.fileDialogs = &fileDialogs;
    env.clock = &clock;
    env.random = &random;
    env.launcher = &launcher;
    env.sounds = &sounds;
    return Run(env);
}
