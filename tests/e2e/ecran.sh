# Sourced by the end-to-end scripts: where things are on the screen (from
# velmora-shot's JSON and pictures at the same size), what the screen shows, and
# waits that poll for it with a time limit. Nothing here sleeps for a fixed time
# before acting: a wait ends as soon as the screen shows what it waits for.

taille=1366x768
# How long any one wait may take, in seconds: the program answers in well under
# one; a small machine under load gets room.
delai=${VELMORA_E2E_DELAI:-30}
ici=$(dirname "${BASH_SOURCE[0]}")

echec() { echo "FAIL: $*"; exit 1; }
# Any other command that fails ends the script (set -e) and says where.
trap 'echo "FAIL: $(basename "$0") line $LINENO: $BASH_COMMAND"' ERR

# A folder of the script's own ($work) and the program it starts ($pid), both
# gone when it ends, whichever way; what the script made read-only included.
work=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT

# json name [parts|targets] -> "x y w h" (whole pixels)
rect() {
  python3 -c 'import json,sys
for t in json.load(open(sys.argv[1]))[sys.argv[3]]:
    if t["name"] == sys.argv[2]:
        print(*(int(round(v)) for v in t["rect"])); break
else: sys.exit("no " + sys.argv[2] + " in " + sys.argv[1])' "$1" "$2" "${3:-targets}"
}
# json name [parts|targets] -> "x y" of its centre
centre() {
  local x y w h
  read -r x y w h < <(rect "$@") || exit 1
  echo $(( x + w / 2 )) $(( y + h / 2 ))
}
# before.png after.png x y w h -> "x y #RRGGBB": a pixel that shows the change
change() { python3 "$ici/ecran.py" change "$@"; }

pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1; }
# Two colours alike: the program's screen and velmora-shot's picture come from the
# same drawing code, give or take the rounding of a gradient.
alike() {
  local a=$1 b=$2 d=0 k u v
  for k in 1 3 5; do
    u=$(( 16#${a:k:2} )) v=$(( 16#${b:k:2} ))
    d=$(( d + (u > v ? u - v : v - u) ))
  done
  [ "$d" -le 24 ]
}
montre() { alike "$(pixel "$1" "$2")" "$3"; } # x y colour

# what command... : runs the command until it succeeds, at most $delai seconds.
jusqua() {
  local quoi=$1 fin=$(( SECONDS + delai ))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$fin" ] || echec "$quoi (not within $delai s)"
    sleep 0.05
  done
}
# x y colour what
attendre() { jusqua "$4 (pixel $1,$2 should be $3)" montre "$1" "$2" "$3"; }

# (No --sync: it waits for ever when the pointer is already there.)
clic() { xdotool mousemove "$1" "$2" click 1; }

# A click whose effect is polled for, clicked again while it has none: the program
# takes clicks only once the animation before them has ended. Only for clicks that
# do nothing when they fall too early. x y check... (the check is a command)
cliquer_pour() {
  local x=$1 y=$2 fin=$(( SECONDS + delai )) essai
  shift 2
  while :; do
    clic "$x" "$y"
    for essai in $(seq 20); do
      "$@" && return 0
      sleep 0.05
    done
    [ "$SECONDS" -lt "$fin" ] || echec "no effect of the click at $x,$y (not within $delai s)"
  done
}

# Starts the program and waits for its window at the top-left corner.
demarrer() {
  "$1" & pid=$!
  timeout "$delai" xdotool search --sync --onlyvisible --name Velmora > /dev/null || echec "no window"
  xdotool windowmove "$(xdotool search --onlyvisible --name Velmora | head -1)" 0 0
}
vivant() { kill -0 "$pid" 2> /dev/null || echec "the program died"; }
