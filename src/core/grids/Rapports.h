#pragma once
#include "app/DialogMessage.h"
#include "app/Outcome.h"
#include "draws/NumberMask.h"
#include "grids/GrilleList.h"
#include "grids/JokerCheck.h"
#include "grids/PayTable.h"
#include "grids/Recu.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

class DrawTable;
class Launcher;

// The numbers of a grid, each followed by one blank, two below 10.
QString ReportNumbersText(std::span<const std::uint8_t> numbers);
// "Combinaison i (n numéros) :  <numbers><stake>" with its line end.
QString GrilleLine(int position, const GrilleRecord& grille, const ReportMoney& money);
QString ReportGrilles(const GrilleList& grilles, const ReportMoney& money);
// "JOKER+ N°j:  <digits> (Mise: ...)" per entry, always in euros.
QString ReportJokers(std::span<const JokerEntry> jokers);

struct TirageGains {
    QString Text;
    double TotalGain = 0;
    double TotalStake = 0;
};
// The result of each grid against draw `drawNumber` (1-based), then the totals line.
TirageGains ReportTirageGains(const DrawTable& draws, const GrilleList& grilles, const PayTable& table, int drawNumber,
                              const QString& dateText, const ReportMoney& money);

struct GainsReportInput {
    const DrawTable& Draws;
    const GrilleList& Grilles;
    const PayTable& Gains;
    std::span<const JokerEntry> Jokers;
    int DrawNumber = 0;  // the draw shown, counted from 1; 0 when none
    ReportMoney Money;
};
struct ReportText {
    std::optional<DialogMessage> Refusal;  // nothing written
    QByteArray Text;                       // UTF-8, CR LF
};
// "Kenoveri.dat": the grids, the JOKER+ entries, the results against the draw, its JOKER+ check.
ReportText GainsReport(const GainsReportInput& input);

// The ranks that the balance counts for grids of n numbers: every m from n down to 1 that the pay
// table pays, then 0 when it pays.
std::vector<int> BilanRanks(const PayTable& table, int n);

// Times and gain per matched count of one grid over the interval.
struct BilanGrille {
    std::array<double, 11> Times{};
    std::array<double, 11> Gain{};
    friend bool operator==(const BilanGrille&, const BilanGrille&) = default;
};

// The draws of an interval as masks and multipliers, kept apart from the draw table.
struct BilanDraws {
    std::vector<NumberMask> Masks;
    std::vector<int> Multipliers;
    std::vector<int> Distinct;                // the multipliers met, each once
    std::vector<std::uint8_t> DistinctIndex;  // per draw, its multiplier's place in Distinct
    static BilanDraws Of(const DrawTable& draws, int lower, int upper);  // 1-based, inclusive
};

// Reference: grid by grid and draw by draw, comparing number by number (GrilleGain).
void AccumulateBilan(const DrawTable& draws, const GrilleList& grilles, const PayTable& table, int drawNumber,
                     std::vector<BilanGrille>& counters);
// The same over every draw for the grids [first, last): masks, popcounts and one count per
// matched count and multiplier; the gains are multiplied out at the end of each grid.
void AccumulateBilanFast(const BilanDraws& draws, const GrilleList& grilles, const PayTable& table, int first,
                         int last, std::vector<BilanGrille>& counters);

struct BilanInput {
    GrilleList Grilles;
    PayTable Gains;
    BilanDraws Draws;
    int Lower = 1;  // 1-based draw numbers of the interval
    int Upper = 1;
    QString Caption;  // the interval label
    ReportMoney Money;
};

// More than 1000 grids: the question asked before the balance starts.
inline constexpr int BilanQuestionAbove = 1000;
DialogMessage BilanQuestion(int nbGrilles);

// "Bilan.dat", computed in steps so that the window stays responsive: each Step counts grids for
// about `pairBudget` grid-draw pairs; when every grid is counted, Step writes the text and
// returns true. The job works on its own copy of the grids, the pay table and the draws.
class BilanJob {
public:
    explicit BilanJob(BilanInput input);
    bool Step(qint64 pairBudget);
    bool Counting() const { return m_next < m_input.Grilles.Count(); }
    int Done() const { return m_next; }
    int Total() const { return m_input.Grilles.Count(); }
    const QByteArray& Text() const { return m_text; }
    // The whole report in one go.
    static QByteArray Run(BilanInput input);

private:
    void Write();
    BilanInput m_input;
    std::vector<BilanGrille> m_counters;
    int m_next = 0;
    QByteArray m_text;
};

// Writes the report through a save file and opens it with the launcher. The message tells what
// failed: the write (nothing is opened) or the launch.
std::optional<DialogMessage> WriteAndOpenReport(const QString& path, const QByteArray& text, Launcher& launcher);
