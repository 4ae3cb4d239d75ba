#!/usr/bin/env bash
# Two games on one data folder would overwrite each other's progress: the second says so and
# exits 1, and a game killed with SIGKILL leaves the folder free for the next.
set -uo pipefail
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
"$game" --headless --frames 100000000 --data-dir "$dir" >/dev/null 2>&1 &
first=$!
trap 'kill -KILL $first 2>/dev/null' EXIT
for _ in $(seq 200); do [ -e "$dir/prefs.db" ] && break; sleep 0.05; done
out=$("$game" --headless --frames 5 --data-dir "$dir" 2>&1); code=$?
[ "$code" -eq 1 ] || { echo "second game: expected exit 1, got $code: $out"; exit 1; }
[ "$(echo "$out" | grep -c "gunfront: error: the data folder $dir is in use by another running game")" -eq 1 ] \
  || { echo "unexpected: $out"; exit 1; }
kill -KILL $first; wait $first 2>/dev/null
out=$("$game" --headless --frames 5 --data-dir "$dir" 2>&1) || { echo "after the kill: $out"; exit 1; }
echo "data folder in use refused, freed by a kill: ok"
