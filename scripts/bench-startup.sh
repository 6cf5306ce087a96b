#!/bin/bash
# Start-up benchmark of Orvane95 under Wine, on copies of the program folder (the build's own
# databases stay untouched), each figure least/median/greatest over the runs (10 by default):
#  1. the direct start on the sample database "Example" (sync:Example: no start-up window, no
#     chooser), process start to frame shown, beside an empty Win32 frame as the reference, run
#     by run in one probe;
#  2. the direct start on a copy of "Example" whose address book holds 100,000 contacts, beside
#     the start on "Example" itself, warm (files in the system's cache) and cold (the database
#     files dropped from the cache before each run): the start should not grow with the book;
#  3. the working set after a direct start that returns to the Globe (the section the user left
#     open last), beside one that returns to Home;
#  4. the normal start (with the 1.5 s start-up window).
# The 100,000 contacts are stored once, as the program stores them, in a copy of "Example" in
# build/win/bench-book (as bench-address-view.sh does) and kept for later runs: the copy holds the
# whole database, its unique id counter among it, so that the program can store more.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target Orvane95 startup_probe empty_frame sample_database \
  address_view_probe >/dev/null
source scripts/bench-env.sh startup
runs="${1:-10}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
winpath() { echo "Z:$(echo "$1" | tr / '\\')"; }

# One program folder a case: "home" as built, "book" with the large address book, "globe"
# returning to the Globe.
for copy in home book globe; do
  mkdir -p "$work/$copy"
  cp -r build/win/bin/. "$work/$copy/"
done
cp build/win/tests/empty_frame.exe "$work/home/"
book=build/win/bench-book
make_sample_database "$book" build/win/tests/address_view_probe.exe
rm -rf "$work/book/Example"
mkdir "$work/book/Example"
cp -r "$book"/. "$work/book/Example/"
rm -f "$work/book/Example/.filled"
python3 - "$work/globe/Example/user.mli" <<'EOF'
import sys
# The section left open last is the Globe, and the start returns to it.
path = sys.argv[1]
lines = open(path, newline='').read().splitlines()
out, inside = [], False
for line in lines:
    if line.strip().startswith('['):
        inside = line.strip().lower() == '[lastsection]'
    elif inside and line.split('=')[0].strip().lower() in ('section', 'defaultview'):
        continue
    out.append(line)
    if inside and line.strip().lower() == '[lastsection]':
        out += ['DefaultView=1', 'Section=304']
if not any(l.strip().lower() == '[lastsection]' for l in lines):
    out += ['[LastSection]', 'DefaultView=1', 'Section=304']
open(path, 'w', newline='').write('\r\n'.join(out) + '\r\n')
EOF
probe=build/win/tests/startup_probe.exe
program() { echo "$(winepath "$work/$1")\\Orvane95.exe"; }

# Drops the database files of both copies from the system's cache (a start after a reboot).
drop_cache() {
  python3 - "$work/home/Example" "$work/book/Example" <<'EOF'
import os, sys
for folder in sys.argv[1:]:
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            fd = os.open(path, os.O_RDONLY)
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
            os.close(fd)
EOF
}
# "least/median/greatest" of the frame times of the runs of one side in a probe's output.
spread() {
  grep "$1: frame shown" | sed 's/.*after *\([0-9.]*\) ms.*/\1/' | python3 -c '
import sys, statistics
v = sorted(float(x) for x in sys.stdin)
print("%.1f/%.1f/%.1f ms" % (v[0], statistics.median(v), v[-1]))'
}

# One start not counted on each copy: the first on a fresh copy makes the files a first start
# makes (the large book's kept tags among them).
for copy in home book globe; do wine $probe "$(program $copy)" 1 "sync:Example" >/dev/null; done

echo "== reference: an empty Win32 frame, beside Orvane95's direct start (sync:Example: no start-up window, no chooser)"
wine $probe --beside "$(winpath "$work/home")\\empty_frame.exe" "$(program home)" "$runs" "sync:Example"

echo "== direct start on 100,000 contacts (program) beside the start on \"Example\" (reference), warm"
wine $probe --pair "$(program home)" "$(program book)" "$runs" "sync:Example" | tail -7
echo "== the same, cold: the database files dropped from the system's cache before each run"
cold="$(for ((i = 0; i < runs; ++i)); do
  drop_cache
  wine $probe --pair "$(program home)" "$(program book)" 1 "sync:Example" | grep '^run'
done)"
echo "reference (\"Example\") frame shown after min/median/max: $(echo "$cold" | spread reference)"
echo "program (100,000 contacts) frame shown after min/median/max: $(echo "$cold" | spread program)"

echo "== working set after a direct start returning to the Globe (program) beside one returning to Home (reference)"
wine $probe --pair "$(program home)" "$(program globe)" "$runs" "sync:Example" | tail -7

echo "== Orvane95 normal start (with the 1.5 s start-up window)"
wine $probe "$(program home)" "$runs"
