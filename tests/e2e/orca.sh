#!/usr/bin/env bash
# What Debian's screen reader, Orca, says while a pupil plays by keys alone. Orca
# itself runs beside the program on at-spi's bus with its debug log, and what it
# would speak is read from the log's speech lines (no speech synthesis needed);
# tests/e2e/eleve_aveugle.py plays a point exercise and a figure exercise from
# that speech alone and solves every question. Every wait polls. Orca stops any
# other Orca of the same user: one such test at a time.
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
journal=$work/orca.log
# No speech server: what Orca would say is in its log all the same, and a server
# with no sound card can leave Orca waiting on it for good (the first key's
# interruption of speech never returns).
mkdir -p "$work/orca"
printf '%s\n' 'import orca.speech' 'orca.speech.init = lambda: None' > "$work/orca/orca-customizations.py"
# Orca writes its debug log through a buffer, flushed when it ends; on a terminal
# a line is written as it comes. So Orca gets one (script's), and script copies
# each line to the log at once.
script -qfec "orca --replace -u '$work/orca' --debug-file=/dev/tty" "$journal" > /dev/null 2>&1 & lecteur=$!

# Everything Orca has spoken so far, an utterance a line.
parole() {
  grep -a "SPEECH OUTPUT:" "$journal" 2> /dev/null | tr -d '\r' | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?\{'established.*$//" || true
}
dit() { parole | grep -qE -- "$1"; }
entendre() { jusqua "Orca to say « $1 »" dit "$1"; }

entendre "^Screen reader on"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export VELMORA_E2E_DELAI=$delai
demarrer "$velmora"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name Velmora | head -1)"
entendre "^Velmora"

# The pupil, by ear: a whole point exercise and a whole figure exercise solved
# from what Orca says alone.
python3 "$ici/eleve_aveugle.py" "$journal" || echec "the blind pupil's walk"
kill "$pid"
wait "$pid" 2> /dev/null || true
echo "PASS: orca"
