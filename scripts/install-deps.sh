#!/usr/bin/env bash
# The one list of Debian packages Mirvex needs to build, test and run.
# Installs only what is missing: with apt-get when run as root, otherwise it
# prints the command to run and exits non-zero.
set -euo pipefail

packages=(
    # build
    cmake g++ make pkg-config
    libsqlite3-dev sqlite3 libcli11-dev
    # the desktop wizard: Qt 6 Widgets and its X11 platform plugin, and the face
    # its layout is measured in
    qt6-base-dev qt6-qpa-plugins fonts-liberation2
    # tests and benchmarks; the window tests and screenshots run under a
    # virtual X server
    libgtest-dev libgmock-dev libbenchmark-dev
    # /usr/bin/time, which measures mirvex-cli's peak memory for the benchmarks
    time
    xvfb xauth
    # drives the wizard on the virtual X server as a person would
    xdotool
    # real readers for the documents we write: LibreOffice (to ODT and PDF),
    # poppler's pdfinfo and pdftotext for the PDF, pandoc's RTF reader
    libreoffice-writer-nogui unzip poppler-utils pandoc
    # the fuzz targets: clang with libFuzzer and the sanitizer run-times
    clang-14 libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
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
