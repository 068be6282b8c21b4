#pragma once

#include "draws/NumberStats.h"

#include <cstdint>

// What the two charts of the Graphes tab share: the colour choices (TColor values, starting
// with the colour combo boxes' first colours) and the read-out of the last number pointed.
struct GraphsState {
    uint32_t CouleurSortis = 55295;
    uint32_t CouleurNonSortis = 15658671;
    uint32_t CouleurAbsolue = 10156544;
    uint32_t CouleurNeutre = 15519889;
    uint32_t CouleurSecondaire = 16443110;

    // While false the mouse-move read-outs of both charts do nothing.
    bool ChartReadoutEnabled = true;
    // The point whose statistics ReadoutStats holds (position - 1, value - 1); -1 = none.
    int ReadoutPointX = -1;
    int ReadoutPointY = -1;
    GapRunResult ReadoutStats;
    bool CrossHairShown = false;
};
