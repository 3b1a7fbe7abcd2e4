#!/usr/bin/env bash
# Peak memory of the batch tool loading, recolouring and saving the
# benchmark's file, against the limit of 1.5 times the file size plus 64
# bytes per toolpath point. Usage: bench/memory.sh [MEGABYTES, default 100]
# Needs the release build (cmake --preset release && cmake --build --preset release)
# and GNU time (Debian package "time").
set -euo pipefail
cd "$(dirname "$0")/.."

cli=build/release/src/cli/velmira-cli
make_gcode=build/release/bench/velmira-make-gcode
for program in "$cli" "$make_gcode" /usr/bin/time; do
    [ -x "$program" ] || { echo "memory.sh: $program is missing" >&2; exit 1; }
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
file=$folder/large.gcode
"$make_gcode" "$file" "${1:-100}"

size=$(stat -c %s "$file")
info=$("$cli" "$file" --info)
points=$(sed -E 's/.*"points":([0-9]+).*/\1/' <<<"$info")
last_layer=$(sed -E 's/.*"last_layer":([0-9]+).*/\1/' <<<"$info")

/usr/bin/time -f %M -o "$folder/peak" "$cli" "$file" \
    --gradient "0-$last_layer:T0:0,0,100:100,0,0" -o "$folder/mixed.gcode"
peak=$(($(cat "$folder/peak") * 1024))
limit=$((size * 3 / 2 + 64 * points))

echo "File: $((size / 1000000)) MB, $points points"
echo "Peak: $((peak / 1000000)) MB = $(awk -v p="$peak" -v s="$size" 'BEGIN { printf "%.2f", p / s }') x file size" \
     "= 1.5 x file size + $(((peak - size * 3 / 2) / points)) bytes per point"
echo "Limit: $((limit / 1000000)) MB (1.5 x file size + 64 bytes per point):" \
     "peak / limit = $(awk -v p="$peak" -v l="$limit" 'BEGIN { printf "%.2f", p / l }')"
if ((peak > limit)); then
    echo "memory.sh: the peak is over the limit" >&2
    exit 1
fi
