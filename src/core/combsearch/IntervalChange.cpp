#include "combsearch/IntervalChange.h"

#include "combsearch/BoundsCache.h"
#include "combsearch/CombBounds.h"
#include "combsearch/SearchEngine.h"

#include <optional>

std::vector<int> PendingSizes(const BorneCacheState& bornes, int intervalLength) {
    std::vector<int> sizes;
    for (int k = CombSizes::Min; k <= CombSizes::Max; ++k)
        if (!bornes.HoldsFor(k, intervalLength)) sizes.push_back(k);
    return sizes;
}

IntervalButtonStep IntervalButtonCheck(bool busy, int intervalLength, int drawCount, const BorneCacheState& bornes) {
    if (busy) return IntervalButtonStep::Busy;
    if (intervalLength == drawCount && !PendingSizes(bornes, intervalLength).empty())
        return IntervalButtonStep::BoundsMissing;
    return IntervalButtonStep::OpenDialog;
}

bool SelectionRevalidated(bool global, bool series) { return !(global && series); }

namespace {

// The bounds of several sizes over one interval, size after size.
class MissingBoundsTask final : public EngineTask {
public:
    MissingBoundsTask(std::vector<int> sizes, bool series, IntervalRows rows, bool global, int drawCount,
                      uint64_t fingerprint, QString cachePath)
        : m_sizes(std::move(sizes)), m_series(series), m_rows(std::move(rows)), m_global(global),
          m_drawCount(drawCount), m_fingerprint(fingerprint), m_cachePath(std::move(cachePath)) {}

    bool Run(TaskControl& control) override {
        // Each size moves its own part of the bar.
        constexpr int kStepsPerSize = 100;
        const ParallelRun& run = control.Parallel();
        run.SetProgressMax(int(m_sizes.size()) * kStepsPerSize);
        TaskProgress phase;
        for (const int k : m_sizes) {
            if (control.StopRequested()) return false;
            const int done = int(m_found.size());
            const std::optional<BornePair> b =
                ComputeBoundsFor(k, m_series, m_rows, run.Slice(phase, done * kStepsPerSize, kStepsPerSize));
            if (!b) return false;
            m_found.push_back({k, *b});
        }
        return true;
    }

    void Complete(SearchEngine& engine, const TaskEnd&) override {
        if (m_found.empty()) return;
        SearchEngineState& state = engine.State();
        for (const auto& [k, b] : m_found) state.Set(k, m_rows.Count(), b);
        for (const auto& f : m_found) emit engine.BoundsChanged(f.first);
        if (m_global && !m_cachePath.isEmpty()) {
            const Outcome saved = SaveBoundsCache(m_cachePath, state, m_drawCount, m_fingerprint);
            if (!saved) emit engine.CacheSaveFailed(saved.message());
        }
    }

private:
    const std::vector<int> m_sizes;
    const bool m_series;
    const IntervalRows m_rows;
    const bool m_global;
    const int m_drawCount;
    const uint64_t m_fingerprint;
    const QString m_cachePath;
    std::vector<std::pair<int, BornePair>> m_found;
};

}  // namespace

bool StartComputeMissingBounds(SearchEngine& engine, const std::vector<int>& sizes, const DrawTable& table,
                               int tirageInf, int tirageSup, const QString& cachePath) {
    if (engine.Busy() || sizes.empty()) return false;
    for (const int k : sizes)
        if (k < CombSizes::Min || k > CombSizes::Max) return false;
    IntervalRows rows(table, tirageInf, tirageSup);
    const bool global = rows.Count() == table.Count() && rows.Count() > 0;
    const uint64_t fingerprint = global ? DrawsFingerprint(table) : 0;
    return engine.Start(
        std::make_unique<MissingBoundsTask>(sizes, engine.State().Series, std::move(rows), global, table.Count(),
                                            fingerprint, cachePath));
}
