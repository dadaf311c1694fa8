#!/bin/sh
# Rates every level on seeds that tuning never used and redraws the rating table and the difficulty curve
# under docs/. The tuning rounds use seeds 1 to 100 (`rate --plays 100 --first-seed 1`, then tune.py).
#   tools/levels/measure.sh [BUILD_FOLDER]      (default: build)
set -e
cd "$(dirname "$0")/../.."
build=${1:-build}
start=$(date +%s)
"$build/tobrello-levels" rate --plays 200 --first-seed 100001 > docs/levels-rating.tsv
echo "rated in $(($(date +%s) - start)) s on $(nproc) cores" >&2
python3 tools/levels/plot-curve.py docs/levels-rating.tsv > docs/levels-curve.svg
