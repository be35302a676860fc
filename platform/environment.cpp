#include "platform/environment.h"

#include <QFileInfo>
#include <QtGlobal>

namespace platform {

QuietStart::QuietStart()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // No bus to be had: an address D-Bus cannot use, so it starts none.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && (runtime.isEmpty() || !QFileInfo::exists(QString::fromLocal8Bit(runtime) + QLatin1String("/bus"))))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Qt's stand-in for the runtime folder goes in the temporary folder: one that
    // cannot be made while the QApplication starts, so none is.
    if (runtime.isEmpty()) {
        hadTmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
        tmpdir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", "/dev/null");
        tmpdirChanged_ = true;
    }
#endif
}

QuietStart::~QuietStart()
{
    if (!tmpdirChanged_)
        return;
    if (hadTmpdir_)
        qputenv("TMPDIR", tmpdir_);
    else
        qunsetenv("TMPDIR");
}

} // namespace platform
