#!/usr/bin/env bash
# Installs what building, running and testing the game needs on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libcanberra-dev
  libqt6sql6-sqlite libsqlite3-dev qt6-charts-dev libqt6opengl6-dev
  fonts-liberation2
  libgtest-dev libbenchmark-dev valgrind clang-tidy
  file desktop-file-utils appstream lintian
  clang-14 libclang-rt-14-dev xvfb xauth openbox x11-utils libxcb1-dev
  orca python3-pyatspi at-spi2-core dbus xdotool
)
if [ -n "${KORVEX_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<< "$KORVEX_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
