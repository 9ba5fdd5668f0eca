#include "frequency/moments.h"

#include <cmath>

void SampleMoments(const double* x, int n, double (*value)(double), double* mean, double* s) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum = sum + value(x[i]);
    double m = sum / n;
    double squares = 0.0;
    for (int i = 0; i < n; ++i) {
        double d = value(x[i]) - m;
        squares = squares + d * d;
    }
    *mean = m;
    *s = std::sqrt(squares / (n - 1));
}
