#!/usr/bin/env bash
# Plays the real game headless from a fresh data folder through its menu with an input script,
# then checks the result line, the exit code (0), and (after "--") what the run left behind.
#   run_menu.sh GAME DATA_DIR SCRIPT EXPECTED_RESULT [--store KEY=INT ...] [--keep-playing] [game options...] [-- check_run.py options...]
# --keep-playing leaves out --exit-on-result, so that the script goes on at the end panel and the
# run ends at --max-seconds.
set -u
. "$(dirname "$0")/run_common.sh"
game=$1 data=$2 script=$3 expected=$4
shift 4
seeds=() game_args=() on_result=(--exit-on-result)
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  if [ "$1" = "--store" ]; then seeds+=("$2"); shift 2
  elif [ "$1" = "--keep-playing" ]; then on_result=(); shift
  else game_args+=("$1"); shift; fi
done
[ $# -gt 0 ] && shift
check_args=("$@")

rm -rf "$data"
mkdir -p "$data"
# Seeded values go in as the game would have written them.
if [ ${#seeds[@]} -gt 0 ]; then
  python3 - "$data/prefs.db" "${seeds[@]}" <<'PY' || { echo "FAIL: could not seed the store"; exit 1; }
import sqlite3, sys
con = sqlite3.connect(sys.argv[1])
con.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
            "CHECK(kind IN ('int','float','string')), value NOT NULL)")
for spec in sys.argv[2:]:
    key, value = spec.split("=", 1)
    con.execute("INSERT INTO prefs(key, kind, value) VALUES(?, 'int', ?)", (key, int(value)))
con.commit()
PY
fi
play "$game" --headless --seed 1 --data-dir "$data" "${on_result[@]}" --input-script "$script" "${game_args[@]}"
[ "$line" = "$expected" ] || fail "expected '$expected'"
[ "$code" -eq 0 ] || fail "exit code $code, expected 0"
check_and_pass
