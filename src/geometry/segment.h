// A distance interpolated on the line between two surveyed points.
#pragma once

// Keeps a crossing interpolated between the distances a and b of a segment's
// two ends (in either order) on the segment. Rounding can carry it a last bit
// past an end when the crossing lies closer to that end than the last bit of
// the distances; it then stays at that end. A NaN passes as it is.
inline double OnSegment(double x, double a, double b) {
    double low = a < b ? a : b, high = a < b ? b : a;
    if (x < low) return low;
    if (x > high) return high;
    return x;
}
