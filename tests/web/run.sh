#!/usr/bin/env bash
# Runs one browser test file: run.sh NAME (tests/web/NAME.test.mjs). Skips (77) when the page or
# the browser tools are not there, which is the case outside `make test` before `make web`.
set -u
here=$(cd "$(dirname "$0")" && pwd)
page=${GF_WEB_DIR:-$here/../../build/web}
if [ ! -e "$page/index.html" ]; then echo "SKIP: no browser build in $page (make web)"; exit 77; fi
if [ ! -d "$here/node_modules/playwright-core" ]; then echo "SKIP: no playwright-core (scripts/bootstrap)"; exit 77; fi
if ! command -v node >/dev/null; then echo "SKIP: no node"; exit 77; fi
exec node --test "$here/$1.test.mjs"
