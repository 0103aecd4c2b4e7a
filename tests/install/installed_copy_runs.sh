#!/usr/bin/env bash
# An installed copy runs from anywhere: install into a prefix, move the prefix, start the moved
# binary from another folder, and check that it found its level and its font.
# usage: installed_copy_runs.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
for f in bin/hexpop share/hexpop/Levels/1.txt share/hexpop/fonts/DejaVuSans.ttf share/applications/hexpop.desktop \
         share/icons/hicolor/48x48/apps/hexpop.png share/man/man6/hexpop.6; do
  [ -e "$work/moved/$f" ] || { echo "missing after install: $f"; exit 1; }
done
mkdir "$work/elsewhere" && cd "$work/elsewhere"
unset HEXPOP_ASSETS
"$work/moved/bin/hexpop" --headless --data-dir "$work/data" --scene game --level 1 --frames 30 \
  --screenshot "$work/shot.png" --report "$work/report.json" 2>"$work/log.txt"
cat "$work/log.txt"
grep -q '"level":1' "$work/report.json" || { echo "the level did not load: $(cat "$work/report.json")"; exit 1; }
if grep -qiE 'font|no game data|missing' "$work/log.txt"; then
  echo "the installed copy missed some of its data"
  exit 1
fi
[ -s "$work/shot.png" ] || { echo "no screenshot"; exit 1; }
echo "installed copy ran from $work/moved"
