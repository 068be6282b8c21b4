#pragma once

#include "draws/BoardState.h"
#include "grids/GrilleFileFlows.h"
#include "grids/GrilleList.h"
#include "grids/GrilleStore.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The Bulletins tab's model: the grids shown six to a slip, the options of each slip, the marks
// drawn on the slip picture and the stake changes the tab makes. QtCore only.

namespace SlipGeometry {
// The blank slip picture: 70 number boxes in 7 columns of 10, five stake boxes in one row.
inline constexpr int Width = 351;
inline constexpr int Height = 693;
inline constexpr int NumberLeft = 25, NumberColumnStep = 45, NumberTop = 33, NumberRowStep = 59;
inline constexpr int NumberBoxWidth = 33, NumberBoxHeight = 39;
inline constexpr int StakeLeft = 37, StakeStep = 60, StakeTop = 631;
inline constexpr int StakeBoxWidth = 40, StakeBoxHeight = 42;
inline constexpr int StakeBoxes = 5;
}  // namespace SlipGeometry

// A mark: the filled rectangle from (Left, Top) to (Right, Bottom), right and bottom excluded.
struct SlipRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const SlipRect&, const SlipRect&) = default;
};

// Mark sizes 1..4 as fractions of a box: offset o and size s, o + s / 2 = 0.5.
struct MarkSize {
    double O = 0, S = 0;
};
inline constexpr int MarkSizeMin = 1, MarkSizeMax = 4, MarkSizeStart = 3;
// A size outside 1..4 reads as the start size.
MarkSize MarkSizeOf(int size);

// Nearest integer, an exact half going down (49.5 -> 49).
int RoundHalfDown(double x);

// The box of number n (1..70) and of stake box i (0..4), with the given mark size.
SlipRect NumberMark(int n, int markSize);
SlipRect StakeMark(int stakeIndex, int markSize);

// What a grid puts on its slip picture.
struct SlipMarks {
    std::vector<SlipRect> Numeros;
    std::optional<SlipRect> Mise;  // none when the base stake is not among the five stake boxes
    double MiseAmount = 0;         // the base stake, BulletinMises' value
};
// The stake boxes show the first five amounts of the stake table.
SlipMarks SlipMarksOf(const GrilleRecord& grille, std::span<const double> stakeTable, int markSize);

// The "Multiplicateur" box of a grid: checked for the option "M" only (10 < code <= 100).
bool MultiplicateurChecked(double stakeCode);

// JOKER+ of a slip: -1 none; 0 a stake of 1 €; 1 of 2 €; 2 and 3 the same with "+ou-1".
struct JokerChecks {
    bool Un = false, Deux = false, PlusOuMoins = false;
    friend bool operator==(const JokerChecks&, const JokerChecks&) = default;
};
JokerChecks JokerChecksOf(int value);
int JokerValueOf(const JokerChecks& checks);

// A click on item 0 ("1"), 1 ("2") or 2 ("+ou-1") of a JOKER+ list; `after` holds the marks once
// the click has toggled the item. The result is the marks the list must show and the value.
struct JokerClick {
    JokerChecks Checks;
    int Value = -1;
    bool CochezDAbord = false;  // "+ou-1" before a stake: the message, and the mark taken back
};
JokerClick ApplyJokerClick(int value, int item, const JokerChecks& after);

// Days of a slip: values 1..8 stand for 1, 2, 3, 4, 5, 6, 7 and 14 days.
int JoursOf(int value);

class BulletinsState {
public:
    static constexpr int GrillesParBulletin = 6;
    static constexpr int MaxBulletins = GrilleList::Capacity / GrillesParBulletin;
    static constexpr std::int16_t JoursStart = 1;
    static constexpr std::int16_t Aucun = -1;  // JOKER+ none, draw not played

    BulletinsState() { Reset(); }

    int NbGrillesBulletins() const { return m_counts.NbGrillesBulletins; }
    int NbBulletins() const { return m_counts.NbBulletins; }
    const SlipCounts& Counts() const { return m_counts; }

    // The grid Parts give the new counts. Slips that stop existing get their start values back,
    // every slip does when no grid is left.
    void SetCounts(const SlipCounts& counts);
    // Every slip's options to their start values.
    void Reset();

    // Index in the shown list of position k (0..5) of slip s (from 1), or -1 when empty.
    int GrilleIndex(int slip, int k) const;

    // Options of slip s (from 1); a slip outside 1..MaxBulletins reads the start value and takes
    // no change.
    int Jours(int slip) const { return Get(m_jours, slip, JoursStart); }
    int Joker1(int slip) const { return Get(m_joker1, slip, Aucun); }
    int Joker2(int slip) const { return Get(m_joker2, slip, Aucun); }
    bool Midi(int slip) const { return Get(m_midi, slip, Aucun) != Aucun; }
    bool Soir(int slip) const { return Get(m_soir, slip, Aucun) != Aucun; }
    void SetJours(int slip, int value);
    void SetJoker1(int slip, int value);
    void SetJoker2(int slip, int value);
    void SetMidi(int slip, bool on) { Set(m_midi, slip, on ? 1 : Aucun); }
    void SetSoir(int slip, bool on) { Set(m_soir, slip, on ? 1 : Aucun); }

    // "Tous les abonnements": the days of slips 1..NbBulletins.
    void AppliquerJours(int value);
    // "J+" and "T": the JOKER+ choices, the midday and evening choices of slip `from` go to every slip.
    void CopierJokers(int from);
    void CopierTirages(int from);

    // The base stakes of the six positions of the slip drawn last.
    std::array<double, GrillesParBulletin> BulletinMises{};
    int TailleMarques = MarkSizeStart;
    // Printer offsets in millimetres, from the settings file.
    double DecalageHaut = 0;
    double DecalageGauche = 0;

private:
    using Table = std::array<std::int16_t, MaxBulletins>;
    static bool Inside(int slip) { return slip >= 1 && slip <= MaxBulletins; }
    static int Get(const Table& t, int slip, std::int16_t start) {
        return Inside(slip) ? t[std::size_t(slip - 1)] : start;
    }
    static void Set(Table& t, int slip, int value) {
        if (Inside(slip)) t[std::size_t(slip - 1)] = std::int16_t(value);
    }
    void ResetFrom(int firstSlip);

    SlipCounts m_counts;
    Table m_jours{}, m_joker1{}, m_joker2{}, m_midi{}, m_soir{};
};

// The list the slips show: the grids in memory while they are the chosen grids, else the saved
// chosen grids.
GrilleList& GrillesBulletins(GrilleStore& store, const BoardState& board);
// The lists the slips' stake changes reach: the list they show and, while that list is the copy of
// the chosen grids held in memory (outside grid entry), the chosen grids themselves, so that a
// change outlives the consultation and reaches every save.
std::vector<GrilleList*> ListesMisesBulletins(GrilleStore& store, const BoardState& board);
// A stake change of the slips made on every list it reaches. True when the chosen grids changed:
// they are then to be saved again.
template <class Change>
bool ChangerMises(GrilleStore& store, const BoardState& board, Change&& change) {
    const GrilleList before = store.GrillesChoix;
    for (GrilleList* list : ListesMisesBulletins(store, board)) change(*list);
    return !SameGrilles(before, store.GrillesChoix);
}
// The counts of a list of `count` grids.
SlipCounts SlipCountsOfList(int count);

// "Multiplicateur" of a grid: option "M" on or off, its base stake kept. False for an index
// outside the list.
bool SetMultiplicateur(GrilleList& grilles, int index, bool on);
// "Toutes les mises": the first `count` grids take the base stake `amount`, each keeping its option.
void AppliquerMise(GrilleList& grilles, int count, double amount);
// "M": for each position k that holds a grid on slip `from`, every slip's grid at k gets option
// "M" when boxes[k] is checked and loses it when not; each grid keeps its own base stake, and a
// grid with "Mx3" keeps it while its box is unchecked.
void CopierMultiplicateurs(GrilleList& grilles, const BulletinsState& bulletins, int from,
                           const std::array<bool, BulletinsState::GrillesParBulletin>& boxes);

// The items of "Toutes les mises", one per stake of the table (the first five): "1 EURO",
// "2 EUROS"... in euros, else the amount and the currency.
std::vector<QString> ToutesLesMisesItems(std::span<const double> stakeTable, const QString& devise);

// The line printed under slip s.
QString BulletinResume(const BulletinsState& bulletins, int slip);
