#pragma once

#include "grids/GrilleList.h"
#include "grids/PayTable.h"

// The player's grids and the pay table, owned once and handed to the screens that need them.
struct GrilleStore {
    GrilleList Grilles;      // the grids in memory, shown on the board
    GrilleList GrillesRecu;  // the grids of a game receipt
    GrilleList GrillesChoix; // the free-choice grids
    GrilleCourante Courante; // the grid number (Edit1): the grid of Grilles shown or being entered
    PayTable Gains;
};
