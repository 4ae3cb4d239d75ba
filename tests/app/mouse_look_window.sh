#!/usr/bin/env bash
# Mouse look and fire in a real window under Xvfb, driven by xdotool: a captured mouse turns the
# view by the set amount (100 pixels at the default 0.03 axis units a pixel and sensitivity 2 is
# 6 degrees), quick clicks whose press and release land in one frame each fire a round, and the
# pause panel's RESUME button goes back to play with the mouse captured.
set -uo pipefail
game="$1"; dir="$2"
if [ -z "${GF_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "needs xvfb-run and xdotool (scripts/bootstrap)"; exit 1; }
  GF_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" "$@"
fi
rm -rf "$dir"; mkdir -p "$dir/config" "$dir/data"
export XDG_CONFIG_HOME="$dir/config" ALSOFT_DRIVERS=null
log="$dir/run.log"

waitfor() {
  local left=$(( $1 * 10 )); shift
  until "$@" >/dev/null 2>&1; do left=$((left - 1)); [ "$left" -gt 0 ] || return 1; sleep 0.1; done
}
fail() { echo "FAIL: $*"; echo "--- game log:"; tail -60 "$log"; kill "$pid" 2>/dev/null; exit 1; }
# The player's look and rounds as the game last logged them: "yaw pitch rounds".
look() { grep "state: look yaw" "$log" | tail -1 | sed -E 's/.*yaw ([-0-9.]+) pitch ([-0-9.]+), rounds ([0-9]+).*/\1 \2 \3/'; }
# Waits until the logged look differs from "$1" and has stayed the same for half a second.
settled() {
  local before="$1" now
  waitfor 10 bash -c "[ \"\$(grep 'state: look yaw' '$log' | tail -1)\" != \"$before\" ]" || return 1
  sleep 0.6
}
line() { grep "state: look yaw" "$log" | tail -1; }
captures() { grep -c "mouse captured" "$log"; }

"$game" --data-dir "$dir/data" --mode Campaign --map NukeArea --level 1 --seconds 120 --state-hash 5 >"$log" 2>&1 &
pid=$!
waitfor 60 xdotool search --name '^Gunfront$' || fail "no window appeared"
win=$(xdotool search --name '^Gunfront$' | head -1)
waitfor 60 grep -q "state: look yaw" "$log" || fail "the level did not start"
sleep 1

xdotool mousemove --window "$win" 400 200 click 1
waitfor 20 grep -q "mouse captured" "$log" || fail "a click did not capture the mouse"
sleep 1
read -r yaw0 pitch0 rounds0 <<<"$(look)"
before=$(line)
xdotool mousemove_relative -- 100 0
settled "$before" || fail "the mouse did not turn the view"
read -r yaw1 pitch1 rounds1 <<<"$(look)"
awk -v a="$yaw0" -v b="$yaw1" 'BEGIN { d = b - a; exit !(d > 5.4 && d < 6.6) }' ||
  fail "100 pixels turned the view from $yaw0 to $yaw1, not by 6 degrees"

# xdotool's click sends the press and the release together: both arrive between two frames.
for _ in 1 2 3; do xdotool click 1; sleep 0.4; done
sleep 0.5
read -r yaw2 pitch2 rounds2 <<<"$(look)"
[ "$rounds2" -le $((rounds1 - 3)) ] || fail "three quick clicks fired $((rounds1 - rounds2)) rounds ($rounds1 -> $rounds2)"

xdotool key --window "$win" Escape
waitfor 20 grep -q "mouse released" "$log" || fail "Esc did not release the mouse"
sleep 0.5
captured=$(captures)
# RESUME sits 40 canvas units above the middle of a 1280x720 canvas scaled to the window.
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2 - 40 * HEIGHT / 720)) click 1
waitfor 20 bash -c "[ \$(grep -c 'mouse captured' '$log') -gt $captured ]" || fail "RESUME did not capture the mouse"
sleep 0.5
before=$(line)
read -r yaw3 _ _ <<<"$(look)"
xdotool mousemove_relative -- -50 0
settled "$before" || fail "after RESUME the mouse did not turn the view"
read -r yaw4 _ _ <<<"$(look)"
awk -v a="$yaw3" -v b="$yaw4" 'BEGIN { d = a - b; exit !(d > 2.7 && d < 3.3) }' ||
  fail "after RESUME 50 pixels turned the view from $yaw3 to $yaw4, not by 3 degrees"
kill "$pid"; wait "$pid" 2>/dev/null
! grep -qE "warning:|error:" "$log" || fail "the run logged problems"
echo "mouse look in a window: ok (turned $yaw0 -> $yaw1, fired $((rounds1 - rounds2)) rounds from 3 clicks)"
