#!/usr/bin/env bash
# The real program on a 1366x768 screen scaled to 125 %, 150 % and 200 %, as
# Windows laptops and high-density desktops scale it: its window lies inside the
# screen, and the home screen shows what velmora-shot draws at the same scale
# (the smallest layout shown whole, scaled down, at 150 % and 200 %).
set -euo pipefail
velmora=$1
shot=$2
source "$(dirname "$0")/ecran.sh"

for facteur in 1.25 1.5 2; do
  QT_SCALE_FACTOR=$facteur "$velmora" & pid=$!
  timeout "$delai" xdotool search --sync --onlyvisible --name Velmora > /dev/null || echec "$facteur: no window"
  fenetre=$(xdotool search --onlyvisible --name Velmora | head -1)
  eval "$(xdotool getwindowgeometry --shell "$fenetre")"
  [ "$((X + WIDTH))" -le 1366 ] && [ "$((Y + HEIGHT))" -le 768 ] \
    || echec "$facteur: window ${WIDTH}x$HEIGHT at $X,$Y, larger than the 1366x768 screen"
  logique=$(python3 -c "print(f'{round($WIDTH / $facteur)}x{round($HEIGHT / $facteur)}')")
  QT_SCALE_FACTOR=$facteur "$shot" home --size "$logique" --png "$work/attendu.png"
  # The home screen once its title has faded in: the screen as the shot draws it.
  pareil() {
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/vu.png"
    local n
    n=$(compare -metric AE -fuzz 10% "$work/vu.png" "$work/attendu.png" null: 2>&1) || true
    [ "${n%%.*}" -le $(( WIDTH * HEIGHT / 200 )) ] 2> /dev/null
  }
  jusqua "$facteur: the home screen as velmora-shot draws it" pareil
  vivant
  kill "$pid"; wait "$pid" 2> /dev/null || true; pid=
  echo "$facteur: window ${WIDTH}x$HEIGHT, home screen whole"
done
echo "1 passed, 0 failed"
