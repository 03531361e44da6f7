#!/usr/bin/env bash
# Makes the reference pictures of the screenshot tests (tests/screens/*.png)
# again from the current build, and puts the full-size frames they come from
# into REVIEW_DIR (default /tmp/velmora-screens) to be looked at, one by one,
# before the new references are committed.
#   tools/screens/update.sh [BUILD_DIR [REVIEW_DIR]]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
review="${2:-/tmp/velmora-screens}"
cmake --build "$build" --target velmora_platform_tests velmora velmora_assets
run=("$build/tests/velmora_platform_tests" --gtest_filter='Screens.*:-Screens.Comparison*')
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  run=(xvfb-run -a -s "-screen 0 1024x768x24" "${run[@]}")
fi
(cd "$build/tests" && VELMORA_UPDATE_SCREENS=1 VELMORA_SCREENS_REVIEW="$review" "${run[@]}")
echo "references written to $root/tests/screens; look at every frame in $review:"
ls "$review"
