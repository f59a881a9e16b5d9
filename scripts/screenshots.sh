#!/usr/bin/env bash
# Pictures of the four windows on the bundled sample database, into docs/, as a virtual
# X server shows them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" libbenchmark-dev xvfb xauth fonts-wqy-microhei
configure_and_build build "${ZORVANE_DEV_OPTIONS[@]}"
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" build/scripts/screenshots/zorvane_screenshots docs db
