#!/bin/sh
# cmake --install of a build tree: both programs, the desktop entry, the icon
# and the project files' type, each valid for the desktop's own tools, and
# nothing else (no test, no benchmark). The installed batch tool runs, and
# draws with the drawing library installed beside it.
# Usage: install_run.sh BUILD_DIR EXAMPLE.qz2
set -eu
build=$1
example=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
cd "$root/usr"
expected="bin/quenzo
bin/quenzo-batch
lib/quenzo/quenzo-drawing.so
share/applications/quenzo.desktop
share/icons/hicolor/scalable/apps/quenzo.svg
share/icons/hicolor/scalable/mimetypes/application-x-quenzo-project.svg
share/mime/packages/quenzo.xml"
installed=$(cd "$root" && find . -type f | sed 's|^\./usr/||' | sort)
if [ "$installed" != "$expected" ]; then
  echo "installed:"; echo "$installed"; exit 1
fi
desktop-file-validate share/applications/quenzo.desktop
grep -qx 'Exec=quenzo %f' share/applications/quenzo.desktop
grep -qx 'MimeType=application/x-quenzo-project;' share/applications/quenzo.desktop
# The MIME database builds from the package, and knows projects by their
# extension and by their first line.
update-mime-database share/mime
grep -q '^application/x-quenzo-project:\*\.qz2$' share/mime/globs
grep -q 'QUENZO PROJECT FILE' share/mime/magic
grep -q 'application/x-quenzo-project' share/mime/types
bin/quenzo-batch --plot "$root/plot.png" "$example"
test -s "$root/plot.png"
echo "installed as a desktop expects"
