// The least work each worksheet function's arithmetic needs: what a function
// is timed against. Each is one plain loop, or two, in index order, kept out of
// line so that it is called as the exports are.
#pragma once

// ChannelArea, WettedPerimeter: one pass summing x[i] * y[i].
double SumOfProducts(const double* x, const double* y, int n);

// LeftBank, RightBank: one pass finding the lowest value.
double LowestValue(const double* y, int n);

// ExtremeValue: the sum, then the sum of squared deviations from the mean.
double SumOfSquaredDeviations(const double* x, int n);

// LogPearson: one natural logarithm per value, summed.
double SumOfLogarithms(const double* x, int n);

// ReachSlope: the least-squares slope's two passes (sums, then the sums of
// products of deviations) over points low to high.
double RegressionPasses(const double* x, const double* y, int low, int high);
