#!/usr/bin/env bash
# Serves the site scripts/build-web.sh built on this computer only:
#
#   scripts/serve-web.sh [PORT] [FOLDER]     default 8080 and build-web/site
#
# Bound to 127.0.0.1, so nothing outside the computer reaches it; the page then
# runs entirely in the browser and sends nothing anywhere. WebAssembly must be
# served as application/wasm and the modules as JavaScript, which this does.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8080}"
site="${2:-${MIRVEX_WEB_BUILD:-$here/build-web}/site}"
if [ ! -f "$site/index.html" ]; then
    echo "serve-web.sh: no site in \"$site\": build it first with scripts/build-web.sh" >&2
    exit 1
fi
echo "Mirvex in a browser: http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec python3 - "$site" "$port" <<'PYTHON'
import functools
import http.server
import sys

site, port = sys.argv[1], int(sys.argv[2])


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".mjs": "text/javascript",
        ".js": "text/javascript",
        ".mdb": "application/octet-stream",
    }


handler = functools.partial(Handler, directory=site)
with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
PYTHON
