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
# An editor's byte-order mark is not part of the first line; the error is about the bad verb.
check byte_order_mark '\xef\xbb\xbf0.5 tapp TutorialDone\n' "line 1: \"tapp\" is not an action"
# Control bytes are shown escaped, never sent to the terminal.
check control_bytes '0.5 \x1b[2J TutorialDone\n' 'line 1: "\\x1B\[2J" is not an action'
# A huge name is shown cut, with its length.
python3 -c "print('0.5 hold ' + 'n' * 10_000_000)" > "$dir/huge.txt"
out=$("$game" --headless --max-seconds 20 --data-dir "$dir/data-huge" --input-script "$dir/huge.txt" 2>&1); code=$?
{ [ "$code" -eq 1 ] && [ ${#out} -lt 2000 ] && grep -q '(10000000 bytes)' <<<"$out"; } \
  || { echo "huge: exit $code, ${#out} characters: ${out:0:300}"; exit 1; }
echo "huge: ok"
