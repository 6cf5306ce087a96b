#!/bin/bash
# The CMAKE_CROSSCOMPILING_EMULATOR of the win build: runs a Windows program under Wine on the
# build folder's own prefix, on the build's Xvfb display. The Wine server is kept up between
# programs.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exe="$1"
build="${ORVANE_BUILD_DIR:-}"
if [ -z "$build" ]; then
  # The program lies somewhere below the build folder: find the folder holding CMakeCache.txt.
  dir="$(cd "$(dirname "$exe")" && pwd)"
  while [ "$dir" != "/" ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir="$(dirname "$dir")"; done
  build="$dir"
fi
"$here/wine-prefix.sh" "$build"
source "$here/wine-env.sh" "$build"
# Every program of the run shares one Wine desktop, so it gets the build's Xvfb display even
# when it opens no window: a desktop process started without a display would make the
# windows of every later gui test fail.
export DISPLAY="$("$here/xvfb-ensure.sh" "$build")"
"$here/wine-server.sh" "$build"
# Wine may start helper processes (services, the desktop) that outlive the program; they must
# not inherit the caller's pipes, or ctest would wait for them. So the output goes through a file.
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
set +e
wine "$@" </dev/null >"$out" 2>&1
rc=$?
set -e
cat "$out"
exit $rc
