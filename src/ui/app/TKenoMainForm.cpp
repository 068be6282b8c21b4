#include "app/TKenoMainForm.h"

#include "app/MainStatusBar.h"
#include "app/TKenoMainFormNames.h"

#include "analyses/AnalysesTab.h"
#include "app/AppTexts.h"
#include "app/CloseRules.h"
#include "app/ControlFonts.h"
#include "app/FontSizes.h"
#include "app/DialogService.h"
#include "app/ProgramServices.h"
#include "app/Services.h"
#include "app/ShellButtons.h"
#include "app/StartupSequence.h"
#include "app/ThemePalette.h"
#include "app/ThemeStyles.h"
#include "app/WidgetScaling.h"
#include "app/WindowPlacement.h"
#include "widgets/EditContextMenu.h"
#include "widgets/FocusStyle.h"
#include "widgets/Fonts.h"
#include "widgets/KeyFilters.h"
#include "widgets/MainWindowTab.h"
#include "widgets/PrintJob.h"
#include "widgets/ProgramCursors.h"
#include "widgets/ReadableTexts.h"
#include "widgets/SpinEdit.h"
#include "comblists/CombinaisonsTab.h"
#include "combsearch/ImportButtons.h"
#include "combsearch/IntervalControls.h"
#include "comblists/CurrentCombPanel.h"
#include "draws/FiltrePanel.h"
#include "draws/ResultatsTab.h"
#include "gapstudy/EtudeEcartsTab.h"
#include "gapstudy/GapHistoryLink.h"
#include "graphs/GraphesTab.h"
#include "graphs/PointageJumps.h"
#include "graphs/PointagePage.h"
#include "grids/BulletinsTab.h"
#include "grids/GrillesPanel.h"
#include "grids/JokerPanel.h"
#include "grids/RapportsPanel.h"
#include "grids/SaisieGrilles.h"
#include "grids/SystemesTab.h"
#include "history/BoardHistoryLabels.h"
#include "history/HistoriquesTab.h"
#include "numbers/ChoixLibreGrilleLink.h"
#include "numbers/NumerosBoardLink.h"
#include "numbers/NumerosTab.h"
#include "numbers/NumberSelectionPanel.h"
#include "numbers/SelectionsListPanel.h"
#include "numbers/SelectionsTab.h"
#include "session/Session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QAction>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QComboBox>
#include <QVBoxLayout>
#include <QLayout>
#include <QTimer>
#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <utility>
#include <array>
#include <iterator>
#include <type_traits>

// A window manager may change the frame without moving the window (a new theme): the window then
// hears of it only through the window system's own events, after any of which it reads its frame
// again, once the events in hand are handled.
class TKenoMainForm::FrameWatch final : public QAbstractNativeEventFilter {
public:
    explicit FrameWatch(TKenoMainForm& window) : m_window(window) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray&, void*, qintptr*) override {
        m_window.CheckFrameSoon();
        return false;
    }

private:
    TKenoMainForm& m_window;
};

TKenoMainForm::TKenoMainForm(Session& session, ProgramServices& services, StartupOptions options, QWidget* parent)
    : TMainFormC(parent),
      m_session(session),
      m_programServices(services),
      m_services(services.Get()),
      m_options(std::move(options)) {
    setObjectName(QLatin1String(TKenoMainFormNames::MainForm));
    // Every control is polished by the program's style from the start.
    ApplicationFocusStyle();
    resize(DesignWidth, DesignHeight);
    // The copy and paste menu and the Delete guard exist before the screens, which hand them their
    // edit fields.
    m_editMenu = new EditContextMenu(this);
    m_programServices.SetEditMenu(m_editMenu);
    m_programServices.SetDeleteGuard(new DeleteKeyGuard(this));
    BuildTabs();
    BuildStatusBar();
    // The report's links and its printing tell their texts in the status bar. A printing or a
    // study runs without returning to the event loop: its texts are painted at once.
    const auto paintNow = [this](const QString& text) { m_statusBar->ShowTextNow(text); };
    connect(m_analyses, &AnalysesTab::StatusText, this, paintNow);
    // The gap table leads to the Historiques tab, saves its figures and prints with its status.
    auto* gapLink = new GapHistoryLink(*m_historiques, m_services, this);
    m_etudeEcarts->SetFigureSource(*gapLink);
    connect(m_etudeEcarts, &EtudeEcartsTab::HistoriqueRequested, gapLink, &GapHistoryLink::Apply);
    connect(m_etudeEcarts, &EtudeEcartsTab::PrintStatus, this, paintNow);
    connect(m_historiques, &HistoriquesTab::StatusText, this, paintNow);
    // The combination statistics print with their status too.
    connect(m_combinaisons->CombCourante(), &CurrentCombPanel::PrintStatus, this, paintNow);
    connect(m_graphes, &GraphesTab::PrintStatus, this, paintNow);
    // "VerifGains" writes the reports; the balance shows its progress in the status bar.
    m_rapports = new RapportsPanel(m_session, m_services, m_grillesPanel->VerifyGainsButton());
    connect(m_grillesPanel, &GrillesPanel::VerifGainsRequested, m_rapports, &RapportsPanel::VerifGainsClick);
    m_rapports->SetNumerosInterval([this] {
        const NumerosInterval& interval = m_numeros->Interval();
        return RapportsPanel::BilanInterval{
            interval.L(), interval.U(), NumerosIntervalLabel(m_session.Draws().DrawTable, interval.L(), interval.U())};
    });
    // A receipt's grids done, its JOKER+ numbers and its date are asked.
    m_jokerPanel = new JokerPanel(*m_resultats, m_session, m_services, *m_grillesPanel);
    connect(m_grillesPanel, &GrillesPanel::RecuJokerEntryRequested, m_jokerPanel, &JokerPanel::Begin);
    // Themes, help and the about box; a stored theme closes the program for its restart.
    m_shellButtons = new ShellButtons(*m_resultats, m_session, m_services, this);
    connect(&m_session, &Session::SettingsApplied, m_shellButtons, &ShellButtons::ShowTheme);
    connect(m_shellButtons, &ShellButtons::RestartRequested, this, &QWidget::close, Qt::QueuedConnection);
    // The report's "&Copier" enables or disables "C&oller" of the window's edit menu.
    connect(m_analyses, &AnalysesTab::CollerEnabledChanged, m_editMenu->PasteAction(), &QAction::setEnabled);
    m_filtre = new FiltrePanel(*m_resultats, m_session, m_services, *m_numeros, this);
    // The Pointage chart of the Graphes tab follows the board and the history; both lead to it.
    m_pointage = new PointagePage(m_session, m_services, m_graphes);
    m_graphes->SetPointagePage(m_pointage);
    m_pointageJumps = new PointageJumps(*m_resultats, *m_historiques, m_session, this);
    m_pointage->SetHistorySource(*m_pointageJumps);
    connect(m_pointageJumps, &PointageJumps::TversGClicked, m_pointage, &PointagePage::TversGClick);
    connect(m_pointageJumps, &PointageJumps::HversGClicked, m_pointage, &PointagePage::HversGClick);
    connect(m_historiques, &HistoriquesTab::ChartKeyPressed, m_pointageJumps, &PointageJumps::HversGClicked);
    connect(m_pointage, &PointagePage::ShowRequested, this, [this] {
        m_graphes->ShowPointageChart();
        m_pages->setCurrentWidget(m_graphes);
    });
    connect(m_pointage, &PointagePage::StatusText, m_workStatus, &QLabel::setText);
    connect(m_graphes, &GraphesTab::StatusMessage, m_workStatus, &QLabel::setText);
    connect(m_resultats, &ResultatsTab::DrawShown, m_pointage, &PointagePage::BoardDrawChanged);
    connect(m_historiques, &HistoriquesTab::ListingChanged, m_pointage, &PointagePage::HistoryListingChanged);
    connect(m_historiques, &HistoriquesTab::FocusedDrawChanged, m_pointage, &PointagePage::HistoryFocusChanged);
}

TKenoMainForm::~TKenoMainForm() {
    FocusStyle::SetProgramMarks(false);
    m_programServices.SetShell(nullptr, nullptr);
    m_programServices.SetEditMenu(nullptr);
    m_programServices.SetDeleteGuard(nullptr);
}

void TKenoMainForm::ShowTab(MainTab tab) { m_pages->setCurrentWidget(m_tabs[int(tab)].Page); }

template <auto Member>
void TKenoMainForm::CreateTab(MainTab tab) {
    using Tab = std::remove_pointer_t<std::remove_reference_t<decltype(this->*Member)>>;
    static_assert(std::is_base_of_v<MainWindowTab, Tab>, "every tab of the window is a MainWindowTab");
    Tab* page = new Tab(m_session, m_services, m_pages);
    this->*Member = page;
    m_tabs[int(tab)] = {page, page};
}

void TKenoMainForm::BuildTabs() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QLatin1String(TKenoMainFormNames::Pages));
    // Every caption stays readable at the design size: no scroll arrows, no eliding.
    m_pages->tabBar()->setUsesScrollButtons(false);
    m_pages->tabBar()->setElideMode(Qt::ElideNone);
    m_pages->tabBar()->setExpanding(false);
    m_pages->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    // The one list of the tabs: their order of creation and on the tab bar, their captions, the
    // page that ShowTab brings to the front for each MainTab, and the tabs whose phases and theme
    // the window runs.
    struct TabEntry {
        MainTab Tab;
        QString (*Caption)();
        void (TKenoMainForm::*Create)(MainTab);
    };
    static constexpr TabEntry tabs[] = {
        {MainTab::Resultats, &ResultatsTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_resultats>},
        {MainTab::Numeros, &NumerosTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_numeros>},
        {MainTab::Combinaisons, &CombinaisonsTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_combinaisons>},
        {MainTab::Selections, &SelectionsTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_selections>},
        {MainTab::Analyses, &AnalysesTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_analyses>},
        {MainTab::Graphes, &GraphesTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_graphes>},
        {MainTab::Historiques, &HistoriquesTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_historiques>},
        {MainTab::EtudeEcarts, &EtudeEcartsTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_etudeEcarts>},
        {MainTab::Bulletins, &BulletinsTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_bulletins>},
        {MainTab::Systemes, &SystemesTab::Caption, &TKenoMainForm::CreateTab<&TKenoMainForm::m_systemes>},
    };
    static_assert(std::size(tabs) == MainTabCount);
    static_assert([] {
        for (int i = 0; i < MainTabCount; ++i)
            if (tabs[i].Tab != MainTab(i)) return false;
        return true;
    }(), "the tab table lists the tabs in the order of MainTab");
    // All pages are built first, then added in the same order.
    for (const TabEntry& entry : tabs) (this->*entry.Create)(entry.Tab);
    for (const TabEntry& entry : tabs) m_pages->addTab(m_tabs[int(entry.Tab)].Page, entry.Caption());
    // Each page asks the room its controls need at the scale in force: the window is never made
    // smaller than that, so no control comes over another or beyond the window's edge.
    setCentralWidget(m_pages);
    connect(m_resultats, &ResultatsTab::ExitClick, this, &TKenoMainForm::ExitClick);

    // The Numéros tables reach the board through their link.
    auto* numerosBoard = new NumerosBoardLink(*m_resultats, *this, this);
    connect(m_numeros, &NumerosTab::FreeChoiceToggleRequested, numerosBoard, &NumerosBoardLink::ToggleFreeChoice);
    connect(m_numeros, &NumerosTab::DrawJumpRequested, numerosBoard, &NumerosBoardLink::JumpToDraw);
    connect(m_numeros, &NumerosTab::FreeChoiceResetRequested, m_resultats, &ResultatsTab::ResetCLClick);
    connect(m_resultats, &ResultatsTab::FreeChoicePressed, m_numeros, &NumerosTab::FreeChoicePressed);
    connect(m_numeros, &NumerosTab::HistoryStudyRequested, m_historiques, &HistoriquesTab::StudyRequested);
    // "Tirage" ticks "Infos His&to" before the board shows the draw, so its labels show with it.
    connect(m_historiques, &HistoriquesTab::TirageRequested, this, [this, numerosBoard](int draw, int number) {
        m_histoLabels->CheckInfosH();
        numerosBoard->JumpToDraw(draw, number);
    });
    // Every history study ends in the gap table of its item.
    connect(m_historiques, &HistoriquesTab::GapStudyReady, m_etudeEcarts, &EtudeEcartsTab::FillGapStudyTable);

    // The Sélections tab, the number selection and the selections list of the Combinaisons tab.
    NumberSelectionPanel& numberSelection = m_combinaisons->SelectionPanel();
    m_selections->SetNumberSelection(numberSelection);
    m_selectionsList = new SelectionsListPanel(m_session, m_services, *m_combinaisons, numberSelection, *m_selections);
    connect(m_selections, &SelectionsTab::CopyToFreeChoiceRequested, numerosBoard, &NumerosBoardLink::CopyToFreeChoice);
    connect(m_selections, &SelectionsTab::JumpRequested, numerosBoard, &NumerosBoardLink::JumpWithNumbers);
    connect(m_selections, &SelectionsTab::ListIndexChosen, m_selectionsList, &SelectionsListPanel::SelectIndex);
    connect(m_selectionsList, &SelectionsListPanel::LinesChanged, m_selections, &SelectionsTab::ShowListState);
    connect(m_selectionsList, &SelectionsListPanel::SelectionsTabRequested, this,
            [this] { m_pages->setCurrentWidget(m_selections); });
    connect(m_resultats, &ResultatsTab::CopyToSelections, m_selectionsList, &SelectionsListPanel::AddLine);
    auto* choixLibreGrille = new ChoixLibreGrilleLink(*m_combinaisons, numberSelection, *this, this);
    connect(m_resultats, &ResultatsTab::CopyToCombinaisons, choixLibreGrille, &ChoixLibreGrilleLink::CopyFreeChoice);
    static const NoBoardSources noHistory;
    m_resultats->SetSources(noHistory, numberSelection, *m_selections);
    m_systemes->SetSources(*m_selections);

    m_grillesPanel = new GrillesPanel(*m_resultats, m_session, m_services);
    // The imports into the combination statistics, on the board beside its grids and on the Systèmes tab.
    auto* importButtons = new ImportButtons(*m_resultats, m_session, *m_combinaisons->ChoixIntervalle());
    connect(m_grillesPanel, &GrillesPanel::SlipCountsChanged, importButtons, &ImportButtons::GrilleEntryChanged);
    connect(m_systemes, &SystemesTab::ImportSystemeToStatsRequested, m_combinaisons->ChoixIntervalle(),
            &IntervalControls::ImportSysteme);
    // The gain follows the draw shown while the gains consultation is on.
    connect(m_resultats, &ResultatsTab::DrawShown, m_grillesPanel, [this](int, DrawShowCause cause) {
        if (m_session.Board().ModeGains) m_grillesPanel->ShowGrilleGain(cause);
    });
    // In grid entry the grid's labels follow the numbers ticked on the board.
    connect(m_resultats, &ResultatsTab::NumbersChanged, m_grillesPanel, &GrillesPanel::NumbersChanged);
    // The history area of the board follows the draw shown and the listing of the Historiques tab.
    m_histoLabels = new BoardHistoryLabels(*m_resultats, m_session, m_services);
    m_resultats->SetHistorySource(*m_histoLabels);
    connect(m_resultats, &ResultatsTab::DrawShown, m_histoLabels, &BoardHistoryLabels::DrawShown);
    connect(m_historiques, &HistoriquesTab::ListingChanged, m_histoLabels, &BoardHistoryLabels::ListingChanged);
    connect(m_histoLabels, &BoardHistoryLabels::HistoRequested, m_historiques, [this](int draw) {
        m_historiques->ShowBoardDraw(draw);
        m_pages->setCurrentWidget(m_historiques);
    });
    // The chosen grids changed: the slips are counted and drawn again.
    connect(m_grillesPanel, &GrillesPanel::SlipCountsChanged, m_bulletins, &BulletinsTab::SlipCountsChanged);
    // A stake set on a slip belongs to the chosen grids, which are then to be saved.
    connect(m_bulletins, &BulletinsTab::GrillesChoixChanged, m_grillesPanel, &GrillesPanel::GrillesChoixChangedOnSlips);
    // The system's grids become the chosen grids; the board then shows them.
    connect(m_systemes, &SystemesTab::ImportGrillesRequested, m_grillesPanel, [this](const GrilleList& grilles) {
        if (m_grillesPanel->ImportGrilles(grilles)) m_pages->setCurrentWidget(m_resultats);
    });
    // The current combination: the grid the consultation shows, combinations added to the chosen
    // grids, and the draw of a rank shown on the board.
    CurrentCombPanel* combCourante = m_combinaisons->CombCourante();
    combCourante->SetGrillesPanel(*m_grillesPanel);
    connect(m_grillesPanel, &GrillesPanel::ShowCombinationStats, combCourante, &CurrentCombPanel::ShowConsultationGrille);
    // Lines of the selections list are shown as the current combination, which "AddCombi" adds to the list.
    connect(m_selectionsList, &SelectionsListPanel::CombinationStatsRequested, combCourante,
            &CurrentCombPanel::ShowSelectionLineStats);
    connect(combCourante, &CurrentCombPanel::AddCombiRequested, m_selectionsList, &SelectionsListPanel::AddCombination);
    connect(combCourante, &CurrentCombPanel::DrawJumpRequested, numerosBoard, &NumerosBoardLink::JumpWithNumbers);
}

void TKenoMainForm::BuildStatusBar() {
    setStatusBar(new HintStatusBar(this));
    m_statusBar = std::make_unique<MainStatusBar>(*statusBar());
    m_workStatus = m_statusBar->WorkPanel();
    m_processorStatus = m_statusBar->ProcessorPanel();
    m_programServices.SetShell(m_statusBar.get(), this);
}

// The window's own phases and those of the panels it makes itself; the session and the tabs bind
// theirs.
void TKenoMainForm::BindStartup(StartupSequence& seq) {
    m_selectionsList->BindStartup(seq);
    seq.Bind(Phase::CouleursSysteme, [this] { m_savedPalette = QApplication::palette(); });
    seq.Bind(Phase::Processeurs, [this] {
        m_processorStatus->setText(QString::fromUtf8(AppTexts::ProcessorLabel) +
                                QString::number(QThread::idealThreadCount()));
    });
    seq.Bind(Phase::EchelleEcranEtPolices, [this] {
        RegisterFontSubstitutes();
        ScaleToScreen();
    });
    seq.Bind(Phase::SonsEtCurseurs, [this] {
        // The sounds are loaded with the services; the cursors follow the screen.
        const ScreenMeasures screen = m_services.Plateforme->Screen();
        ProgramCursors::Load(screen.ScreenWidth, screen.ScreenHeight);
    });
    seq.Bind(Phase::DemarrageAgrandi, [this] { m_startMaximized = ::StartsMaximized(m_session.Echelles()); });
    seq.Bind(Phase::CouleursEtTheme, [this] { ApplyTheme(); });
}

void TKenoMainForm::BindFirstShow(StartupSequence& seq) {
    seq.Bind(Phase::FermetureDuSplash, [this] { m_services.Splash->Close(); });
    seq.Bind(Phase::PlacementDeLaFenetre, [this] { PlaceWindow(); });
    seq.Bind(Phase::Titre, [this] { setWindowTitle(QString::fromUtf8(AppTexts::MainWindowCaption)); });
    seq.Bind(Phase::Redimensionnement, [this] { m_resizeAttached = true; });
}

bool TKenoMainForm::FormCreate() {
    StartupSequence seq(StartupOrder());
    m_session.BindStartup(seq, m_services);
    BindStartup(seq);
    for (const TabSlot& tab : m_tabs) tab.Hooks->BindStartup(seq);
    if (m_options.AdjustStartup) m_options.AdjustStartup(seq);
    if (seq.Run()) {
        m_programServices.SetMainWindow(this, m_session.Echelles());
        return true;
    }
    StartupFailurePath(seq.FailureMessage());
    return false;
}

// The fixed message, and the cause (file, section, key, value) as its content.
void TKenoMainForm::StartupFailurePath(const QString& cause) {
    m_startupFailed = true;
    m_services.Splash->Close();
    m_services.Dialogs->ShowInfoDialog(QString::fromUtf8(AppTexts::StartupFailure),
                                       QString::fromUtf8(AppTexts::MessageTitle), cause);
    RestoreSystemLook();
}

void TKenoMainForm::ShowAtStart() {
    if (m_firstShowStarted) return;
    m_firstShowStarted = true;
    // The splash stays for a moment; the event loop keeps running meanwhile.
    QTimer::singleShot(m_options.FirstShowDelayMs, this, &TKenoMainForm::FormShow);
}

void TKenoMainForm::FormShow() {
    StartupSequence seq(FirstShowOrder());
    BindFirstShow(seq);
    for (const TabSlot& tab : m_tabs) tab.Hooks->BindFirstShow(seq);
    if (m_options.AdjustFirstShow) m_options.AdjustFirstShow(seq);
    if (!seq.Run()) throw std::runtime_error(seq.FailureMessage().toStdString());
    // Placed and filled: only now is the window shown. A maximised start resizes it once more,
    // through FormResize.
    if (m_startMaximized) {
        showMaximized();
    } else {
        show();
        PlaceWindow();
    }
    // A window manager frames the window only once it is mapped: it follows that frame from now.
    m_frameCheck = new QTimer(this);
    m_frameCheck->setSingleShot(true);
    m_frameCheck->setInterval(m_options.FrameSettleMs);
    connect(m_frameCheck, &QTimer::timeout, this, [this] {
        if (!m_placing) FollowTheFrame();
    });
    m_frameFollower.Start();
    m_frameWatch = std::make_unique<FrameWatch>(*this);
    m_firstShowDone = true;
    emit FirstShowFinished();
    // What the start-up has to tell waits for the splash to be gone and the window shown.
    m_session.TellStartupNotices(*m_services.Dialogs);
}

// The window is laid out at the screen's factors where its minimum inside and the room of a frame
// fit the work area, else at a smaller factor that makes them fit. Before the window first shows,
// its frame is not known: the room is the allowance.
void TKenoMainForm::ScaleToScreen() {
    m_design = std::make_unique<DesignLayout>(this);
    ScaleFor(FrameRoom(Frame()));
    const ScaleFactors& scale = m_session.Echelles();
    resize(scale.WindowWidth, scale.WindowHeight);
}

// Each layout starts again from the design, so that a window laid out for one frame is laid out
// for another as it would have been from the start.
void TKenoMainForm::ScaleFor(QSize frameRoom) {
    m_frameRoom = frameRoom;
    ScaleFactors& scale = m_session.Echelles();
    scale = FitToWorkArea(m_services.Plateforme->Screen(), frameRoom, [this, &scale](const ScaleFactors& f) {
        m_design->WithFontsAsDesigned([&] {
            m_design->Restore();
            scale = f;
            ScaleWidgetTree(this, ScaleByPercent(f.EchelleEcran), 100, DesignPointsFactor(f));
            ApplyControlFonts(*this, *m_pages, f);
            m_design->DesktopFontsAt(DesignPointsFactor(f));
        });
        return MinimumInside();
    });
}

// The smallest inside the tabs and the status bar ask, measured again after a change of sizes. A
// hidden status bar takes the height of its new font only when asked to lay itself out.
QSize TKenoMainForm::MinimumInside() {
    for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(statusBar(), &relayout);
    if (layout()) layout()->activate();
    return minimumSize().expandedTo(minimumSizeHint());
}

// The window's own reading of its frame is fresh: the widget's notes it only when the window moves.
QMargins TKenoMainForm::Frame() const {
    if (m_options.FrameMargins) return m_options.FrameMargins(*this);
    if (const QWindow* native = windowHandle()) return native->frameMargins();
    const QRect inside = geometry();
    const QRect outer = frameGeometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(), outer.right() - inside.right(),
            outer.bottom() - inside.bottom()};
}

// Centred at the top of the work area, the outer frame of the scaled size, title bar and bottom
// edge within the area.
void TKenoMainForm::PlaceWindow() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const ScaleFactors& scale = m_session.Echelles();
    const QMargins frame = Frame();
    const MainWindowPlace place =
        PlaceMainWindow(s->availableGeometry(), frame, {scale.WindowWidth, scale.WindowHeight}, minimumSize());
    // The inside is placed for the frame just read: the widget's own note of its frame, which a
    // move of the frame's corner would go by, lags behind a new frame.
    const QRect inside(place.Outer.topLeft() + QPoint(frame.left(), frame.top()), place.Inside);
    const bool placing = std::exchange(m_placing, true);
    m_frameFollower.Own(geometry());
    setGeometry(inside);
    m_placing = placing;
    m_frameFollower.Placed(frame, inside);
}

// A new frame places the window again; one that takes more room than the scaling left (a title bar
// taller than the allowance), or gives back room it took, first lays the window out again for it.
// A maximised window is only laid out: its window manager sizes it within the frame.
void TKenoMainForm::FollowTheFrame() {
    const Qt::WindowStates states = windowState();
    const WindowShowState state = states & (Qt::WindowMinimized | Qt::WindowFullScreen) ? WindowShowState::Aside
                                  : states & Qt::WindowMaximized                        ? WindowShowState::Maximised
                                                                                        : WindowShowState::Normal;
    const QMargins frame = Frame();
    const FrameStep step = m_frameFollower.Next(frame, geometry(), state);
    if (!m_frameFollower.Following()) m_frameWatch.reset();
    if (step == FrameStep::Stay) return;
    const QSize room = FrameRoom(frame);
    if (room != m_frameRoom) {
        m_placing = true;
        // A maximised window keeps the size its window manager gives it: the layouts tried are
        // measured without holding the window to their minimum, which would ask the window
        // manager for another size and end the maximised state.
        QLayout* own = step == FrameStep::LayOut ? layout() : nullptr;
        const QLayout::SizeConstraint constraint = own ? own->sizeConstraint() : QLayout::SetDefaultConstraint;
        if (own) {
            own->setSizeConstraint(QLayout::SetNoConstraint);
            setMinimumSize(0, 0);
        }
        ScaleFor(room);
        if (own) {
            own->setSizeConstraint(constraint);
            own->activate();
        }
        ApplyNewScale();
        m_placing = false;
    }
    if (step == FrameStep::Place) PlaceWindow();
}

// The frame and the place are read once they have settled: a window manager tells a new frame and
// the moves it makes for it in separate events, and passes through places of its own meanwhile.
void TKenoMainForm::CheckFrameSoon() {
    if (m_frameCheck && m_frameFollower.Following()) m_frameCheck->start();
}

// Laid out again once shown: what the start-up works out from the factors after the scaling (the
// tabs' own sizes, the list of selections, the theme's rules that follow the fonts) is worked out
// again, and the tabs fit their contents to the window.
void TKenoMainForm::ApplyNewScale() {
    m_design->WithFontsAsDesigned([this] {
        for (const TabSlot& tab : m_tabs) tab.Hooks->ApplyScale();
        m_selectionsList->ApplyScale();
        // The controls the gains consultation moves on the board move again from their new places.
        m_histoLabels->ApplyScale();
        m_pointageJumps->ApplyScale();
    });
    const Themes::ControlStyles styles = m_session.ThemeActif().Styles();
    ApplyControlStyles(this, m_pages, statusBar(), styles);
    for (const TabSlot& tab : m_tabs) tab.Hooks->ApplyTheme(styles);
    m_design->FollowParentFonts();
    m_design->DesktopFontsAt(DesignPointsFactor(m_session.Echelles()));
    // The window's minimum counts the controls where the tabs have now put them, as it would have
    // from the start: a control the board has moved for its mode stands elsewhere than designed.
    MinimumInside();
    FormResize();
}

// The colours found at start against "N", then the theme of the settings in the program's palette.
void TKenoMainForm::ApplyTheme() {
    const Themes::Reconciliation r = Themes::Reconcile(ColorsOf(m_savedPalette), m_session.Parametres().N);
    if (r.ApplySaved) m_savedPalette = PaletteWith(m_savedPalette, r.Saved);
    // A read-only settings file only means the key is written again at the next start.
    if (r.WriteN) {
        std::array<int, 12> colors{};
        for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = static_cast<int>(r.Saved[i]);
        Settings::WriteN(m_session.Dossiers().SettingsFile(), colors);
    }
    const Theme& theme = m_session.ThemeActif();
    const Themes::ControlStyles styles = theme.Styles();
    // From now on every window's texts, the dialogs' too, read on their own grounds in this
    // palette, and so does a text coloured later.
    if (!m_readableTexts) m_readableTexts = new ReadableTexts(this);
    // In its colours, the focus shows in the program's marks.
    FocusStyle::SetProgramMarks(!theme.IsWindows());
    QApplication::setPalette(
        WithControlFonts(theme.IsWindows() ? m_savedPalette : PaletteWith(m_savedPalette, theme.InForce()), styles));
    ApplyControlStyles(this, m_pages, statusBar(), styles);
    for (const TabSlot& tab : m_tabs) tab.Hooks->ApplyTheme(styles);
    // A theme's rules on a group box give the controls in it the application's font, which is the
    // desktop's and not the window's.
    if (m_design) {
        m_design->FollowParentFonts();
        m_design->DesktopFontsAt(DesignPointsFactor(m_session.Echelles()));
    }
}

bool TKenoMainForm::event(QEvent* e) {
    const bool handled = TMainFormC::event(e);
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // The places the window takes while the program places or scales it are its own.
        if (m_placing) {
            m_frameFollower.Own(geometry());
            break;
        }
        CheckFrameSoon();
        break;
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
    case QEvent::UpdateRequest:
        if (!m_placing) CheckFrameSoon();
        break;
    default: break;
    }
    return handled;
}

void TKenoMainForm::resizeEvent(QResizeEvent* e) {
    TMainFormC::resizeEvent(e);
    if (m_resizeAttached) FormResize();
}

// The tab contents follow the window's height; each tab fits its own controls.
void TKenoMainForm::FormResize() { emit ContentResized(); }

void TKenoMainForm::ExitClick() { close(); }

void TKenoMainForm::FormCloseQuery(bool& canClose) {
    CloseInputs in;
    in.ModeNormal = m_session.Board().ModeNormal;
    in.RedemarrageDemande = m_session.RedemarrageDemande;
    in.NbGrillesChoix = m_session.Grilles().GrillesChoix.Count();
    in.GrillesNonSauvees = m_grillesPanel->GrillesChoixNonSauvees();
    in.ImpressionEnCours = PrintsHandedOver();
    const QString title = QString::fromUtf8(AppTexts::QuestionTitle);
    DialogService& dialogs = *m_services.Dialogs;
    // The question about a print goes once the last print under way ended meanwhile: the close then
    // goes on as with none.
    PrintHandOverQuestion printQuestion;
    const CloseDecision d = DecideClose(
        in,
        [&] {
            return dialogs.AskQuitNow(QString::fromUtf8(AppTexts::QuitQuestion), title,
                                      QString::fromUtf8(AppTexts::QuitContent));
        },
        [&] { return dialogs.AskOkCancel(QString::fromUtf8(AppTexts::AbandonSelection), title, QString()); },
        [&] {
            const DialogMessage save = SaisieGrilles::SauverNouvellesQuestion();
            return dialogs.AskYesNoCancel(save.Instruction, save.Title, save.Content);
        },
        [&] {
            return dialogs.AskOkCancelUnless(QString::fromUtf8(AppTexts::QuitDuringPrint), title,
                                             QString::fromUtf8(AppTexts::QuitDuringPrintContent),
                                             printQuestion.Withdrawal());
        });
    canClose = d.CanClose;
    // Grids the user wanted saved are not lost: when the save fails or its dialog is cancelled,
    // the program stays open.
    if (d.SaveGrilles) canClose = m_grillesPanel->SauverGrillesChoix();
    if (d.WriteGrilleBackup) {
        const Outcome written = m_session.WriteGrilleBackup();
        if (!written) {
            // The grids would be lost without a word: let the user keep the program open to save them.
            const int answer = dialogs.AskOkCancel(QString::fromUtf8(AppTexts::BackupFailed), title,
                                                   written.message() + QString::fromUtf8(AppTexts::BackupFailedContent));
            canClose = answer == DialogResult::Premier;
        }
    }
    if (canClose && m_session.RedemarrageDemande) Restart(canClose);
    // Its job is cancelled off the window's thread; the program waits for that a bounded time as it ends.
    if (canClose && d.AbandonImpressions) GiveUpPrintHandOvers();
}

// The program's own executable starts again and waits for this one to end; when it cannot start,
// this one stays open.
void TKenoMainForm::Restart(bool& canClose) {
    const QString program = QCoreApplication::applicationFilePath();
    if (m_services.Lanceur->StartProgram(program, {QString::fromUtf8(AppTexts::RestartArgument)})) return;
    m_session.RedemarrageDemande = false;
    canClose = false;
    m_services.Dialogs->ShowInfoDialog(QString::fromUtf8(AppTexts::RestartFailed), QString::fromUtf8(AppTexts::ThemeTitle),
                                       QString::fromUtf8(AppTexts::RestartFailedContent).arg(program));
}

void TKenoMainForm::FormClose() { RestoreSystemLook(); }

// The desktop's colours and focus marks, as before the start.
void TKenoMainForm::RestoreSystemLook() {
    FocusStyle::SetProgramMarks(false);
    QApplication::setPalette(m_savedPalette);
}

void TKenoMainForm::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}
