#pragma once

#include "comblists/CombRecord.h"

#include <QtGlobal>
#include <span>
#include <vector>

// The most lines a list box shows, the most entries a transfer puts into a buffer list and the
// most entries of a sub-list. The main list itself has no cap.
inline constexpr int CapaciteListe = 32736;

// An interval of draws counted from 1, both ends included; {-1, -1} before any.
struct Intervalle {
    int Inf = -1;
    int Sup = -1;
    int Length() const { return Sup - Inf + 1; }
    friend bool operator==(const Intervalle&, const Intervalle&) = default;
};

// A list of combination records of one k and one storage mode, stored contiguously: entry i
// is the words [i * Size, (i + 1) * Size) of one flat array. The list carries its parameters
// (k, storage mode, interval) and whether every record has all its rank blocks computed.
// An empty list keeps its parameters.
class CombList {
public:
    CombList() = default;

    // Empties the list and gives it new parameters. An invalid layout (k = 0) means no k yet.
    void Reset(const CombLayout& layout, Intervalle interval);

    const CombLayout& Layout() const { return m_layout; }
    int NbNumeros() const { return m_layout.K; }
    ModeStockage Mode() const { return m_layout.Mode; }
    Intervalle Interval() const { return m_interval; }
    void SetInterval(Intervalle interval) { m_interval = interval; }

    // True when every record has all its blocks computed (so always for an empty list).
    bool RangsRemplis() const { return m_rangsRemplis; }
    void SetRangsRemplis(bool filled) { m_rangsRemplis = filled; }

    qsizetype Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    int Stride() const { return m_layout.Size; }

    std::span<const qint16> Record(qsizetype i) const {
        return {m_words.data() + i * Stride(), std::size_t(Stride())};
    }
    std::span<qint16> Record(qsizetype i) { return {m_words.data() + i * Stride(), std::size_t(Stride())}; }
    std::span<const qint16> Numbers(qsizetype i) const {
        return {m_words.data() + i * Stride() + m_layout.NumbersStart, std::size_t(m_layout.K)};
    }
    CombRank MainRank(qsizetype i) const { return BlockAt(Record(i), m_layout.BlockOfRank[std::size_t(m_layout.K)]); }
    std::span<const qint16> Words() const { return m_words; }

    void Reserve(qsizetype count) { m_words.reserve(std::size_t(count * Stride())); }
    // record holds Size() words. A record whose lower blocks are not computed clears RangsRemplis.
    void Append(std::span<const qint16> record, bool rangsRemplis = false);
    // Frees every record; the parameters stay (ViderListe).
    void Clear();
    void RemoveAt(qsizetype i);
    // Keeps the entries whose flag is set, in their order.
    void Keep(std::span<const bool> keep);
    // Entry i becomes the old entry order[i]; order is a permutation of 0..Count() - 1.
    void ApplyOrder(std::span<const quint32> order);

private:
    friend qsizetype RemoveAdjacentDuplicates(CombList& list);

    CombLayout m_layout;
    Intervalle m_interval;
    std::vector<qint16> m_words;
    qsizetype m_count = 0;
    bool m_rangsRemplis = true;
};

// Removes each entry whose numbers equal those of the entry after it, and returns how many went.
// Of a run of equal entries the last one stays, with its statistics. The statistics are not
// compared. One pass over the list.
qsizetype RemoveAdjacentDuplicates(CombList& list);
