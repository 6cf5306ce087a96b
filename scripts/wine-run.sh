#!/bin/bash
# The CMAKE_CROSSCOMPILING_EMULATOR of the win build: runs a Windows program under Wine on the
# build folder's own prefix, on the build's Xvfb display (or those of its display slot). The Wine server is kept up between
# programs. The program's output is kept in build/<preset>/logs/<program>.log, written as it
# runs, so that a program ended by a timeout still shows what it printed.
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
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "wine-run.sh: no build folder (with CMakeCache.txt) above $exe; set ORVANE_BUILD_DIR" >&2
  exit 2
fi
# A gui test that ctest gave a display slot (RESOURCE_GROUPS displays:1, with the presets'
# resources file) runs on that slot's Xvfb, prefix and Wine server. Without a slot (ctest run
# without the resources file) gui programs take turns on the build's own display.
if [[ "${CTEST_RESOURCE_GROUP_0_DISPLAYS:-}" =~ ^id:([0-9]+) ]]; then
  export ORVANE_WINE_SLOT="${BASH_REMATCH[1]}"
elif [ -n "${ORVANE_GUI:-}" ]; then
  exec 6>"$build/.display.lock"
  flock 6
fi
"$here/wine-prefix.sh" "$build" 6>&-
source "$here/wine-env.sh" "$build"
# Every program of the run shares one Wine desktop, so it gets the build's Xvfb display even
# when it opens no window: a desktop process started without a display would make the
# windows of every later gui test fail.
export DISPLAY="$("$here/xvfb-ensure.sh" "$build" 6>&-)"
"$here/wine-server.sh" "$build" 6>&-
place_wine_temp
# Wine may start helper processes (services, the desktop) that outlive the program; they must
# not inherit the caller's pipes, or ctest would wait for them. So the output goes to the log
# file, and tail (which ends with the program) passes it on as it grows.
mkdir -p "$ORVANE_BUILD_DIR/logs"
# The parts of a program split by GoogleTest's sharding write logs of their own.
log="$ORVANE_BUILD_DIR/logs/$(basename "$exe" .exe)${GTEST_SHARD_INDEX:+.part$((GTEST_SHARD_INDEX + 1))}.log"
: >"$log"
# A part runs from a program folder of its own beside the tests folder (NAME.partK: links to
# every file of the program's folder; "..\\bin" still finds the program folder of the build),
# so that files a case puts beside the test program (settings, help files) are never seen by
# another part running at the same time.
if [ -n "${GTEST_SHARD_INDEX:-}" ]; then
  folder="$(cd "$(dirname "$exe")" && pwd)"
  part="$(dirname "$folder")/$(basename "$exe" .exe).part$((GTEST_SHARD_INDEX + 1))"
  mkdir -p "$part"
  find "$part" -maxdepth 1 -xtype l -delete  # links to files no longer there
  for entry in "$folder"/*; do
    [ -e "$part/$(basename "$entry")" ] || ln -s "$entry" "$part/"
  done
  set -- "$part/$(basename "$exe")" "${@:2}"
fi
wine "$@" </dev/null >"$log" 2>&1 6>&- &
program=$!
tail -n +1 -s 0.1 -f --pid="$program" "$log" &
follower=$!
trap 'kill "$program" "$follower" 2>/dev/null' TERM INT
set +e
wait "$program"
rc=$?
wait "$follower"
exit $rc
