#include "grids/GrillesPanel.h"

#include "grids/GrillesPanelNames.h"

#include "app/DialogService.h"
#include "app/FileDialogService.h"
#include "widgets/EditContextMenu.h"
#include "widgets/Hints.h"
#include "app/Services.h"
#include "draws/BoardColors.h"
#include "draws/BoardWidgets.h"
#include "draws/DrawData.h"
#include "draws/ResultatsTab.h"
#include "session/Session.h"
#include "grids/GrilleTexts.h"
#include "grids/Recu.h"
#include "grids/GrilleStore.h"
#include "widgets/TUpDown.h"
#include "widgets/ButtonGlyphs.h"
#include "widgets/KeyFilters.h"
#include "widgets/Fonts.h"
#include "widgets/Colors.h"

#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// Colours of the consultation button: pale green at rest, light blue in the mode.
constexpr uint32_t ConsultationOff = 0xC0DCC0;
constexpr uint32_t ConsultationOn = 0xFFEAC1;

QString ButtonStyle(uint32_t bgr) {
    const QColor c = FromBgr(bgr);
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid #7a8a7a; border-radius: 3px; }"
                          "QPushButton:pressed { background-color: %2; }"
                          "QPushButton:disabled { color: #8a8a8a; }")
        .arg(c.name(), c.darker(115).name());
}

}  // namespace

// The grid's labels are drawn light on the board's dark blue, as the draw labels are.
QString GrillesPanel::NumberLabelStyle(uint32_t font) {
    return QStringLiteral("QLabel { color: %1; background: %2; border-radius: 3px; }")
        .arg(FromBgr(NumberLabelFont(font)).name(), FromBgr(BoardColors::NumberLabelGround).name());
}

GrillesPanel::GrillesPanel(ResultatsBoard& board, Session& session, Services& services)
    : QObject(board.Surface()), m_board(board), m_session(session), m_services(services) {
    setObjectName(QLatin1String(GrillesPanelNames::Panel));
    Build();
    BuildSaisie();
    m_recuJokers = &m_session.Jokers();
    connect(&m_session, &Session::BoardModeChanged, this, &GrillesPanel::BoardModeChanged);
    connect(&m_session, &Session::SettingsApplied, this, &GrillesPanel::ApplyStakeCaptions);
}

void GrillesPanel::Build() {
    QWidget* tab = m_board.Surface();
    // Design units of the 800 x 577 window, in the free space of the board; the start-up scales them.
    m_consultationButton = new QPushButton(Text(GrilleTexts::ConsultationCaptionOff), tab);
    m_consultationButton->setObjectName(QLatin1String(GrillesPanelNames::ConsultationButton));
    m_consultationButton->setGeometry(640, 238, 136, 28);
    m_consultationButton->setFont(BoldFont(9));
    m_consultationButton->setStyleSheet(ButtonStyle(ConsultationOff));
    m_consultationButton->setIcon(QIcon());
    SetHint(m_consultationButton, Text(GrilleTexts::ConsultationHintOff));
    connect(m_consultationButton, &QPushButton::clicked, this, [this] { ConsultationClick(BoardPainting::Freeze); });

    m_openButton = new QPushButton(QStringLiteral("&Ouvrir"), tab);
    m_openButton->setObjectName(QLatin1String(GrillesPanelNames::OpenButton));
    m_openButton->setGeometry(640, 272, 66, 26);
    SetHint(m_openButton, Text(GrilleTexts::OuvrirHint));
    connect(m_openButton, &QPushButton::clicked, this, &GrillesPanel::ChargerGrillesClick);

    // Nothing to save before grids are chosen.
    m_saveButton = new QPushButton(QStringLiteral("&Sauver"), tab);
    m_saveButton->setObjectName(QLatin1String(GrillesPanelNames::SaveButton));
    m_saveButton->setGeometry(710, 272, 66, 26);
    SetHint(m_saveButton, Text(GrilleTexts::SauverHint));
    m_saveButton->setEnabled(false);
    m_saveButton->hide();
    connect(m_saveButton, &QPushButton::clicked, this, &GrillesPanel::ButtonSauverGrillesClick);

    m_verifyGainsButton = new QPushButton(Text(GrilleTexts::VerifGainsRecuCaption), tab);
    m_verifyGainsButton->setObjectName(QLatin1String(GrillesPanelNames::VerifyGainsButton));
    m_verifyGainsButton->setGeometry(640, 304, 136, 26);
    SetHint(m_verifyGainsButton, Text(GrilleTexts::VerifGainsRecuHint));
    connect(m_verifyGainsButton, &QPushButton::clicked, this, &GrillesPanel::VerifGainsClick);

    m_sourceGroup = new QGroupBox(QStringLiteral("Consultation de :"), tab);
    m_sourceGroup->setObjectName(QLatin1String(GrillesPanelNames::SourceGroup));
    m_sourceGroup->setGeometry(640, 338, 136, 66);
    m_recuSourceRadio = new QRadioButton(QString::fromUtf8("Reçu de Jeu"), m_sourceGroup);
    m_recuSourceRadio->setObjectName(QLatin1String(GrillesPanelNames::RecuSourceRadio));
    m_recuSourceRadio->setGeometry(8, 20, 122, 20);
    m_choixSourceRadio = new QRadioButton(QStringLiteral("Grilles choisies"), m_sourceGroup);
    m_choixSourceRadio->setObjectName(QLatin1String(GrillesPanelNames::ChoixSourceRadio));
    m_choixSourceRadio->setGeometry(8, 42, 122, 20);
    // The source changes on the press, as the buttons are pressed; the click's own check is then
    // brought back to the state the consultation keeps.
    connect(m_recuSourceRadio, &QRadioButton::pressed, this, &GrillesPanel::RadioButtonJeuMouseDown);
    connect(m_choixSourceRadio, &QRadioButton::pressed, this, &GrillesPanel::RadioButtonSimpleMouseDown);
    connect(m_recuSourceRadio, &QRadioButton::clicked, this, &GrillesPanel::ApplySourceButtons);
    connect(m_choixSourceRadio, &QRadioButton::clicked, this, &GrillesPanel::ApplySourceButtons);

    auto label = [tab](QLabel*& l, const char* name, const QString& caption, QRect at) {
        l = new QLabel(caption, tab);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        l->setFont(BoldFont(9));
    };
    label(m_grilleCaption, GrillesPanelNames::GrilleCaption, QStringLiteral("Grille"), {316, 304, 50, 24});
    m_grilleNumberEdit = new QLineEdit(tab);
    m_grilleNumberEdit->setObjectName(QLatin1String(GrillesPanelNames::GrilleNumberEdit));
    m_services.MenuEdition->Attach(m_grilleNumberEdit);
    m_grilleNumberEdit->setGeometry(368, 304, 44, 24);
    m_grilleNumberEdit->setMaxLength(BoardRules::LongueurNumeroTirage);
    m_grilleNumberEdit->setAlignment(Qt::AlignCenter);
    m_grilleNumberEdit->installEventFilter(this);
    m_services.GardeSuppr->Attach(m_grilleNumberEdit);
    connect(m_grilleNumberEdit, &QLineEdit::textChanged, this, &GrillesPanel::GrilleNumberChanged);
    m_grilleNumberUpDown = new TUpDown(m_grilleNumberEdit, tab);
    m_grilleNumberUpDown->setObjectName(QLatin1String(GrillesPanelNames::GrilleNumberUpDown));
    m_grilleNumberUpDown->setGeometry(412, 304, 17, 24);
    m_grilleNumberUpDown->SetRange(1, 1);

    // Up to its count: "Numéros :" needs its 80 pixels where a small screen shrinks the window.
    label(m_numberCountCaption, GrillesPanelNames::NumberCountCaption, QString::fromUtf8("Numéros :"),
          {316, 338, 88, 22});
    label(m_numberCountLabel, GrillesPanelNames::NumberCountLabel, QString(), {404, 338, 30, 22});
    // "Sortis :" in its bold font takes 59 units: its count stands clear of the colon.
    label(m_matchedCaption, GrillesPanelNames::MatchedCaption, QStringLiteral("Sortis :"), {440, 338, 62, 22});
    label(m_matchedCountLabel, GrillesPanelNames::MatchedCountLabel, QString(), {504, 338, 30, 22});
    label(m_stakeCaption, GrillesPanelNames::StakeCaption, QStringLiteral("Mise :"), {316, 368, 50, 22});
    label(m_stakeLabel, GrillesPanelNames::StakeLabel, QString(), {368, 368, 262, 22});
    label(m_gainCaption, GrillesPanelNames::GainCaption, QStringLiteral("Gain :"), {316, 436, 50, 24});
    label(m_gainLabel, GrillesPanelNames::GainLabel, QString(), {368, 436, 262, 24});
    label(m_annuityLabel, GrillesPanelNames::AnnuityLabel, QString(), {368, 462, 262, 22});
    for (QLabel* l : {m_numberCountLabel, m_matchedCountLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(NumberLabelStyle(BoardColors::White));
    }
    m_gainLabel->setFont(BoldFont(11));

    m_grilleNumbersPanel = new QWidget(tab);
    m_grilleNumbersPanel->setObjectName(QLatin1String(GrillesPanelNames::GrilleNumbersPanel));
    m_grilleNumbersPanel->setGeometry(316, 202, 300, 26);
    for (int j = 1; j <= 10; ++j) {
        auto* l = new QLabel(m_grilleNumbersPanel);
        l->setObjectName(QLatin1String(GrillesPanelNames::GrilleNumberLabels[j - 1]));
        l->setGeometry(30 * (j - 1), 0, 28, 25);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(BoldFont(10));
        l->setStyleSheet(NumberLabelStyle(BoardColors::White));
        m_grilleNumberLabels[static_cast<size_t>(j - 1)] = l;
    }

    m_grilleNumbersPanel->hide();
    for (QWidget* w : GrilleControls()) w->hide();
    m_verifyGainsButton->hide();
    m_sourceGroup->hide();
    ApplySourceButtons();
}

std::vector<QWidget*> GrillesPanel::GrilleControls() const {
    return {m_grilleCaption,     m_grilleNumberEdit, m_grilleNumberUpDown, m_numberCountCaption,
            m_numberCountLabel,  m_matchedCaption,   m_matchedCountLabel,  m_stakeCaption,
            m_stakeLabel,        m_gainCaption,      m_gainLabel,          m_annuityLabel};
}

const DrawRecord* GrillesPanel::DrawShown() const {
    const BoardState& b = m_session.Board();
    const DrawData& draws = m_session.Draws();
    if (b.AffichageInitial || b.TirageAbsent || b.LigneAffichee < 0 || b.LigneAffichee >= draws.NbTirages())
        return nullptr;
    return &draws.DrawTable.Row(b.LigneAffichee);
}

// The grid buttons make way for the tools of the free choice and for grid entry; grid entry
// starts from the normal mode only.
void GrillesPanel::BoardModeChanged(BoardMode mode) {
    const bool grilles = mode != BoardMode::ChoixLibre && mode != BoardMode::SaisieGrilles;
    m_consultationButton->setVisible(grilles);
    m_openButton->setVisible(grilles);
    m_entryButton->setVisible(mode == BoardMode::Normal);
}

// ---- the mode

void GrillesPanel::ConsultationClick(BoardPainting painting) {
    const std::unique_ptr<BoardFreeze> frozen = painting == BoardPainting::Freeze ? m_board.Freeze() : nullptr;
    const ConsultationResult result = m_session.Consultation().ConsultationClick(m_session.Board().Enfonces, DrawShown());
    if (const auto* message = std::get_if<DialogMessage>(&result))
        Show(*message);
    else if (const auto* entered = std::get_if<EnterResult>(&result))
        Enter(*entered);
    else
        Leave(std::get<LeaveResult>(result));
}

void GrillesPanel::Enter(const EnterResult& entered) {
    ApplyList(entered.List);
    // The free choice is put aside while the grids are pressed on the board.
    m_board.SaveSelection();
    m_session.BoardModeMaybeChanged();
    for (QWidget* w : GrilleControls()) w->show();
    m_grilleNumberEdit->setEnabled(true);
    m_sourceGroup->show();
    m_consultationButton->setText(entered.ConsultationCaption);
    SetHint(m_consultationButton, entered.ConsultationHint);
    m_consultationButton->setStyleSheet(ButtonStyle(ConsultationOn));
    m_consultationButton->setIcon(ConsultationGlyph());
    m_board.SetNumbersEnabled(false);
    m_board.SetCounterHints(entered.NselHint, entered.TselHint);
    ApplyGrille(entered.Grille);
    m_board.ShowModeLabel();
    m_grilleNumbersPanel->show();
}

void GrillesPanel::Leave(const LeaveResult& left) {
    m_grilleNumbersPanel->hide();
    for (QLabel* l : m_grilleNumberLabels) l->clear();
    for (QWidget* w : GrilleControls()) w->hide();
    if (left.HideSauver) m_saveButton->hide();
    m_verifyGainsButton->hide();
    m_sourceGroup->hide();
    m_consultationButton->setText(left.ConsultationCaption);
    SetHint(m_consultationButton, left.ConsultationHint);
    m_consultationButton->setStyleSheet(ButtonStyle(ConsultationOff));
    m_consultationButton->setIcon(QIcon());
    m_session.BoardModeMaybeChanged();
    m_board.SetNumbersEnabled(true);

    m_board.ReleaseAllNumbers();
    m_session.Board().CouleurNumerosCoches = 0;
    m_board.ShowMatchedCount(left.TselText);
    m_board.RestoreSelection();
    m_board.SetCounterHints(left.NselHint, left.TselHint);
    m_board.ShowPickedDate();
    m_board.ShowModeLabel();
}

void GrillesPanel::RadioButtonJeuMouseDown() {
    if (!m_recuSourceRadio->isEnabled()) return;
    if (const auto switched = m_session.Consultation().RadioButtonJeuMouseDown(DrawShown())) {
        ApplyList(switched->List);
        ApplyGrille(switched->Grille);
    }
    ApplySourceButtons();
}

void GrillesPanel::RadioButtonSimpleMouseDown() {
    if (!m_choixSourceRadio->isEnabled()) return;
    if (const auto switched = m_session.Consultation().RadioButtonSimpleMouseDown(DrawShown())) {
        ApplyList(switched->List);
        ApplyGrille(switched->Grille);
    }
    ApplySourceButtons();
}

// The consultation keeps the state of the two buttons; the widgets only show it. The marked one
// takes its group box's colour, the other shows its own.
void GrillesPanel::ApplySourceButtons() {
    const SourceButtonState jeu = m_session.Consultation().RadioButtonJeu();
    const SourceButtonState simple = m_session.Consultation().RadioButtonSimple();
    for (auto [button, state] : {std::pair{m_recuSourceRadio, jeu}, std::pair{m_choixSourceRadio, simple}}) {
        const QSignalBlocker block(button);
        button->setEnabled(state.Enabled);
        button->setAutoExclusive(false);
        button->setChecked(state.Checked);
        button->setAutoExclusive(true);
        button->setProperty("ParentColor", state.Marked);
        button->setAutoFillBackground(!state.Marked);
        QPalette p = button->palette();
        p.setColor(QPalette::Window, state.Marked ? m_sourceGroup->palette().color(QPalette::Window)
                                                  : m_sourceGroup->palette().color(QPalette::Base));
        button->setPalette(p);
    }
}

void GrillesPanel::ApplyList(const GrilleListView& list) {
    m_listSource = list.Source;
    m_verifyGainsButton->setText(list.VerifGainsCaption);
    SetHint(m_verifyGainsButton, list.VerifGainsHint);
    m_verifyGainsButton->show();
    if (list.SauverVisible) m_saveButton->setVisible(*list.SauverVisible);
    m_grilleNumberUpDown->SetRange(1, list.NumberMax);
    SetGrilleNumber(list.Number);
    ApplySourceButtons();
}

void GrillesPanel::SetGrilleNumber(int number) {
    const QSignalBlocker block(m_grilleNumberEdit);
    m_grilleNumberEdit->setText(QString::number(number));
    m_grilleNumberUpDown->SetPosition(number);
}

// ---- the grid shown

void GrillesPanel::ShowGrille() {
    bool ok = false;
    const int typed = m_grilleNumberEdit->text().toInt(&ok);
    if (const auto view = m_session.Consultation().ShowGrille(ok ? typed : 1, DrawShown())) ApplyGrille(*view);
}

void GrillesPanel::ApplyGrille(const GrilleView& view) {
    BoardState& b = m_session.Board();
    b.CouleurNumerosCoches = b.CouleurCochesSaisie;
    if (m_grilleNumberEdit->text() != QString::number(view.Number)) SetGrilleNumber(view.Number);
    m_grilleNumberUpDown->SetPosition(view.Number);
    m_numberCountLabel->setText(view.NumCombText);
    m_stakeLabel->setText(view.MiseText);
    SetHint(m_stakeLabel, view.MiseHint);
    m_board.ReleaseAllNumbers();
    for (size_t j = 0; j < m_grilleNumberLabels.size(); ++j) {
        m_grilleNumberLabels[j]->setText(view.CombTexts[j]);
        if (!view.Gain) m_grilleNumberLabels[j]->setStyleSheet(NumberLabelStyle(b.CouleurNumerosCoches));
    }
    m_board.PressNumbers(view.Pressed);
    if (!view.Gain) {
        if (view.Stake) {
            ApplyStakeControls(*view.Stake);
            emit StakeControlsChanged(*view.Stake);
        }
        return;
    }
    const GrilleList& grilles = m_session.Grilles().Grilles;
    if (view.Number >= 1 && view.Number <= grilles.Count())
        emit ShowCombinationStats(grilles[view.Number - 1], view.StatsDeListe.value_or(false));
    ApplyGain(*view.Gain);
}

void GrillesPanel::ShowGrilleGain(DrawShowCause cause) {
    if (const auto gain = m_session.Consultation().ShowGrilleGain(DrawShown(), cause)) ApplyGain(*gain);
}

void GrillesPanel::ApplyGain(const GainView& gain) {
    const uint32_t couleur = m_session.Board().CouleurNumerosCoches;
    for (size_t j = 0; j < m_grilleNumberLabels.size(); ++j)
        m_grilleNumberLabels[j]->setStyleSheet(NumberLabelStyle(gain.Drawn[j] ? couleur : BoardColors::White));
    m_matchedCountLabel->setStyleSheet(NumberLabelStyle(couleur));
    m_matchedCountLabel->setText(gain.SortisText);
    m_board.ShowMatchedCount(gain.SortisText);
    m_gainLabel->setText(gain.Texts.Gain);
    SetHint(m_gainLabel, gain.Texts.Hint);
    m_annuityLabel->setText(gain.Texts.Annuity);
    if (gain.Sound) m_services.Sons->Play(static_cast<int>(*gain.Sound));
}

void GrillesPanel::GrilleNumberChanged() {
    if (m_session.Board().ModeGains) {
        ShowGrille();
        return;
    }
    const SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn() || m_grilleNumberGuard) return;
    const int number = saisie.LimitNumber(m_grilleNumberEdit->text());
    if (m_grilleNumberEdit->text() != QString::number(number)) SetGrilleNumber(number);
    if (m_session.Board().NbNumerosCoches >= 2) ShowSaisieGrille(number);
}

bool GrillesPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grilleNumberEdit) {
        if (event->type() == QEvent::KeyPress) {
            DigitsOnlyKeyPress(m_grilleNumberEdit, static_cast<QKeyEvent*>(event));
            if (GrilleNumberKeyPress(static_cast<QKeyEvent*>(event))) return true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_grilleNumberEdit->selectAll();
        }
    }
    if (watched == m_randomGridCountEdit) {
        if (event->type() == QEvent::KeyPress)
            DigitsOnlyKeyPress(m_randomGridCountEdit, static_cast<QKeyEvent*>(event));
        else if (event->type() == QEvent::MouseButtonRelease)
            m_randomGridCountEdit->selectAll();
    }
    return QObject::eventFilter(watched, event);
}

// ---- "&Sauver" and "&Ouvrir"

bool GrillesPanel::SaveTo(const GrilleList& grilles) {
    const QString folder = m_session.Dossiers().InitialFolder(Folders::FileDialog::SaveDialog1);
    const QString path = m_services.FileDialogs->SaveFileName(Text(GrilleTexts::SaveDialogTitle), folder,
                                                         Text(GrilleTexts::SaveDialogFilter),
                                                         QString::fromLatin1(GrilleTexts::GrilleFileExtension), 1);
    if (path.isEmpty()) return false;
    const SaveOutcome outcome = SauverGrilles(path, grilles);
    m_saveButton->setEnabled(outcome.SauverEnabled);
    if (outcome.Message) Show(*outcome.Message);
    return outcome.Saved;
}

void GrillesPanel::ButtonSauverGrillesClick() {
    // During grid entry the grid still being entered is not written: every file opens again.
    if (m_session.Saisie().IsOn()) {
        SaveTo(m_session.Saisie().GrillesASauver());
        return;
    }
    SaveTo(GrillesASauver(m_session.Grilles(), m_session.Board()));
}

bool GrillesPanel::SauverGrillesChoix() { return SaveTo(m_session.Grilles().GrillesChoix); }

bool GrillesPanel::GrillesChoixNonSauvees() const {
    return m_saveButton->isEnabled() && !m_session.Grilles().GrillesChoix.IsEmpty();
}

void GrillesPanel::GrillesChoixChangedOnSlips() {
    m_saveButton->setEnabled(true);
    const BoardState& b = m_session.Board();
    if (!b.ModeGains || !b.ModeChoixLibre) return;
    // The board is not in front: the grid shows its new stake and gain without a sound.
    bool ok = false;
    const int typed = m_grilleNumberEdit->text().toInt(&ok);
    if (auto view = m_session.Consultation().ShowGrille(ok ? typed : 1, DrawShown())) {
        if (view->Gain) view->Gain->Sound.reset();
        ApplyGrille(*view);
    }
}

void GrillesPanel::ChargerGrillesClick() {
    GrilleStore& store = m_session.Grilles();
    const QString folder = m_session.Dossiers().InitialFolder(Folders::FileDialog::OpenDialog1);
    const QString path = m_services.FileDialogs->OpenFileName(Text(GrilleTexts::OpenDialogTitle), folder,
                                                              Text(GrilleTexts::OpenDialogFilter),
                                                              m_session.Consultation().OpenFilterIndex());
    if (path.isEmpty()) return;
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();

    if (GrilleFileKindOf(path) == GrilleFileKind::Grilles && MustAskSaveBeforeOpen(store, m_saveButton->isEnabled())) {
        const DialogMessage question = SaveBeforeOpenQuestion();
        if (m_services.Dialogs->AskYesNo(question.Instruction, question.Title, question.Content) ==
            DialogResult::Premier) {
            // The unsaved grids are the chosen ones, whatever the board shows. Not saved (a failure,
            // or the dialog cancelled): they are kept and nothing is opened.
            if (!SaveTo(store.GrillesChoix)) return;
        }
    }

    OpenContext context;
    // A receipt may be dated up to 30 days after the latest draw.
    context.MaxDate = ParticipationMaxDate(m_board.LatestDate());
    context.Jokers = m_recuJokers;
    const OpenOutcome outcome =
        OuvrirFichierGrillesOuRecu(path, store, m_session.Board(), m_session.Consultation(), context);
    if (!outcome.Loaded) {
        if (outcome.Message) Show(*outcome.Message);
        return;
    }
    if (outcome.Kind == GrilleFileKind::Recu) {
        ApplyList(outcome.List);
        if (outcome.DateTimePicker)
            m_board.ShowDate(*outcome.DateTimePicker);
        else
            m_board.ShowPickedDate();
        AfterLoad(outcome.Next);
    } else {
        if (outcome.SauverEnabled) m_saveButton->setEnabled(*outcome.SauverEnabled);
        ApplyList(outcome.List);
        AfterLoad(outcome.Next);
        if (outcome.Slips) emit SlipCountsChanged(*outcome.Slips);
    }
    // A receipt whose name is not a date is shown, but the user is told which draw it is checked on.
    if (outcome.Message) Show(*outcome.Message);
}

bool GrillesPanel::ImportGrilles(const GrilleList& grilles, bool unsaved) {
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    const OpenOutcome outcome =
        ImporterGrilles(grilles, m_session.Grilles(), m_session.Board(), m_session.Consultation());
    if (!outcome.Loaded) {
        if (outcome.Message) Show(*outcome.Message);
        return false;
    }
    if (outcome.SauverEnabled) m_saveButton->setEnabled(unsaved || *outcome.SauverEnabled);
    ApplyList(outcome.List);
    AfterLoad(outcome.Next);
    if (outcome.Slips) emit SlipCountsChanged(*outcome.Slips);
    return true;
}

bool GrillesPanel::AjouterGrilles(const GrilleList& choix) {
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    const OpenOutcome outcome =
        AjouterGrillesChoix(choix, m_session.Grilles(), m_session.Board(), m_session.Consultation());
    if (!outcome.Loaded) {
        if (outcome.Message) Show(*outcome.Message);
        return false;
    }
    m_saveButton->setEnabled(true);
    if (outcome.Next != AfterOpen::AucunAffichage) {
        ApplyList(outcome.List);
        AfterLoad(outcome.Next);
    }
    if (outcome.Slips) emit SlipCountsChanged(*outcome.Slips);
    return true;
}

void GrillesPanel::AfterLoad(AfterOpen next) {
    if (next == AfterOpen::ShowGrille)
        ShowGrille();
    else
        ConsultationClick(BoardPainting::AsIs);
}

void GrillesPanel::VerifGainsClick() { emit VerifGainsRequested(m_listSource); }

void GrillesPanel::Show(const DialogMessage& message) {
    m_services.Dialogs->ShowInfoDialog(message.Instruction, message.Title, message.Content);
}
