"""The sanitizer run's launcher runs a test again only when LeakSanitizer's
tracer died, never after a failed assertion."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

WRAPPER = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "lsan_tracer_retry.py")

TRACER = "==4242==LeakSanitizer has encountered a fatal error.\n" \
         "==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1\n" \
         "==4242==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n"
TRACER_SIGNAL = "Tracer caught signal 11: addr=0x0 pc=0x7f00 sp=0x7f10\n" + TRACER
ASSERTION = "test_x.cpp:12: Failure\nExpected equality of these values:\n[  FAILED  ] X.Y (3 ms)\n"
LEAK = "==4242==ERROR: LeakSanitizer: detected memory leaks\n"


def fake_test(runs):
    """A program that, on its n-th run, prints runs[n] = (stdout, stderr, status);
    the last entry repeats."""
    return textwrap.dedent(f"""
        import os, sys
        count = os.environ["COUNT_FILE"]
        n = int(open(count).read()) if os.path.exists(count) else 0
        open(count, "w").write(str(n + 1))
        out, err, status = {runs!r}[min(n, {len(runs) - 1})]
        sys.stdout.write(out); sys.stderr.write(err)
        sys.exit(status)
    """)


class LaunchOnce(unittest.TestCase):
    def test_runs_again_only_when_the_tracer_died(self):
        passed = ("[  PASSED  ] 3 tests.\n", "", 0)
        cases = [
            # name, the program's runs, expected runs, expected status
            ("passes", [passed], 1, 0),
            ("tracer died, then passes", [("[  PASSED  ] 3 tests.\n", TRACER, 1), passed], 2, 0),
            ("tracer caught a signal, then passes", [("", TRACER_SIGNAL, 1), passed], 2, 0),
            ("tracer died twice", [("", TRACER, 1)], 2, 1),
            ("failed assertion", [(ASSERTION, "", 1), passed], 1, 1),
            ("failed assertion, then the tracer died", [(ASSERTION, TRACER, 1), passed], 1, 1),
            ("leak report beside a dead tracer", [("", LEAK + TRACER, 23), passed], 1, 23),
            ("ended without a word", [("[ RUN      ] X.Y\n", "", 1), passed], 1, 1),
        ]
        for name, runs, want_runs, want_status in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                program = os.path.join(tmp, "fake_test.py")
                with open(program, "w") as f:
                    f.write(fake_test(runs))
                count = os.path.join(tmp, "count")
                done = subprocess.run([sys.executable, WRAPPER, sys.executable, program],
                                      env=dict(os.environ, COUNT_FILE=count), capture_output=True, text=True)
                with open(count) as f:
                    self.assertEqual(int(f.read()), want_runs)
                self.assertEqual(done.returncode, want_status)
                # Output passes through on its own stream: test discovery reads stdout.
                self.assertIn(runs[0][0], done.stdout)
                self.assertNotIn("LeakSanitizer", done.stdout)

    def test_a_test_killed_by_a_signal_fails(self):
        done = subprocess.run([sys.executable, WRAPPER, "sh", "-c", "kill -SEGV $$"], capture_output=True)
        self.assertEqual(done.returncode, 128 + 11)


if __name__ == "__main__":
    unittest.main()
