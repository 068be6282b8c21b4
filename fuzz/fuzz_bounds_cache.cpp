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
    SearchEngineState state;
    state.SetBornes(read.value().Bornes);
    const QByteArray written = WriteBoundsCache(state, drawCount, fingerprint);
    const auto again = ParseBoundsCache(written, drawCount, fingerprint, name);
    FUZZ_CHECK(again.ok() && again.value().ForTheseDraws);
    SearchEngineState stateAgain;
    stateAgain.SetBornes(again.value().Bornes);
    FUZZ_CHECK(WriteBoundsCache(stateAgain, drawCount, fingerprint) == written);
    return 0;
}
