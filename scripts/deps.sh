#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Velmora needs.
# Safe to run again: packages already present are left alone.
#   scripts/deps.sh              the desktop build and its tests
#   scripts/deps.sh --web        those, and Emscripten, the Debian sources of the
#                                libraries the browser build compiles, brotli and
#                                chromium (scripts/web and its tests)
#   scripts/deps.sh --list-build prints the packages the build alone needs.
set -euo pipefail

# What building the game and its data folder needs. debian/control's
# Build-Depends names the same packages (less build-essential, which Debian
# assumes); scripts/deb-test checks that they agree.
BUILD=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev libopenal-dev
  libfreetype-dev libharfbuzz-dev libfontconfig-dev fonts-liberation fonts-dejavu-core
  libpng-dev zlib1g-dev libx11-dev libfmt-dev libfast-float-dev
)
if [ "${1:-}" = "--list-build" ]; then
  printf '%s\n' "${BUILD[@]}"
  exit 0
fi

# What the tests, benchmarks and tools need on top.
PACKAGES=(
  "${BUILD[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth libgl1-mesa-dri libglx-mesa0 mesa-utils
  openbox xdotool x11-apps x11-utils
  desktop-file-utils appstream groff-base
)
if [ "${1:-}" = "--web" ]; then
  PACKAGES+=(emscripten dpkg-dev brotli chromium)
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
if [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial -e auxfiles)" ] \
   || ! apt-cache show "${missing[0]}" >/dev/null 2>&1; then
  $SUDO apt-get update -q
fi
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
