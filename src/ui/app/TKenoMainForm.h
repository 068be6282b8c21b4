#pragma once

#include "app/FormBases.h"
#include "app/Folders.h"
#include "app/IniFile.h"
#include "app/KenoEnvironment.h"
#include "app/Scaling.h"
#include "app/Settings.h"
#include "draws/BoardState.h"
#include "draws/DrawData.h"
#include "grids/GainsConsultation.h"
#include "grids/GrilleStore.h"

#include <QPalette>
#include <functional>

class QLabel;
class QTabWidget;
class StartupSequence;
class ResultatsTab;
class NumerosTab;
class CombinaisonsTab;
class SelectionsTab;
class AnalysesTab;
class GraphesTab;
class HistoriquesTab;
class EtudeEcartsTab;
class BulletinsTab;
class SystemesTab;
class GrillesPanel;

// The main window: owns the ten tabs and the shared state; the tabs hold their own logic.
class TKenoMainForm : public TMainFormC {
    Q_OBJECT
public:
    explicit TKenoMainForm(KenoEnvironment& env, QWidget* parent = nullptr);
    ~TKenoMainForm() override;

    // The start-up sequence. False after a failure, once the failure path has run (splash closed,
    // one message, colours restored): the window must then not be shown.
    bool FormCreate();
    bool StartupFailed() const { return m_startupFailed; }

    // What the close request needs from the grids: filled by the grid store.
    struct CloseSeams {
        std::function<int()> nbGrillesChoix;
        // Writes the free-choice grids to the given path; false with a French reason on failure.
        std::function<bool(const QString& path, QString* error)> writeGridBackup;
        std::function<QString()> gridsFolder;
    };
    CloseSeams& Close() { return m_close; }

    BoardState& Board() { return m_board; }
    GrilleStore& Grids() { return m_grids; }
    DrawData& Draws() { return m_draws; }
    const Folders& Dossiers() const { return m_folders; }
    const Settings& Parametres() const { return m_settings; }
    const ScaleFactors& Echelles() const { return m_scale; }
    bool StartsMaximized() const { return m_startMaximized; }
    // The board layout read from the settings: true for the new layout.
    bool DispositionNouvelle() const { return m_dispositionNouvelle; }

    // Shows the window, maximised when the work area has the design's proportions.
    void ShowAtStart();
    bool RedemarrageDemande = false;

    QTabWidget* PageControl1() const { return m_pages; }
    ResultatsTab* Resultats() const { return m_resultats; }
    GrillesPanel* GridsPanel() const { return m_grillesPanel; }
    GainsConsultation& ConsultationGains() { return m_consultation; }

    // The grids of the Résultats board, for the screens that load or copy grids.
    void ConsultationClick(QObject* sender);
    void RadioButtonJeuMouseDown();
    void RadioButtonSimpleMouseDown();
    void ShowGrille();
    void ShowGrilleGain();
    void ButtonSauverGrillesClick();
    void ChargerGrillesClick();

public slots:
    void ExitClick();

signals:
    // The first show has run to its end.
    void FirstShowDone();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BuildTabs();
    void BuildStatusBar();
    void AddStartupPhases(StartupSequence& seq);
    void AddFirstShowPhases(StartupSequence& seq);
    void FormShow();
    void FormResize();
    void ReadFoldersAndSettings();
    void ScaleToScreen();
    void ApplySettingsValues();
    void WriteColorsKeyWhenMissing();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void StartupFailurePath();

    KenoEnvironment& m_env;
    BoardState m_board;
    GrilleStore m_grids;
    DrawData m_draws;
    GainsConsultation m_consultation{m_grids, m_board};
    CloseSeams m_close;
    QPalette m_savedPalette;
    bool m_startupFailed = false;
    bool m_firstShowStarted = false;
    bool m_resizeAttached = false;
    Folders m_folders;
    IniFile m_ini;
    Settings m_settings;
    ScaleFactors m_scale;
    bool m_startMaximized = false;
    bool m_dispositionNouvelle = false;

    QTabWidget* m_pages = nullptr;
    QLabel* m_statusPanel1 = nullptr;
    QLabel* m_statusPanel2 = nullptr;
    ResultatsTab* m_resultats = nullptr;
    GrillesPanel* m_grillesPanel = nullptr;
    NumerosTab* m_numeros = nullptr;
    CombinaisonsTab* m_combinaisons = nullptr;
    SelectionsTab* m_selections = nullptr;
    AnalysesTab* m_analyses = nullptr;
    GraphesTab* m_graphes = nullptr;
    HistoriquesTab* m_historiques = nullptr;
    EtudeEcartsTab* m_etudeEcarts = nullptr;
    BulletinsTab* m_bulletins = nullptr;
    SystemesTab* m_systemes = nullptr;
};
