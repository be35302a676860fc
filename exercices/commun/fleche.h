#pragma once
#include "platform/symbol.h"

#include <QLineF>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>

class QGraphicsItem;

namespace app {
class CadreExercice;
}

namespace commun {

// Artwork of the rotation arrow and of its target.
inline const QString kSymboleFleche = QStringLiteral("Fleche");
inline const QString kSymboleRond = QStringLiteral("rond");
inline const QString kIdCible = QStringLiteral("cible");

// The arrow's state for a rotation angle (-90, 180, -270, 90, 270), 0 for any other.
int etatFleche(double angle);

// Where the target of the arrow stands: 0.9 square from O towards L in the point
// exercise; in the figure exercise one square on a horizontal or vertical ray and
// 0.95 square on any other.
enum class VarianteFleche { Point, Figure };
double facteurCible(VarianteFleche variante, QPointF o, QPointF l);

// A curved arrow centred on O, one square wide, turned one degree at a time until
// its starting end touches a tiny target on the ray from O through L, so that it
// sweeps from that ray through the rotation's angle. It takes the arrow and the
// target off when it goes.
class Fleche {
public:
    // o and l in the coordinates of `parent`.
    Fleche(QGraphicsItem *parent, QPointF o, QPointF l, double espaceH, double angle, VarianteFleche variante);
    ~Fleche();
    Fleche(const Fleche &) = delete;
    Fleche &operator=(const Fleche &) = delete;

    platform::Symbol *fleche() const { return fleche_; }
    platform::Symbol *cible() const { return cible_; }
    // How many one-degree turns the search took (360 when nothing touched).
    int pas() const { return pas_; }
    bool touche() const;
    // What the arrow covers on the screen (scene coordinates): its band, head
    // and start tick included, for names to keep clear of.
    QPainterPath trace() const;

private:
    void cherche(double angle);
    QLineF axeDuDepart() const;
    double ecart() const;

    // Both live on the screen's root: the screen may take them first.
    QPointer<platform::Symbol> fleche_;
    double angle_;
    QPointer<platform::Symbol> cible_;
    int pas_ = 0;
};

// The arrow of the rotation of point L about point "O" of the frame's grid, shown
// above the grid and outside its mask; sets isRotationFleche. The figure variant
// also draws the angle mark from L to L1 (L followed by "1").
std::unique_ptr<Fleche> addFleche(app::CadreExercice &cadre, const QString &lettre, double angle,
                                  VarianteFleche variante);
// Moves the names on the frame's grid that something covers, the arrow (if any)
// included, once a correction is drawn.
void degageEtiquettes(app::CadreExercice &cadre, const Fleche *fleche, const QPainterPath &autres = {});
// Takes the arrow off, if any, and clears isRotationFleche.
void retireFleche(app::CadreExercice &cadre, std::unique_ptr<Fleche> &fleche);

} // namespace commun
