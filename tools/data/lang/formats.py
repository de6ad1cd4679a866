"""Where the translatable text sits on each line of the language files.

Every file of the Castilian folder is described by a pattern that splits a
line into a fixed part before the text ("pre": codes, section numbers, list
markers such as "-", " -", "- ", "|"), the text itself and a fixed part after
it ("post": codes or numbers in fixed columns, trailing blanks). Only the text
is ever replaced; "pre" and "post" are copied byte for byte, so codes, header
markers and the line numbering that other files point at stay as they are.

PADDED files keep their text in a fixed-width field: a translation is padded
with blanks to the width of the Castilian field and must not be longer.
WIDTHS is the number of characters the program reads of a line; a translated
line longer than that would be cut at run time.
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
    "carreran": 55, "carreranb": 60, "carrenue": 60, "otros": 55, "asignaot": 60,
    "materiasp": 70, "itinerar": 54, "fp": 60, "fp2": 60, "fpba": 60, "reqfp": 55,
    "asignafp": 60, "asignagm": 60, "asignaba": 60, "familias": 60,
    "certifica": 60, "certificah": 90, "cualidad": 60, "interes": 60,
    "cuestion": 50, "cuesgm": 75, "informa_l": 60, "materias_l": 60,
    "artesplas": 90, "musica": 90, "danza": 90, "dramatico": 90,
    "cursespe": 120, "master.txt": 255,
}

# lines with a smaller limit than the rest of their file
LINE_WIDTHS = {"itinerar": {n: 35 for n in range(21, 28)}}


def rule(name):
    return re.compile(RULES.get(name, DEFAULT) + r"\Z", re.S)


def width(name, lineno):
    return LINE_WIDTHS.get(name, {}).get(lineno, WIDTHS.get(name, 255))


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
