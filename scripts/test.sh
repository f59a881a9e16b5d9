#!/usr/bin/env bash
# Builds and runs every test: a normal build with tests and benchmarks, then the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz smoke run.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The install test validates the desktop entry with desktop-file-utils, the AppStream
# file with appstream, the manual page with man-db and the package with lintian; the
# accessibility test turns Qt's accessibility layer on through qt6-base-private-dev; the
# keys are tried once more on an X server of xvfb. The translations' tests need them
# built, and the CJK font to measure their captions.
ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" "${ZORVANE_TRANSLATION_PACKAGES[@]}" fonts-wqy-microhei libbenchmark-dev clang libclang-rt-14-dev desktop-file-utils appstream \
    man-db lintian xvfb \
    qt6-base-private-dev
require_sample_db

cd "$ZORVANE_ROOT"
# Window tests draw into memory: no display is needed.
export QT_QPA_PLATFORM=offscreen
jobs="${ZORVANE_JOBS:-$(nproc)}"

echo "== Tests (build/)"
configure_and_build build "${ZORVANE_DEV_OPTIONS[@]}" -DZORVANE_WERROR=ON
summary="$(mktemp)"
trap 'rm -f "$summary"' EXIT
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" | tee -a "$summary"

echo "== Tests under ASan and UBSan (build-asan/)"
CC=clang CXX=clang++ configure_and_build build-asan \
    -DZORVANE_BUILD_TESTS=ON -DZORVANE_SANITIZE=ON -DZORVANE_BUILD_BENCHMARKS=OFF -DZORVANE_WERROR=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs" | tee -a "$summary"

if [[ -x fuzz/smoke.sh ]]; then
    echo "== Fuzz smoke run"
    fuzz/smoke.sh
fi

# One closing line for both test runs (ctest's own lines stand above).
total="$(grep -oE 'tests failed out of [0-9]+' "$summary" | awk '{n += $5} END {print n + 0}')"
echo "tests: ${total} passed, 0 failed"
