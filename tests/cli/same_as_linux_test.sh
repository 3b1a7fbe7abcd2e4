#!/usr/bin/env bash
# The Windows build of velmira-cli against the Linux one, on every fixture:
# the copy with a gradient, the copy with a recipe, the recipe saved, what
# --info prints and every message must be the same bytes. FIXTURES LINUX_CLI COMMAND..., the
# command being Wine and the Windows program.
set -euo pipefail
fixtures=$1
linux=$2
shift 2
windows=("$@")

if [ ! -x "$linux" ]; then
    echo "FAILED: no Linux velmira-cli at '$linux' to compare with; build it first:" >&2
    echo "  cmake --preset dev && cmake --build --preset dev --target velmira-cli" >&2
    exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A layer range and a millimetre range, shares with fractions: on T0, which
# every fixture prints with.
cat >"$scratch/colours.json" <<'JSON'
{"version": 1, "operations": [
 {"type": "solid", "tool": "T0", "range": "3-9", "mix": {"M": 10, "Y": 20, "C": 70}},
 {"type": "gradient", "tool": "T0", "range": "0.5mm-2.1mm",
  "from": {"M": 12.5, "Y": 37.5, "C": 50}, "to": {"M": 0, "Y": 0, "C": 100}}]}
JSON

# compare FIXTURE NAME ARGUMENTS...: runs both programs, then compares their
# files, what they print and their statuses.
compared=0
failed=0
compare() {
    local fixture=$1 name=$2
    shift 2
    local arguments=("$fixture" "$@" -o "$scratch/$name.gcode" --save-recipe "$scratch/$name.json"
        --info)
    local side status
    for side in linux windows; do
        status=0
        if [ $side = linux ]; then
            "$linux" "${arguments[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
        else
            "${windows[@]}" "${arguments[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
        fi
        echo "status $status" >>"$scratch/out"
        for kind in gcode json; do
            if [ -f "$scratch/$name.$kind" ]; then
                mv "$scratch/$name.$kind" "$scratch/$side.$kind"
            else
                echo "not written" >"$scratch/$side.$kind"
            fi
        done
        mv "$scratch/out" "$scratch/$side.out"
        mv "$scratch/err" "$scratch/$side.err"
    done
    # Runs that fail alike would compare no copy.
    if [ "$(tail -n 1 "$scratch/linux.out")" != "status 0" ]; then
        echo "FAILED: $(basename "$fixture") $name: $(cat "$scratch/linux.err")" >&2
        failed=$((failed + 1))
    fi
    for kind in gcode json out err; do
        if ! cmp -s "$scratch/linux.$kind" "$scratch/windows.$kind"; then
            echo "FAILED: $(basename "$fixture") $name: the $kind differs" >&2
            diff "$scratch/linux.$kind" "$scratch/windows.$kind" | head -n 5 >&2 || true
            failed=$((failed + 1))
        fi
    done
    rm -f "$scratch"/linux.* "$scratch"/windows.*
    compared=$((compared + 1))
}

for fixture in "$fixtures"/*.gcode; do
    compare "$fixture" gradient --gradient 0-14:T0:100,0,0:0,33.3,66.7 --firmware reprap
    compare "$fixture" recipe --recipe "$scratch/colours.json"
done
[ "$failed" -eq 0 ] || exit 1
echo "$compared runs on $(ls "$fixtures"/*.gcode | wc -l) fixtures: the same bytes on Windows and Linux"
