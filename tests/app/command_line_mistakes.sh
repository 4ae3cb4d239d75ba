#!/usr/bin/env bash
# Every command-line mistake exits 1 with one short line that names the flag, and a screenshot run
# that stops before its frame says so.
set -uo pipefail
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
failures=0

# expect <pattern> <args...>: exit code 1 and a single stderr line matching the pattern.
expect() {
  local pattern="$1"; shift
  local err code
  err=$("$game" --data-dir "$dir" --quiet "$@" 2>&1 >/dev/null)
  code=$?
  local lines; lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || [ "${#err}" -gt 160 ] || ! grep -qE -- "$pattern" <<<"$err"; then
    echo "FAIL: gunfront $* -> exit $code, stderr: $err"
    failures=$((failures + 1))
  fi
}

expect "^gunfront: error: --frames: '0' is not a whole number above 0" --headless --frames 0
expect "--frames: 'ten' is not a whole number" --headless --frames ten
expect "--frames: '2.5' is not a whole number" --headless --frames 2.5
expect "--seconds: '-1' is not a number above 0" --headless --seconds -1
expect "--level: '0' is not a whole number above 0" --headless --mode Campaign --level 0
expect "--next-levels: '-2' is not a whole number of 0 or more" --headless --next-levels -2
expect "--level: '0x10' is not a whole number above 0" --headless --mode Zombie --level 0x10
expect "--frames: '1e3' is not a whole number above 0" --headless --frames 1e3
expect "--seed: '-1' is not a whole number of 0 or more" --headless --frames 1 --seed -1
expect "--map: Sniper has no maps to choose from" --headless --mode Sniper --map CityArea
expect "--map: Zombie has no maps to choose from" --headless --mode Zombie --map NukeArea
expect "--map: Training has no maps to choose from" --headless --mode Training --map Map1
expect "--level: MultiPlayer has no numbered levels" --headless --mode MultiPlayer --map Map1 --level 2
expect "--level: Training has no numbered levels" --headless --mode Training --level 1
expect "--next-levels requires --autoplay" --headless --mode Zombie --level 1 --next-levels 2
expect "--record-input excludes --replay-input" --headless --replay-input "$dir/a.rec" --record-input "$dir/b.rec"
expect "--mode: Arcade not in" --headless --mode Arcade
expect "--level requires --mode" --headless --level 3
expect "--map requires --mode" --headless --map NukeArea
expect "--screenshot requires --frames" --screenshot "$dir/x.png"
expect "--headless excludes --screenshot" --headless --frames 3 --screenshot "$dir/x.png"
expect "--window: '640' is not a size like 1280x720" --headless --window 640
expect "--window: '100x100' is not a size" --headless --window 100x100
expect "not expected: --bogus" --headless --bogus
expect "--wall-clock: not an ISO 8601 time with an offset" --headless --frames 1 --wall-clock yesterday
expect "run ended at frame 30, before frame 900: no screenshot was written" \
  --frames 900 --seconds 0.5 --screenshot "$dir/early.png"
# Data folders: an empty name is a mistake, a path the store cannot open is refused before
# anything is written, and a missing home folder is said, never made.
err=$("$game" --quiet --headless --frames 1 --data-dir "" 2>&1 >/dev/null)
grep -q "^gunfront: error: --data-dir: an empty path names no folder" <<<"$err" || { echo "FAIL: empty --data-dir: $err"; failures=$((failures + 1)); }
long="$dir/$(printf 'd%.0s' $(seq 120))"; long="$long/${long##*/}/${long##*/}/${long##*/}"
err=$("$game" --quiet --headless --frames 1 --data-dir "$long" 2>&1 >/dev/null); code=$?
{ [ "$code" -eq 1 ] && grep -qE "error: the data folder's path is [0-9]+ characters long; the preference store allows at most 494" <<<"$err"; } ||
  { echo "FAIL: a data folder too long: exit $code: $err"; failures=$((failures + 1)); }
[ ! -e "$long" ] || { echo "FAIL: a data folder too long for the store was made"; failures=$((failures + 1)); }
err=$(env -u XDG_DATA_HOME HOME="$dir/no-such-home" "$game" --quiet --headless --frames 1 2>&1 >/dev/null); code=$?
{ [ "$code" -eq 1 ] && grep -q "error: the home folder $dir/no-such-home does not exist" <<<"$err" && [ ! -e "$dir/no-such-home" ]; } ||
  { echo "FAIL: a missing home: exit $code: $err"; failures=$((failures + 1)); }
# Whole numbers are decimal: a leading zero is no octal prefix.
"$game" --data-dir "$dir" --quiet --headless --frames 3 --mode Zombie --level 010 --record-input "$dir/octal.rec" \
  && grep -qx "run --level 10" "$dir/octal.rec" || { echo "FAIL: --level 010 is not level 10"; failures=$((failures + 1)); }
[ ! -e "$dir/early.png" ] || { echo "FAIL: a screenshot appeared although the run ended early"; failures=$((failures + 1)); }

version=$("$game" --version)
[[ "$version" =~ ^gunfront\ [0-9]+\.[0-9]+ ]] || { echo "FAIL: --version printed '$version'"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "command-line mistakes reported: ok"
exit $(( failures > 0 ))
