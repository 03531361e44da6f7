#!/usr/bin/env bash
# The screenshots of the AppStream metadata: with a web folder given, every line
# of dist/screenshots.txt is listed and the file still validates; without one
# none is; and each line's run of the game reaches the frame it shoots.
#   tests/build_checks/screenshots_test.sh SOURCE_DIR BUILD_DIR APP_ID
set -euo pipefail
src="$(cd "$1" && pwd)"
build="$(cd "$2" && pwd)"
id="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

write() {  # OUT [URL]
  cmake -DIN="$src/dist/velmora.metainfo.xml.in" -DOUT="$1" -DSHOTS="$src/dist/screenshots.txt" \
    -DVELMORA_APP_ID="$id" -DPROJECT_VERSION=1.0.0 -DVELMORA_RELEASE_DATE=2026-12-18 -DURL="${2:-}" \
    -P "$src/dist/metainfo.cmake"
}
lines=$(grep -c -v '^#' "$src/dist/screenshots.txt")
[ "$lines" -ge 3 ] || fail "dist/screenshots.txt lists $lines screenshots"

# .invalid is reserved: an address that cannot pretend to be the game's.
write "$work/with.xml" "https://screenshots.invalid/velmora/"
appstreamcli validate --no-net "$work/with.xml" >"$work/with.log" 2>&1 || fail "with screenshots: $(cat "$work/with.log")"
[ "$(grep -c '<screenshot ' "$work/with.xml")" -eq "$lines" ] || fail "not one <screenshot> per line"
[ "$(grep -c '<screenshot type="default">' "$work/with.xml")" -eq 1 ] || fail "not exactly one default screenshot"
first=$(grep -v '^#' "$src/dist/screenshots.txt" | head -1 | cut -d'|' -f1 | xargs)
grep -qF ">https://screenshots.invalid/velmora/$first.png</image>" "$work/with.xml" || fail "the first image is not $first.png"
grep -q '<caption>[^<][^<]*</caption>' "$work/with.xml" || fail "the screenshots have no captions"

write "$work/without.xml"
appstreamcli validate --no-net "$work/without.xml" >"$work/without.log" 2>&1 ||
  fail "without screenshots: $(cat "$work/without.log")"
grep -q '<screenshot' "$work/without.xml" && fail "screenshots listed without a web folder"

# Each shot's run (headless here) lasts to its frame: the replay does not end first.
cd "$src"
while IFS='|' read -r name caption frame options; do
  name=$(echo "$name" | xargs)
  frame=$(echo "$frame" | xargs)
  # shellcheck disable=SC2086
  if ! "$build/bin/velmora" --headless --data "$build/bin" $options --frames $((frame + 1)) \
    --trace "$work/$name.jsonl" >"$work/$name.log" 2>&1; then
    fail "$name: $(cat "$work/$name.log")"
  fi
  [ "$(wc -l <"$work/$name.jsonl")" -eq $((frame + 1)) ] || fail "$name: the run ended before frame $frame"
done < <(grep -v '^#' dist/screenshots.txt)

if [ "$failures" -ne 0 ]; then
  echo "$failures screenshot checks failed"
  exit 1
fi
echo "screenshot checks passed"
