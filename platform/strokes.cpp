#include "platform/strokes.h"

#include <QPainter>

namespace platform {

bool strokeRounded(QPainter *painter, const QList<QLineF> &lines, const QColor &colour, qreal width)
{
    if (colour.alpha() < 255 || painter->opacity() < 1 || width <= 0)
        return false;
    painter->save();
    painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter->drawLines(lines);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    // A disc at both ends of every line, two where lines meet: the second one
    // darkens the disc's edge about as much as the pen's overlapping caps do.
    for (const QLineF &l : lines) {
        painter->drawEllipse(l.p1(), width / 2, width / 2);
        painter->drawEllipse(l.p2(), width / 2, width / 2);
    }
    painter->restore();
    return true;
}

} // namespace platform
