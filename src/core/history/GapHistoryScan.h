#pragma once

#include "history/GapMap.h"

#include <cstdint>
#include <span>
#include <vector>

// The draw-by-draw record of one item's gaps over a study interval.
//
// Words: the gap of the item at a draw is 0 when it came out, else the draws since its previous
// output, the draw before the interval counting as an output. Every draw reaches the gap that
// stands on it (an output reaches gap 0). Gap g breaks on draw d when the item comes out on d
// after exactly g absences. The relative gap of a break of g counts the earlier reaches of g,
// since g last broke, that did not break; its absolute gap counts the draws strictly between the
// previous breaking draw of g and this one (from the first draw of the interval for a first
// break). The leading run is the outputs that open the interval without a gap: each of them
// breaks gap 0 with relative and absolute gap 0, and none of them reaches gap 0.
//
// Maps keyed by row use 0-based draw rows; values that are draw numbers say so.

// One draw of the interval as its table row shows it.
struct ScanDraw {
    bool Sortie = false;      // the item came out
    int16_t EcartPrec = 0;    // "EctP": the gap broken (output) or the gap before this one (absent)
    int16_t Ecart = 0;        // "Ecart": 0 on an output, else the gap reached
    int16_t Suite = 0;        // consecutive outputs ending here (0 on an absent draw)
    bool SuiteInitiale = false;  // a draw of the leading run

    bool operator==(const ScanDraw&) const = default;
};

// What the study keeps of the scan until the next study; the views, the labels of the Résultats
// board, the gap study and the graphs read it.
struct GapHistoryMaps {
    // Keyed by gap value.
    GapMap EcartDernierBris;      // 1-based number of the draw that last broke g; + 1 more for a leading-run draw
    GapMap EcartDernierAtteint;   // 1-based number of the draw that last reached g (g >= 1)
    GapMap EcartRelatifCourant;   // reaches of g since g last broke
    GapMapMap EcartsRelatifsBris;        // g -> {relative gap -> breaks}
    GapMapMap EcartsRelatifsBrisTirage;  // g -> {relative gap -> row that carries the latest}
    GapMapMap EcartsAbsolusBris;         // g -> {absolute gap -> breaks}
    GapMapMap EcartsAbsolusBrisTirage;   // g -> {absolute gap -> row where g stood at the latest}
    GapMapMap DistancesEcart;            // g -> {draws between two reaches -> count}
    GapMapMap DistancesEcartTirage;      // g -> {distance -> row of the latest reach}
    GapMap SuiteRelativeMax;
    GapMap SuiteRelativeMaxTirage;       // 1-based draw where g stood at the latest longest run
    GapMap SuiteParfaiteMax;
    GapMap SuiteParfaiteMaxTirage;

    // Keyed by draw row.
    GapMap HistoEcart;           // the gap on the row
    GapMap HistoRelatif;         // signed reach count, or the absolute gap of the break that followed
    GapMap HistoSuiteRelative;   // rows where a broken gap stood, and the leading run
    GapMap HistoSuiteParfaite;   // perfect runs of 2 or more, their first row, and the leading run
    GapMap HistoRelatifBris;     // relative gap of a break, on the row that carries it
    GapMap HistoMap4;            // outputs followed by an output, and the leading run

    // Rows of the Historiques table (the first draw of the interval is row 1) that the "Sortis"
    // and the "Brisés" listings hide.
    std::vector<int32_t> HistoLignesAbsents;
    std::vector<int32_t> HistoLignesBrises;

    bool operator==(const GapHistoryMaps&) const = default;
};

struct GapHistoryScan : GapHistoryMaps {
    // Gap -> outputs that broke it; its counts add up to the outputs of the interval. The gap
    // study builds its table from it.
    GapMap BrisesParEcart;

    // The draws of the interval in draw order (index 0 is the first draw).
    std::vector<ScanDraw> Draws;

    bool operator==(const GapHistoryScan&) const = default;
};

// The record of the item whose outputs are the ascending rows given, over draws inf..sup
// (1-based, inclusive); an empty interval gives an empty record.
GapHistoryScan ScanGapHistory(std::span<const int16_t> outputs, int inf, int sup);
