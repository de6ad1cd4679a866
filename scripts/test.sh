#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite; then builds the suite again
# with AddressSanitizer and UndefinedBehaviorSanitizer (clang, build/asan) and
# runs it with leak checking on, and runs each fuzz target of the readers for a
# few seconds (scripts/fuzz.sh).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" --timeout 600

ASAN_BUILD="${RUMBORA_ASAN_BUILD_DIR:-$ROOT/build/asan}"
bash "$ROOT/scripts/fuzz.sh" configure
cmake --build "$ASAN_BUILD" -j"$(nproc)"
# The damaged data folders start the whole program hundreds of times; they run
# in the plain build above, which keeps CI short on two cores. A failed test
# fails the run; only a test whose LeakSanitizer tracer died (it cannot stop
# the threads to scan them, which says nothing about the test) runs once more,
# through the launcher fuzz.sh configures (scripts/lsan_tracer_retry.py).
# The tracer also crashed reading the record of the thread-local blocks that
# libraries loaded at run time keep (in most runs of a test whose work went
# through a pool of worker threads): it no longer keeps that record; every
# thread's own storage, which points at those blocks, is still scanned.
ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0" \
LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir "$ASAN_BUILD" --output-on-failure -j"$(nproc)" --timeout 900 -E CarpetaDanada

bash "$ROOT/scripts/fuzz.sh" "${RUMBORA_FUZZ_SECONDS:-5}"
