#!/usr/bin/env bash
# Builds the Debian package from the built tree, unpacks it as dpkg would and
# checks what a desktop machine gets: CPACK CPACK_CONFIG FIXTURES.
set -euo pipefail
cpack=$1
cpack_config=$2
fixtures=$3

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cpack" --config "$cpack_config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; fail "cpack"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}
root=$scratch/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr

# The dependencies come from dpkg-shlibdeps: a hand-written list would lack
# the C and C++ runtimes.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for library in libc6 libstdc++6 libqt6widgets6 libqt6openglwidgets6; do
    grep -qxF "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done

for program in velmira velmira-cli; do
    [ -x "$usr/bin/$program" ] || fail "no $program in /usr/bin"
done
info=$("$usr/bin/velmira-cli" "$fixtures/dual.gcode" --info) || fail "unpacked velmira-cli --info"
[[ $info =~ ^\{\"lines\":19599,.*\"extruders\":2,\"dialect\":\"cura\",\"height_mm\":\[0.3,12.1\],\"mixes\":0\}$ ]] || fail "unpacked velmira-cli --info printed $info"
QT_QPA_PLATFORM=offscreen "$usr/bin/velmira" --version | grep -q '^velmira 2\.0$' \
    || fail "unpacked velmira --version"

entry=$usr/share/applications/velmira.desktop
desktop-file-validate "$entry" || fail "desktop entry does not validate"
grep -qx 'Exec=velmira %f' "$entry" || fail "desktop entry does not pass the file"
grep -qx 'Icon=velmira' "$entry" || fail "desktop entry names another icon"

# Every extension the entry should open maps to the type it declares, once
# the system's database and ours are merged.
mime_type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")
mime=$scratch/mime
mkdir -p "$mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$usr/share/mime/packages/velmira.xml" \
    "$mime/packages/"
# Without fsync: a throwaway database needs no durability, and it takes seconds.
PKGSYSTEM_ENABLE_FSYNC=0 update-mime-database "$mime" >/dev/null 2>&1 \
    || fail "update-mime-database rejects velmira.xml"
for glob in '*.gcode' '*.gco' '*.g'; do
    grep -qxF "50:$mime_type:$glob" "$mime/globs2" || fail "$glob is not $mime_type"
done

icons=$usr/share/icons/hicolor
grep -q '<svg' "$icons/scalable/apps/velmira.svg" || fail "no scalable icon"
for size in 48 256; do
    file -b "$icons/${size}x$size/apps/velmira.png" | grep -q "^PNG image data, $size x $size," \
        || fail "no $size px icon"
done

man_page=$usr/share/man/man1/velmira-cli.1.gz
warnings=$(zcat "$man_page" | LC_ALL=C.UTF-8 groff -t -man -ww -z -Tutf8 2>&1) \
    || fail "manual page: $warnings"
[ -z "$warnings" ] || fail "manual page: $warnings"
zcat "$man_page" | grep -q '^\.SH EXIT STATUS' || fail "manual page lacks the exit statuses"

[ -f "$usr/share/doc/velmira/README.md" ] || fail "no README in /usr/share/doc/velmira"
grep -q '^class VelmiraRecolour(Script):' "$usr/share/velmira/cura/VelmiraRecolour.py" \
    || fail "no Cura script in /usr/share/velmira/cura"

# The description names every slicer the programs read.
description=$(dpkg-deb -f "$deb" Description)
for slicer in Cura PrusaSlicer SuperSlicer OrcaSlicer Simplify3D ideaMaker; do
    grep -qw "$slicer" <<<"$description" || fail "the description leaves out $slicer"
done

echo "$(basename "$deb") installs the programs, entry, icon, manual page, Cura script and README"
