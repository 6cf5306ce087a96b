#!/bin/bash
# Stops the Wine server and the Xvfb of a build folder ($1). A recorded process id is ended
# only while it still belongs to the process this build started.
# The display slots of gui tests (build/slots/N, see wine-env.sh) are stopped as well.
here="$(cd "$(dirname "$0")" && pwd)"
[ -d "$1" ] || exit 0
unset ORVANE_WINE_SLOT
slots=("")
for dir in "$1"/slots/*/; do [ -d "$dir" ] && slots+=("$(basename "$dir")"); done
for slot in "${slots[@]}"; do
  ORVANE_WINE_SLOT="$slot"
  source "$here/wine-env.sh" "$1"
  [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null
  if [ -f "$ORVANE_WINE_DIR/.xvfb" ]; then
    read -r display pid <"$ORVANE_WINE_DIR/.xvfb"
    if is_own_process "$pid" "^Xvfb $display "; then
      kill "$pid" 2>/dev/null
    fi
  fi
  rm -f "$ORVANE_WINE_DIR/.xvfb" "$ORVANE_WINE_DIR/.wineserver"
done
exit 0
