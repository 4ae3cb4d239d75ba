#!/usr/bin/env bash
# Every shader compiles as GLSL ES 3.00 (the phones) and GLSL 3.30 core (the desktop) under
# glslang's reference validator, with no GPU or driver involved.
set -uo pipefail
dump="$1"; dir="$2"
command -v glslangValidator >/dev/null || { echo "glslangValidator missing: run scripts/bootstrap"; exit 1; }
rm -rf "$dir"
"$dump" "$dir" || exit 1
count=0; failed=0
for f in "$dir"/*.vert "$dir"/*.frag; do
  count=$((count + 1))
  if ! out=$(glslangValidator "$f" 2>&1); then
    echo "FAIL $(basename "$f"):"; echo "$out"; failed=$((failed + 1))
  fi
done
[ "$count" -eq 24 ] || { echo "expected 24 shader files, found $count"; exit 1; }
[ "$failed" -eq 0 ] && echo "$count shaders valid"
exit $(( failed > 0 ))
