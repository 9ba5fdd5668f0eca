#include "addin/function_table.h"

namespace {

// A row as written below; the procedure doubles as the function text, and the
// fields every row shares are filled in when the table is built.
struct RowTexts {
    const char* name;
    const char* typeText;
    const char* argumentText;
    const char* functionHelp;
    const char* argumentHelp[6];  // the unlisted ones are empty
};

constexpr RowTexts kRows[kFunctionCount] = {
    {"ChannelArea", "ROOE", "Distances, Elevations, Stage",
     "Calculates cross sectional area of channel at input stage",
     {"Horizontal distances across channel (numbers)", "Channel elevations (numbers)",
      "Stage at which to calculate channel area (number). "}},
    {"LeftBank", "ROOE", "Distances, Elevations, Stage",
     "Returns coordinate vector for left bank of channel",
     {"Horizontal distances across channel (numbers)", "Channel elevations (numbers)",
      "Stage (number). "}},
    {"RightBank", "ROOE", "Distances, Elevations, Stage",
     "Returns coordinate vector for right bank of channel",
     {"Horizontal distances across channel (numbers)", "Channel elevations (numbers)",
      "Stage (number). "}},
    {"WettedPerimeter", "ROOE", "Distances, Elevations, Stage",
     "Calculates wetted perimeter of channel at input stage",
     {"Horizontal distances across channel (numbers)", "Channel elevations (numbers)",
      "Stage at which to calculate wetted perimeter (number). "}},
    {"ExtremeValue", "ROE", "Peak_Flows, Recur_Interval",
     "Calculates discharge for given recurrence interval using Extreme Value Type I distribution",
     {"Peak discharges (numbers)", "Recurrence interval (number). "}},
    {"LogPearson", "ROE", "Peak_Flows, Recur_Interval",
     "Calculates discharge for given recurrence interval using Log Pearson Type III distribution",
     {"Peak discharges (numbers)", "Recurrence interval (number). "}},
    {"ReachSlope", "ROOEE", "Distances, Elevations, Location, Reach_Scale",
     "Returns stream gradient index at specified location",
     {"Along stream distances (numbers)", "Along stream elevations (numbers)", "Location (number)",
      "Scale over which to average along channel slope (number). "}},
};

// Writes a text into a zeroed slot as a counted string. A text too long for
// its slot writes past it, which stops the compiler below.
constexpr void Store(unsigned char* slot, const char* text) {
    int length = 0;
    for (; text[length] != 0; ++length) slot[length + 1] = static_cast<unsigned char>(text[length]);
    slot[length + 1] = 0;
    slot[0] = static_cast<unsigned char>(length);
}

constexpr FunctionTableData Build() {
    FunctionTableData table{};
    for (int row = 0; row < kFunctionCount; ++row) {
        const RowTexts& r = kRows[row];
        const char* texts[kFieldCount] = {r.name,         r.typeText,        r.name,
                                          r.argumentText, "1",               "Tarnbeckwell",
                                          "",             "",                r.functionHelp,
                                          r.argumentHelp[0], r.argumentHelp[1], r.argumentHelp[2],
                                          r.argumentHelp[3], r.argumentHelp[4], r.argumentHelp[5]};
        for (int field = 0; field < kFieldCount; ++field)
            Store(table.field[row][field], texts[field] ? texts[field] : "");
    }
    return table;
}

// Built by the compiler, so that the module is loaded with the table, length
// bytes and all, already in place.
constexpr FunctionTableData kBuilt = Build();

}  // namespace

FunctionTableData FunctionTable = kBuilt;
