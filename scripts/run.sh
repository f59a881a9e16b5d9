#!/usr/bin/env bash
# Builds Zorvane into build/ and starts it; it opens the sample database in build/db/, or
# what the arguments name: run.sh [FILE] [--item-db FILE] [--encoding NAME] [-style Fusion]...
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The CJK font lets the Japanese names of a real database show as text, not boxes;
# qt6-wayland lets the program run in a Wayland session as in an X11 one.
ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" "${ZORVANE_TRANSLATION_PACKAGES[@]}" fonts-wqy-microhei qt6-wayland
require_sample_db

# The build runs in the project's folder; the program in the caller's, where the files that
# the arguments name are.
(cd "$ZORVANE_ROOT" && configure_and_build build -DZORVANE_BUILD_TESTS=OFF -DZORVANE_BUILD_BENCHMARKS=OFF)
exec "$ZORVANE_ROOT/build/zorvane" "$@"
