#pragma once

#include <QtGlobal>
#include <array>

// The number selection of the Combinaisons tab as the study kinds and the Séries switch use it:
// the check states of the numbers 1..70 (0 unchecked, 1 checked, 2 grayed) and its validation
// (StatsARefaire, then ButtonSelectClick). The number-selection screen implements it.
class NumberSelection {
public:
    virtual ~NumberSelection() = default;
    virtual std::array<qint16, 70> States() const = 0;
    virtual void SetStates(const std::array<qint16, 70>& states) = 0;
    virtual void Validate() = 0;
};

// Keeps the states and counts the validations, until the number-selection screen takes over.
class HeldNumberSelection final : public NumberSelection {
public:
    std::array<qint16, 70> states{};
    int validations = 0;

    std::array<qint16, 70> States() const override { return states; }
    void SetStates(const std::array<qint16, 70>& s) override { states = s; }
    void Validate() override { ++validations; }
};
