#!/usr/bin/env bash
# Makes the Debian package mirvex_<version>_amd64.deb from the Release build in
# build-release/ (the build ./run.sh uses too) and prints its path.
#
# The programs go to /usr/games and their manual pages to section 6, as Debian
# keeps games; the reference database goes to /usr/share/mirvex, which is
# ../share/mirvex from the programs' folder, where they look for it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

"$here/scripts/install-deps.sh"
# Debian's usual hardening for the programs: checked buffer functions, a
# stack protector, and relocations made read-only at start.
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release \
    -DMIRVEX_BUILD_TESTS=OFF -DMIRVEX_BUILD_BENCHMARKS=OFF \
    -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
    -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now" > /dev/null
cmake --build "$here/build-release" --parallel "$(nproc)" > /dev/null
cd "$here/build-release"
rm -f mirvex_*.deb
cpack -G DEB > /dev/null
ls "$here"/build-release/mirvex_*.deb
