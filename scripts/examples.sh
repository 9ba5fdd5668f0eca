#!/bin/bash
# Builds the add-in for Linux and 32-bit Windows, then loads the Windows
# add-in into the worksheet host under Wine, lists the functions it
# registers and evaluates the example worksheets with them.
source "$(dirname "$0")/setup.sh"
need_packages "${BUILD_PACKAGES[@]}" "${WINE_PACKAGES[@]}"
build_presets native win32 win64
echo
echo "Built build/win32/Tarnbeckwell.xll. Loaded into build/win32/xllhost.exe under Wine:"
echo
run_wine build/win32/xllhost.exe --functions build/win32/Tarnbeckwell.xll examples/*.csv
