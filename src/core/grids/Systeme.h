#pragma once

#include "app/Outcome.h"
#include "grids/GrilleList.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// A reduced system: G grids of k numbers drawn from a selection of n numbers, b of them base
// numbers that every grid holds, guaranteeing x matched numbers in at least one grid when y
// numbers of the selection are drawn, the base numbers among them.
struct SystemeParams {
    int K = 2;  // numbers per grid
    int N = 5;  // selection size, base numbers included
    int B = 0;  // base numbers
    int X = 2;  // guaranteed matched numbers
    int Y = 3;  // drawn numbers of the selection that the guarantee needs
    int G = 4;  // grids

    friend bool operator==(const SystemeParams&, const SystemeParams&) = default;
};

namespace SystemeLimits {
inline constexpr int MinK = 2;
inline constexpr int MaxK = GrilleRecord::MaxNumeros;
inline constexpr int MaxNumber = 70;
inline constexpr int MaxGrilles = GrilleList::Capacity;  // the grids become a grid list
inline constexpr int MaxBaseMarked = 8;                  // green numbers of the selection grid
}  // namespace SystemeLimits

// A system with its numbers: what a system file holds.
struct Systeme {
    SystemeParams SystemeCharge;
    // Entries 0 .. n-b-1: the selection numbers that are not base numbers; entries 70 .. 70+b-1:
    // the base numbers; in the order of the file.
    std::array<std::int16_t, 140> SystemeNumeros{};
    // G grids of k numbers, grid after grid, each in the order of the file.
    std::vector<std::uint8_t> SystemeGrilles;

    std::span<const std::int16_t> Selection() const;
    std::span<const std::int16_t> Base() const;
    std::span<const std::uint8_t> Grille(int j) const;

    friend bool operator==(const Systeme&, const Systeme&) = default;
};

// The checks every system passes before it enters memory: 1 <= G <= 30000, 2 <= k <= 10,
// k <= n <= 70, 0 <= b <= n, 1 <= x <= k, x <= y <= n, every number 1..70, the n selection and
// base numbers distinct, the k numbers of a grid distinct; the grids and numbers sized by the
// counts. A base count above 8 is allowed: the selection grid keeps the ninth one grey.
// The French reason, or an empty text when the system is sound.
QString SystemeProblem(const Systeme& systeme);

// The system text, lines ending CR LF:
//   "G k n b x y" / the selection numbers, each followed by a blank / the base numbers, likewise /
//   one line per grid, each number followed by a blank.
QByteArray FormatSystemeText(const Systeme& systeme);
// Reads any white-space separated text of that order; the counts are checked before anything is
// sized by them, and nothing may follow the last grid. `fileName` names the file in messages.
OutcomeOf<Systeme> ParseSystemeText(const QByteArray& text, const QString& fileName);

// A line of the grid list: each number on at least two digits followed by a blank ("03 17 ").
QString LigneGrille(std::span<const std::uint8_t> grille);
// "Sel: 05 Garantie: 02/03 Base 0 Grilles: 4".
QString ResumeSysteme(const SystemeParams& charge);

// "Importer vers Grilles": one grid per system grid with the given stake code, its numbers
// ascending as every grid list keeps them.
GrilleList SystemeVersGrilles(const Systeme& systeme, double stakeCode);

// A catalogue system (numbers 1..n) applied to the user's selection: the catalogue's selection
// numbers, in their order, become `selection` ascending and its base numbers `base` ascending;
// each grid is then sorted. The counts must be n - b and b.
OutcomeOf<Systeme> AppliquerSysteme(const Systeme& catalogue, std::span<const int> selection,
                                    std::span<const int> base);

// The system in memory: none until a system is opened or applied; SystemeCharge then holds the
// start-up values of the catalogue's first system.
class SystemeEnMemoire {
public:
    bool IsLoaded() const { return m_systeme.has_value(); }
    const SystemeParams& SystemeCharge() const { return m_systeme ? m_systeme->SystemeCharge : m_startUp; }
    // Only while IsLoaded().
    const Systeme& Current() const { return *m_systeme; }
    void Replace(Systeme systeme) { m_systeme = std::move(systeme); }

private:
    SystemeParams m_startUp;
    std::optional<Systeme> m_systeme;
};
