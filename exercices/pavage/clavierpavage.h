#pragma once
#include <QList>
#include <QPolygonF>
#include <QString>

#include <functional>

namespace pavage {

class DessinPavage;
struct DonneesPavage;
struct PointDonnees;

// Makes each motif of the drawn tiling a member of one keyboard group: the
// arrows go from motif to motif, Space chooses one, Enter chooses and validates.
// A screen reader hears its number, then its shape and its neighbours, and
// whether it is the one chosen (`choisi` gives its number, 0 for none).
void motifsAuClavier(DessinPavage &dessin, std::function<int()> choisi);

// What a pupil who cannot see the tiling hears of it.
// The shape of a motif: "triangle équilatéral", "carré", "losange", "hexagone"…
QString formeLue(const QPolygonF &contour);
// The motifs sharing a piece of side with motif n, in increasing order.
QList<int> voisins(const DonneesPavage &d, int n);
// "triangle équilatéral, voisin des motifs 11, 13 et 17"
QString descriptionMotif(const DonneesPavage &d, int n);
// The same for motif n of tiling `pavage` (1 to 5), kept once worked out.
const QString &descriptionMotif(int pavage, int n);
// Where a lettered point lies: "sommet commun aux motifs 10, 14 et 15",
// "centre du motif 15", "sur le côté commun aux motifs 3 et 4", "hors du
// pavage, près du motif 2".
QString lieuLu(const DonneesPavage &d, const PointDonnees &p);

} // namespace pavage
