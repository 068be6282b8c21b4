#include "grids/GainsConsultation.h"

#include "app/AppTexts.h"
#include "grids/GrilleTexts.h"
#include "grids/PayTable.h"
#include "grids/StakeRules.h"

#include <algorithm>
#include <span>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

const GrilleList& SourceList(const GrilleStore& store, ConsultationSource source) {
    return source == ConsultationSource::Recu ? store.GrillesRecu : store.GrillesChoix;
}

bool Is(double code, double a, double b, double c) {
    return code == a || code == b || code == c;
}

}  // namespace

StakeControls StakeControlsFor(double stakeCode) {
    StakeControls controls;
    controls.Multiplicateur = stakeCode > 10 && stakeCode <= 100;
    if (Is(stakeCode, 1, 11, 101))
        controls.Button = StakeButton::FirstAmount;
    else if (Is(stakeCode, 2, 12, 102))
        controls.Button = StakeButton::SecondAmount;
    else if (Is(stakeCode, 3, 13, 103))
        controls.Button = StakeButton::ThirdAmount;
    else if (Is(stakeCode, 5, 15, 105))
        controls.Button = StakeButton::FourthAmount;
    else
        controls.Button = StakeButton::FifthAmount;
    return controls;
}

std::optional<GainSound> GainSoundFor(double gain, bool communsActif) {
    if (!(gain > 0) || communsActif)
        return std::nullopt;
    if (gain < 150)
        return GainSound::Petit;
    if (gain < 1500)
        return GainSound::Moyen;
    return GainSound::Gros;
}

int CombNumbersOffset(int combMode, int k, int nbRangsGainK) {
    switch (combMode) {
    case 1:
        return 5 * nbRangsGainK;
    case 2:
        return 5 * k + 5;
    default:
        return 5;
    }
}

GainsConsultation::GainsConsultation(GrilleStore& store, BoardState& board) : m_store(store), m_board(board) {}

void GainsConsultation::SetCurrency(const QString& devise, double taux) {
    m_devise = devise;
    m_taux = taux;
}

QString GainsConsultation::ConsultationCaption() const {
    return Text(IsOn() ? GrilleTexts::ConsultationCaptionOn : GrilleTexts::ConsultationCaptionOff);
}

QString GainsConsultation::ConsultationHint() const {
    return Text(IsOn() ? GrilleTexts::ConsultationHintOn : GrilleTexts::ConsultationHintOff);
}

void GainsConsultation::CopyButtons(GrilleListView& view) const {
    view.RadioButtonJeu = m_jeu;
    view.RadioButtonSimple = m_simple;
}

GrilleListView GainsConsultation::ShowSource(ConsultationSource source) {
    CopyGrilles(m_store.Grilles, SourceList(m_store, source));
    GrilleListView view;
    view.Source = source;
    if (source == ConsultationSource::Choix) {
        view.VerifGainsCaption = Text(GrilleTexts::VerifGainsChoixCaption);
        view.VerifGainsHint = Text(GrilleTexts::VerifGainsChoixHint);
        view.SauverVisible = true;
    } else {
        view.VerifGainsCaption = Text(GrilleTexts::VerifGainsRecuCaption);
        view.VerifGainsHint = Text(GrilleTexts::VerifGainsRecuHint);
    }
    const int count = m_store.Grilles.Count();
    // Always bound the arrows by the list: a maximum left from a longer list would step past it.
    view.NumberMax = std::max(1, count);
    view.Number = m_store.Courante.Set(count, count);
    return view;
}

ConsultationResult GainsConsultation::ConsultationClick(const NumberMask& pressed, const DrawRecord* draw) {
    if (IsOn()) {
        LeaveResult left;
        left.HideSauver = m_simple.Checked;
        m_board.ModeGains = false;
        left.ConsultationCaption = ConsultationCaption();
        left.ConsultationHint = ConsultationHint();
        left.Pressed = m_choixLibre;
        m_choixLibre = NumberMask();
        left.TselText = QStringLiteral("0");
        left.NselHint = Text(GrilleTexts::NselHintChoixLibre);
        left.TselHint = Text(GrilleTexts::TselHintChoixLibre);
        return left;
    }

    const bool choix = !m_store.GrillesChoix.IsEmpty();
    const bool recu = !m_store.GrillesRecu.IsEmpty();
    if (!choix && !recu)
        return DialogMessage{Text(GrilleTexts::AucuneGrille), Text(AppTexts::MessageTitle),
                           Text(GrilleTexts::AucuneGrilleContent)};

    ConsultationSource source;
    if (!choix) {
        source = ConsultationSource::Recu;
        m_jeu = {true, true, true};
        m_simple = {false, false, false};
    } else if (!recu) {
        source = ConsultationSource::Choix;
        m_jeu = {false, false, false};
        m_simple = {true, true, true};
    } else {
        m_jeu.Enabled = m_simple.Enabled = true;
        source = m_simple.Checked ? ConsultationSource::Choix : ConsultationSource::Recu;
    }
    m_board.ModeChoixLibre = source == ConsultationSource::Choix;

    EnterResult entered;
    entered.List = ShowSource(source);
    CopyButtons(entered.List);
    m_choixLibre = pressed;
    m_board.ModeGains = true;
    entered.ConsultationCaption = ConsultationCaption();
    entered.ConsultationHint = ConsultationHint();
    entered.NselHint = Text(GrilleTexts::NselHintGrille);
    entered.TselHint = Text(GrilleTexts::TselHintGrille);
    entered.Grille = ViewOf(m_store.Courante.Index(), draw);
    return entered;
}

std::optional<SourceSwitchResult> GainsConsultation::PressSource(ConsultationSource source, const DrawRecord* draw) {
    SourceButtonState& button = source == ConsultationSource::Recu ? m_jeu : m_simple;
    SourceButtonState& other = source == ConsultationSource::Recu ? m_simple : m_jeu;
    if (button.Marked || !button.Enabled || SourceList(m_store, source).IsEmpty())
        return std::nullopt;

    m_board.ModeChoixLibre = source == ConsultationSource::Choix;
    SourceSwitchResult result;
    result.List = ShowSource(source);
    result.List.SauverVisible = source == ConsultationSource::Choix;
    button.Checked = button.Marked = true;
    other.Checked = other.Marked = false;
    CopyButtons(result.List);
    result.Grille = ViewOf(m_store.Courante.Index(), draw);
    return result;
}

std::optional<SourceSwitchResult> GainsConsultation::RadioButtonJeuMouseDown(const DrawRecord* draw) {
    return PressSource(ConsultationSource::Recu, draw);
}

std::optional<SourceSwitchResult> GainsConsultation::RadioButtonSimpleMouseDown(const DrawRecord* draw) {
    return PressSource(ConsultationSource::Choix, draw);
}

GrilleListView GainsConsultation::SourceLoaded(ConsultationSource source) {
    const bool recu = source == ConsultationSource::Recu;
    m_board.ModeChoixLibre = !recu;
    SourceButtonState& button = recu ? m_jeu : m_simple;
    SourceButtonState& other = recu ? m_simple : m_jeu;
    button = {true, true, true};
    other = {!SourceList(m_store, recu ? ConsultationSource::Choix : ConsultationSource::Recu).IsEmpty(), false,
             false};
    GrilleListView view = ShowSource(source);
    view.SauverVisible = !recu;
    CopyButtons(view);
    return view;
}

std::optional<GrilleView> GainsConsultation::ShowGrille(int number, const DrawRecord* draw) {
    const int count = m_store.Grilles.Count();
    if (count == 0) {
        // An empty list shows an empty grid: nothing of the grid shown before stays, its gain
        // included.
        m_store.Courante.Set(0, 0);
        GrilleView empty;
        if (IsOn()) empty.Gain = GainView{};
        return empty;
    }
    return ViewOf(m_store.Courante.Set(number, count) - 1, draw);
}

std::optional<GainView> GainsConsultation::ShowGrilleGain(const DrawRecord* draw, DrawShowCause cause) const {
    const int index = m_store.Courante.Index();
    if (!IsOn() || index < 0 || index >= m_store.Grilles.Count())
        return std::nullopt;
    return GainOf(m_store.Grilles[index], draw, cause);
}

GrilleView GainsConsultation::ViewOf(int index, const DrawRecord* draw) const {
    const GrilleRecord& grille = m_store.Grilles[index];
    GrilleView view;
    view.Number = index + 1;
    view.NumCombText = QString::number(grille.Count);
    const auto numbers = grille.NumberSpan();
    for (std::size_t j = 0; j < numbers.size(); ++j)
        view.CombTexts[j] = QString::number(numbers[j]);
    view.Pressed = GrilleMask(grille);
    view.MiseText = StakeText(grille.StakeCode, m_devise);
    view.MiseHint = FrancHint(StakePaid(grille.StakeCode), m_taux);
    if (!IsOn()) {
        view.Stake = StakeControlsFor(grille.StakeCode);
    } else {
        view.StatsDeListe = m_combList && m_combList->Holds(grille);
        view.Gain = GainOf(grille, draw, DrawShowCause::NewDraw);
    }
    return view;
}

GainView GainsConsultation::GainOf(const GrilleRecord& grille, const DrawRecord* draw, DrawShowCause cause) const {
    GainView view;
    view.SortisText = QStringLiteral("0");
    // With no draw on the board there is nothing to compare with: reading another draw's
    // multiplier would show (and sound) a prize for a draw the user does not see.
    if (!draw)
        return view;
    view.DrawShown = true;
    const NumberMask drawn = MaskOfNumbers(std::span<const int32_t>(draw->Numeros));
    const auto numbers = grille.NumberSpan();
    for (std::size_t j = 0; j < numbers.size(); ++j) {
        view.Drawn[j] = drawn.Has(numbers[j]);
        view.Matched += view.Drawn[j] ? 1 : 0;
    }
    view.SortisText = QString::number(view.Matched);
    const std::optional<GrilleGainResult> gain = GrilleGain(m_store.Gains, grille, drawn, draw->Multiplicateur);
    if (!gain)
        return view;
    view.Texts = GrilleGainTexts(gain->Gain, grille.Count, gain->Matched, m_devise, m_taux);
    view.Sound = GainSoundFor(gain->Gain, cause == DrawShowCause::Communs);
    return view;
}
