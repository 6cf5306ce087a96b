#!/bin/bash
# Takes the same screenshots of two program folders of Orvane95 ($1 before, $2 after; each holds
# the sample database "Example", as build/win/bin does) and prints the pictures that differ.
# Each run works on a fresh copy of its folder, on this worktree's Wine prefix and Xvfb: every
# section window with its Edit, View and context menus, the calendar's day, week and month views,
# the calendar reopened on the view it was left in and its day view shown again from there.
# Installs what it needs beside the build's packages (xdotool).
# Pictures and diffs go to $3 (default build/section-shots). What follows the real clock is
# painted over before comparing (see MASKS).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
[ $# -ge 2 ] || { echo "usage: $0 BEFORE_PROGRAM_FOLDER AFTER_PROGRAM_FOLDER [OUT]" >&2; exit 2; }
before="$(cd "$1" && pwd)" after="$(cd "$2" && pwd)"
out="${3:-$repo/build/section-shots}"
"$here/install-deps.sh" xdotool
build="$repo/build/win"
mkdir -p "$out" "$build"
[ -f "$build/CMakeCache.txt" ] || (cd "$repo" && cmake --preset win >/dev/null)
"$here/wine-prefix.sh" "$build"
source "$here/wine-env.sh" "$build"
DISPLAY="$("$here/xvfb-ensure.sh" "$build")"
export DISPLAY
"$here/wine-server.sh" "$build"
x86_64-w64-mingw32-gcc -O1 -Wall -Werror -o "$out/poke.exe" "$here/section-poke.c"

# Regions that follow the real clock, painted over in both pictures of a pair ("PATTERN:x,y x,y",
# the pattern matching picture names): the globe, turned and lit as the time of day has it, the
# home city's clock and the clocks and times of its cities.
MASKS=("*globe*:100,225 795,915" "*globe*:420,160 570,200" "*globe*:805,130 852,950")

# The section codes (store/engine/section_codes.h), in the View menu's order.
sections=(302:home 150:calendar 151:todo 154:address 153:planner 130:notes 152:anniversary
  303:expenses 301:links 149:reports 304:globe)
neutral=(1279 1023)  # where the pointer rests, away from anything that lights up under it

run=""
poke() { (cd "$run" && wine explorer /desktop=Orvane,1280x1024 poke.exe "$@" </dev/null 2>/dev/null); }
settle() { sleep "${1:-2}"; poke calm >/dev/null; sleep 0.5; }
shot() { xdotool mousemove "${neutral[@]}"; sleep 0.3; import -display "$DISPLAY" -window root "$dest/$1.png"; }
start() {
  (cd "$run" && setsid wine explorer /desktop=Orvane,1280x1024 Orvane95.exe </dev/null >/dev/null 2>&1 &)
  sleep 3
  settle 3
  settle 2  # the alarms of the day ring a moment after the frame shows
}
# The menu named $2 open over section $1.
menu_shot() {
  local x
  case "$2" in edit) x=45 ;; view) x=130 ;; esac
  xdotool mousemove "$x" 29 click 1
  sleep 1
  import -display "$DISPLAY" -window root "$dest/$1-$2-menu.png"
  xdotool mousemove "$x" 29 click 1
  settle 1
}
# The context menu of section $1, from a right click inside its window; a click on the caption
# closes it.
context_shot() {
  xdotool mousemove 600 600 click 3
  sleep 1
  import -display "$DISPLAY" -window root "$dest/$1-context-menu.png"
  xdotool mousemove 700 8 click 1
  settle 1
}

shoot() {  # $1 program folder, $2 name
  dest="$out/$2"
  run="$out/run-$2"
  rm -rf "$run" "$dest"
  mkdir -p "$dest"
  cp -r "$1" "$run"
  cp "$out/poke.exe" "$run/"
  start
  shot start
  for entry in "${sections[@]}"; do
    poke frame "${entry%%:*}"
    settle
    shot "section-${entry#*:}"
    menu_shot "${entry#*:}" edit
    menu_shot "${entry#*:}" view
    context_shot "${entry#*:}"
  done
  poke frame 150
  settle
  for view in 57:day 58:week 59:month; do
    poke child "${view%%:*}"
    settle
    shot "calendar-${view#*:}"
  done
  # The view kind is kept with the user's preferences: the calendar comes back in the month view.
  poke close
  start
  poke frame 150
  settle
  shot calendar-reopened
  # Back to the day view from the month view: every control of the day view shown again.
  poke child 57
  settle
  shot calendar-day-from-month
  poke close
}

shoot "$before" before
shoot "$after" after

status=0
rm -rf "$out/masked"
mkdir -p "$out/masked"
for picture in "$out"/before/*.png; do
  name="$(basename "$picture" .png)"
  if [ ! -f "$out/after/$name.png" ]; then echo "$name: missing after"; status=1; continue; fi
  # The masks go on copies, so that the pictures stay whole to look at.
  a="$out/masked/$name-before.png" b="$out/masked/$name-after.png"
  cp "$out/before/$name.png" "$a"
  cp "$out/after/$name.png" "$b"
  for mask in "${MASKS[@]}"; do
    # shellcheck disable=SC2053 # the pattern is meant to match
    if [[ "$name" == ${mask%%:*} ]]; then
      mogrify -fill black -draw "rectangle ${mask#*:}" "$a" "$b"
    fi
  done
  ae="$(compare -metric AE "$a" "$b" "$out/diff-$name.png" 2>&1 || true)"
  echo "$name: $ae"
  [ "$ae" = 0 ] || status=1
done
exit $status
