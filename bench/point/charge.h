#pragma once
// What a dragged image point A' carries, as the exercises draw it: the drag
// scenarios of the point benchmark, shared with the frame-time benchmark.
#include "app/designs.h"
#include "geom/grille.h"

namespace banc {

enum class Charge { Aucune, Segment, Triangle, Cercle, Tout };

// A' must be on the grid already; B' and C' are added.
inline void dessinerCharge(geom::Grille *g, Charge charge)
{
    using app::designs::design1;
    g->addPoint(QStringLiteral("B'"), 3, -2, design1);
    g->addPoint(QStringLiteral("C'"), 2, 1, design1);
    switch (charge) {
    case Charge::Aucune:
        break;
    case Charge::Segment: // the image of a segment
        g->traceSegment(QStringLiteral("A'"), QStringLiteral("B'"), {false, 0x465058, 1});
        break;
    case Charge::Triangle: // the image of a triangle
        g->tracePolySommets({QStringLiteral("A'"), QStringLiteral("B'"), QStringLiteral("C'")}, {2, 0x78CED2, 0x78CED2});
        break;
    case Charge::Cercle: // the image of a circle, by its centre and a point
        g->traceCercleCentrePoint(QStringLiteral("B'"), QStringLiteral("A'"), 0x465058);
        break;
    case Charge::Tout: // a stress case: five figures at once, large ones
        g->addPoint(QStringLiteral("A"), -4, 2, design1);
        g->traceSegment(QStringLiteral("A"), QStringLiteral("A'"), {true, 0xFBC651, 1});
        g->set2code2(QStringLiteral("A"), QStringLiteral("A'"));
        g->traceSegment(QStringLiteral("A'"), QStringLiteral("B'"), {false, 0x465058, 1});
        g->traceCercleCentrePoint(QStringLiteral("A"), QStringLiteral("A'"), 0x465058);
        g->tracePolySommets({QStringLiteral("A"), QStringLiteral("A'"), QStringLiteral("B'")}, {2, 0x78CED2, 0x78CED2});
        break;
    }
}

} // namespace banc
