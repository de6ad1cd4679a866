"""Writes "comunida", "comuint", "comarcas" and "comarcasm" from geo.py."""
import os

from common import DATA, write_lines
from geo import (BARCELONA_LIST, COMARCAS, MADRID_ZONES, REGION_WEB, REGIONS,
                 comarca_code, region_first_index, zone_code)


def comunida():
    lines = []
    firsts = region_first_index()
    for (name, _), first in zip(REGIONS, firsts):
        lines.append("%02d%s" % (first, name))
    for r, (_, provs) in enumerate(REGIONS, 1):
        for _, pname in provs:
            lines.append("%02d%s" % (r, pname))
    return lines


def comuint():
    # Columns 1..14 are a label for people reading the file.
    lines = []
    for (name, _), web in zip(REGIONS, REGION_WEB):
        lines.append((name[:13] + " " * 14)[:14] + web)
    return lines


def comarcas():
    lines = []
    for c, (name, _) in enumerate(COMARCAS, 1):
        assert len(name) <= 20
        lines.append("%s%02d%s" % (comarca_code(c), c, name))
    for name, ch in BARCELONA_LIST:
        assert len(name) <= 30
        # The heading entry gets a code no centre carries.
        lines.append(("5" + ch if ch else "5-") + name)
    return lines


def comarcasm():
    lines = []
    for z, names in enumerate(MADRID_ZONES, 1):
        for name in names:
            assert len(name) <= 25, name
            lines.append("%s%02d%s" % (zone_code(z), z, name))
    return lines


def main():
    write_lines(os.path.join(DATA, "comunida"), comunida())
    write_lines(os.path.join(DATA, "comuint"), comuint())
    write_lines(os.path.join(DATA, "comarcas"), comarcas())
    write_lines(os.path.join(DATA, "comarcasm"), comarcasm())


if __name__ == "__main__":
    main()
