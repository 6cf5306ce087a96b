#!/bin/bash
# The address search dialog under Wine on 100,000 contacts with all forty fields filled: "Find
# now" until the result list is filled (target 1 s), median. The contacts are stored once, as
# the program stores them, in a copy of the program's sample "Example" in
# build/win/bench-search-book, kept for later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target address_search_probe sample_database >/dev/null
source scripts/bench-env.sh address-search
make_sample_database build/win/bench-search-book build/win/tests/address_search_probe.exe
echo "== Address search dialog, 100,000 contacts"
wine build/win/tests/address_search_probe.exe "$(winepath -w build/win/bench-search-book)" "${1:-10}" | cat
