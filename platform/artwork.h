#pragma once
#include "platform/artworkfile.h"
#include "platform/placement.h"
#include "platform/scheme.h"

#include <QHash>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <functional>
#include <memory>

class QGraphicsObject;
class QSvgRenderer;

namespace platform {

// Every artwork the program draws, read once, and the pictures of its parts, drawn
// once for each device transform and shared by every symbol on every screen, so a
// screen shown again, or a part faded or tinted, draws no vector artwork at all.
// Pictures live in Qt's pixmap cache, whose size the application sets; nothing is
// written anywhere.
class ArtworkLibrary : public QObject {
    Q_OBJECT
public:
    // The one library: symbols are built by name all over the program.
    static ArtworkLibrary &instance();

    // The artwork <name>.svg of the scheme shown (see artworkFolder), read on first
    // use. Each scheme's artwork is kept apart, so a symbol made in one scheme
    // keeps its artwork when the program switches.
    const Artwork &artwork(const QString &name);
    bool isLoaded(const QString &name) const { return artworks_.contains(keyOf(name)); }
    // Its frame alone, which a screen's layout needs before its artwork is read:
    // the root element is all that is looked at.
    QRectF frame(const QString &name);
    // The name of every artwork there is.
    static QStringList allArtwork();

    // The part drawn with `itemToPixmap` into a transparent pixmap of `size` device
    // pixels: the picture a device coordinate cache would hold for that transform.
    // With `keptOnly`, a picture not kept is not drawn: the pixmap is null.
    QPixmap picture(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size, qreal ratio,
                    QPainter::RenderHints hints, bool keptOnly = false);
    // The same picture drawn afresh and kept nowhere: for a symbol that stands where
    // no other will (an arrow at its own angle), whose pictures would only push out
    // of the cache those the screens share.
    QPixmap pictureApart(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size, qreal ratio,
                         QPainter::RenderHints hints);
    // The picture of the part as a symbol placed at `at` shows it, and the device
    // rectangle it covers there.
    QPixmap pictureAt(const Artwork &artwork, int part, const Placement &at, QRect *deviceRect = nullptr,
                      bool keptOnly = false);
    // The rectangle a part's picture covers under `world`, as a device coordinate
    // cache rounds it.
    static QRect deviceRectFor(const QTransform &world, const QRectF &bounds);
    // What a part's picture covers in the part's own units.
    static QRectF boundsOf(const Artwork &artwork, int part);
    // The name a part's picture is kept under: the artwork's scheme and the exact
    // transform, size, ratio and hints it was drawn with.
    static QString pictureKey(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                              qreal ratio, QPainter::RenderHints hints);
    // The same for a picture drawn by code under the name `name`, in the scheme shown.
    static QString pictureKey(const QString &name, int part, const QTransform &itemToPixmap, QSize size,
                              qreal ratio, QPainter::RenderHints hints);
    static QString pictureKey(Scheme scheme, const QString &name, int part, const QTransform &itemToPixmap,
                              QSize size, qreal ratio, QPainter::RenderHints hints);
    // How many pictures were drawn because none was kept.
    int picturesDrawn() const { return picturesDrawn_; }

    // Whether every picture prepare() would draw for `name` resting at `at` is
    // kept already (false while the artwork is not read).
    bool isPrepared(const QString &name, const Placement &at) const;

    // Reads the artwork of `names` not read yet, in that order, one a frame while
    // `idle` (if given) says the screen has frames to spare. The reading stops with
    // `owner`.
    void preload(QObject *owner, const QStringList &names, std::function<bool()> idle = {});

    // Draws ahead, one part a frame while `idle` (if given) says the screen has
    // frames to spare, every picture a symbol of `name` needs once it rests at
    // `at`: a panel whose resting place is known before it opens then opens
    // without drawing any artwork. The drawing stops with `owner`. Requests wait
    // in the one queue of what is drawn ahead (DrawAhead), served in turn.
    void prepare(QObject *owner, const QString &name, const Placement &at, std::function<bool()> idle = {});

private:
    // What is left to draw of one request to prepare().
    struct Job {
        QString name;
        Scheme scheme;
        Placement at;
        int next = -1, piece = 0;
        QPixmap partial;
        QString key;
    };
    // One frame's work on the job; false once it is done.
    bool step(Job &job);

    ArtworkLibrary() = default;
    // The artwork's name in the scheme shown: its key in artworks_ and frames_.
    static QString keyOf(const QString &name);
    QHash<QString, std::shared_ptr<Artwork>> artworks_;
    QHash<QString, QRectF> frames_;
    int picturesDrawn_ = 0;
};

} // namespace platform
