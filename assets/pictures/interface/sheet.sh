#!/bin/bash
# Renders this folder's pictures the way the baker will (values filled in, library defs copied in),
# then makes contact sheets and two screen mocks for checking them by eye.
# Usage: sheet.sh [OUTDIR] [NAME-PATTERN]   (default OUTDIR: build-sheets/ at the top of the tree)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out=${1:-$root/build-sheets}
pattern=${2:-.}
png=$out/png
python3 "$here/../resolve.py" "$here" "$png" --png --match "$pattern"

# One sheet per atlas at the logical size, labelled by name.
mkdir -p "$out/logical"
for atlas in items wins menu valentine invite loose; do
    files=()
    while IFS= read -r n; do
        for f in "$png/$n@$atlas.png" "$png/$n.png"; do
            [ -f "$f" ] || continue
            convert "$f" -resize 50% "$out/logical/$(basename "$f")"
            files+=("$out/logical/$(basename "$f")")
            break
        done
    done < <(awk -F'\t' -v a="$atlas" 'NR > 1 && index($1, a) { print $2 }' "$here/pictures.tsv")
    [ ${#files[@]} -gt 0 ] || continue
    montage -label '%t' -pointsize 12 -background '#8fb6c6' -geometry '+6+6' -tile 8x "${files[@]}" \
        "$out/sheet-$atlas.png"
done

# Lays pictures over a ground: OUT, the ground's convert arguments, then rows on stdin of
# "picture size gravity +x+y [more operations on the picture]".
compose() {
    local target=$1 args=() picture size gravity place more
    shift
    args=("$@")
    while read -r picture size gravity place more; do
        if [ ! -f "$png/$picture.png" ]; then
            echo "no $picture.png: $(basename "$target") left out" >&2
            return 0
        fi
        # shellcheck disable=SC2206  # the further operations are words
        args+=(\( "$png/$picture.png" -resize "$size" $more \) -gravity "$gravity" -geometry "$place" -composite)
    done
    convert "${args[@]}" "$target"
}

# The level screen in portrait, 730 x 1100, its board area left blank.
compose "$out/mock-level.png" "$png/back.png" -resize '730x830!' -background '#5a3424' -gravity center \
    -extent 730x1100 <<'ROWS'
paneltop 730x50! northwest +0+0
level_panel 89x48! northwest +320+1
heart 50x45 northwest +10+2
plus 64x31! northwest +50+9
disc 54x54 northwest +130+-2
plus2 100x31! northwest +170+9
help 34x34 northwest +520+8
sound 34x34 northwest +560+8
music 34x34 northwest +599+8
lifetimer 134x67 northwest +30+40
panel2 104x116 northwest +20+120
moves_en 80x22 northwest +32+127
score_en 80x22 northwest +32+197
panel3 104x124 northwest +20+245
order_en 80x22 northwest +32+252
checked 36x36 northwest +80+272
vetka2 68x490 northwest +40+380
vetka 68x490 northwest +40+620 -gravity south -crop 68x250+0+0 +repage
Flower_anim_14 40x40 northwest +50+600
cookCorpse 190x400 northwest +520+700
cookLeftHand 190x180 northwest +394+708
cookRightHand 190x170 northwest +647+718
iconSwap 114x114 northwest +140+975
iconDestroy 114x114 northwest +260+975
ROWS

# A window: the level's start window with its three boosters and the friends' strip.
compose "$out/mock-window.png" -size 720x1100 xc:'#6f8fb0' <<'ROWS'
tobrello1s 468x83 north +0+20
back2 676x598! north +0+130
paperFriends1 500x490 north +0+150
level_panel 300x72! north +0+160
close2 70x70 northwest +600+130
hole1 110x110 northwest +165+400
iconDestroy 76x76 northwest +182+397
hole1 110x110 northwest +305+400
iconSwap 76x76 northwest +322+397
hole1 110x110 northwest +445+400
iconFive 76x76 northwest +462+397
pinkButton 240x80 north +0+540
paperFriends3 480x240 north +0+760
userIcon_small 58x58 northwest +200+840
userIcon_small 58x58 northwest +331+840
userIcon_small 58x58 northwest +462+840
ROWS
echo "sheets in $out"
