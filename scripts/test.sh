#!/bin/bash
# Builds everything and runs every test.
source "$(dirname "$0")/setup.sh"
need_packages "${BUILD_PACKAGES[@]}"
build_presets win32 win64 native
ctest --preset native
