/*
 * Builds a named point from child items: a cross layer, a letter box, a suffix box and a touch
 * layer. Creation and relabelling share one layout routine, which measures the boxes, records
 * their unshifted places and reapplies the current label shift. Restyling repaints the cross and
 * recolours the labels without laying them out again.
 */
#include "geom/pointg.h"

#include "geom/calque.h"
#include "platform/fonts.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>

namespace geom {

namespace {
constexpr int kTailleLettre = 28;
constexpr int kTailleSuffixe = 20;
constexpr qreal kChevauchementSuffixe = 3;
} // namespace

QFont policeCalibri(int taillePixels, bool gras)
{
    QFont f = platform::embeddedFont(taillePixels, gras);
    f.setStyleStrategy(QFont::PreferQuality);
    return f;
}

PointG::PointG(const QString &name, const PointDesign &design, QGraphicsItem *parent)
    : QGraphicsObject(parent), _name(name), _taille(design.taille), _colorPoint(design.couleurPoint),
      _colorLettre(design.couleurLettre), _background(new Calque(this)), _tf(new QGraphicsSimpleTextItem(this)),
      _tf2(new QGraphicsSimpleTextItem(this)), zone_tactile_(new Calque(this))
{
    setFlag(ItemHasNoContents);
    // A press on the name passes through the labels to whatever lies beneath.
    for (QGraphicsSimpleTextItem *t : {_tf, _tf2})
        t->setAcceptedMouseButtons(Qt::NoButton);
    drawPoint(name);
}

std::pair<QString, QString> PointG::decoupeNom(const QString &name)
{
    if (name.size() <= 1 || (name.size() == 2 && name.at(1) == QLatin1Char('\'')))
        return {name, QString()};
    return {name.left(1), name.mid(1)};
}

void PointG::drawPoint(const QString &name)
{
    dessineCroix(_colorPoint);
    miseEnForme(name);
}

void PointG::dessineCroix(QRgb couleur)
{
    const qreal s = _taille;
    _background->clear();
    _background->addTrait({-s, -s}, {s, s}, s / 2, couleur);
    _background->addTrait({s, -s}, {-s, s}, s / 2, couleur);
}

void PointG::miseEnForme(const QString &name)
{
    const auto [lettre, suffixe] = decoupeNom(name);
    // A relabelled point keeps the colour it was restyled with.
    const QBrush couleur = _tf->text().isEmpty() ? QBrush(couleurOpaque(_colorLettre)) : _tf->brush();
    _tf->setFont(policeCalibri(kTailleLettre, true));
    _tf->setBrush(couleur);
    _tf->setText(lettre);
    // Measured only once font and text are set, since both decide the box. A box 20 wide goes to x
    // = -10, centred under the cross.
    const QRectF rl = _tf->boundingRect();
    _tf->setPos(-rl.width() / 2, _taille / 2);

    _tf2->setFont(policeCalibri(kTailleSuffixe, true));
    _tf2->setBrush(couleur);
    _tf2->setText(suffixe);
    _tf2->setVisible(!suffixe.isEmpty());
    const QRectF rs = _tf2->boundingRect();
    // The suffix shares the letter box's bottom edge and bites 3 pixels into it: with that 20-wide
    // letter it starts at -10 + 20 - 3 = 7.
    _tf2->setPos(_tf->x() + rl.width() - kChevauchementSuffixe, _tf->y() + rl.height() - rs.height());
    _placeLettre = _tf->pos();
    _placeSuffixe = _tf2->pos();
    decaleEtiquette(_decalage);
    // Keeps the stack cross, letter, suffix, touch zone whatever the labels did.
    zone_tactile_->setZValue(1);
}

QRectF encreTexte(const QGraphicsSimpleTextItem *t)
{
    const QFontMetricsF m(t->font());
    // Font metrics measure from the baseline while the item's position is its top left corner,
    // hence the added ascent.
    return m.tightBoundingRect(t->text()).translated(t->pos() + QPointF(0, m.ascent()));
}

QRectF PointG::boiteEtiquette() const
{
    QRectF r = encreTexte(_tf);
    if (_tf2->isVisible() && !_tf2->text().isEmpty())
        r |= encreTexte(_tf2);
    return r;
}

void PointG::decaleEtiquette(QPointF decalage)
{
    _decalage = decalage;
    // Counted from the recorded place, so shifts replace each other: (5, 0) then (8, 0) leaves 8,
    // not 13.
    _tf->setPos(_placeLettre + decalage);
    _tf2->setPos(_placeSuffixe + decalage);
}

void PointG::setName(const QString &name)
{
    miseEnForme(name);
}

void PointG::redraw(const PointDesign &design)
{
    dessineCroix(design.couleurPoint);
    const QBrush b(couleurOpaque(design.couleurLettre));
    _tf->setBrush(b);
    // An empty suffix can be skipped, because miseEnForme gives both boxes the letter's brush when
    // a later name brings one.
    if (!_tf2->text().isEmpty())
        _tf2->setBrush(b);
}

} // namespace geom
