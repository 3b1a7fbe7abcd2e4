#!/usr/bin/env bash
# Whole-process times of the batch tool against `wc -l` on the same file, in
# the same run: the runs take turns, so a machine whose speed drifts slows
# all of them alike. Prints the median wall time of each command over RUNS
# rounds and its ratio to `wc -l`'s.
# Usage: bench/whole_process.sh [MEGABYTES, default 100] [RUNS, default 5]
# Needs the release build (cmake --preset release && cmake --build --preset release).
set -euo pipefail
cd "$(dirname "$0")/.."

cli=$PWD/build/release/src/cli/velmira-cli
make_gcode=$PWD/build/release/bench/velmira-make-gcode
for program in "$cli" "$make_gcode"; do
    [ -x "$program" ] || { echo "whole_process.sh: $program is missing" >&2; exit 1; }
done
runs=${2:-5}

# The file sits on the disk, in the page cache as after the slicer wrote it;
# the copy goes to a RAM disk, so that the durable save's sync, the disk's
# own time, is measured on its own by the last command.
folder=$(mktemp -d -p "${TMPDIR:-/tmp}")
ram=$(mktemp -d -p /dev/shm)
trap 'rm -rf "$folder" "$ram"' EXIT
file=$folder/large.gcode
"$make_gcode" "$file" "${1:-100}"
last_layer=$("$cli" "$file" --info | sed -E 's/.*"last_layer":([0-9]+).*/\1/')
gradient="0-$last_layer:T0:0,0,100:100,0,0"

names=("wc -l" "velmira-cli --info" "load, gradient, save to /dev/shm" "the same, saved to the disk")
commands=(
    "wc -l $file"
    "$cli $file --info"
    "$cli $file --gradient $gradient -o $ram/mixed.gcode"
    "$cli $file --gradient $gradient -o $folder/mixed.gcode"
)

# Seconds of wall time of one run of the command, its output thrown away.
seconds() {
    local start=$EPOCHREALTIME
    $1 >/dev/null
    local end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

load=$(cut -d' ' -f1 /proc/loadavg)
declare -a times
for command in "${commands[@]}"; do $command >/dev/null; done # warm the caches
for ((run = 0; run < runs; ++run)); do
    for i in "${!commands[@]}"; do times[i]+="$(seconds "${commands[i]}") "; done
done

echo "File: $(($(stat -c %s "$file") / 1000000)) MB; median wall time of $runs runs taking turns;" \
    "load average before: $load, after: $(cut -d' ' -f1 /proc/loadavg)"
baseline=$(tr ' ' '\n' <<<"${times[0]}" | grep . | median)
for i in "${!commands[@]}"; do
    m=$(tr ' ' '\n' <<<"${times[i]}" | grep . | median)
    awk -v n="${names[i]}" -v m="$m" -v b="$baseline" \
        'BEGIN { printf "%-36s %7.3f s  %5.1f x wc -l\n", n, m, m / b }'
done
