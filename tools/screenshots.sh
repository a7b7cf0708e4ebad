#!/usr/bin/env bash
# Pictures of the game's window under a real X server, for checking the layout by eye:
# builds canvora-screenshots (the game's window dealt from a seed), starts it under Xvfb, and
# lets it play one game through the window's own widgets, saving start.png, auction.png,
# hint.png (the hint for that auction), fixed-price.png, frame-1.png to frame-3.png (a computer's once-around auction shown frame by
# frame), end.png, log.png, history.png and about.png.
#
#   tools/screenshots.sh [output folder] [seed] [scale] [screen] [maximised]
#   (defaults: build/screenshots, 7, 1, 1024x768 times the scale, 0)
#
# A scale of 2 takes the pictures at twice the pixel density (QT_SCALE_FACTOR=2), for
# checking that the layout holds and that pictures and text stay sharp. A screen too small
# for the table (1920x1080 at scale 2) shows the window scaled to fit it; maximised 1 fills
# the screen, the table scaled up and centred.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
seed=${2:-7}
scale=${3:-1}
maximised=${5:-0}
build=${CANVORA_BUILD_DIR:-build/release}

if [[ ! -x $build/canvora-screenshots ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" --target canvora-screenshots -j "$(nproc)"
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)

# A screen bigger than the window at its scale; depth 24 for true colours.
screen="${4:-$((1024 * scale))x$((768 * scale))}x24"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" timeout 120 \
  xvfb-run --auto-servernum --server-args="-screen 0 $screen" "$build/canvora-screenshots" --seed "$seed" --out "$out" --maximised "$maximised"
ls -1 "$out"/*.png
