#!/bin/sh
# Renders the map pictures, a contact sheet and a mock of each of the seven pages, for looking at them.
# sheet.sh [OUTDIR] [NAME-PREFIX ...]   (default OUTDIR: build-map/ at the root of the checkout)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../../build-map}
[ $# -gt 0 ] && shift
mkdir -p "$out/svg" "$out/png"
out=$(cd "$out" && pwd)

python3 "$here/road.py" --check
python3 "$here/../resolve.py" "$here" "$out/svg" "$@"
# Twice the size, then halved: the smoothest contour librsvg gives.
ls "$out/svg"/*.svg | xargs -P 3 -I{} sh -c '
    name=$(basename "{}" .svg)
    rsvg-convert -z 2 "{}" | convert - -resize 50% "'"$out"'/png/$name.png"'

montage -background '#8aa9b8' -fill '#3a1a17' -font Comfortaa-Bold -pointsize 14 -label '%t' \
    -geometry '160x160>+8+8' -tile 10x "$out"/png/*.png "$out/sheet.png"
for n in 1 2 3 4 5 6 7; do
    python3 "$here/mock.py" "$out/png" "$n" > "$out/page$n.svg"
    rsvg-convert "$out/page$n.svg" -o "$out/page$n.png"
done
echo "$out/sheet.png $out/page1.png ... $out/page7.png"
