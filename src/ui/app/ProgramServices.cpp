#include "app/ProgramServices.h"

#include "app/DesktopLauncher.h"
#include "app/QtDialogService.h"
#include "app/QtFileDialogService.h"
#include "app/QtSoundPlayer.h"
#include "app/WidgetScaling.h"
#include "widgets/EditContextMenu.h"
#include "widgets/KeyFilters.h"

struct ProgramServices::Owned {
    std::unique_ptr<QtDialogService> dialogs;
    std::unique_ptr<QtFileDialogService> fileDialogs;
    std::unique_ptr<SystemClock> clock;
    std::unique_ptr<StdRandomSource> random;
    std::unique_ptr<DesktopLauncher> launcher;
    std::unique_ptr<SoundPlayer> sounds;
    std::unique_ptr<SystemPlatform> platform;
    std::unique_ptr<NoSplashScreen> splash;
    NoStatusBar noStatusBar;
    NoTabSwitcher noTabs;
    NoEditFieldMenu noEditMenu;
    NoDeleteGuard noDeleteGuard;
};

namespace {
// The given service, or a new one of the program's own kept in `owned`.
template <class Interface, class Made>
Interface* OrOwn(Interface* given, std::unique_ptr<Made>& owned) {
    if (given) return given;
    owned = std::make_unique<Made>();
    return owned.get();
}
}  // namespace

ProgramServices::ProgramServices() : ProgramServices(Overrides()) {}

ProgramServices::ProgramServices(const Overrides& o) : m_owned(std::make_unique<Owned>()) {
    m_services.Dialogs = OrOwn<DialogService>(o.Dialogs, m_owned->dialogs);
    m_qtDialogs = m_owned->dialogs.get();
    m_services.FileDialogs = OrOwn<FileDialogService>(o.FileDialogs, m_owned->fileDialogs);
    m_qtFileDialogs = m_owned->fileDialogs.get();
    m_services.Horloge = OrOwn<Clock>(o.Horloge, m_owned->clock);
    m_services.Hasard = OrOwn<RandomSource>(o.Hasard, m_owned->random);
    m_services.Lanceur = OrOwn<Launcher>(o.Lanceur, m_owned->launcher);
    if (o.Sons) {
        m_services.Sons = o.Sons;
    } else {
        m_owned->sounds = std::make_unique<QtSoundPlayer>();
        m_services.Sons = m_owned->sounds.get();
    }
    m_services.Plateforme = OrOwn<Platform>(o.Plateforme, m_owned->platform);
    m_services.Splash = OrOwn<SplashScreen>(o.Splash, m_owned->splash);
    SetShell(nullptr, nullptr);
    SetEditMenu(nullptr);
    SetDeleteGuard(nullptr);
}

void ProgramServices::SetShell(StatusBar* statusBar, TabSwitcher* tabs) {
    m_services.BarreEtat = statusBar ? statusBar : &m_owned->noStatusBar;
    m_services.Onglets = tabs ? tabs : &m_owned->noTabs;
}

void ProgramServices::SetEditMenu(EditFieldMenu* menu) { m_services.MenuEdition = menu ? menu : &m_owned->noEditMenu; }

void ProgramServices::SetDeleteGuard(DeleteGuardedFields* guard) {
    m_services.GardeSuppr = guard ? guard : &m_owned->noDeleteGuard;
}

ProgramServices::~ProgramServices() = default;

void ProgramServices::SetMainWindow(QWidget* window, const ScaleFactors& scale) {
    if (m_qtDialogs) {
        m_qtDialogs->SetOwner(window);
        m_qtDialogs->SetScale(scale);
    }
    if (m_qtFileDialogs) m_qtFileDialogs->SetParent(window);
}

Folders::Inputs SystemPlatform::FolderInputs() const { return Folders::SystemInputs(); }
ScreenMeasures SystemPlatform::Screen() const { return MeasurePrimaryScreen(); }
