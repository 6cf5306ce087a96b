# Sourced: the Wine environment of one build folder ($1 = build folder).
ORVANE_BUILD_DIR="$(cd "$1" && pwd)"
export WINEPREFIX="$ORVANE_BUILD_DIR/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
