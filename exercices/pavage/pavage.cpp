#include "exercices/pavage/pavage.h"

#include "exercices/pavage/pavagedonnees.h"
#include "geom/arrondi.h"
#include "geom/etiquettes.h"
#include "platform/artwork.h"
#include "platform/drawahead.h"
#include "platform/devicepixels.h"
#include "platform/fonts.h"
#include "platform/strokes.h"

#include <QGraphicsScene>
#include <QImage>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <set>
#include <cmath>
#include <functional>
#include <memory>

namespace pavage {

// A picture a piece of a tiling keeps in the pixmap cache under the name `cle`:
// what `dessin` paints in `zone`, in `parties` parts painted in order. It is drawn
// whole where the screen finds it missing, or ahead a part at a time.
struct ImageGardee {
    QString cle;
    QRectF zone;
    int parties = 1;
    std::function<void(QPainter *, int partie)> dessin;
};

namespace {

const QColor kEncre(0x46, 0x50, 0x58);   // slate: letters and numbers

// The name a picture of `zone`, drawn with `t` (to device pixels), is kept under;
// empty where the painter draws directly (rotated or mirrored).
QString nomEnCache(const QTransform &t, const QString &cle, const QRectF &zone, QPoint *coin = nullptr,
                   QPointF *reste = nullptr)
{
    if (t.isRotating() || t.m11() <= 0 || t.m22() <= 0)
        return {};
    const QPointF origine = t.map(zone.topLeft());
    const QPoint c(int(std::floor(origine.x())), int(std::floor(origine.y())));
    const QPointF r = origine - c;
    if (coin)
        *coin = c;
    if (reste)
        *reste = r;
    // Keyed as the artwork's pictures are, on the scale to four places and the
    // fraction of a pixel the picture starts at to two: a tiling drawn ahead and the
    // same tiling on the screen reach them by transforms a rounding apart.
    using geom::arrondi;
    const QTransform versToile(arrondi(t.m11(), 4), 0, 0, arrondi(t.m22(), 4), arrondi(r.x(), 2), arrondi(r.y(), 2));
    return platform::ArtworkLibrary::pictureKey(cle, 0, versToile, {}, 1, {});
}

// The transparent pixmap a picture of `zone` drawn with `t` fills.
QPixmap toile(const QTransform &t, const QRectF &zone, QPointF reste)
{
    QPixmap pm(int(std::ceil(zone.width() * t.m11() + reste.x())) + 1,
               int(std::ceil(zone.height() * t.m22() + reste.y())) + 1);
    pm.fill(Qt::transparent);
    return pm;
}

// Each part with a painter of its own, so that a picture drawn a part a frame is
// the very picture drawn at once.
void peindrePartie(QPixmap &pm, const QTransform &t, QPointF reste, const ImageGardee &image, int partie)
{
    QPainter q(&pm);
    q.translate(reste);
    q.scale(t.m11(), t.m22());
    q.translate(-image.zone.topLeft());
    image.dessin(&q, partie);
}

// Draws `image` from a pixmap kept per screen scale, so a tiling shown again (every
// question shows one afresh) costs a few blits instead of antialiased fills and
// strokes. The pixmap is made in the device's pixels, the screen's pixel ratio
// included, and copied onto them: sharp on a screen scaled to 125 % or 150 %.
// Rotated painters draw directly.
void peindreEnCache(QPainter *p, const ImageGardee &image)
{
    const QTransform t = p->deviceTransform();
    QPoint coin;
    QPointF reste;
    const QString nom = nomEnCache(t, image.cle, image.zone, &coin, &reste);
    if (nom.isEmpty()) {
        for (int k = 0; k < image.parties; ++k) {
            p->save();
            image.dessin(p, k);
            p->restore();
        }
        return;
    }
    QPixmap pm;
    if (!QPixmapCache::find(nom, &pm)) {
        pm = toile(t, image.zone, reste);
        for (int k = 0; k < image.parties; ++k)
            peindrePartie(pm, t, reste, image, k);
        QPixmapCache::insert(nom, pm);
    }
    const platform::DevicePixels appareil(p);
    p->drawPixmap(coin, pm);
}

// Whether `p` paints the screen, rather than a picture of it.
bool surEcran(const QPainter *p)
{
    return p->device() && p->device()->devType() == QInternal::Widget;
}

// Whether `item`, a piece of a tiling, waits with it for its pictures.
bool attend(const QGraphicsItem *item, const QPainter *p)
{
    const auto *d = dynamic_cast<const DessinPavage *>(item->parentItem());
    return d && d->enAttente(p);
}

// The outlines of every motif, drawn once above the motifs so that a tinted motif
// keeps its border. It takes no touches. Each shared edge is drawn once, as a
// plain line with round caps, which costs far less than stroking the polygons.
class Contours : public QGraphicsItem {
public:
    Contours(const DonneesPavage &d, QGraphicsItem *parent)
        : QGraphicsItem(parent), couleur_(d.contour), cle_(QStringLiteral("contours%1").arg(d.numero))
    {
        setAcceptedMouseButtons(Qt::NoButton);
        auto cle = [](QPointF p) { return std::pair{std::lround(p.x() * 100), std::lround(p.y() * 100)}; };
        std::set<std::pair<std::pair<long, long>, std::pair<long, long>>> vus;
        for (const MotifDonnees &m : d.motifs)
            for (int i = 0; i < m.polygone.size(); ++i) {
                const QPointF a = m.polygone[i], b = m.polygone[(i + 1) % m.polygone.size()];
                const auto ka = cle(a), kb = cle(b);
                if (vus.insert(std::minmax(ka, kb)).second)
                    lignes_.append(QLineF(a, b));
            }
        for (const QLineF &l : lignes_)
            bornes_ = bornes_.united(QRectF(l.p1(), l.p2()).normalized());
        bornes_.adjust(-3, -3, 3, 3);
    }
    QRectF boundingRect() const override { return bornes_; }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (!attend(this, p))
            peindreEnCache(p, image());
    }
    ImageGardee image() const
    {
        return {cle_, bornes_, 1, [this](QPainter *q, int) {
                    q->setRenderHint(QPainter::Antialiasing);
                    if (!platform::strokeRounded(q, lignes_, couleur_, 3.2)) {
                        q->setPen(QPen(couleur_, 3.2, Qt::SolidLine, Qt::RoundCap));
                        q->drawLines(lignes_);
                    }
                }};
    }

private:
    QColor couleur_;
    QString cle_;
    QList<QLineF> lignes_;
    QRectF bornes_;
};

// A motif's number, in a white rounded tag centred on the motif.
class Etiquette : public QGraphicsObject {
public:
    // The smallest tag, the one the smallest motifs get.
    static constexpr qreal kPlusPetite = 0.7;

    // `taille` is the motif's smaller extent: small motifs get a smaller tag so the
    // number never spills over their border.
    Etiquette(int numero, QPointF centre, QColor bord, qreal taille, QGraphicsItem *parent)
        : QGraphicsObject(parent), numero_(numero), bord_(bord), centre_(centre),
          k0_(std::clamp(taille / 120, kPlusPetite, 1.0))
    {
        setObjectName(QStringLiteral("num%1").arg(numero));
        setPos(centre);
        setEchelle(k0_);
    }
    QRectF boundingRect() const override { return cadre_.adjusted(-2, -2, 2, 2); }
    // The tag as drawn, its border included, in the tiling's units.
    QRectF boite() const { return mapRectToParent(cadre_.adjusted(-1, -1, 1, 1)); }
    // Moved by `d` from its place on the motif.
    void decale(QPointF d) { setPos(centre_ + d); }
    // Its sizes, its own first, down to the smallest.
    QList<qreal> echelles() const
    {
        QList<qreal> k{k0_};
        for (qreal x = k0_ - 0.1; x > kPlusPetite; x -= 0.1)
            k.append(x);
        if (k0_ > kPlusPetite)
            k.append(kPlusPetite);
        return k;
    }
    void setEchelle(qreal k)
    {
        prepareGeometryChange();
        k_ = k;
        const qreal w = (numero_ < 10 ? 40 : 52) * k_;
        cadre_ = QRectF(-w / 2, -19 * k_, w, 38 * k_);
    }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (attend(this, p))
            return;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(bord_, 2));
        p->setBrush(QColor(255, 255, 255, 235));
        p->drawRoundedRect(cadre_, 12 * k_, 12 * k_);
        p->setFont(platform::embeddedFont(int(std::lround(28 * k_)), true));
        p->setPen(kEncre);
        p->drawText(cadre_.translated(0, 1), Qt::AlignCenter, QString::number(numero_));
    }

private:
    int numero_;
    QColor bord_;
    QPointF centre_;
    qreal k0_;
    qreal k_ = 1;
    QRectF cadre_;
};

// A lettered point: a small slate disc ringed in white, its capital letter beside it
// with a white halo so it reads over any shade.
class Marque : public QGraphicsObject {
public:
    Marque(int k, const PointDonnees &p, QGraphicsItem *parent)
        : QGraphicsObject(parent)
    {
        setObjectName(QStringLiteral("p%1").arg(k));
        setPos(p.position);
        const QFont f = platform::embeddedFont(26, true);
        const QFontMetricsF fm(f);
        const QRectF r = fm.tightBoundingRect(p.lettre);
        // The letter's centre sits at the offset chosen with the tiling's data.
        const QPointF o = p.decalageLettre - r.center();
        donnee_.addText(o, f, p.lettre);
        lettre_ = donnee_;
        borner();
    }
    QRectF boundingRect() const override { return bornes_; }
    // The disc, and the letter with its halo, in the tiling's units.
    QRectF disque() const { return QRectF(pos() - QPointF(kDisque, kDisque), QSizeF(2 * kDisque, 2 * kDisque)); }
    QRectF boiteLettre() const { return lettre_.boundingRect().adjusted(-kHalo, -kHalo, kHalo, kHalo).translated(pos()); }
    // The letter moved by `d` from where the data put it.
    void decaleLettre(QPointF d)
    {
        prepareGeometryChange();
        lettre_ = donnee_.translated(d);
        borner();
    }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        if (attend(this, p))
            return;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Qt::white, 2 * kHalo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::white);
        p->drawPath(lettre_);
        p->setPen(Qt::NoPen);
        p->setBrush(kEncre);
        p->drawPath(lettre_);
        p->setPen(QPen(Qt::white, 2.5));
        p->drawEllipse(QPointF(0, 0), 6.5, 6.5);
    }

private:
    static constexpr qreal kHalo = 2.5;  // the letter's white halo, past its ink
    static constexpr qreal kDisque = 7.75; // the disc's white ring, outside

    void borner() { bornes_ = lettre_.boundingRect().adjusted(-4, -4, 4, 4).united(QRectF(-9, -9, 18, 18)); }

    QPainterPath donnee_, lettre_;
    QRectF bornes_;
};

void laisserPasser(QGraphicsItem *item)
{
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setAcceptTouchEvents(false);
    for (QGraphicsItem *c : item->childItems())
        laisserPasser(c);
}

} // namespace

Motif::Motif(int numero, const QPolygonF &polygone, const QColor &couleur, QGraphicsItem *parent)
    : QGraphicsObject(parent), numero_(numero), polygone_(polygone), couleur_(couleur)
{
    setObjectName(QStringLiteral("m%1").arg(numero));
    setAcceptedMouseButtons(Qt::LeftButton);
}

QRectF Motif::boundingRect() const
{
    return polygone_.boundingRect().adjusted(-1, -1, 1, 1);
}

QPainterPath Motif::shape() const
{
    QPainterPath p;
    p.addPolygon(polygone_);
    p.closeSubpath();
    return p;
}

void Motif::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!attend(this, p))
        peindreEnCache(p, image());
}

ImageGardee Motif::image() const
{
    const QString cle = QStringLiteral("%1/%2/%3").arg(parentObject() ? parentObject()->objectName() : QString())
                            .arg(numero_).arg(couleur_.name());
    return {cle, boundingRect(), 1, [this](QPainter *q, int) {
                const QRectF r = polygone_.boundingRect();
                q->setRenderHint(QPainter::Antialiasing);
                QLinearGradient g(r.topLeft(), r.bottomRight());
                g.setColorAt(0, couleur_.lighter(112));
                g.setColorAt(1, couleur_.darker(104));
                q->setPen(Qt::NoPen); // the seams lie under the outlines
                q->setBrush(g);
                q->drawPolygon(polygone_);
            }};
}

void Motif::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    emit touche(numero_);
}

DessinPavage::DessinPavage(int numero, QGraphicsItem *parent)
    : QGraphicsObject(parent), donnees_(donneesPavage(numero)), numero_(numero)
{
    setObjectName(nomPavage(numero));
    for (const MotifDonnees &m : donnees_.motifs) {
        auto *motif = new Motif(m.numero, m.polygone, m.couleur, this);
        connect(motif, &Motif::touche, this, &DessinPavage::motifTouche);
        motifs_.push_back(motif);
    }
    auto *contours = new Contours(donnees_, this);
    contours->setZValue(1);
    for (const MotifDonnees &m : donnees_.motifs) {
        const QRectF r = m.polygone.boundingRect();
        auto *e = new Etiquette(m.numero, m.etiquette, donnees_.contour, std::min(r.width(), r.height()), this);
        e->setZValue(2);
        e->setVisible(false);
        laisserPasser(e);
        etiquettes_.push_back(e);
    }
    int k = 1;
    for (const PointDonnees &p : donnees_.points) {
        auto *mark = new Marque(k++, p, this);
        mark->setZValue(3);
        laisserPasser(mark);
        marques_.push_back(mark);
    }
}

QRectF DessinPavage::boundingRect() const
{
    return QRectF(0, 0, Pavage::kLargeur, Pavage::kHauteur);
}

bool DessinPavage::enAttente(const QPainter *painter) const
{
    return attente_ && surEcran(painter);
}

void DessinPavage::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Shown on the screen for the first time with its pictures not drawn yet: they
    // are drawn over the next frames, a few pieces each, and the tiling then
    // appears whole, rather than in one long frame.
    if (!vu_ && surEcran(p)) {
        vu_ = true;
        const QString nom = nomEnCache(p->deviceTransform(), objectName(), boundingRect());
        QPixmap garde;
        if (!nom.isEmpty() && !QPixmapCache::find(nom, &garde)) {
            attente_ = true;
            preparerDessin(this, numero_, p->deviceTransform(), [this] {
                attente_ = false;
                update();
            });
        }
    }
    if (enAttente(p))
        return;
    peindreEnCache(p, image());
}

ImageGardee DessinPavage::image() const
{
    // The board: a soft card of the tiling's own family, the patch casting a
    // light shadow on it; then the tiling going on past the patch's edge, faint and
    // dashed, under the points that stand there: clearly not motifs to touch, but
    // the same pattern. Each dashed polygon is a part.
    return {objectName(), boundingRect(), 1 + int(donnees_.prolongements.size()), [this](QPainter *q, int partie) {
                q->setRenderHint(QPainter::Antialiasing);
                if (partie == 0) {
                    q->setPen(QPen(donnees_.contour.lighter(160), 2));
                    q->setBrush(donnees_.fond);
                    q->drawRoundedRect(boundingRect().adjusted(1, 1, -1, -1), 22, 22);
                    QPainterPath cadre;
                    cadre.addPolygon(donnees_.cadre);
                    cadre.closeSubpath();
                    q->setPen(Qt::NoPen);
                    q->setBrush(QColor(0, 0, 0, 30));
                    q->drawPath(cadre.translated(3, 6));
                    return;
                }
                QColor trait = donnees_.contour, teinte = donnees_.contour;
                trait.setAlpha(150);
                teinte.setAlpha(26);
                QPen tirets(trait, 2, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin);
                tirets.setDashPattern({4, 3});
                q->setPen(tirets);
                q->setBrush(teinte);
                q->drawPolygon(donnees_.prolongements[std::size_t(partie - 1)]);
            }};
}

void preparerDessin(QObject *proprietaire, int numero, const QTransform &monde, std::function<void()> ensuite)
{
    // A tiling of its own, in no scene, built in the first frame rather than in the
    // caller's, which often builds a tiling of its own. Its pictures are drawn into
    // the cache a part at a time, the board last: a tiling finds its board kept only
    // once every piece is.
    struct Etat {
        std::unique_ptr<DessinPavage> dessin;
        std::vector<std::pair<ImageGardee, QTransform>> images;
        std::size_t suivante = 0;
        int partie = 0;
        QString nom;
        QPointF reste;
        QPixmap toile;
    };
    auto etat = std::make_shared<Etat>();
    // In turn with the artwork drawn ahead: a frame draws for one of them only.
    platform::DrawAhead::instance().add(proprietaire, [=] {
        Etat &e = *etat;
        if (!e.dessin) {
            e.dessin = std::make_unique<DessinPavage>(numero, nullptr);
            for (QGraphicsItem *c : e.dessin->childItems()) {
                const QTransform t = c->itemTransform(e.dessin.get()) * monde;
                if (const auto *m = dynamic_cast<Motif *>(c))
                    e.images.emplace_back(m->image(), t);
                else if (const auto *k = dynamic_cast<Contours *>(c))
                    e.images.emplace_back(k->image(), t);
            }
            e.images.emplace_back(e.dessin->image(), monde);
            return true;
        }
        // One part a step, the pictures kept already skipped: the queue decides
        // how many steps fit in a frame.
        while (e.suivante < e.images.size()) {
            const auto &[image, t] = e.images[e.suivante];
            if (e.partie == 0) {
                e.nom = nomEnCache(t, image.cle, image.zone, nullptr, &e.reste);
                QPixmap garde;
                if (e.nom.isEmpty() || QPixmapCache::find(e.nom, &garde)) {
                    ++e.suivante;
                    continue;
                }
                e.toile = toile(t, image.zone, e.reste);
            }
            peindrePartie(e.toile, t, e.reste, image, e.partie);
            if (++e.partie == image.parties) {
                QPixmapCache::insert(e.nom, e.toile);
                e.toile = QPixmap();
                e.partie = 0;
                ++e.suivante;
            }
            break;
        }
        if (e.suivante < e.images.size())
            return true;
        if (ensuite)
            ensuite();
        return false;
    });
}

Motif *DessinPavage::motif(int n) const
{
    return n >= 1 && n <= int(motifs_.size()) ? motifs_[size_t(n - 1)] : nullptr;
}

QGraphicsObject *DessinPavage::etiquette(int n) const
{
    return n >= 1 && n <= int(etiquettes_.size()) ? etiquettes_[size_t(n - 1)] : nullptr;
}

QGraphicsObject *DessinPavage::marque(int n) const
{
    return n >= 1 && n <= int(marques_.size()) ? marques_[size_t(n - 1)] : nullptr;
}

QGraphicsObject *DessinPavage::element(const QString &nom) const
{
    if (nom == objectName())
        return const_cast<DessinPavage *>(this);
    auto numero = [&](int from) {
        bool ok = false;
        const int n = nom.mid(from).toInt(&ok);
        return ok ? n : 0;
    };
    if (nom.startsWith(QLatin1String("num")))
        return etiquette(numero(3));
    if (nom.startsWith(QLatin1Char('m')))
        return motif(numero(1));
    if (nom.startsWith(QLatin1Char('p')))
        return marque(numero(1));
    return nullptr;
}

QList<QRectF> DessinPavage::degageNoms(const QPainterPath &traits)
{
    // Air between names and strokes, and how far a name may go: a number stays in
    // its motif, a letter's centre within 36 units of its point.
    constexpr qreal kAir = 1.5, kPorteeNombre = 64, kPresDuPoint = 36;
    const auto aere = [](const QRectF &r) { return r.adjusted(-kAir, -kAir, kAir, kAir); };
    geom::Encombrement gene, traces;
    traces.ajouteForme(traits);
    gene.ajouteForme(traits);
    for (const QGraphicsObject *m : marques_)
        gene.ajouteBoite(aere(static_cast<const Marque *>(m)->disque()));
    QList<QRectF> restes;
    const auto placer = [&](const QRectF &r, QPointF d) {
        gene.ajouteBoite(r.translated(d));
        if (traces.gene(r.translated(d)))
            restes.append(r.translated(d));
    };
    // The numbers first, the larger and the more tied: a letter finds room round
    // them. A number with no room at its size tries the smaller ones, down to the
    // smallest motifs' own.
    for (std::size_t i = 0; i < etiquettes_.size(); ++i) {
        auto *e = static_cast<Etiquette *>(etiquettes_[i]);
        const QList<qreal> echelles = e->echelles();
        e->decale({});
        e->setEchelle(echelles.constFirst());
        if (!e->isVisible())
            continue;
        const QPolygonF &motif = donnees_.motifs[i].polygone;
        // The tag itself inside, its air may reach over the border.
        const auto dedans = [&](const QRectF &a) {
            const QRectF r = a.adjusted(kAir, kAir, -kAir, -kAir);
            return motif.containsPoint(r.topLeft(), Qt::OddEvenFill) &&
                   motif.containsPoint(r.topRight(), Qt::OddEvenFill) &&
                   motif.containsPoint(r.bottomLeft(), Qt::OddEvenFill) &&
                   motif.containsPoint(r.bottomRight(), Qt::OddEvenFill);
        };
        const auto gene_ = [&](const QRectF &x) { return !dedans(x) || gene.gene(x); };
        QRectF r;
        QPointF d;
        bool libre = false;
        for (qreal k : echelles) {
            e->setEchelle(k);
            r = aere(e->boite());
            d = geom::decalageMinimal(r, gene_, kPorteeNombre, 2);
            if ((libre = !gene_(r.translated(d))))
                break;
        }
        // No room at any size: the number keeps its own, where it was, for the
        // stroke to break round.
        if (!libre) {
            e->setEchelle(echelles.constFirst());
            r = aere(e->boite());
            d = {};
        }
        e->decale(d);
        placer(r, d);
    }
    const QRectF planche = boundingRect().adjusted(10, 10, -10, -10);
    for (QGraphicsObject *o : marques_) {
        auto *m = static_cast<Marque *>(o);
        m->decaleLettre({});
        const QRectF r = aere(m->boiteLettre());
        const auto loin = [&](const QRectF &x) { return QLineF(x.center(), m->pos()).length() > kPresDuPoint; };
        const QPointF d = geom::decalageMinimal(
            r, [&](const QRectF &x) { return loin(x) || !planche.contains(x) || gene.gene(x); }, 2 * kPresDuPoint);
        m->decaleLettre(d);
        placer(r, d);
    }
    return restes;
}

Pavage::Pavage(QGraphicsItem *parent) : QGraphicsObject(parent)
{
    setObjectName(QStringLiteral("pavages"));
}

QRectF Pavage::boundingRect() const
{
    return QRectF(0, 0, kLargeur, kHauteur);
}

void Pavage::setState(int etat)
{
    if (etat < 1 || etat > kNombrePavages + 1)
        return;
    // Any state change discards the shown tiling with its tints, label and
    // handlers; a tiling state then builds its tiling from scratch. The old one
    // leaves the scene at once and is deleted once control returns to the event
    // loop, so a touch handler may change the state safely.
    if (dessin_) {
        dessin_->disconnect(this);
        dessin_->hide();
        if (dessin_->scene())
            dessin_->scene()->removeItem(dessin_);
        dessin_->setParentItem(nullptr);
        dessin_->deleteLater();
        dessin_ = nullptr;
    }
    etat_ = etat;
    if (etat == 1)
        return;
    dessin_ = new DessinPavage(etat - 1, this);
    connect(dessin_, &DessinPavage::motifTouche, this, &Pavage::motifTouche);
}

QGraphicsObject *Pavage::element(const QString &nom) const
{
    return dessin_ ? dessin_->element(nom) : nullptr;
}

Motif *Pavage::motif(int n) const
{
    return dessin_ ? dessin_->motif(n) : nullptr;
}

QGraphicsObject *Pavage::etiquette(int n) const
{
    return dessin_ ? dessin_->etiquette(n) : nullptr;
}

QGraphicsObject *Pavage::marque(int n) const
{
    return dessin_ ? dessin_->marque(n) : nullptr;
}

void Pavage::showAllLabels(bool visibles)
{
    if (!dessin_)
        return;
    for (int n = 1; n <= dessin_->nombreMotifs(); ++n)
        dessin_->etiquette(n)->setVisible(visibles);
}

} // namespace pavage
