// The bounds cache of the combination searches.
#include "FuzzCheck.h"

#include "combsearch/BoundsCache.h"
#include "combsearch/SearchEngineState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int drawCount = 200;
    constexpr uint64_t fingerprint = 0x123456789abcdefULL;
    const QString name = QStringLiteral("bornes.dat");
    const auto read = ParseBoundsCache(FuzzBytes(data, size), drawCount, fingerprint, name);
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    // The state as the program holds it before the read: bounds of its own for these draws.
    SearchEngineState state;
    for (int k = CombSizes::Min; k <= CombSizes::Max; ++k) state.Set(k, drawCount, BornePair{k, 3 * k});
    const BorneCacheState before = state.Bornes();
    ApplyBoundsCache(read.value(), state);
    if (!read.value().ForTheseDraws) {
        // A cache of other draws is never applied: every size pending, the bounds untouched.
        FUZZ_CHECK(state.BorneCache == before.BorneCache);
        for (int k = CombSizes::Min; k <= CombSizes::Max; ++k) FUZZ_CHECK(state.N(k) == BorneCacheState::BorneAucunN);
        return 0;
    }
    FUZZ_CHECK(state.Bornes() == read.value().Bornes);
    const QByteArray written = WriteBoundsCache(state, drawCount, fingerprint);
    const auto again = ParseBoundsCache(written, drawCount, fingerprint, name);
    FUZZ_CHECK(again.ok() && again.value().ForTheseDraws);
    SearchEngineState stateAgain;
    ApplyBoundsCache(again.value(), stateAgain);
    FUZZ_CHECK(WriteBoundsCache(stateAgain, drawCount, fingerprint) == written);
    return 0;
}
