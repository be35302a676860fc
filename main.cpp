#include "app/application.h"
#include "exercises/installation.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    app::Application application(platform::PlatformInfo::current());
    exercices::installer(application);
    application.show();
    return QApplication::exec();
}
