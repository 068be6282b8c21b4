// The COMB 2 list files ("comb2.dat", "succ2.dat", "cmbtmp2.dat").
#include "FuzzCheck.h"

#include "combsearch/Comb2Lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = ParseComb2List(FuzzBytes(data, size), QStringLiteral("comb2.dat"));
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    // Writing and then reading back must give a value equal to the first read, so the writer may
    // drop nothing the parser kept; both reads use the same file name.
    const QByteArray written = WriteComb2List(read.value());
    const auto again = ParseComb2List(written, QStringLiteral("comb2.dat"));
    FUZZ_CHECK(again.ok());
    FUZZ_CHECK(again.value() == read.value());
    return 0;
}
