#pragma once

#include "analyses/AnalysesState.h"
#include "app/FileSave.h"
#include "app/Folders.h"
#include "app/IniFile.h"
#include "app/Outcome.h"
#include "app/Scaling.h"
#include "app/Settings.h"
#include "app/Themes.h"
#include "comblists/CombEngine.h"
#include "comblists/CombLists.h"
#include "comblists/CombRecord.h"
#include "comblists/CurrentComb.h"
#include "comblists/SelectionTables.h"
#include "draws/BoardState.h"
#include "draws/DrawData.h"
#include "draws/DrawFilter.h"
#include "graphs/GraphsState.h"
#include "grids/Bulletins.h"
#include "grids/GainsConsultation.h"
#include "grids/GrilleStore.h"
#include "grids/Recu.h"
#include "grids/SaisieGrilles.h"
#include "grids/SystemesState.h"
#include "history/HistoryStudy.h"

#include <QObject>
#include <memory>

class DialogService;
class GapStudyState;
class StartupSequence;
class SearchEngine;
struct Services;

// The state of one program run, owned once and handed to every screen: folders and settings,
// the draws and what is derived from them, the Résultats board, the player's grids. Later
// subsystems add their state here.
class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    Folders& Dossiers() { return m_folders; }
    const Folders& Dossiers() const { return m_folders; }
    const Settings& Parametres() const { return m_settings; }
    DrawData& Draws() { return m_draws; }
    const DrawData& Draws() const { return m_draws; }
    BoardState& Board() { return m_board; }
    const BoardState& Board() const { return m_board; }
    GrilleStore& Grilles() { return m_grilles; }
    const GrilleStore& Grilles() const { return m_grilles; }
    GainsConsultation& Consultation() { return m_consultation; }
    // The JOKER+ entries of the receipt in memory.
    JokerStore& Jokers() { return m_jokers; }
    const JokerStore& Jokers() const { return m_jokers; }
    SaisieGrilles& Saisie() { return m_saisie; }
    const SaisieGrilles& Saisie() const { return m_saisie; }
    AnalysesState& Analyses() { return m_analyses; }
    const AnalysesState& Analyses() const { return m_analyses; }
    // The Systèmes tab: the catalogue, the selection grid, the system in memory.
    SystemesState& Systemes() { return m_systemes; }
    const SystemesState& Systemes() const { return m_systemes; }
    // The Bulletins tab: slip counts, per-slip options, mark size, printer offsets.
    BulletinsState& Bulletins() { return m_bulletins; }
    const BulletinsState& Bulletins() const { return m_bulletins; }
    // The draw filter dialog's choices, kept between openings.
    DrawFilter& FiltreTirages() { return m_filtreTirages; }
    // The screen's scale factors, set once by the start-up's scaling phase.
    ScaleFactors& Echelles() { return m_scale; }
    const ScaleFactors& Echelles() const { return m_scale; }
    // The combination lists and the options of the Combinaisons tab.
    CombLists& ListesComb() { return m_combLists; }
    const CombLists& ListesComb() const { return m_combLists; }
    // The search engine; a no-op one until the engine replaces it.
    CombEngine& MoteurComb() { return *m_combEngine; }
    const CombEngine& MoteurComb() const { return *m_combEngine; }
    void SetMoteurComb(std::unique_ptr<CombEngine> engine);
    // The program's search engine behind MoteurComb; null once another engine (a test's) replaced it.
    SearchEngine* MoteurRecherche() { return m_searchEngine; }
    // The history study of the last item studied, read by the Historiques views, the gap study,
    // the graphs and the labels of the Résultats board.
    HistoryStudy& Historique() { return m_history; }
    const HistoryStudy& Historique() const { return m_history; }
    // The gap table of the last study and the Étude Écarts tab's display choices.
    GapStudyState& EtudeEcarts() { return *m_gapStudy; }
    const GapStudyState& EtudeEcarts() const { return *m_gapStudy; }
    // The number selection of the Combinaisons tab as its last validation left it.
    NumberSelectionState& SelectionNumeros() { return m_numberSelection; }
    const NumberSelectionState& SelectionNumeros() const { return m_numberSelection; }
    // The record layouts and prizes by rank of the sizes 2..10, built with the pay table.
    const CombRankTable& RangsComb() const { return m_combRanks; }
    // The current combination of the Combinaisons tab.
    CombCourante& CombinaisonCourante() { return m_combCourante; }
    const CombCourante& CombinaisonCourante() const { return m_combCourante; }
    // The Graphes tab: colour choices and the read-out shared by its two charts.
    GraphsState& Graphes() { return m_graphes; }
    const GraphsState& Graphes() const { return m_graphes; }

    // The theme of this run, from the theme key: the colours the board and the tabs read.
    const Theme& ThemeActif() const { return m_theme; }

    // A theme change asks the program to start again once closed.
    bool RedemarrageDemande = false;

    // Binds the start-up phases of the state it owns: folders and settings, draws, pay table.
    void BindStartup(StartupSequence& seq, Services& services);

    // Steps of the start-up; each throws to end it (SettingsError, DrawDataError, PayTableError),
    // its message naming the file and the key at fault.
    void ReadFoldersAndSettings(const Folders::Inputs& inputs);
    void ApplySettingsValues();
    void LoadPayTable();
    // Looks for the saves the end of the program cut short, and removes what the saves in the
    // program's folders left; the saves found are told with the start-up notices.
    void FindInterruptedSaves();
    // Reads the bounds cache file through the engine. A missing file is silent; a malformed one
    // changes nothing and its message waits with the start-up notices.
    void ReadBorneCache();
    // The messages of the start-up, told once the splash is gone: each in its box, the saves cut
    // short forgotten only once their box is closed (a start ended before tells them again).
    void TellStartupNotices(DialogService& dialogs);

    // "Grlbak.grl" in the grids folder: the free-choice grids kept across a restart.
    Outcome WriteGrilleBackup() const;

    // Whoever changes the board's mode flags calls this; BoardModeChanged follows when the mode
    // is no longer the one announced last.
    void BoardModeMaybeChanged();
    BoardMode AnnouncedBoardMode() const { return m_announcedMode; }

signals:
    void BoardModeChanged(BoardMode mode);
    // The values of the settings file are in Parametres() (stakes, currency...).
    void SettingsApplied();

private:
    std::vector<InterruptedSave> m_interruptedSaves;
    QStringList m_startupNotices;
    Folders m_folders;
    IniFile m_ini;
    Settings m_settings;
    DrawData m_draws;
    BoardState m_board;
    GrilleStore m_grilles;
    GainsConsultation m_consultation{m_grilles, m_board};
    JokerStore m_jokers;
    SaisieGrilles m_saisie{m_grilles, m_board, m_consultation};
    SystemesState m_systemes;
    BulletinsState m_bulletins;
    DrawFilter m_filtreTirages;
    ScaleFactors m_scale;
    Theme m_theme;
    CombLists m_combLists;
    std::unique_ptr<CombEngine> m_combEngine;
    SearchEngine* m_searchEngine = nullptr;  // inside m_combEngine while it is the program's
    CombRankTable m_combRanks;
    CombCourante m_combCourante{m_combLists};
    GraphsState m_graphes;
    AnalysesState m_analyses;
    HistoryStudy m_history;
    std::unique_ptr<GapStudyState> m_gapStudy;
    NumberSelectionState m_numberSelection;
    BoardMode m_announcedMode = BoardMode::Normal;
};
