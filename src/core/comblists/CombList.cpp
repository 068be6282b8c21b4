/*
 * Implements CombList's storage: records sit in one flat word array, and the entries only order
 * slot numbers into it. Appending always adds a slot at the end of the array. Removals drop slot
 * numbers and leave dead records until CompactIfSparse packs the live ones. Reordering calls only
 * permute slots. Every change to the entries bumps the revision.
 */
#include "comblists/CombList.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>

void CombList::Reset(const CombLayout& layout, Intervalle interval) {
    m_layout = layout;
    m_interval = interval;
    Clear();
}

void CombList::Reserve(qsizetype count) {
    m_words.reserve(std::size_t(count) * std::size_t(Stride()));
    m_slots.reserve(std::size_t(count));
}

void CombList::Append(std::span<const qint16> record, bool rangsRemplis) {
    assert(m_layout.IsValid() && int(record.size()) == Stride());
    // The new record's slot is its position at the end of the word array, even when dead slots
    // exist.
    const std::size_t slot = m_words.size() / std::size_t(Stride());
    assert(slot < std::numeric_limits<quint32>::max());
    m_words.insert(m_words.end(), record.begin(), record.end());
    m_slots.push_back(quint32(slot));
    ++m_revision;
    // One record not filled clears the flag for good, until Clear or SetRangsRemplis.
    m_rangsRemplis = m_rangsRemplis && rangsRemplis;
}

void CombList::Clear() {
    ++m_revision;
    // Swapping with empty vectors releases the capacity, which clear() alone would keep.
    std::vector<qint16>().swap(m_words);
    std::vector<quint32>().swap(m_slots);
    // An empty list counts as fully computed.
    m_rangsRemplis = true;
}

void CombList::RemoveAt(qsizetype i) {
    assert(i >= 0 && i < Count());
    // Only the slot number goes; its record stays in the array as dead until compaction.
    m_slots.erase(m_slots.begin() + i);
    ++m_revision;
    CompactIfSparse();
}

void CombList::Keep(const std::vector<bool>& keep) {
    assert(qsizetype(keep.size()) == Count());
    std::size_t kept = 0;
    // Compacts in place: the write position never passes the read position.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (keep[i])
            m_slots[kept++] = m_slots[i];
    m_slots.resize(kept);
    ++m_revision;
    CompactIfSparse();
}

void CombList::ApplyOrder(std::span<const quint32> order) {
    assert(qsizetype(order.size()) == Count());
    std::vector<quint32> slots(order.size());
    // A fresh vector is needed, because order may read any old slot while the new ones are being
    // written.
    for (std::size_t i = 0; i < order.size(); ++i)
        slots[i] = m_slots[order[i]];
    m_slots.swap(slots);
    ++m_revision;
}

void CombList::ReplaceSlots(std::vector<quint32>& slots) {
    assert(slots.size() == m_slots.size());
    // The caller gets the previous slots back in its buffer.
    m_slots.swap(slots);
    ++m_revision;
}

void CombList::CompactIfSparse() {
    // No entries left: everything is freed and the flag reset, as in Clear.
    if (m_slots.empty()) {
        Clear();
        return;
    }
    const std::size_t stride = std::size_t(Stride());
    const std::size_t slotCount = m_words.size() / stride;
    // Compaction runs only when slots outnumber entries more than two to one: 10 slots for 4
    // entries compacts, 8 for 4 does not.
    if (slotCount <= 2 * m_slots.size())
        return;
    constexpr quint32 dead = std::numeric_limits<quint32>::max();
    std::vector<quint32> moved(slotCount, dead);
    for (const quint32 s : m_slots)
        moved[s] = 0;
    quint32 next = 0;
    for (std::size_t s = 0; s < slotCount; ++s) {
        if (moved[s] == dead)
            continue;
        // Slots are moved in rising order and next never passes s, so no live record is
        // overwritten before it is copied.
        if (next != s)
            std::memmove(m_words.data() + std::size_t(next) * stride, m_words.data() + s * stride, stride * sizeof(qint16));
        moved[s] = next++;
    }
    for (quint32& s : m_slots)
        s = moved[s];
    m_words.resize(std::size_t(next) * stride);
    m_words.shrink_to_fit();
}

qsizetype RemoveAdjacentDuplicates(CombList& list) {
    const std::size_t count = list.m_slots.size();
    if (count < 2)
        return 0;
    const std::size_t stride = std::size_t(list.Stride());
    const std::size_t start = std::size_t(list.m_layout.NumbersStart);
    const std::size_t k = std::size_t(list.m_layout.K);
    const qint16* words = list.m_words.data();
    std::vector<quint32>& slots = list.m_slots;
    // Entry i is compared with entry i + 1 before either moves: the write position never passes i.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < count) {
            const qint16* a = words + std::size_t(slots[i]) * stride + start;
            const qint16* b = words + std::size_t(slots[i + 1]) * stride + start;
            // In A A B, the first A matches the one after it and is dropped, so the last of a run
            // stays.
            if (std::equal(a, a + k, b))
                continue;
        }
        slots[kept++] = slots[i];
    }
    const qsizetype removed = qsizetype(count - kept);
    slots.resize(kept);
    ++list.m_revision;
    // CompactIfSparse is private; the friend declaration gives access.
    list.CompactIfSparse();
    return removed;
}
