/*
 * Draws all numbers from one shared generator, seeded from the system's random device on first
 * use.
 */
#include "platform/core/random.h"

#include <random>
#include <stdexcept>

namespace Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Seed(uint32_t seed) {
    Generator().seed(seed);
}

int Index(int count) {
    if (count < 1) throw std::out_of_range("There is nothing to choose from");
    // Both ends are included, so a count of 6 gives 0 to 5.
    return std::uniform_int_distribution(0, count - 1)(Generator());
}

float Between(float lowest, float highest) {
    return lowest + (highest - lowest) * std::uniform_real_distribution<float>()(Generator());
}

}  // namespace Random
