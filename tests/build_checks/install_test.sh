#!/usr/bin/env bash
# Installs the built game as a user and as a packager would, and checks what
# lands where: the executable, the data folder, the desktop entry, the icons, the
# AppStream metadata and the manual page; that the validators accept them; that
# the installed game runs from another working folder without --data and writes
# nothing into its own tree; and that the install manifest uninstalls it all.
#   tests/build_checks/install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build="$(cd "$1" && pwd)"
id="$2"
work="$(mktemp -d)"
manifest="$build/install_manifest.txt"
# cmake --install always writes the manifest into the build folder: keep the
# one of a real install there as it was.
[ -e "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  if [ -e "$work/manifest.saved" ]; then cp -p "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need() { [ -e "$1" ] || fail "missing ${1#"$work"/}"; }

# --- 1. cmake --install build --prefix P ---------------------------------------
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

[ -x "$prefix/bin/velmora" ] || fail "bin/velmora is not an executable"
# Only the game goes to bin/: no generator, tool or test binary.
extra=$(find "$prefix/bin" -mindepth 1 ! -name velmora)
[ -z "$extra" ] || fail "bin/ holds more than the game: $extra"
# The data folder is the generated one, file for file, less the executable.
if ! diff -r "$build/bin" "$prefix/share/velmora" >"$work/data.diff"; then
  grep -v -x "Only in $build/bin: velmora" "$work/data.diff" >"$work/data.bad" || true
  [ -s "$work/data.bad" ] && fail "share/velmora differs from the generated data folder: $(head -5 "$work/data.bad")"
fi
need "$prefix/share/velmora/setup.txt"
[ -e "$prefix/share/velmora/velmora" ] && fail "the executable was copied into the data folder"

desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
man="$prefix/share/man/man6/velmora.6"
need "$desktop"
need "$metainfo"
need "$man"

# Icons: the usual hicolor sizes, each PNG as large as its folder says, and the scalable one.
icons="$prefix/share/icons/hicolor"
for size in 16 24 32 48 64 128 256; do need "$icons/${size}x${size}/apps/$id.png"; done
for png in "$icons"/*/apps/"$id".png; do
  [ -e "$png" ] || continue
  folder=$(basename "$(dirname "$(dirname "$png")")")
  # PNG signature, then IHDR: width and height as 4-byte big-endian numbers at 16 and 20.
  sig=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
  w=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  [ "$sig" = 89504e470d0a1a0a ] || fail "$folder icon is not a PNG"
  [ "${w}x${h}" = "$folder" ] || fail "$folder icon is ${w}x${h}"
done
svg="$icons/scalable/apps/$id.svg"
need "$svg"
[ -e "$svg" ] && ! grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" && fail "the scalable icon is not an SVG"

# --- 2. what the desktop files say, and the validators ---------------------------
if [ -e "$desktop" ]; then
  desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$work/desktop.log")"
  grep -qx "Exec=velmora" "$desktop" || fail "the desktop entry does not start velmora"
  grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
  grep -q '^Categories=.*Game;ActionGame;' "$desktop" || fail "the desktop entry is not in Game;ActionGame;"
fi
if [ -e "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" >"$work/metainfo.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/metainfo.log")"
  # The tree as a whole: the metadata's desktop entry is there and agrees with it.
  appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/tree.log")"
  for want in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" "<content_rating" \
    "<release version=\"$("$prefix/bin/velmora" --version | cut -d' ' -f2)\"" "<summary>" "<description>"; do
    grep -qF "$want" "$metainfo" || fail "the metadata lacks $want"
  done
fi

# The manual page: clean roff, every option of --help, the sections a game's page has.
if [ -e "$man" ]; then
  groff -man -ww -z "$man" 2>"$work/groff.log" || true
  [ -s "$work/groff.log" ] && fail "groff warns about velmora.6: $(head -5 "$work/groff.log")"
  groff -man -Tascii -P-cbou "$man" 2>/dev/null >"$work/man.txt"
  for section in NAME SYNOPSIS OPTIONS CONTROLS FILES ENVIRONMENT "EXIT STATUS"; do
    grep -qx "$section" "$work/man.txt" || fail "velmora.6 has no $section section"
  done
  options=$("$prefix/bin/velmora" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p')
  [ "$(echo "$options" | wc -l)" -ge 10 ] || fail "--help lists too few options: $options"
  for opt in $options; do
    grep -qE -- "^ +$opt( |$)" "$work/man.txt" || fail "velmora.6 does not describe $opt"
  done
  # The words of each option are the same in both.
  "$prefix/bin/velmora" --help | sed -n 's/^  --windowed *//p' >"$work/help.windowed"
  grep -qiF "$(cat "$work/help.windowed")" "$work/man.txt" || fail "velmora.6 and --help describe --windowed differently"
  # The files the game writes besides those named on the command line, what
  # decides where they go, and the controls beyond the keyboard's.
  for word in settings.ini settings.ini.bak velmora/progress XDG_CONFIG_HOME XDG_STATE_HOME HOME \
              Pause F1 Gamepad; do
    grep -qF -- "$word" "$work/man.txt" || fail "velmora.6 does not mention $word"
  done
fi

# --- 3. the installed game runs from elsewhere and writes only where asked -------
elsewhere="$work/elsewhere"
out="$work/out"
mkdir -p "$elsewhere" "$out"
touch "$work/stamp"
sleep 1  # so anything written after the stamp is newer on a coarse clock
chmod -R a-w "$prefix"  # read-only for anyone but root; the find below catches root too
# The player's own home, so a run keeps its hands off the real one's files.
mkdir -p "$work/home"
run() { (cd "$elsewhere" && env -u XDG_DATA_DIRS -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME="$work/home" "$@"); }
if ! run "$prefix/bin/velmora" --headless --level 1 --frames 30 --trace "$out/trace.jsonl" \
  --record "$out/run.replay" >"$work/run.log" 2>&1; then
  fail "the installed game did not run: $(cat "$work/run.log")"
fi
[ "$(wc -l <"$out/trace.jsonl" 2>/dev/null || echo 0)" -eq 30 ] || fail "the installed game's trace is not 30 frames"
need "$out/run.replay"
if command -v xvfb-run >/dev/null 2>&1; then
  # In the sanitizer build a leak check at exit would report what the system's
  # GL and D-Bus libraries keep; memory errors still end the run.
  asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  run env ASAN_OPTIONS="$asan" VELMORA_NO_MESSAGE_BOX=1 xvfb-run -a -s "-screen 0 1024x768x24" "$prefix/bin/velmora" --windowed --level 1 --frames 6 \
    --screenshot "5:$out/shot.png" >"$work/shot.log" 2>&1 || fail "the installed game did not render: $(cat "$work/shot.log")"
  need "$out/shot.png"
fi
written=$(find "$prefix" "$elsewhere" -newer "$work/stamp")
[ -z "$written" ] || fail "the installed game wrote into its own tree or the working folder: $written"
chmod -R u+w "$prefix"

# --- 4. a packager's install: DESTDIR, nothing outside it ------------------------
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/destdir.log"
# The manifest names the files by their place in the prefix; each is in the
# staging folder, and the staging folder holds nothing else.
outside=$(grep -v "^/usr/" "$manifest" || true)
[ -z "$outside" ] || fail "DESTDIR install wrote outside the prefix: $outside"
[ "$(wc -l <"$manifest")" -gt 100 ] || fail "the DESTDIR install manifest is nearly empty"
if ! diff <(sort "$manifest") <(cd "$stage" && find . -type f | sed 's/^\.//' | sort) >"$work/stage.diff"; then
  fail "the staging folder and the manifest disagree: $(head -5 "$work/stage.diff")"
fi
need "$stage/usr/bin/velmora"
need "$stage/usr/share/applications/$id.desktop"
# The staged tree runs too: ../share/velmora is found inside it.
run "$stage/usr/bin/velmora" --headless --frames 5 >"$work/staged.log" 2>&1 ||
  fail "the staged game did not run: $(cat "$work/staged.log")"

# --- 5. the README's uninstall: xargs rm < build/install_manifest.txt -------------
cmake --install "$build" --prefix "$prefix" >/dev/null
xargs rm <"$manifest"
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the manifest did not remove: $(echo "$left" | head -5)"

if [ "$failures" -ne 0 ]; then
  echo "$failures install checks failed"
  exit 1
fi
echo "install checks passed"
