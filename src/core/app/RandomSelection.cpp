#include "app/RandomSelection.h"

#include "app/Services.h"

std::vector<int> RandomSelection(RandomSource& random) {
    const int count = random.Next(31) + 20;
    bool taken[70] = {};
    for (int i = 0; i < count; ++i) {
        int index = random.Next(70);
        while (taken[index]) index = random.Next(70);
        taken[index] = true;
    }
    std::vector<int> numbers;
    numbers.reserve(count);
    for (int i = 0; i < 70; ++i)
        if (taken[i]) numbers.push_back(i + 1);
    return numbers;
}
