#!/usr/bin/env bash
# The shipped content is what the generators write: every generator is run, in order, on a copy of
# tools/ and content/, and the copy must come out byte for byte as committed. A hand edit to a
# generated file, or a generator changed without its output, fails here with the files named.
set -euo pipefail
src="$1"; work="$2"
rm -rf "$work"; mkdir -p "$work"
cp -r "$src/tools" "$src/content" "$work/"
python3 "$work/tools/gen_all.py"
if ! changed=$(diff -rq "$src/content" "$work/content"); then
  echo "generated content differs from the committed files (run python3 tools/gen_all.py and commit):"
  echo "$changed" | head -20
  exit 1
fi
echo "ok: the generators reproduce the shipped content"
