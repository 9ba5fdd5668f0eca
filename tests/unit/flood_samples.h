// What the flood-frequency tests share: generated samples of peak flows from a
// fixed seed, and comparison to the last bit.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

// Equal to the last bit, or both not a number.
inline bool SameDouble(double a, double b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// A uniform double in (0, 1), formed from the generator's bits alone so that
// every platform draws the same samples.
inline double Uniform(std::mt19937_64& generator) {
    return ((generator() >> 11) + 0.5) * 0x1.0p-53;
}

// A record of 2 to 80 annual peaks, all positive and skewed: a location of 10
// to 10000 times e to the power of a Gumbel variate scaled by 0.1 to 1.
inline std::vector<double> GeneratedFlows(std::mt19937_64& generator) {
    int n = 2 + static_cast<int>(generator() % 79);
    double location = 10 * std::pow(1000.0, Uniform(generator));
    double spread = 0.1 + 0.9 * Uniform(generator);
    std::vector<double> flows(n);
    for (double& q : flows) q = location * std::exp(spread * -std::log(-std::log(Uniform(generator))));
    return flows;
}

// Recurrence intervals from just above 1 to 1000 years.
inline const std::vector<double>& Intervals() {
    static const std::vector<double> intervals = {1.001, 1.01, 1.1, 1.5, 2,   2.33, 5,
                                                  10,    25,   50,  100, 200, 500,  1000};
    return intervals;
}
