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

MiseEnPageExercice miseEnPageExercice(QSizeF ecran, double hB, QSizeF grille, QSizeF consigne,
                                      double largeurValider)
{
    const double W = ecran.width(), H = ecran.height();
    const double wG = grille.width(), hG = grille.height();
    MiseEnPageExercice m;
    const double y = (H - hG + hB) / 2;
    const double x = y - hB;
    m.grille = QPointF(x, y);
    m.masque = QRectF(x - 1, y - 1, wG + 2, hG + 2);
    const double rW = W - wG - 3 * x;
    m.sp = std::min(rW / consigne.width(), hG / consigne.height());
    m.consigne = QPointF(2 * x + wG + (rW - m.sp * consigne.width()) / 2, y);
    const double wc = m.sp * consigne.width(), hc = m.sp * consigne.height();
    m.coeffValider = wc / (1.5 * largeurValider);
    m.valider = QPointF(m.consigne.x() + wc / 2, y + hc + (hG - hc) / 2);
    return m;
}

MiseEnPagePavage miseEnPagePavage(QSizeF ecran, double hB, QSizeF consigne)
{
    const double W = ecran.width(), H = ecran.height();
    MiseEnPagePavage m;
    m.st = std::min(0.485 * W / kZonePavage.width(), 0.98 * (H - hB) / kZonePavage.height());
    const double wp = m.st * kZonePavage.width(), hp = m.st * kZonePavage.height();
    const double wc = m.st * consigne.width();
    const double top = hB + (H - hB - hp) / 2;
    const double g = (W - wp - wc) / 3;
    m.pavage = QPointF(g, top);
    m.consigne = QPointF(wp + 2 * g, top);
    return m;
}

} // namespace app
