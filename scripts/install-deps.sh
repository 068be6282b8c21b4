#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program. Safe to run again.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-multimedia-dev
  libquazip1-qt6-dev libgcrypt20-dev libxlsxwriter-dev libcups2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n
  fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito fonts-urw-base35
  e2fsprogs
)
if [ "${1:-}" = "--screens" ]; then
  PACKAGES+=(xvfb xauth imagemagick)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
