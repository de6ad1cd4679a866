"""The centre lists and their offers read back from a data folder, for the
checkers of where titles are taught and of the centres' telephones."""
import os

from common import read_lines
from familias import FAMILIAS


def titles(data, name):
    """Line n of a title list -> (text, family 1..26 or 0, marker "", "|" or "!");
    family headers give family 0 with their own marker."""
    out, family, marker = {}, 0, ""
    for n, line in enumerate(read_lines(os.path.join(data, "cas", name)), 1):
        if line.startswith("-"):
            head = line[1:].strip()
            marker = line[1:2] if line[1:2] in "|!" else ""
            family = FAMILIAS.index(head) + 1 if head in FAMILIAS else 0
            out[n] = (head, 0, marker)
        else:
            out[n] = (line.strip(), family, marker)
    return out


def centres(data):
    """Every centre of "lu1".."lu4" with its offers at the three levels."""
    offers = {lvl: read_lines(os.path.join(data, f))
              for lvl, f in (("gs", "datluggsphp"), ("gm", "datluggmphp"), ("bas", "datlugbasphp"))}
    out, k = [], 0
    for g in range(1, 5):
        for line in read_lines(os.path.join(data, "lu%d" % g)):
            line = line.ljust(60)
            c = dict(code=str(g) + line[0], loc=line[1:17].strip(), name=line[18:44].strip(),
                     phone=line[45:54].strip(), line=line)
            for lvl, rows in offers.items():
                vals = [int(v) for v in rows[k].split(";")] if k < len(rows) else [0]
                c[lvl] = vals[1:vals[0] + 1]
            out.append(c)
            k += 1
    return out
