"""The run command checks its arguments before it installs or builds
anything: an argument the program would ignore prints the usage instead."""
import os
import subprocess
import unittest

RUN = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "run.sh")


class Arguments(unittest.TestCase):
    def test_unknown_arguments_print_the_usage(self):
        cases = [
            # arguments, exit status, where the usage goes
            (["--help"], 0, "stdout"),
            (["-h"], 0, "stdout"),
            (["n"], 2, "stderr"),
            (["s", "2"], 2, "stderr"),
            (["N", "4"], 2, "stderr"),
            (["N", "a"], 2, "stderr"),
            (["2"], 2, "stderr"),
            (["", "1"], 2, "stderr"),
            (["S", "1", "x"], 2, "stderr"),
        ]
        for args, status, stream in cases:
            with self.subTest(args=args):
                done = subprocess.run(["bash", RUN, *args], capture_output=True, text=True, timeout=60)
                self.assertEqual(done.returncode, status)
                self.assertIn("Usage: bash scripts/run.sh [A|S|N] [0|1|2|3]", getattr(done, stream))
                # Nothing was installed, built or started.
                self.assertNotIn("Starting", done.stdout + done.stderr)


if __name__ == "__main__":
    unittest.main()
