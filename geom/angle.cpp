/*
 * Draws an angle mark once, at construction: the fill goes into a Calque child and the degrees
 * into a text child, while the item itself paints nothing. dessine asks estDroit whether to build
 * a square or a sector, and both take their corners from direction. Afterwards decaleEtiquette can
 * move the label without redrawing.
 */
#include "geom/angle.h"

#include "geom/arrondi.h"
#include "geom/calque.h"
#include "geom/pointg.h"

#include <QGraphicsSimpleTextItem>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace geom {

namespace {
constexpr int kTailleEtiquette = 20;
constexpr qreal kSurplusAngleDroit = 0.3;
} // namespace

Angle::Angle(qreal rayon, qreal debut, qreal fin, const AngleDesign &design, QGraphicsItem *parent)
    : QGraphicsItem(parent), _rayon(rayon), _debut(debut), _fin(fin), _design(design),
      _background(new Calque(this)), _tf(new QGraphicsSimpleTextItem(this))
{
    setFlag(ItemHasNoContents);
    _tf->setAcceptedMouseButtons(Qt::NoButton);
    // The sector lies over its label.
    _tf->setZValue(-1);
    dessine();
}

QPointF Angle::direction(qreal r, qreal degres)
{
    const qreal rad = degres * std::numbers::pi / 180;
    // The minus sign turns counterclockwise degrees into y-down pixels: r = 10 at 90 degrees gives
    // (0, -10), above the vertex.
    return {r * std::cos(rad), -r * std::sin(rad)};
}

bool Angle::estDroit() const
{
    // Compared after rounding to tenths, so a computed sweep of 89.96 still counts as right.
    return arrondiDixieme(_fin - _debut) == 90;
}

QString Angle::texte() const
{
    return estDroit() ? QString() : nombreAffiche(arrondi(_fin - _debut)) + QStringLiteral("°");
}

void Angle::dessine()
{
    const qreal r = _rayon;
    if (estDroit()) {
        const QPointF u = direction(r / 3, _debut);
        const QPointF v = direction(r / 3, _fin);
        QPainterPath carre;
        carre.moveTo(0, 0);
        carre.lineTo(u);
        carre.lineTo(u + v);
        carre.lineTo(v);
        carre.closeSubpath();
        _background->addRemplissage(carre, _design.couleur, _design.opacite + kSurplusAngleDroit);
        return;
    }
    QPainterPath secteur;
    // A full turn starts on the rim, so its outline has no spur to the centre.
    if (_fin - _debut == 360)
        secteur.moveTo(direction(r, _debut));
    else
        secteur.moveTo(0, 0);
    for (qreal k = std::trunc(_debut); k <= _fin; k += 1)
        secteur.lineTo(direction(r, k));
    secteur.closeSubpath();
    _background->addRemplissage(secteur, _design.couleur, _design.opacite);

    _tf->setFont(policeCalibri(kTailleEtiquette, true));
    _tf->setBrush(couleurOpaque(_design.couleur));
    _tf->setText(texte());
    const QRectF b = _tf->boundingRect();
    // Two thirds of the radius along the bisector: a radius of 30 gives a point 20 pixels from the
    // vertex.
    const QPointF l = direction(r, _debut + (_fin - _debut) / 2) / 1.5;
    _tf->setPos(l.x() > 0 ? l.x() - b.width() / 2 : l.x(), l.y() > 0 ? l.y() - b.height() / 2 : l.y());
    _placeEtiquette = _tf->pos();
}

QRectF Angle::boiteEtiquette() const
{
    return _tf->text().isEmpty() ? QRectF() : encreTexte(_tf);
}

void Angle::decaleEtiquette(QPointF decalage)
{
    // Measured from the stored place, not the current one, so repeated shifts do not add up.
    _tf->setPos(_placeEtiquette + decalage);
}

} // namespace geom
