# Sourced by the scripts/bench-*.sh from the repository's top ($1 = the benchmark's name): gives
# it a Wine prefix, server and Xvfb display of its own (the slot build/win/slots/bench-NAME, see
# wine-env.sh), so that a benchmark runs beside the tests and beside other benchmarks without
# sharing their display or Wine server. The prefix is made at the first run and kept.
export ORVANE_WINE_SLOT="bench-$1"
scripts/wine-prefix.sh build/win
source scripts/wine-env.sh build/win
export DISPLAY="$(scripts/xvfb-ensure.sh build/win)"
scripts/wine-server.sh build/win >/dev/null 2>&1 || true

# Copies this build's program folder into $1/new and, when $2 names one, that reference program
# folder into $1/reference, for a probe that times both by turns: `measured` holds the first's
# Windows path, `reference` the second's (or nothing).
copy_program_folders() {
  mkdir "$1/new"
  cp -r build/win/bin/. "$1/new/"
  measured=("$(winepath -w "$1/new")")
  reference=()
  if [ -n "$2" ]; then
    mkdir "$1/reference"
    cp -r "$2"/. "$1/reference/"
    reference=("$(winepath -w "$1/reference")")
  fi
}

# The database of a probe that fills one, as the program makes it: a copy of the program's sample
# "Example" ($1, made once and kept for later runs) into which the probe $2 stores its records
# through the program's own calls (a first run of it, given the folder and one run); the mark
# ".filled" tells a whole one from one whose filling was cut short.
make_sample_database() {
  if [ ! -f "$1/.filled" ]; then
    rm -rf "$1"
    mkdir -p "$1"
    cp -r build/win/bin/Example/. "$1/"
    echo "(storing the contacts in a copy of \"Example\", $1, once)"
    wine "$2" "$(winepath -w "$1")" 1 >/dev/null
    touch "$1/.filled"
  fi
}
