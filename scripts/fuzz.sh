#!/usr/bin/env bash
# The fuzz targets of the readers: builds them with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/asan (the sanitizer build of the test
# suite, see test.sh) and runs each for a given time.
#
#   bash scripts/fuzz.sh                  every target for 10 seconds
#   bash scripts/fuzz.sh 600              ten minutes each: the run before a release
#   bash scripts/fuzz.sh 60 fuzz_rtf      one target for a minute
#   FUZZ_JOBS=4 bash scripts/fuzz.sh 600  four targets at a time (default: one per core)
#   bash scripts/fuzz.sh configure        only configures build/asan
#
# Each target starts from its sample files (fuzz/semillas.txt), its own seeds
# (fuzz/semillas/<target>/) and the inputs of past faults
# (fuzz/regresiones/<target>/), and keeps what it learns in
# build/asan/fuzz/corpus/<target>/ for the next run. An input that makes a
# target fail is kept in build/asan/fuzz/hallazgos/<target>/ and the script
# ends with an error. Set-up (packages) is scripts/setup.sh's.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${RUMBORA_ASAN_BUILD_DIR:-$ROOT/build/asan}"
FUZZ_DIR="$ROOT/fuzz"

# Every test program of this build starts through the launcher that runs a
# test again when LeakSanitizer's tracer died, and only then.
LAUNCHER="$ROOT/scripts/lsan_tracer_retry.py"

# Every source is compiled on its own here, not in the plain build's batches:
# a file that lacks an include a neighbour in its batch happens to give it
# fails in this build.
configure() {
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    # -O1 and line tables keep the build quick and the reports readable;
    # fuzzer-no-link gives every library the coverage the fuzzer steers by.
    cmake -S "$ROOT" -B "$BUILD" \
      -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
      -DCMAKE_CROSSCOMPILING_EMULATOR="$LAUNCHER" \
      -DRUMBORA_UNITY=OFF \
      -DRUMBORA_BUILD_BENCH=OFF \
      -DRUMBORA_BUILD_FUZZ=ON >/dev/null
    return
  fi
  # A build configured before the launcher existed, or with batches.
  local update=()
  if ! grep -qxF "CMAKE_CROSSCOMPILING_EMULATOR:UNINITIALIZED=$LAUNCHER" "$BUILD/CMakeCache.txt" &&
     ! grep -qxF "CMAKE_CROSSCOMPILING_EMULATOR:STRING=$LAUNCHER" "$BUILD/CMakeCache.txt"; then
    update+=(-DCMAKE_CROSSCOMPILING_EMULATOR="$LAUNCHER")
  fi
  grep -qxF "RUMBORA_UNITY:BOOL=OFF" "$BUILD/CMakeCache.txt" || update+=(-DRUMBORA_UNITY=OFF)
  if [ "${#update[@]}" -gt 0 ]; then cmake -S "$ROOT" -B "$BUILD" "${update[@]}" >/dev/null; fi
}

if [ "${1:-}" = "configure" ]; then
  configure
  exit 0
fi

SECONDS_EACH="${1:-10}"
shift || true
JOBS="${FUZZ_JOBS:-$(nproc)}"

mapfile -t ALL < <(awk '!/^#/ && NF { print $1 }' "$FUZZ_DIR/semillas.txt")
TARGETS=("$@")
[ "${#TARGETS[@]}" -eq 0 ] && TARGETS=("${ALL[@]}")

configure
cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]}"

OUT="$BUILD/fuzz"
LOGS="$OUT/registros"
mkdir -p "$LOGS"

# One target: its seed folder from the sample files, then the run.
run_one() {
  local t="$1"
  local seeds="$OUT/semillas/$t" corpus="$OUT/corpus/$t" found="$OUT/hallazgos/$t"
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$found"
  local f
  for f in $(awk -v t="$t" '$1 == t { for (i = 2; i <= NF; i++) print $i }' "$FUZZ_DIR/semillas.txt"); do
    cp "$ROOT/data/rumbora22_23/$f" "$seeds/$(echo "$f" | tr '/' '_')"
  done
  local dirs=("$corpus" "$seeds")
  [ -d "$FUZZ_DIR/semillas/$t" ] && dirs+=("$FUZZ_DIR/semillas/$t")
  [ -d "$FUZZ_DIR/regresiones/$t" ] && dirs+=("$FUZZ_DIR/regresiones/$t")
  (cd "$found" && ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0" \
     LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizer/lsan.supp:print_suppressions=0" \
     UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" QT_QPA_PLATFORM=offscreen \
     "$OUT/$t" -max_total_time="$SECONDS_EACH" -timeout=30 -rss_limit_mb=2560 -print_final_stats=1 \
       -artifact_prefix="$found/" "${dirs[@]}") >"$LOGS/$t.log" 2>&1
}
export -f run_one
export OUT LOGS FUZZ_DIR ROOT SECONDS_EACH

printf '%s\n' "${TARGETS[@]}" | xargs -P "$JOBS" -I{} bash -c 'run_one {} || true'

# The figures of each run, and its findings.
status=0
printf '%-16s %12s %8s  %s\n' target executions exec/s result
for t in "${TARGETS[@]}"; do
  log="$LOGS/$t.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if grep -qE '^==[0-9]+==ERROR|^SUMMARY: |runtime error:|^==[0-9]+== ERROR: libFuzzer' "$log" || [ -z "$runs" ]; then
    printf '%-16s %12s %8s  %s\n' "$t" "${runs:--}" "${rate:--}" "FAULT: see $log"
    status=1
  else
    printf '%-16s %12s %8s  %s\n' "$t" "$runs" "$rate" ok
  fi
done
exit "$status"
