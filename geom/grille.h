#pragma once
#include "geom/angle.h"
#include "geom/arrondi.h"
#include "geom/grille_registre.h"
#include "geom/pointdesign.h"
#include "geom/pointg.h"
#include "geom/polygone.h"
#include "geom/transformation.h"

#include <QGraphicsObject>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

namespace geom {

class Calque;

// The drawing surface of every figure: a square grid with its coordinate system
// (squares, origin near the centre, y upwards) and the registries of the named
// figures drawn on it. Figures are addressed by the names of their points; an
// operation on a missing figure writes one French line to the velmora.geom log
// and changes nothing.
class Grille : public QGraphicsObject {
    Q_OBJECT
public:
    Grille(qreal width, qreal height, int nbCarre, QRgb colorFond, bool afficheGrille, QRgb colorGrid,
           QGraphicsItem *parent = nullptr);
    ~Grille() override;

    // The drawn rectangle plus the outer half of its 2-pixel border.
    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // --- Grid and coordinates -------------------------------------------------
    qreal largeur() const { return _width; }
    qreal hauteur() const { return _height; }
    qreal espace() const { return _espaceH; }
    QRgb couleurFond() const { return _colorFond; }
    QRgb couleurGrille() const { return _colorGrid; }
    bool afficheGrille() const { return _afficheGrille; }
    bool axesCentres() const { return _axesCentres; }
    qreal pas() const { return _pas; }
    const Quadrillage &quadrillage() const { return _quadrillage; }
    const QList<qreal> &arrayGrilleX() const { return _arrayGrilleX; }
    const QList<qreal> &arrayGrilleY() const { return _arrayGrilleY; }
    Calque *fond() const { return _background; }
    Calque *lignes() const { return _grille; }
    Calque *axes() const { return _axes; }
    QGraphicsItem *graduations() const { return _graduations; }

    int getNbCarresH() const { return _nbCarre; }
    int getNbCarresV() const { return _nbCarreV; }
    int getLongueurCarre() const { return int(_espaceH); }
    QPointF getCoordoXY(qreal gx, qreal gy) const { return _quadrillage.versPixels(gx, gy); }

    void addRepere(bool show, qreal pas);
    void removeRepere();
    void supprimeTout();

    // Puts an item of the grid on top of its stack.
    void metAuDessus(QGraphicsItem *item);

    // --- Points -----------------------------------------------------------------
    void addPoint(const QString &name, qreal gx, qreal gy, const PointDesign &design);
    void removePoint(const QString &name);
    void removeAllPoints();
    void renamePoint(const QString &ancien, const QString &nouveau);
    void setDesignPoint(const QString &name, const PointDesign &design);
    std::optional<PointDesign> getDesignPoint(const QString &name) const;
    void affichePoint(const QString &name, bool visible);
    std::optional<QPointF> getMilieu(const QString &a, const QString &b) const;
    QPointF getCoordoPoint(const QString &name) const;
    QPointF getCoordoPointXY(const QString &name) const;
    PointG *idPoint(const QString &name) const;
    bool checkPoint(const QString &name) const;
    const QList<PointG *> &arrayPoint() const { return _points.objets(); }
    QString nomRegistre(const PointG *p) const { return _points.nomDe(p); }

    // --- Transformations (grid coordinates, images rounded to tenths) ----------
    static QPointF getSymetrieCentraleAvecCoordo(qreal x, qreal y, qreal cx, qreal cy);
    static QPointF getRotationAvecCoordo(qreal x, qreal y, qreal cx, qreal cy, qreal angle);
    static QPointF getTranslationAvecCoordo(qreal x, qreal y, qreal ux, qreal uy, qreal vx, qreal vy);
    static QPointF getHomothetieAvecCoordo(qreal x, qreal y, qreal cx, qreal cy, qreal k);
    static QPointF getSymetrieAxialeEquationAvecCoordo(qreal x, qreal y, const DroiteEquation &droite);
    QPointF getSymetrieCentrale(const QString &a, const QString &o) const;
    QPointF getRotation(const QString &a, const QString &o, qreal angle) const;
    QPointF getTranslation(const QString &a, const QString &u, const QString &v) const;
    QPointF getHomothetie(const QString &a, const QString &o, qreal k) const;
    QPointF getSymetrieAxialeEquation(const QString &a, const DroiteEquation &droite) const;
    QPointF getSymetrieAxialePoint(const QString &a, const QString &p, const QString &q) const;

    // --- Polygons ---------------------------------------------------------------
    void tracePolySommets(const QStringList &noms, const PolygonDesign &design);
    void removePolySommets(const QStringList &noms);
    void removePolySommetsByName(const QString &nomRegistre);
    void removeAllPolySommets();
    PolygonDesign getDesignPolySommets(const QString &nomRegistre) const;
    Polygone *idPolySommetsByName(const QString &nomRegistre) const { return _polygones.premier(nomRegistre); }
    const QList<Polygone *> &arrayPolySommets() const { return _polygones.objets(); }
    QStringList nomsPolySommets() const { return _polygones.noms(); }

    // --- Angle marks ------------------------------------------------------------
    int getAngleAvecH(const QString &a, const QString &b) const;
    void addAngle(const QString &v, const QString &b, const QString &c);
    void removeAngle(const QString &v, const QString &b, const QString &c);
    void removeAngleByName(const QString &nomRegistre);
    void removeAllAngles();
    Angle *idAngleByName(const QString &nomRegistre) const;
    const QList<Angle *> &arrayAngle() const { return _angles.objets(); }
    QStringList nomsAngles() const { return _angles.noms(); }

    // --- Registry names ---------------------------------------------------------
    static QString nomPoint(const QString &name) { return QStringLiteral("point") + name; }
    static QString nomPoly(const QStringList &noms);
    static QString nomAngle(const QString &v, const QString &b, const QString &c);

private:
    void drawGrid(bool show);
    void metEnForme(QGraphicsSimpleTextItem *label) const;
    QGraphicsSimpleTextItem *nouvelleEtiquette(qreal valeur, QGraphicsItem *parent) const;
    template <class T>
    void supprime(const QList<T *> &figures);

    qreal _height;
    qreal _width;
    int _nbCarre;
    QRgb _colorFond;
    QRgb _colorGrid;
    qreal _espaceH;
    int _nbCarreV;
    bool _afficheGrille;
    bool _axesCentres = false;
    qreal _pas = 1;
    Calque *_background;
    Calque *_grille;
    Calque *_axes;
    QGraphicsItem *_graduations = nullptr;
    QList<qreal> _arrayGrilleX;
    QList<qreal> _arrayGrilleY;
    Registre<PointG> _points;
    Registre<Polygone> _polygones;
    Registre<Angle> _angles;

    Quadrillage _quadrillage;
    qreal _zSommet = 0;
};

// Writes one diagnostic line of the grid, exactly as given.
void journal(const QString &ligne);

} // namespace geom
