/*
 * Splits a stake code into an amount and an option and builds it back, finds an amount's place in
 * a stake table, and works out what a code costs the player; MakeStakeCode undoes SplitStakeCode
 * for amounts above 0 and at most 10.
 */
#include "grids/StakeRules.h"

#include <algorithm>
#include <cmath>

StakeSplit SplitStakeCode(double code) {
    // The largest threshold is tested first, so 105 gives 5 with Mx3, 100 gives 90 with M, 12
    // gives 2 with M, and exactly 10 stays a stake of 10 with no option.
    if (code > 100)
        return {code - 100, StakeOption::Mx3};
    if (code > 10)
        return {code - 10, StakeOption::M};
    return {code, StakeOption::None};
}

double MakeStakeCode(double amount, StakeOption option) {
    switch (option) {
    case StakeOption::M:
        return amount + 10;
    case StakeOption::Mx3:
        return amount + 100;
    case StakeOption::None:
        break;
    }
    return amount;
}

std::optional<int> StakeIndex(double amount, std::span<const double> stakeTable) {
    if (!std::isfinite(amount) || amount <= 0)
        return std::nullopt;
    for (std::size_t s = 0; s < stakeTable.size(); ++s) {
        // Codes come back from text files; a tolerance absorbs "1.5" read against 1,5.
        if (std::fabs(stakeTable[s] - amount) <= 1e-9 * std::max(1.0, std::fabs(amount)))
            return int(s);
    }
    return std::nullopt;
}

bool IsKnownStakeCode(double code, std::span<const double> stakeTable) {
    return StakeIndex(SplitStakeCode(code).Amount, stakeTable).has_value();
}

double StakePaid(double code) {
    const StakeSplit split = SplitStakeCode(code);
    switch (split.Option) {
    case StakeOption::M:
        // Code 13 pays 6; code 103 pays 7.
        return 2 * split.Amount;
    case StakeOption::Mx3:
        return 2 * split.Amount + 1;
    case StakeOption::None:
        break;
    }
    return split.Amount;
}
