"""Each language folder has its own "grados.txt": a block for every degree, in
its own language, with headings that the degree page colours (Catalan and
Galician) and no Castilian heading left.
Run alone (python3 test_grados_idiomas.py --count) to print the faults."""
import os
import tempfile
import unittest
from unittest import mock

import check
import gen

# Headings the degree page colours, by folder (the Basque ones are plain lines).
HEADINGS = {
    'catVal': ['Perfil', "Pla d'estudis", 'Sortides professionals'],
    'galego': ['Perfil', 'Asignaturas', 'Saídas profesionais'],
    'euskera': [],
}
CASTILIAN = ['Perfil del Alumno', 'Qué estudiaré', 'Salidas Profesionales', 'Plan de Estudios']


def blocks(lines):
    """Code -> the lines of its block, found the way the degree page finds them."""
    out = {}
    for i, l in enumerate(lines):
        if l.startswith('<<') and l[2:5].strip().isdigit():
            code = int(l[2:5])
            end = next((j for j in range(i + 3, len(lines)) if '<<' in lines[j]), None)
            if code not in out and end is not None:
                out[code] = lines[i + 2:end]
    return out


def faults(data=check.DATA):
    out = []
    cas = blocks(check.plain_lines(os.path.join(data, 'grados.txt')))
    for folder, heads in HEADINGS.items():
        path = os.path.join(data, folder, 'grados.txt')
        own = blocks(check.plain_lines(path)) if os.path.exists(path) else {}
        for code, block in sorted(cas.items()):
            mine = own.get(code)
            if mine is None:
                out.append('%s: no block for degree %d' % (folder, code))
                continue
            text = [l.strip() for l in mine]
            for h in heads:
                if h not in text:
                    out.append('%s %d: heading "%s" missing' % (folder, code, h))
            for h in CASTILIAN:
                if h in text:
                    out.append('%s %d: Castilian heading "%s"' % (folder, code, h))
            # sentences, not single terms: many subject names are spelt alike in Galician and Castilian
            long = [l for l in text if len(l.split()) >= 4]
            same = len(set(long) & set(l.strip() for l in block))
            if same * 2 > len(long):
                out.append('%s %d: %d of %d sentences still in Castilian' % (folder, code, same, len(long)))
            for l in mine:
                if len(l) > 65:
                    out.append('%s %d: line of %d characters is cut when printed' % (folder, code, len(l)))
    return out


class DegreePagesInEveryLanguage(unittest.TestCase):
    def test_committed_pages(self):
        found = faults()
        self.assertEqual(found, [], '%d faults, first: %s' % (len(found), found[:5]))

    def test_blocks_are_found_as_the_degree_page_finds_them(self):
        lines = ['<<  7 Uno', '---', 'Título', 'texto', '', '<< 45 Dos', '---', 'Otro', '<<999 fin']
        self.assertEqual(blocks(lines), {7: ['Título', 'texto', ''], 45: ['Otro']})


class NewLanguage(unittest.TestCase):
    def test_pages_of_a_language_with_no_table_of_names_keep_the_castilian_names(self):
        # a new language has its page sources before it has any translation table
        cfg = dict(gen.PAGINAS['catVal'], nombres='sin-tabla')
        degrees = gen.load_degrees()
        with tempfile.TemporaryDirectory() as tmp, mock.patch.dict(gen.PAGINAS, {'nueva': cfg}), \
                mock.patch.object(gen, 'warnings', []):
            saved = gen.DATA
            gen.set_output(tmp)
            try:
                gen.write_grados_idioma('nueva', degrees)
            finally:
                gen.set_output(saved)
            self.assertIn('sin-tabla', ' '.join(gen.warnings))
            own = blocks(check.plain_lines(os.path.join(tmp, 'nueva', 'grados.txt')))
        self.assertEqual(len(own), len(degrees))
        short = next(d for d in degrees if len(d['name']) < 40)
        self.assertEqual(own[short['code']][0], 'Grau en ' + short['name'])


if __name__ == '__main__':
    check.checker_main(faults, 'language')
