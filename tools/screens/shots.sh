#!/usr/bin/env bash
# Screenshots of a few screens, each at fixed frames with a fixed frame
# duration, so two builds can be compared picture for picture:
#   tools/screens/shots.sh BUILD_DIR OUTDIR
#   build/tools/velmora-imgdiff OUT1 OUT2      (max and mean difference per screen)
# Runs under xvfb-run when there is no display.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
out="$2"
mkdir -p "$out"
bin="$build/bin/velmora"
x=()
[[ -z "${DISPLAY:-}" ]] && x=(xvfb-run -a -s "-screen 0 1024x768x24")

shots() {  # name, frames (space separated), options...
  local name="$1" frames="$2"; shift 2
  local args=() last=0
  for f in $frames; do
    args+=(--screenshot "$f:$out/${name}_$f.png")
    (( f > last )) && last=$f
  done
  "${x[@]}" "$bin" --windowed --dt 1 --data "$build/bin" "${args[@]}" --frames $(( last + 1 )) "$@" \
    >/dev/null 2>&1
}

replays="$root/tests/replays"
shots menu "25 70" --input "$replays/spine_code_level3.replay"
shots level1 "5 60 300 600 1000" --level 1 --input "$replays/level1.replay"
shots level2 "400" --level 2 --input "$replays/level2.replay"
shots level4 "700" --level 4 --input "$replays/level4.replay"
shots level8 "1200 2000" --level 8 --input "$replays/level8.replay"
shots flight "100 400 900" --level 9 --input "$replays/spine_flight_won.replay"
ls "$out" | wc -l
