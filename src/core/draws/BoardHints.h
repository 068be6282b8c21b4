#pragma once

#include "draws/BoardState.h"
#include "draws/DrawTable.h"
#include "draws/NumberStats.h"

#include <QString>
#include <array>

// Statistics of one number as of a row (rows 0..row count).
struct NumberStatsAt {
    int C = 0;   // outputs
    int G = 0;   // current gap
    int R = 0;   // current run
    int PG = 0;  // previous gap
    int PR = 0;  // previous run
};
// sorties: the output lists of the whole base (SortiesBase).
NumberStatsAt NumberStatsAtRow(const NumberListSet& sorties, int n, int row);

// "Sorties: ..." in the form that suits the number's state in the draw.
QString StatsText(const NumberStatsAt& s, bool drawn);
// " [Sorti]", " [Choix Libre, Sorti, Commun]", " [Non Sorti]"...
QString TagText(bool drawn, bool pressed, bool common);
// Hint of number button n: "S|N°n T; S".
QString NumberButtonHint(int n, const NumberStatsAt& s, bool drawn, bool pressed, bool common);
// Hint of drawn box p (1..20) showing n.
QString DrawBoxHint(int n, int p, const QString& buttonHint);

// Every hint of the board for the draw shown (all empty when none).
struct BoardHintTexts {
    std::array<QString, 70> Buttons;  // index n - 1
    std::array<QString, 20> Boxes;    // index p - 1
};
BoardHintTexts BuildNumberHints(const NumberListSet& sorties, const BoardState& board);
