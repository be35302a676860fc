#include "geom/etiquettes.h"

#include <QHash>
#include <QLineF>
#include <QList>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace geom {

namespace {

struct Essai {
    QPointF d;
    qreal longueur;
    qreal versLeBas; // angle away from straight down
    qreal versLaDroite;
};

// Every shift on the lattice within reach, shortest first.
QList<Essai> essais(qreal portee, qreal pas)
{
    QList<Essai> l;
    const int n = int(std::floor(portee / pas));
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j) {
            const QPointF d(i * pas, j * pas);
            const qreal len = std::hypot(d.x(), d.y());
            if (len > portee || len == 0)
                continue;
            l.append({d, len, std::abs(std::atan2(d.x(), d.y())), -d.x()});
        }
    std::sort(l.begin(), l.end(), [](const Essai &a, const Essai &b) {
        if (a.longueur != b.longueur)
            return a.longueur < b.longueur;
        if (a.versLeBas != b.versLeBas)
            return a.versLeBas < b.versLeBas;
        return a.versLaDroite < b.versLaDroite;
    });
    return l;
}

// The same few reaches come back for every label of every correction: the lattice
// is sorted once for each.
const QList<Essai> &essaisTries(qreal portee, qreal pas)
{
    static QHash<std::pair<qreal, qreal>, QList<Essai>> tries;
    const std::pair<qreal, qreal> cle(portee, pas);
    auto it = tries.find(cle);
    if (it == tries.end())
        it = tries.insert(cle, essais(portee, pas));
    return *it;
}

// `p` with every piece closed: QPainterPath::intersects leaves out the closing
// edge of an open piece that another follows (an arrow head given as a polygon).
QPainterPath ferme(const QPainterPath &p)
{
    QPainterPath f;
    f.setFillRule(p.fillRule());
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo()) {
            f.closeSubpath();
            f.moveTo(e);
        } else if (e.isLineTo()) {
            f.lineTo(e);
        } else if (e.isCurveTo()) {
            f.cubicTo(e, p.elementAt(i + 1), p.elementAt(i + 2));
            i += 2;
        }
    }
    f.closeSubpath();
    return f;
}

} // namespace

void Encombrement::ajouteForme(const QPainterPath &p)
{
    formes_.addPath(ferme(p));
}

QPointF decalageMinimal(const QRectF &boite, const std::function<bool(const QRectF &)> &gene, qreal portee, qreal pas)
{
    if (!gene(boite))
        return {};
    for (const Essai &e : essaisTries(portee, pas))
        if (!gene(boite.translated(e.d)))
            return e.d;
    return {};
}

// Overlapping strokes must not cancel each other out.
QPainterPath Encombrement::vide()
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    return p;
}

void Encombrement::ajouteTrait(QPointF a, QPointF b, qreal epaisseur)
{
    QPainterPath p(a);
    p.lineTo(b);
    QPainterPathStroker s;
    s.setWidth(epaisseur);
    s.setCapStyle(Qt::FlatCap);
    formes_.addPath(s.createStroke(p));
}

bool Encombrement::gene(const QRectF &r) const
{
    for (const QRectF &b : boites_)
        if (b.intersects(r))
            return true;
    return !formes_.isEmpty() && formes_.intersects(r);
}

} // namespace geom
