#!/bin/sh
# cpack -G DEB of a build tree: lintian finds no error and no warning that
# the package does not override with its reason; the package depends on
# Debian's own packages of the libraries and on the fonts of the printed
# pages, not on Qt's platform plug-ins (libqt6gui6 has the X11 one); it holds
# the programs, their manual pages, the user guide with its pictures, the
# examples and an AppStream description that validates, at version 3.0.
# Usage: deb_run.sh BUILD_DIR
set -eu
build=$1
for tool in lintian appstreamcli; do
  command -v $tool >/dev/null || { echo "$tool is not installed (scripts/dev test installs it)"; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "3.0" ] || { echo "version $(dpkg-deb -f "$deb" Version)"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation2 libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  case ", $depends," in
    *", $package "* | *", $package,"*) ;;
    *) echo "no dependency on $package"; exit 1 ;;
  esac
done
case "$depends" in *qt6-qpa-plugins*) echo "depends on qt6-qpa-plugins"; exit 1 ;; esac
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland'

lintian --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>/dev/null || true
if grep -E '^(E|W): ' "$out/lintian.txt"; then exit 1; fi

dpkg-deb -c "$deb" | sed 's/.* \.\//\//' >"$out/contents.txt"
for file in /usr/bin/quenzo /usr/bin/quenzo-batch /usr/lib/quenzo/quenzo-drawing.so \
            /usr/share/mime/packages/quenzo.xml \
            /usr/share/man/man1/quenzo.1.gz /usr/share/man/man1/quenzo-batch.1.gz \
            /usr/share/doc/quenzo/copyright /usr/share/doc/quenzo/changelog.gz \
            /usr/share/doc/quenzo/guide.md /usr/share/doc/quenzo/images/panel_5_compute_k.png \
            /usr/share/doc/quenzo/examples/complete_run.qz2 \
            /usr/share/doc/quenzo/examples/older_input.in \
            /usr/share/metainfo/invalid.quenzo.quenzo.metainfo.xml; do
  grep -qx "$file" "$out/contents.txt" || { echo "the package has no $file"; exit 1; }
done
# The manual pages are the programs' own --help.
dpkg-deb -x "$deb" "$out/root"
zcat "$out/root/usr/share/man/man1/quenzo-batch.1.gz" | grep -q 'coefficients'
zcat "$out/root/usr/share/man/man1/quenzo.1.gz" | grep -q 'quenzo 3.0'
appstreamcli validate --no-net "$out/root/usr/share/metainfo/invalid.quenzo.quenzo.metainfo.xml" >/dev/null
echo "package built, lintian clean"
