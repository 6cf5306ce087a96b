#!/bin/bash
# The Address Book window under Wine on 100,000 contacts: a tab switch (list rebuilt, first page
# painted; target 100 ms), one contact stored with safe flush on (target 20 ms; the first after
# the open printed apart, stored once the window has stood idle as a user's typing lets it and
# read the indexes ahead), a new contact saved as the user saves it in the editor (OK pressed
# until the list is repainted with it; target 50 ms), a quick search (target 50 ms) and a sort
# change (target 100 ms), medians. The contacts are stored once, as the program stores them, in a
# copy of the program's sample "Example" in build/win/bench-book, kept for later runs (and for
# scripts/bench-startup.sh).
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build build/win -j2 --target address_view_probe sample_database >/dev/null
source scripts/bench-env.sh address-view
make_sample_database build/win/bench-book build/win/tests/address_view_probe.exe
echo "== Address Book window, 100,000 contacts"
wine build/win/tests/address_view_probe.exe "$(winepath -w build/win/bench-book)" "${1:-20}" | cat
