#!/usr/bin/env python3
"""Writes the program's drawn symbols to assets/symbols/.

    python3 tools/artwork/make_symbols.py

Run it after tools/pavages/gen.py: the tiling panel's motif pictures are cut
from the tilings' geometry.

Only the elements the program reaches carry an id; every other shape is plain
decoration. The program draws each element with an id as its own item above the
unnamed drawing of its parent, so a label that must show above a named shape
lives inside a later named sibling (or is cut out of the shape)."""
import json
import math
import os

from svg import (AMBER, CORAL, DTEAL, GREEN, LTEAL, OFF, PALE, RED, SLATE, TURQ, WHITE, Doc,
                 arc_d, bottom_shadow, circle, cross, glyph_path, group, line, path, poly, polyline,
                 rect, rrect_d, shadow, text, tick, top_rounded_d, turn_arrow, zone)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'symbols')

TRANSFORMATIONS = ['Symétrie axiale', 'Symétrie centrale', 'Translation', 'Rotation', 'Homothétie']


def save(doc):
    with open(os.path.join(OUT, doc.name + '.svg'), 'w', encoding='utf-8') as out:
        out.write(doc.text())


# --- shared pieces ---

def band_fill(doc):
    return doc.gradient([(0, '#8ADBDE'), (1, '#68C2C7')])


def pill_button(doc, id, cx, cy, w, h, label, top, bottom, ink=WHITE, size=None, icon=None, hidden=False):
    """A rounded button: its shadow, face, gloss and label all inside the named group."""
    x, y = cx - w / 2, cy - h / 2
    r = h / 2
    size = size or h * 0.46
    face = doc.gradient([(0, top), (1, bottom)])
    items = [shadow(x, y, w, h, r, depth=h * 0.09, strength=0.2),
             rect(x, y, w, h, r, face),
             rect(x + r * 0.7, y + h * 0.08, w - 1.4 * r, h * 0.3, h * 0.15, WHITE, fill_opacity='0.16')]
    tx = cx
    if icon:
        icon_x = cx - w / 2 + h * 0.62
        items.append(icon(icon_x, cy, h * 0.5))
        tx = cx + h * 0.28
    items.append(text(tx, cy + size * 0.35 + 1.5, label, size, '#000', bold=True, anchor='middle', fill_opacity='0.14'))
    items.append(text(tx, cy + size * 0.35, label, size, ink, bold=True, anchor='middle'))
    return group(items, id=id, hidden=hidden)


def tick_icon(cx, cy, s):
    return group([circle(cx, cy, s * 0.5, WHITE, fill_opacity='0.28'), tick(cx, cy, s * 0.62, WHITE)])


def validate_button(doc, id, cx, cy, w, h, label='Valider'):
    return pill_button(doc, id, cx, cy, w, h, label, '#92E59E', '#4FB864', icon=tick_icon)


def card(x, y, w, h, r, fill=OFF, stroke=None, depth=10):
    items = [shadow(x, y, w, h, r, depth=depth, strength=0.22), rect(x, y, w, h, r, fill)]
    if stroke:
        items.append(rect(x + 1, y + 1, w - 2, h - 2, r - 1, 'none', stroke=stroke, stroke_width='2'))
    return group(items)


def mini_reflection(cx, cy, s, tri=CORAL, img=TURQ):
    """A triangle, its mirror image and the dashed axis: the program's emblem."""
    k = s / 100
    left = [(cx - 40 * k, cy - 30 * k), (cx - 10 * k, cy - 10 * k), (cx - 34 * k, cy + 32 * k)]
    right = [(2 * cx - px, py) for px, py in left]
    return group([poly(left, tri), poly(right, img),
                  line(cx, cy - 44 * k, cx, cy + 44 * k, SLATE, 4 * k, stroke_dasharray=f'{8 * k:.1f},{7 * k:.1f}',
                       stroke_linecap='round')])


# --- Home screen ---

def titre():
    W, H = 1920, 140
    d = Doc('Titre', 0, 0, W, H, 'Title banner across the top of the home screen; origin at its top-left corner.\n'
            'Ids the program uses: btInfos (opens the about panel).')
    d.add(rect(0, 0, W, H, 0, band_fill(d)),
          rect(0, 0, W, 56, 0, WHITE, fill_opacity='0.08'),
          rect(0, 130, W, 10, 0, CORAL))
    # Faint shapes floating across the band: a square and its turned copy, a hexagon, a triangle.
    deco = []
    for i, (cx, cy, r, n, rot) in enumerate([(760, 46, 30, 4, 0), (860, 92, 24, 4, 45), (1060, 58, 34, 6, 0),
                                           (1220, 90, 20, 3, 90), (1320, 40, 26, 3, -90), (1480, 78, 30, 6, 30),
                                           (1600, 40, 18, 4, 20)]):
        pts = [(cx + r * math.cos(math.radians(rot + 360 * k / n)), cy + r * math.sin(math.radians(rot + 360 * k / n)))
               for k in range(n)]
        deco.append(poly(pts, WHITE, fill_opacity='0.16' if i % 2 else '0.1'))
    deco.append(line(960, 14, 960, 122, WHITE, 3, stroke_opacity='0.22', stroke_dasharray='10,9'))
    d.add(group(deco))
    # Emblem and name.
    d.add(shadow(36, 22, 92, 92, 22, depth=6, strength=0.2), rect(36, 22, 92, 92, 22, WHITE),
          mini_reflection(82, 68, 92),
          text(156, 82, 'Velmora', 70, '#000', bold=True, fill_opacity='0.1'),
          text(154, 79, 'Velmora', 70, WHITE, bold=True),
          text(158, 116, 'Les transformations du plan', 30, WHITE, fill_opacity='0.95'))
    # The info button with its caption, all of it clickable.
    cx, cy = 1842, 66
    d.add(group([text(1782, 76, 'À propos', 30, WHITE, bold=True, anchor='end'),
                 circle(cx, cy + 5, 40, '#000', fill_opacity='0.14'),
                 circle(cx, cy, 40, d.gradient([(0, WHITE), (1, '#E9F8FA')])),
                 circle(cx, cy - 20, 6.5, DTEAL),
                 rect(cx - 6, cy - 7, 12, 36, 5, DTEAL)], id='btInfos'))
    save(d)


def menu01():
    W, H = 1100, 560
    d = Doc('Menu01', 0, 0, W, H, 'Settings panel of the home screen; origin at its top-left corner.\n'
            'Ids the program uses: count buttons btq5, btq10, btq15, btq20 (tinted; their numbers are cut\n'
            'out so the card shows through whatever the tint); setting rows fond01..fond06 (tinted);\n'
            'check boxes bt01..bt06 above the rows, each holding its row label and its tick cocheK and\n'
            'empty box nonCocheK (K = 1..6: ids are unique in a symbol).')
    d.add(card(10, 6, W - 20, H - 20, 34, OFF, stroke='#DDF4F8'))
    # Left: number of questions.
    d.add(text(60, 86, 'Nombre de questions', 38, SLATE, bold=True),
          rect(60, 100, 84, 7, 3.5, CORAL))
    cells = [(5, 60, 128), (10, 262, 128), (15, 60, 324), (20, 262, 324)]
    bw, bh = 180, 176
    for n, x, y in cells:
        d.add(bottom_shadow(x, y, bw, bh, 28, depth=7))
    for n, x, y in cells:
        dd = rrect_d(x, y, bw, bh, 28) + ' ' + glyph_path(str(n), x + bw / 2, y + bh / 2 + 36, 112)
        d.add(path(dd, LTEAL, id=f'btq{n}', fill_rule='evenodd'))
    d.add(line(502, 40, 502, 520, PALE, 3, stroke_dasharray='2,10', stroke_linecap='round'))
    # Right: the transformations.
    d.add(text(546, 86, 'Transformations', 38, SLATE, bold=True),
          rect(546, 100, 84, 7, 3.5, CORAL))
    rx, rw, rh = 546, 508, 60
    rows = [(k, 126 + (k - 1) * 68) for k in range(1, 7)]
    for k, y in rows:
        d.add(bottom_shadow(rx, y, rw, rh, 18, depth=5, strength=0.14))
    for k, y in rows:
        d.add(rect(rx, y, rw, rh, 18, GREEN if k <= 4 else LTEAL, id=f'fond0{k}'))
    for k, y in rows:
        label = TRANSFORMATIONS[k - 1] if k <= 5 else 'Toutes'
        bx, by, bs = rx + 16, y + (rh - 40) / 2, 40
        items = [zone(None, rx, y, rw, rh),
                 text(rx + 74, y + 41, label, 32, SLATE, bold=True)]
        if k == 6:
            # The all toggle shows its state by its row only; a double tick says what it does.
            items.append(group([tick(bx + 16, by + 22, 22, SLATE, 4), tick(bx + 28, by + 18, 22, SLATE, 4)],
                               opacity='0.55'))
        items.append(group([rect(bx, by + 2, bs, bs, 10, '#000', fill_opacity='0.12'),
                            rect(bx, by, bs, bs, 10, WHITE),
                            tick(bx + bs / 2, by + bs / 2, bs * 0.72, SLATE, 5.5)], id=f'coche{k}', hidden=(k > 4)))
        items.append(group([rect(bx, by + 2, bs, bs, 10, '#000', fill_opacity='0.12'),
                            rect(bx, by, bs, bs, 10, WHITE, stroke=SLATE, stroke_opacity='0.35', stroke_width='2.5')],
                           id=f'nonCoche{k}', hidden=(k != 5)))
        d.add(group(items, id=f'bt0{k}'))
    save(d)


EXERCICES = [
    (1, 'Image d\u2019un point', 'par une transformation'),
    (2, 'Image d\u2019une figure', 'par une transformation'),
    (3, 'Pavage du plan', 'Retrouver l\u2019image d\u2019un motif'),
]


def exercise_button(n, title, subtitle):
    d = Doc(f'Bt0{n}', -310, -196, 620, 348,
            'Exercise button of the home screen; origin at its centre.\n'
            'No ids: the program lays its decorative grid in the window (-285, -95) to (285, 118.75).')
    x, y, w, h = -300, -188, 600, 328
    d.add(shadow(x, y, w, h, 32, depth=10, strength=0.35),
          rect(x, y, w, h, 32, d.gradient([(0, WHITE), (1, '#F1FAFB')])),
          rect(x + 1.5, y + 1.5, w - 3, h - 3, 30.5, 'none', stroke=WHITE, stroke_width='3'),
          # Number chip and title.
          circle(-254, -142, 30, d.gradient([(0, '#FA8E6B'), (1, RED)])),
          text(-254, -128, str(n), 40, WHITE, bold=True, anchor='middle'),
          text(-210, -139, title, 44, DTEAL, bold=True),
          text(-209, -109, subtitle, 30, SLATE, fill_opacity='0.85'),
          # The window the decorative grid fills: a slightly darker inset.
          rect(-294, -101, 588, 226, 14, '#DCE9EC'),
          rect(-294, -101, 588, 5, 2.5, '#000', fill_opacity='0.07'),
          rect(-289, -97, 578, 219, 9, '#C9DDE1'))
    save(d)


# --- Exercise frame ---

def banner_icon(n, cx, cy):
    if n == 1:
        return group([line(cx - 20, cy + 10, cx + 20, cy - 10, PALE, 4, stroke_dasharray='6,5'),
                      circle(cx - 20, cy + 10, 7, CORAL), circle(cx + 20, cy - 10, 7, TURQ), circle(cx, cy, 4.5, SLATE)])
    if n == 2:
        return mini_reflection(cx, cy, 70)
    pts = []
    s = 17
    for i, j in [(-1, -1), (0, -1), (-1, 0), (0, 0)]:
        c = [CORAL, TURQ, TURQ, CORAL][len(pts)]
        pts.append(rect(cx + i * s * 1.05 - 1, cy + j * s * 1.05 - 1, s, s, 3, c))
    return group(pts)


def bandeau(n, title):
    W, H = 1920, 100
    d = Doc(f'BdEx0{n}', 0, 0, W, H, 'Exercise banner (19.2 times as wide as high); origin at its top-left corner.\n'
            'Ids the program uses: btQuit (the quit button).')
    d.add(rect(0, 0, W, H, 0, band_fill(d)), rect(0, 0, W, 40, 0, WHITE, fill_opacity='0.08'),
          rect(0, 94, W, 6, 0, CORAL),
          shadow(26, 14, 70, 70, 18, depth=5, strength=0.2), rect(26, 14, 70, 70, 18, WHITE),
          banner_icon(n, 61, 49),
          text(124, 65, title, 44, '#000', bold=True, fill_opacity='0.1'),
          text(122, 63, title, 44, WHITE, bold=True))
    x, y, w, h = 1664, 20, 228, 58
    d.add(group([shadow(x, y, w, h, 29, depth=5, strength=0.25),
                 rect(x, y, w, h, 29, d.gradient([(0, WHITE), (1, '#F3F7F8')])),
                 circle(x + 30, y + h / 2, 19, d.gradient([(0, '#FA8E6B'), (1, RED)])),
                 cross(x + 30, y + h / 2, 30, WHITE, 4.5),
                 text(x + 62, y + 40, 'Quitter', 32, RED, bold=True)], id='btQuit'))
    save(d)


def sense_indicator(cx, cy, r):
    """The sense indicator: state 1 counterclockwise, state 2 clockwise. Not mirror
    images of each other alone: the counterclockwise arc is open at the bottom, the
    clockwise one at the top, so the two read apart by their outline as well as by
    the arrowhead."""
    def arrow(sweep, middle):
        return turn_arrow(cx, cy, r * 0.58, middle - sweep / 2, sweep, CORAL, r * 0.17, r * 0.42, r * 0.26)
    return group([circle(cx, cy + 2, r, '#000', fill_opacity='0.08'), circle(cx, cy, r, WHITE),
                  circle(cx, cy, r, 'none', stroke=PALE, stroke_width='3'),
                  circle(cx, cy, r * 0.1, SLATE),
                  group([arrow(-290, -90)], id='sensRotation_1'),
                  group([arrow(290, 90)], id='sensRotation_2', hidden=True)], id='sensRotation')


def badge(id, cx, cy, r, right):
    top, bottom = ('#97E6A2', '#4FB864') if right else ('#FA8E6B', '#E24E24')
    return lambda d: group([circle(cx, cy + r * 0.1, r, '#000', fill_opacity='0.15'),
                            circle(cx, cy, r, d.gradient([(0, top), (1, bottom)])),
                            circle(cx, cy, r - 4, 'none', stroke=WHITE, stroke_width='3', stroke_opacity='0.6'),
                            tick(cx, cy + r * 0.04, r * 1.05, WHITE, r * 0.2) if right else cross(cx, cy, r * 1.1, WHITE, r * 0.2)],
                           id=id)


def consigne(n):
    tiling = n == 3
    # The grid panels keep a band under the answer's row for the mistake's sentence.
    W, H = (560, 680) if tiling else (600, 700)
    ids = ('Instruction panel; origin at its top-left corner.\n'
           'Ids the program uses: question (question counter, white text on the header), clipReussite (frame of\n'
           'the score bar), txtConsigne (instruction text), sensRotation with sensRotation_1 (counterclockwise)\n'
           'and sensRotation_2 (clockwise); the panel states etat_1 (question), etat_2 (right: badge reponseJ),\n'
           'etat_3 (wrong: badge reponseF, and explication, the card of the mistake\'s sentence, with its text\n'
           'zone txtExplication). The counter, the score bar, the instruction text and the sense indicator lie\n'
           'outside the states, so the pupil still reads the question beside its correction.')
    if tiling:
        ids += ('\nAlso: motif (motif picture, states motif_1 none, motif_2..motif_6 tilings 1 to 5), btValider (the\n'
                'validate button), erreurValidation (the warning; drawn with its top at y = 0, so its vertical\n'
                'position is where its top sits: 650 at rest, 520 when shown).')
    d = Doc(f'ConsigneEx{n}', 0, 0, W, H, ids)
    d.add(card(8, 4, W - 16, H - 12, 28, OFF, stroke='#DDF4F8'),
          path(top_rounded_d(8, 4, W - 16, 84, 28), band_fill(d)),
          rect(8, 4, W - 16, 30, 0, WHITE, fill_opacity='0.08'),
          rect(8, 86, W - 16, 4, 0, CORAL),
          text(W - 38, 58, 'Consigne', 28, WHITE, bold=True, anchor='end', fill_opacity='0.9'),
          zone('question', 36, 24, 250, 44),
          text(36, 118, 'Réussite', 20, SLATE, bold=True, fill_opacity='0.75'),
          rect(36, 128, W - 72, 34, 6, SLATE, id='clipReussite', fill_opacity='0.82'))
    # Instruction card.
    top, bottom = 196, (430 if tiling else 452)
    d.add(rect(24, top, W - 48, bottom - top, 20, '#EFFAFC'),
          rect(24, top, W - 48, bottom - top, 20, 'none', stroke=PALE, stroke_width='2.5'),
          rect(24, top + 18, 6, bottom - top - 36, 3, TURQ),
          zone('txtConsigne', 40, top + 10, W - 80, (178 if tiling else 200)))
    d.add(sense_indicator(W - 72, bottom - 40, 30 if tiling else 34))
    # The answer's row: a hint while the question is open, a badge once it is judged.
    if tiling:
        fy, fx, r = 475, 172, 30
        hint = ['Touche le motif image,', 'puis valide.']
        right_text, wrong_text = ['Bravo, c\u2019est juste !', 'Clique pour continuer.'], \
            ['Ce n\u2019est pas le bon motif.', 'Le bon motif est en vert.']
    else:
        fy, fx, r = 504, 96, 44
        hint = ['Déplace ' + ('le point image' if n == 1 else 'les points images') + ',', 'puis valide ta réponse.']
        right_text, wrong_text = ['Bravo, c\u2019est juste !', 'Clique pour continuer.'], \
            ['Ce n\u2019est pas juste.', 'Regarde la correction, puis clique.']
    tx = fx + r * 1.3 + 16
    big, small = (25, 20) if tiling else (34, 23)

    def two_lines(lines, first=SLATE):
        return [text(tx, fy - 4, lines[0], big, first, bold=True),
                text(tx, fy + small + 4, lines[1], small, SLATE, fill_opacity='0.8')]
    hint_items = [circle(fx, fy, r, 'none', stroke=TURQ, stroke_width='3', stroke_dasharray='6,6'),
                  text(fx, fy + r * 0.42, '?', r * 1.2, TURQ, bold=True, anchor='middle')] + \
        [text(tx, fy - 4, hint[0], small + 3, SLATE, fill_opacity='0.8'),
         text(tx, fy + small + 2, hint[1], small + 3, SLATE, fill_opacity='0.8')]
    # The mistake's sentence under the wrong badge's text, on a soft coral card the
    # program shows only when it has something to say: three lines at the
    # instruction's size. On the tiling panel it uses the validate button's place,
    # which is empty once the answer is judged.
    ey, eh = (524, 140) if tiling else (556, 128)
    explication = group([rect(24, ey, W - 48, eh, 18, '#FEF1EC'),
                         rect(24, ey, W - 48, eh, 18, 'none', stroke='#F9C3B1', stroke_width='2'),
                         rect(24, ey + 12, 6, eh - 24, 3, CORAL),
                         zone('txtExplication', 40, ey + 6, W - 80, eh - 12)], id='explication')
    d.add(group(hint_items, id='etat_1'),
          group([badge('reponseJ', fx, fy, r, True)(d)] + two_lines(right_text), id='etat_2', hidden=True),
          group([badge('reponseF', fx, fy, r, False)(d)] + two_lines(wrong_text) + [explication], id='etat_3',
                hidden=True))
    if tiling:
        # Motif picture in a small frame left of the answer's row.
        d.add(rect(24, 440, 100, 70, 16, '#EFFAFC'), rect(24, 440, 100, 70, 16, 'none', stroke=PALE, stroke_width='2.5'))
        d.add(group([group([text(74, 485, '?', 30, PALE, bold=True, anchor='middle')], id='motif_1', hidden=True)]
                    + [group(motif_icon(k, 74, 475), id=f'motif_{k + 1}', hidden=(k != 1)) for k in range(1, 6)],
                    id='motif'))
        d.add(group([rect(60, 4, 440, 52, 26, '#000', fill_opacity='0.15'),
                     rect(60, 0, 440, 52, 26, d.gradient([(0, '#FA8E6B'), (1, RED)])),
                     circle(92, 26, 16, WHITE),
                     text(92, 36, '!', 28, RED, bold=True, anchor='middle'),
                     text(292, 36, 'Touche d\u2019abord un motif !', 27, WHITE, bold=True, anchor='middle')],
                    id='erreurValidation'))
        d.add(validate_button(d, 'btValider', W / 2, 627, 320, 76))
    save(d)


TILINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'pavages')
# How many of a tiling's motifs its picture shows, a small cluster around the first.
ICON_MOTIFS = {1: 3, 2: 4, 3: 3, 4: 3, 5: 4}


def motif_icon(k, cx, cy, w=84, h=56):
    """A small piece of tiling k, cut from its own geometry (assets/pavages, written
    by tools/pavages/gen.py), so the picture always shows that tiling's motifs."""
    with open(os.path.join(TILINGS, f'pavage{k:02d}.json'), encoding='utf-8') as f:
        data = json.load(f)
    motifs = [(m['polygone'], m['couleur']) for m in data['motifs']]

    def edges(p):
        return {frozenset((tuple(p[i]), tuple(p[(i + 1) % len(p)]))) for i in range(len(p))}

    def centre(p):
        return (sum(x for x, _ in p) / len(p), sum(y for _, y in p) / len(p))
    # Seed: the motif of the rarest shape nearest the patch's centre, so a tiling of
    # two shapes shows both.
    counts = {}
    for p, _ in motifs:
        counts[len(p)] = counts.get(len(p), 0) + 1
    mid = centre([v for p, _ in motifs for v in p])
    seed = min(range(len(motifs)), key=lambda i: (counts[len(motifs[i][0])], math.dist(centre(motifs[i][0]), mid)))
    chosen = [seed]
    while len(chosen) < ICON_MOTIFS[k]:
        here = set().union(*(edges(motifs[i][0]) for i in chosen))
        c = centre([v for i in chosen for v in motifs[i][0]])
        best = min((i for i in range(len(motifs)) if i not in chosen and edges(motifs[i][0]) & here),
                   key=lambda i: (-len(edges(motifs[i][0]) & here), math.dist(centre(motifs[i][0]), c)))
        chosen.append(best)
    pts = [v for i in chosen for v in motifs[i][0]]
    x0, x1 = min(x for x, _ in pts), max(x for x, _ in pts)
    y0, y1 = min(y for _, y in pts), max(y for _, y in pts)
    scale = min(w / (x1 - x0), h / (y1 - y0))
    ox, oy = cx - scale * (x0 + x1) / 2, cy - scale * (y0 + y1) / 2
    edge = dict(stroke=data['couleurs']['contour'], stroke_width='2', stroke_linejoin='round')
    return [poly([(ox + scale * x, oy + scale * y) for x, y in motifs[i][0]], motifs[i][1], **edge)
            for i in chosen]


def bt_valider():
    d = Doc('BtValider', -200, -56, 400, 112, 'Validate button; origin at its centre. No ids.')
    d.add(validate_button(d, None, 0, -2, 384, 96))
    save(d)


def popup():
    d = Doc('Popup', -360, -190, 720, 380, 'Quit confirmation; origin at its centre.\n'
            'Ids the program uses: btAnnuler (cancel), btValider (confirm: leave the exercise).')
    d.add(rect(-356, -186, 712, 372, 36, OFF),
          path(top_rounded_d(-356, -186, 712, 104, 36), d.gradient([(0, '#FA8E6B'), (1, RED)])),
          rect(-356, -186, 712, 40, 0, WHITE, fill_opacity='0.08'),
          circle(-270, -134, 30, WHITE, fill_opacity='0.25'),
          text(-270, -121, '?', 42, WHITE, bold=True, anchor='middle'),
          text(-222, -119, 'Quitter l\u2019exercice ?', 46, WHITE, bold=True),
          text(0, -16, 'Veux-tu vraiment quitter l\u2019exercice ?', 32, SLATE, bold=True, anchor='middle'),
          text(0, 28, 'Tes réponses ne seront pas gardées.', 27, SLATE, anchor='middle', fill_opacity='0.8'),
          pill_button(d, 'btAnnuler', -165, 112, 280, 80, 'Annuler', '#9BE0E8', '#5FC2CF', ink=WHITE),
          pill_button(d, 'btValider', 165, 112, 280, 80, 'Quitter', '#FA8E6B', '#E24E24'))
    save(d)


def graduations():
    W, bar = 528, 34
    d = Doc('Graduations', 0, 0, W, 56, 'Score scale drawn over the score bar; origin at its top-left corner,\n'
            'the bar itself from y = 0 to 34, its labels below. No ids.')
    items = [rect(1, 1, W - 2, bar - 2, 6, 'none', stroke=WHITE, stroke_width='2', stroke_opacity='0.9')]
    for k in range(1, 10):
        x = W * k / 10
        long = k % 5 == 0 or k in (2.5, 7.5)
        items.append(line(x, 1, x, 8 if not long else 11, WHITE, 2, stroke_opacity='0.75'))
        items.append(line(x, bar - 1, x, bar - (8 if not long else 11), WHITE, 2, stroke_opacity='0.75'))
    for q in (0.25, 0.75):
        items.append(line(W * q, 1, W * q, bar - 1, WHITE, 1.5, stroke_opacity='0.45', stroke_dasharray='3,4'))
    for q, anchor in [(0, 'start'), (0.25, 'middle'), (0.5, 'middle'), (0.75, 'middle'), (1, 'end')]:
        items.append(text(W * q, 53, f'{round(q * 100)} %', 17, SLATE, bold=True, anchor=anchor, fill_opacity='0.7'))
    d.add(*items)
    save(d)


# --- Results, QR card, about panel ---

def check_case(k, x, y, s):
    return group([group([rect(x, y + 2, s, s, 8, '#000', fill_opacity='0.1'), rect(x, y, s, s, 8, WHITE, stroke=SLATE,
                                                                                        stroke_opacity='0.35', stroke_width='2.5')],
                        id=f'case{k}_1'),
                  group([rect(x, y + 2, s, s, 8, '#000', fill_opacity='0.1'), rect(x, y, s, s, 8, GREEN),
                         tick(x + s / 2, y + s / 2, s * 0.72, WHITE, 5)], id=f'case{k}_2', hidden=True)],
                 id=f'case{k}')


def home_icon(cx, cy, s):
    k = s / 40
    return group([poly([(cx - 17 * k, cy - 1 * k), (cx, cy - 16 * k), (cx + 17 * k, cy - 1 * k)], WHITE),
                  rect(cx - 11 * k, cy - 3 * k, 22 * k, 17 * k, 2 * k, WHITE),
                  rect(cx - 3.5 * k, cy + 4 * k, 7 * k, 10 * k, 1.5 * k, '#000', fill_opacity='0.25')])


def qr_icon(cx, cy, s):
    k = s / 40
    items = []
    for ox, oy in [(-1, -1), (1, -1), (-1, 1)]:
        x, y = cx + ox * 9 * k - 7 * k, cy + oy * 9 * k - 7 * k
        items += [rect(x, y, 14 * k, 14 * k, 2 * k, WHITE), rect(x + 4 * k, y + 4 * k, 6 * k, 6 * k, 1, '#000', fill_opacity='0.3')]
    items += [rect(cx + 3 * k, cy + 3 * k, 5 * k, 5 * k, 1, WHITE), rect(cx + 11 * k, cy + 11 * k, 5 * k, 5 * k, 1, WHITE),
              rect(cx + 11 * k, cy + 3 * k, 5 * k, 5 * k, 1, WHITE), rect(cx + 3 * k, cy + 11 * k, 5 * k, 5 * k, 1, WHITE)]
    return group(items)


def bilan():
    d = Doc('Bilan', -420, -290, 840, 580, 'Results panel; origin at its centre. The donut chart is added by the\n'
            'program at (240, 40), radius 80.\n'
            'Ids the program uses: exoc, rj, rf (text zones: exercise title, right and wrong answers);\n'
            'case1..case5 with states caseK_1 (unticked) and caseK_2 (ticked); btRetourMenu, btGenererQR.')
    d.add(rect(-416, -286, 832, 572, 36, OFF),
          path(top_rounded_d(-416, -286, 832, 82, 36), band_fill(d)),
          rect(-416, -286, 832, 30, 0, WHITE, fill_opacity='0.08'),
          rect(-416, -206, 832, 4, 0, CORAL),
          text(0, -231, 'Bilan de l\u2019exercice', 42, WHITE, bold=True, anchor='middle'),
          zone('exoc', -380, -190, 760, 44),
          text(-360, -104, 'Réponses justes', 25, SLATE, bold=True),
          circle(-374, -112, 8, GREEN),
          zone('rj', -380, -98, 500, 40),
          text(-360, -26, 'Réponses fausses', 25, SLATE, bold=True),
          circle(-374, -34, 8, CORAL),
          zone('rf', -380, -20, 500, 40),
          text(-380, 54, 'Transformations travaillées', 25, SLATE, bold=True),
          # Under the donut chart: a pale disc that frames it.
          circle(240, 44, 100, '#000', fill_opacity='0.05'),
          circle(240, 40, 100, '#EAF8FB'),
          circle(240, 40, 100, 'none', stroke=PALE, stroke_width='3'))
    slots = [(1, -380, 70), (2, -380, 110), (3, -380, 150), (4, -120, 70), (5, -120, 110)]
    for k, x, y in slots:
        d.add(text(x + 44, y + 25, TRANSFORMATIONS[k - 1], 24, SLATE))
    for k, x, y in slots:
        d.add(check_case(k, x, y, 32))
    d.add(pill_button(d, 'btRetourMenu', -190, 232, 360, 70, 'Retour au menu', '#9BE0E8', '#4FB3C0', icon=home_icon, size=30),
          pill_button(d, 'btGenererQR', 190, 232, 360, 70, 'Mon QR code', '#92E59E', '#4FB864', icon=qr_icon, size=30))
    save(d)


def qrcode():
    d = Doc('Qrcode', -370, 0, 740, 260, 'QR result card; origin at the middle of its top edge.\n'
            'Ids the program uses: ch_Nom, ch_Prenom (text zones, laid out at their state-1 places; the\n'
            'program moves the text itself); state etat_1 (name entry: btValider, btAnnuler) and state\n'
            'etat_2 (the card: cibleQR, the square where the code goes, btMenu, btModifierQR).')
    d.add(rect(-366, 4, 732, 252, 30, OFF), rect(-366, 4, 732, 252, 30, 'none', stroke=PALE, stroke_width='3'))
    entry = [text(-305, 52, 'Nom', 26, SLATE, bold=True), text(29, 52, 'Prénom', 26, SLATE, bold=True)]
    for x in (-305.2, 28.8):
        entry += [rect(x - 10, 60, 306, 54, 14, '#000', fill_opacity='0.06'),
                  rect(x - 10, 58, 306, 54, 14, WHITE, stroke=TURQ, stroke_width='3')]
    entry += [text(0, 144, 'Écris ton nom et ton prénom (2 lettres au moins).', 21, SLATE, anchor='middle', fill_opacity='0.75'),
              pill_button(d, 'btAnnuler', -160, 202, 270, 66, 'Annuler', '#9BE0E8', '#5FC2CF', size=30),
              validate_button(d, 'btValider', 160, 202, 270, 66)]
    card2 = [path(rrect_d(-366, 4, 732, 252, 30), d.gradient([(0, '#56626B'), (1, SLATE)])),
             text(-328, 148, 'Montre ce code à ton professeur.', 21, WHITE, fill_opacity='0.85'),
             rect(134, 15, 222, 230, 20, '#000', fill_opacity='0.25'),
             rect(134, 12, 222, 230, 20, WHITE),
             rect(145, 19, 200, 200, 0, WHITE, id='cibleQR'),
             text(245, 236, 'Velmora', 14, SLATE, bold=True, anchor='middle', fill_opacity='0.55'),
             pill_button(d, 'btModifierQR', -236, 206, 200, 58, 'Modifier', '#9BE0E8', '#4FB3C0', size=26),
             pill_button(d, 'btMenu', -20, 206, 200, 58, 'Fermer', '#FA8E6B', '#E24E24', size=26)]
    d.add(group(entry, id='etat_1'), group(card2, id='etat_2', hidden=True),
          zone('ch_Nom', -305.2, 64, 290, 44), zone('ch_Prenom', 28.8, 64, 290, 44))
    save(d)


def mail_icon(cx, cy, s):
    k = s / 40
    x, y, w, h = cx - 17 * k, cy - 12 * k, 34 * k, 24 * k
    return group([rect(x, y, w, h, 3 * k, WHITE),
                  polyline([(x + 2 * k, y + 2 * k), (cx, cy + 2 * k), (x + w - 2 * k, y + 2 * k)], '#4FB3C0', 2.5 * k)])


def infos():
    d = Doc('Infos', -600, -330, 1200, 660, 'About panel; origin at its centre.\nIds the program uses: btMail (the mail button).')
    d.add(card(-580, -310, 1160, 610, 40, OFF, depth=14),
          shadow(-540, -272, 110, 110, 26, depth=6, strength=0.18), rect(-540, -272, 110, 110, 26, WHITE),
          rect(-540, -272, 110, 110, 26, 'none', stroke=PALE, stroke_width='3'),
          mini_reflection(-485, -217, 110),
          text(-400, -212, 'Velmora', 66, DTEAL, bold=True),
          text(-398, -174, 'S\u2019entraîner aux transformations du plan, de 11 à 15 ans.', 30, SLATE),
          text(540, -268, 'Clique n\u2019importe où pour fermer.', 22, SLATE, anchor='end', fill_opacity='0.6'),
          line(-540, -130, 540, -130, PALE, 3, stroke_linecap='round'))
    # Left: the five transformations, each with its code.
    left = [text(-540, -84, 'Cinq transformations', 32, SLATE, bold=True)]
    for i, (name, code, colour) in enumerate(zip(TRANSFORMATIONS, ['SA', 'SC', 'T', 'R', 'H'],
                                                 [CORAL, TURQ, GREEN, AMBER, LTEAL])):
        y = -56 + i * 50
        left += [rect(-540, y, 64, 38, 12, colour), text(-508, y + 27, code, 24, WHITE if i != 3 else SLATE, bold=True, anchor='middle'),
                 text(-462, y + 28, name, 28, SLATE)]
    d.add(group(left))
    right = [text(-120, -84, 'Comment ça marche ?', 32, SLATE, bold=True)]
    wraps = [['Choisis le nombre de questions', 'et les transformations.'], ['Ouvre un des trois exercices.'],
             ['Déplace les points ou touche un motif,', 'puis valide ta réponse.'],
             ['À la fin, crée ton QR code', 'pour ton professeur.']]
    # Steps spaced so the last line keeps clear of the divider below them.
    y = -66
    for i, lines in enumerate(wraps):
        right += [circle(-100, y + 14, 18, TURQ), text(-100, y + 23, str(i + 1), 24, WHITE, bold=True, anchor='middle')]
        for j, s in enumerate(lines):
            right.append(text(-66, y + 23 + j * 29, s, 27, SLATE))
        y += 29 * len(lines) + 12
    d.add(group(right))
    d.add(line(-540, 196, 540, 196, PALE, 3, stroke_linecap='round'),
          text(-540, 258, 'Une question, une idée ? Écris-nous :', 30, SLATE, bold=True),
          pill_button(d, 'btMail', 330, 246, 400, 72, 'Envoyer un courriel', '#9BE0E8', '#4FB3C0', icon=mail_icon, size=30))
    save(d)


# --- Rotation arrow ---

ARROW_R, ARROW_W = 80, 10
CIBLE = (-5, -106, 10, 40)   # the start tick: from radius 66 to 106 on the ray straight up


def fleche():
    """One arrow per angle, all starting straight up from the origin (where the
    start tick `cible` is) and turning through the angle in its sense. The
    viewBox is the first state's extent, so the symbol's width is that arrow's."""
    angles = [-90, 180, -270, 90, 270]
    head_len, head_half = 26, 15
    # Extent of state 1 (-90: a quarter turn clockwise as seen, from the top to the right).
    tip_base = -math.degrees(head_len / ARROW_R)
    xmax = (ARROW_R + head_half) * math.cos(math.radians(tip_base))
    d = Doc('Fleche', CIBLE[0], CIBLE[1], xmax - CIBLE[0], -CIBLE[1] + 4,
            'Rotation arrow; origin at the centre of the turn.\n'
            'Ids the program uses: cible (the start tick, on the ray straight up from the origin, from radius\n'
            '66 to 106) and the states etat_1..etat_5 for the angles -90, 180, -270, 90, 270.\n'
            'The viewBox is the extent of state 1, so its width is that arrow\'s width.')
    states = []
    for k, a in enumerate(angles, start=1):
        sweep = -a   # grid angles turn counterclockwise as seen; screen angles turn clockwise
        states.append(group([turn_arrow(0, 0, ARROW_R, -90, sweep, SLATE, ARROW_W, head_len, head_half)],
                            id=f'etat_{k}', hidden=(k != 1)))
    d.add(*states, rect(*CIBLE, 4, SLATE, id='cible'))
    save(d)


def rond():
    d = Doc('rond', -5, -5, 10, 10, 'Target of the rotation arrow, a small disc; origin at its centre. No ids.')
    d.add(circle(0, 0, 5, SLATE))
    save(d)


def main():
    titre()
    menu01()
    for n, title, subtitle in EXERCICES:
        exercise_button(n, title, subtitle)
    for n, title in [(1, 'Image d\u2019un point par une transformation'),
                     (2, 'Image d\u2019une figure par une transformation'), (3, 'Pavage du plan')]:
        bandeau(n, title)
        consigne(n)
    bt_valider()
    popup()
    graduations()
    bilan()
    qrcode()
    infos()
    fleche()
    rond()


if __name__ == '__main__':
    main()
