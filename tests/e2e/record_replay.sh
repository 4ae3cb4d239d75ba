#!/usr/bin/env bash
# A recorded play-through replays to the same game: each run is recorded with --record-input while
# the autoplay (and in one row an input script tapping through the menu) works the controls, then
# replayed with --replay-input and neither; every state hash and the result must match.
set -uo pipefail
game="$1"; dir="$2"; menu="$3"
failures=0
play() {  # play <run> <game options...>: the state and result lines of one run
  local run="$1"; shift
  rm -rf "$dir/$run"; mkdir -p "$dir/$run"
  "$game" --headless --seed 5 --data-dir "$dir/$run" --exit-on-result --max-seconds 400 --state-hash 60 "$@" 2>&1 |
    grep -E '^(state|result):'
}
row() {  # row <name> <options of both runs> -- <options of the recorded run only>
  local name="$1"; shift
  local both=() only=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do both+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  only=("$@")
  local recorded replayed
  recorded=$(play recorded "${both[@]}" "${only[@]}" --record-input "$dir/input.rec")
  replayed=$(play replayed "${both[@]}" --replay-input "$dir/input.rec")
  if ! grep -q '^result: victory' <<<"$recorded"; then
    echo "FAIL $name: the recorded run did not win: $(grep '^result:' <<<"$recorded")"; failures=$((failures + 1))
  elif [ "$recorded" != "$replayed" ]; then
    echo "FAIL $name: the replay parts at: $(diff <(echo "$recorded") <(echo "$replayed") | head -3 | tr '\n' ' ')"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(grep -c '^state:' <<<"$recorded") hashes and $(grep '^result:' <<<"$recorded") again"
  fi
}
row "campaign level, autoplay" --mode Campaign --map NukeArea --level 1 -- --autoplay
row "zombie level, autoplay" --mode Zombie --level 2 -- --autoplay
row "menu taps then autoplay" -- --autoplay --input-script "$menu/campaign_nuke_area_1.txt"

# A damaged recording is refused with its line, before anything is played.
printf 'gunfront-input 1\n12 A 9 nonsense\n' >"$dir/bad.rec"
out=$("$game" --headless --data-dir "$dir/bad" --replay-input "$dir/bad.rec" 2>&1); code=$?
if [ "$code" -ne 1 ] || ! grep -q "gunfront: error: --replay-input: $dir/bad.rec:2: not a recorded input" <<<"$out"; then
  echo "FAIL damaged recording: exit $code: $out"; failures=$((failures + 1))
else
  echo "ok   damaged recording refused"
fi
[ "$failures" -eq 0 ] || exit 1
