#!/usr/bin/env bash
# Plays a 5-question point exercise on the half-turn alone in the real program
# under an X server, as a pupil: it finds the point and the centre O on the
# screen, drags the image point onto 2O - A in questions 1, 3 and 5 and leaves it
# where it starts in questions 2 and 4. Each judgement shown must be the one the
# test worked out. Then it reaches the results panel, types the pupil's names,
# makes the QR code, grabs the screen and scans it with zbarimg: the teacher's
# phone must read exactly the payload, right-answer count included.
set -euo pipefail
velmora=$1
shot=$2
source "$(dirname "$0")/ecran.sh"

# The screens as they end, drawn by the same code at the same size.
"$shot" home --size $taille --json "$work/home.json" --png "$work/home.png"
for a in none right wrong; do
  "$shot" exercise-point --size $taille --set code=SC --set questions=5 --set answer=$a \
    --json "$work/ex-$a.json" --png "$work/ex-$a.png"
done
"$shot" results --size $taille --set questions=5 --json "$work/bilan.json" --png "$work/bilan.png"
"$shot" qr --size $taille --set questions=5 --json "$work/carte.json" --png "$work/carte.png"
pixel_de() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}' | head -1; }

# What shows that each step is reached.
read -r qx qy qc < <(change "$work/ex-none.png" "$work/home.png" $(rect "$work/home.json" btq10))
lignes=()
for k in 1 3 4; do lignes[k]=$(change "$work/ex-none.png" "$work/home.png" $(rect "$work/home.json" fond0$k parts)); done
read -r cx cy _ < <(change "$work/ex-none.png" "$work/home.png" $(rect "$work/home.json" btq5))
read -r vx vy vc < <(change "$work/ex-right.png" "$work/ex-none.png" $(rect "$work/ex-none.json" BtValider))
read -r bx by justeC < <(change "$work/ex-wrong.png" "$work/ex-right.png" $(rect "$work/ex-right.json" etat_2 parts))
fauxC=$(pixel_de "$work/ex-wrong.png" "$bx" "$by")
read -r gx gy gc < <(change "$work/ex-right.png" "$work/bilan.png" $(rect "$work/bilan.json" btGenererQR))
read -r nx ny nc < <(change "$work/bilan.png" "$work/carte.png" $(rect "$work/carte.json" ch_Nom parts))

# Where the image point starts, in pixels: from the shot's grid, O's cross in its
# picture and the square's side. The grid area is left of the instruction panel,
# below the banner.
read -r _ bandeau_y _ bandeau_h < <(rect "$work/ex-none.json" BdEx01 parts)
read -r panneau_x _ < <(rect "$work/ex-none.json" ConsigneEx1 parts)
zone=(0 $(( bandeau_y + bandeau_h )) "$panneau_x" 768)
croix() { python3 "$ici/ecran.py" croix "$1" "$2" "${zone[@]}"; }
gris=$(croix "$work/ex-none.png" "#5F605B")
read -r depart_x depart_y espace < <(python3 -c 'import json,sys
g = json.load(open(sys.argv[1]))["grid"]
o = next(p for p in g["points"] if p["name"] == "O")
i = next(p for p in g["points"] if p["name"].endswith("\x27"))
ox, oy = map(float, sys.argv[2].split())
e = g["espaceH"]
print(ox + (i["x"] - o["x"]) * e, oy - (i["y"] - o["y"]) * e, e)' "$work/ex-none.json" "$gris")

demarrer "$velmora"
# Home, wired: the 10-question button reaches its dark teal 0.2 s after the
# clicks are wired.
attendre "$qx" "$qy" "$qc" "home screen ready"
for k in 1 3 4; do # SA, T and R off: the half-turn alone
  read -r x y < <(centre "$work/home.json" bt0$k)
  clic "$x" "$y"
  read -r lx ly _ <<< "${lignes[k]}"
  attendre "$lx" "$ly" "#76D1DD" "row $k turned light teal"
done
read -r x y < <(centre "$work/home.json" btq5); clic "$x" "$y"
attendre "$cx" "$cy" "#44787F" "5 questions chosen"
read -r x y < <(centre "$work/home.json" Bt01); clic "$x" "$y"

# One question: the screen read, the point placed, validated, the judgement read.
pret() { montre "$vx" "$vy" "$vc"; }
parti() { ! montre "$vx" "$vy" "$vc"; }
juge() {
  local c
  c=$(pixel "$bx" "$by")
  if alike "$c" "$justeC"; then vu=1; elif alike "$c" "$fauxC"; then vu=0; else return 1; fi
}
croix_en() { # x y: an amber cross there
  import -window root "$work/ecran.png"
  croix "$work/ecran.png" "#FBC651" | python3 -c 'import sys
x, y = float(sys.argv[1]), float(sys.argv[2])
sys.exit(0 if any(abs(float(a) - x) <= 3 and abs(float(b) - y) <= 3 for a, b in (l.split() for l in sys.stdin)) else 1)' "$1" "$2"
}
bilan() { montre "$gx" "$gy" "$gc"; }
justes=0
for q in 1 2 3 4 5; do
  jusqua "question $q shown" pret
  import -window root "$work/q$q.png"
  o=$(croix "$work/q$q.png" "#5F605B")
  [ "$(wc -l <<< "$o")" -eq 1 ] || echec "question $q: centre O not found once ($o)"
  # The two amber crosses: the given point and the image point at its start (one
  # cross if they happen to coincide). The image is 2O - A, and leaving the point
  # where it starts is right only if that is where 2O - A lies.
  read -r ix iy tx ty reste < <(croix "$work/q$q.png" "#FBC651" | python3 -c 'import sys
ox, oy = map(float, sys.argv[1].split())
dx, dy, e = map(float, sys.argv[2:5])
pts = [tuple(map(float, l.split())) for l in sys.stdin if l.strip()]
depart = [p for p in pts if abs(p[0] - dx) < e / 3 and abs(p[1] - dy) < e / 3]
autres = [p for p in pts if p not in depart]
if len(depart) != 1 or len(autres) > 1:
    sys.exit("amber crosses %s, the image point expected at %.1f,%.1f" % (pts, dx, dy))
ax, ay = autres[0] if autres else depart[0]
tx, ty = 2 * ox - ax, 2 * oy - ay
print(round(depart[0][0]), round(depart[0][1]), round(tx), round(ty), int(abs(tx - dx) < e / 2 and abs(ty - dy) < e / 2))' \
    "$o" "$depart_x" "$depart_y" "$espace")
  if [ $(( q % 2 )) -eq 1 ]; then
    xdotool mousemove "$ix" "$iy" mousedown 1 \
      mousemove $(( (ix + tx) / 2 )) $(( (iy + ty) / 2 )) mousemove "$tx" "$ty" mouseup 1
    jusqua "question $q: the image point dropped on $tx,$ty" croix_en "$tx" "$ty"
    attendu=1
  else
    attendu=$reste
  fi
  clic "$vx" "$vy"
  jusqua "question $q judged" juge
  [ "$vu" -eq "$attendu" ] || echec "question $q judged $vu (1 right, 0 wrong), expected $attendu"
  justes=$(( justes + attendu ))
  jusqua "question $q: validate button gone" parti
  # The continue layer lies down once the button has gone.
  if [ "$q" -lt 5 ]; then cliquer_pour 10 700 pret; else cliquer_pour 10 700 bilan; fi
done

read -r x y < <(centre "$work/bilan.json" btGenererQR); clic "$x" "$y"
attendre "$nx" "$ny" "$nc" "QR card open"
read -r x y < <(centre "$work/carte.json" ch_Nom parts); clic "$x" "$y"
xdotool type --delay 30 "le bleu;"
read -r x y < <(centre "$work/carte.json" ch_Prenom parts); clic "$x" "$y"
# (accented names are scanned back in tests/qr: xdotool cannot type them
# reliably on a bare X server's keymap)
xdotool type --delay 30 "Tom"
read -r x y < <(centre "$work/carte.json" btValider); clic "$x" "$y"
lire() {
  import -window root "$work/code.png"
  lu=$(zbarimg -q --raw "$work/code.png" 2> /dev/null | head -1) && [ -n "$lu" ]
}
jusqua "a QR code on the screen" lire
# The ";" typed in the surname stays out of the code: inside a name it would
# shift the fields the teacher's scanner reads.
attendu="6;LE BLEU;Tom;Image d'un point;SC;5;$justes"
[ "$lu" = "$attendu" ] || echec "the code reads '$lu', expected '$attendu'"
vivant
echo "1 passed, 0 failed ($attendu)"
