#include "combsearch/Comb2Controls.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "comblists/BufferLists.h"
#include "comblists/CombinaisonsTab.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CurrentCombPanel.h"
#include "comblists/SelectionTables.h"
#include "combsearch/Comb2ControlsNames.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchEngine.h"
#include "combsearch/TriEcartAvance.h"
#include "session/Session.h"
#include "widgets/AlertWindow.h"
#include "widgets/Colors.h"
#include "widgets/Hints.h"
#include "widgets/TUpDown.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
QString Tr(const char* text) { return QString::fromUtf8(text); }

constexpr uint32_t kIdleColour = 0xC0DCC0;
constexpr uint32_t kRunningColour = 0xC1B7FF;

// Through the palette: a style sheet would cut the button off the scaled font of its tab.
void SetButtonColour(QPushButton* b, uint32_t bgr) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, FromBgr(bgr));
    b->setPalette(p);
}
}  // namespace

Comb2Controls::Comb2Controls(CombinaisonsTab& tab, Session& session, Services& services)
    : QObject(&tab), m_tab(tab), m_session(session), m_services(services),
      m_button(tab.CombSearchButton(2)), m_gauge(tab.ProgressGauge()), m_timer(new QTimer(this)) {
    setObjectName(QLatin1String(Comb2ControlsNames::Controls));
    SetButtonColour(m_button, kIdleColour);
    SetHint(m_button, Tr(CombSearchTexts::Comb2Hint));
    connect(m_button, &QPushButton::clicked, this, &Comb2Controls::Comb2Clicked);
    for (int k = 3; k <= 10; ++k) {
        QPushButton* b = tab.CombSearchButton(k);
        m_combKButtons[size_t(k - 3)] = b;
        if (!b) continue;
        SetButtonColour(b, kIdleColour);
        connect(b, &QPushButton::clicked, this, [this, k] { CombKClicked(k); });
    }
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &Comb2Controls::Tick);
}

Comb2Controls::~Comb2Controls() = default;

SearchEngine* Comb2Controls::Engine() const { return m_session.MoteurRecherche(); }

Comb2Controller* Comb2Controls::Controller() {
    SearchEngine* engine = Engine();
    if (engine != m_engine) {
        m_controller.reset();
        m_engine = engine;
        m_combK.reset();
        if (engine) {
            m_controller = std::make_unique<Comb2Controller>(*engine, m_session.ListesComb(), m_session.Draws(),
                                                             m_session.RangsComb(), m_session.Dossiers(), *this);
            m_combK = std::make_unique<CombKController>(*engine, m_session.ListesComb(), m_session.Draws(),
                                                        m_session.RangsComb(), m_session.Dossiers(), *this);
            connect(engine, &SearchEngine::AdaptationFinished, this, &Comb2Controls::AdaptationEnded);
        }
    }
    return m_controller.get();
}

void Comb2Controls::Comb2Clicked() {
    Comb2Controller* controller = Controller();
    if (!controller) return;
    Comb2Press p;
    p.KindIndex = int(m_tab.CurrentKind());
    p.Series = m_tab.SeriesOn();
    p.Tea = m_tab.TeaShown(2) && m_tea;
    if (m_tea) {
        p.TeaA = m_tea->Ecart().Value();
        p.TeaB = m_tea->Rang().Value();
    }
    p.Low = m_tab.BoundUpDown(0, true)->Position();
    p.High = m_tab.BoundUpDown(0, false)->Position();
    p.Selection = ValidatedSelection();
    controller->Press(p);
}

// The validated selection only: ticks being edited are not searched until validated.
std::array<qint16, 70> Comb2Controls::ValidatedSelection() const {
    std::array<qint16, 70> states{};
    const SelectionTables& t = m_session.SelectionNumeros().Tables();
    auto mark = [&states](const SelectionRecord& numbers, qint16 state) {
        for (int i = 1; i <= std::min<int>(numbers[0], 70); ++i)
            if (const int n = numbers[size_t(i)]; n >= 1 && n <= 70) states[size_t(n - 1)] = state;
    };
    mark(t.SelectionAbsolue, NumberState::Green);
    mark(t.SelectionSecondaire, NumberState::Grey);
    return states;
}

void Comb2Controls::CombKClicked(int k) {
    if (!Controller() || !m_combK) return;
    CombKPress p;
    p.K = k;
    p.KindIndex = int(m_tab.CurrentKind());
    p.Low = m_tab.BoundUpDown(k - 2, true)->Position();
    p.High = m_tab.BoundUpDown(k - 2, false)->Position();
    p.Tea = m_tab.TeaShown(k) && m_tea;
    if (m_tea) {
        p.TeaA = m_tea->Ecart().Value();
        p.TeaB = m_tea->Rang().Value();
    }
    const std::array<qint16, 70> states = ValidatedSelection();
    for (int n = 1; n <= 70; ++n)
        if (states[size_t(n - 1)] == NumberState::Green) p.Absolue.push_back(n);
    m_combK->Press(p);
}

void Comb2Controls::SetCombKRunning(int k, bool running) {
    QPushButton* b = m_combKButtons[size_t(k - 3)];
    if (!b) return;
    b->setText(running ? Tr(CombSearchTexts::TexteArretCalcul) : Tr(CombListsTexts::CombSearchCaptions[k - 2]));
    SetButtonColour(b, running ? kRunningColour : kIdleColour);
    if (running) m_timer->start();
    else m_timer->stop();
    if (!running) {
        m_followTask = false;
        SetProgressRange(0, true);
    }
}

void Comb2Controls::FollowTaskProgress() {
    SetProgressRange(0, true);
    m_followTask = true;
    m_statusBarProgress = true;
}

void Comb2Controls::Tick() {
    SearchEngine* engine = Engine();
    if (!engine) return;
    StatusBar& status = *m_services.BarreEtat;
    if (m_followTask) {
        const int max = std::max(1, engine->ProgressMax());
        m_gauge->setMaximum(max);
        status.SetProgressRange(status.ProgressMinimum(), max);
    }
    m_gauge->setValue(std::min(engine->Progress(), m_gauge->maximum()));
    if (m_statusBarProgress) status.SetProgress(std::min(engine->Progress(), status.ProgressMaximum()));
}

void Comb2Controls::SetRunning(bool running) {
    m_button->setText(running ? Tr(CombSearchTexts::TexteArretCalcul) : Tr(CombSearchTexts::Comb2Caption));
    SetButtonColour(m_button, running ? kRunningColour : kIdleColour);
    if (running) m_timer->start();
    else m_timer->stop();
}

void Comb2Controls::SetProgressRange(int max, bool statusBar) {
    m_gauge->setRange(0, std::max(max, 1));
    m_gauge->setValue(0);
    m_statusBarProgress = statusBar && max > 0;
    if (statusBar) {
        m_services.BarreEtat->SetProgressRange(0, std::max(max, 1));
        m_services.BarreEtat->SetProgress(0);
    }
}

void Comb2Controls::ShowLines(const QStringList& lines, bool showCount) {
    m_tab.SetListBoxLines(lines);
    if (!showCount) m_tab.ClearCountInList();
    else if (!lines.isEmpty() && m_tab.CombCourante()) m_tab.CombCourante()->AutoShowFirstCombination();
}

void Comb2Controls::ResetMainList() {
    m_tab.FillListBox();
    if (m_tab.BufferLists()) m_tab.BufferLists()->ResetSousListes();
}
void Comb2Controls::ShowCombBounds() { m_tab.ShowCombBounds(); }
void Comb2Controls::ShowSortedCombinationList(int k) { m_tab.ShowSortedCombinationList(k); }
void Comb2Controls::ApplySortControls(const SortControlsView& view) { m_tab.ApplySortControls(view); }

void Comb2Controls::HidePairSortControls() { m_tab.HidePairSortControls(); }

void Comb2Controls::ShowElapsed(const QString& text) { m_tab.ShowElapsed(text); }

void Comb2Controls::ShowMessage(const QString& instruction, const QString& content) {
    m_services.Dialogs->ShowInfoDialog(instruction, Tr(AppTexts::MessageTitle), content);
}

void Comb2Controls::SetIntervalStopLook(bool running) {
    QPushButton* button = m_tab.IntervalButton();
    if (!button || running == m_intervalStops) return;
    m_intervalStops = running;
    if (running) {
        m_intervalIdleEnabled = button->isEnabled();
        button->setText(Tr(CombSearchTexts::TexteArretCalcul));
        SetButtonColour(button, kRunningColour);
        button->setEnabled(true);
        return;
    }
    button->setText(Tr(CombListsTexts::IntervalButton));
    button->setPalette(QPalette());
    button->setEnabled(m_intervalIdleEnabled);
}

void Comb2Controls::AdaptationStarted() {
    m_tab.SetStudyKindEnabled(false);
    StatusBar& status = *m_services.BarreEtat;
    status.ShowText(Tr(CombSearchTexts::AdaptationEnCours));
    // Status panel 1's bar follows the records adapted; the interval button stops the adaptation.
    status.SetProgressRange(0, std::max(1, RankFillProgressMax(int(m_session.ListesComb().ListeComb.Count()))));
    status.SetProgress(0);
    m_followTask = false;
    m_statusBarProgress = true;
    m_timer->start();
    SetIntervalStopLook(true);
}

void Comb2Controls::BoundsTaskStarted() {
    FollowTaskProgress();
    m_timer->start();
    SetIntervalStopLook(true);
}

void Comb2Controls::BoundsTaskEnded() {
    m_timer->stop();
    m_followTask = false;
    SetProgressRange(0, true);
    SetIntervalStopLook(false);
    if (SearchEngine* engine = Engine()) ShowElapsed(ElapsedText(engine->ElapsedMs()));
}

void Comb2Controls::AdaptationEnded(const AdaptationEnd& end) {
    if (m_tab.StudyKindEnabled()) return;
    m_tab.SetStudyKindEnabled(true);
    m_services.BarreEtat->ShowText(QString());
    m_timer->stop();
    SetProgressRange(0, true);
    SetIntervalStopLook(false);
    if (SearchEngine* engine = Engine()) ShowElapsed(ElapsedText(engine->ElapsedMs()));
    // The notice tells a finished adaptation from a stopped one, and what the stop left.
    const char* second = end.Whole              ? CombSearchTexts::AdaptationTermineeLigne2
                         : end.ListEmptied      ? CombSearchTexts::AdaptationArreteeVideeLigne2
                         : end.IntervalRestored ? CombSearchTexts::AdaptationArreteeRetablieLigne2
                                                : CombSearchTexts::AdaptationArreteeLigne2;
    const QStringList lines{Tr(CombSearchTexts::AdaptationTermineeLigne1), Tr(second)};
    // Tahoma bold, its size following the screen's scale like the other captions.
    if (!m_alert) m_alert = new AlertWindow(lines, 10 * m_session.Echelles().EchelleEcran, m_tab.window());
    else m_alert->SetLines(lines);
    m_alert->ShowFor(CombSearchTexts::AdaptationTermineeMs);
}
