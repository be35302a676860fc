#!/usr/bin/env python3
"""Writes assets/pavages/pavage01.json .. pavage05.json: the exact motifs, the
lettered points and the answer tables of the five tilings.

    python3 tools/pavages/gen.py

The tables are read off the geometry: every row is found by applying its
transformation to the motif's vertices. The C++ test checks them again on its own.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import shapes  # noqa: E402
from geometry import area, centroid, key  # noqa: E402
from solver import Needs, Placement  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')

# Each tiling: its motifs, what its tables need, its colour family.
TILINGS = {
    1: dict(
        motifs=lambda: shapes.octagones_carres(),
        needs=Needs(T=[('A', 'B', 8), ('A', 'D', 8), ('C', 'H', 3)],
                    SC=[('E', 4), ('C', 1), ('G', 7), ('H', 1)],
                    SA=[('D', 'E', 3), ('D', 'F', 3), ('E', 'G', 8), ('H', 'C', 5)],
                    R=[], sa_self=5, sc_self={'G': 1}),
        centres='G', self_motif=('G', 7), notches=True,
        palette=['#FBC651', '#FDDC8C', '#F6AE3A'], accent='#FFF4D6',
        contour='#9A6B14', fond='#FFF9EA', r_shared=True),
    2: dict(
        motifs=lambda: shapes.carres([(0, 0), (0, 1), (0, 2), (0, 3), (1, 0), (1, 1),
                                      (1, 2), (1, 3), (2, 1), (2, 2)], side=150.0),
        needs=Needs(T=[('A', 'D', 3), ('C', 'H', 3), ('B', 'G', 3)],
                    SC=[('A', 1), ('B', 1), ('C', 1), ('E', 4), ('F', 1), ('G', 2)],
                    SA=[('A', 'D', 4), ('A', 'C', 3), ('C', 'F', 3), ('D', 'H', 1), ('F', 'H', 1)],
                    R=[('B', 90, False), ('E', 90, True), ('G', 90, True)],
                    sa_self=9, r_total=18),
        centres='F',
        palette=['#7EA8EE', '#C4D9FA', '#6C98E3'],
        contour='#2F5597', fond='#EFF5FE'),
    3: dict(
        motifs=lambda: shapes.hexagones(
            [(c, j) for j, (c0, c1) in enumerate([(0, 2), (0, 2), (0, 3), (0, 2), (1, 3), (1, 2)])
             for c in range(c0, c1 + 1)], r=66.0),
        needs=Needs(T=[('A', 'B', 9), ('B', 'D', 14), ('C', 'E', 9), ('A', 'D', 7), ('G', 'H', 7)],
                    SC=[('C', 5), ('E', 4), ('F', 4)],
                    SA=[('A', 'B', 6), ('C', 'F', 9), ('E', 'G', 6), ('H', 'D', 5), ('D', 'G', 5)],
                    R=[('A', 120, False), ('D', 120, False), ('F', 60, False), ('F', 120, False)],
                    sa_self=13, sc_self={'F': 1}, r_total=28),
        centres='F', self_motif=('F', 15),
        palette=['#CDB9EE', '#A88CDB', '#EAE1F9'],
        contour='#5E4399', fond='#F7F2FD'),
    4: dict(
        motifs=lambda: shapes.losanges(
            [(i, j) for j, (a, b) in enumerate([(0, 1), (0, 1), (0, 3), (0, 2), (0, 2), (0, 1)])
             for i in ([0, 2, 4, 6] if j % 2 == 0 else [1, 3, 5])[a:b + 1]], w=115.0, h=140.0),
        needs=Needs(T=[('A', 'C', 6), ('D', 'E', 2), ('B', 'E', 6), ('B', 'D', 6)],
                    SC=[('F', 4), ('G', 4)],
                    SA=[('A', 'H', 7), ('D', 'E', 8), ('F', 'G', 5), ('C', 'F', 6)],
                    R=[], sa_self=13, sc_doubled=True),
        centres='', r_from_sc=True,
        palette=['#F4A3C1', '#FAD0DF', '#EA86AC'],
        contour='#A3456C', fond='#FEF1F6'),
    5: dict(
        motifs=lambda: shapes.triangles(
            [(i, j) for i, (a, b) in enumerate([(3, 6), (2, 6), (1, 6), (3, 4)])
             for j in range(a, b + 1)], s=134.0),
        needs=Needs(T=[('A', 'B', 8), ('C', 'H', 6), ('D', 'G', 2), ('D', 'F', 8)],
                    SC=[('D', 3), ('F', 5)],
                    SA=[('A', 'D', 5), ('C', 'F', 9), ('C', 'D', 4), ('F', 'G', 6), ('D', 'F', 7)],
                    R=[('A', 120, False), ('B', 120, False), ('C', 120, False), ('H', 120, False),
                       ('D', 60, False), ('D', 120, False), ('F', 60, False), ('F', 120, False),
                       ('G', 60, False)],
                    sa_self=9, r_total=53, used_letters='ABCDFGH'),
        centres='',
        palette=['#8A9FBB', '#D3DCE8', '#B4C3D6'],
        contour='#3F4E61', fond='#F2F5F8'),
}


def spread(rows, k):
    """k rows spread evenly over the available ones."""
    if k <= 0:
        return []
    if k >= len(rows):
        return list(rows)
    return [rows[round(i * (len(rows) - 1) / max(1, k - 1))] for i in range(k)] if k > 1 else [rows[len(rows) // 2]]


def notch_points(polys):
    """Corners of the bounding box and the middles of its sides: for tiling 1,
    whose octagons leave notches on the border where a point may stand."""
    xs = [v[0] for p in polys for v in p]
    ys = [v[1] for p in polys for v in p]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    step = (x1 - x0) / 6
    out = []
    for i in range(7):
        for j in range(7):
            if (i in (0, 6) or j in (0, 6)) and i % 2 == 0 and j % 2 == 0:
                out.append((x0 + i * step, y0 + j * step))
    return out


def renumber(polys, first, wanted):
    """Swaps two motifs so that motif `first` (0-based) gets number `wanted`."""
    polys = list(polys)
    polys[first], polys[wanted - 1] = polys[wanted - 1], polys[first]
    return polys


def pick_sa(pl, pos, needs):
    lo, hi, avail = [], [], []
    for p, q, k in needs.SA:
        selfs, pairs = pl.sa_rows(pos[p], pos[q])
        avail.append((selfs, pairs))
        lo.append(max(0, k - len(pairs)))
        hi.append(min(k, len(selfs)))
    take = list(lo)
    extra = needs.sa_self - sum(take)
    while extra > 0:
        for i in range(len(take)):
            if extra and take[i] < hi[i]:
                take[i] += 1
                extra -= 1
    rows = []
    for (p, q, k), (selfs, pairs), s in zip(needs.SA, avail, take):
        chosen = [(a, a) for a in spread(selfs, s)] + spread(pairs, k - s)
        rows += [[p, q, a, b] for a, b in sorted(chosen)]
    return rows


def pick_rotations(pl, pos, needs):
    avail = {(c, a): pl.r_rows(pos[c], a) for c, a, _ in needs.R}
    weight = {(c, a): 2 if twice else 1 for c, a, twice in needs.R}
    take = {e: 0 for e in avail}
    total = 0
    while total < needs.r_total:
        moved = False
        for e in avail:
            if total + weight[e] <= needs.r_total and take[e] < len(avail[e]):
                take[e] += 1
                total += weight[e]
                moved = True
        if not moved:
            raise SystemExit(f'rotation rows: reached {total} of {needs.r_total}')
    rows = []
    for c, a, twice in needs.R:
        chosen = spread(avail[(c, a)], take[(c, a)])
        rows += [[c, x, y, a] for x, y in chosen]
        if twice:
            rows += [[c, y, x, 360 - a] for x, y in chosen]
    return rows


def tables(pl, pos, needs, cfg):
    t = []
    for p, q, k in needs.T:
        t += [[p, q, a, b] for a, b in spread(pl.t_rows(pos[p], pos[q]), k)]
    sc = []
    for c, k in needs.SC:
        selfs, pairs = pl.sc_rows(pos[c])
        if c in needs.sc_self:
            chosen = [(selfs[0], selfs[0])] + spread(pairs, k - 1)
            sc += [[c, a, b] for a, b in sorted(chosen)]
        elif needs.sc_doubled:
            for a, b in spread(pairs, k // 2):
                sc += [[c, a, b], [c, b, a]]
        else:
            sc += [[c, a, b] for a, b in spread(pairs, k)]
    out = {'T': t, 'SC': sc, 'SA': pick_sa(pl, pos, needs)}
    if cfg.get('r_shared'):
        out['R'] = 'SC'
    elif cfg.get('r_from_sc'):
        out['R'] = [[c, a, b, 180] for c, a, b in sc]
    else:
        out['R'] = pick_rotations(pl, pos, needs)
    out['H'] = 'SC'
    return out


def colours(polys, cfg):
    """Neighbouring motifs (sharing an edge) never take the same shade."""
    edges = []
    for p in polys:
        edges.append({frozenset((key(p[i]), key(p[(i + 1) % len(p)]))) for i in range(len(p))})
    pal = cfg['palette']
    out = [None] * len(polys)

    def fill(i):
        if i == len(polys):
            return True
        if 'accent' in cfg and len(polys[i]) == 4:
            out[i] = cfg['accent']
            return fill(i + 1)
        taken = {out[j] for j in range(i) if edges[i] & edges[j]}
        for c in pal:
            if c not in taken:
                out[i] = c
                if fill(i + 1):
                    return True
        return False
    if not fill(0):
        raise SystemExit('not enough shades to colour the motifs apart')
    return out


def frame(polys):
    """The patch's outline: the edges that belong to a single motif, chained."""
    count = {}
    for p in polys:
        for i in range(len(p)):
            e = (key(p[i]), key(p[(i + 1) % len(p)]))
            rev = (e[1], e[0])
            if rev in count:
                count[rev] += 1
            else:
                count[e] = count.get(e, 0) + 1
    nxt = {a: b for (a, b), n in count.items() if n == 1}
    start = next(iter(nxt))
    loop, v = [start], nxt[start]
    while v != start:
        loop.append(v)
        v = nxt[v]
    if len(loop) != len(nxt):
        raise SystemExit('the motifs leave a hole: their outline is not one loop')
    return loop


def tag_rect(n, centre, poly):
    """The number tag as the program draws it (x0, y0, x1, y1), 2 units of outline
    included: smaller on small motifs."""
    xs, ys = [v[0] for v in poly], [v[1] for v in poly]
    k = min(max(min(max(xs) - min(xs), max(ys) - min(ys)) / 120, 0.7), 1.0)
    w, h = (40 if n < 10 else 52) * k + 4, 38 * k + 4
    return (centre[0] - w / 2, centre[1] - h / 2, centre[0] + w / 2, centre[1] + h / 2)


def mark_rect(v, t):
    """A lettered point's extent: its disc and its letter (centred at t) in one box."""
    return (min(v[0] - 9, t[0] - 13), min(v[1] - 9, t[1] - 14), max(v[0] + 9, t[0] + 13), max(v[1] + 9, t[1] + 14))


def gap(a, b):
    """How far apart two boxes are; negative when they overlap."""
    dx = max(a[0] - b[2], b[0] - a[2])
    dy = max(a[1] - b[3], b[1] - a[3])
    return max(dx, dy) if dx < 0 or dy < 0 else math.hypot(dx, dy)


def inside(poly, q):
    """Whether q lies inside the convex polygon, whichever way it turns."""
    signs = set()
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        cr = (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0])
        if abs(cr) > 1e-9:
            signs.add(cr > 0)
    return len(signs) <= 1


def nudge(n, c, poly, points):
    """Moves a number's tag the least distance that clears every point's disc,
    keeping the whole tag on its motif; where nothing clears, it stays put."""
    def clear(t):
        r = tag_rect(n, t, poly)
        return all(gap(r, (v[0] - 9, v[1] - 9, v[0] + 9, v[1] + 9)) >= 1.5 for v in points) and \
            all(inside(poly, q) for q in ((r[0], r[1]), (r[2], r[1]), (r[2], r[3]), (r[0], r[3])))
    if clear(c):
        return c
    moves = sorted(((dx * 0.5, dy * 0.5) for dx in range(-30, 31) for dy in range(-30, 31)),
                   key=lambda d: math.hypot(*d))
    return next(((c[0] + dx, c[1] + dy) for dx, dy in moves if clear((c[0] + dx, c[1] + dy))), c)


def label_and_letters(polys, pos):
    labels = []
    for p in polys:
        c = centroid(p)
        # A point mark on the motif's own centre: the number sits just below it.
        if any(math.dist(c, v) < 20 for v in pos.values()):
            ys = [v[1] for v in p]
            c = (c[0], c[1] + (max(ys) - c[1]) * 0.48)
        labels.append(nudge(len(labels) + 1, c, p, pos.values()))
    tags = [tag_rect(i + 1, c, p) for i, (c, p) in enumerate(zip(labels, polys))]
    letters = {}
    for letter, v in pos.items():
        best, best_d = None, -math.inf
        for ang in range(0, 360, 45):
            o = (20 * math.cos(math.radians(ang)), -20 * math.sin(math.radians(ang)))
            t = (v[0] + o[0], v[1] + o[1])
            if not (16 <= t[0] <= shapes.W - 16 and 16 <= t[1] <= shapes.H - 16):
                continue   # the letter stays on the board
            box = mark_rect(v, t)
            # Clear of every number's tag first, then as far as can be from the
            # other points.
            clear = min(gap(box, r) for r in tags)
            others = [w for l, w in pos.items() if l != letter]
            d = min([math.dist(t, w) for w in others] + [math.dist(t, c) for c in labels])
            d += 1000 * min(clear, 0) - 0.01 * ang  # ties: up-right first
            if d > best_d:
                best, best_d = o, d
        letters[letter] = best
    return labels, letters


def on_polygon(poly, q, eps=0.01):
    """Inside the convex polygon or on its outline."""
    if inside(poly, q):
        return True
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        d = (b[0] - a[0], b[1] - a[1])
        t = max(0.0, min(1.0, ((q[0] - a[0]) * d[0] + (q[1] - a[1]) * d[1]) / (d[0] ** 2 + d[1] ** 2)))
        if math.dist(q, (a[0] + t * d[0], a[1] + t * d[1])) < eps:
            return True
    return False


def strictly_inside(poly, q):
    """Inside the convex polygon and off its outline."""
    return inside(poly, q) and not any(on_polygon([poly[i], poly[(i + 1) % len(poly)]], q) for i in range(len(poly)))


def continuations(polys, pos):
    """For each point off the patch, the copy of a motif that continues the tiling
    around it: centred on the point, sharing a side with the patch, overlapping no
    motif. The board draws it faintly, so the point does not float."""
    edges = {frozenset((key(p[i]), key(p[(i + 1) % len(p)]))) for p in polys for i in range(len(p))}
    out = []
    for v in pos.values():
        if any(on_polygon(p, v) for p in polys):
            continue
        for shape in sorted(polys, key=len):
            c = centroid(shape)
            ghost = [(x - c[0] + v[0], y - c[1] + v[1]) for x, y in shape]
            sides = {frozenset((key(ghost[i]), key(ghost[(i + 1) % len(ghost)]))) for i in range(len(ghost))}
            clash = any(strictly_inside(p, g) for p in polys for g in ghost) or \
                any(strictly_inside(ghost, w) for p in polys for w in p)
            on_board = all(0 <= x <= shapes.W and 0 <= y <= shapes.H for x, y in ghost)
            if sides & edges and not clash and on_board:
                out.append(ghost)
                break
        else:
            raise SystemExit(f'no continuation of the tiling under the point at {v}')
    return out


def r4(x):
    return round(x, 4) + 0.0


def build(n, cfg):
    polys = cfg['motifs']()
    extra = notch_points(polys) if cfg.get('notches') else ()
    pl = Placement(polys, cfg['needs'], centres=cfg['centres'], extra=extra)
    pos = pl.search()
    if not pos:
        raise SystemExit(f'tiling {n}: no placement of the points')
    if 'self_motif' in cfg:
        letter, wanted = cfg['self_motif']
        first = pl.sc_rows(pos[letter])[0][0] - 1
        if first != wanted - 1:
            # The centre goes onto motif `wanted` itself, so the numbers keep their
            # reading order; swapping two numbers is the last resort.
            again = pl.search(fixed={letter: centroid(polys[wanted - 1])})
            if again:
                pos = again
            else:
                polys = renumber(polys, first, wanted)
                pl = Placement(polys, cfg['needs'], centres=cfg['centres'], extra=extra)
    for letter in 'ABCDEFGH':
        if letter not in pos:   # a letter the tables never use still gets a mark
            taken = list(pos.values())
            pos[letter] = next(c for c in pl.cands if pl.kind[key(c)] == 'sommet'
                               and min(math.dist(c, t) for t in taken) > 90)
    tabs = tables(pl, pos, cfg['needs'], cfg)
    labels, letters = label_and_letters(polys, pos)
    cols = colours(polys, cfg)
    return {
        'numero': n,
        'couleurs': {'contour': cfg['contour'], 'fond': cfg['fond']},
        'cadre': [[r4(x), r4(y)] for x, y in frame(polys)],
        'motifs': [{'n': i + 1, 'couleur': cols[i],
                    'polygone': [[r4(x), r4(y)] for x, y in p],
                    'etiquette': [r4(labels[i][0]), r4(labels[i][1])]}
                   for i, p in enumerate(polys)],
        'points': [{'lettre': l, 'x': r4(pos[l][0]), 'y': r4(pos[l][1]),
                    'texte': [r4(letters[l][0]), r4(letters[l][1])]} for l in 'ABCDEFGH'],
        'prolongements': [[[r4(x), r4(y)] for x, y in g] for g in continuations(polys, pos)],
        'tables': tabs,
        'surface': r4(sum(area(p) for p in polys)),
    }


def clip_pavage():
    """The home screen's third button: a strip of tiling 1's octagons and diamonds
    filling its 570 x 213.75 window, one motif chosen (turquoise) and its image
    (green) as the exercise shows them."""
    L = 96.0
    a = L / (1 + math.sqrt(2))
    h = L / 2
    r = a / math.sqrt(2)
    ox, oy = 12.0, 58.0
    cfg = TILINGS[1]
    shades = cfg['palette']
    items = []
    for i in range(-1, 7):
        for j in range(-1, 3):
            cx, cy = ox + i * L, oy + j * L
            pts = [(cx - a / 2, cy - h), (cx + a / 2, cy - h), (cx + h, cy - a / 2), (cx + h, cy + a / 2),
                   (cx + a / 2, cy + h), (cx - a / 2, cy + h), (cx - h, cy + a / 2), (cx - h, cy - a / 2)]
            fill = shades[(i + j) % 2]
            items.append((pts, fill, (cx, cy)))
            dx, dy = cx + L / 2, cy + L / 2
            items.append(([(dx, dy - r), (dx + r, dy), (dx, dy + r), (dx - r, dy)], cfg['accent'], (dx, dy)))
    chosen, image = (ox + 2 * L, oy + L), (ox + 4 * L, oy + L)   # a half-turn about the diamond between
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 570 213.75" width="570" height="213.75">',
           '<defs><clipPath id="fenetre"><rect x="0" y="0" width="570" height="213.75" rx="10"/></clipPath>',
           '<linearGradient id="lumiere" x1="0" y1="0" x2="1" y2="1">'
           '<stop offset="0" stop-color="#ffffff" stop-opacity="0.28"/>'
           '<stop offset="1" stop-color="#000000" stop-opacity="0.06"/></linearGradient></defs>',
           '<g clip-path="url(#fenetre)">']
    for pts, fill, c in items:
        if math.dist(c, chosen) < 1:
            fill = '#78CED2'
        elif math.dist(c, image) < 1:
            fill = '#7BDC8A'
        d = ' '.join(f'{x:.2f},{y:.2f}' for x, y in pts)
        out.append(f'<polygon points="{d}" fill="{fill}"/>')
        out.append(f'<polygon points="{d}" fill="url(#lumiere)" stroke="{cfg["contour"]}" '
                   'stroke-width="2.6" stroke-linejoin="round"/>')
    for (x, y), text in ((chosen, '7'), (image, '9')):
        out.append(f'<rect x="{x - 15:.2f}" y="{y - 14:.2f}" width="30" height="28" rx="9" fill="#ffffff" '
                   f'fill-opacity="0.92" stroke="{cfg["contour"]}" stroke-width="1.6"/>')
        out.append(f'<text x="{x:.2f}" y="{y + 7.5:.2f}" text-anchor="middle" font-family="Calibri" '
                   f'font-weight="bold" font-size="21" fill="#465058">{text}</text>')
    mid = ((chosen[0] + image[0]) / 2, chosen[1])
    out.append(f'<circle cx="{mid[0]:.2f}" cy="{mid[1]:.2f}" r="5" fill="#465058" stroke="#ffffff" stroke-width="2"/>')
    out.append(f'<text x="{mid[0] + 9:.2f}" y="{mid[1] - 9:.2f}" font-family="Calibri" font-weight="bold" '
               'font-size="20" fill="#465058">O</text>')
    out.append('</g></svg>')
    usual = '\n'.join(out) + '\n'
    # The high-contrast set shows the same piece, its labels in black on solid
    # white patches.
    contrast = usual.replace('fill="#465058"', 'fill="#111111"').replace(' fill-opacity="0.92"', '')
    for folder, svg in (('symbols', usual), (os.path.join('symbols', 'contraste'), contrast)):
        with open(os.path.join(ROOT, 'assets', folder, 'Clip_pavage.svg'), 'w', encoding='utf-8') as f:
            f.write(svg)


def main(which):
    for n in which:
        data = build(n, TILINGS[n])
        path = os.path.join(ROOT, 'assets', 'pavages', f'pavage{n:02d}.json')
        with open(path, 'w', encoding='utf-8') as f:
            json.dump(data, f, ensure_ascii=False, indent=1)
            f.write('\n')
        sizes = {k: (len(v) if isinstance(v, list) else v) for k, v in data['tables'].items()}
        print(f'pavage{n:02d}: {len(data["motifs"])} motifs, tables {sizes}')
    clip_pavage()


if __name__ == '__main__':
    main([int(a) for a in sys.argv[1:]] or sorted(TILINGS))
