#include "combsearch/RankFill.h"

#include "combsearch/SearchEngine.h"
#include "draws/DrawData.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>
#include <mutex>

RankFillPlan MakeRankFillPlan(const CombLayout& layout, RankFillKind kind) {
    RankFillPlan plan;
    plan.K = layout.K;
    plan.Blocks = layout.Blocks;
    plan.BlockOfHits.fill(qint8(RankFillPlan::NoBlock));
    if (!layout.IsValid()) return plan;
    // The fill only completes the ranks below the full match, which the searches computed.
    plan.Examines = kind == RankFillKind::Adaptation || layout.Mode != ModeStockage::PremierRang;
    if (!plan.Examines) return plan;
    for (int h = 0; h <= layout.K; ++h) {
        if (!layout.HasRank(h)) continue;
        if (kind == RankFillKind::Remplir && h == layout.K) continue;
        plan.BlockOfHits[std::size_t(h)] = layout.BlockOfRank[std::size_t(h)];
        plan.Computes = true;
    }
    return plan;
}

bool NeedsRankFill(std::span<const qint16> record) { return record.size() >= 2 && record[1] == -1; }

NumberMask RecordMask(const RankFillPlan& plan, std::span<const qint16> record, int numbersStart) {
    NumberMask mask;
    for (int i = 0; i < plan.K; ++i) {
        const int n = record[std::size_t(numbersStart + i)];
        if (n >= 1 && n <= DrawRules::NumberCount) mask.Set(n);
    }
    return mask;
}

int RankFillProgressMax(int count) { return count < 100 ? std::max(count, 0) : 100; }

int RankFillProgress(int count, int done) {
    if (count <= 0) return 0;
    // The value shown before the record of index i is processed, i being the last one begun.
    const int index = std::clamp(done, 0, count - 1);
    if (count < 100) return index;
    return (index + 1) / (count / 100);
}

int RunRankFill(const RankFillPlan& plan, RankFillKind kind, const IntervalRows& rows, std::span<qint16> words,
                int stride, const ParallelRun& run, TaskProgress* progress) {
    if (!plan.Examines || stride <= 0) return 0;
    const int count = int(words.size() / std::size_t(stride));
    if (progress) {
        progress->max.store(RankFillProgressMax(count), std::memory_order_relaxed);
        progress->value.store(RankFillProgress(count, 0), std::memory_order_relaxed);
    }
    if (count == 0) return 0;

    // Chunks small enough that the completed prefix moves smoothly and a stop comes soon.
    const int chunk = std::clamp(count / (run.Lanes() * 32), 1, 256);
    const int chunks = (count + chunk - 1) / chunk;
    std::unique_ptr<std::atomic<int>[]> doneIn(new std::atomic<int>[std::size_t(chunks)]);
    for (int c = 0; c < chunks; ++c) doneIn[std::size_t(c)].store(0, std::memory_order_relaxed);
    std::mutex prefixMutex;
    int prefixChunks = 0;

    auto recordsIn = [&](int c) { return std::min(chunk, count - c * chunk); };
    run.For(chunks, [&](int c, int) {
        const int first = c * chunk;
        const int n = recordsIn(c);
        int done = 0;
        for (; done < n; ++done) {
            if (done > 0 && run.StopRequested()) break;
            std::span<qint16> record = words.subspan(std::size_t(first + done) * std::size_t(stride), std::size_t(stride));
            if (kind == RankFillKind::Adaptation || NeedsRankFill(record)) ComputeRecordRanks(plan, rows, record);
        }
        doneIn[std::size_t(c)].store(done, std::memory_order_release);
        if (done < n || !progress) return;
        std::lock_guard lock(prefixMutex);
        while (prefixChunks < chunks &&
               doneIn[std::size_t(prefixChunks)].load(std::memory_order_acquire) == recordsIn(prefixChunks))
            ++prefixChunks;
        const int prefix = std::min(count, prefixChunks * chunk);
        progress->value.store(RankFillProgress(count, prefix), std::memory_order_relaxed);
    });

    // The records that went through: the full chunks from the first one on, then what the first
    // unfinished chunk did before its stop.
    int prefix = 0;
    for (int c = 0; c < chunks; ++c) {
        const int done = doneIn[std::size_t(c)].load(std::memory_order_acquire);
        prefix += done;
        if (done < recordsIn(c)) break;
    }
    if (progress) progress->value.store(RankFillProgress(count, prefix), std::memory_order_relaxed);
    return prefix;
}

bool ApplyRankFill(CombList& list, const RankFillResult& result) {
    const int stride = list.Stride();
    if (stride <= 0 || list.Count() != result.Count || result.Words.size() != std::size_t(result.Count) * std::size_t(stride))
        return false;
    for (int i = 0; i < result.Done; ++i) {
        const std::span<const qint16> from(result.Words.data() + std::size_t(i) * std::size_t(stride), std::size_t(stride));
        std::span<qint16> to = list.Record(i);
        if (!std::equal(from.begin() + list.Layout().NumbersStart, from.end(), to.begin() + list.Layout().NumbersStart))
            return false;
    }
    for (int i = 0; i < result.Done; ++i) {
        const qint16* from = result.Words.data() + std::size_t(i) * std::size_t(stride);
        std::copy(from, from + stride, list.Record(i).begin());
    }
    return true;
}

namespace {

class RankFillTask final : public EngineTask {
public:
    RankFillTask(CombList& list, RankFillKind kind, IntervalRows rows, Intervalle interval, DrawData* draws = nullptr,
                 std::optional<IntervalBefore> before = std::nullopt)
        : m_list(list), m_kind(kind), m_rows(std::move(rows)), m_interval(interval),
          m_plan(MakeRankFillPlan(list.Layout(), kind)), m_stride(list.Stride()), m_draws(draws),
          m_before(std::move(before)), m_withStatistics(list.NamesInterval()) {
        m_result.Count = int(list.Count());
        m_result.Words.reserve(std::size_t(m_result.Count) * std::size_t(m_stride));
        for (int i = 0; i < m_result.Count; ++i) {
            const std::span<const qint16> r = std::as_const(list).Record(i);
            m_result.Words.insert(m_result.Words.end(), r.begin(), r.end());
        }
    }

    bool Run(TaskControl& control) override {
        // The progress follows the fill's own thresholds, not one step per chunk.
        const ParallelRun run = control.Parallel().WithoutProgress();
        m_result.Done = RunRankFill(m_plan, m_kind, m_rows, m_result.Words, m_stride, run,
                                    control.Progress());
        return !m_plan.Examines || m_result.Done == m_result.Count;
    }

    void Complete(SearchEngine& engine, const TaskEnd& end) override {
        (void)end;
        const bool through = m_result.Done == m_result.Count;
        if (m_kind == RankFillKind::Adaptation) {
            // All or nothing: a list half adapted would mix two intervals under the name of one.
            AdaptationEnd e;
            e.Whole = m_plan.Examines && through && ApplyRankFill(m_list, m_result);
            if (e.Whole) {
                m_list.SetInterval(m_interval);
            } else {
                // The list keeps the figures of the interval it names: the program goes back to it.
                if (m_before && m_draws) {
                    RestoreInterval(engine, *m_draws, *m_before);
                    e.IntervalRestored = true;
                }
                if (!m_withStatistics) {
                    m_list.Clear();
                    e.ListEmptied = true;
                }
            }
            emit engine.AdaptationFinished(e);
            return;
        }
        const bool whole = m_plan.Examines && ApplyRankFill(m_list, m_result) && through;
        if (m_plan.Examines) m_list.SetRangsRemplis(whole);
        emit engine.RangsFinished(whole);
    }

private:
    CombList& m_list;
    const RankFillKind m_kind;
    const IntervalRows m_rows;
    const Intervalle m_interval;
    const RankFillPlan m_plan;
    const int m_stride;
    DrawData* const m_draws;
    const std::optional<IntervalBefore> m_before;
    const bool m_withStatistics;  // the records hold the figures of the interval the list names
    RankFillResult m_result;
};

}  // namespace

bool StartRankFill(SearchEngine& engine, CombList& list, RankFillKind kind, const DrawTable& table, int tirageInf,
                   int tirageSup) {
    // The engine refuses while busy, except for the one task a completion chains.
    if (!list.Layout().IsValid()) return false;
    return engine.Start(std::make_unique<RankFillTask>(list, kind, IntervalRows(table, tirageInf, tirageSup),
                                                       Intervalle{tirageInf, tirageSup}));
}

bool StartAdaptation(SearchEngine& engine, CombList& list, DrawData& draws, std::optional<IntervalBefore> before) {
    if (!list.Layout().IsValid()) return false;
    const Intervalle interval{draws.TirageInf, draws.TirageSup};
    return engine.Start(std::make_unique<RankFillTask>(list, RankFillKind::Adaptation,
                                                       IntervalRows(draws.DrawTable, interval.Inf, interval.Sup),
                                                       interval, &draws, std::move(before)));
}

void RestoreInterval(SearchEngine& engine, DrawData& draws, const IntervalBefore& before) {
    draws.TirageInf = before.Interval.Inf;
    draws.TirageSup = before.Interval.Sup;
    draws.SortiesIntervalle = BuildIntervalOutputLists(draws.DrawTable, draws.TirageInf, draws.TirageSup);
    engine.SetBornes(before.Bornes);
    for (int k = CombSizes::Min; k <= CombSizes::Max; ++k) emit engine.BoundsChanged(k);
}
