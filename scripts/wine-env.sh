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

# place_wine_temp: the prefix's Temp folder, where programs and tests make their scratch files.
# With ORVANE_WINE_TEMP set (test.sh sets it to a folder in memory) it is a link to a folder of
# this slot under it: the tests' crash sweeps flush after every write, and a disk's sync costs
# them a hundred times what memory's does. Without it, a real folder again, so that a link left
# by a test run never points a later run.sh at a folder that is gone.
place_wine_temp() {
  local link="$WINEPREFIX/drive_c/users/$(id -un)/Temp" target=""
  [ -d "$(dirname "$link")" ] || return 0
  [ -n "${ORVANE_WINE_TEMP:-}" ] && target="$ORVANE_WINE_TEMP/${ORVANE_WINE_SLOT:-build}"
  if [ -n "$target" ]; then
    mkdir -p "$target"
    [ "$(readlink "$link" 2>/dev/null)" = "$target" ] && return 0
  else
    [ -L "$link" ] || return 0
  fi
  (
    flock 7
    if [ -n "$target" ] && [ "$(readlink "$link" 2>/dev/null)" != "$target" ]; then
      rm -rf "$link" && ln -s "$target" "$link"
    elif [ -z "$target" ] && [ -L "$link" ]; then
      rm -f "$link" && mkdir -p "$link"
    fi
  ) 7>"$ORVANE_WINE_DIR/.temp.lock"
}
