#include "platform/partpicture.h"

#include "platform/frameticker.h"

#include <QGraphicsObject>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

// Whether a device coordinate cache keeps its picture under this transform when
// it only moves: scales, and quarter turns at scale 1.
bool simple(const QTransform &t)
{
    const QTransform::TransformationType type = t.type();
    return type <= QTransform::TxScale
        || (type == QTransform::TxRotate && t.m11() == 0 && t.m22() == 0 && std::abs(t.m12()) == 1
            && std::abs(t.m21()) == 1);
}

} // namespace

void PartPicture::prime(const Artwork &artwork, int part, const Placement &at)
{
    QRect rect;
    const QPixmap kept = ArtworkLibrary::instance().pictureAt(artwork, part, at, &rect, true);
    if (kept.isNull())
        return;
    picture_ = kept;
    primedToPixmap_ = at.world * QTransform::fromTranslate(-rect.left(), -rect.top());
    pictureToItem_ = primedToPixmap_.inverted();
    state_ = State::Primed;
}

void PartPicture::repaintNextFrame(QGraphicsObject *item)
{
    if (waiting_ || !item)
        return;
    waiting_ = true;
    FrameTicker::run(item, [this, item](double) {
        waiting_ = false;
        item->update();
        return false;
    });
}

void PartPicture::standIn(QPainter *painter, const QTransform &world, QGraphicsObject *item)
{
    // Looked at again in the next animation frame, in case the part stops short
    // of its resting place.
    repaintNextFrame(item);
    QTransform t = pictureToItem_ * world;
    // Only moved: put on whole pixels, a copy rather than a resampling.
    if (t.type() <= QTransform::TxTranslate)
        t = QTransform::fromTranslate(std::round(t.dx()), std::round(t.dy()));
    painter->setWorldTransform(t);
    painter->drawPixmap(QPointF(), picture_);
    painter->setWorldTransform(world);
}

QPixmap PartPicture::draw(const Artwork &artwork, int part, const QTransform &world, const QRect &deviceRect,
                          const QPainter *painter)
{
    const QTransform itemToPixmap = world * QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top());
    pictureToItem_ = itemToPixmap.inverted();
    ArtworkLibrary &library = ArtworkLibrary::instance();
    const qreal ratio = painter->device()->devicePixelRatio();
    if (apart_) {
        // Its own picture serves again as long as it is drawn the same way.
        const QString key =
            ArtworkLibrary::pictureKey(artwork, part, itemToPixmap, deviceRect.size(), ratio, painter->renderHints());
        if (key != apartKey_ || apartPicture_.isNull())
            apartPicture_ = library.pictureApart(artwork, part, itemToPixmap, deviceRect.size(), ratio,
                                                 painter->renderHints());
        apartKey_ = key;
        return apartPicture_;
    }
    return library.picture(artwork, part, itemToPixmap, deviceRect.size(), ratio, painter->renderHints());
}

void PartPicture::paint(QPainter *painter, const QRectF &bounds, QGraphicsObject *item, QWidget *widget,
                        const Artwork &artwork, int part)
{
    // As Qt's device coordinate cache does it, step for step, so that every screen
    // looks as it did when each item kept its own picture.
    QRectF nonEmpty = bounds;
    if (nonEmpty.width() == 0)
        nonEmpty.setWidth(1);
    if (nonEmpty.height() == 0)
        nonEmpty.setHeight(1);
    if (nonEmpty.isEmpty())
        return;
    const QTransform world = painter->worldTransform();
    const QRect deviceRect = world.mapRect(bounds).toRect().adjusted(-1, -1, 1, 1);
    if (deviceRect.isEmpty() || (widget && !widget->rect().intersects(deviceRect)))
        return;
    bool invertible = true;
    QTransform diff = last_.inverted(&invertible);
    if (invertible)
        diff *= world;
    const QTransform previous = last_;
    last_ = world;
    const qreal ratio = painter->device()->devicePixelRatio();
    if (state_ == State::Primed) {
        const QTransform itemToPixmap = world * QTransform::fromTranslate(-deviceRect.left(), -deviceRect.top());
        if (itemToPixmap == primedToPixmap_ && deviceRect.size() == picture_.size() / ratio) {
            state_ = State::Drawn; // at rest where it was drawn for
        } else if (previous == world) {
            state_ = State::Drawn; // at rest elsewhere
            picture_ = draw(artwork, part, world, deviceRect, painter);
        } else {
            standIn(painter, world, item);
            return;
        }
        painter->setWorldTransform(QTransform());
        painter->drawPixmap(deviceRect.topLeft(), picture_);
        painter->setWorldTransform(world);
        return;
    }
    const bool moved = invertible && diff.type() <= QTransform::TxTranslate && simple(world);
    if (moved && state_ == State::Scaling) {
        state_ = State::Drawn;
        picture_ = draw(artwork, part, pendingWorld_, pendingRect_, painter);
    }
    if (!moved || deviceRect.size() != picture_.size() / ratio) {
        // Scaled since the last frame, and the picture at hand near enough: it
        // stands in until the scale holds still.
        const auto scaleOf = [](const QTransform &t) { return QSizeF(std::abs(t.m11()), std::abs(t.m22())); };
        const QSizeF now = scaleOf(world), had = scaleOf(pictureToItem_.inverted());
        const bool near = !picture_.isNull() && !moved && world.type() <= QTransform::TxScale
            && previous.type() <= QTransform::TxScale && had.width() > 0 && had.height() > 0
            && std::abs(std::log(now.width() / had.width())) < std::log(1.25)
            && std::abs(std::log(now.height() / had.height())) < std::log(1.25);
        if (near) {
            // Looked at again in the next animation frame: if the scale has held
            // still by then, the part is drawn exactly.
            repaintNextFrame(item);
            state_ = State::Scaling;
            pendingWorld_ = world;
            pendingRect_ = deviceRect;
            painter->setWorldTransform(pictureToItem_ * world);
            painter->drawPixmap(QPointF(), picture_);
            painter->setWorldTransform(world);
            return;
        }
        state_ = State::Drawn;
        picture_ = draw(artwork, part, world, deviceRect, painter);
    }
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(deviceRect.topLeft(), picture_);
    painter->setWorldTransform(world);
}

} // namespace platform
