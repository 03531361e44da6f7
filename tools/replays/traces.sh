#!/usr/bin/env bash
# Writes the trace of every committed replay into OUTDIR, one file per replay,
# so two builds can be compared byte for byte (diff -r OUT1 OUT2).
#   tools/replays/traces.sh BUILD_DIR OUTDIR
# VELMORA_RUN, when set, is the command that runs the game instead of
# BUILD_DIR/bin/velmora (the node build: "node --no-experimental-fetch .../velmora.js");
# the data folder stays BUILD_DIR/bin.
# Each replay's options are listed once below; a new committed replay of the
# front end gets a line, the level replays are found by their names.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
out="$2"
mkdir -p "$out"
read -r -a bin <<<"${VELMORA_RUN:-$build/bin/velmora}"

run() {  # name, options
  local name="$1"; shift
  "${bin[@]}" --headless --data "$build/bin" --input "$root/tests/replays/$name.replay" \
    --trace "$out/$name.jsonl" "$@" >/dev/null 2>&1 || true
}

# The level replays end with "# arrival at frame N"; each trace runs 100 frames past it.
for f in "$root"/tests/replays/level[0-9]*.replay; do
  name=$(basename "$f" .replay)
  level=${name#level}
  level=${level%%_*}
  dt=1
  [[ "$name" == *_dt05 ]] && dt=0.5
  arrival=$(sed -n 's/^# arrival at frame \([0-9]*\).*/\1/p' "$f" | tail -1)
  run "$name" --level "$level" --dt "$dt" --frames $(( ${arrival:-20000} + 100 ))
done
run spine_quit_to_intro --frames 150
run spine_code_level3 --frames 80
run spine_flight_won --level 9 --frames 1300
run whole_game_english --frames 17800
run whole_game_slovak_code5 --frames 11200
run spine_options --frames 112
