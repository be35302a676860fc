/*
 * Raises an item over its siblings and fits one line of text into a part's rectangle. Neither
 * function keeps state: each works from the geometry and stacking it finds when called, so a later
 * change needs another call.
 */
#include "app/resultatsvue.h"

#include "platform/fonts.h"
#include "platform/symbol.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace app {

void mettreAuDessus(QGraphicsItem *item)
{
    const QList<QGraphicsItem *> voisins = item->parentItem() ? item->parentItem()->childItems()
                                         : item->scene()      ? item->scene()->items()
                                                              : QList<QGraphicsItem *>{};
    double z = item->zValue();
    // A scene's item list also holds nested items, so the parent test keeps only true siblings. At
    // z 0 with siblings at 0 and 2, the item goes to 1, then 3.
    for (const QGraphicsItem *v : voisins)
        if (v != item && (v->parentItem() == item->parentItem()))
            z = std::max(z, v->zValue() + 1);
    item->setZValue(z);
}

void ecrireTexte(platform::SymbolPart *part, const QString &texte, const QColor &couleur)
{
    if (!part)
        return;
    QGraphicsTextItem *boite = part->textBox();
    const QRectF cadre = part->boundingRect();
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::NoWrap);
    boite->document()->setDefaultTextOption(option);
    boite->document()->setDocumentMargin(0);
    boite->setDefaultTextColor(couleur);
    boite->setPlainText(texte);

    // From the part's height down until the line fits its width.
    QFont police = platform::embeddedFont(1, true);
    // A 40-pixel height tries 28, then 26. If nothing fits, the last size tried stays.
    for (double taille = cadre.height() * 0.7; taille > 4; taille *= 0.93) {
        police.setPixelSize(int(taille));
        boite->setFont(police);
        if (boite->document()->idealWidth() <= cadre.width())
            break;
    }
    // Set after the fitting loop, since centring needs a width.
    boite->setTextWidth(cadre.width());
    const double hauteur = boite->document()->size().height();
    boite->setPos(cadre.left(), cadre.top() + (cadre.height() - hauteur) / 2);
}

} // namespace app
