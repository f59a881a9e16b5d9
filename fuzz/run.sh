#!/usr/bin/env bash
# fuzz/run.sh SECONDS [TARGET...]: builds the libFuzzer targets with clang and runs each
# for SECONDS, all at once, one process a target. The targets are monsterroundtrip,
# editpath, itemloader, configreaders and textnumber (all of them when none is named). Each run
# works on a temporary copy of its corpus, so the seeds in fuzz/corpus/ stay as they are.
# Fails when a target crashes, leaks, trips a sanitizer or a check, or hangs.
#
# ZORVANE_FUZZ_BUILD names the build folder (build-fuzz/ in the project by default).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

all_targets=(monsterroundtrip editpath itemloader configreaders textnumber)

usage() {
    echo "usage: fuzz/run.sh SECONDS [TARGET...]; targets: ${all_targets[*]}" >&2
    exit 2
}

[[ $# -ge 1 && "$1" =~ ^[0-9]+$ && "$1" -gt 0 ]] || usage
seconds="$1"
shift
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
    [[ " ${all_targets[*]} " == *" $t "* ]] || { echo "Unknown fuzz target: $t" >&2; usage; }
done

# The longest input each target tries: files of a few dozen records, a configuration
# file, a typed number.
max_len() {
    case "$1" in
        monsterroundtrip | editpath | itemloader) echo 32768 ;;
        configreaders) echo 4096 ;;
        textnumber) echo 256 ;;
    esac
}

build="${ZORVANE_FUZZ_BUILD:-$ZORVANE_ROOT/build-fuzz}"

ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

# Configure only when the folder is not yet a clang build with the fuzzers on.
if ! grep -qx 'ZORVANE_BUILD_FUZZERS:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null \
    || ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
    fresh=()
    [[ -f "$build/CMakeCache.txt" ]] && fresh=(--fresh)
    CC=clang CXX=clang++ cmake -S "$ZORVANE_ROOT" -B "$build" "${fresh[@]}" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANE_BUILD_FUZZERS=ON \
        -DZORVANE_BUILD_TESTS=OFF -DZORVANE_BUILD_BENCHMARKS=OFF \
        || { echo "Configuring $build failed." >&2; exit 1; }
fi
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
jobs="${ZORVANE_JOBS:-$(nproc)}"
(( jobs > 6 )) && jobs=6 # the machine is shared with other builds
cmake --build "$build" -j"$jobs" --target "${build_targets[@]}" \
    || { echo "Building the fuzz targets in $build failed." >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/zorvane-fuzz.XXXXXX")"
trap 'rm -rf "$work"' EXIT
artifacts="$build/fuzz-artifacts"

run_target() {
    local t="$1"
    mkdir -p "$work/$t/corpus" "$work/$t/tmp" "$artifacts/$t"
    cp -R "$ZORVANE_ROOT/fuzz/corpus/$t/." "$work/$t/corpus/"
    # The configuration target writes its files below TMPDIR.
    TMPDIR="$work/$t/tmp" ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
        "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" \
        -rss_limit_mb=2048 -timeout=25 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$t/" "$work/$t/corpus" >"$work/$t/log" 2>&1
}

echo "Fuzzing ${targets[*]} for ${seconds} s each, in parallel."
pids=()
for t in "${targets[@]}"; do
    run_target "$t" &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t="${targets[$i]}"
    status=0
    wait "${pids[$i]}" || status=$?
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log" | tail -n1)"
    corpus="$(find "$work/$t/corpus" -type f | wc -l)"
    if [[ $status -eq 0 ]]; then
        printf '%-18s ok      %12s executions  corpus %s files\n' "$t" "${runs:-?}" "$corpus"
    else
        failed=1
        printf '%-18s FAILED  %12s executions  (exit %s); input kept in %s\n' \
            "$t" "${runs:-?}" "$status" "$artifacts/$t/"
        echo "---- last lines of the $t log:"
        tail -n 60 "$work/$t/log"
        echo "----"
    fi
done
exit "$failed"
