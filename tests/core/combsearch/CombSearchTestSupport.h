#pragma once

#include "../../support/DrawTestSupport.h"

#include "combsearch/IntervalRows.h"
#include "combsearch/SearchEngine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace combtest {

// The engine's hand-overs and completions travel through the event loop of a QCoreApplication.
inline void EnsureApp() {
    static int argc = 1;
    static char name[] = "test_core_combsearch";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}

// Runs the event loop until the engine is idle again (false after timeoutMs: generous, as the
// sanitizer builds on a loaded machine run the searches many times slower).
inline bool WaitFinished(SearchEngine& engine, int timeoutMs = 300000) {
    if (!engine.Busy()) return true;
    QEventLoop loop;
    QObject::connect(&engine, &SearchEngine::Finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return !engine.Busy();
}

// Lets the posted events that are due run (what a stray extra completion would need).
inline void DrainEvents() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The real draws from row `first` on, `count` of them.
inline IntervalRows RealSlice(int first, int count) {
    const DrawTable& t = drawtest::RealDraws();
    return IntervalRows(t, first + 1, first + count);
}

// A table of the first `count` real draws.
inline DrawTable RealPrefix(int count) {
    DrawTable t;
    for (int r = 0; r < count; ++r) t.Append(drawtest::RealDraws().Row(r));
    return t;
}

inline IntervalRows RandomRows(int count, unsigned seed) {
    std::mt19937 rng(seed);
    const DrawTable t = drawtest::RandomTable(count, rng);
    return IntervalRows(t, 1, count);
}

inline uint64_t Binomial(int n, int k) {
    static const auto table = [] {
        std::array<std::array<uint64_t, 11>, 71> c{};
        for (int i = 0; i <= 70; ++i) {
            c[static_cast<size_t>(i)][0] = 1;
            for (int j = 1; j <= 10 && i > 0; ++j)
                c[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                    c[static_cast<size_t>(i) - 1][static_cast<size_t>(j) - 1] + c[static_cast<size_t>(i) - 1][static_cast<size_t>(j)];
        }
        return c;
    }();
    if (k < 0 || k > 10 || n < 0 || n > 70) return 0;
    return table[static_cast<size_t>(n)][static_cast<size_t>(k)];
}

// ---- Bounds oracle: every k-subset that came out at least once is met by extending subsets
// with larger numbers while some draw still holds them; the subsets never met are the others of
// the C(70, k). For each size: how many came out, the fewest and the most draws of one of them.
struct SizeCounts {
    uint64_t occurring = 0;
    int fewest = INT_MAX;
    int most = 0;
};

class Enumeration {
public:
    Enumeration(const IntervalRows& rows, int maxSize) : m_rows(rows), m_maxSize(maxSize) {
        m_draws.resize(static_cast<size_t>(maxSize) + 1);
        for (int i = 0; i < rows.Count(); ++i) m_draws[0].push_back(i);
        Visit(0, -1);
    }
    // The bounds of size k by their definition.
    BornePair Bounds(int k) const {
        const SizeCounts& s = m_sizes[static_cast<size_t>(k)];
        if (s.occurring == 0) return {0, 0};
        const int inf = s.occurring < Binomial(70, k) ? 0 : s.fewest;
        return {inf, s.most};
    }

private:
    // m_draws[size]: the draws holding the subset being visited.
    void Visit(int size, int last) {
        const std::vector<int>& draws = m_draws[static_cast<size_t>(size)];
        if (size > 0) {
            SizeCounts& s = m_sizes[static_cast<size_t>(size)];
            ++s.occurring;
            s.fewest = std::min(s.fewest, static_cast<int>(draws.size()));
            s.most = std::max(s.most, static_cast<int>(draws.size()));
        }
        if (size == m_maxSize) return;
        if (draws.size() == 1) {
            // Held by one draw: each way of adding more of its numbers is held by it alone.
            NumberMask above;
            for (int x = last + 2; x <= 70; ++x) above.Set(x);
            const int m = (m_rows.Mask(draws[0]) & above).Size();
            for (int more = 1; size + more <= m_maxSize && more <= m; ++more) {
                SizeCounts& s = m_sizes[static_cast<size_t>(size + more)];
                s.occurring += Binomial(m, more);
                s.fewest = std::min(s.fewest, 1);
                s.most = std::max(s.most, 1);
            }
            return;
        }
        if (size + 1 == m_maxSize) {
            // The last number: the draws holding each candidate are counted directly.
            NumberMask above;
            for (int x = last + 2; x <= 70; ++x) above.Set(x);
            NumberMask seen;
            for (int d : draws) {
                const NumberMask m = m_rows.Mask(d) & above;
                m.ForEach([&](int index) { ++m_count[static_cast<size_t>(index)]; });
                seen.Lo |= m.Lo;
                seen.Hi |= m.Hi;
            }
            SizeCounts& s = m_sizes[static_cast<size_t>(size) + 1];
            seen.ForEach([&](int index) {
                int& c = m_count[static_cast<size_t>(index)];
                ++s.occurring;
                s.fewest = std::min(s.fewest, c);
                s.most = std::max(s.most, c);
                c = 0;
            });
            return;
        }
        NumberMask present;
        for (int d : draws) {
            present.Lo |= m_rows.Mask(d).Lo;
            present.Hi |= m_rows.Mask(d).Hi;
        }
        std::vector<int>& next = m_draws[static_cast<size_t>(size) + 1];
        for (int x = last + 1; x < 70; ++x) {
            if (!present.Has(x + 1)) continue;
            next.clear();
            for (int d : draws)
                if (m_rows.Mask(d).Has(x + 1)) next.push_back(d);
            Visit(size + 1, x);
        }
    }

    const IntervalRows& m_rows;
    const int m_maxSize;
    std::vector<std::vector<int>> m_draws;
    std::array<int, 70> m_count{};
    std::array<SizeCounts, 11> m_sizes{};
};

// Counting oracle for k <= 5: every k-subset of every draw adds one to its own counter (at its
// colex rank, the sum of C(number index, place) over its numbers).
inline BornePair CountEveryDraw(const IntervalRows& rows, int k) {
    std::vector<uint16_t> counts(static_cast<size_t>(Binomial(70, k)), 0);
    std::vector<int> numbers;
    auto add = [&](auto& self, int place, int below, uint64_t rank) -> void {
        if (place == 0) {
            ++counts[rank];
            return;
        }
        for (int i = place - 1; i < below; ++i)
            self(self, place - 1, i, rank + Binomial(numbers[static_cast<size_t>(i)], place));
    };
    for (const NumberMask& m : rows.Masks()) {
        numbers.clear();
        m.ForEach([&](int index) { numbers.push_back(index); });
        add(add, k, static_cast<int>(numbers.size()), 0);
    }
    const auto [lo, hi] = std::minmax_element(counts.begin(), counts.end());
    return {*lo, *hi};
}

}  // namespace combtest
