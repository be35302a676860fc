#!/usr/bin/env bash
# The program's one output on screens scaled as school laptops are: on a
# 1366x768 screen at 125 %, 150 % and 200 %, a 5-question point exercise played by
# keys alone in the real program, the QR card made from the results panel, and
# the code grabbed from the screen read back by zbar and by ZXing, the decoders
# teachers' phones are built on. Each key waits for the screen to answer it.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/ecran.sh"

grab() { import -window root "$1"; }
# Two grabs a moment apart that are the same picture: the screen is at rest.
calme() {
  grab "$work/a.png"
  sleep 0.15
  grab "$work/b.png"
  cmp -s <(convert "$work/a.png" rgb:-) <(convert "$work/b.png" rgb:-)
}
change() { calme && ! cmp -s <(convert "$work/b.png" rgb:-) <(convert "$work/avant.png" rgb:-); }
# Presses the keys, then waits until the screen has answered and is at rest.
touche() {
  jusqua "at rest before $*" calme
  cp "$work/b.png" "$work/avant.png"
  xdotool key "$@"
  jusqua "the screen answers $*" change
  vivant
}
lire() {
  grab "$work/code.png"
  lu=$(zbarimg -q --raw "$work/code.png" 2> /dev/null | head -1) && [ -n "$lu" ] || return 1
  lu_zxing=$(ZXingReader -fast -format QRCode "$work/code.png" 2> /dev/null | sed -n 's/^Text: *"\(.*\)"$/\1/p' | head -1)
  [ -n "$lu_zxing" ]
}

for facteur in 1.25 1.5 2; do
  QT_SCALE_FACTOR=$facteur "$velmora" & pid=$!
  timeout "$delai" xdotool search --sync --onlyvisible --name Velmora > /dev/null || echec "$facteur: no window"
  fenetre=$(xdotool search --onlyvisible --name Velmora | head -1)
  xdotool windowfocus --sync "$fenetre"
  touche Tab                      # 5 questions
  touche space
  for _ in $(seq 10); do touche Tab; done
  touche Return                   # Exercice 1: a point
  for q in 1 2 3 4 5; do
    touche Return                 # validated where the point starts
    touche Return                 # on to the next question, or the results
  done
  touche Tab Tab Return           # Mon QR code
  xdotool type --delay 30 "bleu"
  xdotool key Tab
  xdotool type --delay 30 "Tom"
  xdotool key Return
  jusqua "$facteur: a QR code on the screen that both decoders read" lire
  attendu="6;BLEU;Tom;Image d'un point;SA,SC,T,R;5;"
  [[ "$lu" == "$attendu"[0-5] ]] || echec "$facteur: zbar reads '$lu', expected '${attendu}N'"
  [ "$lu_zxing" = "$lu" ] || echec "$facteur: ZXing reads '$lu_zxing', zbar '$lu'"
  kill "$pid"; wait "$pid" 2> /dev/null || true; pid=
  echo "$facteur: the code reads '$lu' in zbar and ZXing"
done
echo "1 passed, 0 failed"
