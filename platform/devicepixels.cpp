#include "platform/devicepixels.h"

#include <QPainter>

namespace platform {

DevicePixels::DevicePixels(QPainter *painter) : painter_(painter), world_(painter->worldTransform())
{
    // The device transform is the world transform followed by what the painter
    // adds of its own (offset, pixel ratio): undo the latter.
    bool invertible = true;
    const QTransform toWorld = painter->deviceTransform().inverted(&invertible);
    if (invertible)
        painter->setWorldTransform(toWorld * world_);
}

DevicePixels::~DevicePixels()
{
    painter_->setWorldTransform(world_);
}

} // namespace platform
