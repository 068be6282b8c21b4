#pragma once
#include "app/Outcome.h"
#include "grids/GrilleFile.h"
#include "grids/GrilleFileFlows.h"
#include "grids/GrilleList.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <span>
#include <vector>

class DrawTable;

// One JOKER+ entry of a receipt: seven digits, most significant first, and its stake code:
// 1 or 2 (the stake), plus 2 with the "+ou-1" option.
struct JokerEntry {
    std::array<int, 7> Digits{};
    int Code = 1;
    friend bool operator==(const JokerEntry&, const JokerEntry&) = default;
};

using JokerDigits = std::array<int, 7>;

// 0..9999999 as seven digits, most significant first.
JokerDigits SplitJokerNumber(int number);
// The stake choice (0: "1", 1: "2") and the option give the code 1..4.
inline int JokerStakeCode(int choice, bool plusOuMoins1) { return 1 + choice + (plusOuMoins1 ? 2 : 0); }
// What the entry costs: 1, 2, 2, 4 for the codes 1..4.
inline int JokerStake(int code) { return code >= 3 ? 2 * code - 4 : code; }

// A receipt: its grids and its JOKER+ entries.
struct Recu {
    GrilleList Grilles;
    std::vector<JokerEntry> Jokers;
};

// The JOKER+ section: the count line, then each entry's seven digits and code, each followed by
// one blank, lines ending CR LF.
QByteArray WriteJokers(std::span<const JokerEntry> jokers);
// The whole ".rdj" text: the ".grl" section, then the JOKER+ section.
QByteArray WriteRecu(const Recu& recu);

// The JOKER+ section after a receipt's grids: nothing (no entry), or a count 0..9999 followed by
// as many entries of seven digits 0..9 and a code 1..4, and nothing after them.
OutcomeOf<std::vector<JokerEntry>> ReadJokers(GrlTokenReader& in, const QString& fileName);
// A whole ".rdj" text.
OutcomeOf<Recu> ParseRecu(const QByteArray& data, std::span<const double> stakeAmounts, const QString& fileName);

// The receipt's JOKER+ entries in memory (Jokers). Opening a ".rdj" reads into the pending list
// and Commit makes it the receipt's once the whole file is good.
class JokerStore : public RecuJokerReader {
public:
    Outcome Read(GrlTokenReader& in, const QString& fileName) override;
    void Commit() override;
    const std::vector<JokerEntry>& Jokers() const { return m_jokers; }
    void SetJokers(std::vector<JokerEntry> jokers) { m_jokers = std::move(jokers); }

private:
    std::vector<JokerEntry> m_jokers;
    std::vector<JokerEntry> m_pending;
};

// "YYYYMMDD.rdj" of the participation date.
QString RecuFileName(const QDate& date);
QString RecuPath(const QString& gridsFolder, const QDate& date);

// Dates before the first dated draw must be draw dates of the table; later ones up to 30 days
// after `today` are taken. A refusal carries the message.
inline constexpr int RecuMaxDaysAhead = 30;
Outcome CheckParticipationDate(const QDate& date, const DrawTable& draws, const QDate& today);
// The latest date the picker offers while the date is chosen.
inline QDate ParticipationMaxDate(const QDate& today) { return today.addDays(RecuMaxDaysAhead); }

// Append: the stored receipt first, then the new grids and entries. Replace: the new receipt.
enum class RecuWriteMode { Remplacer, Ajouter };
// Writes the receipt at `path` (its folder is created) through a save file and returns the
// receipt now on disk. Appending to a file that does not read, or past 30,000 grids or 9,999
// entries, is refused; a failure leaves the old file whole.
OutcomeOf<Recu> SaveRecu(const QString& path, const Recu& nouveau, RecuWriteMode mode,
                         std::span<const double> stakeAmounts);
