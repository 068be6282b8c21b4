#pragma once

#include "app/Services.h"

#include <memory>

class QtDialogService;
class QtFileDialogService;
class QWidget;

// The one place where the services of a run are made, for the program, the screenshot tool and
// the tests alike. A service given in Overrides is used as it is; every other one is the program's
// own (dialogs on screen, system clock, desktop launcher, sounds, the real folders and screen).
class ProgramServices {
public:
    struct Overrides {
        DialogService* Dialogs = nullptr;
        FileDialogService* FileDialogs = nullptr;
        Clock* Horloge = nullptr;
        RandomSource* Hasard = nullptr;
        Launcher* Lanceur = nullptr;
        SoundPlayer* Sons = nullptr;
        Platform* Plateforme = nullptr;
        SplashScreen* Splash = nullptr;
    };

    ProgramServices();
    explicit ProgramServices(const Overrides& overrides);
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

    Services& Get() { return m_services; }

    // The main window exists: the program's own dialogs open over it, at its scale.
    void SetMainWindow(QWidget* window, const ScaleFactors& scale);
    // The main window's status bar and tabs; null puts the silent ones back.
    void SetShell(StatusBar* statusBar, TabSwitcher* tabs);
    // The main window's edit menu, set before its screens are made; null puts the no-op one back.
    void SetEditMenu(EditFieldMenu* menu);
    // The main window's Delete guard, likewise.
    void SetDeleteGuard(DeleteGuardedFields* guard);

private:
    struct Owned;
    std::unique_ptr<Owned> m_owned;
    QtDialogService* m_qtDialogs = nullptr;        // when the dialogs are the program's own
    QtFileDialogService* m_qtFileDialogs = nullptr;
    Services m_services;
};

// The folders of the running process and the primary screen.
class SystemPlatform final : public Platform {
public:
    Folders::Inputs FolderInputs() const override;
    ScreenMeasures Screen() const override;
};
