"""Every FP title is offered only where its sector exists and by a centre of
the right kind, and real centre names stand only in their own town.
Run alone (python3 test_geografia.py --count) to print the faults."""
import unittest

import geo
import oferta
from common import DATA, checker_main
from reglas import CENTROS_REALES, REGIONAL, SECTOR_FAMILIA, SECTOR_TITULO

LEVELS = (("gs", "fp"), ("gm", "fp2"), ("bas", "fpba"))
REGION = {code: name for name, provs in geo.REGIONS for code, _ in provs}


def kind_of(name):
    """What a centre's name says it teaches: "arte", "dep", "san" or "" (any FP title)."""
    if name.startswith(("Escuela de Arte", "Escola d'Art")):
        return "arte"
    if name.startswith(("Escuela Deportiva", "Escola Esportiva", "Escuela de Entrenadores")):
        return "dep"
    if "Sanitari" in name:
        return "san"
    return ""


def fits_kind(kind, family, marker):
    if kind == "arte":
        return marker == "|"
    if kind == "dep":
        return marker == "!"
    if kind == "san":
        return family == 21
    return marker == ""


def faults(data=DATA):
    out = []
    lists = {lvl: oferta.titles(data, f) for lvl, f in LEVELS}
    for c in oferta.centres(data):
        where = "%s %s %s" % (c["code"], c["loc"], c["name"])
        for real, town in CENTROS_REALES.items():
            if c["name"].endswith(" " + real) and c["loc"] != town:
                out.append("%s: the real %s stands in %s" % (where, real, town))
        kind = kind_of(c["name"])
        for lvl, _ in LEVELS:
            for t in c[lvl]:
                text, family, marker = lists[lvl].get(t, ("?", 0, ""))
                places = SECTOR_FAMILIA.get(family) or SECTOR_TITULO.get(text)
                if places is not None and c["loc"] not in places:
                    out.append("%s: %s has no sector here" % (where, text))
                if text in REGIONAL and REGION[c["code"]] != REGIONAL[text]:
                    out.append("%s: %s belongs to %s" % (where, text, REGIONAL[text]))
                if not fits_kind(kind, family, marker):
                    out.append("%s: %s does not fit the centre" % (where, text))
    return out


class Geography(unittest.TestCase):
    def test_committed_offers_follow_the_rules(self):
        found = faults()
        self.assertEqual(found, [], "%d faults, first: %s" % (len(found), found[:5]))

    def test_each_kind_of_fault_is_found(self):
        # (centre kind, family, marker, fits)
        for kind, family, marker, fits in [("", 21, "", True), ("san", 10, "", False), ("arte", 0, "|", True),
                                           ("", 0, "|", False), ("dep", 0, "!", True), ("arte", 0, "!", False)]:
            with self.subTest(kind=kind, family=family, marker=marker):
                self.assertEqual(fits_kind(kind, family, marker), fits)


if __name__ == "__main__":
    checker_main(faults, "geography")
