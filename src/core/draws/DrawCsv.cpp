#include "draws/DrawCsv.h"

#include "app/FileTurn.h"
#include "draws/DrawTexts.h"

#include <QList>

namespace {

bool ParseInt(const QByteArray& field, int32_t& value) {
    if (field.isEmpty() || field.size() > 9) return false;
    for (char c : field)
        if (c < '0' || c > '9') return false;
    bool ok = false;
    value = field.toInt(&ok);
    return ok;
}

DrawCsvResult Failure(int line, const QString& problem) {
    DrawCsvResult result;
    result.Error = QString::fromUtf8(DrawTexts::CsvBadLine).arg(line).arg(problem);
    return result;
}

}  // namespace

DrawCsvResult ParseDrawCsv(const QByteArray& content) {
    constexpr int kFields = 24;
    DrawCsvResult result;
    const QList<QByteArray> lines = content.split('\n');
    const DrawRecord* previous = nullptr;
    bool headerSeen = false;
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QByteArray line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        if (!headerSeen) {
            headerSeen = true;
            if (line.startsWith("date,")) continue;
            return Failure(lineNumber, QStringLiteral("l'en-tête « date,tirage,n1… » manque"));
        }
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() != kFields)
            return Failure(lineNumber, QStringLiteral("%1 champs au lieu de %2").arg(fields.size()).arg(kFields));
        DrawRecord r{};
        int32_t values[kFields - 1];
        for (int f = 0; f < kFields - 1; ++f)
            if (!ParseInt(fields[f].trimmed(), values[f]))
                return Failure(lineNumber, QStringLiteral("le champ %1 n'est pas un entier positif").arg(f + 1));
        r.Date = values[0];
        r.TirageDuJour = values[1];
        for (int k = 0; k < 20; ++k) r.Numeros[k] = values[2 + k];
        r.Multiplicateur = values[22];
        const QByteArray joker = fields[23].trimmed();
        if (joker.isEmpty()) {
            r.Joker = DrawRules::JokerIndisponible;
        } else if (joker.size() != 7 || !ParseInt(joker, r.Joker)) {
            return Failure(lineNumber, QStringLiteral("le numéro JOKER+ « %1 » n'a pas 7 chiffres")
                                           .arg(QString::fromLatin1(joker)));
        }
        const std::optional<int32_t> anneeJour = AnneeJourOf(r.Date);
        if (!anneeJour) return Failure(lineNumber, QStringLiteral("la date %1 n'existe pas").arg(r.Date));
        r.AnneeJour = *anneeJour;
        if (std::optional<QString> problem = CheckDrawRecord(r, previous)) return Failure(lineNumber, *problem);
        if (!result.Table.Append(r))
            return Failure(lineNumber, QStringLiteral("le fichier dépasse %1 tirages").arg(DrawTable::Capacity()));
        previous = &result.Table.Row(result.Table.Count() - 1);
    }
    if (result.Table.Count() == 0) return Failure(lines.size(), QStringLiteral("aucun tirage"));
    return result;
}

DrawCsvResult ReadDrawCsv(const QString& path) {
    DrawCsvResult refused;
    const OutcomeOf<QByteArray> content =
        ReadSavedFile(path, MaxDrawCsvBytes,
                      {path, QString::fromUtf8(DrawTexts::CsvCannotRead),
                       QString::fromUtf8(DrawTexts::CsvTooLarge).arg(path).arg(MaxDrawCsvBytes / (1024 * 1024))});
    if (!content) {
        refused.Error = content.message();
        return refused;
    }
    return ParseDrawCsv(content.value());
}
