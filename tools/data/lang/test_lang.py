#!/usr/bin/env python3
"""Checks of the language folders and their tools: run with python3 -m unittest in this folder."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "texts"))
import build_textos as bt  # noqa: E402
import check  # noqa: E402
import formats  # noqa: E402
import translate  # noqa: E402

TEXTS = os.path.normpath(os.path.join(HERE, "..", "texts"))
TSV = {"cat": "textos_cat.tsv", "gal": "textos_gal.tsv", "eus": "textos_eus.tsv"}


class LanguageFolders(unittest.TestCase):
    def test_every_castilian_file_is_in_every_folder_and_matches_it(self):
        r = subprocess.run([sys.executable, os.path.join(HERE, "check.py")],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)

    def test_textos_is_built_from_its_tsv(self):
        caps = bt.parse_capacities(bt.CAPACITIES)
        for lang, tsv in TSV.items():
            texts, errors = bt.read_tsv(os.path.join(TEXTS, tsv))
            errors += bt.check(texts, caps)
            self.assertEqual(errors, [], lang)
            want = b"".join(texts[n][0].encode("cp1252") + b"\r\n" for n in range(1, bt.LAST_LINE + 1))
            with open(os.path.join(translate.DATA, formats.LANGS[lang], "textos"), "rb") as f:
                self.assertEqual(f.read(), want, lang)

    def test_texts_joined_at_run_time_keep_their_edges(self):
        cas, _ = bt.read_tsv(os.path.join(TEXTS, "textos_cas.tsv"))
        for lang, tsv in TSV.items():
            texts, _ = bt.read_tsv(os.path.join(TEXTS, tsv))
            for n in (284, 387, 388, 469, 471):   # no-break space after the title, indented items
                a, b = cas[n][0], texts[n][0]
                lead = len(a) - len(a.lstrip(" "))
                self.assertEqual(b[:lead], a[:lead], (lang, n))
                self.assertNotEqual(b[lead:lead + 1], " ", (lang, n))
                self.assertEqual(b.endswith("\u00a0"), a.endswith("\u00a0"), (lang, n))


class Translate(unittest.TestCase):
    def test_only_the_text_changes(self):
        src = ["INVE SANI Investigar muestras", "", "DEPO      Competir en un deporte", "123"]
        table = {"Investigar muestras": "Investigar mostres", "Competir en un deporte": "Competir"}
        out, problems = translate.translate_lines("fracortas", src, table)
        self.assertEqual(problems, [])
        self.assertEqual(out, ["INVE SANI Investigar mostres", "", "DEPO      Competir", "123"])

    def test_padded_field_keeps_its_width_and_refuses_a_longer_text(self):
        src = ["SANI INVE " + "Médico/a".ljust(40) + " 18  0"]
        out, problems = translate.translate_lines("profesio", src, {"Médico/a": "Metge/essa"})
        self.assertEqual(out, ["SANI INVE " + "Metge/essa".ljust(40) + " 18  0"])
        self.assertEqual(problems, [])
        out, problems = translate.translate_lines("profesio", src, {"Médico/a": "x" * 41})
        self.assertEqual(out, src)
        self.assertEqual(len(problems), 1)

    def test_missing_long_or_unsafe_translations_keep_the_castilian_line(self):
        cases = [
            ("otros", "- Otros estudios", {}, "no translation"),
            ("otros", "- Otros estudios", {"Otros estudios": "y" * 60}, "are read"),
            ("cursespe", "Curso de 500 horas.", {"Curso de 500 horas.": "500 orduko ikastaroa."}, "codes"),
            ("fp", "-Agraria", {"Agraria": "-Nekazaritza"}, "codes"),
            ("activida", "INVE Investigar", {"Investigar": "Recerca\u2192"}, "Windows-1252"),
        ]
        for name, line, table, why in cases:
            out, problems = translate.translate_lines(name, [line], table)
            self.assertEqual(out, [line], name)
            self.assertEqual(len(problems), 1, (name, problems))
            self.assertIn(why, problems[0], name)

    def test_keep_marker_in_a_table(self):
        import tempfile
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "t.tsv")
            with open(p, "w", encoding="utf-8") as f:
                f.write("# comment\nMusikene (Donostia)\t=\nMúsica\tMusika\nMúsica\tOtra\n")
            table, errors = translate.read_table(p)
        self.assertEqual(table["Musikene (Donostia)"], "Musikene (Donostia)")
        self.assertEqual(len(errors), 1)   # the same text translated twice


class Checker(unittest.TestCase):
    def test_faults_it_reports(self):
        src = ["-Agraria", "Jardinería", "", "Vivero"]
        cases = [
            (["-Nekazaritza", "Lorezaintza", "", "Mintegia"], 0),
            (["Nekazaritza", "Lorezaintza", "", "Mintegia"], 1),       # header marker lost
            (["-Nekazaritza", "Lorezaintza", "x", "Mintegia"], 1),     # blank line filled
            (["-Nekazaritza", "Lorezaintza", ""], 1),                  # a line dropped
            (["-Nekazaritza", "L" * 61, "", "Mintegia"], 1),           # cut at run time
        ]
        for dst, n in cases:
            faults, _ = check.compare("fp", src, dst)
            self.assertEqual(len(faults), n, (dst, faults))

    def test_a_line_is_as_wide_as_the_narrowest_place_that_shows_it(self):
        item = "10" + "x" * 65                  # the interest is printed from column 3
        cases = [
            ("cuesgm", ["h" * 65, "h" * 66], [2]),          # headings are printed whole
            ("cuesgm", ["h"] * 11 + [item, item + "x"], [13]),
            ("carreran", ["d" * 45, "d" * 46], [2]),        # the double-degree list's cut
            ("fp", ["t" * 59 + "   ", "t" * 60], [2]),      # trailing blanks are not text
            ("certificah", ["A" + "r" * 26] + ["x"] * 8 + ["AB 60 " + "d" * 61], [1]),
            ("danza", ["a" * 61], [1]),
            ("itinerar", ["a" * 46] + ["b"] * 13 + ["c" * 54], [1]),   # an area's name beside its mark
        ]
        for name, lines, faulty in cases:
            with self.subTest(name=name, lines=len(lines)):
                self.assertEqual([n for n, _, _ in formats.too_wide(name, lines)], faulty)

    def test_a_translation_may_not_run_as_far_as_a_castilian_line_that_is_cut(self):
        faults, _ = check.compare("carreran", ["d" * 50], ["e" * 50])
        self.assertEqual(faults, ["line 1: 50 characters, 45 are shown"])

    def test_lines_still_in_castilian_are_counted_not_faults(self):
        faults, same = check.compare("fp", ["-Agraria", "Vivero"], ["-Nekazaritza", "Vivero"])
        self.assertEqual((faults, same), ([], [2]))


if __name__ == "__main__":
    unittest.main()
