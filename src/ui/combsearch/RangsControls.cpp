#include "combsearch/RangsControls.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "comblists/CombListsTexts.h"
#include "comblists/CombinaisonsTab.h"
#include "combsearch/Comb2Controls.h"
#include "combsearch/CombSearchTexts.h"
#include "combsearch/RankFill.h"
#include "combsearch/SearchCombEngine.h"
#include "combsearch/TTriEcartAvanceBox.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/TUpDown.h"

#include <QCheckBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {
QString Tr(const char* text) { return QString::fromUtf8(text); }
template <class T>
T* Find(QObject& in, const char* name) {
    return in.findChild<T*>(QString::fromLatin1(name));
}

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
      m_button(Find<QPushButton>(tab, "ButtonTriProfondeur")), m_dialog(new TTriEcartAvanceBox(&tab)),
      m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("RangsControls"));
    connect(m_button, &QPushButton::clicked, this, &RangsControls::ButtonTriProfondeurClick);
    SetRunning(false);
    if (QPushButton* tea = Find<QPushButton>(tab, "ButtonTEA"))
        connect(tea, &QPushButton::clicked, this, &RangsControls::ButtonTeaClick);
    connect(m_dialog, &QDialog::finished, this, [this] {
        const TriEcartAvanceModel& m = m_dialog->Model();
        m_tab.ShowTeaLabel(m.Active() ? m.Size() : 0);
    });
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, [this] {
        QProgressBar* gauge = Find<QProgressBar>(m_tab, "CGauge1");
        if (SearchEngine* e = Engine(); e && gauge) gauge->setValue(std::min(e->Progress(), gauge->maximum()));
    });
}

SearchEngine* RangsControls::Engine() {
    auto* engine = dynamic_cast<SearchCombEngine*>(&m_session.MoteurComb());
    SearchEngine* e = engine ? &engine->Moteur() : nullptr;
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

void RangsControls::ButtonTriProfondeurClick() {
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
    if (QProgressBar* gauge = Find<QProgressBar>(m_tab, "CGauge1")) {
        gauge->setRange(0, std::max(1, RankFillProgressMax(int(list.Count()))));
        gauge->setValue(0);
    }
}

void RangsControls::RangsFinished(bool adaptation, bool whole) {
    if (adaptation || !m_running) return;
    SetRunning(false);
    if (QProgressBar* gauge = Find<QProgressBar>(m_tab, "CGauge1")) gauge->setValue(0);
    if (SearchEngine* e = Engine(); e && m_tab.Comb2()) m_tab.Comb2()->ShowElapsed(ElapsedText(e->ElapsedMs()));
    // The simple sort until the depth sort is enabled below, a stopped fill included.
    if (m_tab.CurrentKind() == StudyKind::SelonLesBornes)
        if (QLabel* label25 = Find<QLabel>(m_tab, "Label25")) label25->setText(Tr(CombListsTexts::SortSimpleOneLine));
    if (!whole) return;
    m_button->hide();
    for (const char* name : {"CheckBoxProfondeur", "Label39", "CheckBoxGains"})
        if (QWidget* w = Find<QWidget>(m_tab, name)) w->setEnabled(true);
    QCheckBox* depth = Find<QCheckBox>(m_tab, "CheckBoxProfondeur");
    if (!depth || !depth->isChecked()) return;
    const ModeStockage mode = m_session.ListesComb().CombMode();
    QLabel* label25 = Find<QLabel>(m_tab, "Label25");
    if (label25 && mode == ModeStockage::RangsDeGain) label25->setText(Tr(CombListsTexts::SortDepthGainRanks));
    if (label25 && mode == ModeStockage::TousLesRangs) label25->setText(Tr(CombListsTexts::SortDepthAllRanks));
    for (const char* name : {"GroupBoxRang", "EditRang", "UpDownRang"})
        if (QWidget* w = Find<QWidget>(m_tab, name)) w->setEnabled(true);
    TUpDown* upDown = Find<TUpDown>(m_tab, "UpDownRang");
    QLineEdit* edit = Find<QLineEdit>(m_tab, "EditRang");
    if (upDown && edit) upDown->SetPosition(edit->text().toInt());
}

void RangsControls::ButtonTeaClick() {
    const DrawData& d = m_session.Draws();
    m_dialog->Prepare(d.TirageSup - d.TirageInf + 1, m_session.Echelles());
    m_dialog->open();  // window-modal, no nested loop
}
