#!/usr/bin/env bash
# Checks the helpers of run.sh and test.sh without installing or building anything:
# apt-get, dpkg-query and sudo are stand-ins that tell what they were asked. A busy package
# lock is waited for, other failures are not; run.sh hands its arguments to the program,
# which runs in the caller's folder.
#
# check_scripts.sh SOURCE_DIR
set -euo pipefail

source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Stand-ins: every package is missing; apt-get fails with a held lock as often as
# $work/locked says, then succeeds, or fails otherwise when $work/broken exists.
fake="$work/bin"
mkdir -p "$fake"
cat >"$fake/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
echo "not-installed"
FAKE
cat >"$fake/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_WORK/calls"
left="$(cat "$FAKE_WORK/locked" 2>/dev/null || echo 0)"
if ((left > 0)); then
    echo $((left - 1)) >"$FAKE_WORK/locked"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
    exit 100
fi
if [[ -e "$FAKE_WORK/broken" ]]; then
    echo "E: Unable to locate package no-such-package" >&2
    exit 100
fi
echo "done"
FAKE
cat >"$fake/sudo" <<'FAKE'
#!/usr/bin/env bash
exec env "$@"
FAKE
chmod +x "$fake"/*

# ensure_with LOCKED [BROKEN]: runs ensure_packages in a shell of its own; prints its status.
ensure_with() {
    rm -f "$work/calls" "$work/broken"
    echo "$1" >"$work/locked"
    [[ -n "${2:-}" ]] && touch "$work/broken"
    local status=0
    env PATH="$fake:$PATH" FAKE_WORK="$work" ZORVANE_LOCK_RETRY_SECONDS=0 ZORVANE_LOCK_WAIT_SECONDS="${WAIT:-5}" \
        bash -c "source '$source_dir/scripts/common.sh' && ensure_packages some-package" >"$work/said" 2>&1 || status=$?
    echo "$status"
}

echo "== a busy package lock is waited for"
[[ "$(ensure_with 3)" == 0 ]] || fail "ensure_packages failed while waiting for the lock: $(cat "$work/said")"
[[ "$(grep -c ' update' "$work/calls")" == 4 ]] || fail "apt-get update was not tried again: $(cat "$work/calls")"
grep -q ' install -y --no-install-recommends some-package' "$work/calls" || fail "some-package was not installed"
grep -q 'waiting' "$work/said" || fail "the wait for the lock was not told"
grep -q 'DPkg::Lock::Timeout=' "$work/calls" || fail "apt-get was not asked to wait for dpkg's lock"

echo "== a lock held too long, and any other failure, fail"
[[ "$(WAIT=0 ensure_with 50)" != 0 ]] || fail "ensure_packages waited past its time"
[[ "$(ensure_with 0 broken)" != 0 ]] || fail "ensure_packages hid a failure of apt-get"
[[ "$(wc -l <"$work/calls")" == 1 ]] || fail "a failure other than the lock was tried again"

echo "== run.sh hands its arguments to the program"
root="$work/project"
mkdir -p "$root/scripts" "$root/build" "$work/caller"
cp "$source_dir/scripts/run.sh" "$root/scripts/run.sh"
# The helpers as run.sh uses them, doing nothing; the program tells how it was started.
cat >"$root/scripts/common.sh" <<'FAKE'
ZORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZORVANE_BUILD_PACKAGES=()
ensure_packages() { :; }
require_sample_db() { :; }
configure_and_build() { :; }
FAKE
cat >"$root/build/zorvane" <<'FAKE'
#!/usr/bin/env bash
printf '%s\n' "$PWD" "$@"
FAKE
chmod +x "$root/build/zorvane"
said="$(cd "$work/caller" && bash "$root/scripts/run.sh" "my db.txt" --encoding windows-31j -style Fusion)"
expected="$(printf '%s\n' "$work/caller" "my db.txt" --encoding windows-31j -style Fusion)"
[[ "$said" == "$expected" ]] || fail "run.sh started the program as: $said"

if ((failures > 0)); then
    echo "$failures check(s) of the scripts failed." >&2
    exit 1
fi
echo "The scripts wait for the package lock and pass their arguments on."
