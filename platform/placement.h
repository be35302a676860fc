#pragma once
#include <QPainter>
#include <QTransform>

class QGraphicsView;

namespace platform {

// Where a symbol will rest on the screen, as drawing ahead needs it: its device
// transform there (from the symbol's units to the view's pixels) with the view's
// pixel ratio and render hints. A screen takes it from the view once and says
// "this symbol rests here" with it alone.
struct Placement {
    QTransform world;
    qreal ratio = 1;
    QPainter::RenderHints hints;

    // An item placed by `itemToScene` on `view`.
    static Placement on(const QGraphicsView *view, const QTransform &itemToScene);
    // An item placed by `local` inside the one placed here.
    Placement within(const QTransform &local) const { return {local * world, ratio, hints}; }
    // From the symbol's units to the device's own pixels.
    QTransform toDevice() const { return world * QTransform::fromScale(ratio, ratio); }

    friend bool operator==(const Placement &a, const Placement &b)
    {
        return a.world == b.world && a.ratio == b.ratio && a.hints == b.hints;
    }
};

} // namespace platform
