/*
 * Builds the grid from stacked child layers and keeps its points, polygons and angle marks in
 * registries whose keys are made from point names. A figure call looks its points up by name, logs
 * and stops if one is missing, then works in the pixels the points report, creates a child item
 * and registers it. The transformations convert points to grid coordinates first. Stacking rests
 * on one rising counter, so the order of calls decides what covers what; drawing a polygon or an
 * angle mark therefore lifts points again afterwards.
 */
#include "geom/grille.h"

#include "geom/calque.h"
#include "platform/log.h"

#include <QGraphicsSimpleTextItem>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace geom {

namespace {

constexpr qreal kBordure = 2;
constexpr qreal kTrait = 1;
constexpr qreal kTraitAxes = 2;
constexpr qreal kTraitGraduation = 3;
constexpr qreal kDemiGraduation = 5;
constexpr qreal kEcartEtiquette = 10;
constexpr qreal kOpaciteGraduations = 0.5;
constexpr int kTailleEtiquette = 12;
constexpr QRgb kNoir = 0x000000;

// A graduation number on an opaque patch of the grid's background, so that grid
// lines do not run through the digits.
class EtiquetteGraduation : public QGraphicsSimpleTextItem {
public:
    EtiquetteGraduation(const QString &texte, QRgb fond, QGraphicsItem *parent)
        : QGraphicsSimpleTextItem(texte, parent), fond_(couleurOpaque(fond))
    {
    }
    // The patch is filled first and the digits are drawn over it; the other order would hide the
    // number.
    void paint(QPainter *p, const QStyleOptionGraphicsItem *o, QWidget *w) override
    {
        p->fillRect(boundingRect(), fond_);
        QGraphicsSimpleTextItem::paint(p, o, w);
    }

private:
    QColor fond_;
};

// The container of the ticks and their labels; it draws nothing itself.
class Conteneur : public QGraphicsItem {
public:
    // The flag tells Qt to skip painting this item, which is why an empty bounding rectangle is
    // enough. Children are still drawn, from their own rectangles.
    explicit Conteneur(QGraphicsItem *parent) : QGraphicsItem(parent) { setFlag(ItemHasNoContents); }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

} // namespace

void journal(const QString &ligne)
{
    // Without noquote, QDebug would wrap the QString in quotation marks.
    qCDebug(lcGeom).noquote() << ligne;
}

// The plain members are filled in the body, not in the initializer list, because _quadrillage is
// declared after them and so is constructed later than they would be. They take their sizes from
// _quadrillage, not from the arguments, so that drawing and coordinate conversion agree.
Grille::Grille(qreal width, qreal height, int nbCarre, QRgb colorFond, bool afficheGrille, QRgb colorGrid,
               QGraphicsItem *parent)
    : QGraphicsObject(parent), _quadrillage(width, height, nbCarre)
{
    setFlag(ItemHasNoContents);
    _width = _quadrillage.largeur;
    _nbCarre = _quadrillage.n;
    _colorFond = colorFond;
    _colorGrid = colorGrid;
    _espaceH = _quadrillage.e;
    _nbCarreV = _quadrillage.r;
    _height = _quadrillage.hauteur;
    _afficheGrille = afficheGrille;
    _background = new Calque(this);
    _grille = new Calque(this);
    _axes = new Calque(this);
    drawGrid(afficheGrille);
}

// The layers, graduations and figures are child items, and QGraphicsItem's destructor deletes its
// children.
Grille::~Grille() = default;

// A pen is centred on the edge it draws, so half of the border falls outside. With a border of 2,
// a 400 by 300 grid gives a rectangle from (-1, -1), 402 wide and 302 high.
QRectF Grille::boundingRect() const
{
    const qreal m = kBordure / 2;
    return QRectF(0, 0, _width, _height).adjusted(-m, -m, m, m);
}

// Must stay in step with boundingRect. It goes through a Quadrillage, as the constructor does, so
// that both start from the same resulting sizes.
QRectF Grille::cadrePour(qreal width, qreal height, int nbCarre)
{
    const Quadrillage q(width, height, nbCarre);
    const qreal m = kBordure / 2;
    return QRectF(0, 0, q.largeur, q.hauteur).adjusted(-m, -m, m, m);
}

// Appends to the two line arrays without clearing them, so it is meant to run once, from the
// constructor. The z values handed out are 1 for the background, 2 for the lines and 3 for the
// axes.
void Grille::drawGrid(bool show)
{
    QPainterPath rect;
    rect.addRect(0, 0, _width, _height);
    _background->addForme(rect, QPen(couleurOpaque(_colorGrid), kBordure, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin),
                          couleurOpaque(_colorFond));
    metAuDessus(_background);

    // Stops before the right edge, which gets an array entry but no line of its own. With 10
    // squares of 40 pixels, lines stand at 0 to 360 and the array also holds 400.
    for (int k = 0; k < _nbCarre; ++k) {
        const qreal x = k * _espaceH;
        _grille->addTrait({x, 0}, {x, _height}, kTrait, _colorGrid);
        _arrayGrilleX.append(x);
    }
    _arrayGrilleX.append(_nbCarre * _espaceH);
    for (int k = 0; k <= _nbCarreV; ++k) {
        const qreal y = k * _espaceH;
        _grille->addTrait({0, y}, {_width, y}, kTrait, _colorGrid);
        _arrayGrilleY.append(y);
    }
    // The bottom line once more, the counterpart of arrayGrilleX's right edge; a
    // repeated entry changes no nearest-line search.
    _arrayGrilleY.append(_nbCarreV * _espaceH);
    // Hiding affects only the drawn lines; the arrays are filled either way.
    _grille->setVisible(show);
    metAuDessus(_grille);
    metAuDessus(_axes);
}

// The counter only goes up, so a raised item passes everything raised before it. Qt compares z
// values among siblings, so the order holds for direct children of the grid. Giving a child a z
// value elsewhere would bypass the counter.
void Grille::metAuDessus(QGraphicsItem *item)
{
    _zSommet += 1;
    item->setZValue(_zSommet);
}

// Call this before measuring a label: the font decides its bounding rectangle. Refusing mouse
// buttons lets a press reach whatever lies below the digits.
void Grille::metEnForme(QGraphicsSimpleTextItem *label) const
{
    label->setAcceptedMouseButtons(Qt::NoButton);
    label->setFont(policeCalibri(kTailleEtiquette, false));
    label->setBrush(couleurOpaque(kNoir));
}

QGraphicsSimpleTextItem *Grille::nouvelleEtiquette(qreal valeur, QGraphicsItem *parent) const
{
    auto *label = new EtiquetteGraduation(nombreAffiche(valeur), _colorFond, parent);
    metEnForme(label);
    return label;
}

// With show false nothing changes, and axes already drawn stay. Otherwise axes and graduations go
// to the top of the stack, above figures drawn earlier, so draw them first if the figures must
// cover them.
void Grille::addRepere(bool show, qreal pas)
{
    if (!show)
        return;
    // A second call replaces the axes rather than stacking a second set.
    removeRepere();
    _axesCentres = show;
    _pas = pas;
    const qreal xa = _quadrillage.origineX();
    const qreal ya = _quadrillage.origineY();
    _axes->clear();
    _axes->addTrait({0, ya}, {_width, ya}, kTraitAxes, kNoir);
    _axes->addTrait({xa, 0}, {xa, _height}, kTraitAxes, kNoir);
    metAuDessus(_axes);

    _graduations = new Conteneur(this);
    auto *traits = new Calque(_graduations);
    // Index of the vertical line labelled 0. Both 10 and 11 squares give 5, so with a step of 2
    // the line k = 7 is labelled 4.
    const qreal decalageX = _nbCarre % 2 == 0 ? _nbCarre / 2.0 : _nbCarre / 2.0 - 0.5;
    for (int k = 1; k < _nbCarre; ++k) {
        const qreal x = k * _espaceH;
        traits->addTrait({x, ya - kDemiGraduation}, {x, ya + kDemiGraduation}, kTraitGraduation, kNoir);
        QGraphicsSimpleTextItem *label = nouvelleEtiquette((k - decalageX) * pas, _graduations);
        // Centres the number under its tick, from the width measured with the final font.
        label->setPos(x - label->boundingRect().width() / 2, ya + kEcartEtiquette);
    }
    // The top and bottom edges carry neither tick nor label.
    const qreal decalageY = _nbCarreV % 2 == 0 ? _nbCarreV / 2.0 : _nbCarreV / 2.0 + 0.5;
    for (int k = 1; k < _nbCarreV; ++k) {
        const qreal y = k * _espaceH;
        traits->addTrait({xa - kDemiGraduation, y}, {xa + kDemiGraduation, y}, kTraitGraduation, kNoir);
        // Pixel y grows downwards, hence the minus sign. An odd count rounds up here, where the
        // horizontal one rounds down: 7 rows give 4, so k = 1 is labelled 3 steps and k = 6 minus
        // 2 steps.
        QGraphicsSimpleTextItem *label = nouvelleEtiquette(-(k - decalageY) * pas, _graduations);
        const QRectF b = label->boundingRect();
        // The right edge of the number stays a fixed distance from the axis, however many digits
        // it has.
        label->setPos(xa - kEcartEtiquette - b.width(), y - b.height() / 2);
    }
    // Opacity passes down to child items, so this one call dims ticks and numbers together.
    _graduations->setOpacity(kOpaciteGraduations);
    metAuDessus(_graduations);
}

// Deleting the container deletes its ticks and labels too. The pointer must be reset, since a
// second call would otherwise delete it again; deleting a null pointer does nothing.
void Grille::removeRepere()
{
    _axes->clear();
    delete _graduations;
    _graduations = nullptr;
}

// Clears the figures only; background, lines, axes and graduations stay.
void Grille::supprimeTout()
{
    removeAllPoints();
    removeAllSegments();
    removeAllDroites();
    removeAllDroiteAvecEquation();
    removeAllCercles();
    removeAllAngles();
    removeAllPolySommets();
}

// Missing points are skipped silently. The last name in the list ends up highest.
void Grille::remonte(std::initializer_list<QString> noms)
{
    for (const QString &n : noms)
        if (PointG *p = idPoint(n))
            metAuDessus(p);
}

// --- Points -------------------------------------------------------------------

PointG *Grille::idPoint(const QString &name) const
{
    return _points.premier(nomPoint(name));
}

bool Grille::checkPoint(const QString &name) const
{
    return _points.contient(nomPoint(name));
}

// Takes grid coordinates and stores a pixel position. The point is a child of the grid, which owns
// it.
void Grille::addPoint(const QString &name, qreal gx, qreal gy, const PointDesign &design)
{
    auto *p = new PointG(name, design, this);
    _points.ajoute(nomPoint(name), p);
    p->setPos(getCoordoXY(gx, gy));
    metAuDessus(p);
}

void Grille::removePoint(const QString &name)
{
    retireOuSignale(_points, nomPoint(name),
                    QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas : suppression impossible."));
}

// qDeleteAll frees the items the registry gives back, and a deleted item leaves its parent and
// scene. Pointers obtained earlier from idPoint or arrayPoint are then dangling.
void Grille::removeAllPoints()
{
    qDeleteAll(_points.vide());
}

// Changes the registry key and the displayed name of the point. Polygon and angle entries are not
// rekeyed here, so they keep names built from the old one.
void Grille::renamePoint(const QString &ancien, const QString &nouveau)
{
    PointG *p = idPoint(ancien);
    if (!p) {
        journal(QStringLiteral("Le point ") + ancien + QStringLiteral(" n'existe pas :Renommage impossible"));
        return;
    }
    _points.renomme(p, nomPoint(nouveau));
    p->setName(nouveau);
}

void Grille::setDesignPoint(const QString &name, const PointDesign &design)
{
    PointG *p = idPoint(name);
    if (!p) {
        journal(QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas :Retracage impossible"));
        return;
    }
    p->redraw(design);
}

std::optional<PointDesign> Grille::getDesignPoint(const QString &name) const
{
    const PointG *p = idPoint(name);
    if (!p) {
        journal(QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas : pas de design"));
        return std::nullopt;
    }
    return p->getDesign();
}

// A hidden point stays registered, so lookups and constructions still use it.
void Grille::affichePoint(const QString &name, bool visible)
{
    PointG *p = idPoint(name);
    if (!p) {
        journal(QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas..."));
        return;
    }
    p->setVisible(visible);
}

// The result is in pixels, not in grid coordinates.
std::optional<QPointF> Grille::getMilieu(const QString &a, const QString &b) const
{
    const PointG *pa = idPoint(a);
    const PointG *pb = idPoint(b);
    if (!pa || !pb) {
        journal(QStringLiteral("Impossible de trouver le milieu, l'un des deux points n'existe pas"));
        return std::nullopt;
    }
    return QPointF((pa->getX() + pb->getX()) / 2, (pa->getY() + pb->getY()) / 2);
}

// A missing point gives (0, 0), which is also the valid position of the origin. Call checkPoint
// first where the difference matters; the transformations below pass this value straight on.
QPointF Grille::getCoordoPoint(const QString &name) const
{
    const PointG *p = idPoint(name);
    if (!p) {
        journal(QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas..."));
        return {};
    }
    return _quadrillage.versGrille(p->getX(), p->getY());
}

// In pixels, unlike getCoordoPoint, so the (0, 0) of a missing point is the grid's top left
// corner.
QPointF Grille::getCoordoPointXY(const QString &name) const
{
    const PointG *p = idPoint(name);
    if (!p) {
        journal(QStringLiteral("Le point ") + name + QStringLiteral(" n'existe pas..."));
        return {};
    }
    return p->getCoordo();
}

// --- Transformations ------------------------------------------------------------

QPointF Grille::getSymetrieCentrale(const QString &a, const QString &o) const
{
    return Transformation::symetrieCentrale(getCoordoPoint(o)).image(getCoordoPoint(a));
}

QPointF Grille::getRotation(const QString &a, const QString &o, qreal angle) const
{
    return Transformation::rotation(getCoordoPoint(o), angle).image(getCoordoPoint(a));
}

QPointF Grille::getTranslation(const QString &a, const QString &u, const QString &v) const
{
    return Transformation::translation(getCoordoPoint(u), getCoordoPoint(v)).image(getCoordoPoint(a));
}

QPointF Grille::getHomothetie(const QString &a, const QString &o, qreal k) const
{
    return Transformation::homothetie(getCoordoPoint(o), k).image(getCoordoPoint(a));
}

QPointF Grille::getSymetrieAxialeEquation(const QString &a, const DroiteEquation &droite) const
{
    return Transformation::symetrieAxiale(droite).image(getCoordoPoint(a));
}

// The axis is computed from grid coordinates because the image is taken in them too; pixel
// coordinates would mix two systems.
QPointF Grille::getSymetrieAxialePoint(const QString &a, const QString &p, const QString &q) const
{
    const EquationGenerale axe = EquationGenerale::parDeuxPoints(getCoordoPoint(p), getCoordoPoint(q));
    return Transformation::symetrieAxiale(axe).image(getCoordoPoint(a));
}

// --- Polygons -------------------------------------------------------------------

QString Grille::nomPoly(const QStringList &noms)
{
    return QStringLiteral("poly_") + noms.join(QLatin1Char('_'));
}

// Coordinates are gathered for all vertices before anything is created, so a missing one leaves no
// partial polygon.
void Grille::tracePolySommets(const QStringList &noms, const PolygonDesign &design)
{
    if (noms.size() < 3) {
        journal(QStringLiteral("Polygone non tracé : il faut au moins trois points"));
        return;
    }
    QList<qreal> xs;
    QList<qreal> ys;
    for (const QString &n : noms) {
        const PointG *p = idPoint(n);
        if (!p) {
            journal(QStringLiteral("Polygone non tracé : au moins l'un des sommets n'existe pas."));
            return;
        }
        // One line per vertex found: the log shows how far the search got before a missing vertex.
        journal(nomPoint(n));
        xs.append(p->getX());
        ys.append(p->getY());
    }
    auto *poly = new Polygone(xs, ys, design, this);
    metAuDessus(poly);
    _polygones.ajoute(nomPoly(noms), poly);
    // The new polygon has just gone on top, so the points are raised above it, in registry order,
    // which keeps that order among them.
    for (PointG *p : _points.objets())
        metAuDessus(p);
}

void Grille::removePolySommets(const QStringList &noms)
{
    removePolySommetsByName(nomPoly(noms));
}

void Grille::removePolySommetsByName(const QString &nomRegistre)
{
    retireOuSignale(_polygones, nomRegistre,
                    QStringLiteral("Cce polygone n'existe pas : suppression impossible"));
}

void Grille::removeAllPolySommets()
{
    qDeleteAll(_polygones.vide());
}

// An unknown name gives a default design and logs nothing.
PolygonDesign Grille::getDesignPolySommets(const QString &nomRegistre) const
{
    const Polygone *p = _polygones.premier(nomRegistre);
    return p ? p->getDesign() : PolygonDesign{};
}

// --- Angle marks ----------------------------------------------------------------

QString Grille::nomAngle(const QString &v, const QString &b, const QString &c)
{
    return QStringLiteral("angle_") + nomPoint(v) + QLatin1Char('_') + nomPoint(b) + QLatin1Char('_') + nomPoint(c);
}

// Angle of the undirected line with the horizontal, in whole degrees from -90 to 90, positive when
// it rises to the right on screen. From (100, 100) to (200, 0) the slope is -1 and the negative
// factor turns it into 45; going to (0, 200) also gives 45. Callers needing a direction must add
// it themselves.
int Grille::getAngleAvecH(const QString &a, const QString &b) const
{
    const PointG *pa = idPoint(a);
    const PointG *pb = idPoint(b);
    if (!pa || !pb) {
        journal(QStringLiteral("Pas d'angle : Au moins 1 des points n'existe pas"));
        return 0;
    }
    // Equal x would divide by zero below. Pixel y grows downwards, so a second point lower down
    // gives -90.
    if (pa->getX() == pb->getX())
        return pb->getY() > pa->getY() ? -90 : 90;
    const qreal t = std::atan((pb->getY() - pa->getY()) / (pb->getX() - pa->getX())) * (-180 / std::numbers::pi);
    return int(arrondi(t));
}

void Grille::addAngle(const QString &v, const QString &b, const QString &c)
{
    const PointG *pv = idPoint(v);
    const PointG *pb = idPoint(b);
    const PointG *pc = idPoint(c);
    if (!pv || !pb || !pc) {
        journal(QStringLiteral("Angle impossible à construire : Au moins 1 des points n'existe pas"));
        return;
    }
    // Adds the direction getAngleAvecH leaves out: a half turn when the arm points left. From
    // (100, 100) to (0, 200) it gives 45 + 180 = 225.
    qreal d1 = getAngleAvecH(v, b) + (pv->getX() > pb->getX() ? 180 : 0);
    const qreal d2 = getAngleAvecH(v, c) + (pv->getX() > pc->getX() ? 180 : 0);
    // Keeps the start at or below the end. With b straight up (90) and c to the right (0), d1
    // becomes -270, a span of 270 degrees; with b and c exchanged it runs from 0 to 90. The order
    // of the arms thus chooses which side is marked.
    if (d2 < d1)
        d1 -= 360;
    auto *mark = new Angle(_espaceH, d1, d2, AngleDesign{0xFF0000, 0.1}, this);
    metAuDessus(mark);
    mark->setPos(pv->getCoordo());
    // The mark was just put on top, so its three points are lifted back above it.
    remonte({v, b, c});
    _angles.ajoute(nomAngle(v, b, c), mark);
}

Angle *Grille::idAngleByName(const QString &nomRegistre) const
{
    return _angles.premier(nomRegistre);
}

void Grille::removeAngle(const QString &v, const QString &b, const QString &c)
{
    // A mark whose point has gone is not found by its points any more.
    const bool points = checkPoint(v) && checkPoint(b) && checkPoint(c);
    removeAngleByName(points ? nomAngle(v, b, c) : QString());
}

void Grille::removeAngleByName(const QString &nomRegistre)
{
    retireOuSignale(_angles, nomRegistre,
                    QStringLiteral("L'angle n'existe pas : suppression impossible."));
}

void Grille::removeAllAngles()
{
    qDeleteAll(_angles.vide());
}

} // namespace geom
