"""What a screen reader finds in the running program, read through at-spi.

Each command polls the accessibility tree until what it looks for is there or
its time limit runs out (then it says what it saw and fails):

  accessibilite.py boutons DELAI       the home screen's buttons, names and roles
  accessibilite.py texte DELAI DEBUT   a text of the screen starting with DEBUT
      (or with one of DEBUT's alternatives, separated by |)
  accessibilite.py focus DELAI         prints the focused item's name and description
  accessibilite.py description DELAI ATTENDUE   the focused item says ATTENDUE
  accessibilite.py annonce DELAI ATTENDUE COMMANDE...   runs the command (keys
      sent with xdotool) and waits for the point's description-changed event
      with ATTENDUE (what Orca itself says is checked by orca.sh)
  accessibilite.py champs DELAI NOM TEXTE   the QR card's two fields, each one
      object of the tree, named, editable, not read-only, and the field NOM the
      one object focused, holding TEXTE
"""
import subprocess
import sys
import time

import pyatspi

HOME = {
    "5 questions": "radio button",
    "10 questions": "radio button",
    "15 questions": "radio button",
    "20 questions": "radio button",
    "Symétrie axiale": "check box",
    "Symétrie centrale": "check box",
    "Translation": "check box",
    "Rotation": "check box",
    "Homothétie": "check box",
    "Toutes les transformations": "check box",
    "Exercice 1\u202f: image d’un point par une transformation": "push button",
    "Exercice 2\u202f: image d’une figure par une transformation": "push button",
    "Exercice 3\u202f: pavage du plan": "push button",
    "À propos": "push button",
}


def programme():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Velmora":
            return app
    return None


def noeuds(racine, profondeur=0):
    """Every object below the application, depth first, in reading order."""
    if racine is None or profondeur > 12:
        return
    yield racine
    for i in range(racine.childCount):
        try:
            c = racine.getChildAtIndex(i)
        except Exception:  # the tree changes while it is read
            continue
        yield from noeuds(c, profondeur + 1)


def lus():
    app = programme()
    out = []
    for n in noeuds(app):
        try:
            out.append((n.name, n.getRoleName(), n.description,
                        n.getState().contains(pyatspi.STATE_FOCUSED)))
        except Exception:
            continue
    return out


CHAMPS = ("Nom", "Prénom")
ROLES_TEXTE = ("text", "entry")


def champs(vu_focus, texte_attendu):
    """What is wrong with the card's fields as the tree shows them, or []."""
    textes, focus = [], []
    for n in noeuds(programme()):
        try:
            etats = n.getState()
            role = n.getRoleName()
            if role in ROLES_TEXTE:
                t = n.queryText()
                textes.append((n.name, etats.contains(pyatspi.STATE_EDITABLE),
                               etats.contains(pyatspi.STATE_READ_ONLY), t.getText(0, t.characterCount)))
            if etats.contains(pyatspi.STATE_FOCUSED):
                focus.append((n.name, role))
        except Exception:
            continue
    fautes = []
    if sorted(nom for nom, _, _, _ in textes) != sorted(CHAMPS):
        fautes.append("the text objects are %r, not one per field" % textes)
    for nom, editable, lecture_seule, _ in textes:
        if not editable or lecture_seule:
            fautes.append("%r is not editable (editable %s, read-only %s)" % (nom, editable, lecture_seule))
    if [nom for nom, _ in focus] != [vu_focus]:
        fautes.append("focused: %r, not %r alone" % (focus, vu_focus))
    lu = [t for nom, _, _, t in textes if nom == vu_focus]
    if lu != [texte_attendu]:
        fautes.append("%r holds %r, not %r" % (vu_focus, lu, texte_attendu))
    return fautes


def attendre(delai, trouve):
    fin = time.monotonic() + delai
    vu = []
    while time.monotonic() < fin:
        vu = lus()
        r = trouve(vu)
        if r:
            return r
        time.sleep(0.1)
    print("FAIL: not found in the accessible tree; it holds:")
    for n in vu:
        print("  ", n)
    sys.exit(1)


def annonce(delai, evenement, lu, accepte, commande):
    """Runs the command and listens for `evenement`; `lu` reads the event's
    source, `accepte` says whether that is the announcement awaited."""
    from gi.repository import GLib

    entendu = []
    trouve = []

    def ecoute(event):
        try:
            d = lu(event.source)
        except Exception:
            return
        entendu.append(d)
        if accepte(d):
            trouve.append(d)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(ecoute, evenement)

    def lancer():
        subprocess.run(commande, check=True)
        return False

    def fin():
        pyatspi.Registry.stop()
        return False

    # The registry has told the program of the listener before this returns to
    # the loop; the keys go from there.
    GLib.idle_add(lancer)
    GLib.timeout_add(int(delai * 1000), fin)
    pyatspi.Registry.start()
    if not trouve:
        print("FAIL: not announced; heard %r" % entendu)
        sys.exit(1)
    print("announced: " + trouve[0])


def main():
    commande, delai = sys.argv[1], float(sys.argv[2])
    if commande == "boutons":
        def tous(vu):
            roles = {nom: role for nom, role, _, _ in vu}
            return all(roles.get(n) == r for n, r in HOME.items())
        attendre(delai, tous)
        print("home screen: %d buttons with their roles" % len(HOME))
    elif commande == "texte":
        debuts = tuple(sys.argv[3].split("|"))
        nom = attendre(delai, lambda vu: next((n for n, _, _, _ in vu if n.startswith(debuts)), None))
        print(nom)
    elif commande == "focus":
        # Before any item has the focus the window has it: the item is the
        # focused one below it.
        n = attendre(delai, lambda vu: next(((n, d) for n, r, d, f in reversed(vu) if f and n and r != "frame"),
                                            None))
        print(n[0] + "\t" + n[1])
    elif commande == "description":
        attendue = sys.argv[3]
        attendre(delai, lambda vu: any(f and d == attendue for _, r, d, f in vu if r != "frame"))
        print(attendue)
    elif commande == "champs":
        focus, texte = sys.argv[3], sys.argv[4]
        fin = time.monotonic() + delai
        fautes = champs(focus, texte)
        while fautes and time.monotonic() < fin:
            time.sleep(0.1)
            fautes = champs(focus, texte)
        if fautes:
            print("FAIL: the QR card's fields: " + "; ".join(fautes))
            sys.exit(1)
        print("fields: Nom and Prénom, editable; %s focused alone, holding %r" % (focus, texte))
    elif commande == "annonce":
        attendue = sys.argv[3]
        annonce(delai, "object:property-change:accessible-description", lambda o: o.description,
                lambda d: d == attendue, sys.argv[4:])
    else:
        sys.exit("unknown command " + commande)


main()
