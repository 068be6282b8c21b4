#include "app/TKenoMainForm.h"

#include "analyses/AnalysesTab.h"
#include "app/AppTexts.h"
#include "app/CloseRules.h"
#include "app/DialogService.h"
#include "app/ProgramServices.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "app/WidgetScaling.h"
#include "widgets/ProgramCursors.h"
#include "comblists/CombinaisonsTab.h"
#include "draws/ResultatsTab.h"
#include "gapstudy/EtudeEcartsTab.h"
#include "graphs/GraphesTab.h"
#include "grids/BulletinsTab.h"
#include "grids/GrillesPanel.h"
#include "grids/JokerPanel.h"
#include "grids/RapportsPanel.h"
#include "grids/SystemesTab.h"
#include "history/HistoriquesTab.h"
#include "numbers/NumerosBoardLink.h"
#include "numbers/NumerosTab.h"
#include "numbers/NumberSelectionPanel.h"
#include "numbers/SelectionsListPanel.h"
#include "numbers/SelectionsTab.h"
#include "session/Session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <array>

TKenoMainForm::TKenoMainForm(Session& session, ProgramServices& services, StartupOptions options, QWidget* parent)
    : TMainFormC(parent),
      m_session(session),
      m_programServices(services),
      m_services(services.Get()),
      m_options(std::move(options)) {
    setObjectName(QStringLiteral("KenoMainForm"));
    resize(DesignWidth, DesignHeight);
    BuildTabs();
    BuildStatusBar();
    // "VerifGains" writes the reports; the balance shows its progress in the status bar.
    m_rapports = new RapportsPanel(m_session, m_services, m_grillesPanel->VerifGains(), statusBar(), m_statusPanel1);
    connect(m_grillesPanel, &GrillesPanel::VerifGainsRequested, m_rapports, &RapportsPanel::VerifGainsClick);
    // A receipt's grids done, its JOKER+ numbers and its date are asked.
    m_jokerPanel = new JokerPanel(*m_resultats, m_session, m_services, *m_grillesPanel);
    connect(m_grillesPanel, &GrillesPanel::RecuJokerEntryRequested, m_jokerPanel, &JokerPanel::Begin);
}

TKenoMainForm::~TKenoMainForm() = default;

void TKenoMainForm::BuildTabs() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // Every caption stays readable at the design size: no scroll arrows, no eliding.
    m_pages->tabBar()->setUsesScrollButtons(false);
    m_pages->tabBar()->setElideMode(Qt::ElideNone);
    m_pages->tabBar()->setExpanding(false);
    m_pages->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    m_resultats = new ResultatsTab(m_session, m_services, m_pages);
    m_numeros = new NumerosTab(m_session, m_services, m_pages);
    m_combinaisons = new CombinaisonsTab(m_session, m_services, m_pages);
    m_selections = new SelectionsTab(m_session, m_services, m_pages);
    m_analyses = new AnalysesTab(m_session, m_services, m_pages);
    m_graphes = new GraphesTab(m_pages);
    m_historiques = new HistoriquesTab(m_session, m_services, m_pages);
    m_etudeEcarts = new EtudeEcartsTab(m_pages);
    m_bulletins = new BulletinsTab(m_pages);
    m_systemes = new SystemesTab(m_session, m_services, m_pages);
    m_pages->addTab(m_resultats, ResultatsTab::Caption());
    m_pages->addTab(m_numeros, NumerosTab::Caption());
    m_pages->addTab(m_combinaisons, CombinaisonsTab::Caption());
    m_pages->addTab(m_selections, SelectionsTab::Caption());
    m_pages->addTab(m_analyses, AnalysesTab::Caption());
    m_pages->addTab(m_graphes, GraphesTab::Caption());
    m_pages->addTab(m_historiques, HistoriquesTab::Caption());
    m_pages->addTab(m_etudeEcarts, EtudeEcartsTab::Caption());
    m_pages->addTab(m_bulletins, BulletinsTab::Caption());
    m_pages->addTab(m_systemes, SystemesTab::Caption());
    // The window has the scaled design size: no page makes it wider or taller than that.
    for (int i = 0; i < m_pages->count(); ++i) m_pages->widget(i)->setMinimumSize(1, 1);
    setCentralWidget(m_pages);
    connect(m_resultats, &ResultatsTab::ExitClick, this, &TKenoMainForm::ExitClick);

    // The Numéros tables reach the board through their link.
    auto* numerosBoard = new NumerosBoardLink(*m_resultats, *m_resultats, *m_pages, this);
    connect(m_numeros, &NumerosTab::FreeChoiceToggleRequested, numerosBoard, &NumerosBoardLink::ToggleFreeChoice);
    connect(m_numeros, &NumerosTab::DrawJumpRequested, numerosBoard, &NumerosBoardLink::JumpToDraw);
    connect(m_numeros, &NumerosTab::HistoryStudyRequested, m_historiques, &HistoriquesTab::StudyRequested);
    connect(m_historiques, &HistoriquesTab::TirageRequested, numerosBoard, &NumerosBoardLink::JumpToDraw);

    // The Sélections tab, the number selection and the selections list of the Combinaisons tab.
    NumberSelectionPanel& numberSelection = m_combinaisons->SelectionPanel();
    m_selections->SetNumberSelection(numberSelection);
    auto* selectionsList =
        new SelectionsListPanel(m_session, m_services, *m_combinaisons, numberSelection, *m_selections);
    connect(m_selections, &SelectionsTab::CopyToFreeChoiceRequested, numerosBoard, &NumerosBoardLink::CopyToFreeChoice);
    connect(m_selections, &SelectionsTab::JumpRequested, numerosBoard, &NumerosBoardLink::JumpWithNumbers);
    connect(m_selections, &SelectionsTab::ListIndexChosen, selectionsList, &SelectionsListPanel::SelectIndex);
    connect(selectionsList, &SelectionsListPanel::LinesChanged, m_selections, &SelectionsTab::ShowListState);
    connect(selectionsList, &SelectionsListPanel::SelectionsTabRequested, this,
            [this] { m_pages->setCurrentWidget(m_selections); });
    connect(m_resultats, &ResultatsTab::CopyToSelections, selectionsList, &SelectionsListPanel::AddLine);
    static const NoBoardSources noHistory;
    m_resultats->SetSources(noHistory, numberSelection, *m_selections);
    m_systemes->SetSources(*m_selections);

    m_grillesPanel = new GrillesPanel(*m_resultats, m_session, m_services);
    // The gain follows the draw shown while the gains consultation is on.
    connect(m_resultats, &ResultatsTab::DrawShown, m_grillesPanel, [this] {
        if (m_session.Board().ModeGains) m_grillesPanel->ShowGrilleGain();
    });
    // In grid entry the grid's labels follow the numbers ticked on the board.
    connect(m_resultats, &ResultatsTab::NumbersChanged, m_grillesPanel, &GrillesPanel::NumbersChanged);
    // The system's grids become the chosen grids; the board then shows them.
    connect(m_systemes, &SystemesTab::ImportGrillesRequested, m_grillesPanel, [this](const GrilleList& grilles) {
        if (m_grillesPanel->ImportGrilles(grilles)) m_pages->setCurrentWidget(m_resultats);
    });
}

void TKenoMainForm::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusPanel1 = new QLabel(bar);
    m_statusPanel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    m_statusPanel2 = new QLabel(bar);
    m_statusPanel2->setObjectName(QStringLiteral("StatusBar1Panel2"));
    bar->addPermanentWidget(m_statusPanel1);
    bar->addPermanentWidget(m_statusPanel2);
}

// The window's own phases; the session and the tabs bind theirs.
void TKenoMainForm::BindStartup(StartupSequence& seq) {
    seq.Bind(Phase::CouleursSysteme, [this] { m_savedPalette = QApplication::palette(); });
    seq.Bind(Phase::Processeurs, [this] {
        m_statusPanel2->setText(QString::fromUtf8(AppTexts::ProcessorLabel) +
                                QString::number(QThread::idealThreadCount()));
    });
    seq.Bind(Phase::EchelleEcranEtPolices, [this] { ScaleToScreen(); });
    seq.Bind(Phase::SonsEtCurseurs, [this] {
        // The sounds are loaded with the services; the cursors follow the screen.
        const ScreenMeasures screen = m_services.Plateforme->Screen();
        ProgramCursors::Load(screen.ScreenWidth, screen.ScreenHeight);
    });
    seq.Bind(Phase::DemarrageAgrandi, [this] { m_startMaximized = ::StartsMaximized(m_session.Echelles()); });
    seq.Bind(Phase::CouleursEtTheme, [this] { WriteColorsKeyWhenMissing(); });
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
    m_resultats->BindStartup(seq);
    m_numeros->BindStartup(seq);
    m_combinaisons->BindStartup(seq);
    m_analyses->BindStartup(seq);
    m_systemes->BindStartup(seq);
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
    QApplication::setPalette(m_savedPalette);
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
    m_resultats->BindFirstShow(seq);
    m_numeros->BindFirstShow(seq);
    m_combinaisons->BindFirstShow(seq);
    m_selections->BindFirstShow(seq);
    if (m_options.AdjustFirstShow) m_options.AdjustFirstShow(seq);
    if (!seq.Run()) throw std::runtime_error(seq.FailureMessage().toStdString());
    // Placed and filled: only now is the window shown. A maximised start resizes it once more,
    // through FormResize.
    if (m_startMaximized) {
        showMaximized();
    } else {
        show();
        // The frame is known once the window is on screen: its outer size is made exact.
        PlaceWindow();
    }
    m_firstShowDone = true;
    emit FirstShowFinished();
}

void TKenoMainForm::ScaleToScreen() {
    ScaleFactors& scale = m_session.Echelles();
    scale = ComputeScaleFactors(m_services.Plateforme->Screen());
    resize(scale.WindowWidth, scale.WindowHeight);
    ScaleWidgetTree(this, ScaleByPercent(scale.EchelleEcran), 100);
    QFont f = font();
    f.setPointSize(ScaleFontSize(8, scale.EchelleEcran * scale.EchelleFonte));
    setFont(f);
}

// Centred at the top of the work area, the outer frame of the scaled size and never larger than
// the area.
void TKenoMainForm::PlaceWindow() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->availableGeometry();
    const ScaleFactors& scale = m_session.Echelles();
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const QSize outer(std::min(scale.WindowWidth, area.width()), std::min(scale.WindowHeight, area.height()));
    resize(outer.width() - frame.left() - frame.right(), outer.height() - frame.top() - frame.bottom());
    move(area.left() + (area.width() - outer.width()) / 2, area.top());
}

void TKenoMainForm::WriteColorsKeyWhenMissing() {
    if (!m_session.Parametres().NMissing()) return;
    // "N" keeps the colours the user had before any theme; the palette stands for them here.
    static const QPalette::ColorRole roles[12] = {
        QPalette::Window,      QPalette::WindowText,  QPalette::Base,      QPalette::Text,
        QPalette::Button,      QPalette::ButtonText,  QPalette::Highlight, QPalette::HighlightedText,
        QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::Light,     QPalette::Dark};
    std::array<int, 12> colors{};
    for (int i = 0; i < 12; ++i) {
        const QColor c = m_savedPalette.color(roles[i]);
        colors[i] = c.red() | (c.green() << 8) | (c.blue() << 16);  // 0xBBGGRR
    }
    // A read-only settings file only means the key is written again at the next start.
    Settings::WriteN(m_session.Dossiers().SettingsFile(), colors);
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
    const QString title = QString::fromUtf8(AppTexts::QuestionTitle);
    DialogService& dialogs = *m_services.Dialogs;
    const CloseDecision d = DecideClose(
        in,
        [&] {
            return dialogs.AskQuitNow(QString::fromUtf8(AppTexts::QuitQuestion), title,
                                      QString::fromUtf8(AppTexts::QuitContent));
        },
        [&] { return dialogs.AskOkCancel(QString::fromUtf8(AppTexts::AbandonSelection), title, QString()); });
    canClose = d.CanClose;
    if (!d.WriteGrilleBackup) return;
    const Outcome written = m_session.WriteGrilleBackup();
    if (written) return;
    // The grids would be lost without a word: let the user keep the program open to save them.
    const int answer = dialogs.AskOkCancel(QString::fromUtf8(AppTexts::BackupFailed), title,
                                           written.message() + QString::fromUtf8(AppTexts::BackupFailedContent));
    canClose = answer == DialogResult::Premier;
}

void TKenoMainForm::FormClose() { QApplication::setPalette(m_savedPalette); }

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
