#!/bin/sh
# cmake --install of a build tree: both programs, the desktop entry, the icon
# and the project files' type, each valid for the desktop's own tools, the
# manual pages, the AppStream description, and under share/doc/quenzo the
# user guide with its pictures, the examples, the copyright and the
# changelog; nothing else (no test, no benchmark). The installed batch tool runs, and
# draws with the drawing library installed beside it.
# Usage: install_run.sh BUILD_DIR EXAMPLE.qz2
set -eu
build=$1
example=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
cd "$root/usr"
images=$(cd "$(dirname "$example")/../docs" && ls images/*.png | sed 's|^|share/doc/quenzo/|')
expected=$(printf '%s\n' bin/quenzo bin/quenzo-batch lib/quenzo/quenzo-drawing.so \
  share/applications/quenzo.desktop \
  share/doc/quenzo/changelog.gz share/doc/quenzo/copyright \
  share/doc/quenzo/examples/complete_run.qz2 share/doc/quenzo/examples/older_input.in \
  share/doc/quenzo/guide.md $images \
  share/icons/hicolor/scalable/apps/quenzo.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-quenzo-project.svg \
  share/lintian/overrides/quenzo \
  share/man/man1/quenzo-batch.1.gz share/man/man1/quenzo.1.gz \
  share/metainfo/invalid.quenzo.quenzo.metainfo.xml \
  share/mime/packages/quenzo.xml | LC_ALL=C sort)
installed=$(cd "$root" && find . -type f | sed 's|^\./usr/||' | LC_ALL=C sort)
if [ "$installed" != "$expected" ]; then
  echo "installed:"; echo "$installed"; exit 1
fi
desktop-file-validate share/applications/quenzo.desktop
appstreamcli validate --no-net share/metainfo/invalid.quenzo.quenzo.metainfo.xml >/dev/null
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
