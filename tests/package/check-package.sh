#!/usr/bin/env bash
# Checks the Debian package that scripts/package.sh made: the files it lists,
# its control fields, lintian's verdict, its manual pages as man renders them,
# and the programs run from the package's own tree, finding the installed
# reference database without --database. Prints one line per check and the
# count; exits non-zero when any check fails.
#
#   tests/package/check-package.sh build-release/mirvex_VERSION_amd64.deb
set -uo pipefail
deb="$(realpath "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

check() {  # check NAME COMMAND...: passes when the command succeeds
    local name="$1"
    shift
    if output="$("$@" 2>&1)"; then
        passed=$((passed + 1))
        echo "ok: $name"
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
        [ -n "$output" ] && printf '%s\n' "$output" | sed 's/^/    /'
    fi
}

# --- the files and the control fields ---------------------------------------
contents="$(dpkg-deb --contents "$deb" | awk '{print $NF}')"
for path in usr/games/mirvex usr/games/mirvex-cli usr/share/mirvex/Mirvex.mdb \
    "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/mirvex/mirvex-maps.so" \
    usr/share/applications/mirvex.desktop \
    usr/share/icons/hicolor/16x16/apps/mirvex.png usr/share/icons/hicolor/22x22/apps/mirvex.png \
    usr/share/icons/hicolor/24x24/apps/mirvex.png usr/share/icons/hicolor/32x32/apps/mirvex.png \
    usr/share/icons/hicolor/48x48/apps/mirvex.png usr/share/icons/hicolor/64x64/apps/mirvex.png \
    usr/share/icons/hicolor/128x128/apps/mirvex.png usr/share/icons/hicolor/256x256/apps/mirvex.png \
    usr/share/man/man6/mirvex.6.gz usr/share/man/man6/mirvex-cli.6.gz \
    usr/share/doc/mirvex/copyright usr/share/doc/mirvex/changelog.gz; do
    check "the package holds /$path" grep -qx "\./$path" <<<"$contents"
done
field() { dpkg-deb --field "$deb" "$1"; }
check "it is named mirvex_<version>_amd64.deb" \
    test "$(basename "$deb")" = "mirvex_$(field Version)_amd64.deb"
check "its section is games" test "$(field Section)" = games
check "it has no maintainer scripts (the map module is private: no ldconfig)" \
    bash -c '! dpkg-deb --ctrl-tarfile "$1" | tar -t | grep -qE "(postinst|postrm)$"' _ "$deb"
for library in libc6 libstdc++6 libsqlite3-0 libqt6widgets6 qt6-qpa-plugins; do
    check "it depends on $library" grep -q "\b$library\b" <<<"$(field Depends)"
done

# --- lintian --------------------------------------------------------------------
lintian_says="$(lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1)"
check "lintian reports no error" test $? -eq 0
printf '%s\n' "$lintian_says" | sed 's/^/    lintian: /'

# --- the package's own tree -----------------------------------------------------
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for page in mirvex mirvex-cli; do
    check "man renders $page(6) without a warning" \
        bash -c 'test -z "$(MANWIDTH=80 man --warnings -l "$1" 2>&1 > /dev/null)"' _ \
        "$root/usr/share/man/man6/$page.6.gz"
done
check "the manual page of mirvex-cli lists --no-monsters" \
    bash -c 'MANWIDTH=80 man -l "$1" 2>/dev/null | grep -q -- --no-monsters' _ \
    "$root/usr/share/man/man6/mirvex-cli.6.gz"
version="$(field Version)"
check "mirvex-cli --version prints one line" \
    test "$("$root/usr/games/mirvex-cli" --version)" = "mirvex-cli $version"
check "mirvex --version prints one line, without a display" \
    env -u DISPLAY -u WAYLAND_DISPLAY bash -c 'test "$("$1" --version)" = "mirvex $2"' _ \
    "$root/usr/games/mirvex" "$version"
check "mirvex-cli finds the installed database" \
    bash -c '"$1/usr/games/mirvex-cli" --check-database | grep -qF "\"$1/usr/share/mirvex/Mirvex.mdb\" is fit for use"' \
    _ "$root"
document="$scratch/dungeon.rtf"
check "mirvex-cli makes a document with the installed database" \
    "$root/usr/games/mirvex-cli" -o "$document" --levels 2 --seed 7 --dungeon Packaged
check "the document has its levels and its monsters" \
    bash -c 'grep -q "Level 2 " "$1" && grep -q "trowd" "$1" && grep -q "Appendix 1: Monsters" "$1"' \
    _ "$document"
check "mirvex-cli loads the installed map module and draws every map file" \
    "$root/usr/games/mirvex-cli" --maps "$scratch/maps" --levels 1 --seed 7 --dungeon Packaged \
    -o "$scratch/pictured.rtf" --map-style picture
check "the maps and the document's picture are there" \
    bash -c 'test -s "$1/maps/packaged-level-01.png" && test -s "$1/maps/packaged-level-01.svg" &&
             test -s "$1/maps/packaged-level-01.dd2vtt" && grep -q pngblip "$1/pictured.rtf"' _ "$scratch"
# The wizard ends by itself once its pictures are saved; the limit only ends a
# hang, and is wide as the pictures wait for the preview.
check "the wizard starts from the package's tree and finds the database" \
    env QT_QPA_PLATFORM=offscreen MIRVEX_SCREENSHOT_DIR="$scratch/shots" \
    XDG_CONFIG_HOME="$scratch/config" timeout 600 "$root/usr/games/mirvex"
check "the wizard showed its first page" test -s "$scratch/shots/page1.png"

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
