#!/usr/bin/env bash
# Start-up of the game against three yardsticks, under Xvfb: an empty Qt window of the same
# size; a reference window with the table's widgets but no game, fonts or pictures; and that
# reference furnished with the bundled fonts and the pictures, loaded and drawn as the game
# does, still without a game. And the game once more with a kept game in progress to bring back. The game's files go to
# folders of the run's own, never the real home.
# Each is started ROUNDS times (default 15), all interleaved so that a busy machine
# slows all alike; prints the median time to the mapped window, the median peak memory
# after the first paint, and the game's ratios to the yardsticks.
#   bench/startup.sh [BUILD_DIR] [ROUNDS]     BUILD_DIR defaults to build/release
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rounds=${2:-15}

if [[ -z "${CANVORA_STARTUP_INSIDE:-}" ]]; then
  for program in "$build/canvora" "$build/canvora-cli" "$build/bench/startup-probe" "$build/bench/startup-empty" \
                 "$build/bench/startup-reference" "$build/bench/startup-furnished"; do
    [[ -x $program ]] || { echo "missing $program: build $build first" >&2; exit 2; }
  done
  CANVORA_STARTUP_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$build" "$rounds"
fi

export QT_QPA_PLATFORM=xcb
results=$(mktemp)
homes=$(mktemp -d)
trap 'rm -rf "$results" "$homes"' EXIT
# A game in the middle of round 1, kept as the window keeps it.
mkdir -p "$homes/none" "$homes/kept/canvora" "$homes/config"
printf 'seed 7\nnewgame\nclick AW_pass\nanswer yes\nclick BW_confirm\nsave %s\n' "$homes/kept/canvora/game.json" |
  "$build/canvora-cli" >/dev/null
export XDG_CONFIG_HOME=$homes/config
names=(empty reference furnished game kept)
programs=("$build/bench/startup-empty" "$build/bench/startup-reference" "$build/bench/startup-furnished"
          "$build/canvora" "$build/canvora")
data=("$homes/none" "$homes/none" "$homes/none" "$homes/none" "$homes/kept")
# One start of each, not counted: the files they read come into the page cache alike.
for i in "${!names[@]}"; do XDG_DATA_HOME=${data[$i]} "$build/bench/startup-probe" "${programs[$i]}" >/dev/null; done
for ((round = 0; round < rounds; ++round)); do
  for i in "${!names[@]}"; do
    echo "${names[$i]} $(XDG_DATA_HOME=${data[$i]} "$build/bench/startup-probe" "${programs[$i]}")" >>"$results"
  done
done
[[ -f $homes/kept/canvora/game.json ]] || { echo "the kept game was not kept" >&2; exit 1; }

median() { # NAME COLUMN
  awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$results" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
declare -A ms kib
for name in "${names[@]}"; do
  ms[$name]=$(median "$name" 2)
  kib[$name]=$(median "$name" 3)
done
echo "Start-up under Xvfb, medians of $rounds interleaved starts each:"
for name in "${names[@]}"; do
  printf "  %-10s %7.1f ms to the mapped window  %6.1f MiB peak after the first paint\n" "$name" "${ms[$name]}" \
    "$(awk -v k="${kib[$name]}" 'BEGIN { print k / 1024 }')"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "  game / furnished: $(ratio "${ms[game]}" "${ms[furnished]}") in time, $(ratio "${kib[game]}" "${kib[furnished]}") in memory"
echo "  game / reference: $(ratio "${ms[game]}" "${ms[reference]}") in time, $(ratio "${kib[game]}" "${kib[reference]}") in memory"
echo "  game / empty:     $(ratio "${ms[game]}" "${ms[empty]}") in time, $(ratio "${kib[game]}" "${kib[empty]}") in memory"
echo "  kept / game:      $(ratio "${ms[kept]}" "${ms[game]}") in time, $(ratio "${kib[kept]}" "${kib[game]}") in memory"
