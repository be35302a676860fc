#pragma once
#include "geom/angle.h"
#include "geom/arrondi.h"
#include "geom/cercleg.h"
#include "geom/droiteg.h"
#include "geom/grille_registre.h"
#include "geom/pointdesign.h"
#include "geom/pointg.h"
#include "geom/polygone.h"
#include "geom/segmentg.h"
#include "geom/transformation.h"

#include <QGraphicsObject>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <optional>

namespace geom {

class Calque;
class PointMobile;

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
    // The bounding rectangle of a grid built with these sizes, before it is built.
    static QRectF cadrePour(qreal width, qreal height, int nbCarre);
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

    // --- Draggable points (geom/grille_mobile.cpp, geom/pointmobile.h) ---------
    void addMobilePoint(const QString &name, qreal gx, qreal gy, const PointDesign &design, bool magnetique);
    // Makes an existing point draggable; a point already draggable is left as it is.
    void setMobilePoint(const QString &nom, bool magnetique);
    // Replaces the point by a fixed one where it stands (hundredths of a square).
    void setImmobilePoint(const QString &name);
    // The drag behaviour of a point, or nullptr for a fixed or missing point.
    PointMobile *pointMobile(const QString &name) const;
    // Lands every gliding point on its intersection at once: a validation judges
    // where the pupil dropped the point, not where the glide has got to.
    void termineGlissements();
    // A copy of the point, in no registry, child of the grid until placed.
    PointG *clonePoint(const QString &name);
    // Turns point N about point `centre` (positive angle clockwise on screen),
    // restyles and relabels it; the label stays upright. Returns the point.
    PointG *setRotation(const QString &name, const QString &centre, qreal angle, const QString &nouveauNom,
                        const PointDesign &design);
    // The item's own turn stays reachable beside the point operation of that name.
    using QGraphicsObject::setRotation;
    // --- end of draggable points ---------------------------------------------------

    // --- Transformations (grid coordinates, images rounded to tenths) ----------
    static QPointF getSymetrieCentraleAvecCoordo(qreal x, qreal y, qreal cx, qreal cy)
    {
        return Transformation::symetrieCentrale({cx, cy}).image({x, y});
    }
    static QPointF getRotationAvecCoordo(qreal x, qreal y, qreal cx, qreal cy, qreal angle)
    {
        return Transformation::rotation({cx, cy}, angle).image({x, y});
    }
    static QPointF getTranslationAvecCoordo(qreal x, qreal y, qreal ux, qreal uy, qreal vx, qreal vy)
    {
        return Transformation::translation({ux, uy}, {vx, vy}).image({x, y});
    }
    static QPointF getHomothetieAvecCoordo(qreal x, qreal y, qreal cx, qreal cy, qreal k)
    {
        return Transformation::homothetie({cx, cy}, k).image({x, y});
    }
    static QPointF getSymetrieAxialeEquationAvecCoordo(qreal x, qreal y, const DroiteEquation &droite)
    {
        return Transformation::symetrieAxiale(droite).image({x, y});
    }
    QPointF getSymetrieCentrale(const QString &a, const QString &o) const;
    QPointF getRotation(const QString &a, const QString &o, qreal angle) const;
    QPointF getTranslation(const QString &a, const QString &u, const QString &v) const;
    QPointF getHomothetie(const QString &a, const QString &o, qreal k) const;
    QPointF getSymetrieAxialeEquation(const QString &a, const DroiteEquation &droite) const;
    QPointF getSymetrieAxialePoint(const QString &a, const QString &p, const QString &q) const;

    // --- Segments (the two names in either order) -----------------------------
    void traceSegment(const QString &a, const QString &b, const SegmentDesign &design);
    void removeSegment(const QString &a, const QString &b);
    void removeSegmentByName(const QString &nomRegistre);
    void removeAllSegments();
    SegmentDesign getDesignSegment(const QString &a, const QString &b) const;
    void set1code1(const QString &a, const QString &b) { code(a, b, Codage::Un1); }
    void set1code2(const QString &a, const QString &b) { code(a, b, Codage::Un2); }
    void set1code3(const QString &a, const QString &b) { code(a, b, Codage::Un3); }
    void set2code1(const QString &a, const QString &b) { code(a, b, Codage::Deux1); }
    void set2code2(const QString &a, const QString &b) { code(a, b, Codage::Deux2); }
    void set2code3(const QString &a, const QString &b) { code(a, b, Codage::Deux3); }
    void setAngleDroit(const QString &a, const QString &b);
    SegmentG *idSegment(const QString &a, const QString &b) const;
    SegmentG *idSegmentByName(const QString &nomRegistre) const { return _segments.premier(nomRegistre); }
    SegmentDesign getDesignSegmentByName(const QString &nomRegistre) const;
    std::array<bool, 6> getCodeSegmentByName(const QString &nomRegistre) const;
    bool getAngleDroitSegmentByName(const QString &nomRegistre) const;
    const QList<SegmentG *> &arraySegment() const { return _segments.objets(); }
    QStringList nomsSegments() const { return _segments.noms(); }

    // --- Lines through two points -----------------------------------------------
    void traceDroite(const QString &a, const QString &b, QRgb couleur);
    void removeDroite(const QString &a, const QString &b);
    void removeDroiteByName(const QString &nomRegistre);
    void removeAllDroites();
    DroiteG *idDroite(const QString &a, const QString &b) const;
    DroiteG *idDroiteByName(const QString &nomRegistre) const { return _droites.premier(nomRegistre); }
    QRgb getCouleurDroite(const QString &a, const QString &b) const;
    QRgb getCouleurDroiteByName(const QString &nomRegistre) const;
    const QList<DroiteG *> &arrayDroite() const { return _droites.objets(); }
    QStringList nomsDroites() const { return _droites.noms(); }

    // --- Lines by equation (grid coordinates) ------------------------------------
    void traceDroiteAvecEquation(qreal a, qreal b, bool vertical, QRgb couleur);
    void removeDroiteAvecEquation(qreal a, qreal b, bool vertical);
    void removeAllDroiteAvecEquation();
    DroiteG *idDroiteE(qreal a, qreal b, bool vertical) const { return _droitesE.premier(nomDroiteE(a, b, vertical)); }
    static EquationGenerale getEquationNonReduiteDroiteEquation(const QString &nomRegistre);
    static qreal getCoeffDirecteurDroiteEquation(const QString &nomRegistre);
    static qreal getOrdonneeDroiteEquation(const QString &nomRegistre);
    static bool getVerticalDroiteEquation(const QString &nomRegistre);
    const QList<DroiteG *> &arrayDroiteE() const { return _droitesE.objets(); }
    QStringList nomsDroitesE() const { return _droitesE.noms(); }

    // --- Circles --------------------------------------------------------------------
    void traceCercleCentrePoint(const QString &c, const QString &m, QRgb couleur);
    void traceCercleCentreRayon(const QString &c, qreal rayon, QRgb couleur);
    void traceCercleDiametre(const QString &a, const QString &b, QRgb couleur);
    void removeCercleCentrePoint(const QString &c, const QString &m);
    void removeCercleCentreRayon(const QString &c, qreal rayon);
    void removeCercleDiametre(const QString &a, const QString &b);
    void removeAllCercles();
    QRgb getCouleurCercle(const QString &c, const QString &m) const;
    QRgb getCouleurCercleR(const QString &c, qreal rayon) const;
    QRgb getCouleurCercleD(const QString &a, const QString &b) const;
    CercleG *idCercle(const QString &c, const QString &m) const { return _cercles.premier(nomCercle(c, m)); }
    CercleG *idCercleR(const QString &c, qreal rayon) const { return _cerclesR.premier(nomCercleR(c, rayon)); }
    CercleG *idCercleD(const QString &a, const QString &b) const { return _cerclesD.premier(nomCercleD(a, b)); }
    const QList<CercleG *> &arrayCercle() const { return _cercles.objets(); }
    const QList<CercleG *> &arrayCercleR() const { return _cerclesR.objets(); }
    const QList<CercleG *> &arrayCercleD() const { return _cerclesD.objets(); }
    QStringList nomsCercles() const { return _cercles.noms(); }
    QStringList nomsCerclesR() const { return _cerclesR.noms(); }
    QStringList nomsCerclesD() const { return _cerclesD.noms(); }

    // Redraws every figure drawn from point N at the point's current position,
    // as a dragged point needs after each move.
    void reconstruitFiguresDe(const QString &name);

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

    // --- Readable names (geom/grille_etiquettes.cpp) ---------------------------
    // Moves each name that something covers the least distance that clears it:
    // angle sizes clear of `ailleurs` (grid pixels; the rotation arrow), then the
    // points' names in creation order, each clear of the names placed before it,
    // of the other crosses, of the angle sizes, of solid segments and of
    // `ailleurs`, inside the grid. A name with nothing on it keeps its place.
    // Names left under a fill drawn after them are lifted above it.
    void degageEtiquettes(const QPainterPath &ailleurs = {});

    // --- Registry names ---------------------------------------------------------
    static QString nomPoint(const QString &name) { return QStringLiteral("point") + name; }
    static QString nomPoly(const QStringList &noms);
    static QString nomAngle(const QString &v, const QString &b, const QString &c);
    // Segments, lines through two points and circles on a diameter do not depend
    // on the order of their two names.
    static QString nomSegment(const QString &a, const QString &b);
    static QString nomDroite(const QString &a, const QString &b);
    static QString nomDroiteE(qreal a, qreal b, bool vertical);
    static QString nomCercle(const QString &c, const QString &m);
    static QString nomCercleR(const QString &c, qreal rayon);
    static QString nomCercleD(const QString &a, const QString &b);

private:
    void drawGrid(bool show);
    void metEnForme(QGraphicsSimpleTextItem *label) const;
    QGraphicsSimpleTextItem *nouvelleEtiquette(qreal valeur, QGraphicsItem *parent) const;
    void code(const QString &a, const QString &b, Codage codage);
    void remonte(std::initializer_list<QString> noms);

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
    Registre<SegmentG> _segments;
    Registre<DroiteG> _droites;
    Registre<DroiteG> _droitesE;
    Registre<CercleG> _cercles;
    Registre<CercleG> _cerclesR;
    Registre<CercleG> _cerclesD;
    Registre<Polygone> _polygones;
    Registre<Angle> _angles;

    Quadrillage _quadrillage;
    qreal _zSommet = 0;
};

// Writes one diagnostic line of the grid, exactly as given.
void journal(const QString &ligne);

} // namespace geom
