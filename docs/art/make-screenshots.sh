#!/usr/bin/env bash
# Makes the screenshots of docs/art/ and docs/screenshot.png again, headless, from a built game:
#   docs/art/make-screenshots.sh [build/release/hexpop]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="${1:-$here/../../build/release/hexpop}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
shot() {
  local out="$1"
  shift
  rm -rf "$data/progress"
  "$game" --headless --data-dir "$data/progress" "$@" --screenshot "$here/$out" >/dev/null 2>&1
  echo "$out"
}
for size in 540 1080; do
  window="${size}x$((size * 16 / 9))"
  for mode in "vertical 1" "animals 2" "rounded 3"; do
    set -- $mode
    shot "game_$1_$size.png" --scene game --level "$2" --autoplay --seed 1 --frames 60 --window "$window"
  done
  shot "aim_$size.png" --scene game --level 2 --seed 1 --replay "$here/aim_$size.jsonl" --frames 125 --window "$window"
  shot "burst_ribbon_$size.png" --level-file "$here/burst_level.txt" --autoplay --seed 6 --frames 214 --window "$window"
  shot "pots_$size.png" --level-file "$here/pots_level.txt" --autoplay --seed 2 --frames 195 --window "$window"
done
shot ../screenshot.png --scene game --level 9 --seed 1 --replay "$here/readme_aim.jsonl" --frames 125 --window 540x960
"$game" --headless --art-sheet "$here/contact_sheet.png" >/dev/null 2>&1
echo contact_sheet.png
