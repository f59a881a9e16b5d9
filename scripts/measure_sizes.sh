#!/usr/bin/env bash
# Whole-process figures of the program at four sizes of the monster database (1,000,
# 32,767, 100,000 and 1,000,000 records), each in fresh processes: the first window under
# a virtual X server (its first paint and peak memory), and a load and save of the file
# (the benchmark program's child, as SaveMonstersFresh runs it: the file checked unchanged
# on disk, then saved over itself) beside a synced copy of the same file (the child of its
# floor: read, write, fdatasync, rename).
# Prints a Markdown table of medians; benchmarks/README.md holds one.
#
# Settings, from the environment: ZORVANE_BUILD_DIR (default build), ZORVANE_SIZE_RUNS
# (runs of each figure and size, default 5).
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build_dir="${ZORVANE_BUILD_DIR:-build}"
runs="${ZORVANE_SIZE_RUNS:-5}"

ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" "${ZORVANE_TRANSLATION_PACKAGES[@]}" libbenchmark-dev xvfb xauth python3
require_sample_db

cd "$ZORVANE_ROOT"
configure_and_build "$build_dir" "${ZORVANE_DEV_OPTIONS[@]}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo "Measuring $runs runs of each figure at each size..."
python3 - "$work" "$build_dir/benchmarks" "$runs" <<'PYTHON'
import json, shutil, statistics, subprocess, sys, time
from pathlib import Path

work, programs, runs = Path(sys.argv[1]), Path(sys.argv[2]), int(sys.argv[3])
probe, bench = programs / "zorvane_window_probe", programs / "zorvane_bench"

def seconds(command):
    # A file last written over two seconds before, as a user's file is when it is saved.
    time.sleep(2.1)
    start = time.perf_counter()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start

def window(database):
    out = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", str(probe), "measure", str(database), "0"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(next(line for line in out.splitlines() if line.startswith("{")))

print("| records | file | first paint | first paint from main | peak memory | load + save | synced copy | ratio |")
print("|---:|---:|---:|---:|---:|---:|---:|---:|")
for records in (1000, 32767, 100000, 1000000):
    database = work / f"mob_db_{records}.txt"
    subprocess.run([str(probe), "generate", str(database), str(records)], check=True)
    figures = [window(database) for _ in range(runs)]
    paint = statistics.median(f["first_paint_ms"] for f in figures)
    from_main = statistics.median(f["first_paint_from_main_ms"] for f in figures)
    memory = statistics.median(f["vmhwm_kib"] for f in figures) / 1024
    saved, copied = work / "saved.txt", work / "copied.txt"
    shutil.copyfile(database, saved)
    save = statistics.median(seconds([str(bench), "--load-and-save", str(saved)]) for _ in range(runs))
    copy = statistics.median(seconds([str(bench), "--synced-copy", str(database), str(copied)]) for _ in range(runs))
    size = database.stat().st_size
    print(f"| {records:,} | {size / 1e6:.1f} MB | {paint:.0f} ms | {from_main:.0f} ms | {memory:.0f} MiB "
          f"| {save * 1000:.0f} ms | {copy * 1000:.0f} ms | {save / copy:.1f}x |", flush=True)
    for leftover in (database, saved, copied):
        leftover.unlink(missing_ok=True)
PYTHON
