#!/usr/bin/env bash
# Something other than a file where the game reads or writes one (a directory, a FIFO, an endless
# device, a file too large): one line says what, nothing hangs or crashes, and the game does what
# the kind of file allows: a cache entry is built again, a data file is set aside, broken content
# or a bad command-line file exits 1. One row per case.
#   files_in_the_way.sh GAME WORK_DIR CONTENT_DIR
set -uo pipefail
game="$1"; work="$2"; shipped="$3"
failures=0
rm -rf "$work"; mkdir -p "$work"
# File modes bind no one with root's capabilities: as root (CI) the game runs without them.
player=()
[ "$(id -u)" -eq 0 ] && player=(setpriv --bounding-set=-all --inh-caps=-all --)

# row NAME EXIT WANTED-LINE SETUP [FLAGS...]: SETUP runs in a fresh data folder ($data, with
# $content a copy of the shipped content); the run must exit EXIT with exactly one line holding
# WANTED-LINE, within a minute.
row() {
  local name="$1" want_exit="$2" want="$3" setup="$4"; shift 4
  data="$work/data"; content="$work/content"
  rm -rf "$data" "$content"; mkdir -p "$data"; cp -r "$shipped" "$content"
  eval "$setup"
  local out code
  out=$(timeout 60 "${player[@]}" "$game" --headless --data-dir "$data" --content-dir "$content" "$@" 2>&1); code=$?
  if [ "$code" -ne "$want_exit" ] || [ "$(grep -cF -- "$want" <<<"$out")" -ne 1 ] || [ ${#out} -gt 8000 ]; then
    echo "FAIL $name: exit $code (wanted $want_exit), wanted one line with: $want"; echo "$out" | tail -4 | cut -c1-300
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
# A first run fills the cache, so that its entries can be replaced.
warm() { "$game" --headless --frames 120 --data-dir "$data" --content-dir "$content" >/dev/null 2>&1; }

row "the lock file is a directory" 1 "the data folder cannot be locked" \
  'mkdir "$data/gunfront.lock"' --frames 5
row "the lock file is a FIFO" 1 "gunfront.lock is not a regular file" \
  'mkfifo "$data/gunfront.lock"' --frames 5
row "notifications.json is a directory" 0 "notifications.json is a directory, not a file; set aside as" \
  'mkdir "$data/notifications.json"' --frames 120
row "push_inbox.jsonl is a FIFO" 0 "push_inbox.jsonl is a FIFO, not a regular file; set aside as" \
  'mkfifo "$data/push_inbox.jsonl"' --frames 200
row "events.jsonl is a FIFO" 0 "analytics: could not save to $work/data/events.jsonl: it is a FIFO" \
  'mkfifo "$data/events.jsonl"' --frames 200
row "a navmesh cache entry is a directory" 0 "is a directory, not a file; built again" \
  'warm; for f in "$data"/cache/navmesh/*; do rm "$f"; mkdir "$f"; done' --frames 120
row "a sound cache entry is a FIFO" 0 "is a FIFO, not a regular file; built again" \
  'warm; f=$(ls "$data"/cache/sounds/* | head -1); rm "$f"; mkfifo "$f"' --frames 120
# OctaneGhost's navmesh copied under NukeArea's name: whole and sealed, but not NukeArea's.
foreign() {
  local other="$work/other"; rm -rf "$other"
  "$game" --headless --frames 120 --data-dir "$other" --mode Campaign --map OctaneGhost --level 1 >/dev/null 2>&1
  "$game" --headless --frames 120 --data-dir "$data" --mode Campaign --map NukeArea --level 1 >/dev/null 2>&1
  local ours; ours=$(ls "$data"/cache/navmesh/*.navmesh | head -1)
  cp "$(ls "$other"/cache/navmesh/*.navmesh | head -1)" "$ours"
}
row "a navmesh cache entry of another scene" 0 "was built for another scene; built again" \
  'foreign' --frames 120 --mode Campaign --map NukeArea --level 1
row "project.json is a directory" 1 "project.json: is a directory, not a file" \
  'rm "$content/project.json"; mkdir "$content/project.json"' --frames 5
row "a scene is a FIFO" 1 "scenes/menu.json: is a FIFO, not a regular file" \
  'rm "$content/scenes/menu.json"; mkfifo "$content/scenes/menu.json"' --frames 60
row "a scene is linked to /dev/zero" 1 "scenes/menu.json: is a device, not a regular file" \
  'rm "$content/scenes/menu.json"; ln -s /dev/zero "$content/scenes/menu.json"' --frames 60
row "a scene larger than content may be" 1 "scenes/menu.json: is larger than the 64 MiB" \
  'truncate -s 65M "$content/scenes/menu.json"' --frames 60
row "an input script from /dev/zero" 1 "input script /dev/zero is a device, not a regular file" \
  ':' --frames 5 --input-script /dev/zero
row "an input script that is a directory" 1 "is a directory, not a file" \
  ':' --frames 5 --input-script "$work"
row "a replay from a FIFO" 1 "--replay-input: $work/fifo is a FIFO, not a regular file" \
  'rm -f "$work/fifo"; mkfifo "$work/fifo"' --replay-input "$work/fifo"
row "a recording to /dev/full" 1 "--record-input: /dev/full is a device, not a regular file" \
  ':' --frames 5 --record-input /dev/full

# A lock file the player may only read still locks: the game plays, and a second one is refused.
data="$work/data"; rm -rf "$data"; mkdir -p "$data"; : > "$data/gunfront.lock"; chmod 444 "$data/gunfront.lock"
"${player[@]}" "$game" --headless --frames 100000000 --data-dir "$data" >/dev/null 2>&1 &
first=$!
trap 'kill -KILL $first 2>/dev/null' EXIT
for _ in $(seq 200); do [ -e "$data/prefs.db" ] && break; sleep 0.05; done
out=$("${player[@]}" "$game" --headless --frames 5 --data-dir "$data" 2>&1); code=$?
if [ "$code" -eq 1 ] && grep -q "is in use by another running game" <<<"$out"; then
  echo "ok   a read-only lock file still locks"
else
  echo "FAIL a read-only lock file still locks: exit $code: $out"; failures=$((failures + 1))
fi
kill -KILL $first; wait $first 2>/dev/null

[ "$failures" -eq 0 ] && echo "every file in the way was handled" || { echo "$failures failed"; exit 1; }
