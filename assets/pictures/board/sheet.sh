#!/bin/bash
# Contact sheets of the board's pictures, for checking by eye:
#   sheet.sh [OUTDIR] [NAME-PREFIX ...]
# full.png   every picture at its logical size, a row per clip or family in list order; the pictures drawn for
#            additive blending on black
# small.png  the same at 40 px, in colour and in greyscale
# cells.png  the cell-sized pictures at board scale on a tile, one and two layers of sauce
# clips.png  each effect clip frame by frame over a patch of board, added where the game adds it
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/board-sheet}
[ $# -gt 0 ] && shift
rm -rf "$out/row" "$out/cell" "$out/clip"
mkdir -p "$out/r" "$out/row" "$out/cell" "$out/clip"
python3 "$here/../resolve.py" "$here" "$out/r" --png "$@"

# Names in list order (they may hold blanks), and the family of each: the name without its frame number.
mapfile -t names < <(tail -n +2 "$here/pictures.tsv" | cut -f2 | while IFS= read -r n; do
  [ -f "$out/r/$n.png" ] && printf '%s\n' "$n"; done)
family() {
  sed -E 's/^[BGORWY]$/shuriken/; s/^[bgorwy]_[12]$/halves/; s/[0-9]+$//; s/_(b|g|o|r|w|y)$/_/
          s/^(Item|bombpart|pack_|travo|sous_|cage_|fish_|fish-).*/\1/' <<<"$1"
}
additive() { case $1 in Blast_*|"Comp 3"*) return 0 ;; esac; return 1; }

# grounds: a tile and the two sauce layers, two cells of 68 at double scale
ground() {
  printf '<svg xmlns="http://www.w3.org/2000/svg" width="136" height="136" viewBox="0 0 96 96">%s</svg>' "$2" > "$out/$1-own.svg"
  python3 "$here/../resolve.py" --file "$out/$1-own.svg" "$out/$1.svg"
  rsvg-convert -o "$out/$1.png" "$out/$1.svg"
}
ground tile '<use href="#cell" width="96" height="96"/>'
if [ -f "$out/r/sous_4.png" ]; then
  for s in sous_4 sous_5; do
    convert "$out/tile.png" \( "$out/r/$s.png" -resize 137x137 \) -gravity center -composite "$out/$s-ground.png"
  done
fi

cd "$out/r"
row=0 last=
files=()
flush() {
  [ ${#files[@]} -gt 0 ] || return 0
  local bg='#e9dcc4'
  additive "$last" && bg='#000000'
  montage -label '%t' "${files[@]}" -background "$bg" -fill "$([ "$bg" = '#000000' ] && echo white || echo black)" \
    -geometry '+6+6' -resize 50% -tile "${#files[@]}x1" -pointsize 10 "$out/row/$(printf %03d $row).png"
  row=$((row + 1)) files=()
}
for n in "${names[@]}"; do
  f=$(family "$n")
  if [ "$f" != "$last" ] || [ ${#files[@]} -ge 16 ]; then flush; fi
  last=$f files+=("$n.png")
done
flush
convert "$out"/row/*.png -background '#e9dcc4' -gravity west -append "$out/full.png"
montage "${names[@]/%/.png}" -background '#e9dcc4' -geometry '40x40+4+4' -tile 24x "$out/small-colour.png"
convert "$out/small-colour.png" -colorspace Gray "$out/small-grey.png"
convert "$out/small-colour.png" "$out/small-grey.png" -append "$out/small.png"

# rest scales by name: a picture of width w is shown at w * scale board units, two pixels a unit here
for n in "${names[@]}"; do
  case $n in
    Item*|BlowFish_*) s=0.7 ;; B|G|O|R|W|Y|knife_*|bomb_*|5el) s=0.6 ;;
    pack_9) s=0.75 ;; pack_?|fish_*) s=0.65 ;; cage_*) s=0.71 ;; box) s=0.6 ;;
    *) continue ;;
  esac
  w=$(identify -format '%w' "$n.png"); px=$(python3 -c "print(round($w*$s))")
  for g in tile sous_4-ground sous_5-ground; do
    [ -f "$out/$g.png" ] || continue
    convert "$out/$g.png" \( "$n.png" -resize "${px}x${px}" \) -gravity center -composite "$out/cell/$n-$g.png"
  done
done
if ls "$out"/cell/*.png >/dev/null 2>&1; then
  montage "$out"/cell/*.png -background '#553322' -geometry '+2+2' -tile 12x "$out/cells.png"
fi

# a 3x3 patch of board with pieces, and every effect clip played over it at its scale in the game
if [ -f Item1.png ] && [ -f "$out/tile.png" ]; then
  cells=()
  for p in Item1 Item3 Item5 Item2 Item4 Item6 Item2 Item1 Item5; do
    convert "$out/tile.png" \( "$p.png" -resize 134x134 \) -gravity center -composite "$out/clip/c${#cells[@]}.png"
    cells+=("$out/clip/c${#cells[@]}.png")
  done
  montage "${cells[@]}" -tile 3x3 -geometry +0+0 "$out/clip/board.png"
  crow=0
  for clip in "Blast_2_:1" "Blast_3_:0.8" "Comp 3_:0.7" "boom_:0.65" "Sous_:0.65" "BlowFish_:0.7" "portal_:0.72" "portal2_:0.72"; do
    prefix=${clip%:*} scale=${clip#*:} frames=()
    for n in "${names[@]}"; do
      [[ $n == "$prefix"* ]] || continue
      w=$(identify -format '%w' "$n.png"); px=$(python3 -c "print(round($w*$scale))")
      if additive "$n"; then
        convert "$out/clip/board.png" \( "$n.png" -resize "${px}x" -background black -alpha remove \) \
          -gravity center -compose linear-dodge -composite -resize 50% "$out/clip/f-$n.png"
      else
        convert "$out/clip/board.png" \( "$n.png" -resize "${px}x" \) -gravity center -composite -resize 50% "$out/clip/f-$n.png"
      fi
      frames+=("$out/clip/f-$n.png")
    done
    [ ${#frames[@]} -gt 0 ] || continue
    montage "${frames[@]}" -tile "${#frames[@]}x1" -geometry +2+2 "$out/clip/row$(printf %02d $crow).png"
    crow=$((crow + 1))
  done
  ls "$out"/clip/row*.png >/dev/null 2>&1 && convert "$out"/clip/row*.png -background '#553322' -gravity west -append "$out/clips.png"
fi
echo "$out/full.png $out/small.png $out/cells.png $out/clips.png"
