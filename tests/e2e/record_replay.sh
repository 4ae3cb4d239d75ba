#!/usr/bin/env bash
# A recorded play-through replays to the same game from the file alone: each run is recorded with
# --record-input while the autoplay (and in one row an input script tapping through the menu) works
# the controls, then replayed with --replay-input and no other flag; every state hash and the
# result must match. One row plays in a window (measured frame times); flags that disagree with
# the file are refused, and a recording of the older format still replays with its flags.
set -uo pipefail
game="$1"; dir="$2"; menu="$3"
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
play() {  # play <run> <game options...>: the state and result lines of one run
  local run="$1"; shift
  rm -rf "$dir/$run"; mkdir -p "$dir/$run"
  XDG_CONFIG_HOME="$dir/$run" "$game" --data-dir "$dir/$run" "$@" 2>&1 | grep -E '^(state|result):'
}
headless=(--headless --seed 5 --exit-on-result --max-seconds 400 --state-hash 60)
row() {  # row <name> <recording> <options of the recorded run...>
  local name="$1" file="$dir/$2.rec"; shift 2
  local recorded replayed
  recorded=$(play recorded "$@" --record-input "$file")
  replayed=$(play replayed --replay-input "$file")
  if ! grep -q '^result: victory' <<<"$recorded"; then
    fail "$name: the recorded run did not win: $(grep '^result:' <<<"$recorded")"
  elif [ "$recorded" != "$replayed" ]; then
    fail "$name: the replay parts at: $(diff <(echo "$recorded") <(echo "$replayed") | head -3 | tr '\n' ' ')"
  else
    echo "ok   $name: $(grep -c '^state:' <<<"$recorded") hashes and $(grep '^result:' <<<"$recorded") again"
  fi
}
row "campaign level, autoplay" campaign "${headless[@]}" --mode Campaign --map NukeArea --level 1 --autoplay
row "zombie level, autoplay" zombie "${headless[@]}" --mode Zombie --level 2 --autoplay
row "menu taps then autoplay" menu "${headless[@]}" --autoplay --input-script "$menu/campaign_nuke_area_1.txt"
# A player's run: in a window, each frame as long as it took.
SDL_VIDEODRIVER=x11 LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 640x480x24" bash -c "$(declare -f play row fail); game='$game' dir='$dir'
  failures=0; row 'campaign level in a window' window --window 320x240 --exit-on-result --max-seconds 100 \
    --state-hash 120 --mode Campaign --map NukeArea --level 1 --autoplay; exit \$failures" || failures=$((failures + 1))

# Flags that disagree with the file are refused before anything is played.
out=$("$game" --headless --data-dir "$dir/disagree" --replay-input "$dir/zombie.rec" --mode Zombie --level 3 2>&1); code=$?
if [ "$code" -ne 1 ] || ! grep -q "gunfront: error: --replay-input: the recording was made with --level 2, not with --level 3" <<<"$out"; then
  fail "disagreeing flag: exit $code: $out"
else
  echo "ok   a flag that disagrees with the recording is refused"
fi

# The older format held only the input: it replays with the flags given again.
{ echo "gunfront-input 1"; grep -v -E '^(gunfront-input|run |end )' "$dir/campaign.rec"; } >"$dir/old.rec"
recorded=$(play recorded "${headless[@]}" --mode Campaign --map NukeArea --level 1 --autoplay)
replayed=$(play replayed "${headless[@]}" --mode Campaign --map NukeArea --level 1 --replay-input "$dir/old.rec")
if [ -z "$recorded" ] || [ "$recorded" != "$replayed" ]; then
  fail "older recording: $(diff <(echo "$recorded") <(echo "$replayed") | head -3 | tr '\n' ' ')"
else
  echo "ok   a recording of the older format replays with its flags"
fi

# A damaged recording is refused with its line, before anything is played.
printf 'gunfront-input 2\nrun --seed 1\n12 A 9 nonsense\n' >"$dir/bad.rec"
out=$("$game" --headless --data-dir "$dir/bad" --replay-input "$dir/bad.rec" 2>&1); code=$?
if [ "$code" -ne 1 ] || ! grep -q "gunfront: error: --replay-input: $dir/bad.rec:3: not a recorded input" <<<"$out"; then
  fail "damaged recording: exit $code: $out"
else
  echo "ok   damaged recording refused"
fi
[ "$failures" -eq 0 ] || exit 1
