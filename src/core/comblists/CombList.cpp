#include "comblists/CombList.h"

#include <algorithm>
#include <cassert>
#include <cstring>

void CombList::Reset(const CombLayout& layout, Intervalle interval) {
    m_layout = layout;
    m_interval = interval;
    m_words.clear();
    m_words.shrink_to_fit();
    m_count = 0;
    m_rangsRemplis = true;
}

void CombList::Append(std::span<const qint16> record, bool rangsRemplis) {
    assert(m_layout.IsValid() && int(record.size()) == Stride());
    m_words.insert(m_words.end(), record.begin(), record.end());
    ++m_count;
    m_rangsRemplis = m_rangsRemplis && rangsRemplis;
}

void CombList::Clear() {
    m_words.clear();
    m_words.shrink_to_fit();
    m_count = 0;
    m_rangsRemplis = true;
}

void CombList::RemoveAt(qsizetype i) {
    assert(i >= 0 && i < m_count);
    const auto first = m_words.begin() + i * Stride();
    m_words.erase(first, first + Stride());
    --m_count;
    if (m_count == 0)
        m_rangsRemplis = true;
}

void CombList::Keep(std::span<const bool> keep) {
    assert(qsizetype(keep.size()) == m_count);
    const std::size_t stride = std::size_t(Stride());
    qsizetype kept = 0;
    for (qsizetype i = 0; i < m_count; ++i) {
        if (!keep[std::size_t(i)])
            continue;
        if (kept != i)
            std::memmove(m_words.data() + std::size_t(kept) * stride, m_words.data() + std::size_t(i) * stride,
                         stride * sizeof(qint16));
        ++kept;
    }
    m_count = kept;
    m_words.resize(std::size_t(kept) * stride);
    if (m_count == 0)
        m_rangsRemplis = true;
}

void CombList::ApplyOrder(std::span<const quint32> order) {
    assert(qsizetype(order.size()) == m_count);
    const std::size_t stride = std::size_t(Stride());
    std::vector<qint16> sorted(m_words.size());
    qint16* out = sorted.data();
    for (const quint32 from : order) {
        std::memcpy(out, m_words.data() + std::size_t(from) * stride, stride * sizeof(qint16));
        out += stride;
    }
    m_words.swap(sorted);
}

qsizetype RemoveAdjacentDuplicates(CombList& list) {
    const qsizetype count = list.m_count;
    const std::size_t stride = std::size_t(list.Stride());
    const std::size_t start = std::size_t(list.m_layout.NumbersStart);
    const std::size_t k = std::size_t(list.m_layout.K);
    qint16* words = list.m_words.data();
    // Entry i is compared with entry i + 1 before either moves: the write position never passes i.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qint16* record = words + std::size_t(i) * stride;
        if (i + 1 < count && std::equal(record + start, record + start + k, record + stride + start))
            continue;
        if (kept != i)
            std::memcpy(words + std::size_t(kept) * stride, record, stride * sizeof(qint16));
        ++kept;
    }
    const qsizetype removed = count - kept;
    list.m_count = kept;
    list.m_words.resize(std::size_t(kept) * stride);
    return removed;
}
