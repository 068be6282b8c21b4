#pragma once

#include "app/DialogMessage.h"
#include "comblists/CombLists.h"
#include "draws/DrawTable.h"
#include "draws/NumberStats.h"
#include "grids/GainsConsultation.h"
#include "grids/PayTable.h"
#include "numbers/NumbersModes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

// The current combination of the Combinaisons tab: the one combination of 2 to 10 numbers whose
// statistics by number of matches the page "Stats" shows, over the interval TirageInf..TirageSup.

// The statistics of each match count d = 0..10 (index d) over draws tirageInf..tirageSup: for
// each draw, d is how many of the numbers came out in it. sortiesIntervalle holds, per number,
// the ascending rows of the interval where it came out.
using CombRankStats = std::array<GapRunState, MaxCombNumbers + 1>;
CombRankStats ComputeCombRankStats(const NumberListSet& sortiesIntervalle, int tirageInf, int tirageSup,
                                   std::span<const int> numbers);

// A rank is a row of the grid when it is at most k and pays at the first stake, or with "rangs"
// ticked whatever it pays.
bool RankShown(const PayTable& table, int k, int rank, bool rangs);

// The grid's columns.
namespace CombGridColumn {
inline constexpr int Sortis = 0, Nbfois = 1, Ratio = 2, Date = 3, Ecart = 4, Ecartmax = 5, Suite = 6, Suitemax = 7;
inline constexpr int Count = 8;
}  // namespace CombGridColumn

// One row of the grid: its rank, the texts of its eight cells and, with the ratio as a bar, the
// bar's value 0..10000 (-1 with the ratio as text). LastDraw is the draw (from 1) of the rank's
// latest occurrence, 0 when it never came out.
struct CombStatsRow {
    int Rang = 0;
    QStringList Cells;
    int Progress = -1;
    int LastDraw = 0;
};
// The rows of the ranks shown, ascending.
std::vector<CombStatsRow> CombStatsRows(const CombRankStats& stats, const PayTable& table, std::span<const int> numbers,
                                        bool rangs, RatioDisplay ratio, const DrawTable& draws, int tirageInf,
                                        int tirageSup);

// The caption of Label: "Comb à ", k, " N: ", then each number after one blank.
QString CombCaption(std::span<const int> numbers);
// The numbers read back from a caption of that shape; nothing for any other text (a count that
// is not 1..10, a number outside 1..70, fewer or more numbers than the count says).
std::optional<std::vector<int>> ParseCombLabel(const QString& caption);

// Row heights and font sizes of the grid, by "rangs" and k, at the screen's scale.
struct CombGridMetrics {
    int RowHeight = 0;  // the header row and every data row
    int HeaderFontSize = 0;
    int CellFontSize = 0;
    friend bool operator==(const CombGridMetrics&, const CombGridMetrics&) = default;
};
CombGridMetrics CombGridMetricsFor(bool rangs, int k, double echelleEcran, double echelleFonte);
// The design widths of the eight columns; the date column is then given 180.
inline constexpr std::array<int, CombGridColumn::Count> CombGridDesignWidths = {95, 69, 62, 167, 62, 113, 62, 113};
inline constexpr int CombGridDateWidth = 180;
// The grid's outer size: the header and each data row with its line, plus 5, less the row count
// (header included); the columns with their lines, less 3.
int CombGridHeight(int rowHeight, int dataRows, int lineWidth);
int CombGridWidth(std::span<const int> columnWidths, int lineWidth);

// The first entry of the list whose numbers are these, in order; -1 when none, when the list
// holds combinations of another size, and for an empty list.
qsizetype FindCombInList(const CombList& list, std::span<const int> numbers);

// "&Pos": where the combination stands in the main list.
struct PositionAnswer {
    DialogMessage Message;
    std::optional<int> Line;       // the list-box line to select: only a line the list box shows
    std::optional<int> Neighbour;  // a line next to it, brought into view first
};
PositionAnswer PositionInMainList(const CombList& list, std::span<const int> numbers, const QString& caption,
                                  int linesShown);

// The grid row (index among the rows shown) that the automatic display selects after a search or
// a sort: under a criterion or depth sort of a list entry, the first row of the compared main
// rank (k of the main list, or the start rank of the depth sort), nothing when no row has it
// (the selection stays); in every other case the last row.
std::optional<int> AutoShowRow(const SortState& tri, bool statsDeListe, int combNbNumeros,
                               std::span<const int> ranksShown);

// The highlight of a cell of the grid: only in the kinds 1 and 2, only for an entry of the main
// list, only in the column of the sort's criterion, and only in the rows of the ranks that the
// last criterion or depth sort compared.
RankHighlight CombCellHighlight(StudyKind kind, bool statsDeListe, const SortState& tri, const CombRankTable& ranks,
                                int combNbNumeros, int rank, int column);

// The tint of the date cell of a rank, from its latest draw.
enum class DateTint {
    PremierTirage,  // from 20030901, the first draw of its day
    SecondTirage,   // from 20030901, the other draw
    TirageUnique,   // before 20030901
};
DateTint DateTintOf(const DrawRecord& draw);

// What a double-click on a cell of the grid asks for. row 0 is the header.
struct CombCellAction {
    enum Kind { Rien, GainsTousRangs, GainsRang, Tirage };
    Kind Type = Rien;
    int Draw = 0;  // Tirage: the draw (from 1) to show on the Résultats board
    friend bool operator==(const CombCellAction&, const CombCellAction&) = default;
};
CombCellAction CombDoubleClick(int row, int column, const QStringList& cells, int tirageInf, int tirageSup);

// A rank's count as the grid shows it.
struct RankCount {
    int Rang = 0;
    int Count = 0;
};
// For each stake of the table, what the counts would have won: sum of prize(k, rank, s) x count.
std::vector<double> GainTotals(const PayTable& table, int k, std::span<const RankCount> rows);
// One line of a gains message, the franc equivalent added when the currency is the euro.
QString GainLine(double stake, const QString& devise, double amount, double taux);
// The double-click on the header "Nbfois": the gains of every rank shown.
QString AllRanksGainsMessage(const PayTable& table, int k, std::span<const RankCount> rows, const QString& caption,
                             const QString& devise, double taux);
// The double-click on a rank's count.
QString RankGainsMessage(const PayTable& table, int k, const RankCount& row, const QString& caption,
                         const QString& devise, double taux);

// The state of the current combination; the session owns one. It also tells the gains
// consultation whether a grid it shows is an entry of the main list.
class CombCourante final : public CombListMembership {
public:
    explicit CombCourante(const CombLists& lists) : m_lists(lists) {}

    bool Holds(const GrilleRecord& grille) const override;
    // StatsDeListe as the ranks switch and the ratio switch compute it: the main list holds
    // combinations of this size and one of them is this one.
    bool InMainList(std::span<const int> numbers) const;

    std::vector<int> Numbers;   // the combination shown; empty before the first display
    bool StatsDeListe = false;  // the combination shown is an entry of the main list
    bool Rangs = true;          // CheckBoxRangs: every rank 0..k, not only the winning ones
    RatioDisplay Ratio = RatioDisplay::Graphique;  // ComboBoxRN: "S" text, "G" bar
    bool AutoR = true;          // CBAutoR: the first line is shown after a search or a sort

private:
    const CombLists& m_lists;
};

// The numbers of line `index` of a list as a combination.
std::vector<int> CombNumbersAt(const CombList& list, qsizetype index);
// The numbers of a list-box line ("05 12  (07)"): the blank-separated numbers before its "(".
// Nothing for a line that holds fewer than 2 or more than 10 numbers, or a number outside 1..70.
std::optional<std::vector<int>> ParseCombLine(const QString& line);
