// Builds the catalogue of reduced systems that ships with the program:
//   resources/program/Catalogue02.txt .. Catalogue10.txt   one line per system
//   resources/program/Systèmes/Catalogue/<name>.syr          each system, opened with the default key
//
// A system of grids of k numbers over a selection of n numbers with b base numbers guarantees x
// matched numbers in at least one grid whenever y numbers of the selection are drawn, the base
// numbers among them. Every grid holds the b base numbers, so the system is a covering of the
// n - b free numbers by blocks of k - b: every (y - b)-subset meets some block in at least x - b
// numbers. The blocks are chosen greedily (the block that covers most uncovered subsets, ties
// broken at random, several runs) and redundant blocks are dropped; simulated annealing then
// tries again with one block fewer at a time. A system found for a stronger guarantee replaces a
// larger one found for a weaker guarantee. Each system is then checked against the definition by
// a separate exhaustive test before its line is written. Every random choice is seeded from the
// parameters, so the files come out the same at every run.
//
// Run from the project root (about five minutes on three cores): build/bin/make_systems [--dry-run]
#include "grids/Catalogue.h"
#include "grids/SystemeFile.h"
#include "grids/SystemeTexts.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// ---- Parameters of the catalogue -------------------------------------------------------------

constexpr int kMaxDrawn = 20;  // a draw has 20 numbers: y above 20 can never happen
constexpr int kMaxExtraDrawn = 2;  // y from x to x + 2: guarantees a player looks for

// At least half of the grid's numbers: a guarantee below that wins nothing at Keno.
int MinMatched(int k, int b) { return std::max({2, (k + 1) / 2, b + 1}); }
int MaxBase(int k) { return std::min(1, k - 2); }
// Selections from max(k + 1, 5) numbers up to this size.
int MaxSelection(int k) {
    static const int table[11] = {0, 0, 20, 20, 18, 18, 16, 16, 16, 16, 16};
    return table[k];
}
// Work allowed for one covering (subsets times blocks met by each); larger ones are left out.
constexpr double kBudget = 5e8;
// Work allowed for each attempt of the annealing to do with one block fewer.
constexpr double kAnnealWork = 3e7;

// ---- Combinatorics on bit masks of the free numbers (at most 32) -----------------------------

std::uint64_t gBinomial[64][64];

void InitBinomials() {
    for (int i = 0; i < 64; ++i) {
        gBinomial[i][0] = 1;
        for (int j = 1; j <= i; ++j) gBinomial[i][j] = gBinomial[i - 1][j - 1] + (j <= i - 1 ? gBinomial[i - 1][j] : 0);
    }
}

std::uint64_t Binomial(int n, int r) {
    if (r < 0 || n < 0 || r > n) return 0;
    return gBinomial[n][r];
}

// Colex rank of a mask among the masks with as many bits.
std::uint32_t Rank(std::uint32_t mask) {
    std::uint64_t rank = 0;
    int i = 1;
    for (std::uint32_t w = mask; w; w &= w - 1, ++i) rank += Binomial(std::countr_zero(w), i);
    return std::uint32_t(rank);
}

// Every r-subset of {0..s-1}, in colex order (which is the order of their ranks).
std::vector<std::uint32_t> MakeSubsets(int s, int r) {
    std::vector<std::uint32_t> out;
    if (r > s) return out;
    out.reserve(std::size_t(Binomial(s, r)));
    if (r == 0) {
        out.push_back(0);
        return out;
    }
    std::uint32_t v = (std::uint32_t(1) << r) - 1;
    const std::uint64_t limit = std::uint64_t(1) << s;
    while (v < limit) {
        out.push_back(v);
        const std::uint32_t t = v | (v - 1);
        v = (t + 1) | (((~t & (t + 1)) - 1) >> (std::countr_zero(v) + 1));
    }
    return out;
}

constexpr int kMaxFree = 21;
std::vector<std::uint32_t> gSubsets[kMaxFree + 1][kMaxFree + 1];

void InitSubsets() {
    for (int s = 0; s <= kMaxFree; ++s)
        for (int r = 0; r <= s; ++r) gSubsets[s][r] = MakeSubsets(s, r);
}

const std::vector<std::uint32_t>& Subsets(int s, int r) { return gSubsets[s][r]; }

// Spreads the bits of an index mask over the given positions.
std::uint32_t Expand(std::uint32_t indexMask, const std::uint32_t* positions) {
    std::uint32_t mask = 0;
    for (std::uint32_t w = indexMask; w; w &= w - 1) mask |= positions[std::countr_zero(w)];
    return mask;
}

struct Problem {
    int v, t, m, p;  // free numbers, free numbers per block, drawn free numbers, matches needed
    auto Key() const { return std::tuple(v, t, m, p); }
};

// Work of one greedy run: every subset times the blocks that meet it enough.
double Cost(const Problem& pr) {
    double perSubset = 0;
    for (int j = pr.p; j <= std::min(pr.t, pr.m); ++j) perSubset += double(Binomial(pr.m, j)) * double(Binomial(pr.v - pr.m, pr.t - j));
    return double(Binomial(pr.v, pr.m)) * perSubset;
}

// Subsets met by a block: sum over j >= p of C(t, j) * C(v - t, m - j).
double PerBlock(const Problem& pr) {
    double perBlock = 0;
    for (int j = pr.p; j <= std::min(pr.t, pr.m); ++j) perBlock += double(Binomial(pr.t, j)) * double(Binomial(pr.v - pr.t, pr.m - j));
    return perBlock;
}

// Calls f(mask) for every mask of `count` bits that meets `inside` (popcount `sizeIn`) in j bits
// for some j in lo..hi, the other bits taken outside it, within v bits.
template <class F>
void ForEachMeeting(std::uint32_t inside, int v, int count, int lo, int hi, F&& f) {
    std::uint32_t in[32], out[32];
    int nin = 0, nout = 0;
    for (int i = 0; i < v; ++i) {
        if (inside >> i & 1u) in[nin++] = std::uint32_t(1) << i;
        else out[nout++] = std::uint32_t(1) << i;
    }
    for (int j = lo; j <= std::min(hi, std::min(nin, count)); ++j) {
        if (count - j > nout || count - j < 0) continue;
        const std::vector<std::uint32_t>& a = Subsets(nin, j);
        const std::vector<std::uint32_t>& c = Subsets(nout, count - j);
        for (std::uint32_t ai : a) {
            const std::uint32_t am = Expand(ai, in);
            for (std::uint32_t ci : c) f(am | Expand(ci, out));
        }
    }
}

// One greedy covering with random tie-breaks, then redundant blocks dropped.
std::vector<std::uint32_t> Greedy(const Problem& pr, const std::vector<std::uint32_t>& blocks, unsigned seed) {
    std::mt19937 rng(seed);
    const std::size_t nSubsets = std::size_t(Binomial(pr.v, pr.m));
    std::vector<std::uint8_t> covered(nSubsets, 0);
    std::size_t uncovered = nSubsets;
    std::vector<std::int32_t> gain(blocks.size(), std::int32_t(PerBlock(pr)));
    std::vector<std::uint32_t> chosen;
    std::vector<std::uint32_t> best;
    while (uncovered > 0) {
        std::int32_t top = -1;
        best.clear();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (gain[i] > top) {
                top = gain[i];
                best.clear();
            }
            if (gain[i] == top) best.push_back(std::uint32_t(i));
        }
        const std::uint32_t block = blocks[best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(rng)]];
        chosen.push_back(block);
        ForEachMeeting(block, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t subset) {
            std::uint8_t& c = covered[Rank(subset)];
            if (c) return;
            c = 1;
            --uncovered;
            ForEachMeeting(subset, pr.v, pr.t, pr.p, pr.m, [&](std::uint32_t other) { --gain[Rank(other)]; });
        });
    }
    // Drop blocks whose subsets are all covered by others, the last chosen first.
    std::vector<std::uint16_t> count(nSubsets, 0);
    for (std::uint32_t block : chosen)
        ForEachMeeting(block, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) { ++count[Rank(s)]; });
    std::vector<std::uint32_t> kept;
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        bool needed = false;
        ForEachMeeting(*it, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) { needed = needed || count[Rank(s)] < 2; });
        if (needed) {
            kept.push_back(*it);
        } else {
            ForEachMeeting(*it, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) { --count[Rank(s)]; });
        }
    }
    std::sort(kept.begin(), kept.end(), [](std::uint32_t a, std::uint32_t b) { return Rank(a) < Rank(b); });
    return kept;
}

// Tries to cover everything with the given blocks, moving one number of one block at a time
// (simulated annealing); true when no subset is left uncovered.
bool Anneal(const Problem& pr, std::vector<std::uint32_t>& blocks, std::mt19937& rng, long moves) {
    std::vector<std::uint16_t> cover(std::size_t(Binomial(pr.v, pr.m)), 0);
    for (std::uint32_t b : blocks)
        ForEachMeeting(b, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) { ++cover[Rank(s)]; });
    long uncovered = long(std::count(cover.begin(), cover.end(), std::uint16_t(0)));
    std::uniform_int_distribution<std::size_t> pickBlock(0, blocks.size() - 1);
    std::uniform_real_distribution<double> unit(0, 1);
    const std::uint32_t all = (std::uint32_t(1) << pr.v) - 1;
    const double t0 = 0.6, t1 = 0.02;
    for (long move = 0; move < moves && uncovered > 0; ++move) {
        const double temperature = t0 * std::pow(t1 / t0, double(move) / double(moves));
        const std::size_t i = pickBlock(rng);
        const std::uint32_t old = blocks[i];
        const std::uint32_t in = old, out = all & ~old;
        const auto nth = [&](std::uint32_t mask, int n) {
            for (; n > 0; --n) mask &= mask - 1;
            return mask & -mask;
        };
        const std::uint32_t drop = nth(in, std::uniform_int_distribution<int>(0, pr.t - 1)(rng));
        const std::uint32_t take = nth(out, std::uniform_int_distribution<int>(0, pr.v - pr.t - 1)(rng));
        const std::uint32_t next = (old & ~drop) | take;
        long lost = 0, gained = 0;
        ForEachMeeting(old, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) {
            if (cover[Rank(s)] == 1 && std::popcount(s & next) < pr.p) ++lost;
        });
        ForEachMeeting(next, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) {
            if (cover[Rank(s)] == 0) ++gained;
        });
        const long delta = lost - gained;
        if (delta > 0 && unit(rng) >= std::exp(-double(delta) / temperature)) continue;
        ForEachMeeting(old, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) { --cover[Rank(s)]; });
        ForEachMeeting(next, pr.v, pr.m, pr.p, pr.t, [&](std::uint32_t s) { ++cover[Rank(s)]; });
        blocks[i] = next;
        uncovered += delta;
    }
    return uncovered == 0;
}

std::vector<std::uint32_t> Cover(const Problem& pr) {
    const std::vector<std::uint32_t>& blocks = Subsets(pr.v, pr.t);
    const double cost = Cost(pr);
    const unsigned seed = 1000u * unsigned(pr.v) + 100u * unsigned(pr.t) + 10u * unsigned(pr.m) + unsigned(pr.p);
    const int runs = int(std::clamp(kBudget / std::max(cost, 1.0) / 4, 1.0, 12.0));
    std::vector<std::uint32_t> best;
    for (int r = 0; r < runs; ++r) {
        std::vector<std::uint32_t> found = Greedy(pr, blocks, seed + 7919u * unsigned(r));
        if (best.empty() || found.size() < best.size()) best = std::move(found);
    }
    // Then one block fewer at a time, while the annealing still covers everything.
    if (pr.t < pr.v && best.size() > 2) {
        std::mt19937 rng(seed);
        const long moves = long(std::clamp(kAnnealWork / PerBlock(pr), 3e3, 3e5));
        while (best.size() > 2) {
            std::vector<std::uint32_t> fewer = best;
            fewer.erase(fewer.begin() + std::ptrdiff_t(std::uniform_int_distribution<std::size_t>(0, fewer.size() - 1)(rng)));
            if (!Anneal(pr, fewer, rng, moves)) break;
            // Two equal blocks: one is enough.
            std::sort(fewer.begin(), fewer.end());
            fewer.erase(std::unique(fewer.begin(), fewer.end()), fewer.end());
            best = std::move(fewer);
        }
        std::sort(best.begin(), best.end(), [](std::uint32_t a, std::uint32_t b) { return Rank(a) < Rank(b); });
    }
    return best;
}

// ---- The systems with their numbers, and the check of the definition -------------------------

// Base numbers 1..b, selection numbers b+1..n; a block's free number i is b + 1 + i.
Systeme MakeSysteme(int k, int n, int b, int x, int y, const std::vector<std::uint32_t>& blocks) {
    Systeme s;
    s.SystemeCharge = SystemeParams{k, n, b, x, y, int(blocks.size())};
    for (int i = 0; i < n - b; ++i) s.SystemeNumeros[std::size_t(i)] = std::int16_t(b + 1 + i);
    for (int i = 0; i < b; ++i) s.SystemeNumeros[std::size_t(70 + i)] = std::int16_t(1 + i);
    for (std::uint32_t block : blocks) {
        for (int i = 1; i <= b; ++i) s.SystemeGrilles.push_back(std::uint8_t(i));
        for (std::uint32_t w = block; w; w &= w - 1) s.SystemeGrilles.push_back(std::uint8_t(b + 1 + std::countr_zero(w)));
    }
    return s;
}

// Every y-subset of the selection that holds the base numbers meets some grid in x numbers.
bool Guarantees(const Systeme& s) {
    const SystemeParams& p = s.SystemeCharge;
    std::vector<std::uint64_t> grids;
    for (int j = 0; j < p.G; ++j) {
        std::uint64_t g = 0;
        for (std::uint8_t v : s.Grille(j)) g |= std::uint64_t(1) << v;
        grids.push_back(g);
    }
    std::uint64_t base = 0;
    for (std::int16_t v : s.Base()) base |= std::uint64_t(1) << v;
    std::vector<int> free;
    for (std::int16_t v : s.Selection()) free.push_back(v);
    const int f = int(free.size()), m = p.Y - p.B;
    if (m < 0 || m > f) return false;
    std::vector<int> idx(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) idx[std::size_t(i)] = i;
    std::size_t last = 0;
    while (true) {
        std::uint64_t drawn = base;
        for (int i : idx) drawn |= std::uint64_t(1) << free[std::size_t(i)];
        bool met = std::popcount(grids[last] & drawn) >= p.X;
        for (std::size_t j = 0; !met && j < grids.size(); ++j)
            if (std::popcount(grids[j] & drawn) >= p.X) {
                met = true;
                last = j;
            }
        if (!met) return false;
        int i = m - 1;
        while (i >= 0 && idx[std::size_t(i)] == f - m + i) --i;
        if (i < 0) return true;
        ++idx[std::size_t(i)];
        for (int j = i + 1; j < m; ++j) idx[std::size_t(j)] = idx[std::size_t(j - 1)] + 1;
    }
}

struct Line {
    int k, n, b, x, y;
    Problem problem;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    InitBinomials();
    InitSubsets();
    const bool dryRun = app.arguments().contains(QStringLiteral("--dry-run"));
    const QString root = QDir::currentPath();
    const QString programDir = root + QStringLiteral("/resources/program");
    if (!QDir(programDir).exists()) {
        std::fprintf(stderr, "Run from the project root (resources/program not found).\n");
        return 1;
    }

    // Every candidate line and the coverings it needs.
    std::vector<Line> candidates;
    std::map<std::tuple<int, int, int, int>, Problem> problems;
    for (int k = Catalogue::MinK; k <= Catalogue::MaxK; ++k)
        for (int b = 0; b <= MaxBase(k); ++b)
            for (int n = std::max(k + 1, 5); n <= MaxSelection(k); ++n)
                for (int x = MinMatched(k, b); x <= k; ++x)
                    for (int y = x; y <= std::min({n, kMaxDrawn, x + kMaxExtraDrawn}); ++y) {
                        const Problem pr{n - b, k - b, y - b, x - b};
                        if (pr.v > kMaxFree || Cost(pr) > kBudget) continue;
                        candidates.push_back({k, n, b, x, y, pr});
                        problems.emplace(pr.Key(), pr);
                    }
    double total = 0;
    for (const auto& [key, pr] : problems) total += Cost(pr);
    std::printf("%zu candidate lines, %zu coverings, work %.3g\n", candidates.size(), problems.size(), total);
    std::map<int, int> perK;
    for (const Line& line : candidates) ++perK[line.k];
    for (const auto& [k, c] : perK) std::printf("  k=%d: %d candidates\n", k, c);
    if (dryRun) return 0;

    // The coverings, three at a time, the largest first.
    std::vector<Problem> queue;
    for (const auto& [key, pr] : problems) queue.push_back(pr);
    std::sort(queue.begin(), queue.end(), [](const Problem& a, const Problem& b) { return Cost(a) > Cost(b); });
    std::map<std::tuple<int, int, int, int>, std::vector<std::uint32_t>> covers;
    std::mutex lock;
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < queue.size();) {
                std::vector<std::uint32_t> blocks = Cover(queue[i]);
                const std::lock_guard guard(lock);
                covers[queue[i].Key()] = std::move(blocks);
                if (covers.size() % 50 == 0) std::printf("  %zu / %zu coverings\n", covers.size(), queue.size());
                std::fflush(stdout);
            }
        });
    for (std::thread& t : workers) t.join();

    // A covering for a stronger guarantee (more matches, or fewer drawn) serves a weaker one.
    const auto best = [&](const Problem& pr) -> const std::vector<std::uint32_t>& { return covers.at(pr.Key()); };
    std::map<std::tuple<int, int, int, int>, std::vector<std::uint32_t>> improved;
    // Fewer drawn first, more matches first: each entry takes the best of itself and its stronger neighbours.
    std::vector<Problem> order;
    for (const auto& [key, pr] : problems) order.push_back(pr);
    std::sort(order.begin(), order.end(), [](const Problem& a, const Problem& b) {
        return std::tuple(a.v, a.t, a.m, -a.p) < std::tuple(b.v, b.t, b.m, -b.p);
    });
    for (const Problem& pr : order) {
        std::vector<std::uint32_t> blocks = best(pr);
        for (const Problem& stronger : {Problem{pr.v, pr.t, pr.m - 1, pr.p}, Problem{pr.v, pr.t, pr.m, pr.p + 1}}) {
            const auto it = improved.find(stronger.Key());
            if (it != improved.end() && it->second.size() < blocks.size()) blocks = it->second;
        }
        improved[pr.Key()] = std::move(blocks);
    }
    const auto size = [&](const Problem& pr) -> int {
        const auto it = improved.find(pr.Key());
        return it == improved.end() ? -1 : int(it->second.size());
    };

    // The lines: a real reduction (more than one grid, fewer than all), not matched by the same
    // number of grids with a stronger guarantee.
    const QByteArray key = SystemeFile::CheckedKey(QString::fromUtf8(SystemeTexts::DefaultKey)).value();
    const QDateTime stamp(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    std::map<int, std::vector<std::tuple<int, int, int, int, Systeme>>> byK;  // (b, n, -x, y) order
    for (const Line& line : candidates) {
        const int g = size(line.problem);
        if (g <= 1 || std::uint64_t(g) >= Binomial(line.problem.v, line.problem.t)) continue;
        const Problem weakerDrawn{line.problem.v, line.problem.t, line.problem.m - 1, line.problem.p};
        const Problem moreMatches{line.problem.v, line.problem.t, line.problem.m, line.problem.p + 1};
        if (size(weakerDrawn) == g || size(moreMatches) == g) continue;
        Systeme s = MakeSysteme(line.k, line.n, line.b, line.x, line.y, improved.at(line.problem.Key()));
        if (!SystemeProblem(s).isEmpty() || !Guarantees(s)) {
            std::fprintf(stderr, "Check failed: k=%d n=%d b=%d x=%d y=%d\n", line.k, line.n, line.b, line.x, line.y);
            return 1;
        }
        byK[line.k].emplace_back(line.b, line.n, -line.x, line.y, std::move(s));
    }
    for (auto& [k, lines] : byK)
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a), std::get<3>(a)) <
                   std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b), std::get<3>(b));
        });
    if (byK.count(2) == 0 || !(std::get<4>(byK.at(2).front()).SystemeCharge == SystemeParams{})) {
        std::fprintf(stderr, "The first system of size 2 is not the start-up one (n=5, x=2, y=3, b=0, G=4).\n");
        return 1;
    }

    // The shipped catalogue is replaced only once the new one is whole, lists and systems together.
    std::map<int, QByteArray> texts;
    for (const auto& [k, lines] : byK)
        for (const auto& entry : lines)
            texts[k] += Catalogue::FormatLine(std::get<4>(entry).SystemeCharge).toUtf8() + "\r\n";
    const auto writeSystems = [&](const QString& fresh) {
        for (const auto& [k, lines] : byK)
            for (const auto& entry : lines) {
                const Systeme& s = std::get<4>(entry);
                const QString path = fresh + u'/' + Catalogue::SystemeFileName(s.SystemeCharge);
                if (const Outcome saved = SystemeFile::Save(path, s, key, stamp); !saved) return saved;
            }
        return Outcome::Ok();
    };
    if (const Outcome replaced = Catalogue::Replace(programDir, texts, writeSystems); !replaced) {
        std::fprintf(stderr, "%s\n", qPrintable(replaced.message()));
        return 1;
    }
    for (const auto& [k, lines] : byK) std::printf("k=%d: %zu systems\n", k, lines.size());
    return 0;
}
