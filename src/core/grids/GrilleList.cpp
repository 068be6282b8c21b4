/*
 * Holds grid records and their bounded list, with the checks, comparisons, search and slip count
 * built on them. GrilleList refuses to grow past Capacity, and GrilleCourante keeps the grid
 * number within a list's size.
 */
#include "grids/GrilleList.h"

#include <algorithm>

bool operator==(const GrilleRecord& a, const GrilleRecord& b) {
    if (a.StakeCode != b.StakeCode || a.Count != b.Count)
        return false;
    // Clamping keeps a Count outside 0..10 from reading past the array.
    const int n = std::clamp(a.Count, 0, GrilleRecord::MaxNumeros);
    return std::equal(a.Numbers.begin(), a.Numbers.begin() + n, b.Numbers.begin());
}

bool IsValidGrille(const GrilleRecord& grille) {
    if (grille.Count < 2 || grille.Count > GrilleRecord::MaxNumeros)
        return false;
    int previous = 0;
    for (std::uint8_t number : grille.NumberSpan()) {
        if (number <= previous || number > 70)
            return false;
        previous = number;
    }
    return true;
}

bool GrilleList::Append(const GrilleRecord& grille) {
    if (IsFull())
        return false;
    m_records.push_back(grille);
    return true;
}

void GrilleList::EraseAt(int index) {
    if (index < 0 || index >= Count())
        return;
    m_records.erase(m_records.begin() + index);
}

void GrilleList::DropLast() {
    if (!m_records.empty())
        m_records.pop_back();
}

int GrilleCourante::Set(int number, int count) {
    // For example, Set(7, 5) keeps 5, Set(0, 5) keeps 1, and Set(3, 0) keeps 0.
    m_number = count <= 0 ? 0 : std::clamp(number, 1, count);
    return m_number;
}

void CopyGrilles(GrilleList& target, const GrilleList& source) {
    target = source;
}

bool SameGrilles(const GrilleList& a, const GrilleList& b) {
    // The counts are compared first because std::equal with three iterators would read past a
    // shorter b.
    return a.Count() == b.Count() && std::equal(a.begin(), a.end(), b.begin());
}

int FindGrille(const GrilleList& list, const GrilleRecord& comb) {
    for (int i = 0; i < list.Count(); ++i) {
        const GrilleRecord& g = list[i];
        if (g.Count == comb.Count && std::ranges::equal(g.NumberSpan(), comb.NumberSpan()))
            return i;
    }
    return -1;
}

int ComputeNbBulletins(int nbGrillesBulletins) {
    // This rounds up: 13 grids give 3 slips, 6 give 1, and 0 give 1.
    return std::max(1, (nbGrillesBulletins + 5) / 6);
}
