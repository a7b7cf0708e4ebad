#!/usr/bin/env bash
# Installs the Debian packages Canvora needs, skipping those already present. Uses sudo
# when not run as root.
#   scripts/setup.sh play   what building and running the game needs, nothing more
#   scripts/setup.sh        that and everything the tests, benchmarks and tools need
set -euo pipefail

play=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  fonts-liberation2 nlohmann-json3-dev
  # the window's words in the player's language: lupdate and lrelease, the CMake package
  # that finds them, and Qt's own words (Yes, No, OK)
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)
# The tools, the tests, the benchmarks, the format and packaging checks, and the
# windows they open under Xvfb.
tests=(
  pkg-config clang-format python3
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream lintian xvfb xauth libx11-dev
  # the screen-reader test: a private session bus, the accessibility bus and its client
  dbus-daemon dbus-x11 at-spi2-core python3-pyatspi python3-gi
)

case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  all) packages=("${play[@]}" "${tests[@]}") ;;
  *) echo "usage: $0 [play]" >&2; exit 2 ;;
esac

# One query for all of them, so that a machine already set up starts at once.
declare -A installed=()
while read -r package _ _ status; do
  [[ "$status" == installed ]] && installed[$package]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
  [[ -n "${installed[$package]:-}" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
