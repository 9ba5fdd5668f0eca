// The least-squares slope of a straight-line fit.
#pragma once

// The slope of y against x fitted by least squares over the m points x[0 .. m-1],
// y[0 .. m-1]. Two passes in index order: the sums give the means, then the
// centred products give Sxx and Sxy, and the slope is Sxy / Sxx. When the
// distances have no spread (Sxx exactly 0.0, which includes m = 1 and m = 0)
// the slope is 1.0e10. Reads nothing when m = 0. No failure case.
double RegressionSlope(int m, const double* x, const double* y);
