#pragma once
#include <QPointF>
#include <QString>

namespace geom {

class PointMobile;

// How a screen reader says a point: "A'" is "A prime", "A''" "A seconde", and
// its place "A prime, 3 ; -2" (hundredths at most, with a decimal comma, a
// narrow no-break space before the semicolon).
QString nomParle(const QString &nom);
QString nombreParle(qreal v);
QString coordonneesParlees(QPointF coordonnees);
QString descriptionPoint(const QString &nom, QPointF coordonnees);

// Makes a draggable point a stop of the keyboard: its halo shows while it has
// the focus, and the arrows move it by one square as a drag would.
void pointAuClavier(PointMobile &mobile);

} // namespace geom
