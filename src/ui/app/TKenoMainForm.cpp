#include "app/TKenoMainForm.h"

#include "analyses/AnalysesTab.h"
#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/ShellLogic.h"
#include "app/Services.h"
#include "app/StartupSequence.h"
#include "app/WidgetScaling.h"
#include "comblists/CombinaisonsTab.h"
#include "draws/ResultatsTab.h"
#include "gapstudy/EtudeEcartsTab.h"
#include "graphs/GraphesTab.h"
#include "grids/GrilleFile.h"
#include "grids/BulletinsTab.h"
#include "grids/GrillesPanel.h"
#include "grids/SystemesTab.h"
#include "history/HistoriquesTab.h"
#include "numbers/NumerosTab.h"
#include "numbers/SelectionsTab.h"

#include <QApplication>
#include <QResizeEvent>
#include <array>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTimeZone>

TKenoMainForm::TKenoMainForm(KenoEnvironment& env, QWidget* parent) : TMainFormC(parent), m_env(env) {
    setObjectName(QStringLiteral("KenoMainForm"));
    resize(800, 577);
    BuildTabs();
    BuildStatusBar();
    m_close.nbGrillesChoix = [this] { return m_grids.GrillesChoix.Count(); };
    m_close.gridsFolder = [this] { return m_folders.GridsFolder(); };
    m_close.writeGridBackup = [this](const QString& path, QString* error) {
        QString why;
        const bool ok = SaveGrillesBackup(QFileInfo(path).absolutePath(), m_grids.GrillesChoix, why);
        if (!ok && error) *error = why;
        return ok;
    };
}

TKenoMainForm::~TKenoMainForm() = default;

void TKenoMainForm::BuildTabs() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_resultats = new ResultatsTab(m_pages);
    m_numeros = new NumerosTab(m_pages);
    m_combinaisons = new CombinaisonsTab(m_pages);
    m_selections = new SelectionsTab(m_pages);
    m_analyses = new AnalysesTab(m_pages);
    m_graphes = new GraphesTab(m_pages);
    m_historiques = new HistoriquesTab(m_pages);
    m_etudeEcarts = new EtudeEcartsTab(m_pages);
    m_bulletins = new BulletinsTab(m_pages);
    m_systemes = new SystemesTab(m_pages);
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
    setCentralWidget(m_pages);
    connect(m_resultats, &ResultatsTab::ExitClick, this, &TKenoMainForm::ExitClick);
    BoardContext board;
    board.draws = &m_draws;
    board.board = &m_board;
    board.dialogs = m_env.dialogs;
    board.random = m_env.random;
    board.scale = &m_scale;
    board.settingsFile = [this] { return m_folders.SettingsFile(); };
    m_resultats->Attach(board);

    m_grillesPanel = new GrillesPanel(m_resultats);
    GrillesContext grids;
    grids.store = &m_grids;
    grids.board = &m_board;
    grids.draws = &m_draws;
    grids.consultation = &m_consultation;
    grids.dialogs = m_env.dialogs;
    grids.fileDialogs = m_env.fileDialogs;
    grids.sounds = m_env.sounds;
    grids.initialFolder = [this](Folders::FileDialog dialog) { return m_folders.InitialFolder(dialog); };
    m_grillesPanel->Attach(grids);
    m_resultats->Seams().ShowGrilleGain = [this] { m_grillesPanel->ShowGrilleGain(); };
    auto freeChoice = m_resultats->Seams().FreeChoiceModeChanged;
    m_resultats->Seams().FreeChoiceModeChanged = [this, freeChoice](bool open) {
        m_grillesPanel->FreeChoiceModeChanged(open);
        if (freeChoice) freeChoice(open);
    };
}

void TKenoMainForm::ConsultationClick(QObject* sender) { m_grillesPanel->ConsultationClick(sender); }
void TKenoMainForm::RadioButtonJeuMouseDown() { m_grillesPanel->RadioButtonJeuMouseDown(); }
void TKenoMainForm::RadioButtonSimpleMouseDown() { m_grillesPanel->RadioButtonSimpleMouseDown(); }
void TKenoMainForm::ShowGrille() { m_grillesPanel->ShowGrille(); }
void TKenoMainForm::ShowGrilleGain() { m_grillesPanel->ShowGrilleGain(); }
void TKenoMainForm::ButtonSauverGrillesClick() { m_grillesPanel->ButtonSauverGrillesClick(); }
void TKenoMainForm::ChargerGrillesClick() { m_grillesPanel->ChargerGrillesClick(); }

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

// The start-up in its fixed order. A phase without a body is a place that its subsystem fills.
void TKenoMainForm::AddStartupPhases(StartupSequence& seq) {
    seq.Add(QStringLiteral("graine aléatoire"), [this] {
        m_env.random->Seed(static_cast<unsigned>(m_env.clock->NowUtc().toSecsSinceEpoch()));
    });
    seq.Add(QStringLiteral("couleurs système"), [this] { m_savedPalette = QApplication::palette(); });
    seq.Add(QStringLiteral("processeurs"), [this] {
        m_statusPanel2->setText(QString::fromUtf8(AppTexts::ProcessorLabel) +
                                QString::number(QThread::idealThreadCount()));
    });
    seq.Add(QStringLiteral("dossiers et paramètres"), [this] { ReadFoldersAndSettings(); });
    seq.Add(QStringLiteral("dossier courant"), [this] {
        // Kept for programs launched from here; no path of ours depends on it.
        QDir::setCurrent(m_folders.DataFolder());
    });
    seq.Add(QStringLiteral("table des tirages"), [this] { m_draws.LoadBuiltIn(); });
    seq.Add(QStringLiteral("rapport d'analyses"), {});
    seq.Add(QStringLiteral("bulles des graphes"), {});
    seq.Add(QStringLiteral("événements de l'application"), {});
    seq.Add(QStringLiteral("échelle de l'écran et polices"), [this] { ScaleToScreen(); });
    seq.Add(QStringLiteral("cache des bornes"), {});
    seq.Add(QStringLiteral("affichage des bornes"), {});
    seq.Add(QStringLiteral("heure de la loterie"),
            [this] { m_draws.HeureLoterie = LotteryLocalTime(m_env.clock->NowUtc(), 1); });
    seq.Add(QStringLiteral("positions et écarts"), [this] {
        m_draws.PositionTable = BuildOutputPositionTable(m_draws.DrawTable, m_draws.NbTirages());
        m_draws.GapMatrix = BuildGapMatrix(m_draws.DrawTable, 1, m_draws.NbTirages());
    });
    seq.Add(QStringLiteral("intervalle"), [this] {
        m_draws.TirageSup = m_draws.NbTirages();
        m_draws.TirageInf = 1;
    });
    seq.Add(QStringLiteral("libellé de l'intervalle"),
            [this] { m_combinaisons->LabelTirages()->setText(m_draws.IntervalCaption()); });
    seq.Add(QStringLiteral("statistiques par numéro"), [this] {
        const int n = m_draws.NbTirages();
        m_draws.SortiesBase = BuildOutputLists(m_draws.DrawTable, n);
        m_draws.MultiplicateursBase = BuildMultiplierLists(m_draws.DrawTable, n);
        m_draws.SortiesIntervalle = BuildIntervalOutputLists(m_draws.DrawTable, m_draws.TirageInf, m_draws.TirageSup);
    });
    seq.Add(QStringLiteral("contrôles des tirages"), [this] { m_resultats->SetDrawCount(m_draws.NbTirages()); });
    seq.Add(QStringLiteral("tableaux des bornes"), {});
    seq.Add(QStringLiteral("intervalles par mode"), {});
    seq.Add(QStringLiteral("sélecteur de date"),
            [this] { m_resultats->SetLatestDate(m_draws.HeureLoterie.local.date()); });
    seq.Add(QStringLiteral("visibilité du tableau"), [this] { m_resultats->InitialVisibility(); });
    seq.Add(QStringLiteral("boutons des numéros"), [this] { m_resultats->DisableNumberButtons(); });
    seq.Add(QStringLiteral("grille des numéros"), {});
    seq.Add(QStringLiteral("bulles d'aide"), {});
    seq.Add(QStringLiteral("sons et curseurs"), {});
    seq.Add(QStringLiteral("calculs en cours"), {});
    seq.Add(QStringLiteral("tables des bulletins"), {});
    seq.Add(QStringLiteral("tableaux des bornes bis"), {});
    seq.Add(QStringLiteral("sélection des numéros"), {});
    seq.Add(QStringLiteral("dossiers initiaux"), {});
    seq.Add(QStringLiteral("choix des listes"), {});
    seq.Add(QStringLiteral("démarrage agrandi"), [this] { m_startMaximized = ::StartsMaximized(m_scale); });
    seq.Add(QStringLiteral("valeurs des paramètres"), [this] { ApplySettingsValues(); });
    seq.Add(QStringLiteral("couleurs et thème"), [this] { WriteColorsKeyWhenMissing(); });
    seq.Add(QStringLiteral("table des gains"), [this] {
        m_grids.Gains = PayTable::Load(
            [this](const QString& section, const QString& key) { return m_settings.Lookup(section, key); },
            m_settings.StakeTable);
    });
    seq.Add(QStringLiteral("fermeture des paramètres"), {});
    seq.Add(QStringLiteral("catalogue des systèmes"), {});
    seq.Add(QStringLiteral("police des sélections"), {});
    seq.Add(QStringLiteral("système en mémoire"), {});
    seq.Add(QStringLiteral("disposition du tableau"),
            [this] {
                m_dispositionNouvelle = m_settings.ReadDisposition() != 0;
                m_resultats->ApplyStoredLayout(m_dispositionNouvelle);
            });
}

bool TKenoMainForm::FormCreate() {
    StartupSequence seq;
    AddStartupPhases(seq);
    if (m_env.adjustStartup) m_env.adjustStartup(seq);
    if (seq.Run()) return true;
    StartupFailurePath();
    return false;
}

void TKenoMainForm::StartupFailurePath() {
    m_startupFailed = true;
    if (m_env.closeSplash) m_env.closeSplash();
    m_env.dialogs->ShowInfoDialog(QString::fromUtf8(AppTexts::StartupFailure),
                                  QString::fromUtf8(AppTexts::MessageTitle), QString());
    QApplication::setPalette(m_savedPalette);
}

void TKenoMainForm::showEvent(QShowEvent* e) {
    TMainFormC::showEvent(e);
    if (m_firstShowStarted) return;
    m_firstShowStarted = true;
    // The splash stays for a moment over the ready window; the event loop keeps running meanwhile.
    QTimer::singleShot(m_env.firstShowDelayMs, this, &TKenoMainForm::FormShow);
}

void TKenoMainForm::AddFirstShowPhases(StartupSequence& seq) {
    seq.Add(QStringLiteral("fermeture du splash"), [this] {
        if (m_env.closeSplash) m_env.closeSplash();
    });
    seq.Add(QStringLiteral("placement de la fenêtre"), [this] {
        if (isMaximized()) return;
        if (QScreen* s = screen()) move((s->geometry().width() - width()) / 2, 0);
    });
    seq.Add(QStringLiteral("premier ou second tirage"), [this] { m_resultats->SelectDrawOfDayOfLatest(); });
    seq.Add(QStringLiteral("titre"), [this] { setWindowTitle(QString::fromUtf8(AppTexts::MainWindowCaption)); });
    seq.Add(QStringLiteral("statistiques des numéros"), {});
    seq.Add(QStringLiteral("images de fond"), {});
    seq.Add(QStringLiteral("hauteur des listes"), {});
    seq.Add(QStringLiteral("mode des bornes"), {});
    seq.Add(QStringLiteral("étude de l'historique"), {});
    seq.Add(QStringLiteral("dernier tirage"), [this] { m_resultats->ShowLatestDraw(); });
    seq.Add(QStringLiteral("couleurs des libellés"), [this] { m_resultats->ColourDrawLabels(); });
    seq.Add(QStringLiteral("état de la base"), [this] {
        const LotteryTime now = LotteryLocalTime(m_env.clock->NowUtc(), 1);
        m_resultats->ShowDrawStatus(UpdateDrawStatus(m_draws.DrawTable, now, QTimeZone::systemTimeZone()));
    });
    seq.Add(QStringLiteral("sélection aléatoire"), {});
    seq.Add(QStringLiteral("texte du bandeau"), {});
    seq.Add(QStringLiteral("filtre des tirages"), {});
    seq.Add(QStringLiteral("minuterie du mode"), [this] { m_resultats->Timer2()->start(); });
    seq.Add(QStringLiteral("redimensionnement"), [this] { m_resizeAttached = true; });
    seq.Add(QStringLiteral("libellé du mode"), [this] { m_resultats->ShowModeLabel(); });
}

void TKenoMainForm::FormShow() {
    StartupSequence seq;
    AddFirstShowPhases(seq);
    if (m_env.adjustFirstShow) m_env.adjustFirstShow(seq);
    if (!seq.Run()) throw std::runtime_error(seq.FailureMessage().toStdString());
    emit FirstShowDone();
}

void TKenoMainForm::ReadFoldersAndSettings() {
    const Folders::Inputs inputs = m_env.folderInputs ? m_env.folderInputs() : Folders::SystemInputs();
    m_folders = Folders::Resolve(inputs);
    QString error;
    if (!m_folders.EnsureDataFolder(&error)) throw SettingsError(error);
    // A missing file reads as empty: the first value read then ends the start-up.
    m_ini = IniFile::Load(m_folders.SettingsFile());
}

void TKenoMainForm::ScaleToScreen() {
    const ScreenMeasures screen = m_env.screenMeasures ? m_env.screenMeasures() : MeasurePrimaryScreen();
    m_scale = ComputeScaleFactors(screen);
    resize(m_scale.windowWidth, m_scale.windowHeight);
    ScaleWidgetTree(this, ScaleByPercent(m_scale.EchelleEcran), 100);
    QFont f = font();
    f.setPointSize(ScaleFontSize(8, m_scale.EchelleEcran * m_scale.EchelleFonte));
    setFont(f);
}

void TKenoMainForm::ApplySettingsValues() {
    m_settings = Settings::Load(m_ini);
    m_consultation.SetCurrency(m_settings.Devise, m_settings.Taux);
}

// "N" keeps the colours the user had before any theme; the palette stands for them here.
void TKenoMainForm::WriteColorsKeyWhenMissing() {
    if (!m_settings.NMissing()) return;
    static const QPalette::ColorRole roles[12] = {
        QPalette::Window,     QPalette::WindowText, QPalette::Base,        QPalette::Text,
        QPalette::Button,     QPalette::ButtonText, QPalette::Highlight,   QPalette::HighlightedText,
        QPalette::ToolTipBase, QPalette::ToolTipText, QPalette::Light,     QPalette::Dark};
    std::array<int, 12> colors{};
    for (int i = 0; i < 12; ++i) {
        const QColor c = m_savedPalette.color(roles[i]);
        colors[i] = c.red() | (c.green() << 8) | (c.blue() << 16);  // 0xBBGGRR
    }
    // A read-only settings file only means the key is written again at the next start.
    Settings::WriteN(m_folders.SettingsFile(), colors);
}

void TKenoMainForm::ShowAtStart() {
    if (m_startMaximized)
        showMaximized();
    else
        show();
}

void TKenoMainForm::resizeEvent(QResizeEvent* e) {
    TMainFormC::resizeEvent(e);
    if (m_resizeAttached) FormResize();
}

// The tab contents follow the window's height; their controls come with their tabs.
void TKenoMainForm::FormResize() {}

void TKenoMainForm::ExitClick() { close(); }

void TKenoMainForm::FormCloseQuery(bool& canClose) {
    CloseInputs in;
    in.modeNormal = m_board.ModeNormal;
    in.redemarrageDemande = RedemarrageDemande;
    in.nbGrillesChoix = m_close.nbGrillesChoix ? m_close.nbGrillesChoix() : 0;
    const QString title = QString::fromUtf8(AppTexts::QuestionTitle);
    const CloseDecision d = DecideClose(
        in,
        [&] { return m_env.dialogs->AskQuitNow(QString::fromUtf8(AppTexts::QuitQuestion), title,
                                               QString::fromUtf8(AppTexts::QuitContent)); },
        [&] { return m_env.dialogs->AskOkCancel(QString::fromUtf8(AppTexts::AbandonSelection), title, QString()); });
    canClose = d.canClose;
    if (!d.writeGridBackup || !m_close.writeGridBackup) return;
    const QString folder = m_close.gridsFolder ? m_close.gridsFolder() : QString();
    const QString path = QDir(folder).filePath(QString::fromUtf8(AppTexts::GridBackupFile));
    QString error;
    if (m_close.writeGridBackup(path, &error)) return;
    // The grids would be lost without a word: let the user keep the program open to save them.
    const int answer = m_env.dialogs->AskOkCancel(
        QStringLiteral("Les grilles choisies n'ont pas pu être enregistrées dans « %1 ».").arg(path),
        QString::fromUtf8(AppTexts::QuestionTitle),
        error + QStringLiteral("\nRedémarrer quand même ? Les grilles choisies seront perdues."));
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
