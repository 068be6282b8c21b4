// Number-selection files ".slt".
#include "FuzzCheck.h"

#include "numbers/SelectionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = SelectionFile::Parse(FuzzBytes(data, size), QStringLiteral("fuzz.slt"));
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    // Only the Marks are formatted, once per layout; each layout's output must parse again and
    // rewrite to the same bytes, so each layout is a fixed point on its own.
    for (const auto layout : {SelectionFile::Layout::BlankAfterEach, SelectionFile::Layout::NoFinalBlank}) {
        const QByteArray written = SelectionFile::Format(read.value().Marks, layout);
        const auto again = SelectionFile::Parse(written, QStringLiteral("fuzz.slt"));
        FUZZ_CHECK(again.ok());
        FUZZ_CHECK(SelectionFile::Format(again.value().Marks, layout) == written);
    }
    return 0;
}
