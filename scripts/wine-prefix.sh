#!/bin/bash
# Prepares the Wine prefix of a build folder once ($1 = build folder): fonts, font
# replacements, no window manager, no audio. Safe to run from parallel tests (locked).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/wine-env.sh" "$1"
ready="$WINEPREFIX/.orvane-ready"
[ -f "$ready" ] && exit 0
mkdir -p "$ORVANE_BUILD_DIR"
exec 9>"$ORVANE_BUILD_DIR/.wineprefix.lock"
flock 9
[ -f "$ready" ] && exit 0
rm -rf "$WINEPREFIX"
DISPLAY= wineboot -i </dev/null >/dev/null 2>&1 9>&- || true
wineserver -w
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
cat > "$ORVANE_BUILD_DIR/orvane-prefix.reg" <<'REG'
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
DISPLAY= wine regedit /S "$(winepath -w "$ORVANE_BUILD_DIR/orvane-prefix.reg" 2>/dev/null)" >/dev/null 2>&1 9>&-
wineserver -w
touch "$ready"
