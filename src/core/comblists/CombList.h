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

// A list of combination records of one k and one storage mode. The records lie in one flat
// array of slots of Size() words; the list orders the slots (entry i is slot Slots()[i]), so a
// sort moves one 32-bit slot number per entry and no record. Slots that entries left are reused
// once they outnumber the entries. The list carries its parameters (k, storage mode, interval)
// and whether every record has all its rank blocks computed. An empty list keeps its parameters.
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
    // The records hold the figures of an interval of draws; a list of records not computed yet
    // (just imported, or chosen by the gap rule) names none.
    bool NamesInterval() const { return m_interval.Inf >= 1 && m_interval.Inf <= m_interval.Sup; }

    // True when every record has all its blocks computed (so always for an empty list).
    bool RangsRemplis() const { return m_rangsRemplis; }
    void SetRangsRemplis(bool filled) { m_rangsRemplis = filled; }

    qsizetype Count() const { return qsizetype(m_slots.size()); }
    bool IsEmpty() const { return m_slots.empty(); }
    int Stride() const { return m_layout.Size; }

    std::span<const qint16> Record(qsizetype i) const {
        return {m_words.data() + std::size_t(m_slots[std::size_t(i)]) * std::size_t(Stride()), std::size_t(Stride())};
    }
    std::span<qint16> Record(qsizetype i) {
        return {m_words.data() + std::size_t(m_slots[std::size_t(i)]) * std::size_t(Stride()), std::size_t(Stride())};
    }
    std::span<const qint16> Numbers(qsizetype i) const { return Record(i).subspan(std::size_t(m_layout.NumbersStart)); }
    CombRank MainRank(qsizetype i) const { return BlockAt(Record(i), m_layout.BlockOfRank[std::size_t(m_layout.K)]); }

    void Reserve(qsizetype count);
    // record holds Size() words. A record whose lower blocks are not computed clears RangsRemplis.
    void Append(std::span<const qint16> record, bool rangsRemplis = false);
    // Frees every record; the parameters stay (ViderListe).
    void Clear();
    void RemoveAt(qsizetype i);
    // Keeps the entries whose flag is set, in their order.
    void Keep(const std::vector<bool>& keep);
    // Entry i becomes the old entry order[i]; order is a permutation of 0..Count() - 1.
    void ApplyOrder(std::span<const quint32> order);

    // The slot of each entry, for the sorts: ReplaceSlots takes a reordering of Slots() and
    // gives the former one back in its argument, so that sorts can reuse their buffers.
    std::span<const quint32> Slots() const { return m_slots; }
    void ReplaceSlots(std::vector<quint32>& slots);

    // Grows by one at every change of the entries or of their order (not of their statistics),
    // so that a tool holding row numbers can tell they may name other entries now.
    quint64 Revision() const { return m_revision; }

    // Bytes held by the records and their order.
    std::size_t MemoryBytes() const {
        return m_words.capacity() * sizeof(qint16) + m_slots.capacity() * sizeof(quint32);
    }

private:
    friend qsizetype RemoveAdjacentDuplicates(CombList& list);
    // Moves the records of the entries to the front of the array, in slot order.
    void CompactIfSparse();

    CombLayout m_layout;
    Intervalle m_interval;
    std::vector<qint16> m_words;
    std::vector<quint32> m_slots;
    bool m_rangsRemplis = true;
    quint64 m_revision = 0;
};

// Removes each entry whose numbers equal those of the entry after it, and returns how many went.
// Of a run of equal entries the last one stays, with its statistics. The statistics are not
// compared. One pass over the list.
qsizetype RemoveAdjacentDuplicates(CombList& list);
