#!/usr/bin/env bash
# Installs what is missing (Debian packages from scripts/packages-run.txt and
# scripts/packages-test.txt) and builds into build/release: every target (the
# program, its tests and benchmarks), or only those named in RUMBORA_TARGETS
# and what they need. With RUMBORA_SETUP=run (run.sh) only what the program
# needs is installed, and a new build folder leaves the tests and benchmarks
# out. Quick when nothing changed. Sourced by run.sh and test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${RUMBORA_BUILD_DIR:-$ROOT/build/release}"
PROGRAM_ONLY=0
[ "${RUMBORA_SETUP:-}" = run ] && PROGRAM_ONLY=1

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

lists=("$ROOT/scripts/packages-run.txt")
[ "$PROGRAM_ONLY" = 1 ] || lists+=("$ROOT/scripts/packages-test.txt")
missing=()
while read -r pkg; do
  [ -z "$pkg" ] && continue
  case "$pkg" in \#*) continue ;; esac
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done < <(cat "${lists[@]}")

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  if [ "$PROGRAM_ONLY" = 1 ]; then
    # The test libraries are not installed: the tests stay out of the build.
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DRUMBORA_BUILD_TESTS=OFF -DRUMBORA_BUILD_BENCH=OFF
  else
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
  fi
elif [ "$PROGRAM_ONLY" = 0 ] && grep -qE '^RUMBORA_BUILD_(TESTS|BENCH):BOOL=OFF$' "$BUILD/CMakeCache.txt"; then
  # A folder the run command set up: the tests and benchmarks join it.
  cmake -S "$ROOT" -B "$BUILD" -DRUMBORA_BUILD_TESTS=ON -DRUMBORA_BUILD_BENCH=ON
fi
targets=()
for target in ${RUMBORA_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$BUILD" -j"$(nproc)" "${targets[@]}"
