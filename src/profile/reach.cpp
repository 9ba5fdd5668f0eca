#include "profile/reach.h"

#include <cmath>

#include "profile/regression.h"

void ReachWindow(const double* x, int n, double location, double scale, int* lo, int* hi) {
    int k = 0;
    double nearest = std::fabs(x[0] - location);
    for (int i = 1; i < n && std::fabs(x[i] - location) <= nearest; ++i) {
        nearest = std::fabs(x[i] - location);
        k = i;
    }
    if (nearest > scale) {
        *lo = k + 1;
        *hi = k;
        return;
    }
    int first = 0;
    for (int i = k - 1; i >= 1; --i) {
        if (std::fabs(x[i] - location) > scale) {
            first = i + 1;
            break;
        }
    }
    int last = k;
    if (first == last) {
        if (last < n - 1) ++last;
        if (first > 0) --first;
    }
    *lo = first;
    *hi = last;
}

int ReachGradient(const double* distances, const double* elevations, int n, double location,
                  double scale, double* result, char* /*message*/) {
    int lo, hi;
    ReachWindow(distances, n, location, scale, &lo, &hi);
    // The window is a contiguous run of points, so the fit reads it in place.
    *result = RegressionSlope(hi - lo + 1, distances + lo, elevations + lo) * -1.0;
    return 1;
}
