/*
 * Keeps the draws in a fixed-size table with a number bit set per row, and checks rows against the
 * draw rules. Append writes the record and its mask at Count(), and Clear resets only the rows in
 * use. CheckDrawTable passes each row, with the row before it, to CheckDrawRecord and stops at the
 * first problem.
 */
#include "draws/DrawTable.h"

#include "draws/DrawDates.h"

// Both vectors take their full capacity here and never grow, so Append only overwrites slots and
// never moves the rows that Row() and Mask() refer to.
DrawTable::DrawTable()
    : m_rows(static_cast<size_t>(DrawRules::DrawCapacity), DrawRecord{}),
      m_masks(static_cast<size_t>(DrawRules::DrawCapacity)) {}

bool DrawTable::Append(const DrawRecord& record) {
    if (m_count >= DrawRules::DrawCapacity) return false;
    m_rows[static_cast<size_t>(m_count)] = record;
    NumberMask mask;
    // Values outside 1..70 set no bit, so an unchecked record still yields a mask of its valid
    // numbers.
    for (int32_t n : record.Numeros)
        if (n >= 1 && n <= DrawRules::NumberCount) mask.Set(n);
    m_masks[static_cast<size_t>(m_count)] = mask;
    ++m_count;
    return true;
}

void DrawTable::Clear() {
    // Rows past m_count are still zero from construction, so filling the used ones gives back an
    // all-zero table.
    std::fill(m_rows.begin(), m_rows.begin() + m_count, DrawRecord{});
    std::fill(m_masks.begin(), m_masks.begin() + m_count, NumberMask{});
    m_count = 0;
}

std::optional<int32_t> AnneeJourOf(int32_t date) {
    const std::optional<QDate> d = IntToDate(date);
    if (!d) return std::nullopt;
    // For 20030901, the 244th day of 2003, this gives 2003244.
    return d->year() * 1000 + d->dayOfYear();
}

std::optional<QString> CheckDrawRecord(const DrawRecord& r, const DrawRecord* previous) {
    using namespace DrawRules;
    // Starting at 0 makes the first number at least 1, and the strict comparison refuses
    // duplicates.
    int32_t last = 0;
    for (int32_t n : r.Numeros) {
        if (n <= last || n > NumberCount)
            return QStringLiteral("les numéros ne forment pas 20 nombres croissants de 1 à 70");
        last = n;
    }
    const std::optional<int32_t> anneeJour = AnneeJourOf(r.Date);
    if (!anneeJour) return QStringLiteral("la date %1 n'existe pas").arg(r.Date);
    if (r.AnneeJour != *anneeJour)
        return QStringLiteral("le jour de l'année %1 ne correspond pas à la date %2").arg(r.AnneeJour).arg(r.Date);
    if (r.TirageDuJour != 1 && r.TirageDuJour != 2)
        return QStringLiteral("le tirage du jour vaut %1 au lieu de 1 ou 2").arg(r.TirageDuJour);
    if (r.Date < TwoDrawsFrom && r.TirageDuJour != 1)
        return QStringLiteral("un seul tirage par jour avant le 1er septembre 2003, mais ce tirage est le n° %1")
            .arg(r.TirageDuJour);
    if (previous) {
        if (r.Date < previous->Date)
            return QStringLiteral("la date %1 précède celle du tirage précédent (%2)").arg(r.Date).arg(previous->Date);
        // A repeated date passes only from TwoDrawsFrom on, and only as draw 1 followed by draw 2.
        if (r.Date == previous->Date && (r.Date < TwoDrawsFrom || previous->TirageDuJour != 1 || r.TirageDuJour != 2))
            return QStringLiteral("deux tirages le %1 qui ne sont pas le premier puis le second du jour").arg(r.Date);
    }
    switch (r.Multiplicateur) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 10: break;
    default:
        return QStringLiteral("le multiplicateur %1 n'est pas 0, 1, 2, 3, 4, 5 ou 10").arg(r.Multiplicateur);
    }
    if (r.Joker != JokerIndisponible && (r.Joker < 0 || r.Joker > JokerMax))
        return QStringLiteral("le numéro JOKER+ %1 n'a pas 7 chiffres").arg(r.Joker);
    return std::nullopt;
}

std::optional<QString> CheckDrawTable(const DrawTable& table) {
    for (int row = 0; row < table.Count(); ++row) {
        const DrawRecord* previous = row > 0 ? &table.Row(row - 1) : nullptr;
        if (std::optional<QString> problem = CheckDrawRecord(table.Row(row), previous))
            return QStringLiteral("Tirage %1 : %2").arg(row + 1).arg(*problem);
    }
    return std::nullopt;
}
