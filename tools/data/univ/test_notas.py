"""The universities of the twenty most common degrees are those that really
teach them, public-university cut-off marks lie in a realistic range, and
private and distance universities, which publish none, show no mark.
Run alone (python3 test_notas.py --count) to print the faults."""
import os
import unittest

import check
import gen
from reales import RANGOS, UNIVERSIDADES


def faults(data=check.DATA):
    out = []
    unis = gen.load_universities()           # in the order of "lugar"
    codes = [int(l.split(';')[9]) for l in check.plain_lines(os.path.join(data, 'datgradosphp'))]
    carn = [[int(v) for v in l.split(';')][1:] for l in check.plain_lines(os.path.join(data, 'datcarnphp'))]
    n = len(codes)
    for d, code in enumerate(codes):
        where = [unis[u - 1] for u in carn[d]]
        marks = carn[n + d]
        if code in UNIVERSIDADES:
            want, have = set(UNIVERSIDADES[code].split()), {u['key'] for u in where}
            for k in sorted(want - have):
                out.append('degree %d: missing at %s' % (code, k))
            for k in sorted(have - want):
                out.append('degree %d: not taught at %s' % (code, k))
        lo, hi = RANGOS.get(code, (50, 135))
        for u, m in zip(where, marks):
            if u['kind'] in ('P', 'O'):
                if m != 10:
                    out.append('degree %d: %s publishes no mark, shows %s' % (code, u['key'], gen.mark_text(m)))
            elif not lo <= m <= hi:
                out.append('degree %d: %s mark %s outside %s..%s' % (code, u['key'], gen.mark_text(m),
                                                                     gen.mark_text(lo), gen.mark_text(hi)))
    return out


class CutOffMarks(unittest.TestCase):
    def test_committed_universities_and_marks(self):
        found = faults()
        self.assertEqual(found, [], '%d faults, first: %s' % (len(found), found[:5]))

    def test_the_facts_name_known_universities(self):
        keys = {u['key'] for u in gen.load_universities()}
        for code, names in UNIVERSIDADES.items():
            self.assertEqual(set(names.split()) - keys, set(), code)
        self.assertEqual(set(RANGOS), set(UNIVERSIDADES))


if __name__ == '__main__':
    check.checker_main(faults, 'university and mark')
