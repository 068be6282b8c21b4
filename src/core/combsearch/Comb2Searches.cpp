#include "combsearch/Comb2Searches.h"

#include "comblists/CombList.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kNumbers = DrawRules::NumberCount;

CombRank MainBlock(std::span<const int16_t> rows, int tirageInf, int tirageSup) {
    const GapRunResult s = GapRunStats(rows, tirageInf, tirageSup);
    return CombRank{s.NbSorties, s.Ecart, s.EcartMax, s.Suite, s.SuiteMax};
}

// Runs body(item, batch) for item = 0..count - 1 over the threads of `run`, each item writing its
// own batch; the result joins the batches of the items done from the first one on, in order.
template <class Body>
RecordBatch ForItems(int count, int stride, const ParallelRun& run, Body&& body) {
    std::vector<RecordBatch> parts(static_cast<size_t>(std::max(count, 0)));
    std::vector<char> done(parts.size(), 0);
    run.For(count, [&](int item, int) {
        RecordBatch& part = parts[static_cast<size_t>(item)];
        part.Stride = stride;
        if (!body(item, part)) return;
        done[static_cast<size_t>(item)] = 1;
        run.AddFound(part.Count);
    });
    RecordBatch out;
    out.Stride = stride;
    out.Completed = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!done[i]) {
            out.Completed = false;
            break;
        }
        out.Words.insert(out.Words.end(), parts[i].Words.begin(), parts[i].Words.end());
        out.Count += parts[i].Count;
    }
    return out;
}

}  // namespace

bool Comb2Consecutive(Comb2Kind kind) {
    return kind == Comb2Kind::Comb2SuccSearch || kind == Comb2Kind::Comb2SuccMaxOnlySearch;
}

bool Comb2MaxOnly(Comb2Kind kind) {
    return kind == Comb2Kind::Comb2MaxOnlySearch || kind == Comb2Kind::Comb2SuccMaxOnlySearch;
}

QString Comb2Line(int first, int second, int count) {
    return QString::asprintf("%02d %02d  (%02d)", first, second, count);
}

Comb2MostLeast Comb2MostLeastSearch(Comb2Kind kind, const IntervalRows& interval, const ParallelRun& run) {
    Comb2MostLeast out;
    const bool consecutive = Comb2Consecutive(kind);
    const bool maxOnly = Comb2MaxOnly(kind);
    int max = 0;
    int min = 1000000;
    run.SetProgressMax(kNumbers - 1);
    for (int i = 1; i < kNumbers; ++i) {
        const int last = consecutive ? i + 1 : kNumbers;
        for (int j = i + 1; j <= last; ++j) {
            const int c = PairCount(interval, i - 1, j - 1);
            if (c >= max) {
                max = c;
                if (maxOnly) out.Lines.append(Comb2Line(i, j, c));
                else out.Records.push_back({qint16(c), qint16(i), qint16(j)});
            }
            if (c <= min) {
                min = c;
                if (!maxOnly) out.Records.push_back({qint16(c), qint16(i), qint16(j)});
            }
        }
        run.AddProgress(1);
        if (run.StopRequested()) return out;
    }
    out.Bornes = {min, max};
    out.Completed = true;
    return out;
}

std::vector<qint16> CountRecord(const CombLayout& layout, std::span<const int> numbers, std::span<const int16_t> rows,
                                int tirageInf, int tirageSup) {
    return NewCombRecord(layout, numbers, MainBlock(rows, tirageInf, tirageSup));
}

std::vector<qint16> PresetRecord(const CombLayout& layout, std::span<const int> numbers) {
    return NewCombRecord(layout, numbers, CombRank{});
}

void RecordBatch::Append(std::span<const qint16> record) {
    Words.insert(Words.end(), record.begin(), record.end());
    ++Count;
}

void RecordBatch::AppendTo(CombList& list) const {
    if (Stride != list.Stride()) return;
    list.Reserve(list.Count() + Count);
    for (int i = 0; i < Count; ++i)
        list.Append(std::span<const qint16>(Words.data() + size_t(i) * size_t(Stride), size_t(Stride)));
}

bool GapRuleSelects(std::span<const int> numbers, int a, int b, const DistanceTable& backward, int tirageInf,
                    int tirageSup) {
    const int k = static_cast<int>(numbers.size());
    if (b < 0 || b > k || k > MaxCombNumbers) return false;
    const int lastRow = tirageSup - 1;
    const int firstRow = tirageInf - 1;
    std::array<int, MaxCombNumbers> d{};
    int row = lastRow;
    while (row >= firstRow) {
        int hits = 0;
        for (int n = 0; n < k; ++n) {
            const int v = backward.At(row, numbers[static_cast<size_t>(n)] - 1);
            if (v > 0) ++hits;
            d[static_cast<size_t>(n)] = v < 0 ? -v : v;
        }
        if (hits == b) return lastRow - row >= a;
        std::sort(d.begin(), d.begin() + k);
        const int next = b == 0 ? row - 1 : row - d[static_cast<size_t>(b - 1)];
        if (next < firstRow) return true;
        row = next;
    }
    return true;
}

namespace {

// The five values over the words given by word(w), the AND of the numbers' bit sets.
template <class Word>
CombRank BlockOfWords(int length, int words, Word&& word) {
    int count = 0, last = -1, run = 0, longestRun = 0, longestGap = 0;
    for (int w = 0; w < words; ++w) {
        const uint64_t all = word(w);
        count += std::popcount(all);
        // Branch-free per output: a gap of 0 after an output extends the run.
        for (uint64_t bits = all; bits; bits &= bits - 1) {
            const int b = w * 64 + std::countr_zero(bits);
            const int gap = b - last - 1;  // the draws before the first one count as a gap
            run = (gap == 0 && last >= 0) ? run + 1 : 1;
            longestRun = std::max(longestRun, run);
            longestGap = std::max(longestGap, gap);
            last = b;
        }
    }
    const int current = length - 1 - last;
    if (current > 0) {
        run = 0;
        longestGap = std::max(longestGap, current);
    }
    return CombRank{qint16(count), qint16(current), qint16(longestGap), qint16(run), qint16(longestRun)};
}

}  // namespace

CombRank CombinationBlock(const IntervalRows& interval, std::span<const int> numbers) {
    if (numbers.size() == 2) {
        const uint64_t* a = interval.Column(numbers[0] - 1).data();
        const uint64_t* b = interval.Column(numbers[1] - 1).data();
        return BlockOfWords(interval.Count(), interval.Words(), [&](int w) { return a[w] & b[w]; });
    }
    return BlockOfWords(interval.Count(), interval.Words(), [&](int w) {
        uint64_t bits = ~uint64_t{0};
        for (int n : numbers) bits &= interval.Column(n - 1)[static_cast<size_t>(w)];
        return bits;
    });
}

std::vector<int16_t> CombinationRows(const IntervalRows& interval, std::span<const int> numbers) {
    std::vector<int16_t> rows;
    if (numbers.empty()) return rows;
    const int words = interval.Words();
    for (int w = 0; w < words; ++w) {
        uint64_t bits = ~uint64_t{0};
        for (int n : numbers) bits &= interval.Column(n - 1)[static_cast<size_t>(w)];
        for (; bits; bits &= bits - 1)
            rows.push_back(static_cast<int16_t>(interval.FirstRow() + w * 64 + std::countr_zero(bits)));
    }
    return rows;
}

RecordBatch Comb2BornesSearch(bool consecutive, const IntervalRows& interval, const CombLayout& layout, int low,
                              int high, const ParallelRun& run) {
    run.SetProgressMax(kNumbers - 1);
    return ForItems(kNumbers - 1, layout.Size, run, [&](int item, RecordBatch& part) {
        if (!layout.IsValid()) return true;
        const int i = item + 1;
        const int last = consecutive ? i + 1 : kNumbers;
        for (int j = i + 1; j <= last; ++j) {
            const int c = PairCount(interval, i - 1, j - 1);
            if (c < low || c > high) continue;
            const std::array<int, 2> pair{i, j};
            part.Append(NewCombRecord(layout, pair, CombinationBlock(interval, pair)));
        }
        return true;
    });
}

RecordBatch Comb2EcartsSearch(const DistanceTable& backward, int tirageInf, int tirageSup, const CombLayout& layout,
                              int a, int b, const ParallelRun& run) {
    run.SetProgressMax(kNumbers - 1);
    return ForItems(kNumbers - 1, layout.Size, run, [&](int item, RecordBatch& part) {
        if (!layout.IsValid()) return true;
        const int i = item + 1;
        for (int j = i + 1; j <= kNumbers; ++j) {
            const std::array<int, 2> pair{i, j};
            if (GapRuleSelects(pair, a, b, backward, tirageInf, tirageSup)) part.Append(PresetRecord(layout, pair));
        }
        return true;
    });
}

std::vector<std::vector<int>> SelectionCombinations(const SelectionSearchInput& input) {
    std::vector<std::vector<int>> out;
    const std::vector<int>& sel = input.Absolue;
    auto withExtra = [&](int extra) {
        std::vector<int> c = sel;
        c.insert(std::upper_bound(c.begin(), c.end(), extra), extra);
        out.push_back(std::move(c));
    };
    switch (input.Kind) {
    case SelectionKind::Select1:
        for (int n = 1; n <= kNumbers; ++n)
            if (!std::binary_search(sel.begin(), sel.end(), n)) withExtra(n);
        break;
    case SelectionKind::Select1Complementaire:
        for (int n : input.Secondaire) withExtra(n);
        break;
    case SelectionKind::Combinaison2:
        for (size_t p = 0; p + 1 < sel.size(); ++p)
            for (size_t m = p + 1; m < sel.size(); ++m) out.push_back({sel[p], sel[m]});
        break;
    }
    return out;
}

int SelectionRecordSize(const SelectionSearchInput& input) {
    return input.Kind == SelectionKind::Combinaison2 ? 2 : static_cast<int>(input.Absolue.size()) + 1;
}

RecordBatch SelectionSearch(const SelectionSearchInput& input, const IntervalRows& interval,
                            const DistanceTable& backward, const CombLayout& layout, const ParallelRun& run) {
    const std::vector<std::vector<int>> combinations = SelectionCombinations(input);
    const int tirageInf = interval.FirstDraw();
    const int tirageSup = interval.LastDraw();  // the gap rule's interval is the rows'
    // One item per progress step: an extra number, or the first position of the inner pairs.
    std::vector<std::pair<size_t, size_t>> items;  // [begin, end) of combinations
    if (input.Kind == SelectionKind::Combinaison2) {
        size_t begin = 0;
        const size_t c = input.Absolue.size();
        for (size_t p = 0; p + 1 < c; ++p) {
            const size_t n = c - 1 - p;
            items.emplace_back(begin, begin + n);
            begin += n;
        }
    } else {
        for (size_t i = 0; i < combinations.size(); ++i) items.emplace_back(i, i + 1);
    }
    run.SetProgressMax(static_cast<int>(items.size()));
    return ForItems(static_cast<int>(items.size()), layout.Size, run, [&](int item, RecordBatch& part) {
        if (!layout.IsValid() || layout.K != SelectionRecordSize(input)) return true;
        const auto [begin, end] = items[static_cast<size_t>(item)];
        for (size_t c = begin; c < end; ++c) {
            const std::vector<int>& numbers = combinations[c];
            if (input.Ecarts) {
                if (GapRuleSelects(numbers, input.Low, input.High, backward, tirageInf, tirageSup))
                    part.Append(PresetRecord(layout, numbers));
                continue;
            }
            const CombRank block = CombinationBlock(interval, numbers);
            if (block.NbFois >= input.Low && block.NbFois <= input.High)
                part.Append(NewCombRecord(layout, numbers, block));
        }
        return true;
    });
}
