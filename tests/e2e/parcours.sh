#!/usr/bin/env bash
# Starts the real program under an X server, clicks through the settings with
# xdotool (H ticked, so all five, and 5 questions), opens the point exercise,
# checks that its counter reads "1 sur 5", quits, and finds the home screen back
# with its defaults. Every wait polls the screen for what a pupil would see, with
# a time limit.
set -euo pipefail
velmora=$1
shot=$2
source "$(dirname "$0")/ecran.sh"

# The screens as they end, drawn by the same code at the same size.
"$shot" home --size $taille --json "$work/home.json" --png "$work/home.png"
"$shot" exercise-point --size $taille --set questions=5 --json "$work/ex.json" --png "$work/ex.png"
"$shot" exercise-point --size $taille --set questions=5 --set answer=right --png "$work/ex-juste.png"
"$shot" quit --size $taille --json "$work/quit.json" --png "$work/quit.png"

# What shows that each step is reached.
read -r qx qy qc < <(change "$work/ex.png" "$work/home.png" $(rect "$work/home.json" btq10))
read -r cx cy _ < <(change "$work/ex.png" "$work/home.png" $(rect "$work/home.json" btq5))
read -r l5x l5y _ < <(change "$work/ex.png" "$work/home.png" $(rect "$work/home.json" fond05 parts))
read -r l6x l6y _ < <(change "$work/ex.png" "$work/home.png" $(rect "$work/home.json" fond06 parts))
read -r vx vy vc < <(change "$work/ex-juste.png" "$work/ex.png" $(rect "$work/ex.json" BtValider))
read -r px py pc < <(change "$work/ex.png" "$work/quit.png" $(rect "$work/quit.json" btValider))
read -r zx zy zl zh < <(rect "$work/ex.json" question parts)
convert "$work/ex.png" -crop "${zl}x${zh}+$zx+$zy" +repage "$work/compteur.png"
# The counter as the shot draws it, give or take a few pixels of smoothing.
compteur() {
  import -window root -crop "${zl}x${zh}+$zx+$zy" +repage "$work/vu.png"
  local n
  n=$(compare -metric AE -fuzz 12% "$work/vu.png" "$work/compteur.png" null: 2>&1) || true
  [ "${n%%.*}" -le $(( zl * zh / 100 )) ] 2> /dev/null
}
accueil() { # the defaults: 10 questions, H off, the all toggle off
  attendre "$qx" "$qy" "$qc" "$1: 10 questions chosen"
  attendre "$l5x" "$l5y" "#76D1DD" "$1: row H light teal"
  attendre "$l6x" "$l6y" "#76D1DD" "$1: all toggle's row light teal"
}

demarrer "$velmora"
# The 10-question button reaches its dark teal 0.2 s after the clicks are wired.
accueil "home screen"
read -r x y < <(centre "$work/home.json" bt05); clic "$x" "$y" # tick "H"
attendre "$l5x" "$l5y" "#7BDC8A" "row H green"
attendre "$l6x" "$l6y" "#7BDC8A" "all five on: the all toggle's row green"
read -r x y < <(centre "$work/home.json" btq5); clic "$x" "$y"
attendre "$cx" "$cy" "#44787F" "5 questions chosen"
attendre "$qx" "$qy" "#76D1DD" "10 questions no longer chosen"
read -r x y < <(centre "$work/home.json" Bt01); clic "$x" "$y"
attendre "$vx" "$vy" "$vc" "point exercise opened"
jusqua "the counter reads 1 sur 5" compteur

read -r x y < <(centre "$work/ex.json" btQuit); clic "$x" "$y"
attendre "$px" "$py" "$pc" "quit confirmation shown"
read -r x y < <(centre "$work/quit.json" btValider); clic "$x" "$y"
accueil "back home after quitting"
vivant
echo "1 passed, 0 failed"
