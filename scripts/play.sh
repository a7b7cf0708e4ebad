#!/usr/bin/env bash
# Sets up, builds and starts the game: only the game and what it links, in a build folder
# of its own, so that neither waits for the tests nor disturbs their build. Once built,
# a second run finds nothing to do and starts the game at once.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh play
build=build/play
if [[ ! -f $build/build.ninja ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCANVORA_BUILD_TESTS=OFF -DCANVORA_BUILD_TOOLS=OFF -DCANVORA_BUILD_BENCH=OFF
fi
# Ninja itself notices a changed CMakeLists.txt and configures again.
cmake --build "$build" --target canvora
exec "$build/canvora" "$@"
