#!/usr/bin/env bash
# The proof that the rules are portable: every committed replay run by the
# native game and by the node build, their traces compared byte for byte.
#   tests/web/node_traces.sh NATIVE_BUILD NODE_BUILD
# The node build reads the native build's data folder. Exits 1 when a trace
# differs or is missing on either side.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
native="$(cd "$1" && pwd)"
node_build="$(cd "$2" && pwd)"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$root/tools/replays/traces.sh" "$native" "$out/native"
VELMORA_RUN="node --no-experimental-fetch $node_build/bin/velmora.js" \
  "$root/tools/replays/traces.sh" "$native" "$out/node"

total=$(find "$out/native" -name '*.jsonl' -size +0 | wc -l)
if diff -rq "$out/native" "$out/node" >"$out/diff.txt"; then
  echo "node traces: all $total committed replays byte-identical to native"
else
  cat "$out/diff.txt"
  # Which fields moved, for the one reading the failure.
  python3 "$root/tools/replays/compare_traces.py" "$out/native" "$out/node" | grep -v identical || true
  echo "node traces: $(wc -l <"$out/diff.txt") of $total differ from native" >&2
  exit 1
fi
