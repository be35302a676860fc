#pragma once
#include <QColor>
#include <QJsonObject>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <vector>

namespace pavage {

inline constexpr int kNombrePavages = 5;

// One motif of a tiling: its exact outline in the tiling's units (500 x 680,
// y downwards), its shade and where its number label sits.
struct MotifDonnees {
    int numero = 0;
    QPolygonF polygone;
    QColor couleur;
    QPointF etiquette;
};

// A lettered point: its position and the offset of its letter from the mark.
struct PointDonnees {
    QString lettre;
    QPointF position;
    QPointF decalageLettre;
};

// Everything known about one tiling, read from :/pavages/pavageNN.json, the one
// file that the drawing, the answer tables and the tests all use.
struct DonneesPavage {
    int numero = 0;
    QPolygonF cadre;      // the outline that the motifs cover exactly
    QColor contour;       // outline colour of the motifs
    QColor fond;          // the board behind them
    std::vector<MotifDonnees> motifs;
    std::vector<PointDonnees> points;
    // Motifs of the tiling drawn faintly past the patch's edge, where a point the
    // tables need lies off the patch; they are not motifs and take no touch.
    std::vector<QPolygonF> prolongements;
    QJsonObject tables;   // the rows as written in the file

    const MotifDonnees *motif(int n) const;
    const PointDonnees *point(const QString &lettre) const;
};

// Tiling k (1 to 5), read once and kept. An unknown k gives an empty tiling.
const DonneesPavage &donneesPavage(int k);

// "pavage01" .. "pavage05".
QString nomPavage(int k);

} // namespace pavage
