#!/bin/bash
# Keeps one persistent Wine server (and Wine's service processes) up for a build folder's
# prefix (or its slot's, see wine-env.sh). They are started detached from the caller's pipes: otherwise ctest would wait for
# them to close its output pipe at the end of the first test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh" "$1"
state="$ORVANE_WINE_DIR/.wineserver"
exec 7>"$ORVANE_WINE_DIR/.wineserver.lock"
flock 7
if [ -f "$state" ] && is_own_process "$(cat "$state")" "wineserver"; then exit 0; fi
( setsid wineserver -p -f </dev/null >/dev/null 2>&1 7>&- & echo $! > "$state" )
for _ in $(seq 1 100); do
  kill -0 "$(cat "$state")" 2>/dev/null && break
  sleep 0.02
done
# The first program starts the service processes; let it do so here, detached.
setsid wine cmd /c exit </dev/null >/dev/null 2>&1 7>&- || true
