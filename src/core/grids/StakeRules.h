#pragma once

#include <optional>
#include <span>

// A grid's stake code holds the stake amount, plus 10 for the multiplier option "M" or plus
// 100 for the option "Mx3" (codes 101..110 only come from files).
enum class StakeOption { None = 0, M = 1, Mx3 = 2 };

struct StakeSplit {
    double Amount = 0;
    StakeOption Option = StakeOption::None;
};

// c <= 10: the amount, no option; 10 < c <= 100: c - 10, option M; c > 100: c - 100, option Mx3.
StakeSplit SplitStakeCode(double code);
double MakeStakeCode(double amount, StakeOption option);

// Index of the amount in the stake table, or nullopt when the table does not hold it.
// For the table 1, 2, 3, 5, 10 this is the fixed rule 10 -> 4, 5 -> 3, a -> a - 1; searching
// keeps other amounts (4, 6, 0, 1.5 ...) from reading another stake's prize or past the table.
std::optional<int> StakeIndex(double amount, std::span<const double> stakeTable);

// The code splits into an amount of the table.
bool IsKnownStakeCode(double code, std::span<const double> stakeTable);

// No option: 1; M: the draw's multiplier, 1 when it is 0; Mx3: the multiplier when above 3, else 3.
inline int GainFactor(StakeOption option, int multiplier) {
    switch (option) {
    case StakeOption::M:
        return multiplier == 0 ? 1 : multiplier;
    case StakeOption::Mx3:
        return multiplier > 3 ? multiplier : 3;
    case StakeOption::None:
        break;
    }
    return 1;
}

// What the player pays: the amount; twice it with M; twice it plus 1 with Mx3.
double StakePaid(double code);
