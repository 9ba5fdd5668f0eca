// ChannelArea, WettedPerimeter, LeftBank and RightBank through their exported
// entries, on one transect and stage from the fuzzer: any shapes, counts that
// agree or not, and any doubles.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "frame/xloper.h"
#include "fuzz/exports.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"

namespace {

enum Kind { kArea, kPerimeter, kLeft, kRight };

struct Entry {
    CrossSectionFunction* function;
    Kind kind;
    AnswerAddresses seen;
} entries[] = {{ChannelArea, kArea, {}},
               {WettedPerimeter, kPerimeter, {}},
               {LeftBank, kLeft, {}},
               {RightBank, kRight, {}}};

bool Decreases(const double* x, size_t n) {
    for (size_t i = 1; i < n; ++i)
        if (x[i] < x[i - 1]) return true;
    return false;
}

// Some point in [from, to) lies strictly below the stage: where a bank walk stops.
bool BelowStage(const double* y, size_t from, size_t to, double stage) {
    for (size_t i = from; i < to; ++i)
        if (y[i] < stage) return true;
    return false;
}

void CheckAnswer(Entry& entry, const XLOPER* answer, const FuzzRange& d, const FuzzRange& e,
                 double stage) {
    size_t n = d.count;
    const double* y = e.values.get();
    bool bank = entry.kind == kLeft || entry.kind == kRight;
    if (answer->xltype == xltypeMulti) {
        FUZZ_CHECK(bank);
        CheckAddress(entry.seen.pair, answer);
        CheckPair(answer);
        FUZZ_CHECK(d.count == e.count && n > 0);
        // The bank's elevation is the stage itself, and a bank exists only
        // where the end is not below the stage and the walk in meets a point below it.
        double elevation = answer->val.array.elements[1].val.num;
        FUZZ_CHECK(std::memcmp(&elevation, &stage, sizeof stage) == 0);
        if (entry.kind == kLeft)
            FUZZ_CHECK(!(stage > y[0]) && BelowStage(y, 1, n, stage));
        else
            FUZZ_CHECK(!(stage > y[n - 1]) && BelowStage(y, 0, n - 1, stage));
        // The bank lies on the transect, between two of its points.
        double distance = answer->val.array.elements[0].val.num;
        const double* x = d.values.get();
        bool between = std::isnan(distance);
        for (size_t i = 1; i < n && !between; ++i)
            between = (x[i - 1] <= distance && distance <= x[i]) ||
                      (x[i] <= distance && distance <= x[i - 1]);
        FUZZ_CHECK(between || (n == 1 && distance == x[0]));
        return;
    }
    CheckAddress(entry.seen.value, answer);
    if (answer->xltype == xltypeNum) {
        FUZZ_CHECK(!bank);
        FUZZ_CHECK(d.count == e.count && n > 0 && !Decreases(d.values.get(), n));
        // An area and a length are never below zero.
        FUZZ_CHECK(!(answer->val.num < 0.0));
        return;
    }
    const char* text;
    if (bank)
        text = CheckText(answer, {kCountText, kNoPointsText, kMinimumText, kNoCrossingText,
                                  entry.kind == kLeft ? kLeftEndText : kRightEndText});
    else
        text = CheckText(answer, {kCountText, kNoPointsText, kOrderText, kMinimumText,
                                  kLeftEndText, kRightEndText, kNoCrossingText, kNoStartText});
    // The first check that fails decides the text.
    FUZZ_CHECK((text == kCountText) == (d.count != e.count));
    FUZZ_CHECK((text == kNoPointsText) == (d.count == e.count && n == 0));
    if (!bank && d.count == e.count && n > 0)
        FUZZ_CHECK((text == kOrderText) == Decreases(d.values.get(), n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in{data, size};
    FuzzRange distances = TakeRange(in);
    FuzzRange elevations = TakeSecondRange(in, distances);
    std::unique_ptr<double> stage = TakeScalar(in);

    Answer first[4];
    for (int round = 0; round < 2; ++round) {
        for (int f = 0; f < 4; ++f) {
            const XLOPER* answer =
                entries[f].function(distances.rows.get(), distances.columns.get(),
                                    distances.values.get(), elevations.rows.get(),
                                    elevations.columns.get(), elevations.values.get(), stage.get());
            CheckAnswer(entries[f], answer, distances, elevations, *stage);
            if (round == 0)
                first[f] = Record(answer);
            else
                FUZZ_CHECK(Same(first[f], Record(answer)));
        }
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) CheckDistinct(entries[a].seen, entries[b].seen);
    return 0;
}
