#!/usr/bin/env python3
"""Shows that check.py passes the shipped language files and catches each kind of fault in a spoiled copy."""

import os
import shutil
import tempfile
import unittest

import check

# (what is spoiled, language, text replaced, its replacement, a fault line must contain this)
SPOILED = [
    ("a key lost", "de_DE", "<buttonSend>Senden</buttonSend>", "", "de_DE: buttonSend: missing"),
    ("a key unknown", "it_IT", "<locale>", "<locale><buttonQuit>Esci</buttonQuit>", "buttonQuit: not in keys.tsv"),
    ("keys out of order", "fr_FR", "<error>Erreur</error>\n    <wait>Un instant…</wait>",
     "<wait>Un instant…</wait>\n    <error>Erreur</error>", "fr_FR: keys are not in the order"),
    ("a key twice", "es_ES", "<locale>", "<locale><error>Fallo</error>", "error: given twice"),
    ("a nested text", "tr_TR", "<error>Hata</error>", "<error><b>Hata</b></error>", "error: a text has no"),
    ("not XML", "ru_RU", "</locale>", "", "ru_RU: does not parse"),
    ("a text left out", "it_IT", "<error>Errore</error>", "<error/>", "error: has a text exactly when"),
    ("a count lost", "fr_FR", "Continuer pour NNN pièces", "Continuer", "continueGame: NNN 0 times"),
    ("a second value lost", "tr_TR", "MMM puanla", "puanla", "shareWallText: MMM 0 times"),
    ("a count in one plural form only", "ru_RU", "Собери NNN ::красный::", "Собери ::NNN красный::",
     "levelOrderSushiRed: NNN 0 times"),
    ("plural forms where no rule reads them", "ru_RU", "Уровень NNN пройден!", "Уровень NNN ::пройден::",
     "levelWin: this text is shown as it stands"),
    ("too many plural parts", "ru_RU", "::бомбу::бомбы::бомб::", "::бомбу::бомбы::бомб::::", "orderBomb: at most"),
    ("a Russian count without forms", "ru_RU", "Набери NNN ::очко::очка::очков::", "Набери NNN очков",
     "orderScores: Russian counts need"),
    ("a character no font has", "it_IT", "Così", "Così 🍣", "Comfortaa-Bold.ttf cannot draw '🍣'"),
    ("Cyrillic in the Japanese font", "jp_JP", "<error>エラー</error>", "<error>Ошибка</error>", "cannot draw 'О'"),
    ("a rare kanji", "jp_JP", "お寿司を右", "お鮨を右", "鮨 is not a JIS level 1 kanji"),
    ("a plain space in French", "fr_FR", "Niveau NNN réussi\u00a0!", "Niveau NNN réussi !", "levelWin: French needs"),
    ("a French guillemet unspaced", "fr_FR", "«\u00a0Destruction", "«Destruction", "after «"),
    ("a Spanish question unopened", "es_ES", "¿Sabías", "Sabías", "each ¿ goes with a ?"),
    ("German quotes unclosed", "de_DE", "„Zerstörer“", "„Zerstörer", "each „ goes with a “"),
    ("ASCII punctuation in Japanese", "jp_JP", "時間切れ！", "時間切れ!", "full-width punctuation"),
    ("a space in Japanese", "jp_JP", "友達を招待", "友達を 招待", "no spaces between words"),
    ("a straight apostrophe", "it_IT", "dall’app", "dall'app", "typographic apostrophe"),
]


class CheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fonts, faults = check.load_fonts(None)
        assert not faults, faults

    def test_shipped_files_pass(self):
        self.assertEqual(check.check_folder(check.HERE, self.fonts), [])

    def test_each_spoiled_copy_is_caught(self):
        for what, language, old, new, expected in SPOILED:
            with self.subTest(what), tempfile.TemporaryDirectory() as folder:
                for name in os.listdir(check.HERE):
                    if name.endswith((".xml", ".tsv")):
                        shutil.copy(os.path.join(check.HERE, name), folder)
                path = os.path.join(folder, language + ".xml")
                with open(path, encoding="utf-8") as file:
                    text = file.read()
                self.assertIn(old, text)
                with open(path, "w", encoding="utf-8") as file:
                    file.write(text.replace(old, new, 1))
                faults = check.check_folder(folder, self.fonts)
                self.assertTrue(any(expected in fault for fault in faults), faults)

    def test_baked_fonts_must_hold_every_character(self):
        with tempfile.TemporaryDirectory() as baked:
            # A baked Latin font of plain ASCII, and a Japanese one without any kana.
            for font, characters in (("gold", range(32, 127)), ("goldjapan", range(32, 127))):
                chars = "".join(f'<char id="{c}" x="0" y="0" width="1" height="1"/>' for c in characters)
                with open(os.path.join(baked, font + ".fnt"), "w", encoding="utf-8") as file:
                    file.write(f"<font><chars>{chars}</chars></font>")
            fonts, faults = check.load_fonts(baked)
            self.assertEqual(faults, [])
            faults = check.check_folder(check.HERE, fonts)
        self.assertIn("de_DE: buttonClose: " + os.path.join(baked, "gold.fnt") + " cannot draw 'ß' (U+00DF)", faults)
        self.assertTrue(any(f.startswith("jp_JP: error: ") and "goldjapan.fnt cannot draw 'エ'" in f for f in faults))
        self.assertFalse(any(f.startswith("en_US") for f in faults), "English is plain ASCII")

    def test_font_map_agrees_with_known_glyphs(self):
        comfortaa = self.fonts["gold"][0][1]
        japanese = self.fonts["goldjapan"][0][1]
        for character in "AzÄßİışğЖё„«¡\u00a0…":
            self.assertIn(ord(character), comfortaa, character)
        for character in "あア寿司、。！「":
            self.assertIn(ord(character), japanese, character)
        self.assertNotIn(ord("寿"), comfortaa)


if __name__ == "__main__":
    unittest.main()
