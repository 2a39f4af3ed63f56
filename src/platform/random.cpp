/*
 * Steps a 64-bit state and maps its scrambled bits to ranges.
 */
#include "platform/random.hpp"

// SplitMix64.
std::uint64_t Random::next()
{
    std::uint64_t bits = state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

double Random::real(double low, double high)
{
    // The top 53 bits fit a double exactly, so the share stays below 1.
    const double share = static_cast<double>(next() >> 11U) * 0x1p-53;
    return low + (high - low) * share;
}

int Random::integer(int low, int high)
{
    // For 1..6 the remainder is 0..5.
    return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
}
