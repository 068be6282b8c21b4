#include "grids/Recu.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/TextEncoding.h"
#include "draws/DrawDates.h"
#include "draws/DrawTable.h"
#include "grids/GrilleTexts.h"
#include "grids/RecuTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// A whole value written as a decimal integer ("3" or "3.0"), or nothing.
std::optional<long long> WholeValue(const QByteArray& token) {
    bool ok = false;
    const double value = token.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > 1e9)
        return std::nullopt;
    return static_cast<long long>(value);
}

// Dates from this one on are taken without looking for their draw.
constexpr int32_t PremiereDateLibre = 19960118;

}  // namespace

JokerDigits SplitJokerNumber(int number) {
    JokerDigits digits{};
    for (int i = 6; i >= 0; --i) {
        digits[std::size_t(i)] = number % 10;
        number /= 10;
    }
    return digits;
}

QByteArray WriteJokers(std::span<const JokerEntry> jokers) {
    QByteArray out = QByteArray::number(qsizetype(jokers.size())) + "\r\n";
    for (const JokerEntry& e : jokers) {
        for (int d : e.Digits)
            out += QByteArray::number(d) + ' ';
        out += QByteArray::number(e.Code) + " \r\n";
    }
    return out;
}

QByteArray WriteRecu(const Recu& recu) {
    return WriteGrilles(recu.Grilles) + WriteJokers(recu.Jokers);
}

OutcomeOf<std::vector<JokerEntry>> ReadJokers(GrlTokenReader& in, const QString& fileName) {
    using Result = OutcomeOf<std::vector<JokerEntry>>;
    auto fail = [&](const QString& message) {
        return Result::Failure(Text(GrilleTexts::GrlErrorPrefix).arg(fileName, QString::number(in.Line())) + message);
    };
    std::vector<JokerEntry> jokers;
    QByteArray token;
    if (!in.Next(token))
        return jokers;  // a receipt without JOKER+ section
    const std::optional<long long> count = WholeValue(token);
    if (!count || *count < 0 || *count > RecuTexts::MaxJokers)
        return fail(Text(RecuTexts::RdjBadJokerCount).arg(PrintableExcerpt(token)));
    jokers.reserve(std::size_t(*count));
    for (long long k = 1; k <= *count; ++k) {
        JokerEntry e;
        for (int i = 0; i < 8; ++i) {
            if (!in.Next(token))
                return fail(Text(RecuTexts::RdjMissingJokers).arg(*count).arg(k - 1));
            const std::optional<long long> v = WholeValue(token);
            if (i < 7) {
                if (!v || *v < 0 || *v > 9)
                    return fail(Text(RecuTexts::RdjBadDigit).arg(k).arg(PrintableExcerpt(token)));
                e.Digits[std::size_t(i)] = int(*v);
            } else {
                if (!v || *v < 1 || *v > 4)
                    return fail(Text(RecuTexts::RdjBadCode).arg(k).arg(PrintableExcerpt(token)));
                e.Code = int(*v);
            }
        }
        jokers.push_back(e);
    }
    if (in.Next(token))
        return fail(Text(RecuTexts::RdjExtraData).arg(*count));
    return jokers;
}

OutcomeOf<Recu> ParseRecu(const QByteArray& data, std::span<const double> stakeAmounts, const QString& fileName) {
    GrlTokenReader in(data);
    OutcomeOf<GrilleList> grilles = ReadGrilles(in, stakeAmounts, fileName);
    if (!grilles)
        return OutcomeOf<Recu>::Failure(grilles.message());
    OutcomeOf<std::vector<JokerEntry>> jokers = ReadJokers(in, fileName);
    if (!jokers)
        return OutcomeOf<Recu>::Failure(jokers.message());
    return Recu{std::move(grilles).value(), std::move(jokers).value()};
}

Outcome JokerStore::Read(GrlTokenReader& in, const QString& fileName) {
    OutcomeOf<std::vector<JokerEntry>> read = ReadJokers(in, fileName);
    if (!read)
        return read.status();
    m_pending = std::move(read).value();
    return Outcome::Ok();
}

void JokerStore::Commit() {
    m_jokers = std::move(m_pending);
    m_pending.clear();
}

QString RecuFileName(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd")) + u'.' + Text(RecuTexts::RecuExtension);
}

QString RecuPath(const QString& gridsFolder, const QDate& date) {
    return QDir(gridsFolder).filePath(RecuFileName(date));
}

Outcome CheckParticipationDate(const QDate& date, const DrawTable& draws, const QDate& today) {
    if (!date.isValid() || date > ParticipationMaxDate(today))
        return Outcome::Failure(Text(RecuTexts::DateTooLate));
    const int32_t key = DateToInt(date);
    if (key < PremiereDateLibre) {
        int32_t previous = -1;
        if (FindDrawByDate(draws, key, draws.Count(), previous) < 0)
            return Outcome::Failure(Text(RecuTexts::DateNotADraw));
    }
    return Outcome::Ok();
}

OutcomeOf<Recu> SaveRecu(const QString& path, const Recu& nouveau, RecuWriteMode mode,
                         std::span<const double> stakeAmounts) {
    Recu recu;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) return OutcomeOf<Recu>::Failure(Text(GrilleTexts::GrlCannotCreateFolder).arg(folder));
    // Runs adding to one receipt take turns, from the read of the stored one to the sync of the
    // new one: no addition told saved is lost to another's.
    const FolderTurn turn(folder, FolderTurn::Save);
    if (!turn.Taken())
        return OutcomeOf<Recu>::Failure(
            SaveFailureMessage(Text(RecuTexts::RdjCannotSave).arg(path), BusyReason(), SaveFindsFile(path)));
    // A folder there (or a link to one) is no receipt to complete: the save below refuses it for
    // that reason, as it does in replace mode.
    if (mode == RecuWriteMode::Ajouter && QFileInfo::exists(path) && !QFileInfo(path).isDir()) {
        const OutcomeOf<QByteArray> data = ReadSavedFile(
            path, MaxGrlFileSize, {path, Text(GrilleTexts::GrlCannotOpen), Text(RecuTexts::RdjTooLarge).arg(path)});
        if (!data) return OutcomeOf<Recu>::Failure(Text(RecuTexts::RdjExistingUnreadable).arg(data.message()));
        OutcomeOf<Recu> stored = ParseRecu(data.value(), stakeAmounts, QFileInfo(path).fileName());
        if (!stored)
            return OutcomeOf<Recu>::Failure(Text(RecuTexts::RdjExistingUnreadable).arg(stored.message()));
        recu = std::move(stored).value();
        if (recu.Grilles.Count() + nouveau.Grilles.Count() > GrilleList::Capacity)
            return OutcomeOf<Recu>::Failure(
                Text(RecuTexts::RdjTooManyMerged).arg(recu.Grilles.Count()).arg(nouveau.Grilles.Count()));
        if (recu.Jokers.size() + nouveau.Jokers.size() > std::size_t(RecuTexts::MaxJokers))
            return OutcomeOf<Recu>::Failure(Text(RecuTexts::RdjTooManyJokersMerged));
        for (const GrilleRecord& g : nouveau.Grilles)
            recu.Grilles.Append(g);
        recu.Jokers.insert(recu.Jokers.end(), nouveau.Jokers.begin(), nouveau.Jokers.end());
    } else {
        recu = nouveau;
    }
    const Outcome saved = SaveFileBytes(path, WriteRecu(recu), Text(RecuTexts::RdjCannotSave).arg(path));
    if (!saved) return OutcomeOf<Recu>::Failure(saved);
    return recu;
}
