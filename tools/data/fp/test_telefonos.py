"""Every FP centre's telephone has nine digits and starts with its province's
prefix. Run alone (python3 test_telefonos.py --count) to print the faults."""
import unittest

import oferta
from common import DATA, checker_main
from reglas import PREFIJOS


def faults(data=DATA):
    out = []
    for c in oferta.centres(data):
        if not (len(c["phone"]) == 9 and c["phone"].isdigit()):
            out.append("%s %s: telephone %r is not nine digits" % (c["code"], c["loc"], c["phone"]))
        elif not c["phone"].startswith(PREFIJOS[c["code"]]):
            out.append("%s %s: %s does not start with %s" % (c["code"], c["loc"], c["phone"],
                                                             " or ".join(PREFIJOS[c["code"]])))
    return out


class Telephones(unittest.TestCase):
    def test_every_centre_has_its_province_prefix(self):
        found = faults()
        self.assertEqual(found, [], "%d faults, first: %s" % (len(found), found[:5]))

    def test_every_province_code_has_a_prefix(self):
        import geo
        self.assertEqual(sorted(PREFIJOS), sorted(geo.PROVINCE_CODES))


if __name__ == "__main__":
    checker_main(faults, "telephone")
