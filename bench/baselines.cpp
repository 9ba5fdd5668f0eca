#include "baselines.h"

#include <cmath>

double SumOfProducts(const double* x, const double* y, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += x[i] * y[i];
    return sum;
}

double LowestValue(const double* y, int n) {
    double lowest = y[0];
    for (int i = 0; i < n; ++i)
        if (y[i] < lowest) lowest = y[i];
    return lowest;
}

double SumOfSquaredDeviations(const double* x, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += x[i];
    double mean = sum / n;
    double squares = 0.0;
    for (int i = 0; i < n; ++i) squares += (x[i] - mean) * (x[i] - mean);
    return squares;
}

double SumOfLogarithms(const double* x, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += std::log(x[i]);
    return sum;
}

double RegressionPasses(const double* x, const double* y, int low, int high) {
    int m = high - low + 1;
    double sx = 0.0, sy = 0.0;
    for (int i = low; i <= high; ++i) {
        sx += x[i];
        sy += y[i];
    }
    double meanX = sx / m, meanY = sy / m;
    double sxx = 0.0, sxy = 0.0;
    for (int i = low; i <= high; ++i) {
        double dx = x[i] - meanX, dy = y[i] - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
    }
    return sxx == 0.0 ? 1.0e10 : sxy / sxx;
}
