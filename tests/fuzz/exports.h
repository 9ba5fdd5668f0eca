// The module's exported entry points as a host calls them. The fuzz targets
// link the module's objects, so these resolve to the very functions that the
// module exports.
#pragma once

#include <cstdint>

#include "frame/xloper.h"

// "ROOE": distances, elevations, stage.
using CrossSectionFunction = XLOPER* XLL_STDCALL(const uint16_t*, const uint16_t*, const double*,
                                                 const uint16_t*, const uint16_t*, const double*,
                                                 const double*);

extern "C" {
CrossSectionFunction ChannelArea, WettedPerimeter, LeftBank, RightBank;

// "ROOEE": distances, elevations, location, reach scale.
XLOPER* XLL_STDCALL ReachSlope(const uint16_t*, const uint16_t*, const double*, const uint16_t*,
                               const uint16_t*, const double*, const double*, const double*);
}

// "ROE": peak flows, recurrence interval.
using FrequencyFunction = XLOPER* XLL_STDCALL(const uint16_t*, const uint16_t*, const double*,
                                              const double*);

extern "C" {
FrequencyFunction ExtremeValue, LogPearson;
}
