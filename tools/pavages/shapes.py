"""The five tilings as exact lattice geometry, in the container's units
(500 x 680, y downwards). Each builder returns its motifs in reading order
(top to bottom, then left to right, by centre)."""
import math

from geometry import centroid

W, H = 500.0, 680.0
S3 = math.sqrt(3.0)


def reading_order(polys):
    def k(p):
        c = centroid(p)
        return (round(c[1], 1), round(c[0], 1))
    return sorted(polys, key=k)


def centred(polys):
    xs = [v[0] for p in polys for v in p]
    ys = [v[1] for p in polys for v in p]
    dx = (W - (max(xs) + min(xs))) / 2
    dy = (H - (max(ys) + min(ys))) / 2
    return [[(x + dx, y + dy) for x, y in p] for p in polys]


def octagones_carres():
    """Tiling 1: regular octagons with square diamonds between them, a 3 x 3 block
    of octagons and the four diamonds it encloses. The spacing leaves room on the
    board for the diamonds that continue the tiling past its edge."""
    L = 132.0                      # octagon centre spacing
    a = L / (1 + math.sqrt(2))     # side length
    h = L / 2                      # octagon apothem
    polys = []
    for i in (-1, 0, 1):
        for j in (-1, 0, 1):
            cx, cy = i * L, j * L
            polys.append([(cx + x, cy + y) for x, y in [
                (-a / 2, -h), (a / 2, -h), (h, -a / 2), (h, a / 2),
                (a / 2, h), (-a / 2, h), (-h, a / 2), (-h, -a / 2)]])
    r = a / math.sqrt(2)
    for i in (-0.5, 0.5):
        for j in (-0.5, 0.5):
            cx, cy = i * L, j * L
            polys.append([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)])
    return centred(reading_order(polys))


def carres(cells, side=160.0):
    polys = [[(i * side, j * side), ((i + 1) * side, j * side),
              ((i + 1) * side, (j + 1) * side), (i * side, (j + 1) * side)]
             for i, j in cells]
    return centred(reading_order(polys))


def hexagones(cells, r=72.0):
    """Pointy-top regular hexagons of circumradius r; cells are (column, row) in
    offset coordinates, odd rows shifted half a hexagon to the right."""
    w = S3 * r
    polys = []
    for i, j in cells:
        cx = i * w + (w / 2 if j % 2 else 0)
        cy = j * 1.5 * r
        polys.append([(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                      for a in (-90, -30, 30, 90, 150, 210)])
    return centred(reading_order(polys))


def losanges(cells, w=125.0, h=170.0):
    """Diamonds with a horizontal diagonal w and a vertical one h on a centred
    lattice; cell (i, j) has its centre at (i * w / 2, j * h / 2), i + j even."""
    polys = []
    for i, j in cells:
        cx, cy = i * w / 2, j * h / 2
        polys.append([(cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2), (cx - w / 2, cy)])
    return centred(reading_order(polys))


def triangles(cells, s=160.0):
    """Equilateral triangles with vertical sides: cell (i, j) is in column i
    (width s * sqrt(3) / 2), j counting half-sides downwards; (i + j) even points
    right, odd points left."""
    cw = s * S3 / 2
    polys = []
    for i, j in cells:
        x0, x1 = i * cw, (i + 1) * cw
        y = j * s / 2
        if (i + j) % 2 == 0:   # vertical side on the left, apex right
            polys.append([(x0, y - s / 2), (x1, y), (x0, y + s / 2)])
        else:                  # vertical side on the right, apex left
            polys.append([(x1, y - s / 2), (x1, y + s / 2), (x0, y)])
    return centred(reading_order(polys))


def quarts_de_carre(cells, side=240.0):
    """Squares cut along both diagonals into four isosceles right triangles;
    cells are (column, row, k) with k = 0 top, 1 right, 2 bottom, 3 left."""
    polys = []
    for i, j, k in cells:
        x0, y0 = i * side, j * side
        c = (x0 + side / 2, y0 + side / 2)
        corners = [(x0, y0), (x0 + side, y0), (x0 + side, y0 + side), (x0, y0 + side)]
        polys.append([corners[k], corners[(k + 1) % 4], c])
    return centred(reading_order(polys))
