/*
 * Loads a buffer list from a ZIP archive. Load reads the file from disk under a size cap and hands
 * the bytes to ReadArchive. ReadArchive pulls out the member named after the archive through
 * ZipMember and maps each failure to a message. Parse then reads the integer text with Tokens,
 * checks the header, then every record, and appends them to a fresh CombList. Every failure
 * message starts with the file's name.
 */
#include "comblists/BufferListFile.h"

#include "app/FileTurn.h"
#include "app/ZipMember.h"
#include "comblists/CombListsTexts.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <optional>
#include <limits>
#include <vector>

namespace BufferListFile {

namespace {
using namespace CombListsTexts;
QString Utf8(const char* text) { return QString::fromUtf8(text); }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Reads the whitespace-separated integers of a text one by one.
class Tokens {
public:
    explicit Tokens(const QByteArray& text) : m_text(text) {}

    enum class Next { Value, End, NotANumber };
    // Skips blanks, takes the next run of non-blanks as the token and parses it as an optional
    // sign then decimal digits. A lone "-" or a token with a letter is NotANumber. Twelve digits
    // at most keeps the value far inside qint64, so larger numbers are refused rather than
    // wrapped.
    Next Read(qint64& value, QByteArray& token) {
        const qsizetype n = m_text.size();
        while (m_pos < n && IsSpace(m_text[m_pos])) ++m_pos;
        if (m_pos >= n) return Next::End;
        const qsizetype start = m_pos;
        while (m_pos < n && !IsSpace(m_text[m_pos])) ++m_pos;
        token = m_text.mid(start, m_pos - start);
        qsizetype i = 0;
        bool negative = false;
        if (token[0] == '-' || token[0] == '+') {
            negative = token[0] == '-';
            i = 1;
        }
        if (i >= token.size() || token.size() - i > 12) return Next::NotANumber;
        qint64 v = 0;
        for (; i < token.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(token[i]))) return Next::NotANumber;
            v = v * 10 + (token[i] - '0');
        }
        value = negative ? -v : v;
        return Next::Value;
    }

private:
    // Only a reference is held: the text must outlive the reader.
    const QByteArray& m_text;
    qsizetype m_pos = 0;
};

}  // namespace

// "lists/best.v2.zip" gives "best.v2" followed by the member suffix.
QString MemberName(const QString& archivePath) {
    return QFileInfo(archivePath).completeBaseName() + Utf8(ListeMembreSuffixe);
}

OutcomeOf<CombList> Parse(const QByteArray& text, const CombRankTable& ranks, int drawCount, const QString& fileName) {
    using Result = OutcomeOf<CombList>;
    const QString prefix = Utf8(ListeInvalide).arg(fileName);
    const auto fail = [&](const QString& detail) { return Result::Failure(prefix + detail); };

    Tokens tokens(text);
    qint64 read = 0;
    // Starts at the 5 header values and becomes the full count once the header is read, so a
    // premature end reports how many values were needed against how many came.
    qint64 expected = 5;
    QByteArray token;
    // The next value, or the failure that stops the read.
    const auto next = [&](qint64& value) -> std::optional<QString> {
        switch (tokens.Read(value, token)) {
        case Tokens::Next::Value:
            ++read;
            return std::nullopt;
        case Tokens::Next::End:
            return Utf8(ListeFinPrematuree).arg(expected).arg(read);
        case Tokens::Next::NotANumber:
            break;
        }
        // The token is shown cut to 20 characters.
        return Utf8(ListePasUnNombre).arg(QString::fromLatin1(token.left(20)));
    };

    qint64 header[5] = {};
    for (qint64& h : header)
        if (const std::optional<QString> failure = next(h)) return fail(*failure);
    const qint64 count = header[0], k = header[1], mode = header[2], inf = header[3], sup = header[4];
    if (count < 0 || count > CapaciteListe) return fail(Utf8(ListeMauvaisNombre).arg(count).arg(CapaciteListe));
    // Clamping before the int conversion keeps a huge k from wrapping into 2..10; anything out of
    // range lands on -1 or 11, which fail.
    if (!IsCombSize(int(std::clamp<qint64>(k, -1, 11)))) return fail(Utf8(ListeMauvaisK).arg(k));
    if (mode < 0 || mode > 2) return fail(Utf8(ListeMauvaisMode).arg(mode));
    if (inf < 1 || inf > sup || sup > drawCount)
        return fail(Utf8(ListeMauvaisIntervalle).arg(inf).arg(sup).arg(drawCount));

    // The record size depends on mode and k; for mode 1 it comes from the rank table in force.
    const CombLayout& layout = ranks.Layout(ModeStockage(mode), int(k));
    const int size = layout.Size;
    expected = 5 + count * size;
    CombList list;
    list.Reset(layout, Intervalle{int(inf), int(sup)});
    // count is at most CapaciteListe here, so the reservation is bounded whatever the header
    // claims.
    list.Reserve(count);
    std::vector<qint16> record(static_cast<std::size_t>(size));
    for (qint64 r = 1; r <= count; ++r) {
        for (int w = 0; w < size; ++w) {
            qint64 v = 0;
            if (const std::optional<QString> failure = next(v)) return fail(*failure);
            // Each value is checked against the 16-bit range before being narrowed.
            if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
                return fail(Utf8(ListeValeurHorsBornes).arg(v).arg(r));
            record[std::size_t(w)] = qint16(v);
        }
        // Only the k numbers from NumbersStart are checked. Strictly rising order also rules out
        // repeats: "3 3" fails as out of order.
        for (int i = 0; i < k; ++i) {
            const qint16 n = record[std::size_t(layout.NumbersStart + i)];
            if (n < 1 || n > 70) return fail(Utf8(ListeMauvaisNumero).arg(r).arg(n));
            if (i > 0 && n <= record[std::size_t(layout.NumbersStart + i - 1)])
                return fail(Utf8(ListeNumerosDesordre).arg(r));
        }
        // A file's blocks hold whatever statistics were written: count them as not all computed.
        list.Append(record, false);
    }
    // The announced records are the list: whatever the text holds after them is not read.
    return list;
}

OutcomeOf<CombList> ReadArchive(const QByteArray& archive, const QString& archivePath, const CombRankTable& ranks,
                                int drawCount) {
    using Result = OutcomeOf<CombList>;
    const QString fileName = QFileInfo(archivePath).fileName();
    const QString member = MemberName(archivePath);
    // No renamed suffix is passed, so only a member of exactly this name is accepted.
    ZipMember::Read read = ZipMember::ReadMember(archive, member, MaxFileSize);
    switch (read.Error) {
    case ZipMember::Failure::None:
        return Parse(read.Content, ranks, drawCount, fileName);
    case ZipMember::Failure::NotZip:
        return Result::Failure(Utf8(ListePasZip).arg(fileName));
    case ZipMember::Failure::NoMember:
        return Result::Failure(Utf8(ListeSansMembre).arg(fileName, member));
    case ZipMember::Failure::TooLarge:
        return Result::Failure(Utf8(ListeMembreTropGrand).arg(fileName));
    case ZipMember::Failure::Encrypted:
        return Result::Failure(Utf8(ListeMembreChiffre).arg(fileName));
    // Damaged falls through to the message after the switch.
    case ZipMember::Failure::Damaged:
        break;
    }
    return Result::Failure(Utf8(ListeMembreEndommage).arg(fileName));
}

OutcomeOf<CombList> Load(const QString& archivePath, const CombRankTable& ranks, int drawCount,
                         ZipProgressEvents& events) {
    using Result = OutcomeOf<CombList>;
    const QString fileName = QFileInfo(archivePath).fileName();
    const OutcomeOf<std::unique_ptr<QFile>> opened =
        OpenSavedFile(archivePath, {fileName, Utf8(ListeIllisible), Utf8(ListeTropGrande).arg(fileName)});
    if (!opened) return Result::Failure(opened.message());
    QFile& file = *opened.value();
    // The size is tested before reading, and again after: ReadInChunks reads at most MaxFileSize +
    // 1 bytes. A file that grew in between is then still refused as too large.
    if (file.size() > MaxFileSize) return Result::Failure(Utf8(ListeTropGrande).arg(fileName));
    ArchiveBatch batch(events, file.size());
    const QByteArray bytes = ReadInChunks(file, MaxFileSize + 1, batch);
    if (bytes.size() > MaxFileSize) return Result::Failure(Utf8(ListeTropGrande).arg(fileName));
    return ReadArchive(bytes, archivePath, ranks, drawCount);
}

}  // namespace BufferListFile
