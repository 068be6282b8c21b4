#pragma once

#include "history/GapMap.h"

#include <QString>
#include <array>
#include <cstdint>

// The eight special gaps of a study, in the order of the marks (EcartsSpeciaux indexes).
enum class SpecialKind : uint8_t {
    Actuel = 0,
    PlusFavorable = 1,
    MoyenEntier = 2,
    Maximum = 3,
    MoinsFavorable = 4,
    MinimumBrise = 5,
    MaximumBrise = 6,
    Median = 7,
};
inline constexpr int SpecialKindCount = 8;

// Each gap is -1 when the study has none (no broken gap).
struct SpecialGaps {
    std::array<int, SpecialKindCount> Gap{-1, -1, -1, -1, -1, -1, -1, -1};
    // The outputs' gaps summed over the outputs; the gap in progress is not one of them.
    double EtudeEcartMoyen = 0.0;
    QString MeanGap;  // the mean as the Historiques tab shows it; empty without an output

    int operator[](SpecialKind kind) const { return Gap[static_cast<size_t>(kind)]; }
    int M() const { return (*this)[SpecialKind::Maximum]; }
    bool Found() const { return M() >= 0; }
    // Bit i set when gap g is special of kind i.
    uint8_t MarksOf(int g) const;
    bool operator==(const SpecialGaps&) const = default;
};

// TE(g): how often the item's absence reached g draws, g from 0 to the maximum gap: the breaks
// of every gap g or above, plus the absence in progress for 0 < g <= ecart. Rescans the map.
int ReachCount(const GapMap& brisesParEcart, int ecart, int g);

// The special gaps of an item with nbS outputs, the gap in progress ecart and its breaks by gap
// (counts adding up to nbS). An empty map gives none.
SpecialGaps ComputeSpecialGaps(int nbS, int ecart, const GapMap& brisesParEcart);
