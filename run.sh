#!/bin/bash
# Builds Orvane and starts Orvane95 from its program folder on the sample database "Example".
# With a display it opens there; without one it runs under Xvfb inside Wine's virtual desktop,
# saves a screenshot to build/screens/ and ends by itself.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
[ -f build/win/CMakeCache.txt ] || cmake --preset win >/dev/null
cmake --build --preset win -j "$(nproc)"
scripts/wine-prefix.sh build/win
source scripts/wine-env.sh build/win
place_wine_temp
bin="build/win/bin"
# The word processors' stand-in servers, registered as their installers would, so that the mail
# merge's letters are written to build/win/standins/Letters; the mail client's, whose folders
# are build/win/standins/MailClient.
register_standins() {
  local dll
  for dll in build/win/standins/word_app.dll build/win/standins/word_perfect.dll \
    build/win/standins/mail_client.dll; do
    wine regsvr32 /s "$(winepath -w "$dll")" </dev/null >/dev/null 2>&1 ||
      echo "run.sh: could not register $dll" >&2
  done
}
# The Pocket PC sync manager's and the Palm desktop's pieces, installed as their installers
# would: the remote access libraries and the conduit installer in the system folder, the sync
# manager's programs where its registry entry says, and the simulated Pocket PC's folder
# (build/win/standins/PocketPC, made from standins/pocket_device/data on first use).
install_handheld_standins() {
  local standins=build/win/standins system32="$WINEPREFIX/drive_c/windows/system32" dll
  for dll in rapi.dll ceutil.dll Pylorak.dll; do
    cp "$standins/$dll" "$system32/$dll" || echo "run.sh: could not install $dll" >&2
  done
  [ -d "$standins/PocketPC" ] || cp -r standins/pocket_device/data "$standins/PocketPC"
  wine reg add 'HKCU\Software\Orvane Stand-ins\Pocket PC' /v DeviceFolder /t REG_SZ /f \
    /d "$(winepath -w "$standins/PocketPC")" </dev/null >/dev/null 2>&1 &&
    wine reg add 'HKLM\Software\Microsoft\Windows CE Services' /v InstalledDir /t REG_SZ /f \
      /d "$(winepath -w "$standins")" </dev/null >/dev/null 2>&1 &&
    wine reg add 'HKCU\Software\Orvane Stand-ins\Sync Manager' /v Log /t REG_SZ /f \
      /d "$(winepath -w "$standins")\\sync_manager.log" </dev/null >/dev/null 2>&1 ||
    echo "run.sh: could not register the handheld stand-ins" >&2
}
if [ -n "${DISPLAY:-}" ]; then
  register_standins
  install_handheld_standins
  cd "$bin"
  exec wine Orvane95.exe
fi
export DISPLAY="$(scripts/xvfb-ensure.sh build/win)"
register_standins
install_handheld_standins
mkdir -p build/screens
shot="build/screens/orvane95-$(date +%Y%m%d-%H%M%S).png"
( cd "$bin" && wine explorer /desktop=Orvane,1280x1024 Orvane95.exe </dev/null >/dev/null 2>&1 & )
sleep "${ORVANE_RUN_SECONDS:-6}"
scripts/screenshot.sh "$DISPLAY" "$shot"
echo "Screenshot: $shot"
# Close the program as a user would, so that the sample database keeps its clean-exit mark.
wine explorer /desktop=Orvane,1280x1024 taskkill /im Orvane95.exe >/dev/null 2>&1 || true
sleep 2
scripts/stop-wine.sh build/win
