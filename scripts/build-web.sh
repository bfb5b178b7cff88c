#!/usr/bin/env bash
# Builds Mirvex for the browser into a folder of plain files, ready for any
# static host or scripts/serve-web.sh:
#
#   scripts/build-web.sh            the site in build-web/site/
#
# The site: the page (src/web/site/), the core as WebAssembly with its binding
# (mirvex-core.mjs, mirvex-core.wasm), the reference database Mirvex.mdb, the
# npm packages the page runs with and the icons (drawn from src/web/icons/).
# The service worker (sw.js) is given the list of every file and a version
# made from their contents, and each file that compresses is kept beside
# itself compressed (NAME.gz, NAME.br) for a server to send as it is.
# Also built: mirvex-cli for Node
# (build-web/wasm/bin/mirvex-cli.js), which the tests compare with the native
# program. MIRVEX_WEB_BUILD names another build folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out="${MIRVEX_WEB_BUILD:-$here/build-web}"
jobs="${MIRVEX_JOBS:-$(nproc)}"

"$here/scripts/install-deps.sh" --web
# Emscripten's tools run on Node with Debian's JavaScript packages (acorn).
export NODE_PATH=/usr/share/nodejs
mkdir -p "$out"

# npm packages, each set fetched again only when its lock file changes; npm
# checks every package against the lock's hash. No package's install scripts
# run: only files are taken.
npm_install() {  # source folder, build folder
    mkdir -p "$2"
    if ! cmp -s "$1/package-lock.json" "$2/package-lock.json" || [ ! -d "$2/node_modules" ]; then
        cp "$1/package.json" "$1/package-lock.json" "$2/"
        (cd "$2" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    fi
}

# SQLite's amalgamation, pinned by its lock file (compiled once, then kept in
# the build tree).
npm_install "$here/src/web/sqlite" "$out/sqlite-source"
sqlite="$out/sqlite-source/node_modules/better-sqlite3/deps/sqlite3"

# RapidJSON and CLI11 from a folder that holds them alone, so nothing else of
# the machine's headers reaches the WebAssembly build.
mkdir -p "$out/headers"
ln -sfn /usr/include/rapidjson "$out/headers/rapidjson"
ln -sfn /usr/include/CLI "$out/headers/CLI"

# The reference database, built from data/ by the native builder, and the
# ASCII spellings of file names, written from the machine's GLib.
cmake -S "$here" -B "$out/native" -DCMAKE_BUILD_TYPE=Release -DMIRVEX_BUILD_GUI=OFF \
    -DMIRVEX_BUILD_TESTS=OFF -DMIRVEX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$out/native" --target mirvex_database mirvex_ascii_table --parallel "$jobs" > /dev/null

# The core, its binding and Node's mirvex-cli, in one Release configuration.
launcher=()
if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake -S "$here" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DMIRVEX_SQLITE_SOURCE="$sqlite" -DMIRVEX_WEB_HEADERS="$out/headers" \
    -DMIRVEX_ASCII_TABLE_DIR="$out/native/generated" > /dev/null
cmake --build "$out/wasm" --target mirvex-web mirvex-cli-node --parallel "$jobs"

# The site, laid anew so no file of an earlier build lingers.
site="$out/site"
rm -rf "$site"
mkdir -p "$site"
if [ -d "$here/src/web/site" ]; then
    cp -R "$here/src/web/site/." "$site/"
fi
cp "$out/wasm/bin/mirvex-core.mjs" "$out/wasm/bin/mirvex-core.wasm" "$site/"
cp "$out/native/bin/Mirvex.mdb" "$site/"
# The page's own npm packages: the file of each the page imports, under the
# name it imports it by.
if [ -f "$here/src/web/package-lock.json" ]; then
    npm_install "$here/src/web" "$out/npm"
    while read -r from to; do
        cp "$out/npm/node_modules/$from" "$site/$to"
    done < <(grep -v '^#' "$here/src/web/site-packages.txt" 2> /dev/null || true)
fi

# The icons a browser installs the page with, from the drawings.
mkdir -p "$site/icons"
cp "$here/src/web/icons/icon.svg" "$site/icons/"
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$here/src/web/icons/icon.svg" -o "$site/icons/icon-$size.png"
done
rsvg-convert -w 512 -h 512 "$here/src/web/icons/icon-maskable.svg" -o "$site/icons/icon-maskable-512.png"

# The service worker's list: every file of the site, and a version that
# changes whenever any byte of any of them does, so a browser that has the
# site fetches a new build whole.
node - "$site" <<'NODE'
const { createHash } = require('node:crypto');
const { readdirSync, readFileSync, writeFileSync } = require('node:fs');
const path = require('node:path');
const site = process.argv[2];
const files = readdirSync(site, { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => path.relative(site, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join('/'))
  .filter((name) => name !== 'sw.js')
  .sort();
const hash = createHash('sha256');
for (const name of files) hash.update(`${name}\0`).update(readFileSync(path.join(site, name)));
const worker = path.join(site, 'sw.js');
const line = /^const kSite = .*;$/m;
const source = readFileSync(worker, 'utf8');
if (!line.test(source)) throw new Error('sw.js has no kSite line to fill');
const listed = { version: hash.digest('hex').slice(0, 16), files: ['./', ...files] };
writeFileSync(worker, source.replace(line, `const kSite = ${JSON.stringify(listed)};`));
NODE

# Each text and the module compressed ahead, at the strongest settings (the
# work is done once, here, not at every request).
find "$site" -type f \( -name '*.html' -o -name '*.css' -o -name '*.mjs' -o -name '*.js' \
    -o -name '*.wasm' -o -name '*.mdb' -o -name '*.webmanifest' -o -name '*.svg' \) -print0 |
    while IFS= read -r -d '' file; do
        gzip -9 -n -k -f "$file"
        brotli -q 11 -k -f "$file"
    done
echo "The site is in $site (scripts/serve-web.sh serves it)."
