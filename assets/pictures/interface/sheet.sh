#!/bin/sh
# Renders this folder's pictures the way the baker will (values filled in, library defs copied in),
# then makes contact sheets and two screen mocks for checking them by eye.
# Usage: sheet.sh [OUTDIR] [NAME-PATTERN]   (default OUTDIR: build-sheets/ at the top of the tree)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
out=${1:-$root/build-sheets}
pattern=${2:-.}
mkdir -p "$out/svg" "$out/png"

# Expand each row into a self-contained SVG.
python3 - "$here" "$out/svg" "$pattern" <<'EOF'
import re, sys, pathlib, xml.etree.ElementTree as ET
here, dest, pattern = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3]
NS = "http://www.w3.org/2000/svg"
ET.register_namespace("", NS)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")
library = {}
for f in sorted((here.parent / "library").glob("*.svg")):
    for defs in ET.parse(f).getroot().iter(f"{{{NS}}}defs"):
        for child in defs:
            if child.get("id"):
                library[child.get("id")] = child
for line in (here / "pictures.tsv").read_text().splitlines()[1:]:
    if not line.strip():
        continue
    atlas, name, width, height, source, *rest = line.split("\t")
    if not re.search(pattern, name):
        continue
    text = (here / source).read_text()
    for pair in filter(None, (rest[0] if rest else "").split(";")):
        key, value = pair.split("=", 1)
        text = text.replace("{{" + key + "}}", value)
    left = re.findall(r"\{\{\w+\}\}", text)
    if left:
        sys.exit(f"{name}: no value for {left[0]}")
    svg = ET.fromstring(text)
    if svg.get("width") != width or svg.get("height") != height:
        sys.exit(f"{name}: svg is {svg.get('width')}x{svg.get('height')}, row says {width}x{height}")
    own = {e.get("id") for e in svg.iter() if e.get("id")}
    defs = ET.SubElement(svg, f"{{{NS}}}defs")
    for key, element in library.items():
        if key not in own:
            defs.append(element)
    ET.ElementTree(svg).write(dest / f"{name}.svg", encoding="unicode")
EOF

# Render at twice the logical size, three at a time.
ls "$out/svg" | sed "s/\.svg$//" | grep -E "$pattern" |
    xargs -P3 -I{} rsvg-convert -z 2 "$out/svg/{}.svg" -o "$out/png/{}.png"

# One sheet per atlas at the logical size, labelled by name.
mkdir -p "$out/logical"
for atlas in items wins menu valentine invite loose; do
    names=$(awk -F'\t' -v a="$atlas" 'NR > 1 && index($1, a) { print $2 }' "$here/pictures.tsv")
    files=""
    for n in $names; do
        [ -f "$out/png/$n.png" ] || continue
        convert "$out/png/$n.png" -resize 50% "$out/logical/$n.png"
        files="$files $out/logical/$n.png"
    done
    [ -n "$files" ] || continue
    montage -label '%t' -pointsize 12 -background '#8fb6c6' -geometry '+6+6' -tile 8x \
        $files "$out/sheet-$atlas.png"
done

# Mocks of the level screen (portrait 730 x 1100, board area left blank) and of a window.
png=$out/png
if [ -f "$png/back.png" ] && [ -f "$png/paneltop.png" ]; then
    convert "$png/back.png" -resize 730x830! -gravity center -extent 730x1100 -background '#5a3424' \
        \( "$png/paneltop.png" -resize 730x50! \) -gravity northwest -geometry +0+0 -composite \
        \( "$png/level_panel.png" -resize 89x48! \) -geometry +320+1 -composite \
        \( "$png/heart.png" -resize 50x45 \) -geometry +10+2 -composite \
        \( "$png/plus.png" -resize 64x31! \) -geometry +50+9 -composite \
        \( "$png/disc.png" -resize 54x54 \) -geometry +130+-2 -composite \
        \( "$png/plus2.png" -resize 100x31! \) -geometry +170+9 -composite \
        \( "$png/help.png" -resize 34x34 \) -geometry +520+8 -composite \
        \( "$png/sound.png" -resize 34x34 \) -geometry +560+8 -composite \
        \( "$png/music.png" -resize 34x34 \) -geometry +599+8 -composite \
        \( "$png/lifetimer.png" -resize 134x67 \) -geometry +30+40 -composite \
        \( "$png/panel2.png" -resize 104x116 \) -geometry +20+120 -composite \
        \( "$png/moves_en.png" -resize 80x22 \) -geometry +32+127 -composite \
        \( "$png/score_en.png" -resize 80x22 \) -geometry +32+197 -composite \
        \( "$png/panel3.png" -resize 104x124 \) -geometry +20+245 -composite \
        \( "$png/order_en.png" -resize 80x22 \) -geometry +32+252 -composite \
        \( "$png/checked.png" -resize 36x36 \) -geometry +80+272 -composite \
        \( "$png/vetka2.png" -resize 68x490 \) -geometry +40+380 -composite \
        \( "$png/vetka.png" -resize 68x490 -gravity south -crop 68x250+0+0 +repage \) -gravity northwest -geometry +40+620 -composite \
        \( "$png/Flower_anim_14.png" -resize 40x40 \) -geometry +50+600 -composite \
        \( "$png/cookCorpse.png" -resize 190x400 \) -geometry +520+700 -composite \
        \( "$png/cookLeftHand.png" -resize 190x180 \) -geometry +394+708 -composite \
        \( "$png/cookRightHand.png" -resize 190x170 \) -geometry +647+718 -composite \
        \( "$png/iconSwap.png" -resize 114x114 \) -geometry +140+975 -composite \
        \( "$png/iconDestroy.png" -resize 114x114 \) -geometry +260+975 -composite \
        "$out/mock-level.png"
fi
if [ -f "$png/back2.png" ] && [ -f "$png/paperFriends1.png" ]; then
    convert -size 720x1100 xc:'#6f8fb0' \
        \( "$png/tobrello1s.png" -resize 468x83 \) -gravity north -geometry +0+20 -composite \
        \( "$png/back2.png" -resize 676x598! \) -gravity north -geometry +0+130 -composite \
        \( "$png/paperFriends1.png" -resize 500x490 \) -geometry +0+150 -composite \
        \( "$png/level_panel.png" -resize 300x72! \) -geometry +0+160 -composite \
        \( "$png/close2.png" -resize 70x70 \) -gravity northwest -geometry +600+130 -composite \
        \( "$png/hole1.png" -resize 110x110 \) -geometry +165+400 -composite \
        \( "$png/iconDestroy.png" -resize 76x76 \) -geometry +182+397 -composite \
        \( "$png/hole1.png" -resize 110x110 \) -geometry +305+400 -composite \
        \( "$png/iconSwap.png" -resize 76x76 \) -geometry +322+397 -composite \
        \( "$png/hole1.png" -resize 110x110 \) -geometry +445+400 -composite \
        \( "$png/iconFive.png" -resize 76x76 \) -geometry +462+397 -composite \
        \( "$png/pinkButton.png" -resize 240x80 \) -gravity north -geometry +0+540 -composite \
        \( "$png/paperFriends3.png" -resize 480x240 \) -geometry +0+760 -composite \
        \( "$png/userIcon_small.png" -resize 58x58 \) -gravity northwest -geometry +200+840 -composite \
        \( "$png/userIcon_small.png" -resize 58x58 \) -geometry +331+840 -composite \
        \( "$png/userIcon_small.png" -resize 58x58 \) -geometry +462+840 -composite \
        "$out/mock-window.png"
fi
echo "sheets in $out"
