#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#
#   tools/fuzz/run.sh [SECONDS] [TARGET...]     TARGET: weightTable playParams bidBox savedGame (default all)
#
# Needs clang with its runtime (Debian: clang and libclang-rt-14-dev, or a later version);
# CXX_FUZZ names another compiler. The ordinary build and its tests need none of this. The
# core is built with clang under AddressSanitizer and UBSan into
# $CANVORA_FUZZ_BUILD (default build/fuzz), where each target also keeps its growing corpus.
# An input that breaks a target is written to tests/fuzz-regressions/<target>/, which the
# ordinary test suite replays: commit it with the fix. Exits non-zero if any target broke.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(weightTable playParams bidBox savedGame)
build=${CANVORA_FUZZ_BUILD:-$root/build/fuzz}
cxx=${CXX_FUZZ:-}
if [ -z "$cxx" ]; then
  for candidate in clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14 clang++; do
    if command -v "$candidate" >/dev/null; then cxx=$candidate; break; fi
  done
fi
[ -n "$cxx" ] || { echo "no clang++ found" >&2; exit 2; }

cmake -S "$root" -B "$build/core" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCANVORA_SANITIZE=ON -DCANVORA_BUILD_GUI=OFF -DCANVORA_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build/core" --target canvora_players
# The whole engine, as a tool sees it: each layer's include roots and its library.
engine=()
libraries=()
for layer in players rules ai model; do
  engine+=(-I "$build/core/layers/$layer/include" -I "$build/core/layers/$layer/generated")
  libraries+=("$build/core/libcanvora_$layer.a")
done

# Whole tables are 27167 characters; parameter tables and bid-box texts are short; a kept
# game is some 3,000 to 15,000. The shipped tables seed the table targets at full length, and
# the kept games of the tests the saved-game target, which mutation alone is slow to reach.
declare -A maxLength=([weightTable]=28000 [playParams]=2048 [bidBox]=512 [savedGame]=24576)
declare -A seeds=([weightTable]=$root/data/tables [playParams]=$root/data/tables [bidBox]= [savedGame]=$root/tests/cli/saves)

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
status=0
for target in "${targets[@]}"; do
  [ -n "${maxLength[$target]:-}" ] || { echo "unknown target '$target'" >&2; exit 2; }
  "$cxx" -std=c++20 -O1 -g -Wall -Wextra -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    "${engine[@]}" -I "$root/tools/fuzz" "$root/tools/fuzz/${target}Fuzz.cpp" "${libraries[@]}" \
    -o "$build/$target"
  regressions=$root/tests/fuzz-regressions/$target
  mkdir -p "$build/corpus/$target" "$regressions"
  echo "== $target for ${seconds}s"
  # The first folder receives what the run learns; the committed inputs only seed it.
  if ! "$build/$target" -max_total_time="$seconds" -max_len="${maxLength[$target]}" -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$regressions/" "$build/corpus/$target" "$regressions" ${seeds[$target]}; then
    echo "== $target broke: see the new file in $regressions" >&2
    status=1
  fi
done
exit $status
