#pragma once

#include "draws/BoardState.h"
#include "draws/DrawRecord.h"
#include "grids/GainTexts.h"
#include "app/DialogMessage.h"
#include "grids/GrilleStore.h"
#include "draws/NumberMask.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <variant>

// The gains consultation mode of the Résultats board: one grid of the list in memory at a time,
// its matched numbers and its gain for the draw shown. The mode is on exactly when
// BoardState::ModeGains is; the screen copies the results below into its controls.

// Where the list shown comes from: the game receipt (RadioButtonJeu) or the chosen grids
// (RadioButtonSimple).
enum class ConsultationSource { Recu, Choix };

// A source radio button. Marked: it takes its group box's colour, its list is the one shown,
// and pressing it does nothing.
struct SourceButtonState {
    bool Enabled = true;
    bool Checked = false;
    bool Marked = false;

    friend bool operator==(const SourceButtonState&, const SourceButtonState&) = default;
};

// The stake radio buttons of grid entry, in their order on the board: the first five amounts of
// the stake table. The fifth also stands for any amount that is none of the first four.
enum class StakeButton { FirstAmount, SecondAmount, ThirdAmount, FourthAmount, FifthAmount };

// The stake controls synchronised with the grid shown outside the mode.
struct StakeControls {
    bool Multiplicateur = false;  // option M only; Mx3 leaves it unchecked
    StakeButton Button = StakeButton::FifthAmount;

    friend bool operator==(const StakeControls&, const StakeControls&) = default;
};
StakeControls StakeControlsFor(double stakeCode);

// Index in SonsGain, in load order: the first sound under 150, the second from 1500, the third
// in between.
enum class GainSound { Petit = 0, Gros = 1, Moyen = 2 };
// Nothing for a gain of 0, and nothing while the draw is redrawn for "Communs".
std::optional<GainSound> GainSoundFor(double gain, bool communsActif);

// The gain of the grid shown for the draw shown.
struct GainView {
    bool DrawShown = false;              // false: no draw on the board, so no gain either
    std::array<bool, 10> Drawn{};        // LabelComb1..: the number came out (theme colours)
    int Matched = 0;
    QString SortisText;                  // Tsel and LabelNumSortis
    ::GainTexts Texts;                   // LabelGainF, LabelGainFE and the franc hint
    std::optional<GainSound> Sound;
};

// One grid on the board.
struct GrilleView {
    int Number = 0;                      // Edit1: 1..NbGrilles
    QString NumCombText;                 // LabelNumComb: the count of numbers
    std::array<QString, 10> CombTexts;   // LabelComb1..LabelComb10, empty past the count
    NumberMask Pressed;                  // board buttons down; every other one is released
    QString MiseText;                    // LabelMiseF
    QString MiseHint;                    // its franc hint
    std::optional<StakeControls> Stake;  // outside the mode only
    std::optional<bool> StatsDeListe;    // in the mode: the grid is a record of ListeComb
    std::optional<GainView> Gain;        // in the mode
};

// The list shown was replaced from a source.
struct GrilleListView {
    ConsultationSource Source = ConsultationSource::Recu;
    SourceButtonState RadioButtonJeu;
    SourceButtonState RadioButtonSimple;
    QString VerifGainsCaption;           // VerifGains is shown
    QString VerifGainsHint;
    std::optional<bool> SauverVisible;   // nothing: ButtonSauverGrilles keeps its visibility
    int NumberMax = 1;                   // the grid number's arrows go up to it
    int Number = 0;                      // written with its change handler detached: the last grid
};

struct EnterResult {
    GrilleListView List;
    QString ConsultationCaption;
    QString ConsultationHint;
    QString NselHint;
    QString TselHint;
    GrilleView Grille;
};

struct LeaveResult {
    bool HideSauver = false;             // when the chosen grids were shown
    QString ConsultationCaption;
    QString ConsultationHint;
    NumberMask Pressed;                  // the free choice remembered on entry, pressed again
    QString TselText;
    QString NselHint;
    QString TselHint;
};

// A refused entry (no grid anywhere) changes nothing and only shows its message.
using ConsultationResult = std::variant<DialogMessage, EnterResult, LeaveResult>;

struct SourceSwitchResult {
    GrilleListView List;
    GrilleView Grille;
};

// Asked of the owner of ListeComb: whether the list holds the grid's numbers (see CombListHolds).
class CombListMembership {
public:
    virtual ~CombListMembership() = default;
    virtual bool Holds(const GrilleRecord& grille) const = 0;
};

class GainsConsultation {
public:
    GainsConsultation(GrilleStore& store, BoardState& board);

    void SetCurrency(const QString& devise, double taux);
    // Until the combination lists exist, no grid is a record of the list.
    void SetCombListMembership(const CombListMembership& membership) { m_combList = &membership; }

    bool IsOn() const { return m_board.ModeGains; }
    QString ConsultationCaption() const;
    QString ConsultationHint() const;
    const SourceButtonState& RadioButtonJeu() const { return m_jeu; }
    const SourceButtonState& RadioButtonSimple() const { return m_simple; }
    // The open dialog starts on the receipts while the receipt button is checked.
    int OpenFilterIndex() const { return m_jeu.Checked ? 2 : 1; }
    // Edit1: the grid shown, 1..NbGrilles (0 with no grid).
    int GrilleNumber() const { return m_store.Courante.Number(); }

    // The button "Consultation", or entry after grids were loaded: enters when off, leaves when on.
    // `pressed` is the free choice on the board, given back on leaving; `draw` the draw shown
    // (nullptr when the board shows none).
    ConsultationResult ConsultationClick(const NumberMask& pressed, const DrawRecord* draw);

    // The two source buttons; nothing when the button is the marked one, disabled, or its list empty.
    std::optional<SourceSwitchResult> RadioButtonJeuMouseDown(const DrawRecord* draw);
    std::optional<SourceSwitchResult> RadioButtonSimpleMouseDown(const DrawRecord* draw);

    // A source list was just replaced (a file opened, a receipt written): it becomes the list shown
    // and its button the checked, marked one. The caller then shows the grid (ShowGrille) in the
    // mode, or enters it.
    GrilleListView SourceLoaded(ConsultationSource source);

    // Shows grid `number` (Edit1), brought into 1..NbGrilles; an empty grid when the list is empty.
    std::optional<GrilleView> ShowGrille(int number, const DrawRecord* draw);
    // The gain of the grid shown for `draw`; the draw view calls it when the draw changes in the mode.
    // Nothing outside the mode or with no grid. Painted again for "Communs", the gain is silent.
    std::optional<GainView> ShowGrilleGain(const DrawRecord* draw, DrawShowCause cause = DrawShowCause::NewDraw) const;

private:
    GrilleListView ShowSource(ConsultationSource source);
    std::optional<SourceSwitchResult> PressSource(ConsultationSource source, const DrawRecord* draw);
    GrilleView ViewOf(int index, const DrawRecord* draw) const;
    GainView GainOf(const GrilleRecord& grille, const DrawRecord* draw, DrawShowCause cause) const;
    void CopyButtons(GrilleListView& view) const;

    GrilleStore& m_store;
    BoardState& m_board;
    QString m_devise;
    double m_taux = 0;
    const CombListMembership* m_combList = nullptr;
    SourceButtonState m_jeu{true, true, true};
    SourceButtonState m_simple{true, false, false};
    NumberMask m_choixLibre;  // the free choice released on entry
};

// Word of a ListeComb record where its numbers start, by the list's storage mode: 5 in mode 0,
// 5 x NbRangsGain[k] in mode 1, 5k + 5 in mode 2.
int CombNumbersOffset(int combMode, int k, int nbRangsGainK);

// StatsDeListe: a record of the k-number list holds the grid's numbers in order. `records` is
// any range of records whose words are read with [].
template <class Records>
bool CombListHolds(const Records& records, int combNbNumeros, int combMode, int nbRangsGainK,
                   const GrilleRecord& grille) {
    if (grille.Count != combNbNumeros || grille.Count < 1)
        return false;
    const int offset = CombNumbersOffset(combMode, combNbNumeros, nbRangsGainK);
    for (const auto& record : records) {
        bool same = true;
        for (int j = 0; j < grille.Count && same; ++j)
            same = record[offset + j] == grille.Numbers[std::size_t(j)];
        if (same)
            return true;
    }
    return false;
}
