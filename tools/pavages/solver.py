"""Places the eight lettered points on a tiling so that every vector, centre and
axis the answer tables need has enough true rows, then picks the rows.

A tiling's needs (`besoins`) say, per table, which elements occur and how many
rows each must give; the search tries the special points of the tiling (vertices
and edge midpoints first, motif centres last) for the letters.
"""
import itertools
import math

from geometry import (Motifs, collinear, half_turn, key, reflection, rotation,
                      special_points, translation)

LETTERS = 'ABCDEFGH'


class Needs:
    def __init__(self, T, SC, SA, R, sa_self, sc_self=None, sc_doubled=False,
                 r_total=0, r_min=3, used_letters=LETTERS):
        self.T = T            # [(P, Q, rows)]
        self.SC = SC          # [(C, rows)]
        self.SA = SA          # [(P, Q, rows)]
        self.R = R            # [(C, angle, listed_twice_as_270)]
        self.sa_self = sa_self
        self.sc_self = sc_self or {}   # centre letter -> needs its one self row
        self.sc_doubled = sc_doubled  # tiling 4: each pair listed in both orders
        self.r_total = r_total
        self.r_min = r_min
        self.used_letters = used_letters


class Placement:
    def __init__(self, polygons, needs, min_gap=40.0, avoid=(), centres='', extra=()):
        self.m = Motifs(polygons)
        self.needs = needs
        self.min_gap = min_gap
        cands = special_points(polygons) + [('hors', p) for p in extra]
        order = {'sommet': 0, 'milieu': 1, 'hors': 2, 'centre': 3}
        mx = sum(v[0] for p in polygons for v in p) / sum(len(p) for p in polygons)
        my = sum(v[1] for p in polygons for v in p) / sum(len(p) for p in polygons)
        cands.sort(key=lambda c: (order[c[0]], round(math.dist(c[1], (mx, my)) / 60)))
        self.cands = [c[1] for c in cands if not any(
            math.dist(c[1], a) < 1 for a in avoid)]
        self.kind = {key(c[1]): c[0] for c in cands}
        self.cache = {}
        # Letters allowed on a motif's centre, where its number label sits.
        self.centres = centres

    # -- row counts per element ------------------------------------------------
    def t_rows(self, p, q):
        k = ('T', key(p), key(q))
        if k not in self.cache:
            self.cache[k] = [r for r in self.m.rows(translation(p, q)) if r[0] != r[1]]
        return self.cache[k]

    def sc_rows(self, c):
        k = ('SC', key(c))
        if k not in self.cache:
            self.cache[k] = self.m.involution_rows(half_turn(c))
        return self.cache[k]

    def sa_rows(self, p, q):
        k = ('SA', key(p), key(q))
        if k not in self.cache:
            self.cache[k] = self.m.involution_rows(reflection(p, q))
        return self.cache[k]

    def r_rows(self, c, angle):
        k = ('R', key(c), angle)
        if k not in self.cache:
            self.cache[k] = [r for r in self.m.rows(rotation(c, angle)) if r[0] != r[1]]
        return self.cache[k]

    # -- constraints --------------------------------------------------------------
    def ok(self, pos):
        n = self.needs
        for p, q, k in n.T:
            if p in pos and q in pos and len(self.t_rows(pos[p], pos[q])) < k:
                return False
        for c, k in n.SC:
            if c in pos:
                selfs, pairs = self.sc_rows(pos[c])
                if c in n.sc_self:
                    if not selfs or len(pairs) < k - 1:
                        return False
                elif len(pairs) < (k // 2 if n.sc_doubled else k):
                    return False
        for p, q, k in n.SA:
            if p in pos and q in pos:
                selfs, pairs = self.sa_rows(pos[p], pos[q])
                if len(selfs) + len(pairs) < k:
                    return False
        for c, angle, _ in n.R:
            if c in pos and len(self.r_rows(pos[c], angle)) < n.r_min:
                return False
        # Distinct elements: two axes on one line or two equal vectors would name
        # one transformation twice.
        axes = [(pos[p], pos[q]) for p, q, _ in n.SA if p in pos and q in pos]
        for (a, b), (c, d) in itertools.combinations(axes, 2):
            if collinear(a, b, c) and collinear(a, b, d):
                return False
        vecs = [key((pos[q][0] - pos[p][0], pos[q][1] - pos[p][1]))
                for p, q, _ in n.T if p in pos and q in pos]
        if len(set(vecs)) != len(vecs):
            return False
        return True

    def complete_ok(self, pos):
        n = self.needs
        lo = hi = 0
        for p, q, k in n.SA:
            selfs, pairs = self.sa_rows(pos[p], pos[q])
            lo += max(0, k - len(pairs))
            hi += min(k, len(selfs))
        if not lo <= n.sa_self <= hi:
            return False
        total = sum(min(len(self.r_rows(pos[c], a)), 99) for c, a, twice in n.R
                    for _ in range(2 if twice else 1))
        return total >= n.r_total

    def search(self, fixed=None, limit=200000):
        order = self.letter_order()
        pos = dict(fixed or {})
        self.steps = 0

        def rec(i):
            self.steps += 1
            if self.steps > limit:
                return None
            if i == len(order):
                return dict(pos) if self.complete_ok(pos) else None
            letter = order[i]
            if letter in pos:
                return rec(i + 1)
            for c in self.cands:
                if any(math.dist(c, v) < self.min_gap for v in pos.values()):
                    continue
                if self.kind[key(c)] == 'centre' and letter not in self.centres:
                    continue
                pos[letter] = c
                if self.ok(pos):
                    r = rec(i + 1)
                    if r:
                        return r
                del pos[letter]
            return None
        return rec(0)

    def letter_order(self):
        n = self.needs
        weight = {l: 0 for l in n.used_letters}
        for p, q, k in n.T + n.SA:
            weight[p] += k
            weight[q] += k
        for c, k in n.SC:
            weight[c] += 2 * k
        for c, _, _ in n.R:
            weight[c] += 10
        return sorted(n.used_letters, key=lambda l: -weight[l])

    def report(self, pos):
        n = self.needs
        lines = []
        for p, q, k in n.T:
            lines.append(f'T {p}->{q}: {len(self.t_rows(pos[p], pos[q]))} for {k}')
        for c, k in n.SC:
            s, pr = self.sc_rows(pos[c])
            lines.append(f'SC {c}: self {s} pairs {len(pr)} for {k}')
        for p, q, k in n.SA:
            s, pr = self.sa_rows(pos[p], pos[q])
            lines.append(f'SA ({p}{q}): self {len(s)} pairs {len(pr)} for {k}')
        for c, a, t in n.R:
            lines.append(f'R {c} {a}: {len(self.r_rows(pos[c], a))}{" x2" if t else ""}')
        return '\n'.join(lines)
