#!/usr/bin/env bash
# Measures the real main window under a virtual X server, on the maximal monster database
# (32,767 records) against an empty one: the first paint without the accessibility bus and
# with it (as on a desktop where a screen reader runs), the peak memory, and the processor
# load while the window stands idle. benchmarks/README.md says how to read it.
#
# Settings, from the environment: ZORVANE_BUILD_DIR (default build), ZORVANE_PAINT_RUNS
# (runs per database and way for the paint and memory figures, default 5),
# ZORVANE_IDLE_RUNS (default 5) and ZORVANE_IDLE_SECONDS (default 10).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build_dir="${ZORVANE_BUILD_DIR:-build}"
runs="${ZORVANE_PAINT_RUNS:-5}"
idle_runs="${ZORVANE_IDLE_RUNS:-5}"
idle_seconds="${ZORVANE_IDLE_SECONDS:-10}"

# xvfb and xauth give xvfb-run its server; the benchmarks folder needs Google Benchmark.
# The accessibility bus needs a D-Bus session (dbus-run-session, dbus-send) and AT-SPI's
# bus launcher and registry; the screen reader's stand-in talks to them from Python.
ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" "${ZORVANE_TRANSLATION_PACKAGES[@]}" libbenchmark-dev xvfb xauth python3 \
    dbus-daemon dbus-bin at-spi2-core python3-dbus python3-gi
require_sample_db

cd "$ZORVANE_ROOT"
# The same configuration as scripts/test.sh, so that the two share one build.
configure_and_build "$build_dir" "${ZORVANE_DEV_OPTIONS[@]}"
probe="$build_dir/benchmarks/zorvane_window_probe"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$probe" generate "$work/mob_db.txt"
: > "$work/empty_mob_db.txt"

# A real X connection, as on a user's desktop: not the offscreen platform of the tests.
# Qt turns the accessibility bridge on whenever this variable is set, whatever its value.
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

probe_window() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$probe" measure "$@"
}

# In a D-Bus session of its own with the accessibility bus started and a screen reader's
# stand-in listening. The bus's daemons write to the log; the figures are the JSON line.
probe_accessible_window() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- \
        xvfb-run -a -s "-screen 0 1280x1024x24" \
        /usr/bin/python3 "$ZORVANE_ROOT/scripts/screen_reader_stand_in.py" "$probe" measure "$@" \
        2>> "$work/accessible.log" | grep '^{' || {
        echo "The window did not run under the accessibility bus:" >&2
        tail -n 20 "$work/accessible.log" >&2
        return 1
    }
}

echo "Measuring the first paint and peak memory, $runs runs on each database, without and with the accessibility bus..."
for ((run = 1; run <= runs; ++run)); do
    probe_window "$work/empty_mob_db.txt" 0 >> "$work/empty.jsonl"
    probe_window "$work/mob_db.txt" 0 >> "$work/full.jsonl"
    probe_accessible_window "$work/empty_mob_db.txt" 0 >> "$work/accessible_empty.jsonl"
    probe_accessible_window "$work/mob_db.txt" 0 >> "$work/accessible_full.jsonl"
done
echo "Measuring the list's painting with and without its frozen columns..."
for ((run = 1; run <= runs; ++run)); do
    xvfb-run -a -s "-screen 0 1280x1024x24" "$probe" listpaint "$work/mob_db.txt" >> "$work/listpaint.jsonl"
done
echo "Measuring the load of the idle window over $idle_seconds s, $idle_runs runs..."
for ((run = 1; run <= idle_runs; ++run)); do
    probe_window "$work/mob_db.txt" "$idle_seconds" >> "$work/idle.jsonl"
done

python3 - "$work" <<'PYTHON'
import json, statistics, sys
from pathlib import Path

work = Path(sys.argv[1])
def runs(name):
    return [json.loads(line) for line in (work / name).read_text().splitlines() if line.strip()]
def median(rows, key):
    return statistics.median(row[key] for row in rows)

empty, full, idle = runs("empty.jsonl"), runs("full.jsonl"), runs("idle.jsonl")
accessible_empty, accessible_full = runs("accessible_empty.jsonl"), runs("accessible_full.jsonl")
if not all(row["accessibility"] for row in accessible_empty + accessible_full):
    sys.exit("The accessibility bridge did not come up in every run with the bus.")
size = full[0]["bytes"]
print(f"database: {full[0]['records']} records, {size} bytes; platform {full[0]['platform']}; "
      f"medians of {len(full)} runs")

def paint_ratio(label, empty_rows, full_rows):
    paint_empty, paint_full = median(empty_rows, "first_paint_ms"), median(full_rows, "first_paint_ms")
    ratio = paint_full / paint_empty
    print(f"first paint from before Form_Load, {label}: empty {paint_empty:.1f} ms, full {paint_full:.1f} ms, "
          f"ratio {ratio:.2f} (goal: at most 1.7) -> {'met' if ratio <= 1.7 else 'MISSED'}")

paint_ratio("without the accessibility bus", empty, full)
paint_ratio("with the accessibility bus and a screen reader", accessible_empty, accessible_full)
print(f"  (Form_Load alone on the full database: {median(full, 'form_load_ms'):.1f} ms without the bus, "
      f"{median(accessible_full, 'form_load_ms'):.1f} ms with it)")
main_empty, main_full = median(empty, "first_paint_from_main_ms"), median(full, "first_paint_from_main_ms")
print(f"first paint from the start of main, without the bus: empty {main_empty:.1f} ms, full {main_full:.1f} ms, "
      f"ratio {main_full / main_empty:.2f}")

hwm_empty, hwm_full = median(empty, "vmhwm_kib"), median(full, "vmhwm_kib")
records = full[0]["records"]
per_record = (hwm_full - hwm_empty) * 1024 / records
print(f"peak memory (VmHWM): empty {hwm_empty / 1024:.1f} MiB, full {hwm_full / 1024:.1f} MiB, "
      f"growth {(hwm_full - hwm_empty) * 1024 / size:.2f}x the file, {per_record:.0f} B a record "
      f"(goal: at most 36 MiB and 230 B a record) -> "
      f"{'met' if hwm_full <= 36 * 1024 + 230 * records / 1024 else 'MISSED'}")

# ID and Name drawn again over the list's left edge must not slow the list much.
painted = runs("listpaint.jsonl")
for key, what in (("show_and_first_paint_ms", "show and first paint"), ("repaint_ms", "repaint"),
                  ("repaint_scrolled_ms", "repaint scrolled sideways")):
    plain = statistics.median(row["plain"][key] for row in painted)
    frozen = statistics.median(row["frozen"][key] for row in painted)
    print(f"list {what}: {plain:.1f} ms plain, {frozen:.1f} ms with ID and Name frozen, "
          f"ratio {frozen / plain:.2f} (goal: at most 1.2) -> {'met' if frozen <= 1.2 * plain else 'MISSED'}")

loads = sorted(row["idle_cpu_percent"] for row in idle)
print(f"idle for {idle[0]['idle_seconds']:.1f} s, {len(loads)} runs: median {statistics.median(loads):.2f}%, "
      f"{loads[0]:.2f} to {loads[-1]:.2f}% of one core (goal: under 1%) -> "
      f"{'met' if loads[-1] < 1.0 else 'MISSED'}")
PYTHON
