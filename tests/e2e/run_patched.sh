#!/usr/bin/env bash
# Runs run_level.sh on a copy of the game's content with one component field of one scene
# changed, as a designer would shorten a level to try it.
#   run_patched.sh CONTENT_DIR SCENE OBJECT COMPONENT FIELD VALUE GAME DATA_DIR EXPECTED [args...]
# With LOG_EXPECT set, the run's log must also hold a line matching that pattern.
set -u
content=$1 scene=$2 object=$3 component=$4 field=$5 value=$6 game=$7 data=$8 expected=$9
shift 9
copy="$data-content"
rm -rf "$copy"
cp -r "$content" "$copy"
python3 - "$copy/$scene" "$object" "$component" "$field" "$value" <<'PY' || exit 1
import json, sys
path, obj_name, comp_type, field, value = sys.argv[1:]
with open(path) as f:
    doc = json.load(f)
def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))
hits = [c for o in walk(doc["objects"]) if o.get("name") == obj_name
        for c in o.get("components", []) if c["type"] == comp_type]
if len(hits) != 1:
    sys.exit(f"{path}: expected one {comp_type} on {obj_name}, found {len(hits)}")
hits[0].setdefault("fields", {})[field] = json.loads(value)
with open(path, "w") as f:
    json.dump(doc, f)
PY
bash "$(dirname "$0")/run_level.sh" "$game" "$data" "$expected" --content-dir "$copy" "$@" || exit 1
if [ -n "${LOG_EXPECT:-}" ] && ! grep -q -- "$LOG_EXPECT" "$data/stderr.log"; then
  echo "FAIL: no log line matching '$LOG_EXPECT'"
  exit 1
fi
