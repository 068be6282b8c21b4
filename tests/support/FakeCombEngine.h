#pragma once

#include "comblists/CombEngine.h"

#include <optional>
#include <utility>
#include <vector>

// A search engine whose state the test sets, recording what the combination lists ask of it.
class FakeCombEngine final : public CombEngine {
public:
    int calculsEnCours = 0;
    bool importStatsActif = false;
    bool running = false;  // a search or the rank fill runs: a stop request is accepted
    std::optional<int> recordsFound;  // a search that makes a list runs: what it found so far
    BorneCacheState bornes;
    // What the bounds cache file holds: bounds to read, a failure message, or nothing (no file).
    std::optional<BorneCacheState> cacheFile;
    QString cacheFailure;

    int stopRequests = 0;
    int cacheReads = 0;
    std::vector<std::pair<int, int>> intervalsApplied;  // the previous interval of each call

    int CalculsEnCours() const override { return calculsEnCours; }
    bool ImportStatsActif() const override { return importStatsActif; }
    std::optional<int> RecordsFound() const override { return recordsFound; }
    BorneCacheState Bornes() const override { return bornes; }
    void SetBornes(const BorneCacheState& b) override { bornes = b; }
    Outcome ReloadBorneCacheFile() override {
        ++cacheReads;
        if (!cacheFailure.isEmpty())
            return Outcome::Failure(cacheFailure);
        if (cacheFile)
            bornes = *cacheFile;
        return Outcome::Ok();
    }
    bool RequestStop() override {
        ++stopRequests;
        return running;
    }
    void ApplyDrawInterval(int previousInf, int previousSup) override {
        intervalsApplied.emplace_back(previousInf, previousSup);
    }
    void SetSeries(bool on) override { series = on; }
    bool series = false;
};
