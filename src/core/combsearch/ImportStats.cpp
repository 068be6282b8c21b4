#include "combsearch/ImportStats.h"

#include "combsearch/CombSearchTexts.h"
#include "grids/GrilleList.h"
#include "grids/Systeme.h"

#include <algorithm>
#include <array>

namespace {
QString Utf8(const char* text) { return QString::fromUtf8(text); }

ImportPlan Refusal(const QString& instruction, const QString& content = {}) {
    ImportPlan plan;
    plan.Instruction = instruction;
    plan.Content = content;
    return plan;
}

template <typename Numbers>
void AddRecord(ImportPlan& plan, const Numbers& numbers) {
    std::array<int, MaxCombNumbers> n{};
    for (int i = 0; i < plan.K; ++i) n[std::size_t(i)] = int(qint16(numbers[std::size_t(i)]));
    const std::vector<qint16> record =
        NewCombRecord(plan.Layout, std::span<const int>(n.data(), std::size_t(plan.K)), CombRank{});
    plan.Words.insert(plan.Words.end(), record.begin(), record.end());
    ++plan.Count;
}
}  // namespace

ImportPlan PlanGrillesImport(const GrilleList& grilles, int k, bool busy, const BorneCacheState& bornes,
                             int intervalLength, const CombRankTable& ranks, ModeStockage mode) {
    using namespace CombSearchTexts;
    if (busy) return Refusal(Utf8(BusyInstruction));
    if (grilles.IsEmpty()) return Refusal(Utf8(ImportNoGrille));
    if (!IsCombSize(k)) return Refusal(Utf8(ImportNoGrilleOfK).arg(k));
    if (!bornes.HoldsFor(k, intervalLength)) {
        ImportPlan plan = Refusal(Utf8(ImportBoundsMissing).arg(k), Utf8(ImportBoundsMissingContent));
        plan.BoundsPending = true;
        plan.K = k;
        return plan;
    }
    ImportPlan plan;
    plan.K = k;
    plan.Layout = ranks.Layout(mode, k);
    for (const GrilleRecord& g : grilles)
        if (g.Count == k) AddRecord(plan, g.Numbers);
    if (plan.Count == 0) return Refusal(Utf8(ImportNoGrilleOfK).arg(k));
    return plan;
}

ImportPlan PlanSystemeImport(const SystemeEnMemoire& memoire, bool busy, const CombRankTable& ranks,
                             ModeStockage mode, int capacity) {
    using namespace CombSearchTexts;
    if (busy) return Refusal(Utf8(BusyInstruction));
    if (!memoire.IsLoaded()) return Refusal(Utf8(ImportNoSysteme));
    const Systeme& s = memoire.Current();
    ImportPlan plan;
    plan.K = s.SystemeCharge.K;
    plan.Layout = ranks.Layout(mode, plan.K);
    const int grids = std::min<int>(s.SystemeCharge.G, int(s.SystemeGrilles.size() / std::size_t(std::max(1, plan.K))));
    if (!IsCombSize(plan.K) || !plan.Layout.IsValid()) return plan;
    const int kept = std::min(grids, capacity);
    plan.Words.reserve(std::size_t(kept) * std::size_t(plan.Layout.Size));
    for (int j = 0; j < kept; ++j) AddRecord(plan, s.Grille(j));
    if (kept < grids) plan.Notice = Utf8(ImportSystemeCut).arg(grids).arg(kept);
    return plan;
}

void ApplyImport(const ImportPlan& plan, CombList& list) {
    list.Reset(plan.Layout, Intervalle{});
    list.Reserve(plan.Count);
    const std::size_t stride = std::size_t(plan.Layout.Size);
    for (int i = 0; i < plan.Count; ++i)
        list.Append(std::span<const qint16>(plan.Words.data() + std::size_t(i) * stride, stride));
}
