// Grid files ".grl".
#include "FuzzCheck.h"

#include "grids/GrilleFile.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both parses get the same five stake amounts, and static keeps the array across fuzzer runs.
    static const std::array<double, 5> stakes{1, 2, 3, 5, 10};
    const auto read = ParseGrilles(FuzzBytes(data, size), stakes, QStringLiteral("fuzz.grl"));
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    // Only the two written texts are compared, so the check is that writing becomes stable after
    // one round trip, not that the parsed values match.
    const QByteArray written = WriteGrilles(read.value());
    const auto again = ParseGrilles(written, stakes, QStringLiteral("fuzz.grl"));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(WriteGrilles(again.value()) == written);
    return 0;
}
