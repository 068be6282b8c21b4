#pragma once

#include "draws/BoardColors.h"
#include "draws/NumberMask.h"

#include <cstdint>

// What the Résultats board is used for; each panel on the board shows its own controls for it.
enum class BoardMode { Normal, Gains, ChoixLibre, SaisieGrilles };

// Why the board shows its draw: another draw was asked for, or "Communs" paints the same draw
// again with its common numbers (a gain then shows again without its sound).
enum class DrawShowCause { NewDraw, Communs };

// State of the Résultats board that several screens read: the mode flags, the draw shown and the
// numbers pressed. The widgets show this state; nothing is read back from their colours.
struct BoardState {
    bool ModeNormal = true;       // outside grid selection
    bool ModeGains = false;       // gains consultation on
    bool ModeChoixLibre = false;  // the grids in memory are the free-choice grids
    bool CommunsMemorise = false;
    bool NumerosEnfonces[71] = {};  // index 1..70: the free choice saved around the grid modes

    // The draw on the board.
    int LigneAffichee = -1;              // its row, -1 when none
    int32_t NumerosAffiches[20] = {};    // its numbers, ascending
    bool AffichageInitial = true;        // no draw on the board: the next one fills every box
    bool TirageAbsent = false;           // the date chosen last has no draw
    int32_t TiragePrecedent = -1;        // row of the last draw before that date

    // The numbers pressed on the board (free choice, or the grid being entered).
    NumberMask Enfonces;
    int NbNumerosCoches = 0;
    bool ChoixLibreOuvert = false;       // the free-choice mode is open
    bool CommunsEnfonce = false;         // "Communs" is down
    NumberMask Communs;                  // drawn numbers also in the previous draw, while it is down
    uint32_t CouleurNumerosCoches = 0;   // 0xBBGGRR; the grid-entry mode sets its own

    // Colours of the theme in force, set once from it at start-up (0xBBGGRR).
    uint32_t CouleurTirage = BoardColors::CouleurTirage;        // a chosen number that is not drawn
    uint32_t CouleurCochesTheme = BoardColors::ThemeActiveSecond; // ticked numbers in the grid entry's colour
    uint32_t CouleurCochesSaisie = BoardColors::SelectionMode;  // what the grid screens give CouleurNumerosCoches

    BoardMode Mode() const {
        if (ModeGains) return BoardMode::Gains;
        if (!ModeNormal) return BoardMode::SaisieGrilles;
        if (ChoixLibreOuvert) return BoardMode::ChoixLibre;
        return BoardMode::Normal;
    }

    // The 20 numbers shown, or nothing while the board is empty.
    NumberMask Tires() const {
        NumberMask m;
        if (!AffichageInitial)
            for (int32_t n : NumerosAffiches) m.Set(n);
        return m;
    }
};
