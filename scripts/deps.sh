#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# As root it installs what is missing; otherwise it prints the one command to run.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config clang-format clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-image-formats-plugins libgl-dev
  libqscintilla2-qt6-dev
  libpolyclipping-dev libuemf-dev libfreetype-dev libfontconfig-dev libgif-dev libmagick++-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev liblua5.4-dev
  fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
  python3 python3-ezdxf hp2xx socat tidy imagemagick netpbm emf2svg xvfb xdotool x11-utils matchbox-window-manager openbox
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Brakujące pakiety. Uruchom jako root:"
  echo "  apt-get install -y ${missing[*]}"
  exit 1
fi
