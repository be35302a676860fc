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
// available area of the screen when it is smaller.
QSize windowedSize();

inline constexpr QSize kMinimumWindow{1024, 640};

} // namespace platform
