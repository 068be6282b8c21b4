#include "grids/SaisieGrilles.h"

#include "app/AppTexts.h"
#include "app/NumberFormat.h"
#include "draws/BoardColors.h"
#include "draws/BoardModel.h"
#include "grids/GrilleTexts.h"

#include <algorithm>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

DialogMessage Info(const char* instruction, const char* content = nullptr) {
    return {Text(instruction), Text(AppTexts::MessageTitle), content ? Text(content) : QString()};
}

DialogMessage Question(const char* instruction) {
    return {Text(instruction), Text(AppTexts::QuestionTitle), QString()};
}

// Entry s of the stake table; a table shorter than the five buttons gives its last amount.
double StakeAmount(std::span<const double> stakeTable, int s) {
    if (stakeTable.empty())
        return 0;
    return stakeTable[std::size_t(std::clamp(s, 0, int(stakeTable.size()) - 1))];
}

}  // namespace

std::array<QString, 5> StakeButtonCaptions(std::span<const double> stakeTable, const QString& devise) {
    std::array<QString, 5> captions;
    for (int s = 0; s < 5; ++s)
        captions[std::size_t(s)] = NumberFormat::FormatGeneral(StakeAmount(stakeTable, s)) + u' ' + devise;
    return captions;
}

double StakeCodeOfChoices(const StakeControls& controls, std::span<const double> stakeTable) {
    const double amount = StakeAmount(stakeTable, int(controls.Button));
    return MakeStakeCode(amount, controls.Multiplicateur ? StakeOption::M : StakeOption::None);
}

SaisieGrilles::SaisieGrilles(GrilleStore& store, BoardState& board, GainsConsultation& consultation)
    : m_store(store), m_board(board), m_consultation(consultation) {
    m_choices.Button = StakeButton::FirstAmount;
}

int SaisieGrilles::RandomLimit() const {
    const GrilleList& grilles = m_store.Grilles;
    int kept = grilles.Count();
    if (kept > 0 && grilles[kept - 1].Count < 2)
        --kept;
    return std::max(1, GrilleList::Capacity - kept);
}

QString SaisieGrilles::LabelSelection() const {
    return Text(m_kind == SaisieKind::Recu ? GrilleTexts::LabelSelectionRecu : GrilleTexts::LabelSelectionChoix);
}

QString SaisieGrilles::TerminerHint() const {
    // A receipt with grids goes on into its JOKER+ numbers; without grids it only ends the mode.
    const bool joker = m_kind == SaisieKind::Recu && NbGrilles() > 0;
    return Text(joker ? GrilleTexts::TerminerHintRecu : GrilleTexts::TerminerHint);
}

DialogMessage SaisieGrilles::EntrerQuestion() { return Question(GrilleTexts::EntrerQuestion); }
DialogMessage SaisieGrilles::RecuQuestion() { return Question(GrilleTexts::RecuQuestion); }
DialogMessage SaisieGrilles::CocherDeuxNumeros() { return Info(GrilleTexts::CocherDeuxNumeros); }
DialogMessage SaisieGrilles::AjoutQuestion() { return Question(GrilleTexts::AjouterQuestion); }
DialogMessage SaisieGrilles::SupprimerToutQuestion() { return Question(GrilleTexts::SupprAllQuestion); }
DialogMessage SaisieGrilles::SauverNouvellesQuestion() { return Question(GrilleTexts::SauverNouvellesQuestion); }
DialogMessage SaisieGrilles::CapaciteAtteinte() {
    return Info(GrilleTexts::CapaciteAtteinte, GrilleTexts::CapaciteAtteinteContent);
}

void SaisieGrilles::ChoicesChangedByUser(const StakeControls& choices) {
    m_choices = choices;
    m_keptCode.reset();
}

double SaisieGrilles::StakeCodeOfChoices() const {
    return ::StakeCodeOfChoices(m_choices, m_store.Gains.StakeTable());
}

GrilleRecord SaisieGrilles::NewGrille() const {
    GrilleRecord grille;
    grille.StakeCode = StakeCodeOfChoices();
    return grille;
}

void SaisieGrilles::CommitGrille(int index) {
    if (index < 0 || index >= NbGrilles())
        return;
    GrilleRecord grille;
    grille.StakeCode = m_keptCode.value_or(StakeCodeOfChoices());
    m_board.Enfonces.ForEach([&grille](int i) {
        if (grille.Count < GrilleRecord::MaxNumeros)
            grille.Numbers[std::size_t(grille.Count++)] = std::uint8_t(i + 1);
    });
    m_store.Grilles[index] = grille;
}

bool SaisieGrilles::Entrer(SaisieKind kind) {
    m_kind = kind;
    m_board.ModeNormal = false;
    m_board.ModeChoixLibre = kind == SaisieKind::ChoixLibre;
    m_board.CouleurNumerosCoches = m_board.CouleurCochesSaisie;
    m_keptCode.reset();
    if (kind == SaisieKind::Recu) {
        m_store.GrillesRecu.Clear();
        m_store.Grilles.Clear();
    } else {
        CopyGrilles(m_store.Grilles, m_store.GrillesChoix);
    }
    const bool appended = m_store.Grilles.Append(NewGrille());
    m_store.Courante.Set(NbGrilles(), NbGrilles());
    return !appended;
}

std::optional<GrilleView> SaisieGrilles::ShowGrille(int number) {
    std::optional<GrilleView> view = m_consultation.ShowGrille(number, nullptr);
    const int index = m_store.Courante.Index();
    if (index >= 0 && index < NbGrilles()) {
        m_keptCode = m_store.Grilles[index].StakeCode;
        if (view && view->Stake)
            m_choices = *view->Stake;
    }
    return view;
}

bool SaisieGrilles::LeaveCurrent() {
    if (m_board.NbNumerosCoches < 2)
        return false;
    CommitGrille(m_store.Courante.Index());
    return true;
}

int SaisieGrilles::LimitNumber(const QString& text) const {
    bool ok = false;
    const int value = text.isEmpty() ? 1 : text.toInt(&ok);
    return std::clamp(text.isEmpty() || ok ? value : 1, 1, NumberMax());
}

std::optional<DialogMessage> SaisieGrilles::AjoutRefuse() const {
    if (NbGrilles() == 0)
        return std::nullopt;
    return AjoutRefuseToujours();
}

std::optional<DialogMessage> SaisieGrilles::AjoutRefuseToujours() const {
    if (m_board.NbNumerosCoches < 2)
        return CocherDeuxNumeros();
    return std::nullopt;
}

SaisieGrilles::Ajout SaisieGrilles::Ajouter() {
    Ajout ajout;
    GrilleList& grilles = m_store.Grilles;
    if (grilles.Count() >= 1) {
        if (grilles.IsFull())
            ajout.Capacite = CapaciteAtteinte();
        else
            CommitGrille(m_store.Courante.Index());
    } else {
        ajout.LeftEmptyState = true;
    }
    if (grilles.Append(NewGrille())) {
        ajout.Appended = true;
        m_keptCode.reset();
        m_store.Courante.Set(grilles.Count(), grilles.Count());
    }
    return ajout;
}

bool SaisieGrilles::SupprimerGrille() {
    const int index = m_store.Courante.Index();
    m_store.Grilles.EraseAt(index);
    m_keptCode.reset();
    return m_store.Courante.Set(index + 1, NbGrilles()) > 0;
}

void SaisieGrilles::PreparerSuppressionTout() {
    CommitGrille(m_store.Courante.Index());
}

bool SaisieGrilles::DoitProposerSauvegarde() const {
    return m_kind == SaisieKind::ChoixLibre && !SameGrilles(m_store.Grilles, m_store.GrillesChoix);
}

void SaisieGrilles::SupprimerTout() {
    m_store.Grilles.Clear();
    m_store.Courante.Set(0, 0);
    m_keptCode.reset();
}

SaisieGrilles::Fin SaisieGrilles::Terminer(bool sauverEnabled) {
    Fin fin;
    GrilleList& grilles = m_store.Grilles;
    const int index = m_store.Courante.Index();
    bool removed = false;
    if (m_board.NbNumerosCoches < 2 && grilles.Count() != 0) {
        grilles.EraseAt(index);
        removed = true;
        m_store.Courante.Set(index + 1, grilles.Count());
    }
    if (!removed)
        CommitGrille(index);
    if (m_kind == SaisieKind::Recu && grilles.Count() > 0) {
        fin.ToJoker = true;
        return fin;
    }
    if (m_kind == SaisieKind::ChoixLibre) {
        // "&Sauver" marks chosen grids that differ from the ones last saved or loaded.
        fin.SauverEnabled = sauverEnabled || !SameGrilles(grilles, m_store.GrillesChoix);
        CopyGrilles(m_store.GrillesChoix, grilles);
    } else {
        CopyGrilles(m_store.GrillesRecu, grilles);
    }
    LeaveMode();
    return fin;
}

void SaisieGrilles::FinirRecu() {
    CopyGrilles(m_store.GrillesRecu, m_store.Grilles);
    LeaveMode();
}

void SaisieGrilles::LeaveMode() {
    m_board.ModeNormal = true;
    m_board.ModeChoixLibre = false;
    m_board.CouleurNumerosCoches = 0;
    m_keptCode.reset();
}

SaisieGrilles::Aleatoire SaisieGrilles::GrillesAleatoires(int count, int size, RandomSource& random) {
    Aleatoire result;
    if (size < 2 || size > GrilleRecord::MaxNumeros)
        return result;
    count = std::max(1, count);
    if (count == 1) {
        result.Ticks = RandomNumbers(size, random);
        return result;
    }
    GrilleList& grilles = m_store.Grilles;
    // The grid being entered keeps what was ticked on it; an incomplete one at the end makes way.
    LeaveCurrent();
    if (grilles.Count() > 0 && grilles[grilles.Count() - 1].Count < 2)
        grilles.DropLast();
    const int room = GrilleList::Capacity - grilles.Count();
    if (room <= 0) {
        result.Capacite = CapaciteAtteinte();
    }
    const std::span<const double> stakes = m_store.Gains.StakeTable();
    for (int g = 0; g < std::min(count, room); ++g) {
        std::vector<int> numbers = RandomNumbers(size, random);
        std::sort(numbers.begin(), numbers.end());
        GrilleRecord grille;
        grille.StakeCode = StakeAmount(stakes, 0);
        for (int n : numbers)
            grille.Numbers[std::size_t(grille.Count++)] = std::uint8_t(n);
        grilles.Append(grille);
        ++result.Generated;
    }
    m_keptCode.reset();
    m_store.Courante.Set(grilles.Count(), grilles.Count());
    return result;
}

GrilleList SaisieGrilles::GrillesASauver() const {
    if (!IsOn() || m_kind == SaisieKind::Recu)
        return ::GrillesASauver(m_store, m_board);
    GrilleList completes;
    for (const GrilleRecord& grille : m_store.Grilles)
        if (IsValidGrille(grille))
            completes.Append(grille);
    return completes;
}
