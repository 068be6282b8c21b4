#pragma once

#include "gapstudy/SpecialGaps.h"
#include "history/GapMap.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class DrawTable;
struct GapHistoryMaps;
struct GapStudyInput;

// ComboBoxRatioE: "%E" and "%B" as text ("S") or as bars of hundredths of a percent ("G").
enum class RatioMode { S = 0, G = 1 };

inline constexpr int GapColumnCount = 20;
namespace GapColumn {
enum : int {
    Ecarts = 0, TE = 1, PourcentE = 2, DateE = 3, Ea = 4, EMax = 5, Em = 6, TB = 7, PourcentB = 8, DateB = 9,
    Ra = 10, RMax = 11, Rm = 12, Aa = 13, AMax = 14, Am = 15, SA = 16, SR = 17, SP = 18, Descriptif = 19,
};
}

// One row of the gap table: the row of gap Ecart (grid row Ecart + 1).
struct GapTableRow {
    int Ecart = 0;
    int TE = 0;
    int TB = 0;            // 0 for a gap that never broke
    bool Brise = false;    // the gap broke at least once; an unbroken row also reads "nb" in "Ra"
    uint8_t Marks = 0;     // bit i: special gap of kind i (SpecialKind)
    int TirageE = 0;       // the draw (from 1) whose date "DateE" shows; 0 for none
    int TirageB = 0;       // the draw of "DateB"; 0 for an unbroken row
    std::array<QString, GapColumnCount> Cells;
    // "%E" and "%B" are drawn as bars over 0..10000 (mode G).
    bool BarE = false;
    bool BarB = false;

    bool HasMark(SpecialKind kind) const { return (Marks >> static_cast<int>(kind)) & 1u; }
    bool operator==(const GapTableRow&) const = default;
};

// The whole gap table after a study: rows of gaps 0..M, the marks, the row lists of the views
// (grid rows, gap + 1) and the hints of the view buttons.
struct GapTable {
    SpecialGaps Specials;
    int TirageInf = 0;  // the study interval, draws from 1
    int TirageSup = 0;
    RatioMode Ratio = RatioMode::G;
    std::vector<GapTableRow> Rows;  // Rows[g] is the row of gap g
    std::array<GapMap, SpecialKindCount> EcartsSpeciaux;
    std::vector<int> FiltreBrises;          // every gap that never broke, gap 0 included
    std::vector<int> FiltreSpeciaux;        // every gap above 0 without a mark
    std::vector<int> FiltreSpeciauxBrises;  // every unbroken gap above 0 without a mark
    QString HintAll;               // "Tous les écarts"
    QString HintBrokenAndSpecial;  // "Spéciaux + Brisés"
    QString HintBroken;            // "Brisés"
    QString HintSpecial;           // "Spéciaux"

    int DrawCount() const { return TirageSup - TirageInf + 1; }
    double EtudeEcartMoyen() const { return Specials.EtudeEcartMoyen; }
    const QString& MeanGap() const { return Specials.MeanGap; }
    bool operator==(const GapTable&) const = default;
};

// What the table reads besides the draw table: the maps of the history study, its interval
// (draws from 1) and whether the last draw's relative gap is pending.
struct GapTableSource {
    const GapHistoryMaps& Maps;
    int EtudeTirageInf = 0;
    int EtudeTirageSup = 0;
    bool RelatifEnSuspens = false;
};

// The table of a study. A study without any output gives an empty table, no mark, empty lists,
// the mean 0 with an empty caption, and hints counting no row.
GapTable BuildGapTable(const GapStudyInput& input, const GapTableSource& source, const DrawTable& draws,
                       RatioMode ratio);

// The date text of a draw (from 1) of the table; empty outside it.
QString GapDateText(const DrawTable& draws, int tirage);
// "03,13% "
QString RatioText(double percent);
// The percentage in hundredths as a bar value, halves going up.
int RatioBarValue(double percent);
