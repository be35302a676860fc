#pragma once
#include <QSize>
#include <QString>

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

// Windowed size used off Windows: a common classroom laptop size, or the
// available area of the screen when it is smaller, never more (a screen scaled
// to 150 % or 200 % leaves fewer pixels than the smallest layout).
QSize windowedSize();

// The smallest size the screens are laid out for.
inline constexpr QSize kMinimumWindow{1024, 640};

// The size the screens are laid out for in a drawing area of `area`: the area
// itself, or, where it is smaller than the smallest layout, the area enlarged
// evenly until it holds that layout; the view then shows it whole, scaled down
// to the area.
QSize layoutSize(QSize area);

} // namespace platform
