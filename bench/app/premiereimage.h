#pragma once
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Quits the event loop once the watched widget has painted its first frame.
class PremiereImage : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !vue_) {
            vue_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool vue_ = false;
};
