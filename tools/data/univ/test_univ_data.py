"""The committed university-side data files are what the generator writes, and they pass the checker;
the checker itself notices the faults that would make the program misread them."""
import contextlib
import io
import os
import shutil
import tempfile
import unittest

import check
import gen

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..',
                                     'data', 'rumbora22_23'))
OWN = ['lugar', 'datgradosphp', 'datcarnphp', 'dobles', 'grados.txt', 'pdf/est/insercion', 'pdf/est/resins',
       'cas/carreran', 'cas/carreranb', 'cas/carrenue', 'cas/materiasp', 'cas/otros', 'cas/asignaot',
       'cas/master.txt', 'cas/artesplas', 'cas/musica', 'cas/danza', 'cas/dramatico',
       'catVal/grados.txt', 'galego/grados.txt', 'euskera/grados.txt']


def run_quietly(fn):
    with contextlib.redirect_stdout(io.StringIO()) as out:
        result = fn()
    return result, out.getvalue()


class CommittedData(unittest.TestCase):
    def test_committed_files_pass_the_checker(self):
        check.set_data(DATA)
        status, out = run_quietly(check.main)
        self.assertEqual(status, 0, out)

    def test_generator_reproduces_the_committed_files(self):
        with tempfile.TemporaryDirectory() as tmp:
            gen.set_output(tmp)
            try:
                run_quietly(gen.build)
            finally:
                gen.set_output(DATA)
            pdfs = ['pdf/' + f for f in os.listdir(os.path.join(tmp, 'pdf')) if f.endswith('.pdf')]
            for name in OWN + pdfs + ['pdf/est/' + f for f in gen.EST_PDFS]:
                with open(os.path.join(tmp, name), 'rb') as a, open(os.path.join(DATA, name), 'rb') as b:
                    self.assertEqual(a.read(), b.read(), name + ' differs from a fresh run of gen.py')


def mutate(path, fn):
    with open(path, 'rb') as f:
        lines = f.read().decode('cp1252').split('\r\n')
    lines = fn(lines)
    with open(path, 'wb') as f:
        f.write('\r\n'.join(lines).encode('cp1252'))


class CheckerFindsFaults(unittest.TestCase):
    CASES = [
        # file, change, part of the expected message
        ('dobles', lambda l: [l[1], l[0]] + l[2:] if l[1][:2].strip() else l[1:2] + l[:1] + l[2:], 'dobles'),
        ('datgradosphp', lambda l: [l[1]] + l[1:], 'already used'),
        ('datcarnphp', lambda l: ['2;1'] + l[1:], 'count does not match'),
        ('lugar', lambda l: ['20' + l[0][2:]] + l[1:], 'region'),
        ('grados.txt', lambda l: [x.replace('<<501', '<<5O1') for x in l], 'no block for code 501'),
        ('cas/otros', lambda l: l + ['x'], 'asignaot'),
        ('cas/carreran', lambda l: [l[0] + ' ' * 60] + l[1:], 'only 55 are read'),
        ('pdf/est/insercion', lambda l: l[:5] + [''] + l[5:], 'empty line'),
        ('cas/artesplas', lambda l: [x if not x.startswith('     Sevilla') else '12Sevilla' for x in l],
         'school'),
    ]

    def test_each_fault_is_reported(self):
        for name, change, expected in self.CASES:
            with self.subTest(file=name), tempfile.TemporaryDirectory() as tmp:
                root = os.path.join(tmp, 'd')
                shutil.copytree(DATA, root, ignore=shutil.ignore_patterns('*.bmp', '*.DXG', 'mapa*', 'puntos3',
                                                                          'portada', 'parte', '*.wav'))
                mutate(os.path.join(root, name), change)
                check.set_data(root)
                try:
                    status, out = run_quietly(check.main)
                finally:
                    check.set_data(DATA)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out)


if __name__ == '__main__':
    unittest.main()
