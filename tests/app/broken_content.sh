#!/usr/bin/env bash
# Broken content stops the run with a non-zero code and one line naming file, object and field.
set -uo pipefail
game="$1"; dir="$2"
rm -rf "$dir"; mkdir -p "$dir/scenes"
echo '{"scenes": ["scenes/startup.json"]}' > "$dir/project.json"
echo '{"objects": [{"name": "Camera", "position": [0, 1]}]}' > "$dir/scenes/startup.json"
out=$("$game" --headless --frames 5 --content-dir "$dir" --data-dir "$dir/data" 2>&1)
code=$?
[ "$code" -ne 0 ] || { echo "expected a failure exit code"; exit 1; }
echo "$out" | grep -q "scenes/startup.json: object 'Camera', field 'position'" || { echo "unexpected: $out"; exit 1; }
echo "broken content reported: ok"
