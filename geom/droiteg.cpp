#include "geom/droiteg.h"

#include "platform/log.h"
#include "platform/scheme.h"

#include <QGraphicsLineItem>
#include <QPen>

#include <algorithm>

namespace geom {

DroiteG::DroiteG(QPointF p1, QPointF p2, QRgb couleur, const Quadrillage &grille, QGraphicsItem *parent)
    : QGraphicsItem(parent), _colorDroite(couleur), _largeur(grille.largeur), _hauteur(grille.hauteur)
{
    setFlag(ItemHasNoContents);
    _background = new QGraphicsLineItem(this);
    // Flat ends: the line stops exactly on the grid's border. In the high-contrast
    // scheme a line (the axis) is drawn thicker than the grid's lines, so it is
    // told from them by its width too.
    QPen pen(QColor(couleur), platform::highContrast() ? 5 : kEpaisseur);
    pen.setCapStyle(Qt::FlatCap);
    _background->setPen(pen);
    setPoints(p1, p2);
}

DroiteG::DroiteG(const DroiteEquation &equation, QRgb couleur, const Quadrillage &grille, QGraphicsItem *parent)
    : DroiteG(pointsEquation(equation, grille)[0], pointsEquation(equation, grille)[1], couleur, grille, parent)
{
}

std::array<QPointF, 2> DroiteG::pointsEquation(const DroiteEquation &equation, const Quadrillage &grille)
{
    if (equation.vertical)
        return {grille.versPixels(equation.b, 2), grille.versPixels(equation.b, -2)};
    // For a = 0.5 and b = 1 the grid points are (0, 1) and (2, 2).
    return {grille.versPixels(0, equation.b), grille.versPixels(2, 2 * equation.a + equation.b)};
}

void DroiteG::setPoints(QPointF p1, QPointF p2)
{
    prepareGeometryChange();
    _x1 = p1.x();
    _y1 = p1.y();
    _x2 = p2.x();
    _y2 = p2.y();
    // Cleared first, so that a line turned vertical does not keep its former slope.
    _m.reset();
    _p.reset();
    if (_x1 == _x2 && _y1 == _y2)
        qCDebug(lcGeom).noquote() << QStringLiteral("Construction impossible : points superposés !");
    else if (_x1 != _x2) {
        _m = (_y2 - _y1) / (_x2 - _x1);
        _p = _y1 - *_m * _x1;
    }
    trace();
}

void DroiteG::trace()
{
    _trace.reset();
    // Coincident points must be caught before the slope test, since they have no slope either and
    // would be drawn as a vertical line.
    if (_x1 == _x2 && _y1 == _y2) {
        // nothing to draw through a single point
    } else if (!_m) {
        if (_x1 >= 0 && _x1 <= _largeur)
            _trace = QLineF(_x1, 0, _x1, _hauteur);
    } else if (*_m == 0) {
        // Horizontal lines need their own case because the general one divides by the slope. A
        // line exactly on the border still counts as inside.
        if (*_p >= 0 && *_p <= _hauteur)
            _trace = QLineF(0, *_p, _largeur, *_p);
    } else {
        // The x range where the line is between the top and bottom edges,
        // narrowed to the left and right edges.
        const qreal xHaut = -*_p / *_m;
        const qreal xBas = (_hauteur - *_p) / *_m;
        // On a 600 by 400 grid, slope 2 and intercept -100 give xHaut = 50 and xBas = 250, so the
        // segment runs from (50, 0) to (250, 400).
        const qreal debut = std::max<qreal>(0, std::min(xHaut, xBas));
        const qreal fin = std::min(_largeur, std::max(xHaut, xBas));
        // The clamp keeps rounding residue from pushing an end just past the border.
        const auto y = [this](qreal x) { return std::clamp(*_m * x + *_p, qreal(0), _hauteur); };
        // An empty range means the line misses the grid or merely touches a corner.
        if (debut < fin)
            _trace = QLineF(debut, y(debut), fin, y(fin));
    }
    // The line is emptied as well as hidden, so the old segment does not linger in the child's
    // bounds.
    _background->setLine(_trace.value_or(QLineF()));
    _background->setVisible(_trace.has_value());
}

QRectF DroiteG::boundingRect() const
{
    return childrenBoundingRect();
}

void DroiteG::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Drawn by its line layer.
}

} // namespace geom
