"""The Castilian degree list is in alphabetical order (Spanish collation,
accents and case ignored, "ñ" after "n"), and every degree kept its own code
and data when the list was sorted.
Run alone (python3 test_orden_grados.py --count) to print the faults."""
import os
import unittest

import check
import gen


def faults(data=check.DATA):
    out = []
    names = [l.strip() for l in check.plain_lines(os.path.join(data, 'cas', 'carreran'))]
    for k in range(1, len(names)):
        if gen.clave(names[k - 1]) > gen.clave(names[k]):
            out.append('carreran line %d "%s" comes before "%s"' % (k, names[k - 1], names[k]))
    code_of = {gen.nombre_lista(d): d['code'] for d in gen.load_degrees()}
    codes = [int(l.split(';')[9]) for l in check.plain_lines(os.path.join(data, 'datgradosphp'))]
    for k, (name, code) in enumerate(zip(names, codes), 1):
        if code_of.get(name) != code:
            out.append('datgradosphp line %d: code %d, "%s" has %s' % (k, code, name, code_of.get(name)))
    return out


class DegreeOrder(unittest.TestCase):
    def test_committed_list_is_alphabetical(self):
        found = faults()
        self.assertEqual(found, [], '%d faults, first: %s' % (len(found), found[:5]))

    def test_collation(self):
        names = ['Óptica y Optometría', 'Odontología', 'Ingeniería de la Energía', 'Ingeniería Civil',
                 'Enología', 'Enfermería', 'Economía']
        self.assertEqual(sorted(names, key=gen.clave),
                         ['Economía', 'Enfermería', 'Enología', 'Ingeniería Civil',
                          'Ingeniería de la Energía', 'Odontología', 'Óptica y Optometría'])
        self.assertLess(gen.clave('Muno'), gen.clave('Muño'))
        self.assertLess(gen.clave('Muño'), gen.clave('Muoz'))


if __name__ == '__main__':
    check.checker_main(faults, 'order')
