// Buffer-list files: the ZIP archive and the member's text.
#include "FuzzCheck.h"

#include "app/Settings.h"
#include "comblists/BufferListFile.h"
#include "comblists/CombRecord.h"
#include "grids/PayTable.h"

namespace {

const CombRankTable& Ranks() {
    // The rank table is built once per process from the settings file in the source tree. Its
    // lookups and stake table feed the pay table.
    static const CombRankTable ranks = [] {
        const Settings settings = Settings::Load(QStringLiteral(KENO_SOURCE_DIR "/resources/program/keno.ini"));
        return CombRankTable(PayTable::Load(
            [&](const QString& section, const QString& key) { return settings.Lookup(section, key); },
            settings.StakeTable));
    }();
    return ranks;
}

// A failed read must carry a message. For a read that succeeds, `previous` starts at 0, so each
// record's numbers must rise strictly from at least 1 up to at most 70.
void CheckList(const OutcomeOf<CombList>& read) {
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return;
    }
    const CombList& list = read.value();
    for (qsizetype i = 0; i < list.Count(); ++i) {
        int previous = 0;
        for (const qint16 n : list.Numbers(i)) {
            FUZZ_CHECK(n > previous && n <= 70);
            previous = n;
        }
    }
}

}  // namespace

// The same bytes are tried both as a ZIP archive and as the member's plain text, so every input
// runs through both readers with 16,947 draws.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int drawCount = 16947;
    const QByteArray bytes = FuzzBytes(data, size);
    // The same bytes as an archive and as the member's text.
    CheckList(BufferListFile::ReadArchive(bytes, QStringLiteral("/x/essai.lcz"), Ranks(), drawCount));
    CheckList(BufferListFile::Parse(bytes, Ranks(), drawCount, QStringLiteral("essai.lcz")));
    return 0;
}
