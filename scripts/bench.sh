#!/bin/bash
# Builds the native module and times every worksheet function: first beside
# the least work its arithmetic needs (the table of ratios closes the run),
# then against the same computations in numpy and scipy. Arguments go to the
# benchmark program, e.g. --benchmark_filter=ChannelArea.
source "$(dirname "$0")/setup.sh"
need_packages "${NATIVE_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
build_presets native
echo
lscpu | grep -m1 'Model name' || true
build/native/worksheet_bench --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true "$@"
echo
# Debian's python3 with its numpy and scipy. Settings that keep older OpenBLAS
# builds safe on some processors would slow numpy down: not for this command.
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 bench/numpy_reference.py
