/*
 * Derives the special gaps of a study from its breaks by gap: current, maximum, smallest and
 * largest broken, rounded mean, median, most and least favourable. A single ascending pass finds
 * the median by rank and, at the last key, the mean. The most favourable gap is the top-count gap
 * nearest the median. A second pass over gaps 0 to M picks the unbroken gap reached most often.
 * MarksOf then turns the result into the per-row bits that GapTable uses.
 */
#include "gapstudy/SpecialGaps.h"

#include "history/HistoryViews.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

// A gap can carry several kinds at once, such as a current gap that is also the maximum.
uint8_t SpecialGaps::MarksOf(int g) const {
    uint8_t marks = 0;
    for (int i = 0; i < SpecialKindCount; ++i)
        if (Gap[static_cast<size_t>(i)] == g) marks = static_cast<uint8_t>(marks | 1u << i);
    return marks;
}

// Rescans the whole map for each g; BuildGapTable gets the same count from a running sum.
int ReachCount(const GapMap& brisesParEcart, int ecart, int g) {
    int te = 0;
    for (const auto& [gap, count] : brisesParEcart)
        if (gap >= g) te += count;
    if (g > 0 && g <= ecart) ++te;
    return te;
}

SpecialGaps ComputeSpecialGaps(int nbS, int ecart, const GapMap& brises) {
    SpecialGaps s;
    // With no break or no output, every gap stays -1, the mean stays 0 and MeanGap stays empty.
    if (brises.IsEmpty() || nbS <= 0) return s;
    auto set = [&s](SpecialKind kind, int g) { s.Gap[static_cast<size_t>(kind)] = g; };

    // Count descending, then gap descending: the first pair carries the top count.
    std::vector<std::pair<int, int>> ranking;
    ranking.reserve(static_cast<size_t>(brises.Count()));
    for (const auto& [gap, count] : brises) ranking.emplace_back(gap, count);
    std::sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first > b.first;
    });
    const int top = ranking.front().second;

    const int largest = brises.LastKey();
    // The maximum is the current gap whenever it is longer than every broken gap.
    const int m = ecart > largest ? ecart : largest;
    set(SpecialKind::Actuel, ecart);
    set(SpecialKind::MaximumBrise, largest);
    set(SpecialKind::MinimumBrise, brises.FirstKey());
    set(SpecialKind::Maximum, m);

    // Median by rank: an odd nbS takes the output of rank nbS/2 + 1. An even nbS averages the gaps
    // at ranks nbS/2 and nbS/2 + 1 with integer division. Example: breaks {1:2, 3:2} with nbS 4
    // reach 2 at gap 1, which becomes lower, and gap 3 then gives (1 + 3) / 2 = 2.
    const bool odd = nbS % 2 == 1;
    const int target = odd ? nbS / 2 + 1 : nbS / 2;
    int64_t running = 0;
    int median = -1;
    int lower = -1;
    int index = 0;
    for (const auto& [gap, count] : brises) {
        const bool last = ++index == brises.Count();
        running += count;
        if (last) {
            // The mean and its rounded value come once, at the last key, where running holds every
            // break.
            s.EtudeEcartMoyen = static_cast<double>(SumKeyTimesCount(brises.begin(), brises.end(), 0)) / nbS;
            s.MeanGap = HistoryMeanText(s.EtudeEcartMoyen);
            set(SpecialKind::MoyenEntier, static_cast<int>(std::trunc(s.EtudeEcartMoyen + 0.5)));
        }
        // Once the median is known, the loop only runs on to the last key for the mean.
        if (median >= 0) continue;
        if (odd) {
            if (running >= target) median = gap;
        } else if (lower < 0) {
            if (running > target) median = gap;
            else if (running == target) (last ? median : lower) = gap;
        } else {
            median = (lower + gap) / 2;
        }
        // Among the gaps with the top count, this picks the one nearest the median. With a median
        // of 4 and top gaps 6 and 2, both are 2 away, so 6, met first, is kept.
        if (median >= 0) {
            // Equal distances: the larger gap comes first in the ranking and stays.
            int best = 100000;
            for (const auto& [h, c] : ranking) {
                if (c != top) break;
                if (std::abs(h - median) < best) {
                    best = std::abs(h - median);
                    set(SpecialKind::PlusFavorable, h);
                }
            }
        }
    }
    set(SpecialKind::Median, median);

    // The unbroken gap reached most often, the smallest on a tie.
    int leastFavourable = -1;
    int64_t bestReach = -1;
    int64_t below = 0;  // breaks of the gaps under g
    auto it = brises.begin();
    // TE is counted as in BuildGapTable, but only for gaps that never broke; the strict > keeps
    // the smallest gap on ties.
    for (int g = 0; g <= m; ++g) {
        if (it != brises.end() && it->first == g) {
            below += it->second;
            ++it;
            continue;
        }
        // After the first pass, running holds the sum of all breaks.
        const int64_t te = running - below + (g > 0 && g <= ecart ? 1 : 0);
        if (te > bestReach) {
            bestReach = te;
            leastFavourable = g;
        }
    }
    set(SpecialKind::MoinsFavorable, leastFavourable >= 0 ? leastFavourable : ranking.back().first);
    return s;
}
