# shellcheck shell=bash
# Helpers shared by run.sh and test.sh. Source this file; it does nothing on its own.

ZORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# What building the program itself takes.
# shellcheck disable=SC2034 # used by the scripts that source this file
ZORVANE_BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libuchardet-dev)
# What the translations take: Qt's Linguist tools build them into the program, and Qt's
# own translations make its dialogs speak the same language. Without them it speaks English.
# shellcheck disable=SC2034
ZORVANE_TRANSLATION_PACKAGES=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# The configuration of build/ that test.sh, screenshots.sh and measure_window.sh share, so
# that none of them configures it anew for the others: tests, benchmarks, screenshot tool.
# shellcheck disable=SC2034
ZORVANE_DEV_OPTIONS=(-DZORVANE_BUILD_TESTS=ON -DZORVANE_BUILD_BENCHMARKS=ON -DZORVANE_BUILD_SCREENSHOTS=ON)

_zorvane_apt_updated=0

# Prints the given Debian packages that are not installed, one a line.
missing_packages() {
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$pkg" 2>/dev/null | grep -qx installed; then
            printf '%s\n' "$pkg"
        fi
    done
}

# Runs apt-get as root, through sudo when this shell is not root. While another program
# holds the package lock (an unattended upgrade, a package manager left open), it waits for
# the lock rather than failing: apt-get itself waits for dpkg's lock, and an attempt that
# still finds a lock taken is made again, every ZORVANE_LOCK_RETRY_SECONDS (10) for up to
# ZORVANE_LOCK_WAIT_SECONDS (600).
_zorvane_apt_get() {
    local -a run=(apt-get -o "DPkg::Lock::Timeout=${ZORVANE_LOCK_WAIT_SECONDS:-600}" "$@")
    if [[ "$(id -u)" -eq 0 ]]; then
        run=(env DEBIAN_FRONTEND=noninteractive "${run[@]}")
    elif command -v sudo >/dev/null 2>&1; then
        run=(sudo DEBIAN_FRONTEND=noninteractive "${run[@]}")
    else
        echo "Installing packages needs root or sudo, and neither is available." >&2
        return 1
    fi
    local log waited=0 status
    log="$(mktemp)"
    while true; do
        { "${run[@]}" 2>&1; echo "$?" >"$log.status"; } | tee "$log"
        status="$(cat "$log.status")"
        if [[ "$status" -eq 0 ]] \
           || ! grep -qE 'Could not get lock|Unable to lock|Unable to acquire the dpkg frontend lock' "$log" \
           || ((waited >= ${ZORVANE_LOCK_WAIT_SECONDS:-600})); then
            rm -f "$log" "$log.status"
            return "$status"
        fi
        echo "Another program holds the package lock; waiting for it..." >&2
        sleep "${ZORVANE_LOCK_RETRY_SECONDS:-10}"
        waited=$((waited + ${ZORVANE_LOCK_RETRY_SECONDS:-10}))
    done
}

# ensure_packages PKG...: installs those of the given Debian packages that are missing.
# Silent when all of them are there already.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if [[ ${#missing[@]} -eq 0 ]]; then
        return 0
    fi
    echo "Installing missing Debian packages: ${missing[*]}"
    if [[ $_zorvane_apt_updated -eq 0 ]]; then
        _zorvane_apt_get -q update || { echo "apt-get update failed." >&2; return 1; }
        _zorvane_apt_updated=1
    fi
    _zorvane_apt_get -q install -y --no-install-recommends "${missing[@]}" \
        || { echo "apt-get install failed for: ${missing[*]}" >&2; return 1; }
}

# configure_and_build DIR [CMAKE_ARGS...]: configures the project into DIR and builds it
# with every core. The configure step runs again only when DIR has no finished
# configuration or when the arguments or compilers differ from the last ones; the build
# itself re-runs CMake when a CMakeLists.txt changed.
configure_and_build() {
    local dir="$1"
    shift
    local -a configure=(cmake -S "$ZORVANE_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
    local stamp="$dir/.zorvane-configure"
    local wanted
    wanted="$(printf '%s\n' "CC=${CC:-}" "CXX=${CXX:-}" "${configure[@]}")"

    if [[ ! -f "$dir/CMakeCache.txt" || ! -f "$dir/Makefile" || ! -f "$stamp" \
          || "$(cat "$stamp")" != "$wanted" ]]; then
        rm -f "$stamp"
        # --fresh drops the old cache, so that an option left out now does not linger.
        local -a fresh=()
        [[ -f "$dir/CMakeCache.txt" ]] && fresh=(--fresh)
        "${configure[@]}" "${fresh[@]}" || { echo "Configuring $dir failed." >&2; return 1; }
        printf '%s' "$wanted" > "$stamp"
    fi
    cmake --build "$dir" -j"${ZORVANE_JOBS:-$(nproc)}" || { echo "Building $dir failed." >&2; return 1; }
}

# require_sample_db: the build copies both files beside the program, so stop early
# with a clear message when one is missing.
require_sample_db() {
    local f
    for f in "$ZORVANE_ROOT/db/mob_db.txt" "$ZORVANE_ROOT/db/item_db.txt"; do
        if [[ ! -f "$f" ]]; then
            echo "$f is missing: run python3 scripts/make_sample_db.py to write it." >&2
            return 1
        fi
    done
}
