#pragma once
#include <QColor>
#include <QString>

class QGraphicsItem;

namespace platform {
class SymbolPart;
}

// Small drawing helpers shared by the results panel, the QR card and the about panel.
namespace app {

// Puts the item above every sibling it has now.
void mettreAuDessus(QGraphicsItem *item);

// Writes the text in the part's text box, in the embedded font, centred in the
// part's rectangle and as large as fits.
void ecrireTexte(platform::SymbolPart *part, const QString &texte, const QColor &couleur);

} // namespace app
