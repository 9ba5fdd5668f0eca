// The sample mean and sample standard deviation that both flood-frequency
// estimates stand on.
#pragma once

// SampleMoments: over value(x[0]), ..., value(x[n-1]), the mean (the sum in
// array order divided by n) and the sample standard deviation s (the square
// root of the sum of squared deviations, in array order, divided by n - 1).
// `value` is applied afresh on each pass and never stored, so x is only read;
// the Extreme Value estimate passes the flows through unchanged, the
// Log-Pearson estimate takes their natural logarithms. Need n >= 2; with equal
// values s is 0, and infinite or NaN values carry into both results.
void SampleMoments(const double* x, int n, double (*value)(double), double* mean, double* s);
