#pragma once

#include "app/Outcome.h"

#include <QtGlobal>
#include <array>
#include <optional>

// The lower and upper count bounds of one combination size.
struct BornePair {
    qint32 Inf = 0;
    qint32 Sup = 0;
    friend bool operator==(const BornePair&, const BornePair&) = default;
};

// BorneCache and BorneCacheN of the sizes k = 2..10 (entry k - 2): the bounds and the number of
// draws they were computed for. The bounds of k hold for an interval of that many draws;
// BorneAucunN marks bounds that hold for no interval.
struct BorneCacheState {
    static constexpr int BorneAucunN = -10;

    std::array<BornePair, 9> BorneCache{};
    std::array<qint32, 9> BorneCacheN{BorneAucunN, BorneAucunN, BorneAucunN, BorneAucunN, BorneAucunN,
                                      BorneAucunN, BorneAucunN, BorneAucunN, BorneAucunN};

    static bool HasSize(int k) { return k >= 2 && k <= 10; }
    const BornePair& Borne(int k) const { return BorneCache[std::size_t(k - 2)]; }
    qint32 N(int k) const { return BorneCacheN[std::size_t(k - 2)]; }
    void Set(int k, qint32 n, BornePair borne) {
        BorneCacheN[std::size_t(k - 2)] = n;
        BorneCache[std::size_t(k - 2)] = borne;
    }
    bool HoldsFor(int k, int intervalLength) const { return HasSize(k) && N(k) == intervalLength; }
    // Every size marked as holding for no interval, with the given bounds.
    static BorneCacheState NoneWith(BornePair borne) {
        BorneCacheState state;
        state.BorneCache.fill(borne);
        return state;
    }
    friend bool operator==(const BorneCacheState&, const BorneCacheState&) = default;
};

// What the combination lists ask of the search engine. The engine implements it; tests use
// FakeCombEngine. Every call is made on the user-interface thread.
class CombEngine {
public:
    virtual ~CombEngine() = default;

    // CalculsEnCours: the running calculations (searches, the rank fill, imports into the statistics).
    virtual int CalculsEnCours() const = 0;
    bool Busy() const { return CalculsEnCours() > 0; }
    // ImportStatsActif: an import of grids or of a system into the statistics is running.
    virtual bool ImportStatsActif() const = 0;
    // The records the running search has found so far for the main list it makes; none when no
    // such search runs.
    virtual std::optional<int> RecordsFound() const = 0;

    virtual BorneCacheState Bornes() const = 0;
    virtual void SetBornes(const BorneCacheState& bornes) = 0;
    // Reads the bounds cache file into the bounds, all or nothing. A file that does not exist
    // changes nothing and is not reported; a malformed one changes nothing and gives its message.
    virtual Outcome ReloadBorneCacheFile() = 0;

    // Asks the running search or rank fill to stop; its completion still comes. False when none runs.
    virtual bool RequestStop() = 0;

    // Applies the current interval (TirageInf..TirageSup, already set) to the combination
    // statistics; nothing when it still equals the previous one.
    virtual void ApplyDrawInterval(int previousInf, int previousSup) = 0;

    // The Séries box: while it is checked, an interval change takes no bounds from the cache file.
    virtual void SetSeries(bool series) = 0;
};
