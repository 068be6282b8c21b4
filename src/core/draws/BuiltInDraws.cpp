#include "draws/BuiltInDraws.h"

#include <cstring>
#include <vector>

void MaskDrawWords(std::span<uint32_t> words) {
    uint32_t x = 0x4B454E4Fu;
    for (uint32_t& w : words) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        w ^= x;
    }
}

std::optional<QString> LoadMaskedDraws(std::span<const uint32_t> masked, DrawTable& table) {
    constexpr size_t kWords = sizeof(DrawRecord) / sizeof(uint32_t);
    if (masked.empty() || masked.size() % kWords != 0 || masked.size() / kWords > size_t{DrawTable::Capacity()})
        return QStringLiteral("Les tirages intégrés sont incomplets (%1 valeurs).").arg(masked.size());
    std::vector<uint32_t> words(masked.begin(), masked.end());
    MaskDrawWords(words);
    DrawTable loaded;
    for (size_t i = 0; i < words.size(); i += kWords) {
        DrawRecord r;
        std::memcpy(&r, &words[i], sizeof r);
        loaded.Append(r);
    }
    if (std::optional<QString> problem = CheckDrawTable(loaded))
        return QStringLiteral("Tirages intégrés invalides. %1").arg(*problem);
    table = std::move(loaded);
    return std::nullopt;
}

std::optional<QString> LoadBuiltInDraws(DrawTable& table) {
    return LoadMaskedDraws(kBuiltInDrawsMasked, table);
}
