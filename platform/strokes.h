#pragma once
#include <QColor>
#include <QLineF>
#include <QList>

class QPainter;

namespace platform {

// Straight strokes of one colour with round ends and round joins, as a
// round-capped pen draws them, drawn as flat-ended lines with a disc at each
// end: the raster engine draws those through its line rasterizer, many times
// faster than it strokes round caps (a tenth of the time for a tall figure), and
// the pictures differ by a shade or two at the edges. Where the discs would show
// through the lines (a translucent colour or painter) it draws nothing and says
// so: the caller strokes with its pen.
bool strokeRounded(QPainter *painter, const QList<QLineF> &lines, const QColor &colour, qreal width);

} // namespace platform
