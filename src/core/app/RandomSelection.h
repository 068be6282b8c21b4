#pragma once

#include <vector>

class RandomSource;

// The random selection of the first show: 20 to 50 distinct numbers of 1..70, ascending.
std::vector<int> RandomSelection(RandomSource& random);
