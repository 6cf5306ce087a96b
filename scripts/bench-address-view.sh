#!/bin/bash
# The Address Book window under Wine on 100,000 contacts: a tab switch (list rebuilt, first page
# painted; target 100 ms), one contact stored with safe flush on (target 20 ms; the first after
# the open printed apart, stored once the window has stood idle as a user's typing lets it and
# read the indexes ahead), a quick search (target 50 ms) and a sort change (target 100 ms),
# medians. The contacts are made
# once in build/win/bench-address and kept for later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target address_view_probe >/dev/null
source scripts/bench-env.sh address-view
echo "== Address Book window, 100,000 contacts"
wine build/win/tests/address_view_probe.exe "$(winepath -w build/win/bench-address)" "${1:-20}" | cat
