#!/usr/bin/env bash
# Installs the built tree into a temporary DESTDIR and checks it as a desktop would see
# it: every file in its place, the desktop entry and the AppStream file valid (pedantic
# hints included), the manual page readable and naming every option of --help, and the
# installed program, started from its desktop entry, writing its configuration into the
# user's folder with defaults that name the installed samples. With --package it also
# builds the Debian package and checks what it holds and needs, and that lintian finds no
# error or warning in it.
#
# check_install.sh BUILD_DIR SOURCE_DIR CMAKE CPACK [--package]
set -euo pipefail

build="$1"
source_dir="$2"
cmake="$3"
cpack="$4"
package="${5:-}"

app_id=org.zorvane.zorvane
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

need() {
    command -v "$1" >/dev/null 2>&1 || { echo "FAIL: $1 is missing (Debian package $2)" >&2; exit 1; }
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need man man-db

work="$(mktemp -d)"
program_pid=
cleanup() {
    if [[ -n "$program_pid" ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# An ordinary user must reach the installed tree.
chmod 755 "$work"
dest="$work/dest"
prefix="$dest/usr"

echo "== cmake --install into $dest"
DESTDIR="$dest" "$cmake" --install "$build" --prefix /usr

same_file() { # same_file INSTALLED SOURCE
    if [[ ! -f "$1" ]]; then
        fail "$1 is not installed"
    elif ! cmp -s "$1" "$2"; then
        fail "$1 differs from $2"
    fi
}

[[ -x "$prefix/bin/zorvane" ]] || fail "the program is not installed as $prefix/bin/zorvane"
desktop="$prefix/share/applications/zorvane.desktop"
same_file "$desktop" "$source_dir/assets/zorvane.desktop"
for icon in "$source_dir"/assets/icons/zorvane-*.png; do
    size="$(basename "$icon" .png)"
    size="${size#zorvane-}"
    same_file "$prefix/share/icons/hicolor/${size}x${size}/apps/zorvane.png" "$icon"
done
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
[[ -f "$metainfo" ]] || fail "$metainfo is not installed"
for db in mob_db.txt item_db.txt; do
    same_file "$prefix/share/zorvane/db/$db" "$source_dir/db/$db"
done
same_file "$prefix/share/doc/zorvane/copyright" "$source_dir/assets/debian/copyright"
for compressed in "share/man/man1/zorvane.1.gz:assets/zorvane.1" "share/doc/zorvane/changelog.gz:assets/debian/changelog"; do
    installed="$prefix/${compressed%%:*}"
    if [[ ! -f "$installed" ]]; then
        fail "$installed is not installed"
    elif ! gzip -dc "$installed" | cmp -s - "$source_dir/${compressed#*:}"; then
        fail "$installed does not hold ${compressed#*:}"
    fi
done

echo "== desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
echo "== appstreamcli validate --pedantic --no-net"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream" 2>&1 || fail "appstreamcli rejects $metainfo"
cat "$work/appstream"
# Hints and pedantic remarks count too.
if grep -qE '^[EWIP]: ' "$work/appstream"; then
    fail "appstreamcli finds fault with $metainfo"
fi
version="$(sed -n 's/^zorvane (\([^)]*\)).*/\1/p;q' "$source_dir/assets/debian/changelog")"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" \
    || fail "$metainfo gives no date for version $version, the changelog's latest"

echo "== the manual page"
manual="$prefix/share/man/man1/zorvane.1.gz"
if [[ -f "$manual" ]]; then
    # groff's warnings about the page's markup are faults of the page.
    if ! MANWIDTH=80 man --warnings -l "$manual" >"$work/manual" 2>"$work/manual-warnings" \
       || [[ -s "$work/manual-warnings" ]]; then
        fail "man cannot read $manual:"
        cat "$work/manual-warnings" >&2
    fi
    # Every option the program's --help names, the page names.
    while read -r option; do
        grep -qF -- "$option" "$work/manual" || fail "the manual page does not name $option"
    done < <(QT_QPA_PLATFORM=offscreen "$prefix/bin/zorvane" --help | grep -oE -- '--[a-z-]+' | sort -u)
fi

# The desktop entry launches the installed program under the name it gives, with the icon
# it names; the AppStream file names that entry.
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[[ "$exec_line" == "zorvane %f" ]] || fail "the desktop entry runs \"$exec_line\", not \"zorvane %f\""
icon_name="$(sed -n 's/^Icon=//p' "$desktop")"
[[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ]] || fail "no 48x48 icon named $icon_name"
grep -q '<launchable type="desktop-id">zorvane.desktop</launchable>' "$metainfo" \
    || fail "$metainfo does not name zorvane.desktop"
# A software centre and a menu in each language the program speaks show its own summary.
for lang in ja zh_CN pt_BR; do
    grep -q "^Comment\[$lang\]=." "$desktop" || fail "the desktop entry has no comment in $lang"
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "$metainfo has no summary in $lang"
done

# start_program LABEL [RUN_AS...]: starts the Exec line (its field code dropped) found on
# PATH in the installed bin/, as a launcher does, and checks the configuration it writes.
start_program() {
    local label="$1"
    shift
    local config_home="$work/config-$label"
    mkdir -m 1777 "$config_home"
    local config="$config_home/Zorvane/configration.cfg"
    echo "== the installed program started as $label"
    # shellcheck disable=SC2086 # the Exec line splits into words as a launcher splits it
    env PATH="$prefix/bin:$PATH" HOME="$config_home" XDG_CONFIG_HOME="$config_home" QT_QPA_PLATFORM=offscreen \
        "$@" ${exec_line/ %f/} </dev/null >"$work/$label.log" 2>&1 &
    program_pid=$!
    local waited=0
    while [[ ! -s "$config" && ! -e "$prefix/bin/configration.cfg" ]] && kill -0 "$program_pid" 2>/dev/null \
          && ((waited < 600)); do
        sleep 0.1
        waited=$((waited + 1))
    done
    if ! kill -0 "$program_pid" 2>/dev/null; then
        fail "the installed program ended at start:"
        cat "$work/$label.log" >&2
    fi
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    local expected
    expected="$(printf '//Option\r\nMonsterDatabaseFile=%s\r\nItemDatabaseFile=%s\r\n' \
        "$prefix/share/zorvane/db/mob_db.txt" "$prefix/share/zorvane/db/item_db.txt")"
    if [[ ! -f "$config" ]]; then
        fail "no configuration in $config_home/Zorvane"
    elif [[ "$(cat "$config")" != "$expected" ]]; then
        fail "$config does not name the installed samples:"
        cat "$config" >&2
    fi
    [[ ! -e "$prefix/bin/configration.cfg" ]] || fail "a configuration was written into $prefix/bin"
}

start_program "$(id -un)"
if [[ "$(id -u)" -eq 0 ]]; then
    # root may write the program's folder; an ordinary user may not.
    start_program nobody setpriv --reuid=65534 --regid=65534 --clear-groups
fi

if [[ "$package" == --package ]]; then
    echo "== cpack -G DEB"
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package"
    deb=("$work"/package/zorvane_*.deb)
    if [[ ! -f "${deb[0]}" ]]; then
        fail "cpack made no zorvane_*.deb"
    else
        dpkg-deb -c "${deb[0]}" > "$work/contents"
        for file in usr/bin/zorvane usr/share/applications/zorvane.desktop "usr/share/metainfo/$app_id.metainfo.xml" \
                    usr/share/icons/hicolor/256x256/apps/zorvane.png usr/share/zorvane/db/mob_db.txt \
                    usr/share/zorvane/db/item_db.txt usr/share/man/man1/zorvane.1.gz \
                    usr/share/doc/zorvane/copyright usr/share/doc/zorvane/changelog.gz; do
            grep -q " \./$file\$" "$work/contents" || fail "the package holds no /$file"
        done
        echo "== lintian"
        if command -v lintian >/dev/null 2>&1; then
            lintian --fail-on error,warning --display-info "${deb[0]}" || fail "lintian finds errors or warnings"
        else
            fail "lintian is missing (Debian package lintian)"
        fi
        [[ "$(dpkg-deb -f "${deb[0]}" Version)" == "$version" ]] \
            || fail "the package's version is not $version, the changelog's latest"
        depends="$(dpkg-deb -f "${deb[0]}" Depends)"
        echo "Depends: $depends"
        # The package names alone, each between blanks.
        names=" $(sed -E 's/ \([^)]*\)//g; s/,//g' <<<"$depends") "
        # Every library the program links comes from a package it depends on: the package
        # that holds the copy the program loads, not one for another architecture
        # (libc6-i386 holds a libm.so.6 too).
        loaded="$(ldd "$prefix/bin/zorvane")"
        while read -r library; do
            folder="$(awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3 }' <<<"$loaded")"
            folder="${folder%/*}"
            owner="$(dpkg -S "*/${folder##*/}/$library" 2>/dev/null | head -n 1 | cut -d: -f1)"
            if [[ -z "$owner" ]]; then
                fail "no Debian package holds $library"
            elif [[ "$names" != *" $owner "* ]]; then
                fail "the package does not depend on $owner, which holds $library"
            fi
        done < <(readelf -d "$prefix/bin/zorvane" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    fi
fi

if ((failures > 0)); then
    echo "$failures check(s) of the installed tree failed." >&2
    exit 1
fi
echo "The installed tree is complete and valid."
