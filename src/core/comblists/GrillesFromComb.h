#pragma once

#include "app/DialogMessage.h"
#include "comblists/CombList.h"
#include "grids/GrilleList.h"

#include <optional>
#include <span>

// Combinations turned into chosen grids. Every grid made here has the first stake of the stake
// table as its stake code, without the multiplier option.

// The chosen grids once the additions are made; Added: how many. Message: what the user is told.
struct GrillesFromCombResult {
    GrilleList Choix;
    int Added = 0;
    std::optional<DialogMessage> Message;
};

// "Copier vers Bulletins": the entries of the selected lines (ascending) appended to the chosen
// grids, up to their capacity; a selected line met once the list is full stops the copy with a
// message that says how many were copied. Refused with its message in grid selection mode.
GrillesFromCombResult CopyCombinationsToGrilles(const GrilleList& choix, const CombList& list,
                                                std::span<const int> selectedLines, double stakeCode,
                                                bool modeSelection);

// "&Ajouter": the current combination appended to the chosen grids. Refused with its message when
// the chosen grids are full, and in grid selection mode.
GrillesFromCombResult AjouterCombinaison(const GrilleList& choix, std::span<const int> numbers, double stakeCode,
                                         bool modeSelection);

// A grid of the combination's numbers with the stake code given.
GrilleRecord GrilleOfComb(std::span<const int> numbers, double stakeCode);
