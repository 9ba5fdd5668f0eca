#include "geometry/sections.h"

#include <cmath>

#include "frame/worksheet.h"
#include "geometry/banks.h"
#include "geometry/segment.h"

int IsNonDecreasing(const double* values, int n) {
    for (int i = 1; i < n; ++i)
        if (values[i] < values[i - 1]) return 0;
    return 1;
}

namespace {

// Where a segment with one end wet and one dry crosses the stage. The slope
// (y2 - y1) / (x2 - x1) is never 0 for such a segment except by underflow, when
// a tiny rise meets a huge run; the crossing is then taken as the fraction of the
// rise below the stage times the run, the same point on the same line, formed
// without the vanished slope. An infinite crossing would make the share
// infinite, although the wet part can be no larger than the segment. A crossing
// rounded past the wet end would give the wet part a negative width, and the
// segment a negative area: it stays on the segment.
double CrossingDistance(double x1, double y1, double x2, double y2, double s) {
    double m = (y2 - y1) / (x2 - x1);
    double xs = m == 0.0 ? x1 + ((s - y1) / (y2 - y1)) * (x2 - x1) : x1 + (s - y1) / m;
    return OnSegment(xs, x1, x2);
}

}  // namespace

double SegmentArea(double x1, double y1, double x2, double y2, double s) {
    bool wet1 = y1 <= s, wet2 = y2 <= s;
    if (wet1 && wet2) {
        // The rectangle from the higher end up to the stage, plus the triangle
        // between the two ends.
        return (s - std::fmax(y1, y2)) * (x2 - x1) + 0.5 * std::fabs(y1 - y2) * (x2 - x1);
    }
    if (!wet1 && !wet2) return 0.0;
    if (x1 == x2) return 0.0;
    double xs = CrossingDistance(x1, y1, x2, y2, s);
    if (wet1) return (xs - x1) * ((s - y1) * 0.5);
    return (x2 - xs) * ((s - y2) * 0.5);
}

double SegmentWettedLength(double x1, double y1, double x2, double y2, double s) {
    bool wet1 = y1 <= s, wet2 = y2 <= s;
    if (wet1 && wet2) return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1));
    if (!wet1 && !wet2) return 0.0;
    if (x1 == x2) return s - std::fmin(y1, y2);  // the wetted height of a vertical wall
    double xs = CrossingDistance(x1, y1, x2, y2, s);
    if (wet1) return std::sqrt((s - y1) * (s - y1) + (xs - x1) * (xs - x1));
    return std::sqrt((y2 - s) * (y2 - s) + (x2 - xs) * (x2 - xs));
}

namespace {

// The sum both totals share, with the segment share inlined.
template <double (*Segment)(double, double, double, double, double)>
int SumBetweenBanks(const double* x, const double* y, int n, double stage, double leftBank,
                    double rightBank, double* total, char* message) {
    // Skip the points left of the left bank, and those exactly at the stage
    // before the first one that is not.
    int start = 0;
    while (start < n && (x[start] < leftBank || y[start] == stage)) ++start;
    if (start == n) return Fail(message, "Could not find left bank");

    double sum = Segment(leftBank, stage, x[start], y[start], stage);
    // A segment that starts at or before the right bank is summed whole; the
    // segment share itself cuts it at the water surface.
    for (int i = start + 1; i < n && !(x[i - 1] > rightBank); ++i)
        sum += Segment(x[i - 1], y[i - 1], x[i], y[i], stage);
    *total = sum;
    return 1;
}

// The checks and the sum of ChannelArea and WettedPerimeter, in their order.
template <double (*Segment)(double, double, double, double, double)>
int SectionTotal(const double* x, const double* y, int n, double stage, double* total,
                 char* message) {
    if (!IsNonDecreasing(x, n)) return Fail(message, "Transect distances must sequentially increase");
    double left, right, bankElevation;
    if (!FindLeftBank(x, y, n, stage, &left, &bankElevation, message)) return 0;
    if (!FindRightBank(x, y, n, stage, &right, &bankElevation, message)) return 0;
    return SumBetweenBanks<Segment>(x, y, n, stage, left, right, total, message);
}

}  // namespace

int AreaBetweenBanks(const double* distances, const double* elevations, int n, double stage,
                     double leftBank, double rightBank, double* area, char* message) {
    return SumBetweenBanks<SegmentArea>(distances, elevations, n, stage, leftBank, rightBank, area,
                                        message);
}

int PerimeterBetweenBanks(const double* distances, const double* elevations, int n, double stage,
                          double leftBank, double rightBank, double* perimeter, char* message) {
    return SumBetweenBanks<SegmentWettedLength>(distances, elevations, n, stage, leftBank,
                                                rightBank, perimeter, message);
}

int ChannelAreaOf(const double* distances, const double* elevations, int n, double stage,
                  double* area, char* message) {
    return SectionTotal<SegmentArea>(distances, elevations, n, stage, area, message);
}

int WettedPerimeterOf(const double* distances, const double* elevations, int n, double stage,
                      double* perimeter, char* message) {
    return SectionTotal<SegmentWettedLength>(distances, elevations, n, stage, perimeter, message);
}
