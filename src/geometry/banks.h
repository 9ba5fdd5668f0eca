// Where the water surface at a stage meets the banks of a surveyed transect.
#pragma once

// FindLeftBank, FindRightBank: the crossing of the stage nearest the left (or
// right) end of the transect of n points, found by walking in from that end and
// interpolating on the line between two neighbouring points in stored order.
// The distances need not be ordered. The bank's elevation is always the stage.
// Fail when the stage is at or below the lowest elevation, above the end
// elevation, or when stage or elevations are not numbers. Need n >= 1.
int FindLeftBank(const double* distances, const double* elevations, int n, double stage,
                 double* distance, double* elevation, char* message);
int FindRightBank(const double* distances, const double* elevations, int n, double stage,
                  double* distance, double* elevation, char* message);
