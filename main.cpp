#include "app/application.h"
#include "exercises/installation.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The grid's French diagnostic lines stay quiet unless asked for
    // (QT_LOGGING_RULES="velmora.*.debug=true").
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
    app::Application application(platform::PlatformInfo::current());
    exercices::installer(application);
    application.ouvrirFenetre();
    return QApplication::exec();
}
