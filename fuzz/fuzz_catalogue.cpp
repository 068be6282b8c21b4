// The lines of the system catalogues.
#include "FuzzCheck.h"

#include "app/TextEncoding.h"
#include "grids/Catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = DecodeText(FuzzBytes(data, size));
    for (const QString& line : text.split(u'\n')) {
        // Every line is parsed under each k from 2 through 10, so one input exercises nine parses
        // of the same text.
        for (int k = 2; k <= 10; ++k) {
            const auto params = Catalogue::ParseLine(line, k);
            if (!params) {
                FUZZ_CHECK(!params.message().isEmpty());
                continue;
            }
            // The formatted text must parse again under the same k and format to the identical
            // text; the check compares texts, not the parsed values.
            const QString written = Catalogue::FormatLine(params.value());
            const auto again = Catalogue::ParseLine(written, k);
            FUZZ_CHECK(again.ok());
            FUZZ_CHECK(Catalogue::FormatLine(again.value()) == written);
        }
    }
    return 0;
}
