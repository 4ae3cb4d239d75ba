#!/usr/bin/env bash
# The zombie test range opens by --scene-file and runs half a minute of zombie life (patrols,
# the allied gunner's fire, deaths and fades) without a warning or an error; a missing scene
# file stops the start with its name.
set -euo pipefail
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
out=$(SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null "$game" --headless --seconds 30 --data-dir "$dir" \
      --scene-file scenes/zombie_range.json 2>&1)
echo "$out" | grep -q "loaded in"
if echo "$out" | grep -E "^(warning|error):"; then exit 1; fi
if missing=$("$game" --headless --frames 5 --data-dir "$dir" --scene-file scenes/no_such_range.json 2>&1); then
  echo "a missing scene file must fail the start"; exit 1
fi
echo "$missing" | grep -q "no_such_range.json"
echo "zombie range: ok"
