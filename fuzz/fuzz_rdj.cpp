// Receipt files ".rdj": the grid section and the JOKER+ section.
#include "FuzzCheck.h"

#include "grids/Recu.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The same stake list and receipt name go to both parses, so only the bytes differ between
    // them.
    static const std::array<double, 5> stakes{1, 2, 3, 5, 10};
    const auto read = ParseRecu(FuzzBytes(data, size), stakes, QStringLiteral("01-01-2024.rdj"));
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    // The written texts are compared, not the parsed receipts: one round trip must reach a text
    // that rewrites unchanged.
    const QByteArray written = WriteRecu(read.value());
    const auto again = ParseRecu(written, stakes, QStringLiteral("01-01-2024.rdj"));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(WriteRecu(again.value()) == written);
    return 0;
}
