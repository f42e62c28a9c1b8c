#!/bin/sh
# cpack -G DEB of a build tree: the package holds what cmake --install puts
# in /usr and depends on Debian's own packages of the libraries and of Qt's
# platform plug-ins. Usage: deb_run.sh BUILD_DIR
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  case ", $depends," in
    *", $package "* | *", $package,"*) ;;
    *) echo "no dependency on $package"; exit 1 ;;
  esac
done
dpkg-deb -c "$deb" | grep -q ' ./usr/bin/quenzo$'
dpkg-deb -c "$deb" | grep -q ' ./usr/bin/quenzo-batch$'
dpkg-deb -c "$deb" | grep -q ' ./usr/lib/quenzo/quenzo-drawing.so$'
dpkg-deb -c "$deb" | grep -q ' ./usr/share/mime/packages/quenzo.xml$'
echo "package built"
