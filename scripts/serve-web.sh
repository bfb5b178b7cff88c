#!/usr/bin/env bash
# Serves the site scripts/build-web.sh built on this computer only, as a static
# host serves it (scripts/serve-web.py: the files compressed ahead, validators
# and cache headers, the Content-Security-Policy):
#
#   scripts/serve-web.sh [PORT] [FOLDER]     default 8080 and build-web/site
#
# Bound to 127.0.0.1, so nothing outside the computer reaches it; the page then
# runs entirely in the browser and sends nothing anywhere. PORT 0 takes a free
# port, which the first line printed names.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8080}"
site="${2:-${MIRVEX_WEB_BUILD:-$here/build-web}/site}"
if [ ! -f "$site/index.html" ]; then
    echo "serve-web.sh: no site in \"$site\": build it first with scripts/build-web.sh" >&2
    exit 1
fi
exec python3 "$here/scripts/serve-web.py" "$site" "$port"
