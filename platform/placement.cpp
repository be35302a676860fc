/*
 * Maps an item to view pixels through its scene transform; without a view, scene coordinates stand
 * at ratio 1.
 */
#include "platform/placement.h"

#include <QGraphicsView>

namespace platform {

Placement Placement::on(const QGraphicsView *view, const QTransform &itemToScene)
{
    if (!view)
        return {itemToScene, 1, {}};
    return {itemToScene * view->viewportTransform(), view->devicePixelRatioF(), view->renderHints()};
}

} // namespace platform
