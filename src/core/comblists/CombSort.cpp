/*
 * Orders the records of a combination list by one of four keys. MakeSortContext gathers what a
 * comparison reads: the layout, the criterion clamped to 0..4, the direction, the depth start rank
 * and the prizes by rank. The Compare functions order two records from that context. SortEngine
 * reaches the same order without pairwise comparisons: KeyColumns turns each record into 16-bit
 * digits whose order is the comparator's, the digits are packed into 64-bit keys and radix sorted,
 * or counting sorted for the criterion order. SortList applies the resulting order to the list's
 * slots, reusing a SortScratch when one is given, and ChooseSort decides which order the main list
 * gets.
 */
#include "comblists/CombSort.h"

#include <algorithm>
#include <bit>

SortContext MakeSortContext(const CombLayout& layout, const CombRankTable& ranks, int critere, bool croissant,
                            int rangDebut) {
    SortContext context;
    context.Layout = layout;
    // An out-of-range criterion becomes the nearest of the five words, so word MainBlock + Critere
    // stays inside the main block; e.g. 7 becomes 4 (SuiteMax).
    context.Critere = std::clamp(critere, 0, CombRank::Words - 1);
    context.Croissant = croissant;
    context.RangDebut = rangDebut;
    // The first-stake prize of every rank 0..10 for this k is copied so RecordGain reads a plain
    // array; for K outside 2..10 Prize gives 0, and every gain is then 0.
    for (int m = 0; m <= MaxCombNumbers; ++m)
        context.Prizes[std::size_t(m)] = ranks.Prize(layout.K, m);
    return context;
}

std::vector<int> DepthRanks(const CombLayout& layout, int rangDebut) {
    std::vector<int> ranks;
    // Mode 0 stores only the main block, so the depth order has no ranks to walk:
    // CompareProfondeur returns 0 and the engine's key has no columns, leaving the list order as
    // it is.
    if (layout.Mode == ModeStockage::PremierRang)
        return ranks;
    // A start above K is capped at K, and a rank with no block is skipped; e.g. K 5, rangDebut 7
    // and blocks for ranks 2..5 give 5, 4, 3, 2. A negative rangDebut gives no ranks.
    for (int r = std::min(rangDebut, layout.K); r >= 0; --r)
        if (layout.HasRank(r))
            ranks.push_back(r);
    return ranks;
}

double RecordGain(const SortContext& context, std::span<const qint16> record) {
    const CombLayout& layout = context.Layout;
    double gain = 0;
    for (int b = 0; b < layout.Blocks; ++b) {
        // Block b belongs to rank RankOfBlock[b], and the first word of the block, at
        // CombRank::Words * b, is its NbFois. E.g. NbFois 3 at a rank paying 2.5 and 1 at a rank
        // paying 100 give 107.5.
        const double prize = context.Prizes[std::size_t(layout.RankOfBlock[std::size_t(b)])];
        if (prize != 0)
            gain += double(record[std::size_t(CombRank::Words * b)]) * prize;
    }
    return gain;
}

namespace {

// Turns a difference into -1, 0 or 1 and flips it for a descending order, so every comparator
// shares one direction rule.
int Signed(bool croissant, int difference) {
    if (difference == 0)
        return 0;
    const int sign = difference > 0 ? 1 : -1;
    return croissant ? sign : -sign;
}

}  // namespace

int CompareNumeros(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
    const int s = context.Layout.NumbersStart;
    // The numbers compare lexicographically from the first stored one; the difference of two
    // promoted qint16 values always fits an int.
    for (int i = s; i < s + context.Layout.K; ++i)
        if (a[std::size_t(i)] != b[std::size_t(i)])
            return Signed(context.Croissant, a[std::size_t(i)] - b[std::size_t(i)]);
    return 0;
}

int CompareCritere(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
    // Only the criterion word of the main block (rank K) takes part; records equal there compare
    // equal and the stable sorts keep their list order.
    const std::size_t w = std::size_t(context.Layout.MainBlock + context.Critere);
    return Signed(context.Croissant, a[w] - b[w]);
}

int CompareProfondeur(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
    // The first rank, from the start rank down, whose criterion word differs decides. DepthRanks
    // is rebuilt on each comparison, whereas the sort engine computes these columns once per
    // record.
    for (const int r : DepthRanks(context.Layout, context.RangDebut)) {
        const std::size_t w = std::size_t(context.Layout.BlockWord(r) + context.Critere);
        if (a[w] != b[w])
            return Signed(context.Croissant, a[w] - b[w]);
    }
    return 0;
}

int CompareGains(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
    const double ga = RecordGain(context, a);
    const double gb = RecordGain(context, b);
    // Gains compare as doubles and are reduced to -1, 0 or 1 before the direction is applied.
    return Signed(context.Croissant, ga > gb ? 1 : (ga < gb ? -1 : 0));
}

int Compare(SortKind kind, const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
    switch (kind) {
    case SortKind::Numeros:
        return CompareNumeros(context, a, b);
    case SortKind::Critere:
        return CompareCritere(context, a, b);
    case SortKind::Profondeur:
        return CompareProfondeur(context, a, b);
    case SortKind::Gains:
        return CompareGains(context, a, b);
    }
    return 0;
}

namespace {

// A signed word as an unsigned digit of the same order, reversed when descending.
quint16 Digit(qint16 value, bool croissant) {
    // Flipping the sign bit maps -32768..32767 onto 0..65535 in the same order: -1 becomes 0x7FFF
    // and 0 becomes 0x8000. Descending takes the complement, so larger values get smaller digits.
    const quint16 biased = quint16(quint16(value) ^ 0x8000u);
    return croissant ? biased : quint16(~biased);
}

quint64 DoubleKey(double value, bool croissant) {
    // Without this, -0.0 would get a key different from +0.0, although the two compare equal.
    if (value == 0)
        value = 0;  // -0 and +0 compare equal
    const quint64 bits = std::bit_cast<quint64>(value);
    // Positive doubles get the sign bit set and so sort above every negative. Negatives have all
    // bits inverted, so a larger magnitude gives a smaller key. E.g. 1.0 (0x3FF0...) becomes
    // 0xBFF0... and -1.0 (0xBFF0...) becomes 0x400F....
    const quint64 ordered = (bits & 0x8000000000000000ull) ? ~bits : (bits | 0x8000000000000000ull);
    return croissant ? ordered : ~ordered;
}

// Enough for the widest key: up to 10 numbers, up to 11 depth ranks (0..10) or 4 gain digits.
constexpr int kMaxColumns = 12;

// The digits of one record's key, most significant first: their order is the comparator's,
// direction included.
class KeyColumns {
public:
    // Keeps a reference to the context, so a KeyColumns must not outlive it; m_words[j] is the
    // record word read as digit j.
    KeyColumns(SortKind kind, const SortContext& context) : m_kind(kind), m_context(context) {
        const CombLayout& layout = context.Layout;
        switch (kind) {
        case SortKind::Numeros:
            m_count = layout.K;
            for (int j = 0; j < m_count; ++j)
                m_words[std::size_t(j)] = layout.NumbersStart + j;
            break;
        case SortKind::Critere:
            m_count = 1;
            m_words[0] = layout.MainBlock + context.Critere;
            break;
        case SortKind::Profondeur: {
            const std::vector<int> ranks = DepthRanks(layout, context.RangDebut);
            m_count = int(ranks.size());
            for (int j = 0; j < m_count; ++j)
                m_words[std::size_t(j)] = layout.BlockWord(ranks[std::size_t(j)]) + context.Critere;
            break;
        }
        case SortKind::Gains:
            // The gain is not a record word: Fill computes it and splits its 64-bit ordered key
            // into four digits.
            m_count = 4;
            break;
        }
    }
    int Count() const { return m_count; }
    void Fill(std::span<const qint16> record, quint16* digits) const {
        if (m_kind == SortKind::Gains) {
            const quint64 key = DoubleKey(RecordGain(m_context, record), m_context.Croissant);
            for (int j = 0; j < 4; ++j)
                digits[j] = quint16(key >> (48 - 16 * j));
            return;
        }
        for (int j = 0; j < m_count; ++j)
            digits[j] = Digit(record[std::size_t(m_words[std::size_t(j)])], m_context.Croissant);
    }

private:
    SortKind m_kind;
    const SortContext& m_context;
    int m_count = 0;
    std::array<int, kMaxColumns> m_words{};
};

}  // namespace

// Keys are packed: each digit column keeps only the bits its values span over the list, so most
// keys fit one 64-bit word. The entries are then sorted by a stable radix sort, one pass per
// digit that is not the same for every entry, least significant word first. The criterion order
// reads one word per record and is a single counting sort.
struct SortEngine {
    using KeyEntry = SortScratch::KeyEntry;

    static constexpr int DigitBits = 11;  // 2048 buckets a pass: the scattered writes stay in cache

    static void Run(const CombList& list, SortKind kind, const SortContext& context, SortScratch& s) {
        const std::size_t n = std::size_t(list.Count());
        s.m_order.resize(n);
        // The criterion order reads a single word, so a counting sort on it replaces the key
        // building below; it fills m_order itself.
        if (kind == SortKind::Critere && n >= 2) {
            SortOneWord(list, std::size_t(context.Layout.MainBlock + context.Critere), context.Croissant, s);
            return;
        }
        const KeyColumns columns(kind, context);
        const int width = columns.Count();
        for (std::size_t i = 0; i < n; ++i)
            s.m_order[i] = quint32(i);
        // With fewer than two entries, or with no column (depth order in mode 0), the identity
        // order is the answer.
        if (n < 2 || width == 0)
            return;

        // The digits of every record, computed once.
        s.m_digits.resize(n * std::size_t(width));
        // These are the smallest and largest digit of each column over the list, so only the span
        // between them needs key bits.
        std::array<quint16, kMaxColumns> low, high;
        low.fill(0xFFFF);
        high.fill(0);
        for (std::size_t i = 0; i < n; ++i) {
            quint16* digits = s.m_digits.data() + i * std::size_t(width);
            columns.Fill(list.Record(qsizetype(i)), digits);
            for (int j = 0; j < width; ++j) {
                low[std::size_t(j)] = std::min(low[std::size_t(j)], digits[j]);
                high[std::size_t(j)] = std::max(high[std::size_t(j)], digits[j]);
            }
        }
        // Word of each column, its shift, and the bits each word uses.
        std::array<int, kMaxColumns> word{}, shift{}, bits{}, columnBits{};
        int words = 0;
        // Starting at 64 makes the first column that needs bits open word 0.
        int used = 64;
        for (int j = 0; j < width; ++j) {
            // A column whose digits are all equal gets 0 bits and is left out of the keys, since
            // it cannot change the order. E.g. low 0x8003 and high 0x8010 span 13 and need 4 bits.
            columnBits[std::size_t(j)] = std::bit_width(unsigned(high[std::size_t(j)] - low[std::size_t(j)]));
            if (columnBits[std::size_t(j)] == 0)
                continue;
            // A column never straddles two words: when it does not fit the bits left in the
            // current word, a new word starts. E.g. columns of 16, 16, 16, 16 and 3 bits fill word
            // 0 and put the fifth column in word 1.
            if (used + columnBits[std::size_t(j)] > 64) {
                ++words;
                used = 0;
            }
            word[std::size_t(j)] = words - 1;
            used += columnBits[std::size_t(j)];
            bits[std::size_t(words - 1)] = used;
        }
        // When every column is constant, all keys are equal and the identity order stands.
        if (words == 0)
            return;
        // Within its word a column sits above the columns that follow it.
        for (int j = width - 1, below = 0, w = -1; j >= 0; --j) {
            if (columnBits[std::size_t(j)] == 0)
                continue;
            if (word[std::size_t(j)] != w) {
                w = word[std::size_t(j)];
                below = 0;
            }
            shift[std::size_t(j)] = below;
            below += columnBits[std::size_t(j)];
        }

        s.m_keys.assign(n * std::size_t(words), 0);
        for (std::size_t i = 0; i < n; ++i) {
            const quint16* digits = s.m_digits.data() + i * std::size_t(width);
            quint64* key = s.m_keys.data() + i * std::size_t(words);
            for (int j = 0; j < width; ++j)
                if (columnBits[std::size_t(j)] > 0)
                    key[word[std::size_t(j)]] |= quint64(digits[j] - low[std::size_t(j)]) << shift[std::size_t(j)];
        }

        // There are 2^11 counters, and a fully used 64-bit word takes six passes (shifts 0, 11,
        // ..., 55).
        s.m_counts.resize(std::size_t(1) << DigitBits);
        s.m_pairs.resize(n);
        s.m_pairsOut.resize(n);
        // The least significant word goes first. Each word's passes are stable and start from the
        // order the later words left, so the final order is lexicographic over all words and equal
        // keys keep their list order.
        for (int w = words - 1; w >= 0; --w) {
            for (std::size_t i = 0; i < n; ++i) {
                const quint32 index = s.m_order[i];
                // The pairs are laid out in the current order so that the stable passes preserve
                // it.
                s.m_pairs[i] = {s.m_keys[std::size_t(index) * std::size_t(words) + std::size_t(w)], index};
            }
            // Only the bits the word uses are passed over; a word of 13 bits takes two passes.
            for (int shiftBits = 0; shiftBits < bits[std::size_t(w)]; shiftBits += DigitBits)
                RadixPass(s, n, shiftBits);
            for (std::size_t i = 0; i < n; ++i)
                s.m_order[i] = s.m_pairs[i].Index;
        }
    }

    // One word of the records as the key (the criterion order): a counting sort over the
    // values the list holds.
    static void SortOneWord(const CombList& list, std::size_t w, bool croissant, SortScratch& s) {
        const std::size_t n = std::size_t(list.Count());
        s.m_digits.resize(n);
        quint16 low = 0xFFFF, high = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const quint16 d = Digit(list.Record(qsizetype(i))[w], croissant);
            s.m_digits[i] = d;
            low = std::min(low, d);
            high = std::max(high, d);
        }
        std::vector<quint32>& count = s.m_counts;
        // The counting array spans only the digits present, high - low + 1 entries, at most 65536.
        count.assign(std::size_t(high - low) + 1, 0u);
        for (std::size_t i = 0; i < n; ++i)
            ++count[std::size_t(s.m_digits[i] - low)];
        quint32 offset = 0;
        // Counts become start offsets: e.g. counts 2, 0, 3 become 0, 2, 2.
        for (quint32& c : count) {
            const quint32 here = c;
            c = offset;
            offset += here;
        }
        // Entries are placed in index order, so equal values keep their list order.
        for (std::size_t i = 0; i < n; ++i)
            s.m_order[count[std::size_t(s.m_digits[i] - low)]++] = quint32(i);
    }

    // Stable pass on the digit at `shift` of the pairs; nothing when that digit is the same everywhere.
    static void RadixPass(SortScratch& s, std::size_t n, int shift) {
        constexpr quint64 mask = (quint64(1) << DigitBits) - 1;
        std::vector<quint32>& count = s.m_counts;
        std::fill(count.begin(), count.end(), 0u);
        for (std::size_t i = 0; i < n; ++i)
            ++count[std::size_t((s.m_pairs[i].Key >> shift) & mask)];
        // If the first entry's bucket holds all n entries, the digit is the same everywhere and
        // the pass could not change the order.
        if (count[std::size_t((s.m_pairs[0].Key >> shift) & mask)] == n)
            return;
        quint32 offset = 0;
        for (quint32& c : count) {
            const quint32 here = c;
            c = offset;
            offset += here;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const KeyEntry& e = s.m_pairs[i];
            s.m_pairsOut[count[std::size_t((e.Key >> shift) & mask)]++] = e;
        }
        // The swap leaves the sorted pairs in m_pairs, where the next pass and Run read them.
        s.m_pairs.swap(s.m_pairsOut);
    }

    // Moves the order out, leaving the scratch's order buffer empty.
    static std::vector<quint32> TakeOrder(SortScratch& s) { return std::move(s.m_order); }

    // The list takes the sorted order of its slots; its former order stays as a buffer.
    static void Reorder(CombList& list, SortScratch& s) {
        // Only slot indices are permuted: position i receives the slot of entry m_order[i], and
        // the records stay where they are.
        const std::span<const quint32> slots = list.Slots();
        s.m_slots.resize(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            s.m_slots[i] = slots[s.m_order[i]];
        list.ReplaceSlots(s.m_slots);
    }

};

void SortScratch::Trim(qsizetype keepEntries) {
    // Only the order buffer's capacity is compared; a scratch sized beyond keepEntries is replaced
    // by an empty one, releasing all its buffers.
    if (qsizetype(m_order.capacity()) <= keepEntries)
        return;
    *this = SortScratch();
}

std::vector<quint32> SortedOrder(const CombList& list, SortKind kind, const SortContext& context) {
    // A fresh scratch is used for each call, so nothing is kept between calls and the returned
    // vector owns the order.
    SortScratch scratch;
    SortEngine::Run(list, kind, context, scratch);
    return SortEngine::TakeOrder(scratch);
}

void SortList(CombList& list, SortKind kind, const SortContext& context, SortScratch* scratch) {
    // Lists of fewer than two entries are already in order.
    if (list.Count() < 2)
        return;
    SortScratch local;
    // Without a caller's scratch, the buffers live only for this call.
    SortScratch& s = scratch ? *scratch : local;
    SortEngine::Run(list, kind, context, s);
    SortEngine::Reorder(list, s);
}

SortChoice ChooseSort(const SortOptions& options, ModeStockage mode, int k, bool rangsRemplis) {
    // When sorting is off the result is TypeTriActif -1 with no comparator.
    if (!options.SortOn)
        return {-1, std::nullopt};
    // Depth and gain orders need stored ranks beyond the main block and filled ranks: mode 1 with
    // k above 2, or mode 2.
    const bool ranksUsable =
        rangsRemplis && ((mode == ModeStockage::RangsDeGain && k > 2) || mode == ModeStockage::TousLesRangs);
    // Depth wins over gains when both are set; e.g. mode 1 with k 2 and DepthSort falls back to
    // {0, Critere}.
    if (ranksUsable && options.DepthSort)
        return {1, SortKind::Profondeur};
    if (ranksUsable && options.GainsSort)
        return {2, SortKind::Gains};
    return {0, SortKind::Critere};
}
