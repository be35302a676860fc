// The baseline: a bare Qt Widgets program showing one empty QGraphicsView, timed
// from start to its first painted frame.
#include "premiereimage.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>

int main(int argc, char **argv)
{
    QApplication qt(argc, argv);
    QGraphicsScene scene(0, 0, 1366, 768);
    QGraphicsView vue(&scene);
    vue.setFixedSize(1366, 768);
    PremiereImage filtre;
    vue.viewport()->installEventFilter(&filtre);
    vue.show();
    return QApplication::exec();
}
