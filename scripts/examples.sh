#!/bin/bash
# Builds the add-in for Linux and 32-bit Windows, then shows the worksheet
# functions at work on an example transect.
source "$(dirname "$0")/setup.sh"
need_packages "${BUILD_PACKAGES[@]}"
build_presets native win32 win64
echo
echo "Built build/win32/Tarnbeckwell.xll. An example transect, through the native module:"
build/native/transect_demo
