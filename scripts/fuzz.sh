#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in their own build folder
# and runs each for a given time: the four file readers, the replay parser, the
# first line of setup.txt, the data folder's path resolution and the settings
# file.
#   scripts/fuzz.sh [SECONDS] [TARGET...]    SECONDS per target (default 60);
#                                            TARGET: bmp wav 3ds md2 replay setup path
#                                            settings
#                                            (default all)
# The build folder is $VELMORA_FUZZ_BUILD (default build-fuzz/ in the checkout).
# Inputs that crash are written to <build>/fuzz/artifacts/<reader>/; the exit
# status is 1 when any reader crashed.
set -euo pipefail

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "fuzz.sh: SECONDS must be a positive whole number, not '$seconds'" >&2
  exit 2
fi
shift || true
readers=("$@")
[ ${#readers[@]} -eq 0 ] && readers=(bmp wav 3ds md2 replay setup path settings)
for r in "${readers[@]}"; do
  case "$r" in bmp|wav|3ds|md2|replay|setup|path|settings) ;;
    *) echo "fuzz.sh: unknown target '$r' (bmp, wav, 3ds, md2, replay, setup, path, settings)" >&2; exit 2 ;;
  esac
done

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELMORA_FUZZ_BUILD:-$root/build-fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >/dev/null
targets=()
for r in "${readers[@]}"; do targets+=("fuzz_$r"); done
cmake --build "$build" --target "${targets[@]}" -j8

status=0
summary=()
for r in "${readers[@]}"; do
  corpus="$build/fuzz/corpus/$r"
  artifacts="$build/fuzz/artifacts/$r"
  mkdir -p "$corpus" "$artifacts"
  cp -n "$root/fuzz/corpus/$r/"* "$corpus/" 2>/dev/null || true
  log="$build/fuzz/$r.log"
  echo "== fuzzing $r for $seconds s (log: $log)"
  start=$(date +%s)
  set +e
  "$build/fuzz/fuzz_$r" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/$r.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 >"$log" 2>&1
  rc=$?
  set -e
  ran=$(( $(date +%s) - start ))
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  if [ $rc -eq 0 ]; then
    summary+=("$r: ran ${ran} s, $runs inputs, coverage $cov edges, corpus $(ls "$corpus" | wc -l) files, nothing found")
  else
    status=1
    summary+=("$r: ran ${ran} s, FOUND A PROBLEM (exit $rc), see $log and $artifacts/")
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5 || true
  fi
done
printf '%s\n' "${summary[@]}"
exit $status
