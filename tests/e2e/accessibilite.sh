#!/usr/bin/env bash
# Starts the real program under an X server with the accessibility bus of
# at-spi2-core, and reads it as a screen reader would (pyatspi): the home
# screen's buttons with their names and roles, then, by keys alone (xdotool), the
# point exercise opened, its instruction read, its point focused and moved by the
# arrows, and the point's coordinates read out; then the verdict and the next
# question in the tree; then the exercise played to its end and the QR card
# opened by keys, its two fields typed into. Every wait polls with a time limit.
set -euo pipefail
velmora=$1

# A session bus of its own, and at-spi's bus on it.
if [ -z "${VELMORA_A11Y_SESSION:-}" ]; then
  VELMORA_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/ecran.sh"
# The bus launcher goes with the program, after ecran.sh's own clean-up.
lanceur=
trap 'kill "$pid" "$lanceur" 2>/dev/null || true; rm -rf "$work"' EXIT
# Debian's own Python, where python3-pyatspi lives.
py=/usr/bin/python3
lire() { "$py" "$ici/accessibilite.py" "$@"; }

"${VELMORA_AT_SPI_BUS:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately & lanceur=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
demarrer "$velmora"
fenetre=$(xdotool search --onlyvisible --name Velmora | head -1)
xdotool windowfocus --sync "$fenetre"
touche() { xdotool key "$@"; vivant; }

lire boutons "$delai"

# Reading order: four counts, six rows, then the first exercise. Five questions.
touche Tab
jusqua "the focus on the first count" sh -c "'$py' '$ici/accessibilite.py' focus 2 | grep -q '^5 questions'"
touche space
for _ in $(seq 10); do touche Tab; done
jusqua "the focus on the first exercise" sh -c "'$py' '$ici/accessibilite.py' focus 2 | grep -q '^Exercice 1'"
touche Return
lire texte "$delai" "Déplacer le point "

# Tab to the image point, then two squares left and one down.
point=
for _ in $(seq 8); do
  touche Tab
  if lire focus 2 | grep -q "^Point "; then point=$(lire focus 2); break; fi
done
[ -n "$point" ] || echec "no point reached by Tab"
description=${point#*$'\t'}
nom=${description%%,*}
# The place is said "3 ; -2", a narrow no-break space before the semicolon.
fine=$'\xe2\x80\xaf'
read -r x y < <(echo "${description#*, }" | sed "s/$fine//g" | tr -d ';')
echo "focused: $description"
# Told to the screen reader as it moves, and read the same when asked.
attendue="$nom, $(( x - 2 ))$fine; $(( y - 1 ))"
lire annonce "$delai" "$attendue" xdotool key Left Left Down
lire description "$delai" "$attendue"

# Enter validates: the verdict is in the tree, right or wrong; Enter again goes on
# to the next question. (What Orca says of them is orca.sh's.)
touche Return
lire texte "$delai" "Bravo|Ce n’est pas juste"
lire texte "$delai" "Continuer"
touche Return
lire texte "$delai" "Question 2 sur 5"

# key what: presses the key until the tree shows a text starting with what, for
# keys the program takes only once what came before has come in.
presser() {
  local fin=$(( SECONDS + delai ))
  until touche "$1" && lire texte 3 "$2" > /dev/null; do
    [ "$SECONDS" -lt "$fin" ] || echec "« $2 » after $1 (not within $delai s)"
  done
}
# The other four validated where their points wait, then the results panel.
for k in 3 4 5; do
  presser Return "Bravo|Ce n’est pas juste"
  presser Return "Question $k sur 5"
done
presser Return "Bravo|Ce n’est pas juste"
presser Return "Bilan de l’exercice"

# The QR card: one object a field, named, editable, and the one with the
# keyboard the one focused, holding what was typed.
bouton=
for _ in $(seq 8); do
  touche Tab
  if lire focus 2 | grep -q "^Mon QR code"; then bouton=1; break; fi
done
[ -n "$bouton" ] || echec "no QR code button reached by Tab"
touche Return
lire champs "$delai" Nom ""
xdotool type Martin
lire champs "$delai" Nom Martin
touche Tab
lire champs "$delai" Prénom ""
xdotool type Lou
lire champs "$delai" Prénom Lou

kill "$pid"
wait "$pid" 2> /dev/null || true
echo "PASS: accessibility"
