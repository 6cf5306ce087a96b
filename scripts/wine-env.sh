# Sourced: the Wine environment of one build folder ($1 = build folder).
# ORVANE_WINE_SLOT=N (set by wine-run.sh for gui tests that ctest gave a display slot) moves
# the prefix, the Wine server and the Xvfb into build/slots/N, so that gui programs in
# different slots run side by side, each on a desktop and display of its own.
ORVANE_BUILD_DIR="$(cd "$1" && pwd)"
ORVANE_WINE_DIR="$ORVANE_BUILD_DIR${ORVANE_WINE_SLOT:+/slots/$ORVANE_WINE_SLOT}"
mkdir -p "$ORVANE_WINE_DIR"
export WINEPREFIX="$ORVANE_WINE_DIR/wineprefix"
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
