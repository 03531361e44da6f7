#!/usr/bin/env bash
# Full screen and Alt+Enter in a real X server (Xvfb, 1280 x 720, wider than
# 4:3), once with a window manager (openbox) and once with none:
#  - full screen at the start covers the screen, the 4:3 view in the middle
#    with black bars left and right, the status bar whole at the view's corner;
#  - Alt+Enter gives an 800 x 600 window showing the view at its own size;
#  - Alt+Enter again is full screen as at the start;
#  - the window's title is "Velmora".
#   fullscreen_test.sh VELMORA DATA_DIR REPLAY
# Exit 77 (skipped) when a tool is missing, but never on CI (CI set).
set -euo pipefail
velmora="$1" data="$2" replay="$3"
for tool in Xvfb openbox xdotool xwd xwininfo xprop python3; do
  if ! command -v "$tool" >/dev/null; then
    if [ -n "${CI:-}" ] && [ "${CI}" != false ] && [ "${CI}" != 0 ]; then
      echo "FAIL: $tool is missing on a CI machine (scripts/deps.sh installs it)"; exit 1
    fi
    echo "skipped: $tool is missing (scripts/deps.sh installs it)"; exit 77
  fi
done
work="$(mktemp -d)"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

check() {  # what, xwd file, expected geometry "WxH+X+Y", view rect "x y scale"
  python3 - "$@" <<'PY'
import struct, sys
what, path, geometry, vx, vy, scale = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), int(sys.argv[5]), float(sys.argv[6])
d = open(path, 'rb').read()
h = struct.unpack('>25I', d[:100])
hsize, w, hh, byte_order, bpp, bpl, ncolors = h[0], h[4], h[5], h[7], h[11], h[12], h[19]
px = d[hsize + ncolors * 12:]
def at(x, y):
    i = y * bpl + x * (bpp // 8)
    return (px[i + 2], px[i + 1], px[i]) if byte_order == 0 else (px[i + 1], px[i + 2], px[i + 3])
def view(x, y):  # a point of the 800 x 600 view on the screen
    return at(int(vx + x * scale), int(vy + y * scale))
fails = []
def light(p): return min(p) > 150
def black(p): return max(p) < 8
# the status bar: its light panel from the view's left edge to x 290, then
# the dark box of the frame rate up to x 400; zoomed or cropped, these move
for x in (3, 100, 250, 285):
    if not light(view(x, 8)): fails.append(f"status bar not whole at view x {x}: {view(x, 8)}")
for x in (310, 390):
    p = view(x, 3)
    if light(p) or not (p[2] > p[0] and p[2] > 40): fails.append(f"no frame-rate box at view x {x}: {p}")
if vx > 0:
    for y in (5, 300, 595):
        for x in (0, vx // 2, vx - 2):
            if not black(at(x, int(vy + y * scale))): fails.append(f"bar left of the view not black at {x}: {at(x, int(vy + y * scale))}")
            xr = int(vx + 800 * scale) + 1 + x
            if xr < w and not black(at(xr, int(vy + y * scale))): fails.append(f"bar right of the view not black at {xr}")
if fails:
    print(what + ": " + "; ".join(fails)); sys.exit(1)
print(what + ": ok")
PY
}

geometry() { xwininfo -root -tree | sed -n 's/.*"Velmora": ("velmora" "velmora")  \([0-9x+-]*\) .*/\1/p' | head -1; }
origin() { xwininfo -root -tree | sed -n 's/.*"Velmora": ("velmora" "velmora")  [0-9x+-]*  +\([0-9-]*\)+\([0-9-]*\).*/\1 \2/p' | head -1; }

# Every wait is for a condition, up to a deadline that a loaded machine stays
# well inside; nothing waits a fixed time.
patience=60  # seconds: a start-up under heavy load has taken over 20
until_true() {  # command...: polls it until it succeeds or the deadline passes
  local end=$((SECONDS + patience))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
is_geometry() { [ "$(geometry)" = "$1" ]; }
is_size() { [ "$(geometry | cut -d+ -f1)" = "$1" ]; }
wait_for() {  # geometry
  until_true is_geometry "$1" || { echo "window is $(geometry), not $1"; return 1; }
}
# A window manager has taken the screen once it names its check window on the root.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The screen as the check wants it: geometry, view origin and scale (see check).
shows() {  # xwd file, geometry, view x, view y, scale
  xwd -root -silent >"$1" 2>/dev/null && check "" "$@" >/dev/null 2>&1
}
# The same after Alt+Enter, where the view's origin is the window's.
shows_window() {  # xwd file
  local ox oy
  read -r ox oy < <(origin) || return 1
  shows "$1" 800x600 "$ox" "$oy" 1
}
stop() {  # pid...: ends the processes and waits until they are gone
  for p in "$@"; do kill "$p" 2>/dev/null || true; done
  for p in "$@"; do wait "$p" 2>/dev/null || true; done
}

status=0
for wm in openbox none; do
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  until_true test -s "$work/display" || { echo "$wm: Xvfb gave no display"; exit 1; }
  export DISPLAY=":$(head -1 "$work/display")"
  exec 3>&-
  : >"$work/display"
  if [ "$wm" = openbox ]; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    until_true wm_running || { echo "openbox did not start"; exit 1; }
  fi
  VELMORA_NO_MESSAGE_BOX=1 VELMORA_MSAA=0 "$velmora" --data "$data" --level 1 --dt 1 --input "$replay" \
    --frames 100000000 >"$work/out.txt" 2>&1 &
  game=$!
  pids+=($game)
  # until the level runs (frame 64 on) and the status bar is up
  until_true shows "$work/a.xwd" 1280x720+0+0 160 0 1.2 || true
  if ! wait_for "1280x720+0+0"; then
    echo "$wm: full screen at the start"; sed 's/^/  game: /' "$work/out.txt" | head -20; status=1
  fi
  # the title is the game's name and nothing more
  title="$(xdotool search --class velmora getwindowname 2>/dev/null | head -1)"
  if [ "$title" != Velmora ]; then echo "$wm: window title is \"$title\", not \"Velmora\""; status=1; fi
  check "$wm: full screen at the start" "$work/a.xwd" 1280x720+0+0 160 0 1.2 || status=1
  win="$(xdotool search --name '^Velmora$' | head -1)"
  xdotool windowactivate "$win" 2>/dev/null || true
  xdotool key --window "$win" alt+Return
  # a window manager places the window where it likes: only its size is the game's
  if ! until_true is_size 800x600; then
    echo "$wm: Alt+Enter gives no 800 x 600 window"; status=1
  fi
  # the game draws its next frames at the new size
  until_true shows_window "$work/b.xwd" || true
  read -r ox oy < <(origin)
  check "$wm: window after Alt+Enter" "$work/b.xwd" 800x600 "$ox" "$oy" 1 || status=1
  xdotool key --window "$win" alt+Return
  if ! wait_for "1280x720+0+0"; then echo "$wm: full screen again after Alt+Enter"; status=1; fi
  until_true shows "$work/c.xwd" 1280x720+0+0 160 0 1.2 || true
  check "$wm: full screen after Alt+Enter twice" "$work/c.xwd" 1280x720+0+0 160 0 1.2 || status=1
  stop "${pids[@]}"
  pids=()
done
exit $status
