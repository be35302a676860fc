#pragma once
#include "exercices/commun/construction.h"
#include "platform/frameticker.h"

#include <QGraphicsObject>
#include <QList>
#include <QPainterPath>
#include <QPointer>

namespace geom {
class Grille;
}

namespace commun {

// The construction drawn on the pupil's grid as a hand draws it on the board, one
// step about every second: a line grows from its start, an arc sweeps, a
// right-angle mark opens, equal-length marks come one after the other. The
// correction's own items stay hidden until the last step brings them in, so the
// end is the correction as it always was, with what the construction keeps (the
// translation's arrows, the dilation's line through O and its lengths); an image
// point, with its name, comes as soon as its own step has drawn it.
class Tableau : public QGraphicsObject {
    Q_OBJECT
public:
    // One step's drawing, then the pause before the next.
    static constexpr double kDureeEtape = 1.0;
    static constexpr double kDureeTrace = 0.7;

    // A child of the grid, drawn over its figures; `correction` is hidden until the last step.
    Tableau(geom::Grille &grille, QList<Etape> etapes, QList<QGraphicsItem *> correction);
    ~Tableau() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    // From the first step, each drawn in turn.
    void rejouer();
    // One step forward or back, drawn at once; the playing stops.
    void avance(int pas);
    // The whole construction at once, as it ends.
    void termine();

    int etape() const { return etape_; }
    int nbEtapes() const { return int(etapes_.size()); }
    const QList<Etape> &etapes() const { return etapes_; }
    bool joue() const { return ticker_ != nullptr; }
    bool fini() const { return etape_ == nbEtapes() - 1 && temps_ >= kDureeEtape; }
    QString phrase() const;

signals:
    // A new step has begun: its sentence is to be shown.
    void etapeChangee();

private:
    void montre(int etape, double temps);
    void montreCorrection();
    bool tic(double dt);
    void arrete();
    void dessine(QPainter &p, const Trace &t, double avance) const;
    QPointF px(QPointF g) const;

    geom::Grille &grille_;
    QList<Etape> etapes_;
    // Children of the grid and of the screen, which the next question takes off
    // only after this drawing has gone.
    QList<QGraphicsItem *> correction_;
    // The step at whose drawn end each of them shows: the last, but for image points.
    QList<int> depuis_;
    int etape_ = 0;
    double temps_ = 0;
    QPointer<platform::FrameTicker> ticker_;
};

// The strokes a construction leaves once it has ended (the translation's arrows,
// the dilation's line through O), as drawn on `grille`, in its coordinates: the
// correction's names keep clear of them.
QPainterPath tracesRestantes(const geom::Grille &grille, const QList<Etape> &etapes);

} // namespace commun
