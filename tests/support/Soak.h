#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Soak {

// The rounds of a random test, each of which seeds itself from its number: `usual` of them from 0 on. For a long soak,
// or to repeat one round, the environment names others: SALVO_ROUNDS=100-499.
inline std::vector<int> Rounds(int usual) {
    int first = 0, last = usual - 1;
    if (const char* asked = std::getenv("SALVO_ROUNDS"); asked && std::sscanf(asked, "%d-%d", &first, &last) == 1) {
        last = first;
    }
    std::vector<int> rounds;
    for (int round = first; round <= last; ++round) rounds.push_back(round);
    return rounds;
}

}  // namespace Soak
