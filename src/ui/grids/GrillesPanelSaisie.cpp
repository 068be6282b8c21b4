// Grid entry ("&Sélection") of the grids' panel on the Résultats board.
#include "grids/GrillesPanel.h"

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
#include "widgets/Fonts.h"
#include "widgets/Hints.h"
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

QString TickedLabelStyle(uint32_t font) {
    return QStringLiteral("QLabel { color: %1; background: #1c2a5a; border-radius: 3px; }").arg(FromBgr(font).name());
}

constexpr int DefaultRandomSize = 10;  // as the free choice's random numbers
}  // namespace

void GrillesPanel::BuildSaisie() {
    QWidget* tab = m_board.Surface();
    auto button = [this, tab](QPushButton*& b, const char* name, const char* caption, const char* hint, QRect at,
                              void (GrillesPanel::*handler)()) {
        b = new QPushButton(Text(caption), tab);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(at);
        SetHint(b, Text(hint));
        connect(b, &QPushButton::clicked, this, handler);
    };
    // Design units. "&Sélection" stands beside "&Choix libre"; in the mode the draw's place above
    // the number labels holds the stake and the random grids, the buttons of the grids' list
    // take the places of the buttons the mode hides.
    button(m_selectGrilles, "SelectGrilles", GrilleTexts::SelectGrillesCaption, GrilleTexts::SelectGrillesHint,
           {480, 304, 130, 28}, &GrillesPanel::SelectGrillesClick);
    button(m_addGrille, "AddGrille", GrilleTexts::AjouterCaption, GrilleTexts::AjouterHint, {640, 238, 136, 28},
           &GrillesPanel::AddGrilleClick);
    button(m_normalMode, "NormalMode", GrilleTexts::TerminerCaption, GrilleTexts::TerminerHint, {640, 304, 136, 28},
           &GrillesPanel::NormalModeClick);
    button(m_supprGrille, "SupprGrille", GrilleTexts::SupprGrilleCaption, GrilleTexts::SupprGrilleHint,
           {530, 370, 100, 26}, &GrillesPanel::SupprGrilleClick);
    button(m_supprAllGrilles, "SupprAllGrilles", GrilleTexts::SupprAllGrillesCaption, GrilleTexts::SupprAllGrillesHint,
           {636, 370, 140, 26}, &GrillesPanel::SupprAllGrillesClick);
    for (QPushButton* b : {m_addGrille, m_normalMode}) b->setFont(BoldFont(9));

    m_labelSelection = new QLabel(tab);
    m_labelSelection->setObjectName(QStringLiteral("LabelSelection"));
    m_labelSelection->setGeometry(316, 8, 300, 28);
    m_labelSelection->setFont(BoldFont(14));

    m_groupBox1 = new QGroupBox(Text(GrilleTexts::MiseGroupCaption), tab);
    m_groupBox1->setObjectName(QStringLiteral("GroupBox1"));
    m_groupBox1->setGeometry(316, 40, 300, 50);
    static const char* const stakeNames[5] = {"RadioButton1", "RadioButton2", "RadioButton55", "RadioButton6",
                                              "RadioButton7"};
    for (int s = 0; s < 5; ++s) {
        auto* r = new QRadioButton(m_groupBox1);
        r->setObjectName(QString::fromLatin1(stakeNames[s]));
        r->setGeometry(8 + 58 * s, 22, 58, 20);
        connect(r, &QRadioButton::clicked, this,
                [this] { m_session.Saisie().ChoicesChangedByUser(StakeControlsShown()); });
        m_stakeButtons[static_cast<size_t>(s)] = r;
    }
    m_stakeButtons[0]->setChecked(true);
    m_checkBox6 = new QCheckBox(Text(GrilleTexts::MultiplicateurCaption), tab);
    m_checkBox6->setObjectName(QStringLiteral("CheckBox6"));
    m_checkBox6->setGeometry(626, 62, 150, 22);
    SetHint(m_checkBox6, Text(GrilleTexts::MultiplicateurHint));
    connect(m_checkBox6, &QCheckBox::clicked, this,
            [this] { m_session.Saisie().ChoicesChangedByUser(StakeControlsShown()); });
    ApplyStakeCaptions();

    m_groupBox2 = new QGroupBox(Text(GrilleTexts::AleatoireGroupCaption), tab);
    m_groupBox2->setObjectName(QStringLiteral("GroupBox2"));
    m_groupBox2->setGeometry(316, 96, 300, 48);
    for (int size = 2; size <= 10; ++size) {
        auto* r = new QRadioButton(QString::number(size), m_groupBox2);
        r->setObjectName(QStringLiteral("RadioButtonAleatoire%1").arg(size));
        r->setGeometry(8 + 32 * (size - 2), 22, 32, 20);
        m_sizeButtons[static_cast<size_t>(size - 2)] = r;
    }
    // One size is always chosen: a random grid of no number would be no grid.
    SizeRadio(DefaultRandomSize)->setChecked(true);

    m_label61 = new QLabel(Text(GrilleTexts::Label61Caption), tab);
    m_label61->setObjectName(QStringLiteral("Label61"));
    m_label61->setGeometry(316, 152, 56, 24);
    m_edit24 = new QLineEdit(QStringLiteral("1"), tab);
    m_edit24->setObjectName(QStringLiteral("Edit24"));
    m_edit24->setGeometry(374, 152, 50, 24);
    m_edit24->setMaxLength(BoardRules::LongueurNumeroTirage);
    m_edit24->setAlignment(Qt::AlignCenter);
    SetHint(m_edit24, Text(GrilleTexts::Edit24Hint));
    m_edit24->installEventFilter(this);
    connect(m_edit24, &QLineEdit::textChanged, this, &GrillesPanel::Edit24Change);
    m_upDown22 = new TUpDown(m_edit24, tab);
    m_upDown22->setObjectName(QStringLiteral("UpDown22"));
    m_upDown22->setGeometry(424, 152, 17, 24);
    m_upDown22->SetRange(1, GrilleList::Capacity);
    m_label62 = new QLabel(Text(GrilleTexts::Label62Caption), tab);
    m_label62->setObjectName(QStringLiteral("Label62"));
    m_label62->setGeometry(446, 152, 64, 24);
    button(m_buttonAleatoire, "ButtonAleatoire", GrilleTexts::AleatoireCaption, GrilleTexts::AleatoireHint,
           {516, 150, 160, 28}, &GrillesPanel::ButtonAleatoireClick);

    // The arrows move to another grid only once the grid being entered is committed.
    m_upDown1->SetChanging([this](int) { return UpDown1Changing(); });

    for (QWidget* w : SaisieControls()) w->hide();
    for (QWidget* w : AleatoireControls()) w->hide();
}

std::vector<QWidget*> GrillesPanel::SaisieControls() const {
    return {m_normalMode,   m_labelGrilles,   m_edit1,           m_upDown1,   m_groupBox1,     m_checkBox6,
            m_labelNumeros, m_labelNumComb,   m_supprGrille,     m_supprAllGrilles, m_addGrille, m_labelSelection};
}

std::vector<QWidget*> GrillesPanel::AleatoireControls() const {
    return {m_groupBox2, m_edit24, m_upDown22, m_label61, m_label62, m_buttonAleatoire};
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
    const QSignalBlocker block(m_checkBox6);
    m_checkBox6->setChecked(stake.CheckBox6);
}

StakeControls GrillesPanel::StakeControlsShown() const {
    StakeControls shown;
    shown.CheckBox6 = m_checkBox6->isChecked();
    shown.Button = StakeButton::RadioButton7;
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
    m_labelNumComb->clear();
    for (QLabel* l : m_labelComb) l->clear();
    m_panel3->show();
    m_labelSelection->setText(saisie.LabelSelection());
    SetHint(m_normalMode, saisie.TerminerHint());
    m_board.PlaceDeSelectBefore(m_supprGrille->geometry());
    SetEntryEmpty(false);
    UpdateLimits();
    SetEdit1(saisie.Number());
    if (full) ShowSaisieGrille(saisie.Number());
    EmitSlips();
    m_board.ShowModeLabel();
}

void GrillesPanel::NormalModeClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    const SaisieGrilles::Fin fin = saisie.Terminer(m_sauver->isEnabled());
    if (fin.ToJoker) {
        SetEdit1(saisie.Number());
        m_board.SetNumbersEnabled(false);
        m_groupBox1->setEnabled(false);
        m_edit1->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{m_checkBox6, m_upDown1, m_supprGrille, m_supprAllGrilles,
                                                          m_addGrille, m_normalMode})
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
    if (fin.SauverEnabled) m_sauver->setEnabled(*fin.SauverEnabled);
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
    m_panel3->hide();
    for (QLabel* l : m_labelComb) l->clear();
    for (QWidget* w : SaisieControls()) {
        w->hide();
        w->setEnabled(true);
    }
    for (QWidget* w : AleatoireControls()) {
        w->hide();
        w->setEnabled(true);
    }
    SetHint(m_normalMode, Text(GrilleTexts::TerminerHint));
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
        if (j < m_labelComb.size()) m_labelComb[j++]->setText(QString::number(i + 1));
    });
    for (; j < m_labelComb.size(); ++j) m_labelComb[j]->clear();
    for (QLabel* l : m_labelComb) l->setStyleSheet(TickedLabelStyle(b.CouleurNumerosCoches));
    m_labelNumComb->setText(QString::number(b.NbNumerosCoches));
}

bool GrillesPanel::Edit1KeyPress(const QKeyEvent* key) {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn() || m_session.Board().ModeGains || !IsDrawNumberKey(key->text()) || key->text().isEmpty())
        return false;
    if (saisie.LeaveCurrent()) return false;
    m_edit1->setReadOnly(true);
    Show(SaisieGrilles::CocherDeuxNumeros());
    return true;
}

bool GrillesPanel::UpDown1Changing() {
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
        SetEdit1(saisie.Number());
        m_board.ReleaseAllNumbers();
        m_session.Board().CouleurNumerosCoches = m_session.Board().CouleurCochesSaisie;
    }
    SetHint(m_normalMode, saisie.TerminerHint());
    UpdateLimits();
    EmitSlips();
    if (ajout.Capacite) Show(*ajout.Capacite);
}

void GrillesPanel::SupprGrilleClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    const std::unique_ptr<BoardFreeze> frozen = m_board.Freeze();
    if (saisie.SupprimerGrille()) {
        m_edit1Guard = true;
        SetEdit1(saisie.Number());
        m_edit1Guard = false;
        ShowSaisieGrille(saisie.Number());
    } else {
        SetEntryEmpty(true);
    }
    SetHint(m_normalMode, saisie.TerminerHint());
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
    SetHint(m_normalMode, saisie.TerminerHint());
    SetEntryEmpty(true);
    UpdateLimits();
    EmitSlips();
}

void GrillesPanel::ButtonAleatoireClick() {
    SaisieGrilles& saisie = m_session.Saisie();
    if (!saisie.IsOn()) return;
    int size = 0;
    for (int k = 2; k <= 10; ++k)
        if (SizeRadio(k)->isChecked()) size = k;
    const int count = std::max(1, m_edit24->text().toInt());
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
        SetEdit1(saisie.Number());
        ShowSaisieGrille(saisie.Number());
        EmitSlips();
    }
    if (result.Capacite) Show(*result.Capacite);
}

void GrillesPanel::Edit24Change() {
    // An empty field waits for the next digit; anything else is brought into the grids left.
    if (m_edit24->text().isEmpty()) return;
    const int limit = m_session.Saisie().RandomLimit();
    const int value = std::clamp(m_edit24->text().toInt(), 1, limit);
    m_upDown22->SetPosition(value);
    if (m_edit24->text() == QString::number(value)) return;
    const QSignalBlocker block(m_edit24);
    m_edit24->setText(QString::number(value));
}

// ---- shared steps

void GrillesPanel::SetEntryEmpty(bool empty) {
    if (empty) {
        m_panel3->hide();
        m_board.ReleaseAllNumbers();
        for (QLabel* l : m_labelComb) l->clear();
    } else {
        m_panel3->show();
    }
    m_board.SetNumbersEnabled(!empty);
    for (QWidget* w : std::initializer_list<QWidget*>{m_labelGrilles, m_edit1, m_upDown1, m_labelNumeros})
        w->setVisible(!empty);
    m_edit1->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_supprGrille, m_supprAllGrilles, m_groupBox1, m_checkBox6})
        w->setEnabled(!empty);
    for (QWidget* w : AleatoireControls()) w->setEnabled(!empty);
    m_board.SetDeSelectState(true, !empty);
    m_board.ShowGrillesVides(empty);
}

void GrillesPanel::UpdateLimits() {
    const SaisieGrilles& saisie = m_session.Saisie();
    m_upDown1->SetRange(1, saisie.UpDown1Max());
    m_upDown22->SetRange(1, saisie.RandomLimit());
    Edit24Change();
}

void GrillesPanel::EmitSlips() {
    if (m_session.Saisie().Kind() == SaisieKind::ChoixLibre) emit SlipCountsChanged(m_session.Saisie().Slips());
}
