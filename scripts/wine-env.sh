# Sourced: the Wine environment of one build folder ($1 = build folder).
ORVANE_BUILD_DIR="$(cd "$1" && pwd)"
export WINEPREFIX="$ORVANE_BUILD_DIR/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

# is_own_process PID PATTERN: true when PID still runs a command line matching PATTERN (an
# extended regular expression), so that a recorded id taken over by another process is
# never treated (or ended) as ours.
is_own_process() {
  [ -n "$1" ] && [ -r "/proc/$1/cmdline" ] &&
    tr '\0' ' ' <"/proc/$1/cmdline" 2>/dev/null | grep -Eq -- "$2"
}
