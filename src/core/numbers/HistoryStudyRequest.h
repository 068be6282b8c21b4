#pragma once

#include "numbers/NumbersModes.h"

// What the Numéros tab asks of a history study: the item with the figures of its row, and the
// mode, options and interval that say what the row's outputs mean.
struct HistoryStudyRequest {
    // The studied item: a number, or a multiplier value (1..5, 10) in mode Multiplicateurs;
    // plus 100 for the start-up example.
    int ItemCode = 0;
    // The figures of its Numéros row: "NbS", "E", "E max" (the gap, then the draw in its
    // parentheses), "S", "S max".
    int NbS = 0;
    int Ecart = 0;
    int EcartMax = 0;
    int EcartMaxTirage = 0;
    int Suite = 0;
    int SuiteMax = 0;

    NumbersMode Mode = NumbersMode::Numeros;
    // The Numéros interval (1-based draws), which becomes the study interval.
    int IntervalFirst = 1;
    int IntervalLast = 1;
    // The options of the Numéros tab; a study told nothing is for the draws before b (mode
    // Annonces).
    NumbersOptions Options = {.Annonciateur = false};

    bool IsExample() const { return ItemCode > 100; }
    int Item() const { return IsExample() ? ItemCode - 100 : ItemCode; }
};
