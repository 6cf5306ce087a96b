#!/bin/bash
# Prepares the Wine prefix of a build folder ($1 = build folder; or of its slot, see wine-env.sh): fonts, font replacements, no
# window manager, no audio. The prefix counts as ready only once every step succeeded; its
# ready mark holds the settings it was made with (this script and the Wine version), and a
# prefix made with other settings is made anew. Safe to run from parallel tests (locked).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh" "$1"
ready="$WINEPREFIX/.orvane-ready"
settings="$( (cat "$here/wine-prefix.sh" "$here/wine-env.sh"; wine --version 2>/dev/null) | sha256sum | cut -d' ' -f1)"
[ -f "$ready" ] && [ "$(cat "$ready")" = "$settings" ] && exit 0
mkdir -p "$ORVANE_WINE_DIR"
exec 9>"$ORVANE_WINE_DIR/.wineprefix.lock"
flock 9
[ -f "$ready" ] && [ "$(cat "$ready")" = "$settings" ] && exit 0
# make_prefix: one attempt at a new prefix; on failure returns non-zero with $failure saying what failed.
make_prefix() {
  # A prefix left by other settings or by a failed attempt belongs to a server of its own:
  # end that first.
  [ -d "$WINEPREFIX" ] && { wineserver -k 2>/dev/null || true; }
  rm -rf "$WINEPREFIX"
  if ! DISPLAY= wineboot -i </dev/null >"$ORVANE_WINE_DIR/wineboot.log" 2>&1 9>&-; then
    failure="wineboot failed"
    return 1
  fi
  wineserver -w
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    failure="wineboot made no registry in $WINEPREFIX"
    return 1
  fi
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  cat > "$ORVANE_WINE_DIR/orvane-prefix.reg" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="Y"

[HKEY_CURRENT_USER\Software\Wine\Drivers]
"Audio"=""

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
  if ! DISPLAY= wine regedit /S "$(winepath -w "$ORVANE_WINE_DIR/orvane-prefix.reg" 2>/dev/null)" \
      >/dev/null 2>&1 9>&-; then
    failure="the prefix settings could not be imported"
    return 1
  fi
  wineserver -w
}

# Several prefixes made at once on a loaded machine (a fresh clone's test run makes one per
# display slot) now and then see wineboot fail; a new attempt from an empty prefix succeeds.
for attempt in 1 2 3; do
  make_prefix && break
  echo "wine-prefix.sh: attempt $attempt: $failure (in $ORVANE_WINE_DIR)" >&2
  if [ "$attempt" = 3 ]; then
    tail -n 20 "$ORVANE_WINE_DIR/wineboot.log" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 2
done
echo "$settings" >"$ready"
