#!/usr/bin/env python3
"""Checks the language files against keys.tsv and against the fonts that draw them.

Every file must parse as a flat locale document, carry exactly the keys of keys.tsv, keep the English placeholders,
follow its language's typography, and use only characters that its font can draw. With --baked DIR the baked bitmap
fonts in DIR are checked as well. Prints one line per fault and exits 1 when there is any.
Standard library only, so that it runs before anything is built.
"""

import argparse
import glob
import os
import re
import struct
import sys
import unicodedata
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = ["en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "jp_JP", "ru_RU", "tr_TR"]
KEY_NAME = re.compile(r"^[A-Za-z0-9_-]+$")
PLACEHOLDERS = ["NNN", "MMM"]
FORM_SEPARATOR = "::"
MOST_FORM_PARTS = 5  # stem, one, two to four, many, tail

# The bitmap font that draws each language, and the outline font it is baked from.
FONT_FILES = {"gold": "Comfortaa-Bold.ttf", "goldjapan": "Mplus1-Bold.otf"}
LANGUAGE_FONT = {language: "gold" for language in LANGUAGES} | {"jp_JP": "goldjapan"}
FONT_FOLDERS = ["/usr/share/fonts", "/usr/local/share/fonts", os.path.expanduser("~/.local/share/fonts")]

# Per language: patterns that must not occur in a line of a text, and what is wrong when one does.
TYPOGRAPHY = {
    "de_DE": [(r'["«»”]', "German quotes are „…“")],
    "fr_FR": [
        (r"[^\u00a0!?][!?:;»]", "French needs a no-break space before ! ? : ; »"),
        (r"«[^\u00a0]", "French needs a no-break space after «"),
        (r'["“”]', "French quotes are « … »"),
    ],
    "es_ES": [(r'["“”]', "Spanish quotes are «…»")],
    "it_IT": [(r'["“”]', "Italian quotes are «…»")],
    "ru_RU": [(r'["“”„]', "Russian quotes are «…»")],
    "tr_TR": [(r'["«»„]', "Turkish quotes are “…”")],
    "jp_JP": [
        (r"[ \u00a0]", "Japanese puts no spaces between words"),
        (r"[!?,.:;()]", "Japanese takes full-width punctuation"),
        (r'["“”«»]', "Japanese quotes are 「…」"),
    ],
}
TYPOGRAPHY_BUT_ENGLISH = [(r"  ", "double space"), (r"'", "a typographic apostrophe ’ is wanted")]
# Marks that come in pairs, per language: each opening one is closed.
PAIRS = {
    "de_DE": [("„", "“")],
    "es_ES": [("¡", "!"), ("¿", "?"), ("«", "»")],
    "fr_FR": [("«", "»")],
    "it_IT": [("«", "»")],
    "ru_RU": [("«", "»")],
    "tr_TR": [("“", "”")],
    "jp_JP": [("「", "」")],
}


def read_keys(path):
    """The rows of keys.tsv as dictionaries by column name, in file order."""
    with open(path, encoding="utf-8") as file:
        header, *lines = [line.rstrip("\n").split("\t") for line in file if line.strip()]
    return [dict(zip(header, line)) for line in lines]


def read_locale(path):
    """The texts of one language file as (texts by key, faults)."""
    faults = []
    try:
        root = ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        return {}, [f"does not parse: {error}"]
    if root.tag != "locale" or root.attrib:
        faults.append("the root must be a plain <locale>")
    texts = {}
    for element in root:
        key = element.tag
        if not KEY_NAME.match(key):
            faults.append(f"{key}: a key holds only letters, digits, - and _")
        if element.attrib or len(element):
            faults.append(f"{key}: a text has no attributes and no children")
        if key in texts:
            faults.append(f"{key}: given twice")
        if (element.tail or "").strip():
            faults.append(f"{key}: stray text after the element")
        texts[key] = (element.text or "").strip()
    return texts, faults


def variants(text):
    """The texts a player can see: one per plural form when the text carries forms."""
    if FORM_SEPARATOR not in text:
        return [text]
    parts = (text.split(FORM_SEPARATOR) + [""] * MOST_FORM_PARTS)[:MOST_FORM_PARTS]
    stem, one, few, many, tail = parts
    return [stem + form + tail for form in (one, few, many)]


def check_forms(key, text, counted, language):
    if FORM_SEPARATOR not in text:
        if counted and language == "ru_RU" and "NNN" in text:
            return [f"{key}: Russian counts need their plural forms"]
        return []
    if not counted:
        return [f"{key}: this text is shown as it stands, so it cannot carry plural forms"]
    if text.count(FORM_SEPARATOR) >= MOST_FORM_PARTS:
        return [f"{key}: at most {MOST_FORM_PARTS} plural parts"]
    return []


def check_placeholders(key, text, english):
    faults = []
    for placeholder in PLACEHOLDERS:
        wanted = english.count(placeholder)
        for variant in variants(text):
            if variant.count(placeholder) != wanted:
                faults.append(f"{key}: {placeholder} {variant.count(placeholder)} times, English has it {wanted}")
                break
    return faults


def check_typography(key, text, language):
    rules = (TYPOGRAPHY_BUT_ENGLISH if language != "en_US" else []) + TYPOGRAPHY.get(language, [])
    lines = text.replace(FORM_SEPARATOR, "").split("\n")
    faults = [f"{key}: {why}" for pattern, why in rules if any(re.search(pattern, line) for line in lines)]
    for opening, closing in PAIRS.get(language, []):
        if text.count(opening) != text.count(closing):
            faults.append(f"{key}: each {opening} goes with a {closing}")
    return faults


def find_font(name):
    for folder in FONT_FOLDERS:
        found = glob.glob(os.path.join(folder, "**", name), recursive=True)
        if found:
            return found[0]
    return None


def font_characters(path):
    """The code points that an OpenType or TrueType font maps to a glyph, read from its cmap table."""
    with open(path, "rb") as file:
        data = file.read()
    (tables,) = struct.unpack_from(">H", data, 4)
    records = {data[12 + 16 * i : 16 + 16 * i]: struct.unpack_from(">I", data, 20 + 16 * i)[0] for i in range(tables)}
    cmap = records[b"cmap"]
    _, subtables = struct.unpack_from(">HH", data, cmap)
    best = {}
    for i in range(subtables):
        platform, _, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        (form,) = struct.unpack_from(">H", data, cmap + offset)
        if platform in (0, 3) and form in (4, 12):
            best[form] = cmap + offset
    if 12 in best:
        return _cmap_format12(data, best[12])
    return _cmap_format4(data, best[4])


def _cmap_format12(data, at):
    (groups,) = struct.unpack_from(">I", data, at + 12)
    characters = set()
    for i in range(groups):
        first, last, glyph = struct.unpack_from(">III", data, at + 16 + 12 * i)
        characters.update(c for c in range(first, last + 1) if glyph + c - first)
    return characters


def _cmap_format4(data, at):
    (segments,) = struct.unpack_from(">H", data, at + 6)
    segments //= 2
    ends = at + 14
    starts = ends + 2 * segments + 2
    deltas = starts + 2 * segments
    ranges = deltas + 2 * segments
    characters = set()
    for s in range(segments):
        (end,) = struct.unpack_from(">H", data, ends + 2 * s)
        (start,) = struct.unpack_from(">H", data, starts + 2 * s)
        (delta,) = struct.unpack_from(">h", data, deltas + 2 * s)
        (offset,) = struct.unpack_from(">H", data, ranges + 2 * s)
        for c in range(start, min(end, 0xFFFE) + 1):
            if offset:
                (glyph,) = struct.unpack_from(">H", data, ranges + 2 * s + offset + 2 * (c - start))
                glyph = (glyph + delta) % 65536 if glyph else 0
            else:
                glyph = (c + delta) % 65536
            if glyph:
                characters.add(c)
    return characters


def is_common_kanji(character):
    """Whether a kanji is of JIS level 1, the set that the Japanese font is baked with."""
    try:
        code = character.encode("euc_jp")
    except UnicodeEncodeError:
        return False
    return len(code) == 2 and 0xB0 <= code[0] <= 0xCF


def baked_characters(path):
    """The code points of a baked bitmap font, read from its char elements."""
    return {int(char.get("id")) for char in ElementTree.parse(path).getroot().iter("char")}


def check_drawable(key, text, sources):
    """Faults for the characters of text that a font source (outline or baked) lacks."""
    faults = []
    for character in sorted(set(text) - {"\n"}):
        for source, characters in sources:
            if ord(character) not in characters:
                faults.append(f"{key}: {source} cannot draw {character!r} (U+{ord(character):04X})")
    return faults


def check_kanji(key, text):
    rare = [c for c in text if unicodedata.name(c, "").startswith("CJK UNIFIED") and not is_common_kanji(c)]
    return [f"{key}: {c} is not a JIS level 1 kanji; write it in kana" for c in dict.fromkeys(rare)]


def check_language(folder, language, rows, english, fonts):
    texts, faults = read_locale(os.path.join(folder, language + ".xml"))
    keys = [row["key"] for row in rows]
    faults += [f"{key}: missing" for key in keys if key not in texts]
    faults += [f"{key}: not in keys.tsv" for key in texts if key not in keys]
    if set(texts) == set(keys) and list(texts) != keys:
        faults.append("keys are not in the order of keys.tsv, so the files no longer read side by side")
    font = LANGUAGE_FONT[language]
    for row in rows:
        key, text = row["key"], texts.get(row["key"])
        if text is None:
            continue
        if bool(text) != bool(english.get(key)):
            faults.append(f"{key}: has a text exactly when the English has one")
        faults += check_forms(key, text, row.get("forms") == "yes", language)
        faults += check_placeholders(key, text, english.get(key, ""))
        faults += check_typography(key, text, language)
        faults += check_drawable(key, text, fonts[font])
        if font == "goldjapan":
            faults += check_kanji(key, text)
    return faults


def load_fonts(baked):
    """For each bitmap font, the character sets that must hold every character it draws."""
    fonts, faults = {}, []
    for font, file in FONT_FILES.items():
        path = find_font(file)
        if path is None:
            faults.append(f"font {file} is not installed")
            fonts[font] = []
            continue
        fonts[font] = [(file, font_characters(path))]
        if baked:
            fnt = os.path.join(baked, font + ".fnt")
            if os.path.exists(fnt):
                fonts[font].append((fnt, baked_characters(fnt)))
            else:
                faults.append(f"{fnt} is missing")
    return fonts, faults


def check_folder(folder, fonts):
    """Every fault of the language files in folder, each line led by its language."""
    rows = read_keys(os.path.join(folder, "keys.tsv"))
    english, _ = read_locale(os.path.join(folder, "en_US.xml"))
    faults = []
    for language in LANGUAGES:
        faults += [f"{language}: {fault}" for fault in check_language(folder, language, rows, english, fonts)]
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--baked", metavar="DIR", help="also check the baked fonts in DIR (build/assets)")
    arguments = parser.parse_args()
    fonts, faults = load_fonts(arguments.baked)
    faults += check_folder(HERE, fonts)
    for fault in faults:
        print(fault)
    print(f"{len(LANGUAGES)} languages: {len(faults)} faults", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
