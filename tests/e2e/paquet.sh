#!/usr/bin/env bash
# Builds the Debian package, checks its desktop entry and AppStream metadata,
# unpacks it into a scratch folder and starts the program it carries under an
# X server until its window shows.
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
(cd "$build" && cpack -B "$work/cpack" > "$work/cpack.log") || { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/cpack/*.deb | head -1)
dpkg-deb -f "$deb" Depends | grep -q libqrencode4 || { echo "FAIL: no libqrencode dependency"; exit 1; }
dpkg-deb -x "$deb" "$work/racine"
for f in usr/bin/velmora usr/share/applications/velmora.desktop \
         usr/share/icons/hicolor/scalable/apps/velmora.svg usr/share/metainfo/fr.velmora.Velmora.metainfo.xml; do
  [ -e "$work/racine/$f" ] || { echo "FAIL: $f missing from the package"; exit 1; }
done
desktop-file-validate "$work/racine/usr/share/applications/velmora.desktop"
grep -q '^Categories=Education;' "$work/racine/usr/share/applications/velmora.desktop"
appstreamcli validate --no-net "$work/racine/usr/share/metainfo/fr.velmora.Velmora.metainfo.xml" > "$work/as.log" \
  || { cat "$work/as.log"; echo "FAIL: AppStream metadata"; exit 1; }
"$work/racine/usr/bin/velmora" & pid=$!
timeout 20 xdotool search --sync --onlyvisible --name Velmora > /dev/null || { echo "FAIL: no window"; exit 1; }
kill -0 "$pid" || { echo "FAIL: the program died"; exit 1; }
echo "1 passed, 0 failed"
