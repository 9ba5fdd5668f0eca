// The sample mean and sample standard deviation that both flood-frequency
// estimates stand on.
#pragma once

#include <cmath>

// SampleMoments: over value(x[0]), ..., value(x[n-1]), the mean (the sum in
// array order divided by n) and the sample standard deviation s (the square
// root of the sum of squared deviations, in array order, divided by n - 1).
// `value` is applied afresh on each pass and never stored, so x is only read;
// the Extreme Value estimate passes the flows through unchanged, the
// Log-Pearson estimate takes their natural logarithms. When `cubes` is given,
// the pass of the squared deviations also sums the cubed ones, in array order,
// into it. Need n >= 2; with equal values s is 0, and infinite or NaN values
// carry into all results.
//
// Inline, so that a call with a known `value` has it inline in both passes.
inline void SampleMoments(const double* x, int n, double (*value)(double), double* mean,
                          double* s, double* cubes = nullptr) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum = sum + value(x[i]);
    double m = sum / n;
    double squares = 0.0, cubed = 0.0;
    for (int i = 0; i < n; ++i) {
        double d = value(x[i]) - m;
        squares = squares + d * d;
        if (cubes) cubed = cubed + d * d * d;
    }
    *mean = m;
    *s = std::sqrt(squares / (n - 1));
    if (cubes) *cubes = cubed;
}
