#!/usr/bin/env bash
# Runs the built velmira-cli as a shell or a slicer would: FIXTURES COMMAND...,
# the command being the program, or Wine and the program.
set -euo pipefail
fixtures=$1
shift
cli=("$@")

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Runs the tool, keeping its status, stdout and stderr.
run() {
    status=0
    "${cli[@]}" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
grep -q '^Usage: velmira-cli INPUT' "$scratch/out" || fail "--help: no usage on stdout"

run "$fixtures/dual.gcode" --info
[ "$status" -eq 0 ] || fail "--info: status $status"
grep -Eqx '\{"lines":19599,"points":[0-9]+,"last_layer":59,"extruders":2,"dialect":"cura","height_mm":\[0.3,12.1\]\}' "$scratch/out" \
    || fail "--info printed: $(cat "$scratch/out")"

run "$fixtures/dual.gcode" --bogus
[ "$status" -eq 2 ] || fail "unknown option: status $status"
[ -s "$scratch/err" ] && [ ! -s "$scratch/out" ] || fail "unknown option: message not on stderr"

run "$scratch/missing.gcode" --info
[ "$status" -eq 1 ] || fail "missing input: status $status"

echo "velmira-cli behaves as a command"
