#include "grids/JokerPanel.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "draws/LotteryClock.h"
#include "draws/ResultatsTab.h"
#include "grids/GrillesPanel.h"
#include "grids/RecuTexts.h"
#include "session/Session.h"
#include "widgets/Hints.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

}  // namespace

JokerPanel::JokerPanel(ResultatsBoard& board, Session& session, Services& services, GrillesPanel& grilles)
    : QObject(board.Surface()), m_board(board), m_session(session), m_services(services), m_grilles(grilles) {
    setObjectName(QStringLiteral("JokerPanel"));
    Build();
}

void JokerPanel::Build() {
    QWidget* surface = m_board.Surface();
    m_panel5 = new QFrame(surface);
    m_panel5->setObjectName(QStringLiteral("Panel5"));
    auto* box = new QGroupBox(QStringLiteral("Numéros JOKER+"), m_panel5);
    box->setObjectName(QStringLiteral("GroupBox15"));
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    for (int n = 1; n <= 10; ++n) {
        auto* b = new QRadioButton(QString::number(n), box);
        b->setObjectName(QStringLiteral("RBut%1").arg(n));
        group->addButton(b);
        grid->addWidget(b, (n - 1) / 5, (n - 1) % 5);
        m_rbut[std::size_t(n - 1)] = b;
    }
    m_rbut[0]->setChecked(true);
    m_nonParticipant = new QRadioButton(QStringLiteral("Non participant"), box);
    m_nonParticipant->setObjectName(QStringLiteral("RButNonParticipant"));
    m_auChoix = new QRadioButton(box);
    m_auChoix->setObjectName(QStringLiteral("RButAuChoix"));
    group->addButton(m_nonParticipant);
    group->addButton(m_auChoix);
    m_edit26 = new QSpinBox(box);
    m_edit26->setObjectName(QStringLiteral("Edit26"));
    m_edit26->setRange(0, RecuTexts::MaxJokers);
    m_button87 = new QPushButton(QStringLiteral("&Valider"), box);
    m_button87->setObjectName(QStringLiteral("Button87"));
    grid->addWidget(m_nonParticipant, 2, 0, 1, 3);
    grid->addWidget(m_auChoix, 3, 0);
    grid->addWidget(m_edit26, 3, 1, 1, 2);
    grid->addWidget(m_button87, 3, 3, 1, 2);
    auto* outer = new QVBoxLayout(m_panel5);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    m_panel5->adjustSize();
    m_panel5->hide();
    connect(m_button87, &QPushButton::clicked, this, &JokerPanel::Button87Click);

    m_typing = new QFrame(surface);
    m_typing->setObjectName(QStringLiteral("JokerSaisie"));
    auto* row = new QGridLayout(m_typing);
    m_labelNumero = new QLabel(m_typing);
    m_labelNumero->setObjectName(QStringLiteral("LabelJokerNumero"));
    m_maskEdit2 = new QLineEdit(m_typing);
    m_maskEdit2->setObjectName(QStringLiteral("MaskEdit2Saisie"));
    m_maskEdit2->setInputMask(QStringLiteral("9.9.9.9.9.9.9;_"));
    SetHint(m_maskEdit2, QStringLiteral("Numéro Joker+"));
    m_labelJoker = new QLabel(m_typing);
    m_labelJoker->setObjectName(QStringLiteral("LabelJoker"));
    auto* mises = new QButtonGroup(m_typing);
    for (int i = 0; i < 2; ++i) {
        m_mise[std::size_t(i)] = new QRadioButton(QString::number(i + 1), m_typing);
        m_mise[std::size_t(i)]->setObjectName(QStringLiteral("RxCheckListBox7_%1").arg(i));
        mises->addButton(m_mise[std::size_t(i)]);
    }
    m_mise[0]->setChecked(true);
    m_pm1 = new QCheckBox(QStringLiteral("+ou-1"), m_typing);
    m_pm1->setObjectName(QStringLiteral("CheckBoxPM1"));
    SetHint(m_pm1, QStringLiteral("Cochez pour enregistrer l'option +ou-1"));
    m_validerJack = new QPushButton(QStringLiteral("&Valider"), m_typing);
    m_validerJack->setObjectName(QStringLiteral("ButtonValiderJack"));
    m_date = new QDateEdit(m_typing);
    m_date->setObjectName(QStringLiteral("DateParticipation"));
    m_date->setDisplayFormat(Text(RecuTexts::ReportDateFormat));
    m_date->setCalendarPopup(true);
    SetHint(m_date, Text(RecuTexts::DateParticipationHint));
    row->addWidget(m_labelNumero, 0, 0);
    row->addWidget(m_maskEdit2, 0, 1);
    row->addWidget(m_mise[0], 0, 2);
    row->addWidget(m_mise[1], 0, 3);
    row->addWidget(m_pm1, 0, 4);
    row->addWidget(m_labelJoker, 1, 0, 1, 2);
    row->addWidget(m_date, 1, 2, 1, 3);
    row->addWidget(m_validerJack, 0, 5);
    m_typing->adjustSize();
    m_typing->hide();
    connect(m_validerJack, &QPushButton::clicked, this, &JokerPanel::ButtonValiderJackClick);
}

void JokerPanel::Info(const QString& instruction) {
    m_services.Dialogs->ShowInfoDialog(instruction, Text(AppTexts::MessageTitle), QString());
}

// A step's panel stands in the middle of the board, over its controls.
void JokerPanel::ShowCentered(QWidget* panel) {
    const QWidget* surface = m_board.Surface();
    panel->move((surface->width() - panel->width()) / 2, (surface->height() - panel->height()) / 2);
    panel->show();
    panel->raise();
}

void JokerPanel::Begin() {
    m_dateStep = false;
    m_edit26->setValue(0);
    ShowCentered(m_panel5);
}

void JokerPanel::Button87Click() {
    int n = m_edit26->value();
    for (int i = 1; i <= 10; ++i)
        if (m_rbut[std::size_t(i - 1)]->isChecked())
            n = i;
    if (m_nonParticipant->isChecked())
        n = 0;
    const DialogMessage q = JokerSaisie::CountQuestion(n);
    if (m_services.Dialogs->AskOkCancel(q.Instruction, q.Title, q.Content) != DialogResult::Premier)
        return;
    m_edit26->setValue(0);
    m_saisie.Start(n);
    m_panel5->hide();
    if (n > 0) {
        Info(Text(RecuTexts::JokerTypeNow));
        ShowTyping(true);
        return;
    }
    Info(Text(RecuTexts::DateParticipation));
    ShowDateStep();
}

void JokerPanel::ShowTyping(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelNumero, m_maskEdit2, m_labelJoker, m_mise[0], m_mise[1], m_pm1})
        w->setVisible(shown);
    m_date->setVisible(!shown);
    m_labelNumero->setText(m_saisie.LabelJokerNumero());
    m_labelJoker->setText(m_saisie.LabelJoker());
    m_maskEdit2->clear();
    m_typing->adjustSize();
    ShowCentered(m_typing);
    if (shown)
        m_maskEdit2->setFocus();
}

void JokerPanel::ShowDateStep() {
    m_dateStep = true;
    const QDate today = LotteryLocalTime(m_services.Horloge->NowUtc(), 1).Local.date();
    m_date->setMaximumDate(ParticipationMaxDate(today));
    m_date->setDate(today);
    ShowTyping(false);
}

void JokerPanel::ButtonValiderJackClick() {
    if (m_dateStep) {
        ValidateDate();
        return;
    }
    const Outcome added = m_saisie.AddNumber(m_maskEdit2->text(), m_mise[1]->isChecked() ? 1 : 0, m_pm1->isChecked());
    if (!added) {
        Info(added.message());
        return;
    }
    if (m_saisie.TypingNumbers()) {
        m_labelNumero->setText(m_saisie.LabelJokerNumero());
        m_labelJoker->setText(m_saisie.LabelJoker());
        m_maskEdit2->clear();
        m_maskEdit2->setFocus();
        return;
    }
    Info(Text(RecuTexts::DateParticipation));
    ShowDateStep();
}

void JokerPanel::ValidateDate() {
    const QDate date = m_date->date();
    const QDate today = LotteryLocalTime(m_services.Horloge->NowUtc(), 1).Local.date();
    const Outcome valid = CheckParticipationDate(date, m_session.Draws().DrawTable, today);
    if (!valid) {
        Info(valid.message());
        return;
    }
    const QString path = RecuPath(m_session.Dossiers().GridsFolder(), date);
    RecuWriteMode mode = RecuWriteMode::Remplacer;
    if (QFileInfo::exists(path) &&
        m_services.Dialogs->AskYesNo(Text(RecuTexts::RecuExists), Text(RecuTexts::RecuTitle),
                                     Text(RecuTexts::RecuExistsContent)) == DialogResult::Premier)
        mode = RecuWriteMode::Ajouter;
    GrilleStore& store = m_session.Grilles();
    OutcomeOf<Recu> saved =
        SaveRecu(path, Recu{store.Grilles, m_saisie.Entries()}, mode, store.Gains.StakeTable());
    if (!saved) {
        Info(saved.message());  // the receipt stays on screen: another date may be tried
        return;
    }
    store.Grilles = saved.value().Grilles;
    m_session.Jokers().SetJokers(saved.value().Jokers);
    m_dateStep = false;
    m_typing->hide();
    m_grilles.RecuTermine();
    m_board.ShowDate(date);
}
