#!/usr/bin/env bash
# Runs the built velmira-cli as a shell or a slicer would:
# FIXTURES MANUAL_PAGE README VERSION COMMAND..., the command being the
# program, or Wine and the program.
set -euo pipefail
fixtures=$1
manual=$2
readme=$3
version=$4
shift 4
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

# The help, the manual page and the README's section on the batch tool name
# the same options, so none of them falls behind the others.
long_options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }
help_options=$(long_options <"$scratch/out")
manual_options=$(sed 's/\\-/-/g' "$manual" | long_options)
readme_options=$(sed -n '/^## Batch tool/,/^### Recipes/p' "$readme" | long_options)
[ "$help_options" = "$manual_options" ] \
    || fail "--help and the manual page name other options:" $'\n'"$help_options"$'\n---\n'"$manual_options"
[ "$help_options" = "$readme_options" ] \
    || fail "--help and the README name other options:" $'\n'"$help_options"$'\n---\n'"$readme_options"

run --version
[ "$status" -eq 0 ] && [ "$(cat "$scratch/out")" = "velmira-cli $version" ] \
    || fail "--version: status $status, printed $(cat "$scratch/out")"
grep -q "^\.TH VELMIRA-CLI 1 .*\"Velmira $version\"" "$manual" \
    || fail "the manual page is not of version $version"

run "$fixtures/dual.gcode" --info
[ "$status" -eq 0 ] || fail "--info: status $status"
grep -Eqx '\{"lines":19599,"points":[0-9]+,"last_layer":59,"extruders":2,"dialect":"cura","height_mm":\[0.3,12.1\],"mixes":0\}' "$scratch/out" \
    || fail "--info printed: $(cat "$scratch/out")"

run "$fixtures/dual.gcode" --bogus
[ "$status" -eq 2 ] || fail "unknown option: status $status"
[ -s "$scratch/err" ] && [ ! -s "$scratch/out" ] || fail "unknown option: message not on stderr"

run "$scratch/missing.gcode" --info
[ "$status" -eq 1 ] || fail "missing input: status $status"

echo "velmira-cli behaves as a command"
