#!/usr/bin/env python3
"""Reads screen grabs and velmora-shot's pictures for the end-to-end scripts.

  ecran.py change AVANT.png APRES.png X Y W H   a pixel of the rectangle that APRES
                                              shows in a flat colour and AVANT in
                                              another: "x y #RRGGBB" (APRES's colour)
  ecran.py croix IMAGE COULEUR X0 Y0 X1 Y1      centres of the crosses of that colour
                                              in the area, one "x y" a line

Pictures are read through ImageMagick's `convert`, so any format it knows will do.
"""
import subprocess
import sys


class Image:
    def __init__(self, chemin):
        data = subprocess.run(['convert', chemin, '-depth', '8', 'ppm:-'], check=True,
                              stdout=subprocess.PIPE).stdout
        champs, i = [], 0
        while len(champs) < 4:  # "P6 width height 255", then one byte
            while data[i:i + 1].isspace():
                i += 1
            j = i
            while not data[j:j + 1].isspace():
                j += 1
            champs.append(data[i:j])
            i = j
        self.l, self.h = int(champs[1]), int(champs[2])
        self.px = data[i + 1:]

    def rgb(self, x, y):
        o = 3 * (y * self.l + x)
        return tuple(self.px[o:o + 3])

    def plat(self, x, y, r=2):
        """Nearly the same colour over the (2r+1)-square around (x, y): a gradient
        is flat enough, an edge or a letter is not."""
        c = self.rgb(x, y)
        return all(ecart(self.rgb(x + dx, y + dy), c) <= 9 for dx in range(-r, r + 1) for dy in range(-r, r + 1))


def ecart(a, b):
    return sum(abs(u - v) for u, v in zip(a, b))


def hexa(c):
    return '#%02X%02X%02X' % c


def change(avant, apres, x, y, l, h):
    """The pixel nearest the rectangle's centre that tells APRES from AVANT."""
    a, b = Image(avant), Image(apres)
    cx, cy = x + l / 2, y + h / 2
    meilleur = None
    for py in range(max(y, 2), min(y + h, b.h - 2)):
        for px in range(max(x, 2), min(x + l, b.l - 2)):
            if ecart(a.rgb(px, py), b.rgb(px, py)) > 90 and b.plat(px, py) and a.plat(px, py, 1):
                d = (px - cx) ** 2 + (py - cy) ** 2
                if meilleur is None or d < meilleur[0]:
                    meilleur = (d, px, py)
    if meilleur is None:
        sys.exit('no pixel tells %s from %s in %d,%d %dx%d' % (apres, avant, x, y, l, h))
    _, px, py = meilleur
    print(px, py, hexa(b.rgb(px, py)))


def croix(chemin, couleur, x0, y0, x1, y1, grand=18):
    """A point's cross is a square X, filled at its centre, its pixels near its two
    diagonals, larger than a letter: at this screen size 22 pixels a side, where
    the names beside the crosses are at most 18 high (a V or an A is diagonal
    too)."""
    img = Image(chemin)
    c = tuple(int(couleur[k:k + 2], 16) for k in (1, 3, 5))
    masque = {(x, y) for y in range(max(0, y0), min(img.h, y1)) for x in range(max(0, x0), min(img.l, x1))
              if ecart(img.rgb(x, y), c) < 60}
    vus = set()
    for depart in sorted(masque):
        if depart in vus:
            continue
        pile, morceau = [depart], []
        vus.add(depart)
        while pile:
            x, y = pile.pop()
            morceau.append((x, y))
            for q in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if q in masque and q not in vus:
                    vus.add(q)
                    pile.append(q)
        xs, ys = [p[0] for p in morceau], [p[1] for p in morceau]
        l, h = max(xs) - min(xs), max(ys) - min(ys)
        mx, my = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        diagonales = sum(abs(abs(x - mx) - abs(y - my)) <= 4 for x, y in morceau) / len(morceau)
        centre = (round(mx), round(my)) in masque or (int(mx), int(my)) in masque
        if min(l, h) >= grand and abs(l - h) <= 3 and diagonales > 0.85 and centre:
            print(mx, my)


if __name__ == '__main__':
    commande, args = sys.argv[1], sys.argv[2:]
    if commande == 'change':
        change(args[0], args[1], *map(int, args[2:6]))
    elif commande == 'croix':
        croix(args[0], args[1], *map(int, args[2:6]))
    else:
        sys.exit(__doc__)
