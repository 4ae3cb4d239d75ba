#!/usr/bin/env bash
# Without a display and without --headless the game stops at once with one line saying why and
# how to run headless, instead of playing in a window nobody can see.
set -uo pipefail
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$game" --data-dir "$dir" --frames 600 2>&1 >/dev/null)
code=$?
[ "$code" -eq 1 ] || { echo "expected exit code 1, got $code: $err"; exit 1; }
[ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] || { echo "expected one line, got: $err"; exit 1; }
grep -q "no display was found.*--headless" <<<"$err" || { echo "unexpected: $err"; exit 1; }
echo "no display reported: ok"
