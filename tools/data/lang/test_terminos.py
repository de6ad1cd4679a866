"""Terms of the language files: each language folder lists its own language
among the Bachillerato subjects, Galician says "Máster", FP titles carry their
full official name or show where they are cut, the art-and-design families
are the official ones, and each professional certificate has its own
description. Run alone (python3 test_terminos.py --count) to print the faults."""
import os
import re
import sys
import unittest

from translate import DATA

# The co-official language subject of each folder's subject list.
LENGUA_PROPIA = {'catVal': 'Llengua Catalana', 'galego': 'Lingua Galega', 'euskera': 'Euskara'}
# Official names of the FP titles cut to fit a title line (most are longer than its 60
# characters; one is too wide for its title bar).
OFICIALES = [
    'Programación de la Producción en Moldeo de Metales y Polímeros',
    'Organización del Mantenimiento de Maquinaria de Buques y Embarcaciones',
    'Desarrollo de Proyectos de Instalaciones Térmicas y de Fluidos',
    'Mantenimiento de Sistemas Electrónicos y Aviónicos en Aeronaves',
    'Fabricación de Productos Farmacéuticos, Biotecnológicos y Afines',
    'Mantenimiento y Control de la Maquinaria de Buques y Embarcaciones',
    'Mantenimiento Aeromecánico de Aviones con Motor de Turbina',
]
CORTE = '\u2026'
# Families of the art-and-design teachings (Real Decreto 596/2007).
FAMILIAS_APD = {
    'Artes Aplicadas de la Escultura', 'Artes Aplicadas de la Indumentaria', 'Artes Aplicadas al Libro',
    'Artes Aplicadas al Muro', 'Artes Florales', 'Cerámica Artística', 'Comunicación Gráfica y Audiovisual',
    'Diseño de Interiores', 'Diseño Industrial', 'Esmaltes Artísticos', 'Joyería de Arte',
    'Textiles Artísticos', 'Vidrio Artístico',
}


def read(*path):
    with open(os.path.join(DATA, *path), 'rb') as f:
        return [l for l in f.read().decode('cp1252').split('\r\n')]


def faults():
    out = []
    for folder, name in LENGUA_PROPIA.items():
        if not any(l.startswith(name) for l in read(folder, 'materiasp')):
            out.append('%s/materiasp: no "%s" subject' % (folder, name))
    for f in sorted(os.listdir(os.path.join(DATA, 'galego'))):
        for n, l in enumerate(read('galego', f), 1):
            if re.search(r'\bMestrad', l, re.I):
                out.append('galego/%s line %d: "Mestrado" for "Máster"' % (f, n))
    for f in ('fp', 'fp2', 'fpba'):
        for n, l in enumerate(read('cas', f), 1):
            t = l.strip()
            if not t or t.startswith('-'):
                if t.startswith('-|') and t[2:].split(': ', 1)[-1] not in FAMILIAS_APD:
                    out.append('cas/%s line %d: "%s" is no art-and-design family' % (f, n, t[2:]))
                continue
            if re.search(r'\b\w+\. ', t):
                out.append('cas/%s line %d: "%s" is abbreviated' % (f, n, t))
            for full in OFICIALES:
                if full.startswith(t.rstrip(CORTE)) and t != full and not t.endswith(CORTE):
                    out.append('cas/%s line %d: "%s" is cut without a mark' % (f, n, t))
    cert = read('cas', 'certificah')
    names = read('cas', 'certifica')
    descs = [d[7:].strip() for k, d in enumerate(cert) if k >= 9 and d.strip() and names[k][1:2] == ' ']
    shared = [d for d in descs if descs.count(d) > 1]
    if shared:
        out.append('cas/certificah: %d certificates share %d descriptions' % (len(shared), len(set(shared))))
    return out


class Terms(unittest.TestCase):
    def test_committed_language_files(self):
        self.assertEqual(faults(), [])


if __name__ == '__main__':
    if '--count' in sys.argv:
        f = faults()
        print('\n'.join(f))
        print('%d term fault(s)' % len(f))
    else:
        unittest.main()
