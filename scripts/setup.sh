#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when any is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config libsdl2-dev libx11-dev clang libclang-rt-14-dev
  # OpenGL in software, which shows the window games' frames on displays of 30 bits a pixel
  libglx-mesa0 libgl1-mesa-dri
  googletest libgtest-dev libbenchmark-dev
  xvfb xdotool python3 python3-xlib
)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
