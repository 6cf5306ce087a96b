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
fi
for n in $(seq 91 190); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp </dev/null >/dev/null 2>&1 8>&- &
  pid=$!
  for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo ":$n $pid" > "$state"
    echo ":$n"
    exit 0
  fi
done
echo "no free X display" >&2
exit 1
