#!/bin/bash
# Builds everything and runs every test: the computations, the module through
# its exports, the worksheet host, and the Windows add-in end to end under Wine.
source "$(dirname "$0")/setup.sh"
need_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
build_presets win32 win64 native
wine_prefix
ctest --preset native
