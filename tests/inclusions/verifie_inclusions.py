#!/usr/bin/env python3
"""Fails when a file includes a header it may not use.

  verifie_inclusions.py BUILD/inclusions.json

The JSON is written by tests/inclusions/CMakeLists.txt at configure time: every
target with its sources, links, include directories and header sets. A file may
include
  - any header of its own room (the library whose header sets list it, or whose
    sources list the .cpp);
  - a header in a public header set of a room its target links directly, or
    reaches through PUBLIC (interface) links.
A room's PRIVATE header sets are its own. Headers of no room (test, benchmark and
tool helpers) may be included by tests, benchmarks and tools, and are checked in
the context of each target that reaches them; a room may not include them. Every
header in a room's folder must be in one of its header sets.
"""
import json
import os
import re
import sys

# Known violations left in place, each with why; the check fails once one is no
# longer needed, so that it goes too. (including file, included header): reason.
EXCEPTIONS = {
}

# Rooms whose headers are not sorted into header sets yet: all their headers
# count as public. Each goes once its CMakeLists.txt declares its sets.
PIECES_NON_TRIEES = {
}

TYPES_PIECE = {'STATIC_LIBRARY', 'SHARED_LIBRARY', 'MODULE_LIBRARY'}
EXTENSIONS_SOURCE = ('.h', '.hpp', '.hh', '.hxx', '.c', '.cc', '.cpp', '.cxx')
EXTENSIONS_ENTETE = ('.h', '.hpp', '.hh', '.hxx')
INCLUSION = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
BUILD_INTERFACE = re.compile(r'^\$<BUILD_INTERFACE:(.*)>$')
LINK_ONLY = re.compile(r'^\$<LINK_ONLY:(.*)>$')


def clef(chemin):
    """One spelling per file, whatever the case rules of the file system."""
    return os.path.normcase(os.path.realpath(chemin))


def sous(chemin, dossier):
    try:
        return os.path.commonpath([clef(chemin), clef(dossier)]) == clef(dossier)
    except ValueError:  # another drive
        return False


class Verification:
    def __init__(self, manifeste):
        self.racine = os.path.realpath(manifeste['source_root'])
        # An in-source build has no build tree apart to leave out.
        construction = clef(manifeste['binary_root'])
        self.construction = None if construction == clef(self.racine) else construction
        self.cibles = {c['name']: c for c in manifeste['targets']}
        self.pieces = {n: c for n, c in self.cibles.items()
                       if c['type'] in TYPES_PIECE and self.dedans(c['source_dir'])
                       and clef(c['source_dir']) != clef(self.racine)}
        self.erreurs = []
        self.exceptions_vues = set()
        self.proprietaire = {}  # header -> (room, set name, public)
        for nom, piece in self.pieces.items():
            publics = set(piece['INTERFACE_HEADER_SETS'])
            for ensemble, fichiers in piece['HEADER_SETS'].items():
                for f in fichiers:
                    if f.startswith('$<'):
                        continue
                    f = os.path.join(piece['source_dir'], f)
                    self.proprietaire[clef(f)] = (nom, ensemble, ensemble in publics)
        self.sources_de = {}  # .cpp -> room whose sources list it
        for nom, piece in self.pieces.items():
            for f in self.sources(piece):
                if not f.endswith(EXTENSIONS_ENTETE):
                    self.sources_de[clef(f)] = nom
        self.acces = {}
        self.lus = 0  # includes of the repository's own headers read

    def dedans(self, chemin):
        """In the source tree and not in the build tree (which may lie inside it)."""
        return sous(chemin, self.racine) and not (self.construction and sous(chemin, self.construction))

    def nom(self, chemin):
        return os.path.relpath(os.path.realpath(chemin), self.racine).replace(os.sep, '/')

    def sources(self, cible):
        for s in cible['SOURCES']:
            if s.startswith('$<'):
                continue
            s = os.path.join(cible['source_dir'], s)
            if s.endswith(EXTENSIONS_SOURCE) and self.dedans(s) and os.path.isfile(s):
                yield s

    def piece_du_dossier(self, fichier):
        """The room whose folder holds the file (the deepest one), or None."""
        meilleur, longueur = None, -1
        for nom, piece in self.pieces.items():
            d = clef(piece['source_dir'])
            if sous(fichier, d) and len(d) > longueur:
                meilleur, longueur = nom, len(d)
        return meilleur

    def entetes_du_dossier(self, nom):
        """The headers in a room's folder and not in a deeper room's."""
        for dossier, sous_dossiers, fichiers in os.walk(self.pieces[nom]['source_dir']):
            sous_dossiers[:] = sorted(s for s in sous_dossiers if not s.startswith('.')
                                      and self.dedans(os.path.join(dossier, s)))
            for f in sorted(fichiers):
                f = os.path.join(dossier, f)
                if f.endswith(EXTENSIONS_ENTETE) and self.piece_du_dossier(f) == nom:
                    yield f

    def liens(self, cible, publics_seulement):
        """The targets named by a target's links: all that it links itself, or
        only those its dependants get too."""
        if publics_seulement or cible['type'] == 'INTERFACE_LIBRARY':
            entrees = cible['INTERFACE_LINK_LIBRARIES']
        else:
            entrees = cible['LINK_LIBRARIES']
        for e in entrees:
            m = LINK_ONLY.match(e)
            if m:
                if publics_seulement:
                    continue  # a PRIVATE link of a static library
                e = m.group(1)
            if e in self.cibles:
                yield e

    def accessibles(self, nom):
        """The target itself, what it links, and what those bring through their
        PUBLIC (interface) links."""
        if nom not in self.acces:
            vus = {nom}
            a_voir = list(self.liens(self.cibles[nom], False))
            while a_voir:
                n = a_voir.pop()
                if n not in vus:
                    vus.add(n)
                    a_voir.extend(self.liens(self.cibles[n], True))
            self.acces[nom] = vus
        return self.acces[nom]

    def dossiers_inclus(self, nom):
        dossiers = []
        for n in [nom] + sorted(self.accessibles(nom) - {nom}):
            c = self.cibles[n]
            for d in c['INCLUDE_DIRECTORIES' if n == nom else 'INTERFACE_INCLUDE_DIRECTORIES']:
                m = BUILD_INTERFACE.match(d)
                if m:
                    d = m.group(1)
                if not d.startswith('$<') and d not in dossiers:
                    dossiers.append(d)
        if self.racine not in dossiers:
            dossiers.append(self.racine)
        return dossiers

    def resoudre(self, fichier, forme, texte, dossiers):
        candidats = ([os.path.dirname(fichier)] if forme == '"' else []) + dossiers
        for d in candidats:
            p = os.path.normpath(os.path.join(d, texte))
            if os.path.isfile(p):
                return p if self.dedans(p) else None
        return None

    def piece_de(self, fichier):
        k = clef(fichier)
        if k in self.proprietaire:
            return self.proprietaire[k][0]
        return self.sources_de.get(k) or self.piece_du_dossier(fichier)

    def statut(self, entete):
        """(room, set name, public) of a header, or None for a header of no room."""
        k = clef(entete)
        if k in self.proprietaire:
            return self.proprietaire[k]
        piece = self.piece_du_dossier(entete)
        if piece in PIECES_NON_TRIEES:
            return (piece, None, True)
        return None

    def erreur(self, fichier, entete, message):
        paire = (self.nom(fichier), self.nom(entete))
        if paire in EXCEPTIONS:
            self.exceptions_vues.add(paire)
        elif message not in self.erreurs:
            self.erreurs.append(message)

    def verifier_fichier(self, fichier, cible, chemin, vus):
        """Checks one file's includes as compiled for `cible`; `chemin` says how
        the target reached it."""
        if (clef(fichier), cible) in vus:
            return
        vus.add((clef(fichier), cible))
        piece = self.piece_de(fichier)
        contexte = piece or cible
        with open(fichier, encoding='utf-8') as f:
            texte = f.read()
        dossiers = self.dossiers_inclus(cible)
        for m in INCLUSION.finditer(texte):
            entete = self.resoudre(fichier, m.group(1), m.group(2), dossiers)
            if entete is None:
                continue  # outside the repository: Qt, the standard library, moc output
            self.lus += 1
            ici = self.nom(fichier) + chemin
            inclus = self.nom(entete)
            statut = self.statut(entete)
            if statut is None:
                if self.piece_du_dossier(entete):
                    continue  # in a room's folder but in none of its sets: reported apart
                if piece:
                    self.erreur(fichier, entete,
                                f'{ici} includes {inclus}, which belongs to no room '
                                f'(a test, benchmark or tool helper): {piece} may not depend on it')
                else:
                    self.verifier_fichier(entete, cible, f' (included by {ici})', vus)
                continue
            sa_piece, ensemble, public = statut
            if sa_piece == piece:
                continue
            lie = sa_piece in self.accessibles(contexte)
            if not public:
                self.erreur(fichier, entete,
                            f'{ici} includes {inclus}, which is internal to {sa_piece} '
                            f'(its PRIVATE header set "{ensemble}"): only {sa_piece}\'s own files '
                            f'may include it; declare it in a PUBLIC set if dependants rightly use it, '
                            f'or move what they need to a public header'
                            + ('' if lie else f'; besides, {contexte} does not link {sa_piece}'))
            elif not lie:
                liens = sorted(n for n in self.accessibles(contexte) if n in self.pieces and n != contexte)
                self.erreur(fichier, entete,
                            f'{ici} includes {inclus} of {sa_piece}, but {contexte} does not link '
                            f'{sa_piece}, directly or through PUBLIC links (it reaches {", ".join(liens) or "no room"})')

    def verifier_ensembles(self):
        for nom, piece in sorted(self.pieces.items()):
            if nom in PIECES_NON_TRIEES:
                if piece['HEADER_SETS']:
                    self.erreurs.append(f'{nom} declares header sets now: remove it from '
                                        f'PIECES_NON_TRIEES in tests/inclusions/verifie_inclusions.py')
                continue
            for f in self.entetes_du_dossier(nom):
                if clef(f) not in self.proprietaire:
                    self.erreurs.append(
                        f'{self.nom(f)} is in none of {nom}\'s header sets: add it to its '
                        f'PUBLIC FILE_SET HEADERS if dependants may include it, or to its PRIVATE '
                        f'one (internal) in {self.nom(piece["source_dir"])}/CMakeLists.txt')
        for k, (nom, ensemble, _) in sorted(self.proprietaire.items()):
            if self.piece_du_dossier(k) != nom:
                self.erreurs.append(f'{self.nom(k)} is in {nom}\'s header set "{ensemble}" '
                                    f'but lies outside {nom}\'s folder')

    def verifier(self):
        self.verifier_ensembles()
        vus = set()
        for nom in sorted(self.cibles):
            for s in self.sources(self.cibles[nom]):
                self.verifier_fichier(s, nom, '', vus)
        # A room's headers are checked as the room compiles them, listed in its
        # sources or not.
        for nom in sorted(self.pieces):
            for h in self.entetes_du_dossier(nom):
                self.verifier_fichier(h, nom, '', vus)
        # A manifest without rooms, or paths that match no file, would pass
        # without checking anything.
        if not self.pieces or not self.lus:
            self.erreurs.append(f'no room or no include of the repository\'s headers found: '
                                f'{len(self.pieces)} rooms, {self.lus} includes read')
        for paire, raison in sorted(EXCEPTIONS.items()):
            if paire not in self.exceptions_vues:
                self.erreurs.append(f'exception no longer needed, remove it from '
                                    f'tests/inclusions/verifie_inclusions.py: {paire[0]} -> {paire[1]} ({raison})')
        return self.erreurs


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding='utf-8') as f:
        verification = Verification(json.load(f))
    erreurs = verification.verifier()
    for e in erreurs:
        print(e)
    if erreurs:
        print(f'{len(erreurs)} include(s) or header set(s) out of place')
        return 1
    print(f'every include is one its target may use ({verification.lus} includes of '
          f'{len(verification.pieces)} rooms\' and helpers\' headers read)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
