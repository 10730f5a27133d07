// Chance, for everything but the deals, which have a generator of their own. Main thread only.
#pragma once

#include <cstdint>

namespace Random {

// Makes the numbers that follow repeatable. Unseeded, every run differs.
void Seed(uint32_t seed);

// From 0 to count - 1. Throws when there is nothing to choose from.
int Index(int count);

float Between(float lowest, float highest);

}  // namespace Random
