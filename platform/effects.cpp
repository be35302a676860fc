#include "platform/effects.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr double kShadowAngle = M_PI / 4; // the shadow falls down and to the right

// Loops over rows that cannot overlap, which the compiler can vectorise.
void addRow(int *__restrict sums, const uchar *__restrict row, int w)
{
    for (int x = 0; x < w; ++x)
        sums[x] += row[x];
}

void subtractRow(int *__restrict sums, const uchar *__restrict row, int w)
{
    for (int x = 0; x < w; ++x)
        sums[x] -= row[x];
}

// One channel of the image as a plane of bytes, so that every pass reads memory in
// order: the window slides along each row, then down all columns at once with one
// running sum per column. Outside the image counts as zero.
class Plane {
public:
    Plane(int w, int h) : w_(w), h_(h), bytes_(std::size_t(w) * h), spare_(bytes_.size()) {}

    uchar *data() { return bytes_.data(); }
    const std::vector<uchar> &bytes() const { return bytes_; }

    void blurRows(int radius, const std::vector<uchar> &divide)
    {
        for (int y = 0; y < h_; ++y) {
            const uchar *in = bytes_.data() + std::size_t(y) * w_;
            uchar *out = spare_.data() + std::size_t(y) * w_;
            int sum = 0;
            for (int i = 0; i <= radius && i < w_; ++i)
                sum += in[i];
            auto step = [&](int i) {
                out[i] = divide[std::size_t(sum)];
                if (i - radius >= 0)
                    sum -= in[i - radius];
                if (i + radius + 1 < w_)
                    sum += in[i + radius + 1];
            };
            // Away from both ends the window always has a pixel to drop and one to take.
            int i = 0;
            for (; i < radius && i < w_; ++i)
                step(i);
            for (; i < w_ - radius - 1; ++i) {
                out[i] = divide[std::size_t(sum)];
                sum += in[i + radius + 1] - in[i - radius];
            }
            for (; i < w_; ++i)
                step(i);
        }
        bytes_.swap(spare_);
    }

    void blurColumns(int radius, const std::vector<uchar> &divide)
    {
        std::vector<int> sums(std::size_t(w_), 0);
        auto row = [&](int y) { return bytes_.data() + std::size_t(y) * w_; };
        for (int y = 0; y <= radius && y < h_; ++y)
            addRow(sums.data(), row(y), w_);
        for (int y = 0; y < h_; ++y) {
            uchar *out = spare_.data() + std::size_t(y) * w_;
            for (int x = 0; x < w_; ++x)
                out[x] = divide[std::size_t(sums[std::size_t(x)])];
            if (y - radius >= 0)
                subtractRow(sums.data(), row(y - radius), w_);
            if (y + radius + 1 < h_)
                addRow(sums.data(), row(y + radius + 1), w_);
        }
        bytes_.swap(spare_);
    }

private:
    int w_, h_;
    std::vector<uchar> bytes_, spare_;
};

// The blur of a premultiplied image in steps of about one pass over it each: the
// channels split into planes, each plane's three passes along the rows and down
// the columns, then the planes written back.
class BoxBlur {
public:
    BoxBlur(const QImage &image, int radius)
        : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)), radius_(radius)
    {
        // sum / window for every sum a window can hold, rather than a division a byte.
        const int window = 2 * radius + 1;
        divide_.resize(std::size_t(255 * window + 1));
        for (std::size_t s = 0; s < divide_.size(); ++s)
            divide_[s] = uchar(int(s) / window);
    }

    // False once the blurred image is ready.
    bool step()
    {
        if (done_)
            return false;
        if (radius_ < 1 || image_.isNull()) {
            done_ = true;
        } else if (!split_) {
            split();
            split_ = true;
        } else if (pass_ < 6 * int(planes_.size())) {
            Plane &plane = planes_[std::size_t(pass_ / 6)];
            if (pass_ % 2 == 0)
                plane.blurRows(radius_, divide_);
            else
                plane.blurColumns(radius_, divide_);
            ++pass_;
        } else {
            writeBack();
            done_ = true;
        }
        return !done_;
    }

    const QImage &image() const { return image_; }

private:
    // A shadow is one colour times the opacity, so its colour channels are mostly
    // zero (black) or copies of another channel: those are blurred once, or not at all.
    void split()
    {
        const int w = image_.width(), h = image_.height();
        const int bpl = image_.bytesPerLine();
        const uchar *bits = image_.constBits();
        for (int c = 0; c < 4; ++c) {
            Plane plane(w, h);
            uchar any = 0;
            for (int y = 0; y < h; ++y) {
                const uchar *line = bits + std::size_t(y) * bpl + c;
                uchar *out = plane.data() + std::size_t(y) * w;
                for (int x = 0; x < w; ++x) {
                    out[x] = line[std::size_t(x) * 4];
                    any |= out[x];
                }
            }
            from_[c] = -1;
            if (!any)
                continue;
            for (std::size_t p = 0; p < planes_.size() && from_[c] < 0; ++p)
                if (planes_[p].bytes() == plane.bytes())
                    from_[c] = int(p);
            if (from_[c] < 0) {
                from_[c] = int(planes_.size());
                planes_.push_back(std::move(plane));
            }
        }
    }

    void writeBack()
    {
        const int w = image_.width(), h = image_.height();
        const int bpl = image_.bytesPerLine();
        uchar *bits = image_.bits();
        for (int c = 0; c < 4; ++c) {
            const uchar *in = from_[c] < 0 ? nullptr : planes_[std::size_t(from_[c])].data();
            for (int y = 0; y < h; ++y) {
                uchar *line = bits + std::size_t(y) * bpl + c;
                if (in)
                    for (int x = 0; x < w; ++x)
                        line[std::size_t(x) * 4] = in[std::size_t(y) * w + x];
                else
                    for (int x = 0; x < w; ++x)
                        line[std::size_t(x) * 4] = 0;
            }
        }
        planes_.clear();
    }

    QImage image_;
    int radius_;
    std::vector<uchar> divide_;
    std::vector<Plane> planes_;
    int from_[4] = {-1, -1, -1, -1}; // the plane each channel is read back from, -1 for all zero
    int pass_ = 0;
    bool split_ = false;
    bool done_ = false;
};

} // namespace

void blurImage(QImage &image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    BoxBlur blur(image, radius);
    image = QImage(); // the blur's copy is then the only one, written in place
    while (blur.step()) {
    }
    image = blur.image();
}

TintShadowEffect::TintShadowEffect(QObject *parent) : QGraphicsEffect(parent) {}

TintShadowEffect *TintShadowEffect::of(QGraphicsItem *item)
{
    if (auto *e = qobject_cast<TintShadowEffect *>(item->graphicsEffect()))
        return e;
    auto *e = new TintShadowEffect; // setGraphicsEffect hands it to the item
    item->setGraphicsEffect(e);
    e->item_ = item;
    return e;
}

// A setter that changes nothing repaints nothing: a new bounding rect would make Qt
// draw the source anew, and the shadow with it.
void TintShadowEffect::setTintColor(const QColor &c)
{
    if (c != tintColor_) {
        tintColor_ = c;
        repaint();
    }
}

void TintShadowEffect::setTintStrength(qreal s)
{
    if (s = qBound(0.0, s, 1.0); s != tintStrength_) {
        tintStrength_ = s;
        repaint();
    }
}

void TintShadowEffect::setShadowColor(const QColor &c)
{
    if (c != shadowColor_) {
        shadowColor_ = c;
        repaint();
    }
}

void TintShadowEffect::setShadowOpacity(qreal o)
{
    if (o = qBound(0.0, o, 1.0); o != shadowOpacity_) {
        const bool appears = (o > 0) != hasShadow();
        shadowOpacity_ = o;
        if (appears)
            updateBoundingRect();
        else
            repaint();
    }
}

void TintShadowEffect::setShadowBlur(qreal b)
{
    if (b = qMax(0.0, b); b != shadowBlur_) {
        shadowBlur_ = b;
        updateBoundingRect();
    }
}

void TintShadowEffect::setShadowDistance(qreal d)
{
    if (d = qMax(0.0, d); d != shadowDistance_) {
        shadowDistance_ = d;
        updateBoundingRect();
    }
}

void TintShadowEffect::repaint()
{
    // The item's picture that Qt keeps for the effect is still good: a fade of
    // the tint or the shadow only has the area painted again. An effect further
    // up keeps its own picture of this item, which must be made anew.
    for (const QGraphicsItem *i = item_ ? item_->parentItem() : nullptr; i; i = i->parentItem())
        if (i->graphicsEffect()) {
            update();
            return;
        }
    if (QGraphicsScene *s = item_ ? item_->scene() : nullptr)
        s->update(item_->sceneTransform().mapRect(boundingRect()));
    else
        update();
}

QRectF TintShadowEffect::boundingRectFor(const QRectF &rect) const
{
    if (!hasShadow())
        return rect;
    const qreal dx = shadowDistance_ * std::cos(kShadowAngle), dy = shadowDistance_ * std::sin(kShadowAngle);
    const qreal b = shadowBlur_;
    return rect.united(rect.translated(dx, dy).adjusted(-b, -b, b, b));
}

namespace {

QImage flat(const QImage &source, const QColor &color)
{
    QImage img = source.copy();
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(img.rect(), color);
    return img;
}

bool sameOpacity(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
        return false;
    // A whole row at once, without an early exit, so the loop vectorises: this runs
    // on every frame in which anything inside a shadowed panel changes.
    const int w = a.width(), h = a.height();
    for (int y = 0; y < h; ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        QRgb differ = 0;
        for (int x = 0; x < w; ++x)
            differ |= (p[x] ^ q[x]) & 0xFF000000u;
        if (differ)
            return false;
    }
    return true;
}

} // namespace

namespace {

// The one shadow blurred ahead, waiting for its effect.
struct KeptShadow {
    QImage source;
    QImage shadow;
    QColor color;
    int blur = -1;
};

KeptShadow &keptShadow()
{
    static KeptShadow kept;
    return kept;
}

} // namespace

struct ShadowAhead::Work {
    KeptShadow shadow;
    std::optional<BoxBlur> blur; // from the first step on
};

ShadowAhead::ShadowAhead(const QImage &source, const QColor &color, qreal blur)
    : work_(new Work{{source.convertToFormat(QImage::Format_ARGB32_Premultiplied), {}, color,
                      int(std::lround(blur / 2))},
                     {}})
{
}

ShadowAhead::~ShadowAhead() = default;

bool ShadowAhead::step()
{
    if (!work_)
        return false;
    KeptShadow &s = work_->shadow;
    if (!work_->blur) {
        work_->blur.emplace(flat(s.source, s.color), s.blur);
        return true;
    }
    if (work_->blur->step())
        return true;
    s.shadow = work_->blur->image();
    keptShadow() = std::move(work_->shadow);
    work_.reset();
    return false;
}

void TintShadowEffect::blurAhead(const QImage &source, const QColor &color, qreal blur)
{
    ShadowAhead ahead(source, color, blur);
    while (ahead.step()) {
    }
}

void TintShadowEffect::takeSource(const QPixmap &pixmap, const QImage &source)
{
    // Qt keeps the source pixmap, same key, until the item changes; then only a
    // change of opacity makes the shadow anew.
    if (pixmap.cacheKey() == sourceKey_)
        return;
    sourceKey_ = pixmap.cacheKey();
    if (!sameOpacity(source, source_))
        shadow_ = QImage();
    source_ = source;
}

const QImage &TintShadowEffect::shadow(const QImage &source)
{
    const int blur = int(std::lround(shadowBlur_ / 2));
    if (shadow_.isNull() || shadowMadeColor_ != shadowColor_ || shadowMadeBlur_ != blur) {
        KeptShadow &ahead = keptShadow();
        if (ahead.blur == blur && ahead.color == shadowColor_ && sameOpacity(source, ahead.source)) {
            shadow_ = ahead.shadow; // blurred in quiet frames, taken once
            ahead = KeptShadow();
        } else {
            shadow_ = flat(source, shadowColor_);
            blurImage(shadow_, blur);
            ++shadowRenders_;
        }
        shadowMadeColor_ = shadowColor_;
        shadowMadeBlur_ = blur;
    }
    return shadow_;
}

void TintShadowEffect::draw(QPainter *painter)
{
    if (!hasShadow()) { // nothing kept for an effect without a shadow
        shadow_ = source_ = QImage();
        sourceKey_ = 0;
    }
    if (!isTinted() && !hasShadow()) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;
    const QImage source = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (hasShadow())
        takeSource(pixmap, source);
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    if (hasShadow()) {
        const QPointF d(shadowDistance_ * std::cos(kShadowAngle), shadowDistance_ * std::sin(kShadowAngle));
        painter->save();
        painter->setOpacity(painter->opacity() * shadowOpacity_);
        painter->drawImage(QPointF(offset) + d, shadow(source));
        painter->restore();
    }
    if (!isTinted()) {
        painter->drawPixmap(offset, pixmap);
    } else if (tintStrength_ >= 1) {
        painter->drawImage(offset, flat(source, tintColor_));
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
        p.drawImage(0, 0, flat(source, tintColor_));
        p.end();
        painter->drawImage(offset, blend);
    }
    painter->setWorldTransform(restore);
}

} // namespace platform
