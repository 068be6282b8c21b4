#pragma once

// State of the Résultats board that several screens read: the mode flags and the numbers pressed.
struct BoardState {
    bool ModeNormal = true;       // outside grid selection
    bool ModeGains = false;       // gains consultation on
    bool ModeChoixLibre = false;  // the grids in memory are the free-choice grids
    bool CommunsMemorise = false;
    bool CommunsActif = false;
    bool NumerosEnfonces[71] = {};  // index 1..70
};
