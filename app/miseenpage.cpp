#include "app/miseenpage.h"

#include <algorithm>
#include <cmath>

namespace app {

MiseEnPageAccueil miseEnPageAccueil(QSizeF ecran, double hT, QSizeF bouton, QSizeF menu)
{
    const double W = ecran.width(), H = ecran.height();
    MiseEnPageAccueil m;
    m.hF = H - hT;
    m.s = std::min(0.23 * m.hF / bouton.height(), 0.96 * W / (3 * bouton.width()));
    const double w = m.s * bouton.width();
    const double g = (W - 3 * w) / 4;
    m.x[0] = g + w / 2;
    m.x[1] = m.x[0] + g + w;
    m.x[2] = m.x[1] + g + w;
    m.y = hT + 0.88 * m.hF;
    m.sm = std::min(W / menu.width(), 0.75 * m.hF / menu.height());
    m.menu = QPointF((W - m.sm * menu.width()) / 2, hT + (0.75 * m.hF - m.sm * menu.height()) / 2);
    return m;
}

GrilleExercice grilleExercice(QSizeF ecran, double hB)
{
    GrilleExercice g;
    g.hauteur = 0.96 * (ecran.height() - hB);
    g.cote = 0.05 * ecran.width();
    if (std::floor(g.hauteur / g.cote) < kRangeesMinimum)
        g.cote = g.hauteur / kRangeesMinimum;
    g.largeur = kCarresExercice * g.cote;
    // The grid divides its width again: make sure that division still gives 8 rows.
    while (std::floor(g.hauteur / (g.largeur / kCarresExercice)) < kRangeesMinimum)
        g.largeur = std::nextafter(g.largeur, 0.0);
    g.cote = g.largeur / kCarresExercice;
    g.rangees = int(std::floor(g.hauteur / g.cote + 1e-9));
    return g;
}

MiseEnPageExercice miseEnPageExercice(QSizeF ecran, double hB, QSizeF grille, QSizeF consigne, QSizeF valider)
{
    const double W = ecran.width(), H = ecran.height();
    const double wG = grille.width(), hG = grille.height();
    MiseEnPageExercice m;
    const double y = (H - hG + hB) / 2;
    const double x = y - hB;
    m.grille = QPointF(x, y);
    m.masque = masqueGrille(m.grille, grille);
    const double rW = W - wG - 3 * x;
    m.sp = std::min(rW / consigne.width(), hG / consigne.height());
    // On a very wide screen the grid is short and the panel would take its whole
    // height, leaving the validate button nowhere but over the panel: keep room
    // beneath the panel for the button (two thirds of the panel wide) and a
    // quarter of its height above and below it.
    const double hauteurBouton = consigne.width() * valider.height() / (1.5 * valider.width());
    m.sp = std::min(m.sp, hG / (consigne.height() + 1.5 * hauteurBouton));
    m.consigne = QPointF(2 * x + wG + (rW - m.sp * consigne.width()) / 2, y);
    const double wc = m.sp * consigne.width(), hc = m.sp * consigne.height();
    m.coeffValider = wc / (1.5 * valider.width());
    m.valider = QPointF(m.consigne.x() + wc / 2, y + hc + (hG - hc) / 2);
    return m;
}

QRectF masqueGrille(QPointF coin, QSizeF affichee)
{
    return QRectF(coin, affichee).adjusted(-kMargeMasque, -kMargeMasque, kMargeMasque, kMargeMasque);
}

MiseEnPagePavage miseEnPagePavage(QSizeF ecran, double hB, QSizeF consigne)
{
    const double W = ecran.width(), H = ecran.height();
    MiseEnPagePavage m;
    m.st = std::min(0.485 * W / kZonePavage.width(), 0.98 * (H - hB) / kZonePavage.height());
    // On a portrait screen the container and its panel side by side would not fit
    // the width: keep both within 97 % of it, so the three gaps stay positive.
    m.st = std::min(m.st, 0.97 * W / (kZonePavage.width() + consigne.width()));
    const double wp = m.st * kZonePavage.width(), hp = m.st * kZonePavage.height();
    const double wc = m.st * consigne.width();
    const double top = hB + (H - hB - hp) / 2;
    const double g = (W - wp - wc) / 3;
    m.pavage = QPointF(g, top);
    m.consigne = QPointF(wp + 2 * g, top);
    return m;
}

} // namespace app
