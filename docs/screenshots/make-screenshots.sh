#!/usr/bin/env bash
# Makes the pictures of docs/screenshots/ (menus, map, creatures, ads, levels) again, headless,
# from a built game, each from a fresh data folder, a fixed seed and, where a screen needs taps to
# reach, a small recorded replay (*.jsonl beside the picture; screen pixels, origin bottom left):
#   docs/screenshots/make-screenshots.sh [build/release/hexpop]
# The comfort/ pictures, menus/game_pause_panel.png and the ads/ pictures not named preview_* are
# made by hand and are left alone.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="${1:-$here/../../build/release/hexpop}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

# shot OUT [--progress FILE] ARGS...: one run of the game; the last frame becomes OUT.
shot() {
  local out="$1"
  shift
  rm -rf "$data/progress"
  if [[ "${1:-}" == --progress ]]; then
    "$game" --headless --data-dir "$data/progress" --import-progress "$here/$2" >/dev/null 2>&1
    shift 2
  fi
  "$game" --headless --data-dir "$data/progress" "$@" --screenshot "$here/$out" >/dev/null 2>&1
  echo "$out"
}

# The start screen, before its promotion card comes in; its settings strip open.
shot menus/start_screen.png --scene menu --seed 1 --frames 60
shot menus/start_settings.png --scene menu --seed 1 --replay "$here/menus/start_settings.jsonl" --frames 80
# The map's settings strip and its sound corner, both open.
shot menus/map_settings.png --scene map --seed 1 --replay "$here/menus/map_settings.jsonl" --frames 120
# Level 1 tapped on the map: its play popup; level 3 (Rounded) after five levels won.
shot menus/play_popup.png --scene map --seed 1 --replay "$here/menus/play_popup.jsonl" --frames 90
shot menus/play_popup_rounded.png --progress map/five_levels_won.json --scene map --seed 1 \
  --replay "$here/menus/play_popup_rounded.jsonl" --frames 90
# A level's "Ready?" popup, and the level with its HUD after Play.
shot menus/level_ready.png --scene game --level 1 --seed 1 --frames 40
shot menus/level_ready_rounded.png --scene game --level 3 --seed 1 --frames 40
shot menus/level_hud.png --scene game --level 1 --seed 1 --replay "$here/menus/level_hud.jsonl" --frames 100
# The built-in player wins level 7 with three stars, and runs out of moves on level 10; no
# interstitial so the popups stay in sight.
shot menus/level_won.png --scene game --level 7 --seed 1 --autoplay --ads off --frames 2500
shot menus/continue_offer.png --scene game --level 10 --seed 3 --autoplay --ads off --frames 3000
# The +5 button with no boosts left opens the boost shop.
shot menus/boost_shop.png --progress menus/no_boosts.json --scene game --level 1 --seed 1 \
  --replay "$here/menus/boost_shop.jsonl" --frames 160

# Notices, over the settings strip of the map (the strip's Picture, Back up and Restore) and over a
# level's pause panel (its Picture); the popup after a skipped video.
shot notices/picture_saved.png --scene map --seed 1 --replay "$here/notices/picture_saved.jsonl" --frames 190
shot notices/progress_saved.png --scene map --seed 1 --replay "$here/notices/progress_saved.jsonl" --frames 150
shot notices/nothing_to_restore.png --scene map --seed 1 --replay "$here/notices/nothing_to_restore.jsonl" \
  --frames 150
shot notices/picture_over_pause_panel.png --scene game --level 1 --seed 1 \
  --replay "$here/notices/picture_over_pause_panel.jsonl" --frames 240
shot notices/no_reward.png --ad-preview video --seed 1 --replay "$here/notices/no_reward.jsonl" --frames 140

# The map of a fresh install, and after five levels won.
shot map/map.png --scene map --seed 1 --frames 60
shot map/map_stars.png --progress map/five_levels_won.json --scene map --seed 1 --frames 60

# Level 12's four spiders in their places and a butterfly crossing right of the field.
shot creatures/spiders_butterfly.png --scene game --level 12 --seed 1 --autoplay --ads off --frames 1643
# Level 13: a caught liana bonus lights the electric liana round the launcher while the next ball
# flies; spiders on both sides, a butterfly and a score bonus in the field.
shot creatures/liana.png --scene game --level 13 --seed 2 --autoplay --ads off --frames 2160

# The desktop adverts: the interstitial after its countdown, a rewarded video at 1 s, rate-us.
shot ads/preview_interstitial.png --ad-preview interstitial --seed 1 --frames 240
shot ads/preview_video.png --ad-preview video --seed 1 --frames 120
shot ads/preview_rateus.png --scene map --ad-preview rateus --seed 1 --frames 60

# Six shipped levels, two of each mode, each of another shape, before the first shot lands (an Animals
# level while the player aims, a Vertical field once it has scrolled to its bottom rows).
shot levels/level_21_rounded_hexagon.png --scene game --level 21 --seed 1 --autoplay --ads off --frames 24
shot levels/level_34_vertical_arch.png --scene game --level 34 --seed 1 --autoplay --ads off --frames 120
shot levels/level_47_animals_bowl.png --scene game --level 47 --seed 1 --autoplay --ads off --frames 36
shot levels/level_58_vertical_curtain.png --scene game --level 58 --seed 1 --autoplay --ads off --frames 120
shot levels/level_90_rounded_diamond.png --scene game --level 90 --seed 1 --autoplay --ads off --frames 24
shot levels/level_113_animals_block.png --scene game --level 113 --seed 1 --autoplay --ads off --frames 36
"$game" --headless --check-levels --seeds 10 >"$here/levels/check-levels-10-seeds.txt" 2>/dev/null
echo levels/check-levels-10-seeds.txt
