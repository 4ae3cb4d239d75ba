#!/usr/bin/env bash
# Runs one level of the real game headless from a fresh data folder and checks its result line,
# then (after "--") what the run left in the store and the event log.
#   run_level.sh GAME DATA_DIR EXPECTED_RESULT [game options...] [-- check_run.py options...]
set -u
. "$(dirname "$0")/run_common.sh"
game=$1 data=$2 expected=$3
shift 3
game_args=() check_args=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do game_args+=("$1"); shift; done
[ $# -gt 0 ] && shift
check_args=("$@")

rm -rf "$data"
mkdir -p "$data"
play "$game" --headless --seed 1 --data-dir "$data" --exit-on-result "${game_args[@]}"
# One result line per level played: the first, plus one for each --next-levels tap.
levels=1
for ((i = 0; i < ${#game_args[@]}; i++)); do
  [ "${game_args[$i]}" = "--next-levels" ] && levels=$((1 + ${game_args[$((i + 1))]}))
done
levels=${RESULT_LINES:-$levels}  # a chain that ends early
results=$(grep -c '^result: ' "$data/stdout.log")
[ "$results" -eq "$levels" ] || fail "expected $levels result lines, got $results"
[ "$line" = "$expected" ] || fail "expected '$expected'"
case "$line" in
  "result: none"*) [ "$code" -eq 3 ] || fail "a run with no result exits with 3, not $code" ;;
  *) [ "$code" -eq 0 ] || fail "a run with a result exits with 0, not $code" ;;
esac
check_and_pass
