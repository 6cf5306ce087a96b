#!/bin/bash
# Starts one Xvfb (24 bits per pixel) for a build folder (or its slot, see wine-env.sh) if none
# runs, and prints its DISPLAY.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh" "$1"
build="$ORVANE_WINE_DIR"
state="$build/.xvfb"
exec 8>"$build/.xvfb.lock"
flock 8
if [ -f "$state" ]; then
  read -r display pid < "$state"
  if is_own_process "$pid" "^Xvfb $display "; then echo "$display"; exit 0; fi
  # The slot's display went away under it. A desktop process of the slot's Wine server stays
  # tied to that display, and every program started on a new one would die on its windows
  # (BadWindow): the server and its processes go with the display.
  if [ -f "$build/.wineserver" ] && is_own_process "$(cat "$build/.wineserver")" "wineserver"; then
    echo "xvfb-ensure.sh: display $display of $build is gone; ending its Wine server" >&2
    wineserver -k 2>/dev/null || true
  fi
fi
for n in $(seq 91 190); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 8>&- &
  pid=$!
  # Other slots and other build folders look for a free number at the same time (each under a
  # lock of its own), and a server that lost the race lives on for a moment: the display is ours
  # only when the X server's lock file names our server.
  owner=""
  for _ in $(seq 1 400); do
    owner="$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock" || true)"
    [ -n "$owner" ] && [ "$owner" != "$pid" ] && break
    [ "$owner" = "$pid" ] && [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ "$owner" = "$pid" ] && [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$pid" 2>/dev/null; then
    echo ":$n $pid" > "$state"
    echo ":$n"
    exit 0
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
echo "no free X display" >&2
exit 1
