#!/usr/bin/env bash
# The same seed and the same input give the same game, frame by frame: each level is played twice
# with the autoplay and every logged state hash (positions, counters), the result included, matches.
set -uo pipefail
game="$1"; dir="$2"
failures=0
play() {  # play <run> <game options...>: prints the state and result lines of one run
  local run="$1"; shift
  rm -rf "$dir/$run"; mkdir -p "$dir/$run"
  "$game" --headless --seed 7 --data-dir "$dir/$run" --autoplay --exit-on-result --max-seconds 300 \
    --state-hash 60 "$@" 2>&1 | grep -E '^(state|result):'
}
for level in "--mode Campaign --map NukeArea --level 1" "--mode Zombie --level 1" "--mode Sniper --level 1"; do
  first=$(play first $level); second=$(play second $level)
  hashes=$(grep -c '^state:' <<<"$first")
  if [ "$hashes" -lt 5 ] || ! grep -q '^result:' <<<"$first"; then
    echo "FAIL $level: $hashes state lines, result '$(grep '^result:' <<<"$first")'"; failures=$((failures + 1))
  elif [ "$first" != "$second" ]; then
    echo "FAIL $level: the runs part at: $(diff <(echo "$first") <(echo "$second") | head -2 | tr '\n' ' ')"
    failures=$((failures + 1))
  else
    echo "ok   $level: $hashes hashes, $(grep '^result:' <<<"$first")"
  fi
done
[ "$failures" -eq 0 ] || exit 1
