#!/usr/bin/env bash
# Writes the copy of every row of copies.sha256 and compares its digest:
# FIXTURES TABLE COMMAND..., the command being the program, or Wine and the
# program. Every difference is listed before the test fails.
set -euo pipefail
fixtures=$1
table=$2
shift 2
cli=("$@")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
rows=0
while read -r digest fixture args; do
    [[ -z $digest || $digest == \#* ]] && continue
    rows=$((rows + 1))
    # shellcheck disable=SC2086 # the arguments are words of the table
    if ! "${cli[@]}" "$fixtures/$fixture" $args -o "$scratch/copy.gcode" 2>"$scratch/err"; then
        echo "FAILED: $fixture $args: $(cat "$scratch/err")" >&2
        failed=$((failed + 1))
        continue
    fi
    written=$(sha256sum "$scratch/copy.gcode" | cut -d' ' -f1)
    if [[ $written != "$digest" ]]; then
        echo "FAILED: $fixture $args: the copy is $written" >&2
        failed=$((failed + 1))
    fi
done <"$table"
echo "$((rows - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
