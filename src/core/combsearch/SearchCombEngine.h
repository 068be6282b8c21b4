#pragma once

#include "comblists/CombEngine.h"
#include "combsearch/SearchEngine.h"
#include "combsearch/SearchEngineState.h"

class Folders;
struct DrawData;

// The search engine as the combination lists see it: the program's CombEngine. The draws and
// the folders are the session's; the bounds cache is the data folder's.
class SearchCombEngine final : public CombEngine {
public:
    SearchCombEngine(const DrawData& draws, const Folders& folders);

    SearchEngine& Moteur() { return m_engine; }

    int CalculsEnCours() const override { return m_engine.CalculsEnCours(); }
    bool ImportStatsActif() const override { return m_state.ImportStatsActif; }
    std::optional<int> RecordsFound() const override { return m_engine.RecordsFound(); }
    BorneCacheState Bornes() const override { return m_engine.Bornes(); }
    void SetBornes(const BorneCacheState& bornes) override { m_engine.SetBornes(bornes); }
    Outcome ReloadBorneCacheFile() override;
    bool RequestStop() override { return m_engine.RequestStop(); }
    void ApplyDrawInterval(int previousInf, int previousSup) override;

    void SetSeries(bool series) override { m_state.Series = series; }

private:
    const DrawData& m_draws;
    const Folders& m_folders;
    SearchEngineState m_state;
    SearchEngine m_engine;
};
