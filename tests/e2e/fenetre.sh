#!/usr/bin/env bash
# Under a window manager (openbox), on a screen of the size given (a 1024x600
# netbook, a 1280x1024 school monitor): the program's window, frame included, lies
# on the screen; the home screen shows whole, as velmora-shot draws it for the
# window's drawing area, its three exercise buttons inside; the point exercise's
# grid shows its four corners; resized twice in the middle of the exercise (full
# screen and back, or a smaller window then full screen), the screen is laid out
# again each time as velmora-shot lays it out after the same resize, grid
# corners included, and the exercise goes on: its quit button opens the
# confirmation where the new size puts it.
set -euo pipefail
velmora=$1
shot=$2
ecran=$3
source "$(dirname "$0")/ecran.sh"
wm=
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
sw=${ecran%x*} sh=${ecran#*x}

openbox & wm=$!
# Up and managing windows: its list of them is set once it has started.
ob_pret() { xprop -root _NET_CLIENT_LIST_STACKING 2> /dev/null | grep -q 'window id'; }
jusqua "openbox running" ob_pret
"$velmora" & pid=$!
timeout "$delai" xdotool search --sync --onlyvisible --name Velmora > /dev/null || echec "no window"
fenetre=$(xdotool search --onlyvisible --name Velmora | head -1)

# X Y WIDTH HEIGHT of the drawing area, and the frame's extents around it.
mesurer() {
  # (xdotool counts a reparented window's offset twice: xwininfo's absolute corner.)
  eval "$(xwininfo -id "$fenetre" | awk -F: '/Absolute upper-left X/ {print "X=" $2} /Absolute upper-left Y/ {print "Y=" $2}
    /^ *Width/ {print "WIDTH=" $2} /^ *Height/ {print "HEIGHT=" $2}' | tr -d ' ')"
  read -r gauche droite haut bas < <(xprop -id "$fenetre" _NET_FRAME_EXTENTS | grep -o '[0-9]\+' | tr '\n' ' '; echo)
}
# Framed and wholly on the screen.
sur_ecran() {
  mesurer
  [ -n "${bas:-}" ] && [ "$((X - gauche))" -ge 0 ] && [ "$((Y - haut))" -ge 0 ] \
    && [ "$((X + WIDTH + droite))" -le "$sw" ] && [ "$((Y + HEIGHT + bas))" -le "$sh" ]
}
jusqua "$ecran: the window, frame included, on the screen" sur_ecran
echo "$ecran: window ${WIDTH}x$HEIGHT at $X,$Y, frame $gauche $droite $haut $bas"
taille=${WIDTH}x$HEIGHT

# The window's drawing area as velmora-shot draws the same screen, give or take
# smoothing: at most 1 pixel in 200 differs.
pareil() { # png
  import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/vu.png"
  local n
  n=$(compare -metric AE -fuzz 10% "$work/vu.png" "$1" null: 2>&1) || true
  [ "${n%%.*}" -le $(( WIDTH * HEIGHT / 200 )) ] 2> /dev/null
}
"$shot" home --size "$taille" --png "$work/home.png" --json "$work/home.json"
jusqua "$ecran: the home screen as velmora-shot draws it" pareil "$work/home.png"
for b in Bt01 Bt02 Bt03; do
  read -r bx by bw bh < <(rect "$work/home.json" "$b")
  [ "$bx" -ge 0 ] && [ "$by" -ge 0 ] && [ "$((bx + bw))" -le "$WIDTH" ] && [ "$((by + bh))" -le "$HEIGHT" ] \
    || echec "$ecran: $b at $bx,$by ${bw}x$bh, outside the window"
done

# The exercise's quit button and the grid's four corners where velmora-shot has
# them, in the colours it draws there: "k x y #RRGGBB" lines, k numbering the
# place. Each corner is looked at in three spots just inside the border: a line
# of the question may run across one of them, never all three.
reperes() { # json png
  local qx qy gx gy gw gh x y k=0 dx dy
  read -r qx qy < <(centre "$1" btQuit)
  read -r gx gy gw gh < <(python3 -c 'import json,sys
print(*(int(round(v)) for v in json.load(open(sys.argv[1]))["grid"]["rect"]))' "$1")
  couleur() { convert "$2" -crop "1x1+$1+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1; }
  echo "0 $qx $qy $(couleur "$qx" "$2" "$qy")"
  for coin in "$gx $gy 1 1" "$((gx + gw - 1)) $gy -1 1" "$gx $((gy + gh - 1)) 1 -1" "$((gx + gw - 1)) $((gy + gh - 1)) -1 -1"; do
    read -r x y dx dy <<< "$coin"
    k=$((k + 1))
    for d in "3 3" "3 10" "10 3"; do
      read -r u v <<< "$d"
      echo "$k $((x + dx * u)) $((y + dy * v)) $(couleur "$((x + dx * u))" "$2" "$((y + dy * v))")"
    done
  done
}
un_des() { # "x y colour"... (in the window): one of them shows its colour
  local l x y c
  for l in "$@"; do
    read -r x y c <<< "$l"
    montre "$((X + x))" "$((Y + y))" "$c" && return 0
  done
  return 1
}
montre_exercice() { # json png what
  local k
  reperes "$1" "$2" > "$work/reperes"
  for k in 0 1 2 3 4; do
    mapfile -t lieux < <(awk -v k="$k" '$1 == k {print $2, $3, $4}' "$work/reperes")
    jusqua "$3: place $k (${lieux[*]})" un_des "${lieux[@]}"
  done
}

"$shot" exercise-point --size "$taille" --png "$work/ex.png" --json "$work/ex.json"
read -r bx by < <(centre "$work/home.json" Bt01)
read -r _ qx qy qc < <(reperes "$work/ex.json" "$work/ex.png" | head -1)
cliquer_pour "$((X + bx))" "$((Y + by))" montre "$((X + qx))" "$((Y + qy))" "$qc"
montre_exercice "$work/ex.json" "$work/ex.png" "$ecran: the point exercise"
depart=$taille

# Twice resized: on the netbook, full screen and back; on the monitor, a smaller
# window, then full screen.
redimensionner() { # how
  local avant=${WIDTH}x$HEIGHT
  case $1 in
    F11) xdotool key --window "$fenetre" F11 ;;
    *) xdotool windowsize "$fenetre" "${1%x*}" "${1#*x}" ;;
  esac
  change_de_taille() { mesurer; [ "${WIDTH}x$HEIGHT" != "$avant" ]; }
  jusqua "$ecran: the window resized ($1)" change_de_taille
  sleep 0.5 # the window manager's last configure
  mesurer
  taille=${WIDTH}x$HEIGHT
  "$shot" exercise-point --size "$depart" --set resize="$taille" --png "$work/r.png" --json "$work/r.json"
  montre_exercice "$work/r.json" "$work/r.png" "$ecran: resized to $taille ($1)"
  vivant
  echo "$ecran: resized to $taille, laid out again"
}
if [ "$sw" -le 1100 ]; then
  redimensionner F11
  redimensionner F11
else
  redimensionner 1100x700
  redimensionner F11
fi

# The exercise goes on: its quit button opens the confirmation at the new size.
"$shot" quit --size "$depart" --set resize="$taille" --png "$work/q.png" --json "$work/q.json"
read -r qx qy < <(centre "$work/r.json" btQuit)
read -r vx vy < <(centre "$work/q.json" btValider)
c=$(convert "$work/q.png" -crop "1x1+$vx+$vy" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1)
cliquer_pour "$((X + qx))" "$((Y + qy))" montre "$((X + vx))" "$((Y + vy))" "$c"
vivant
echo "1 passed, 0 failed"
