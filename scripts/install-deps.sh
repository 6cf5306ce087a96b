#!/bin/bash
# Installs the Debian packages the build and the tests need; quick when they are all there.
# A tool that needs more names them as arguments (scripts/install-deps.sh xdotool).
set -euo pipefail
packages=(
  cmake ninja-build python3 g++ googletest libbenchmark-dev libsqlite3-dev libssl-dev clang-format
  g++-mingw-w64-x86-64-posix mingw-w64-tools lld
  wine wine64 xvfb xauth x11-apps fonts-wine fonts-liberation
  libgl1 libglx-mesa0 libgl1-mesa-dri ghostscript imagemagick
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
