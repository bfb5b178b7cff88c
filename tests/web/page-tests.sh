#!/bin/sh
# Runs the page's browser tests (node's own test runner) against the site
# scripts/build-web.sh built; skipped (77) when that site or its packages are
# missing. MIRVEX_SITE, MIRVEX_CLI, MIRVEX_WEB_NPM and MIRVEX_SCREENSHOTS say
# where things are (see support.mjs).
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
site="${MIRVEX_SITE:-$here/../../build-web/site}"
npm="${MIRVEX_WEB_NPM:-$here/../../build-web/npm}"
if [ ! -f "$site/mirvex-core.mjs" ] || [ ! -d "$npm/node_modules/playwright-core" ]; then
    echo "The web site is not built (scripts/build-web.sh builds it): skipped."
    exit 77
fi
exec node --test --test-concurrency=1 "$here/answers.test.mjs" "$here/page.test.mjs" "$here/layout.test.mjs" \
    "$here/png.test.mjs" "$here/offline.test.mjs" "$here/answer-table.test.mjs" \
    "$here/reading.test.mjs"
