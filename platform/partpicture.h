#pragma once
#include "platform/artwork.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTransform>

class QGraphicsObject;
class QPainter;
class QWidget;

namespace platform {

// A symbol part's picture as a device coordinate cache keeps it: drawn again when
// the transform changes other than by a move, else moved along. The pictures
// themselves come from the library. While the part is being scaled, frame after
// frame, the last picture is drawn scaled instead, as long as it is less than a
// quarter off; once the scale holds still for a frame the part is drawn anew
// exactly as it would have been in the frame its scale last changed.
class PartPicture {
public:
    // `item` is repainted once more after a frame drawn from a scaled picture.
    void paint(QPainter *painter, const QRectF &bounds, QGraphicsObject *item, QWidget *widget,
               const Artwork &artwork, int part);
    // Takes the picture the part will show once it rests at `at` (drawn ahead
    // with ArtworkLibrary::prepare): until it gets there, moving or scaling in, that
    // picture stands in, and at rest there it is the exact picture. Resting anywhere
    // else, the part is drawn anew. A picture not drawn ahead primes nothing: it
    // would be drawn now, in the frame that opens the panel.
    void prime(const Artwork &artwork, int part, const Placement &at);
    bool isPrimed() const { return state_ == State::Primed; }
    // Pictures drawn for this part alone (see ArtworkLibrary::pictureApart).
    void setApart(bool apart) { apart_ = apart; }

private:
    QPixmap draw(const Artwork &artwork, int part, const QTransform &world, const QRect &deviceRect,
                 const QPainter *painter);

    // What the picture at hand is: the exact picture of the last frame (Drawn);
    // the picture drawn ahead for the resting place, standing in until the part
    // gets there (Primed); or the last exact picture scaled, standing in while the
    // part is scaled, frame after frame (Scaling).
    enum class State { Drawn, Primed, Scaling };

    State state_ = State::Drawn;
    QTransform last_;
    QPixmap picture_;
    QTransform pictureToItem_;  // from the picture's pixels back to the part
    QTransform pendingWorld_;   // Scaling: the transform the scaled frames stand in for
    QRect pendingRect_;
    bool waiting_ = false; // for the next animation frame
    bool apart_ = false;
    QString apartKey_; // how its own picture was drawn
    QPixmap apartPicture_;
    QTransform primedToPixmap_; // the resting transform, as its picture was drawn
    void standIn(QPainter *painter, const QTransform &world, QGraphicsObject *item);
    // `item` repainted once more in the next animation frame (once, however often asked).
    void repaintNextFrame(QGraphicsObject *item);
};

} // namespace platform
