#include "combsearch/BoundsCache.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/TextEncoding.h"
#include "combsearch/CombSearchTexts.h"

#include <QFileInfo>
#include <QList>
#include <optional>

namespace {

constexpr int kSizeLines = CombSizes::Max - CombSizes::Min + 1;  // 9
constexpr qint64 kMaxFileSize = 64 * 1024;

QString Tr(const char* text) { return QString::fromUtf8(text); }

void Mix(uint64_t& h, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        h ^= (value >> (8 * i)) & 0xFF;
        h *= 0x100000001b3ull;
    }
}

std::optional<int32_t> ToInt(const QByteArray& token) {
    bool ok = false;
    const int value = token.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

// The bounds file is read as every file the program saves: in its turn.
ReadTexts Texts(const QString& path) {
    return {path, Tr(CombSearchTexts::CacheCannotOpen), Tr(CombSearchTexts::CacheTooLarge).arg(path)};
}

QList<QByteArray> Tokens(const QByteArray& line) {
    QList<QByteArray> tokens = line.simplified().split(' ');
    if (tokens.size() == 1 && tokens.front().isEmpty()) tokens.clear();
    return tokens;
}

}  // namespace

uint64_t DrawsFingerprint(const DrawTable& table) {
    uint64_t h = 0xcbf29ce484222325ull;
    Mix(h, static_cast<uint32_t>(table.Count()));
    for (int row = 0; row < table.Count(); ++row)
        for (int32_t n : table.Row(row).Numeros) Mix(h, static_cast<uint32_t>(n));
    return h;
}

QByteArray WriteBoundsCache(const SearchEngineState& state, int drawCount, uint64_t fingerprint) {
    QByteArray out;
    for (int k = CombSizes::Min; k <= CombSizes::Max; ++k)
        out += QByteArray::number(state.N(k)) + ' ' + QByteArray::number(state.Borne(k).Inf) + ' ' +
               QByteArray::number(state.Borne(k).Sup) + "\r\n";
    out += QByteArray::number(drawCount) + ' ' + QByteArray::number(fingerprint, 16).rightJustified(16, '0') + "\r\n";
    return out;
}

OutcomeOf<BoundsCacheContent> ParseBoundsCache(const QByteArray& data, int drawCount, uint64_t fingerprint,
                                               const QString& fileName) {
    QList<QByteArray> lines = data.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    // The end of the last line, and blank lines after it, end nothing.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();

    auto fail = [&](int line, const QString& what) {
        return OutcomeOf<BoundsCacheContent>::Failure(Tr(CombSearchTexts::CacheErrorPrefix).arg(fileName).arg(line) + what);
    };
    if (lines.size() < kSizeLines)
        return fail(static_cast<int>(lines.size()) + 1,
                    Tr(CombSearchTexts::CacheTooShort).arg(CombSizes::Min + static_cast<int>(lines.size())));
    if (lines.size() > kSizeLines + 1) return fail(kSizeLines + 2, Tr(CombSearchTexts::CacheExtraData));

    // The lengths are checked against the table the file names on its last line.
    BoundsCacheContent content;
    int fileDraws = drawCount;
    bool drawsLineBad = false;
    if (lines.size() == kSizeLines + 1) {
        const QList<QByteArray> tokens = Tokens(lines[kSizeLines]);
        const std::optional<int32_t> count = tokens.size() == 2 ? ToInt(tokens[0]) : std::nullopt;
        bool hexOk = false;
        const uint64_t print = tokens.size() == 2 && tokens[1].size() <= 16 ? tokens[1].toULongLong(&hexOk, 16) : 0;
        drawsLineBad = !count || !hexOk || *count < 1 || *count > DrawRules::DrawCapacity;
        if (!drawsLineBad) {
            fileDraws = *count;
            content.ForTheseDraws = *count == drawCount && print == fingerprint;
        }
    }

    for (int i = 0; i < kSizeLines; ++i) {
        const int line = i + 1;
        const QList<QByteArray> tokens = Tokens(lines[i]);
        if (tokens.size() != 3) return fail(line, Tr(CombSearchTexts::CacheNotThreeValues));
        int32_t v[3];
        for (int t = 0; t < 3; ++t) {
            const std::optional<int32_t> value = ToInt(tokens[t]);
            if (!value) return fail(line, Tr(CombSearchTexts::CacheNotAnInteger).arg(PrintableExcerpt(tokens[t])));
            v[t] = *value;
        }
        const int32_t n = v[0], inf = v[1], sup = v[2];
        if (n != BorneCacheState::BorneAucunN && (n < 1 || n > fileDraws))
            return fail(line, Tr(CombSearchTexts::CacheBadLength).arg(n).arg(fileDraws));
        const int32_t most = n == BorneCacheState::BorneAucunN ? DrawRules::DrawCapacity : n;
        if (inf < 0 || inf > sup || sup > most)
            return fail(line, Tr(CombSearchTexts::CacheBadBounds).arg(inf).arg(sup).arg(most));
        content.Bornes.Set(CombSizes::Min + i, n, BornePair{inf, sup});
    }
    if (drawsLineBad) return fail(kSizeLines + 1, Tr(CombSearchTexts::CacheBadDrawsLine).arg(DrawRules::DrawCapacity));
    return content;
}

void ApplyBoundsCache(const BoundsCacheContent& content, SearchEngineState& state) {
    if (content.ForTheseDraws) {
        state.SetBornes(content.Bornes);
    } else {
        state.MarkAllPending();
    }
}

Outcome LoadBoundsCache(const QString& path, int drawCount, uint64_t fingerprint, SearchEngineState& state) {
    const OutcomeOf<std::optional<QByteArray>> data = ReadSavedFileIfAny(path, kMaxFileSize, Texts(path));
    if (!data) return data.status();
    if (!data.value()) return Outcome::Ok();
    const OutcomeOf<BoundsCacheContent> read =
        ParseBoundsCache(*data.value(), drawCount, fingerprint, QFileInfo(path).fileName());
    if (!read) return read.status();
    ApplyBoundsCache(read.value(), state);
    return Outcome::Ok();
}

SearchEngineState BoundsToSave(const SearchEngineState& state, const std::optional<BoundsCacheContent>& file,
                               int drawCount) {
    if (!state.Series) return state;
    const BorneCacheState kept = file && file->ForTheseDraws ? file->Bornes : BorneCacheState::NoneWith({0, 2});
    SearchEngineState out = state;
    out.Set(CombSizes::Min, kept.N(CombSizes::Min), kept.Borne(CombSizes::Min));
    for (int k = CombSizes::Min + 1; k <= CombSizes::Max; ++k)
        if (!state.HoldsFor(k, drawCount) && kept.HoldsFor(k, drawCount)) out.Set(k, kept.N(k), kept.Borne(k));
    return out;
}

Outcome SaveBoundsCache(const QString& path, const SearchEngineState& state, int drawCount, uint64_t fingerprint) {
    std::optional<BoundsCacheContent> file;
    if (state.Series) {
        // What the file holds now, when it is one of these draws' that reads whole.
        if (const OutcomeOf<QByteArray> old = ReadSavedFile(path, kMaxFileSize, Texts(path))) {
            const OutcomeOf<BoundsCacheContent> read =
                ParseBoundsCache(old.value(), drawCount, fingerprint, QFileInfo(path).fileName());
            if (read) file = read.value();
        }
    }
    return SaveFileBytes(path, WriteBoundsCache(BoundsToSave(state, file, drawCount), drawCount, fingerprint),
                         Tr(CombSearchTexts::CacheCannotSave).arg(path));
}
