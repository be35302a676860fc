#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The constants the question builders draw from, without the application object.
namespace app {

// The 13 letters the given points take, in this order; no O, the letter of centres.
const QStringList &lettres();
// The rotation angles, in degrees; positive angles turn counterclockwise on the grid.
const QList<double> &anglePossible();

} // namespace app
