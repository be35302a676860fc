#!/usr/bin/env bash
# The memory of the real program through a long random walk: velmora on its own
# X server (Xvfb, openbox as window manager), driven by marche.py with xdotool
# through every screen for a given time, one process for the whole run, its
# VmRSS and VmHWM read from /proc every few seconds. See README.md beside this.
#
#   marche.sh [-d DURATION] [-s WxH] [-r SEED] [-p SECONDS] [-o DIR] [VELMORA [VELMORA_SHOT]]
#
# DURATION: minutes, or with a unit (90s, 30m, 1h); default 30 min
# (VELMORA_MARCHE_DUREE). WxH: the X screen (VELMORA_MARCHE_TAILLE, default
# 1366x768). SEED: the walk's random seed (VELMORA_MARCHE_GRAINE, default 1).
# -p: seconds between samples (2). -o: where the CSV, the trace and the summary
# go (default a new temporary directory). The programs default to build/bin/ of
# this source tree; both are copied first, so a rebuild during the run leaves it alone.
set -euo pipefail
ici=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
duree=${VELMORA_MARCHE_DUREE:-30}
taille=${VELMORA_MARCHE_TAILLE:-1366x768}
graine=${VELMORA_MARCHE_GRAINE:-1}
periode=2
sortie=
while getopts d:s:r:p:o: o; do
  case $o in
    d) duree=$OPTARG ;;
    s) taille=$OPTARG ;;
    r) graine=$OPTARG ;;
    p) periode=$OPTARG ;;
    o) sortie=$OPTARG ;;
    *) sed -n '7p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
velmora=${1:-$ici/../../build/bin/velmora}
shot=${2:-${velmora%/*}/velmora-shot}

echec() { echo "FAIL: $*"; exit 1; }
case $duree in
  *h) secondes=$(( ${duree%h} * 3600 )) ;;
  *m) secondes=$(( ${duree%m} * 60 )) ;;
  *s) secondes=${duree%s} ;;
  *) secondes=$(( duree * 60 )) ;;
esac
[[ $taille =~ ^[0-9]+x[0-9]+$ ]] || echec "size $taille is not WxH"
[ -x "$velmora" ] && [ -x "$shot" ] || echec "no $velmora or $shot (cmake --build build)"

# What the run needs, from Debian's packages; installed when run as root.
manque=()
for p in Xvfb:xvfb openbox:openbox xdotool:xdotool convert:imagemagick xprop:x11-utils python3:python3; do
  command -v "${p%%:*}" > /dev/null || manque+=("${p#*:}")
done
if [ ${#manque[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || echec "missing: apt-get install ${manque[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${manque[@]}" > /dev/null
fi

if [ -z "$sortie" ]; then sortie=$(mktemp -d "${TMPDIR:-/tmp}/velmora-memoire.XXXXXX"); fi
mkdir -p "$sortie"
sortie=$(cd "$sortie" && pwd)
travail=$(mktemp -d)
xvfb= wm= pid= echantillons=
fin() {
  local p
  for p in "$echantillons" "$pid" "$wm" "$xvfb"; do
    [ -n "$p" ] && kill "$p" 2> /dev/null || true
  done
  rm -rf "$travail"
}
trap fin EXIT
cp "$velmora" "$travail/velmora"
cp "$shot" "$travail/velmora-shot"

# The mail link of the about panel is clicked too: the program hands it to
# xdg-email or xdg-open, which here note it and start no mail program or browser.
mkdir "$travail/liens"
for f in xdg-email xdg-open; do
  printf '#!/bin/sh\necho "$0 $*" >> "%s/liens.txt"\n' "$sortie" > "$travail/liens/$f"
  chmod +x "$travail/liens/$f"
done

# A display of its own: Xvfb picks a free number and writes it on descriptor 3.
Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3> "$travail/ecran" > "$sortie/xvfb.log" 2>&1 &
xvfb=$!
attendre() { # what seconds command...: polls the command until it succeeds
  local quoi=$1 limite=$(( SECONDS + $2 ))
  shift 2
  until "$@"; do
    kill -0 "$xvfb" 2> /dev/null || echec "Xvfb died (see $sortie/xvfb.log)"
    [ "$SECONDS" -lt "$limite" ] || echec "$quoi"
    sleep 0.05
  done
}
attendre "Xvfb did not start" 20 test -s "$travail/ecran"
export DISPLAY=:$(head -1 "$travail/ecran")
openbox --sm-disable > "$sortie/openbox.log" 2>&1 &
wm=$!
gere() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
attendre "openbox did not take the screen" 20 gere

t0=$EPOCHREALTIME
PATH="$travail/liens:$PATH" "$travail/velmora" > "$sortie/velmora.log" 2>&1 &
pid=$!
# VmRSS and VmHWM from the start; RssAnon too, the heap's part of the RSS.
echo "seconds,rss_kB,hwm_kB,anon_kB" > "$sortie/memoire.csv"
(
  while [ -r "/proc/$pid/status" ]; do
    t=$EPOCHREALTIME
    awk -v t="$t" -v t0="$t0" '/^VmRSS/ {r = $2} /^VmHWM/ {h = $2} /^RssAnon/ {a = $2}
      END {if (r != "") printf "%.1f,%d,%d,%d\n", t - t0, r, h, a}' "/proc/$pid/status" 2> /dev/null || true
    sleep "$periode"
  done >> "$sortie/memoire.csv"
) &
echantillons=$!

fenetre=
trouvee() { fenetre=$(xdotool search --onlyvisible --name '^Velmora$' 2> /dev/null | head -1) && [ -n "$fenetre" ]; }
attendre "no Velmora window" 30 trouvee

echo "walking for $(( secondes / 60 )) min $(( secondes % 60 )) s on a ${taille} screen; output in $sortie"
statut=0
python3 "$ici/marche.py" walk --pid "$pid" --window "$fenetre" --shot "$travail/velmora-shot" \
  --seconds "$secondes" --t0 "$t0" --work "$sortie" --seed "$graine" || statut=$?
if ! kill -0 "$pid" 2> /dev/null; then
  code=0
  wait "$pid" || code=$?
  pid=
  echo "FAIL: the program ended during the walk, exit status $code; the last lines of its output:"
  tail -20 "$sortie/velmora.log"
  echo "the walk's last steps: $sortie/trace.txt"
  statut=1
fi
kill "$echantillons" 2> /dev/null || true
wait "$echantillons" 2> /dev/null || true
echantillons=
[ -s "$sortie/marche.json" ] || exit 1
python3 "$ici/marche.py" summary "$sortie/memoire.csv" "$sortie/marche.json" | tee "$sortie/resume.txt" || statut=1
if [ -s "$sortie/liens.txt" ]; then echo "mail link handed over: $(wc -l < "$sortie/liens.txt") times"; fi
rm -rf "$sortie/references"
exit "$statut"
