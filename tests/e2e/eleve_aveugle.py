#!/usr/bin/env python3
"""A pupil who cannot see the screen, playing by keys and Orca's speech alone.

    python3 tests/e2e/eleve_aveugle.py ORCA_LOG

Orca runs with its debug log; what it would speak is read from the log's speech
lines. The pupil opens the point exercise, then the figure exercise, five
questions each, and solves every question right from what Orca said: the
instruction, the given points, the axis, the vector, the centre, the angle and its
sense in words, the ratio, and the start of each image point; the answer comes
from this file's own maths. Every wait polls, with a time limit. Prints what Orca
said for the first question, and FAIL: … on the first thing that goes wrong."""
import json
import math
import os
import re
import subprocess
import sys
import time

LOG = sys.argv[1]
DELAI = float(os.environ.get("VELMORA_E2E_DELAI", "30"))
NOMBRE = r"([−-]?\d+(?:,\d+)?)"
ESPACE = "[\u202f ]"  # Orca may pass the narrow no-break space on, or a plain one


def echec(quoi):
    print("FAIL: " + quoi)
    sys.exit(1)


def parole():
    """Everything Orca has spoken so far, an utterance a line."""
    try:
        with open(LOG, encoding="utf-8", errors="replace") as f:
            lignes = f.read().replace("\r", "").splitlines()
    except FileNotFoundError:
        return []
    out = []
    for l in lignes:
        m = re.search(r"SPEECH OUTPUT: '(.*?)' ?(\{'established.*)?$", l)
        if m:
            out.append(m.group(1))
    return out


def attendre(motif, depuis, quoi=None):
    """The first line spoken from index `depuis` on that matches, and its index."""
    fin = time.monotonic() + DELAI
    rx = re.compile(motif)
    while time.monotonic() < fin:
        lignes = parole()
        for i in range(depuis, len(lignes)):
            if rx.search(lignes[i]):
                return lignes[i], i
        time.sleep(0.05)
    echec("Orca to say « %s » (not within %d s); last said: %s" % (quoi or motif, DELAI, parole()[-5:]))


def touche(k):
    """A key, once Orca has had it: it echoes Tab, Return and Space."""
    n = len(parole())
    subprocess.run(["xdotool", "key", k], check=True)
    if k in ("Tab", "Return", "space"):
        attendre("^" + k.lower() + " $", n, "the echo of " + k)


def presser(k, motif):
    """Presses the key until Orca says what is awaited: the program takes keys only
    once what came before has come in (a screen, a verdict). Tab goes on at once
    to the next stop; Return waits a while before it is pressed again."""
    fin = time.monotonic() + DELAI
    n = len(parole())
    while time.monotonic() < fin:
        touche(k)
        t = time.monotonic() + (0.5 if k == "Tab" else 3)
        while time.monotonic() < t:
            lignes = parole()
            for i in range(n, len(lignes)):
                if re.search(motif, lignes[i]):
                    return lignes[i], i
            time.sleep(0.05)
    echec("Orca to say « %s » after %s" % (motif, k))


def nombre(t):
    return float(t.replace("−", "-").replace(",", "."))


def point_dit(texte, quoi):
    m = re.search(quoi + r" (\w)" + ESPACE + ": " + NOMBRE + ESPACE + "; " + NOMBRE, texte)
    return m


def lire_question(texte):
    """The transformation and the given points, from the words said."""
    points = {}
    for m in re.finditer(r"(?:Point|Centre) (\w)" + ESPACE + ": " + NOMBRE + ESPACE + "; " + NOMBRE, texte):
        points[m.group(1)] = (nombre(m.group(2)), nombre(m.group(3)))
    q = {"points": points}
    axe = re.search("La droite rouge passe par les points de coordonnées " + NOMBRE + ESPACE + "; " + NOMBRE +
                    " et " + NOMBRE + ESPACE + "; " + NOMBRE, texte)
    vecteur = re.search(r"Le vecteur va de (\w) à (\w)", texte)
    angle = re.search(r"d’angle (\d+)°", texte)
    rapport = re.search("de rapport " + NOMBRE, texte)
    if axe:
        q["axe"] = tuple(nombre(axe.group(i)) for i in range(1, 5))
    elif vecteur:
        p, r = points[vecteur.group(1)], points[vecteur.group(2)]
        q["vecteur"] = (r[0] - p[0], r[1] - p[1])
    elif angle:
        a = float(angle.group(1))
        q["angle"] = -a if "dans le sens des aiguilles d’une montre" in texte else a
    elif rapport:
        q["rapport"] = nombre(rapport.group(1))
    else:
        q["demi-tour"] = True
    return q


def image(q, m):
    x, y = m
    if "axe" in q:
        ax, ay, bx, by = q["axe"]
        ux, uy = bx - ax, by - ay
        t = ((x - ax) * ux + (y - ay) * uy) / (ux * ux + uy * uy)
        hx, hy = ax + t * ux, ay + t * uy
        return 2 * hx - x, 2 * hy - y
    if "vecteur" in q:
        return x + q["vecteur"][0], y + q["vecteur"][1]
    ox, oy = q["points"]["O"]
    if "angle" in q:
        r = math.radians(q["angle"])
        dx, dy = x - ox, y - oy
        return ox + dx * math.cos(r) - dy * math.sin(r), oy + dx * math.sin(r) + dy * math.cos(r)
    k = q.get("rapport", -1)
    return ox + k * (x - ox), oy + k * (y - oy)


def dit_nombre(v):
    return str(int(v)) if v == int(v) else ("%g" % v).replace(".", ",")


def resoudre(k, nb, depuis):
    """Question k: heard, solved, its points moved, validated; the verdict heard."""
    question, i = attendre(r"^notification Question %d sur %d\. " % (k, nb), depuis)
    q = lire_question(question)
    lettres = list(dict.fromkeys(re.findall(r"(\w)'", question.split(". Sur la grille")[0])))
    if not lettres:
        echec("no image point in: " + question)
    for n, x in enumerate(lettres):
        if x not in q["points"]:
            echec("%s not said in: %s" % (x, question))
        cible = tuple(round(c) for c in image(q, q["points"][x]))
        # The focus comes to the first image point by itself; Tab leads to the others.
        if n == 0:  # said as the focus came, just before or after the question
            _, j = attendre(r"^%s prime, " % x + NOMBRE + ESPACE + "; " + NOMBRE, depuis)
        else:
            _, j = presser("Tab", r"^%s prime, " % x + NOMBRE + ESPACE + "; " + NOMBRE)
        depart = re.search(r"^%s prime, " % x + NOMBRE + ESPACE + "; " + NOMBRE, parole()[j])
        dx, dy = cible[0] - nombre(depart.group(1)), cible[1] - nombre(depart.group(2))
        for _ in range(int(abs(dx))):
            touche("Right" if dx > 0 else "Left")
        for _ in range(int(abs(dy))):
            touche("Up" if dy > 0 else "Down")
        if dx or dy:
            attendre(r"^notification %s prime, %s" % (x, dit_nombre(cible[0])) + ESPACE + r"; %s\.$" % dit_nombre(cible[1]), j)
    n = len(parole())
    touche("Return")
    verdict, v = attendre(r"^notification (Bravo, c’est juste|Ce n’est pas juste)", n)
    if not verdict.startswith("notification Bravo"):
        echec("question %d judged wrong: %s | heard: %s" % (k, verdict, question))
    return parole()[depuis:v + 1], v


def exercice(numero, nb=5):
    # The home screen takes keys once it has come in; a setting changed by Space is said.
    presser("Tab", r"^%d questions" % nb)
    n = len(parole())
    touche("space")
    attendre(r"^selected", n, "selected after Space")
    presser("Tab", r"^Exercice %d" % numero + ESPACE)
    n = len(parole())
    touche("Return")
    dits = []
    for k in range(1, nb + 1):
        lignes, v = resoudre(k, nb, n)
        dits.append(lignes)
        n = v
        if k < nb:
            n = len(parole())
            presser("Return", r"^notification Question %d sur %d\. " % (k + 1, nb))
    presser("Return", r"^notification Bilan de l’exercice\. .*Réponses justes" + ESPACE + ": %d sur %d" % (nb, nb))
    # The focus is on Mon QR code; back to the menu for the next exercise.
    presser("Tab", r"^Retour au menu")
    touche("Return")
    return dits


# --- The tiling, by ear: the motif's shape and neighbours and the points' places
# are said; the answer comes from the tilings' geometry (assets/pavages), the way
# there from motif to motif by the arrows, each motif said as the focus comes.

PAVAGES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pavages")


def centroide(p):
    aire, gx, gy = 0.0, 0.0, 0.0
    for i in range(len(p)):
        (ax, ay), (bx, by) = p[i], p[(i + 1) % len(p)]
        c = ax * by - bx * ay
        aire += c
        gx += c * (ax + bx)
        gy += c * (ay + by)
    return gx / (3 * aire), gy / (3 * aire)


def cotes(p):
    return [(p[i], p[(i + 1) % len(p)]) for i in range(len(p))]


def voisins(motifs, n):
    """The motifs sharing more than a point of a side with motif n."""
    def le_long(a, b, c, d):
        ux, uy = b[0] - a[0], b[1] - a[1]
        l = math.hypot(ux, uy)
        ux, uy = ux / l, uy / l
        for q in (c, d):  # both ends of the other side on this side's line
            if abs((q[0] - a[0]) * uy - (q[1] - a[1]) * ux) > 0.5:
                return False
        t0 = (c[0] - a[0]) * ux + (c[1] - a[1]) * uy
        t1 = (d[0] - a[0]) * ux + (d[1] - a[1]) * uy
        return min(l, max(t0, t1)) - max(0, min(t0, t1)) > 1
    out = []
    for m, p in motifs.items():
        if m != n and any(le_long(a, b, c, d) for a, b in cotes(motifs[n]) for c, d in cotes(p)):
            out.append(m)
    return sorted(out)


def pavages():
    out = {}
    for k in range(1, 6):
        with open(os.path.join(PAVAGES, "pavage%02d.json" % k), encoding="utf-8") as f:
            d = json.load(f)
        out[k] = ({m["n"]: [tuple(c) for c in m["polygone"]] for m in d["motifs"]},
                  {p["lettre"]: (p["x"], p["y"]) for p in d["points"]})
    return out


def motif_image(motifs, points, q):
    """The motif holding the image of the given motif's centroid, in the tiling's
    units (y downwards), or None."""
    gx, gy = centroide(motifs[q["donne"]])
    ax, ay = points[q["a"]]
    if q["code"] == "SA":
        bx, by = points[q["b"]]
        ux, uy = bx - ax, by - ay
        t = ((gx - ax) * ux + (gy - ay) * uy) / (ux * ux + uy * uy)
        ix, iy = 2 * (ax + t * ux) - gx, 2 * (ay + t * uy) - gy
    elif q["code"] == "T":
        bx, by = points[q["b"]]
        ix, iy = gx + bx - ax, gy + by - ay
    elif q["code"] == "R":
        # Counterclockwise on the screen is clockwise in axes with y downwards.
        r = math.radians(q["angle"])
        vx, vy = gx - ax, gy - ay
        ix, iy = ax + vx * math.cos(r) + vy * math.sin(r), ay - vx * math.sin(r) + vy * math.cos(r)
    else:
        ix, iy = 2 * ax - gx, 2 * ay - gy
    for n, p in motifs.items():
        cx, cy = centroide(p)
        if math.hypot(cx - ix, cy - iy) < 1:
            return n
    return None


def lire_pavage(texte):
    m = re.search(r"Toucher l’image du motif (\d+) par (.*)", texte)
    q = {"donne": int(m.group(1))}
    reste = m.group(2)
    for code, motif in (("SA", r"axiale d’axe \((\w)(\w)\)"), ("SC", r"symétrie de centre (\w)"),
                        ("T", r"transforme (\w) en (\w)"), ("R", r"rotation" + ESPACE + r":\s*- de centre (\w)"),
                        ("H", r"homothétie" + ESPACE + r":\s*- de centre (\w)")):
        t = re.search(motif, reste)
        if t:
            q["code"], q["a"] = code, t.group(1)
            q["b"] = t.group(2) if t.lastindex and t.lastindex > 1 else None
            break
    angle = re.search(r"d’angle (\d+)°", reste)
    q["angle"] = float(angle.group(1)) if angle else 180
    if "dans le sens des aiguilles d’une montre" in reste:
        q["angle"] = -q["angle"]
    # The motifs each named point is said to stand on, where it is on their outlines.
    q["lieux"] = {}
    for m in re.finditer(r"Point (\w)" + ESPACE + r": (sommet|sur)[^.]*?motifs? ([\d, et]+)\.", texte):
        q["lieux"][m.group(1)] = sorted(int(v) for v in re.findall(r"\d+", m.group(3)))
    voisins_dits = re.search(r"Le motif %d" % q["donne"] + ESPACE + r": [^.]*?voisins? d(?:es|u) motifs? ([\d, et]+)\.", texte)
    q["voisins"] = sorted(int(v) for v in re.findall(r"\d+", voisins_dits.group(1))) if voisins_dits else None
    return q


def touchent(motifs, point):
    """The motifs whose outline passes through the point."""
    def distance(p, a, b):
        ux, uy = b[0] - a[0], b[1] - a[1]
        t = max(0, min(1, ((p[0] - a[0]) * ux + (p[1] - a[1]) * uy) / (ux * ux + uy * uy)))
        return math.hypot(p[0] - a[0] - t * ux, p[1] - a[1] - t * uy)
    return sorted(n for n, p in motifs.items() if any(distance(point, a, b) <= 0.5 for a, b in cotes(p)))


def motif_dit(depuis):
    """The motif Orca said last from index `depuis` on, if any."""
    for l in reversed(parole()[depuis:]):
        m = re.match(r"^Motif (\d+)\b", l)
        if m:
            return int(m.group(1))
    return None


def aller_au_motif(motifs, depart, cible):
    """The arrows, from motif to motif as Orca says them, towards the target."""
    fleches = {"Right": (1, 0), "Left": (-1, 0), "Up": (0, -1), "Down": (0, 1)}
    ici, essayees = depart, set()
    for _ in range(80):
        if ici == cible:
            return
        cx, cy = centroide(motifs[ici])
        tx, ty = centroide(motifs[cible])
        ordre = sorted(fleches, key=lambda k: -(fleches[k][0] * (tx - cx) + fleches[k][1] * (ty - cy)))
        k = next((k for k in ordre if (ici, k) not in essayees), None)
        if k is None:
            essayees = set()
            k = ordre[0]
        essayees.add((ici, k))
        n = len(parole())
        subprocess.run(["xdotool", "key", k], check=True)
        fin = time.monotonic() + 1.5
        while time.monotonic() < fin and motif_dit(n) is None:
            time.sleep(0.05)
        ici = motif_dit(n) or ici
    echec("motif %d not reached from motif %d by the arrows" % (cible, depart))


def pavage(nb=5):
    presser("Tab", r"^%d questions" % nb)
    touche("space")
    presser("Tab", r"^Exercice 3" + ESPACE)
    n = len(parole())
    touche("Return")
    tous = pavages()
    for k in range(1, nb + 1):
        question, i = attendre(r"^notification Question %d sur %d\. " % (k, nb), n)
        q = lire_pavage(question)
        choix = [(motif_image(m, p, q), m) for m, p in tous.values()
                 if q["a"] in p and (not q["b"] or q["b"] in p) and q["donne"] in m
                 and (q["voisins"] is None or voisins(m, q["donne"]) == q["voisins"])
                 and all(touchent(m, p[x]) == lieu for x, lieu in q["lieux"].items() if x in p)]
        choix = [c for c in choix if c[0]]
        # Tilings alike around the given motif may both fit: they must then agree.
        if not choix or len({c[0] for c in choix}) != 1:
            echec("%d tilings fit what was said, with different answers: %s" % (len(choix), question))
        cible, motifs = choix[0]
        # The focus comes to the given motif with the question.
        attendre(r"^Motif %d\b" % q["donne"], n)
        aller_au_motif(motifs, q["donne"], cible)
        n = len(parole())
        touche("Return")  # chooses the motif and validates
        verdict, v = attendre(r"^notification (Bravo, c’est juste|Ce n’est pas le bon motif)", n)
        if not verdict.startswith("notification Bravo") or "Le motif %d est le bon" % cible not in verdict:
            echec("tiling question %d: %s | heard: %s" % (k, verdict, question))
        if k < nb:
            n = len(parole())
            presser("Return", r"^notification Question %d sur %d\. " % (k + 1, nb))
    presser("Return", r"^notification Bilan de l’exercice\. .*Réponses justes" + ESPACE + ": %d sur %d" % (nb, nb))


premiere = exercice(1)
exercice(2)
pavage()
print("What Orca said for the first question of the point exercise, from the key that opened it:")
for l in premiere[0]:
    print("  " + l)
print("PASS: a blind pupil solved a point exercise, a figure exercise and a tiling exercise by ear")
