#pragma once
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace app {

// Where the home screen puts its buttons and settings panel, from the measured
// screen, the title banner's height and the artwork's sizes at scale 1.
struct MiseEnPageAccueil {
    double hF = 0;          // height of the home background
    double s = 0;           // the exercise buttons' scale
    double x[3] = {0, 0, 0};// the buttons' origins
    double y = 0;
    double sm = 0;          // the settings panel's scale
    QPointF menu;           // its top-left corner
};
MiseEnPageAccueil miseEnPageAccueil(QSizeF ecran, double hT, QSizeF bouton, QSizeF menu);

// The exercise grid as it must be built: its requested size and number of rows.
struct GrilleExercice {
    double largeur = 0;     // requested width (12 squares)
    double hauteur = 0;     // requested height
    double cote = 0;        // square side
    int rangees = 0;        // whole rows
};
inline constexpr int kCarresExercice = 12;
inline constexpr int kRangeesMinimum = 8; // ymax is never below 4

// 12 squares of 0.05·W as long as at least 8 whole rows fit below the banner;
// on a screen too wide for that, the squares shrink until 8 rows fit.
GrilleExercice grilleExercice(QSizeF ecran, double hB);

// Where the exercise frame puts the grid, the instruction panel and the validate
// button, from the grid's displayed size and the artwork's sizes at scale 1.
struct MiseEnPageExercice {
    QPointF grille;         // top-left corner of the grid
    QRectF masque;
    double sp = 0;          // instruction panel scale
    QPointF consigne;       // its top-left corner
    double coeffValider = 0;
    QPointF valider;        // the validate button's centre
};
MiseEnPageExercice miseEnPageExercice(QSizeF ecran, double hB, QSizeF grilleAffichee, QSizeF consigne,
                                      QSizeF valider);
// What the exercise grid shows of what is drawn on it: its frame, and around it
// room for a whole cross (10 pixels from its centre, its strokes 5 across) on the
// edge lines, so a point dropped on the border shows whole.
inline constexpr double kMargeMasque = 13;
QRectF masqueGrille(QPointF coin, QSizeF affichee);

// The tiling screen: one scale for the container and its instruction panel.
struct MiseEnPagePavage {
    double st = 0;
    QPointF pavage;
    QPointF consigne;
};
inline constexpr QSizeF kZonePavage{500, 680};
MiseEnPagePavage miseEnPagePavage(QSizeF ecran, double hB, QSizeF consigne);

} // namespace app
