// The rank computation of one record, 64 rows at a time. The match count of each row is added up
// in bit planes from the number columns of the interval (plane p holds bit p of the count of each
// of 64 rows), so a word of rows costs a few AND/XOR per number of the record; each block then
// takes the rows of its match counts as a bit string and keeps its count, its longest gap and run
// and the runs open at the end of the string so far.
#include "combsearch/RankFill.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

// Words of rows counted at a time: small enough that the rows of each count stay in the first
// cache level while the blocks read them.
constexpr int kChunkWords = 128;
static_assert(MaxCombNumbers < 16);  // four bit planes hold a match count

// The rows of one block read so far: how many, the longest run in the block and out of it, and
// the runs of each kind that the last row read ends (one of the two is 0 once a row was read).
struct BlockRuns {
    int count = 0;
    int ones = 0;
    int zeros = 0;
    int longestOnes = 0;
    int longestZeros = 0;
};

// Raises `longest` to the longest run of set bits of w when w holds a longer one. Runs longer
// than the longest so far are rare once a few words were read, so the tests that rule them out
// come first: a run of more than 32 bits covers the middle of the word, and a run needs as many
// set bits. Then x keeps the bits that start `longest + 1` set bits, built by doubling shifts.
[[gnu::always_inline]] inline void RaiseLongestRun(uint64_t w, int& longest) {
    if (longest >= 64) return;
    const int want = longest + 1;
    if (want > 32) {
        const int width = 2 * want - 64;
        const uint64_t middle = (~uint64_t{0} >> (64 - width)) << (64 - want);
        if ((w & middle) != middle) return;
    } else if (std::popcount(w) < want) {
        return;
    }
    uint64_t x = w;
    int have = 1;
    while (have * 2 <= want) {
        x &= x >> have;
        have *= 2;
    }
    x &= x >> (want - have);
    for (int length = want; x != 0; ++length) {
        longest = length;
        x &= x >> 1;
    }
}

// Adds 64 rows to a block: bit i of m set when row i is in the block. No branch on the rows but
// the test for a run longer than the longest.
[[gnu::always_inline]] inline void AddWord(BlockRuns& r, uint64_t m) {
    const uint64_t z = ~m;
    r.count += std::popcount(m);
    // The runs open before the word go on through its first rows (all of them when the word is
    // of one kind); a run still open may raise the longest, it only grows later.
    r.longestOnes = std::max(r.longestOnes, r.ones + std::countr_zero(z));
    r.longestZeros = std::max(r.longestZeros, r.zeros + std::countr_zero(m));
    r.ones = std::countl_zero(z) + (z == 0 ? r.ones : 0);
    r.zeros = std::countl_zero(m) + (m == 0 ? r.zeros : 0);
    // The runs of the word alone are never longer than the true ones.
    RaiseLongestRun(m, r.longestOnes);
    RaiseLongestRun(z, r.longestZeros);
}

// Adds the rows of a last word short of 64, one by one: bit i of m set when row i is in the block.
inline void AddRows(BlockRuns& r, uint64_t m, int n) {
    for (int i = 0; i < n; ++i) {
        if ((m >> i) & 1u) {
            r.longestZeros = std::max(r.longestZeros, r.zeros);
            r.zeros = 0;
            r.ones += 1;
            r.count += 1;
        } else {
            r.longestOnes = std::max(r.longestOnes, r.ones);
            r.ones = 0;
            r.zeros += 1;
        }
    }
}

// One block of the plan and the match counts that go to it (one, but for a pay table that would
// give two ranks one block).
struct BlockCounts {
    int block = 0;
    int counts = 0;
    std::array<int, MaxCombNumbers + 1> hits{};
};

// The match counts of 64 rows as four bit planes: plane p holds bit p of each row's count.
using Planes = std::array<uint64_t, 4>;

// Adds a column to counts that stay below 2^Used.
template <int Used>
inline void AddColumn(Planes& c, uint64_t x) {
    for (int p = 0; p + 1 < Used; ++p) {
        const uint64_t carry = c[std::size_t(p)] & x;
        c[std::size_t(p)] ^= x;
        x = carry;
    }
    c[std::size_t(Used - 1)] ^= x;
}

// Adds the columns I.. of the N numbers of a record to the counts of word w; the planes a count
// of N never reaches stay 0.
template <int I, int N>
inline void AddColumns(Planes& c, const uint64_t* const* columns, int w) {
    if constexpr (I < N) {
        AddColumn<std::bit_width(unsigned(I + 1))>(c, columns[I][w]);
        AddColumns<I + 1, N>(c, columns, w);
    }
}

// The rows of each count 0..N, from the low and the high pair of planes.
template <int N>
inline std::array<uint64_t, N + 1> RowsOfEachCount(const Planes& c) {
    const uint64_t lo[4] = {~c[0] & ~c[1], c[0] & ~c[1], ~c[0] & c[1], c[0] & c[1]};
    const uint64_t hi[4] = {~c[2] & ~c[3], c[2] & ~c[3], ~c[2] & c[3], c[2] & c[3]};
    std::array<uint64_t, N + 1> rows;
    for (int h = 0; h <= N; ++h) rows[std::size_t(h)] = lo[h & 3] & hi[h >> 2];
    return rows;
}

// A block with fewer rows than this per word on the last chunk skips its empty words.
constexpr int kSparseRows = 4;

// The runs of every block over the rows, N being the count of the record's numbers.
template <int N>
void ComputeRuns(const IntervalRows& rows, const uint64_t* const* columns, const BlockCounts* blocks, int blockCount,
                 BlockRuns* runs) {
    // rowsOf[h][w]: the rows of count h in word w of the chunk.
    std::array<std::array<uint64_t, kChunkWords>, MaxCombNumbers + 1> rowsOf;
    std::array<uint64_t, kChunkWords> merged;
    const int length = rows.Count();
    const int fullWords = length / 64;
    std::array<int, MaxCombNumbers + 1> lastCount{};
    for (int from = 0; from < fullWords; from += kChunkWords) {
        const int chunk = std::min(kChunkWords, fullWords - from);
        for (int w = 0; w < chunk; ++w) {
            Planes c{};
            AddColumns<0, N>(c, columns, from + w);
            const std::array<uint64_t, N + 1> counts = RowsOfEachCount<N>(c);
            for (int h = 0; h <= N; ++h) rowsOf[std::size_t(h)][std::size_t(w)] = counts[std::size_t(h)];
        }
        for (int b = 0; b < blockCount; ++b) {
            const BlockCounts& bc = blocks[b];
            const uint64_t* m = merged.data();
            if (bc.counts == 1) {
                m = rowsOf[std::size_t(bc.hits[0])].data();
            } else {
                for (int w = 0; w < chunk; ++w) {
                    uint64_t any = 0;
                    for (int i = 0; i < bc.counts; ++i) any |= rowsOf[std::size_t(bc.hits[std::size_t(i)])][std::size_t(w)];
                    merged[std::size_t(w)] = any;
                }
            }
            BlockRuns r = runs[b];
            const int before = r.count;
            // Blocks of rare rows go through mostly empty words, which only lengthen the gap.
            if (from > 0 && lastCount[std::size_t(b)] < kSparseRows * chunk) {
                for (int w = 0; w < chunk; ++w) {
                    if (m[w] == 0) {
                        r.longestOnes = std::max(r.longestOnes, r.ones);
                        r.ones = 0;
                        r.zeros += 64;
                    } else {
                        AddWord(r, m[w]);
                    }
                }
            } else {
                for (int w = 0; w < chunk; ++w) AddWord(r, m[w]);
            }
            lastCount[std::size_t(b)] = r.count - before;
            runs[b] = r;
        }
    }
    // The last rows, short of a word: past them every count is 0, those bits are no rows at all.
    const int rest = length - fullWords * 64;
    if (rest > 0) {
        Planes c{};
        AddColumns<0, N>(c, columns, fullWords);
        const std::array<uint64_t, N + 1> last = RowsOfEachCount<N>(c);
        for (int b = 0; b < blockCount; ++b) {
            uint64_t m = 0;
            for (int i = 0; i < blocks[b].counts; ++i) m |= last[std::size_t(blocks[b].hits[std::size_t(i)])];
            AddRows(runs[b], m & ((uint64_t{1} << rest) - 1), rest);
        }
    }
}

}  // namespace

void ComputeRecordRanks(const RankFillPlan& plan, const IntervalRows& rows, std::span<qint16> record) {
    if (!plan.Computes) return;
    const int numbersStart = CombRank::Words * plan.Blocks;
    const NumberMask comb = RecordMask(plan, record, numbersStart);
    std::array<const uint64_t*, MaxCombNumbers> columns{};
    int numbers = 0;
    comb.ForEach([&](int index) {
        if (numbers < MaxCombNumbers) columns[std::size_t(numbers++)] = rows.Column(index).data();
    });

    // The blocks in the order of their first match count; two counts of one block share its rows.
    std::array<BlockCounts, MaxCombNumbers + 1> blocks;
    int blockCount = 0;
    for (int h = 0; h <= plan.K; ++h) {
        if (!plan.Counts(h)) continue;
        const int block = plan.BlockOfHits[std::size_t(h)];
        int b = 0;
        while (b < blockCount && blocks[std::size_t(b)].block != block) ++b;
        if (b == blockCount) {
            blocks[std::size_t(b)] = BlockCounts{};
            blocks[std::size_t(b)].block = block;
            ++blockCount;
        }
        // A count above the record's numbers has no row.
        BlockCounts& bc = blocks[std::size_t(b)];
        if (h <= numbers) bc.hits[std::size_t(bc.counts++)] = h;
    }

    std::array<BlockRuns, MaxCombNumbers + 1> runs{};
    const uint64_t* const* c = columns.data();
    BlockCounts* const bs = blocks.data();
    BlockRuns* const rs = runs.data();
    switch (numbers) {
    case 0: ComputeRuns<0>(rows, c, bs, blockCount, rs); break;
    case 1: ComputeRuns<1>(rows, c, bs, blockCount, rs); break;
    case 2: ComputeRuns<2>(rows, c, bs, blockCount, rs); break;
    case 3: ComputeRuns<3>(rows, c, bs, blockCount, rs); break;
    case 4: ComputeRuns<4>(rows, c, bs, blockCount, rs); break;
    case 5: ComputeRuns<5>(rows, c, bs, blockCount, rs); break;
    case 6: ComputeRuns<6>(rows, c, bs, blockCount, rs); break;
    case 7: ComputeRuns<7>(rows, c, bs, blockCount, rs); break;
    case 8: ComputeRuns<8>(rows, c, bs, blockCount, rs); break;
    case 9: ComputeRuns<9>(rows, c, bs, blockCount, rs); break;
    default: ComputeRuns<10>(rows, c, bs, blockCount, rs); break;
    }

    for (int b = 0; b < blockCount; ++b) {
        const BlockRuns& r = runs[std::size_t(b)];
        CombRank rank;
        rank.NbFois = qint16(r.count);
        rank.Ecart = qint16(r.zeros);
        rank.EcartMax = qint16(std::max(r.longestZeros, r.zeros));
        rank.SuiteMax = qint16(std::max(r.longestOnes, r.ones));
        rank.Suite = qint16(r.zeros == 0 ? r.ones : 0);
        SetBlock(record, blocks[std::size_t(b)].block, rank);
    }
}
