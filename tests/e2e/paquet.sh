#!/usr/bin/env bash
# Builds the Debian package, has Debian's checker lintian pass it (an error or a
# warning fails), checks its desktop entry, AppStream metadata, licences and
# that every place naming the version names the same one, unpacks it into a
# scratch folder and starts the program it carries under an X server until its
# window shows.
set -euo pipefail
build=$1
source_dir=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -B "$work/cpack" > "$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/cpack/*.deb | head -1)
dpkg-deb -f "$deb" Depends | grep -q libqrencode4 || fail "no libqrencode dependency"
dpkg-deb -f "$deb" Recommends | grep -qw xdg-utils || fail "xdg-utils, which opens the mail link, is not recommended"

# Errors and warnings fail; the info and pedantic tags are printed for a reader.
lintian --display-info --pedantic --fail-on error,warning "$deb" > "$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log"; fail "lintian"; }
cat "$work/lintian.log"

racine=$work/racine
doc=$racine/usr/share/doc/velmora
metainfo=$racine/usr/share/metainfo/fr.velmora.velmora.metainfo.xml
dpkg-deb -x "$deb" "$racine"
for f in usr/bin/velmora usr/share/applications/velmora.desktop \
         usr/share/icons/hicolor/scalable/apps/velmora.svg usr/share/metainfo/fr.velmora.velmora.metainfo.xml \
         usr/share/doc/velmora/copyright usr/share/doc/velmora/changelog.gz \
         usr/share/doc/velmora/Carlito-OFL-1.1.txt \
         usr/share/man/man1/velmora.1.gz usr/share/man/fr/man1/velmora.1.gz; do
  [ -e "$racine/$f" ] || fail "$f missing from the package"
done
desktop-file-validate "$racine/usr/share/applications/velmora.desktop"
grep -q '^Categories=Education;' "$racine/usr/share/applications/velmora.desktop"
# The teacher's entry opens the page through the package's own launcher.
prof="$racine/usr/share/applications/velmora-professeur.desktop"
desktop-file-validate "$prof"
lanceur=$(sed -n 's/^Exec=//p' "$prof")
[ -x "$racine$lanceur" ] || fail "the teacher's entry runs $lanceur, which the package lacks"
page=$(sed -n 's/^exec xdg-open "\(.*\)"$/\1/p' "$racine$lanceur")
[ -f "$racine$page" ] && [ -f "$(dirname "$racine$page")/vendor/professeur.js" ] || fail "the launcher opens $page, which the package lacks"
appstreamcli validate --no-net --pedantic --strict "$metainfo" > "$work/as.log" 2>&1 \
  || { cat "$work/as.log"; fail "AppStream metadata"; }
! grep -q '^[EWIP]:' "$work/as.log" || { cat "$work/as.log"; fail "AppStream metadata has remarks"; }

# Every licence that a Files paragraph of the copyright file names (each one of
# an "A and B" expression) has a paragraph of its own with its text (lintian checks this only for sources).
manquantes=$(awk -v RS= '
  /(^|\n)Files:/ {
    if (match($0, /(^|\n)License: *[^\n]*/)) {
      l = substr($0, RSTART, RLENGTH); sub(/^\n?License: */, "", l)
      n = split(l, parts, / +(and|or) +/); for (i = 1; i <= n; ++i) nommees[parts[i]] = 1
    }
    next
  }
  /^License:/ { n = split($0, lignes, "\n"); l = lignes[1]; sub(/^License: */, "", l); if (n > 1) donnees[l] = 1 }
  END { for (l in nommees) if (!(l in donnees)) print l }' "$doc/copyright")
[ -z "$manquantes" ] || fail "the copyright file names licences without their text: $manquantes"
# The embedded font's licence travels with it.
grep -q 'Reserved Font Name "Carlito"' "$doc/copyright" || fail "the copyright file does not name Carlito's authors"
[ "$(head -1 "$doc/Carlito-OFL-1.1.txt")" = "SIL OPEN FONT LICENSE" ] || fail "the OFL text is not beside the program"

# One version: the package, its changelog, the newest AppStream release and the
# manual pages all carry the project's.
version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.gz" > "$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "the changelog's version is not $version"
grep -m1 '<release ' "$metainfo" | grep -q "version=\"$version\"" || fail "the newest AppStream release is not $version"
for page in man/man1 man/fr/man1; do
  zcat "$racine/usr/share/$page/velmora.1.gz" | grep -q "^\.TH VELMORA 1 .*\"Velmora $version\"" \
    || fail "the manual page in $page is not for $version"
done

"$racine/usr/bin/velmora" & pid=$!
timeout 20 xdotool search --sync --onlyvisible --name Velmora > /dev/null || fail "no window"
kill -0 "$pid" || fail "the program died"
echo "1 passed, 0 failed"
