#include "session/Session.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/FileSave.h"
#include "app/Services.h"
#include "app/SettingsTexts.h"
#include "app/StartupSequence.h"
#include "draws/DrawStartup.h"
#include "gapstudy/GapStudyState.h"
#include "combsearch/SearchCombEngine.h"
#include "grids/GrilleFile.h"

#include <QDir>

Session::Session(QObject* parent)
    : QObject(parent), m_gapStudy(std::make_unique<GapStudyState>()) {
    auto engine = std::make_unique<SearchCombEngine>(m_draws, m_folders);
    m_searchEngine = &engine->Moteur();
    m_combEngine = std::move(engine);
    // The consultation asks the current combination whether a grid is an entry of the main list.
    m_consultation.SetCombListMembership(m_combCourante);
}

Session::~Session() = default;

void Session::SetMoteurComb(std::unique_ptr<CombEngine> engine) {
    if (!engine) return;
    m_combEngine = std::move(engine);
    m_searchEngine = nullptr;
}

// A save in place cut short by the end of the program left the old bytes of its file in a copy.
// Earlier runs kept their notes in the data folder: they are looked for there too. The files of
// the program's folders that say a save of them, by anyone, was cut short are named as well.
void Session::FindInterruptedSaves() {
    const QStringList folders{m_folders.DataFolder(),  m_folders.GridsFolder(),   m_folders.SelectionsFolder(),
                              m_folders.ListsFolder(), m_folders.SystemsFolder(), m_folders.FiltersFolder()};
    m_interruptedSaves = ::FindInterruptedSaves({m_folders.DataFolder()}, folders);
    for (const QString& folder : folders) RemoveSaveLeftovers(folder);
}

void Session::ReadBorneCache() {
    if (const Outcome read = m_combEngine->ReloadBorneCacheFile(); !read) m_startupNotices.append(read.message());
}

void Session::TellStartupNotices(DialogService& dialogs) {
    const QString title = QString::fromUtf8(AppTexts::MessageTitle);
    if (const DialogMessage told = InterruptedSavesMessage(m_interruptedSaves); !told.Instruction.isEmpty()) {
        dialogs.ShowInfoDialog(told.Instruction, told.Title, told.Content);
        ForgetInterruptedSaves(m_interruptedSaves);
    }
    m_interruptedSaves.clear();
    for (const QString& notice : std::exchange(m_startupNotices, {})) dialogs.ShowInfoDialog(notice, title, QString());
}

void Session::BindStartup(StartupSequence& seq, Services& services) {
    seq.Bind(Phase::GraineAleatoire, [&services] {
        services.Hasard->Seed(static_cast<unsigned>(services.Horloge->NowUtc().toSecsSinceEpoch()));
    });
    seq.Bind(Phase::DossiersEtParametres, [this, &services] { ReadFoldersAndSettings(services.Plateforme->FolderInputs()); });
    // Kept for the programs started from here; no path of ours depends on it.
    seq.Bind(Phase::DossierCourant, [this] { QDir::setCurrent(m_folders.DataFolder()); });
    seq.Bind(Phase::CacheDesBornes, [this] {
        FindInterruptedSaves();
        ReadBorneCache();
    });
    seq.Bind(Phase::ValeursDesParametres, [this] { ApplySettingsValues(); });
    BindDrawStartup(seq, m_draws, *services.Horloge);
    seq.Bind(Phase::TableDesGains, [this] { LoadPayTable(); });
}

namespace {
// The start-up failure names the settings file before the reason, which names the key.
[[noreturn]] void RethrowNamingFile(const QString& path, const std::exception& e) {
    throw SettingsError(QString::fromUtf8(SettingsTexts::ErrInFile).arg(path, QString::fromUtf8(e.what())));
}
}  // namespace

void Session::ReadFoldersAndSettings(const Folders::Inputs& inputs) {
    m_folders = Folders::Resolve(inputs);
    if (const Outcome made = m_folders.EnsureDataFolder(); !made) throw SettingsError(made.message());
    // A missing file reads as empty: the first value read then ends the start-up. A file that is
    // there but cannot be read (UTF-16, binary, too large, a pipe, a folder...) ends it here, for
    // its own reason rather than for the first key it would seem to lack.
    QString unread;
    m_ini = IniFile::Load(m_folders.SettingsFile(), &unread);
    if (!m_ini.IsLoaded()) throw SettingsError(unread);
}

void Session::ApplySettingsValues() {
    try {
        m_settings = Settings::Load(m_ini);
    } catch (const SettingsError& e) {
        RethrowNamingFile(m_folders.SettingsFile(), e);
    }
    m_consultation.SetCurrency(m_settings.Devise, m_settings.Taux);
    m_theme = Theme(m_settings.ThemeIndex);
    m_board.CouleurTirage = m_theme.CouleurTirage();
    m_board.CouleurCochesTheme = m_theme.TickedNumbers();
    m_board.CouleurCochesSaisie = m_theme.CouleurNumerosCoches();
    emit SettingsApplied();
}

void Session::LoadPayTable() {
    try {
        m_grilles.Gains = PayTable::Load(
            [this](const QString& section, const QString& key) { return m_settings.Lookup(section, key); },
            m_settings.StakeTable);
        m_combRanks = CombRankTable(m_grilles.Gains);
    } catch (const std::exception& e) {
        RethrowNamingFile(m_folders.SettingsFile(), e);
    }
}

Outcome Session::WriteGrilleBackup() const {
    return SaveGrillesBackup(m_folders.GridsFolder(), m_grilles.GrillesChoix);
}

void Session::BoardModeMaybeChanged() {
    const BoardMode mode = m_board.Mode();
    if (mode == m_announcedMode) return;
    m_announcedMode = mode;
    emit BoardModeChanged(mode);
}
