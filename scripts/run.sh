#!/usr/bin/env bash
# Sets up, builds and starts Rumbora on its bundled data folder.
# Arguments are passed to the program (see README).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The program alone, with its data folder and image lists next to it; the
# test command builds the rest.
RUMBORA_SETUP=run
RUMBORA_TARGETS=rumbora
source "$ROOT/scripts/setup.sh"
EXE="$BUILD/bin/rumbora"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Rumbora under a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$EXE" "$@"
fi
exec "$EXE" "$@"
