#pragma once
#include <QJsonObject>

class QGraphicsScene;

namespace app {
class Application;
}

namespace outils {

// What a screen shows, as data: its visible texts in stacking order, its drawn
// symbols with numbered states, and its grid with every figure.
QJsonObject inspecter(const app::Application &application);

} // namespace outils
