#include "frequency/sample_checks.h"

#include "frame/worksheet.h"

int CheckIntervalAndCount(double T, int n, char* message) {
    if (T <= 1) return Fail(message, "Recurrence interval must be greater than 1");
    if (n <= 1) return Fail(message, "Two or more peak flows required");
    return 1;
}
