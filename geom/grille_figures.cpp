// The grid's segments, lines and circles: registry names, tracing, lookups and
// removal by the names of their points.
#include "geom/grille.h"

#include <algorithm>

namespace geom {

namespace {

// Gives a pair of names one order whichever way round they come: ("B", "A") and ("A", "B") both
// return {"A", "B"}. Registry names built on it are therefore the same for [AB] and [BA].
std::pair<QString, QString> ordonnes(const QString &a, const QString &b)
{
    // Plain character-code order: A < A' < A1 < B < O.
    return QString::compare(a, b, Qt::CaseSensitive) <= 0 ? std::pair{a, b} : std::pair{b, a};
}

// Builds names such as segment_pointA_pointB. The underscores cut the name into numbered parts, 0
// for the kind, 1 and 2 for the points, and reconstruitFiguresDe reads the points back from those
// positions. An underscore inside a point's name would shift the parts.
QString deuxPoints(const QString &prefixe, const QString &a, const QString &b)
{
    const auto [p, q] = ordonnes(a, b);
    return prefixe + Grille::nomPoint(p) + QLatin1Char('_') + Grille::nomPoint(q);
}

// Only its length is used, by nomDansPartie, to cut the front off a part; it has to match what
// nomPoint writes there.
const QString kPrefixePoint = QStringLiteral("point");

} // namespace

// --- Registry names -----------------------------------------------------------------

QString Grille::nomSegment(const QString &a, const QString &b)
{
    return deuxPoints(QStringLiteral("segment_"), a, b);
}

QString Grille::nomDroite(const QString &a, const QString &b)
{
    return deuxPoints(QStringLiteral("droite_"), a, b);
}

// The name is also the line's record: parts 1, 2 and 3 are read back by the three getters below,
// so their order and the "true" written for a vertical line must stay in step with them.
QString Grille::nomDroiteE(qreal a, qreal b, bool vertical)
{
    return QStringLiteral("droiteE_") + texteNombre(a) + QLatin1Char('_') + texteNombre(b) + QLatin1Char('_') +
           texteBooleen(vertical);
}

// The names are not sorted, since the centre and the point on the circle play different parts:
// cercle_A_B and cercle_B_A are two circles. They go in bare, without the "point" prefix that
// segments and lines have.
QString Grille::nomCercle(const QString &c, const QString &m)
{
    return QStringLiteral("cercle_") + c + QLatin1Char('_') + m;
}

// The radius is found again through its text, so a lookup or removal matches when texteNombre
// writes its radius exactly as it wrote the traced one.
QString Grille::nomCercleR(const QString &c, qreal rayon)
{
    return QStringLiteral("cercleR_") + c + QLatin1Char('_') + texteNombre(rayon);
}

// A diameter has no direction, so the ends are sorted: both [AB] and [BA] give cercleD_A_B.
QString Grille::nomCercleD(const QString &a, const QString &b)
{
    const auto [p, q] = ordonnes(a, b);
    return QStringLiteral("cercleD_") + p + QLatin1Char('_') + q;
}

// --- Segments -----------------------------------------------------------------------

void Grille::traceSegment(const QString &a, const QString &b, const SegmentDesign &design)
{
    const auto [p, q] = ordonnes(a, b);
    const PointG *pp = idPoint(p);
    const PointG *pq = idPoint(q);
    if (!pp || !pq) {
        journal(QStringLiteral("Segment [") + a + b +
                QStringLiteral("] : Construction impossible, au moins un point manquant"));
        return;
    }
    auto *s = new SegmentG(pp->getX(), pp->getY(), pq->getX(), pq->getY(), design, this);
    // Nothing checks for a segment already under this name. The registry then holds both:
    // idSegment returns the one lowest in the stack, and removeSegment deletes the two together.
    _segments.ajoute(nomSegment(p, q), s);
    // The segment goes on top first and its end points are lifted after it; in the other order it
    // would cover them.
    metAuDessus(s);
    remonte({p, q});
}

SegmentG *Grille::idSegment(const QString &a, const QString &b) const
{
    // The registry can still hold a segment after one of its points has gone, so the name alone is
    // not enough to answer a lookup by points.
    if (!checkPoint(a) || !checkPoint(b))
        return nullptr;
    return _segments.premier(nomSegment(a, b));
}

void Grille::removeSegment(const QString &a, const QString &b)
{
    // A figure whose point has gone is not found by its points any more.
    const QString nom = checkPoint(a) && checkPoint(b) ? nomSegment(a, b) : QString();
    // When a point is missing, the empty name matches no figure, because each traced segment is
    // registered with its kind in front; the call then ends in the log line.
    retireOuSignale(_segments, nom,
                    QStringLiteral("Le segment [") + a + b + QStringLiteral("] n'existe pas : suppression impossible."));
}

// Takes the registry name as it stands and checks no point, so it can also remove a segment whose
// points have gone.
void Grille::removeSegmentByName(const QString &nomRegistre)
{
    retireOuSignale(_segments, nomRegistre,
                    QStringLiteral("Le segment [") + nomRegistre + QStringLiteral("] n'existe pas : suppression impossible."));
}

void Grille::removeAllSegments()
{
    // vide() clears the registry before it hands the figures back, so no entry points at a deleted
    // segment while the deletions run.
    qDeleteAll(_segments.vide());
}

SegmentDesign Grille::getDesignSegment(const QString &a, const QString &b) const
{
    if (const SegmentG *s = idSegment(a, b))
        return s->getDesign();
    journal(QStringLiteral("Le segment [") + a + b + QStringLiteral("] n'existe pas :Pas de design"));
    // The caller gets a default design, not an error; only the log tells this case from a segment
    // that really has that design.
    return {};
}

// Marks one segment: where several share the name, it is the lowest in the stack, as idSegment
// chooses it.
void Grille::code(const QString &a, const QString &b, Codage codage)
{
    SegmentG *s = idSegment(a, b);
    if (!s) {
        journal(QStringLiteral("Le Segment [") + a + b + QStringLiteral("] n'existe pas : Codage impossible"));
        return;
    }
    s->addCode(codage);
}

void Grille::setAngleDroit(const QString &a, const QString &b)
{
    SegmentG *s = idSegment(a, b);
    if (!s) {
        journal(QStringLiteral("Le Segment [") + a + b + QStringLiteral("] n'existe pas : Pas d'angle droit"));
        return;
    }
    // The mark's size follows the grid, a quarter of a square's width: 10 for squares 40 wide.
    s->addAngleDroit(_espaceH / 4);
}

SegmentDesign Grille::getDesignSegmentByName(const QString &nomRegistre) const
{
    if (const SegmentG *s = idSegmentByName(nomRegistre))
        return s->getDesign();
    journal(QStringLiteral("Le segment [") + nomRegistre + QStringLiteral("] n'existe pas : pas de design"));
    return {};
}

std::array<bool, 6> Grille::getCodeSegmentByName(const QString &nomRegistre) const
{
    if (const SegmentG *s = idSegmentByName(nomRegistre))
        return s->getCode();
    journal(QStringLiteral("Le segment [") + nomRegistre + QStringLiteral("] n'existe pas : pas de code"));
    // Value-initialised, so all six flags are false.
    return {};
}

bool Grille::getAngleDroitSegmentByName(const QString &nomRegistre) const
{
    if (const SegmentG *s = idSegmentByName(nomRegistre))
        return s->getAngleDroit();
    journal(QStringLiteral("Le segment [") + nomRegistre + QStringLiteral("] n'existe pas : pas d'angle droit"));
    return false;
}

// --- Lines through two points --------------------------------------------------------

void Grille::traceDroite(const QString &a, const QString &b, QRgb couleur)
{
    const auto [p, q] = ordonnes(a, b);
    const PointG *pp = idPoint(p);
    const PointG *pq = idPoint(q);
    if (!pp || !pq) {
        journal(QStringLiteral("Droite (") + a + b +
                QStringLiteral(") : Construction impossible, au moins un point manquant"));
        return;
    }
    auto *d = new DroiteG(pp->getCoordo(), pq->getCoordo(), couleur, _quadrillage, this);
    _droites.ajoute(nomDroite(p, q), d);
    // Same order as for a segment: the line on top, then the two points over it.
    metAuDessus(d);
    remonte({p, q});
}

DroiteG *Grille::idDroite(const QString &a, const QString &b) const
{
    if (!checkPoint(a) || !checkPoint(b))
        return nullptr;
    return _droites.premier(nomDroite(a, b));
}

void Grille::removeDroite(const QString &a, const QString &b)
{
    // Both points must still exist here too; a line that has lost one can be removed with
    // removeDroiteByName.
    const QString nom = checkPoint(a) && checkPoint(b) ? nomDroite(a, b) : QString();
    retireOuSignale(_droites, nom,
                    QStringLiteral("La droite (") + a + b + QStringLiteral(") n'existe pas : suppression impossible."));
}

void Grille::removeDroiteByName(const QString &nomRegistre)
{
    retireOuSignale(_droites, nomRegistre,
                    QStringLiteral("La droite (") + nomRegistre + QStringLiteral(") n'existe pas : suppression impossible."));
}

void Grille::removeAllDroites()
{
    qDeleteAll(_droites.vide());
}

QRgb Grille::getCouleurDroite(const QString &a, const QString &b) const
{
    if (const DroiteG *d = idDroite(a, b))
        return d->getCouleur();
    journal(QStringLiteral("La droite (") + a + b + QStringLiteral(") n'existe pas...:pas de couleur !"));
    // 0 has a zero alpha as a QRgb, so it differs from opaque black, 0xff000000.
    return 0;
}

QRgb Grille::getCouleurDroiteByName(const QString &nomRegistre) const
{
    if (const DroiteG *d = idDroiteByName(nomRegistre))
        return d->getCouleur();
    journal(QStringLiteral("La droite (") + nomRegistre + QStringLiteral(") n'existe pas : pas de couleur"));
    return 0;
}

// --- Lines by equation -----------------------------------------------------------------

void Grille::traceDroiteAvecEquation(qreal a, qreal b, bool vertical, QRgb couleur)
{
    auto *d = new DroiteG(DroiteEquation{a, b, vertical}, couleur, _quadrillage, this);
    _droitesE.ajoute(nomDroiteE(a, b, vertical), d);
    // No point is lifted: an axis drawn later covers the points under it.
    metAuDessus(d);
}

void Grille::removeDroiteAvecEquation(qreal a, qreal b, bool vertical)
{
    // The line is found by the text of its numbers, so the same a, b and vertical flag as in the
    // trace are needed; two values that texteNombre writes alike count as one line.
    retireOuSignale(_droitesE, nomDroiteE(a, b, vertical),
                    QStringLiteral("La droite d'équation y= ") + texteNombre(a) + QStringLiteral("x +") +
                        texteNombre(b) + QStringLiteral(" n'existe pas : suppression impossible."));
}

void Grille::removeAllDroiteAvecEquation()
{
    qDeleteAll(_droitesE.vide());
}

qreal Grille::getCoeffDirecteurDroiteEquation(const QString &nomRegistre)
{
    return nomRegistre.section(QLatin1Char('_'), 1, 1).toDouble();
}

qreal Grille::getOrdonneeDroiteEquation(const QString &nomRegistre)
{
    return nomRegistre.section(QLatin1Char('_'), 2, 2).toDouble();
}

// Any text other than exactly "true" counts as not vertical, a missing part included.
bool Grille::getVerticalDroiteEquation(const QString &nomRegistre)
{
    return nomRegistre.section(QLatin1Char('_'), 3, 3) == QLatin1String("true");
}

// Works from the name alone through the three getters, so the result has the precision texteNombre
// wrote, not that of the numbers first passed to the trace.
EquationGenerale Grille::getEquationNonReduiteDroiteEquation(const QString &nomRegistre)
{
    return EquationGenerale::depuis({getCoeffDirecteurDroiteEquation(nomRegistre),
                                     getOrdonneeDroiteEquation(nomRegistre), getVerticalDroiteEquation(nomRegistre)});
}

// --- Circles -----------------------------------------------------------------------------

void Grille::traceCercleCentrePoint(const QString &c, const QString &m, QRgb couleur)
{
    const PointG *pc = idPoint(c);
    const PointG *pm = idPoint(m);
    if (!pc || !pm) {
        journal(QStringLiteral("Cercle : Construction impossible, au moins un point manquant"));
        return;
    }
    auto *cercle = new CercleG(CercleGeometrie::centrePoint(pc->getCoordo(), pm->getCoordo()), couleur, this);
    // The limit is the grid's own rectangle, from its origin to its full width and height, and is
    // set before the circle is registered.
    cercle->limiterA(QRectF(0, 0, _width, _height));
    _cercles.ajoute(nomCercle(c, m), cercle);
    metAuDessus(cercle);
    remonte({c, m});
}

void Grille::traceCercleCentreRayon(const QString &c, qreal rayon, QRgb couleur)
{
    const PointG *pc = idPoint(c);
    if (!pc) {
        journal(QStringLiteral("Cercle : Construction impossible, le centre n'existe pas"));
        return;
    }
    auto *cercle = new CercleG(CercleGeometrie::centreRayon(pc->getCoordo(), rayon, _espaceH), couleur, this);
    cercle->limiterA(QRectF(0, 0, _width, _height));
    // The name keeps the radius as the caller gave it; the square's width goes only into the
    // geometry. A rebuild can thus read the radius from the name and pass it here again.
    _cerclesR.ajoute(nomCercleR(c, rayon), cercle);
    metAuDessus(cercle);
    remonte({c});
}

void Grille::traceCercleDiametre(const QString &a, const QString &b, QRgb couleur)
{
    const PointG *pa = idPoint(a);
    const PointG *pb = idPoint(b);
    if (!pa || !pb) {
        journal(QStringLiteral("Cercle : Construction impossible, au moins un point manquant"));
        return;
    }
    auto *cercle = new CercleG(CercleGeometrie::diametre(pa->getCoordo(), pb->getCoordo()), couleur, this);
    cercle->limiterA(QRectF(0, 0, _width, _height));
    // The ends are passed as they came, because nomCercleD sorts them itself.
    _cerclesD.ajoute(nomCercleD(a, b), cercle);
    metAuDessus(cercle);
    remonte({a, b});
}

// No point is checked, unlike removeSegment: a circle whose centre or other point has gone can
// still be removed by their names.
void Grille::removeCercleCentrePoint(const QString &c, const QString &m)
{
    retireOuSignale(_cercles, nomCercle(c, m),
                    QStringLiteral("Le cercle de centre ") + c + QStringLiteral(" passant par ") + m +
                QStringLiteral(" n'existe pas : suppression impossible."));
}

void Grille::removeCercleCentreRayon(const QString &c, qreal rayon)
{
    retireOuSignale(_cerclesR, nomCercleR(c, rayon),
                    QStringLiteral("Le cercle de centre ") + c + QStringLiteral(" et de rayon ") + texteNombre(rayon) +
                QStringLiteral(" n'existe pas : suppression impossible."));
}

void Grille::removeCercleDiametre(const QString &a, const QString &b)
{
    retireOuSignale(_cerclesD, nomCercleD(a, b),
                    QStringLiteral("Le cercle de diamètre ") + a + b + QStringLiteral(" n'existe pas : suppression impossible."));
}

// Circles live in three registries, one for each way of defining them, and all three have to be
// emptied.
void Grille::removeAllCercles()
{
    qDeleteAll(_cercles.vide());
    qDeleteAll(_cerclesR.vide());
    qDeleteAll(_cerclesD.vide());
}

QRgb Grille::getCouleurCercle(const QString &c, const QString &m) const
{
    if (const CercleG *cercle = idCercle(c, m))
        return cercle->getCouleur();
    journal(QStringLiteral("Le cercle de centre") + c + QStringLiteral("passant par ") + m +
            QStringLiteral("n'existe pas : pas de couleur."));
    return 0;
}

QRgb Grille::getCouleurCercleR(const QString &c, qreal rayon) const
{
    if (const CercleG *cercle = idCercleR(c, rayon))
        return cercle->getCouleur();
    journal(QStringLiteral("Le cercle de centre ") + c + QStringLiteral(" et de rayon ") + texteNombre(rayon) +
            QStringLiteral("n'existe pas : pas de couleur."));
    return 0;
}

QRgb Grille::getCouleurCercleD(const QString &a, const QString &b) const
{
    if (const CercleG *cercle = idCercleD(a, b))
        return cercle->getCouleur();
    journal(QStringLiteral("Le cercle de diametre ") + a + b + QStringLiteral(" n'existe pas : pas de couleur."));
    return 0;
}

// --- Following a moved point ---------------------------------------------------------------

namespace {

// The point name in a "point" + name part of a registry name.
QString nomDansPartie(const QString &nomRegistre, int partie)
{
    // For segment_pointA_pointB, part 1 is "pointA" and the result is "A".
    return nomRegistre.section(QLatin1Char('_'), partie, partie).mid(kPrefixePoint.size());
}

// The part whole, for circle names, which hold bare point names: part 2 of cercle_A_B is "B".
QString partie(const QString &nomRegistre, int k)
{
    return nomRegistre.section(QLatin1Char('_'), k, k);
}

// Rebuilds each figure of the registry whose name `concerne` accepts: `lit`
// reads what the figure was made of and returns how to trace it again, which
// happens once the old figure is gone. The walk is over the figures present at
// the start: a rebuilt figure goes to the end of its registry and is not met again.
template <class T, class Concerne, class Lit>
void refait(Registre<T> &registre, Concerne concerne, Lit lit)
{
    // A copy of the list, since the loop body removes from the registry and adds to it.
    const QList<T *> presents = registre.objets();
    for (T *f : presents) {
        const QString nom = registre.nomDe(f);
        if (!concerne(nom))
            continue;
        // The returned function runs after the figure is deleted, so it must hold copies of what
        // it needs and no reference to the figure.
        const auto retrace = lit(nom, *f);
        // The old figure leaves the registry first. An old segment still there would sit lower
        // than the new one, and idSegment would hand it to code and setAngleDroit.
        registre.retireObjet(f);
        delete f;
        retrace();
    }
}

} // namespace

// Call it once the point has its new position, because the trace methods read positions through
// idPoint. Lines given by equation are left alone, as they depend on no point.
void Grille::reconstruitFiguresDe(const QString &name)
{
    // A test on the whole text: for "A" it also accepts segment_pointA1_pointB, which is then
    // traced again from its own points. extremite compares whole parts, which bare circle names
    // allow.
    const auto contient = [&](const QString &nom) { return nom.contains(name); };
    const auto extremite = [&](const QString &nom) { return partie(nom, 1) == name || partie(nom, 2) == name; };

    refait(_segments, contient, [this](const QString &nom, const SegmentG &s) {
        static constexpr Codage kOrdre[] = {Codage::Un1, Codage::Un2, Codage::Deux1,
                                            Codage::Deux2, Codage::Deux3, Codage::Un3};
        // Named copies: Clang 14 cannot capture a structured binding.
        const auto extremites = ordonnes(nomDansPartie(nom, 1), nomDansPartie(nom, 2));
        std::array<bool, 6> flags{};
        for (std::size_t k = 0; k < 6; ++k)
            flags[k] = s.hasCode(kOrdre[k]);
        return [this, p = extremites.first, q = extremites.second, flags, design = s.getDesign(),
                angleDroit = s.getAngleDroit()] {
            // traceSegment makes a segment without marks; code and setAngleDroit look it up by its
            // points, so they can only come after.
            traceSegment(p, q, design);
            for (std::size_t k = 0; k < 6; ++k)
                if (flags[k])
                    code(p, q, kOrdre[k]);
            if (angleDroit)
                setAngleDroit(p, q);
        };
    });
    refait(_angles, contient, [this](const QString &nom, const Angle &) {
        return [this, nom] { addAngle(nomDansPartie(nom, 1), nomDansPartie(nom, 2), nomDansPartie(nom, 3)); };
    });
    refait(_droites, contient, [this](const QString &nom, const DroiteG &d) {
        return [this, nom, c = d.getCouleur()] { traceDroite(nomDansPartie(nom, 1), nomDansPartie(nom, 2), c); };
    });
    refait(_cercles, extremite, [this](const QString &nom, const CercleG &k) {
        return [this, nom, c = k.getCouleur()] { traceCercleCentrePoint(partie(nom, 1), partie(nom, 2), c); };
    });
    // Only the centre is compared, since part 2 is the radius and not a point.
    refait(_cerclesR, [&](const QString &nom) { return partie(nom, 1) == name; },
           [this](const QString &nom, const CercleG &k) {
               return [this, nom, c = k.getCouleur()] {
                   traceCercleCentreRayon(partie(nom, 1), partie(nom, 2).toDouble(), c);
               };
           });
    refait(_cerclesD, extremite, [this](const QString &nom, const CercleG &k) {
        return [this, nom, c = k.getCouleur()] { traceCercleDiametre(partie(nom, 1), partie(nom, 2), c); };
    });
    refait(_polygones, contient, [this](const QString &nom, const Polygone &p) {
        // mid(1) drops the kind and keeps the remaining parts, however many vertices there are.
        return [this, nom, d = p.getDesign()] { tracePolySommets(nom.split(QLatin1Char('_')).mid(1), d); };
    });
}

} // namespace geom
