#include "combsearch/RangsControls.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "combsearch/Comb2Controller.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/RangsControlsNames.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchEngine.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "session/Session.h"
#include "widgets/Colors.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
QString Tr(const char* text) { return QString::fromUtf8(text); }

constexpr uint32_t kIdleColour = 0xC0DCC0;
constexpr uint32_t kRunningColour = 0xC1B7FF;

// The idle button's glyph: the up and down arrows of a sort, drawn from the bundled font.
QIcon RangsGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("\u21C5"));
    return QIcon(pixmap);
}
}  // namespace

RangsControls::RangsControls(CombinaisonsTab& tab, Session& session, Services& services)
    : QObject(&tab), m_tab(tab), m_session(session), m_services(services),
      m_button(tab.RangsButton()), m_dialog(new TTriEcartAvanceBox(&tab)),
      m_timer(new QTimer(this)) {
    setObjectName(QLatin1String(RangsControlsNames::Controls));
    connect(m_button, &QPushButton::clicked, this, &RangsControls::RangsClicked);
    SetRunning(false);
    connect(tab.TeaButton(), &QPushButton::clicked, this, &RangsControls::TeaClicked);
    connect(m_dialog, &QDialog::finished, this, [this] {
        const TriEcartAvanceModel& m = m_dialog->Model();
        m_tab.ShowTeaLabel(m.Active() ? m.Size() : 0);
    });
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] {
        QProgressBar* gauge = m_tab.ProgressGauge();
        if (SearchEngine* e = Engine()) gauge->setValue(std::min(e->Progress(), gauge->maximum()));
    });
}

SearchEngine* RangsControls::Engine() {
    SearchEngine* e = m_session.MoteurRecherche();
    if (e && e != m_connected) {
        m_connected = e;
        connect(e, &SearchEngine::RangsFinished, this, &RangsControls::RangsFinished);
    }
    return e;
}

void RangsControls::SetRunning(bool running) {
    m_running = running;
    m_button->setText(running ? Tr(CombSearchTexts::TexteArretCalcul) : Tr(CombListsTexts::ButtonTriProfondeurCaption));
    // Through the palette, as the COMB buttons: a style sheet would cut it off its tab's scaled font.
    QPalette palette = m_button->palette();
    palette.setColor(QPalette::Button, FromBgr(running ? kRunningColour : kIdleColour));
    m_button->setPalette(palette);
    m_button->setIcon(running ? QIcon() : RangsGlyph());
    if (running) m_timer->start();
    else m_timer->stop();
}

void RangsControls::RangsClicked() {
    SearchEngine* engine = Engine();
    if (!engine) return;
    if (m_running) {
        engine->RequestStop();
        return;
    }
    if (engine->Busy()) {
        m_services.Dialogs->ShowInfoDialog(Tr(CombSearchTexts::BusyInstruction), Tr(AppTexts::MessageTitle), QString());
        return;
    }
    CombList& list = m_session.ListesComb().ListeComb;
    const DrawData& d = m_session.Draws();
    if (!StartRankFill(*engine, list, RankFillKind::Remplir, d.DrawTable, d.TirageInf, d.TirageSup)) return;
    SetRunning(true);
    m_tab.ProgressGauge()->setRange(0, std::max(1, RankFillProgressMax(int(list.Count()))));
    m_tab.ProgressGauge()->setValue(0);
}

void RangsControls::RangsFinished(bool whole) {
    if (!m_running) return;
    SetRunning(false);
    m_tab.ProgressGauge()->setValue(0);
    if (SearchEngine* e = Engine()) m_tab.ShowElapsed(ElapsedText(e->ElapsedMs()));
    if (whole) {
        // The depth sort's next step takes the focus of the button that goes, rather than the
        // next control in the chain.
        QPushButton* sort = m_tab.SortButton();
        if (m_button->hasFocus() && sort->isVisible() && sort->isEnabled()) sort->setFocus(Qt::TabFocusReason);
        m_button->hide();
    }
    m_tab.ShowRanksFilled(whole);
}

void RangsControls::TeaClicked() {
    const DrawData& d = m_session.Draws();
    m_dialog->Prepare(d.TirageSup - d.TirageInf + 1, m_session.Echelles());
    m_dialog->open();  // window-modal, no nested loop
}
