# Sourced by the scripts/bench-*.sh from the repository's top ($1 = the benchmark's name): gives
# it a Wine prefix, server and Xvfb display of its own (the slot build/win/slots/bench-NAME, see
# wine-env.sh), so that a benchmark runs beside the tests and beside other benchmarks without
# sharing their display or Wine server. The prefix is made at the first run and kept.
export ORVANE_WINE_SLOT="bench-$1"
scripts/wine-prefix.sh build/win
source scripts/wine-env.sh build/win
export DISPLAY="$(scripts/xvfb-ensure.sh build/win)"
scripts/wine-server.sh build/win >/dev/null 2>&1 || true
