#!/usr/bin/env python3
"""The random walk of the memory benchmark (marche.sh), and its summary.

  marche.py walk --pid PID --window WINDOW --shot VELMORA_SHOT --seconds S --t0 EPOCH
                 --work DIR [--seed N]       walks for S seconds, writes DIR/marche.json
  marche.py summary CSV WALK_JSON            the figures of a run

The walk reads the screen through Xlib (ctypes, no module to install), tells which
screen the program shows by comparing it with velmora-shot's pictures of every
screen at the same size, and picks its next action with weights set for that
screen, so that exercises get finished and every panel gets opened. Input goes
through xdotool, as in the end-to-end tests.
"""
import argparse
import ctypes
import json
import operator
import os
import random
import subprocess
import sys
import time

# ---------------------------------------------------------------- X server


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, enough to read a ZPixmap.
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int),
                ('bits_per_pixel', ctypes.c_int)]


class Ecran:
    """One connection to the X server: where the window is, and what it shows."""

    def __init__(self):
        x = ctypes.CDLL('libX11.so.6')
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        u, i, w = ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, w, i, i, u, u, u, u]
        x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                            ctypes.c_int, i, i, w]
        # A window that has gone must not end this process through Xlib's default
        # handler: the caller reports it.
        self._gestionnaire = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(self._erreur)
        x.XSetErrorHandler(self._gestionnaire)
        self.x = x
        self.d = x.XOpenDisplay(None)
        if not self.d:
            sys.exit('cannot open display %r' % os.environ.get('DISPLAY'))
        self.racine = x.XDefaultRootWindow(self.d)
        self.erreurs = 0

    def _erreur(self, _d, _e):
        self.erreurs += 1
        return 0

    def geometrie(self, fenetre):
        """(x, y, w, h) of the window's drawing area on the screen, None once it has gone."""
        racine, enfant = ctypes.c_ulong(), ctypes.c_ulong()
        gx, gy, rx, ry = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        w, h, b, p = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        avant = self.erreurs
        ok = self.x.XGetGeometry(self.d, fenetre, ctypes.byref(racine), ctypes.byref(gx), ctypes.byref(gy),
                                 ctypes.byref(w), ctypes.byref(h), ctypes.byref(b), ctypes.byref(p))
        if not ok or self.erreurs != avant:
            return None
        self.x.XTranslateCoordinates(self.d, fenetre, self.racine, 0, 0, ctypes.byref(rx), ctypes.byref(ry),
                                     ctypes.byref(enfant))
        return None if self.erreurs != avant else (rx.value, ry.value, w.value, h.value)

    def saisir(self, zone):
        """The pixels of zone (x, y, w, h) as a Saisie, None if the server refused."""
        x, y, w, h = zone
        img = self.x.XGetImage(self.d, self.racine, x, y, w, h, ctypes.c_ulong(-1).value, 2)  # ZPixmap
        if not img:
            return None
        i = img.contents
        if i.bits_per_pixel != 32 or i.byte_order != 0:
            self.x.XDestroyImage(img)
            sys.exit('the X server gives %d bits a pixel, byte order %d; a 24-bit screen is needed'
                     % (i.bits_per_pixel, i.byte_order))
        s = Saisie(w, h, i.bytes_per_line, 4, ctypes.string_at(i.data, i.bytes_per_line * h), (2, 1, 0))
        self.x.XDestroyImage(img)
        return s


class Saisie:
    """Pixels in a byte string: stride, bytes a pixel and where red, green and blue sit."""

    def __init__(self, w, h, ligne, pas, data, rgb):
        self.w, self.h, self.ligne, self.pas, self.data, self.rgb = w, h, ligne, pas, data, rgb

    def decalages(self, points):
        """The offsets of red, green and blue of each (x, y), for lecture()."""
        r, g, b = self.rgb
        base = [y * self.ligne + x * self.pas for x, y in points]
        return [o + r for o in base], [o + g for o in base], [o + b for o in base]

    def lecture(self, dec):
        # itemgetter reads thousands of bytes at C speed, which a Python loop does not.
        return [operator.itemgetter(*d)(self.data) for d in dec]

    def ecrire_ppm(self, chemin):
        r, g, b = self.rgb
        out = bytearray()
        for y in range(self.h):
            ligne = self.data[y * self.ligne:y * self.ligne + self.w * self.pas]
            px = bytearray(3 * self.w)
            px[0::3], px[1::3], px[2::3] = ligne[r::self.pas], ligne[g::self.pas], ligne[b::self.pas]
            out += px
        with open(chemin, 'wb') as f:
            f.write(b'P6 %d %d 255\n' % (self.w, self.h) + bytes(out))


def lire_png(chemin, w, h):
    data = subprocess.run(['convert', chemin, '-depth', '8', 'rgb:-'], check=True, stdout=subprocess.PIPE).stdout
    if len(data) != 3 * w * h:
        sys.exit('%s is not %dx%d' % (chemin, w, h))
    return Saisie(w, h, 3 * w, 3, data, (0, 1, 2))


def settle(ecran, fenetre, delai=30.0):
    """The drawing area once it has kept its place and size for a second: the
    program fits its window again when the window manager's frame arrives."""
    fin = time.monotonic() + delai
    vu, depuis = None, time.monotonic()
    while time.monotonic() < fin:
        g = ecran.geometrie(fenetre)
        if g is None:
            sys.exit('the window has gone')
        if g != vu:
            vu, depuis = g, time.monotonic()
        elif time.monotonic() - depuis >= 1.0:
            return g
        time.sleep(0.05)
    sys.exit('the window did not settle within %d s (last %s)' % (delai, vu))

# ---------------------------------------------------------------- screens

# What the walk tells apart: the screen kind before the slash, its state after.
# Each is drawn by velmora-shot in a few variants (seeds, settings, questions),
# so that what changes from one question to the next is left out of the
# comparison and what the screen always shows is kept.
REFERENCES = {
    'home': [('home', []), ('home', ['questions=5', 'transfos=SA,H']), ('home', ['questions=20', 'transfos=T'])],
    'about': [('about', [])],
    'exercise-point/question': [('exercise-point', ['code=' + c]) for c in ('SA', 'SC', 'T', 'R', 'H')],
    'exercise-point/verdict': [('exercise-point', ['code=SA', 'answer=right']),
                               ('exercise-point', ['code=R', 'answer=wrong']),
                               ('exercise-point', ['code=H', 'answer=wrong'])],
    'exercise-figure/question': [('exercise-figure', ['code=SA', 'figure=segment']),
                                 ('exercise-figure', ['code=R', 'figure=triangle']),
                                 ('exercise-figure', ['code=H', 'figure=cercle']),
                                 ('exercise-figure', ['code=T', 'figure=droite'])],
    'exercise-figure/verdict': [('exercise-figure', ['code=SC', 'figure=triangle', 'answer=right']),
                                ('exercise-figure', ['code=R', 'figure=segment', 'answer=wrong']),
                                ('exercise-figure', ['code=H', 'figure=cercle', 'answer=wrong'])],
    'exercise-tiling/question': [('exercise-tiling', ['tiling=%d' % k]) for k in range(1, 6)],
    'exercise-tiling/verdict': [('exercise-tiling', ['tiling=%d' % k, 'answer=' + ('right' if k % 2 else 'wrong')])
                                for k in range(1, 6)],
    'results': [('results', ['exercise=' + e]) for e in ('point', 'figure', 'tiling')],
    'qr/entry': [('qr', ['exercise=' + e]) for e in ('point', 'tiling')],
    'qr/code': [('qr', ['exercise=' + e, 'nom=Martin', 'prenom=Zoe']) for e in ('point', 'tiling')],
    'quit': [('quit', []), ('exercise-figure', ['keys=Escape']), ('exercise-tiling', ['keys=Escape'])],
}
KINDS = ['home', 'about', 'exercise-point', 'exercise-figure', 'exercise-tiling', 'results', 'qr', 'quit']
# Panels over a screen: closing one shows that screen again, which is no new arrival on it.
SUR = {'quit': ('exercise-point', 'exercise-figure', 'exercise-tiling'), 'about': ('home',), 'qr': ('results',)}
PAS = 4            # one position in 4x4 pixels is read
ECART = 60         # summed channel difference under which two pixels are alike
INCONNU = 0.25     # a screen unlike every picture on more than this share is a transition
MAX_POINTS = 2500  # positions of the first comparison, spread evenly
PROCHES = 0.06     # screens this close to the nearest one are told apart by where they differ


def positions(w, h):
    return [(x, y) for y in range(PAS // 2, h, PAS) for x in range(PAS // 2, w, PAS)]


def alike(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2]) <= ECART


class Reference:
    def __init__(self, nom, images, descriptions, w, h):
        self.nom, self.kind = nom, nom.split('/')[0]
        self.json = descriptions[0]
        # The positions where every variant shows the same colour: what this
        # screen always shows, whatever the question or the settings.
        points = positions(w, h)
        lus = [list(zip(*i.lecture(i.decalages(points)))) for i in images]
        self.stable = {k: c for k, c in enumerate(lus[0]) if all(alike(c, l[k]) for l in lus[1:])}
        # The first comparison reads one position in 8x8 pixels, at most MAX_POINTS of them.
        ncol = len(range(PAS // 2, w, PAS))
        grossier = [k for k in self.stable if (k // ncol) % 2 == 0 and (k % ncol) % 2 == 0]
        self.grossier = grossier[::max(1, len(grossier) // MAX_POINTS)]

    def rect(self, nom):
        for liste in ('targets', 'parts'):
            for t in self.json.get(liste, []):
                if t['name'] == nom:
                    return t['rect']
        return None

    def centre(self, nom):
        r = self.rect(nom)
        return None if r is None else (int(r[0] + r[2] / 2), int(r[1] + r[3] / 2))


def faire_references(shot, w, h, dossier, graine):
    os.makedirs(dossier, exist_ok=True)
    refs, n = [], 0
    for nom, variantes in REFERENCES.items():
        images, descriptions = [], []
        for ecran, cles in variantes:
            n += 1
            base = os.path.join(dossier, '%02d-%s' % (n, ecran))
            cmd = [shot, ecran, '--size', '%dx%d' % (w, h), '--seed', str(graine + n),
                   '--png', base + '.png', '--json', base + '.json']
            for c in cles:
                cmd += ['--set', c]
            subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            images.append(lire_png(base + '.png', w, h))
            with open(base + '.json') as f:
                descriptions.append(json.load(f))
        refs.append(Reference(nom, images, descriptions, w, h))
    return refs


class Classeur:
    """Which reference the screen is: first the share of each one's positions that
    the screen does not show alike; then, between references nearly as close
    (a question and its verdict differ only around the validate button, the point
    and figure exercises only in their banner's title), a vote on the positions
    where the two always differ."""

    def __init__(self, refs, w, h):
        self.refs = refs
        self.points = positions(w, h)
        self.paires = {}
        self.decalages = {}

    def lire(self, saisie, cle, ks):
        """The colours at positions ks; their offsets kept under cle, the grabs'
        layout being the same from one to the next."""
        if not ks:
            return []
        if (cle, saisie.ligne) not in self.decalages:
            self.decalages[(cle, saisie.ligne)] = saisie.decalages([self.points[k] for k in ks])
        return list(zip(*saisie.lecture(self.decalages[(cle, saisie.ligne)])))

    def paire(self, a, b):
        if (a.nom, b.nom) not in self.paires:
            ks = [k for k, c in a.stable.items() if k in b.stable and not alike(c, b.stable[k])]
            self.paires[(a.nom, b.nom)] = ks[::max(1, len(ks) // MAX_POINTS)]
        return self.paires[(a.nom, b.nom)]

    def classer(self, saisie):
        """(reference, share of its positions unlike the screen, the same for the next one)"""
        scores = []
        for ref in self.refs:
            lus = self.lire(saisie, ref.nom, ref.grossier)
            n = sum(1 for k, c in zip(ref.grossier, lus) if not alike(ref.stable[k], c))
            scores.append((n / max(1, len(ref.grossier)), ref))
        scores.sort(key=lambda s: s[0])
        proches = [r for s, r in scores if s <= scores[0][0] + PROCHES]
        if len(proches) > 1:
            gains = {r.nom: 0 for r in proches}
            for i, a in enumerate(proches):
                for b in proches[i + 1:]:
                    ks = self.paire(a, b)
                    pa = pb = 0
                    for k, c in zip(ks, self.lire(saisie, (a.nom, b.nom), ks)):
                        pa += alike(a.stable[k], c)
                        pb += alike(b.stable[k], c)
                    gains[a.nom if pa >= pb else b.nom] += 1
            gagnant = max(proches, key=lambda r: gains[r.nom])
            scores.sort(key=lambda s: (s[1] is not gagnant, s[0]))
        return scores[0][1], scores[0][0], scores[1][0]


# ---------------------------------------------------------------- actions


KEYS = ['Tab', 'shift+Tab', 'Return', 'space', 'Left', 'Right', 'Up', 'Down', 'Escape']
# Weights of each action, screen by screen. "t:NAME" clicks the centre of that
# target of the screen's JSON, "k:KEY" presses a key, "click" clicks anywhere in
# the window, "drag" drags one of the points shown in amber (the image points)
# to a random place on the grid, "motif" touches the tiling, "type" types a few
# letters into one of the QR card's fields, "wait" does nothing this step.
# Leaving an exercise before its end (its quit button, Escape) is kept rare enough
# that exercises of 20 questions still reach the results panel now and then.
POIDS = {
    'home': {'t:Bt01': 8, 't:Bt02': 8, 't:Bt03': 8, 't:btq5': 6, 't:btq10': 3, 't:btq15': 2, 't:btq20': 1,
             't:bt01': 2, 't:bt02': 2, 't:bt03': 2, 't:bt04': 2, 't:bt05': 2, 't:bt06': 2, 't:btInfos': 5,
             'click': 15, 'k:Tab': 6, 'k:shift+Tab': 2, 'k:Return': 4, 'k:space': 3, 'k:Left': 1, 'k:Right': 1,
             'k:Up': 1, 'k:Down': 1, 'k:Escape': 2},
    'about': {'click': 60, 'k:Escape': 20, 't:btMail': 4, 'k:Tab': 6, 'k:Return': 5, 'k:space': 5},
    'exercise-point/question': {'drag': 30, 't:BtValider': 25, 'k:Return': 8, 'click': 12, 'k:Tab': 5,
                                'k:shift+Tab': 2, 'k:space': 3, 'k:Left': 2, 'k:Right': 2, 'k:Up': 2, 'k:Down': 2,
                                't:btQuit': 1, 'k:Escape': 1},
    'exercise-tiling/question': {'motif': 30, 't:btValider': 25, 'k:Return': 8, 'k:Left': 3, 'k:Right': 3,
                                 'k:Up': 3, 'k:Down': 3, 'click': 8, 'k:Tab': 5, 'k:space': 5, 't:btQuit': 1,
                                 'k:Escape': 1},
    'verdict': {'click': 55, 'k:Return': 25, 'k:space': 8, 'k:Tab': 4, 'k:Escape': 1, 't:btQuit': 1, 'k:Left': 2},
    'quit': {'t:btAnnuler': 35, 't:btValider': 35, 'k:Escape': 12, 'k:Return': 8, 'k:Tab': 5, 'click': 5},
    'results': {'t:btGenererQR': 50, 't:btRetourMenu': 30, 'click': 10, 'k:Tab': 4, 'k:Return': 3, 'k:Escape': 3},
    'qr/entry': {'type': 45, 't:btValider': 25, 't:btAnnuler': 8, 'k:Escape': 5, 'k:Return': 7, 'k:Tab': 5,
                 'click': 5},
    'qr/code': {'t:btMenu': 35, 't:btModifierQR': 25, 'k:Escape': 20, 'click': 10, 'k:Tab': 5, 'k:Return': 5},
    None: {'wait': 70, 'click': 15, 'k:Return': 5, 'k:Escape': 5, 'k:Tab': 5},
}
POIDS['exercise-figure/question'] = POIDS['exercise-point/question']
for _n in ('exercise-point/verdict', 'exercise-figure/verdict', 'exercise-tiling/verdict'):
    POIDS[_n] = POIDS['verdict']
AMBRE = (0xFB, 0xC6, 0x51)


class Marche:
    def __init__(self, zone, alea):
        self.alea = alea
        self.x0, self.y0, self.w, self.h = zone

    def xdo(self, *args):
        subprocess.run(['xdotool'] + [str(a) for a in args], check=True)

    def clic(self, x, y):
        self.xdo('mousemove', self.x0 + x, self.y0 + y, 'click', 1)

    def au_hasard(self):
        return self.alea.randrange(2, self.w - 2), self.alea.randrange(2, self.h - 2)

    def aire(self, ref, bandeau, panneau):
        """The play area: below the banner, left of the instruction panel."""
        b, p = ref.rect(bandeau), ref.rect(panneau)
        if b is None or p is None:
            return (0, 0, self.w, self.h)
        return (0, int(b[1] + b[3]), int(p[0]), self.h - int(b[1] + b[3]))

    def glisser(self, saisie, ref):
        n = '1' if ref.kind == 'exercise-point' else '2'
        ax, ay, aw, ah = self.aire(ref, 'BdEx0' + n, 'ConsigneEx' + n)
        points = [(x, y) for y in range(ay + 1, ay + ah - 1, 3) for x in range(ax + 1, ax + aw - 1, 3)]
        r, g, b = saisie.lecture(saisie.decalages(points))
        ambre = [p for p, u, v, w in zip(points, r, g, b)
                 if abs(u - AMBRE[0]) + abs(v - AMBRE[1]) + abs(w - AMBRE[2]) < 60]
        if not ambre:
            return 'drag: no amber point'
        px, py = self.alea.choice(ambre)
        autour = [(x, y) for x, y in ambre if abs(x - px) <= 14 and abs(y - py) <= 14]
        sx = round(sum(x for x, _ in autour) / len(autour))
        sy = round(sum(y for _, y in autour) / len(autour))
        tx, ty = self.alea.randrange(ax + 10, ax + aw - 10), self.alea.randrange(ay + 10, ay + ah - 10)
        pas = []
        for k in range(1, 6):
            pas += ['mousemove', self.x0 + sx + (tx - sx) * k // 5, self.y0 + sy + (ty - sy) * k // 5, 'sleep', 0.02]
        self.xdo('mousemove', self.x0 + sx, self.y0 + sy, 'mousedown', 1, 'sleep', 0.02, *pas, 'mouseup', 1)
        return 'drag %d,%d -> %d,%d' % (sx, sy, tx, ty)

    def agir(self, saisie, ref):
        poids = POIDS[ref.nom if ref is not None else None]
        actions = list(poids)
        action = self.alea.choices(actions, weights=[poids[a] for a in actions])[0]
        if action == 'wait':
            return action
        if action.startswith('k:'):
            self.xdo('key', action[2:])
            return action
        if action.startswith('t:'):
            c = ref.centre(action[2:])
            if c is None:  # a target this state lacks: a random click instead
                action = 'click'
            else:
                self.clic(*c)
                return action
        if action == 'drag':
            return self.glisser(saisie, ref)
        if action == 'motif':
            ax, ay, aw, ah = self.aire(ref, 'BdEx03', 'ConsigneEx3')
            x, y = self.alea.randrange(ax + 5, ax + aw - 5), self.alea.randrange(ay + 5, ay + ah - 5)
            self.clic(x, y)
            return 'motif %d,%d' % (x, y)
        if action == 'type':
            champ = self.alea.choice(['ch_Nom', 'ch_Prenom'])
            self.clic(*ref.centre(champ))
            lettres = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'
            # A letter first: xdotool takes a word that starts with "-" for an option.
            mot = self.alea.choice(lettres) + ''.join(self.alea.choice(lettres + ' -')
                                                      for _ in range(self.alea.randint(0, 5)))
            args = ['type', '--delay', 20, mot]
            if self.alea.random() < 0.2:
                args = ['key', 'BackSpace', 'BackSpace'] + args
            self.xdo(*args)
            return 'type %s %r' % (champ, mot)
        x, y = self.au_hasard()
        self.clic(x, y)
        return 'click %d,%d' % (x, y)


def vivant(pid):
    # A process that has ended stays in /proc as a zombie until its parent waits.
    try:
        with open('/proc/%d/stat' % pid) as f:
            return f.read().rsplit(')', 1)[1].split()[0] != 'Z'
    except OSError:
        return False


def walk(args):
    ecran = Ecran()
    fenetre = int(args.window, 0)
    zone = settle(ecran, fenetre)
    _, _, w, h = zone
    alea = random.Random(args.seed)
    refs = faire_references(args.shot, w, h, os.path.join(args.work, 'references'), args.seed)
    classeur = Classeur(refs, w, h)
    trace = open(os.path.join(args.work, 'trace.txt'), 'w')
    marche = Marche(zone, alea)
    debut = time.time()
    fin = time.monotonic() + args.seconds
    vus = {k: 0 for k in KINDS}       # arrivals on each screen kind (an exercise opened, a panel shown)
    regards = {k: 0 for k in KINDS}   # steps spent on it
    etats = {}
    inconnus, de_suite, images_inconnues, actions = 0, 0, 0, 0
    precedent, mort = None, None
    while time.monotonic() < fin:
        if not vivant(args.pid) or ecran.geometrie(fenetre) is None:
            mort = 'the program died (or its window went) after %.0f s of walking' % (time.time() - debut)
            break
        if actions % 200 == 0 and ecran.geometrie(fenetre) != zone:
            mort = 'the window moved or changed size: %s, was %s' % (ecran.geometrie(fenetre), zone)
            break
        saisie = ecran.saisir(zone)
        if saisie is None:
            time.sleep(0.05)
            continue
        ref, ecart, suivant = classeur.classer(saisie)
        if ecart > INCONNU:
            ref = None
            inconnus += 1
            de_suite += 1
            # A screen that stays unlike every picture is worth a look afterwards.
            if de_suite == 40 and images_inconnues < 5:
                images_inconnues += 1
                saisie.ecrire_ppm(os.path.join(args.work, 'inconnu-%d.ppm' % images_inconnues))
        else:
            de_suite = 0
            regards[ref.kind] += 1
            etats[ref.nom] = etats.get(ref.nom, 0) + 1
            if ref.kind != precedent and ref.kind not in SUR.get(precedent, ()):
                vus[ref.kind] += 1
            precedent = ref.kind
        try:
            quoi = marche.agir(saisie, ref)
        except subprocess.CalledProcessError as e:
            quoi = 'failed: %s' % e
        actions += 1
        trace.write('%.2f %s %.3f %.3f %s\n' % (time.time() - args.t0, ref.nom if ref else '?', ecart, suivant,
                                                quoi))
        time.sleep(alea.uniform(0.05, 0.15))  # a pupil's pace, not a wait for the program
    trace.close()
    resultat = {'walk_start': debut - args.t0, 'walk_end': time.time() - args.t0, 'actions': actions,
                'window': list(zone), 'arrivals': vus, 'steps': regards, 'states': etats,
                'unrecognised_steps': inconnus, 'died': mort}
    with open(os.path.join(args.work, 'marche.json'), 'w') as f:
        json.dump(resultat, f, indent=1)
    if mort:
        print('FAIL: ' + mort)
        return 1
    return 0

# ---------------------------------------------------------------- summary


def pente(points):
    """Least-squares slope of (t, v)."""
    n = len(points)
    if n < 2:
        return float('nan')
    mt = sum(t for t, _ in points) / n
    mv = sum(v for _, v in points) / n
    d = sum((t - mt) ** 2 for t, _ in points)
    return sum((t - mt) * (v - mv) for t, v in points) / d if d else float('nan')


def summary(args):
    with open(args.walk) as f:
        m = json.load(f)
    lignes = []
    with open(args.csv) as f:
        next(f)
        for l in f:
            t, rss, hwm, anon = l.strip().split(',')
            lignes.append((float(t), int(rss), int(hwm), int(anon)))
    if not lignes:
        print('no samples')
        return 1
    s, e = m['walk_start'], m['walk_end']
    duree = e - s
    mib = lambda kb: kb / 1024

    def a(t):  # the last sample at or before t
        avant = [l for l in lignes if l[0] <= t + 1e-6]
        return avant[-1] if avant else lignes[0]

    x0, y0, w, h = m['window']
    print('walk: %.1f min, %d actions, window %dx%d at %d,%d; %d samples'
          % (duree / 60, m['actions'], w, h, x0, y0, len(lignes)))
    print('RSS when the walk began (t=%.0f s): %.1f MiB' % (s, mib(a(s)[1])))
    for k in (1, 5, 10, 20, 30):
        t = s + duree * k / 30
        l = a(t)
        quand = '%2d min' % k if abs(duree - 1800) < 30 else '%5.1f min (%d/30 of the walk)' % ((t - s) / 60, k)
        print('RSS at %s: %7.1f MiB (RssAnon %.1f)' % (quand, mib(l[1]), mib(l[3])))
    pic = max(lignes, key=lambda l: l[1])
    print('max RSS sampled: %.1f MiB at %.1f min of the walk; VmHWM at the end %.1f MiB'
          % (mib(pic[1]), (pic[0] - s) / 60, mib(lignes[-1][2])))
    tiers = [l for l in lignes if s + 2 * duree / 3 <= l[0] <= e]
    print('last third: RSS %+.3f MiB/min, RssAnon %+.3f MiB/min (%d samples)'
          % (60 * mib(pente([(l[0], l[1]) for l in tiers])), 60 * mib(pente([(l[0], l[3]) for l in tiers])),
             len(tiers)))
    print('screens (arrivals / steps): ' + ', '.join('%s %d/%d' % (k, m['arrivals'][k], m['steps'][k])
                                                   for k in KINDS))
    print('states (steps): ' + ', '.join('%s %d' % kv for kv in sorted(m['states'].items())))
    print('steps on no known screen (transitions): %d of %d' % (m['unrecognised_steps'], m['actions']))
    jamais = [k for k in KINDS if m['arrivals'][k] == 0]
    if jamais:
        print('FAIL: the walk never reached: ' + ', '.join(jamais))
        return 1
    return 0


def main():
    p = argparse.ArgumentParser()
    sub = p.add_subparsers(dest='quoi', required=True)
    q = sub.add_parser('walk')
    q.add_argument('--pid', type=int, required=True)
    q.add_argument('--window', required=True)
    q.add_argument('--shot', required=True)
    q.add_argument('--seconds', type=float, required=True)
    q.add_argument('--t0', type=float, required=True)
    q.add_argument('--work', required=True)
    q.add_argument('--seed', type=int, default=1)
    q = sub.add_parser('summary')
    q.add_argument('csv')
    q.add_argument('walk')
    args = p.parse_args()
    return walk(args) if args.quoi == 'walk' else summary(args)


if __name__ == '__main__':
    sys.exit(main())
