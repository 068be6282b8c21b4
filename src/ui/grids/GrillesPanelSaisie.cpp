// Grid entry ("&Sélection") of the grids' panel on the Résultats board.
#include "grids/GrillesPanel.h"

#include "grids/GrillesPanelNames.h"

#include "app/AppTexts.h"
#include "app/DialogService.h"
#include "app/Services.h"
#include "draws/BoardColors.h"
#include "draws/BoardModel.h"
#include "draws/BoardWidgets.h"
#include "draws/ResultatsTab.h"
#include "grids/GrilleTexts.h"
#include "grids/SaisieGrilles.h"
#include "session/Session.h"
#include "widgets/Colors.h"
#include "widgets/EditContextMenu.h"
#include "widgets/KeyFilters.h"
#include "widgets/Fonts.h"
#include "widgets/Hints.h"
#include "widgets/SizeRadios.h"
#include "widgets/TUpDown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

constexpr int DefaultRandomSize = 10;  // as the free choice's random numbers
}  // namespace

void GrillesPanel::BuildSaisie() {
    QWidget* tab = m_board.Surface();
    auto button = [this, tab](QPushButton*& b, const char* name, const char* caption, const char* hint, QRect at,
                              void (GrillesPanel::*handler)()) {
        b = new QPushButton(Text(caption), tab);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        SetHint(b, Text(hint));
        connect(b, &QPushButton::clicked, this, handler);
    };
    // Design units. "&Sélection" stands beside "&Choix libre"; in the mode the draw's place above
    // the number labels holds the stake and the random grids, the buttons of the grids' list
    // take the places of the buttons the mode hides.
    button(m_entryButton, GrillesPanelNames::EntryButton, GrilleTexts::SelectGrillesCaption,
           GrilleTexts::SelectGrillesHint, {480, 304, 130, 28}, &GrillesPanel::SelectGrillesClick);
    button(m_addGrilleButton, GrillesPanelNames::AddGrilleButton, GrilleTexts::AjouterCaption, GrilleTexts::AjouterHint,
           {640, 238, 136, 28}, &GrillesPanel::AddGrilleClick);
    button(m_endEntryButton, GrillesPanelNames::EndEntryButton, GrilleTexts::TerminerCaption, GrilleTexts::TerminerHint,
           {640, 308, 136, 28}, &GrillesPanel::NormalModeClick);
    button(m_deleteGrilleButton, GrillesPanelNames::DeleteGrilleButton, GrilleTexts::SupprGrilleCaption,
           GrilleTexts::SupprGrilleHint, {530, 370, 100, 26}, &GrillesPanel::SupprGrilleClick);
    button(m_deleteAllGrillesButton, GrillesPanelNames::DeleteAllGrillesButton, GrilleTexts::SupprAllGrillesCaption,
           GrilleTexts::SupprAllGrillesHint, {636, 370, 140, 26}, &GrillesPanel::SupprAllGrillesClick);
    for (QPushButton* b : {m_addGrilleButton, m_endEntryButton}) b->setFont(BoldFont(9));

    m_entryTitleLabel = new QLabel(tab);
    m_entryTitleLabel->setObjectName(QLatin1String(GrillesPanelNames::EntryTitleLabel));
    m_entryTitleLabel->setGeometry(316, 8, 300, 28);
    m_entryTitleLabel->setFont(BoldFont(14));

    m_stakeGroup = new QGroupBox(Text(GrilleTexts::MiseGroupCaption), tab);
    m_stakeGroup->setObjectName(QLatin1String(GrillesPanelNames::StakeGroup));
    m_stakeGroup->setGeometry(316, 40, 300, 50);
    for (int s = 0; s < 5; ++s) {
        auto* r = new QRadioButton(m_stakeGroup);
        r->setObjectName(QLatin1String(GrillesPanelNames::StakeButtons[s]));
        r->setGeometry(8 + 58 * s, 22, 58, 20);
        connect(r, &QRadioButton::clicked, this,
                [this] { m_session.Saisie().ChoicesChangedByUser(StakeControlsShown()); });
        m_stakeButtons[static_cast<size_t>(s)] = r;
    }
    m_stakeButtons[0]->setChecked(true);
    m_multiplicateurCheck = new QCheckBox(Text(GrilleTexts::MultiplicateurCaption), tab);
    m_multiplicateurCheck->setObjectName(QLatin1String(GrillesPanelNames::MultiplicateurCheck));
    m_multiplicateurCheck->setGeometry(626, 62, 150, 22);
    SetHint(m_multiplicateurCheck, Text(GrilleTexts::MultiplicateurHint));
    connect(m_multiplicateurCheck, &QCheckBox::clicked, this,
            [this] { m_session.Saisie().ChoicesChangedByUser(StakeControlsShown()); });
    ApplyStakeCaptions();

    m_randomSizeGroup = new QGroupBox(Text(GrilleTexts::AleatoireGroupCaption), tab);
    m_randomSizeGroup->setObjectName(QLatin1String(GrillesPanelNames::RandomSizeGroup));
    // The sizes on two rows, as the import's beside them.
    m_randomSizeGroup->setGeometry(QRect(QPoint(316, 92), SizeRadiosGroupSize));
    for (int size = 2; size <= 10; ++size) {
        auto* r = new QRadioButton(QString::number(size), m_randomSizeGroup);
        r->setObjectName(QLatin1String(GrillesPanelNames::RandomSizeButtons[size - 2]));
        r->setGeometry(SizeRadioPlace(size));
        m_randomSizeButtons[static_cast<size_t>(size - 2)] = r;
    }
    // One size is always chosen: a random grid of no number would be no grid.
    m_randomSizeButtons[DefaultRandomSize - 2]->setChecked(true);

    m_randomGenerateCaption = new QLabel(Text(GrilleTexts::RandomGenerateCaption), tab);
    m_randomGenerateCaption->setObjectName(QLatin1String(GrillesPanelNames::RandomGenerateCaption));
    m_randomGenerateCaption->setGeometry(316, 156, 56, 24);
    m_randomGridCountEdit = new QLineEdit(QStringLiteral("1"), tab);
    m_randomGridCountEdit->setObjectName(QLatin1String(GrillesPanelNames::RandomGridCountEdit));
    m_services.MenuEdition->Attach(m_randomGridCountEdit);
    m_randomGridCountEdit->setGeometry(374, 156, 50, 24);
    m_randomGridCountEdit->setMaxLength(BoardRules::LongueurNumeroTirage);
    m_randomGridCountEdit->setAlignment(Qt::AlignCenter);
    SetHint(m_randomGridCountEdit, Text(GrilleTexts::RandomGridCountHint));
    m_randomGridCountEdit->installEventFilter(this);
    m_services.GardeSuppr->Attach(m_randomGridCountEdit);
    connect(m_randomGridCountEdit, &QLineEdit::textChanged, this, &GrillesPanel::RandomGridCountChanged);
    m_randomGridCountUpDown = new TUpDown(m_randomGridCountEdit, tab);
    m_randomGridCountUpDown->setObjectName(QLatin1String(GrillesPanelNames::RandomGridCountUpDown));
    m_randomGridCountUpDown->setGeometry(424, 156, 17, 24);
    m_randomGridCountUpDown->SetRange(1, GrilleList::Capacity);
    m_randomGridsCaption = new QLabel(Text(GrilleTexts::RandomGridsCaption), tab);
    m_randomGridsCaption->setObjectName(QLatin1String(GrillesPanelNames::RandomGridsCaption));
    m_randomGridsCaption->setGeometry(446, 156, 64, 24);
    button(m_randomGridsButton, GrillesPanelNames::RandomGridsButton, GrilleTexts::AleatoireCaption,
           GrilleTexts::AleatoireHint, {516, 154, 160, 28}, &GrillesPanel::ButtonAleatoireClick);

    // The arrows move to another grid only once the grid being entered is committed.
    m_grilleNumberUpDown->SetChanging([this](int) { return GrilleNumberStepping(); });

    for (QWidget* w : SaisieControls()) w->hide();
    for (QWidget* w : AleatoireControls()) w->hide();
}

std::vector<QWidget*> GrillesPanel::SaisieControls() const {
    return {m_endEntryButton,     m_grilleCaption,      m_grilleNumberEdit,       m_grilleNumberUpDown,
            m_stakeGroup,         m_multiplicateurCheck, m_numberCountCaption,    m_numberCountLabel,
            m_deleteGrilleButton, m_deleteAllGrillesButton, m_addGrilleButton,    m_entryTitleLabel};
}

std::vector<QWidget*> GrillesPanel::AleatoireControls() const {
    return {m_randomSizeGroup,       m_randomGridCountEdit, m_randomGridCountUpDown,
            m_randomGenerateCaption, m_randomGridsCaption,  m_randomGridsButton};
}

void GrillesPanel::ApplyStakeCaptions() {
    const Settings& settings = m_session.Parametres();
    const std::array<QString, 5> captions = StakeButtonCaptions(settings.StakeTable, settings.Devise);
    for (size_t s = 0; s < captions.size(); ++s) m_stakeButtons[s]->setText(captions[s]);
}

void GrillesPanel::ApplyStakeControls(const StakeControls& stake) {
    for (size_t s = 0; s < m_stakeButtons.size(); ++s) {
        const QSignalBlocker block(m_stakeButtons[s]);
        m_stakeButtons[s]->setChecked(static_cast<size_t>(stake.Button) == s);
    }
    const QSignalBlocker block(m_multiplicateurCheck);
    m_multiplicateurCheck->setChecked(stake.Multiplicateur);
}

StakeControls GrillesPanel::StakeControlsShown() const {
    StakeControls shown;
    shown.Multiplicateur = m_multiplicateurCheck->isChecked();
    shown.Button = StakeButton::FifthAmount;
    for (size_t s = 0; s + 1 < m_stakeButtons.size(); ++s) {
        if (!m_stakeButtons[s]->isChecked()) continue;
        shown.Button = static_cast<StakeButton>(s);
        break;
    }
    return shown;
}

// ---- entering and leaving

void GrillesPanel::SelectGrillesClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (saisie.IsOn() || m_session.Board().ModeGains) return;
    const DialogMessage enter = SaisieGrilles::EntrerQuestion();
    if (m_services.Dialogs->AskOkCancel(enter.Instruction, enter.Title, enter.Content) != DialogResult::Premier) return;
    const DialogMessage recu = SaisieGrilles::RecuQuestion();
    const SaisieKind kind = m_services.Dialogs->AskYesNo(recu.Instruction, recu.Title, recu.Content) == DialogResult::Premier
                                ? SaisieKind::Recu
                                : SaisieKind::ChoixLibre;

    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    // The free choice waits aside while grids are ticked.
    m_board.SaveSelection();
    saisie.ChoicesChangedByUser(StakeControlsShown());
    const bool full = saisie.Entrer(kind);
    m_session.BoardModeMaybeChanged();
    m_board.SetCounterHints(Text(GrilleTexts::NselHintGrille), Text(GrilleTexts::TselHintChoixLibre));

    for (QWidget* w : SaisieControls()) w->show();
    for (QWidget* w : AleatoireControls()) w->setVisible(kind == SaisieKind::ChoixLibre);
    m_numberCountLabel->clear();
    for (QLabel* l : m_grilleNumberLabels) l->clear();
    m_grilleNumbersPanel->show();
    m_entryTitleLabel->setText(saisie.LabelSelection());
    SetHint(m_endEntryButton, saisie.TerminerHint());
    m_board.PlaceDeSelectBefore(m_deleteGrilleButton);
    SetEntryEmpty(false);
    UpdateLimits();
    SetGrilleNumber(saisie.Number());
    if (full) ShowSaisieGrille(saisie.Number());
    EmitSlips();
    m_board.ShowModeLabel();
}

void GrillesPanel::NormalModeClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    const SaisieGrilles::Fin fin = saisie.Terminer(m_saveButton->isEnabled());
    if (fin.ToJoker) {
        SetGrilleNumber(saisie.Number());
        m_board.SetNumbersEnabled(false);
        m_stakeGroup->setEnabled(false);
        m_grilleNumberEdit->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{m_multiplicateurCheck, m_grilleNumberUpDown,
                                                          m_deleteGrilleButton, m_deleteAllGrillesButton,
                                                          m_addGrilleButton, m_endEntryButton})
            w->hide();
        m_board.SetDeSelectState(false, false);
        if (isSignalConnected(QMetaMethod::fromSignal(&GrillesPanel::RecuJokerEntryRequested))) {
            Show({Text(GrilleTexts::JokerEntryMessage), Text(AppTexts::MessageTitle), QString()});
            emit RecuJokerEntryRequested();
            return;
        }
        // Until the JOKER+ numbers can be entered, the receipt is complete with its grids.
        RecuTermine();
        return;
    }
    if (fin.SauverEnabled) m_saveButton->setEnabled(*fin.SauverEnabled);
    if (saisie.Kind() == SaisieKind::ChoixLibre)
        emit SlipCountsChanged(SlipCountsOf(m_session.Grilles().GrillesChoix.Count()));
    EndSaisie();
}

void GrillesPanel::RecuTermine() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn() || saisie.Kind() != SaisieKind::Recu) return;
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    saisie.FinirRecu();
    EndSaisie();
}

// The mode flags are already those of the normal mode: the panel and the board put back what the
// mode changed.
void GrillesPanel::EndSaisie() {
    m_grilleNumbersPanel->hide();
    for (QLabel* l : m_grilleNumberLabels) l->clear();
    for (QWidget* w : SaisieControls()) {
        w->hide();
        w->setEnabled(true);
    }
    for (QWidget* w : AleatoireControls()) {
        w->hide();
        w->setEnabled(true);
    }
    SetHint(m_endEntryButton, Text(GrilleTexts::TerminerHint));
    m_board.ReleaseAllNumbers();
    m_board.SetNumbersEnabled(true);
    m_session.BoardModeMaybeChanged();
    m_board.RestoreSelection();
    m_board.SetCounterHints(Text(GrilleTexts::NselHintChoixLibre), Text(GrilleTexts::TselHintChoixLibre));
    m_board.ShowPickedDate();
    m_board.ShowModeLabel();
}

// ---- the grid being entered

void GrillesPanel::ShowSaisieGrille(int number) {
    if (const auto view = m_session.Saisie().ShowGrille(number)) ApplyGrille(*view);
}

void GrillesPanel::NumbersChanged() {
    const BoardState& b = m_session.Board();
    if (!m_session.Saisie().IsOn() || b.ModeGains) return;
    size_t j = 0;
    b.Enfonces.ForEach([this, &j](int i) {
        if (j < m_grilleNumberLabels.size()) m_grilleNumberLabels[j++]->setText(QString::number(i + 1));
    });
    for (; j < m_grilleNumberLabels.size(); ++j) m_grilleNumberLabels[j]->clear();
    for (QLabel* l : m_grilleNumberLabels) l->setStyleSheet(NumberLabelStyle(b.CouleurNumerosCoches));
    m_numberCountLabel->setText(QString::number(b.NbNumerosCoches));
}

bool GrillesPanel::GrilleNumberKeyPress(const QKeyEvent* key) {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn() || m_session.Board().ModeGains || !IsDrawNumberKey(key->text()) || key->text().isEmpty())
        return false;
    if (saisie.LeaveCurrent()) return false;
    m_grilleNumberEdit->setReadOnly(true);
    Show(SaisieGrilles::CocherDeuxNumeros());
    return true;
}

bool GrillesPanel::GrilleNumberStepping() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (m_session.Board().ModeGains || !saisie.IsOn()) return true;
    return saisie.LeaveCurrent();
}

void GrillesPanel::AddGrilleClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    if (const auto refused = saisie.AjoutRefuse()) {
        Show(*refused);
        return;
    }
    const DialogMessage question = SaisieGrilles::AjoutQuestion();
    if (m_services.Dialogs->AskOkCancel(question.Instruction, question.Title, question.Content) != DialogResult::Premier)
        return;
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    const SaisieGrilles::Ajout ajout = saisie.Ajouter();
    if (ajout.LeftEmptyState) SetEntryEmpty(false);
    if (ajout.Appended) {
        SetGrilleNumber(saisie.Number());
        m_board.ReleaseAllNumbers();
        m_session.Board().CouleurNumerosCoches = m_session.Board().CouleurCochesSaisie;
    }
    SetHint(m_endEntryButton, saisie.TerminerHint());
    UpdateLimits();
    EmitSlips();
    if (ajout.Capacite) Show(*ajout.Capacite);
}

void GrillesPanel::SupprGrilleClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    if (saisie.SupprimerGrille()) {
        m_grilleNumberGuard = true;
        SetGrilleNumber(saisie.Number());
        m_grilleNumberGuard = false;
        ShowSaisieGrille(saisie.Number());
    } else {
        SetEntryEmpty(true);
    }
    SetHint(m_endEntryButton, saisie.TerminerHint());
    UpdateLimits();
    EmitSlips();
}

void GrillesPanel::SupprAllGrillesClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    if (const auto refused = saisie.SuppressionToutRefusee()) {
        Show(*refused);
        return;
    }
    saisie.PreparerSuppressionTout();
    UpdateLimits();
    const DialogMessage question = SaisieGrilles::SupprimerToutQuestion();
    if (m_services.Dialogs->AskYesNo(question.Instruction, question.Title, question.Content) != DialogResult::Premier)
        return;
    if (saisie.DoitProposerSauvegarde()) {
        const DialogMessage save = SaisieGrilles::SauverNouvellesQuestion();
        // Grids the user wanted saved are not deleted unless they were.
        if (m_services.Dialogs->AskYesNo(save.Instruction, save.Title, save.Content) == DialogResult::Premier &&
            !SaveTo(saisie.GrillesASauver()))
            return;
    }
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    saisie.SupprimerTout();
    SetHint(m_endEntryButton, saisie.TerminerHint());
    SetEntryEmpty(true);
    UpdateLimits();
    EmitSlips();
}

void GrillesPanel::ButtonAleatoireClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    const int size = RandomSizeChosen();
    const int count = std::max(1, m_randomGridCountEdit->text().toInt());
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    const SaisieGrilles::Aleatoire result = saisie.GrillesAleatoires(count, size, *m_services.Hasard);
    if (!result.Ticks.empty()) {
        m_board.ReleaseAllNumbers();
        NumberMask ticks;
        for (int n : result.Ticks) ticks.Set(n);
        m_board.PressNumbers(ticks);
        return;
    }
    if (result.Generated > 0) {
        UpdateLimits();
        SetGrilleNumber(saisie.Number());
        ShowSaisieGrille(saisie.Number());
        EmitSlips();
    }
    if (result.Capacite) Show(*result.Capacite);
}

int GrillesPanel::RandomSizeChosen() const {
    int size = 0;
    for (int k = 2; k <= 10; ++k)
        if (m_randomSizeButtons[static_cast<size_t>(k - 2)]->isChecked()) size = k;
    return size;
}

void GrillesPanel::RandomGridCountChanged() {
    // An empty field waits for the next digit; anything else is brought into the grids left.
    if (m_randomGridCountEdit->text().isEmpty()) return;
    const int limit = m_session.Saisie().RandomLimit();
    const int value = std::clamp(m_randomGridCountEdit->text().toInt(), 1, limit);
    m_randomGridCountUpDown->SetPosition(value);
    if (m_randomGridCountEdit->text() == QString::number(value)) return;
    const QSignalBlocker block(m_randomGridCountEdit);
    m_randomGridCountEdit->setText(QString::number(value));
}

// ---- shared steps

void GrillesPanel::SetEntryEmpty(bool empty) {
    if (empty) {
        m_grilleNumbersPanel->hide();
        m_board.ReleaseAllNumbers();
        for (QLabel* l : m_grilleNumberLabels) l->clear();
    } else {
        m_grilleNumbersPanel->show();
    }
    m_board.SetNumbersEnabled(!empty);
    for (QWidget* w : std::initializer_list<QWidget*>{m_grilleCaption, m_grilleNumberEdit, m_grilleNumberUpDown,
                                                      m_numberCountCaption})
        w->setVisible(!empty);
    m_grilleNumberEdit->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_deleteGrilleButton, m_deleteAllGrillesButton, m_stakeGroup,
                                                      m_multiplicateurCheck})
        w->setEnabled(!empty);
    for (QWidget* w : AleatoireControls()) w->setEnabled(!empty);
    m_board.SetDeSelectState(true, !empty);
    m_board.ShowGrillesVides(empty);
}

// The random count offers every grid still free, up to the list's capacity.
void GrillesPanel::UpdateLimits() {
    const SaisieGrilles& saisie = m_session.Saisie();
    m_grilleNumberUpDown->SetRange(1, saisie.NumberMax());
    m_randomGridCountUpDown->SetRange(1, saisie.RandomLimit());
    const QSignalBlocker block(m_randomGridCountEdit);
    m_randomGridCountEdit->setText(QString::number(saisie.RandomLimit()));
    m_randomGridCountUpDown->SetPosition(saisie.RandomLimit());
}

void GrillesPanel::EmitSlips() {
    if (m_session.Saisie().Kind() == SaisieKind::ChoixLibre) emit SlipCountsChanged(m_session.Saisie().Slips());
}
