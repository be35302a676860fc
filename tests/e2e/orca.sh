#!/usr/bin/env bash
# What Debian's screen reader, Orca, says while a pupil plays by keys alone. Orca
# itself runs beside the program on at-spi's bus with its debug log, and what it
# would speak is read from the log's speech lines (no speech synthesis needed):
# tests/e2e/eleve_aveugle.py plays a point exercise, a figure exercise and a
# tiling exercise from that speech alone and solves every question; then the QR
# card's fields, a refused name and the code made. Every wait polls.
set -euo pipefail
velmora=$1

# A session bus of its own, and at-spi's bus on it.
if [ -z "${VELMORA_ORCA_SESSION:-}" ]; then
  VELMORA_ORCA_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/ecran.sh"
lanceur= lecteur= gestionnaire=
trap 'kill "$pid" "$lecteur" "$lanceur" "$gestionnaire" 2>/dev/null || true; rm -rf "$work"' EXIT
# A window manager, as on a pupil's desktop: it gives the window the focus Orca follows.
openbox --sm-disable > /dev/null 2>&1 & gestionnaire=$!

"${VELMORA_AT_SPI_BUS:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately & lanceur=$!
# Orca's settings and state in the test's folder: nothing of the machine's is read or written.
# The runtime folder too: without one, the speech server Orca tries to start
# never answers, and Orca waits for it.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No speech server: what Orca would say is in its log all the same, and a server
# with no sound card can leave Orca waiting on it for good (the first key's
# interruption of speech never returns).
mkdir -p "$work/orca"
printf '%s\n' 'import orca.speech' 'orca.speech.init = lambda: None' > "$work/orca/orca-customizations.py"
# Orca will not start beside another Orca of the same user and, told to replace
# it, kills every one: where several checkouts run this test at once as one
# user, each would kill the others'. So Orca's own launcher runs under another
# process name, without that check.
lanceur_orca=$(command -v orca)
cat > "$work/lecteur.py" << FIN
import sys
lanceur = {"__name__": "lanceur", "__file__": "$lanceur_orca"}
exec(compile(open("$lanceur_orca").read(), "$lanceur_orca", "exec"), lanceur)
lanceur["otherOrcas"] = lambda: []
lanceur["setProcessName"] = lambda name: None
sys.exit(lanceur["main"]())
FIN
python_orca=$(head -1 "$lanceur_orca" | sed 's/^#! *//')
journal=$work/orca.log
# Orca writes its debug log through a buffer, flushed when it ends; on a terminal
# a line is written as it comes. So Orca gets one (script's), and script copies
# each line to the log at once.
script -qfec "$python_orca '$work/lecteur.py' -u '$work/orca' --debug-file=/dev/tty" "$journal" > /dev/null 2>&1 & lecteur=$!

# Everything Orca has spoken so far, an utterance a line.
parole() {
  grep -a "SPEECH OUTPUT:" "$journal" 2> /dev/null | tr -d '\r' | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?\{'established.*$//" || true
}
dit() { parole | grep -qE -- "$1"; }
entendre() { jusqua "Orca to say « $1 »" dit "$1"; }
# A key, once Orca has heard it: it echoes Tab, Return and Space (not the arrows,
# whose effect the test waits for instead), and the program gets a key only after
# Orca has had it.
echos() { parole | grep -cxF "$1 " || true; }
plus_de() { [ "$(echos "$1")" -gt "$2" ]; }
touche() {
  local avant
  avant=$(echos "${1,,}")
  xdotool key "$1"
  case $1 in
    Tab|Return|space) jusqua "Orca to hear the key $1" plus_de "${1,,}" "$avant" ;;
  esac
  vivant
}

entendre "^Screen reader on"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
demarrer "$velmora"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name Velmora | head -1)"
entendre "^Velmora"

# key what: presses the key until Orca says what is awaited, for keys the program
# takes only once what came before has finished coming in (a screen, a verdict).
presser() {
  local fin=$(( SECONDS + delai )) avant
  avant=$(parole | grep -cE -- "$2" || true)
  until [ "$(parole | grep -cE -- "$2" || true)" -gt "$avant" ]; do
    [ "$SECONDS" -lt "$fin" ] || echec "Orca to say « $2 » after $1 (not within $delai s)"
    touche "$1"
    for _ in $(seq 60); do [ "$(parole | grep -cE -- "$2" || true)" -gt "$avant" ] && break; sleep 0.05; done
  done
}

# The pupil, by ear: whole exercises solved from what Orca says alone. It ends on
# the tiling's results panel.
python3 "$ici/eleve_aveugle.py" "$journal" || echec "the blind pupil's walk"

# The QR card by keys: each field said by its name as a text to type into, never
# as read-only; a surname too short refused in words; the code made, said once.
# cmd... then regex: Orca says the regex once more after the command.
apres() {
  local re=${*: -1} avant
  avant=$(parole | grep -cE -- "$re" || true)
  "${@:1:$#-1}"
  jusqua "Orca to say « $re » after ${*:1:$#-1}" plus_de_dits "$re" "$avant"
}
plus_de_dits() { [ "$(parole | grep -cE -- "$1" || true)" -gt "$2" ]; }
fine=$'\xe2\x80\xaf' # the narrow no-break space before « : »
presser Tab "^Mon QR code"
apres touche Return "^Nom text\.$"
entendre "^notification Écris ton nom et ton prénom \(2 lettres au moins\)\.$"
apres touche Tab "^Prénom text\.$"
apres xdotool key shift+Tab "^Nom text\.$"
xdotool type M
apres touche Return "^notification Le nom est trop court$fine: 2 lettres au moins\.$"
xdotool type artin
apres touche Tab "^Prénom text\.$"
xdotool type Lou
apres touche Return "^notification QR code prêt pour MARTIN Lou\. Montre ce code à ton professeur\.$"
[ "$(parole | grep -c "QR code prêt")" -eq 1 ] || echec "the code made said more than once"

echo "What Orca said:"
parole | grep -v "^tab \|^return \|^space \|^left \|^down \|^shift \|^. $" | sed 's/^/  /'
kill "$pid"
wait "$pid" 2> /dev/null || true
echo "PASS: orca"
