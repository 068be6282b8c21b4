// Selection lists ".sel".
#include "FuzzCheck.h"

#include "numbers/SelectionListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = SelectionListFile::Parse(FuzzBytes(data, size), QStringLiteral("fuzz.sel"));
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    // Here the value read back must equal the first value, so formatting may lose nothing the
    // parser kept.
    const QByteArray written = SelectionListFile::Format(read.value());
    const auto again = SelectionListFile::Parse(written, QStringLiteral("fuzz.sel"));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.value() == read.value());
    return 0;
}
