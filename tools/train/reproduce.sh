#!/bin/sh
# Retrains both generations of the weight tables from their seeds and checks that the
# files come out byte for byte as checked in:
#   data/generation1  canvora-train --seed 1 (from the random tables in data/baseline)
#   data/tables       canvora-train --seed 2, trained on from data/generation1
# Usage: tools/train/reproduce.sh [BUILD_DIR]   (build/release by default), from the
# repository's root. Takes a few minutes on two cores.
set -eu
build=${1:-build/release}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$build/canvora-train" --seed 1 --out "$out/generation1" 2>/dev/null
"$build/canvora-train" --seed 2 --start data/generation1 --opponents data/generation1 --ladder on \
  --margin 0.9 --caution 0.8,0,0,0 --out "$out/generation2" 2>/dev/null

status=0
for n in 1 2 3 4; do
  cmp "$out/generation1/Text$n.txt" "data/generation1/Text$n.txt" || status=1
  cmp "$out/generation2/Text$n.txt" "data/tables/Text$n.txt" || status=1
done
[ $status -eq 0 ] && echo "both generations reproduced byte for byte"
exit $status
