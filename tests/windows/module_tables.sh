#!/bin/bash
# A Windows module's export and import tables, as Windows' loader and Excel
# see them: every name of the export list, undecorated and nothing more; from
# XLCall32.dll only Excel4v, by ordinal 3; otherwise only system DLLs.
# Usage: module_tables.sh OBJDUMP MODULE EXPORT_LIST
set -euo pipefail
objdump=$1 module=$2 exports_def=$3
if [ ! -f "$module" ]; then
    echo "no $module: build its preset first"
    exit 77
fi
table=$("$objdump" -p "$module")
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The names the module must export: the lines after EXPORTS, comments aside.
expected=$(sed -e 's/;.*//' "$exports_def" | awk 'f && NF { print $1 } /^EXPORTS/ { f = 1 }' | sort)
actual=$(printf '%s\n' "$table" |
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' | sort)
[ -n "$expected" ] || fail "no export names in $exports_def"
[ "$actual" = "$expected" ] ||
    fail "exports differ from $exports_def:"$'\n'"$(diff <(echo "$expected") <(echo "$actual") || true)"

# The DLLs it imports from, and what it takes from XLCall32.dll.
dlls=$(printf '%s\n' "$table" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort)
[ "$dlls" = $'KERNEL32.dll\nXLCall32.dll\nmsvcrt.dll' ] ||
    fail "imports from other DLLs than KERNEL32.dll, msvcrt.dll and XLCall32.dll:"$'\n'"$dlls"
xlcall=$(printf '%s\n' "$table" |
    awk '/DLL Name:/ { f = ($3 == "XLCall32.dll"); next } /^$/ { f = 0 } f && $1 != "vma:" { print $2 + 0, $3 }')
[ "$xlcall" = "3 <none>" ] || fail "from XLCall32.dll it takes, by ordinal and name: ${xlcall:-nothing}"

[ $failed -eq 0 ] && echo "$module: $(echo "$expected" | wc -l) exports undecorated; imports $(echo $dlls); Excel4v by ordinal 3"
exit $failed
