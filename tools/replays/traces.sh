#!/usr/bin/env bash
# Writes the trace of every committed replay into OUTDIR, one file per replay,
# so two builds can be compared byte for byte (diff -r OUT1 OUT2).
#   tools/replays/traces.sh BUILD_DIR OUTDIR
# Each replay's options are listed once below; a new committed replay gets a line.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
out="$2"
mkdir -p "$out"
bin="$build/bin/velmora"

run() {  # name, options
  local name="$1"; shift
  "$bin" --headless --data "$build/bin" --input "$root/tests/replays/$name.replay" \
    --trace "$out/$name.jsonl" "$@" >/dev/null 2>&1 || true
}

run level1 --level 1 --frames 1600
run level1_dt05 --level 1 --dt 0.5 --frames 2600
run spine_quit_to_intro --frames 150
run spine_code_level3 --frames 80
run spine_flight_won --level 9 --frames 1300
