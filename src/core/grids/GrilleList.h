#pragma once

#include "draws/NumberMask.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// One grid: its stake code, its count of numbers and the numbers, ascending, each 1..70.
// Count is 0 for the grid being entered, else 2..10; slots past Count hold 0.
struct GrilleRecord {
    static constexpr int MaxNumeros = 10;

    double StakeCode = 0;
    int Count = 0;
    std::array<std::uint8_t, MaxNumeros> Numbers{};

    std::span<const std::uint8_t> NumberSpan() const {
        return {Numbers.data(), std::size_t(Count < 0 ? 0 : Count > MaxNumeros ? MaxNumeros : Count)};
    }

    // Stake code, count and the first Count numbers.
    friend bool operator==(const GrilleRecord& a, const GrilleRecord& b);
};

// The grid's numbers as a set.
inline NumberMask GrilleMask(const GrilleRecord& grille) { return MaskOfNumbers(grille.NumberSpan()); }

// 2..10 numbers, each 1..70, strictly ascending.
bool IsValidGrille(const GrilleRecord& grille);

// A list of at most 30,000 grids (Grilles, GrillesRecu, GrillesChoix), a plain value.
class GrilleList {
public:
    static constexpr int Capacity = 30000;

    int Count() const { return int(m_records.size()); }
    bool IsEmpty() const { return m_records.empty(); }
    bool IsFull() const { return Count() >= Capacity; }

    // Checked: an index outside 0..Count()-1 throws std::out_of_range.
    const GrilleRecord& operator[](int index) const { return m_records.at(std::size_t(index)); }
    GrilleRecord& operator[](int index) { return m_records.at(std::size_t(index)); }

    // False, and nothing added, when the list is full.
    bool Append(const GrilleRecord& grille);
    // Removes grid `index` (0..Count()-1, else nothing); the later ones move down one place.
    void EraseAt(int index);
    // Removes the last grid, if any.
    void DropLast();
    void Clear() { m_records.clear(); }

    std::vector<GrilleRecord>::const_iterator begin() const { return m_records.begin(); }
    std::vector<GrilleRecord>::const_iterator end() const { return m_records.end(); }

private:
    std::vector<GrilleRecord> m_records;
};

// The grid number (Edit1): the grid shown or being entered, 1..Count of the list in memory, 0 with
// no grid. Grid entry and the gains consultation step through the same list with it.
class GrilleCourante {
public:
    int Number() const { return m_number; }
    int Index() const { return m_number - 1; }
    // Brought into 1..count (0 when count is 0); returns the number kept.
    int Set(int number, int count);

private:
    int m_number = 0;
};

// The target becomes a copy of the source, whatever it held.
void CopyGrilles(GrilleList& target, const GrilleList& source);

// Same count and every record equal, in order.
bool SameGrilles(const GrilleList& a, const GrilleList& b);

// Index of the first grid with the same count and numbers as `comb` (the stake is not
// compared), or -1.
int FindGrille(const GrilleList& list, const GrilleRecord& comb);

// Slips hold 6 grids: ceil(count / 6), at least 1.
int ComputeNbBulletins(int nbGrillesBulletins);
