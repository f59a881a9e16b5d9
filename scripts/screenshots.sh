#!/usr/bin/env bash
# Pictures of the windows on the bundled sample database, into docs/, as a virtual
# X server shows them. "screenshots.sh LANGUAGE" (ja, zh_CN, pt_BR) shows them in that
# language, into docs/LANGUAGE/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" "${ZORVANE_TRANSLATION_PACKAGES[@]}" libbenchmark-dev xvfb xauth fonts-wqy-microhei
configure_and_build build "${ZORVANE_DEV_OPTIONS[@]}"
out="docs${1:+/$1}"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x1024x24" build/scripts/screenshots/zorvane_screenshots "$out" db "$@"
