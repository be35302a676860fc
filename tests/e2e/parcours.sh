#!/usr/bin/env bash
# Starts the real program under an X server, clicks through the settings with
# xdotool, opens the point exercise and quits back home. Every wait polls the
# screen for what a pupil would see, with a time limit.
set -euo pipefail
velmora=$1
shot=$2
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# Where the targets are at this size, from the same layout code.
"$shot" home --size 1366x768 --json "$work/home.json"
"$shot" exercise-point --size 1366x768 --json "$work/exercice.json"
"$shot" quit --size 1366x768 --json "$work/quit.json"
centre() { # file name -> "x y" of the named target's centre
  python3 -c 'import json,sys
for t in json.load(open(sys.argv[1]))["targets"]:
    if t["name"] == sys.argv[2]:
        x, y, w, h = t["rect"]; print(int(x + w / 2), int(y + h / 2)); break
else: sys.exit("no target " + sys.argv[2])' "$1" "$2"
}
pixel() { # x y -> "#RRGGBB" on the screen
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1
}
attendre() { # x y colour what
  for _ in $(seq 1 100); do
    [ "$(pixel "$1" "$2")" = "$3" ] && return 0
    sleep 0.1
  done
  echo "FAIL: $4 (pixel $1,$2 is $(pixel "$1" "$2"), expected $3)"; exit 1
}
clic() { xdotool mousemove --sync "$1" "$2" click 1; }

"$velmora" & pid=$!
xdotool search --sync --onlyvisible --name Velmora >/dev/null
wid=$(xdotool search --onlyvisible --name Velmora | head -1)
xdotool windowmove --sync "$wid" 0 0

# Home: the red-orange band under the buttons, once start-up is done.
attendre 5 760 "#EF653B" "home screen shown"
sleep 1 # the panel fades in and is wired 0.8 s after start
read -r x y < <(centre "$work/home.json" bt05); clic "$x" "$y"   # tick "H"
read -r x y < <(centre "$work/home.json" btq5); clic "$x" "$y"   # 5 questions
read -r x y < <(centre "$work/home.json" Bt01); clic "$x" "$y"   # point exercise
# The exercise grid's off-white inside its frame.
read -r gx gy < <(python3 -c 'print(int(1366*0.05*1.5), 300)')
attendre "$gx" "$gy" "#FFFFFD" "point exercise opened"

read -r x y < <(centre "$work/exercice.json" btQuit); clic "$x" "$y"
sleep 0.6
read -r x y < <(centre "$work/quit.json" btValider); clic "$x" "$y"
attendre 5 760 "#EF653B" "back home after quitting"
kill -0 "$pid" || { echo "FAIL: the program died"; exit 1; }
echo "1 passed, 0 failed"
