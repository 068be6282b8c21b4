#pragma once

#include "app/Outcome.h"
#include "combsearch/SearchEngineState.h"
#include "draws/DrawTable.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The bounds cache file: nine lines "N Inf Sup" for k = 2..10 (BorneCacheN, BorneCache), then a
// line "T fingerprint" naming the draws they were computed from: their number and the 64-bit
// fingerprint of their numbers in 16 hexadecimal digits. Lines end CR LF.

// FNV-1a over the number of draws and the 20 numbers of each, oldest first.
uint64_t DrawsFingerprint(const DrawTable& table);

struct BoundsCacheContent {
    BorneCacheState Bornes;
    // The last line names the draws given to the reader; false too when the file has no such line.
    bool ForTheseDraws = false;
};

QByteArray WriteBoundsCache(const SearchEngineState& state, int drawCount, uint64_t fingerprint);

// Checks every line: N = -10 or 1 <= N <= T (T from the last line, else drawCount) and
// 0 <= Inf <= Sup <= N (<= 29,500 for -10). Lines end CR LF or LF, the last one may have none.
// The message names fileName and the line.
OutcomeOf<BoundsCacheContent> ParseBoundsCache(const QByteArray& data, int drawCount, uint64_t fingerprint,
                                               const QString& fileName);

// What a read cache does to the state: the bounds of these draws replace the state's; a cache of
// other draws, or one that does not say which, is not applied and leaves every size pending.
void ApplyBoundsCache(const BoundsCacheContent& content, SearchEngineState& state);

// Reads the file into the state's bounds. A missing file changes nothing and says nothing; a bad
// one changes nothing and gives the message; a file of other draws, or one that does not say
// which, leaves every size pending.
Outcome LoadBoundsCache(const QString& path, int drawCount, uint64_t fingerprint, SearchEngineState& state);
// What a save writes: the state, except in the Séries mode, where the bounds of size 2 are the
// consecutive pairs' and never stand for those of all pairs: the file's own line of size 2 stays
// (pending when the file holds none for these draws), and so do its lines of the sizes that the
// state holds for no interval of drawCount draws.
SearchEngineState BoundsToSave(const SearchEngineState& state, const std::optional<BoundsCacheContent>& file,
                               int drawCount);
// Writes the nine sizes from the state (BoundsToSave); on failure the old file stays whole and the
// message says why.
Outcome SaveBoundsCache(const QString& path, const SearchEngineState& state, int drawCount, uint64_t fingerprint);
