#pragma once

#include "analyses/AnalysesState.h"
#include "app/Folders.h"
#include "app/IniFile.h"
#include "app/Outcome.h"
#include "app/Scaling.h"
#include "app/Settings.h"
#include "draws/BoardState.h"
#include "draws/DrawData.h"
#include "grids/GainsConsultation.h"
#include "grids/GrilleStore.h"

#include <QObject>

class StartupSequence;
struct Services;

// The state of one program run, owned once and handed to every screen: folders and settings,
// the draws and what is derived from them, the Résultats board, the player's grids. Later
// subsystems add their state here.
class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);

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
    AnalysesState& Analyses() { return m_analyses; }
    const AnalysesState& Analyses() const { return m_analyses; }
    // The screen's scale factors, set once by the start-up's scaling phase.
    ScaleFactors& Echelles() { return m_scale; }
    const ScaleFactors& Echelles() const { return m_scale; }

    // A theme change asks the program to start again once closed.
    bool RedemarrageDemande = false;

    // Binds the start-up phases of the state it owns: folders and settings, draws, pay table.
    void BindStartup(StartupSequence& seq, Services& services);

    // Steps of the start-up; each throws to end it (SettingsError, DrawDataError, PayTableError),
    // its message naming the file and the key at fault.
    void ReadFoldersAndSettings(const Folders::Inputs& inputs);
    void ApplySettingsValues();
    void LoadPayTable();

    // "Grlbak.grl" in the grids folder: the free-choice grids kept across a restart.
    Outcome WriteGrilleBackup() const;

    // Whoever changes the board's mode flags calls this; BoardModeChanged follows when the mode
    // is no longer the one announced last.
    void BoardModeMaybeChanged();
    BoardMode AnnouncedBoardMode() const { return m_announcedMode; }

signals:
    void BoardModeChanged(BoardMode mode);

private:
    Folders m_folders;
    IniFile m_ini;
    Settings m_settings;
    DrawData m_draws;
    BoardState m_board;
    GrilleStore m_grilles;
    GainsConsultation m_consultation{m_grilles, m_board};
    ScaleFactors m_scale;
    AnalysesState m_analyses;
    BoardMode m_announcedMode = BoardMode::Normal;
};
