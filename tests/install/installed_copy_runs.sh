#!/usr/bin/env bash
# An installed copy runs from anywhere: install into a fresh prefix (Debian's games layout), move
# the prefix, start the moved binary from another folder headless for 60 frames, and check that it
# found its level and its fonts; the man page describes every option of --help.
# usage: installed_copy_runs.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
for f in games/hexpop share/games/hexpop/Levels/1.txt share/games/hexpop/fonts/DejaVuSans.ttf \
         share/games/hexpop/fonts/DejaVuSans-Bold.ttf share/applications/hexpop.desktop \
         share/icons/hicolor/48x48/apps/hexpop.png share/man/man6/hexpop.6.gz \
         share/doc/hexpop/copyright share/doc/hexpop/changelog.gz; do
  # -e follows the fonts' links to the system's DejaVu fonts.
  [ -e "$work/moved/$f" ] || { echo "missing after install: $f"; exit 1; }
done
mkdir "$work/elsewhere" && cd "$work/elsewhere"
unset HEXPOP_ASSETS
"$work/moved/games/hexpop" --headless --data-dir "$work/data" --scene game --level 1 --frames 60 \
  --screenshot "$work/shot.png" --report "$work/report.json" 2>"$work/log.txt"
cat "$work/log.txt"
grep -q '"level":1' "$work/report.json" || { echo "the level did not load: $(cat "$work/report.json")"; exit 1; }
grep -q '"frames":60' "$work/report.json" || { echo "not 60 frames: $(cat "$work/report.json")"; exit 1; }
if grep -qiE 'font|no game data|missing' "$work/log.txt"; then
  echo "the installed copy missed some of its data"
  exit 1
fi
[ -s "$work/shot.png" ] || { echo "no screenshot"; exit 1; }
# Every option line of --help is an entry of the man page with its words.
man_page=$(gzip -dc "$work/moved/share/man/man6/hexpop.6.gz")
while read -r option; do
  grep -A1 -F "${option//-/\\-}\\fR" <<<"$man_page" | sed -n 2p | grep -q '[a-z]' ||
    { echo "the man page does not describe $option"; exit 1; }
done < <("$work/moved/games/hexpop" --help | sed -n 's/^  \(-h, \)\{0,1\}\(--[a-z-]*\).*/\2/p')
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l - <<<"$man_page" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || { echo "man page warnings: $warnings"; exit 1; }
fi
echo "installed copy ran from $work/moved"
