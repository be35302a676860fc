/*
 * Reads the symbols' drawings and keeps their rendered pixmaps, so that painting can find them
 * ready. Artworks and frames are held under scheme folder and name, pixmaps in the shared
 * QPixmapCache under a key made of what shapes their pixels. prepare fills that cache step by step
 * through DrawAhead, while pictureAt and isPrepared look in it. All of them must derive rectangle
 * and transform in the same way, or their keys would not match.
 */
#include "platform/artwork.h"

#include "platform/drawahead.h"
#include "platform/frameticker.h"

#include <QDir>
#include <QFile>
#include <QPixmapCache>
#include <QXmlStreamReader>

namespace platform {

ArtworkLibrary &ArtworkLibrary::instance()
{
    static ArtworkLibrary library;
    return library;
}

// The current scheme is part of the key, so after a change of scheme the same name leads to
// another entry and not to a drawing of the old one.
QString ArtworkLibrary::keyOf(const QString &name)
{
    return artworkFolder(scheme()) + QLatin1Char('/') + name;
}

const Artwork &ArtworkLibrary::artwork(const QString &name)
{
    // A new name gets an empty pointer here, filled at once below; later calls find the artwork
    // already read.
    std::shared_ptr<Artwork> &a = artworks_[keyOf(name)];
    if (!a)
        a = Artwork::read(name, scheme());
    return *a;
}

QRectF ArtworkLibrary::frame(const QString &name)
{
    const QString key = keyOf(name);
    // A loaded artwork answers first, then a frame kept earlier. Otherwise just the root element
    // of the file is read, not the whole drawing.
    if (const auto a = artworks_.constFind(key); a != artworks_.cend())
        return (*a)->frame;
    if (const auto f = frames_.constFind(key); f != frames_.cend())
        return *f;
    QFile file(key + QStringLiteral(".svg"));
    QRectF f;
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader xml(&file);
        if (xml.readNextStartElement()) {
            const QXmlStreamAttributes at = xml.attributes();
            f = artworkFrame(at.value(QLatin1String("viewBox")).toString(),
                             at.value(QLatin1String("width")).toString(), at.value(QLatin1String("height")).toString());
        }
    }
    // An empty frame is kept as well, so a file that cannot be opened is tried only once per
    // scheme.
    frames_.insert(key, f);
    return f;
}

QStringList ArtworkLibrary::allArtwork()
{
    QStringList names;
    // chopped(4) takes off ".svg", leaving the name that artwork() expects.
    for (const QString &file : QDir(QStringLiteral(":/symbols")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

namespace {

QPixmap blankPicture(QSize size, qreal ratio)
{
    // A 40 by 30 size at ratio 2 makes 80 by 60 pixels, while painters go on counting in 40 by 30.
    QPixmap pix(size * ratio);
    pix.setDevicePixelRatio(ratio);
    // A new QPixmap has undefined contents, so it must be cleared before anything is drawn over
    // it.
    pix.fill(Qt::transparent);
    return pix;
}

void drawPicture(QPixmap &pix, const Artwork &artwork, int part, const QTransform &itemToPixmap,
                 QPainter::RenderHints hints, int piece = -1)
{
    QPainter p(&pix);
    // The painter's default hints are switched off first, so the picture depends on exactly the
    // hints that are in its key.
    p.setRenderHints(p.renderHints(), false);
    p.setRenderHints(hints, true);
    p.setWorldTransform(itemToPixmap, true);
    if (piece < 0)
        artwork.draw(&p, part);
    else
        artwork.drawPiece(&p, piece);
}

} // namespace

// The exact transform is the key: a picture drawn a hair's breadth elsewhere
// has other edges, and a screen shown again must look the same.
QString ArtworkLibrary::pictureKey(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                                   qreal ratio, QPainter::RenderHints hints)
{
    return pictureKey(artwork.scheme, artwork.name, part, itemToPixmap, size, ratio, hints);
}

QString ArtworkLibrary::pictureKey(const QString &name, int part, const QTransform &itemToPixmap, QSize size,
                                   qreal ratio, QPainter::RenderHints hints)
{
    return pictureKey(scheme(), name, part, itemToPixmap, size, ratio, hints);
}

QString ArtworkLibrary::pictureKey(Scheme scheme, const QString &name, int part, const QTransform &itemToPixmap,
                                   QSize size, qreal ratio, QPainter::RenderHints hints)
{
    const double numbers[] = {itemToPixmap.m11(), itemToPixmap.m12(), itemToPixmap.m21(), itemToPixmap.m22(),
                              itemToPixmap.dx(),  itemToPixmap.dy(),  ratio,
                              double(size.width()), double(size.height()), double(int(hints))};
    // The numbers go in as raw bytes in hex, which loses no digit to formatting. Their fixed width
    // also makes separators needless.
    return QStringLiteral("velmora/%1/%2/%3/").arg(int(scheme)).arg(name).arg(part)
        + QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(numbers), sizeof numbers).toHex());
}

QPixmap ArtworkLibrary::picture(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                                qreal ratio, QPainter::RenderHints hints, bool keptOnly)
{
    const QString key = pictureKey(artwork, part, itemToPixmap, size, ratio, hints);
    QPixmap pix;
    // With keptOnly a miss returns a null pixmap and draws nothing.
    if (QPixmapCache::find(key, &pix) || keptOnly)
        return pix;
    pix = blankPicture(size, ratio);
    drawPicture(pix, artwork, part, itemToPixmap, hints);
    ++picturesDrawn_;
    QPixmapCache::insert(key, pix);
    return pix;
}

// Neither looks in the cache nor adds to it, but the drawing still counts in picturesDrawn_.
QPixmap ArtworkLibrary::pictureApart(const Artwork &artwork, int part, const QTransform &itemToPixmap, QSize size,
                                     qreal ratio, QPainter::RenderHints hints)
{
    QPixmap pix = blankPicture(size, ratio);
    drawPicture(pix, artwork, part, itemToPixmap, hints);
    ++picturesDrawn_;
    return pix;
}

QRect ArtworkLibrary::deviceRectFor(const QTransform &world, const QRectF &bounds)
{
    // The margin of one pixel on each side leaves room for smoothed edges beyond the rounded
    // rectangle: one at 10 and 20 wide becomes one at 9 and 22 wide.
    return world.mapRect(bounds).toRect().adjusted(-1, -1, 1, 1);
}

QRectF ArtworkLibrary::boundsOf(const Artwork &artwork, int part)
{
    return part < 0 ? artwork.frame : artwork.parts[std::size_t(part)].bounds;
}

QPixmap ArtworkLibrary::pictureAt(const Artwork &artwork, int part, const Placement &at, QRect *deviceRect,
                                  bool keptOnly)
{
    const QRect rect = deviceRectFor(at.world, boundsOf(artwork, part));
    if (deviceRect)
        *deviceRect = rect;
    // Moves the rectangle's corner to the pixmap's origin: with the corner at (9, 14), a point
    // that world puts at (10, 15) falls on (1, 1).
    const QTransform itemToPixmap = at.world * QTransform::fromTranslate(-rect.left(), -rect.top());
    return picture(artwork, part, itemToPixmap, rect.size(), at.ratio, at.hints, keptOnly);
}

void ArtworkLibrary::prepare(QObject *owner, const QString &name, const Placement &at, std::function<bool()> idle)
{
    // Shared, so that copies of the function holding it advance the same job. It notes the scheme
    // of now, which step compares with the one in force later.
    auto job = std::make_shared<Job>();
    job->name = name;
    job->scheme = scheme();
    job->at = at;
    DrawAhead::instance().add(owner, [this, job] { return step(*job); }, std::move(idle));
}

bool ArtworkLibrary::isPrepared(const QString &name, const Placement &at) const
{
    const auto &[world, ratio, hints] = at;
    const auto found = artworks_.constFind(keyOf(name));
    if (found == artworks_.cend())
        return false;
    const Artwork &a = **found;
    for (int part = -1; part < int(a.parts.size()); ++part) {
        // step skips these parts too; without this test a symbol with an empty part would never
        // count as prepared.
        if (part >= 0 && a.parts[std::size_t(part)].drawBounds.isEmpty())
            continue;
        const QRect rect = deviceRectFor(world, boundsOf(a, part));
        const QTransform itemToPixmap = world * QTransform::fromTranslate(-rect.left(), -rect.top());
        QPixmap kept;
        if (!QPixmapCache::find(pictureKey(a, part, itemToPixmap, rect.size(), ratio, hints), &kept))
            return false;
    }
    return true;
}

// Does at most one reading or one drawing per call and returns true while there is more to do. The
// job carries the progress from call to call: which part, which piece, and the unfinished picture
// with its key.
bool ArtworkLibrary::step(Job &job)
{
    if (job.scheme != scheme()) // asked for a screen of the other scheme, gone with it
        return false;
    if (!isLoaded(job.name)) { // reading it is a frame's work of its own
        artwork(job.name);
        return true;
    }
    const Artwork &a = artwork(job.name);
    if (!a.valid)
        return false;
    // Index -1 is the symbol's own drawing, drawn a piece a frame; parts that draw
    // nothing are never painted, and pictures kept already cost no frame.
    for (;; ++job.next) {
        while (job.next >= 0 && job.next < int(a.parts.size()) && a.parts[std::size_t(job.next)].drawBounds.isEmpty())
            ++job.next;
        if (job.next >= int(a.parts.size()))
            return false;
        // A picture begun in an earlier call goes on, with its key still in the job.
        if (!job.partial.isNull())
            break;
        const QRect rect = deviceRectFor(job.at.world, boundsOf(a, job.next));
        const QTransform itemToPixmap = job.at.world * QTransform::fromTranslate(-rect.left(), -rect.top());
        job.key = pictureKey(a, job.next, itemToPixmap, rect.size(), job.at.ratio, job.at.hints);
        QPixmap kept;
        if (QPixmapCache::find(job.key, &kept))
            continue;
        job.partial = blankPicture(rect.size(), job.at.ratio);
        job.piece = 0;
        break;
    }
    // Worked out again because a continued picture leaves the loop before this is done there; the
    // inputs are the same, so it agrees with the key.
    const QRect rect = deviceRectFor(job.at.world, boundsOf(a, job.next));
    const QTransform itemToPixmap = job.at.world * QTransform::fromTranslate(-rect.left(), -rect.top());
    const int pieces = job.next < 0 ? a.pieces() : 1;
    // A drawing of 3 pieces takes three calls, adding pieces 0, 1 and 2 to the same pixmap. A
    // part, or a drawing of one piece, is drawn whole with -1.
    drawPicture(job.partial, a, job.next, itemToPixmap, job.at.hints, pieces > 1 ? job.piece : -1);
    if (++job.piece < pieces)
        return true;
    ++picturesDrawn_;
    // Only the finished picture enters the cache, so painting cannot pick up a partial one.
    QPixmapCache::insert(job.key, job.partial);
    // The null pixmap tells the next call to look for a new picture.
    job.partial = QPixmap();
    return ++job.next < int(a.parts.size());
}

void ArtworkLibrary::preload(QObject *owner, const QStringList &wanted, std::function<bool()> idle)
{
    QStringList names = wanted;
    names.removeIf([this](const QString &n) { return isLoaded(n); });
    if (names.isEmpty())
        return;
    FrameTicker::run(owner, [this, names, idle = std::move(idle)](double) mutable {
        // Returning true keeps the ticker running, so a busy frame only postpones the reading.
        if (idle && !idle())
            return true;
        // Names may have been loaded by others since the last frame; dropping them first keeps
        // this frame for a drawing that still has to be read.
        while (!names.isEmpty() && isLoaded(names.first()))
            names.removeFirst();
        if (!names.isEmpty())
            artwork(names.takeFirst());
        return !names.isEmpty();
    });
}

} // namespace platform
