#!/usr/bin/env bash
# The window's program answers --help and --version where no display can be
# opened, as over ssh or in a build job: VELMIRA VERSION. CTest runs it
# without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
set -euo pipefail
velmira=$1
version=$2

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

for option in --version -v; do
    status=0
    printed=$("$velmira" "$option" 2>&1) || status=$?
    [ "$status" -eq 0 ] && [ "$printed" = "velmira $version" ] \
        || fail "$option: status $status, printed: $printed"
done

for option in --help -h; do
    status=0
    printed=$("$velmira" "$option" 2>&1) || status=$?
    [ "$status" -eq 0 ] || fail "$option: status $status, printed: $printed"
    grep -q '^Usage: .*velmira \[options\] \[FILE\]$' <<<"$printed" || fail "$option printed: $printed"
    # It reads more than Cura's G-code, and says so.
    grep -q 'PrusaSlicer' <<<"$printed" || fail "$option names no slicer but Cura: $printed"
done

echo "velmira answers --help and --version without a display"
