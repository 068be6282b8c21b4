#pragma once

#include "comblists/CombEngine.h"

// The engine the program uses until the search engine is built: never busy, every bound pending,
// no bounds cache file, and nothing to stop.
class NoCombEngine final : public CombEngine {
public:
    int CalculsEnCours() const override { return 0; }
    bool ImportStatsActif() const override { return false; }
    std::optional<int> RecordsFound() const override { return std::nullopt; }
    BorneCacheState Bornes() const override { return m_bornes; }
    void SetBornes(const BorneCacheState& bornes) override { m_bornes = bornes; }
    Outcome ReloadBorneCacheFile() override { return Outcome::Ok(); }
    bool RequestStop() override { return false; }
    void ApplyDrawInterval(int, int) override {}
    void SetSeries(bool) override {}

private:
    BorneCacheState m_bornes;
};
