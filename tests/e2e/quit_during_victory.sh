#!/usr/bin/env bash
# A run stopped at any frame from its win to its victory panel (as a closed window stops it) keeps
# the whole result or, before the win, none of it: "Unlock" and "Cash" move together.
#   quit_during_victory.sh GAME DATA_DIR MODE_ARGS...
set -u
game=$1 data=$2
shift 2
# Prints "<unlock> <cash>" after a run cut at frame $1.
stopped_at() {
  local frames=$1
  shift
  rm -rf "$data"
  "$game" --headless --seed 1 --autoplay --data-dir "$data" --frames "$frames" "$@" >/dev/null 2>&1
  python3 - "$data/prefs.db" <<'PY'
import os, sqlite3, sys
values = {}
if os.path.exists(sys.argv[1]):
    con = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    values = dict(con.execute("SELECT key, value FROM prefs WHERE key IN ('Unlock', 'Cash')"))
print(values.get("Unlock", 0), values.get("Cash", 0))
PY
}
first_frame() {  # the first frame whose stop keeps the unlock
  local lo=1 hi=20000 mid
  [ "$(stopped_at $hi "$@" | cut -d' ' -f1)" = 1 ] || { echo "FAIL: no win within $hi frames" >&2; exit 1; }
  while [ $((hi - lo)) -gt 1 ]; do
    mid=$(((lo + hi) / 2))
    if [ "$(stopped_at $mid "$@" | cut -d' ' -f1)" = 1 ]; then hi=$mid; else lo=$mid; fi
  done
  echo $hi
}
win=$(first_frame "$@") || exit 1
before=$(stopped_at $((win - 1)) "$@")
[ "$before" = "0 0" ] || { echo "FAIL: a frame before the win left '$before'"; exit 1; }
full=$(stopped_at 400000 "$@" --exit-on-result)
for late in 0 1 60 150 255; do
  got=$(stopped_at $((win + late)) "$@")
  [ "$got" = "$full" ] || { echo "FAIL: stopped $late frames after the win: '$got', the whole run leaves '$full'"; exit 1; }
done
echo "win at frame $win; every stop after it keeps '$full'"
echo PASS
