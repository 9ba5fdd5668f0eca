#!/bin/bash
# Builds the fuzz targets and runs each for SECONDS (default 60) on a copy of
# its seeds in build/fuzz/corpus, then reports how many inputs each tried.
# A crash or a violated property stops the target, keeps the input in
# build/fuzz/artifacts/TARGET/, and fails the run.
#     bash scripts/fuzz.sh [SECONDS]
source "$(dirname "$0")/setup.sh"
seconds=${1:-60}
need_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
build_presets fuzz

export UBSAN_OPTIONS=print_stacktrace=1
failed=()
printf '%-16s %12s %8s\n' target executions corpus
while read -r target; do
    [ -n "$target" ] || continue
    seeds=tests/fuzz/corpus/$target
    [ -d "$seeds" ] || { echo "$target: no seeds in $seeds" >&2; exit 1; }
    corpus=build/fuzz/corpus/$target
    artifacts=build/fuzz/artifacts/$target
    log=build/fuzz/logs/$target.log
    mkdir -p "$corpus" "$artifacts" build/fuzz/logs
    cp -n "$seeds"/* "$corpus"/
    if build/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -use_value_profile=1 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        printf '%-16s %12s %8s\n' "$target" "$runs" "$(ls "$corpus" | wc -l)"
    else
        echo "$target FAILED; the input is in $artifacts/, the log in $log:"
        grep -E -A12 'ERROR|property violated|runtime error' "$log" | head -40
        failed+=("$target")
    fi
done <build/fuzz/fuzz_targets
[ ${#failed[@]} -eq 0 ] || { echo "Fuzz targets failed: ${failed[*]}" >&2; exit 1; }
echo "Every fuzz target ran ${seconds} s without a fault."
