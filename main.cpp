#include "app/application.h"
#include "exercices/installation.h"
#include "platform/environment.h"

#include <QApplication>
#include <QLoggingCategory>

#include <memory>

namespace {

// The QApplication, started so that it leaves nothing behind it.
std::unique_ptr<QApplication> demarrerQt(int &argc, char **argv)
{
    const platform::QuietStart discret;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QApplication> qt = demarrerQt(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    // The grid's French diagnostic lines stay quiet unless asked for
    // (QT_LOGGING_RULES="velmora.*.debug=true").
    QLoggingCategory::setFilterRules(QStringLiteral("velmora.*.debug=false"));
    app::Application::lireOptions(QCoreApplication::arguments());
    app::Application application(platform::PlatformInfo::current());
    exercices::installer(application);
    application.ouvrirFenetre();
    return QApplication::exec();
}
