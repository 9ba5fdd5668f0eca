#!/bin/bash
# Builds everything and runs every test: the native suite as built for use and
# again under the address and undefined-behaviour sanitizers, and every fuzz
# target for a few seconds.
source "$(dirname "$0")/setup.sh"
need_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
build_presets win32 win64 native native-sanitize
bash scripts/fuzz.sh 4
ctest --preset native-sanitize
ctest --preset native
