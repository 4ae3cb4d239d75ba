#!/usr/bin/env bash
# A bad input script, or a tap on something not on screen or not unique, ends the run with exit
# code 1 and one error line naming the script line.
set -uo pipefail
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
check() {  # check NAME SCRIPT_TEXT EXPECTED_TEXT
  printf "$2" > "$dir/$1.txt"
  out=$("$game" --headless --max-seconds 20 --exit-on-result --data-dir "$dir/data-$1" --input-script "$dir/$1.txt" 2>&1)
  code=$?
  [ "$code" -eq 1 ] || { echo "$1: exit code $code, expected 1"; echo "$out" | tail -5; exit 1; }
  echo "$out" | grep -q "error: input script $dir/$1.txt $3" || { echo "$1: unexpected: $out" | tail -5; exit 1; }
  echo "$1: ok"
}
check bad_line "0.5 tap TutorialDone\n1 tapp Modes\n" "line 2: \"tapp\" is not an action"
# The mode cards are on the mode panel, not yet on screen.
check not_on_screen "0.5 tap TutorialDone\n1 tap Campaign\n" "line 2: no object named \"Campaign\" is on screen at 1.00 s"
check two_of_a_name "0.5 tap TutorialDone\n1 tap Label\n" "line 2: \"Label\" names more than one visible object: MenuCanvas/HomePanel/Play/Label and "
