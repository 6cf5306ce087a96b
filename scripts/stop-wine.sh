#!/bin/bash
# Stops the Wine server and the Xvfb of a build folder ($1).
here="$(cd "$(dirname "$0")" && pwd)"
[ -d "$1" ] || exit 0
source "$here/wine-env.sh" "$1"
wineserver -k 2>/dev/null
if [ -f "$ORVANE_BUILD_DIR/.xvfb" ]; then
  read -r _ pid < "$ORVANE_BUILD_DIR/.xvfb"
  kill "$pid" 2>/dev/null
fi
rm -f "$ORVANE_BUILD_DIR/.xvfb" "$ORVANE_BUILD_DIR/.wineserver"
exit 0
