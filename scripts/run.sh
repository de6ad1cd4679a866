#!/usr/bin/env bash
# Sets up, builds and starts Rumbora on its bundled data folder.
#
#   bash scripts/run.sh [A|S|N] [0|1|2|3]
#
# Without a display the program runs on a virtual screen (Xvfb); the command
# says how to take a look at it, and Ctrl+C stops it. Whatever the run leaves
# behind (the virtual screen's files, the single-copy lock) goes when it ends.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

usage() {
  cat <<'EOF'
Usage: bash scripts/run.sh [A|S|N] [0|1|2|3]
  A        announces an updated program
  S        turns the animated world on for this run
  N        turns the animated world off for this run
  0..3     after a first argument, the language of this run:
           0 Castilian, 1 Catalan/Valencian, 2 Galician, 3 Basque
EOF
}

# The arguments are checked before anything is installed or built: the
# program ignores one it does not know, which hides a typing mistake.
case "${1:-}" in
  -h | --help | help)
    usage
    exit 0
    ;;
esac
# The languages are the rows of the program's table, core/data/idiomas.h.
languages=" $(sed -nE 's/^ *\{([0-9]+), ".*/\1/p' "$ROOT/core/data/idiomas.h" | tr '\n' ' ')"
valid=1
[ "$#" -le 2 ] || valid=0
case "${1-A}" in A | S | N) ;; *) valid=0 ;; esac
case "${2-0}" in '' | *[!0-9]*) valid=0 ;; esac
case "$languages" in *" ${2-0} "*) ;; *) valid=0 ;; esac
if [ "$valid" = 0 ]; then
  echo "Unknown arguments: $*" >&2
  usage >&2
  exit 2
fi

# The program alone, with its data folder and image lists next to it; the
# test command builds the rest.
RUMBORA_SETUP=run
RUMBORA_TARGETS=rumbora
source "$ROOT/scripts/setup.sh"
EXE="$BUILD/bin/rumbora"

# Qt wants a private runtime folder and warns when the session names none;
# the program keeps its single-copy lock there. This is the folder Qt falls
# back on, so a copy started here and one started directly still find each
# other.
runtime_made=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime="${TMPDIR:-/tmp}/runtime-$(id -un 2>/dev/null || id -u)"
  if mkdir -m 700 "$runtime" 2>/dev/null; then
    runtime_made="$runtime"
  elif [ -d "$runtime" ] && [ ! -L "$runtime" ] && [ -O "$runtime" ]; then
    chmod 700 "$runtime"
  else
    # Someone else's: a folder of this run's own.
    runtime="$(mktemp -d "${TMPDIR:-/tmp}/rumbora-runtime.XXXXXX")"
    runtime_made="$runtime"
  fi
  export XDG_RUNTIME_DIR="$runtime"
fi

screen_dir=""
n=""
# Nothing in here may fail: under `set -e` a failing step would end the
# clean-up half way and turn the program's exit status into 1.
cleanup() {
  # The program's single-copy lock (named after the program, the user and
  # the display) stays as a file when the program ends; it goes once nobody
  # holds it. After Ctrl+C the program may still be on its way out.
  local lock
  for lock in "$XDG_RUNTIME_DIR"/Rumbora*.lock; do
    [ -f "$lock" ] || continue
    flock -w 2 "$lock" rm -f "$lock" 2>/dev/null || true
  done
  if [ -n "$runtime_made" ]; then rmdir "$runtime_made" 2>/dev/null || true; fi
  if [ -n "$screen_dir" ]; then
    rm -rf "$screen_dir" || true
    # The virtual screen was told to stop; it removes its own lock and
    # socket as it goes.
    local xpid i
    xpid="$( { tr -dc 0-9 <"/tmp/.X$n-lock"; } 2>/dev/null || true)"
    for ((i = 0; i < 50; ++i)); do
      [ -n "$xpid" ] && kill -0 "$xpid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "Built. Starting: $EXE${*:+ $*}"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$EXE" "$@"
  exit $?
fi

# No display: a virtual screen of our own, on the first free display number
# from 99 (as xvfb-run picks it), with its key in a folder of this run.
n=99
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
screen_dir="$(mktemp -d "${TMPDIR:-/tmp}/rumbora-screen.XXXXXX")"
cat <<EOF
No display found: Rumbora runs on a virtual screen (display :$n) that nobody can see.
To take a look, from another terminal:
  XAUTHORITY=$screen_dir/Xauthority import -display :$n -window root rumbora.png
Press Ctrl+C to stop it.
EOF
xvfb-run -n "$n" -f "$screen_dir/Xauthority" -s "-screen 0 1280x800x24" "$EXE" "$@"
