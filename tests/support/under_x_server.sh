#!/usr/bin/env bash
# Runs a test program on a virtual X server of its own, as on an X11 desktop: there the
# platform binds its own standard keys, which the offscreen platform does not.
#
# under_x_server.sh PROGRAM [ARGS...]; ends with 77 (skipped) where Xvfb is missing.
set -euo pipefail

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing (Debian package xvfb): skipped"
    exit 77
fi
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$display_file"' EXIT
# Xvfb writes its display number once it takes connections.
for _ in $(seq 100); do
    [[ -s "$display_file" ]] && break
    kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s "$display_file" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$display_file")" QT_QPA_PLATFORM=xcb "$@"
