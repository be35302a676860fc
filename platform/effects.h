#pragma once
#include <QColor>
#include <QGraphicsEffect>

#include <memory>

namespace platform {

// One effect that can tint and cast a drop shadow at once (Qt allows a single
// effect per item). The tint is a flat recolour: every pixel takes the tint colour
// and keeps its own opacity; tintStrength blends from the artwork (0) to the flat
// colour (1), which is what a tint tween animates.
class TintShadowEffect : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor)
    Q_PROPERTY(qreal tintStrength READ tintStrength WRITE setTintStrength)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(qreal shadowOpacity READ shadowOpacity WRITE setShadowOpacity)
    Q_PROPERTY(qreal shadowBlur READ shadowBlur WRITE setShadowBlur)
    Q_PROPERTY(qreal shadowDistance READ shadowDistance WRITE setShadowDistance)
public:
    explicit TintShadowEffect(QObject *parent = nullptr);

    QColor tintColor() const { return tintColor_; }
    qreal tintStrength() const { return tintStrength_; }
    QColor shadowColor() const { return shadowColor_; }
    qreal shadowOpacity() const { return shadowOpacity_; }
    qreal shadowBlur() const { return shadowBlur_; }
    qreal shadowDistance() const { return shadowDistance_; }

    void setTintColor(const QColor &c);
    void setTintStrength(qreal s);
    void setShadowColor(const QColor &c);
    void setShadowOpacity(qreal o);
    void setShadowBlur(qreal b);
    void setShadowDistance(qreal d);

    bool isTinted() const { return tintStrength_ > 0; }
    bool hasShadow() const { return shadowOpacity_ > 0; }

    QRectF boundingRectFor(const QRectF &rect) const override;

    // The effect of an item, created on first use and owned by the item.
    static TintShadowEffect *of(QGraphicsItem *item);

    // Blurs ahead at once the shadow of a source with this opacity, as ShadowAhead
    // does in steps.
    static void blurAhead(const QImage &source, const QColor &color, qreal blur);

    // How many times the shadow was blurred anew (not counting one blurred ahead):
    // a repaint of an unchanged item must reuse the last one.
    int shadowRenders() const { return shadowRenders_; }

protected:
    void draw(QPainter *painter) override;

private:
    // The shadow depends on the source's opacity only, so a change inside an
    // opaque item keeps it.
    void takeSource(const QPixmap &pixmap, const QImage &source);
    void repaint();
    const QImage &shadow(const QImage &source);

    QGraphicsItem *item_ = nullptr; // set by of(), which every user goes through
    qint64 sourceKey_ = 0;
    QImage source_; // shares its pixels with the pixmap Qt keeps for the item
    QImage shadow_;
    QColor shadowMadeColor_;
    int shadowMadeBlur_ = -1;
    int shadowRenders_ = 0;

    QColor tintColor_ = Qt::white;
    qreal tintStrength_ = 0;
    QColor shadowColor_ = Qt::black;
    qreal shadowOpacity_ = 0;
    qreal shadowBlur_ = 0;
    qreal shadowDistance_ = 0;
};

// Blurs ahead, a step at a time, the shadow of a source with this opacity (in
// device pixels): the first effect whose source turns out to have exactly that
// opacity, in that colour and blur, takes it instead of blurring. One is kept. A
// panel the size of the screen takes several frames' worth of blurring, which a
// step a frame spreads over quiet frames.
class ShadowAhead {
public:
    ShadowAhead(const QImage &source, const QColor &color, qreal blur);
    ~ShadowAhead();
    // About one pass over the image; false once the shadow is blurred and kept.
    bool step();

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

// Box blur of a premultiplied image, three passes (close to a Gaussian).
void blurImage(QImage &image, int radius);

} // namespace platform
