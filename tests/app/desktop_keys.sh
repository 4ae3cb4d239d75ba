#!/usr/bin/env bash
# The desktop keys in a real window under Xvfb, driven by xdotool: a click captures the mouse
# and Esc releases it, F12 saves a screenshot in the pictures folder, F11 goes full screen and
# the next start remembers it.
set -uo pipefail
game="$1"; dir="$2"
if [ -z "${GF_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "needs xvfb-run and xdotool (scripts/bootstrap)"; exit 1; }
  GF_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
fi
rm -rf "$dir"; mkdir -p "$dir/config" "$dir/pictures" "$dir/data"
export XDG_CONFIG_HOME="$dir/config" XDG_PICTURES_DIR="$dir/pictures" ALSOFT_DRIVERS=null
log="$dir/run1.log"

# waitfor <seconds> <command...>: true once the command succeeds.
waitfor() {
  local left=$(( $1 * 10 )); shift
  until "$@" >/dev/null 2>&1; do left=$((left - 1)); [ "$left" -gt 0 ] || return 1; sleep 0.1; done
}
fail() { echo "FAIL: $*"; echo "--- game log:"; cat "$log"; kill "$pid" 2>/dev/null; exit 1; }

"$game" --data-dir "$dir/data" --mode Campaign --map NukeArea --level 1 --seconds 120 >"$log" 2>&1 &
pid=$!
waitfor 60 xdotool search --name '^Gunfront$' || fail "no window appeared"
win=$(xdotool search --name '^Gunfront$' | head -1)
waitfor 60 grep -q "toast: Click to look around" "$log" || fail "the level did not start"

xdotool mousemove --window "$win" 400 200 click 1
waitfor 20 grep -q "mouse captured" "$log" || fail "a click did not capture the mouse"
xdotool key --window "$win" Escape
waitfor 20 grep -q "mouse released" "$log" || fail "Esc did not release the mouse"

xdotool key --window "$win" F12
waitfor 20 bash -c "ls '$dir/pictures/Gunfront/'gunfront-*.png" || fail "F12 saved no screenshot"

xdotool key --window "$win" F11
waitfor 20 grep -q "^fullscreen = true" "$dir/config/gunfront/gunfront.toml" || fail "F11 was not remembered"
kill "$pid"; wait "$pid" 2>/dev/null

log="$dir/run2.log"
"$game" --data-dir "$dir/data" --frames 5 >"$log" 2>&1 || fail "the second start failed"
grep -q "window 1280x720, full screen" "$log" || fail "the second start was not full screen"
! grep -qE "warning:|error:" "$dir/run1.log" "$log" || fail "the runs logged problems"
echo "desktop keys: ok"
