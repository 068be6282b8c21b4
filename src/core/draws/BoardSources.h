#pragma once

#include "draws/NumberMask.h"

#include <QString>
#include <optional>
#include <vector>

// What the free-choice tools of the Résultats board copy from the other tabs. Each tab that owns
// a source implements its interface; until then the board is given the empty ones below.

struct HistorySelection {
    bool Multiplicateur = false;  // the study concerns the multiplier
    int Item = 0;                 // the number studied, < 1 for a set of numbers
    std::vector<int> Numeros;
};

// "His": the item of the history study.
class HistorySelectionSource {
public:
    virtual ~HistorySelectionSource() = default;
    virtual std::optional<HistorySelection> CurrentHistorySelection() const = 0;
};

// "Grl": the selection of the Combinaisons grid.
class CombinationGridSource {
public:
    virtual ~CombinationGridSource() = default;
    virtual NumberMask SelectionAbsolue() const = 0;
};

// "Sel": the active selection of the Sélections tab, as its text.
class SelectionTextSource {
public:
    virtual ~SelectionTextSource() = default;
    virtual std::optional<QString> SelectionText() const = 0;
};

// No history study, an empty grid, no selection.
class NoBoardSources final : public HistorySelectionSource, public CombinationGridSource, public SelectionTextSource {
public:
    std::optional<HistorySelection> CurrentHistorySelection() const override { return std::nullopt; }
    NumberMask SelectionAbsolue() const override { return {}; }
    std::optional<QString> SelectionText() const override { return std::nullopt; }
};
