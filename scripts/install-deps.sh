#!/usr/bin/env bash
# Installs, from Debian's packages, everything Velmora needs to build, run and test.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config dpkg-dev desktop-file-utils appstream
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libqrencode-dev fonts-crosextra-carlito
  libzbar-dev zbar-tools libzxing-dev zxing-cpp-tools
  xvfb xauth xdotool imagemagick python3 openbox x11-utils
  at-spi2-core python3-pyatspi dbus dbus-x11 strace
  clang reuse lintian
)
packages+=(nodejs chromium firefox-esr ffmpeg qrencode poppler-utils); command -v npm > /dev/null || packages+=(npm) # teacher's page
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
