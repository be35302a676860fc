#pragma once
// The rotation arrow read off what it draws, for the tests of the exercises that
// show it: which way its arc turns from its start, how far, and where its target is.
#include "exercices/commun/fleche.h"
#include "platform/symbol.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>

namespace essai {

// The arrow's state for each angle of a rotation, as the artwork numbers them.
inline const std::map<int, int> kEtatsFleche{{-90, 1}, {180, 2}, {-270, 3}, {90, 4}, {270, 5}};

// Direction of p seen from o on the screen, in degrees counterclockwise from the
// rightward horizontal (y goes down on the screen).
inline double directionEcran(QPointF o, QPointF p)
{
    return std::atan2(-(p.y() - o.y()), p.x() - o.x()) * 180 / std::numbers::pi;
}

// An angle brought into [bas, bas + 360).
inline double ramene(double a, double bas)
{
    return a - 360 * std::floor((a - bas) / 360);
}

// Paints the item and what it shows of its children, nothing else of the scene,
// in a square of side 2 * demiCote centred on `centre` (scene coordinates).
inline QImage rendreSeul(const QGraphicsItem *item, QPointF centre, double demiCote)
{
    const int cote = int(std::ceil(2 * demiCote));
    QImage image(cote, cote, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform origine = QTransform::fromTranslate(demiCote - centre.x(), demiCote - centre.y());
    const QStyleOptionGraphicsItem option;
    const std::function<void(const QGraphicsItem *)> peint = [&](const QGraphicsItem *i) {
        if (!i->isVisible())
            return;
        p.setTransform(i->sceneTransform() * origine);
        p.setOpacity(i->effectiveOpacity());
        const_cast<QGraphicsItem *>(i)->paint(&p, &option, nullptr);
        for (const QGraphicsItem *e : i->childItems())
            peint(e);
    };
    peint(item);
    return image;
}

// What the arrow shows, measured in the sense `sens` (+1 counterclockwise on the
// screen, -1 clockwise) around its centre O.
struct TraceFleche {
    double decalageDepart = 0;  // direction of the start tick minus the ray's, in that sense
    double premier = std::numeric_limits<double>::max();   // the painted arc, from the tick,
    double dernier = std::numeric_limits<double>::lowest(); // in that sense (degrees)
    int pixels = 0;
    double distanceCible = 0;   // from O to the target, in squares
    double directionCible = 0;  // of the target from O, minus the ray's, degrees
};

// Reads the arrow centred on o (scene coordinates) that should start on the ray
// towards l: the tick `cible` gives its start; every painted pixel between half a
// square and a square from O belongs to its arc or its head.
inline TraceFleche lireFleche(const platform::Symbol &fleche, const platform::Symbol &rond, QPointF o, QPointF l,
                              double espaceH, int sens)
{
    TraceFleche t;
    const double rayon = directionEcran(o, l);
    const platform::SymbolPart *tick = fleche.part(commun::kIdCible);
    if (!tick)
        return t;
    const double depart = directionEcran(o, tick->sceneBoundingRect().center());
    t.decalageDepart = ramene(sens * (depart - rayon), -180);
    const QImage image = rendreSeul(&fleche, o, 1.5 * espaceH);
    const QPointF c(image.width() / 2.0, image.height() / 2.0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                continue;
            const QPointF m(x + 0.5, y + 0.5);
            const double r = std::hypot(m.x() - c.x(), m.y() - c.y());
            if (r < 0.55 * espaceH || r > 1.05 * espaceH)
                continue;
            const double a = ramene(sens * (directionEcran(c, m) - depart), -30);
            t.premier = std::min(t.premier, a);
            t.dernier = std::max(t.dernier, a);
            ++t.pixels;
        }
    const QPointF v = rond.sceneBoundingRect().center() - o;
    t.distanceCible = std::hypot(v.x(), v.y()) / espaceH;
    t.directionCible = ramene(directionEcran(QPointF(0, 0), v) - rayon, -180);
    return t;
}

// The arrow of a rotation by `angle` about o (scene coordinates) that should
// start on the ray towards l: the state of its angle, its start on that ray or a
// little past it in the arrow's sense, its arc turning from there through the size
// of the angle in the angle's sense (counterclockwise when positive), its target
// `cible` squares from O on the ray.
inline void verifieFleche(const platform::Symbol &fleche, const platform::Symbol &rond, QPointF o, QPointF l,
                          double espaceH, double angle, double cible)
{
    QCOMPARE(fleche.state(), kEtatsFleche.at(int(angle)));
    const int sens = angle > 0 ? 1 : -1;
    const TraceFleche t = lireFleche(fleche, rond, o, l, espaceH, sens);
    const QString vu = QStringLiteral("angle %1: start %2 past the ray, arc %3 to %4, target %5 squares at %6")
                           .arg(angle).arg(t.decalageDepart).arg(t.premier).arg(t.dernier).arg(t.distanceCible)
                           .arg(t.directionCible);
    QVERIFY2(t.pixels > 100, qPrintable(vu));
    QVERIFY2(std::abs(t.decalageDepart) < 2.5, qPrintable(vu)); // the start stands on the ray
    QVERIFY2(t.premier > -8, qPrintable(vu));
    QVERIFY2(std::abs(t.dernier - std::abs(angle)) < 8, qPrintable(vu));
    QVERIFY2(std::abs(t.distanceCible - cible) < 1e-9, qPrintable(vu));
    QVERIFY2(std::abs(t.directionCible) < 1e-6, qPrintable(vu));
}

// The first visible symbol of that name on the scene, or nullptr.
inline platform::Symbol *symboleAffiche(const QGraphicsScene &scene, const QString &nom)
{
    for (QGraphicsItem *i : scene.items())
        if (auto *s = dynamic_cast<platform::Symbol *>(i); s && s->name() == nom && s->isVisible())
            return s;
    return nullptr;
}

} // namespace essai
