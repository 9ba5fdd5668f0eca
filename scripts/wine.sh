# Sourced by the README's commands and by the end-to-end tests: the one way
# this project runs a Windows program. Wine's prefix lives under build/, and
# nothing may prompt or need a display: CI has neither a terminal nor one.

export WINEPREFIX="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="  # no offer to install Mono or Gecko
export WINEARCH=win64  # a 64-bit prefix runs the 32-bit and the 64-bit programs

# wine_prefix: creates the prefix on first use (about 15 s), quietly.
wine_prefix() {
    # A prefix of another kind (an older 32-bit one) is made again.
    grep -qs "^#arch=$WINEARCH" "$WINEPREFIX/system.reg" && return 0
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 </dev/null || { echo "wineboot failed in $WINEPREFIX" >&2; return 1; }
    wineserver -w
}

# run_wine PROGRAM.exe ARGUMENT...: runs a Windows console program with the
# caller's standard input, output and error, and passes on its exit status.
run_wine() {
    wine_prefix || return 125
    # The server and Wine's background services are started apart from the
    # program's output: had the program's own start spawned them, they would
    # hold the caller's pipes open until they quit. They stay for 30 s after
    # the last program, ready for the next one.
    wineserver -p30 </dev/null >/dev/null 2>&1 || true  # fails when one is running already
    wine cmd.exe /c rem </dev/null >/dev/null 2>&1
    wine "$@"
}
