#include "comblists/CombSort.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

SortContext MakeSortContext(const CombLayout& layout, const CombRankTable& ranks, int critere, bool croissant,
                            int rangDebut) {
    SortContext context;
    context.Layout = layout;
    context.Critere = std::clamp(critere, 0, CombRank::Words - 1);
    context.Croissant = croissant;
    context.RangDebut = rangDebut;
    for (int m = 0; m <= MaxCombNumbers; ++m)
        context.Prizes[std::size_t(m)] = ranks.Prize(layout.K, m);
    return context;
}

std::vector<int> DepthRanks(const CombLayout& layout, int rangDebut) {
    std::vector<int> ranks;
    if (layout.Mode == ModeStockage::PremierRang)
        return ranks;
    for (int r = std::min(rangDebut, layout.K); r >= 0; --r)
        if (layout.HasRank(r))
            ranks.push_back(r);
    return ranks;
}

double RecordGain(const SortContext& context, std::span<const qint16> record) {
    const CombLayout& layout = context.Layout;
    double gain = 0;
    for (int b = 0; b < layout.Blocks; ++b) {
        const double prize = context.Prizes[std::size_t(layout.RankOfBlock[std::size_t(b)])];
        if (prize != 0)
            gain += double(record[std::size_t(CombRank::Words * b)]) * prize;
    }
    return gain;
}

namespace {

int Signed(bool croissant, int difference) {
    if (difference == 0)
        return 0;
    const int sign = difference > 0 ? 1 : -1;
    return croissant ? sign : -sign;
}

}  // namespace

int CompareNumeros(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
    const int s = context.Layout.NumbersStart;
    for (int i = s; i < s + context.Layout.K; ++i)
        if (a[std::size_t(i)] != b[std::size_t(i)])
            return Signed(context.Croissant, a[std::size_t(i)] - b[std::size_t(i)]);
    return 0;
}

int CompareCritere(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
    const std::size_t w = std::size_t(context.Layout.MainBlock + context.Critere);
    return Signed(context.Croissant, a[w] - b[w]);
}

int CompareProfondeur(const SortContext& context, std::span<const qint16> a, std::span<const qint16> b) {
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

// Keys: each record gets a few unsigned 64-bit words compared most significant word first; the
// order of the keys is the comparator's order, direction included.
struct KeyEntry {
    quint64 Key;
    quint32 Index;
};

// A signed word as an unsigned digit of the same order, reversed when descending.
quint64 Digit(qint16 value, bool croissant) {
    const quint16 biased = quint16(quint16(value) ^ 0x8000u);
    return croissant ? biased : quint16(~biased);
}

quint64 DoubleKey(double value, bool croissant) {
    if (value == 0)
        value = 0;  // -0 and +0 compare equal
    const quint64 bits = std::bit_cast<quint64>(value);
    const quint64 ordered = (bits & 0x8000000000000000ull) ? ~bits : (bits | 0x8000000000000000ull);
    return croissant ? ordered : ~ordered;
}

// Stable LSD radix sort by 8-bit digits; digits that are the same in every key are skipped.
void RadixSort(std::vector<KeyEntry>& entries, std::vector<KeyEntry>& scratch) {
    const std::size_t n = entries.size();
    if (n < 2)
        return;
    if (n < 256) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const KeyEntry& a, const KeyEntry& b) { return a.Key < b.Key; });
        return;
    }
    std::array<std::array<std::size_t, 256>, 8> counts{};
    for (const KeyEntry& e : entries)
        for (int d = 0; d < 8; ++d)
            ++counts[std::size_t(d)][(e.Key >> (8 * d)) & 0xFFu];
    scratch.resize(n);
    for (int d = 0; d < 8; ++d) {
        std::array<std::size_t, 256>& count = counts[std::size_t(d)];
        if (std::find(count.begin(), count.end(), n) != count.end())
            continue;
        std::size_t offset = 0;
        for (std::size_t& c : count) {
            const std::size_t here = c;
            c = offset;
            offset += here;
        }
        for (const KeyEntry& e : entries)
            scratch[count[(e.Key >> (8 * d)) & 0xFFu]++] = e;
        entries.swap(scratch);
    }
}

// Fills digits[i * width + j] with the key digits of record i, most significant first.
void BuildDigits(const CombList& list, SortKind kind, const SortContext& context, int& width,
                 std::vector<quint16>& digits) {
    const qsizetype n = list.Count();
    const CombLayout& layout = context.Layout;
    const bool up = context.Croissant;
    if (kind == SortKind::Numeros) {
        width = layout.K;
        digits.resize(std::size_t(n) * std::size_t(width));
        for (qsizetype i = 0; i < n; ++i) {
            const std::span<const qint16> numbers = list.Numbers(i);
            for (int j = 0; j < width; ++j)
                digits[std::size_t(i) * std::size_t(width) + std::size_t(j)] =
                    quint16(Digit(numbers[std::size_t(j)], up));
        }
        return;
    }
    // Profondeur
    const std::vector<int> ranks = DepthRanks(layout, context.RangDebut);
    width = int(ranks.size());
    digits.resize(std::size_t(n) * std::size_t(width));
    std::vector<std::size_t> words;
    for (const int r : ranks)
        words.push_back(std::size_t(layout.BlockWord(r) + context.Critere));
    for (qsizetype i = 0; i < n; ++i) {
        const std::span<const qint16> record = list.Record(i);
        for (int j = 0; j < width; ++j)
            digits[std::size_t(i) * std::size_t(width) + std::size_t(j)] =
                quint16(Digit(record[words[std::size_t(j)]], up));
    }
}

}  // namespace

std::vector<quint32> SortedOrder(const CombList& list, SortKind kind, const SortContext& context) {
    const qsizetype n = list.Count();
    assert(n <= qsizetype(0xFFFFFFFFu));
    std::vector<KeyEntry> entries(static_cast<std::size_t>(n));
    std::vector<KeyEntry> scratch;
    std::vector<quint32> order(static_cast<std::size_t>(n));

    if (kind == SortKind::Critere || kind == SortKind::Gains) {
        const std::size_t w = std::size_t(context.Layout.MainBlock + context.Critere);
        for (qsizetype i = 0; i < n; ++i) {
            const std::span<const qint16> record = list.Record(i);
            const quint64 key = kind == SortKind::Critere ? Digit(record[w], context.Croissant)
                                                          : DoubleKey(RecordGain(context, record), context.Croissant);
            entries[std::size_t(i)] = {key, quint32(i)};
        }
        RadixSort(entries, scratch);
        for (qsizetype i = 0; i < n; ++i)
            order[std::size_t(i)] = entries[std::size_t(i)].Index;
        return order;
    }

    int width = 0;
    std::vector<quint16> digits;
    BuildDigits(list, kind, context, width, digits);
    for (qsizetype i = 0; i < n; ++i)
        order[std::size_t(i)] = quint32(i);
    // Least significant group of four digits first; each pass is stable.
    const int groups = (width + 3) / 4;
    for (int g = groups - 1; g >= 0; --g) {
        const int first = 4 * g;
        const int last = std::min(width, first + 4);
        for (qsizetype i = 0; i < n; ++i) {
            const quint32 index = order[std::size_t(i)];
            const quint16* d = digits.data() + std::size_t(index) * std::size_t(width);
            quint64 key = 0;
            for (int j = first; j < last; ++j)
                key = (key << 16) | d[j];
            entries[std::size_t(i)] = {key, index};
        }
        RadixSort(entries, scratch);
        for (qsizetype i = 0; i < n; ++i)
            order[std::size_t(i)] = entries[std::size_t(i)].Index;
    }
    return order;
}

void SortList(CombList& list, SortKind kind, const SortContext& context) {
    if (list.Count() < 2)
        return;
    const std::vector<quint32> order = SortedOrder(list, kind, context);
    list.ApplyOrder(order);
}

SortChoice ChooseSort(const SortOptions& options, ModeStockage mode, int k, bool rangsRemplis) {
    if (!options.CheckBoxTri)
        return {-1, std::nullopt};
    const bool ranksUsable =
        rangsRemplis && ((mode == ModeStockage::RangsDeGain && k > 2) || mode == ModeStockage::TousLesRangs);
    if (ranksUsable && options.CheckBoxProfondeur)
        return {1, SortKind::Profondeur};
    if (ranksUsable && options.CheckBoxGains)
        return {2, SortKind::Gains};
    return {0, SortKind::Critere};
}
