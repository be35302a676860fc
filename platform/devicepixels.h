#pragma once
#include <QTransform>

class QPainter;

namespace platform {

// Paints in the device's own pixels while it lives: (x, y) is the device pixel
// (x, y) whatever the world transform, the window's offset in its backing store
// and the screen's pixel ratio. resetTransform() alone is not that: the pixel
// ratio and the offset stay in force after it, so a picture made for device
// pixels is moved and scaled a second time on a screen scaled to 125 % or more.
class DevicePixels {
public:
    explicit DevicePixels(QPainter *painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

private:
    QPainter *painter_;
    QTransform world_;
};

} // namespace platform
