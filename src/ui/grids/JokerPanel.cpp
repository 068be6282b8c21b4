#include "grids/JokerPanel.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Scaling.h"
#include "app/Services.h"
#include "draws/LotteryClock.h"
#include "draws/ResultatsTab.h"
#include "grids/GrillesPanel.h"
#include "grids/JokerPanelNames.h"
#include "grids/RecuTexts.h"
#include "session/Session.h"
#include "widgets/EditContextMenu.h"
#include "widgets/KeyFilters.h"
#include "widgets/Hints.h"
#include "widgets/ProgramCursors.h"
#include "app/CursorSizes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The door slides this far (design units) in this time.
constexpr double DoorSlide = 275.0;
constexpr int DoorSlideMs = 750;

// A stake is an item of a list of choices: a click anywhere on the item chooses it, as the hand
// over it says, not only on its mark and its narrow figure.
class StakeItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

JokerPanel::JokerPanel(ResultatsBoard& board, Session& session, Services& services, GrillesPanel& grilles)
    : QObject(board.Surface()), m_board(board), m_session(session), m_services(services), m_grilles(grilles) {
    setObjectName(QLatin1String(JokerPanelNames::Panel));
    Build();
}

// Design units of the board; the start-up scales them with the rest of the window. The count group
// and the typing controls share the place that the free choice's tools take in grid entry.
void JokerPanel::Build() {
    QWidget* surface = m_board.Surface();
    m_countPanel = new QFrame(surface);
    m_countPanel->setObjectName(QLatin1String(JokerPanelNames::CountPanel));
    m_countPanel->setGeometry(316, 96, 300, 104);
    m_countGroup = new QGroupBox(QStringLiteral("Numéros JOKER+"), m_countPanel);
    m_countGroup->setObjectName(QLatin1String(JokerPanelNames::CountGroup));
    m_countGroup->setGeometry(0, 0, 275, 104);
    auto* grid = new QGridLayout(m_countGroup);
    grid->setContentsMargins(6, 0, 6, 1);  // the rows need the whole height on the smaller screens
    grid->setVerticalSpacing(0);
    auto* group = new QButtonGroup(m_countGroup);
    for (int n = 1; n <= 10; ++n) {
        auto* b = new QRadioButton(QString::number(n), m_countGroup);
        b->setObjectName(QLatin1String(JokerPanelNames::CountButtons[n - 1]));
        group->addButton(b);
        grid->addWidget(b, (n - 1) / 5, (n - 1) % 5, Qt::AlignLeft);  // a radio button answers on its mark and caption
        m_countButtons[std::size_t(n - 1)] = b;
    }
    m_countButtons[0]->setChecked(true);
    m_nonParticipant = new QRadioButton(QStringLiteral("Non participant"), m_countGroup);
    m_nonParticipant->setObjectName(QLatin1String(JokerPanelNames::NonParticipant));
    m_auChoix = new QRadioButton(m_countGroup);
    m_auChoix->setObjectName(QLatin1String(JokerPanelNames::AuChoix));
    group->addButton(m_nonParticipant);
    group->addButton(m_auChoix);
    m_otherCountEdit = new QSpinBox(m_countGroup);
    m_otherCountEdit->setObjectName(QLatin1String(JokerPanelNames::OtherCountEdit));
    m_services.MenuEdition->Attach(m_otherCountEdit);
    m_otherCountEdit->setRange(0, RecuTexts::MaxJokers);
    m_services.GardeSuppr->Attach(m_otherCountEdit);
    m_validateCountButton = new QPushButton(QStringLiteral("&Valider"), m_countGroup);
    m_validateCountButton->setObjectName(QLatin1String(JokerPanelNames::ValidateCountButton));
    grid->addWidget(m_nonParticipant, 2, 0, 1, 3, Qt::AlignLeft);
    grid->addWidget(m_auChoix, 3, 0, Qt::AlignLeft);
    grid->addWidget(m_otherCountEdit, 3, 1, 1, 2);
    grid->addWidget(m_validateCountButton, 3, 3, 1, 2);
    // The group is shorter than its rows would like: each row gives up alike from its natural
    // height, rather than all being cut to one height, so that the count field keeps the room of
    // its digits.
    for (QWidget* control : m_countGroup->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        control->setMinimumHeight(1);
    m_countPanel->hide();
    connect(m_validateCountButton, &QPushButton::clicked, this, &JokerPanel::ValidateCountClick);

    // The door covers the group at its home; open, it stands beside the group, a strip of it in view.
    m_door = new QFrame(m_countPanel);
    m_door->setObjectName(QLatin1String(JokerPanelNames::Door));
    m_door->setGeometry(0, 0, 275, 104);
    m_door->setFrameShape(QFrame::Panel);
    m_door->setFrameShadow(QFrame::Raised);
    m_door->setAutoFillBackground(true);
    m_doorSlide = new QPropertyAnimation(m_door, "pos", this);
    m_doorSlide->setDuration(DoorSlideMs);

    m_labelNumero = new QLabel(surface);
    m_labelNumero->setObjectName(QLatin1String(JokerPanelNames::LabelNumero));
    m_labelNumero->setGeometry(316, 100, 88, 24);
    m_jokerNumberEdit = new QLineEdit(surface);
    m_jokerNumberEdit->setObjectName(QLatin1String(JokerPanelNames::JokerNumberEdit));
    m_services.MenuEdition->Attach(m_jokerNumberEdit);
    m_jokerNumberEdit->setGeometry(406, 100, 116, 24);
    m_jokerNumberEdit->setInputMask(QStringLiteral("9.9.9.9.9.9.9;_"));
    m_jokerNumberEdit->setAlignment(Qt::AlignCenter);
    SetHint(m_jokerNumberEdit, QStringLiteral("Numéro Joker+"));
    auto* mises = new QButtonGroup(surface);
    for (int i = 0; i < 2; ++i) {
        m_stakeButtons[std::size_t(i)] = new StakeItem(QString::number(i + 1), surface);
        m_stakeButtons[std::size_t(i)]->setObjectName(QLatin1String(JokerPanelNames::StakeButtons[i]));
        m_stakeButtons[std::size_t(i)]->setGeometry(316 + 42 * i, 130, 40, 22);
        ProgramCursors::Attach(m_stakeButtons[std::size_t(i)], CursorIndex::Hand);
        mises->addButton(m_stakeButtons[std::size_t(i)]);
    }
    m_stakeButtons[0]->setChecked(true);
    m_plusOuMoinsCheck = new QCheckBox(QStringLiteral("+ou-1"), surface);
    m_plusOuMoinsCheck->setObjectName(QLatin1String(JokerPanelNames::PlusOuMoinsCheck));
    m_plusOuMoinsCheck->setGeometry(402, 130, 90, 22);
    SetHint(m_plusOuMoinsCheck, QStringLiteral("Cochez pour enregistrer l'option +ou-1"));
    m_validerJack = new QPushButton(QStringLiteral("&Valider"), surface);
    m_validerJack->setObjectName(QLatin1String(JokerPanelNames::ValiderJack));
    m_validerJack->setGeometry(526, 128, 90, 26);
    m_labelJoker = new QLabel(surface);
    m_labelJoker->setObjectName(QLatin1String(JokerPanelNames::LabelJoker));
    m_labelJoker->setGeometry(316, 158, 300, 22);
    m_typing = {m_labelNumero, m_jokerNumberEdit, m_stakeButtons[0], m_stakeButtons[1], m_plusOuMoinsCheck, m_labelJoker};
    for (QWidget* w : m_typing) w->hide();
    m_validerJack->hide();
    connect(m_validerJack, &QPushButton::clicked, this, &JokerPanel::ButtonValiderJackClick);
}

void JokerPanel::Info(const QString& instruction) {
    m_services.Dialogs->ShowInfoDialog(instruction, Text(AppTexts::MessageTitle), QString());
}

int JokerPanel::DoorMoveLength() const { return RoundHalfUp(DoorSlide * m_session.Echelles().EchelleEcran); }

// From wherever it stands, also in the middle of a slide.
void JokerPanel::SlideDoor(bool open) {
    m_doorSlide->stop();
    m_doorSlide->setStartValue(m_door->pos());
    m_doorSlide->setEndValue(open ? m_doorHome + QPoint(DoorMoveLength(), 0) : m_doorHome);
    m_doorSlide->start();
}

void JokerPanel::Begin() {
    m_dateStep = false;
    m_otherCountEdit->setValue(0);
    m_doorSlide->stop();
    m_doorHome = QPoint(0, 0);
    m_door->move(m_doorHome);
    m_countPanel->show();
    m_countPanel->raise();
    // The group's controls are placed now, so that they answer before the first paint.
    m_countGroup->layout()->activate();
    SlideDoor(true);
}

void JokerPanel::ValidateCountClick() {
    int n = m_otherCountEdit->value();
    for (int i = 1; i <= 10; ++i)
        if (m_countButtons[std::size_t(i - 1)]->isChecked())
            n = i;
    if (m_nonParticipant->isChecked())
        n = 0;
    SlideDoor(false);
    const DialogMessage q = JokerSaisie::CountQuestion(n);
    if (m_services.Dialogs->AskOkCancel(q.Instruction, q.Title, q.Content) != DialogResult::Premier) {
        SlideDoor(true);
        return;
    }
    m_otherCountEdit->setValue(0);
    m_saisie.Start(n);
    m_countPanel->hide();
    if (n > 0) {
        Info(Text(RecuTexts::JokerTypeNow));
        ShowTyping(true);
        return;
    }
    Info(Text(RecuTexts::DateParticipation));
    ShowDateStep();
}

void JokerPanel::ShowTyping(bool shown) {
    for (QWidget* w : m_typing) {
        w->setVisible(shown);
        w->raise();
    }
    m_validerJack->show();
    m_validerJack->raise();
    m_labelNumero->setText(m_saisie.LabelJokerNumero());
    m_labelJoker->setText(m_saisie.LabelJoker());
    m_jokerNumberEdit->clear();
    if (shown) m_jokerNumberEdit->setFocus();
}

// The board's picker takes the place of the JOKER+ field.
void JokerPanel::ShowDateStep() {
    m_dateStep = true;
    ShowTyping(false);
    const QDate today = LotteryLocalTime(m_services.Horloge->NowUtc(), 1).Local.date();
    m_board.LendDatePicker(ParticipationMaxDate(today), Text(RecuTexts::DateParticipationHint), m_jokerNumberEdit->geometry());
}

void JokerPanel::ButtonValiderJackClick() {
    if (m_dateStep) {
        ValidateDate();
        return;
    }
    const Outcome added = m_saisie.AddNumber(m_jokerNumberEdit->text(), m_stakeButtons[1]->isChecked() ? 1 : 0, m_plusOuMoinsCheck->isChecked());
    if (!added) {
        Info(added.message());
        return;
    }
    if (m_saisie.TypingNumbers()) {
        m_labelNumero->setText(m_saisie.LabelJokerNumero());
        m_labelJoker->setText(m_saisie.LabelJoker());
        m_jokerNumberEdit->clear();
        m_jokerNumberEdit->setFocus();
        return;
    }
    Info(Text(RecuTexts::DateParticipation));
    ShowDateStep();
}

void JokerPanel::ValidateDate() {
    const QDate date = m_board.PickedDate();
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
    m_validerJack->hide();
    m_board.GiveBackDatePicker();
    m_grilles.RecuTermine();
    m_board.ShowDate(date);
}
