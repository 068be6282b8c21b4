// Draw-filter files ".flt".
#include "FuzzCheck.h"

#include "draws/DrawFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both reads receive this one filter, prepared once by FirstShow, so they differ only in the
    // bytes given to them.
    DrawFilter current;
    FirstShow(current, 16947);
    const auto read = ReadFlt(FuzzBytes(data, size), current, QStringLiteral("fuzz.flt"));
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    // The written bytes must read back to a filter equal to the one first read.
    const QByteArray written = WriteFlt(read.value());
    const auto again = ReadFlt(written, current, QStringLiteral("fuzz.flt"));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.value() == read.value());
    return 0;
}
