/*
 * Works out the system's name and the drawing area, which is the whole screen on Windows and a
 * bounded window elsewhere.
 */
#include "platform/platforminfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace platform {

QSize windowedSize()
{
    QSize size(1366, 768);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    // The minimum has the last word: an 800 by 600 area gives 1024 by 640.
    return size.expandedTo(kMinimumWindow);
}

PlatformInfo PlatformInfo::current()
{
    PlatformInfo info;
    info.osName = QSysInfo::prettyProductName();
    if (QSysInfo::productType() == QLatin1String("windows"))
        info.osName = QStringLiteral("Windows ") + QSysInfo::productVersion();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen, Windows gets windowedSize() too.
    info.screenSize = info.isWindows() && screen ? screen->size() : windowedSize();
    return info;
}

} // namespace platform
