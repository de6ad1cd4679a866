"""The committed vocational data files pass the checker, and a fresh run of the
generators in a scratch copy of the repository writes the same bytes."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
GENERATORS = ["gen_geo.py", "gen_catalogo.py", "gen_centros.py", "gen_otros.py"]


class CommittedData(unittest.TestCase):
    def test_committed_files_pass_the_checker(self):
        run = subprocess.run([sys.executable, "check.py"], cwd=HERE, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertIn("0 error(s)", run.stdout)

    def test_generators_reproduce_the_committed_files(self):
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(tmp, "tools"),
                            ignore=shutil.ignore_patterns("__pycache__"))
            shutil.copytree(os.path.join(ROOT, "data"), os.path.join(tmp, "data"))
            work = os.path.join(tmp, "tools", "data", "fp")
            for g in GENERATORS:
                run = subprocess.run([sys.executable, g], cwd=work, capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, g + ": " + run.stdout + run.stderr)
            fresh = os.path.join(tmp, "data", "rumbora22_23")
            committed = os.path.join(ROOT, "data", "rumbora22_23")
            changed = []
            for folder, _, files in os.walk(fresh):
                for f in files:
                    a = os.path.join(folder, f)
                    b = os.path.join(committed, os.path.relpath(a, fresh))
                    with open(a, "rb") as x, open(b, "rb") as y:
                        if x.read() != y.read():
                            changed.append(os.path.relpath(a, fresh))
            self.assertEqual(changed, [], "files that differ from a fresh run of the generators")


if __name__ == "__main__":
    unittest.main()
