// Velmora's real application object, started as the program starts it, timed
// from start to its first painted frame.
#include "premiereimage.h"

#include "app/application.h"
#include "exercices/installation.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    app::Application application({QStringLiteral("Linux"), {1366, 768}});
    exercices::installer(application);
    PremiereImage filtre;
    application.vue()->viewport()->installEventFilter(&filtre);
    application.show();
    return QApplication::exec();
}
