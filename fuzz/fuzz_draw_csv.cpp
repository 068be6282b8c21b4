// The draw archive.
#include "FuzzCheck.h"

#include "draws/DrawCsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const DrawCsvResult result = ParseDrawCsv(FuzzBytes(data, size));
    if (!result.Ok()) {
        // A refused file leaves the table empty.
        FUZZ_CHECK(result.Table.Count() == 0);
        return 0;
    }
    // What it accepts follows every rule of the table.
    FUZZ_CHECK(!CheckDrawTable(result.Table).has_value());
    return 0;
}
