#include "app/application.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    app::Programme programme(platform::PlatformInfo::current());
    programme.show();
    return QApplication::exec();
}
