#include <string>

#include <gtest/gtest.h>

#include "playtest/Allocations.h"

// The tests that expect none would pass just as well if nothing were counted.
TEST(Allocations, AreCountedInEveryKindOfBuild) {
    std::string text;
    EXPECT_EQ(CountAllocations([&] { text.resize(1000); }), 1);
}
