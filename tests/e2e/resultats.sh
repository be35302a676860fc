#!/usr/bin/env bash
# Plays a 5-question point exercise in the real program under an X server,
# reaches the results panel, types the pupil's names, makes the QR code, grabs
# the screen and scans it with zbarimg: the teacher's phone must read exactly
# the payload.
set -euo pipefail
velmora=$1
shot=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
taille=1366x768
"$shot" home --size $taille --json "$work/home.json"
"$shot" exercise-point --size $taille --set questions=5 --json "$work/exercice.json"
"$shot" results --size $taille --set questions=5 --json "$work/bilan.json"
"$shot" qr --size $taille --set questions=5 --json "$work/carte.json"
centre() { # file name [parts|targets] -> "x y"
  python3 -c 'import json,sys
for t in json.load(open(sys.argv[1]))[sys.argv[3]]:
    if t["name"] == sys.argv[2]:
        x, y, w, h = t["rect"]; print(int(x + w / 2), int(y + h / 2)); break
else: sys.exit("no " + sys.argv[2])' "$1" "$2" "${3:-targets}"
}
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1; }
attendre() { # x y colour what
  for _ in $(seq 1 100); do [ "$(pixel "$1" "$2")" = "$3" ] && return 0; sleep 0.1; done
  echo "FAIL: $4 (pixel $1,$2 is $(pixel "$1" "$2"), expected $3)"; exit 1
}
clic() { xdotool mousemove --sync "$1" "$2" click 1; }

"$velmora" & pid=$!
xdotool search --sync --onlyvisible --name Velmora >/dev/null
xdotool windowmove --sync "$(xdotool search --onlyvisible --name Velmora | head -1)" 0 0
attendre 5 760 "#EF653B" "home screen shown"
sleep 1
read -r x y < <(centre "$work/home.json" btq5); clic "$x" "$y"
read -r x y < <(centre "$work/home.json" Bt01); clic "$x" "$y"
read -r vx vy < <(centre "$work/exercice.json" BtValider)
for q in 1 2 3 4 5; do
  sleep 0.8                 # the validate button pops in
  clic "$vx" "$vy"          # the image point is left where it starts: a wrong answer
  sleep 0.5                 # the button pops out, the continue layer comes
  clic 10 700
done
sleep 0.8                   # the results panel slides in
read -r x y < <(centre "$work/bilan.json" btGenererQR); clic "$x" "$y"
sleep 0.8
read -r x y < <(centre "$work/carte.json" ch_Nom parts); clic "$x" "$y"
xdotool type --delay 30 "le bleu;"
read -r x y < <(centre "$work/carte.json" ch_Prenom parts); clic "$x" "$y"
# (accented names are scanned back in tests/qr: xdotool cannot type them
# reliably on a bare X server's keymap)
xdotool type --delay 30 "Tom"
read -r x y < <(centre "$work/carte.json" btValider); clic "$x" "$y"
sleep 0.8
import -window root "$work/ecran.png"
lu=$(zbarimg -q --raw "$work/ecran.png" | head -1)
# The image point is left where it starts, which may happen to be the answer:
# the count of right answers is whatever the program judged, from 0 to 5.
attendu="6;LE BLEU;Tom;Image d'un point;SA,SC,T,R;5;"
if [ "${lu%[0-5]}" != "$attendu" ] || [ "${#lu}" -ne $(( ${#attendu} + 1 )) ]; then
  echo "FAIL: the code reads '$lu', expected '${attendu}R' with R from 0 to 5"; exit 1
fi
kill -0 "$pid" || { echo "FAIL: the program died"; exit 1; }
echo "1 passed, 0 failed"
