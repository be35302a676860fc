#pragma once
#include <QByteArray>

namespace platform {

// A start that leaves nothing outside the program, whatever the machine: where
// there is no session bus (a bare X server, a kiosk), Qt's accessibility support
// would have D-Bus start one of its own (dbus-launch --autolaunch, a daemon that
// outlives the program and writes under the home folder); where XDG_RUNTIME_DIR
// is not set, Qt makes /tmp/runtime-<user> as it starts. Made before the
// QApplication, destroyed once it is made. Where a session bus runs, as it does
// wherever a screen reader does, nothing changes.
class QuietStart {
public:
    QuietStart();
    ~QuietStart();
    QuietStart(const QuietStart &) = delete;
    QuietStart &operator=(const QuietStart &) = delete;

private:
    bool tmpdirChanged_ = false;
    bool hadTmpdir_ = false;
    QByteArray tmpdir_;
};

} // namespace platform
