#include "profile/regression.h"

double RegressionSlope(int m, const double* x, const double* y) {
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < m; ++i) {
        sx += x[i];
        sy += y[i];
    }
    double sxx = 0.0, sxy = 0.0;
    if (m > 0) {  // no mean of no points
        double meanX = sx / m, meanY = sy / m;
        for (int i = 0; i < m; ++i) {
            double dx = x[i] - meanX, dy = y[i] - meanY;
            sxx += dx * dx;
            sxy += dx * dy;
        }
    }
    if (sxx == 0.0) return 1.0e10;
    return sxy / sxx;
}
