"""Reads the readable title sources and resolves professions by name.

A title list becomes a list of lines, each a dict:
  kind   "header" (family header, "-" line) or "title"
  text   the line as written to the language file
  family the professional family 1..26 of the block (0 outside 1..26)
  marker "" for ordinary families, "|" art-and-design, "!" sports
  jobs, modules, professions (titles only)
"""
import os
import unicodedata

from common import HERE, ROOT, warn
from familias import FAMILIAS

PROF_TSV = os.path.join(ROOT, "tools", "data", "questionnaires", "profesiones.tsv")


def _fold(s):
    s = unicodedata.normalize("NFD", s.strip().lower())
    return "".join(c for c in s if unicodedata.category(c) != "Mn")


_PROF = None


def profession_number(name):
    """Line of "profesio" for a profession name; 0 (and a warning) if none."""
    global _PROF
    if _PROF is None:
        _PROF = {}
        if os.path.exists(PROF_TSV):
            with open(PROF_TSV, encoding="utf-8") as f:
                for line in f:
                    if line.startswith("#") or not line.strip():
                        continue
                    cols = line.rstrip("\n").split("\t")
                    try:
                        _PROF.setdefault(_fold(cols[3]), int(cols[0]))
                    except (IndexError, ValueError):
                        continue
        else:
            warn("no professions list yet: every profession is 0")
    n = _PROF.get(_fold(name), 0)
    if n == 0 and _PROF:
        warn("profession not found: %s" % name)
    return n


CUESGM_TSV = os.path.join(ROOT, "tools", "data", "questionnaires", "cuesgm.tsv")
_INTERESES = None


CORTE = "\u2026"   # marks a title cut to fit its line
ENLACES = {"y", "e", "i", "de", "del", "la", "las", "en", "da", "do", "dos", "das", "a", "eta", "d'"}


# Titles within the 60 characters whose wide letters still run past the bold title bar
# that shows them (510 pixels in the Grado Superior window): the words their line keeps.
MAS_CORTOS = {
    "Mantenimiento Aeromecánico de Aviones con Motor de Turbina": "Mantenimiento Aeromecánico de Aviones",
}


def cortar(name, width=60):
    """The official name, or its longest run of whole words that fits with the cut mark
    (without a dangling "y" or "de")."""
    if name in MAS_CORTOS:
        assert name.startswith(MAS_CORTOS[name] + " "), name
        return MAS_CORTOS[name] + CORTE
    if len(name) <= width:
        return name
    words = name[:width].split(" ")[:-1]
    while words and words[-1].lower() in ENLACES:
        words.pop()
    return " ".join(words).rstrip(",") + CORTE


def interest_items(title):
    """Items of the Grado Medio interests questionnaire that name a title (its official name)."""
    global _INTERESES
    if _INTERESES is None:
        _INTERESES = {}
        if os.path.exists(CUESGM_TSV):
            with open(CUESGM_TSV, encoding="utf-8") as f:
                for line in f:
                    cols = line.rstrip("\n").split("\t")
                    if cols[0] != "I" or len(cols) < 6:
                        continue
                    for t in cols[5].split(";"):
                        _INTERESES.setdefault(_fold(t), []).append(int(cols[1]))
        else:
            warn("no Grado Medio interests list yet: interest items are 0")
    return _INTERESES.get(_fold(title), [])


def load_titles(filename):
    lines = []
    family = 0
    marker = ""
    path = os.path.join(HERE, filename)
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            raw = raw.rstrip("\n")
            if not raw.strip() or raw.startswith("#"):
                continue
            tag, rest = raw[:1], raw[2:].strip()
            if tag == "F":
                family = int(rest)
                marker = ""
                lines.append(dict(kind="header", text="-" + FAMILIAS[family - 1],
                                  family=family, marker=""))
            elif tag == "X":
                family = 0
                marker = rest[1]
                lines.append(dict(kind="header", text=rest, family=0, marker=marker))
            elif tag == "T":
                parts = [p.strip() for p in rest.split("|")]
                if len(parts) != 4:
                    raise ValueError("%s:%d: four fields expected" % (filename, n))
                name, jobs, mods, profs = parts
                lines.append(dict(kind="title", text=cortar(name), name=name, family=family, marker=marker,
                                  jobs=[j for j in jobs.split(";") if j],
                                  modules=[m for m in mods.split(";") if m],
                                  professions=[p for p in profs.split(";") if p]))
            else:
                raise ValueError("%s:%d: unknown line" % (filename, n))
    for l in lines:
        if len(l["text"]) > 60:
            raise ValueError("%s: longer than 60: %s" % (filename, l["text"]))
    return lines


def title_numbers(lines):
    """Line numbers (1-based) of the title lines."""
    return [i for i, l in enumerate(lines, 1) if l["kind"] == "title"]
