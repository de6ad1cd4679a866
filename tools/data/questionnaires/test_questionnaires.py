"""The questionnaire data files are what the generators make of their sources, and they pass
the reader-side checks (widths, counts, cross references, candidate pages)."""
import contextlib
import io
import unittest

import check
import gen_cuesgm
import gen_cuestionarios
import gen_informa
import gen_profesiones
from common import read_lines


class QuestionnaireData(unittest.TestCase):
    def test_files_match_their_sources(self):
        for gen in (gen_profesiones, gen_cuesgm, gen_cuestionarios, gen_informa):
            for path, lines in gen.outputs().items():
                with self.subTest(file=path):
                    self.assertEqual(read_lines(path), lines,
                                     'stale file: run the generator ' + gen.__name__)

    def test_files_pass_the_checks(self):
        with contextlib.redirect_stdout(io.StringIO()):
            faults = check.run()
        self.assertEqual(faults, [])

    def test_candidates_follow_the_four_passes(self):
        # first phrases of code-1 matches, their second phrases, then the same through code 2;
        # a phrase found again is not added twice
        pr = [('AAAA', 'BBBB', 1, 2, 'p1'), ('BBBB', 'AAAA', 3, 1, 'p2'), ('CCCC', 'AAAA', 0, 4, 'p3')]
        self.assertEqual(check.candidates(['AAAA'], pr), [1, 2, 3, 4])
        self.assertEqual(sorted(check.candidates(['CCCC'], pr)), [4])


if __name__ == '__main__':
    unittest.main()
