"""Where the translatable text sits on each line of the language files.

Every file of the Castilian folder is described by a pattern that splits a
line into a fixed part before the text ("pre": codes, section numbers, list
markers such as "-", " -", "- ", "|"), the text itself and a fixed part after
it ("post": codes or numbers in fixed columns, trailing blanks). Only the text
is ever replaced; "pre" and "post" are copied byte for byte, so codes, header
markers and the line numbering that other files point at stay as they are.

PADDED files keep their text in a fixed-width field: a translation is padded
with blanks to the width of the Castilian field and must not be longer.
WIDTHS is the number of characters of a line that the program shows and
prints whole: the narrowest of the width its reader keeps and the widths the
windows and printed reports cut it to. A line of any language, Castilian too,
that runs past it (trailing blanks aside) would be cut at run time.
"""
import os
import re


def _idiomas():
    """The program's languages, read from its table (kIdiomas in
    core/data/idiomas.h): (index, folder, short name) of each row."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "core", "data", "idiomas.h")
    with open(path, encoding="ascii") as f:
        rows = re.findall(r'^\s*\{(\d+), "([^"]+)", "([^"]+)",', f.read(), re.M)
    if len(rows) < 2:
        raise SystemExit(f"{path}: no table of languages found")
    return [(int(i), carpeta, sufijo) for i, carpeta, sufijo in rows]


IDIOMAS = _idiomas()
# The languages made from the Castilian files (the first row): short name and
# folder of the data folder.
LANGS = {sufijo: carpeta for i, carpeta, sufijo in IDIOMAS[1:]}

# list markers and layout characters that open a line
_MARK = r"[ \-\|!<\*=#>]*"
DEFAULT = rf"(?P<pre>{_MARK})(?P<text>.*?)(?P<post> *)"

RULES = {
    "activida": r"(?P<pre>\S{4} )(?P<text>.*?)(?P<post> *)",
    "fracortas": r"(?P<pre>.{10})(?P<text>.*?)(?P<post> *)",
    "fralargas": r"(?P<text>.{115})(?P<post>.*)",
    "profesio": r"(?P<pre>.{10})(?P<text>.{1,40})(?P<post>.*)",
    "certifica": r"(?P<pre>[0-9A-Z]+ {2,}|[0-9A-Z][- ])(?P<text>.*?)(?P<post> *)",
    "certificah": r"(?P<pre>[A-Z]{1,3} {0,2}\d{2,4} |[A-Z])(?P<text>.*?)(?P<post> *)",
    "cuestion": r"(?P<pre>\d\d)(?P<text>.*?)(?P<post> *)",
    "familias": r"(?P<pre>\d{6}|[0-9A-Q])(?P<text>.*?)(?P<post> *)",
    "cursespe": r"(?P<pre>\d*)(?P<text>.*?)(?P<post> *)",
    "cuesgm": r"(?P<pre>\d*)(?P<text>.*?)(?P<post> *)",
    "informa_l": rf"(?P<pre>[ \d]\d{_MARK})(?P<text>.*?)(?P<post> *)",
    "materias_l": rf"(?P<pre>[ \d]\d{_MARK})(?P<text>.*?)(?P<post> *)",
}

PADDED = {"fralargas", "profesio"}

WIDTHS = {
    "activida": 60, "fracortas": 70, "fralargas": 134, "profesio": 56,
    # a degree's name is padded and cut to 45 in the double-degree list
    "carreran": 45, "carreranb": 60, "carrenue": 60, "otros": 55, "asignaot": 60,
    "materiasp": 70, "itinerar": 54, "fpba": 60, "reqfp": 55,
    # the professions report prints a title after six characters in its 65
    "fp": 59, "fp2": 59,
    "asignafp": 60, "asignagm": 60, "asignaba": 60, "familias": 60,
    # a certificate's description (columns 8..67) is printed in 60 characters
    "certifica": 60, "certificah": 67, "cualidad": 60, "interes": 60,
    # the questionnaire report prints an interest (from column 3) in 65 characters
    "cuestion": 50, "cuesgm": 67, "informa_l": 60, "materias_l": 60,
    # the arts lists keep 60 characters of a line on screen and in print
    "artesplas": 60, "musica": 60, "danza": 60, "dramatico": 60,
    "cursespe": 120, "master.txt": 255,
}

# lines with a smaller limit than the rest of their file
LINE_WIDTHS = {
    # the interests results show an area's name in 45 characters before its mark
    "itinerar": {**{n: 45 for n in range(1, 14)}, **{n: 35 for n in range(21, 28)}},
    # the headings are printed from column 1
    "cuesgm": {n: 65 for n in range(1, 12)},
    # a requirement of the legend is printed as its characters 2..26
    "certificah": {n: 26 for n in range(1, 10)},
}


def rule(name):
    return re.compile(RULES.get(name, DEFAULT) + r"\Z", re.S)


def width(name, lineno):
    return LINE_WIDTHS.get(name, {}).get(lineno, WIDTHS.get(name, 255))


def too_wide(name, lines):
    """(line number, length, width) of every line whose text runs past its width."""
    return [(n, len(l.rstrip(" ")), width(name, n)) for n, l in enumerate(lines, 1)
            if len(l.rstrip(" ")) > width(name, n)]


def translatable(text):
    """A text with letters that is not an address; numbers and codes stay."""
    t = text.strip()
    return bool(re.search(r"[^\W\d_]", t)) and not re.match(r"(https?://|www\.)", t)


def split(name, line, rx=None):
    """(pre, text, post) of a line, or None when the line holds nothing to translate."""
    m = (rx or rule(name)).match(line)
    if not m or not translatable(m.group("text")):
        return None
    g = m.groupdict()
    return g.get("pre") or "", g["text"], g.get("post") or ""
