#!/usr/bin/env bash
# Makes the screenshots of the AppStream metadata with the game's own renderer:
# one PNG per line of dist/screenshots.txt, 800 x 600, in OUT_DIR. Publish them
# under the address given to cmake as -DVELMORA_SCREENSHOT_URL.
#   tools/screenshots/make.sh BUILD_DIR OUT_DIR
# Without a display it runs the game under xvfb-run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "$1" && pwd)"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
wrap=()
if [ -z "${DISPLAY:-}" ]; then wrap=(xvfb-run -a -s "-screen 0 1024x768x24"); fi
cd "$root"
grep -v '^#' dist/screenshots.txt | while IFS='|' read -r name caption frame options; do
  name=$(echo "$name" | xargs)
  frame=$(echo "$frame" | xargs)
  [ -n "$name" ] || continue
  # shellcheck disable=SC2086  # the options are words
  "${wrap[@]}" "$build/bin/velmora" --windowed --no-vsync --data "$build/bin" $options \
    --screenshot "$frame:$out/$name.png" --frames $((frame + 1)) </dev/null
  [ -s "$out/$name.png" ] || { echo "make.sh: no $out/$name.png" >&2; exit 1; }
  echo "$out/$name.png: $caption"
done
