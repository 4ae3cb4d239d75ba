#!/usr/bin/env bash
# A prefs.db that is not a database: the run goes on, the file is moved aside, a fresh one is made.
set -euo pipefail
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir"
printf 'this is not a database at all, just some bytes\n%.0s' {1..200} > "$dir/prefs.db"
out=$("$game" --headless --frames 30 --data-dir "$dir" 2>&1)
ls "$dir"/prefs.db.damaged-* >/dev/null
sqlite3_header=$(head -c 15 "$dir/prefs.db")
[ "$sqlite3_header" = "SQLite format 3" ]
[ "$(echo "$out" | grep -c 'prefs.db')" -eq 1 ]
echo "damaged store moved aside: ok"
