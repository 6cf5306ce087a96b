#!/bin/bash
# Stops the Wine server and the Xvfb of a build folder ($1). A recorded process id is ended
# only while it still belongs to the process this build started.
here="$(cd "$(dirname "$0")" && pwd)"
[ -d "$1" ] || exit 0
source "$here/wine-env.sh" "$1"
[ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
if [ -f "$ORVANE_BUILD_DIR/.xvfb" ]; then
  read -r display pid <"$ORVANE_BUILD_DIR/.xvfb"
  if is_own_process "$pid" "^Xvfb $display "; then
    kill "$pid" 2>/dev/null
  fi
fi
rm -f "$ORVANE_BUILD_DIR/.xvfb" "$ORVANE_BUILD_DIR/.wineserver"
exit 0
