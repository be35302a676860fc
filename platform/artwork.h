#pragma once
#include "platform/placement.h"

#include <QHash>
#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QGraphicsObject;
class QSvgRenderer;

namespace platform {

// One named element of an artwork, as its file describes it.
struct ArtworkPart {
    QString id;
    int parent = -1;     // the enclosing part's index in Artwork::parts, -1 for the symbol itself
    QRectF drawBounds;   // what the part draws itself, its nested parts cut out
    QRectF bounds;       // drawBounds, the room its text needs and its nested parts
    bool hidden = false; // display="none" in the artwork
};

// An artwork read once for every symbol drawn from it: its frame, its parts in
// document order and a renderer for each part's own drawing. Index -1 is the
// symbol's own drawing, every part cut out.
class Artwork {
public:
    QString name;
    bool valid = false;
    QRectF frame;
    std::vector<ArtworkPart> parts;

    QSvgRenderer *renderer(int part) const;
    // Draws the part's own drawing with the painter as it stands.
    void draw(QPainter *painter, int part) const;
    // The symbol's own drawing in pieces, drawn one after the other as it is drawn
    // at once: a large drawing drawn ahead takes one piece a frame. One piece
    // unless the drawing is large.
    int pieces() const { return std::max<int>(1, int(pieces_.size())); }
    void drawPiece(QPainter *painter, int piece) const;

private:
    friend class ArtworkLibrary;
    std::unique_ptr<QSvgRenderer> whole_;
    std::vector<std::unique_ptr<QSvgRenderer>> pieces_;
    std::vector<std::unique_ptr<QSvgRenderer>> renderers_;
};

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

    // The artwork :/symbols/<name>.svg, read on first use.
    const Artwork &artwork(const QString &name);
    bool isLoaded(const QString &name) const { return artworks_.contains(name); }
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
    // The name a part's picture is kept under: the exact transform, size, ratio and
    // hints it was drawn with.
    static QString pictureKey(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                              qreal ratio, QPainter::RenderHints hints);
    // The same for a picture drawn by code under the name `name`.
    static QString pictureKey(const QString &name, int part, const QTransform &itemToPixmap, QSize size,
                              qreal ratio, QPainter::RenderHints hints);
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
    // without drawing any artwork. The drawing stops with `owner`. Requests are
    // served in turn, one picture a frame for all of them together.
    void prepare(QObject *owner, const QString &name, const Placement &at, std::function<bool()> idle = {});
    // Other pictures to draw ahead (a tiling's, drawn by code): `step` does one
    // frame's share and says whether some is left. It is served in turn with the
    // artwork's requests, so that a frame draws for one request at most.
    void prepareWork(QObject *owner, std::function<bool()> step, std::function<bool()> idle = {});

private:
    // What is left to draw of one request to prepare().
    struct Job {
        QPointer<QObject> owner;
        QString name;
        QTransform world;
        qreal ratio = 1;
        QPainter::RenderHints hints;
        std::function<bool()> idle;
        int next = -1, piece = 0;
        QPixmap partial;
        QString key;
        std::function<bool()> work; // a request of prepareWork
    };
    // One frame's work on the job; false once it is done.
    bool step(Job &job);
    void serve();

    ArtworkLibrary() = default;
    static std::shared_ptr<Artwork> read(const QString &name);
    QHash<QString, std::shared_ptr<Artwork>> artworks_;
    QHash<QString, QRectF> frames_;
    int picturesDrawn_ = 0;
    std::deque<Job> jobs_;
    QPointer<QObject> ticker_;
};

} // namespace platform
