#!/usr/bin/env bash
# The short fuzz run of the test command: every target for 30 seconds.
set -euo pipefail
exec "$(dirname "${BASH_SOURCE[0]}")/run.sh" 30
