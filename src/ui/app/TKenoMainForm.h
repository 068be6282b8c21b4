#pragma once

#include "app/FormBases.h"
#include "app/Services.h"
#include "app/WindowPlacement.h"

#include <QMargins>
#include <QPalette>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QTimer;
class DesignLayout;
class MainStatusBar;
class QTabWidget;
class ProgramServices;
class Session;
class StartupSequence;
struct Services;
class ResultatsTab;
class NumerosTab;
class CombinaisonsTab;
class SelectionsTab;
class SelectionsListPanel;
class AnalysesTab;
class GraphesTab;
class PointagePage;
class PointageJumps;
class HistoriquesTab;
class EtudeEcartsTab;
class BulletinsTab;
class SystemesTab;
class GrillesPanel;
class BoardHistoryLabels;
class JokerPanel;
class RapportsPanel;
class ShellButtons;
class FiltrePanel;
class EditContextMenu;
class ReadableTexts;
class MainWindowTab;

// How a run starts; tests shorten the pause and watch or replace phases.
struct StartupOptions {
    int FirstShowDelayMs = 1500;  // the splash stays this long over the ready window
    std::function<void(StartupSequence&)> AdjustStartup;
    std::function<void(StartupSequence&)> AdjustFirstShow;
    // The window manager's frame around a window, as the window reads it; tests give one that
    // comes only after the window is shown.
    std::function<QMargins(const QWidget&)> FrameMargins;
    // How long the frame and the window's place stay still before the window reads them again.
    int FrameSettleMs = 150;
};

// The main window: builds the ten tabs, hands each the session and the services, runs the
// start-up, the first show and the close sequence. It computes nothing of its own.
class TKenoMainForm : public TMainFormC, public TabSwitcher {
    Q_OBJECT
public:
    TKenoMainForm(Session& session, ProgramServices& services, StartupOptions options = {}, QWidget* parent = nullptr);
    ~TKenoMainForm() override;

    // The start-up sequence. False after a failure, once the failure path has run (splash closed,
    // one message naming the cause, colours restored): the window must then not be shown.
    bool FormCreate();

    // Starts the first show: after the pause, the window is placed, filled and only then shown
    // (maximised when the screen has the design's proportions).
    void ShowAtStart();
    bool StartsMaximized() const { return m_startMaximized; }

    QTabWidget* Pages() const { return m_pages; }
    ResultatsTab* Resultats() const { return m_resultats; }
    NumerosTab* Numeros() const { return m_numeros; }
    CombinaisonsTab* Combinaisons() const { return m_combinaisons; }
    HistoriquesTab* Historiques() const { return m_historiques; }
    EtudeEcartsTab* EtudeEcarts() const { return m_etudeEcarts; }
    GrillesPanel* Grilles() const { return m_grillesPanel; }
    BoardHistoryLabels* HistoLabels() const { return m_histoLabels; }
    RapportsPanel* Rapports() const { return m_rapports; }
    JokerPanel* Jokers() const { return m_jokerPanel; }
    ShellButtons* Shell() const { return m_shellButtons; }
    EditContextMenu* EditMenu() const { return m_editMenu; }
    BulletinsTab* Bulletins() const { return m_bulletins; }
    PointagePage* Pointage() const { return m_pointage; }

    void ShowTab(MainTab tab) override;

signals:
    // The first show has run to its end and the window is shown.
    void FirstShowFinished();
    // The window's size changed after the first show: the tabs fit their contents to it.
    void ContentResized();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    void ExitClick();
    void BuildTabs();
    template <auto Member>
    void CreateTab(MainTab tab);
    void BuildStatusBar();
    void BindStartup(StartupSequence& seq);
    void BindFirstShow(StartupSequence& seq);
    void FormShow();
    void FormResize();
    void ScaleToScreen();
    void ScaleFor(QSize frameRoom);
    QSize MinimumInside();
    QMargins Frame() const;
    void PlaceWindow();
    void FollowTheFrame();
    void CheckFrameSoon();
    void ApplyNewScale();
    void ApplyTheme();
    void FormCloseQuery(bool& canClose);
    void Restart(bool& canClose);
    void FormClose();
    void RestoreSystemLook();
    void StartupFailurePath(const QString& cause);

    Session& m_session;
    ProgramServices& m_programServices;
    Services& m_services;
    StartupOptions m_options;
    QPalette m_savedPalette;
    bool m_startupFailed = false;
    bool m_firstShowStarted = false;
    bool m_firstShowDone = false;
    bool m_resizeAttached = false;
    bool m_startMaximized = false;
    // The controls as designed, from which every scaling starts; the room the scaling left for the
    // frame; the frame the window follows once shown, and whether the program is placing it.
    std::unique_ptr<DesignLayout> m_design;
    QSize m_frameRoom;
    FrameFollower m_frameFollower;
    class FrameWatch;
    std::unique_ptr<FrameWatch> m_frameWatch;
    QTimer* m_frameCheck = nullptr;
    bool m_placing = false;

    QTabWidget* m_pages = nullptr;
    std::unique_ptr<MainStatusBar> m_statusBar;
    QLabel* m_workStatus = nullptr;
    QLabel* m_processorStatus = nullptr;
    ResultatsTab* m_resultats = nullptr;
    GrillesPanel* m_grillesPanel = nullptr;
    BoardHistoryLabels* m_histoLabels = nullptr;
    RapportsPanel* m_rapports = nullptr;
    JokerPanel* m_jokerPanel = nullptr;
    ShellButtons* m_shellButtons = nullptr;
    EditContextMenu* m_editMenu = nullptr;
    ReadableTexts* m_readableTexts = nullptr;
    FiltrePanel* m_filtre = nullptr;
    NumerosTab* m_numeros = nullptr;
    CombinaisonsTab* m_combinaisons = nullptr;
    SelectionsTab* m_selections = nullptr;
    SelectionsListPanel* m_selectionsList = nullptr;
    AnalysesTab* m_analyses = nullptr;
    GraphesTab* m_graphes = nullptr;
    PointagePage* m_pointage = nullptr;
    PointageJumps* m_pointageJumps = nullptr;
    HistoriquesTab* m_historiques = nullptr;
    EtudeEcartsTab* m_etudeEcarts = nullptr;
    BulletinsTab* m_bulletins = nullptr;
    SystemesTab* m_systemes = nullptr;
    // The tabs in the order of MainTab: the page, and what the window asks of every tab.
    struct TabSlot {
        QWidget* Page = nullptr;
        MainWindowTab* Hooks = nullptr;
    };
    std::array<TabSlot, MainTabCount> m_tabs{};
};
