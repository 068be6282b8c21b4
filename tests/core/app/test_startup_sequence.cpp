#include "app/StartupSequence.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(StartupSequence, RunsPhasesInOrderAndStopsAtFirstFailure) {
    std::vector<int> ran;
    StartupSequence seq;
    seq.Add("un", [&] { ran.push_back(1); });
    seq.Add("deux", [&] { ran.push_back(2); throw std::runtime_error("clé absente"); });
    seq.Add("trois", [&] { ran.push_back(3); });
    EXPECT_FALSE(seq.Run());
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(seq.FailedPhase(), "deux");
    EXPECT_EQ(seq.FailureMessage(), QString::fromUtf8("clé absente"));
}
