#pragma once
#include <QRect>
#include <QSize>
#include <QString>

class QScreen;

namespace platform {

// What the program asks of the machine it runs on. Tests and the screenshot tool
// hand in their own values, so the full-screen rule and the layout can be checked
// on any machine.
struct PlatformInfo {
    QString osName;     // as the operating system names itself
    QSize screenSize;   // the drawing area the layout is computed from

    static PlatformInfo current();
    bool isWindows() const { return osName.contains(QStringLiteral("Windows")); }
};

// Windowed size used off Windows: a common classroom laptop size on a screen
// wider than that; on a screen no wider (a netbook, a 4:3 school monitor), all
// of its available area, so a 1280x1024 monitor is used whole, not as a band.
QSize windowedSize();

// The screen's available area in its logical pixels, cut to whole pixels that
// lie inside it: on a screen scaled to 150 %, Qt rounds 1366 device pixels to
// 911 logical ones, which are 1366.5 device pixels, one more than there is.
QRect availableArea(const QScreen *screen);

// The smallest size the screens are laid out for.
inline constexpr QSize kMinimumWindow{1024, 576};

// The size the screens are laid out for in a drawing area of `area`: the area
// itself, or, where it is smaller than the smallest layout, the area enlarged
// evenly until it holds that layout; the view then shows it whole, scaled down
// to the area.
QSize layoutSize(QSize area);

} // namespace platform
