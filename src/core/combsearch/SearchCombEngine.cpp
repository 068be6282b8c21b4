#include "combsearch/SearchCombEngine.h"

#include "app/Folders.h"
#include "draws/DrawData.h"

SearchCombEngine::SearchCombEngine(const DrawData& draws, const Folders& folders)
    : m_draws(draws), m_folders(folders), m_engine(m_state) {}

Outcome SearchCombEngine::ReloadBorneCacheFile() {
    return m_engine.LoadBoundsCache(m_folders.BoundsCacheFile(), m_draws.DrawTable);
}

void SearchCombEngine::ApplyDrawInterval(int previousInf, int previousSup) {
    if (previousInf == m_draws.TirageInf && previousSup == m_draws.TirageSup) return;
    // A refusal (a computation runs) leaves the bounds as they were; the callers refuse first.
    (void)m_engine.IntervalChanged(m_draws.DrawTable, m_draws.TirageInf, m_draws.TirageSup, m_state.Series,
                                   m_folders.BoundsCacheFile());
}
