#include "ratio_reporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

// Colours only on a terminal, as the library's own reporter does.
RatioReporter::RatioReporter(std::vector<RatioGoal> goals, std::vector<int> sizes,
                             std::vector<int> goalSizes)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      goals_(std::move(goals)),
      sizes_(std::move(sizes)),
      goalSizes_(std::move(goalSizes)) {}

namespace {

double NanosecondsPerCall(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Iteration) times_[name].push_back(NanosecondsPerCall(run));
        else if (run.aggregate_name == "median") medians_[name] = NanosecondsPerCall(run);
    }
}

double RatioReporter::TimeOf(const std::string& name) const {
    auto median = medians_.find(name);
    if (median != medians_.end()) return median->second;
    auto found = times_.find(name);
    if (found == times_.end() || found->second.empty()) return -1;
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nTime of each function over its baseline (median of the repetitions)\n\n");
    std::printf("| Function        |");
    for (int n : sizes_) std::printf(" n = %-9d |", n);
    std::printf(" goal |\n|---|");
    for (size_t i = 0; i < sizes_.size(); ++i) std::printf("---|");
    std::printf("---|\n");
    int misses = 0;
    for (const RatioGoal& goal : goals_) {
        std::printf("| %-15s |", goal.function.c_str());
        for (int n : sizes_) {
            double time = TimeOf(goal.function + "/" + std::to_string(n));
            double baseline = TimeOf(goal.function + ":baseline/" + std::to_string(n));
            if (time < 0 || baseline <= 0) {
                std::printf(" %-13s |", "-");
                continue;
            }
            double ratio = time / baseline;
            bool counted = std::find(goalSizes_.begin(), goalSizes_.end(), n) != goalSizes_.end();
            bool missed = counted && ratio > goal.goal;
            misses += missed;
            std::printf(ratio < 0.1 ? " %6.3f %-6s |" : " %6.2f %-6s |", ratio, missed ? "MISS" : "");
        }
        std::printf(" %.1f |\n", goal.goal);
    }
    std::printf("\nGoal counted at n =");
    for (int n : goalSizes_) std::printf(" %d", n);
    std::printf(": %d miss%s.\n", misses, misses == 1 ? "" : "es");
}
