// The two tests that both flood-frequency estimates run before they read a flow.
#pragma once

// CheckIntervalAndCount: fails when T <= 1 ("Recurrence interval must be
// greater than 1"), then when there are fewer than two flows ("Two or more peak
// flows required"), in that order. A T that is not a number passes: the
// comparison is false for it, and the estimate then comes out not a number.
int CheckIntervalAndCount(double T, int n, char* message);
