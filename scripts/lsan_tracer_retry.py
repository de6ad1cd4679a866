#!/usr/bin/env python3
"""Runs one test of the sanitizer build, and once more only when
LeakSanitizer's own tracer died.

LeakSanitizer stops every thread from a tracer thread before it scans for
leaks; on a loaded machine that tracer has crashed, which ends the test with
"LeakSanitizer has encountered a fatal error." although the test passed and
nothing leaked. Only that case runs again. A failed assertion, a sanitizer
report or a crash of the test itself fails at once, whatever else the output
says.

Usage: lsan_tracer_retry.py PROGRAM [ARGS...]   (the build sets it as the
launcher of every test program, see scripts/fuzz.sh)
"""
import subprocess
import sys
import threading

TRACER_DIED = (b"LeakSanitizer has encountered a fatal error.", b"Tracer caught signal")
# Anything that says the test itself failed.
TEST_FAILED = (
    b"[  FAILED  ]",
    b"ERROR: AddressSanitizer",
    b"ERROR: LeakSanitizer",
    b"ERROR: UndefinedBehaviorSanitizer",
    b"runtime error:",
)


def run(argv):
    """Runs argv passing its output through unchanged (stdout to stdout,
    stderr to stderr) and returns its exit status and all it printed."""
    seen = bytearray()
    lock = threading.Lock()
    proc = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def pump(src, dst):
        for chunk in iter(lambda: src.read1(65536), b""):
            with lock:
                seen.extend(chunk)
            dst.write(chunk)
            dst.flush()

    pumps = [
        threading.Thread(target=pump, args=(proc.stdout, sys.stdout.buffer)),
        threading.Thread(target=pump, args=(proc.stderr, sys.stderr.buffer)),
    ]
    for p in pumps:
        p.start()
    for p in pumps:
        p.join()
    status = proc.wait()
    # A test killed by a signal ends as a shell would report it.
    return (128 - status if status < 0 else status), bytes(seen)


def only_tracer_died(status, output):
    return (
        status != 0
        and any(m in output for m in TRACER_DIED)
        and not any(m in output for m in TEST_FAILED)
    )


def main(argv):
    if not argv:
        sys.stderr.write(__doc__)
        return 2
    status, output = run(argv)
    if only_tracer_died(status, output):
        sys.stderr.write("LeakSanitizer's tracer died, not the test: running it once more.\n")
        sys.stderr.flush()
        status, _ = run(argv)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
