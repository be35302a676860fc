/*
 * Derives the drawing area from the primary screen: its full size on Windows, elsewhere a windowed
 * size taken from the available area. With no screen, both paths end at 1366x768. layoutSize
 * stands apart and works on whatever area it is given.
 */
#include "platform/platforminfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <algorithm>
#include <cmath>

namespace platform {

QRect availableArea(const QScreen *screen)
{
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    if (ratio == std::floor(ratio))
        return area;
    // The fewest device pixels the rounded size may stand for, in whole logical
    // pixels.
    auto inside = [ratio](int logical) { return int(std::floor(std::ceil((logical - 0.5) * ratio) / ratio)); };
    // At ratio 1.5, a width of 911 gives ceil(1365.75) = 1366 device pixels, hence 910 logical
    // ones.
    return {area.topLeft(), QSize(inside(area.width()), inside(area.height()))};
}

QSize windowedSize()
{
    const QSize laptop(1366, 768);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return laptop;
    const QSize area = availableArea(screen).size();
    return area.width() <= laptop.width() ? area : laptop.boundedTo(area);
}

QSize layoutSize(QSize area)
{
    // An empty area comes back unchanged, which also keeps zero out of the divisions below.
    if (area.isEmpty() || (area.width() >= kMinimumWindow.width() && area.height() >= kMinimumWindow.height()))
        return area;
    // The larger ratio makes both sides fit: 800x600 gives k = 1.28 and 1024x768.
    const double k = std::max(double(kMinimumWindow.width()) / area.width(),
                              double(kMinimumWindow.height()) / area.height());
    return {std::max(kMinimumWindow.width(), int(std::ceil(area.width() * k))),
            std::max(kMinimumWindow.height(), int(std::ceil(area.height() * k)))};
}

PlatformInfo PlatformInfo::current()
{
    PlatformInfo info;
    info.osName = QSysInfo::prettyProductName();
    if (QSysInfo::productType() == QLatin1String("windows"))
        info.osName = QStringLiteral("Windows ") + QSysInfo::productVersion();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // isWindows() reads osName, so the name must be set before this.
    info.screenSize = info.isWindows() && screen ? screen->size() : windowedSize();
    return info;
}

} // namespace platform
