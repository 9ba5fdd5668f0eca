#!/bin/bash
# A Windows module's version resource, as the file's Properties show it: the
# product, a description, the version written in VERSION, the copyright holder.
# Usage: version_resource.sh MODULE VERSION_FILE
set -euo pipefail
module=$1 version=$(head -n 1 "$2")
if [ ! -f "$module" ]; then
    echo "no $module: build its preset first"
    exit 77
fi
# The resource's texts are UTF-16: each name is followed by its value.
texts=$(strings -el "$module")
failed=0
expect() {
    local value
    value=$(printf '%s\n' "$texts" | grep -A1 -x "$1" | sed -n 2p)
    if [[ "$value" != $2 ]]; then
        echo "FAIL: $1 is '${value}', expected $2"
        failed=1
    fi
}
expect ProductName "Tarnbeckwell"
expect FileDescription "Tarnbeckwell *"
expect FileVersion "$version"
expect ProductVersion "$version"
expect LegalCopyright "Copyright (C) * Tarnbeckwell"
expect OriginalFilename "Tarnbeckwell.xll"
[ $failed -eq 0 ] && echo "$module: version $version"
exit $failed
