#include "platform/effects.h"

#include <QGraphicsItem>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr double kShadowAngle = M_PI / 4; // the shadow falls down and to the right

void boxBlurLine(uchar *line, int count, int stride, int radius, std::vector<int> &buffer)
{
    buffer.resize(std::size_t(count) * 4);
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < 4; ++c)
            buffer[std::size_t(i) * 4 + c] = line[std::size_t(i) * stride + c];
    const int window = 2 * radius + 1;
    for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < count)
                sum += buffer[std::size_t(i) * 4 + c];
        for (int i = 0; i < count; ++i) {
            line[std::size_t(i) * stride + c] = uchar(sum / window);
            const int out = i - radius, in = i + radius + 1;
            if (out >= 0)
                sum -= buffer[std::size_t(out) * 4 + c];
            if (in < count)
                sum += buffer[std::size_t(in) * 4 + c];
        }
    }
}

} // namespace

void blurImage(QImage &image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<int> buffer;
    const int w = image.width(), h = image.height();
    const int bpl = image.bytesPerLine();
    uchar *bits = image.bits();
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxBlurLine(bits + std::size_t(y) * bpl, w, 4, radius, buffer);
        for (int x = 0; x < w; ++x)
            boxBlurLine(bits + std::size_t(x) * 4, h, bpl, radius, buffer);
    }
}

TintShadowEffect::TintShadowEffect(QObject *parent) : QGraphicsEffect(parent) {}

TintShadowEffect *TintShadowEffect::of(QGraphicsItem *item)
{
    if (auto *e = qobject_cast<TintShadowEffect *>(item->graphicsEffect()))
        return e;
    auto *e = new TintShadowEffect; // setGraphicsEffect hands it to the item
    item->setGraphicsEffect(e);
    return e;
}

void TintShadowEffect::setTintColor(const QColor &c) { tintColor_ = c; update(); }
void TintShadowEffect::setTintStrength(qreal s) { tintStrength_ = qBound(0.0, s, 1.0); update(); }
void TintShadowEffect::setShadowColor(const QColor &c) { shadowColor_ = c; update(); }
void TintShadowEffect::setShadowOpacity(qreal o) { shadowOpacity_ = qBound(0.0, o, 1.0); updateBoundingRect(); }
void TintShadowEffect::setShadowBlur(qreal b) { shadowBlur_ = qMax(0.0, b); updateBoundingRect(); }
void TintShadowEffect::setShadowDistance(qreal d) { shadowDistance_ = qMax(0.0, d); updateBoundingRect(); }

QRectF TintShadowEffect::boundingRectFor(const QRectF &rect) const
{
    if (!hasShadow())
        return rect;
    const qreal dx = shadowDistance_ * std::cos(kShadowAngle), dy = shadowDistance_ * std::sin(kShadowAngle);
    const qreal b = shadowBlur_;
    return rect.united(rect.translated(dx, dy).adjusted(-b, -b, b, b));
}

void TintShadowEffect::draw(QPainter *painter)
{
    if (!isTinted() && !hasShadow()) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    auto flat = [&](const QColor &color) {
        QImage img = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(img.rect(), color);
        return img;
    };

    if (hasShadow()) {
        QImage shadow = flat(shadowColor_);
        blurImage(shadow, int(std::lround(shadowBlur_ / 2)));
        const QPointF d(shadowDistance_ * std::cos(kShadowAngle), shadowDistance_ * std::sin(kShadowAngle));
        painter->save();
        painter->setOpacity(painter->opacity() * shadowOpacity_);
        painter->drawImage(QPointF(offset) + d, shadow);
        painter->restore();
    }
    if (!isTinted()) {
        painter->drawPixmap(offset, pixmap);
    } else if (tintStrength_ >= 1) {
        painter->drawImage(offset, flat(tintColor_));
    } else {
        // Both images share each pixel's alpha, so adding (1 - s)·artwork and
        // s·flat is an exact blend that never changes the opacity.
        QImage blend(pixmap.size(), QImage::Format_ARGB32_Premultiplied);
        blend.setDevicePixelRatio(pixmap.devicePixelRatio());
        blend.fill(Qt::transparent);
        QPainter p(&blend);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.setOpacity(1 - tintStrength_);
        p.drawPixmap(0, 0, pixmap);
        p.setOpacity(tintStrength_);
        p.drawImage(0, 0, flat(tintColor_));
        p.end();
        painter->drawImage(offset, blend);
    }
    painter->setWorldTransform(restore);
}

} // namespace platform
