#pragma once

#include "history/GapHistoryScan.h"
#include "numbers/HistoryStudyRequest.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct DrawData;
class NumberListSet;

// One row of the Historiques table AdvStringGrid3: a draw of the study interval.
struct HistoryRow {
    int32_t Tirage = 0;          // 0 "N° T": the draw number
    int32_t Date = 0;            // 1 "Date": YYYYMMDD
    int32_t TirageDuJour = 0;    //   1 or 2 from 20030901 on
    std::array<int16_t, 20> Numeros{};  // 2..21
    int16_t Multiplicateur = 0;  // 22 "M": 0 for none
    int16_t EcartPrec = 0;       // 23 "EctP"
    int16_t Ecart = 0;           // 24 "Ecart"
    int16_t Relatif = 0;         // 25 "R"
    bool EnSuspens = false;      //    followed by "/0": the last row's relative gap is pending
    int16_t N = 0;               // 26: the item on an output, else 0
    int16_t S = 0;               // 27: the run of outputs, or the coupled gap under "E"; 0 when absent
    int16_t Somme = 0;           // 28 "P": sum of the 20 numbers

    bool operator==(const HistoryRow&) const = default;
};

// The columns of the Historiques table.
namespace HistoryColumn {
enum : int {
    Tirage = 0,
    Date = 1,
    PremierNumero = 2,  // the 20 numbers drawn, ascending, 2..21
    DernierNumero = 21,
    Multiplicateur = 22,
    EcartPrec = 23,
    Ecart = 24,
    Relatif = 25,
    N = 26,
    S = 27,
    Somme = 28,
};
}  // namespace HistoryColumn
inline constexpr int HistoryColumnCount = HistoryColumn::Somme + 1;

// The views of the Historiques table: the draws where the listed gap stands, those where it then
// breaks, every draw.
enum class HistoryListing { Sortis, Brises, Tout };
// The text of column 0..28.
QString HistoryCellText(const HistoryRow& row, int column);

// The history study of one item, owned by the session: what the last study left for the
// Historiques views, the labels of the Résultats board, the gap study and the graphs.
struct HistoryStudy : GapHistoryMaps {
    int32_t EtudeTirageInf = 0;  // the study interval, 1-based draws
    int32_t EtudeTirageSup = 0;
    int32_t EtudeEcart = 0;
    int32_t EtudeEcartMax = 0;
    int32_t EtudeSuite = 0;
    int32_t EtudeSuiteMax = 0;
    uint8_t RelatifEnSuspens = 0;

    // The studied item: a number (EtudeFlag 0) or a multiplier value (EtudeFlag 1); 0 or less
    // for a selection of numbers, EtudeNumeros (ascending).
    int32_t EtudeItem = 0;
    uint8_t EtudeFlag = 0;
    int32_t EtudeValeur = 0;  // the draw of the item's latest maximum gap, minus 1
    std::vector<int32_t> EtudeNumeros;
    int32_t EcartHisto = 0;   // the gap listed by the views; a study lists gap 0
    bool Exemple = false;     // the last study is the start-up example
    // The view shown, and the one whose figures the header shows ("Tout" keeps the header of the
    // view before it).
    HistoryListing Vue = HistoryListing::Sortis;
    HistoryListing VueEnTete = HistoryListing::Sortis;
    // "EP": the gap before each draw shown in place of the gap after it.
    bool EcartPrecedent = false;
    // The maximum of the board's position field UpDownHisto: the draws of the listing in force.
    int UpDownHistoMax = 0;
    // The mean gap between outputs of the item; nothing without an output.
    std::optional<double> EtudeEcartMoyen;
    QString Description;      // the heading of the last user's study, as the tab describes it

    GapMap HistoMap1;  // row -> code 1..5 that colours it (every output has 1 outside Écarts/Nums)
    GapMap HistoMap2;  // outputs, mode Écarts/Nums only
    GapMap HistoMap3;  // rows of the gap listed; a study only clears it
    GapMap HistoMap5;  // draws listed for the chart; a study keeps it
    std::array<GapMap, 8> EcartsSpeciaux;  // written by the gap study

    // Headers of columns 26 and 27 ("E" in mode Écarts/Nums); the example keeps them.
    QString EnTeteN = QStringLiteral("N");
    QString EnTeteS = QStringLiteral("S");
    // The table, in draw order (row 0 is draw EtudeTirageInf).
    std::vector<HistoryRow> Rows;

    // Draws of the study interval; 0 before the first study.
    int DrawCount() const { return EtudeTirageInf > 0 ? EtudeTirageSup - EtudeTirageInf + 1 : 0; }
    bool EHeader() const { return EnTeteS == QLatin1String("E"); }
    // The row of a 1-based draw of the interval, or nullptr.
    const HistoryRow* RowOfDraw(int draw) const;
    // number is one of EtudeNumeros.
    bool IsInSortedSelection(int number) const;
};

// What the gap study is handed at the end of a study (FillGapStudyTable).
struct GapStudyInput {
    int NbS = 0;
    int Ecart = 0;
    GapMap BrisesParEcart;
};

// What a study shows on the Historiques and Étude Écarts tabs; nothing: the control keeps its text.
struct HistoryStudyView {
    QString Title;                       // the study title (RxLabel20)
    std::optional<QString> Heading;      // the item heading (not for the example)
    std::optional<QString> Description;  // the heading with the Écarts/Nums note
    // A user's study shows "EctP", "Ecart" and every row again before its rows are written.
    bool ShowHiddenAgain = false;

    // The finish: the listing "Sortis" in force, latest draw first, "EctP" hidden, "EP" unchecked.
    QString SortisCaption;  // the captions of the three listing buttons
    QString ToutCaption;
    QString BrisesCaption;
    bool BrisesEnabled = false;
    QString CurrentGap;
    QString MaxGap;
    QString MeanGap;  // mean gap between outputs, empty without one
    QString CurrentRun;
    QString MaxRun;
    int EcartHistoMax = 0;  // the maximum of the gap to list; its value becomes 0
    int TFocusMin = 0;      // the draw to put in relief
    int TFocusMax = 0;
    int TFocusValue = 0;    // the latest output of the interval (its last draw when none)
    QString GapStudyTitle;                // title of the Étude Écarts tab
    std::optional<QString> GapStudyNote;  // its note (not for the example)

    GapStudyInput GapStudy;
};

// The history study of request's item: clears and fills the study, and says what the tabs show.
// outputLists: one ascending list of 0-based rows per item (item i at index i - 1; a multiplier
// 10 at index 5), in the meaning of the Numéros mode; the start-up example passes SortiesBase.
// The caller keeps 1 <= IntervalFirst <= IntervalLast <= the draw count and gives an
// item that the lists hold.
HistoryStudyView FillHistoryStudy(HistoryStudy& study, const DrawData& draws, const NumberListSet& outputLists,
                                  const HistoryStudyRequest& request);
