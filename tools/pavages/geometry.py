"""Plane geometry for the tilings: polygons, the five transformations and the
search for every true row (which motif a transformation maps onto which).

Coordinates are the container's units, x to the right and y downwards; a
positive angle turns counterclockwise as seen on the screen.
"""
import math

EPS = 1e-6


def key(p):
    return (round(p[0], 4) + 0.0, round(p[1], 4) + 0.0)


def same_point(p, q, eps=1e-4):
    return abs(p[0] - q[0]) < eps and abs(p[1] - q[1]) < eps


def area(poly):
    s = 0.0
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        s += p[0] * q[1] - q[0] * p[1]
    return s / 2


def centroid(poly):
    a = area(poly)
    cx = cy = 0.0
    for i, p in enumerate(poly):
        q = poly[(i + 1) % len(poly)]
        c = p[0] * q[1] - q[0] * p[1]
        cx += (p[0] + q[0]) * c
        cy += (p[1] + q[1]) * c
    return (cx / (6 * a), cy / (6 * a))


def translation(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    return lambda v: (v[0] + dx, v[1] + dy)


def rotation(c, degrees):
    t = math.radians(degrees)
    co, si = math.cos(t), math.sin(t)

    def f(v):
        dx, dy = v[0] - c[0], v[1] - c[1]
        # y points down, so a counterclockwise turn on the screen is clockwise in
        # the usual maths frame of these coordinates.
        return (c[0] + dx * co + dy * si, c[1] - dx * si + dy * co)
    return f


def half_turn(c):
    return lambda v: (2 * c[0] - v[0], 2 * c[1] - v[1])


def reflection(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = dx * dx + dy * dy

    def f(v):
        t = ((v[0] - p[0]) * dx + (v[1] - p[1]) * dy) / n
        fx, fy = p[0] + t * dx, p[1] + t * dy
        return (2 * fx - v[0], 2 * fy - v[1])
    return f


class Motifs:
    """The motifs of one tiling, indexed by their vertex sets."""

    def __init__(self, polygons):
        self.polygons = polygons
        self.index = {frozenset(key(v) for v in poly): i + 1
                      for i, poly in enumerate(polygons)}

    def image(self, f, n):
        img = frozenset(key(f(v)) for v in self.polygons[n - 1])
        return self.index.get(img)

    def rows(self, f):
        """Every (a, b) with f(motif a) = motif b."""
        out = []
        for a in range(1, len(self.polygons) + 1):
            b = self.image(f, a)
            if b is not None:
                out.append((a, b))
        return out

    def involution_rows(self, f):
        """For a half-turn or a reflection: self images and unordered pairs."""
        selfs, pairs = [], []
        for a, b in self.rows(f):
            if a == b:
                selfs.append(a)
            elif a < b:
                pairs.append((a, b))
        return selfs, pairs


def collinear(p, q, r):
    return abs((q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])) < 1e-3


def special_points(polygons):
    """Vertices, edge midpoints and motif centres: where a point mark may stand."""
    pts = {}
    for poly in polygons:
        for i, v in enumerate(poly):
            w = poly[(i + 1) % len(poly)]
            pts.setdefault(key(v), ('sommet', v))
            m = ((v[0] + w[0]) / 2, (v[1] + w[1]) / 2)
            pts.setdefault(key(m), ('milieu', m))
        c = centroid(poly)
        pts[key(c)] = ('centre', c)
    return list(pts.values())
