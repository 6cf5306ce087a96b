#!/bin/bash
# The address search dialog under Wine on 100,000 contacts with all forty fields filled: "Find
# now" until the result list is filled (target 1 s), median. The contacts are made once in
# build/win/bench-address-search and kept for later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target address_search_probe >/dev/null
source scripts/bench-env.sh address-search
echo "== Address search dialog, 100,000 contacts"
wine build/win/tests/address_search_probe.exe "$(winepath -w build/win/bench-address-search)" "${1:-10}" | cat
