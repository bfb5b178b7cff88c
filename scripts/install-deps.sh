#!/usr/bin/env bash
# The Debian packages Mirvex needs, in two sets:
#
#   scripts/install-deps.sh          what building and running needs (./run.sh,
#                                    scripts/package.sh)
#   scripts/install-deps.sh --web    what building the web site needs
#                                    (scripts/build-web.sh)
#   scripts/install-deps.sh --test   all of that, and what the tests, the
#                                    benchmarks, the fuzz targets and the
#                                    package's checks need (./test.sh)
#
# Installs only what is missing: with apt-get when run as root, otherwise it
# prints the command to run and exits non-zero.
set -euo pipefail

# A package the programs cannot be built, packaged or run without: a compiler
# or build tool, a library they link or load, a font or plugin the wizard
# shows with.
build_and_run=(
    cmake g++ make pkg-config
    libsqlite3-dev sqlite3 libcli11-dev
    # the JSON export: RapidJSON's streaming writer (headers only)
    rapidjson-dev
    # the desktop wizard: Qt 6 Widgets and its X11 platform plugin, and the face
    # its layout is measured in (and the maps' room numbers and trap letters)
    qt6-base-dev qt6-qpa-plugins fonts-liberation2
    # the map pictures and scenes: Cairo draws them, libpng writes large ones
    # strip by strip, GLib encodes base64 and transliterates file names,
    # RapidJSON (above) writes the scenes
    libcairo2-dev libpng-dev libglib2.0-dev
    # mirvex-cli's manual page, made from its --help at build time
    help2man
    # the Debian package (scripts/package.sh): cpack finds the programs'
    # libraries with dpkg-shlibdeps and file
    dpkg-dev file
)

# What the web site is built with: the WebAssembly compiler and the tools it
# runs on (Node, with Debian's acorn), npm for the pinned npm packages (SQLite's
# source, the page's ZIP writer and deflate, the browser tests' driver). The
# native packages above build the reference database the site serves.
web=(
    emscripten nodejs npm
    # the site's files compressed ahead for the server to send as they are
    gzip brotli
    # the icons the page is installed with, drawn from their SVG
    librsvg2-bin
    # scripts/serve-web.sh's small static server
    python3
)

# A package only the tests, benchmarks, fuzzing or the package's checks use: a
# test library, a reader or validator that judges our output, a virtual X
# server, a linter.
test_only=(
    libgtest-dev libgmock-dev libbenchmark-dev
    # /usr/bin/time, which measures mirvex-cli's peak memory for the benchmarks
    time
    # the window tests and screenshots run under a virtual X server
    xvfb xauth
    # drives the wizard on the virtual X server as a person would; xwininfo,
    # xprop and xdpyinfo tell when a window is up and the display answers
    xdotool x11-utils
    # real readers for the documents we write: LibreOffice (to ODT and PDF),
    # poppler's pdfinfo and pdftotext for the PDF, pandoc's RTF reader
    libreoffice-writer-nogui unzip poppler-utils pandoc
    # outside judges of what we write: Python's XML reader, Debian's python3
    # JSON Schema validator (the JSON and the VTT scenes), rsvg-convert for the
    # SVG maps, pngcheck for the PNG
    python3 python3-jsonschema librsvg2-bin pngcheck
    # the fuzz targets: clang with libFuzzer and the sanitizer run-times
    clang-14 libclang-rt-14-dev
    # the Debian package's checks: lintian, and man with groff to render the
    # manual pages with warnings on
    lintian man-db groff-base
    # the web page's tests: a real browser, driven headless
    chromium
    # a small file system of the tests' own whose reads fail with an I/O
    # error (EIO), as a failing disk's do, mounted in a private mount
    # namespace; and prlimit, which gives a run a file-size limit
    libfuse3-dev util-linux
)

case "${1:-}" in
    "") packages=("${build_and_run[@]}") ;;
    --web) packages=("${build_and_run[@]}" "${web[@]}") ;;
    --test) packages=("${build_and_run[@]}" "${web[@]}" "${test_only[@]}") ;;
    *)
        echo "usage: $0 [--web|--test]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    # Node's own packages for Debian carry npm inside nodejs, and conflict with
    # Debian's npm: any working npm will do.
    if [ "$package" = npm ] && command -v npm > /dev/null; then
        continue
    fi
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Mirvex needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# A fresh machine has no package lists yet; an install without them finds nothing.
if ! apt-get install -y --no-install-recommends "${missing[@]}"; then
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
