#!/bin/sh
# Contact sheets of the board's pictures, for checking by eye:
#   sheet.sh [OUTDIR] [NAME-PREFIX ...]
# full.png   every picture at its logical size, on a neutral ground
# small.png  the same at 40 px, in colour and in greyscale
# cells.png  the cell-sized pictures at board scale on a tile, one and two layers of sauce
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/board-sheet}
[ $# -gt 0 ] && shift
mkdir -p "$out/r" "$out/cell"
python3 "$here/render.py" "$out/r" "$@"

# grounds: a tile and the two sauce layers, two cells of 68 at double scale
ground() {
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="136" height="136" viewBox="0 0 96 96">%s</svg>' "$2" > "$out/$1.svg"
  python3 - "$out/$1.svg" "$here" <<'PY'
import re, sys, pathlib
svg = pathlib.Path(sys.argv[1]); lib = pathlib.Path(sys.argv[2]).parent / "library"
defs = "".join(re.search(r"<defs>(.*)</defs>", f.read_text(), re.S).group(1) for f in sorted(lib.glob("*.svg")))
svg.write_text(svg.read_text().replace(">", "><defs>" + defs + "</defs>", 1))
PY
  rsvg-convert -o "$out/$1.png" "$out/$1.svg"
}
ground tile '<use href="#cell" width="96" height="96"/>'
if [ -f "$out/r/sous_4.png" ]; then
  for s in sous_4 sous_5; do
    convert "$out/tile.png" \( "$out/r/$s.png" -resize 137x137 \) -gravity center -composite "$out/$s-ground.png"
  done
fi

cd "$out/r"
labels=$(ls *.png | sort)
montage -label '%t' $labels -background '#e9dcc4' -geometry '+6+6' -resize 50% -pointsize 10 "$out/full.png"
montage $labels -background '#e9dcc4' -geometry '40x40+4+4' -tile 24x "$out/small-colour.png"
convert "$out/small-colour.png" -colorspace Gray "$out/small-grey.png"
convert "$out/small-colour.png" "$out/small-grey.png" -append "$out/small.png"

# rest scales by name: a picture of width w is shown at w * scale board units, two pixels a unit here
for png in $labels; do
  name=${png%.png}
  case $name in
    Item*|BlowFish_*) s=0.7 ;; B|G|O|R|W|Y|knife_*|bomb_*|5el) s=0.6 ;;
    pack_9) s=0.75 ;; pack_?|fish_*) s=0.65 ;; cage_*) s=0.71 ;; box) s=0.6 ;;
    *) continue ;;
  esac
  w=$(identify -format '%w' "$png"); px=$(python3 -c "print(round($w*$s))")
  for g in tile sous_4-ground sous_5-ground; do
    [ -f "$out/$g.png" ] || continue
    convert "$out/$g.png" \( "$png" -resize "${px}x${px}" \) -gravity center -composite "$out/cell/$name-$g.png"
  done
done
cd "$out/cell"
if ls *.png >/dev/null 2>&1; then
  montage $(ls *.png | sort) -background '#553322' -geometry '+2+2' -tile 12x "$out/cells.png"
fi
echo "$out/full.png $out/small.png $out/cells.png"
