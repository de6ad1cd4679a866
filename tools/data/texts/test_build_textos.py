#!/usr/bin/env python3
"""Checks of the Castilian text generator: run with python3 -m unittest in this folder."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_textos as bt  # noqa: E402


class CapacityTable(unittest.TestCase):
    def test_every_copied_line_has_a_capacity(self):
        caps = bt.parse_capacities(bt.CAPACITIES)
        self.assertEqual(len(caps), 729)  # lines 2..749 minus the ones no window shows
        self.assertEqual(set(caps) | bt.NOT_SHOWN | {1}, set(range(1, 750)))
        self.assertFalse(set(caps) & bt.NOT_SHOWN)

    def test_spot_capacities(self):
        caps = bt.parse_capacities(bt.CAPACITIES)
        for n, cap in [(2, 6), (188, 2), (670, 2), (163, 75), (189, 75), (429, 75),
                       (14, 32), (18, 32), (583, 12), (749, 45)]:
            self.assertEqual(caps[n], cap, n)


class ArtsHeadings(unittest.TestCase):
    def test_each_language_heads_each_study_with_its_own_schools(self):
        for lang in ("cas", "cat", "gal", "eus"):
            with self.subTest(lang):
                texts, errors = bt.read_tsv(os.path.join(HERE, f"textos_{lang}.tsv"))
                self.assertEqual(errors + bt.check_arts_headings(texts), [])

    def test_a_heading_of_another_study_fails(self):
        texts, _ = bt.read_tsv(os.path.join(HERE, "textos_cas.tsv"))
        texts[531], texts[532] = texts[532], texts[531]  # dance headed as drama and back
        errors = bt.check_arts_headings(texts)
        self.assertEqual([e.split(" ")[1] for e in errors], ["531", "532"])


class BalloonLastLines(unittest.TestCase):
    def test_no_language_has_letters_below_the_line_in_a_balloons_last_line(self):
        for lang in ("cas", "cat", "gal", "eus"):
            with self.subTest(lang):
                texts, _ = bt.read_tsv(os.path.join(HERE, f"textos_{lang}.tsv"))
                self.assertEqual(bt.check_balloon_last_lines(texts), [])

    def test_a_descender_in_a_last_line_fails(self):
        texts = {156: ("cada familia.", 1), 159: ("preto da túa casa.", 2), 162: ("Boa sorte!", 3)}
        errors = bt.check_balloon_last_lines(texts)
        self.assertEqual(len(errors), 1)
        self.assertIn("line 159", errors[0])


class Build(unittest.TestCase):
    def run_build(self, tsv_text, *extra):
        with tempfile.TemporaryDirectory() as d:
            tsv = os.path.join(d, "t.tsv")
            out = os.path.join(d, "textos")
            with open(tsv, "w", encoding="utf-8") as f:
                f.write(tsv_text)
            r = subprocess.run([sys.executable, os.path.join(HERE, "build_textos.py"),
                                "--tsv", tsv, "--out", out, *extra],
                               capture_output=True, text=True)
            data = None
            if os.path.exists(out):
                with open(out, "rb") as f:
                    data = f.read()
            return r, data

    # The arts menu and its headings, which must name their own studies.
    ARTS = {525: "Artes", 526: "Música", 527: "Danza", 528: "Teatro", 529: "Escuelas de artes",
            530: "Conservatorios de música", 531: "Conservatorios de danza", 532: "Escuelas de teatro"}

    def full_tsv(self, override):
        rows = []
        for n in range(1, bt.LAST_LINE + 1):
            rows.append(f"{n}\t{override.get(n, self.ARTS.get(n, 'Sí'))}")
        return "\n".join(rows) + "\n"

    def test_committed_file_is_up_to_date(self):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "textos")
            r = subprocess.run([sys.executable, os.path.join(HERE, "build_textos.py"), "--out", out],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(out, "rb") as f, open(bt.DEFAULT_OUT, "rb") as g:
                self.assertEqual(f.read(), g.read(), "rerun build_textos.py")

    def test_output_is_windows_1252_crlf(self):
        r, data = self.run_build(self.full_tsv({2: "Año"}))
        self.assertEqual(r.returncode, 0, r.stderr)
        lines = data.split(b"\r\n")
        self.assertEqual(len(lines), bt.LAST_LINE + 1)  # last CR LF ends the file
        self.assertEqual(lines[1], "Año".encode("cp1252"))
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))

    def test_bad_texts_fail_and_write_nothing(self):
        cases = {
            "over capacity": {2: "Siete c"},            # capacity 6
            "trailing blank": {3: "Hola "},
            "empty": {4: ""},
            "not Windows-1252": {5: "Ω"},
            "unused line over 75": {172: "x" * 76},
        }
        for name, override in cases.items():
            with self.subTest(name):
                r, data = self.run_build(self.full_tsv(override))
                self.assertNotEqual(r.returncode, 0)
                self.assertIsNone(data)

    def test_missing_and_duplicate_lines_fail(self):
        tsv = self.full_tsv({})
        for name, text in {"missing": tsv.replace("\n700\tSí\n", "\n"),
                           "duplicate": tsv + "12\tOtra\n"}.items():
            with self.subTest(name):
                r, data = self.run_build(text)
                self.assertNotEqual(r.returncode, 0)
                self.assertIsNone(data)


if __name__ == "__main__":
    unittest.main()
